#include "modules/stair_knee_beam/analysis/scalag_estremi.h"

#include <algorithm>
#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"

namespace dunor {

namespace {

// Local index of the abscissa [cm] on the stretch, or −1 when it is not a whole centimetre of it.
int indice_locale(const ScalaGCalcolo& c, double ascissa, char tratto) {
    const double v = tratto == 'S' ? ascissa + c.LuceSbalzoSx : tratto == 'D' ? ascissa - c.LuceComplessiva : ascissa;
    const double n = std::round(v);
    return std::fabs(v - n) < 1e-9 && n >= 0 ? static_cast<int>(n) : -1;
}

double lunghezza(const ScalaGCalcolo& c, char tratto) {
    return tratto == 'S' ? c.LuceSbalzoSx : tratto == 'D' ? c.LuceSbalzoDx : c.LuceComplessiva;
}

double estremo(const RisultatiScalaG& r, const std::vector<double>& valori, int da, int a, char segno, char tratto,
               bool incastro, const std::vector<double>& incas, const DopoAzioneScalaG& d1, double x1,
               const DopoAzioneScalaG& d2, double x2, bool vuoti, int& indice) {
    const ScalaGCalcolo& c = r.Calcolo;
    da = std::max(da, 0);
    a = std::min(a, static_cast<int>(std::lround(lunghezza(c, tratto))));
    a = std::min(a, static_cast<int>(valori.size()) - 1);
    const bool piu = segno == '+';
    double ris = 0;
    indice = 0;
    const auto compete = [&](double v, int i) {
        if (piu ? v > ris : v < ris) {
            ris = v;
            indice = i;
        }
    };
    const int i0 = static_cast<int>(std::ceil(c.FiloInternoSx - 1e-9));
    const int i1 = static_cast<int>(std::floor(c.LuceComplessiva - c.FiloInternoDx + 1e-9));
    const int k1 = indice_locale(c, x1, tratto), k2 = indice_locale(c, x2, tratto);
    for (int i = da; i <= a; ++i) {
        compete(valori[static_cast<std::size_t>(i)], i);
        if (incastro && i < static_cast<int>(incas.size()) && (!vuoti || piu || (i >= i0 && i <= i1)))
            compete(incas[static_cast<std::size_t>(i)], i);
        if (i == k1 && (!vuoti || piu || !d1.Tratto.empty())) compete(d1.Valore, i);
        if (i == k2 && (!vuoti || piu || !d2.Tratto.empty())) compete(d2.Valore, i);
    }
    return ris;
}

}  // namespace

double EstremoMomento(const RisultatiScalaG& r, const std::vector<double>& valori, int da, int a, char segno,
                      char tratto, int vincoli_mf, int& indice) {
    const ScalaGCalcolo& c = r.Calcolo;
    const double v = estremo(r, valori, da, a, segno, tratto, vincoli_mf == 1 && tratto == 'C', r.MomentoIncas,
                             r.DopoM1, c.AscissaM1, r.DopoM2, c.AscissaM2, true, indice);
    if (tratto == 'S') indice = static_cast<int>(std::lround(c.LuceSbalzoSx)) - indice;
    if (tratto == 'D') indice = static_cast<int>(std::lround(c.LuceComplessiva)) + indice;
    return v;
}

double EstremoTaglio(const RisultatiScalaG& r, const std::vector<double>& valori, int da, int a, char segno,
                     char tratto, int vincoli_mf, int& indice) {
    const ScalaGCalcolo& c = r.Calcolo;
    return estremo(r, valori, da, a, segno, tratto, vincoli_mf == 1 && tratto == 'C', r.TaglioIncas, r.DopoF1,
                   c.AscissaF1, r.DopoF2, c.AscissaF2, false, indice);
}

double AreaFe(const BarreGinocchioScalaG& b, double x, char zona) {
    if (zona != 'S' && zona != 'I') return 0;
    const bool sup = zona == 'S';
    const double disl = b.DislivelloPianerottoli;
    const bool su = disl > 0, giu = disl < 0;
    const double Gs1 = b.AscissaGinocchioSx1, Gs2 = b.AscissaGinocchioSx2, Gd1 = b.AscissaGinocchioDx1,
                 Gd2 = b.AscissaGinocchioDx2, Is = b.AscissaIncrocioSx, Id = b.AscissaIncrocioDx;
    const double t = std::tan(b.AngoloRampa);
    const double Dt = t != 0 ? b.DistanzaArmature / t : 0;
    double area = 0;
    const auto somma = [&](const std::string& s, bool qui) {
        if (qui && !s.empty()) area += AreaFerri(s);
    };
    if (sup) {
        somma(b.ArmFerMolS, x <= Gs1);
        somma(b.ArmFerSup, (su && x >= Gs1) || (giu && x <= Gd1));
        somma(b.ArmFerAppS, (su && x <= Gs1) || (giu && x <= Gs1 - Dt));
        somma(b.ArmFerSag, (su && (x <= Gs1 || x >= Id)) || (giu && (x <= Is || x >= Gd1)));
        somma(b.ArmFerAppD, (su && x >= Gd1 - Dt) || (giu && x >= Gd1));
        somma(b.ArmFerMolD, x >= Gd1);
    } else {
        somma(b.ArmFerMolS, x <= Gs2);
        somma(b.ArmFerInfAppS, (su && x <= Is) || (giu && x <= Gs2));
        somma(b.ArmFerInf, (su && x <= Gd2) || (giu && x >= Gs2));
        somma(b.ArmFerSag, (su && Is <= x && x <= Gd2) || (giu && Gs2 <= x && x < Id));
        somma(b.ArmFerInfAppD, (su && x >= Gd2) || (giu && x >= Id));
        somma(b.ArmFerMolD, x >= Gd2);
    }
    return area;
}

}  // namespace dunor
