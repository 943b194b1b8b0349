// The report of the section window as a user gets it, headless: a check run from "Verifiche",
// the report saved with the section picture, "Risultati" showing it in "Risultati Sezione",
// where it is edited, formatted through the scripted dialogs, printed, saved and opened again;
// and the bad input: no report yet, a read-only "Doc", a damaged report file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/records/stato_sezione.h"
#include "common/report/stato_relazione.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "modules/sections/window/relazione_finestra.h"
#include "modules/sections/window/immagine_relazione.h"
#include "modules/sections/window/sezioni.h"
#include "platform/ui/services.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "tests/modules/sections/finestra/sezione_tipo_support.h"
#include "tests/modules/sections/finestra/sessione_sezioni.h"
#include "tests/support/sessione_modulo.h"
#include "tests/support/pdf_prova.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

using testing::kNonSoddisfatte;
using testing::leggi;

// The report picture puts the section's box 150 pixels from the sides and 40 from top and
// bottom wherever the view has panned it: two views of the same section 10 × 6 cm at 0.1 cm a
// pixel, the second panned 10 cm to the left, give the same picture.
TEST(ImmagineRelazioneSezione, TheSectionSitsInItsMarginsWhateverThePan) {
    for (const double sinistra : {-20.0, -30.0}) {
        platform::Image vista(500, 300, 0xFFFFFFFFu);
        const double alto = 15, s = 0.1;
        auto px = [&](double x, double y) {
            return std::pair<int, int>{static_cast<int>(std::lround((x - sinistra) / s)),
                                       static_cast<int>(std::lround((alto - y) / s))};
        };
        const auto [x0, y0] = px(-5, 3);
        const auto [x1, y1] = px(5, -3);
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y) vista.set_pixel(x, y, 0xFF000000u);
        const sez::ImmagineRelazione r = sez::ComponiImmagineRelazione(vista, sinistra, alto, s, -5, 5, -3, 3);
        ASSERT_EQ(r.immagine.width(), 300 + 100) << sinistra;
        ASSERT_EQ(r.immagine.height(), 80 + 60) << sinistra;
        EXPECT_EQ(r.immagine.pixel(150, 40), 0xFF000000u) << sinistra;
        EXPECT_EQ(r.immagine.pixel(250, 100), 0xFF000000u) << sinistra;
        EXPECT_EQ(r.immagine.pixel(149, 40), 0xFFFFFFFFu) << sinistra;
        EXPECT_EQ(r.immagine.pixel(150, 39), 0xFFFFFFFFu) << sinistra;
        EXPECT_EQ(r.immagine.pixel(251, 101), 0xFFFFFFFFu) << sinistra;
    }
    // A view or a section without size gives no picture.
    EXPECT_TRUE(sez::ComponiImmagineRelazione(platform::Image(), 0, 0, 0.1, -5, 5, -3, 3).immagine.empty());
    EXPECT_TRUE(sez::ComponiImmagineRelazione(platform::Image(10, 10), 0, 0, 0, -5, 5, -3, 3).immagine.empty());
}

class RelazioneFinestra : public testing::SessioneSezioni {
protected:
    sez::FrmRisult& r() { return w().frmRisult(); }
    fs::path doc() const { return rt::map_path(Percorsi.PercorsoLavori + "\\Doc"); }
    fs::path rtf() const { return doc() / "Senza Nome_sez.rtf"; }
    platform::ToolbarButton& tasto(const char* k) { return r().Toolbar1.Buttons(k); }
    void premi(const char* k) {
        platform::ToolbarButton& b = tasto(k);
        r().Toolbar1.click_button(b.Index());
    }
    // Selects the first occurrence of `s` in the results box (character positions).
    void seleziona(const std::string& s) {
        const std::string t = r().RTBox.Text();
        const std::size_t p = t.find(s);
        ASSERT_NE(p, std::string::npos) << s;
        long k = 0;
        for (std::size_t i = 0; i < p; ++i) k += (static_cast<unsigned char>(t[i]) & 0xC0) != 0x80;
        r().RTBox.SetSelStart(k);
        r().RTBox.SetSelLength(static_cast<long>(s.size()));
    }
};

