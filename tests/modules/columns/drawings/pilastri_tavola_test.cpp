// The columns' construction drawing through the shared passes, read back from the display list
// and from the DXF: the elevation per storey (faces, band lines, marker), the bars in
// construction form (cranks on the cover lines, hooks toward the axis, laps or stops with a leg
// under a narrower storey), every stirrup of every block at its place and shortened through the
// band of a narrowing, the sections with their dots and ties, the bar list with its lengths, the
// weight of the stirrups by the blocks' counts checked by hand, and the same DXF for two window
// sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "common/drawing/display_list.h"
#include "common/drawing/posa_testo.h"
#include "common/drawing/dxf.h"
#include "common/drawing/record_dis.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/vista_tavola.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "modules/columns/drawings/pilastri_tavola.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/common/bars/etichette_prova.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }
constexpr double kC = 3, kAncor = 60, kAncStaf = 10, kTrave = 40;

// A stack of storeys of the bases given, 30 deep, aligned on `filo`; n bars a storey ("nø16"),
// stirrups ø8/18; a storey, the blocks given as (from its foot, length, spacing, first offset),
// across the storey's cover lines.
struct Pila {
    DatiPilastri d;
    StatoPilastrata s;
    TelaioPilastri t;
    StatoArmature a;
    OpzioniTavolaPilastri o;
    struct Blocco {
        double da, lunghezza, passo, primo;
    };
    Pila(int piani, double H1, double H, const std::vector<double>& basi, const std::vector<Blocco>& blocchi,
         int barre = 8, int filo = kFiloSinistra) {
        d.NumPiani = piani;
        d.QuotaPrimoPiano = H1;
        d.Interpiano = H;
        s = PilastrataVuota(d);
        for (int i = 1; i <= piani; ++i) {
            s.QuotaPiano[u(i + 1)] = s.QuotaPiano[u(i)] + AltezzaPiano(d, i);
            s.BaseSez[u(i)] = basi[u(i - 1)];
            s.AltezzaSez[u(i)] = 30;
            s.NumFerriLiv[u(i)] = barre;
            s.StringaFerri[u(i)] = std::to_string(barre) + std::string(rt::kDiameterSign) + "16";
            s.FiStaffe[u(i)] = 8;
            s.PassoStaffe[u(i)] = 18;
        }
        t = TelaioPilastrata(s, filo);
        a.Ferri.Dimensiona(piani, 3);
        a.Staffe.Dimensiona(std::max<int>(1, piani * static_cast<int>(blocchi.size())));
        for (int i = 1; i <= piani; ++i) {
            for (const Blocco& b : blocchi) {
                const int j = ++a.NumStaffe;
                const double y0 = t.Piede[u(i)];
                a.Staffe.XVerticeBlocco(j, 1) = a.Staffe.XVerticeBlocco(j, 2) = t.Sinistra[u(i)] + kC;
                a.Staffe.XVerticeBlocco(j, 3) = a.Staffe.XVerticeBlocco(j, 4) = t.Destra[u(i)] - kC;
                a.Staffe.YVerticeBlocco(j, 1) = a.Staffe.YVerticeBlocco(j, 3) = y0 + b.da;
                a.Staffe.YVerticeBlocco(j, 2) = a.Staffe.YVerticeBlocco(j, 4) = y0 + b.da + b.lunghezza;
                a.Staffe.PasBloc(j) = b.passo;
                a.Staffe.DistPrimaStaffa(j) = b.primo;
                a.Staffe.FiBloc(j) = 8;
                a.Staffe.FontStafDim(j) = 8;
                a.Staffe.FontPosDimBlocco(j) = 7;
                a.Staffe.TestoBlocco(j) = "3 ø8/18";
                a.Staffe.YEtichettaBlocco(j) = y0 + b.da + b.lunghezza / 2;
            }
        }
        a.NumFerri = piani;
        o.Copriferro = kC;
        o.Interpiano = H;
        o.AncorDiritto = kAncor;
        o.AncStaf = kAncStaf;
        o.FiloFisso = filo;
    }
};

struct Linea {
    double x1, y1, x2, y2;
    int colore;
};

