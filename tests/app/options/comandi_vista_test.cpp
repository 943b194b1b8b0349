// The main window's view, zoom, DXF, report, printing, options and help commands, against a
// calculation window of the tests that records the command words it receives.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/drawing/drawing_support.h"
#include "tests/support/finestra_vuota.h"
#include "tests/support/opzioni_entro_limiti.h"
#include "app/avvio.h"
#include "app/comandi_vista.h"
#include "app/dunor.h"
#include "app/registro_finestre.h"
#include "common/comandi.h"
#include "common/drawing/display_list.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/zoom.h"
#include "common/finestra_calcolo.h"
#include "common/report/stato_relazione.h"
#include "common/risultati_modulo.h"
#include "common/servizi_principale.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "common/stato.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/tabella_moduli.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/ui.h"
#include "tests/support/temp_root.h"

namespace dunor::testing {
namespace {

// A calculation window with the controls the commands use; it records the words it gets, its
// clearings and relabellings, and prints its drawing (one line) when asked.
class FinestraViste final : public testing::FinestraVuota, public ConAnalisiCarichi, public ConVisteRisultati {
public:
    FinestraViste(platform::MdiForm& p, int modulo)
        : FinestraVuota(p, RigaTabellaModuli(modulo).finestra, modulo), muro_(modulo == kModuloMuro) {
        Picture1.set_geometry_twips(0, 0, 6000, 4000);
    }
    // Every view; the slope view as the wall's window has it.
    VisteFinestra VisteDisponibili() const override {
        VisteFinestra v;
        v.Pendio = muro_;
        return v;
    }
    void CosaFare() override {
        parole.push_back(Tag());
        if (Tag() == "Stampa Disegno") {
            Disegno.PicDisegno = &Picture1;
            Disegno.ScalaX1 = 0;
            Disegno.ScalaY1 = -300;
            Disegno.ScalaX2 = 600;
            Disegno.ScalaY2 = 100;
            // As a module window prints: on the printer the main window's services give.
            const auto stampante = Principale()->StampanteDisegno();
            stampa = StampaDisegno(*this, *stampante);
            orientamento = stampante->orientation();
        }
    }
    void Esegui() override { AttivaMenuRisultati(); }
    void AggiornaUniMis() override { ++rietichettature; }
    void Esegui_Dis_e_Dxf() override {
        Disegno.X1 = 10;
        Disegno.Y1 = 10;
        Disegno.X2 = 500;
        Disegno.Y2 = 200;
        Linea();
    }
    void Cls() override { ++pulizie; }
    void AnalisiCarichi(const std::string& a) override { analisi.push_back(a); }

    std::vector<std::string> parole, analisi;
    int pulizie = 0, rietichettature = 0;
    std::string stampa;
    platform::Orientation orientamento = platform::Orientation::Portrait;

    platform::TabControl SSTab1{*this, "SSTab1", 3};
    platform::PictureBox PicTop{*this, "PicTop"};
    platform::PictureBox PicLef{*this, "PicLef"};
    platform::RichTextBox RTBox{*this, "RTBox"};
    platform::PictureBox Picture1{*this, "Picture1"};
    platform::CheckBox chkSnap{*this, "chkSnap"};

private:
    const bool muro_;
};

// The headless back end with printers: a document printed on a chosen printer is recorded (the
// printer's name, the document's name, its pages) instead of written; a printer named
// "Spenta" refuses the document. Everything else is the headless back end's.
struct Stampato {
    std::string stampante, documento;
    std::vector<platform::PrintedPage> pagine;
};

class ConStampanti final : public platform::Backend {
public:
    explicit ConStampanti(platform::HeadlessBackend& ui) : ui_(ui) { platform::install_backend(this); }
    ~ConStampanti() override { platform::install_backend(&ui_); }

    std::unique_ptr<platform::PrintTarget> printer_target(const std::string& printer) override {
        chieste.push_back(printer);
        return std::make_unique<Stampante>(*this, printer);
    }
    std::vector<std::string> chieste;  // the printers asked for, in order
    std::vector<Stampato> stampati;

    void create_view(platform::Component& c) override { ui_.create_view(c); }
    void update_view(platform::Component& c, platform::Prop p) override { ui_.update_view(c, p); }
    void destroy_view(platform::Component& c) override { ui_.destroy_view(c); }
    void run_modal(platform::Form& f) override { ui_.run_modal(f); }
    int message_box(const platform::MessageBoxRequest& r) override { return ui_.message_box(r); }
    platform::FileDialogAnswer file_dialog(const platform::FileDialogRequest& r) override { return ui_.file_dialog(r); }
    platform::PrintDialogAnswer print_dialog(const platform::PrintDialogRequest& r) override {
        return ui_.print_dialog(r);
    }
    platform::Menu* popup_menu(platform::Form& f, platform::Menu& m, float x, float y) override {
        return ui_.popup_menu(f, m, x, y);
    }
    void do_events() override { ui_.do_events(); }
    void run_event_loop() override { ui_.run_event_loop(); }
    void beep() override { ui_.beep(); }
    void set_mouse_pointer(int p) override { ui_.set_mouse_pointer(p); }
    std::int64_t monotonic_ms() override { return ui_.monotonic_ms(); }
    platform::DateTime local_now() override { return ui_.local_now(); }
    void sleep_ms(int ms) override { ui_.sleep_ms(ms); }
    std::vector<platform::ClipFormat> clipboard_formats() override { return ui_.clipboard_formats(); }
    bool clipboard_clear() override { return ui_.clipboard_clear(); }
    bool clipboard_put(const platform::ClipboardContent& c) override { return ui_.clipboard_put(c); }
    bool clipboard_take(platform::ClipboardContent& c) override { return ui_.clipboard_take(c); }
    platform::OpenResult open_document(const std::string& p) override { return ui_.open_document(p); }
    bool start_program(const std::string& p, const std::vector<std::string>& a) override {
        return ui_.start_program(p, a);
    }
    platform::SystemVersion system_version() override { return ui_.system_version(); }
    std::string computer_name() override { return ui_.computer_name(); }
    std::optional<std::string> environment_variable(const std::string& n) override {
        return ui_.environment_variable(n);
    }
    char decimal_separator() override { return ui_.decimal_separator(); }
    std::optional<std::string> special_folder(int f) override { return ui_.special_folder(f); }
    std::vector<std::string> drives() override { return ui_.drives(); }
    int screen_width_twips() override { return ui_.screen_width_twips(); }
    int screen_height_twips() override { return ui_.screen_height_twips(); }

private:
    // A device with a quarter-inch border it cannot print on.
    class Stampante final : public platform::PrintTarget {
    public:
        Stampante(ConStampanti& b, std::string nome) : b_(b), nome_(std::move(nome)) {}
        platform::PageGeometry geometry(const platform::PageSetup& setup) const override {
            platform::PageGeometry g = platform::PdfTarget().geometry(setup);
            g.offset_x = g.offset_y = 360;
            g.printable_width = g.sheet_width - 720;
            g.printable_height = g.sheet_height - 720;
            return g;
        }
        std::string print(const std::vector<platform::PrintedPage>& pages, const platform::PrintJob& job) override {
            if (nome_ == "Spenta") throw platform::PrintError("the printer Spenta is off");
            b_.stampati.push_back({nome_, job.document_name, pages});
            return nome_;
        }

