// The DXF entity writer: the exact lines of each entity, the file named after the project, the
// export with its messages, and every file read back by an independent reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/drawing/dxf.h"
#include "common/stato_percorsi.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "platform/ui/constants.h"
#include "tests/common/drawing/drawing_support.h"

namespace dunor {
namespace {

using drawing_test::righe;
using Righe = std::vector<std::string>;

class Dxf : public drawing_test::DrawingTest {
protected:
    platform::Surface pic{400, 300};
    drawing_test::FinestraProva finestra;
    void SetUp() override {
        DrawingTest::SetUp();
        Disegno.PicDisegno = &pic;
    }
    static std::filesystem::path doc() { return rt::map_path("C:\\Dunor\\Lavori\\Doc"); }

    // The lines `scrivi` writes between the section's head and its end, in a file that the
    // independent reader must take without an error.
    Righe entita(const std::function<void()>& scrivi) {
        Disegno.PercorsoDXF = "C:\\Dunor\\Lavori\\Doc\\prova.dxf";
        ApriFileDXF();
        Disegno.EsportazioneDXF = true;
        scrivi();
        ChiudiFileDXF();
        Disegno.EsportazioneDXF = false;
        const auto lettura = drawing_test::leggi_dxf(doc() / "prova.dxf");
        EXPECT_TRUE(lettura.ok) << lettura.errors;
        Righe all = righe(rt::read_file(doc() / "prova.dxf"));
        EXPECT_GE(all.size(), 8u);
        EXPECT_EQ(Righe(all.begin(), all.begin() + 4), (Righe{" 0 ", "SECTION", " 2 ", "ENTITIES"}));
        EXPECT_EQ(Righe(all.end() - 4, all.end()), (Righe{" 0 ", "ENDSEC", " 0 ", "EOF"}));
        return Righe(all.begin() + 4, all.end() - 4);
    }
};

TEST_F(Dxf, LineIsTwentyLines) {
    Disegno.X1 = 0, Disegno.Y1 = 0, Disegno.X2 = 100, Disegno.Y2 = -20.5;
    Disegno.ColoreDXF = "     4";
    EXPECT_EQ(entita([] { LineaDXF(); }),
              (Righe{" 0 ", "LINE", " 8 ", "0", " 62 ", "     4", " 6 ", "CONTINUOUS", " 10 ", " 0", " 20 ", " 0",
                     " 30 ", " 0 ", " 11 ", " 100", " 21 ", "-20.5", " 31 ", " 0 "}));
    EXPECT_EQ(Disegno.TipoLineaDXF, "CONTINUOUS");
}

TEST_F(Dxf, LineOfTheSecondSetAndItsOwnLineType) {
    Disegno.UsaCoordAss = 1;
    Disegno.X1Ass = 1.25, Disegno.Y1Ass = 2, Disegno.X2Ass = -3, Disegno.Y2Ass = 0.5;
    Disegno.ColoreDXF = "     1";
    Disegno.TipoLineaDXF = "DASHED";
    const Righe r = entita([] { LineaDXF(); });
    EXPECT_EQ(Righe(r.begin() + 6, r.end()), (Righe{" 6 ", "DASHED", " 10 ", " 1.25", " 20 ", " 2", " 30 ", " 0 ",
                                                     " 11 ", "-3", " 21 ", " .5", " 31 ", " 0 "}));
}

TEST_F(Dxf, CoordinatesKeepThePointUnderACommaLocale) {
    rt::set_decimal_separator(',');
    Disegno.X1 = 12.5, Disegno.Y1 = -0.125, Disegno.X2 = 1e-7, Disegno.Y2 = 3;
    Disegno.ColoreDXF = "     7";
    const Righe r = entita([] { LineaDXF(); });
    rt::set_decimal_separator('.');
    EXPECT_EQ(r[9], " 12.5");
    EXPECT_EQ(r[11], "-.125");
    EXPECT_EQ(r[15], " 1E-07");
}

TEST_F(Dxf, TextTrimsAndTurnsTheSigns) {
    struct Caso {
        const char* nome;
        std::string testo, atteso;
    };
    const std::vector<Caso> casi{
        {"plain", "  Pos. 1  ", "Pos. 1"},
        // Only the first diameter sign became "%%c": every one does.
        {"two diameters", "3\u00F812+2\u00F814", "3%%c12+2%%c14"},
        {"degree at the end", "45\u00B0", "45%%d"},
        {"only the first degree", "30\u00B0-60\u00B0", "30%%d-60\u00B0"},
        // A value is one line: a line break would shift every group after it.
        {"line break", "riga 1\r\nriga 2", "riga 1  riga 2"},
    };
    for (const Caso& c : casi) {
        Disegno.XTesto = 10, Disegno.YTesto = -5, Disegno.AltezzaTesto = 2.5, Disegno.AngoloTesto = 90;
        Disegno.ColoreDXF = "     3";
        Disegno.TestoDis = c.testo;
        EXPECT_EQ(entita([] { TestoDXF(); }),
                  (Righe{" 0 ", "TEXT", " 8 ", "0", " 62 ", "     3", " 10 ", " 10", " 20 ", "-5", " 30 ", " 0 ", " 40 ",
                         " 2.5", " 1 ", rt::utf8_to_cp1252(c.atteso), " 50 ", " 90"}))
            << c.nome;
    }
}

TEST_F(Dxf, ArcCircleAndFilledDot) {
    Disegno.ColoreDXF = "     2";
    EXPECT_EQ(entita([] { ArcoDXF(10, -5, 3, 135, 315); }),
              (Righe{" 0 ", "ARC", " 8 ", "0", " 62 ", "     2", " 10 ", " 10", " 20 ", " 5", " 30 ", " 0 ", " 40 ",
                     " 3", " 50 ", " 135", " 51 ", " 315"}));
    EXPECT_EQ(entita([] { CerchioDXF(-1, 2, 0.75); }),
              (Righe{" 0 ", "CIRCLE", " 8 ", "0", " 62 ", "     2", " 10 ", "-1", " 20 ", "-2", " 30 ", " 0 ", " 40 ",
                     " .75"}));
    Disegno.XPolilinea1 = 4, Disegno.YPolilinea1 = 5, Disegno.XPolilinea2 = 6, Disegno.YPolilinea2 = 5;
    Disegno.SpessorePolilinea = 2;
    EXPECT_EQ(entita([] { CerchioPienoDXF(); }),
              (Righe{" 0 ",   "POLYLINE", " 8 ",    "0",   " 62 ",   "     2", " 66 ",   "     1", " 10 ", " 0",
                     " 20 ",  " 0",       " 30 ",   " 0 ", " 70 ",   "     1", " 40 ",   " 2",     " 41 ", " 2",
                     " 0 ",   "VERTEX",   " 8 ",    "0",   " 10 ",   " 4",     " 20 ",   " 5",     " 30 ", " 0 ",
                     " 42 ",  " 1 ",      " 0 ",    "VERTEX", " 8 ", "0",      " 10 ",   " 6",     " 20 ", " 5",
                     " 30 ",  " 0 ",      " 42 ",   " 1 ", " 0 ",    "SEQEND", " 8 ",    "0"}));
    // The reader sees a closed wide circle of two half arcs.
    const auto lettura = drawing_test::leggi_dxf(doc() / "prova.dxf");
    EXPECT_EQ(lettura.entities, (Righe{"POLYLINE 2 1 2.0 2.0 2", "VERTEX 4.0 5.0 1.0", "VERTEX 6.0 5.0 1.0"}));
}

TEST_F(Dxf, WritersCalledByTheModulesDoNothingOutsideAnExport) {
    Disegno.DisegnoSuSchermo = true;  // no file is open: any write would fail
    ArcoDXF(1, 1, 1, 0, 90);
    CerchioDXF(1, 1, 1);
    CerchioPienoDXF();
    EXPECT_EQ(Disegno.FileDXF, nullptr);
    // Within an export with no file they fail as a write to an unopened file.
    Disegno.DisegnoSuSchermo = false;
    try {
        CerchioDXF(1, 1, 1);
        ADD_FAILURE() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::kBadFileName);
    }
}

// An empty ColoreDXF (its starting value) made a group 62 that readers refuse.
TEST_F(Dxf, AMissingColourIsWrittenByLayer) {
    EXPECT_EQ(colore_dxf("     4"), "     4");
    EXPECT_EQ(colore_dxf(""), "   256");
    EXPECT_EQ(colore_dxf("rosso"), "   256");
    Disegno.ColoreDXF = "";
    const Righe r = entita([] { LineaDXF(); });
    EXPECT_EQ(r[5], "   256");
}

TEST_F(Dxf, FileIsNamedAfterTheProjectsBaseName) {
    struct Caso {
        std::string base, percorso;
        bool valido;
    };
    // "trave.v1.trc" and "trave.v2.trc" overwrote each other's drawing when cut at the first point.
    const std::vector<Caso> casi{
        {"trave.v1", "C:\\Dunor\\Lavori\\Doc\\trave.v1.dxf", true},
        {"Senza Nome", "C:\\Dunor\\Lavori\\Doc\\Senza Nome.dxf", true},
        {"..\\..\\fuori", "", false},
        {"a/b", "", false},
        {"", "", false},
    };
    for (const Caso& c : casi) {
        Percorsi.PercorsoLavori = "C:\\Dunor\\Lavori\\";
        Percorsi.NomeFileBase = c.base;
        Disegno.PercorsoDXF.clear();
        Disegno.NumRecDis = 40;
        const std::size_t messaggi = ui.messages().size();
        EXPECT_EQ(NomeFileDXF(), c.valido) << c.base;
        EXPECT_EQ(Disegno.NumRecDis, 1) << c.base;
        if (c.valido) {
            EXPECT_EQ(Disegno.PercorsoDXF, c.percorso) << c.base;
            EXPECT_EQ(ui.messages().size(), messaggi) << c.base;
        } else {
            ASSERT_EQ(ui.messages().size(), messaggi + 1) << c.base;
            EXPECT_EQ(ui.messages().back().text, "Percorso del file non valido.\r\nDigitare un percorso valido.") << c.base;
        }
    }
    // A working folder given as this system's path joins with slashes; a missing "\Doc" is a bad path.
    const auto lavori = drawing_test::settings_folder() / "Altro";
    Percorsi.PercorsoLavori = lavori.string();
    Percorsi.NomeFileBase = "Senza Nome";
    EXPECT_FALSE(NomeFileDXF());
    std::filesystem::create_directories(lavori / "Doc");
    EXPECT_TRUE(NomeFileDXF());
    EXPECT_EQ(Disegno.PercorsoDXF, (lavori / "Doc" / "Senza Nome.dxf").string());
}

class Esportazione : public Dxf {
protected:
    std::vector<std::string> stati;
    std::function<void(const std::string&)> barra = [this](const std::string& s) { stati.push_back(s); };
    void SetUp() override {
        Dxf::SetUp();
        finestra.disegno = [] {
            EXPECT_TRUE(Disegno.EsportazioneDXF);
            EXPECT_FALSE(Disegno.DisegnoSuSchermo);
            Disegno.ColoreDXF = "     1";
            Disegno.X1 = 0, Disegno.Y1 = 0, Disegno.X2 = 10, Disegno.Y2 = 10;
            Linea();
            Disegno.XTesto = 1, Disegno.YTesto = 2, Disegno.AltezzaTesto = 3, Disegno.TestoDis = "3\u00F812";
            Testo();
            ArcoDXF(0, 0, 5, 0, 90);
        };
    }
};

TEST_F(Esportazione, ReplaysTheDrawingIntoTheProjectsFile) {
    // The user is shown where the file really is.
    const std::string percorso = (doc() / "trave.dxf").string();
    EXPECT_TRUE(CreaFileDXF(finestra, barra));
    EXPECT_EQ(stati, (std::vector<std::string>{"Creazione del file " + percorso + " in corso...",
                                               "Creazione del file " + percorso + " in corso... Fatto.", ""}));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].title, "Creazione DXF");
    EXPECT_EQ(ui.messages()[0].text, "Creazione del file completata.\r\n\r\n     " + percorso);
    EXPECT_EQ(ui.messages()[0].icon(), platform::vbInformation);

    const auto lettura = drawing_test::leggi_dxf(doc() / "trave.dxf");
    ASSERT_TRUE(lettura.ok) << lettura.errors;
    EXPECT_EQ(lettura.entities, (Righe{"LINE 1 CONTINUOUS 0.0 0.0 10.0 10.0", "TEXT 1 1.0 2.0 3.0 0.0 3%%c12",
                                       "ARC 1 0.0 0.0 5.0 0.0 90.0"}));
    EXPECT_FALSE(Disegno.EsportazioneDXF);
    EXPECT_FALSE(Disegno.DisegnoSuSchermo);
    EXPECT_EQ(Disegno.FileDXF, nullptr);
    EXPECT_EQ(ui.mouse_pointer(), 0);
}

