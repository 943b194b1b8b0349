// The columns' construction drawing through the shared passes: the stack recorded in the display
// list (per storey its faces, band lines and marker; per block its stirrups by the label's rule;
// every bar segment), a block of spacing 0 drawn with one stirrup, the DXF read back by ezdxf
// with the list's lines and texts, and the same DXF for two window sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/drawing/display_list.h"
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
#include "tests/common/drawing/drawing_support.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

// A stack of storeys 30 × 30 on the left faces' line; one bar record of three vertices a storey
// and, a storey, the blocks given as (length, spacing, first-stirrup offset) from its foot.
struct Pila {
    DatiPilastri d;
    StatoPilastrata s;
    TelaioPilastri t;
    StatoArmature a;
    struct Blocco {
        double da, lunghezza, passo, primo;
    };
    Pila(int piani, double H1, double H, const std::vector<double>& basi, const std::vector<Blocco>& blocchi) {
        d.NumPiani = piani;
        d.QuotaPrimoPiano = H1;
        d.Interpiano = H;
        s = PilastrataVuota(d);
        for (int i = 1; i <= piani; ++i) {
            s.QuotaPiano[u(i + 1)] = s.QuotaPiano[u(i)] + AltezzaPiano(d, i);
            s.BaseSez[u(i)] = basi[u(i - 1)];
            s.AltezzaSez[u(i)] = 30;
        }
        t = TelaioPilastrata(s, 0);
        a.Ferri.Dimensiona(piani, 3);
        a.Staffe.Dimensiona(piani * static_cast<int>(blocchi.size()));
        for (int i = 1; i <= piani; ++i) {
            const double y0 = t.Piede[u(i)], x = t.Sinistra[u(i)] + 3;
            a.Ferri.NumVertici(i) = 3;
            a.Ferri.XVertice(i, 1) = x, a.Ferri.YVertice(i, 1) = y0;
            a.Ferri.XVertice(i, 2) = x, a.Ferri.YVertice(i, 2) = y0 + t.Altezza(i);
            a.Ferri.XVertice(i, 3) = x + 5, a.Ferri.YVertice(i, 3) = y0 + t.Altezza(i) + 40;
            for (const Blocco& b : blocchi) {
                const int j = ++a.NumStaffe;
                a.Staffe.XVerticeBlocco(j, 1) = a.Staffe.XVerticeBlocco(j, 2) = t.Sinistra[u(i)] + 3;
                a.Staffe.XVerticeBlocco(j, 3) = a.Staffe.XVerticeBlocco(j, 4) = t.Destra[u(i)] - 3;
                a.Staffe.YVerticeBlocco(j, 1) = a.Staffe.YVerticeBlocco(j, 3) = y0 + b.da;
                a.Staffe.YVerticeBlocco(j, 2) = a.Staffe.YVerticeBlocco(j, 4) = y0 + b.da + b.lunghezza;
                a.Staffe.PasBloc(j) = b.passo;
                a.Staffe.DistPrimaStaffa(j) = b.primo;
            }
        }
        a.NumFerri = piani;
    }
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
    // The recording pass in a window w × h; the drawing's own record.
    TavolaPilastri Passo(const Pila& p, int w, int h) {
        platform::Surface pic(w, h);
        drawing_test::FinestraProva f;
        f.larghezza = w, f.altezza = h;
        TavolaPilastri r;
        f.disegno = [&] { r = DisegnaTavolaPilastri(p.s, p.t, p.a, {}); };
        const auto settaggio = [&] {
            const VistaTavola v = SettaggioVista(w, h, 17, 17);
            pic.resize(static_cast<int>(v.PicLarghezza), static_cast<int>(v.PicAltezza));
            Vista.XOrigineSalv = v.XOrigineSalv;
            Vista.YOrigineSalv = v.YOrigineSalv;
        };
        EXPECT_TRUE(PredisposizioneDisegni(f, pic, settaggio));
        lista = LeggiDisplayList();
        EXPECT_TRUE(CreaFileDXF(f));
        return r;
    }
    std::filesystem::path doc() const { return rt::map_path("C:\\Dunor\\Lavori\\Doc"); }
    int linee_di_colore(int c) const {
        return static_cast<int>(std::count_if(lista.begin(), lista.end(), [&](const RecordDis& x) {
            return tipo_record(x) == "Linea" && x.Colore == c;
        }));
    }
    std::vector<RecordDis> lista;
};

