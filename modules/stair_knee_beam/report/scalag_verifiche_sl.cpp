#include "modules/stair_knee_beam/report/scalag_verifiche_sl.h"

#include <cmath>

namespace dunor {

VerificheSLSG VerificheSLGinocchioSG(const SezioniGinocchioScalaG& sz, const LimitiVerificheSLSG& l) {
    VerificheSLSG out;
    const double d = l.AltezzaTrave - l.Copriferro;
    if (!(d > 0)) {
        out.errore = "l'altezza utile della trave a ginocchio non è positiva (altezza " +
                     std::to_string(static_cast<int>(l.AltezzaTrave)) + " cm, copriferro " +
                     std::to_string(static_cast<int>(l.Copriferro)) + " cm)";
        return out;
    }
    const auto k_di = [&](int i) { return sz.Numero[static_cast<std::size_t>(i)]; };
    const auto uguali = [&](int a, int b) {
        const std::size_t p = static_cast<std::size_t>(a - 1), q = static_cast<std::size_t>(b - 1);
        return sz.Momento[p] == sz.Momento[q] && sz.Taglio[p] == sz.Taglio[q] && sz.Torsione[p] == sz.Torsione[q];
    };
    for (int i = 0; i < 8; ++i) {
        const int k = k_di(i);
        if (k < 1 || k > 8) continue;
        if (i > 0 && k_di(i - 1) >= 1 && k_di(i - 1) <= 8 && uguali(k, k_di(i - 1))) continue;
        BloccoVerificheSG b;
        b.Numero = k;
        b.Riferimenti.push_back(k);
        for (int j = i + 1; j < 8; ++j)
            if (k_di(j) >= 1 && k_di(j) <= 8 && uguali(k, k_di(j))) b.Riferimenti.push_back(k_di(j));
        const std::size_t q = static_cast<std::size_t>(k - 1);
        const double M = sz.Momento[q], T = std::fabs(sz.Taglio[q]), Mt = std::fabs(sz.Torsione[q]);
        const auto& sl = sz.RisultatiSL[q];
        const auto linea = [&](VoceVerificaSG v, double valore, double limite, bool prova, bool fallita) {
            b.Linee.push_back({v, valore, limite, prova, prova && fallita});
            if (prova && fallita) ++out.Fallite;
        };
        if (M != 0) {
            b.RapportoXD = sl[kSLAsseNeutro] / d;
            linea(VoceVerificaSG::AsseNeutro, sl[kSLAsseNeutro], l.RapportoAsseNeutroLim, true,
                  b.RapportoXD > l.RapportoAsseNeutroLim);
            linea(VoceVerificaSG::MomentoResistente, sl[kSLMomentoUltimo], std::fabs(M), true,
                  std::fabs(M) > std::fabs(sl[kSLMomentoUltimo]));
        }
        // With stirrups the shear is carried by the truss: the concrete alone is for information.
        const bool staffe = sl[kSLVRsd] > 0;
        linea(VoceVerificaSG::TaglioCls, sl[kSLVRd], T, !staffe, sl[kSLVRd] < T);
        linea(VoceVerificaSG::TaglioStaffe, sl[kSLVRsd], T, staffe, sl[kSLVRsd] < T);
        linea(VoceVerificaSG::TaglioBielle, sl[kSLVRcd], T, true, sl[kSLVRcd] < T);
        linea(VoceVerificaSG::TorsioneBielle, sl[kSLTRcd], Mt, true, sl[kSLTRcd] < Mt);
        linea(VoceVerificaSG::TorsioneStaffe, sl[kSLTRsd], Mt, true, sl[kSLTRsd] < Mt);
        linea(VoceVerificaSG::TorsioneLongitudinale, sl[kSLTRld], Mt, true, sl[kSLTRld] < Mt);
        linea(VoceVerificaSG::Interazione, sl[kSLRapportoTV], 1, true, sl[kSLRapportoTV] > 1);
        if (M != 0) {
            linea(VoceVerificaSG::MomentoRara, l.CoeffRara * M, 0, false, false);
            linea(VoceVerificaSG::SigmaCRara, sl[kSLSigCRara], l.SigCLimRara, true, sl[kSLSigCRara] > l.SigCLimRara);
            linea(VoceVerificaSG::SigmaSRara, sl[kSLSigSRara], l.SigSLim2, true, sl[kSLSigSRara] > l.SigSLim2);
            linea(VoceVerificaSG::MomentoQP, l.CoeffQP * M, 0, false, false);
            linea(VoceVerificaSG::SigmaCQP, sl[kSLSigCQP], l.SigCLimQP, true, sl[kSLSigCQP] > l.SigCLimQP);
            linea(VoceVerificaSG::SigmaSQP, sl[kSLSigSQP], l.SigSLim, true, sl[kSLSigSQP] > l.SigSLim);
            // Cracking: not cracked when the cracking moment exceeds the service moment; a crack
            // width of 0 adds no line.
            const auto fessura = [&](VoceVerificaSG vm, VoceVerificaSG vw, double Mf, double W, double c, double w,
                                     bool& non_fessurata) {
                linea(vm, Mf, c * std::fabs(M), false, false);
                non_fessurata = Mf > c * std::fabs(M);
                if (!non_fessurata && W > 0) linea(vw, W, w, true, W > w);
            };
            fessura(VoceVerificaSG::MomentoFessQP, VoceVerificaSG::AmpiezzaQP, sl[kSLMomFessQP], sl[kSLAmpiezzaFessQP],
                    l.CoeffQP, l.WLim2, b.NonFessurataQP);
            fessura(VoceVerificaSG::MomentoFessFreq, VoceVerificaSG::AmpiezzaFreq, sl[kSLMomFessFreq],
                    sl[kSLAmpiezzaFessFreq], l.CoeffFreq, l.WLim1, b.NonFessurataFreq);
        }
        out.Blocchi.push_back(std::move(b));
    }
    return out;
}

}  // namespace dunor