// The shipped 30 × 50 section, 2ø16 top and bottom; a moment well beyond its resistance.
TEST_F(RelazioneFinestra, AFailingBendingCheckWritesItsReportAndRisultatiShowsIt) {
    w().Option2.click();
    dunor().MNU_Verif_SLU_PressoFlessione.click();
    scrivi(10, "30000");
    const std::size_t p = ui.messages().size();
    w().Esegui();
    ASSERT_TRUE(w().VerificaEseguita);
    const auto m = messaggi_da(p);
    EXPECT_EQ(std::count(m.begin(), m.end(), kNonSoddisfatte), 1) << ::testing::PrintToString(m);
    ASSERT_TRUE(w().UltimaRelazione.Salvata);
    EXPECT_GE(w().UltimaRelazione.NumNonVerificate, 2);  // the moment and the safety factor
    ASSERT_TRUE(fs::is_regular_file(rtf()));
    // The section picture is in it (the domain's picture is not made by this window).
    for (const std::string& m : w().UltimaRelazione.ImmaginiMancanti) EXPECT_NE(m, "Senza Nome_sez.bmp");

    // The picture: the view's scale and the section's extremes give its size.
    const fs::path bmp = rt::map_path(Percorsi.PercorsoLavori + "\\Img\\Senza Nome_sez.bmp");
    platform::Image img;
    ASSERT_TRUE(img.load_file(bmp.string()));
    const double s = std::fabs(w().Picture1.scale_width()) / w().Picture1.width_pixels();
    const auto dim = relazione_sezione::DimensioniImmagineRelazione(w().disegno().XMin, w().disegno().XMax,
                                                                     w().disegno().YMin, w().disegno().YMax, s);
    EXPECT_EQ(img.width(), dim.Larghezza);
    EXPECT_EQ(img.height(), dim.Altezza);
    EXPECT_NEAR(img.width(), 300 + 30 / s, 1.01);
    EXPECT_NEAR(img.height(), 80 + 50 / s, 1.01);

    // The report is loaded into the results window, which is not shown until "Risultati".
    EXPECT_FALSE(r().shown());
    ASSERT_EQ(w().WindowState(), platform::vbMaximized);
    const double larghezza = w().Width(), altezza = w().Height();
    risultati();
    ASSERT_TRUE(r().shown());
    EXPECT_EQ(r().Caption(), "Risultati Sezione");
    EXPECT_TRUE(r().MDIChild());
    EXPECT_FALSE(r().shown_modally());
    const std::string t = r().RTBox.Text();
    EXPECT_NE(t.find("VERIFICA SEZIONE IN C.A."), std::string::npos);
    EXPECT_NE(t.find("Verifica a presso-flessione"), std::string::npos);
    // The safety factor printed is the panel's, and it is below 1: bold red.
    const std::string sg = w().Risultati().txtRis(9).Text();
    const std::size_t q = t.find("Grado di sicurezza");
    ASSERT_NE(q, std::string::npos);
    const std::string riga = t.substr(q, t.find('\r', q) - q);
    EXPECT_NEAR(rt::to_number(riga.substr(riga.find_last_of("\t ") + 1), ','), rt::to_number(sg, ','), 0.006)
        << riga << " / " << sg;
    EXPECT_LT(rt::to_number(sg, ','), 1);
    EXPECT_NE(r().RTBox.TextRTF().find("\\b"), std::string::npos);

    // Loaded and saved again: the file is byte for byte the writer's.
    const std::string scritto = leggi(rtf());
    premi("Save");
    EXPECT_EQ(leggi(rtf()), scritto);

    // A value selected: Bold, Apice, Pedice; the buttons follow the selection.
    seleziona("VERIFICHE");
    ASSERT_EQ(r().RTBox.SelBold(), std::optional<bool>(true));
    premi("Bold");
    EXPECT_EQ(r().RTBox.SelBold(), std::optional<bool>(false));
    EXPECT_EQ(tasto("Bold").Value(), platform::tbrUnpressed);
    premi("Bold");
    EXPECT_EQ(tasto("Bold").Value(), platform::tbrPressed);
    seleziona("Normativa");
    EXPECT_EQ(r().txtFontN.Text(), "Verdana");
    EXPECT_EQ(r().txtFontS.Text(), "10");
    premi("Apice");
    EXPECT_EQ(r().RTBox.SelFontSize(), std::optional<double>(7));
    EXPECT_EQ(r().RTBox.SelCharOffset(), std::optional<int>(60));
    EXPECT_EQ(tasto("Apice").Value(), platform::tbrPressed);
    premi("Apice");
    EXPECT_EQ(r().RTBox.SelCharOffset(), std::optional<int>(0));
    premi("Pedice");
    EXPECT_EQ(r().RTBox.SelCharOffset(), std::optional<int>(-30));
    EXPECT_EQ(tasto("Pedice").Value(), platform::tbrPressed);
    EXPECT_EQ(tasto("Apice").Value(), platform::tbrUnpressed);
    premi("Center");
    EXPECT_EQ(tasto("Center").Value(), platform::tbrPressed);
    EXPECT_EQ(tasto("Left").Value(), platform::tbrUnpressed);

    // Font and colour through the scripted dialogs; a cancelled one changes nothing.
    seleziona("Materiale");
    ui.answer_font_dialog(platform::Font{"Arial", 12, true, true, false});
    premi("Font");
    EXPECT_EQ(r().RTBox.SelFontName(), std::optional<std::string>("Arial"));
    EXPECT_EQ(r().RTBox.SelFontSize(), std::optional<double>(12));
    EXPECT_EQ(r().RTBox.SelItalic(), std::optional<bool>(true));
    EXPECT_EQ(r().txtFontN.Text(), "Arial");
    EXPECT_EQ(r().txtFontS.Text(), "12");
    ui.cancel_font_dialog();
    premi("Font");
    EXPECT_EQ(r().RTBox.SelFontName(), std::optional<std::string>("Arial"));
    ui.answer_color_dialog(0x00FF00);
    premi("Colore");
    EXPECT_EQ(r().RTBox.SelColor(), std::optional<std::uint32_t>(0x00FF00));
    ui.cancel_color_dialog();
    premi("Colore");
    EXPECT_EQ(r().RTBox.SelColor(), std::optional<std::uint32_t>(0x00FF00));

    // The selection printed to PDF: the headless printer writes it into "Doc".
    platform::PrintDialogAnswer stampa;
    stampa.selection = true;
    ui.answer_print_dialog(stampa);
    premi("Print");
    bool pdf = false;
    for (const auto& e : fs::directory_iterator(doc())) pdf = pdf || e.path().extension() == ".pdf";
    EXPECT_TRUE(pdf);
    ui.cancel_print_dialog();
    premi("Print");  // silent

    // Tab writes a tab; the edits reach the file only through "Salva"; "Apri" gives it back.
    r().RTBox.SetSelStart(0);
    r().RTBox.SetSelLength(0);
    r().RTBox.SetFocus();
    r().RTBox.press_key(9);
    EXPECT_EQ(r().RTBox.Text().substr(0, 1), "\t");
    EXPECT_EQ(platform::Screen::ActiveControl(), &r().RTBox);
    premi("Save");
    const std::string salvato = leggi(rtf());
    EXPECT_NE(salvato, scritto);
    premi("New");
    EXPECT_EQ(r().RTBox.Text(), "");
    premi("Open");
    EXPECT_EQ(r().RTBox.Text().substr(0, 1), "\t");
    EXPECT_NE(r().RTBox.Text().find("VERIFICHE"), std::string::npos);

    // The main window's text menu acts on this box: "Copia" copies its selection.
    seleziona("Normativa");
    ui.choose_popup_item("PopUpText_Copia");
    r().RTBox.mouse_up(platform::vbRightButton, 0, 300, 200);
    ASSERT_EQ(ui.popups().size(), 1u);
    EXPECT_NE(platform::Clipboard::GetRichText().value_or("").find("Normativa"), std::string::npos);
    // Nothing selected and no rich text on the clipboard: no menu.
    ASSERT_TRUE(platform::Clipboard::Clear());
    ASSERT_TRUE(platform::Clipboard::SetText("testo"));
    r().RTBox.SetSelLength(0);
    r().RTBox.mouse_up(platform::vbRightButton, 0, 300, 200);
    EXPECT_EQ(ui.popups().size(), 1u);

    // "Taglia" and "Incolla" of the toolbar: the selection goes to the clipboard and comes back.
    seleziona("Tipo di sezione");
    const std::string intero = r().RTBox.Text();
    premi("Cut");
    EXPECT_EQ(r().RTBox.Text().find("Tipo di sezione"), std::string::npos);
    premi("Paste");
    EXPECT_EQ(r().RTBox.Text(), intero);

    // The module's menus stay and act on the section while the results window is in front.
    EXPECT_EQ(platform::Screen::ActiveForm(), &r());
    EXPECT_TRUE(dunor().MNU_Verifiche.Visible());
    EXPECT_TRUE(dunor().MNU_Modifica.Visible());
    dunor().MNU_Verif_SLE_Fessur.click();
    EXPECT_EQ(SezioneVerifica.TipoVerifica, "SLE_Fessur");

    // "Chiudi" hides it; the contents stay, and the section window is as it was.
    const std::string prima = r().RTBox.Text();
    r().cmdChiudi.click();
    EXPECT_FALSE(r().shown());
    EXPECT_EQ(r().RTBox.Text(), prima);
    EXPECT_EQ(w().WindowState(), platform::vbMaximized);
    EXPECT_EQ(w().Width(), larghezza);
    EXPECT_EQ(w().Height(), altezza);
}

