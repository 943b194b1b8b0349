// The corner cantilever's construction sheet: the formwork plan's dimensions and section trace,
// the beam bars' details, and the whole sheet of a run after its re-check drawn on a surface and
// exported to DXF, read back by ezdxf: the header and line types as written for every project,
// the plan's frame and effective depths, the fan's leader and its bars' ends on the
// counterweight beam, the schedule's rows, and every entity counted by group against the test's
// own count from the results and lying inside the sheet's extents.
#include "modules/corner_cantilever/drawings/sbalzo_ang_tavola.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <sstream>

#include "common/drawing/display_list.h"
#include "common/drawing/dxf.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "modules/corner_cantilever/drawings/sbalzo_ang_carpenteria.h"
#include "modules/corner_cantilever/drawings/sbalzo_ang_dettagli.h"
#include "modules/corner_cantilever/drawings/sbalzo_ang_pianta.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_riesegui.h"
#include "platform/draw/surface.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/modules/corner_cantilever/reinforcement/sbalzo_ang_prova_armature.h"

namespace dunor {
namespace {

constexpr double r2 = std::numbers::sqrt2;
const std::string kD(rt::kDiameterSign);

// L 120, b 30, A 135, i 50, ribs 10, band 20, blocks 40, cover 2.5; the beam 400 × 20.
DatiCarpenteriaSbalzoAng Carpenteria() {
    DatiCarpenteriaSbalzoAng d;
    d.L = 120, d.b = 30, d.A = 135, d.i = 50, d.n = 10, d.FP = 20, d.Lat = 40, d.Cor = 0, d.c = 2.5;
    d.Lt = 400, d.Bt = 20, d.S = d.A + 6.1 * d.i;
    return d;
}

TEST(CarpenteriaSbalzoAng, DimensionsChainTheLeftEdgeAndTheLowerEdge) {
    const DatiCarpenteriaSbalzoAng d = Carpenteria();
    EXPECT_DOUBLE_EQ(d.S, 440);
    const auto q = QuoteCarpenteriaSbalzoAng(d);
    ASSERT_EQ(q.size(), 12u);
    // Down the left edge: the square, the clear span to the beam face, then across the beam to
    // its far bar: the chain ends where the counterweight beam's outer layer lies, measured on
    // the diagonal's projection (its centre L + D on the diagonal, half the inner width beyond).
    EXPECT_DOUBLE_EQ(q[0].a.v, 135);
    EXPECT_DOUBLE_EQ(q[1].a.v, 105);
    const double D = (d.Lt + d.Bt - d.c) / (2 * r2);
    const double vq = d.L + d.b / 2 + (d.Lt + d.Bt) / r2 - d.c * (1 + r2);
    EXPECT_DOUBLE_EQ(q[3].a.v, vq);
    EXPECT_NEAR(q[3].a.v - q[2].a.v, (d.Bt - 2 * d.c) * r2, 1e-9);
    EXPECT_EQ(q[2].Testo, rt::number_text(rt::cint(q[2].a.v - 105)));
    EXPECT_GT(vq, d.L + D);  // past the beam's centre
    // Along the lower edge: eight pieces end to end from the corner to the first interior rib.
    double u = 0;
    for (std::size_t j = 4; j < q.size(); ++j) {
        EXPECT_DOUBLE_EQ(q[j].a.u, u) << j;
        EXPECT_GE(q[j].b.u, q[j].a.u) << j;
        EXPECT_DOUBLE_EQ(q[j].a.v, d.S);
        EXPECT_DOUBLE_EQ(q[j].Scostamento, -30);
        u = q[j].b.u;
    }
    EXPECT_DOUBLE_EQ(u, d.L + d.b / 2 + d.FP + d.i);
}

// The sheet's boundary and floor are the plan view's: with L 120, b 30, A 135, i 50 the plan is
// 440, the right break line runs from v = −20 to just past v = 230, the diagonal one is
// u + v = 660, and the left strip's rows end FP + Lat, then FP, before the beam's face.
TEST(CarpenteriaSbalzoAng, BoundaryAndAlternatingRows) {
    const DatiCarpenteriaSbalzoAng d = Carpenteria();
    IngressoPiantaSbalzoAng in;
    in.L = d.L, in.b = d.b, in.Bp = in.Hp = 30, in.A = d.A, in.i = d.i, in.n = d.n, in.FP = d.FP;
    in.Lat = d.Lat, in.Cor = d.Cor, in.c = d.c, in.Lt = d.Lt, in.Bt = d.Bt, in.s = 25, in.P = 20;
    const PiantaSbalzoAng p = PiantaSbalzoAngDa(in);
    ASSERT_DOUBLE_EQ(p.S, 440);
    double destra_min = 1e9, destra_max = -1e9;
    int diagonale = 0;
    std::vector<std::pair<double, double>> righe;  // the left strip's long edges: (v, end u)
    for (const SegmentoPianta& s : p.segmenti) {
        if (s.parte == PartePianta::Contorno && s.u1 == 440 && s.u2 == 440) {
            destra_min = std::min({destra_min, s.v1, s.v2});
            destra_max = std::max({destra_max, s.v1, s.v2});
        } else if (s.parte == PartePianta::Contorno && std::abs(s.u1 + s.v1 - 660) < 8.01 && s.v1 > 200) {
            ++diagonale;
        } else if (s.parte == PartePianta::Solaio && s.v1 == s.v2 && s.u1 == d.Cor && s.u2 < d.L) {
            righe.emplace_back(s.v1, s.u2);
        }
    }
    EXPECT_NEAR(destra_min, -15, 5.01);
    EXPECT_GT(destra_max, 230);
    EXPECT_LE(destra_max, 240);
    EXPECT_GT(diagonale, 10);
    const double faccia = d.L - d.b / 2;
    ASSERT_GE(righe.size(), 4u);
    for (const auto& [v, fine] : righe) {
        const int riga = static_cast<int>(std::floor((v - d.A) / d.i)) + 1;
        EXPECT_DOUBLE_EQ(fine, faccia - d.FP - (riga % 2 == 1 ? d.Lat : 0)) << v;
    }
}

TEST(CarpenteriaSbalzoAng, SectionTraceCrossesTheWholeBeamAt45Degrees) {
    for (double Bt : {20.0, 35.0, 60.0}) {
        DatiCarpenteriaSbalzoAng d = Carpenteria();
        d.Bt = Bt;
        const TracciaSezioneAA t = TracciaSezioneAASbalzoAng(d);
        // Toward the corner on one 45° line: u − v stays; dots and dashes alternate.
        EXPECT_NEAR(t.Fine.u - t.Fine.v, t.Inizio.u - t.Inizio.v, 1e-9);
        ASSERT_GE(t.Elementi.size(), 2u);
        for (const auto& s : t.Elementi) EXPECT_NEAR(s.a.u - s.a.v, t.Inizio.u - t.Inizio.v, 1e-9);
        const double salita = t.Inizio.v - t.Fine.v, serve = 5 + (Bt - 2 * d.c) * r2;
        EXPECT_GT(salita, serve);
        EXPECT_LE(salita, serve + 8);
        // The beam's band across the diagonal, |u + v − 2(L + D)| ≤ Bt/√2: the trace ends past
        // its inner face, and starts outside its outer face while the beam is not wider than
        // the start's fixed 15 + 15 beyond the centre allows.
        const double D = (d.Lt + d.Bt - d.c) / (2 * r2), asse = 2 * (d.L + D), meta = Bt / r2;
        if (meta < 30) { EXPECT_GT(t.Inizio.u + t.Inizio.v - asse, meta) << Bt; }
        EXPECT_LT(t.Fine.u + t.Fine.v - asse, -meta) << Bt;
    }
}

TEST(DettaglioContrappeso, LengthsAndLabel) {
    struct Caso {
        double dx;
        int fi;
        int principale, totale;
    };
    // Equal ends write "0" and still count both legs.
    for (const Caso c : {Caso{0, 14, 0, 30}, {250, 14, 354, 384}, {100, 20, 141, 171}}) {
        DettaglioContrappeso d;
        d.x1 = 10, d.y1 = 5, d.x2 = 10 + c.dx, d.y2 = 5 + c.dx, d.Ancoraggio = 15, d.Diametro = c.fi;
        const TestiDettaglioContrappeso t = TestiDettaglio(d);
        EXPECT_EQ(t.Principale, c.principale);
        EXPECT_EQ(t.Ancoraggio, 15);
        EXPECT_EQ(t.Totale, c.totale);
        EXPECT_EQ(t.Etichetta, "1" + kD + std::to_string(c.fi) + "   L=" + std::to_string(c.totale));
    }
}

class TavolaSbalzoAngTest : public drawing_test::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        OpzioniModulo.AltTesto = 8, OpzioniModulo.AltQuote = 8, OpzioniModulo.AltTitolo = 20;
    }
    // A run of the window's defaults (the given method), laid out and checked again.
    void Calcola(int metodo) {
        corsa = prova::Corsa(prova::Angolo(metodo));
        riverifica = RiEseguiCalcoliSbalzoAng(corsa.Armature, corsa.Risultati);
        ASSERT_TRUE(riverifica.Riuscito) << riverifica.Messaggio;
        in.Dati = &corsa.Dati;
        in.Risultati = &riverifica.Risultati;
        in.Armature = &corsa.Armature;
        in.Lateriz = 40, in.Cordolo = 0, in.AncorL = 15;
        in.AltTesto = 8, in.AltTitolo = 20, in.AltQuote = 8;
        w.disegno = [this] { tavola = Esegui_Dis_e_Dxf_SbalzoAng(in); };
    }
    // The sheet on the surface, as the screen pass draws it (no list).
    void Disegna() {
        Disegno.PicDisegno = &pic;
        Disegno.DisegnoSuSchermo = true;
        tavola = Esegui_Dis_e_Dxf_SbalzoAng(in);
        Disegno.DisegnoSuSchermo = false;
    }
    // The recording pass (its extents are the sheet's), then the DXF export.
    std::filesystem::path Dxf() {
        IniziaPassoDisegno(pic);
        tavola = Esegui_Dis_e_Dxf_SbalzoAng(in);
        EXPECT_TRUE(FinePassoDisegno());
        estensioni = {tavola.XMinDis, tavola.XMaxDis, tavola.YMinDis, tavola.YMaxDis};
        Disegno.PicDisegno = &pic;
        EXPECT_TRUE(CreaFileDXF(w, {}, true));
        return rt::map_path(Disegno.PercorsoDXF);
    }

