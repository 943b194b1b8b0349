#include "modules/corner_cantilever/reinforcement/sbalzo_ang_predisposizione.h"

#include <algorithm>
#include <cstddef>
#include <numbers>
#include <string>

#include "common/bars/disposizione_ferri.h"
#include "common/cantilevers/armature/armature_contrappeso.h"
#include "common/bars/lunghezza_ferro.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_sezione_cursore.h"
#include "runtime/format.h"
#include "runtime/text.h"

namespace dunor {

namespace {

constexpr double kR2 = std::numbers::sqrt2;
constexpr const char* kTabellaPiena = "Tabella dei ferri piena: la disposizione automatica si ferma qui.";

// The pitch base of the beam's stacked bars (30 + AncorL/2) and the step of the slab's.
constexpr double kBasePassoTrave = 30;
double PassoSbalzo(const DatiArmatureSbalzoAng& d) { return 70 + d.AncorL; }

bool NuovoFerro(StatoArmature& a) {
    if (a.NumFerri + 1 > a.Ferri.Capacita()) return false;
    ++a.NumFerri;
    return true;
}

// The labels of straight bar i of the beam, its length and text first: the position label 0.9 TH
// above it divided by the picture's scale, the count label centred by the sample's characters
// times the scale, fattore_y_etichetta TH above divided by the scale.
void EtichetteTrave(FerriLongTab& f, const TelaioArmatureSbalzoAng& t, int i, double fattore_y_etichetta) {
    const double x1 = f.XVertice(i, 1), x2 = f.XVertice(i, 2), y = f.YVertice(i, 1);
    f.XEtichettaPos(i) = x1 + 3;
    f.YEtichettaPos(i) = y + 0.9 * t.TH6() / t.ScalaPicArm6;
    const double totale = LunghezzaEtichettaFerro(f, i);
    f.XEtichettaFi(i) = x1 + (x2 - x1) / 2 - static_cast<double>(CampioneEtichetta(totale).size()) * t.ScalaPicArm6 / 2;
    f.YEtichettaFi(i) = y + fattore_y_etichetta * t.TH6() / t.ScalaPicArm6;
}

// A straight bar of the beam at level y from x1 to x2 with end legs dy, its labels placed: the
// re-layout's, which keeps the bar's count, diameter and end codes.
void DirittoTrave(FerriLongTab& f, const TelaioArmatureSbalzoAng& t, int i, double x1, double x2, double y, double dy,
                  double fattore_y_etichetta) {
    f.XVertice(i, 1) = x1;
    f.XVertice(i, 2) = x2;
    f.YVertice(i, 1) = f.YVertice(i, 2) = y;
    f.DeltaYSin(i) = f.DeltaYDes(i) = dy;
    EtichetteTrave(f, t, i, fattore_y_etichetta);
}

// The vertices of U-bar i of upper leg Lk at level y.
void VerticiMolla(FerriLongTab& f, const TelaioArmatureSbalzoAng& t, int i, double Lk, double y, double Bc, double hs) {
    const double Xs = t.XOrigineFeSbalzo;
    f.XVertice(i, 1) = Xs + Lk;
    f.YVertice(i, 1) = y;
    f.XVertice(i, 2) = Xs;
    f.YVertice(i, 2) = y;
    f.XVertice(i, 3) = Xs;
    f.YVertice(i, 3) = y - hs;
    f.XVertice(i, 4) = Xs + Lk - 2 * Bc;
    f.YVertice(i, 4) = y - hs;
}

void Telaio(TelaioArmatureSbalzoAng& t, const RisultatiSbalzoAng& r, const DatiArmatureSbalzoAng& d) {
    const double L = r.LunghezzaTraveContrappeso, Bc = r.BaseTraveContrappeso, Bb = d.BaseTraveBordo, c = d.Copriferro;
    t.Top6 = 23;
    t.Width6 = 55;
    t.Height6 = 163;
    t.ScaleWidth6 = L + kR2 * (Bb - 2 * c) + (Bc - 2 * c) + 50;
    t.ScaleHeight6 = t.ScaleWidth6 * t.Height6 / t.Width6;
    t.ScalaPicArm6 = t.ScaleWidth6 / t.Width6;
    t.XOrigine = t.ScaleWidth6 / 2;
    t.XInizioTrave = t.XOrigine - L / 2 - t.LarghezzaVScroll6 / 2;
    t.XAppoggiTrave = {t.XInizioTrave, 0, 0};
    t.YOrigine = -(t.Top6 + 30);
    t.YSommitaTrave = t.YOrigine - 20;
    t.Top5 = 23;
    t.Width5 = 332;
    t.Height5 = 603;
    t.ScaleWidth5 = r.LunghezzeFerriSbalzo[static_cast<std::size_t>(r.NumFerriSbalzo / 2 + 1)] + 60;
    t.ScaleHeight5 = t.ScaleWidth5 * t.Height5 / t.Width5;
    t.ScalaPicArm5 = t.ScaleWidth5 / t.Width5;
    t.ScaleLeft5 = 0;
    t.XOrigineFeSbalzo = t.ScaleLeft5 + 20;
    t.YOrigineFeSbalzo = -(t.Top5 + 60);
    t.ProlungamentoFerriTrave = ProlungamentoSupSbalzoAng(Bc, Bb, c);
}

}  // namespace

double ProlungamentoSupSbalzoAng(double Bc, double Bb, double c) { return (Bc - 2 * c) / 2 + kR2 * (Bb - 2 * c) / 2; }
double ProlungamentoInfSbalzoAng(double Bc, double Bb, double c) { return kR2 * (Bb - 2 * c) / 2 - (Bc - 2 * c) / 2; }

double LunghezzaStaffaSbalzoAng(int bracci, double Bc, double h, double c, double gancio, double AltezzaSolaio) {
    const double b = Bc - 2 * c;
    if (bracci == 2) return 2 * b + 2 * h + 2 * gancio;
    if (bracci == 4) return AltezzaSolaio >= Bc ? 2 * b + 4.0 / 3 * h + 2 * gancio : 4.0 / 3 * b + 2 * h + 2 * gancio;
    return 0;
}

std::string PredisposizioneFerriSbalzoAng(StatoArmature& a, TelaioArmatureSbalzoAng& t, const RisultatiSbalzoAng& r,
                                          const DatiArmatureSbalzoAng& d) {
    a.Ferri.Dimensiona(kMaxFerriSbalzoAng, 6);
    a.Staffe.Dimensiona(kMaxStaffeSbalzoAng);
    a.NumFerri = a.NumStaffe = 0;
    a.TipoSelezione.clear();
    a.FerroSel = a.StaffaSel = 0;
    Telaio(t, r, d);
    FerriLongTab& f = a.Ferri;
    const double L = r.LunghezzaTraveContrappeso, Bc = r.BaseTraveContrappeso, c = d.Copriferro;
    TraveArmatureSbalzoAng g{L, r.AltezzaInternaTrave, c, d.AncStaf, static_cast<double>(r.PassoStaffe)};
    const double X0 = t.XInizioTrave;
    const double Yt1 = MultiploCinque(t.YSommitaTrave - d.AltezzaSolaio - 10 * t.ScalaPicArm6) - 10;
    // The beam's top bars, overhanging from P for the first down to Q for the last; legs down.
    int n = 0, fi = 0, n_sup = 0;
    if (LeggiGruppo(r.FerriSupTrave, n, fi)) {
        const double P = ProlungamentoSupSbalzoAng(Bc, d.BaseTraveBordo, c);
        const double passo = n > 1 ? (Bc - 2 * c) / (n - 1) : 0;
        n_sup = n;
        for (int k = 1; k <= n; ++k) {
            if (!NuovoFerro(a)) return kTabellaPiena;
            const int i = a.NumFerri;
            const double y = RigaFerroSuperiore(Yt1, k, d.AncorL, kBasePassoTrave);
            LeggiFerroSbalzoAng(a, t, g, "dir_sup", Yt1);
            FerroDirittoPiegato(f, i, X0 - P + (k - 1) * passo, X0 + L + P - (k - 1) * passo, y, -d.AncorL, fi);
            f.EstremoSin(i) = f.EstremoDes(i) = 270;  // the top bars' legs point down, even when nil
            EtichetteTrave(f, t, i, 1.3);
        }
    }
    // The bottom bars, from Q for the first up to P for the last; legs up.
    if (LeggiGruppo(r.FerriInfTrave, n, fi)) {
        const double Q = ProlungamentoInfSbalzoAng(Bc, d.BaseTraveBordo, c);
        const double passo = n > 1 ? (Bc - 2 * c) / (n - 1) : 0;
        for (int k = 1; k <= n; ++k) {
            if (!NuovoFerro(a)) return kTabellaPiena;
            const int i = a.NumFerri;
            const double y = RigaFerroInferiore(Yt1, n_sup, k, d.AncorL, kBasePassoTrave);
            LeggiFerroSbalzoAng(a, t, g, "dir_inf", y);
            FerroDirittoPiegato(f, i, X0 - Q - (k - 1) * passo, X0 + L + Q + (k - 1) * passo, y, d.AncorL, fi);
            EtichetteTrave(f, t, i, 1.3);
        }
    }
    // The slab's U-bars: the upper leg Lk, the lower one shorter by twice the beam's width.
    if (LeggiGruppo(r.FerriSbalzo, n, fi)) {
        const int nm = r.NumFerriSbalzo / 2 + 1;
        for (int k = 1; k <= nm; ++k) {
            if (!NuovoFerro(a)) return kTabellaPiena;
            const int i = a.NumFerri;
            const double y = t.YOrigineFeSbalzo - (k - 1) * PassoSbalzo(d);
            LeggiFerroSbalzoAng(a, t, g, "mol_sin", y);
            f.NumFerriGruppo(i) = k == nm ? 1 : 2;
            f.Diametro(i) = fi;
            VerticiMolla(f, t, i, r.LunghezzeFerriSbalzo[static_cast<std::size_t>(k)], y, Bc, r.AltezzaInternaSbalzo);
            f.LancSin(i) = f.LancDes(i) = 0;
            f.EstremoSin(i) = 270;
            f.DeltaXSin(i) = 0;
            f.DeltaYSin(i) = -d.AncorL;
            f.DeltaXDes(i) = f.DeltaYDes(i) = 0;
            const double x1 = f.XVertice(i, 1), x2 = f.XVertice(i, 2), y1 = f.YVertice(i, 1);
            f.XEtichettaPos(i) = x1 - t.TW5("Pos.0") - 8;
            f.YEtichettaPos(i) = y1 + t.TH5();
            const double totale = LunghezzaEtichettaFerro(f, i);
            f.XEtichettaFi(i) = x1 + (x2 - x1) / 2 - t.TW5(CampioneEtichetta(totale)) / 2;
            f.YEtichettaFi(i) = y1 + 1.3 * t.TH5();
        }
    }
    // One block of stirrups, P from each end of the beam.
    const double P = ProlungamentoSupSbalzoAng(Bc, d.BaseTraveBordo, c);
    const double s = r.PassoStaffe;
    const double Lb = L - 2 * P;
    const int ns = NumeroStaffe(Lb, s);
    if (a.NumStaffe + 1 > a.Staffe.Capacita()) return kTabellaPiena;
    const int j = ++a.NumStaffe;
    StaffeTab& st = a.Staffe;
    BloccoContrappeso b;
    b.x0 = X0, b.y0 = t.YSommitaTrave, b.inizio = P, b.fine = L - P;
    b.copriferro = c, b.altezza = r.AltezzaInternaTrave, b.passo = s, b.gancio = d.AncStaf;
    b.diametro = r.DiametroStaffe;
    b.h = t.TH6();
    BloccoStaffeContrappeso(a, j, b);
    st.DistPrimaStaffa(j) = (Lb - s * (ns - 1)) / 2;
    st.BracBloc(j) = r.NumBracciStaffe;
    const double x1 = st.XVerticeBlocco(j, 1), x2 = st.XVerticeBlocco(j, 2);
    st.XEtichettaBlocco(j) = x1 + (x2 - x1) / 2 - 9 * t.ScalaPicArm6 / 2;
    st.YEtichettaBlocco(j) = st.YVerticeBlocco(j, 3);
    st.LunghezzaStaffa(j) =
        LunghezzaStaffaSbalzoAng(st.BracBloc(j), Bc, r.AltezzaInternaTrave, c, st.LancStaf(j), d.AltezzaSolaio);
    // The section view's cut, where the editor's pointer is first placed.
    SezioneAlCursoreSbalzoAng(a, 100, Bc, r.AltezzaInternaTrave, r.RaggioFerroSezione);
    a.FerroSel = 0;
    return {};
}

void RiconfiguraFerriSbalzoAng(StatoArmature& a, const TelaioArmatureSbalzoAng& t, const DatiArmatureSbalzoAng& d,
                               double Lc, double Bc, double AltezzaInternaSbalzo, int NS, int NI,
                               const IngressoVentaglio& v, VentaglioSbalzo& fan, GruppiRiconfigura gruppi) {
    FerriLongTab& f = a.Ferri;
    const double c = d.Copriferro, X0 = t.XInizioTrave;
    const auto esiste = [&](int i) { return i >= 1 && i <= a.NumFerri && i <= f.Capacita(); };
    const double P = ProlungamentoSupSbalzoAng(Bc, d.BaseTraveBordo, c);
    const double rs = NS > 1 ? (Bc - 2 * c) / (NS - 1) : 0;
    int n_sup = 0;
    for (int k = 1; k <= (gruppi.trave ? NS : 0); ++k) {
        if (!esiste(k)) break;
        a.TipoSelezione = "Long";
        const double y = RigaFerroSuperiore(-180, k, d.AncorL, kBasePassoTrave);
        DirittoTrave(f, t, k, X0 - P + (k - 1) * rs, X0 + Lc + P - (k - 1) * rs, y, -d.AncorL, 1.2);
        n_sup = k;
    }
    const double Q = ProlungamentoInfSbalzoAng(Bc, d.BaseTraveBordo, c);
    const double ri = NI > 1 ? (Bc - 2 * c) / (NI - 1) : 0;
    for (int k = 1; k <= (gruppi.trave ? NI : 0); ++k) {
        const int i = NS + k;
        if (!esiste(i)) break;
        a.TipoSelezione = "Long";
        f.EstremoSin(i) = f.EstremoDes(i) = 90;
        DirittoTrave(f, t, i, X0 - Q - (k - 1) * ri, X0 + Lc + Q + (k - 1) * ri,
                     RigaFerroInferiore(-180, n_sup, k, d.AncorL, kBasePassoTrave), d.AncorL, 1.2);
    }
    if (!gruppi.ventaglio) return;
    fan = VentaglioSbalzoAng(v);
    const int nm = v.N / 2 + 1;
    for (int k = 1; k <= nm; ++k) {
        const int i = NS + NI + k;
        if (!esiste(i)) break;
        a.TipoSelezione = "Long";
        const double y = t.YOrigineFeSbalzo - (k - 1) * PassoSbalzo(d);
        VerticiMolla(f, t, i, fan.Lunghezze[static_cast<std::size_t>(k)], y, Bc, AltezzaInternaSbalzo);
        f.DeltaYSin(i) = -d.AncorL;
        f.EstremoSin(i) = 270;
        const double x1 = f.XVertice(i, 1), x2 = f.XVertice(i, 2), y1 = f.YVertice(i, 1);
        f.XEtichettaPos(i) = x1 - 2 * t.TW5("Pos.0") / t.ScalaPicArm5;
        f.YEtichettaPos(i) = y1 + 1.5 * t.TH5() / t.ScalaPicArm5;
        const double totale = LunghezzaEtichettaFerro(f, i);
        f.XEtichettaFi(i) = x1 + (x2 - x1) / 2 - t.TW5(CampioneEtichetta(totale)) / t.ScalaPicArm5;
        f.YEtichettaFi(i) = y1 + 1.8 * t.TH5() / t.ScalaPicArm5;
    }
}

}  // namespace dunor