TEST_F(RelazioneFinestra, ShearWithTooFewStirrupsAndCrackingWriteTheirReports) {
    w().Option2.click();
    dunor().MNU_Verif_SLU_TaglioTorsione.click();
    scrivi(13, "30000");
    scrivi(19, "0,57");
    scrivi(20, "30");
    std::size_t p = ui.messages().size();
    w().Esegui();
    ASSERT_TRUE(w().VerificaEseguita);
    ASSERT_TRUE(w().UltimaRelazione.Salvata) << ::testing::PrintToString(messaggi_da(p));
    EXPECT_GE(w().UltimaRelazione.NumNonVerificate, 1);
    auto m = messaggi_da(p);
    EXPECT_EQ(std::count(m.begin(), m.end(), kNonSoddisfatte), 1) << ::testing::PrintToString(m);
    risultati();
    std::string t = r().RTBox.Text();
    EXPECT_NE(t.find("Verifica a Taglio"), std::string::npos);
    EXPECT_NE(t.find("Resistenza dell'armatura a taglio"), std::string::npos) << t;
    EXPECT_NE(t.find("Passo staffe \t[cm] 30"), std::string::npos);

    dunor().MNU_Verif_SLE_Fessur.click();
    scrivi(10, "5000");
    p = ui.messages().size();
    w().Esegui();
    ASSERT_TRUE(w().VerificaEseguita) << ::testing::PrintToString(messaggi_da(p));
    ASSERT_TRUE(w().UltimaRelazione.Salvata) << ::testing::PrintToString(messaggi_da(p));
    // Reloaded after the report: the shown window has the new one.
    t = r().RTBox.Text();
    EXPECT_NE(t.find("Verifica a Fessurazione"), std::string::npos);
    EXPECT_EQ(t.find("Verifica a Taglio"), std::string::npos);
    EXPECT_NE(t.find("Momento di fessurazione"), std::string::npos);
}