    prova::CorsaSbalzoAng corsa;
    RiverificaSbalzoAng riverifica;
    IngressoTavolaSbalzoAng in;
    TavolaSbalzoAng tavola;
    std::array<double, 4> estensioni{};
    platform::Surface pic{1200, 800};
    drawing_test::FinestraProva w;
};

TEST_F(TavolaSbalzoAngTest, PlanLeaderFanAndSchedule) {
    Calcola(0);
    Disegna();
    ASSERT_EQ(tavola.Errore, "");
    const RisultatiSbalzoAng& r = riverifica.Risultati;
    const DatiSbalzoAng& d = corsa.Dati;
    EXPECT_DOUBLE_EQ(tavola.S, r.LatoSbalzoAngolo + 6.1 * d.InterasseTravetti);
    EXPECT_DOUBLE_EQ(tavola.XSpigolo, -tavola.S);
    EXPECT_DOUBLE_EQ(tavola.YSpigolo, tavola.S / 2);
    EXPECT_DOUBLE_EQ(tavola.AltezzaUtileSbalzo, d.AltezzaSbalzo - d.Copriferro);
    EXPECT_DOUBLE_EQ(tavola.AltezzaUtileSolaio, d.AltezzaSolaio - d.Copriferro);
    // Nine fan bars: nine dots on the leader, the label "Pos a-b" with b = a + 4.
    const int N = tavola.NumFerriVentaglio, a = tavola.NumFerriSup + tavola.NumFerriInf + 1;
    ASSERT_EQ(N, 9);
    EXPECT_EQ(tavola.Richiamo.Punti.size(), 9u);
    EXPECT_EQ(tavola.Richiamo.Etichetta.rfind("Pos " + std::to_string(a) + "-" + std::to_string(a + 4) + " ", 0), 0u)
        << tavola.Richiamo.Etichetta;
    // Every fan bar ends on the counterweight beam's axis, u + v = 2T, T = L + (Lc + bc − c)/(2√2),
    // within its length.
    ASSERT_EQ(tavola.FerriVentaglio.size(), 9u);
    const double T = d.LuceSbalzo + (r.LunghezzaTraveContrappeso + r.BaseTraveContrappeso - d.Copriferro) / (2 * r2);
    for (const auto& s : tavola.FerriVentaglio) {
        EXPECT_NEAR((s.b.u + s.b.v - 2 * T) / r2, 0, 0.5) << s.b.u << " " << s.b.v;
        EXPECT_LE(std::abs(s.b.u - s.b.v) / r2, r.LunghezzaTraveContrappeso / 2.0);
    }
    // Five schedule rows under six rules; each shape inside its own row with its texts.
    const TabellaVentaglio& tb = tavola.Tabella;
    ASSERT_EQ(tb.Righe.size(), 5u);
    EXPECT_EQ(tb.YRighe.size(), 6u);
    for (const auto& riga : tb.Righe) {
        EXPECT_LT(riga.YForma, riga.YAlto);
        EXPECT_GT(riga.YForma - r.AltezzaInternaSbalzo, riga.YBasso);
        EXPECT_GT(riga.YTesti, riga.YBasso);
        EXPECT_LT(riga.YTesti + in.AltTesto, riga.YAlto);
    }
    EXPECT_EQ(tb.Righe.back().Ferri.substr(0, 1), "1");
    EXPECT_EQ(tb.Righe.front().Ferri.substr(0, 1), "2");
    // The section's dots: one scale unit in from the stirrup of the beam at 1:20.
    EXPECT_EQ(static_cast<int>(tavola.Sezione.FerriSup.size()), tavola.NumFerriSup);
    EXPECT_EQ(static_cast<int>(tavola.Sezione.FerriInf.size()), tavola.NumFerriInf);
    // The stirrup's developed length is the block's, the editor's and the bill's: two legs,
    // 2 (B − 2c) + 2 (H − 2c), and two hooks of the layout's 10.
    EXPECT_EQ(tavola.Staffa.LunghezzaSviluppata,
              std::lround(2 * (r.BaseTraveContrappeso - 2 * d.Copriferro) + 2 * (d.AltezzaSolaio - 2 * d.Copriferro) + 2 * 10));
    // Nothing drawn without a re-check.
    IngressoTavolaSbalzoAng vuoto = in;
    vuoto.Risultati = nullptr;
    EXPECT_NE(Esegui_Dis_e_Dxf_SbalzoAng(vuoto).Errore, "");
}

