// The joint as a user meets it, headless: a joint project opened, the run with its refusals, the
// drawing shown, zoomed, panned, scrolled, written to DXF and printed; the tab's controls
// following the rules click after click.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <fstream>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "app/dunor.h"
#include "common/drawing/display_list.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_percorsi.h"
#include "modules/steel_elements/analysis/elem_acc_file.h"
#include "modules/steel_elements/window/elem_acc.h"
#include "platform/ui/bars.h"
#include "platform/ui/menu.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "runtime/text_file.h"
#include "tests/support/sessione_modulo.h"
#include "tests/common/bars/etichette_prova.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

// Body lines of the project (line 1 after the version line).
constexpr int kRigaCasella = 1, kRigaProfilo = 10, kRigaOpzione = 15, kRigaTesto = 41;

class FinestraNodo : public testing::SessioneModulo<ElemAcc, kModuloElemAcc> {
public:
    std::vector<std::string> righe;
    // The shipped defaults saved as a project, to be changed line by line.
    void base() {
        apri_modulo();
        ui.answer_file_dialog((lavori() / "base.acc").string());
        ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
        rt::TextFileReader f(lavori() / "base.acc");
        righe.clear();
        while (!f.at_end()) righe.push_back(f.read_line());
        dunor().MNU_File_ChiudiMod.click();
    }
    void casella(int k, bool si) { righe[kRigaCasella + k] = si ? "1" : "0"; }
    void profilo(int k, const std::string& nome) { righe[kRigaProfilo + k] = nome; }
    void testo(int k, const std::string& t) { righe[kRigaTesto + k] = t; }
    // Option o selected in its group (the fifth of an extension: none of its four).
    void opzione(int o, bool quinta = false) {
        const GruppoOpzioni& g = kGruppiOpzioni[GruppoDellOpzione(o)];
        for (int k = 0; k < g.numero; ++k) righe[kRigaOpzione + g.opzioni[k]] = "0";
        if (!quinta) righe[kRigaOpzione + o] = "1";
    }
    void apri(const std::string& nome) {
        {
            rt::TextFileWriter f(lavori() / nome);
            for (const std::string& l : righe) f.write_line(l);
            f.close();
        }
        ui.answer_file_dialog((lavori() / nome).string());
        dunor().MNU_File_Apri.click();
        ASSERT_NE(dynamic_cast<ElemAcc*>(Modulo.FormModulo), nullptr);
    }
    // A full joint: column "HEA 200" 300 long ("H"), a broken longitudinal beam (left passing the
    // column, right against it 5 below the top), the front extension passing the column.
    void nodo_completo() {
        base();
        for (int k : {kChkPilastro, kChkTraveLong, kChkTraveSn, kChkTraveDs, kChkTraveOrto, kChkTraveAnt}) casella(k, true);
        profilo(kCmbTraveDs, "IPE 300");
        opzione(kOpzPilOrienH);
        opzione(kOpzLongSpez);
        opzione(kOpzSinPasPil);
        opzione(kOpzDesRidosPil);
        opzione(kOpzOrtoSpez);
        opzione(kOpzAntPasPil);
        testo(kTxtPilTratto, "300");
        testo(kTxtDistTraDes, "5");
    }
    void esegui() {
        // The main toolbar's run button.
        if (dunor().BarraStrum.Buttons(27).Enabled())
            dunor().BarraStrum.click_button(27);
        else
            w().Esegui();
    }
    bool attivo(int pulsante) { return dunor().BarraStrum.Buttons(pulsante).Enabled(); }
    // The history keeps its views in single precision, as the classic one did.
    static bool stessa(const VistaZoom& a, const VistaZoom& b) {
        return static_cast<float>(a.altezza) == static_cast<float>(b.altezza) &&
               static_cast<float>(a.larghezza) == static_cast<float>(b.larghezza) &&
               static_cast<float>(a.top) == static_cast<float>(b.top) && static_cast<float>(a.left) == static_cast<float>(b.left);
    }
    VistaZoom vista() { return {w().Picture1.scale_height(), w().Picture1.scale_width(), w().Picture1.scale_top(), w().Picture1.scale_left()}; }
};