// A file that could not be written still ended with "Creazione del file completata.".
TEST_F(Esportazione, AFileThatCannotBeWrittenIsNeverReportedAsCreated) {
    std::filesystem::create_directories(doc() / "trave.dxf");  // a folder where the file should go
    EXPECT_FALSE(CreaFileDXF(finestra, barra));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].title, "Creazione DXF");
    EXPECT_EQ(ui.messages()[0].icon(), platform::vbCritical);
    EXPECT_TRUE(ui.messages()[0].text.starts_with(
        "Impossibile creare il file:\r\n\r\n     " + (doc() / "trave.dxf").string() + "\r\n\r\n"))
        << ui.messages()[0].text;
    EXPECT_EQ(ui.messages()[0].text.find("completata"), std::string::npos);
    EXPECT_EQ(stati.back(), "");
    EXPECT_EQ(std::count_if(stati.begin(), stati.end(), [](const auto& s) { return s.ends_with("Fatto."); }), 0);
    EXPECT_FALSE(Disegno.EsportazioneDXF);
    EXPECT_EQ(Disegno.FileDXF, nullptr);
    EXPECT_EQ(ui.mouse_pointer(), 0);

    // No "\Doc" folder: the path message, and nothing else.
    std::filesystem::remove_all(doc());
    EXPECT_FALSE(CreaFileDXF(finestra, barra));
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[1].text, "Percorso del file non valido.\r\nDigitare un percorso valido.");
}

