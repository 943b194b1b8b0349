#include "modules/columns/analysis/pilastri_validazione.h"

#include <algorithm>
#include <cmath>

#include "runtime/text.h"

namespace dunor {

bool CasellaDelMetodo(int i, int metodo) {
    if (i >= kPiSigmaCAmm && i <= kPiTauTorsione) return metodo != 1;
    if (i >= kPiFcd && i <= kPiFyd) return metodo == 1;
    return true;
}

std::optional<RifiutoPilastri> CampoVuotoPilastri(const DatiPilastri& d) {
    for (int i = 0; i < kNumCampiPilastri; ++i)
        if (CasellaDelMetodo(i, d.MetodoCalcolo) && rt::trim(d.TestoDati[static_cast<std::size_t>(i)]).empty())
            return RifiutoPilastri{kMessaggioCampoVuotoPilastri, i};
    return std::nullopt;
}

std::optional<int> CampoVuotoNascostoPilastri(const DatiPilastri& d) {
    for (int i = 0; i < kNumCampiPilastri; ++i)
        if (!CasellaDelMetodo(i, d.MetodoCalcolo) && rt::trim(d.TestoDati[static_cast<std::size_t>(i)]).empty())
            return i;
    return std::nullopt;
}

std::optional<RifiutoPilastri> ValoriNonAmmessiPilastri(const DatiPilastri& d) {
    const auto rifiuto = [](const char* messaggio, int casella) {
        return std::optional<RifiutoPilastri>(RifiutoPilastri{messaggio, casella});
    };
    // NaN fails every comparison: each test is written so that it refuses one.
    if (!(d.NumPiani >= 1 && d.NumPiani <= kMaxPianiPilastri)) return rifiuto(kMessaggioNumPianiPilastri, kPiNumPiani);
    if (!(d.QuotaPrimoPiano > 0) || !std::isfinite(d.QuotaPrimoPiano))
        return rifiuto("Quota primo piano non valida: deve essere maggiore di zero.", kPiQuotaPrimoPiano);
    if (d.NumPiani > 1 && (!(d.Interpiano > 0) || !std::isfinite(d.Interpiano)))
        return rifiuto("Interpiano tipo non valido: deve essere maggiore di zero.", kPiInterpiano);
    if (!(d.Copriferro >= 0 && d.Copriferro < kLatoInizialePilastri / 2))
        return rifiuto("Copriferro non valido: deve essere minore di 15 cm, metà del lato minimo della sezione.",
                       kPiCopriferro);
    if (!(d.CoeffOmog >= 0) || !std::isfinite(d.CoeffOmog))
        return rifiuto("Coefficiente di omogeneizzazione non valido: non può essere negativo.", kPiCoeffOmog);
    if (!(d.RiduzioneTensione < 100)) return rifiuto(kMessaggioRiduzionePilastri, kPiRiduzioneTensione);
    if (!(d.RiduzioneTensione >= 0))
        return rifiuto("Riduzione tensione di calcolo non valida: non può essere negativa.", kPiRiduzioneTensione);
    if (!(d.Rck > 0) || !std::isfinite(d.Rck))
        return rifiuto("Resistenza caratteristica cubica nulla: valore non ammesso.", kPiRck);
    const bool sl = d.MetodoCalcolo == 1;
    const double tensione = sl ? d.Fcd : d.SigmaCAmm;
    if (!(tensione > 0) || !std::isfinite(tensione))
        return sl ? rifiuto("Resistenza di calcolo del calcestruzzo nulla: valore non ammesso.", kPiFcd)
                  : rifiuto("Tensione ammissibile del cls nulla: valore non ammesso.", kPiSigmaCAmm);
    if (sl && (!(d.Fyk > 0) || !std::isfinite(d.Fyk)))
        return rifiuto("Resistenza caratteristica di snervamento nulla: valore non ammesso.", kPiFyk);
    if (sl && (!(d.Fyd > 0) || !std::isfinite(d.Fyd)))
        return rifiuto("Resistenza di calcolo dell'acciaio nulla: valore non ammesso.", kPiFyd);
    return std::nullopt;
}

std::optional<RifiutoPilastri> ControllaDatiPilastri(const DatiPilastri& d) {
    if (auto r = CampoVuotoPilastri(d)) return r;
    return ValoriNonAmmessiPilastri(d);
}

LimiteOpzione LimiteAncoraggioPilastri(const DatiPilastri& d) {
    constexpr OpzioneModulo v = OpzioneModulo::AncorDiritto;
    LimiteOpzione l = LimiteOpzioneModulo(kModuloPilastri, v).value_or(LimiteDi(v));
    if (d.NumPiani >= 2 && d.NumPiani <= kMaxPianiPilastri) {
        const double h = std::min(d.QuotaPrimoPiano, d.Interpiano) - 1;
        // Heights the run refuses (not above 0) or too low for any lap are the run's to name.
        if (std::isfinite(h) && h >= l.minimo) l.massimo = std::min(l.massimo, h);
    }
    return l;
}

std::string AncoraggioNonAmmessoPilastri(const DatiPilastri& d, double ancoraggio) {
    const LimiteOpzione l = LimiteAncoraggioPilastri(d);
    if (EntroLimiti(ancoraggio, l)) return "";
    return MessaggioOpzioneNonAmmessa(NomeOpzione(kModuloPilastri, OpzioneModulo::AncorDiritto), ancoraggio, l);
}

}  // namespace dunor