// The stirrup writes the block's developed length, whatever its drawn bend and hooks: B′ 2.5·30,
// H′ 2.5·24, c 2 and hooks of 10 give 2·26 + 2·20 + 20 = 112.
TEST_F(TavolaSbalzoAngTest, StaffaSviluppata) {
    Disegno.PicDisegno = &pic;
    SezioneContrappesoTavola s;
    s.Base = 75, s.Altezza = 60, s.Copriferro = 2, s.Scala = 2.5, s.RaggioPiega = 1, s.Uncino = 6;
    s.LunghezzaStaffa = 2 * 26 + 2 * 20 + 2 * 10;
    s.AltTesto = s.AltQuote = 8;
    const MisureStaffaContrappeso m = DisegnaStaffaContrappeso(s, 0, 0);
    EXPECT_EQ(m.LunghezzaSviluppata, 112);
    EXPECT_EQ(m.TestoLT, "LT=112");
    EXPECT_EQ(rt::trim(m.Larghezza), "26");
    EXPECT_EQ(rt::trim(m.Altezza), "20");
}

int Conta(const std::vector<std::string>& v, const std::string& inizio) {
    int n = 0;
    for (const auto& x : v) n += x.rfind(inizio, 0) == 0 ? 1 : 0;
    return n;
}