TEST_F(FinestraNodo, AJointProjectRunDrawnZoomedExportedAndPrinted) {
    nodo_completo();
    apri("nodo.acc");
    // The project's joint on the tab.
    EXPECT_EQ(w().chkPilastro.Value(), platform::vbChecked);
    EXPECT_TRUE(w().opzDesRidosPil.Value());
    EXPECT_EQ(w().txtPilTratto.Text(), "300");
    EXPECT_TRUE(w().fraDes.Enabled());
    EXPECT_FALSE(w().txtcmbDes.Visible());
    EXPECT_EQ(w().Disposizioni[kEstDes], kRidosPil);
    EXPECT_FALSE(w().SSTab1.TabEnabled(0));
    EXPECT_FALSE(w().SSTab1.TabEnabled(3)) << "welded";
    EXPECT_FALSE(attivo(31));

    const std::size_t prima = ui.messages().size();
    esegui();
    EXPECT_EQ(ui.messages().size(), prima) << "a good run says nothing";
    ASSERT_TRUE(w().NodoCorrente.has_value());
    EXPECT_TRUE(attivo(31));
    EXPECT_TRUE(attivo(5));
    EXPECT_FALSE(attivo(28));
    EXPECT_FALSE(attivo(29));
    EXPECT_FALSE(attivo(30)) << "no truss report to show";

    invia("Disegno");
    EXPECT_TRUE(w().Picture1.Visible());
    EXPECT_FALSE(w().SSTab1.Visible());
    EXPECT_TRUE(w().UltimoDisegnoNodo.Sezione);
    EXPECT_DOUBLE_EQ(w().UltimoDisegnoNodo.H, 20 + 150);
    EXPECT_FALSE(LeggiDisplayList().empty());
    EXPECT_DOUBLE_EQ(w().Picture1.scale_left(), -79.3);
    EXPECT_EQ(w().Tag(), "");

    // "Zoom Piu" then "Zoom Precedente" twice: the view back exactly, then replayed as it is.
    const VistaZoom v0 = vista();
    invia("Zoom Piu");
    EXPECT_NEAR(vista().larghezza, v0.larghezza * 2 / 3, 1e-9);
    EXPECT_NEAR(vista().left, v0.left + v0.larghezza / 6, 1e-9);
    invia("Zoom Precedente");
    EXPECT_TRUE(stessa(vista(), v0));
    invia("Zoom Precedente");
    EXPECT_TRUE(stessa(vista(), v0));
    EXPECT_EQ(w().Tag(), "");
    invia("Zoom Meno");
    EXPECT_NEAR(vista().larghezza, v0.larghezza * 1.5, 1e-4);
    invia("Zoom Precedente");

    // Pan: a drag moves the view by the drag.
    invia("Pan");
    w().Picture1.mouse_down(platform::vbLeftButton, 0, 10, -10);
    w().Picture1.mouse_move(platform::vbLeftButton, 0, 20, -5);
    w().Picture1.mouse_up(platform::vbLeftButton, 0, 20, -5);
    EXPECT_NEAR(vista().left, v0.left - 10, 1e-4);
    EXPECT_NEAR(vista().top, v0.top - 5, 1e-4);
    Mouse.PanAttivo = false;

    // The scroll bar: the left edge at the smallest X drawn plus the share of the largest.
    w().HScroll1.SetValue(50);
    EXPECT_NEAR(w().Picture1.scale_left(), Disegno.XMinDis + 0.5 * Disegno.XMaxDis, 1e-9);
    invia("Zoom Precedente");

    // The zoom window: a click without area leaves the view; a wide window is fitted by its width.
    const VistaZoom v1 = vista();
    invia("Zoom Finestra");
    w().Picture1.mouse_down(platform::vbLeftButton, 0, 0, 0);
    w().Picture1.mouse_up(platform::vbLeftButton, 0, 0, 0);
    EXPECT_EQ(vista(), v1);
    invia("Zoom Finestra");
    w().Picture1.mouse_down(platform::vbLeftButton, 0, 0, -20);
    w().Picture1.mouse_move(platform::vbLeftButton, 0, 80, -10);
    w().Picture1.mouse_up(platform::vbLeftButton, 0, 80, -10);
    const double r = w().LarghezzaInterna() / w().AltezzaInterna();
    EXPECT_NEAR(vista().left, 0, 1e-3);
    EXPECT_NEAR(vista().larghezza, 80, 1e-3);
    EXPECT_NEAR(vista().top + vista().altezza / 2, -15, 1e-3) << "centred vertically";
    EXPECT_NEAR(vista().altezza, 80 / r, 1e-3);
    EXPECT_FALSE(Mouse.ZoomFinestraAttivo);

    // Beyond 100 saved views the last one is overwritten.
    for (int i = 0; i < 105; ++i) invia("Zoom Piu");
    EXPECT_EQ(w().storia_zoom().livello, 100);

    // DXF: the project's name, the closing message naming the file.
    invia("DXF");
    const fs::path dxf = lavori() / "Doc" / "nodo.dxf";
    EXPECT_TRUE(fs::exists(dxf));
    etichette_test::NessunTestoSuLinee(dxf, "nodo-tavola.png");
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_TRUE(ui.messages().back().text.starts_with("Creazione del file completata.")) << ui.messages().back().text;
    EXPECT_EQ(ui.messages().back().title, "Creazione DXF");
    const std::string testo = rt::read_file(dxf);
    EXPECT_NE(testo.find("ARC"), std::string::npos);
    EXPECT_NE(testo.find("NODO ACCIAIO  Scala 1:10"), std::string::npos);

    // The print goes to the PDF printer.
    invia("Stampa Disegno");
    ASSERT_FALSE(w().UltimaStampa.empty());
    EXPECT_TRUE(fs::exists(w().UltimaStampa)) << w().UltimaStampa;
    EXPECT_GT(fs::file_size(w().UltimaStampa), 500u);

    invia("Chiudi Vista");
    EXPECT_TRUE(w().SSTab1.Visible());
    EXPECT_FALSE(w().Picture1.Visible());
}