class TavolaPilastriPasso : public drawing_test::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
        Percorsi.NomeFileBase = "Torre.v2";
        std::filesystem::create_directories(rt::map_path("C:\\Dunor\\Lavori\\Img"));
        std::filesystem::create_directories(doc());
        separatore_ = rt::decimal_separator();
        rt::set_decimal_separator(',');
    }
    void TearDown() override {
        rt::set_decimal_separator(separatore_);
        DrawingTest::TearDown();
    }
    char separatore_ = ',';
    // The recording pass and the DXF in a window w × h; the drawing's own record.
    TavolaPilastri Passo(const Pila& p, int w = 1200, int h = 800) {
        platform::Surface pic(w, h);
        drawing_test::FinestraProva f;
        f.larghezza = w, f.altezza = h;
        TavolaPilastri r;
        f.disegno = [&] { r = DisegnaTavolaPilastri(p.s, p.t, p.a, p.o); };
        const auto settaggio = [&] {
            const VistaTavola v = SettaggioVista(w, h, 17, 17);
            pic.resize(static_cast<int>(v.PicLarghezza), static_cast<int>(v.PicAltezza));
            Vista.XOrigineSalv = v.XOrigineSalv;
            Vista.YOrigineSalv = v.YOrigineSalv;
        };
        EXPECT_TRUE(PredisposizioneDisegni(f, pic, settaggio));
        lista = LeggiDisplayList();
        linee.clear();
        for (const RecordDis& x : lista)
            if (tipo_record(x) == "Linea") linee.push_back({x.XInizio, x.YInizio, x.XFine, x.YFine, x.Colore});
        EXPECT_TRUE(CreaFileDXF(f));
        return r;
    }
    std::filesystem::path doc() const { return rt::map_path("C:\\Dunor\\Lavori\\Doc"); }
    // The segments of colour c between the two points, either way round.
    int segmenti(double x1, double y1, double x2, double y2, int c) const {
        // The list keeps its coordinates in single precision.
        const auto eq = [](double a, double b) { return std::fabs(a - b) < 1e-3; };
        return static_cast<int>(std::count_if(linee.begin(), linee.end(), [&](const Linea& l) {
            return l.colore == c && ((eq(l.x1, x1) && eq(l.y1, y1) && eq(l.x2, x2) && eq(l.y2, y2)) ||
                                     (eq(l.x1, x2) && eq(l.y1, y2) && eq(l.x2, x1) && eq(l.y2, y1)));
        }));
    }
    std::vector<RecordDis> di_tipo(const std::string& tipo) const {
        std::vector<RecordDis> v;
        for (const RecordDis& x : lista)
            if (tipo_record(x) == tipo) v.push_back(x);
        return v;
    }
    std::vector<std::string> testi() const {
        std::vector<std::string> v;
        for (const RecordDis& x : di_tipo("Testo")) v.push_back(rt::trim(x.Stringa));
        return v;
    }
    bool ha_testo(const std::string& t) const {
        const auto v = testi();
        return std::find(v.begin(), v.end(), t) != v.end();
    }
    std::vector<RecordDis> lista;
    std::vector<Linea> linee;
};

constexpr int kC2 = kColoreContornoTavolaPilastri, kC12 = kColoreFerriTavolaPilastri;

