// Where each designed bar ends, the bottom bars at the two supports and the moment scale of the
// construction drawing.
#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/util/vettori.h"
#include "modules/stair_slab/analysis/scala_armature.h"
#include "runtime/checked.h"
#include "runtime/text.h"

namespace dunor {

namespace {

int Da(double x) { return static_cast<int>(std::ceil(x - 1e-9)); }
int A(double x) { return static_cast<int>(std::floor(x + 1e-9)); }

double Area(const std::string& s) { return s.empty() ? 0 : AreaFerri(s); }

// The bottom bars for the area A: the two-bar minimum of J up to one bar of J, else the cheaper
// count of J or K.
std::string BarreInferiori(const ProgettoScala& p, double area) {
    const int J = p.IndiceFiPrinc, K = p.IndiceFiSec;
    if (area <= p.AreeDiametri[J]) return p.TestiCoppieFerri[J];
    // Error 6 past any slab's count: ProgettaArmature turns it into the run's message.
    const long n1 = rt::count_or_raise(area / p.AreeDiametri[J], rt::CountRounding::Up);
    const long n2 = rt::count_or_raise(area / p.AreeDiametri[K], rt::CountRounding::Up);
    const bool j = n1 * p.AreeDiametri[J] < n2 * p.AreeDiametri[K];
    return std::to_string(j ? n1 : n2) + std::string(rt::kDiameterSign) +
           std::to_string(p.Diametri[j ? J : K]);
}

}  // namespace

double ScalaMomentiDisegno(double M) {
    long s = std::lround(std::abs(M)) / 110;
    if (s == 0) s = 1;
    if (s % 5 != 0) s = s - s % 5 + 5;
    return static_cast<double>(s);
}

void CompletaArmature(const RisultatiScala& r, double sigma, ProgettoScala& p) {
    const DatiScala& d = r.Calcolo.dati;
    const double L = d.LuceComplessiva, c = d.Copriferro, D = d.DislivelloPianerottoli;
    const int nL = A(L);
    // 1–2. The largest span moment and the drawing's scale, a multiple of 5 at about 110 units.
    {
        int x = 0;
        const double mn = EstremoTratto(r, 'C', 0, nL, '-', x), mx = EstremoTratto(r, 'C', 0, nL, '+', x);
        p.MomentoMaxCampata = std::abs(mn) > std::abs(mx) ? std::abs(mn) : std::abs(mx);
        p.ScalaMomentiDisegno = ScalaMomentiDisegno(p.MomentoMaxCampata);
    }
    // 3–4. The outer ends: at the cantilever's tip less the cover, else past the beam axis.
    const double sx = d.LuceSbalzoSx > d.BaseTraveAppoggioSx / 2 ? c : c - d.BaseTraveAppoggioSx / 2;
    p.InizioFerAppS = p.InizioFerSup = p.InizioFerSag = p.InizioFerInf = p.InizioFerInfAppS = sx;
    const double dx = d.LuceSbalzoDx > d.BaseTraveAppoggioDx / 2 ? d.LuceSbalzoDx - c : d.BaseTraveAppoggioDx / 2 - c;
    p.FineFerAppD = p.FineFerSup = p.FineFerSag = p.FineFerInf = p.FineFerInfAppD = dx;
    // 5. The inner ends at the knees.
    const double S1 = p.AscissaGinocchioSx1, S2 = p.AscissaGinocchioSx2, D1 = p.AscissaGinocchioDx1,
                 D2 = p.AscissaGinocchioDx2, IS = p.AscissaIncrocioSx, ID = p.AscissaIncrocioDx;
    const double sn = std::sin(p.AngoloRampa);
    const double hs = sn != 0 ? p.DistanzaArmature / sn : 0;
    if (D > 0) {
        p.FineFerAppS = p.FineFerMolSSup = IS;
        p.InizioFerAppD = p.InizioFerMolDSup = D1;
        p.FineFerMolSInf = S2;
        p.InizioFerMolDInf = D2 - hs;
        p.FineFerInfAppS = IS;
        p.InizioFerInfAppD = D2 - hs;
    } else {
        p.FineFerAppS = p.FineFerMolSSup = S1;
        p.InizioFerAppD = p.InizioFerMolDSup = ID;
        p.FineFerMolSInf = S2 - hs;
        p.InizioFerMolDInf = D2;
        p.FineFerInfAppS = S2 - hs;
        p.InizioFerInfAppD = ID;
    }
    const double leva = sigma * 0.9 * p.AltezzaUtile;
    auto richiesta = [&](double M) { return leva > 0 ? 100 * M / leva : 0; };
    // 6. Bottom bars at the left support, for the positive moment there less the bottom bars
    // that reach it.
    {
        p.ArmFerInfAppS.clear();
        int ic = 0, is = 0;
        const double Mc = EstremoTratto(r, 'S', 0, A(d.LuceSbalzoSx), '+', ic);
        const double Ms = EstremoTratto(r, 'C', 0, A(D > 0 ? IS : d.LucePianerottoloSx), '+', is);
        double M = Mc > Ms ? Mc : Ms;
        // A cantilever's index runs from its tip.
        double xM = Mc > Ms ? ic - d.LuceSbalzoSx : is;
        if (M < 0.01) M = 0, xM = 0;
        double a = richiesta(M);
        if (D > 0) a -= Area(p.ArmFerInf) + (xM < S2 ? Area(p.ArmFerMolS) : 0);
        else a -= Area(p.ArmFerMolS);
        if (a < 0) a = 0;
        if (a > 0) p.ArmFerInfAppS = BarreInferiori(p, a);
    }
    // 7. The mirror at the right support; the solid slab keeps at least the two-bar minimum.
    {
        p.ArmFerInfAppD.clear();
        int ic = 0, is = 0;
        const double Mc = EstremoTratto(r, 'D', 0, A(d.LuceSbalzoDx), '+', ic);
        const double Ms = EstremoTratto(r, 'C', Da(D > 0 ? L - d.LucePianerottoloDx : ID), nL, '+', is);
        double M = Mc > Ms ? Mc : Ms;
        double xM = Mc > Ms ? L + ic : is;
        if (M < 0.01) M = 0, xM = L;
        double a = richiesta(M);
        if (D > 0) a -= Area(p.ArmFerMolD);
        else a -= Area(p.ArmFerInf) + (xM > D2 ? Area(p.ArmFerMolD) : 0);
        if (a < 0) a = 0;
        if (a != 0) p.ArmFerInfAppD = BarreInferiori(p, a);
        else if (d.SolaioAlleggerito != 1) p.ArmFerInfAppD = p.TestiCoppieFerri[p.IndiceFiPrinc];
    }
}

}  // namespace dunor