TEST_F(FinestraNodo, TheRunRefusesWithItsMessagesAndEnablesNothing) {
    struct Caso {
        const char* nome;
        void (*cambia)(FinestraNodo&);
        const char* messaggio;
    };
    const Caso casi[] = {
        {"nothing", [](FinestraNodo&) {}, "Non è stato selezionato nessun tipo di nodo."},
        {"the orthogonal beam alone",
         [](FinestraNodo& f) {
             f.casella(kChkTraveOrto, true);
             f.casella(kChkTraveAnt, true);
             f.casella(kChkTravePost, true);
         },
         "Non è stato selezionato nessun tipo di nodo."},
        {"empty length", [](FinestraNodo& f) { f.casella(kChkPilastro, true); }, "Campo dati vuoto non ammesso!"},
        {"length abc",
         [](FinestraNodo& f) {
             f.casella(kChkPilastro, true);
             f.testo(kTxtPilTratto, "abc");
         },
         "Valore del campo dati non ammesso."},
        {"length 0",
         [](FinestraNodo& f) {
             f.casella(kChkPilastro, true);
             f.testo(kTxtPilTratto, "0");
         },
         "Valore del campo dati non ammesso."},
        {"length -300",
         [](FinestraNodo& f) {
             f.casella(kChkPilastro, true);
             f.testo(kTxtPilTratto, "-300");
         },
         "Valore del campo dati non ammesso."},
        {"a distance that is no number",
         [](FinestraNodo& f) {
             f.casella(kChkPilastro, true);
             f.testo(kTxtPilTratto, "300");
             f.casella(kChkTraveLong, true);
             f.casella(kChkTraveSn, true);
             f.opzione(kOpzLongSpez);
             f.testo(kTxtDistTraSin, "dieci");
         },
         "Valore del campo dati non ammesso."},
        {"column HE 200 A",
         [](FinestraNodo& f) {
             f.casella(kChkPilastro, true);
             f.testo(kTxtPilTratto, "300");
             f.profilo(kCmbPilastro, "HE 200 A");
         },
         "Profilo non presente nella tabella dei profili: HE 200 A"},
    };
    base();
    const std::vector<std::string> originali = righe;
    for (const Caso& c : casi) {
        righe = originali;
        c.cambia(*this);
        apri("rifiuto.acc");
        const std::size_t prima = ui.messages().size();
        esegui();
        ASSERT_EQ(ui.messages().size(), prima + 1) << c.nome;
        EXPECT_EQ(ui.messages().back().text, c.messaggio) << c.nome;
        EXPECT_FALSE(w().NodoCorrente.has_value()) << c.nome;
        EXPECT_FALSE(attivo(31)) << c.nome;
        // Nothing to draw: the drawing's words leave the tabs as they are.
        invia("Disegno");
        EXPECT_FALSE(w().Picture1.Visible()) << c.nome;
        EXPECT_TRUE(w().SSTab1.Visible()) << c.nome;
        dunor().MNU_File_ChiudiMod.click();
    }
}

