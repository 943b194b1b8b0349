#include "modules/stair_slab/reinforcement/predisposizione_ferri_scala.h"

#include <algorithm>
#include <cmath>

#include "common/bars/disposizione_ferri.h"
#include "common/bars/lunghezza_ferro.h"
#include "modules/stair_slab/analysis/scala_armature.h"
#include "modules/stair_slab/analysis/scala_geometria.h"
#include "modules/stair_slab/reinforcement/scala_ferri.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

// v brought toward zero to a multiple of 5.
double R5(double v) { return v - std::fmod(v, 5.0); }

}  // namespace

VistaArmScala ImpostaVistaArmScala(const DatiScala& d, double w, double h) {
    VistaArmScala v;
    const double Ls = d.LuceSbalzoSx, L = d.LuceComplessiva, Ld = d.LuceSbalzoDx, T = Ls + L + Ld;
    v.ScaleWidth = 170 + T;
    v.ScaleHeight = w > 0 ? v.ScaleWidth * h / w : 0;
    v.ScalaDisegnoArm = w > 0 ? v.ScaleWidth / w : 1;
    v.XOrigine = v.ScaleWidth / 2;
    double xA = Ls + v.XOrigine - T / 2;
    const double resto = rt::mod(xA, 10);
    if (resto > 0) xA -= resto;
    v.XAppoggioSxArm = xA;
    v.LuceTratti = {Ls, L, Ld};
    v.OrigineArm[0] = xA - Ls;
    for (int i = 1; i <= 2; ++i) v.OrigineArm[i] = v.OrigineArm[i - 1] + v.LuceTratti[i - 1];
    const double s = v.ScalaDisegnoArm;
    v.YOrigine = -60 * s;

    auto& y = v.Corsia;
    y[0] = R5(std::floor(-80 * s - 2 * d.AltezzaSolaio));
    const double yB = R5(std::floor(-v.ScaleHeight)) - 50, Lc = yB - y[0];
    auto q = [&](double f) { return R5(std::floor(f * Lc)); };
    y[1] = y[0] - 50 + q(0.14);
    y[2] = y[1] + q(0.15);
    y[3] = y[2] + 30 + q(0.14);
    y[4] = y[3] + q(0.19);
    y[5] = y[4] + q(0.24);
    y[6] = y[5] + q(0.16);
    v.CorsiaS = y[0] + 10;
    v.CorsiaD = y[4] - 40;
    // A descending flight: the lanes of the two sides exchanged, the shaped bar nearer.
    if (d.DislivelloPianerottoli < 0) {
        std::swap(y[1], y[4]);
        std::swap(v.CorsiaS, v.CorsiaD);
        std::swap(y[2], y[3]);
        y[5] -= d.DislivelloPianerottoli;
    }
    return v;
}

ScalaPicArm6 ScalaPicArm6Scala(const VistaArmScala& v, double dislivello) {
    ScalaPicArm6 s{v.ScaleWidth, v.ScaleHeight};
    double basso = std::min({v.CorsiaS, v.CorsiaD, *std::min_element(v.Corsia.begin(), v.Corsia.end())}) - 60;
    if (dislivello < 0) basso += dislivello;
    if (-basso > s.Altezza && s.Altezza > 0) s.Larghezza *= -basso / s.Altezza, s.Altezza = -basso;
    return s;
}

GeometriaFerriScala GeometriaFerriDaCalcolo(const RisultatiScala& r, const VistaArmScala& v, double AncorL,
                                            int FiMinPrinc, int TipoEstremi) {
    const DatiScala& d = r.Calcolo.dati;
    const ProgettoScala& p = r.Progetto;
    const GeometriaDellaScala gs = GeometriaScala(d);
    GeometriaFerriScala g;
    g.OrigineArm = v.OrigineArm;
    g.LuceTratti = v.LuceTratti;
    g.SporgenzaSx = gs.SporgenzaSx, g.SporgenzaDx = gs.SporgenzaDx;
    g.BaseTraveSx = d.BaseTraveAppoggioSx, g.BaseTraveDx = d.BaseTraveAppoggioDx;
    g.PianerottoloSx = d.LucePianerottoloSx, g.PianerottoloDx = d.LucePianerottoloDx;
    g.Dislivello = d.DislivelloPianerottoli;
    g.AngoloRampa = p.AngoloRampa;
    g.Copriferro = d.Copriferro;
    g.DistanzaArmature = d.AltezzaSolaio - 2 * d.Copriferro;
    g.GinocchioSx1 = p.AscissaGinocchioSx1, g.GinocchioSx2 = p.AscissaGinocchioSx2;
    g.GinocchioDx1 = p.AscissaGinocchioDx1, g.GinocchioDx2 = p.AscissaGinocchioDx2;
    g.AncorL = AncorL;
    // A new bar takes the least diameter the options allow, as one of the run's (9 mm: 10 mm).
    g.FiMinPrinc =
        p.NumDiametri >= 1 ? p.Diametri[static_cast<std::size_t>(IndiceDiametroMinimo(p, FiMinPrinc))] : FiMinPrinc;
    g.TipoEstremi = TipoEstremi;
    return g;
}