// The allowable-stress run ends with its own writer; a check whose results the window does not
// have for the report (a steel polygon, which the member checks cannot cover) leaves no earlier report.
TEST_F(RelazioneFinestra, TheAllowableStressReportAndAReportWithoutItsResults) {
    dunor().MNU_Verif_TA_PressoFlessione.click();
    scrivi(10, "8000");
    w().chkParziale.SetValue(platform::vbChecked);
    w().Esegui();
    ASSERT_TRUE(w().VerificaEseguita);
    ASSERT_TRUE(w().UltimaRelazione.Salvata) << ::testing::PrintToString(messaggi());
    risultati();
    const std::string t = r().RTBox.Text();
    EXPECT_NE(t.find("Tensioni Ammissibili"), std::string::npos);
    EXPECT_NE(t.find("Sezione parzializzata"), std::string::npos) << t;
    // The stress printed is the panel's σc max.
    const double sc = rt::to_number(w().Risultati().txtRis(0).Text(), ',');
    EXPECT_NE(t.find(rt::format_number(sc, "0.0")), std::string::npos) << sc;

    w().Option2.click();
    dunor().MNU_Verif_SLU_FlesTag.click();  // steel
    testing::ScegliSezioneTipo(ui, dunor(), sez::kPoligonale, {{5, "10"}, {13, "5"}});  // no member rule
    scrivi(10, "3000");
    w().Esegui();
    EXPECT_FALSE(fs::exists(rtf()));
    EXPECT_TRUE(r().RTBox.Text().empty());
    risultati();
    EXPECT_EQ(messaggi().back(), "File non trovato.");
}

