#include "modules/stair_knee_beam/reinforcement/scalag_riesegui.h"

#include <algorithm>
#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/bars/attraversamenti.h"
#include "common/sections/sezione_slu.h"
#include "common/service/taglio.h"
#include "common/service/tensioni.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

enum class Lato { Nessuno, Sup, Inf, Par };

struct Regola {
    Lato lato = Lato::Nessuno;
    bool conta = false;  // the group's area counts (its text is listed in any case)
};

// Where segment k of a bar of kind `tipo` lies and whether its group counts at x (cm from the
// left support axis), by the knees Q, U (left) and R, S (right) and the shift Ds = D / sin α.
Regola regola(const std::string& tipo, int k, double x, const TelaioArmaturaSG& t, double Ds) {
    const double Q = t.AscissaGinocchioSx1, U = t.AscissaGinocchioSx2, R = t.AscissaGinocchioDx1,
                 S = t.AscissaGinocchioDx2;
    if (tipo == "app_sup") return {Lato::Sup, x <= Q || x >= R};
    if (tipo == "sup_pos") return {Lato::Sup, x >= Q};
    if (tipo == "sup_neg") return {Lato::Sup, x <= R};
    if (tipo == "app_inf") return {Lato::Inf, x <= U || x >= S};
    if (tipo == "inf_pos") return {Lato::Inf, x <= S};
    if (tipo == "inf_neg") return {Lato::Inf, x >= U};
    if (tipo == "pie_pos") {
        if (k == 1) return {Lato::Sup, x <= Q};
        if (k == 2) return {Lato::Inf, x <= S};
        if (k == 3) return {Lato::Sup, x >= R + Ds};
        return {};
    }
    if (tipo == "pie_neg") {
        if (k == 1) return {Lato::Sup, x <= Q + Ds};
        if (k == 2) return {Lato::Inf, x >= U};
        if (k == 3) return {Lato::Sup, x >= R};
        return {};
    }
    // The vertical leg of a bent end (segment 2) counts nowhere.
    if (tipo == "mol_sin") {
        if (k == 1) return {Lato::Sup, x <= Q};
        if (k == 3) return {Lato::Inf, x <= U};
        return {};
    }
    if (tipo == "mol_des") {
        if (k == 1) return {Lato::Sup, x >= R};
        if (k == 3) return {Lato::Inf, x >= S};
        return {};
    }
    if (tipo == "dir_par" && k == 1) return {Lato::Par, true};
    return {};
}

void accoda(std::string& s, const std::string& testo) {
    const std::string v = rt::trim(s);
    s = v.empty() ? testo : v + "+" + testo;
}

std::string gruppo(int n, int fi) { return std::to_string(n) + std::string(rt::kDiameterSign) + std::to_string(fi); }

// The abscissas a block spans: the two corners it was built from (top left and bottom right of
// a rising stair, bottom left and top right of a falling one).
void estensione_blocco(const StaffeTab& s, int j, double dislivello, double& xa, double& xb) {
    const double p = dislivello >= 0 ? s.XVerticeBlocco(j, 1) : s.XVerticeBlocco(j, 3);
    const double q = dislivello >= 0 ? s.XVerticeBlocco(j, 4) : s.XVerticeBlocco(j, 2);
    xa = std::min(p, q), xb = std::max(p, q);
}

std::string testo_staffe(const StaffeTab& s, int j) {
    return std::string(rt::kDiameterSign) + std::to_string(s.FiBloc(j)) + "/" + rt::number_text(s.PasBloc(j));
}

}  // namespace

