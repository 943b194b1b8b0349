// The labels the construction sheet draws: whatever picture the editor laid its bars out on, the
// labels the layout placed stand, against their records, where the layout places them on the
// reference picture; a label the user moved keeps its place; the editor gets its own back.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>

#include "modules/stair_knee_beam/drawings/scalag_etichette_tavola.h"
#include "modules/stair_knee_beam/reinforcement/scalag_editor_mouse.h"
#include "modules/stair_knee_beam/reinforcement/scalag_predisposizione.h"
#include "runtime/text.h"
#include "tests/modules/stair_knee_beam/reinforcement/scalag_armatura_prova.h"

namespace dunor {
namespace {

constexpr double kTolleranza = 1e-9;

// The test stair with cantilevers of 100 (every kind of the layout, the hairpins too) laid out on
// an editor picture of `larghezza` pixels in the picture's own font, and on the reference one.
TelaiEtichetteSG telai_di(double dislivello, double larghezza) {
    TelaioArmaturaSG t = prova::telaio(dislivello, 100, 100);
    t.LarghezzaPx = larghezza, t.AltezzaPx = 500;
    TelaioPicArm6SG(t);
    return TelaiEtichetteSGDa(t, platform::Font{});
}

struct Disposizione {
    StatoArmature a;
    EditorSG e;
};

Disposizione disposti(const TelaioArmaturaSG& t) {
    Disposizione d;
    TelaioArmaturaSG frame = t;
    PreparaTabelleSG(d.a, d.e);
    PredisposizioneFerriSG(d.a, d.e, frame, prova::progetto());
    return d;
}

// A label against its record's first vertex.
struct Scarto {
    double dx, dy;
};
Scarto pos(const FerriLongTab& f, int i) {
    return {f.XEtichettaPos(i) - f.XVertice(i, 1), f.YEtichettaPos(i) - f.YVertice(i, 1)};
}
Scarto fi(const FerriLongTab& f, int i) {
    return {f.XEtichettaFi(i) - f.XVertice(i, 1), f.YEtichettaFi(i) - f.YVertice(i, 1)};
}
Scarto conta(const StaffeTab& s, int j) {
    return {s.XEtichettaBlocco(j) - s.XVerticeBlocco(j, 1), s.YEtichettaBlocco(j) - s.YVerticeBlocco(j, 1)};
}
Scarto pos_blocco(const StaffeTab& s, int j) {
    return {s.XEtichettaPosBlocco(j) - s.XVerticeBlocco(j, 1), s.YEtichettaPosBlocco(j) - s.YVerticeBlocco(j, 1)};
}
bool uguali(Scarto a, Scarto b) { return std::abs(a.dx - b.dx) <= kTolleranza && std::abs(a.dy - b.dy) <= kTolleranza; }

void expect_scarto(Scarto atteso, Scarto visto, const std::string& cosa) {
    EXPECT_NEAR(visto.dx, atteso.dx, kTolleranza) << cosa;
    EXPECT_NEAR(visto.dy, atteso.dy, kTolleranza) << cosa;
}

struct Caso {
    double dislivello, larghezza;  // the flight's rise [cm], the editor picture's width [pixels]
};

void PrintTo(const Caso& c, std::ostream* os) { *os << "rise " << c.dislivello << ", " << c.larghezza << " px"; }

class EtichetteTavolaSGTest : public ::testing::TestWithParam<Caso> {};

// Laid out on a wide or a narrow picture, rising or falling: the sheet's labels are those of the
// layout made on the reference picture, against each record's vertices (the records' own
// ordinates follow the picture, their shapes do not); the geometry, lengths and texts stay.
TEST_P(EtichetteTavolaSGTest, TheLayoutsLabelsStandAsOnTheReferencePicture) {
    const Caso c = GetParam();
    const TelaiEtichetteSG telai = telai_di(c.dislivello, c.larghezza);
    ASSERT_NE(telai.Editor.ScalaDisegnoArm, telai.Riferimento.ScalaDisegnoArm);
    Disposizione editor = disposti(telai.Editor);
    const Disposizione riferimento = disposti(telai.Riferimento);
    const FerriLongTab prima = editor.a.Ferri;
    ASSERT_EQ(editor.a.NumFerri, riferimento.a.NumFerri);
    ASSERT_EQ(editor.a.NumStaffe, riferimento.a.NumStaffe);
    ASSERT_GT(editor.a.NumStaffe, 0);

    EtichetteTavolaSG(editor.a, telai.Editor, telai.Riferimento);

    const FerriLongTab& f = editor.a.Ferri;
    const FerriLongTab& r = riferimento.a.Ferri;
    bool mosse = false;
    for (int i = 1; i <= editor.a.NumFerri; ++i) {
        const std::string k = f.TipoFerro(i).str();
        expect_scarto(pos(r, i), pos(f, i), "Pos of bar " + std::to_string(i) + " " + k);
        expect_scarto(fi(r, i), fi(f, i), "label of bar " + std::to_string(i) + " " + k);
        mosse = mosse || !uguali(fi(prima, i), fi(f, i));
        for (int v = 1; v <= f.NumVertici(i); ++v) {
            EXPECT_EQ(f.XVertice(i, v), prima.XVertice(i, v));
            EXPECT_EQ(f.YVertice(i, v), prima.YVertice(i, v));
        }
        EXPECT_EQ(f.TestoFerro(i).str(), prima.TestoFerro(i).str());
        EXPECT_EQ(f.LunghezzaFerro(i), prima.LunghezzaFerro(i));
    }
    EXPECT_TRUE(mosse) << "the editor's picture placed the labels as the reference does";
    for (int j = 1; j <= editor.a.NumStaffe; ++j) {
        expect_scarto(conta(riferimento.a.Staffe, j), conta(editor.a.Staffe, j), "block " + std::to_string(j));
        expect_scarto(pos_blocco(riferimento.a.Staffe, j), pos_blocco(editor.a.Staffe, j),
                      "Pos of block " + std::to_string(j));
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, EtichetteTavolaSGTest,
                         ::testing::Values(Caso{170, 1100}, Caso{170, 600}, Caso{-170, 1100}, Caso{-170, 600}));

// A label the user dragged keeps its place; a bar dragged with its labels, or a block's side
// moved, still has the layout's labels. The guard gives the editor its labels back after the pass.
TEST(EtichetteTavolaSG, ALabelTheUserMovedKeepsItsPlaceAndTheEditorGetsItsOwnBack) {
    const TelaiEtichetteSG telai = telai_di(170, 1100);
    Disposizione editor = disposti(telai.Editor);
    const Disposizione riferimento = disposti(telai.Riferimento);
    FerriLongTab& f = editor.a.Ferri;
    StaffeTab& s = editor.a.Staffe;
    // Bar 1's label dragged; bar 2 dragged down by 37 with its labels; block 1's count dragged.
    f.XEtichettaFi(1) = f.XEtichettaFi(1) + 7, f.YEtichettaFi(1) = f.YEtichettaFi(1) - 4;
    for (int v = 1; v <= f.NumVertici(2); ++v) f.YVertice(2, v) = f.YVertice(2, v) - 37;
    f.YEtichettaPos(2) = f.YEtichettaPos(2) - 37, f.YEtichettaFi(2) = f.YEtichettaFi(2) - 37;
    s.XEtichettaBlocco(1) = s.XEtichettaBlocco(1) + 12;
    // The flight block's right side drawn back by 20 along the flight, here and on the reference.
    Disposizione accorciato = riferimento;
    int centro = 0;
    for (int j = 1; j <= editor.a.NumStaffe; ++j)
        if (rt::trim(s.TipoBlocco(j).str()) == "centro") centro = j;
    ASSERT_GT(centro, 0);
    for (auto [d, t] : {std::pair{&editor, &telai.Editor}, std::pair{&accorciato, &telai.Riferimento}}) {
        StaffeTab& b = d->a.Staffe;
        for (int v : {2, 4}) {
            b.XVerticeBlocco(centro, v) = b.XVerticeBlocco(centro, v) - 20;
            b.YVerticeBlocco(centro, v) = b.YVerticeBlocco(centro, v) - 20 * std::tan(t->AngoloRampa);
        }
        LatoBloccoSpostatoSG(d->a, d->e, *t, centro);
    }
    ASSERT_FALSE(uguali(pos_blocco(accorciato.a.Staffe, centro), pos_blocco(riferimento.a.Staffe, centro)));
    const StatoArmature mosse = editor.a;
    {
        const EtichetteDelFoglioSG foglio(editor.a, &telai);
        EXPECT_EQ(f.XEtichettaFi(1), mosse.Ferri.XEtichettaFi(1));
        EXPECT_EQ(f.YEtichettaFi(1), mosse.Ferri.YEtichettaFi(1));
        expect_scarto(pos(riferimento.a.Ferri, 1), pos(f, 1), "bar 1's Pos, not dragged");
        expect_scarto(pos(riferimento.a.Ferri, 2), pos(f, 2), "the dragged bar's Pos");
        expect_scarto(fi(riferimento.a.Ferri, 2), fi(f, 2), "the dragged bar's label");
        EXPECT_EQ(s.XEtichettaBlocco(1), mosse.Staffe.XEtichettaBlocco(1));
        expect_scarto(conta(riferimento.a.Staffe, 2), conta(s, 2), "block 2");
        expect_scarto(conta(accorciato.a.Staffe, centro), conta(s, centro), "the shortened block");
        expect_scarto(pos_blocco(accorciato.a.Staffe, centro), pos_blocco(s, centro), "the shortened block's Pos");
    }
    for (int i = 1; i <= editor.a.NumFerri; ++i) {
        EXPECT_EQ(f.XEtichettaPos(i), mosse.Ferri.XEtichettaPos(i)) << i;
        EXPECT_EQ(f.YEtichettaPos(i), mosse.Ferri.YEtichettaPos(i)) << i;
        EXPECT_EQ(f.XEtichettaFi(i), mosse.Ferri.XEtichettaFi(i)) << i;
        EXPECT_EQ(f.YEtichettaFi(i), mosse.Ferri.YEtichettaFi(i)) << i;
    }
    for (int j = 1; j <= editor.a.NumStaffe; ++j) {
        EXPECT_EQ(s.XEtichettaBlocco(j), mosse.Staffe.XEtichettaBlocco(j)) << j;
        EXPECT_EQ(s.YEtichettaBlocco(j), mosse.Staffe.YEtichettaBlocco(j)) << j;
        EXPECT_EQ(s.YEtichettaPosBlocco(j), mosse.Staffe.YEtichettaPosBlocco(j)) << j;
    }
    // Without frames the pass draws the labels as the records hold them.
    {
        const EtichetteDelFoglioSG foglio(editor.a, nullptr);
        EXPECT_EQ(f.XEtichettaPos(2), mosse.Ferri.XEtichettaPos(2));
        EXPECT_EQ(s.YEtichettaBlocco(2), mosse.Staffe.YEtichettaBlocco(2));
    }
}

}  // namespace
}  // namespace dunor
