#include "modules/stair_slab/reinforcement/riesegui_calcoli_scala.h"

#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/bars/attraversamenti.h"
#include "modules/stair_slab/analysis/scala_armature.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::array<double, 3> Arrotondate(const std::array<double, 3>& o) {
    return {std::nearbyint(o[0]), std::nearbyint(o[1]), std::nearbyint(o[2])};
}

void Accoda(std::string& d, const std::string& g) { d = d.empty() ? g : d + "+" + g; }

double AreaA(const rt::Array<double>& t, long x) { return x >= t.lbound() && x <= t.ubound() ? t(x) : 0.0; }

}  // namespace

void TabellaSezioniScala(StatoArmature& a, const GeometriaFerriScala& g, RiCalcoloScala& out) {
    const auto& O = g.OrigineArm;
    const auto& Lt = g.LuceTratti;
    const double c = g.Copriferro;
    // The range from the values before rounding, as whole parts.
    const long x0 = static_cast<long>(std::floor(O[0] + c));
    const long x1 = static_cast<long>(std::floor(O[2] + Lt[2] - c));
    const Attraversamenti t = ScansioneAttraversamenti(a, x0, x1);
    out.x0 = x0, out.x1 = x1;
    out.DiametroMaxFerri = t.DiametroMax;
}

DescrizioniFerriScala DescrizioniDaFerriScala(const StatoArmature& a, const GeometriaFerriScala& g, const ProgettoScala& p) {
    const auto O = Arrotondate(g.OrigineArm);
    const double L0 = O[1] - g.SporgenzaSx, Xm = O[1] + g.LuceTratti[1] / 2, Rt = O[2] + g.SporgenzaDx;
    const double al = p.AngoloRampa;
    DescrizioniFerriScala d;
    const FerriLongTab& f = a.Ferri;
    for (int i = 1; i <= a.NumFerri; ++i) {
        const std::string k = rt::trim(f.TipoFerro(i).str());
        const int nv = f.NumVertici(i);
        if (nv < 1) continue;
        const double xf = f.XVertice(i, 1), xl = f.XVertice(i, nv);
        const std::string g = std::to_string(f.NumFerriGruppo(i)) + std::string(rt::kDiameterSign) + std::to_string(f.Diametro(i));
        std::string* toccate[3] = {nullptr, nullptr, nullptr};
        int nt = 0;
        auto aggiungi = [&](std::string& s) {
            Accoda(s, g);
            toccate[nt++] = &s;
        };
        if (k == "app_sup") {
            if (xf >= L0 && xl <= Xm) aggiungi(d.ArmFerAppS);
            if (xf >= Xm && xl <= Rt + p.FineFerSag) aggiungi(d.ArmFerAppD);
        } else if (k == "app_inf") {
            if (xf >= L0 + p.InizioFerSag && xl <= Xm) aggiungi(d.ArmFerInfAppS);
            if (xf >= Xm && xl <= Rt + p.FineFerSag) aggiungi(d.ArmFerInfAppD);
        } else if (k == "inf_pos" || k == "inf_neg") {
            if ((al > 0 && xf >= L0 && xl >= Xm) || (al < 0 && xf <= Xm && xl <= Rt)) aggiungi(d.ArmFerInf);
            if (xf >= L0 && xl < Xm) aggiungi(d.ArmFerInfAppS);
            if (xf > Xm && xl <= Rt) aggiungi(d.ArmFerInfAppD);
        } else if (k == "sup_pos" || k == "sup_neg") {
            if (xf >= L0 && xl >= Xm) aggiungi(d.ArmFerSup);
            if (xf >= L0 && xl < Xm) aggiungi(d.ArmFerAppS);
            if (xf > Xm && xl <= Rt) aggiungi(d.ArmFerAppD);
        } else if (k == "pie_pos" || k == "pie_neg") {
            aggiungi(d.ArmFerSag);
        } else if (k == "mol_sin") {
            aggiungi(d.ArmFerMolS);
        } else if (k == "mol_des") {
            aggiungi(d.ArmFerMolD);
        }
        // Groups of one diameter summed: "2ø12+3ø12" reads "5ø12".
        for (int j = 0; j < nt; ++j) *toccate[j] = SommaFerri(*toccate[j], "");
    }
    return d;
}

RiCalcoloScala RiEseguiCalcoliScala(StatoArmature& a, const RisultatiScala& r, const MaterialiCalcolo& m,
                                    const GeometriaFerriScala& g) {
    RiCalcoloScala out;
    if (!r.Riuscito) {
        out.Messaggio = kEseguirePrimaCalcolo;
        return out;
    }
    const DatiScala& d = r.Calcolo.dati;
    const ProgettoScala& p = r.Progetto;
    GeometriaFerriScala gc = g;
    gc.Copriferro = d.Copriferro;
    TabellaSezioniScala(a, gc, out);
    const auto O = Arrotondate(g.OrigineArm);

    // The sections of the largest moments, as the design finds them.
    const int nL = static_cast<int>(std::floor(d.LuceComplessiva + 1e-9));
    int xp = 0;
    EstremoTratto(r, 'C', 0, nL, '+', xp);
    int xn = xp;
    EstremoTratto(r, 'C', 0, nL, '-', xn);
    const SezioniVerificaTab& s = a.SezioniVerifica;
    const long up = static_cast<long>(O[1]) + xp, un = static_cast<long>(O[1]) + xn;
    out.Verifiche = VerificheSezioniScala(r, m, AreaA(s.AreaInfX, up), AreaA(s.AreaSupX, up), AreaA(s.AreaInfX, un),
                                          AreaA(s.AreaSupX, un), out.DiametroMaxFerri, DiametroPrincipaleScala(p));
    out.Descrizioni = DescrizioniDaFerriScala(a, g, p);
    out.Riuscito = true;
    return out;
}

void ApplicaRiCalcoloScala(const RiCalcoloScala& c, ProgettoScala& p) {
    if (!c.Riuscito) return;
    p.Verifiche = c.Verifiche;
    const DescrizioniFerriScala& d = c.Descrizioni;
    p.ArmFerInf = d.ArmFerInf, p.ArmFerSup = d.ArmFerSup, p.ArmFerSag = d.ArmFerSag;
    p.ArmFerMolS = d.ArmFerMolS, p.ArmFerMolD = d.ArmFerMolD, p.ArmFerAppS = d.ArmFerAppS, p.ArmFerAppD = d.ArmFerAppD;
    p.ArmFerInfAppS = d.ArmFerInfAppS, p.ArmFerInfAppD = d.ArmFerInfAppD;
}

}  // namespace dunor