TEST_F(Esportazione, AnExportThatFailsLeavesNoHalfFile) {
    finestra.disegno = [] {
        Disegno.ColoreDXF = "     1";
        Linea();
        throw std::invalid_argument("a drawing that fails half way");
    };
    EXPECT_THROW(CreaFileDXF(finestra, barra), std::invalid_argument);
    EXPECT_FALSE(std::filesystem::exists(doc() / "trave.dxf"));
    // The status bar said the file was still being made long after the export had failed.
    EXPECT_EQ(stati, (std::vector<std::string>{"Creazione del file " + (doc() / "trave.dxf").string() + " in corso...", ""}));
    EXPECT_TRUE(ui.messages().empty());  // the failure is the caller's to log, not "completata"
    EXPECT_FALSE(Disegno.EsportazioneDXF);
    EXPECT_EQ(Disegno.FileDXF, nullptr);
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// A drawing with dashed lines asks for the header ($LTSCALE 0.2) and its five line types before
// the entities: the same bytes whatever the project, read back by the independent reader with
// each pattern as quoted (the pattern lengths the sums of their elements).
class DxfTipiLinea : public drawing_test::DrawingTest {};

TEST_F(DxfTipiLinea, HeaderAndLineTypesBeforeTheEntities) {
    const std::filesystem::path doc = rt::map_path("C:\\Dunor\\Lavori\\Doc");
    std::filesystem::create_directories(doc);
    Righe prima;
    for (const char* nome : {"uno.dxf", "due.dxf"}) {
        Disegno.PercorsoDXF = std::string("C:\\Dunor\\Lavori\\Doc\\") + nome;
        ApriFileDXF(true);
        Disegno.EsportazioneDXF = true;
        Disegno.DisegnoSuSchermo = false;
        Disegno.TipoLineaDXF = "ACAD_ISO10W100";
        Disegno.X1 = 0, Disegno.Y1 = 0, Disegno.X2 = 100 + (nome[0] == 'd') * 50, Disegno.Y2 = 0;
        LineaDXF();
        ChiudiFileDXF();
        Disegno.EsportazioneDXF = false;
        Disegno.DisegnoSuSchermo = true;
        Disegno.TipoLineaDXF = "CONTINUOUS";
        const Righe all = righe(rt::read_file(doc / nome));
        const auto entita = std::find(all.begin(), all.end(), "ENTITIES");
        ASSERT_NE(entita, all.end());
        const Righe testa(all.begin(), entita + 1);
        ASSERT_GE(testa.size(), 20u);
        EXPECT_EQ(Righe(testa.begin(), testa.begin() + 10),
                  (Righe{" 0 ", "SECTION", " 2 ", "HEADER", " 9 ", "$LTSCALE", " 40 ", "0.2000", " 0 ", "ENDSEC"}));
        EXPECT_EQ(Righe(testa.begin() + 18, testa.begin() + 20), (Righe{" 70 ", "     5"}));
        EXPECT_NE(std::find(testa.begin(), testa.end(), "Tratto ISO Punto __ . __ . __ . __ . __ . __ ."), testa.end());
        EXPECT_EQ(std::count(testa.begin(), testa.end(), "LTYPE"), 6);  // the table and its five entries
        if (prima.empty())
            prima = testa;
        else
            EXPECT_EQ(testa, prima);
        const auto lettura = drawing_test::leggi_dxf(doc / nome);
        ASSERT_TRUE(lettura.ok) << lettura.errors;
        Righe tipi;
        for (const std::string& e : lettura.entities)
            if (e.rfind("LTYPE ", 0) == 0) tipi.push_back(e);
        EXPECT_EQ(tipi, (Righe{"LTYPE CONTINUOUS|Solid line|0.0|",
                               "LTYPE ACAD_ISO03W100|Tratto ISO Spazio __    __    __    __    __|30.0|12.0,-18.0",
                               "LTYPE ACAD_ISO10W100|Tratto ISO Punto __ . __ . __ . __ . __ . __ .|18.0|12.0,-3.0,0.0,-3.0",
                               "LTYPE ACAD_ISO11W100|Due tratti ISO Punto __ __ . __ __ . __ __ . __|33.0|12.0,-3.0,12.0,-3.0,0.0,-3.0",
                               "LTYPE ACAD_ISO12W100|Tratto ISO Due punti __ . . __ . . __ . . __ .|21.0|12.0,-3.0,0.0,-3.0,0.0,-3.0"}));
        ASSERT_FALSE(lettura.entities.empty());
        EXPECT_EQ(lettura.entities[0].rfind("LINE ", 0), 0u) << lettura.entities[0];
        EXPECT_NE(lettura.entities[0].find(" ACAD_ISO10W100 "), std::string::npos) << lettura.entities[0];
    }
}

}  // namespace
}  // namespace dunor
