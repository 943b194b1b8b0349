// The knee beam's stirrups and side bars for shear and torsion and the checks of its eight
// critical sections.
#include <algorithm>
#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/sections/sezione_slu.h"
#include "common/service/taglio.h"
#include "common/service/tensioni.h"
#include "modules/stair_knee_beam/analysis/scalag_contesto_progetto.h"
#include "modules/stair_knee_beam/analysis/scalag_estremi.h"
#include "runtime/text.h"

namespace dunor {

namespace {

int cm(double v) { return static_cast<int>(std::lround(v)); }

// The value of larger magnitude of a pair; equal magnitudes give the first ("+").
double maggiore(double piu, double meno) { return std::fabs(meno) > std::fabs(piu) ? meno : piu; }
double senza_residui(double M) { return M > -0.1 && M < 0.1 ? 0 : M; }
double primo(const std::vector<double>& v) { return v.empty() ? 0.0 : v.front(); }
double ultimo(const std::vector<double>& v) { return v.empty() ? 0.0 : v.back(); }

struct Azioni {
    double M = 0, V = 0;
};

// Shear at x: the "-" value on the left cantilever, both between the supports, the "+" value on
// the right cantilever.
double taglio_in(const ContestoProgettoScalaG& x, double a) {
    const RisultatiScalaG& r = x.r;
    const ScalaGCalcolo& k = x.k();
    const int mf = x.o.VincoliMf;
    int i = 0;
    if (a < 0) return EstremoTaglio(r, r.TaglioSin, cm(a + k.LuceSbalzoSx), cm(a + k.LuceSbalzoSx), '-', 'S', mf, i);
    if (a > x.L) return EstremoTaglio(r, r.TaglioDes, cm(a - x.L), cm(a - x.L), '+', 'D', mf, i);
    const double p = EstremoTaglio(r, r.TaglioCam, cm(a), cm(a), '+', 'C', mf, i);
    const double m = EstremoTaglio(r, r.TaglioCam, cm(a), cm(a), '-', 'C', mf, i);
    return maggiore(p, m);
}

double momento_in(const ContestoProgettoScalaG& x, double a) {
    const RisultatiScalaG& r = x.r;
    const ScalaGCalcolo& k = x.k();
    const int mf = x.o.VincoliMf;
    int i = 0;
    if (a < 0)
        return senza_residui(
            EstremoMomento(r, r.MomentoSin, cm(a + k.LuceSbalzoSx), cm(a + k.LuceSbalzoSx), '-', 'S', mf, i));
    if (a > x.L) return senza_residui(EstremoMomento(r, r.MomentoDes, cm(a - x.L), cm(a - x.L), '-', 'D', mf, i));
    const double p = EstremoMomento(r, r.MomentoCam, cm(a), cm(a), '+', 'C', mf, i);
    const double m = EstremoMomento(r, r.MomentoCam, cm(a), cm(a), '-', 'C', mf, i);
    return senza_residui(maggiore(p, m));
}

// The actions at one end of the beam (both values of each read).
Azioni estremo(const ContestoProgettoScalaG& x, bool sinistro) {
    const RisultatiScalaG& r = x.r;
    const ScalaGCalcolo& k = x.k();
    const int mf = x.o.VincoliMf;
    int i = 0;
    const bool sbalzo = sinistro ? k.LuceSbalzoSx > 0 : k.LuceSbalzoDx > 0;
    const char tratto = sbalzo ? (sinistro ? 'S' : 'D') : 'C';
    const std::vector<double>& mv = sbalzo ? (sinistro ? r.MomentoSin : r.MomentoDes) : r.MomentoCam;
    const std::vector<double>& vv = sbalzo ? (sinistro ? r.TaglioSin : r.TaglioDes) : r.TaglioCam;
    const int j = sinistro ? 0 : cm(sbalzo ? k.LuceSbalzoDx : x.L);
    Azioni a;
    a.M = senza_residui(maggiore(EstremoMomento(r, mv, j, j, '+', tratto, mf, i),
                                 EstremoMomento(r, mv, j, j, '-', tratto, mf, i)));
    a.V = maggiore(EstremoTaglio(r, vv, j, j, '+', tratto, mf, i), EstremoTaglio(r, vv, j, j, '-', tratto, mf, i));
    return a;
}

// 1. The eight sections: where each stands, its title and its actions. The abscissae come back.
std::array<double, 8> azioni_sezioni(ContestoProgettoScalaG& x) {
    const RisultatiScalaG& r = x.r;
    const ScalaGCalcolo& k = x.k();
    const TorsioneGinocchioScalaG& t = x.p().Torsione;
    SezioniGinocchioScalaG& sz = x.p().SezioniGinocchio;
    const double L = x.L;
    const bool mt = x.o.VincoliMt == 1;
    const char* titoli_mt[8] = {"Momento flettente massimo negativo",
                                "Momento flettente massimo positivo",
                                "Taglio massimo negativo",
                                "Taglio massimo positivo",
                                "Momento torcente max(+) (pianerottoli infinitamente flessibili)",
                                "Momento torcente max(-) (pianerottoli infinitamente flessibili)",
                                "Momento torcente max(+) (pianerottoli infinitamente rigidi)",
                                "Momento torcente max(-) (pianerottoli infinitamente rigidi)"};
    std::array<double, 8> X{};
    X[0] = r.AscissaMomentoMaxNeg;
    X[1] = r.AscissaMomentoMaxPos;
    X[2] = r.AscissaTaglioMaxNeg;
    X[3] = r.AscissaTaglioMaxPos;
    X[4] = -k.LuceSbalzoSx;
    X[5] = L + k.LuceSbalzoDx;
    X[6] = k.LucePianerottoloSx;
    X[7] = L - k.LucePianerottoloDx;
    for (int j = 0; j < 8; ++j) {
        const std::size_t u = static_cast<std::size_t>(j);
        sz.Descrizione[u] = mt || j < 4 ? titoli_mt[j]
                                        : (j % 2 == 0 ? "Momento torcente max(+)" : "Momento torcente max(-)");
        double M = 0, V = 0, T = 0;
        switch (j) {
            case 0: M = r.MomentoMaxNeg; V = taglio_in(x, X[u]); T = TorsioneInScalaG(x, X[u]); break;
            case 1: M = r.MomentoMaxPos; V = taglio_in(x, X[u]); T = TorsioneInScalaG(x, X[u]); break;
            case 2: M = momento_in(x, X[u]); V = r.TaglioMaxNeg; T = TorsioneInScalaG(x, X[u]); break;
            case 3: M = momento_in(x, X[u]); V = r.TaglioMaxPos; T = TorsioneInScalaG(x, X[u]); break;
            case 4: {
                const Azioni a = estremo(x, true);
                M = a.M, V = a.V, T = mt ? t.TorsioneEstremoSx : t.TorsioneMaxSx;
                break;
            }
            case 5: {
                const Azioni a = estremo(x, false);
                M = a.M, V = a.V, T = mt ? t.TorsioneEstremoDx : t.TorsioneMaxDx;
                break;
            }
            // At the knees the flight's side of the diagram is taken too, the larger in magnitude:
            // with an end free the knee is the support of the flexible hypothesis and the
            // twisting moment jumps there, its largest value on the flight's side.
            case 6:
                M = momento_in(x, X[u]);
                V = taglio_in(x, X[u]);
                T = maggiore(mt ? t.TorsioneRigida : t.TorsioneMaxSx,
                             primo(mt ? t.TorsioneFlessRampa : t.TorsioneMediaRampa));
                break;
            default:
                M = momento_in(x, X[u]);
                V = taglio_in(x, X[u]);
                T = maggiore(mt ? -t.TorsioneRigida : t.TorsioneMaxDx,
                             ultimo(mt ? t.TorsioneFlessRampa : t.TorsioneMediaRampa));
                break;
        }
        sz.Momento[u] = M;
        sz.Taglio[u] = std::round(V * 10) / 10;
        sz.Torsione[u] = T;
    }
    return X;
}

// The largest magnitude of the eight values and, in kk, its section: the first of equal values,
// and the positive one when a negative one is as large.
double governa(const std::array<double, 8>& v, int& kk) {
    int imx = 0, imn = 0;
    for (int j = 1; j < 8; ++j) {
        if (v[static_cast<std::size_t>(j)] > v[static_cast<std::size_t>(imx)]) imx = j;
        if (v[static_cast<std::size_t>(j)] < v[static_cast<std::size_t>(imn)]) imn = j;
    }
    const double mx = v[static_cast<std::size_t>(imx)], mn = v[static_cast<std::size_t>(imn)];
    if (std::fabs(mn) > mx) {
        kk = imn;
        return std::fabs(mn);
    }
    kk = imx;
    return mx;
}

// 2. The governing torsion and shear, each with its companion; 3. the required areas. The
// stirrups of the truss resist 0.9 d σ A/s: by allowable stresses they take 0.6 of the shear
// (the bent bars the rest), by limit states all of it, as the shear check counts only the
// stirrups.
void aree_richieste(ContestoProgettoScalaG& x) {
    StaffeGinocchioScalaG& st = x.p().Staffe;
    const SezioniGinocchioScalaG& sz = x.p().SezioniGinocchio;
    const double B = x.B, H = x.H, c = x.c, du = x.du, s = x.sigma;
    int kT = 0, kV = 0;
    st.TorsioneMax = governa(sz.Torsione, kT);
    st.TaglioMax = governa(sz.Taglio, kV);
    const double VT = std::fabs(sz.Taglio[static_cast<std::size_t>(kT)]);
    const double TV = std::fabs(sz.Torsione[static_cast<std::size_t>(kV)]);

    const double u = 2 * (B + H - 4 * c), Om = (H - 2 * c) * (B - 2 * c);
    const double Ab1 = 0.4 * st.TaglioMax / s, Ab2 = 0.4 * VT / s;
    const double quota = x.k().MetodoCalcolo == 1 ? 1.0 : 0.6;
    const double minimo = 0.1 * B + 0.015 * du;
    const double As1 = std::max(100 * quota * st.TaglioMax / (0.9 * du * s), minimo);
    const double As2 = std::max(100 * quota * VT / (0.9 * du * s), minimo);
    const double Al1 = 100 * TV * u / (2 * Om * s), Al2 = 100 * st.TorsioneMax * u / (2 * Om * s);
    const double At1 = 100 * 100 * TV / (2 * Om * s), At2 = 100 * 100 * st.TorsioneMax / (2 * Om * s);
    st.AreaFerriParete = std::max(Al1 + Ab1, Al2 + Ab2);
    st.AreaStaffe = std::max(As1 + 2 * At1, As2 + 2 * At2);
    st.AreaStaffe = std::max(st.AreaStaffe, (x.acciaio_2k() ? 0.25 : 0.15) * B);
}

// 4. Stirrups: the first diameter whose spacing, as the area allows it, is not below the
// minimum; the spacing then capped. False past the table.
bool staffe(ContestoProgettoScalaG& x) {
    StaffeGinocchioScalaG& st = x.p().Staffe;
    const double u = 2 * (x.B + x.H - 4 * x.c), du = x.du;
    st.NumBracciStaffe = 2;
    st.BracciStaffe = {2, 2, 2};
    int f = std::max(x.t.Indice(x.o.FiMinStaf) - 1, 1);
    double passo = 0;
    for (;;) {
        ++f;
        if (f > x.t.NumDiametri) {
            x.errore = "Sezione trave a ginocchio insufficiente per verifica a taglio.";
            return false;
        }
        passo = std::floor(100 * st.NumBracciStaffe * TabellaDiametriScalaG::Area(f) / st.AreaStaffe);
        if (passo >= x.o.PassoMinStaf) break;
    }
    if (passo > 0.8 * du) passo = PassoStaffeIntero(0.8 * du);
    if (passo > std::floor(u / 8)) passo = std::floor(u / 8);
    if (passo > 20) passo = 20;
    st.PassoStaffe = passo;
    st.DiametroStaffe = TabellaDiametriScalaG::Diametro(f);
    st.StaffeGinocchio = "Staffe " + std::string(rt::kDiameterSign) + std::to_string(st.DiametroStaffe) + "/" +
                         std::to_string(static_cast<int>(passo)) + "\"";
    st.StaffeGinocchioSx = st.StaffeGinocchioDx = st.StaffeGinocchio;
    return true;
}

// 5. Side bars: as many as the depth allows, then a larger diameter. False past the table.
bool ferri_parete(ContestoProgettoScalaG& x) {
    StaffeGinocchioScalaG& st = x.p().Staffe;
    int n = 0, g = 0;
    if (!RicercaFerriPareteScalaG(x, st.AreaFerriParete, x.H, n, g)) return false;
    st.NumFerriParete = n;
    st.DiametroFerriParete = TabellaDiametriScalaG::Diametro(g);
    st.AreaFerriPareteEff = n * TabellaDiametriScalaG::Area(g);
    st.ArmFeParGin = std::to_string(n / 2) + "+" + std::to_string(n / 2) + std::string(rt::kDiameterSign) +
                     std::to_string(st.DiametroFerriParete);
    st.ArmFeParGinS = st.ArmFeParGinD = st.ArmFeParGin;
    return true;
}

// 6. Checks of the eight sections at abscissae X with the bars found.
void verifiche_sezioni(ContestoProgettoScalaG& x, const std::array<double, 8>& X) {
    const RisultatiScalaG& r = x.r;
    ProgettoScalaG& p = x.p();
    const StaffeGinocchioScalaG& st = p.Staffe;
    SezioniGinocchioScalaG& sz = p.SezioniGinocchio;
    const BarreGinocchioScalaG& barre = p.Flessione.Barre;
    const double B = x.B, H = x.H, c = x.c, du = x.du;
    const double Asw = st.NumBracciStaffe * AreaFerro(st.DiametroStaffe);
    const int fe = p.Flessione.DiametroEconomico;
    for (int j = 0; j < 8; ++j) {
        const std::size_t q = static_cast<std::size_t>(j);
        sz.Numero[q] = j + 1;
        sz.Ascissa[q] = X[q];
        const double M = sz.Momento[q], V = sz.Taglio[q], T = sz.Torsione[q];
        const double Ai = AreaFe(barre, X[q], 'I'), As = AreaFe(barre, X[q], 'S');
        sz.AfInf[q] = Ai;
        sz.AfSup[q] = As;
        auto& ta = sz.RisultatiTA[q];
        auto& sl = sz.RisultatiSL[q];
        ta = {};
        sl = {};
        ta[kTAAfTesa] = M < 0 ? As : Ai;
        ta[kTAAfCompressa] = M < 0 ? Ai : As;
        if (x.k().MetodoCalcolo == 1) {
            const EsitoSLU e = CalcolaSLU_Sezione(SezioneRettT{B, B, 0, H, Ai, As, c, "R"}, x.m, 0, M);
            sl[kSLMomentoUltimo] = e.MomentoUltimo;
            sl[kSLAsseNeutro] = du * e.RapportoAsseNeutro;
            const EsitoTaglio v = VerificaTaglioSLU(x.m, 0, M, std::fabs(V), std::fabs(T), Asw, st.PassoStaffe, B, B, 0,
                                                    H, Ai, fe, As, fe, c, st.AreaFerriPareteEff);
            sl[kSLVRd] = v.VRd;
            sl[kSLVRsd] = v.VRsd;
            sl[kSLVRcd] = v.VRcd;
            sl[kSLTRcd] = v.TRcd;
            sl[kSLTRsd] = v.TRsd;
            sl[kSLTRld] = v.TRld;
            sl[kSLRapportoTV] = v.RapportoTV;
            // The signed moment: where it is negative the top bars are the tensioned layer.
            const EsitoFessurazione fz =
                VerificaFessurazione(x.m, M, B, B, 0, H, p.Flessione.DiametroVerificaFess, Ai, As, c,
                                     r.RapportoRaraGinocchio, r.RapportoFreqGinocchio, r.RapportoQPGinocchio);
            sl[kSLSigCRara] = fz.SigCRara;
            sl[kSLSigSRara] = fz.SigSRara;
            sl[kSLSigCQP] = fz.SigCQP;
            sl[kSLSigSQP] = fz.SigSQP;
            sl[kSLMomFessQP] = fz.McrQP;
            sl[kSLAmpiezzaFessQP] = fz.WkQP;
            sl[kSLMomFessFreq] = fz.McrFr;
            sl[kSLAmpiezzaFessFreq] = fz.WkFr;
        } else {
            const EsitoTensioni e = CalcolaTensioni(x.m, M, std::fabs(V), B, 0, du, 0, Ai, As, "R");
            const double h = std::max(B, H), b = std::min(B, H);
            const double psi = 10 * (h * h + b * b) / (3 * h * h);
            const double taut = 100 * std::fabs(T) * psi / (b * b * h);
            ta[kTASigmaC] = e.SigmaC;
            ta[kTASigmaF] = e.SigmaS;
            ta[kTATau] = e.Tau + taut;
        }
    }
}

// Sorted by abscissa, Numero beside it; equal abscissae keep their order.
void ordina_per_ascissa(SezioniGinocchioScalaG& sz) {
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 7 - i; ++j) {
            const std::size_t a = static_cast<std::size_t>(j), b = a + 1;
            if (sz.Ascissa[a] > sz.Ascissa[b]) {
                std::swap(sz.Ascissa[a], sz.Ascissa[b]);
                std::swap(sz.Numero[a], sz.Numero[b]);
            }
        }
}

}  // namespace

bool SezioniGinocchioScalaG_(ContestoProgettoScalaG& x) {
    const std::array<double, 8> X = azioni_sezioni(x);
    aree_richieste(x);
    if (!staffe(x)) return false;
    if (!ferri_parete(x)) return false;
    verifiche_sezioni(x, X);
    ordina_per_ascissa(x.p().SezioniGinocchio);
    return true;
}

}  // namespace dunor
