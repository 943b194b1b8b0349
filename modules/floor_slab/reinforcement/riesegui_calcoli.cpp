// The re-check of the joist with the bars as placed.
#include "modules/floor_slab/reinforcement/riesegui_calcoli.h"

#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/service/tensioni.h"
#include "modules/floor_slab/analysis/solaio_progetto_calcolo.h"
#include "modules/floor_slab/analysis/solaio_unita.h"
#include "runtime/errors.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

// The face a segment of a bar lies on: 1 top, -1 bottom, 0 neither (the slanted and vertical
// legs, and kinds that carry no bending steel).
int Lato(const std::string& tipo, int segmento) {
    if (tipo == "dir_sup") return 1;
    if (tipo == "dir_inf") return -1;
    if (tipo == "pie_inf") return segmento == 1 || segmento == 5 ? 1 : segmento == 3 ? -1 : 0;
    if (tipo == "pie_sup") return segmento == 3 ? 1 : segmento == 1 || segmento == 5 ? -1 : 0;
    if (tipo == "sup_inf" || tipo == "mol_sin" || tipo == "mol_des") return segmento == 1 ? 1 : segmento == 3 ? -1 : 0;
    if (tipo == "inf_sup") return segmento == 3 ? 1 : segmento == 1 ? -1 : 0;
    return 0;
}

std::string Gruppo(const StatoArmature& a, int b) {
    return std::to_string(a.Ferri.NumFerriGruppo(b)) + std::string(rt::kDiameterSign) + std::to_string(a.Ferri.Diametro(b));
}

std::string Tipo(const StatoArmature& a, int b) { return rt::trim(a.Ferri.TipoFerro(b).str()); }

void Aggiungi(std::string& testo, const std::string& gruppo) {
    testo = testo.empty() ? gruppo : rt::trim(testo) + "+" + gruppo;
}

template <class T>
T Leggi(const rt::Array<T>& v, long x) {
    return v.ubound() >= v.lbound() && x >= v.lbound() && x <= v.ubound() ? v(x) : T{};
}

double Elemento(const std::vector<double>& v, int i) { return i >= 0 && u(i) < v.size() ? v[u(i)] : 0.0; }

}  // namespace

void TabellaSezioniSolaio(const SolaioArmature& s, StatoArmature& a) {
    auto& t = a.SezioniVerifica;
    const int n = s.N;
    const long X0 = std::lround(s.X(0));
    const long X1 = std::lround(s.X(n + 1) + s.Luce(n + 1));
    t.FerriSupX.redim(X0, X1);
    t.FerriInfX.redim(X0, X1);
    t.AreaSupX.redim(X0, X1);
    t.AreaInfX.redim(X0, X1);
    t.DeltaAscisse = s.XI.size() > 1 ? s.X(1) - s.XI[1] : 0;
    // Bar by bar and segment by segment: each section receives its groups in the bars' order, as
    // a scan section by section would give them.
    for (int b = 1; b <= a.NumFerri; ++b) {
        const std::string tipo = Tipo(a, b);
        const std::string gruppo = Gruppo(a, b);
        const double area = AreaFerri(gruppo);
        for (int j = 1; j < a.Ferri.NumVertici(b); ++j) {
            const int lato = Lato(tipo, j);
            if (lato == 0) continue;
            const double x1 = a.Ferri.XVertice(b, j), x2 = a.Ferri.XVertice(b, j + 1);
            const double lo = std::min(x1, x2), hi = std::max(x1, x2);
            for (long x = std::max(X0, static_cast<long>(std::ceil(lo))); x <= X1 && x <= hi; ++x) {
                if (lato > 0) {
                    Aggiungi(t.FerriSupX(x), gruppo);
                    t.AreaSupX(x) += area;
                } else {
                    Aggiungi(t.FerriInfX(x), gruppo);
                    t.AreaInfX(x) += area;
                }
            }
        }
    }
}

std::string FerriSbalzoSolaio(const StatoArmature& a, const char* tipo) {
    std::string testo;
    for (int b = 1; b <= a.NumFerri; ++b)
        if (Tipo(a, b) == tipo) Aggiungi(testo, Gruppo(a, b));
    return SommaFerri(testo, "");
}

std::string CavallottiSolaio(const SolaioArmature& s, const StatoArmature& a, int j) {
    // The zone of a support runs from the middle of the part before it to the middle of the part
    // after it; an end support without a cantilever bounds its own zone.
    const double P = s.X(j), da = P - s.Luce(j - 1) / 2, a_ = P + s.Luce(j) / 2;
    std::string testo;
    for (int b = 1; b <= a.NumFerri; ++b) {
        const int nv = a.Ferri.NumVertici(b);
        if (Tipo(a, b) != "dir_sup" || nv < 1) continue;
        if (a.Ferri.XVertice(b, 1) >= da && a.Ferri.XVertice(b, nv) <= a_) Aggiungi(testo, Gruppo(a, b));
    }
    return SommaFerri(testo, "");
}

