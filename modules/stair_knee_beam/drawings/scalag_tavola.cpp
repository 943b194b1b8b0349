#include "modules/stair_knee_beam/drawings/scalag_tavola.h"

#include <algorithm>
#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/bars/sagome_staffe.h"
#include "common/bars/scheda_ferri.h"
#include "common/drawing/disegna_inviluppo.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/tavola_trave.h"
#include "common/stato_opzioni.h"
#include "common/stato_vista.h"
#include "modules/stair_knee_beam/drawings/scalag_quadro_tavola.h"
#include "modules/stair_knee_beam/drawings/scalag_diagrammi.h"
#include "modules/stair_knee_beam/drawings/scalag_ferro.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

void colori(int schermo, const char* dxf) {
    Disegno.ColoreDis = schermo;
    Disegno.ColoreDXF = dxf;
}

// The axis of a diagram at y from the left cantilever's tip to the right one's, with a support
// triangle under each support axis.
void asse_diagramma(double x0, double y, double L, double Ssx, double Sdx) {
    LineaTavola(x0, y, x0 + L, y);
    if (Ssx > 0) LineaTavola(x0, y, x0 - Ssx, y);
    if (Sdx > 0) LineaTavola(x0 + L, y, x0 + L + Sdx, y);
    TriangoloAppoggio(x0, y);
    TriangoloAppoggio(x0 + L, y);
}

// A vertical dashed axis from (x, y) down by `lunghezza`: a first dash of 4, then for k = 1,
// 13, 25 … not past the length a gap of 8 and a dash of 4.
void asse_tratteggiato(double x, double y, double lunghezza) {
    LineaTavola(x, y, x, y - 4);
    double q = y - 4;
    for (double k = 1; k <= lunghezza; k += 12) {
        q -= 8;
        LineaTavola(x, q, x, q - 4);
        q -= 4;
    }
}

// The pieces' dimensions with the sheet's own text height; the working option comes back after.
struct AltezzaQuoteTavola {
    double prima = OpzioniModulo.AltQuote;
    explicit AltezzaQuoteTavola(double h) { OpzioniModulo.AltQuote = h; }
    ~AltezzaQuoteTavola() { OpzioniModulo.AltQuote = prima; }
    AltezzaQuoteTavola(const AltezzaQuoteTavola&) = delete;
    AltezzaQuoteTavola& operator=(const AltezzaQuoteTavola&) = delete;
};

constexpr double kDistaccoScheda = 40;  // from the elevation to the schedule's first bar
constexpr double kDistaccoFerri = 20;   // from one bar of the schedule to the next

// What bar i draws on the sheet at the level YRifDis + 58 = 0 (the editor's own ordinates),
// measured on surfaces of its own: nothing reaches the sheet, the editor picture, the display
// list, the printer or a DXF file, and the sheet's extents stay as they were.
std::optional<Riquadro> ingombro_ferro(StatoArmature& a, EditorSG& e, const TelaioArmaturaSG& t,
                                       const std::string& tipo, int i) {
    return IngombroSuProva([&](platform::Surface& vista) {
        ContestoFerroSG c;
        c.vista = &vista;
        c.esecutivo = true;
        c.YRifDis = -58;
        return VisualizzaFerroSG(a, e, t, c, tipo, i, "Long", t.ScalaDisegnoArm).empty();
    });
}

int conta_iniziale(const std::string& s) {
    const std::string t = rt::trim(s);
    std::size_t i = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    return i == 0 ? 0 : std::stoi(t.substr(0, i));
}

}  // namespace

int ScalaTavolaSG(double massimo) {
    const long m = std::lround(std::nearbyint(std::fabs(massimo)));  // halves to even
    const long v = m / 100;
    const long s = v + 50 - v % 50;
    return s == 0 ? 10 : static_cast<int>(s);
}

double LunghezzaStaffaSG(const TelaioArmaturaSG& t, int bracci, double lancio) {
    const double D = t.DistanzaArmature, b = t.BaseTrave - 2 * t.Copriferro;
    if (bracci == 4)
        return t.AltezzaTrave >= t.BaseTrave ? 4.0 / 3.0 * D + 2 * b + 2 * lancio : 2 * D + 4.0 / 3.0 * b + 2 * lancio;
    return 2 * D + 2 * b + 2 * lancio;
}