    private:
        ConStampanti& b_;
        std::string nome_;
    };
    platform::HeadlessBackend& ui_;
};

class ComandiVista : public ::testing::Test {
protected:
    void SetUp() override {
        AzzeraStatoProgramma();
        rt::set_decimal_separator(',');
        ui.accept_ok_only_messages(true);
        for (int m : {2, 10, 12, 19})
            RegistraFinestra(m, [m](platform::MdiForm& p) { return std::make_unique<FinestraViste>(p, m); });
        Main();
        OpzioniEntroLimiti();  // the test windows keep no options block
    }
    void TearDown() override {
        TerminaProgramma();
        AzzeraStatoProgramma();
        rt::set_decimal_separator('.');
    }

    Dunor& d() { return *programma().dunor; }
    FinestraViste& w() { return dynamic_cast<FinestraViste&>(*Modulo.FormModulo); }
    // The module opened from "&Struttura" (the wall as a cantilever wall), run once: its
    // result commands are on.
    void apri(int m) {
        if (m == 12)
            d().MNU_Struttura_muro[2].click();
        else
            d().MNU_Struttura[m].click();
        ASSERT_TRUE(Modulo.ModuloAperto);
        d().cmdElabora.click();
        w().parole.clear();
    }
    platform::ToolbarButton& tasto(int i) { return d().BarraStrum.Buttons(i); }
    platform::Menu& voce(const std::string& nome) { return d().control<platform::Menu>(nome); }
    static std::filesystem::path doc() { return temp_root() / "Dunor" / "Lavori" / "Doc"; }
    // The drawing's PDF, named for the project and what is printed.
    static std::filesystem::path disegno() { return doc() / (Percorsi.NomeFileBase + " - Disegno.pdf"); }
    // A report file of `paragrafi` numbered paragraphs in the working folder's "Doc".
    static void scrivi_relazione(const std::string& nome, int paragrafi) {
        platform::RichDocument r;
        std::string testo;
        for (int i = 1; i <= paragrafi; ++i) testo += "Paragrafo " + std::to_string(i) + " della relazione.\r\n";
        r.set_text(testo);
        std::filesystem::create_directories(doc());
        ASSERT_TRUE(r.save_file((doc() / nome).string()));
    }
    // The pages of a PDF: its page objects.
    static int pagine_pdf(const std::filesystem::path& pdf) {
        const std::string b = rt::read_file(pdf);
        int n = 0;
        for (std::size_t i = b.find("/Type /Page"); i != std::string::npos; i = b.find("/Type /Page", i + 1))
            if (b.compare(i, 12, "/Type /Pages") != 0) ++n;
        return n;
    }

