#include "modules/floor_slab/analysis/solaio_carichi.h"

#include <cmath>
#include <optional>

#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

// Why the section of a part (depth h) gives no load; none when it gives one.
struct Difetto {
    std::string messaggio;
    int campo = -1;
};

const char* const kNonCalcolati = ": carichi permanenti non calcolati.";

std::optional<Difetto> DifettoSezione(const DatiSolaio& d) {
    const auto non_valido = [](const char* nome, int campo) {
        return Difetto{std::string(nome) + " non valido" + kNonCalcolati, campo};
    };
    if (!std::isfinite(d.AltezzaSolaio) || d.AltezzaSolaio < 0)
        return Difetto{std::string("Altezza solaio non valida") + kNonCalcolati, kCampoAltezzaSolaio};
    if (!std::isfinite(d.SpessoreSoletta) || d.SpessoreSoletta < 0)
        return non_valido("Spessore soletta", kCampoSpessoreSoletta);
    if (!std::isfinite(d.LarghezzaNervatura) || d.LarghezzaNervatura < 0)
        return non_valido("Spessore nervatura", kCampoLarghezzaNervatura);
    if (!std::isfinite(d.InterasseTravetti) || d.InterasseTravetti <= 0)
        return non_valido("Interasse travetti", kCampoInterasseTravetti);
    if (d.LarghezzaNervatura > d.InterasseTravetti)
        return Difetto{std::string("Spessore nervatura maggiore dell'interasse travetti") + kNonCalcolati,
                       kCampoLarghezzaNervatura};
    return std::nullopt;
}

std::optional<Difetto> DifettoAltezza(double h, double s, const char* nome, int campo) {
    if (!std::isfinite(h) || h < 0) return Difetto{std::string(nome) + " non valida" + kNonCalcolati, campo};
    if (h < s)
        return Difetto{std::string(nome) + " minore dello spessore soletta" + kNonCalcolati, campo};
    return std::nullopt;
}

// The loads of a part of depth h over one joist strip [kg/m].
void SommaStriscia(CarichiParte& p, const DatiSolaio& d, double h, const StatoOpzioniModulo& o, bool tramezzi,
                   double peso_cls, double peso_laterizio) {
    const double s = d.SpessoreSoletta, b = d.LarghezzaNervatura, i = d.InterasseTravetti;
    p.G1Travetto = (h - s) * b * peso_cls / 10000 + s * i * peso_cls / 10000 + (h - s) * (i - b) * peso_laterizio / 10000;
    double g2 = 0;
    if (o.Massetto) g2 += i * o.PSMassetto * (o.SpessMassetto / 100) / 100;
    if (o.Intonaco) g2 += i * o.PSIntonaco * (o.SpessIntonaco / 100) / 100;
    if (o.Pavimento) g2 += i * o.PSPavimento * (o.SpessPavimento / 100) / 100;
    p.FinitureTravetto = g2;
    p.TramezziTravetto = tramezzi && o.Tramezzi ? i * o.IncTramezzi / 100 : 0;
}

// The loads of a part per m² as shown and kept; false (nothing set) when the options give no
// number (a unit weight or a thickness that is not one).
bool Valori(CarichiParte& p, double g1, double g2) {
    if (!std::isfinite(g1) || !std::isfinite(g2) || std::fabs(g1) > 1e12 || std::fabs(g2) > 1e12) return false;
    p.G1 = rt::round_decimal(g1, 1);
    p.G2 = rt::round_decimal(g2, 1);
    p.TestoG1 = rt::format_number(g1, "0.0");
    p.TestoG2 = rt::format_number(g2, "0.0");
    p.calcolato = true;
    return true;
}

Difetto OpzioniNonValide() {
    return Difetto{std::string("Finiture o tramezzi non validi nelle opzioni") + kNonCalcolati, -1};
}

void Primo(CarichiSolaio& c, const std::optional<Difetto>& f) {
    if (f && c.messaggio.empty()) {
        c.messaggio = f->messaggio;
        c.campo_errato = f->campo;
    }
}

}  // namespace