namespace {

// The levels of the schedule's bars (their rise, record order) and the lowest bar's bottom, as
// the pass that laid them found them; a pass given a laid-out schedule draws it there.
struct PianoSchedaSG {
    bool fissato = false;
    std::vector<double> livelli;
    double fondo = 0;
};

void annota(std::string& avvisi, const std::string& m) {
    if (!m.empty()) avvisi += (avvisi.empty() ? "" : " ") + m;
}

// One pass over the sheet: what its steps share, each step in the order the sheet is drawn.
struct PassoTavolaSG {
    PassoTavolaSG(const TavolaScalaG& tavola, platform::Surface& picture, PianoSchedaSG& p)
        : tv(tavola), Picture1(picture), piano(p), r(*tv.Risultati), a(*tv.Armature), t(*tv.Telaio),
          L(t.LuceComplessiva), Ssx(t.LuceSbalzoSx), Sdx(t.LuceSbalzoDx), Disl(t.DislivelloPianerottoli),
          H(t.AltezzaTrave), DA(t.DistanzaArmature), c(t.Copriferro), Mg(tv.MargineDis),
          Mmax(std::max(std::fabs(r.MomentoMaxPos), std::fabs(r.MomentoMaxNeg))), Vmax(r.TaglioMaxPos),
          Vmin(r.TaglioMaxNeg), sf(tv.Stringhe ? *tv.Stringhe : vuote), bp(r.Progetto.Flessione.Barre),
          u(DA + 22.5), pezzi(tv.Dati != nullptr) {}
    PassoTavolaSG(const PassoTavolaSG&) = delete;
    PassoTavolaSG& operator=(const PassoTavolaSG&) = delete;

    void Inizio();
    void ScaleEOrigini();
    void Diagrammi();
    void ProfonditaElevazione();
    void Elevazione();
    void SchedaFerri();
    void AssiAppoggi();
    void Titolo();
    void PiantaESezioni();
    void SezionePianerottolo();
    void GradinoEPianerottoli();
    void TraviTestata();
    void MisurePezzi();
    EsitoTavolaSG Fine();

    // The box of what the ops from `da` on drew, among the sheet's pieces.
    void Pezzo(std::size_t da) {
        if (const std::optional<Riquadro> b = IngombroOperazioni(Picture1, da)) e.RiquadriPezzi.push_back(*b);
    }
    void BlocchiStaffe();
    double PesoFerroScheda(const std::string& tipo, int i) const;

    const TavolaScalaG& tv;
    platform::Surface& Picture1;
    PianoSchedaSG& piano;
    const RisultatiScalaG& r;
    StatoArmature& a;
    const TelaioArmaturaSG& t;
    const double L, Ssx, Sdx, Disl, H, DA, c, Mg;
    const double Mmax, Vmax, Vmin;
    const StringheFerriSG vuote{};
    const StringheFerriSG& sf;  // the re-check's bar strings, else none
    const BarreGinocchioScalaG& bp;
    const double u;
    const bool pezzi;  // the pieces beside the knee beam's records