    platform::HeadlessBackend ui;
};

TEST_F(ComandiVista, ViewTogglesFromTheToolbar) {
    apri(2);
    struct Caso {
        int tasto;
        const char* voce;
        const char* mostra;
        const char* chiudi;
        const char* parola;
        const char* chiusura;
    };
    const Caso casi[] = {
        {28, "MNU_Vista_Diagram", "Mostra Diagrammi", "Chiudi Diagrammi", "Mostra Diagrammi", "Chiudi Diagrammi"},
        {29, "MNU_Vista_Arm", "Mostra Armatura", "Chiudi Armatura", "Mostra Armatura", "Chiudi Armatura"},
        {31, "MNU_Vista_Disegni", "Mostra Esecutivi", "Chiudi Esecutivi", "Disegno", "Chiudi Vista"},
    };
    for (const Caso& k : casi) {
        w().parole.clear();
        d().BarraStrum.click_button(k.tasto);
        EXPECT_EQ(tasto(k.tasto).Value(), platform::tbrPressed) << k.tasto;
        EXPECT_EQ(tasto(k.tasto).ToolTipText(), k.chiudi);
        EXPECT_TRUE(voce(k.voce).Checked()) << k.tasto;
        EXPECT_EQ(w().parole, (std::vector<std::string>{"Nascondi Controlli", k.parola})) << k.tasto;
        EXPECT_FALSE(d().VistaInput);
        w().parole.clear();
        d().BarraStrum.click_button(k.tasto);
        EXPECT_EQ(tasto(k.tasto).Value(), platform::tbrUnpressed) << k.tasto;
        EXPECT_EQ(tasto(k.tasto).ToolTipText(), k.mostra);
        EXPECT_FALSE(voce(k.voce).Checked()) << k.tasto;
        EXPECT_EQ(w().parole, (std::vector<std::string>{"Nascondi Controlli", k.chiusura})) << k.tasto;
        EXPECT_TRUE(d().VistaInput);
        EXPECT_TRUE(d().Picture2.Visible());
    }
    // The drawings view also makes the drawing printable.
    EXPECT_TRUE(d().MNU_File_Stampa_Doc[2].Enabled());

    // Another view shown while the diagrams are: they are closed first.
    d().BarraStrum.click_button(28);
    EXPECT_FALSE(tasto(8).Enabled()) << "the diagrams have no zoom";
    w().parole.clear();
    d().BarraStrum.click_button(29);
    EXPECT_EQ(tasto(28).Value(), platform::tbrUnpressed);
    EXPECT_EQ(tasto(28).ToolTipText(), "Mostra Diagrammi");
    EXPECT_FALSE(voce("MNU_Vista_Diagram").Checked());
    EXPECT_EQ(w().parole, (std::vector<std::string>{"Nascondi Controlli", "Mostra Armatura"}));
    const int pulizie = w().pulizie;
    w().SSTab1.SetVisible(false);
    d().BarraStrum.click_button(29);
    EXPECT_EQ(w().pulizie, pulizie + 1) << "the reinforcement clears the window when it closes";
    EXPECT_TRUE(w().SSTab1.Visible());
    EXPECT_EQ(d().Caption(), "Dunor");

    // The slope, shown only with the wall, also brings back the left panel.
    apri(12);
    tasto(32).SetVisible(true);  // as the wall's window does
    tasto(32).SetEnabled(true);
    d().Picture2.SetVisible(false);
    d().BarraStrum.click_button(32);
    EXPECT_TRUE(d().Picture2.Visible());
    EXPECT_EQ(w().parole, (std::vector<std::string>{"Nascondi Controlli", "Mostra Pendio"}));
    EXPECT_EQ(tasto(32).ToolTipText(), "Chiudi Pendio");
}

TEST_F(ComandiVista, AWindowsLoadMakesItsStoredOptionsWorking) {
    OpzioniModulo.OpzFiMinPrinc = 14.5;
    OpzioniModulo.OpzAltTitolo = 3.5;
    apri(2);
    EXPECT_EQ(OpzioniModulo.FiMinPrinc, 14);
    EXPECT_EQ(OpzioniModulo.AltTitolo, 3.5);
}

TEST_F(ComandiVista, ViewTogglesFromTheMenu) {
    apri(2);
    d().VistaInput = true;
    const int pulizie = w().pulizie;
    voce("MNU_Vista_Diagram").click();
    EXPECT_TRUE(voce("MNU_Vista_Diagram").Checked());
    EXPECT_EQ(tasto(28).Value(), platform::tbrPressed);
    EXPECT_EQ(tasto(28).ToolTipText(), "Chiudi Diagrammi");
    EXPECT_EQ(w().parole, (std::vector<std::string>{"Nascondi Controlli", "Mostra Diagrammi"}));
    EXPECT_EQ(w().pulizie, pulizie + 1);
    EXPECT_TRUE(d().VistaInput) << "the menu leaves the input mode as it was";

    w().parole.clear();
    voce("MNU_Vista_Disegni").click();
    EXPECT_EQ(tasto(28).Value(), platform::tbrUnpressed);
    EXPECT_FALSE(voce("MNU_Vista_Diagram").Checked());
    EXPECT_EQ(w().parole, (std::vector<std::string>{"Nascondi Controlli", "Disegno", "Zoom Estensione"}));

    w().parole.clear();
    voce("MNU_Vista_Disegni").click();
    EXPECT_EQ(tasto(31).Value(), platform::tbrUnpressed);
    EXPECT_EQ(tasto(31).ToolTipText(), "Mostra Esecutivi");
    EXPECT_EQ(w().parole, (std::vector<std::string>{"Nascondi Controlli", "Chiudi Vista"}));

    // Every item shows and closes its view with its own words.
    scrivi_relazione("Prova.rtf", 1);
    RelazioneScritta("Prova.rtf");
    struct Caso {
        const char* voce;
        int tasto;
        std::vector<std::string> mostra, chiudi;
        int modulo = 2;  // the slope is the wall's
    };
    const Caso casi[] = {
        {"MNU_Vista_Diagram", 28, {"Mostra Diagrammi"}, {"Chiudi Diagrammi"}},
        {"MNU_Vista_Arm", 29, {"Mostra Armatura"}, {"Chiudi Armatura"}},
        {"MNU_Vista_Relazione", 30, {"Apri Relazione"}, {"Chiudi Relazione"}},
        {"MNU_Vista_Disegni", 31, {"Disegno", "Zoom Estensione"}, {"Chiudi Vista"}},
        {"MNU_Vista_Pendio", 32, {"Mostra Pendio"}, {"Chiudi Pendio"}, kModuloMuro},
    };
    for (const Caso& k : casi) {
        if (Modulo.IndiceModulo != k.modulo) {
            apri(k.modulo);
            voce("MNU_Vista_Pendio").SetEnabled(true);  // as the wall's window does
        }
        std::vector<std::string> attese = {"Nascondi Controlli"};
        attese.insert(attese.end(), k.mostra.begin(), k.mostra.end());
        w().parole.clear();
        voce(k.voce).click();
        EXPECT_EQ(w().parole, attese) << k.voce;
        EXPECT_EQ(tasto(k.tasto).Value(), platform::tbrPressed) << k.voce;
        attese = {"Nascondi Controlli"};
        attese.insert(attese.end(), k.chiudi.begin(), k.chiudi.end());
        w().parole.clear();
        voce(k.voce).click();
        EXPECT_EQ(w().parole, attese) << k.voce;
        EXPECT_EQ(tasto(k.tasto).Value(), platform::tbrUnpressed) << k.voce;
        EXPECT_TRUE(w().SSTab1.Visible()) << k.voce;
    }

    // The windows call the drawings toggle from their own code.
    w().parole.clear();
    MNU_Vista_Disegni_Click();
    EXPECT_TRUE(voce("MNU_Vista_Disegni").Checked());
    EXPECT_EQ(w().parole, (std::vector<std::string>{"Nascondi Controlli", "Disegno", "Zoom Estensione"}));
}

TEST_F(ComandiVista, TheReportOpenedFromTheToolbarAndClosedFromTheMenuAsksToSave) {
    apri(2);
    scrivi_relazione("Prova.rtf", 3);
    RelazioneScritta("Prova.rtf");
    Relazione.RelazioneDaRigenerare = true;
    d().BarraStrum.click_button(30);
    EXPECT_EQ(w().parole, (std::vector<std::string>{"Nascondi Controlli", "Mostra Relazione"}));
    EXPECT_EQ(d().Caption(), "Relazione (Prova.rtf)");
    EXPECT_EQ(w().RTBox.Text().substr(0, 32), "Paragrafo 1 della relazione.\r\nPa");
    EXPECT_TRUE(w().RTBox.Visible() && w().PicTop.Visible() && w().PicLef.Visible());
    EXPECT_EQ(w().RTBox.BackColor(), platform::vbWhite);
    EXPECT_FALSE(Relazione.RelazioneDaRigenerare);
    EXPECT_TRUE(d().MNU_File_Stampa_Doc[1].Enabled());
    EXPECT_FALSE(voce("MNU_Vista_ZoomPiu").Enabled());
    EXPECT_FALSE(tasto(13).Enabled());
    EXPECT_TRUE(voce("MNU_Vista_Relazione").Checked());

    // The user edits the report, then closes it from the menu.
    w().RTBox.SetSelStart(0);
    w().RTBox.SetSelText("Premessa.\r\n");
    Relazione.RelazioneDaRigenerare = true;
    w().parole.clear();
    ui.answer_message(platform::vbYes);
    voce("MNU_Vista_Relazione").click();
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_EQ(ui.messages().back().text, "Salvare le modifiche alla relazione?");
    EXPECT_EQ(ui.messages().back().title, "Dunor");
    EXPECT_EQ(w().parole, (std::vector<std::string>{"Nascondi Controlli", "Chiudi Relazione"}));
    EXPECT_EQ(tasto(30).Value(), platform::tbrUnpressed);
    platform::RichDocument salvata;
    ASSERT_TRUE(salvata.load_file((doc() / "Prova.rtf").string()));
    EXPECT_EQ(salvata.text().substr(0, 11), "Premessa.\r\n");

    // From the toolbar the question is worded otherwise; "No" leaves the file.
    const std::string file = rt::read_file(doc() / "Prova.rtf");
    d().BarraStrum.click_button(30);
    Relazione.RelazioneDaRigenerare = true;
    ui.answer_message(platform::vbNo);
    d().BarraStrum.click_button(30);
    EXPECT_EQ(ui.messages().back().text, "Salvare le modifiche apportate alla relazione?");
    EXPECT_EQ(ui.messages().back().title, "Relazione (Prova.rtf)");
    EXPECT_EQ(rt::read_file(doc() / "Prova.rtf"), file);
    EXPECT_EQ(d().Caption(), "Dunor");
}

// A window whose report box is misnamed: the report view and its save, which used to do nothing
// after the user said yes, stop with an error that names the window and the control.
class FinestraRTBoxSbagliato final : public testing::FinestraVuota {
public:
    FinestraRTBoxSbagliato(platform::MdiForm& p, int modulo)
        : FinestraVuota(p, RigaTabellaModuli(modulo).finestra, modulo) {}
    void Esegui() override { AttivaMenuRisultati(); }
    platform::TabControl SSTab1{*this, "SSTab1", 3};
    platform::PictureBox PicTop{*this, "PicTop"};
    platform::PictureBox PicLef{*this, "PicLef"};
    platform::RichTextBox RtBox{*this, "RtBox"};
    platform::PictureBox Picture1{*this, "Picture1"};
    platform::CheckBox chkSnap{*this, "chkSnap"};
};

TEST_F(ComandiVista, AControlTheWindowLacksIsAnErrorNamingIt) {
    RegistraFinestra(2, [](platform::MdiForm& p) { return std::make_unique<FinestraRTBoxSbagliato>(p, 2); });
    d().MNU_Struttura[2].click();
    ASSERT_TRUE(Modulo.ModuloAperto);
    d().cmdElabora.click();
    try {
        d().BarraStrum.click_button(30);
        FAIL() << "the report view opened without its box";
    } catch (const platform::MissingControl& e) {
        EXPECT_STREQ(e.what(), "form TraveCon has no control RTBox");
    }
}

// A window on the contract's own clearing and hiding: what each window once wrote for itself.
class FinestraVisteContratto final : public testing::FinestraVuota {
public:
    FinestraVisteContratto(platform::MdiForm& p, int modulo)
        : FinestraVuota(p, RigaTabellaModuli(modulo).finestra, modulo) {}
    void Cls() override { FinestraCalcolo::Cls(); }
    void Nascondi() { NascondiVisteRisultati(); }
    platform::TabControl SSTab1{*this, "SSTab1", 3};
    platform::PictureBox Picture1{*this, "Picture1"};
    platform::HScrollBar HScroll1{*this, "HScroll1"};
    platform::VScrollBar VScroll1{*this, "VScroll1"};
    platform::RichTextBox RTBox{*this, "RTBox"};
    platform::PictureBox PicTop{*this, "PicTop"};
    platform::PictureBox PicLef{*this, "PicLef"};
    platform::CheckBox chkSnap{*this, "chkSnap"};
    platform::TextBox txt_snap{*this, "txt_snap"};
};

TEST_F(ComandiVista, TheContractClearsTheCanvasAndHidesTheResultViews) {
    FinestraVisteContratto w(d(), 2);
    w.Picture1.line(0, 0, 100, 100);
    ASSERT_FALSE(w.Picture1.ops().empty());
    w.Cls();
    EXPECT_TRUE(w.Picture1.ops().empty());

    w.Nascondi();
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &w.Picture1, &w.HScroll1, &w.VScroll1, &w.RTBox, &w.PicTop, &w.PicLef, &w.chkSnap, &w.txt_snap})
        EXPECT_FALSE(c->Visible()) << c->Name();
    EXPECT_TRUE(w.SSTab1.Visible());

