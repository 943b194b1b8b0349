#include "modules/lateral_cantilever/analysis/sbalzo_lat_contrappeso.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/sections/sezione_slu.h"
#include "common/service/taglio.h"
#include "common/service/tensioni.h"
#include "common/util/vettori.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

std::string gruppo(int n, int fi) { return std::to_string(n) + std::string(rt::kDiameterSign) + std::to_string(fi); }

// The least diameter from FiMinPrinc up whose bars for `area`, at least 2, are 3 or fewer.
bool cerca_ferri(double area, int fi_min, int& n, int& fi) {
    for (fi = fi_min; fi <= kFiMaxSbalzoLat; fi += 2) {
        n = std::max(2, static_cast<int>(ArrotondaEccesso(area / AreaFerro(fi))));
        if (n <= 3) return true;
    }
    return false;
}

std::string fallito(RisultatiSbalzoLat& r, const char* membro) {
    return r.Messaggio = std::string(kNessunDiametroSbalzoLat) + " (" + membro + ")";
}

}  // namespace

bool CercaStaffeSbalzoLat(double Anec, double d, int FiPrinc, const OpzioniSbalzoLat& o, StaffeSbalzoLat& s) {
    int fi = o.FiMinStaf;
    // The diameters of the passes that raised it (d0 the first) and their spacings.
    std::vector<int> diametri{fi};
    std::vector<double> passi;
    int ripetuti = 0;
    while (fi <= kFiMaxSbalzoLat) {
        double passo = 100 / (Anec / (2 * AreaFerro(fi)));
        if (passo > 0.8 * d) passo = rt::cint(0.8 * d);
        if (passo > 30) passo = 30;
        if (passo > 12.0 * FiPrinc / 10) passo = rt::cint(12.0 * FiPrinc / 10);
        if (passo >= o.PassoMinStaf) {
            s = {fi, passo};
            return true;
        }
        fi += 2;
        diametri.push_back(fi);
        if (!passi.empty() && passo == passi.back()) ++ripetuti;
        passi.push_back(passo);
        if (ripetuti == 3) {
            const std::size_t j = diametri.size() - 1;
            s = {diametri[j - 4], passo};
            return true;
        }
    }
    return false;
}

bool ProgettaContrappesoSbalzoLat(const DatiSbalzoLat& d, const OpzioniSbalzoLat& o, RisultatiSbalzoLat& r) {
    const double i = d.InterasseTravetti, hs = d.AltezzaSolaio, c = d.Copriferro, F = d.FasciaPiena;
    const double blocco = o.Lateriz, dc = hs - c;
    const MaterialiCalcolo& m = r.MaterialiProgetto;
    const double sigma_sa = m.SigmaFeAmm;

    // What the joists balance per metre: the strip's moment at the edge beam's axis.
    r.MomentoContrappeso = r.MomentoTravetto * 100 / i;
    if (!(blocco > 0)) {
        r.Messaggio = kZonaPienaSbalzoLat;
        return false;
    }
    r.LarghezzaNervatureNec = ArrotondaEccesso(100 * r.MomentoContrappeso * r.CoeffK * r.CoeffK / (dc * dc));
    int w = rt::cint(std::min(100 * blocco / r.LarghezzaNervatureNec, 32000.0));
    w = std::min(w, static_cast<int>(kBlocchiMaxContrappeso * blocco));
    w -= w % static_cast<int>(blocco);
    if (w < blocco) {
        r.Messaggio = kZonaPienaSbalzoLat;
        return false;
    }
    r.InterasseContrappeso = w;
    r.BaseTraveContrappeso = blocco;
    r.LunghezzaTraveContrappeso = F + 3 * i;
    // Concrete in place of the blocks over the joist's length, above the topping.
    r.PesoTraveContrappeso = (F + 3 * i) * (hs - d.SpessoreSoletta) * blocco * r.GammaG1 * (m.PesoSpecCls - 600) / 1e6;
    r.MomentoTraveContrappeso = r.MomentoContrappeso * w / 100;
    r.ForzaNodi = 100 * r.MomentoTraveContrappeso / (6 * i);
    r.TaglioTraveContrappeso = 3 * r.ForzaNodi;
    r.SovraccaricoTraveBordo = r.CaricoTotaleCalcolo * d.LuceSbalzo / 100 + 100 * r.PesoTraveContrappeso / w +
                               3 * r.ForzaNodi * 100 / w;

    // Bars: bending Am for Mw, and the tie At of the node force shared by both layers.
    const double At = r.ForzaNodi / (2 * sigma_sa);
    const double Am = 100 * r.MomentoTraveContrappeso / (sigma_sa * 0.9 * dc);
    r.AreaFerroSupTraveNec = Am + At / 2;
    r.AreaFerroInfTraveNec = Am / 2 + At / 2;
    if (!cerca_ferri(r.AreaFerroSupTraveNec, o.FiMinPrinc, r.NumFerriSupTrave, r.DiametroFerriTrave)) {
        fallito(r, "armatura superiore del travetto di contrappeso");
        return false;
    }
    if (!cerca_ferri(r.AreaFerroInfTraveNec, o.FiMinPrinc, r.NumFerriInfTrave, r.DiametroFerriInfTrave)) {
        fallito(r, "armatura inferiore del travetto di contrappeso");
        return false;
    }
    r.FerriSupTrave = gruppo(r.NumFerriSupTrave, r.DiametroFerriTrave);
    r.FerriInfTrave = gruppo(r.NumFerriInfTrave, r.DiametroFerriInfTrave);

    // Stirrups for the shear next to the edge beam, at least the minimum of the joist's width.
    const double b = r.BaseTraveContrappeso;
    r.AreaStaffeNec = std::max(100 * r.TaglioTraveContrappeso / (sigma_sa * 0.9 * dc), 0.1 * b * (1 + 0.15 * dc / b));
    StaffeSbalzoLat st;
    if (!CercaStaffeSbalzoLat(r.AreaStaffeNec, dc, r.DiametroFerriTrave, o, st)) {
        fallito(r, "staffe del travetto di contrappeso");
        return false;
    }
    r.DiametroStaffeTravetto = st.Diametro;
    r.PassoStaffe = static_cast<int>(rt::fix(st.Passo));
    // A spacing that rounds to nothing lays no stirrups: the run says so rather than pass it on.
    if (r.PassoStaffe <= 0) {
        fallito(r, "staffe del travetto di contrappeso");
        return false;
    }
    r.StaffeTrave = std::string(rt::kDiameterSign) + std::to_string(st.Diametro) + "/" + std::to_string(r.PassoStaffe) + " cm";
    r.UncinoStaffe = std::max(std::ceil(0.3 * st.Diametro), o.AncorUncino);
    r.RaggioPiegaStaffe = 1;
    return true;
}