// Three storeys 40, 30, 30 wide on the left faces' line, 8 bars each, three blocks a storey:
// 0 … 60 at 10 (7 stirrups), 60 … 200 at 18 from 7 (1 + ⌊140/18⌋ = 8), 200 … 260 at 0 (one
// stirrup, never a loop). Counted against the stack: per storey its two faces, four band lines
// and marker; per block its stirrups at their heights; per section its outline, the stirrup's
// four sides and two legs, its dots and ties; the bar list; then the DXF with the list's lines
// and texts in their colours, every entity on layer "0".
TEST_F(TavolaPilastriPasso, ElementiContatiSullaPila) {
    const Pila p(3, 320, 300, {40, 30, 30}, {{0, 60, 10, 0}, {60, 140, 18, 7}, {200, 60, 0, 0}});
    const TavolaPilastri r = Passo(p);
    const TelaioPilastri& t = p.t;
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const double ft = t.Piede[u(i + 1)] - kTrave;
        const double R = t.Destra[u(i)], L = t.Sinistra[u(i)];
        const double R2 = t.Destra[u(std::min(i + 1, 3))], L2 = t.Sinistra[u(std::min(i + 1, 3))];
        EXPECT_EQ(segmenti(R, t.Piede[u(i)], R, ft, kC2), 1);
        EXPECT_EQ(segmenti(L, t.Piede[u(i)], L, ft, kC2), 1);
        EXPECT_EQ(segmenti(R, ft, R + 100, ft, kC2), 1);
        EXPECT_EQ(segmenti(L, ft, L - 100, ft, kC2), 1);
        EXPECT_EQ(segmenti(R2, ft + kTrave, R + 100, ft + kTrave, kC2), 1);
        EXPECT_EQ(segmenti(L2, ft + kTrave, L - 100, ft + kTrave, kC2), 1);
        // The marker at the floor's top, left of the column.
        const double xm = L - 90, ym = ft + kTrave;
        EXPECT_EQ(segmenti(xm, ym, xm + 4, ym + 6, kC2) + segmenti(xm, ym, xm - 4, ym + 6, kC2) +
                      segmenti(xm + 26, ym + 6, xm - 4, ym + 6, kC2),
                  3);
        // Every stirrup of its blocks at y0 + offset + k·p, k < 1 + ⌊L/p⌋ (one for a spacing of 0).
        for (int b = 0; b < 3; ++b) {
            const int j = 3 * (i - 1) + b + 1;
            const double y0 = p.a.Staffe.YVerticeBlocco(j, 1), passo = p.a.Staffe.PasBloc(j);
            const int attese = passo > 0 ? 1 + static_cast<int>(std::floor(p.a.Staffe.YVerticeBlocco(j, 2) - y0) / passo) : 1;
            EXPECT_EQ(r.StaffeBlocco[u(j)], attese) << j;
            for (int k = 0; k < attese; ++k) {
                const double y = y0 + p.a.Staffe.DistPrimaStaffa(j) + k * passo;
                EXPECT_EQ(segmenti(L + kC, y, R - kC, y, kC12), 1) << j << " " << k;
            }
        }
        // The section at F(i) + (Interpiano − t)/2: outline, stirrup, 8 dots; 8 bars in 30 × 30
        // take no mid-height pair and two straight ties (k = 2, 3).
        const double xs = t.XFacciaDestra + 150, ys = t.Piede[u(i)] + (300 - kTrave) / 2;
        const double B = p.s.BaseSez[u(i)];
        EXPECT_DOUBLE_EQ(r.Piani[u(i)].YSezione, ys);
        EXPECT_EQ(segmenti(xs, ys, xs + B, ys, kC2) + segmenti(xs + B, ys, xs + B, ys + 30, kC2) +
                      segmenti(xs + B, ys + 30, xs, ys + 30, kC2) + segmenti(xs, ys + 30, xs, ys, kC2),
                  4);
        EXPECT_EQ(segmenti(xs + kC, ys + kC, xs + B - kC, ys + kC, kC12), 1);
        EXPECT_EQ(segmenti(xs + B - kC, ys + 30 - kC, xs + kC, ys + 30 - kC, kC12), 1);
        EXPECT_EQ(r.Piani[u(i)].Pallini, 8);
        EXPECT_EQ(r.Piani[u(i)].Legature, 2);
        EXPECT_EQ(r.Piani[u(i)].Chevron, 0);
        // Two intermediate bars along the base (8 / 2 − 2).
        EXPECT_EQ(r.Piani[u(i)].FerriIntermedi, 2);
    }
    // Dots: 8 a storey; arcs: 2 hooks at the roof, 2 at the starters, 2 a straight tie in the
    // section and 2 in its detail.
    EXPECT_EQ(di_tipo("Cerchio").size(), 24u);
    EXPECT_EQ(di_tipo("Arco").size(), 4u + 3u * (2 * 2 + 2));
    // The markers: the three floors' and the foot's.
    ASSERT_EQ(r.Quote.size(), 4u);
    EXPECT_EQ(r.Quote[0].testo, "3,20");
    EXPECT_EQ(r.Quote[2].testo, "9,20");
    EXPECT_EQ(r.Quote[3].testo, "0,00");
    // The bar list: the storeys' strings and lengths h + AncorDiritto, the top one h − c.
    EXPECT_EQ(r.Piani[1].TestoDistinta, "8ø16  L=380");
    EXPECT_EQ(r.Piani[2].TestoDistinta, "8ø16  L=360");
    EXPECT_EQ(r.Piani[3].TestoDistinta, "8ø16  L=297");
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(ha_testo(r.Piani[u(i)].TestoDistinta)) << i;

    // The DXF, named after the project: its lines and texts those of the list, by colour.
    const std::filesystem::path f = doc() / "Torre.v2.dxf";
    ASSERT_TRUE(std::filesystem::exists(f));
    etichette_test::NessunTestoSuLinee(f, "pilastri-tavola.png");
    const drawing_test::LetturaDxf l = drawing_test::leggi_dxf(f);
    ASSERT_TRUE(l.ok) << l.errors;
    std::vector<std::string> testi_dxf;
    int linee_dxf[4] = {0, 0, 0, 0}, archi = 0, punti = 0;
    for (const std::string& e : l.entities) {
        std::istringstream in(e);
        std::string k;
        int c = -1;
        in >> k >> c;
        if (k == "LINE" && c >= 0 && c < 4) ++linee_dxf[c];
        if (k == "ARC") ++archi;
        if (k == "POLYLINE") ++punti;
        if (k == "TEXT") {
            double x, y, h, a;
            in >> x >> y >> h >> a;
            std::string resto;
            std::getline(in, resto);
            testi_dxf.push_back(rt::trim(resto));
        }
    }
    const auto linee_di = [&](int c) {
        return static_cast<int>(std::count_if(linee.begin(), linee.end(), [&](const Linea& x) { return x.colore == c; }));
    };
    EXPECT_EQ(linee_dxf[2], linee_di(kC2));
    EXPECT_EQ(linee_dxf[1], linee_di(kC12));
    EXPECT_EQ(linee_dxf[0] + linee_dxf[3], 0);
    EXPECT_EQ(archi, static_cast<int>(di_tipo("Arco").size()));
    EXPECT_EQ(punti, 24);
    EXPECT_EQ(testi_dxf.size(), di_tipo("Testo").size());
    for (int i = 1; i <= 3; ++i) {
        std::string atteso = r.Piani[u(i)].TestoDistinta;
        atteso.replace(atteso.find("ø"), std::string("ø").size(), "%%c");
        EXPECT_NE(std::find(testi_dxf.begin(), testi_dxf.end(), atteso), testi_dxf.end()) << atteso;
    }
    // Layer "0" for every entity: group 8 of the file, read as pairs.
    const std::vector<std::string> righe = drawing_test::righe(rt::read_file(f));
    int entita = 0, sullo_zero = 0;
    for (std::size_t k = 0; k + 1 < righe.size(); k += 2) {
        const std::string g = rt::trim(righe[k]), v = rt::trim(righe[k + 1]);
        if (g == "0" && v != "SECTION" && v != "ENDSEC" && v != "EOF") ++entita;
        if (g == "8") sullo_zero += v == "0" ? 1 : -1000;
    }
    EXPECT_GT(entita, 0);
    EXPECT_EQ(sullo_zero, entita);
}

