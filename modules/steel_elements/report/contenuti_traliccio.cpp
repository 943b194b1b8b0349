#include "modules/steel_elements/report/contenuti_traliccio.h"

#include <cmath>
#include <numbers>

#include "common/report/cornice_relazione.h"
#include "modules/steel_elements/analysis/elem_acc_dati.h"
#include "modules/steel_elements/analysis/traliccio_ruoli.h"
#include "runtime/format.h"

namespace dunor {

namespace {

std::string W(double v) { return relazione::ScrittoreRelazione::W(v); }
std::string Intero(double v) { return rt::format_number(v, "0"); }
std::string Gradi(double a) { return rt::format_number(std::fabs(a) * 180 / std::numbers::pi, "0.0000"); }

constexpr const char* kCm = "[cm] ";
constexpr const char* kGradi = "[\xC2\xB0] ";

}  // namespace

ContenutiTraliccio ContenutiRelazioneTraliccio(const RisultatiTraliccio& r) {
    ContenutiTraliccio c;
    const ValoriTraliccio& v = r.Valori;
    const double n = v.Tratti, d = v.Lunghezza;
    auto& righe = c.Righe;
    // Interior nodes carry P, the end nodes of the top chord P/2 (the solvers' figures).
    const int interni = r.Tipo == kCapriata ? 3 : r.Tipo == kNeville ? static_cast<int>(n) - 2 : static_cast<int>(n) - 1;
    c.CaricoNodo = v.Azione;
    if (interni < 1) {
        c.CaricoNodo = v.Azione / 2;
        c.EtichettaCarico = r.Tipo == kNeville && n == 1 ? "Carico concentrato sul nodo superiore"
                                                          : "Carico concentrato sui nodi di estremit\xC3\xA0";
    }
    switch (r.Tipo) {
        case kShed:
        case kInglese:
            c.Titolo = r.Tipo == kShed ? " TRAVE RETICOLARE A SHED " : " TRAVE RETICOLARE INGLESE ";
            righe = {{"Altezza iniziale del traliccio", kCm, W(v.Altezza1)},
                     {"Altezza finale", kCm, W(v.Altezza2)},
                     {"Numero di tratti", "", Intero(n)},
                     {"Luce del tratto", kCm, W(d)},
                     {"Luce trave", kCm, W(d * n)},
                     {"Inclinazione del corrente superiore", kGradi, Gradi(r.InclCorrente)}};
            break;
        case kNeville: {
            c.Titolo = " TRAVE RETICOLARE NEVILLE ";
            const bool intera = r.AltezzaNev == std::trunc(r.AltezzaNev);
            righe = {{"Numero di tratti", "", Intero(n)},
                     {"Altezza del traliccio", kCm, W(r.AltezzaNev)},
                     {"Luce del tratto", kCm, rt::format_number(d, intera ? "0" : "0.0")},
                     {"Luce trave", kCm, W(d * n)}};
            break;
        }
        case kMohnie:
            c.Titolo = " TRAVE RETICOLARE MOHNIE ";
            righe = {{"Numero di tratti", "", Intero(n)},
                     {"Altezza del traliccio", kCm, W(d)},
                     {"Luce del tratto", kCm, W(d)},
                     {"Luce trave", kCm, W(d * n)}};
            break;
        case kCapriata:
            c.Titolo = " CAPRIATA SEMPLICE ";
            righe = {{"Altezza del colmo", kCm, W(v.Altezza1)},
                     {"Luce della capriata", kCm, W(v.Lunghezza)},
                     {"Inclinazione del corrente superiore", kGradi, Gradi(r.InclCorrente)}};
            break;
        default: return c;
    }
    constexpr const char* kInferiore = " - Aste del corrente inferiore";
    if (r.Tipo == kCapriata) {
        TabellaAsteTraliccio t{kInferiore, {}};
        for (int i = 1; i <= r.NumAste; ++i) t.Aste.push_back(i);
        c.Tabelle.push_back(t);
        return c;
    }
    const std::vector<RuoloAsta> ruoli = RuoliAsteTraliccio(r.Tipo, v);
    c.Tabelle = {{kInferiore, AsteDelRuolo(ruoli, RuoloAsta::CorrenteInferiore)},
                 {" - Aste del corrente superiore", AsteDelRuolo(ruoli, RuoloAsta::CorrenteSuperiore)},
                 {" - Aste diagonali", AsteDelRuolo(ruoli, RuoloAsta::Diagonale)}};
    if (r.Tipo != kNeville) c.Tabelle.push_back({" - Aste verticali", AsteDelRuolo(ruoli, RuoloAsta::Verticale)});
    return c;
}

}  // namespace dunor
