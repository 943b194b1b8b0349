#include "modules/corner_cantilever/reinforcement/sbalzo_ang_riesegui.h"

#include <algorithm>
#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/cantilevers/verifiche_contrappeso.h"
#include "common/sections/sezione_slu.h"
#include "common/service/taglio.h"
#include "common/service/tensioni.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_contrappeso.h"
#include "runtime/format.h"
#include "runtime/text.h"

namespace dunor {

namespace {

constexpr const char* kSenzaFerri = "nessuna armatura tesa";

struct Gruppo {
    double Area = 0;
    std::string Ferri;
    int FiPrimo = 0, FiMax = 0;
};

Gruppo gruppo(const StatoArmature& a, const char* tipo) {
    Gruppo g;
    const int n = std::min(a.NumFerri, a.Ferri.Capacita());
    for (int i = 1; i <= n; ++i) {
        if (rt::trim(a.Ferri.TipoFerro(i).str()) != tipo) continue;
        const int nf = a.Ferri.NumFerriGruppo(i), fi = a.Ferri.Diametro(i);
        if (nf <= 0 || fi <= 0) continue;
        g.Area += nf * static_cast<double>(AreaFerro(fi));
        const std::string s = std::to_string(nf) + std::string(rt::kDiameterSign) + std::to_string(fi);
        g.Ferri = g.Ferri.empty() ? s : SommaFerri(g.Ferri, s);
        if (g.FiPrimo == 0) g.FiPrimo = fi;
        g.FiMax = std::max(g.FiMax, fi);
    }
    return g;
}

std::string numero(double v) { return v == std::trunc(v) ? rt::format_number(v, "0") : rt::format_number(v, "0.0"); }

// The diagonal cantilever, as the run checks it, with the area of its fan as it stands.
void verifica_sbalzo(RiverificaSbalzoAng& out) {
    RisultatiSbalzoAng& r = out.Risultati;
    const MaterialiCalcolo& m = r.Costanti;
    const double c = m.Copriferro, h = r.AltezzaInternaSbalzo + 2 * c;
    const double As = r.AreaFerroSbalzo, B = r.LarghezzaSezioneSbalzo;
    r.SigmaCSbalzo = r.SigmaFeSbalzo = r.TauSbalzo = 0;
    r.AsseNeutroSbalzo = r.MomentoUltimoSbalzo = r.VRdSbalzo = 0;
    if (!(As > 0)) {
        out.ErroreSbalzo = kSenzaFerri;
        return;
    }
    if (!r.StatiLimite) {
        const EsitoTensioni t = CalcolaTensioni(m, -r.MomentoSbalzo, 2 * r.CaricoRisultante, B, B, h - c, 0, As, As, "R");
        if (!t.Valido()) {
            out.ErroreSbalzo = "sezione non verificabile";
            return;
        }
        r.SigmaCSbalzo = t.SigmaC;
        r.SigmaFeSbalzo = t.SigmaS;
        r.TauSbalzo = t.Tau;
        return;
    }
    SezioneRettT s;
    s.B = s.Bw = B;
    s.H = h;
    s.A1 = s.A2 = As;
    s.c = c;
    const EsitoSLU u = CalcolaSLU_Sezione(s, m, 0, r.MomentoSbalzo);
    const int fi = r.DiametroFerriSbalzo;
    const EsitoTaglio t =
        VerificaTaglioSLU(m, 0, r.MomentoSbalzo, 2 * r.CaricoRisultante, 0, 0, 0, B, B, 0, h, As, fi, As, fi, c);
    if (!u.Valido || !t.Valido) {
        out.ErroreSbalzo = "sezione non verificabile";
        return;
    }
    r.AsseNeutroSbalzo = u.RapportoAsseNeutro * (h - c);
    r.MomentoUltimoSbalzo = u.MomentoUltimo;
    r.VRdSbalzo = t.VRd;
}

void verifica_trave(RiverificaSbalzoAng& out) {
    RisultatiSbalzoAng& r = out.Risultati;
    const MaterialiCalcolo& m = r.Costanti;
    MembroContrappeso s;
    s.Base = r.BaseTraveContrappeso;
    s.Copriferro = m.Copriferro;
    s.Altezza = r.AltezzaInternaTrave + 2 * s.Copriferro;
    s.AreaSup = r.AreaFerroSupTrave;
    s.AreaInf = r.AreaFerroInfTrave;
    s.FiPrincipale = out.FiMaxSup;
    s.Bracci = out.BracciStaffe;
    s.FiStaffe = out.FiStaffe;
    s.PassoStaffe = out.PassoStaffe;
    r.SigmaCTrave = r.SigmaFeTrave = r.TauTrave = 0;
    r.AsseNeutroTrave = r.MomentoUltimoTrave = r.VRdTrave = r.VRsdTrave = r.VRcdTrave = 0;
    r.MomFessQPTrave = r.AmpFessQPTrave = r.MomFessFreqTrave = r.AmpFessFreqTrave = 0;
    r.SigCRaraTrave = r.SigSRaraTrave = r.SigCQPTrave = r.SigSQPTrave = 0;
    if (!(s.AreaSup > 0)) {
        out.ErroreTrave = kSenzaFerri;
        return;
    }
    const double Mc = r.MomentoTraveContrappeso, P = r.CaricoRisultante;
    const VerificheContrappeso v =
        r.StatiLimite ? VerificaContrappesoSL(m, s, Mc, P, r.Rapporti) : VerificaContrappesoTA(m, s, Mc, P);
    if (!v.Valido) {
        out.ErroreTrave = "sezione non verificabile";
        return;
    }
    RegistraVerificheTrave(v, r);
}

}  // namespace

RiverificaSbalzoAng RiEseguiCalcoliSbalzoAng(const StatoArmature& a, const RisultatiSbalzoAng& run) {
    RiverificaSbalzoAng out;
    if (!run.Riuscito) {
        out.Messaggio = kRiverificaSenzaCalcolo;
        return out;
    }
    out.Riuscito = true;
    out.Risultati = run;
    RisultatiSbalzoAng& r = out.Risultati;

    const Gruppo sbalzo = gruppo(a, "mol_sin");
    r.AreaFerroSbalzo = sbalzo.Area;
    r.FerriSbalzo = sbalzo.Ferri;
    r.DiametroFerriSbalzo = sbalzo.FiPrimo;
    const Gruppo sup = gruppo(a, "dir_sup"), inf = gruppo(a, "dir_inf");
    r.AreaFerroSupTrave = sup.Area;
    r.FerriSupTrave = sup.Ferri;
    r.AreaFerroInfTrave = inf.Area;
    r.FerriInfTrave = inf.Ferri;
    out.FiMaxSup = sup.FiMax;

    // Block 1's stirrups: one stirrup is its legs of its diameter, at its spacing.
    if (a.NumStaffe >= 1 && a.Staffe.Capacita() >= 1) {
        out.BracciStaffe = a.Staffe.BracBloc(1);
        out.FiStaffe = a.Staffe.FiBloc(1);
        out.PassoStaffe = a.Staffe.PasBloc(1);
    }
    r.PassoStaffe = static_cast<int>(std::lround(out.PassoStaffe));
    r.DiametroStaffe = out.FiStaffe;
    r.NumBracciStaffe = out.BracciStaffe;
    r.DiametroStaffeTesto = std::string(rt::kDiameterSign) + std::to_string(out.FiStaffe);
    r.StaffeTrave = r.DiametroStaffeTesto + "/" + numero(out.PassoStaffe) + " cm";

    verifica_sbalzo(out);
    verifica_trave(out);
    return out;
}

}  // namespace dunor
