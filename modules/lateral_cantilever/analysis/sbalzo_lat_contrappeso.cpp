#include "modules/lateral_cantilever/analysis/sbalzo_lat_contrappeso.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/cantilevers/staffe_contrappeso.h"
#include "common/cantilevers/verifiche_contrappeso.h"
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
    IngressoStaffeContrappeso in;
    in.Taglio = r.TaglioTraveContrappeso;
    in.SigmaFe = sigma_sa;
    in.AltezzaUtile = dc;
    in.FiPrincipale = r.DiametroFerriTrave;
    in.FiMinStaf = o.FiMinStaf;
    in.PassoMinStaf = o.PassoMinStaf;
    in.AncorUncino = o.AncorUncino;
    in.Bracci = r.NumBracciStaffe;
    in.AreaMinima = 0.1 * b * (1 + 0.15 * dc / b);
    in.Membro = "staffe del travetto di contrappeso";
    const StaffeContrappeso st = ProgettaStaffeContrappeso(in);
    r.AreaStaffeNec = st.AreaStaffeNec;
    // A spacing that rounds to nothing lays no stirrups: the run says so rather than pass it on.
    if (!st.Riuscito || st.Passo <= 0) {
        r.Messaggio = MessaggioNessunDiametro(in.Membro);
        return false;
    }
    r.DiametroStaffeTravetto = st.Diametro;
    r.PassoStaffe = st.Passo;
    r.StaffeTrave = st.Testo;
    r.UncinoStaffe = st.Uncino;
    r.RaggioPiegaStaffe = 1;
    return true;
}

void VerificaContrappesoSbalzoLat(const DatiSbalzoLat& d, double Ainf, double Asup, int FiSup, int Bracci,
                                  int FiStaffe, double Passo, RisultatiSbalzoLat& r) {
    MembroContrappeso s;
    s.Base = r.BaseTraveContrappeso;
    s.Altezza = d.AltezzaSolaio;
    s.Copriferro = d.Copriferro;
    s.AreaSup = Asup;
    s.AreaInf = Ainf;
    s.FiPrincipale = FiSup;
    s.Bracci = Bracci;
    s.FiStaffe = FiStaffe;
    s.PassoStaffe = Passo;
    const MaterialiCalcolo& m = r.MaterialiProgetto;
    const double M = r.MomentoTraveContrappeso, V = r.TaglioTraveContrappeso;
    if (r.MetodoCalcolo != 1) {
        const VerificheContrappeso v = VerificaContrappesoTA(m, s, M, V);
        if (!v.Valido) r.Messaggio = v.Errore;
        r.SigmaCTrave = v.SigmaC;
        r.SigmaFeTrave = v.SigmaFe;
        r.TauTrave = v.Tau;
        return;
    }
    const RapportiCombinazioneSbalzo k{r.CoeffRara, r.CoeffFrequente, r.CoeffQP};
    const VerificheContrappeso v = VerificaContrappesoSL(m, s, M, V, k);
    if (!v.Valido) r.Messaggio = v.Errore;
    r.AsseNeutroTrave = v.AsseNeutro;
    // The joist hogs: its resisting moment keeps the record's sign, negative.
    r.MomentoUltimoTrave = -v.MomentoUltimo;
    RegistraTaglioFessurazioneContrappeso(v, r);
}

}  // namespace dunor