std::vector<double> Numeri(const std::string& riga) {
    std::istringstream in(riga);
    std::string tipo;
    in >> tipo;
    std::vector<double> v;
    for (std::string s; in >> s;) {
        try {
            std::size_t k = 0;
            v.push_back(std::stod(s, &k));
            if (k != s.size()) v.pop_back();
        } catch (...) {
        }
    }
    return v;
}

TEST_F(TavolaSbalzoAngTest, DxfReadByEzdxfCountedByGroup) {
    std::vector<std::string> intestazioni;
    for (int metodo : {0, 1}) {
        Calcola(metodo);
        const std::filesystem::path f = Dxf();
        ASSERT_EQ(tavola.Errore, "");
        const std::vector<std::string> righe = drawing_test::righe(rt::read_file(f));
        // The header, the line-type table and the end: the same bytes for every project.
        std::string intestazione;
        std::size_t k = 0;
        for (; k < righe.size() && rt::trim(righe[k]) != "ENTITIES"; ++k) intestazione += righe[k] + "\n";
        ASSERT_LT(k, righe.size());
        intestazioni.push_back(intestazione);
        ASSERT_GE(righe.size(), 12u);
        EXPECT_EQ(rt::trim(righe[0]), "0");
        EXPECT_EQ(righe[1], "SECTION");
        EXPECT_EQ(righe[3], "HEADER");
        EXPECT_EQ(righe[5], "$LTSCALE");
        EXPECT_EQ(righe[7], "0.2000");
        EXPECT_EQ(rt::trim(righe[righe.size() - 1]), "EOF");

        const drawing_test::LetturaDxf l = drawing_test::leggi_dxf(f);
        ASSERT_TRUE(l.ok) << l.errors;
        // The five line types as the file defines them.
        for (const char* t : {"LTYPE CONTINUOUS|Solid line|", "LTYPE ACAD_ISO03W100|Tratto ISO Spazio __    __    __    __    __|",
                              "LTYPE ACAD_ISO10W100|Tratto ISO Punto __ . __ . __ . __ . __ . __ .|",
                              "LTYPE ACAD_ISO11W100|Due tratti ISO Punto __ __ . __ __ . __ __ . __|",
                              "LTYPE ACAD_ISO12W100|Tratto ISO Due punti __ . . __ . . __ . . __ .|"})
            EXPECT_EQ(Conta(l.entities, t), 1) << t;

        const RisultatiSbalzoAng& r = riverifica.Risultati;
        const DatiSbalzoAng& d = corsa.Dati;
        const int NS = tavola.NumFerriSup, NI = tavola.NumFerriInf, N = tavola.NumFerriVentaglio;
        const int righe_tab = N / 2 + 1;
        // Dots: the leader's N, the distribution bars' marker ((L − b/2 − c) \ s), the edge bars'
        // one, the mesh's two, the section's bars.
        const long s = r.PassoRipartizione;
        const long punti_rip = std::lround(d.LuceSbalzo - d.BaseTraveBordo / 2 - d.Copriferro) / s;
        EXPECT_EQ(Conta(l.entities, "POLYLINE "), N + punti_rip + 1 + 2 + NS + NI);
        // Texts: the title, 12 dimensions, the two letters A, the four labels of the plan, four
        // on each beam bar's detail, seven in each schedule row, the section's title, its two
        // dimensions and its two layers, the stirrup's four.
        EXPECT_EQ(Conta(l.entities, "TEXT "), 1 + 12 + 2 + 4 + 4 * (NS + NI) + 7 * righe_tab + 5 + 4);
        // The bars in plan, red: the beam's, the block's stirrups (as many as its label counts:
        // the block runs from P to Lt − P, P = (Bt − 2c)/2 + √2 (b − 2c)/2, one every spacing
        // and one more), the fan's.
        const double Pb = (r.BaseTraveContrappeso - 2 * d.Copriferro) / 2 + r2 * (d.BaseTraveBordo - 2 * d.Copriferro) / 2;
        const long staffe = static_cast<long>(std::floor((r.LunghezzaTraveContrappeso - 2 * Pb) /
                                                         corsa.Armature.Staffe.PasBloc(1))) + 1;
        const double S = tavola.S, xs = tavola.XSpigolo, ys = tavola.YSpigolo;
        int rossi_pianta = 0, rossi_tabella = 0;
        const TabellaVentaglio& tb = tavola.Tabella;
        for (const std::string& e : l.entities) {
            const std::vector<double> n = Numeri(e);
            if (e.rfind("LINE ", 0) != 0 || n.size() < 5 || n[0] != 1) continue;
            const auto in_pianta = [&](double x, double y) {
                const double u = x - xs, v = ys - y;
                return u >= -1e-6 && v >= -1e-6 && u <= S + 1e-6 && v <= S + 1e-6 && u + v <= 1.5 * S;
            };
            const auto in_tabella = [&](double x, double y) {
                return x >= tb.XInizio - 1e-6 && x <= tb.XFine + 1e-6 && y <= tb.YInizio + 1e-6 && y >= tb.YFine - 1e-6;
            };
            if (in_pianta(n[1], n[2]) && in_pianta(n[3], n[4])) ++rossi_pianta;
            if (in_tabella(n[1], n[2]) && in_tabella(n[3], n[4])) ++rossi_tabella;
        }
        EXPECT_EQ(rossi_pianta, NS + NI + staffe + N);
        EXPECT_EQ(rossi_tabella, 4 * righe_tab);
        // Section A-A, drawn 2.5 times larger, dimensions the beam's own width and depth.
        ASSERT_FALSE(tavola.Sezione.FerriInf.empty());
        const auto [xf, yf] = tavola.Sezione.FerriInf.front();
        std::vector<std::string> quote_sezione;
        for (const std::string& e : l.entities) {
            const std::vector<double> n = Numeri(e);
            if (e.rfind("TEXT ", 0) != 0 || n.size() < 3) continue;
            if (n[1] > xf - 150 && n[1] < xf + 2.5 * r.BaseTraveContrappeso && n[2] > yf - 80 && n[2] < yf + 2.5 * d.AltezzaSolaio)
                quote_sezione.push_back(e.substr(e.rfind(' ') + 1));
        }
        EXPECT_NE(std::find(quote_sezione.begin(), quote_sezione.end(), rt::number_text(r.BaseTraveContrappeso)), quote_sezione.end());
        EXPECT_NE(std::find(quote_sezione.begin(), quote_sezione.end(), rt::number_text(d.AltezzaSolaio)), quote_sezione.end());
        EXPECT_EQ(std::find(quote_sezione.begin(), quote_sezione.end(), rt::number_text(2.5 * d.AltezzaSolaio)), quote_sezione.end());
        // Every entity's points inside the sheet's extents (drawing y is the negated view y).
        for (const std::string& e : l.entities) {
            const std::vector<double> n = Numeri(e);
            std::vector<std::pair<double, double>> q;
            if (e.rfind("LINE ", 0) == 0 && n.size() >= 5) q = {{n[1], n[2]}, {n[3], n[4]}};
            else if ((e.rfind("TEXT ", 0) == 0 || e.rfind("ARC ", 0) == 0) && n.size() >= 3) q = {{n[1], n[2]}};
            else if (e.rfind("VERTEX ", 0) == 0 && n.size() >= 2) q = {{n[0], n[1]}};
            for (const auto& [x, y] : q) {
                EXPECT_GE(x, estensioni[0] - 1e-6) << e;
                EXPECT_LE(x, estensioni[1] + 1e-6) << e;
                EXPECT_GE(-y, estensioni[2] - 1e-6) << e;
                EXPECT_LE(-y, estensioni[3] + 1e-6) << e;
            }
        }
    }
    EXPECT_EQ(intestazioni[0], intestazioni[1]);
}

}  // namespace
}  // namespace dunor