// A "Profili.acc" that is missing, or whose "HEA 200" record holds sizes that are no numbers (a
// damaged copy), is named when the lists are filled; the run then refuses with the same words
// instead of drawing a column of no size.
TEST_F(FinestraNodo, AMissingOrDamagedProfileTableIsNamed) {
    for (const bool danneggiata : {false, true}) {
        SCOPED_TRACE(danneggiata ? "damaged" : "missing");
        nodo_completo();
        const fs::path programma = ::dunor::testing::temp_root() / "programma";
        fs::remove_all(programma);
        fs::create_directories(programma);
        for (const auto& e : fs::directory_iterator(DUNOR_DATA_DIR))
            if (e.is_regular_file() && e.path().filename() != kFileProfiliAcciaio)
                fs::copy_file(e.path(), programma / e.path().filename());
        std::string atteso = "Il file Profili.acc manca o non è completo: la verifica non può essere eseguita.";
        if (danneggiata) {
            std::string byte = rt::read_file(fs::path(DUNOR_DATA_DIR) / kFileProfiliAcciaio);
            for (std::size_t q = 0; q < byte.size(); q += kRecordProfilo)
                if (byte.compare(q, 12, "HEA 200     ") == 0) {
                    const double nan = std::numeric_limits<double>::quiet_NaN();
                    for (int v : {kValXG, kValRaggio}) std::memcpy(byte.data() + q + 12 + 8 * v, &nan, 8);
                    atteso = "Il file Profili.acc contiene dati non validi nel record " +
                             std::to_string(q / kRecordProfilo + 1) + " (\"HEA 200\"): la verifica non può essere eseguita.";
                }
            std::ofstream(programma / kFileProfiliAcciaio, std::ios::binary) << byte;
        }
        Percorsi.PercorsoProgramma = programma.string() + "/";
        apri("nodo.acc");
        bool nominata = false;
        for (const auto& m : ui.messages()) nominata = nominata || m.text == atteso;
        EXPECT_TRUE(nominata);
        EXPECT_EQ(w().cmbPilastro.ListCount(), 0);
        esegui();
        EXPECT_EQ(ui.messages().back().text, atteso);
        EXPECT_FALSE(w().NodoCorrente.has_value());
        dunor().MNU_File_ChiudiMod.click();
    }
}

TEST_F(FinestraNodo, ADxfThatCannotBeWrittenIsToldAndAProjectOfTwoPointsKeepsItsName) {
    nodo_completo();
    apri("a.b.acc");
    esegui();
    invia("Disegno");
    const std::size_t prima = ui.messages().size();
    // The file's place taken by a folder: the file cannot be created (a read-only "\\Doc" would
    // not stop a test run by the superuser).
    fs::create_directories(lavori() / "Doc" / "a.b.dxf");
    invia("DXF");
    fs::remove(lavori() / "Doc" / "a.b.dxf");
    ASSERT_GT(ui.messages().size(), prima);
    bool impossibile = false, completata = false;
    for (std::size_t i = prima; i < ui.messages().size(); ++i) {
        impossibile = impossibile || ui.messages()[i].text.starts_with("Impossibile creare il file:");
        completata = completata || ui.messages()[i].text.starts_with("Creazione del file completata.");
    }
    EXPECT_TRUE(impossibile) << ui.messages().back().text;
    EXPECT_FALSE(completata);
    invia("DXF");
    EXPECT_TRUE(fs::exists(lavori() / "Doc" / "a.b.dxf"));
}

