// The display list of a drawing pass: created afresh by each pass, and a list that cannot be
// written, which must not pass for the drawing.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/drawing/display_list.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/zoom.h"
#include "runtime/errors.h"
#include "tests/common/drawing/drawing_support.h"

namespace dunor {
namespace {

class ListaDisegno : public drawing_test::DrawingTest {
protected:
    platform::Surface pic{400, 300};
    drawing_test::FinestraProva finestra;
    void SetUp() override {
        DrawingTest::SetUp();
        finestra.disegno = [] {
            Disegno.X1 = 0, Disegno.Y1 = 0, Disegno.X2 = 100, Disegno.Y2 = 50;
            Linea();
            Disegno.X1 = 100, Disegno.Y1 = 50, Disegno.X2 = 100, Disegno.Y2 = 0;
            Linea();
        };
    }
};

TEST_F(ListaDisegno, EachPassRewritesTheListFromItsFirstRecord) {
    ASSERT_TRUE(EseguiPassoDisegno(finestra, pic));
    EXPECT_EQ(LeggiDisplayList().size(), 2u);
    finestra.disegno = [] { Linea(); };
    ASSERT_TRUE(EseguiPassoDisegno(finestra, pic));
    EXPECT_EQ(LeggiDisplayList().size(), 1u);
    // Resting values between passes.
    EXPECT_TRUE(Disegno.NoRegDis);
    EXPECT_FALSE(Disegno.DisegnoSuSchermo);
    EXPECT_EQ(Disegno.FileDis, nullptr);
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(ListaDisegno, PassEndsFittedToItsExtents) {
    ASSERT_TRUE(EseguiPassoDisegno(finestra, pic));
    // Extents X 0..100, view Y -50..0 in a 4:3 window: 75 high about the middle, -25.
    EXPECT_DOUBLE_EQ(pic.scale_left(), 0);
    EXPECT_DOUBLE_EQ(pic.scale_width(), 100);
    EXPECT_DOUBLE_EQ(pic.scale_top(), -62.5);
    EXPECT_DOUBLE_EQ(pic.scale_height(), 75);
    EXPECT_EQ(drawing_test::linee(pic.ops()).size(), 2u);  // cleared, then replayed
}

// A list that could not be written gave no sign, and zoom replayed an old or partial drawing.
TEST_F(ListaDisegno, AListThatCannotBeWrittenIsToldAndNeverReplayed) {
    struct Caso {
        const char* nome;
        std::function<void()> guasta;
        std::string motivo;
    };
    const auto lista = percorso_data_dis();
    const std::vector<Caso> casi{
        {"cannot be created", [&] { std::filesystem::create_directories(lista); }, "Errore di accesso al percorso/file"},
        {"disk full while writing", [&] { std::filesystem::create_symlink("/dev/full", lista); }, "Disco pieno"},
    };
    for (const Caso& c : casi) {
        std::filesystem::remove_all(lista);
        c.guasta();
        pic.cls();
        platform::HeadlessBackend script;
        script.accept_ok_only_messages(true);

        EXPECT_FALSE(EseguiPassoDisegno(finestra, pic)) << c.nome;
        EXPECT_EQ(Disegno.ErroreDis, c.motivo) << c.nome;
        // The view keeps the drawing as drawn, unfitted.
        EXPECT_EQ(drawing_test::linee(pic.ops()).size(), 2u) << c.nome;
        ASSERT_EQ(script.messages().size(), 1u) << c.nome;
        EXPECT_EQ(script.messages()[0].title, "Disegno") << c.nome;
        EXPECT_EQ(script.messages()[0].text, "Impossibile scrivere il file " + lista.string() + ":\r\n" + c.motivo +
                                                 ".\r\n\r\nIl disegno resta sullo schermo, ma zoom e spostamento della "
                                                 "vista non potranno ridisegnarlo.")
            << c.nome;
        EXPECT_TRUE(Disegno.NoRegDis) << c.nome;
        EXPECT_FALSE(Disegno.DisegnoSuSchermo) << c.nome;

        pic.cls();
        RidisegnaDaFile();
        EXPECT_TRUE(pic.ops().empty()) << c.nome;
        ZoomEstensioni(finestra);  // leaves the view as it is
        EXPECT_TRUE(pic.ops().empty()) << c.nome;
    }
    // The next pass that can write its list clears the fault.
    std::filesystem::remove_all(lista);
    ASSERT_TRUE(EseguiPassoDisegno(finestra, pic));
    EXPECT_EQ(Disegno.ErroreDis, "");
    EXPECT_EQ(LeggiDisplayList().size(), 2u);
}

TEST_F(ListaDisegno, ADrawingThatFailsLeavesTheFlagsAtRest) {
    finestra.disegno = [] {
        Linea();
        rt::raise(rt::kDivisionByZero, "a drawing that fails half way");
    };
    EXPECT_THROW(EseguiPassoDisegno(finestra, pic), rt::Error);
    EXPECT_TRUE(Disegno.NoRegDis);
    EXPECT_FALSE(Disegno.DisegnoSuSchermo);
    EXPECT_EQ(Disegno.FileDis, nullptr);
}

TEST_F(ListaDisegno, ATruncatedListReplaysItsWholeRecords) {
    ASSERT_TRUE(EseguiPassoDisegno(finestra, pic));
    std::filesystem::resize_file(percorso_data_dis(), 187 + 100);
    Disegno.ListaDis.reset();  // as a later session finds it: the file only
    pic.cls();
    RidisegnaDaFile();
    EXPECT_EQ(drawing_test::linee(pic.ops()).size(), 1u);
}

}  // namespace
}  // namespace dunor
