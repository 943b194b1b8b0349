#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_predisposizione.h"

#include <algorithm>

#include "common/bars/disposizione_ferri.h"
#include "common/cantilevers/armature/armature_contrappeso.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_leggi_ferro.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_sezione_cursore.h"
#include "runtime/text.h"

namespace dunor {

namespace {

constexpr const char* kTabellaPiena = "Tabella dei ferri piena: la disposizione automatica si ferma qui.";

struct Lavoro {
    StatoArmature& a;
    const RisultatiSbalzoLat& r;
    const GeometriaArmatureSbalzoLat& g;
    const MisureTesto& m;
    TelaioArmatureSbalzoLat& t;
    ContestoFerroSbalzoLat c;
    bool pieno = false;

    // A new bar row built as `tipo` with the pointer at (x, y); false when the table is full.
    bool nuovo(std::string_view tipo, double x, double y) {
        if (a.NumFerri + 1 > a.Ferri.Capacita()) return !(pieno = true);
        ++a.NumFerri;
        c.XCursore = x;
        c.YCursore = y;
        LeggiFerroSbalzoLat(a, tipo, std::nullopt, std::nullopt, c);
        return true;
    }
};

void Telaio(Lavoro& w) {
    const auto& g = w.g;
    auto& t = w.t;
    const double Lk = w.r.LunghezzaTraveContrappeso;
    const double W6 = g.Lateriz + g.FasciaPiena + g.BaseTraveBordo + Lk;
    t.ScaleWidthContrappeso = 40 + W6;
    t.ScaleHeightContrappeso = t.ScaleWidthContrappeso * t.Height / t.Width;
    t.ScalaFeContrappeso = t.ScaleWidthContrappeso / t.Width;
    t.OrigineXFeContrappeso = t.ScaleWidthContrappeso / 2 - W6 / 2 - w.m.LarghezzaVScroll / 2;
    t.XLimitiContrappeso0 = t.OrigineXFeContrappeso;
    t.OrigineYFeContrappeso = -(t.Top + 30) - 20;
    t.PrimaRigaContrappeso =
        MultiploCinque(t.OrigineYFeContrappeso - g.AltezzaSolaio - 10 * t.ScalaFeContrappeso) - 50;
    const double W5 = g.LuceSbalzo + g.BaseTraveBordo / 2 + g.FasciaPiena + 3 * g.InterasseTravetti + g.Lateriz / 2;
    t.ScaleWidthSbalzo = 40 + W5;
    t.ScaleHeightSbalzo = t.ScaleWidthSbalzo * t.Height / t.Width;
    t.ScalaFeSbalzo = t.ScaleWidthSbalzo / t.Width;
    t.OrigineXFeSbalzo = t.ScaleWidthSbalzo / 2 - W5 / 2 - w.m.LarghezzaVScroll / 2;
    t.OrigineYFeSbalzo = -(t.Top + 60);
}

// The joist's top (then bottom) bars, one row each, bent down (up) at both ends; the count laid.
int FerriTravetto(Lavoro& w, bool sup, int n_sup) {
    int n = 0, fi = 0;
    if (!LeggiGruppo(sup ? w.r.FerriSupTrave : w.r.FerriInfTrave, n, fi)) return 0;
    const int quanti = sup ? w.r.NumFerriSupTrave : w.r.NumFerriInfTrave;
    const auto& g = w.g;
    const double X0 = w.t.OrigineXFeContrappeso, R0 = w.t.PrimaRigaContrappeso, La = g.AncorL;
    const double x1 = X0 + g.Lateriz / 2 + g.FasciaPiena + g.Copriferro;
    const double x2 = X0 + g.Lateriz / 2 + g.FasciaPiena + g.BaseTraveBordo + w.r.LunghezzaTraveContrappeso - g.Copriferro;
    const double h = w.m.AltezzaPos * w.t.ScalaFeContrappeso;
    int fatti = 0;
    for (int k = 1; k <= quanti; ++k) {
        const double y = sup ? RigaFerroSuperiore(R0, k, La) : RigaFerroInferiore(R0, n_sup, k, La);
        if (!w.nuovo(sup ? "dir_sup" : "dir_inf", X0 + w.r.LunghezzaTraveContrappeso / 2, sup ? R0 : y)) break;
        FerriLongTab& f = w.a.Ferri;
        const int i = w.a.NumFerri;
        const double L = FerroDirittoPiegato(f, i, x1, x2, y, sup ? -La : La, fi);
        EtichetteFerroDiritto(f, i, L, h, w.t.ScalaFeContrappeso, 1.2, 1.6);
        ++fatti;
    }
    return fatti;
}

// The cantilever's two bars stepping up into the floor, then its longest bar.
void FerriSbalzo(Lavoro& w) {
    int n = 0, fi = 0;
    if (!LeggiGruppo(w.r.FerriSbalzo, n, fi)) return;
    const auto& g = w.g;
    const double T = w.t.OrigineXFeSbalzo, U = w.t.OrigineYFeSbalzo, s5 = w.t.ScalaFeSbalzo;
    const double Lc = g.LuceSbalzo, b = g.BaseTraveBordo, F = g.FasciaPiena, it = g.InterasseTravetti;
    const double gr = g.AltezzaGradino, c = g.Copriferro, La = g.AncorL, ds = w.r.AltezzaInternaSbalzo;
    const double piega = std::min(La, ds);
    const auto riga = [&](int k) { return U - 100 - k * (50 + La / 2); };
    FerriLongTab& f = w.a.Ferri;
    for (int k = 1; k <= 2; ++k) {
        if (!w.nuovo("inf_sup", T + Lc / 2, U - 100)) return;
        const int i = w.a.NumFerri;
        const double y = riga(k - 1);
        f.XVertice(i, 1) = T + Lc * (3 - k) / 3;
        f.XVertice(i, 2) = T + Lc - b / 2;
        f.XVertice(i, 3) = T + Lc + b / 2 + F;
        f.XVertice(i, 4) = T + Lc + b / 2 + F + k * it - c;
        f.YVertice(i, 1) = f.YVertice(i, 2) = y;
        f.YVertice(i, 3) = f.YVertice(i, 4) = y + gr;
        f.NumFerriGruppo(i) = 1;
        f.Diametro(i) = fi;
        f.LancSin(i) = f.LancDes(i) = 0;
        f.EstremoSin(i) = f.EstremoDes(i) = 270;
        f.DeltaXSin(i) = f.DeltaXDes(i) = 0;
        f.DeltaYSin(i) = -piega;
        f.DeltaYDes(i) = -La;
        const double L = LunghezzaEtichettaFerro(f, i);
        const double caratteri = static_cast<double>(CampioneEtichetta(L).size());
        f.XEtichettaPos(i) = f.XVertice(i, 1) + 3;
        f.YEtichettaPos(i) = y + 1.9 * f.FontPosDim(i);
        f.XEtichettaFi(i) = (f.XVertice(i, 1) + f.XVertice(i, 4)) / 2 - s5 * caratteri;
        f.YEtichettaFi(i) = y + 3 * f.FontPosDim(i);
    }
    if (!w.nuovo("pie_inf", T, U - 100)) return;
    const int i = w.a.NumFerri;
    const double y = riga(2);
    const double X6 = g.AltezzaSbalzo + gr > g.AltezzaSolaio ? T + Lc + b / 2 - c : T + Lc + b / 2 + F - c;
    f.NumVertici(i) = 6;
    const double xs[] = {T + Lc + b / 2 + F + 3 * it - c, T + Lc + b / 2 + F, T + Lc - b / 2, T + c, T + c, X6};
    const double ys[] = {y + gr, y + gr, y, y, y - ds, y - ds};
    for (int k = 1; k <= 6; ++k) {
        f.XVertice(i, k) = xs[k - 1];
        f.YVertice(i, k) = ys[k - 1];
    }
    f.NumFerriGruppo(i) = 1;
    f.Diametro(i) = fi;
    f.LancSin(i) = f.LancDes(i) = 0;
    f.EstremoSin(i) = 270;
    f.DeltaXSin(i) = 0;
    f.DeltaYSin(i) = -piega;
    f.DeltaXDes(i) = f.DeltaYDes(i) = 0;
    const double L = LunghezzaEtichettaFerro(f, i);
    f.XEtichettaPos(i) = xs[0] - 8 - w.m.L("Pos.0") * s5;
    f.YEtichettaPos(i) = ys[0] + 1.9 * f.FontPosDim(i);
    f.XEtichettaFi(i) = xs[2] - w.m.L(CampioneEtichetta(L)) * s5;
    f.YEtichettaFi(i) = ys[0] + 2 * f.FontPosDim(i);
}

// The joist's one stirrup block across the counterweight length.
void BloccoTravetto(Lavoro& w) {
    if (w.a.NumStaffe + 1 > w.a.Staffe.Capacita()) {
        w.pieno = true;
        return;
    }
    const auto& g = w.g;
    const double Lk = w.r.LunghezzaTraveContrappeso, passo = w.r.PassoStaffe;
    const double s = g.Lateriz / 2 + g.FasciaPiena + g.BaseTraveBordo;
    const int j = ++w.a.NumStaffe;
    LeggiFerroSbalzoLat(w.a, "centro", s, s + Lk, w.c);
    StaffeTab& st = w.a.Staffe;
    const int n = NumeroStaffe(Lk, passo);
    st.FiBloc(j) = w.r.DiametroStaffeTravetto;
    st.BracBloc(j) = w.r.NumBracciStaffe;
    st.DistPrimaStaffa(j) = (Lk - (n - 1) * passo) / 2;
    // The label with the diameter the run chose, as every redraw writes it.
    st.TestoBlocco(j) = std::to_string(n) + " " + std::string(rt::kDiameterSign) + std::to_string(st.FiBloc(j)) + "/" +
                        TestoNumero(passo) + "\"";
    st.XEtichettaBlocco(j) = (st.XVerticeBlocco(j, 1) + st.XVerticeBlocco(j, 2)) / 2 - w.t.ScalaFeContrappeso * 4.5;
    st.YEtichettaBlocco(j) = st.YVerticeBlocco(j, 3);
    st.LunghezzaStaffa(j) = 2 * st.LancStaf(j) + 2 * (w.r.BaseTraveContrappeso - 2 * g.Copriferro) +
                            2 * w.r.AltezzaInternaTrave;
}

}  // namespace

TelaioArmatureSbalzoLat PredisposizioneFerriSbalzoLat(StatoArmature& a, const RisultatiSbalzoLat& r,
                                                      const GeometriaArmatureSbalzoLat& g, const MisureTesto& m,
                                                      std::string* messaggio) {
    a.Ferri.Dimensiona(kMaxFerriSbalzoLat, 6);
    a.Staffe.Dimensiona(kMaxStaffeSbalzoLat);
    a.NumFerri = a.NumStaffe = 0;
    a.TipoSelezione.clear();
    a.FerroSel = a.StaffaSel = 0;
    TelaioArmatureSbalzoLat t;
    Lavoro w{a, r, g, m, t, {}};
    Telaio(w);
    w.c.X0 = t.OrigineXFeContrappeso;
    w.c.Y0 = t.OrigineYFeContrappeso;
    w.c.LungContrappeso = r.LunghezzaTraveContrappeso;
    w.c.DistFerriContrappeso = r.AltezzaInternaTrave;
    w.c.PassoStaffe = r.PassoStaffe;
    w.c.Copriferro = g.Copriferro;
    w.c.FiMinPrinc = g.FiMinPrinc;
    w.c.FiMinStaf = g.FiMinStaf;
    w.c.AncorDiritto = g.AncorDiritto;
    w.c.AncStaf = g.AncStaf;
    w.c.TipoEstremi = g.TipoEstremi;
    w.c.AltezzaPos = m.AltezzaPos * t.ScalaFeContrappeso;

    const int n_top = FerriTravetto(w, true, 0);
    const int n_bot = FerriTravetto(w, false, n_top);
    t.FondoContrappeso = FondoFerri(a.Ferri, n_top + n_bot);
    t.AltezzaScorrimentoContrappeso = std::max(t.ScaleHeightContrappeso, 20 - t.FondoContrappeso);
    FerriSbalzo(w);
    BloccoTravetto(w);
    // The joist's section where the editor's pointer is first placed.
    t.XCursore = 100;
    t.YCursore = -100;
    SezioneTravettoSbalzoLat(a, n_top, n_bot, t.XCursore, r.RaggioFerroSezione, r.BaseTraveContrappeso,
                             r.AltezzaInternaTrave);
    a.FerroSel = 0;
    if (messaggio) *messaggio = w.pieno ? kTabellaPiena : "";
    return t;
}

}  // namespace dunor