// The tab's controls, clicked at random (the tab opened for the test: a user cannot reach it),
// show after every click what the rules give for the choices made.
TEST_F(FinestraNodo, TheControlsFollowTheRulesClickAfterClick) {
    apri_modulo();
    w().SSTab1.SetTabEnabled(0, true);
    w().SSTab1.SetTab(0);
    std::vector<platform::Control*> cliccabili;
    for (int k = 0; k < kNumCaselleNodo; ++k) cliccabili.push_back(&w().ControlloCasella(k));
    for (int o = 0; o < kNumOpzioniNodo; ++o) cliccabili.push_back(&w().ControlloOpzione(o));
    for (int e = 0; e < kNumEstensioni; ++e) cliccabili.push_back(&w().ControlloOpzione(kOpzQuinta + e));
    std::mt19937 gen(14);
    int clic = 0;
    for (int passo = 0; passo < 800; ++passo) {
        platform::Control* c = cliccabili[std::uniform_int_distribution<std::size_t>(0, cliccabili.size() - 1)(gen)];
        if (!c->usable()) continue;
        c->click();
        ++clic;
        DatiElemAcc d = w().dati();
        const StatoControlliNodo s = AbilitaFrame(d, w().Disposizioni);
        ASSERT_EQ(d, w().dati()) << "step " << passo << ": " << c->Name();
        ASSERT_EQ(s, w().StatoNodo) << "step " << passo;
        for (int k = 0; k < kNumCaselleNodo; ++k)
            ASSERT_EQ(w().ControlloCasella(k).Value() == platform::vbChecked, d.Caselle[k] == 1) << passo << " " << k;
        for (int o = 0; o < kNumOpzioniNodo; ++o)
            ASSERT_EQ(w().ControlloOpzione(o).Value(), d.Opzioni[o] == 1) << passo << " " << o;
        for (int e = 0; e < kNumEstensioni; ++e)
            ASSERT_EQ(w().ControlloOpzione(kOpzQuinta + e).Value(), DisposizioneScelta(d, e) == kPasAltra);
        for (int k = 0; k < kNumControlliNodo; ++k) {
            ASSERT_EQ(w().ControlloDelNodo(k).Enabled(), s.Abilitato[k]) << passo << " " << k;
            if (CasellaGrigia(k)) {
                ASSERT_EQ(w().ControlloDelNodo(k).BackColor(),
                          s.Abilitato[k] ? platform::vbWindowBackground : platform::RGB(224, 224, 224));
            }
        }
        ASSERT_EQ(w().txtcmbDes.Visible(), s.SpecchioDes);
        ASSERT_EQ(w().SSTab1.TabEnabled(3), s.Bullonatura);
    }
    EXPECT_GT(clic, 200);

    // The angle box: a point becomes a comma; Enter goes on to the next usable angle box.
    w().chkTraveLong.SetValue(platform::vbChecked);
    w().opzLongSpez.click();
    w().txtAngTraSin.SetText("");
    w().txtAngTraSin.type("1.5");
    EXPECT_EQ(w().txtAngTraSin.Text(), "1,5");
    EXPECT_EQ(w().txtoldAngDes.Text(), "1,5");
    const int atteso = ProssimoCampoNodo(w().StatoNodo, w().CampoCorrente);
    ASSERT_GE(EstensioneDelCampo(atteso), 0);
    w().txtAngTraSin.press_key(13);
    EXPECT_EQ(w().CampoCorrente, atteso);
    EXPECT_TRUE(w().ControlloDelNodo(ControlloEstensione(EstensioneDelCampo(atteso), pAngolo)).focused());
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// The union read from the project rules the tab "Bullonatura": a bolted joint's can be chosen,
// a welded one's cannot; "Disegno Nodo" and "Saldatura" stay off either way (the joint is the
// file's), and the truss tab stays the one shown.
TEST_F(FinestraNodo, TheUnionReadFromTheFileRulesTheBoltsTab) {
    const struct {
        const char* nome;
        int unione;
        bool bulloni;
    } casi[] = {{"bullonata", kOpzBullonata, true}, {"saldata", kOpzSaldata, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        nodo_completo();
        if (HasFatalFailure()) return;
        opzione(c.unione);
        apri(std::string(c.nome) + ".acc");
        if (HasFatalFailure()) return;
        EXPECT_EQ(w().opzBullonata.Value(), c.bulloni);
        EXPECT_EQ(w().SSTab1.TabEnabled(3), c.bulloni);
        EXPECT_FALSE(w().SSTab1.TabEnabled(0));
        EXPECT_FALSE(w().SSTab1.TabEnabled(2));
        EXPECT_EQ(w().SSTab1.Tab(), 1);
        Modulo.DatiModificati = false;
        dunor().MNU_File_ChiudiMod.click();
    }
}

}  // namespace
}  // namespace dunor