// The bars in construction form on a stack narrowing from 60 to 30 and then 30, by each fixed
// line: the corner bars on the cover lines cranked to the next storey's, hooked toward the axis
// at the roof and at the starters; the intermediate bars of storey 1 (x = R − c − k (B − 2c)/3)
// that fall outside storey 2's cover lines stop a cover under its top with a leg of B/2 toward
// the axis, the others lap AncorDiritto; in the top storey all end straight at the roof less c.
TEST_F(TavolaPilastriPasso, FerriConPiegheSormontiERiprese) {
    for (int filo : {kFiloSinistra, kFiloCentrale, kFiloDestra}) {
        SCOPED_TRACE(filo);
        const Pila p(3, 320, 300, {60, 30, 30}, {{60, 140, 18, 0}}, 8, filo);
        const TavolaPilastri r = Passo(p);
        const TelaioPilastri& t = p.t;
        const double F2 = t.Piede[2], F4 = t.Piede[4];
        // Corner cranks of storey 1 into storey 2's cover lines.
        EXPECT_EQ(segmenti(t.Destra[1] - kC, F2 - kTrave, t.Destra[2] - kC, F2, kC12), 1);
        EXPECT_EQ(segmenti(t.Sinistra[1] + kC, F2 - kTrave, t.Sinistra[2] + kC, F2, kC12), 1);
        // The hooks at the roof: half circles of 2 centred 2 toward the axis, 2 + c under the top.
        std::vector<RecordDis> archi = di_tipo("Arco");
        const auto arco_a = [&](double x, double y) {
            return std::count_if(archi.begin(), archi.end(), [&](const RecordDis& a) {
                return std::fabs(a.XInizio - x) < 1e-3 && std::fabs(a.YInizio - y) < 1e-3 && std::fabs(a.Raggio - 2) < 1e-6;
            });
        };
        EXPECT_EQ(arco_a(t.Destra[3] - kC - 2, F4 - kC - 2), 1);
        EXPECT_EQ(arco_a(t.Sinistra[3] + kC + 2, F4 - kC - 2), 1);
        const double yb = t.YBasePilastro - kTrave;
        EXPECT_EQ(arco_a(t.XFacciaDestra - kC - 2, yb - 83), 1);
        EXPECT_EQ(arco_a(t.Sinistra[1] + kC + 2, yb - 83), 1);
        // Storey 1's intermediate bars: x = R − 3 − 54k/3, k = 1, 2.
        int fermati = 0;
        for (int k = 1; k <= 2; ++k) {
            const double x = t.Destra[1] - kC - k * 54.0 / 3;
            const bool fuori = x < t.Sinistra[2] + kC || x > t.Destra[2] - kC;
            if (fuori) {
                ++fermati;
                const double verso = x < t.Sinistra[2] + kC ? 1 : -1;
                EXPECT_EQ(segmenti(x, t.Piede[1], x, F2 - kC, kC12), 1) << k;
                EXPECT_EQ(segmenti(x, F2 - kC, x + verso * 30, F2 - kC, kC12), 1) << k;
            } else {
                EXPECT_EQ(segmenti(x, t.Piede[1], x, F2 + kAncor, kC12), 1) << k;
            }
        }
        EXPECT_EQ(r.Piani[1].FerriFermati, fermati);
        // 60 → 30 (bars at 21 and 39 of 0 … 60): the left faces' line leaves the one at 39 out
        // (past 27), the right faces' line the one at 21 (before 33), the axes' line neither
        // (18 … 42 holds both).
        EXPECT_EQ(fermati, filo == kFiloCentrale ? 0 : 1);
        // Storey 2 (30 under 30) laps both; the top storey ends both straight at the roof less c.
        EXPECT_EQ(r.Piani[2].FerriFermati, 0);
        for (int k = 1; k <= 2; ++k) {
            const double x = t.Destra[3] - kC - k * 24.0 / 3;
            EXPECT_EQ(segmenti(x, t.Piede[3], x, F4 - kC, kC12), 1) << k;
        }
    }
}

