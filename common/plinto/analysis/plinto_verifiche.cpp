#include "common/plinto/analysis/plinto_verifiche.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/sections/sezione_slu.h"
#include "common/service/tensioni.h"

namespace dunor {

double VRd1Plinto(double b, double d, double kd, double tau_rd, double rho) {
    return b * d * kd * tau_rd * (1.2 + 40 * std::min(rho, 0.02));
}

VerifichePlinto VerificaPlinto(const IngressoVerifichePlinto& in, const MaterialiCalcolo& m) {
    VerifichePlinto v;
    const double d = in.H - in.Copriferro;
    if (!(d > 0)) return v;
    const double seno45 = std::numbers::sqrt2 / 2;
    v.kd = std::max(1.0, 1.6 - d / 100);

    if (in.MetodoCalcolo == 1) {
        auto slu = [&](double B, double As, double M, double& Mu, double& x) {
            SezioneRettT s;
            s.B = s.Bw = B;
            s.H = in.H;
            s.A1 = As;
            s.c = in.Copriferro;
            const EsitoSLU e = CalcolaSLU_Sezione(s, m, 0, M / 100);
            Mu = e.MomentoUltimo;
            x = d * e.RapportoAsseNeutro;
        };
        slu(in.ay + in.Cordolo, in.AreaFerriX, in.MomentoMaxX, v.MomentoUltimoX, v.AsseNeutroX);
        slu(in.ax, in.AreaFerriY, in.MomentoMaxY, v.MomentoUltimoY, v.AsseNeutroY);

        // Punching: the ratio of each direction over the width its bars are laid in, the whole
        // footing across them, not the column's.
        const double rx = in.AreaFerriRichX / (in.Ly * d), ry = in.AreaFerriRichY / (in.Lx * d);
        v.RhoPunzonamento = std::min(0.02, std::sqrt(std::max(0.0, rx * ry)));
        v.VRd1Punzonamento = VRd1Plinto(in.PerimetroPunzonamento, d, v.kd, m.TauRd, v.RhoPunzonamento);
        v.VRd2Punzonamento = 1.6 * v.VRd1Punzonamento;
        v.VRd3Punzonamento = v.VRd1Punzonamento +
                             seno45 * m.Fyd * (AreaFerri(in.PiegatiTaglioX) + AreaFerri(in.PiegatiTaglioY));

        v.VRd1X = VRd1Plinto(in.Ly, d, v.kd, m.TauRd, in.AreaFerriX / (in.Ly * d));
        v.VRd2X = 1.6 * v.VRd1X;
        v.VRd3X = v.VRd1X + seno45 * m.Fyd * in.AreaPiegatiTaglioX;
        v.VRd1Y = VRd1Plinto(in.Lx, d, v.kd, m.TauRd, in.AreaFerriY / (in.Lx * d));
        v.VRd2Y = 1.6 * v.VRd1Y;
        v.VRd3Y = v.VRd1Y + seno45 * m.Fyd * in.AreaPiegatiTaglioY;

        const auto fx = VerificaFessurazione(m, in.MomentoMaxX / 100, in.ay, in.ay, 0, in.H, 12, in.AreaFerriX, 0,
                                             in.Copriferro, in.CoeffRara, in.CoeffFrequente, in.CoeffQP);
        v.MomFessQPX = fx.McrQP;
        v.AperturaFessQPX = fx.WkQP;
        v.MomFessFreqX = fx.McrFr;
        v.AperturaFessFreqX = fx.WkFr;
        v.SigCRaraX = fx.SigCRara;
        v.SigSRaraX = fx.SigSRara;
        v.SigCQPX = fx.SigCQP;
        v.SigSQPX = fx.SigSQP;
        const auto fy = VerificaFessurazione(m, in.MomentoMaxY / 100, in.ax, in.ax, 0, in.H, 12, in.AreaFerriY, 0,
                                             in.Copriferro, in.CoeffRara, in.CoeffFrequente, in.CoeffQP);
        v.MomFessQPY = fy.McrQP;
        v.AperturaFessQPY = fy.WkQP;
        v.MomFessFreqY = fy.McrFr;
        v.AperturaFessFreqY = fy.WkFr;
        v.SigCRaraY = fy.SigCRara;
        v.SigSRaraY = fy.SigSRara;
        v.SigCQPY = fy.SigCQP;
        v.SigSQPY = fy.SigSQP;
    } else {
        const auto tx = CalcolaTensioni(m, in.MomentoMaxX / 100, in.TaglioMaxX, in.ay, in.ay, d, 0, in.AreaFerriX, 0);
        v.AsseNeutroX = tx.x;
        v.SigmaCX = tx.SigmaC;
        v.SigmaSX = tx.SigmaS;
        v.TauX = tx.Tau;
        const auto ty = CalcolaTensioni(m, in.MomentoMaxY / 100, in.TaglioMaxY, in.ax, in.ax, d, 0, in.AreaFerriY, 0);
        v.AsseNeutroY = ty.x;
        v.SigmaCY = ty.SigmaC;
        v.SigmaSY = ty.SigmaS;
        v.TauY = ty.Tau;
        if (in.PerimetroPunzonamento > 0) v.TauPunzonamento = in.N / (in.PerimetroPunzonamento * 0.9 * d);
    }
    return v;
}

}  // namespace dunor