    // A window without its canvas is told by name, not cleared in silence.
    struct SenzaTela final : testing::FinestraVuota {
        SenzaTela(platform::MdiForm& p) : FinestraVuota(p, "TraveCon", 2) {}
        void Cls() override { FinestraCalcolo::Cls(); }
    } senza_tela(d());
    try {
        senza_tela.Cls();
        FAIL() << "a window without Picture1 was cleared";
    } catch (const platform::MissingControl& e) {
        EXPECT_STREQ(e.what(), "form TraveCon has no control Picture1");
    }
}

// A report that could not be loaded used to open an empty view without a word.
TEST_F(ComandiVista, AReportThatCannotBeReadIsTold) {
    apri(2);
    std::filesystem::create_directories(doc());
    rt::replace_file(doc() / "Rotta.rtf", "{\\rtf1 {non finisce");
    for (const char* nome : {"Manca.rtf", "Rotta.rtf"}) {
        RelazioneScritta(nome);
        const std::size_t prima = ui.messages().size();
        d().BarraStrum.click_button(30);
        ASSERT_EQ(ui.messages().size(), prima + 1) << nome;
        EXPECT_EQ(ui.messages().back().text, std::string("Impossibile preparare la relazione: il file (") + nome +
                                                 ") non esiste o non è leggibile.");
        EXPECT_EQ(w().RTBox.Text(), "");
        d().BarraStrum.click_button(30);
    }
}