// A lap that reaches the top storey ends where the top storey's own bars do, a cover under the
// roof: with the anchorage at the stack's bound (299 on storeys of 300) storey 2's intermediate
// bars stop at the roof less c and its bar list gives 300 + 300 − c, where they ran 1 cm under
// the roof; storey 1's lap, inside storey 2, stays whole.
TEST_F(TavolaPilastriPasso, SormontoNellUltimoPianoFinoAlCopriferro) {
    Pila p(3, 320, 300, {30, 30, 30}, {{60, 140, 18, 0}});
    p.o.AncorDiritto = 299;
    const TavolaPilastri r = Passo(p);
    const TelaioPilastri& t = p.t;
    for (int k = 1; k <= 2; ++k) {
        const double x1 = t.Destra[1] - kC - k * 24.0 / 3, x2 = t.Destra[2] - kC - k * 24.0 / 3;
        EXPECT_EQ(segmenti(x1, t.Piede[1], x1, t.Piede[2] + 299, kC12), 1) << k;
        EXPECT_EQ(segmenti(x2, t.Piede[2], x2, t.Piede[4] - kC, kC12), 1) << k;
        EXPECT_EQ(segmenti(x2, t.Piede[2], x2, t.Piede[3] + 299, kC12), 0) << k;
    }
    EXPECT_EQ(r.Piani[1].TestoDistinta, "8ø16  L=619");
    EXPECT_EQ(r.Piani[2].TestoDistinta, "8ø16  L=597");
    EXPECT_EQ(r.Piani[3].TestoDistinta, "8ø16  L=297");
}