TabellaSezioniSG TabellaSezioniDaFerriSG(const StatoArmature& a, const TelaioArmaturaSG& t) {
    TabellaSezioniSG tab;
    const double O1 = t.OrigineArm[1];
    tab.Xa = CentimetroIntero(t.OrigineArm[0]);
    tab.Xb = CentimetroIntero(t.OrigineArm[2] + t.LuceTratti[2]);
    if (tab.Xb < tab.Xa) return tab;
    const std::size_t n = static_cast<std::size_t>(tab.Xb - tab.Xa + 1);
    tab.AreaSup.assign(n, 0), tab.AreaInf.assign(n, 0), tab.AreaPar.assign(n, 0), tab.AswCm.assign(n, 0);
    tab.TestoSup.assign(n, {}), tab.TestoInf.assign(n, {}), tab.TestoPar.assign(n, {}), tab.TestoStaffe.assign(n, {});
    tab.Blocco.assign(n, 0);
    const double sa = std::sin(t.AngoloRampa);
    const double Ds = sa != 0 ? t.DistanzaArmature / sa : 0.0;

    const FerriLongTab& f = a.Ferri;
    for (int b = 1; b <= a.NumFerri; ++b) {
        const std::string tipo = rt::trim(f.TipoFerro(b).str());
        const int nv = tipo == "dir_par" ? std::min(f.NumVertici(b), 2) : f.NumVertici(b);
        const int nf = f.NumFerriGruppo(b), fi = f.Diametro(b);
        const std::string testo = gruppo(nf, fi);
        const double area = AreaFerri(testo);
        for (int k = 1; k < nv; ++k) {
            const double p = f.XVertice(b, k), q = f.XVertice(b, k + 1);
            if (!std::isfinite(p) || !std::isfinite(q)) continue;
            const double lo = std::min(p, q), hi = std::max(p, q);
            const bool interno = k + 1 < nv;  // the segment's end is a bend, not the bar's end
            const long da = std::max(tab.Xa, static_cast<long>(std::ceil(lo)));
            const long a_ = std::min(tab.Xb, static_cast<long>(std::floor(hi)));
            for (long X = da; X <= a_; ++X) {
                // At a bend the bar counts once, with the segment that begins there.
                if (interno && X == q) continue;
                const Regola g = regola(tipo, k, static_cast<double>(X) - O1, t, Ds);
                const std::size_t i = tab.i(X);
                switch (g.lato) {
                    case Lato::Sup:
                        if (g.conta) tab.AreaSup[i] += area;
                        accoda(tab.TestoSup[i], testo);
                        break;
                    case Lato::Inf:
                        if (g.conta) tab.AreaInf[i] += area;
                        accoda(tab.TestoInf[i], testo);
                        break;
                    case Lato::Par: {
                        const std::string due = gruppo(2 * nf, fi);
                        tab.AreaPar[i] += AreaFerri(due);
                        accoda(tab.TestoPar[i], due);
                        break;
                    }
                    case Lato::Nessuno: break;
                }
            }
        }
    }

    // The bars stop one cover short of the beam's ends: the end sections take the steel of the
    // sections one cover inside, each layer its own.
    const long c0 = CentimetroIntero(t.Copriferro);
    if (tab.dentro(tab.Xa + c0)) {
        tab.AreaSup[0] = tab.AreaSup[tab.i(tab.Xa + c0)];
        tab.AreaInf[0] = tab.AreaInf[tab.i(tab.Xa + c0)];
    }
    if (tab.dentro(tab.Xb - c0)) {
        tab.AreaSup[tab.i(tab.Xb)] = tab.AreaSup[tab.i(tab.Xb - c0)];
        tab.AreaInf[tab.i(tab.Xb)] = tab.AreaInf[tab.i(tab.Xb - c0)];
    }

    // Stirrups: the last block covering X gives it. A block of no pitch resists nothing and is
    // left out (the editor refuses it; a file may still hold one).
    const StaffeTab& s = a.Staffe;
    for (int j = 1; j <= a.NumStaffe; ++j) {
        if (!(s.PasBloc(j) > 0)) continue;
        double xa = 0, xb = 0;
        estensione_blocco(s, j, t.DislivelloPianerottoli, xa, xb);
        if (!std::isfinite(xa) || !std::isfinite(xb)) continue;
        const std::string testo = testo_staffe(s, j);
        const double per_cm = s.BracBloc(j) * static_cast<double>(AreaFerro(s.FiBloc(j))) / s.PasBloc(j);
        const long da = std::max(tab.Xa, static_cast<long>(std::ceil(xa)));
        const long a_ = std::min(tab.Xb, static_cast<long>(std::floor(xb)));
        for (long X = da; X <= a_; ++X) {
            const std::size_t i = tab.i(X);
            tab.TestoStaffe[i] = testo;
            tab.AswCm[i] = per_cm;
            tab.Blocco[i] = j;
        }
    }
    return tab;
}