TEST_F(ComandiVista, TheReportPrintsToAPdfPageByPage) {
    apri(2);
    scrivi_relazione("Lunga.rtf", 150);
    RelazioneScritta("Lunga.rtf");
    d().BarraStrum.click_button(30);
    ui.answer_print_dialog({});
    d().MNU_File_Stampa_Doc[1].click();
    const std::filesystem::path pdf = doc() / "Lunga - Relazione.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GE(pagine_pdf(pdf), 3) << "150 paragraphs do not fit on two pages";
    std::filesystem::remove(pdf);

    // A selection prints alone, from the print button's drop-down.
    w().RTBox.SetSelStart(0);
    w().RTBox.SetSelLength(40);
    ui.answer_print_dialog({});
    d().BarraStrum.click_button_menu(7, 1);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(pagine_pdf(pdf), 1);
    std::filesystem::remove(pdf);
    ASSERT_EQ(ui.print_dialogs().size(), 2u);
    EXPECT_EQ(ui.print_dialogs()[1].flags, platform::cdlPDNoPageNums | platform::cdlPDReturnDC);

    // A cancelled dialog prints nothing and says nothing.
    const std::size_t messaggi = ui.messages().size();
    ui.cancel_print_dialog();
    d().MNU_File_Stampa_Doc[1].click();
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_EQ(ui.messages().size(), messaggi);
    EXPECT_EQ(ui.print_dialogs()[2].flags,
              platform::cdlPDNoPageNums | platform::cdlPDReturnDC | platform::cdlPDSelection);
}

TEST_F(ComandiVista, TheDrawingPrintsInLandscape) {
    apri(2);
    d().BarraStrum.click_button(31);
    ASSERT_TRUE(d().MNU_File_Stampa_Doc[2].Enabled());
    w().parole.clear();
    d().MNU_File_Stampa_Doc[2].click();
    EXPECT_EQ(w().parole, std::vector<std::string>{"Stampa Disegno"});
    EXPECT_EQ(w().orientamento, platform::Orientation::Landscape);
    ASSERT_EQ(std::filesystem::path(w().stampa), disegno());
    EXPECT_EQ(pagine_pdf(w().stampa), 1);
    // A landscape page: wider than high.
    const std::string b = rt::read_file(w().stampa);
    const std::size_t box = b.find("/MediaBox [");
    ASSERT_NE(box, std::string::npos);
    double x0 = 0, y0 = 0, larghezza = 0, altezza = 0;
    ASSERT_EQ(std::sscanf(b.c_str() + box, "/MediaBox [%lf %lf %lf %lf", &x0, &y0, &larghezza, &altezza), 4);
    EXPECT_GT(larghezza, altezza);
    w().parole.clear();
    ui.answer_message(platform::vbYes);  // the same file again
    d().BarraStrum.click_button_menu(7, 2);
    EXPECT_EQ(w().parole, std::vector<std::string>{"Stampa Disegno"});
}

// The printer chosen in the print dialog gets the report, and the drawing printed afterwards;
// before any choice the drawing goes to the PDF in "Doc".
TEST_F(ComandiVista, PrintoutsGoToThePrinterChosenInTheDialog) {
    ConStampanti stampanti(ui);
    apri(2);
    d().BarraStrum.click_button(31);
    d().MNU_File_Stampa_Doc[2].click();
    EXPECT_EQ(std::filesystem::path(w().stampa), disegno());
    EXPECT_TRUE(stampanti.chieste.empty());
    std::filesystem::remove(disegno());
    d().BarraStrum.click_button(31);

    scrivi_relazione("Prova.rtf", 3);
    RelazioneScritta("Prova.rtf");
    d().BarraStrum.click_button(30);
    platform::PrintDialogAnswer ufficio;
    ufficio.printer = "Ufficio";
    ui.answer_print_dialog(ufficio);
    d().MNU_File_Stampa_Doc[1].click();
    ASSERT_EQ(stampanti.chieste, std::vector<std::string>{"Ufficio"});
    ASSERT_EQ(stampanti.stampati.size(), 1u);
    EXPECT_EQ(stampanti.stampati[0].documento, "Prova - Relazione");
    EXPECT_EQ(stampanti.stampati[0].pagine.size(), 1u);
    EXPECT_EQ(stampanti.stampati[0].pagine[0].setup.orientation, platform::Orientation::Portrait);
    EXPECT_FALSE(std::filesystem::exists(doc() / "Prova - Relazione.pdf"));
    d().BarraStrum.click_button(30);

    // The drawing takes the printer chosen last, in landscape.
    d().BarraStrum.click_button(31);
    d().MNU_File_Stampa_Doc[2].click();
    EXPECT_EQ(w().stampa, "Ufficio");
    ASSERT_EQ(stampanti.stampati.size(), 2u);
    EXPECT_EQ(stampanti.stampati[1].stampante, "Ufficio");
    ASSERT_EQ(stampanti.stampati[1].pagine.size(), 1u);
    EXPECT_EQ(stampanti.stampati[1].pagine[0].setup.orientation, platform::Orientation::Landscape);
    EXPECT_FALSE(stampanti.stampati[1].pagine[0].ops.empty());
    EXPECT_FALSE(std::filesystem::exists(disegno()));
    // The dialog offers the printer chosen last.
    d().BarraStrum.click_button(31);
    d().BarraStrum.click_button(30);
    ui.cancel_print_dialog();
    d().MNU_File_Stampa_Doc[1].click();
    EXPECT_EQ(ui.print_dialogs().back().printer, "Ufficio");
}