CarichiSolaio CalcolaCarichiSolaio(const DatiSolaio& d, const StatoOpzioniModulo& o, int tipo_carico_finiture,
                                   double peso_cls, double peso_laterizio) {
    CarichiSolaio c;
    const bool strutturali = tipo_carico_finiture == kFinitureStrutturali;
    const double per_m2 = 100 / (d.InterasseTravetti > 0 ? d.InterasseTravetti : 1);
    const std::optional<Difetto> sezione = DifettoSezione(d);

    struct Sbalzo {
        CarichiParte& parte;
        double luce, altezza;
        const char* nome;
        int campo_altezza, campo_g1, campo_g2;
    };
    const Sbalzo sbalzi[2] = {
        {c.sbalzo_sin, d.LuceSbalzoSin, d.AltezzaSbalzoSin, "Altezza sbalzo sinistro", kCampoAltezzaSbalzoSin,
         kCampoCaricoG1SbalzoSin, kCampoCaricoG2SbalzoSin},
        {c.sbalzo_des, d.LuceSbalzoDes, d.AltezzaSbalzoDes, "Altezza sbalzo destro", kCampoAltezzaSbalzoDes,
         kCampoCaricoG1SbalzoDes, kCampoCaricoG2SbalzoDes},
    };
    // The slab first, so that a fault of its section is the one reported.
    Primo(c, sezione);
    std::optional<Difetto> campate = sezione;
    if (!campate) campate = DifettoAltezza(d.AltezzaSolaio, d.SpessoreSoletta, "Altezza solaio", kCampoAltezzaSolaio);
    Primo(c, campate);
    if (!campate) {
        CarichiParte& p = c.campate;
        SommaStriscia(p, d, d.AltezzaSolaio, o, true, peso_cls, peso_laterizio);
        const double g1 = p.G1Travetto * per_m2, g2 = p.FinitureTravetto * per_m2, t = p.TramezziTravetto * per_m2;
        if (!(strutturali ? Valori(p, g1 + g2, t) : Valori(p, g1, g2 + t))) Primo(c, OpzioniNonValide());
    }

    for (int k = 0; k < 2; ++k) {
        const Sbalzo& s = sbalzi[k];
        CasellaCarico& g1 = c.caselle[2 * k];
        CasellaCarico& g2 = c.caselle[2 * k + 1];
        g1.campo = s.campo_g1;
        g2.campo = s.campo_g2;
        if (!(s.luce > 0)) {
            g1.testo = g2.testo = "0";
            continue;
        }
        std::optional<Difetto> f = sezione;
        if (!f) f = DifettoAltezza(s.altezza, d.SpessoreSoletta, s.nome, s.campo_altezza);
        Primo(c, f);
        if (f) continue;  // both boxes empty: the run asks for the missing load
        CarichiParte& p = s.parte;
        SommaStriscia(p, d, s.altezza, o, false, peso_cls, peso_laterizio);
        const double a = p.G1Travetto * per_m2, b = p.FinitureTravetto * per_m2;
        if (!(strutturali ? Valori(p, a + b, 0) : Valori(p, a, b))) {
            Primo(c, OpzioniNonValide());
            continue;
        }
        g1.testo = p.TestoG1;
        g1.valore = p.G1;
        g2.testo = p.TestoG2;
        g2.valore = p.G2;
    }
    return c;
}

void ApplicaCarichiSolaio(DatiSolaio& d, const CarichiSolaio& c) {
    const auto metti = [&](const CasellaCarico& k, double& variabile) {
        d.TestoDati[static_cast<std::size_t>(k.campo)] = k.testo;
        variabile = k.valore;
    };
    metti(c.caselle[0], d.CaricoG1SbalzoSin);
    metti(c.caselle[1], d.CaricoG2SbalzoSin);
    metti(c.caselle[2], d.CaricoG1SbalzoDes);
    metti(c.caselle[3], d.CaricoG2SbalzoDes);
    const auto n = static_cast<std::size_t>(d.NumCampate < 0 ? 0 : d.NumCampate);
    if (d.CaricoG1.size() < n + 1 || d.CaricoG2.size() < n + 1) return;
    for (std::size_t k = 1; k <= n; ++k) {
        d.CaricoG1[k] = c.campate.G1;
        d.CaricoG2[k] = c.campate.G2;
    }
}

}  // namespace dunor