RiesameScalaG RieseguiCalcoliSG(const StatoArmature& a, const TelaioArmaturaSG& t, const RisultatiScalaG& r,
                                const MaterialiCalcolo& m) {
    RiesameScalaG out;
    const ProgettoScalaG& p = r.Progetto;
    const ScalaGCalcolo& k = r.Calcolo;
    out.Tabella = TabellaSezioniDaFerriSG(a, t);
    const TabellaSezioniSG& tab = out.Tabella;
    const double O1 = t.OrigineArm[1];

    // The crack check's diameter: at least the largest bar placed.
    out.DiametroVerificaFess = p.Flessione.DiametroVerificaFess;
    for (int b = 1; b <= a.NumFerri; ++b) out.DiametroVerificaFess = std::max(out.DiametroVerificaFess, a.Ferri.Diametro(b));

    // The zones' stirrups: the blocks covering each stretch's middle, the last one winning.
    out.BracciStaffe = p.Staffe.BracciStaffe;
    const StaffeTab& s = a.Staffe;
    std::string* testi[3] = {&out.StaffeGinocchioSx, &out.StaffeGinocchio, &out.StaffeGinocchioDx};
    for (int z = 0; z < 3; ++z) {
        const double Xm = t.OrigineArm[static_cast<std::size_t>(z)] + t.LuceTratti[static_cast<std::size_t>(z)] / 2;
        for (int j = 1; j <= a.NumStaffe; ++j) {
            if (!(s.PasBloc(j) > 0)) continue;
            double xa = 0, xb = 0;
            estensione_blocco(s, j, t.DislivelloPianerottoli, xa, xb);
            if (Xm < xa || Xm > xb) continue;
            out.BracciStaffe[static_cast<std::size_t>(z)] = s.BracBloc(j);
            out.BloccoZona[static_cast<std::size_t>(z)] = j;
            *testi[z] = "Staffe " + testo_staffe(s, j);
        }
    }

    const double B = t.BaseTrave, H = t.AltezzaTrave, c0 = t.Copriferro, d = p.Flessione.AltezzaUtile;
    const double L = k.LuceComplessiva;
    const double bmax = std::max(B, H), bmin = std::min(B, H);
    const double psi = 10 * (bmax * bmax + bmin * bmin) / (3 * bmax * bmax);
    const double fe = p.Flessione.DiametroEconomico;

    std::array<double, 8> X{};
    X[0] = r.AscissaMomentoMaxNeg;
    X[1] = r.AscissaMomentoMaxPos;
    X[2] = r.AscissaTaglioMaxNeg;
    X[3] = r.AscissaTaglioMaxPos;
    X[4] = k.LuceSbalzoSx > 0 && k.LuceSbalzoSx >= t.LarghezzaPilastroSx / 2 ? c0 - k.LuceSbalzoSx : 0.0;
    X[5] = k.LuceSbalzoDx > 0 && k.LuceSbalzoDx >= t.LarghezzaPilastroDx / 2 ? k.LuceSbalzoDx + L - c0 : L;
    X[6] = k.LucePianerottoloSx;
    X[7] = L - k.LucePianerottoloDx;

    SezioniGinocchioScalaG& sz = out.Sezioni;
    sz = p.SezioniGinocchio;
    const auto leggi = [&](const std::vector<double>& v, double x) {
        const long Xi = CentimetroIntero(x + O1);
        return tab.dentro(Xi) ? v[tab.i(Xi)] : 0.0;
    };
    for (int j = 0; j < 8; ++j) {
        const std::size_t q = static_cast<std::size_t>(j);
        double x = X[q];
        const double M = sz.Momento[q], V = sz.Taglio[q], T = sz.Torsione[q];
        const double Asi = leggi(tab.AreaInf, x), Ass = leggi(tab.AreaSup, x);
        sz.AfInf[q] = Asi, sz.AfSup[q] = Ass;
        // A section half a centimetre inside a support face moves just outside it.
        if (x == t.LarghezzaPilastroSx / 2 - 0.5) x = t.LarghezzaPilastroSx / 2 + 0.5;
        else if (x == L - t.LarghezzaPilastroDx / 2 + 0.5) x = L - t.LarghezzaPilastroDx / 2 - 0.5;

        // Stirrups of the section; on a support axis those just outside the column face.
        double Xs = x + O1;
        if (x == 0) Xs = O1 + t.LarghezzaPilastroSx / 2 + 0.5;
        else if (x == L) Xs = O1 + L - t.LarghezzaPilastroDx / 2 - 0.5;
        const long Xsi = CentimetroIntero(Xs);
        const int blocco = tab.dentro(Xsi) ? tab.Blocco[tab.i(Xsi)] : 0;
        // One stirrup with all the span zone's legs, and its pitch: what the shear check takes.
        double Asw = 0, passo = 0;
        if (blocco > 0) {
            passo = s.PasBloc(blocco);
            Asw = out.BracciStaffe[1] * static_cast<double>(AreaFerro(s.FiBloc(blocco)));
        }

        auto& ta = sz.RisultatiTA[q];
        auto& sl = sz.RisultatiSL[q];
        ta = {}, sl = {};
        if (k.MetodoCalcolo == 1) {
            const EsitoSLU e = CalcolaSLU_Sezione(SezioneRettT{B, B, 0, H, Asi, Ass, c0, "R"}, m, 0, M);
            sl[kSLMomentoUltimo] = e.MomentoUltimo;
            sl[kSLAsseNeutro] = d * e.RapportoAsseNeutro;
            const EsitoTaglio v = VerificaTaglioSLU(m, 0, M, std::fabs(V), std::fabs(T), Asw, passo, B, B, 0, H, Asi, fe,
                                                    Ass, fe, c0, p.Staffe.AreaFerriPareteEff);
            sl[kSLVRd] = v.VRd;
            sl[kSLVRsd] = v.VRsd;
            sl[kSLVRcd] = v.VRcd;
            sl[kSLTRcd] = v.TRcd;
            sl[kSLTRsd] = v.TRsd;
            sl[kSLTRld] = v.TRld;
            sl[kSLRapportoTV] = v.RapportoTV;
            const EsitoFessurazione fz = VerificaFessurazione(m, M, B, B, 0, H, out.DiametroVerificaFess, Asi, Ass, c0,
                                                               r.RapportoRaraGinocchio, r.RapportoFreqGinocchio,
                                                               r.RapportoQPGinocchio);
            sl[kSLSigCRara] = fz.SigCRara;
            sl[kSLSigSRara] = fz.SigSRara;
            sl[kSLSigCQP] = fz.SigCQP;
            sl[kSLSigSQP] = fz.SigSQP;
            sl[kSLMomFessQP] = fz.McrQP;
            sl[kSLAmpiezzaFessQP] = fz.WkQP;
            sl[kSLMomFessFreq] = fz.McrFr;
            sl[kSLAmpiezzaFessFreq] = fz.WkFr;
        } else {
            const EsitoTensioni e = CalcolaTensioni(m, M, std::fabs(V), B, 0, d, 0, Asi, Ass, "R");
            ta[kTASigmaC] = e.SigmaC;
            ta[kTASigmaF] = e.SigmaS;
            ta[kTATau] = e.Tau + 100 * std::fabs(T) * psi / (bmax * bmin * bmin);
        }
        sz.Numero[q] = j + 1;
        sz.Ascissa[q] = x;
        ta[kTAAfTesa] = M < 0 ? Ass : Asi;
        ta[kTAAfCompressa] = M < 0 ? Asi : Ass;
    }
    // Sorted by abscissa, Numero beside it; equal abscissae keep their order.
    for (int i = 0; i < 7; ++i)
        for (int j = 6; j >= i; --j) {
            const std::size_t u = static_cast<std::size_t>(j), w = u + 1;
            if (sz.Ascissa[u] > sz.Ascissa[w]) {
                std::swap(sz.Ascissa[u], sz.Ascissa[w]);
                std::swap(sz.Numero[u], sz.Numero[w]);
            }
        }

    out.Stringhe = StringheDaFerriSG(a, t);
    return out;
}

}  // namespace dunor
