#include "common/materials/materiali.h"

#include <cmath>
#include <string>
#include <utility>

#include "common/util/valore_massimo.h"
#include "runtime/numbers.h"
#include "runtime/value_text.h"

namespace dunor {

using rt::value_text;

namespace {

// A coefficient keeps its own value when the user (or "Dunor.cfg") set it, else it takes the
// default of the current inputs on every call, so a default never outlives the class or grade
// it was computed for. 0 always means "take the default".
void applica_predefinito(double& valore, bool& impostato, double& ultimo_predefinito,
                         double predefinito) {
    if (valore == 0) {
        impostato = false;
    } else if (!impostato && valore != ultimo_predefinito) {
        impostato = true;  // assigned from outside without its flag
    }
    if (!impostato) {
        valore = predefinito;
        ultimo_predefinito = predefinito;
    }
}

// Strengths and everything derived from them, set to 0 when the inputs cannot be used.
void azzera_resistenze(MaterialiCalcolo& m) {
    m.Fck = m.Fcm = m.Ecm = m.GCls = m.Fcd = 0;
    m.Fctm = m.Fctk = m.Fctd = m.Fcfm = 0;
    m.Fbk = m.Fbd = m.Fyd = m.TauRd = m.EpsYd = 0;
    m.RapportoAsseNeutroLim = 0;
    m.SigCLimQP = m.SigCLimRara = m.SigSLim = m.SigSLim2 = 0;
}

bool non_negativo(double v) { return std::isfinite(v) && v >= 0; }
bool positivo(double v) { return std::isfinite(v) && v > 0; }

MaterialiCalcolo rifiuta(MaterialiCalcolo& m, std::string errore) {
    m.Valido = false;
    m.Errore = std::move(errore);
    azzera_resistenze(m);
    return std::move(m);
}

}  // namespace

void AzzeraCoefficientiSL() {
    StatoMateriali& m = Materiali;
    m.GammaC = m.GammaS = m.KSigCRara = m.KSigCQP = m.KSigS2 = 0;
    m.EpsC2 = m.EpsCu = m.EpsYd = m.EpsUd = m.KAcciaio = 0;
    m.Impostati = {};
}

void CalcolaMateriali() { Materiali = CalcolaMateriali(Materiali); }

MaterialiCalcolo CalcolaMateriali(const DatiMateriali& dati) {
    MaterialiCalcolo m;
    static_cast<DatiMateriali&>(m) = dati;
    CoefficientiImpostati& imp = m.Impostati;
    CoefficientiPredefiniti& pre = m.Predefiniti;

    // 1. Fixed steel constants.
    m.PesoSpecAcciaio = 0.007845;  // kg/cm³
    m.PesoSpecCls = 2500;          // kg/m³
    m.EAcciaio = 2100000;
    m.NuAcciaio = 0.3;
    m.GAcciaio = m.EAcciaio / (2 * (1 + m.NuAcciaio));
    applica_predefinito(m.GammaS, imp.GammaS, pre.GammaS, 1.15);
    m.CoeffCompressioneCentrata = 1.25;

    // 2. Grade. The older grades have no characteristic ultimate strain of their own.
    const bool b450 = m.TipoAcciaio == "B450C" || m.TipoAcciaio == "B450A";
    applica_predefinito(m.GammaC, imp.GammaC, pre.GammaC, b450 ? 1.5 : 1.6);
    if (m.TipoAcciaio == "B450C") {
        m.EpsUk = 0.075;
    } else if (m.TipoAcciaio == "B450A") {
        m.EpsUk = 0.025;
    } else {
        m.EpsUk = 0;
    }

    // 3. Steel law. Without an EpsUk the bilinear law falls back on the elastic-plastic limit,
    // so EpsUd never becomes 0 (the ultimate-state checks divide by it).
    m.EpsUd = std::fabs(m.EpsUd);
    if (m.OpzLegameAcciaio == 0) {
        m.LegameAcciaio = "elastico-perfettamente plastico";
        applica_predefinito(m.EpsUd, imp.EpsUd, pre.EpsUd, 0.01);
        applica_predefinito(m.KAcciaio, imp.KAcciaio, pre.KAcciaio, 1);
    } else if (m.OpzLegameAcciaio == 1) {
        m.LegameAcciaio = "bilineare finito con incrudimento";
        applica_predefinito(m.EpsUd, imp.EpsUd, pre.EpsUd, m.EpsUk > 0 ? 0.9 * m.EpsUk : 0.01);
        applica_predefinito(m.KAcciaio, imp.KAcciaio, pre.KAcciaio, 1.15);
    }
    if (m.EpsUd == 0) {
        m.EpsUd = pre.EpsUd = 0.01;
        imp.EpsUd = false;
    }

    // 9 (defaults) and 10. Independent of the strengths, so they hold even when those fail.
    applica_predefinito(m.KSigCQP, imp.KSigCQP, pre.KSigCQP, 0.45);
    applica_predefinito(m.KSigCRara, imp.KSigCRara, pre.KSigCRara, 0.6);
    applica_predefinito(m.KSigS2, imp.KSigS2, pre.KSigS2, 0.8);
    m.GammaM0 = 1.05;
    m.GammaM1 = 1.05;
    m.GammaM2 = 1.25;
    m.NuCls = 0.15;

    if (!non_negativo(m.Rck)) {
        return rifiuta(m, "concrete strength Rck = " + value_text(m.Rck) + " is negative or not a number");
    }
    if (!non_negativo(m.Fyk)) {
        return rifiuta(m, "steel yield strength Fyk = " + value_text(m.Fyk) + " is negative or not a number");
    }
    if (!non_negativo(m.FiAderenza)) {
        return rifiuta(m, "bond bar diameter FiAderenza = " + value_text(m.FiAderenza) + " mm is negative");
    }
    if (!positivo(m.GammaC)) {
        return rifiuta(m, "partial factor GammaC = " + value_text(m.GammaC) + " must be positive");
    }
    if (!positivo(m.GammaS)) {
        return rifiuta(m, "partial factor GammaS = " + value_text(m.GammaS) + " must be positive");
    }
    for (const double k : {m.KSigCQP, m.KSigCRara, m.KSigS2}) {
        if (!positivo(k)) {
            return rifiuta(m, "service stress factor " + value_text(k) + " must be positive");
        }
    }

    // 4. Concrete.
    m.Fck = 0.83 * m.Rck;
    m.Fcm = m.Fck + 80;
    m.Ecm = 10 * 22000 * std::pow(m.Fcm / 100, 0.3);
    m.GCls = m.Ecm / (2 * (1 + m.NuCls));
    m.Fcd = 0.85 * m.Fck / m.GammaC;

    // 5. Class-dependent values, chosen by Rck; fck in MPa.
    const double fck = m.Fck / 10;
    if (m.Rck <= 600) {
        applica_predefinito(m.EpsC2, imp.EpsC2, pre.EpsC2, 0.002);
        applica_predefinito(m.EpsCu, imp.EpsCu, pre.EpsCu, 0.0035);
        m.Fctm = 10 * 0.3 * std::pow(fck, 2.0 / 3.0);
    } else {
        // Just above Rck 600, fck is still below 50: the power term is then 0.
        const double potenza = fck > 50 ? 0.000085 * std::pow(fck - 50, 0.53) : 0.0;
        applica_predefinito(m.EpsC2, imp.EpsC2, pre.EpsC2, 0.002 + potenza);
        applica_predefinito(m.EpsCu, imp.EpsCu, pre.EpsCu,
                            0.0026 + 0.035 * std::pow((90 - fck) / 100, 4));
        m.Fctm = 10 * 2.12 * std::log(1 + m.Fcm / 100);
    }
    if (!positivo(m.EpsCu)) {
        return rifiuta(m, "ultimate concrete strain EpsCu = " + value_text(m.EpsCu) + " must be positive");
    }
    if (!positivo(m.EpsC2)) {
        return rifiuta(m, "concrete strain at peak stress EpsC2 = " + value_text(m.EpsC2) +
                              " must be positive");
    }

    // 6. Tensile strengths.
    m.Fctk = 0.7 * m.Fctm;
    m.Fctd = m.Fctk / m.GammaC;
    m.Fcfm = 1.2 * m.Fctm;

    // 7. Bond and steel.
    m.EtaAderenza = m.FiAderenza > 32 ? (132 - m.FiAderenza) / 100 : 1;
    m.Fbk = 2.25 * m.EtaAderenza * m.Fctk;
    m.Fbd = m.Fbk / m.GammaC;
    m.Fyd = m.Fyk / m.GammaS;
    m.TauRd = 0.25 * m.Fctd;
    m.EpsYd = m.Fyd / m.EAcciaio;

    // 8. Ductility limit of x/d.
    const double denominatore = 1.25 * (0.6 + 0.0014 / m.EpsCu);
    m.RapportoAsseNeutroLim = (m.Fck <= 500 ? 1 - 0.44 : 1 - 0.54) / denominatore;

    // 9. Service limits, stored as they are printed ("0.0" for the concrete, "0" for the
    // steel): 124.45 becomes 124.5 although its binary value lies a little below.
    m.SigCLimQP = rt::round_decimal(m.KSigCQP * m.Fck, 1);
    m.SigCLimRara = rt::round_decimal(m.KSigCRara * m.Fck, 1);
    m.SigSLim = rt::round_decimal(0.8 * m.Fyk, 0);
    m.SigSLim2 = rt::round_decimal(m.KSigS2 * m.Fyk, 0);
    return m;
}

double LimiteClsRidotto(double k, double fck, double limite, double fattore) {
    return k > 0 && fck > 0 ? rt::round_decimal(k * fck * fattore, 1) : limite * fattore;
}

double LimiteClsRaraRidotto(const MaterialiCalcolo& m, double fattore) {
    return LimiteClsRidotto(m.KSigCRara, m.Fck, m.SigCLimRara, fattore);
}

double LimiteClsQPRidotto(const MaterialiCalcolo& m, double fattore) {
    return LimiteClsRidotto(m.KSigCQP, m.Fck, m.SigCLimQP, fattore);
}

std::string ControllaValoriMateriali(const DatiMateriali& d, int MetodoCalcolo) {
    if (!(d.Rck > 0)) return "Resistenza caratteristica del calcestruzzo (Rck) non valida: deve essere maggiore di zero.";
    if (!(d.Fyk > 0)) return "Resistenza caratteristica di snervamento dell'acciaio non valida: deve essere maggiore di zero.";
    if (MetodoCalcolo != 1) {
        if (!(d.SigmaCAmm > 0)) return "Tensione ammissibile del cls non valida: deve essere maggiore di zero.";
        if (!(d.SigmaFeAmm > 0)) return "Tensione ammissibile del ferro non valida: deve essere maggiore di zero.";
        if (!(d.CoeffOmog > 0)) return "Coefficiente di omogeneizzazione non valido: deve essere maggiore di zero.";
    }
    return "";
}

std::string ControllaMaterialiCalcolo(const DatiMateriali& valori, const MaterialiCalcolo& m,
                                      int MetodoCalcolo) {
    if (std::string e = ControllaValoriMateriali(valori, MetodoCalcolo); !e.empty()) return e;
    if (!m.Valido || !(m.Ecm > 0) || !std::isfinite(m.Ecm))
        return "Caratteristiche dei materiali non utilizzabili per il calcolo: controllare Rck, "
               "l'acciaio e i coefficienti dei materiali.";
    if (MetodoCalcolo == 1 && (!(m.Fyd > 0) || !(m.Fcd > 0)))
        return "Resistenze di calcolo dei materiali non valide: controllare Rck e l'acciaio.";
    return "";
}

double FykMassimoSLU(const MaterialiCalcolo& m) {
    // The yield strain as CalcolaMateriali forms it, so that the bound is the last value it
    // takes and the next one the first it refuses.
    const auto elastico = [&m](double fyk) { return !(fyk / m.GammaS / m.EAcciaio < m.EpsUd); };
    double n = std::ceil(m.EpsUd * m.EAcciaio * m.GammaS) - 1;
    if (!std::isfinite(n) || !(n > 0) || n > 1e12) return n;
    while (n > 0 && elastico(n)) --n;
    while (!elastico(n + 1)) ++n;
    return n;
}

std::string ControllaAcciaioSLU(const MaterialiCalcolo& m, int MetodoCalcolo, const std::string& acapo) {
    // A record without its constants (no εud worked out) is for the other checks to refuse.
    if (MetodoCalcolo != 1 || !(m.EpsUd > 0) || m.EpsYd < m.EpsUd) return "";
    return MessaggioValoreMassimo("Fyk", m.Fyk, FykMassimoSLU(m), acapo) +
           " (oltre, l'acciaio resta elastico fino all'allungamento ultimo εud = " + rt::number_text(100 * m.EpsUd) +
           " %)";
}

std::string AcciaioModuloNonAmmesso(double Fyk, int MetodoCalcolo) {
    if (MetodoCalcolo != 1) return "";
    DatiMateriali valori = Materiali;
    valori.Fyk = Fyk;
    return ControllaAcciaioSLU(CalcolaMateriali(valori), MetodoCalcolo);
}

}  // namespace dunor
