#include "modules/columns/analysis/pilastri_validazione.h"

#include <algorithm>
#include <cmath>

#include "runtime/numbers.h"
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

namespace {

std::optional<RifiutoPilastri> rifiuto(const char* messaggio, int casella) {
    return RifiutoPilastri{messaggio, casella};
}

// NaN fails every comparison: each test is written so that it refuses one.
std::optional<RifiutoPilastri> altezze_positive(const DatiPilastri& d) {
    if (!(d.QuotaPrimoPiano > 0) || !std::isfinite(d.QuotaPrimoPiano))
        return rifiuto("Quota primo piano non valida: deve essere maggiore di zero.", kPiQuotaPrimoPiano);
    if (d.NumPiani > 1 && (!(d.Interpiano > 0) || !std::isfinite(d.Interpiano)))
        return rifiuto("Interpiano tipo non valido: deve essere maggiore di zero.", kPiInterpiano);
    return std::nullopt;
}

// A storey holds its bars' cover and the least lap; the typical one only with more than one
// storey, as above.
std::optional<RifiutoPilastri> altezze_minime(const DatiPilastri& d) {
    const double minima = AltezzaMinimaPianoPilastri(d);
    const std::string per = " cm, per contenere il copriferro e l'ancoraggio minimo dei ferri.";
    if (d.QuotaPrimoPiano < minima)
        return RifiutoPilastri{"Quota primo piano non valida: deve essere di almeno " + rt::number_text(minima) + per,
                               kPiQuotaPrimoPiano};
    if (d.NumPiani > 1 && d.Interpiano < minima)
        return RifiutoPilastri{"Interpiano tipo non valido: deve essere di almeno " + rt::number_text(minima) + per,
                               kPiInterpiano};
    return std::nullopt;
}

}  // namespace

std::optional<RifiutoPilastri> AltezzePianiNonAmmessePilastri(const DatiPilastri& d) {
    if (!(d.NumPiani >= 1 && d.NumPiani <= kMaxPianiPilastri)) return std::nullopt;
    if (auto r = altezze_positive(d)) return r;
    return altezze_minime(d);
}

std::optional<RifiutoPilastri> ValoriNonAmmessiPilastri(const DatiPilastri& d) {
    if (!(d.NumPiani >= 1 && d.NumPiani <= kMaxPianiPilastri)) return rifiuto(kMessaggioNumPianiPilastri, kPiNumPiani);
    if (auto r = altezze_positive(d)) return r;
    if (!(d.Copriferro >= 0 && d.Copriferro < kLatoInizialePilastri / 2))
        return rifiuto("Copriferro non valido: deve essere minore di 15 cm, metà del lato minimo della sezione.",
                       kPiCopriferro);
    if (auto r = altezze_minime(d)) return r;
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

double AltezzaMinimaPianoPilastri(const DatiPilastri& d) {
    const LimiteOpzione l = LimiteOpzioneModulo(kModuloPilastri, OpzioneModulo::AncorDiritto)
                                .value_or(LimiteDi(OpzioneModulo::AncorDiritto));
    // The top storey's bars end a cover under the roof, and a lap into it stops there too: the
    // least lap needs that much above the cover. A lap stays 1 cm below the storeys it laps.
    return std::max(d.Copriferro + l.minimo, l.minimo + 1);
}

LimiteOpzione LimiteAncoraggioPilastri(const DatiPilastri& d) {
    constexpr OpzioneModulo v = OpzioneModulo::AncorDiritto;
    LimiteOpzione l = LimiteOpzioneModulo(kModuloPilastri, v).value_or(LimiteDi(v));
    if (d.NumPiani >= 2 && d.NumPiani <= kMaxPianiPilastri) {
        const double piu_basso = std::min(d.QuotaPrimoPiano, d.Interpiano);
        // Heights the run refuses (too low for the cover and the least lap) are the run's to name.
        if (std::isfinite(piu_basso) && piu_basso >= AltezzaMinimaPianoPilastri(d))
            l.massimo = std::min(l.massimo, piu_basso - 1);
    }
    return l;
}

std::string MotivoLimiteAncoraggioPilastri(const DatiPilastri& d) {
    const LimiteOpzione l = LimiteAncoraggioPilastri(d);
    const auto tabella = LimiteOpzioneModulo(kModuloPilastri, OpzioneModulo::AncorDiritto);
    if (tabella && l.massimo >= tabella->massimo) return "";
    const bool primo = d.QuotaPrimoPiano <= d.Interpiano, tipo = d.Interpiano <= d.QuotaPrimoPiano;
    const std::string quale = primo && tipo ? "primo piano e interpiano tipo" : primo ? "primo piano" : "interpiano tipo";
    return "Il limite viene dalle altezze dei piani: " + rt::number_text(l.massimo + 1) + " cm (" + quale +
           ") meno 1 cm.";
}

std::string AncoraggioNonAmmessoPilastri(const DatiPilastri& d, double ancoraggio) {
    const LimiteOpzione l = LimiteAncoraggioPilastri(d);
    if (EntroLimiti(ancoraggio, l)) return "";
    return MessaggioOpzioneNonAmmessa(NomeOpzione(kModuloPilastri, OpzioneModulo::AncorDiritto), ancoraggio, l,
                                      MotivoLimiteAncoraggioPilastri(d));
}

}  // namespace dunor