void VerificaContrappesoSbalzoLat(const DatiSbalzoLat& d, double Ainf, int FiInf, double Asup, int FiSup,
                                  double AreaStaffa, double Passo, RisultatiSbalzoLat& r) {
    const MaterialiCalcolo& m = r.MaterialiProgetto;
    const double b = r.BaseTraveContrappeso, hs = d.AltezzaSolaio, c = d.Copriferro;
    const double M = r.MomentoTraveContrappeso, V = r.TaglioTraveContrappeso;
    if (r.MetodoCalcolo == 1) {
        SezioneRettT sez;
        sez.B = sez.Bw = b;
        sez.H = hs;
        sez.A1 = Ainf;
        sez.A2 = Asup;
        sez.c = c;
        const EsitoSLU e = CalcolaSLU_Sezione(sez, m, 0, -M);
        if (!e.Valido) r.Messaggio = e.Errore;
        r.AsseNeutroTrave = e.RapportoAsseNeutro * (hs - c);
        r.MomentoUltimoTrave = e.MomentoUltimo;
        const EsitoTaglio t = VerificaTaglioSLU(m, 0, M, V, 0, AreaStaffa, Passo, b, b, 0, hs, Ainf, FiInf, Asup, FiSup, c);
        r.VRdTrave = t.VRd;
        r.VRsdTrave = t.VRsd;
        r.VRcdTrave = t.VRcd;
        if (!t.Valido) r.Messaggio = t.Errore;
        const EsitoFessurazione f = VerificaFessurazione(m, -M, b, b, 0, hs, FiSup, Ainf, Asup, c,
                                                         r.CoeffRara, r.CoeffFrequente, r.CoeffQP);
        if (!f.Valido) r.Messaggio = f.Errore;
        r.MomFessQPTrave = f.McrQP;
        r.AmpFessQPTrave = f.WkQP;
        r.MomFessFreqTrave = f.McrFr;
        r.AmpFessFreqTrave = f.WkFr;
        r.SigCRaraTrave = f.SigCRara;
        r.SigSRaraTrave = f.SigSRara;
        r.SigCQPTrave = f.SigCQP;
        r.SigSQPTrave = f.SigSQP;
        return;
    }
    const EsitoTensioni t = CalcolaTensioni(m, -M, V, b, b, hs - c, 0, Ainf, Asup, "R");
    if (!t.Valido()) r.Messaggio = t.Errore;
    r.SigmaCTrave = t.SigmaC;
    r.SigmaFeTrave = t.SigmaS;
    r.TauTrave = t.Tau;
}

}  // namespace dunor