    EsitoTavolaSG e;
    double x0 = 0, y0 = 0;  // the left support axis, the moment axis
    double G = 0;           // the moment diagram's reach below its axis and the shear's above
    double yA = 0;          // the elevation's reference level
    ContestoFerroSG cf;
    std::string avvisi_ferri, avvisi_staffe;
    QuadroTavolaSG q;
    double xl = 0, yl = 0;  // the landing's section
};

// 1. Start, from the origin the view set-up saved, so every pass draws the same sheet.
void PassoTavolaSG::Inizio() {
    auto& d = Disegno;
    Vista.XOrigine = Vista.XOrigineSalv;
    Vista.YOrigine = Vista.YOrigineSalv;
    d.PicDisegno = &Picture1;
    Picture1.cls();
    Picture1.set_draw_width(1);
    Picture1.set_fill_style(platform::FillStyle::Transparent);
    Picture1.set_fill_color(0);
    d.ColoreTesto = 2;
    d.XMinDis = d.XMaxDis = d.YMinDis = d.YMaxDis = 0;
    Picture1.scale(-656, 585, 1125, 1638);
    d.UsaCoordAss = 0;
    a.PesoTotaleFerri = 0;
}

// 2. Scales and origins.
void PassoTavolaSG::ScaleEOrigini() {
    e.SM = ScalaTavolaSG(Mmax);
    e.ST = ScalaTavolaSG(Vmax);
    x0 = e.X0 = t.OrigineArm[1];
    y0 = e.Y0 = Vista.YOrigine;
}

// 3. Moment envelope, and the resisting moment of the placed bars on the same axis and scale;
// 4. shear envelope.
void PassoTavolaSG::Diagrammi() {
    const std::size_t da = Picture1.ops().size();
    colori(3, "     2");
    asse_diagramma(x0, y0, L, Ssx, Sdx);
    Diagramma_MomentoScalaG(r, x0, y0, e.SM);
    {
        const DisegnoEsecutivoAttivo esecutivo;
        const InviluppoResistente inv = MomentoResistenteSG(a, t, tv.Parametri);
        std::vector<SegmentoInviluppo> s = SegmentiInviluppo(inv, e.SM, y0);
        for (SegmentoInviluppo& b : s) b.x1 += x0, b.x2 += x0;
        DisegnaInviluppo(s, &Picture1, true);
    }
    Disegno.UsaCoordAss = 0;

    G = Mmax / e.SM + Vmax / e.SM + 20;
    e.YT = y0 - G - 100;
    colori(3, "     2");
    asse_diagramma(x0, e.YT, L, Ssx, Sdx);
    Diagramma_TaglioScalaG(r, x0, e.YT, e.ST);
    Pezzo(da);
}

// 5. The depth of the elevation below the moment axis.
void PassoTavolaSG::ProfonditaElevazione() {
    const std::string& mol_s = tv.Stringhe ? sf.ArmFerMolS : bp.ArmFerMolS;
    const std::string& app_d = tv.Stringhe ? sf.ArmFerAppD : bp.ArmFerAppD;
    if (Disl > 0) e.DistanzaSezAA = G + std::fabs(Vmin) / e.SM + 2 * Disl + 267.5 - (mol_s.empty() ? u : 0);
    else e.DistanzaSezAA = G + std::fabs(Vmin) / e.SM + 0.7 * std::fabs(Disl) + 275 - (app_d.empty() ? u : 0);
    yA = y0 - e.DistanzaSezAA;
    e.YRifFerriEsecutivo = -e.DistanzaSezAA - 120;

    cf.vista = tv.PicArm6;
    cf.esecutivo = true;
}

// The stirrup blocks painted on the elevation, with their weights (two knee beams): one
// stirrup's cut length times the legs over two, by the label's count.
void PassoTavolaSG::BlocchiStaffe() {
    const DisegnoEsecutivoAttivo esecutivo;
    colori(12, "     1");
    cf.YRifDis = yA - H + DA + Mg + c;
    for (int j = 1; j <= a.NumStaffe; ++j) {
        const std::string m = VisualizzaFerroSG(a, *tv.Editor, t, cf, rt::trim(a.Staffe.TipoBlocco(j).str()), j, "Staf",
                                                t.ScalaDisegnoArm);
        annota(avvisi_staffe, m);
        if (!m.empty()) continue;
        double l1 = a.Staffe.LunghezzaStaffa(j);
        if (!(l1 > 0)) l1 = LunghezzaStaffaSG(t, a.Staffe.BracBloc(j), a.Staffe.LancStaf(j));
        const double lunghezza = (l1 + a.Staffe.LunghezzaStaffaAla(j)) * a.Staffe.BracBloc(j) / 2.0;
        const int n = conta_iniziale(a.Staffe.TestoBlocco(j).str());
        a.PesoTotaleFerri += 2 * PesoFerri("1" + std::string(rt::kDiameterSign) + std::to_string(a.Staffe.FiBloc(j)),
                                           lunghezza, n);
    }
}

// 6. The elevation "Sez. A-A": the stirrup blocks painted on it, its outline with its bars and
// knee stirrups, and its title.
void PassoTavolaSG::Elevazione() {
    auto& d = Disegno;
    const std::size_t da = Picture1.ops().size();
    BlocchiStaffe();
    if (pezzi) {
        q = QuadroTavolaSGDa(*tv.Dati, r, tv.Stringhe);
        q.x0 = x0, q.y0 = y0, q.DistanzaSezAA = e.DistanzaSezAA, q.yA = yA, q.Mg = Mg;
        q.AltTitolo = tv.AltTitolo, q.AltTesto = tv.AltTesto, q.AltQuote = tv.AltQuote;
        q.RaggioUncino = tv.RaggioUncino > 0 ? tv.RaggioUncino : 2.5 * std::max(r.Progetto.Flessione.DiametroEconomico, 8) / 10.0;
        q.CodaUncino = tv.CodaUncino, q.AncorUncino = tv.AncorUncino, q.Lateriz = tv.Lateriz;
        e.Elevazione = ElevazioneTavolaSG(Picture1, q);
        a.PesoTotaleFerri += e.Elevazione.Peso;
    }
    d.ColoreDXF = "     3";
    d.AngoloTesto = 0;
    TestoSulFoglio("Sez. A-A", x0 + L / 3 - Disl / 2, yA + Mg + (Disl > 0 ? Disl : 0), tv.AltTitolo, 0);
    d.UsaCoordAss = 0;
    e.RiquadroElevazione = IngombroOperazioni(Picture1, da);
}

// The weight of schedule bar i (two knee beams; a side-face group on both faces of each).
double PassoTavolaSG::PesoFerroScheda(const std::string& tipo, int i) const {
    const std::string testo = a.Ferri.TestoFerro(i).str();
    const std::size_t uguale = testo.find('=');
    const double lunghezza = uguale == std::string::npos ? 0.0 : rt::val(std::string_view(testo).substr(uguale + 1));
    const std::string barre = std::to_string(a.Ferri.NumFerriGruppo(i)) + std::string(rt::kDiameterSign) +
                              std::to_string(a.Ferri.Diametro(i));
    const double fattore = tipo == "dir_par" ? 4 : 2;
    return fattore * PesoFerri(barre, lunghezza);
}

// 7. The bar schedule below the elevation, each bar at its own level just under the one before
// (its whole drawing, legs, dimensions and labels, measured first), so that no bar lies over the
// elevation or another bar wherever the editor shows them; and the bars' weights.
void PassoTavolaSG::SchedaFerri() {
    const double piede_assi = yA - Mg - DA + std::min(Disl, 0.0);  // the support axes start here
    PilaScheda pila(std::min(e.RiquadroElevazione ? e.RiquadroElevazione->y1 : piede_assi, piede_assi) +
                        kDistaccoFerri - kDistaccoScheda,
                    kDistaccoFerri);
    {
        const DisegnoEsecutivoAttivo esecutivo;
        colori(12, "     1");
        cf.CoordMaxFerri = -9999, cf.CoordMinFerri = 0;
        const bool fissato = piano.fissato && static_cast<int>(piano.livelli.size()) == a.NumFerri;
        if (!fissato) piano.livelli.clear();
        for (int i = 1; i <= a.NumFerri; ++i) {
            const std::string tipo = rt::trim(a.Ferri.TipoFerro(i).str());
            const double livello = fissato ? piano.livelli[static_cast<std::size_t>(i - 1)]
                                           : pila.Livello(ingombro_ferro(a, *tv.Editor, t, tipo, i));
            if (!fissato) piano.livelli.push_back(livello);
            cf.YRifDis = livello - 58;
            const std::size_t da = Picture1.ops().size();
            std::string m;
            {
                const FerroDelFoglio ferro;  // its labels know their bar
                m = VisualizzaFerroSG(a, *tv.Editor, t, cf, tipo, i, "Long", t.ScalaDisegnoArm);
            }
            annota(avvisi_ferri, m);
            if (!m.empty()) continue;
            if (const std::optional<Riquadro> b = IngombroOperazioni(Picture1, da)) {
                e.RiquadriFerri.push_back(*b);
                pila.Posa(b);
            }
            a.PesoTotaleFerri += PesoFerroScheda(tipo, i);
        }
    }
    if (!piano.fissato) piano.fondo = pila.Fondo();
    e.avviso = avvisi_ferri;
    annota(e.avviso, avvisi_staffe);
}

// 8. Dashed support axes, down through the whole schedule.
void PassoTavolaSG::AssiAppoggi() {
    colori(8, "     7");
    const double p = 37.5 * conta_iniziale(tv.Stringhe ? sf.ArmFeParGin : r.Progetto.Staffe.ArmFeParGin);
    const std::string& inf_s = tv.Stringhe ? sf.ArmFerInfAppS : bp.ArmFerInfAppS;
    const std::string& app_s = tv.Stringhe ? sf.ArmFerAppS : bp.ArmFerAppS;
    double sx = 0, dx = 0;
    if (Disl > 0) {
        sx = 6 * DA + 192.5 + p - u * ((inf_s.empty() ? 1 : 0) + (app_s.empty() ? 1 : 0));
        dx = sx + Disl;
    } else {
        sx = 3 * DA + 80 + 2 * std::fabs(Disl);
        dx = 3 * DA + 80 + std::fabs(Disl);
    }
    const double ys = yA - Mg - DA, yd = ys + Disl;
    asse_tratteggiato(x0, ys, std::max(sx, ys - piano.fondo));
    asse_tratteggiato(x0 + L, yd, std::max(dx, yd - piano.fondo));
}

// 9. Title block: the first line ends at the tip of the left cantilever.
void PassoTavolaSG::Titolo() {
    auto& d = Disegno;
    const std::size_t da = Picture1.ops().size();
    d.ColoreDXF = "     3";
    d.AngoloTesto = 0;
    const std::string titolo = "SCALA IN C.A. CON TRAVE A GINOCCHIO";
    const double xt = x0 - Ssx - 1.1 * tv.AltTitolo * static_cast<double>(titolo.size());
    for (const TestoTavola& b : TitoloTavola(titolo, xt, y0, tv.AltTitolo, e.SM, e.ST, tv.UMForza))
        TestoSulFoglio(b.testo, b.x, b.y, b.altezza, 0);
    d.UsaCoordAss = 0;
    Pezzo(da);
}

// 10. The plan, section B-B and the step detail.
void PassoTavolaSG::PiantaESezioni() {
    const std::size_t da = Picture1.ops().size();
    e.PiantaSezioni = DisegnaPiantaSezioniSG(Picture1, q);
    a.PesoTotaleFerri += e.PiantaSezioni.Peso;
    Pezzo(da);
}

// 11. The landing's section.
void PassoTavolaSG::SezionePianerottolo() {
    xl = x0 + L + Sdx + 150, yl = yA - (q.ALL == 1 ? 220 : 200);
    if (Disl < 0) yl += Disl, xl += L + q.SpSx + q.SpDx - 2.5 * (2 * q.it + q.Lpig);
    e.XPianerottolo = xl, e.YPianerottolo = yl;
    const std::size_t da = Picture1.ops().size();
    e.SezionePianerottolo = SezionePianerottoloSG(Picture1, q, xl, yl);
    Pezzo(da);
}

// 12. The step section, 13. the landings strip, with their titles.
void PassoTavolaSG::GradinoEPianerottoli() {
    const double rr = (q.Lpig + 1.5 * q.it) / 2;
    double xg = xl + 2.5 * rr + (Disl > 0 ? 1 : -1) * (2.5 * rr + q.B + q.W + 100);
    if (xg < x0 + L + Sdx + 100) xg += L + Sdx + 400;
    const double yg = yl + 200;
    const double xp = x0 + L + Sdx + 150, yp = yA - 4 * H - 450 - (Disl < 0 ? 150 : 0);
    e.XGradino = xg, e.YGradino = yg, e.XStriscia = xp, e.YStriscia = yp;
    const std::size_t da = Picture1.ops().size();
    colori(2, "     3");
    TestoSulFoglio("Gradino", xg + 30, yg + 20, tv.AltTitolo, 0);
    TestoSulFoglio(q.ALL == 1 ? "Pianerottoli" : "Pianerottoli (fascia di 1 m)", xp + 30, yp + 20, tv.AltTitolo, 0);
    Disegno.UsaCoordAss = 0;
    e.Strisce = StrisceTavolaSG(Picture1, q, xg, yg, xp, yp);
    a.PesoTotaleFerri += e.Strisce.Peso;
    Pezzo(da);
}

// 14. The head beams.
void PassoTavolaSG::TraviTestata() {
    const std::size_t da = Picture1.ops().size();
    e.Testate = TraviTestataSG(Picture1, q);
    a.PesoTotaleFerri += e.Testate.Peso;
    Pezzo(da);
}

// What the pieces measured, for the reports.
void PassoTavolaSG::MisurePezzi() {
    MisureTavolaScalaG& m = e.Misure;
    const MisureSezioneBBSG& bb = e.PiantaSezioni.SezioneBB;
    m.NumLaterizi = bb.NumLaterizi;
    m.NumStaffeGinocchio = e.Elevazione.NumStaffeGinocchio;
    m.LunghezzaStaffaGinocchio = e.Elevazione.LunghezzaStaffaGinocchio;
    m.LunghezzaFerroGradino1 = e.Strisce.LunghezzaFerroGradino1;
    m.LunghezzaFerroGradino2 = e.Strisce.LunghezzaFerroGradino2;
    m.LunghezzaStaffaGradino = e.PiantaSezioni.Particolare.LunghezzaStaffaGradino;
    m.NumStaffeGradino = e.PiantaSezioni.Particolare.StaffePerGradino;
    m.NumTravetti = bb.NumTravetti;
    m.LunghezzaFerriInfPianerottolo = bb.LunghezzaFerriInf;
    m.LunghezzaFerriPiegatiPianerottolo = bb.LunghezzaFerriPiegati;
    m.NumFerriInfPianerottolo = bb.NumFerriInf;
    m.NumFerriPiegatiPianerottolo = bb.NumFerriPiegati;
    m.LarghezzaPignatte = q.Lpig;
    m.LunghezzaRipartitori = bb.LunghezzaRipartitori;
    m.NumRipartitori = bb.NumRipartitori;
    const MisureTestataSG &ts = e.Testate.Sx, &td = e.Testate.Dx;
    m.LunghezzaFerriSupTestataSx = ts.LunghezzaSup, m.LunghezzaFerriPareteTestataSx = ts.LunghezzaParete;
    m.LunghezzaFerriInfTestataSx = ts.LunghezzaInf;
    m.LunghezzaFerriSupTestataDx = td.LunghezzaSup, m.LunghezzaFerriPareteTestataDx = td.LunghezzaParete;
    m.LunghezzaFerriInfTestataDx = td.LunghezzaInf;
    m.NumStaffeTestataSx = ts.NumStaffe, m.NumStaffeTestataDx = td.NumStaffe;
    m.LunghezzaStaffaTestataSx = ts.LunghezzaStaffa, m.LunghezzaStaffaTestataDx = td.LunghezzaStaffa;
}

// The sheet's weight of steel, and the measures marked as coming with the pieces.
EsitoTavolaSG PassoTavolaSG::Fine() {
    e.PesoTotaleFerri = a.PesoTotaleFerri;
    e.Misure.PesoTotaleFerri = a.PesoTotaleFerri;
    e.Misure.Preparata = pezzi;
    return e;
}

EsitoTavolaSG passo_tavola(const TavolaScalaG& tv, platform::Surface& Picture1, PianoSchedaSG& piano) {
    PassoTavolaSG p(tv, Picture1, piano);
    p.Inizio();
    p.ScaleEOrigini();
    p.Diagrammi();
    p.ProfonditaElevazione();
    p.Elevazione();
    p.SchedaFerri();
    p.AssiAppoggi();
    p.Titolo();
    if (p.pezzi) {
        const AltezzaQuoteTavola quote(tv.AltQuote);
        p.PiantaESezioni();
        p.SezionePianerottolo();
        p.GradinoEPianerottoli();
        p.TraviTestata();
        p.MisurePezzi();
    }
    return p.Fine();
}

}  // namespace