// Printing to a file: the dialog proposes the working folder's "Doc" and a name from the project
// and the printout (it once proposed "print.pdf" in the home folder, and every later drawing
// replaced the report's file without a word). The drawing goes beside the chosen file under a
// name of its own, and a file that exists is replaced only when the user says so.
TEST_F(ComandiVista, PrintingToAFileNamesItAndAsksBeforeReplacing) {
    namespace fs = std::filesystem;
    apri(2);
    scrivi_relazione("Prova.rtf", 3);
    RelazioneScritta("Prova.rtf");
    d().BarraStrum.click_button(30);
    const fs::path relazione = doc() / "Prova - Relazione.pdf";
    platform::PrintDialogAnswer su_file;
    su_file.printer = "pdf:" + relazione.string();
    ui.answer_print_dialog(su_file);
    d().MNU_File_Stampa_Doc[1].click();
    ASSERT_EQ(ui.print_dialogs().size(), 1u);
    EXPECT_EQ(ui.print_dialogs()[0].file_name, relazione.string());
    ASSERT_TRUE(fs::exists(relazione));
    const std::string stampata = rt::read_file(relazione);
    d().BarraStrum.click_button(30);

    const auto domanda = [](const fs::path& f) { return "Il file " + f.string() + " esiste già.\r\nSostituirlo?"; };
    const std::size_t messaggi = ui.messages().size();
    d().BarraStrum.click_button(31);
    d().MNU_File_Stampa_Doc[2].click();
    EXPECT_EQ(fs::path(w().stampa), disegno());
    EXPECT_EQ(ui.messages().size(), messaggi);
    EXPECT_EQ(rt::read_file(relazione), stampata);
    // Printed again: "No" keeps the file there, "Sì" replaces it.
    rt::replace_file(disegno(), "prima");
    for (const int risposta : {platform::vbNo, platform::vbYes}) {
        ui.answer_message(risposta);
        d().MNU_File_Stampa_Doc[2].click();
        ASSERT_EQ(ui.messages().size(), messaggi + (risposta == platform::vbNo ? 1 : 2));
        EXPECT_EQ(ui.messages().back().text, domanda(disegno()));
        EXPECT_EQ(ui.messages().back().icon(), platform::vbQuestion);
        EXPECT_EQ(ui.messages().back().default_button(), 1) << "\"No\" is the default";
        EXPECT_EQ(w().stampa, risposta == platform::vbNo ? std::string() : disegno().string());
        EXPECT_EQ(rt::read_file(disegno()).rfind("%PDF", 0) == 0, risposta == platform::vbYes);
    }
    EXPECT_EQ(rt::read_file(relazione), stampata);
    d().BarraStrum.click_button(31);

    // No printer chosen: the report goes to "Doc" under the same name, and asks the same.
    d().BarraStrum.click_button(30);
    ui.answer_print_dialog({});
    ui.answer_message(platform::vbNo);
    d().MNU_File_Stampa_Doc[1].click();
    EXPECT_EQ(ui.print_dialogs().back().file_name, relazione.string());
    EXPECT_EQ(ui.messages().back().text, domanda(relazione));
    EXPECT_EQ(rt::read_file(relazione), stampata);
}

// A chosen printer that refuses the report is named in the message; nothing is written in "Doc".
TEST_F(ComandiVista, AChosenPrinterThatRefusesTheReportIsNamed) {
    ConStampanti stampanti(ui);
    apri(2);
    scrivi_relazione("Prova.rtf", 3);
    RelazioneScritta("Prova.rtf");
    d().BarraStrum.click_button(30);
    platform::PrintDialogAnswer spenta;
    spenta.printer = "Spenta";
    ui.answer_print_dialog(spenta);
    const std::size_t prima = ui.messages().size();
    d().MNU_File_Stampa_Doc[1].click();
    ASSERT_EQ(ui.messages().size(), prima + 1);
    EXPECT_EQ(ui.messages().back().text, "La relazione non è stata stampata: la stampante Spenta non è disponibile.");
    EXPECT_TRUE(stampanti.stampati.empty());
    EXPECT_FALSE(std::filesystem::exists(doc() / "Prova - Relazione.pdf"));
}

TEST_F(ComandiVista, DxfExportClosesTheViewUnlessTheDrawingsAreShown) {
    apri(2);
    d().BarraStrum.click_button(5);
    EXPECT_EQ(w().parole, (std::vector<std::string>{"DXF", "Chiudi Vista"}));
    d().BarraStrum.click_button(31);
    w().parole.clear();
    d().BarraStrum.click_button(5);
    EXPECT_EQ(w().parole, std::vector<std::string>{"DXF"});
    w().parole.clear();
    d().MNU_File_Esporta.click();
    EXPECT_EQ(w().parole, std::vector<std::string>{"DXF"});
}