// A block entering the band over a storey whose upper neighbour is 10 narrower: its stirrups
// follow the crank, shortened by 10 at the band's top (left faces' line: at the right end; axes:
// 5 at each end; right faces': at the left end), by 5 halfway up the band, whole below it.
TEST_F(TavolaPilastriPasso, StaffeAccorciateNellaFasciaDelSolaio) {
    for (int filo : {kFiloSinistra, kFiloCentrale, kFiloDestra}) {
        SCOPED_TRACE(filo);
        const Pila p(2, 300, 300, {40, 30}, {{220, 80, 20, 0}}, 4, filo);
        Passo(p);
        const double x1 = p.a.Staffe.XVerticeBlocco(1, 1), x2 = p.a.Staffe.XVerticeBlocco(1, 3);
        const double y0 = p.t.Piede[1] + 220;
        const auto accorciata = [&](double y, double d) {
            const double a = filo == kFiloDestra ? d : filo == kFiloCentrale ? d / 2 : 0;
            const double b = filo == kFiloSinistra ? d : filo == kFiloCentrale ? d / 2 : 0;
            return segmenti(x1 + a, y, x2 - b, y, kC12);
        };
        EXPECT_EQ(accorciata(y0, 0), 1);        // 80 under the top: below the band
        EXPECT_EQ(accorciata(y0 + 40, 0), 1);   // the band's underside
        EXPECT_EQ(accorciata(y0 + 60, 5), 1);   // halfway up the band
        EXPECT_EQ(accorciata(y0 + 80, 10), 1);  // the band's top
    }
}

// The edge cases of the drawing: 4 bars give no intermediate bars, no ties, no details; one
// storey one marker with its height in metres, "0,00", the bar list one line of H − c; block 2
// with its position shown after 6 bar records labelled "Pos.8".
TEST_F(TavolaPilastriPasso, CasiLimite) {
    Pila p(1, 320, 300, {30}, {{0, 60, 10, 0}, {60, 140, 18, 7}}, 4);
    p.a.NumFerri = 6;
    p.a.Staffe.MostraPosStaf(2) = 1;
    p.a.Staffe.XEtichettaPosBlocco(2) = 500;
    const TavolaPilastri r = Passo(p);
    EXPECT_EQ(r.Piani[1].FerriIntermedi, 0);
    EXPECT_EQ(r.Piani[1].Pallini, 4);
    EXPECT_EQ(r.Piani[1].Legature + r.Piani[1].Chevron, 0);
    EXPECT_EQ(di_tipo("Arco").size(), 4u);  // the two hooks at the roof, the two at the starters
    ASSERT_EQ(r.Quote.size(), 2u);
    EXPECT_EQ(r.Quote[0].testo, "3,20");
    EXPECT_EQ(r.Quote[1].testo, "0,00");
    EXPECT_DOUBLE_EQ(r.Piani[1].LunghezzaDistinta, 320 - kC);
    EXPECT_EQ(r.Piani[1].TestoDistinta, "4ø16  L=317");
    EXPECT_TRUE(ha_testo("Pos.8"));
    EXPECT_FALSE(ha_testo("Pos.7"));
    // A section without ties has no tie lengths among its texts: the shape's four texts, the
    // section's size and string only.
    EXPECT_TRUE(ha_testo("30x30"));
    EXPECT_TRUE(ha_testo("ø8 L=116"));
}