double LunghezzaFerroScala(const FerriLongTab& f, int i) {
    double l = 0;
    for (int k = 2; k <= f.NumVertici(i); ++k)
        l += std::hypot(f.XVertice(i, k) - f.XVertice(i, k - 1), f.YVertice(i, k) - f.YVertice(i, k - 1));
    return l + f.LancSin(i) + f.LancDes(i) + EstensioneSin(f.EstremoSin(i), f.DeltaXSin(i), f.DeltaYSin(i)) +
           EstensioneDes(f.EstremoDes(i), f.DeltaXDes(i), f.DeltaYDes(i));
}

void AggiornaValoriScala(FerriLongTab& f, int i) {
    const double l = LunghezzaFerroScala(f, i);
    f.LunghezzaFerro(i) = l;
    f.TestoFerro(i) = TestoFerroLunghezza(f.NumFerriGruppo(i), f.Diametro(i), l);
}

int PredisposizioneFerriScala(StatoArmature& a, const RisultatiScala& r, const VistaArmScala& v,
                              const GeometriaFerriScala& g) {
    a.Ferri.Dimensiona(kMaxFerriScala, 6);
    a.NumFerri = 0;
    a.FerroSel = 0;
    a.TipoSelezione.clear();
    const DatiScala& d = r.Calcolo.dati;
    const ProgettoScala& p = r.Progetto;
    const double D = d.DislivelloPianerottoli;
    if (D != 0 && std::isfinite(D)) ImpostaDislivelloScala(D);
    const std::string verso = D >= 0 ? "_pos" : "_neg";
    const auto& O = v.OrigineArm;
    const auto& L = v.LuceTratti;
    const auto& y = v.Corsia;
    const double al = p.AngoloRampa;
    auto aggiungi = [&](const std::string& testo, double x, double yc, const std::string& tipo) {
        int num = 0, fi = 0;
        if (testo.empty() || !LeggiGruppo(testo, num, fi) || a.NumFerri >= a.Ferri.Capacita()) return 0;
        ++a.NumFerri;
        if (!LeggiFerroScala(a, g, tipo, x, yc)) {
            --a.NumFerri;
            return 0;
        }
        const int n = a.NumFerri;
        a.Ferri.NumFerriGruppo(n) = num;
        a.Ferri.Diametro(n) = fi;
        AggiornaValoriScala(a.Ferri, n);
        return n;
    };
    const double mezzo = O[1] + L[1] / 2;
    aggiungi(p.ArmFerSup, mezzo, y[0], "sup" + verso);
    aggiungi(p.ArmFerAppS, O[1], v.CorsiaS, "app_sup");
    // A support's bottom bars on the side where they cross a knee run on up the flight.
    if (const int n = aggiungi(p.ArmFerInfAppS, O[1], y[1], D > 0 ? "inf_pos" : "app_inf"); n && D > 0) {
        FerriLongTab& f = a.Ferri;
        f.XVertice(n, 3) = f.XVertice(n, 2) + 50 * std::cos(al);
        f.YVertice(n, 3) = f.YVertice(n, 2) + 50 * std::sin(al);
        AggiornaValoriScala(f, n);
    }
    if (const int n = aggiungi(p.ArmFerInfAppD, O[2], y[4], D < 0 ? "inf_neg" : "app_inf"); n && D < 0) {
        FerriLongTab& f = a.Ferri;
        f.XVertice(n, 1) = f.XVertice(n, 2) - 30 * std::cos(al);
        f.YVertice(n, 1) = f.YVertice(n, 2) - 30 * std::sin(al);
        AggiornaValoriScala(f, n);
    }
    aggiungi(p.ArmFerAppD, O[2], v.CorsiaD, "app_sup");
    aggiungi(p.ArmFerSag, mezzo, y[5], "pie" + verso);
    aggiungi(p.ArmFerMolS, O[0] + L[0] / 2, y[2], "mol_sin");
    aggiungi(p.ArmFerMolD, O[2] + L[2] / 2, y[3], "mol_des");
    std::string gruppi[2];
    const int ng = GruppiFerri(p.ArmFerInf, gruppi);
    for (int k = 0; k < ng; ++k) aggiungi(gruppi[k], mezzo, y[6] - 40 * k, "inf" + verso);
    return a.NumFerri;
}

}  // namespace dunor
