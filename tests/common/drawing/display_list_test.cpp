// The display list of a drawing pass: created afresh by each pass, and a list that cannot be
// written, which must not pass for the drawing.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/drawing/display_list.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/zoom.h"
#include "runtime/errors.h"
#include "runtime/records.h"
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
    // The lines' box X 0..100, view Y -50..0, on the 400 x 300 picture.
    const drawing_test::VistaAttesa v = drawing_test::VistaAdattata(0, -50, 100, 0, 400, 300);
    EXPECT_NEAR(pic.scale_left(), v.x1, 1e-9);
    EXPECT_NEAR(pic.scale_width(), v.x2 - v.x1, 1e-9);
    EXPECT_NEAR(pic.scale_top(), v.y1, 1e-9);
    EXPECT_NEAR(pic.scale_height(), v.y2 - v.y1, 1e-9);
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

namespace dunor {
namespace {

// The record's bytes field by field through the general record writer, as the layout of
// record_dis.h lists them: the encoder of the list must give the same 187 bytes.
std::string record_di_riferimento(const RecordDis& r) {
    rt::RecordWriter w(kLunghezzaRecordDis);
    w.text(r.TipoEntita, 7).i16(r.SerieCoord).f64(r.XInizio).f64(r.YInizio).f64(r.XFine).f64(r.YFine);
    w.i16(r.Colore).f64(r.Raggio).f64(r.Parametro1).f64(r.Parametro2).text(r.Stringa, 120);
    return w.bytes();
}

TEST(RecordDisBytes, EncodedAsTheRecordWriterLaysThemOut) {
    const std::string lungo(130, 'x');
    const std::vector<RecordDis> casi = {
        {"Linea", 1, 10.5, -20.25, 1e300, -0.0, 12, 0, 2, 0, ""},
        {"LineaT", 0, 1, 2, 3, 4, 15, 0, 0, 0, ""},
        {"Testo", 0, 5, 6, 0, 0, 2, 0, 3.5, 90, "L=480 \xC3\xB8" "12 \xE2\x82\xAC"},  // ø and €: the code page
        {"Cerchio", 0, 1, 1, 0, 0, -32768, 0.4, 0, 0, lungo},             // a text past 120 is cut
        {"Arco", 32767, 0, 0, 0, 0, 0, 2, 6.2, -1, "  blanks kept  "},
        {"TipoLungo", 0, 0, 0, 0, 0, 0, 0, 0, 0, ""},                     // a kind past 7 is cut
        {"\xC3\x98x", 0, 0, 0, 0, 0, 0, 0, 0, 0, "x"},                    // a kind that is not ASCII
        {"", 0, 0, 0, 0, 0, 0, 0, 0, 0, ""},
    };
    for (const RecordDis& r : casi) {
        const std::string bytes = codifica_record_dis(r);
        EXPECT_EQ(bytes, record_di_riferimento(r)) << r.TipoEntita << " / " << r.Stringa;
        // The same record again after another text: the text field is not the last one's.
        codifica_record_dis(casi[2]);
        EXPECT_EQ(codifica_record_dis(r), bytes) << r.TipoEntita;
    }
}

}  // namespace
}  // namespace dunor
