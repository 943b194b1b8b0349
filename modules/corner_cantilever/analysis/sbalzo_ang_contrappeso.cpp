#include "modules/corner_cantilever/analysis/sbalzo_ang_contrappeso.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/cantilevers/staffe_contrappeso.h"
#include "common/cantilevers/verifiche_contrappeso.h"
#include "runtime/text.h"

namespace dunor {

namespace {

constexpr const char* kMembro = "trave di contrappeso";

std::string Stringa(int n, int fi) { return std::to_string(n) + std::string(rt::kDiameterSign) + std::to_string(fi); }

}  // namespace

void DimensionaTraveContrappeso(const SbalzoAngCalcolo& k, RisultatiSbalzoAng& r) {
    const double d = k.hs - k.c;
    r.LunghezzaTraveContrappeso = static_cast<int>(std::nearbyint(std::numbers::sqrt2 * k.b + 200 * r.BraccioCarico));
    r.MomentoTraveContrappeso = r.LunghezzaTraveContrappeso * r.CaricoRisultante / 400;
    r.AreaFerroTraveNec = 100 * r.MomentoTraveContrappeso / (k.SigmaFe * 0.9 * d);
    const double xi = k.SigmaC / (k.SigmaC + k.SigmaFe / k.n);
    r.RapportoAsseNeutroBilanciato = xi;
    const double kk = std::sqrt(2 / (xi * k.SigmaC * (1 - xi / 3)));
    const double bc = std::ceil(100 * r.MomentoTraveContrappeso * kk * kk / (d * d));
    r.BaseTraveContrappeso = 5 * std::ceil(bc / 5);
}

std::string ArmaTraveContrappeso(const SbalzoAngCalcolo& k, RisultatiSbalzoAng& r) {
    const double bc = r.BaseTraveContrappeso, As = r.AreaFerroTraveNec;
    int fi = k.Opzioni.FiMinPrinc, n = 1;
    for (;; fi += 2, n = 1) {
        if (fi > kDiametroMassimoSbalzo) return MessaggioNessunDiametro(kMembro);
        const int nmax = static_cast<int>(std::nearbyint(bc / (3 + fi / 10.0)));
        while (n < nmax) {
            ++n;
            if (n * AreaFerro(fi) >= As) break;
        }
        if (n * AreaFerro(fi) >= As) break;
    }
    if (n < 2) n = 2;
    const int ni = std::max(n / 2, 2);
    r.DiametroFerriTrave = fi;
    r.NumFerriSupTrave = n;
    r.AreaFerroSupTrave = n * AreaFerro(fi);
    r.FerriSupTrave = Stringa(n, fi);
    r.NumFerriInfTrave = ni;
    r.AreaFerroInfTrave = ni * AreaFerro(fi);
    r.FerriInfTrave = Stringa(ni, fi);

    IngressoStaffeContrappeso in;
    in.Taglio = r.CaricoRisultante;
    in.SigmaFe = k.SigmaFe;
    in.AltezzaUtile = k.hs - k.c;
    in.FiPrincipale = fi;
    in.FiMinStaf = k.Opzioni.FiMinStaf;
    in.PassoMinStaf = k.Opzioni.PassoMinStaf;
    in.AncorUncino = k.Opzioni.AncorUncino;
    in.Bracci = r.NumBracciStaffe;
    in.Membro = std::string("staffe della ") + kMembro;
    const StaffeContrappeso s = ProgettaStaffeContrappeso(in);
    if (!s.Riuscito) return s.Messaggio;
    r.AreaStaffeNec = s.AreaStaffeNec;
    r.StaffeAlMetro = s.StaffeAlMetro;
    r.PassoStaffe = s.Passo;
    r.DiametroStaffe = s.Diametro;
    r.StaffeTrave = s.Testo;
    r.DiametroStaffeTesto = s.TestoDiametro;
    r.UncinoStaffe = s.Uncino;

    MembroContrappeso m;
    m.Base = bc;
    m.Altezza = k.hs;
    m.Copriferro = k.c;
    m.AreaSup = r.AreaFerroSupTrave;
    m.AreaInf = r.AreaFerroInfTrave;
    m.FiPrincipale = fi;
    m.Bracci = r.NumBracciStaffe;
    m.FiStaffe = s.Diametro;
    m.PassoStaffe = s.Passo;
    const double Mc = r.MomentoTraveContrappeso, P = r.CaricoRisultante;
    const VerificheContrappeso v = k.StatiLimite ? VerificaContrappesoSL(k.Costanti, m, Mc, P, r.Rapporti)
                                                 : VerificaContrappesoTA(k.Costanti, m, Mc, P);
    if (!v.Valido) return "Verifica della trave di contrappeso non eseguibile: sezione o materiali non validi.";
    RegistraVerificheTrave(v, r);
    return {};
}

void RegistraVerificheTrave(const VerificheContrappeso& v, RisultatiSbalzoAng& r) {
    r.SigmaCTrave = v.SigmaC;
    r.SigmaFeTrave = v.SigmaFe;
    r.TauTrave = v.Tau;
    r.AsseNeutroTrave = v.AsseNeutro;
    r.MomentoUltimoTrave = v.MomentoUltimo;
    RegistraTaglioFessurazioneContrappeso(v, r);
}

}  // namespace dunor