TEST_F(RelazioneFinestra, NoReportAReadOnlyDocAndADamagedFile) {
    // Before any report.
    risultati();
    EXPECT_EQ(messaggi().back(), "File non trovato.");
    EXPECT_FALSE(r().shown());

    w().Option2.click();
    dunor().MNU_Verif_SLU_PressoFlessione.click();
    scrivi(10, "5000");
    w().Esegui();
    ASSERT_TRUE(w().UltimaRelazione.Salvata);
    risultati();
    ASSERT_TRUE(r().shown());

    // A damaged report file: "Apri" says so and the box stays as it was.
    const std::string prima = r().RTBox.Text();
    { std::ofstream(rtf(), std::ios::binary) << "{\\rtf1 {\\b rotto"; }
    std::size_t p = ui.messages().size();
    premi("Open");
    ASSERT_EQ(messaggi_da(p).size(), 1u);
    EXPECT_EQ(messaggi_da(p)[0], "Impossibile aprire il file " + w().FileRelazioneCompleto());
    EXPECT_EQ(r().RTBox.Text(), prima);

    // "Doc" cannot be written: the report is not completed, the earlier one does not pass for
    // this one, and the section is as it was.
    const int vertici = SezioneVerifica.NumVerticiPoligono;
    fs::create_directories(doc() / "Senza Nome_sez.rtf.tmp" / "x");  // even for a user who may write anywhere
    fs::permissions(doc(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read);
    scrivi(10, "6000");
    p = ui.messages().size();
    w().Esegui();
    fs::permissions(doc(), fs::perms::owner_all);
    const auto m = messaggi_da(p);
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m.back().rfind("Relazione non completata: ", 0), 0u) << m.back();
    EXPECT_FALSE(w().UltimaRelazione.Salvata);
    EXPECT_EQ(SezioneVerifica.NumVerticiPoligono, vertici);
    EXPECT_EQ(r().RTBox.Text(), "");  // the shown report was another state's
    // Nor can "Apri" bring it back.
    p = ui.messages().size();
    premi("Open");
    ASSERT_EQ(messaggi_da(p).size(), 1u);
    EXPECT_EQ(messaggi_da(p)[0], "File non trovato.");
    EXPECT_EQ(r().RTBox.Text(), "");
    // "Salva" into a "Doc" that cannot take the file says so; the box stays as it was.
    r().RTBox.SetText("appunti");
    fs::permissions(doc(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read);
    w().FileRelazione = "Senza Nome_sez.rtf";
    r().ImpostaFile(w().FileRelazioneCompleto());
    p = ui.messages().size();
    premi("Save");
    fs::permissions(doc(), fs::perms::owner_all);
    ASSERT_EQ(messaggi_da(p).size(), 1u);
    EXPECT_EQ(messaggi_da(p)[0], "Impossibile salvare il file " + w().FileRelazioneCompleto());
    EXPECT_EQ(r().RTBox.Text(), "appunti");
    w().FileRelazione.clear();
    risultati();
    EXPECT_EQ(messaggi().back(), "File non trovato.");

    // Closing the module takes the results window away with it.
    sez::FrmRisult* finestra = &r();
    ASSERT_TRUE(finestra->loaded());
    Modulo.DatiModificati = false;
    dunor().MNU_File_ChiudiMod.click();
    for (platform::Form* f : platform::Forms()) EXPECT_NE(f, finestra);
}

// The report made by the window as another program reads it: LibreOffice turns it into a PDF
// and poppler reads the text back in order; the pages go to $DUNOR_SCREENSHOTS_DIR when set.
TEST_F(RelazioneFinestra, TheWindowsReportReadByAnotherProgram) {
    Relazione.StampaIntest = 1;
    Relazione.StampaCoordVer = 1;
    Relazione.Committente = "Comune di Prova";
    Relazione.Intestazione = "Mario Rossi - via Roma 1";
    w().Option2.click();
    dunor().MNU_Verif_SLU_PressoFlessione.click();
    scrivi(10, "30000");
    w().Esegui();
    ASSERT_TRUE(w().UltimaRelazione.Salvata);
    const dunor::testing::ConversionePdf conversione = dunor::testing::converti_in_pdf(rtf(), lavori() / "pdf");
    ASSERT_TRUE(conversione) << conversione.uscita;
    const fs::path pdf = conversione.pdf;
    const fs::path txt = lavori() / "testo.txt";
    ASSERT_EQ(std::system(("pdftotext -layout '" + pdf.string() + "' '" + txt.string() + "'").c_str()), 0);
    const std::string t = leggi(txt);
    std::size_t at = 0;
    for (const char* a : {"Committente:", "Codice di calcolo:", "Posizione file:", "VERIFICA SEZIONE IN C.A.",
                          "Normativa di riferimento:", "Tipo di sezione:", "Materiale:", "Metodo di verifica:",
                          "DATI GEOMETRICI ED ELASTICI", "Coordinate della sezione", "Coordinate delle armature",
                          "Classe del calcestruzzo", "SOLLECITAZIONI E ARMATURE", "VERIFICHE",
                          "Verifica a presso-flessione", "Il Tecnico", "( Mario Rossi )"}) {
        const std::size_t q = t.find(a, at);
        ASSERT_NE(q, std::string::npos) << "\"" << a << "\" not found in order in:\n" << t;
        at = q;
    }
    for (const std::string& m : w().UltimaRelazione.ImmaginiMancanti) EXPECT_NE(m, "Senza Nome_sez.bmp");
    if (const char* dir = std::getenv("DUNOR_SCREENSHOTS_DIR")) {
        EXPECT_EQ(std::system(("pdftoppm -r 80 -png '" + pdf.string() + "' '" +
                               (fs::path(dir) / "relazione-sezione-finestra").string() + "'")
                                  .c_str()),
                  0);
    }
}

}  // namespace
}  // namespace dunor