TEST_F(ComandiVista, ZoomAndPanWords) {
    apri(2);
    AttivaZoom();
    struct Caso {
        int tasto;
        const char* voce;
        const char* parola;
    };
    for (Caso k : {Caso{9, "MNU_Vista_ZoomPiu", "Zoom Piu"}, Caso{10, "MNU_Vista_ZoomMeno", "Zoom Meno"},
                   Caso{11, "MNU_Vista_ZoomWin", "Zoom Finestra"}, Caso{12, "MNU_Vista_ZoomPrec", "Zoom Precedente"},
                   Caso{13, "MNU_Vista_ZoomE", "Zoom Estensione"}}) {
        w().parole.clear();
        tasto(11).SetValue(platform::tbrUnpressed);
        d().BarraStrum.click_button(k.tasto);
        voce(k.voce).click();
        EXPECT_EQ(w().parole, (std::vector<std::string>{k.parola, k.parola})) << k.tasto;
        EXPECT_EQ(tasto(11).Value() == platform::tbrPressed, k.tasto == 11) << k.tasto;
    }
    w().parole.clear();
    d().BarraStrum.click_button(8);
    EXPECT_EQ(w().parole, std::vector<std::string>{"Pan"});
    Mouse.PanAttivo = true;
    d().BarraStrum.click_button(8);
    EXPECT_FALSE(Mouse.PanAttivo);
    EXPECT_EQ(w().parole.size(), 1u) << "releasing the pan sends nothing";
}

TEST_F(ComandiVista, TheOptionsEntriesOpenTheirPages) {
    apri(2);
    struct Caso {
        int tasto;
        const char* voce;
        int tab;
    };
    for (Caso k : {Caso{15, "MNU_Opzioni_Cartella", 1}, Caso{16, "MNU_Opzioni_Intestazione", 2},
                   Caso{17, "MNU_Opzioni_UniMis", 0}, Caso{18, "MNU_Opzioni_CoeffSL", 3}}) {
        for (bool da_menu : {false, true}) {
            ui.on_modal("Opzioni", [&](platform::Form& f) {
                EXPECT_EQ(f.Caption(), "Opzioni Generali");
                EXPECT_EQ(f.control<platform::TabControl>("TabGen").Tab(), k.tab) << k.tasto;
                f.control<platform::CommandButton>("cmd_Annulla").click();
            });
            const int prima = w().rietichettature;
            if (da_menu)
                voce(k.voce).click();
            else
                d().BarraStrum.click_button(k.tasto);
            // The toolbar relabels the window afterwards; the menu leaves it to the dialog's OK.
            EXPECT_EQ(w().rietichettature, prima + (da_menu ? 0 : 1)) << k.tasto;
        }
    }
    ui.verify_script_used();
    Modulo.OpzioniAnnullate = false;
}

TEST_F(ComandiVista, ConfirmedModuleOptionsAskForTheCalculationAgain) {
    apri(10);
    d().Op_Carichi2.click();  // automatic loads
    ASSERT_EQ(Metodo.ModoCarichi, 1);
    ui.on_modal("Opzioni", [](platform::Form& f) {
        EXPECT_EQ(f.Caption(), RigaTabellaModuli(10).caption_opz);
        EXPECT_TRUE(f.control<platform::TabControl>("SSTab1", 10).shown());
        f.control<platform::CommandButton>("cmd_OK").click();
    });
    d().BarraStrum.click_button(20);
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_EQ(ui.messages().back().text, "Rieseguire i calcoli prima di procedere.");
    EXPECT_EQ(ui.messages().back().title, "DUNOR-" + std::string(RigaTabellaModuli(10).caption_opz));
    EXPECT_EQ(w().analisi, (std::vector<std::string>{"Ramp", "Pian", "Forza"}));

    // Cancelled: no question, no load analysis, the flag cleared.
    w().analisi.clear();
    const std::size_t messaggi = ui.messages().size();
    ui.on_modal("Opzioni", [](platform::Form& f) { f.control<platform::CommandButton>("cmd_Annulla").click(); });
    voce("MNU_Opz_Modulo").click();
    EXPECT_EQ(ui.messages().size(), messaggi);
    EXPECT_TRUE(w().analisi.empty());
    EXPECT_FALSE(Modulo.OpzioniAnnullate);
    ui.verify_script_used();
}

TEST_F(ComandiVista, TheManualOpensWithTheDesktopOpener) {
    const std::filesystem::path manuale = temp_root() / "Dunor" / "Manuale";
    voce("MNU_Aiuto_Manuale").click();
    ASSERT_EQ(ui.opened_documents().size(), 1u);
    EXPECT_EQ(std::filesystem::path(ui.opened_documents()[0]), manuale / "Dunor.pdf");
    EXPECT_EQ(ui.messages().back().text, "File non trovato.\r\n" + (manuale / "Dunor.pdf").string());
    EXPECT_EQ(ui.messages().back().title, "DUNOR");

    rt::replace_file(manuale / "Dunor-Muri.pdf", "%PDF-1.4");
    apri(12);
    const std::size_t messaggi = ui.messages().size();
    d().BarraStrum.click_button(22);
    EXPECT_EQ(std::filesystem::path(ui.opened_documents().back()), manuale / "Dunor-Muri.pdf");
    EXPECT_EQ(ui.messages().size(), messaggi);
}

TEST_F(ComandiVista, TheCalculatorIsTheFirstInstalledOne) {
    const std::filesystem::path bin = temp_root() / "bin";
    std::filesystem::create_directories(bin);
    ui.set_environment("PATH", "/nessuna:" + bin.string());
    voce("MNU_Aiuto_Calcolatrice").click();
    EXPECT_EQ(ui.messages().back().text, "Utilità non individuata sul percorso di sistema!");
    EXPECT_TRUE(ui.started_programs().empty());

    rt::replace_file(bin / "xcalc", "");
    rt::replace_file(bin / "kcalc", "");
    d().BarraStrum.click_button(23);
    ASSERT_EQ(ui.started_programs().size(), 1u);
    EXPECT_EQ(std::filesystem::path(ui.started_programs()[0].path), bin / "kcalc");
}