EsitoTavolaSG Esegui_Dis_e_DxfSG(const TavolaScalaG& tv, platform::Surface& Picture1) {
    if (!tv.Risultati || !tv.Armature || !tv.Editor || !tv.Telaio)
        rt::raise(rt::kInvalidCall, "Esegui_Dis_e_Dxf: no stair");
    // The labels of the reference picture for the whole pass, survey included; the editor's after.
    const EtichetteDelFoglioSG etichette(*tv.Armature, tv.TelaiEtichette);
    // The labels are kept apart as on the other sheets: surveyed first (where they are written,
    // without being drawn), then drawn at their places. The schedule stacks each bar under the
    // whole drawing of the one before, labels included, so it is laid out once, aside, with every
    // text where its part writes it; the survey and the drawing pass then stack it alike.
    PianoSchedaSG piano;
    try {
        const rt::MutedLog muto;
        IngombroSuProva([&](platform::Surface& vista) {
            TavolaScalaG prova = tv;
            prova.PicArm6 = &vista;
            passo_tavola(prova, *Disegno.PicDisegno, piano);
            return true;
        });
        piano.fissato = true;
    } catch (...) {
        piano = {};  // the drawing pass fails as this one did
    }
    return DisegnaTavolaPosata(Picture1, [&](platform::Surface& p) {
        if (&p == &Picture1) return passo_tavola(tv, p, piano);
        // The survey paints no bar on the editor's picture.
        platform::Surface vista(16, 16);
        TavolaScalaG rilievo = tv;
        rilievo.PicArm6 = &vista;
        return passo_tavola(rilievo, p, piano);
    });
}

}  // namespace dunor