// The weight of the drawing: each storey's stirrups by its blocks' counts (a storey 300 high,
// 30 × 30, ends at 10 and 18 in the middle: 7 + 8 + 10 = 25, where (300 − 40)/18 gives 14) of
// Ls = 2 (30 + 30) − 8·3 + 2·10 = 116 cm, and the bar list's 4ø16 over 300 − 3, by hand.
TEST_F(TavolaPilastriPasso, PesoDelleStaffeDaiBlocchi) {
    const Pila p(1, 300, 300, {30}, {{0, 60, 10, 0}, {60, 140, 18, 0}, {200, 90, 10, 0}}, 4);
    const TavolaPilastri r = Passo(p);
    EXPECT_EQ(r.StaffeBlocco[1] + r.StaffeBlocco[2] + r.StaffeBlocco[3], 25);
    EXPECT_EQ(r.Piani[1].Staffe, 25);
    EXPECT_DOUBLE_EQ(r.Piani[1].LunghezzaStaffa, 116);
    const double ro = 0.007845, a8 = std::numbers::pi * 0.64 / 4, a16 = std::numbers::pi * 2.56 / 4;
    const double atteso = 25 * 116 * a8 * ro + 297 * 4 * a16 * ro;  // 11.44 + 18.74 kg
    EXPECT_NEAR(r.PesoTotaleFerri, atteso, 1e-6 * atteso);
}

// The stirrups of a block at their heights: from the first corner plus the offset, one a spacing.
TEST_F(TavolaPilastriPasso, QuoteDelleStaffe) {
    const Pila p(1, 300, 300, {30}, {{40, 36, 12, 2}, {100, 50, -3, 5}});
    EXPECT_EQ(QuoteStaffeBloccoPilastri(p.a.Staffe, 1),
              (std::vector<double>{p.t.Piede[1] + 42, p.t.Piede[1] + 54, p.t.Piede[1] + 66, p.t.Piede[1] + 78}));
    EXPECT_EQ(QuoteStaffeBloccoPilastri(p.a.Staffe, 2), (std::vector<double>{p.t.Piede[1] + 105}));
}

// The drawing is in units of the structure: two window sizes write the same DXF, byte for byte.
TEST_F(TavolaPilastriPasso, DxfUgualeConFinestreDiverse) {
    const Pila p(2, 320, 300, {40, 30}, {{0, 60, 10, 0}, {60, 200, 18, 7}}, 12);
    Passo(p, 1200, 800);
    const std::string primo = rt::read_file(doc() / "Torre.v2.dxf");
    Passo(p, 700, 1000);
    EXPECT_FALSE(primo.empty());
    EXPECT_EQ(rt::read_file(doc() / "Torre.v2.dxf"), primo);
}

