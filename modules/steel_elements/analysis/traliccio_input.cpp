#include "modules/steel_elements/analysis/traliccio_input.h"

#include <cmath>

#include "common/util/numero_casella.h"
#include "common/util/numeri_input.h"
#include "modules/steel_elements/analysis/traliccio_geometria.h"
#include "modules/steel_elements/analysis/traliccio_solutori.h"
#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/text.h"

namespace dunor {

double ValoreTestoTraliccio(std::string_view testo) {
    const std::string t = rt::trim(testo);
    return t.empty() ? 0 : NumeroCasellaOInfinito(t);
}

int UltimaCasella(int tipo) { return kCaselleTipo[tipo >= 0 && tipo < kNumTipiTrave ? tipo : 0]; }

int TastoTraliccio(int tipo, int casella, int tasto, std::string_view testo, std::string_view selezione, char sep) {
    return FiltraTastoCasellaSegno(casella == UltimaCasella(tipo), tasto, testo, selezione, sep);
}

int CasellaDopoInvio(int tipo, int casella) { return casella >= UltimaCasella(tipo) || casella < 1 ? 1 : casella + 1; }

namespace {

// A count of panels: refused below 1 and when it is no whole number a solver can lay out.
EsitoTraliccio tratti(double n, bool pari) {
    if (!(n >= 1) || n != std::floor(n) || n > kMaxTrattiTraliccio) return {kValoreNonAmmesso, 1};
    if (pari && std::fmod(n, 2) == 1) return {kValoreNonPari, 1};
    return {};
}

EsitoTraliccio positivo(double v, int casella) {
    return v > 0 && std::isfinite(v) ? EsitoTraliccio{} : EsitoTraliccio{kValoreNonAmmesso, casella};
}

// A length above 0 that one member of the table can span (`doppia`: the simple truss's span,
// whose longest members are half of it).
EsitoTraliccio lunghezza(double v, int casella, bool doppia = false) {
    const EsitoTraliccio e = positivo(v, casella);
    if (!e.valido()) return e;
    if (v > (doppia ? 2 : 1) * kLunghezzaMaxTraliccio)
        return {doppia ? kLuceTroppoGrande : kLunghezzaTroppoGrande, casella};
    return {};
}

// A height of 0 or more (the check of 0 is the kind's own).
EsitoTraliccio altezza(double v, int casella) {
    if (v > kLunghezzaMaxTraliccio) return {kLunghezzaTroppoGrande, casella};
    return {};
}

EsitoTraliccio carico(double v, int casella) {
    if (!std::isfinite(v)) return {kValoreNonAmmesso, casella};
    if (std::abs(v) > kCaricoMaxTraliccio) return {kCaricoTroppoGrande, casella};
    return {};
}

template <class... E>
EsitoTraliccio primo(E... esiti) {
    for (const EsitoTraliccio& e : {esiti...})
        if (!e.valido()) return e;
    return {};
}

// The kind's boxes one by one, in order.
EsitoTraliccio ControllaCaselle(int tipo, const DatiElemAcc& d) {
    switch (tipo) {
        case kShed: {
            const double h1 = d.AltInizShe, h2 = d.AltFinShe;
            EsitoTraliccio alt;
            if (!(h1 > 0) && !(h2 > 0))
                alt = {kValoreNonAmmesso, 4};
            else if (h1 < 0 || !std::isfinite(h1))
                alt = {kValoreNonAmmesso, 3};
            else if (h2 < 0 || !std::isfinite(h2))
                alt = {kValoreNonAmmesso, 4};
            return primo(tratti(d.NumTrattiShe, false), lunghezza(d.LungTrattiShe, 2), alt, altezza(h1, 3), altezza(h2, 4),
                         carico(d.AzioneNodiShe, 5));
        }
        case kNeville:
            return primo(tratti(d.NumTrattiNev, false), lunghezza(d.LungTrattiNev, 2), carico(d.AzioneNodiNev, 3));
        case kMohnie:
            return primo(tratti(d.NumTrattiMoh, true), lunghezza(d.LungTrattiMoh, 2), carico(d.AzioneNodiMoh, 3));
        case kCapriata:
            return primo(lunghezza(d.LuceCap, 1, true), lunghezza(d.AltColmoCap, 2), carico(d.AzioneNodiCap, 3));
        case kInglese: {
            const EsitoTraliccio h1 = d.AltInizIng >= 0 && std::isfinite(d.AltInizIng)
                                          ? EsitoTraliccio{}
                                          : EsitoTraliccio{kValoreNonAmmesso, 3};
            return primo(tratti(d.NumTrattiIng, true), lunghezza(d.LungTrattiIng, 2), h1, altezza(d.AltInizIng, 3),
                         lunghezza(d.AltColmoIng, 4), carico(d.AzioneNodiIng, 5));
        }
        default: rt::raise(rt::kSubscript, "truss kind " + std::to_string(tipo) + " outside 0 … 4");
    }
}

}  // namespace

EsitoTraliccio ControllaDatiTraliccio(int tipo, const DatiElemAcc& d) {
    const EsitoTraliccio e = ControllaCaselle(tipo, d);
    if (!e.valido()) return e;
    // Every member within what one profile spans: a diagonal or a sloping chord is longer than
    // the panel and the height it joins.
    const FiguraTraliccio f = GeometriaTraliccio(tipo, ValoriTraliccioDi(d, tipo));
    int lunga = 0;
    for (int m = 1; m <= f.NumAste(); ++m)
        if (lunga == 0 || f.Lunghezza(m) > f.Lunghezza(lunga)) lunga = m;
    // A member of exactly the bound passes whatever the rounding of its end points.
    if (lunga > 0 && f.Lunghezza(lunga) > kLunghezzaMaxTraliccio * (1 + 1e-12))
        return {MessaggioAstaTroppoLunga(lunga, f.Lunghezza(lunga)), tipo == kCapriata ? 1 : 2};
    return {};
}

std::string MessaggioAstaTroppoLunga(int asta, double lunghezza) {
    return "Valore del campo dati non ammesso: l'asta " + std::to_string(asta) + " \xC3\xA8 lunga " +
           rt::format_number(lunghezza, "0") + " cm (max 6000 cm).";
}

}  // namespace dunor