RiverificaSolaio RiEseguiCalcoli(const RisultatiSolaio& r, const SolaioArmature& s, StatoArmature& a) {
    RiverificaSolaio v;
    const int n = r.n;
    if (!r.Riuscito || n < 1 || s.N != n || s.XA.size() < u(n + 2) || s.L.size() < u(n + 2)) {
        v.Messaggio = "Eseguire il calcolo del solaio prima di verificare le armature.";
        return v;
    }
    const ProgettoSolaio& p = r.Progetto;
    // The design's values stand for what this method does not compute.
    v.SigmaCAppoggio = p.SigmaCAppoggio, v.SigmaFAppoggio = p.SigmaFAppoggio;
    v.SigmaCCampata = p.SigmaCCampata, v.SigmaFCampata = p.SigmaFCampata;
    v.AsseNeutroAppoggio = p.XAsseNeutroAppoggio, v.MomentoResistenteAppoggio = p.MomentoUltimoAppoggio;
    v.TaglioResistente = p.VRdAppoggio;
    v.AsseNeutroCampata = p.XAsseNeutroCampata, v.MomentoResistenteCampata = p.MomentoUltimoCampata;

    const bool ok = rt::run_trapped("01-REC ", [&](int& cl) {
        SolaioCalcolo sm = r.Solaio;
        TrasformaInMetri(sm);
        cl = 1;
        TabellaSezioniSolaio(s, a);
        cl = 2;
        const auto& t = a.SezioniVerifica;
        const int js = p.AppoggioMomentoMax, k = p.CampataMomentoMax;
        if (js < 1 || js > n + 1 || k < 1 || k > n) throw rt::Error(rt::kSubscript, "governing support or span outside the slab");
        v.XAppoggio = std::lround(s.X(js));
        v.XCampata = static_cast<long>(std::nearbyint(s.X(k) + s.Luce(k) / 2));
        v.AreaArmSupMax = Leggi(t.AreaSupX, v.XAppoggio);
        v.AreaArmInfAppoggio = Leggi(t.AreaInfX, v.XAppoggio);
        v.AreaArmInfMax = Leggi(t.AreaInfX, v.XCampata);
        cl = 3;
        // The design's checks on the steel found.
        ProgettoSolaio q = p;
        q.AreaSupAppoggio = v.AreaArmSupMax;
        q.AreaInfAppoggio = v.AreaArmInfAppoggio;
        q.AreaInfCampata = v.AreaArmInfMax;
        // The shear is checked at its own support, with the bars crossing that one.
        const int jt = p.AppoggioTaglioMax;
        if (jt >= 1 && jt <= n + 1) {
            const long xt = std::lround(s.X(jt));
            q.AreaSupAppoggioTaglio = Leggi(t.AreaSupX, xt);
            q.AreaInfAppoggioTaglio = Leggi(t.AreaInfX, xt);
        }
        VerificaSezioniSolaio(sm, r, q);
        if (sm.MetodoCalcolo == 1) {
            v.AsseNeutroAppoggio = q.XAsseNeutroAppoggio;
            v.MomentoResistenteAppoggio = q.MomentoUltimoAppoggio;
            v.TaglioResistente = q.VRdAppoggio;
            v.AsseNeutroCampata = q.XAsseNeutroCampata;
            v.MomentoResistenteCampata = q.MomentoUltimoCampata;
            const MaterialiCalcolo m = MaterialiVerificheSolaio(sm, r);
            const EsitoFessurazione f = VerificaFessurazione(
                m, p.MomentoMaxCampate, 100 * sm.InterasseTravetti, 100 * sm.LarghezzaNervatura,
                100 * sm.SpessoreSoletta, 100 * sm.AltezzaSolaio,
                p.Diametri.at(u(p.IndiceDiametroRidotto)), v.AreaArmInfMax, 0, sm.Copriferro,
                Elemento(r.RapportoRara, k), Elemento(r.RapportoFrequente, k), Elemento(r.RapportoQuasiPermanente, k));
            if (!f.Valido) throw rt::Error(rt::kInvalidCall, f.Errore);
            v.MomentoFessurazione = f.McrQP;
            v.AperturaFessure = f.WkQP;
            v.SigCRara = f.SigCRara, v.SigSRara = f.SigSRara, v.SigCQP = f.SigCQP, v.SigSQP = f.SigSQP;
            cl = 4;
        } else {
            v.SigmaCAppoggio = q.SigmaCAppoggio, v.SigmaFAppoggio = q.SigmaFAppoggio;
            v.SigmaCCampata = q.SigmaCCampata, v.SigmaFCampata = q.SigmaFCampata;
        }
        cl = 5;
        v.ArmInferiore.assign(u(n + 2), "");
        v.ArmSuperiore.assign(u(n + 2), "");
        v.Cavallotti.assign(u(n + 2), "");
        for (int i = 1; i <= n; ++i) {
            const long x = static_cast<long>(std::nearbyint(s.X(i) + s.Luce(i) / 2));
            v.ArmInferiore[u(i)] = SommaFerri(Leggi(t.FerriInfX, x), "");
            v.ArmSuperiore[u(i)] = SommaFerri(Leggi(t.FerriSupX, x), "");
        }
        for (int j = 1; j <= n + 1; ++j) v.Cavallotti[u(j)] = CavallottiSolaio(s, a, j);
        cl = 6;
        v.ArmSbalzoSin = FerriSbalzoSolaio(a, "mol_sin");
        v.ArmSbalzoDes = FerriSbalzoSolaio(a, "mol_des");
    });
    v.Riuscito = ok;
    if (!ok) v.Messaggio = "Verifica delle armature non riuscita: vedere il file Dunor.log.";
    return v;
}

}  // namespace dunor