TEST_F(ComandiVista, TheTextPopupCutsCopiesAndPastesRichText) {
    apri(2);
    platform::RichTextBox& rt = w().RTBox;
    rt.SetText("Alfa Beta Gamma");
    rt.SetSelStart(5);
    rt.SetSelLength(4);
    ui.choose_popup_item("PopUpText_Copia");
    w().PopupMenu(d().PopUpText);
    ASSERT_TRUE(ui.clipboard().rich_text.has_value());
    platform::RichDocument appunti;
    appunti.set_text_rtf(*ui.clipboard().rich_text);
    EXPECT_EQ(appunti.text(), "Beta");
    EXPECT_EQ(rt.Text(), "Alfa Beta Gamma");

    // Another program holds the clipboard: the cut keeps the text.
    ui.hold_clipboard(1000);
    ui.choose_popup_item("PopUpText_Taglia");
    w().PopupMenu(d().PopUpText);
    EXPECT_EQ(rt.Text(), "Alfa Beta Gamma");
    EXPECT_EQ(ui.messages().back().text, "Gli appunti sono occupati da un altro programma: riprovare.");
    ui.advance(1000);

    ui.choose_popup_item("PopUpText_Taglia");
    w().PopupMenu(d().PopUpText);
    EXPECT_EQ(rt.Text(), "Alfa  Gamma");
    rt.SetSelStart(0);
    rt.SetSelLength(4);
    ui.choose_popup_item("PopUpText_Incolla");
    w().PopupMenu(d().PopUpText);
    EXPECT_EQ(rt.Text(), "Beta  Gamma");
}

TEST_F(ComandiVista, SnapAndOrthoPanels) {
    apri(2);
    platform::StatusBar& barra = d().StatusBar1;
    barra.double_click_panel(5);
    EXPECT_EQ(barra.Panels(5).Text(), "SNAP ON");
    EXPECT_EQ(w().chkSnap.Value(), platform::vbChecked);
    EXPECT_EQ(Mouse.StatoSnap, "SNAP ON");
    barra.double_click_panel(5);
    EXPECT_EQ(barra.Panels(5).Text(), "SNAP OFF");
    EXPECT_EQ(w().chkSnap.Value(), platform::vbUnchecked);
    barra.double_click_panel(6);
    EXPECT_EQ(barra.Panels(6).Text(), "ORTHO ON");
    EXPECT_EQ(Mouse.StatoOrtho, "ORTHO ON");
    barra.Panels(4).SetText("Pronto");
    barra.double_click_panel(4);
    EXPECT_EQ(barra.Panels(4).Text(), "Pronto");

    // The section module has no snap: the panel is emptied.
    apri(19);
    barra.Panels(5).SetText("SNAP ON");
    Mouse.StatoSnap = "SNAP ON";
    barra.double_click_panel(5);
    EXPECT_EQ(barra.Panels(5).Text(), "");
    EXPECT_EQ(Mouse.StatoSnap, "");
    EXPECT_EQ(Mouse.StatoOrtho, "");
}

// A calculation window is what the drawing pass, the zoom and the printout take; the fit
// follows its picture's own proportions, whatever the window's, and frames what is drawn.
TEST_F(ComandiVista, ACalculationWindowsDrawingIsFittedToItsPicture) {
    apri(2);
    const double W = w().Picture1.width_pixels(), H = w().Picture1.height_pixels();
    ASSERT_GT(W, 0);
    ASSERT_GT(H, 0);
    // The window's line (10, 10)-(500, 200): view X 10 to 500, Y -200 to -10.
    const drawing_test::VistaAttesa v = drawing_test::VistaAdattata(10, -200, 500, -10, W, H);
    for (const double alto : {3.0, 1.0}) {
        w().Scale(0, 0, 4, alto);  // 4 units wide for every 3 high, then for every 1
        if (alto == 3)
            ASSERT_TRUE(EseguiPassoDisegno(w(), w().Picture1));
        else
            ZoomEstensioni(w());
        EXPECT_NEAR(Disegno.ScalaX1, v.x1, 1e-9) << alto;
        EXPECT_NEAR(Disegno.ScalaX2, v.x2, 1e-9) << alto;
        EXPECT_NEAR(Disegno.ScalaY1, v.y1, 1e-9) << alto;
        EXPECT_NEAR(Disegno.ScalaY2, v.y2, 1e-9) << alto;
    }
}

// The module windows cannot reach app/: the main window's services switch the drawings view and
// open the options dialog for them.
TEST_F(ComandiVista, AModuleWindowReachesTheDrawingsViewAndItsOptionsPage) {
    apri(2);
    ServiziPrincipale* p = Principale();
    ASSERT_NE(p, nullptr);
    p->MNU_Vista_Disegni_Click();
    EXPECT_EQ(w().parole, (std::vector<std::string>{"Nascondi Controlli", "Disegno", "Zoom Estensione"}));
    EXPECT_EQ(tasto(31).Value(), platform::tbrPressed);
    EXPECT_TRUE(voce("MNU_Vista_Disegni").Checked());
    EXPECT_TRUE(d().MNU_File_Stampa_Doc[2].Enabled());
    w().parole.clear();
    p->MNU_Vista_Disegni_Click();
    EXPECT_EQ(w().parole, (std::vector<std::string>{"Nascondi Controlli", "Chiudi Vista"}));
    EXPECT_EQ(tasto(31).Value(), platform::tbrUnpressed);

    // A "Peso Proprio" button of the window: the module page on its load tab.
    int scheda = -1;
    std::string titolo;
    ui.on_modal("Opzioni", [&](platform::Form& f) {
        titolo = f.Caption();
        scheda = f.control<platform::TabControl>("SSTab1", 2).Tab();
        f.control<platform::CommandButton>("cmd_OK").click();
    });
    Modulo.PaginaOpzioni = "Peso Proprio";
    p->SceltaOpzioni(0);
    ui.verify_script_used();
    EXPECT_EQ(titolo, RigaTabellaModuli(2).caption_opz);
    EXPECT_EQ(scheda, 2);
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_EQ(ui.messages().back().text, "Rieseguire i calcoli prima di procedere.");
}

}  // namespace
}  // namespace dunor::testing
