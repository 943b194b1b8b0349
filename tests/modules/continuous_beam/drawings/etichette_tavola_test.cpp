// The texts of the construction drawing kept apart: the placement rule on small sets of boxes,
// then real beams whose labels fall on dimensions, on section bars and on one another, checked
// on the display list (boxes from the stroke font's metrics) and on the DXF as ezdxf reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/drawing/display_list.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/testo_vettoriale.h"
#include "common/drawing/zoom.h"
#include "common/stato_percorsi.h"
#include "modules/continuous_beam/drawings/disegno_esecutivo.h"
#include "common/drawing/dxf_trave.h"
#include "common/bars/posa_etichette.h"
#include "runtime/text.h"
#include "runtime/trap.h"
#include "tests/common/bars/etichette_prova.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/modules/continuous_beam/drawings/tavola_support.h"
#include "tests/modules/continuous_beam/trave_analisi_prova.h"

namespace dunor {
namespace {

using tavola_test::TavolaTest;

// A text 10 high of length `l` at (x, y), angle 0: its box from the baseline to the height.
TestoFoglio testo(std::string s, double x, double y, double l = 40, double angolo = 0) {
    TestoFoglio t{std::move(s), x, y, 10, angolo, {}, false, {}, {}};
    MisuraTesto m;
    m.lunghezza = l, m.alto = 10;
    t.r = RiquadroTesto(x, y, m, angolo);
    return t;
}

TEST(PosaTestiFoglio, MovesOnlyWhatOverlapsAndLabelsBeforeDimensions) {
    const SpostamentoTesto fermo{}, su{0, 13}, giu{0, -13};
    struct Caso {
        const char* nome;
        std::vector<TestoFoglio> testi;
        std::vector<Riquadro> punti;
        std::vector<SegmentoFoglio> linee;
        std::vector<SpostamentoTesto> attesi;
    };
    const std::vector<Caso> casi = {
        {"apart, or only touching across rows: nothing moves",
         {testo("2ø10   L=491", 0, 0), testo("247", 45, 0), testo("Pos.3", 0, 10)}, {}, {}, {fermo, fermo, fermo}},
        // A label written against a number along its baseline reads as one word ("Pos.482").
        {"a label touching a dimension along its baseline moves one row up",
         {testo("2ø10   L=491", 0, 0), testo("247", 40, 0)}, {}, {}, {su, fermo}},
        {"a label across a support line steps along its baseline clear of it; a dimension clear of it stays",
         {testo("Pos.1", 0, 0), testo("20", 25, -30)}, {}, {{20, -50, 20, 50, true}}, {{26, 0}, fermo}},
        {"a line through a label's letters moves it a row up; a line under a label's letters leaves it",
         {testo("2ø10   L=491", 0, 0), testo("Pos.3", 0, 40)}, {}, {{-10, 5, 80, 5}, {-10, 40.5, 60, 40.5}}, {su, fermo}},
        {"a line through a dimension's figures moves it a row up",
         {testo("247", 0, 0)}, {}, {{10, -20, 10, 12}}, {su}},
        {"a later label on a label moves one row up",
         {testo("2ø10   L=491", 0, 0), testo("1ø14   L=664", 20, 5)}, {}, {}, {fermo, su}},
        {"a label drawn before the dimension it covers moves, the dimension stays",
         {testo("2ø10   L=491", 0, 0), testo("624", 10, 2, 20)}, {}, {}, {su, fermo}},
        {"the row above still on the dimension: one row down",
         {testo("802", 0, 0), testo("St. ø8  L=156", 5, -5)}, {}, {}, {fermo, giu}},
        {"the rows above and below taken: two rows up",
         {testo("802", 0, 0), testo("20", 0, 13), testo("30", 0, -13), testo("St. ø8  L=156", 5, 3)}, {}, {},
         {fermo, fermo, fermo, {0, 26}}},
        {"rows above and below taken, the hook's dimension at its start: one step forward",
         {testo("222", 0, 13), testo("207", 0, -13), testo("34", 0, 0, 10), testo("2ø12   L=477", 5, 0)}, {}, {},
         {fermo, fermo, fermo, {13, 0}}},
        {"a bar dot under the label",
         {testo("40", 0, 0, 12)}, {{5, 4, 7, 6}}, {}, {su}},
        {"a new line across the row above: the row below",
         {testo("x", 0, 0), testo("Pos.1", 0, 0)}, {}, {{-10, 18, 60, 18}}, {fermo, giu}},
        {"a turned dimension moves along its normal",
         {testo("44", 0, 0, 20, 90), testo("28", 0, 2, 20, 90)}, {}, {}, {fermo, {-13, 0}}},
    };
    for (const Caso& c : casi) {
        const auto s = PosaTestiFoglio(c.testi, c.punti, c.linee);
        ASSERT_EQ(s.size(), c.attesi.size()) << c.nome;
        for (std::size_t i = 0; i < s.size(); ++i) {
            EXPECT_NEAR(s[i].dx, c.attesi[i].dx, 1e-9) << c.nome << " #" << i;
            EXPECT_NEAR(s[i].dy, c.attesi[i].dy, 1e-9) << c.nome << " #" << i;
        }
    }
    for (const auto& [t, mobile] : std::vector<std::pair<std::string, bool>>{
             {"802", false}, {"247/28", false}, {"30x40", false}, {"2ø10   L=491", true}, {"Pos.3", true},
             {"St. ø8  L=156", true}, {"8 ø8/14\"", true}, {"L=156", true}})
        EXPECT_EQ(EtichettaMobile(t), mobile) << t;
}

// A label of an editor, whose bar is known, and the texts about it. Fixed numbers: "802" on the
// label, "804" and "803" along its row, boxes over the rows above (up to `cima`) and below.
std::vector<TestoFoglio> fila(double x804, double x802, double cima, bool con_ferro) {
    TestoFoglio su = testo("1", -200, 13), giu = testo("2", -200, -100);
    su.r = {-200, 13, 300, cima};
    giu.r = {-200, -100, 300, -1.5};
    TestoFoglio l = testo("2ø10   L=491", 0, 2);
    if (con_ferro) l.ferro = {{-10, 1, 60, 1}};  // its bar, just under it
    return {su, giu, testo("802", x802, 0), testo("804", x804, 0), testo("803", 90, 0), l};
}

// Pins a label that found no free room going far from its bar (four rows up, among another
// bar's texts), and a gap along its row narrower than the steps.
TEST(PosaTestiFoglio, AnEditorsLabelStaysNearItsBarAndTakesAGapAlongItsRow) {
    // No room in its row, nor in the rows next to it; four rows up there is: a sheet's label goes
    // there, a label whose bar is known stays at its bar.
    auto s = PosaTestiFoglio(fila(-68, 20, 48, false), {}, {});
    EXPECT_NEAR(s.back().dx, 0, 1e-9);
    EXPECT_NEAR(s.back().dy, 52, 1e-9);
    s = PosaTestiFoglio(fila(-68, 20, 48, true), {}, {});
    EXPECT_NEAR(s.back().dx, 0, 1e-9);
    EXPECT_NEAR(s.back().dy, 0, 1e-9);
    // Between "804" and "802" a gap that no whole step reaches (-26 is on "802", -39 on "804"):
    // the label takes it, just clear of "802" (half a height, as from a number).
    for (const bool con_ferro : {false, true}) {
        s = PosaTestiFoglio(fila(-83.4, 11.4, 200, con_ferro), {}, {});
        EXPECT_NEAR(s.back().dx, 11.4 - 5 - 40, 1e-4) << con_ferro;
        EXPECT_NEAR(s.back().dy, 0, 1e-9) << con_ferro;
        for (std::size_t i = 0; i + 1 < s.size(); ++i) EXPECT_EQ(s[i], SpostamentoTesto{}) << i;
    }
}

// Pins the survey logging the errors of the sheet's steps: each failed step of a sheet was
// written to the log twice, by the survey and by the drawing pass.
TEST(DisegnaTavolaPosata, AFailedStepIsLoggedOnceThoughTheSheetIsSurveyedFirst) {
    std::vector<std::string> righe;
    rt::set_log_sink([&](std::string_view t) { righe.emplace_back(t); });
    platform::Surface pic(200, 100);
    int passate = 0;
    DisegnaTavolaPosata(pic, [&](platform::Surface&) {
        ++passate;
        rt::run_trapped("02-E.D ", [](int& cl) {
            cl = 7;
            rt::raise(rt::kDivisionByZero, "a span of no length");
        });
    });
    // A trapped error outside a survey is logged as before.
    rt::run_trapped("02-X ", [](int& cl) {
        cl = 1;
        rt::raise(rt::kOverflow, "");
    });
    rt::set_log_sink({});
    EXPECT_EQ(passate, 2);
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_TRUE(righe[0].starts_with("02-E.D  cl: 7\r\nErrore 11: ")) << righe[0];
    EXPECT_TRUE(righe[1].starts_with("02-X  cl: 1\r\nErrore 6: ")) << righe[1];
}

// A text of the sheet as a pass wrote it, with its box from the stroke font's metrics.
struct Scritto {
    std::string testo;
    double x = 0, y = 0;
    Riquadro r;
};

Riquadro riquadro(const std::string& s, double x, double y, double h, double angolo) {
    return RiquadroTesto(x, y, MisuraTestoVettoriale(s, h), angolo);
}

std::vector<Scritto> testi_lista(const std::vector<RecordDis>& lista) {
    std::vector<Scritto> v;
    for (const RecordDis& x : lista)
        if (tipo_record(x) == "Testo") {
            const std::string s = rt::trim(x.Stringa);
            v.push_back({s, x.XInizio, x.YInizio, riquadro(s, x.XInizio, x.YInizio, x.Parametro1, x.Parametro2)});
        }
    return v;
}

// The pairs of texts whose boxes share an area, as "a | b".
std::vector<std::string> sovrapposti(const std::vector<Riquadro>& r, const std::vector<std::string>& s) {
    std::vector<std::string> v;
    for (std::size_t i = 0; i < r.size(); ++i)
        for (std::size_t j = i + 1; j < r.size(); ++j)
            if (r[i].x1 < r[j].x2 && r[j].x1 < r[i].x2 && r[i].y1 < r[j].y2 && r[j].y1 < r[i].y2)
                v.push_back(s[i] + " | " + s[j]);
    return v;
}

std::string elenco(const std::vector<std::string>& v) {
    std::ostringstream o;
    for (const auto& s : v) o << "\n  " << s;
    return o.str();
}

struct Trave {
    const char* nome;
    const char* file;
    DatiTrave d;
};

std::vector<Trave> travi() {
    test::Trave t(2, 600, 30, 60, 3000);
    t.ala(1, 80, 15).ala(2, 80, 15);
    test::Trave w(2, 700, 60, 40, 6000);
    test::Trave p(3, 450, 100, 24, 4000);
    p.campata(0, 120, 100, 24, 4000);
    test::Trave q(2, 500, 40, 24, 3000);
    q.campata(3, 150, 40, 24, 3000);
    return {{"cantilever 155", "sbalzo", tavola_test::TraveConSbalzo155()},
            {"T section", "t", t.d},
            {"wide, heavy", "larga", w.d},
            {"flat 100x24 with a cantilever", "piatta", p.d},
            {"flat 40x24 with a right cantilever", "piatta40", q.d}};
}

TEST_F(TavolaTest, NoTwoTextsOfTheSheetOverlapOnScreenAndInTheDxf) {
    int prima_totale = 0;
    for (const Trave& b : travi()) {
        SCOPED_TRACE(b.nome);
        Calcola(b.d);
        const auto lista = PassoSchermo();
        EXPECT_EQ(esito.PartiFallite, 0);
        // Where the parts put the texts (surveyed from the origin the pass saved): the faults
        // this beam shows without the placement.
        std::vector<Riquadro> punti;
        std::vector<SegmentoFoglio> linee;
        const std::vector<TestoFoglio> rilievo = RilievoTavola(tavola, &punti, &linee);
        const auto su_appoggio = [&](const Riquadro& q) {
            return std::any_of(linee.begin(), linee.end(), [&](const SegmentoFoglio& l) { return l.fisso && Attraversa(l, q); });
        };
        std::vector<Riquadro> r0;
        std::vector<std::string> s0;
        for (const auto& t : rilievo) r0.push_back(t.r), s0.push_back(t.testo);
        const auto prima = sovrapposti(r0, s0);
        prima_totale += static_cast<int>(prima.size());

        const auto scritti = testi_lista(lista);
        ASSERT_EQ(scritti.size(), rilievo.size());
        std::vector<Riquadro> r;
        std::vector<std::string> s;
        for (const auto& t : scritti) r.push_back(t.r), s.push_back(t.testo);
        EXPECT_TRUE(sovrapposti(r, s).empty()) << "before:" << elenco(prima) << "\nafter:" << elenco(sovrapposti(r, s));
        // Only texts that overlapped a text or a bar dot moved, texts a line struck through their
        // letters (the box less a fifth of its height each side), and labels that a support line
        // crossed or that stood against another text along their baseline; every other one is
        // where its part put it (the list keeps single precision).
        const auto barrato = [&](const Riquadro& q, double h) {
            const Riquadro dentro{q.x1 + 0.2 * h, q.y1 + 0.2 * h, q.x2 - 0.2 * h, q.y2 - 0.2 * h};
            return std::any_of(linee.begin(), linee.end(), [&](const SegmentoFoglio& l) { return Attraversa(l, dentro); });
        };
        const auto copre = [](const Riquadro& a, const Riquadro& b) {
            return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
        };
        std::vector<bool> fermo(rilievo.size());
        int spostati = 0, difetti = 0;
        for (std::size_t i = 0; i < rilievo.size(); ++i) {
            EXPECT_EQ(scritti[i].testo, rt::trim(rilievo[i].testo)) << i;
            const bool etichetta = EtichettaMobile(rilievo[i].testo);
            Riquadro largo = r0[i];
            if (etichetta) largo.x1 -= 0.5 * rilievo[i].altezza, largo.x2 += 0.5 * rilievo[i].altezza;
            bool libero = std::none_of(punti.begin(), punti.end(), [&](const Riquadro& p) { return copre(r0[i], p); });
            // Free of the others where they were laid and where they were written (a text moved off
            // a line may land beside one that then moves).
            for (std::size_t j = 0; j < rilievo.size(); ++j)
                libero = libero && (j == i || (!copre(largo, r0[j]) && !copre(largo, r[j])));
            libero = libero && !barrato(r0[i], rilievo[i].altezza);
            if (etichetta) {
                libero = libero && !su_appoggio(r0[i]);
                EXPECT_FALSE(su_appoggio(r[i])) << rilievo[i].testo << " across a support line";
            }
            difetti += libero ? 0 : 1;
            fermo[i] = std::abs(scritti[i].x - rilievo[i].x) < 1e-3 && std::abs(scritti[i].y - rilievo[i].y) < 1e-3;
            spostati += fermo[i] ? 0 : 1;
            if (libero) {
                EXPECT_TRUE(fermo[i]) << rilievo[i].testo;
            }
        }
        EXPECT_LE(spostati, difetti);
        EXPECT_GE(difetti, static_cast<int>(prima.size()) > 0 ? 1 : 0);
        // For a person to look at: the sheet replayed around the first label that moved.
        const char* dir = std::getenv("DUNOR_SCREENSHOTS_DIR");
        for (std::size_t i = 0; dir != nullptr && i < rilievo.size(); ++i) {
            if (fermo[i]) continue;
            platform::Surface vista(1600, 1000);
            Disegno.PicDisegno = &vista;
            vista.cls();
            vista.scale(scritti[i].x - 240, -(scritti[i].y + 150), scritti[i].x + 240, -(scritti[i].y - 150));
            RidisegnaDaFile();
            vista.save_png((std::filesystem::path(dir) / ("trave-tavola-etichette-" + std::string(b.file) + ".png")).string());
            break;
        }

        // The DXF, read back by ezdxf: every text where the screen pass put it.
        ASSERT_TRUE(CreaFileDXFTrave(w, settaggio));
        etichette_test::TestiDxfComeLista(doc() / "trave.dxf", scritti);
    }
    // The beams show the faults: bar labels on the dimensions of their hooks and legs.
    EXPECT_GE(prima_totale, 3);
}

}  // namespace
}  // namespace dunor
