// The construction drawing in the window, headless, as a user gets it: after a run (concrete
// shapes 0 and 2, with the re-check of the run's bars; steel shape 4) the sheet prepared and
// recorded, its weight, "Esecutivi", the zoom, zoom window, pan and scroll commands, "Stampa
// Disegno" to one landscape page, "&Esporta in formato DXF" twice (identical files
// that ezdxf reads without an error, with as many lines and texts as the recording pass wrote and
// every bar dot and hook as the sections draw them); stale data leave no sheet current.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/comandi_zoom.h"
#include "common/drawing/display_list.h"
#include "common/drawing/record_dis.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_percorsi.h"
#include "platform/ui/services.h"
#include "runtime/files.h"
#include "runtime/text.h"
#include "tests/common/bars/etichette_prova.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/modules/slab_opening/window/foro_finestra_prova.h"

namespace dunor {
namespace {

class DisegnoForo : public FinestraForo {
protected:
    std::filesystem::path dxf() { return lavori() / "Doc" / (Percorsi.NomeFileBase + ".dxf"); }
    static int conta(const std::vector<RecordDis>& v, const std::string& tipo) {
        int n = 0;
        for (const auto& x : v) n += tipo_record(x) == tipo;
        return n;
    }
    static int conta(const std::vector<std::string>& v, const std::string& inizio) {
        int n = 0;
        for (const auto& x : v) n += x.rfind(inizio, 0) == 0;
        return n;
    }
    // "DXF" twice: the same file, read whole by ezdxf, with the recording pass's lines and texts.
    void due_dxf(int archi_attesi_min) {
        const std::vector<RecordDis> lista = LeggiDisplayList();
        ASSERT_GT(lista.size(), 100u);
        dunor().MNU_File_Esporta.click();
        ASSERT_TRUE(std::filesystem::exists(dxf())) << dxf();
        const std::string primo = rt::read_file(dxf());
        dunor().MNU_File_Esporta.click();
        EXPECT_EQ(rt::read_file(dxf()), primo);
        etichette_test::NessunTestoSuLinee(dxf(), "foro-tavola.png");
        EXPECT_EQ(ui.messages().back().text.rfind("Creazione del file completata.", 0), 0u) << ui.messages().back().text;
        const drawing_test::LetturaDxf l = drawing_test::leggi_dxf(dxf());
        ASSERT_TRUE(l.ok) << l.errors;
        EXPECT_EQ(conta(l.entities, "LINE "), conta(lista, "Linea"));
        EXPECT_EQ(conta(l.entities, "TEXT "), conta(lista, "Testo"));
        int sezioni = 0;
        for (const std::string& x : drawing_test::righe(primo)) sezioni += x == "SECTION";
        EXPECT_EQ(sezioni, 1);
        int archi = 0;
        for (const std::string& e : l.entities) {
            if (e.rfind("ARC ", 0) == 0) {
                ++archi;
                EXPECT_NE(e.find(" 45.0 225.0"), std::string::npos) << e;
            }
        }
        EXPECT_GE(archi, archi_attesi_min);
        for (std::size_t k = 0; k < l.entities.size(); ++k) {
            if (l.entities[k].rfind("POLYLINE ", 0) != 0) continue;
            EXPECT_EQ(l.entities[k].substr(l.entities[k].size() - 2), " 2") << l.entities[k];
            for (std::size_t v = 1; v <= 2; ++v)
                EXPECT_EQ(l.entities[k + v].substr(l.entities[k + v].size() - 4), " 1.0") << l.entities[k + v];
        }
        EXPECT_EQ(conta(l.entities, "POLYLINE "), conta(lista, "Cerchio"));
        // Every text, the placed bar labels too, where the sheet put it.
        etichette_test::TestiDxfComeLista(dxf(), etichette_test::TestiLista(lista));
    }
};

TEST_F(DisegnoForo, ConcreteSheetThroughItsPasses) {
    for (const int tipo : {0, 2}) {
        SCOPED_TRACE(tipo);
        w().opt_TipoForo[tipo].SetValue(true);
        if (tipo == 2) {
            scrivi(kForoDistXVertice, "60");
            scrivi(kForoDistYVertice, "50");
        }
        ASSERT_TRUE(salva("tavola" + std::to_string(tipo) + ".for"));
        elabora();
        ASSERT_NE(w().Risultati(), nullptr) << (ui.messages().empty() ? "" : ui.messages().back().text);
        // The re-check of the bars the run laid out prepares the sheet.
        ASSERT_GT(Armature.NumFerri, 0);
        ASSERT_TRUE(w().AggiornaCalcoli());
        EXPECT_TRUE(w().DisegnoCorrente());
        EXPECT_GT(w().PesoTotaleFerri(), 0);
        EXPECT_DOUBLE_EQ(Armature.PesoTotaleFerri, w().PesoTotaleFerri());
        {
            // The schedules' bar labels clear of one another and of every bar line (the legs of a
            // bar in two pieces run up through its label's row), each written once.
            const std::vector<RecordDis> lista = LeggiDisplayList();
            const std::vector<etichette_test::Scritta> testi = etichette_test::TestiLista(lista);
            EXPECT_GE(etichette_test::NumeroEtichette(testi), 8);
            std::vector<SegmentoFoglio> barre;
            for (const RecordDis& x : lista)
                if (tipo_record(x) == "Linea" && x.Colore == 12)
                    barre.push_back({x.XInizio, x.YInizio, x.XFine, x.YFine, false});
            const std::vector<std::string> difetti = etichette_test::DifettiScritte(testi, {}, barre);
            EXPECT_TRUE(difetti.empty()) << etichette_test::Elenco(difetti);
            etichette_test::FotoFoglio(testi, "foro-tavola-etichette-" + std::to_string(tipo) + ".png");
        }
        EXPECT_TRUE(std::filesystem::exists(lavori() / "Img" / (Percorsi.NomeFileBase + ".bmp")) ||
                    !std::filesystem::exists(lavori() / "Img"));
        // "Esecutivi" from the main toolbar: shown, zoomed, windowed, panned, scrolled, back.
        platform::ToolbarButton& esecutivi = dunor().BarraStrum.Buttons(31);
        ASSERT_TRUE(esecutivi.Enabled());
        dunor().BarraStrum.click_button(31);
        EXPECT_TRUE(w().Picture1.Visible());
        auto& p = w().Picture1;
        const double larghezza = p.scale_width();
        w().Invia("Zoom Piu");
        EXPECT_LT(p.scale_width(), larghezza);
        w().Invia("Zoom Precedente");
        EXPECT_NEAR(p.scale_width(), larghezza, 1e-3);  // the history keeps singles
        const double x0 = p.scale_left() + p.scale_width() / 4, y0 = p.scale_top() + p.scale_height() / 4;
        w().Invia("Zoom Finestra");
        p.mouse_down(platform::vbLeftButton, 0, static_cast<float>(x0), static_cast<float>(y0));
        p.mouse_move(platform::vbLeftButton, 0, static_cast<float>(x0 + larghezza / 4), static_cast<float>(y0 + 10));
        p.mouse_up(platform::vbLeftButton, 0, static_cast<float>(x0 + larghezza / 4), static_cast<float>(y0 + 10));
        EXPECT_NEAR(p.scale_width(), larghezza / 4, 1e-3 * larghezza);
        EXPECT_NEAR(p.scale_left(), x0, 1e-3 * larghezza);
        const double sinistra = p.scale_left();
        w().Invia("Pan");
        p.mouse_down(platform::vbLeftButton, 0, static_cast<float>(x0 + 20), static_cast<float>(y0 + 5));
        p.mouse_move(platform::vbLeftButton, 0, static_cast<float>(x0 + 50), static_cast<float>(y0 + 5));
        p.mouse_up(platform::vbLeftButton, 0, static_cast<float>(x0 + 50), static_cast<float>(y0 + 5));
        EXPECT_NEAR(p.scale_left(), sinistra - 30, 1e-3 * larghezza);
        w().HScroll1.SetValue(70);
        w().VScroll1.SetValue(30);
        w().Invia("Zoom Estensione");
        EXPECT_NEAR(p.scale_width(), larghezza, 1e-3 * larghezza);
        // After the export the picture shows the sheet once, at the user's zoom: the export's
        // pass once drew it again at the saved origin over the zoomed view.
        w().Invia("Zoom Piu");
        const VistaZoom zoomata = zoom::Vista(p);
        const platform::Image vista = p.render();
        due_dxf(4);
        EXPECT_EQ(zoom::Vista(p), zoomata);
        EXPECT_TRUE(p.render() == vista);
        w().Invia("Zoom Estensione");
        // The print: one landscape page.
        w().Invia("Stampa Disegno");
        const std::string pdf = w().UltimaStampaTavola();
        ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf;
        {
            std::string out;
            if (FILE* p = ::popen(("pdfinfo '" + pdf + "' 2>/dev/null").c_str(), "r")) {
                char buf[256];
                while (std::fgets(buf, sizeof buf, p)) out += buf;
                ::pclose(p);
            }
            std::smatch m;
            ASSERT_TRUE(std::regex_search(out, m, std::regex("Pages:\\s+(\\d+)"))) << out;
            EXPECT_EQ(std::stoi(m[1]), 1);
            ASSERT_TRUE(std::regex_search(out, m, std::regex("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"))) << out;
            EXPECT_GT(std::stod(m[1]), std::stod(m[2]));  // landscape
        }
        // Closed from its button, back to the data for the next run.
        dunor().BarraStrum.click_button(31);
        EXPECT_FALSE(w().Picture1.Visible());
    }
    // Data changed after the run: no sheet or weight current, the export refused.
    scrivi(kForoCaricoAccidentale, "201");
    EXPECT_FALSE(w().DisegnoCorrente());
    EXPECT_EQ(w().PesoTotaleFerri(), 0);
    std::filesystem::remove(dxf());
    w().Invia("DXF");
    EXPECT_FALSE(std::filesystem::exists(dxf()));
    EXPECT_FALSE(w().PredisposizioneDisegni());
    Armature = {};
}

// Regression: the sheet's bar painter drew every bar of the schedules on the editor's stirrup
// picture too (the sheet measures bars as it lays them out), so each re-check left about 160
// strokes and texts there, out of sight, and its font set to the bars' labels. The sheet now
// draws them on a surface of its own: the stirrup picture holds what it shows.
TEST_F(DisegnoForo, ReChecksLeaveTheStirrupPictureAsItWas) {
    ASSERT_TRUE(salva("staffe.for"));
    elabora();
    ASSERT_NE(w().Risultati(), nullptr) << (ui.messages().empty() ? "" : ui.messages().back().text);
    ASSERT_GT(Armature.NumFerri, 0);
    const auto& staffe = w().PicArm4;
    const platform::Font font = staffe.font();
    ASSERT_TRUE(w().AggiornaCalcoli());
    const std::size_t una = staffe.ops().size();
    ASSERT_TRUE(w().AggiornaCalcoli());
    EXPECT_EQ(staffe.ops().size(), una);
    EXPECT_EQ(staffe.font().name, font.name);
    EXPECT_EQ(staffe.font().size, font.size);
}

TEST_F(DisegnoForo, SteelSheetShape4) {
    w().OpzMateriale2.SetValue(true);
    w().opt_TipoForo[4].SetValue(true);
    scrivi(kForoDistXVertice, "60");
    scrivi(kForoDistYVertice, "50");
    ASSERT_TRUE(salva("acciaio.for"));
    elabora();
    const RisultatiForo* r = w().Risultati();
    ASSERT_NE(r, nullptr) << (ui.messages().empty() ? "" : ui.messages().back().text);
    ASSERT_TRUE(w().AggiornaCalcoli());
    // The weight: Σ length · area · γ over the four profiles.
    EXPECT_GT(w().PesoTotaleFerri(), 0);
    dunor().BarraStrum.click_button(31);
    EXPECT_TRUE(w().Picture1.Visible());
    due_dxf(0);
    const drawing_test::LetturaDxf l = drawing_test::leggi_dxf(dxf());
    EXPECT_EQ(conta(l.entities, "ARC "), 0);
    bool titolo = false;
    for (const std::string& e : l.entities)
        if (e.find("T4 SEZ. D-D  1:10") != std::string::npos) titolo = true;
    EXPECT_TRUE(titolo);
}

// Regression: a DXF that could not be written was reported as created, and "Foro.v1.for" and
// "Foro.v2.for" wrote one "Foro.dxf". Each project now writes its own file, and a "\Doc" that
// cannot be written gives "Impossibile creare il file: …" and no completion message. A missing
// "\Img" only loses the bitmap: the sheet is prepared.
TEST_F(DisegnoForo, DxfNamedAfterTheProjectAndAFileThatCannotBeWritten) {
    std::filesystem::remove_all(lavori() / "Img");
    for (const char* nome : {"Foro.v1.for", "Foro.v2.for"}) {
        ASSERT_TRUE(salva(nome));
        elabora();
        ASSERT_NE(w().Risultati(), nullptr);
        ASSERT_TRUE(w().PredisposizioneDisegni());
        w().Invia("DXF");
    }
    EXPECT_TRUE(std::filesystem::exists(lavori() / "Doc" / "Foro.v1.dxf"));
    EXPECT_TRUE(std::filesystem::exists(lavori() / "Doc" / "Foro.v2.dxf"));
    EXPECT_FALSE(std::filesystem::exists(lavori() / "Doc" / "Foro.dxf"));
    // "\Doc" read-only (a file in the way of the DXF: a folder of its name).
    std::filesystem::remove(lavori() / "Doc" / "Foro.v2.dxf");
    std::filesystem::create_directories(lavori() / "Doc" / "Foro.v2.dxf");
    const std::size_t prima = ui.messages().size();
    w().Invia("DXF");
    ASSERT_GT(ui.messages().size(), prima);
    bool impossibile = false, completata = false;
    for (std::size_t k = prima; k < ui.messages().size(); ++k) {
        impossibile |= ui.messages()[k].text.rfind("Impossibile creare il file:", 0) == 0;
        completata |= ui.messages()[k].text.rfind("Creazione del file completata.", 0) == 0;
    }
    EXPECT_TRUE(impossibile);
    EXPECT_FALSE(completata);
    EXPECT_FALSE(Disegno.EsportazioneDXF);
    std::filesystem::remove_all(lavori() / "Doc" / "Foro.v2.dxf");
    Armature = {};
}

// Regression: a print that failed left the earlier print's page named as the last one.
TEST_F(DisegnoForo, AFailedPrintNamesNoPage) {
    ASSERT_TRUE(salva("stampa.for"));
    elabora();
    ASSERT_TRUE(w().PredisposizioneDisegni());
    w().Invia("Stampa Disegno");
    ASSERT_FALSE(w().UltimaStampaTavola().empty());
    const std::size_t prima = ui.messages().size();
    drawing_test::senza_cartella_doc(lavori(), [&] { w().Invia("Stampa Disegno"); });
    ASSERT_GT(ui.messages().size(), prima);
    EXPECT_EQ(ui.messages().back().text, "Il disegno non è stato stampato.");
    EXPECT_TRUE(w().UltimaStampaTavola().empty()) << w().UltimaStampaTavola();
    Armature = {};
}

// A right click in the report box shows the text menu only with a selection or rich text to paste.
TEST_F(DisegnoForo, ReportBoxMenu) {
    platform::Clipboard::Clear();
    w().RTBox.SetText("Relazione di calcolo");
    w().RTBox.SetSelStart(0);
    w().RTBox.SetSelLength(0);
    const std::size_t prima = ui.popups().size();
    w().RTBox.MouseUp(platform::vbRightButton, 0, 10, 10);
    EXPECT_EQ(ui.popups().size(), prima);
    w().RTBox.MouseUp(platform::vbLeftButton, 0, 10, 10);
    w().RTBox.SetSelLength(9);
    w().RTBox.MouseUp(platform::vbRightButton, 0, 10, 10);
    EXPECT_EQ(ui.popups().size(), prima + 1);
}

}  // namespace
}  // namespace dunor