// Three storeys, three blocks each: 0 … 60 at 10 from 0 (7 stirrups), 60 … 200 at 18 from 7
// (1 + ⌊140/18⌋ = 8), 200 … 260 at 0 (one stirrup, never a loop); two segments a bar record.
// The DXF, named after the project, holds the list's lines and texts in their colours.
TEST_F(TavolaPilastriPasso, PianiBlocchiEFerriNellaListaENelDxf) {
    const Pila p(3, 320, 300, {40, 30, 30},
                 {{0, 60, 10, 0}, {60, 140, 18, 7}, {200, 60, 0, 0}});
    const TavolaPilastri r = Passo(p, 1200, 800);
    ASSERT_EQ(r.StaffeBlocco.size(), 10u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.StaffeBlocco[u(3 * i + 1)], 7);
        EXPECT_EQ(r.StaffeBlocco[u(3 * i + 2)], 8);
        EXPECT_EQ(r.StaffeBlocco[u(3 * i + 3)], 1);
    }
    EXPECT_EQ(linee_di_colore(kColoreStaffeTavolaPilastri), 3 * (7 + 8 + 1));
    EXPECT_EQ(linee_di_colore(kColoreFerriTavolaPilastri), 3 * 2);
    EXPECT_EQ(r.SegmentiFerri, 6);
    // The markers: the three floors' and the foot's.
    ASSERT_EQ(r.Quote.size(), 4u);
    EXPECT_EQ(r.Quote[0].testo, "3,20");
    EXPECT_EQ(r.Quote[2].testo, "9,20");
    EXPECT_EQ(r.Quote[3].testo, "0,00");

    const std::filesystem::path f = doc() / "Torre.v2.dxf";
    ASSERT_TRUE(std::filesystem::exists(f));
    const drawing_test::LetturaDxf l = drawing_test::leggi_dxf(f);
    ASSERT_TRUE(l.ok) << l.errors;
    const auto conta = [&](const std::string& inizio, int colore) {
        return static_cast<int>(std::count_if(l.entities.begin(), l.entities.end(), [&](const std::string& e) {
            std::istringstream in(e);
            std::string k;
            int c = -1;
            in >> k >> c;
            return k + " " == inizio && (colore < 0 || c == colore);
        }));
    };
    const auto nella_lista = [&](const std::string& tipo) {
        return static_cast<int>(
            std::count_if(lista.begin(), lista.end(), [&](const RecordDis& x) { return tipo_record(x) == tipo; }));
    };
    EXPECT_EQ(conta("LINE ", -1), nella_lista("Linea"));
    EXPECT_EQ(conta("TEXT ", -1), nella_lista("Testo"));
    EXPECT_EQ(conta("LINE ", kColoreStaffeTavolaPilastri), 48);
    EXPECT_EQ(conta("LINE ", kColoreFerriTavolaPilastri), 6);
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
    const Pila p(2, 320, 300, {40, 30}, {{0, 60, 10, 0}, {60, 200, 18, 7}});
    Passo(p, 1200, 800);
    const std::string primo = rt::read_file(doc() / "Torre.v2.dxf");
    Passo(p, 700, 1000);
    EXPECT_FALSE(primo.empty());
    EXPECT_EQ(rt::read_file(doc() / "Torre.v2.dxf"), primo);
}

}  // namespace
}  // namespace dunor