// The report's picture of a stack of 3 and of 20 storeys: drawn apart from the sheet (its display
// list, its DXF and the drawing state as they were), the whole drawing within the page's room and
// cut to it with its margin, every text of the sheet in it, in order, at least 8 pixels high
// (16 of the 192-dpi bitmap), none lower than on the sheet.
TEST_F(TavolaPilastriPasso, ImmagineDellaRelazioneSullaPagina) {
    for (const int piani : {3, 20}) {
        SCOPED_TRACE(piani);
        std::vector<double> basi;
        for (int i = piani; i >= 1; --i) basi.push_back(30 + 10 * i);
        const Pila p(piani, 320, 300, basi, {{0, 60, 10, 0}, {60, 140, 18, 7}, {200, 60, 0, 0}});
        Passo(p);
        const std::vector<RecordDis> prima = lista;
        const std::string dxf = rt::read_file(doc() / "Torre.v2.dxf");
        platform::Surface* const bersaglio = Disegno.PicDisegno;
        const double x1 = Disegno.XMinDis, x2 = Disegno.XMaxDis, y1 = Disegno.YMinDis, y2 = Disegno.YMaxDis;
        struct Scritto {
            std::string testo;
            double pixel;
            int w, h;  // the picture it went to
        };
        std::vector<Scritto> scritti;
        PosaTesto() = [&] {
            const platform::Surface* s = Disegno.PicDisegno;
            scritti.push_back({Disegno.TestoDis, Disegno.AltezzaTesto * s->width_pixels() / s->scale_width(), s->width_pixels(),
                               s->height_pixels()});
            return true;
        };
        const platform::Surface pic = SuperficieRelazionePilastri(p.s, p.t, p.a, p.o, platform::qb_color(15));
        PosaTesto() = nullptr;
        if (const char* dir = etichette_test::CartellaFoto())
            pic.save_png((std::filesystem::path(dir) / ("pilastri-relazione-pila-" + std::to_string(piani) + ".png")).string());
        // Nothing of the sheet changed.
        EXPECT_EQ(Disegno.PicDisegno, bersaglio);
        EXPECT_TRUE(Disegno.NoRegDis);
        EXPECT_FALSE(Disegno.DisegnoSuSchermo || Disegno.EsportazioneDXF || Disegno.StampaInCorso);
        EXPECT_EQ(Disegno.XMinDis, x1);
        EXPECT_EQ(Disegno.XMaxDis, x2);
        EXPECT_EQ(Disegno.YMinDis, y1);
        EXPECT_EQ(Disegno.YMaxDis, y2);
        EXPECT_EQ(LeggiDisplayList().size(), prima.size());
        EXPECT_EQ(rt::read_file(doc() / "Torre.v2.dxf"), dxf);
        // Within the page's room, the drawing whole and cut to it: its lines reach within a
        // pixel of the margin on every side.
        ASSERT_LE(pic.width_pixels(), kLarghezzaImmagineRelazionePilastri);
        ASSERT_LE(pic.height_pixels(), kAltezzaImmagineRelazionePilastri);
        const double k = pic.width_pixels() / pic.scale_width();
        EXPECT_NEAR(pic.height_pixels() / pic.scale_height(), k, 1e-9 * k);
        double l = 1e300, r = -1e300, t = 1e300, b = -1e300;
        for (const platform::DrawOp& op : pic.ops())
            if (const auto* x = std::get_if<platform::LineOp>(&op)) {
                l = std::min({l, x->x1, x->x2}), r = std::max({r, x->x1, x->x2});
                t = std::min({t, x->y1, x->y2}), b = std::max({b, x->y1, x->y2});
            }
        const double m = kMargineImmagineRelazionePilastri;
        EXPECT_LE((l - pic.scale_left()) * k, m + 1e-6);
        EXPECT_GE((l - pic.scale_left()) * k, m - 1e-6);
        EXPECT_LE((t - pic.scale_top()) * k, m + 1e-6);
        EXPECT_GE((t - pic.scale_top()) * k, m - 1e-6);
        EXPECT_LE((pic.scale_left() + pic.scale_width() - r) * k, m + 1);
        EXPECT_GE((pic.scale_left() + pic.scale_width() - r) * k, m - 1e-6);
        EXPECT_LE((pic.scale_top() + pic.scale_height() - b) * k, m + 1);
        EXPECT_GE((pic.scale_top() + pic.scale_height() - b) * k, m - 1e-6);
        // Its texts: the last pass's, the picture's own, are the sheet's.
        std::vector<std::string> foglio;
        for (const RecordDis& x : prima)
            if (tipo_record(x) == "Testo") foglio.push_back(rt::rtrim(x.Stringa));
        std::vector<Scritto> ultimi;
        for (const Scritto& x : scritti)
            if (x.w == pic.width_pixels() && x.h == pic.height_pixels()) ultimi.push_back(x);
        ASSERT_EQ(ultimi.size(), foglio.size());
        std::size_t k_foglio = 0;
        for (const RecordDis& x : prima) {
            if (tipo_record(x) != "Testo") continue;
            const Scritto& s = ultimi[k_foglio];
            EXPECT_EQ(s.testo, foglio[k_foglio]);
            // A stack too tall for one page keeps its texts at the most they are raised.
            EXPECT_GE(s.pixel, std::min(kTestoImmagineRelazionePilastri, p.o.Interpiano / kTestiPianoImmagineRelazionePilastri * k) - 1e-6)
                << s.testo;
            if (piani == 3) {
                EXPECT_GE(s.pixel, kTestoImmagineRelazionePilastri - 1e-6) << s.testo;
            }
            EXPECT_GE(s.pixel / k, x.Parametro1 - 1e-4) << s.testo;
            ++k_foglio;
        }
    }
}

}  // namespace
}  // namespace dunor
