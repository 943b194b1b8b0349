// The inverted-beam window's command words as the user sends them after a run of the shipped
// beam: the drawing words before and after "Aggiorna Calcoli", the sheet zoomed, scrolled, panned,
// exported and printed, the editor's popup acting on the span under the mouse, the read-outs of a
// mouse move over the editor, and the whole path from a moved bar to the reopened project.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/display_list.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_percorsi.h"
#include "platform/ui/constants.h"
#include "runtime/files.h"
#include "runtime/text.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/modules/inverted_beam/trave_rov_prova.h"
#include "tests/support/popup_sotto_puntatore.h"

namespace dunor::testing {
namespace {

namespace fs = std::filesystem;

struct Vista {
    double l, t, w, h;
};

class ComandiRov : public FinestraTraveRov {
protected:
    // The shipped beam saved, run from the main window's button, its reinforcement page shown.
    void esegui(const std::string& nome = "comandi.trv") {
        apri_modulo();
        ASSERT_TRUE(salva(nome));
        dunor().cmdElabora.click();
        ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
        ASSERT_GT(Armature.NumFerri, 2);
        segna();
    }
    // The reinforcement page from the main toolbar, as the user opens it.
    void armatura() {
        if (w().PicArm6.Visible()) return;
        // A button left down by another view's word is released first.
        if (dunor().BarraStrum.Buttons(29).Value() == platform::tbrPressed) dunor().BarraStrum.click_button(29);
        dunor().BarraStrum.click_button(29);
        ASSERT_TRUE(w().PicArm6.Visible());
    }
    void aggiorna() {
        armatura();
        w().BarraArmature.click_button(27);
        ASSERT_TRUE(w().TavolaPronta()) << (messaggi().empty() ? "" : messaggi().back());
    }
    Vista vista() {
        auto& p = w().Picture1;
        return {p.scale_left(), p.scale_top(), p.scale_width(), p.scale_height()};
    }
    fs::path dxf() { return lavori() / "Doc" / (Percorsi.NomeFileBase + ".dxf"); }
    // The first straight bottom bar of the layout.
    int dir_inf() {
        for (int i = 1; i <= Armature.NumFerri; ++i)
            if (rt::trim(Armature.Ferri.TipoFerro(i).str()) == "dir_inf") return i;
        return 0;
    }
};

void ViewsEqual(const Vista& a, const Vista& b, double toll) {
    EXPECT_NEAR(a.l, b.l, toll);
    EXPECT_NEAR(a.t, b.t, toll);
    EXPECT_NEAR(a.w, b.w, toll);
    EXPECT_NEAR(a.h, b.h, toll);
}

// Until a good re-check the three drawing words say the sheet is not there and nothing else
// happens; after one they work; bars edited afterwards make the sheet stale again, and a new run
// takes it away.
TEST_F(ComandiRov, DrawingWordsWaitForAGoodRecheck) {
    esegui();
    const Vista prima = vista();
    for (const char* parola : {"Disegno", "DXF", "Stampa Disegno", "Zoom Piu", "Zoom Estensione", "Pan", "Hscroll Cambiato"}) {
        SCOPED_TRACE(parola);
        segna();
        w().Invia(parola);
        const bool detta = std::string(parola) == "Disegno" || std::string(parola) == "DXF" ||
                           std::string(parola) == "Stampa Disegno";
        ASSERT_EQ(messaggi().size(), detta ? 1u : 0u);
        if (detta) {
            EXPECT_NE(messaggi()[0].find("non è disponibile"), std::string::npos) << messaggi()[0];
        }
        EXPECT_EQ(w().Tag(), "");
    }
    EXPECT_FALSE(w().Picture1.Visible());
    EXPECT_FALSE(Mouse.PanAttivo);
    EXPECT_FALSE(fs::exists(dxf()));
    EXPECT_TRUE(w().UltimaStampaTavola.empty());
    ViewsEqual(vista(), prima, 0);
    // A word of another window changes nothing.
    segna();
    w().Invia("Rip_AumentaFi");
    EXPECT_TRUE(messaggi().empty());
    EXPECT_EQ(w().Tag(), "");

    aggiorna();
    segna();
    w().Invia("Disegno");
    EXPECT_TRUE(messaggi().empty());
    EXPECT_TRUE(w().Picture1.Visible());
    // One more bar in a group: the sheet no longer shows the editor's bars.
    Armature.TipoSelezione = "Long";
    Armature.FerroSel = dir_inf();
    w().Invia("Long_AumentaNum");
    segna();
    w().Invia("DXF");
    ASSERT_EQ(messaggi().size(), 1u);
    EXPECT_NE(messaggi()[0].find("modificate dopo l'ultimo \"Aggiorna Calcoli\""), std::string::npos) << messaggi()[0];
    EXPECT_FALSE(fs::exists(dxf()));
    aggiorna();
    dunor().BarraStrum.click_button(29);  // the page closed, the run button back
    ui.answer_message(platform::vbNo);     // the edited bars not saved
    dunor().cmdElabora.click();
    ASSERT_TRUE(w().risultati().Riuscito);
    EXPECT_FALSE(w().TavolaPronta());
}

// The sheet as the main window's words move it: zoom in and out about the centre, the history
// walked back to the fit, the fit again, the scroll bars, a pan; then the DXF holds what the
// display list holds, and the print lands as a page.
TEST_F(ComandiRov, TheSheetZoomedScrolledExportedAndPrinted) {
    esegui();
    aggiorna();
    // The drawings button of the main toolbar ("Nascondi Controlli", then "Disegno").
    dunor().BarraStrum.click_button(31);
    ASSERT_TRUE(w().Picture1.Visible());
    EXPECT_FALSE(w().PicArm6.Visible());
    EXPECT_TRUE(w().HScroll1.Visible() && w().VScroll1.Visible());
    EXPECT_FALSE(w().Picture1.ops().empty());
    const Vista v0 = vista();

    w().Invia("Zoom Piu");
    const Vista v1 = vista();
    EXPECT_NEAR(v1.w, v0.w * 2 / 3, 1e-6 * v0.w);
    EXPECT_NEAR(v1.l + v1.w / 2, v0.l + v0.w / 2, 1e-6 * v0.w);
    EXPECT_NEAR(v1.t + v1.h / 2, v0.t + v0.h / 2, 1e-6 * std::abs(v0.h));
    w().Invia("Zoom Meno");
    ViewsEqual(vista(), v0, 1e-4 * v0.w);
    // Back twice to the fit exactly (single-precision history), a third time only a redraw.
    w().Invia("Zoom Precedente");
    ViewsEqual(vista(), v1, 1e-3);
    w().Invia("Zoom Precedente");
    ViewsEqual(vista(), v0, 1e-3);
    w().Invia("Zoom Precedente");
    ViewsEqual(vista(), v0, 1e-3);
    EXPECT_FALSE(w().Picture1.ops().empty());

    w().Invia("Zoom Piu");
    w().Invia("Zoom Estensione");
    ViewsEqual(vista(), v0, 1e-6 * v0.w);
    EXPECT_TRUE(Disegno.DisegnoSuSchermo) << "left on after the fit";

    // Half way along the horizontal bar: the left edge at XMinDis + XMaxDis / 2.
    w().HScroll1.SetValue(50);
    EXPECT_NEAR(w().Picture1.scale_left(), Disegno.XMinDis + 0.5 * Disegno.XMaxDis, 1e-6 * v0.w);
    EXPECT_NEAR(w().Picture1.scale_width(), v0.w, 1e-6 * v0.w);
    w().VScroll1.SetValue(10);
    w().VScroll1.SetValue(0);
    EXPECT_NEAR(w().Picture1.scale_top(), Disegno.YMinDis, 1e-6 * std::abs(v0.h));
    w().Invia("Zoom Estensione");

    // A pan keeps the grabbed point under the pointer.
    w().Invia("Pan");
    ASSERT_TRUE(Mouse.PanAttivo);
    auto& p1 = w().Picture1;
    const float x = static_cast<float>(v0.l + v0.w / 2), y = static_cast<float>(v0.t + v0.h / 2);
    const float dx = static_cast<float>(v0.w / 10);
    p1.mouse_down(platform::vbLeftButton, 0, x, y);
    p1.mouse_move(platform::vbLeftButton, 0, x + dx, y);
    p1.mouse_up(platform::vbLeftButton, 0, x + dx, y);
    EXPECT_NEAR(p1.scale_left(), v0.l - dx, 1e-3 * v0.w);
    Mouse.PanAttivo = false;

    // The DXF: every entity the pass recorded once (a text's strokes are its one TEXT, a dot a
    // filled POLYLINE whose VERTEX lines the reader lists after it), read without error, in the
    // bare ENTITIES frame.
    w().Invia("DXF");
    ASSERT_TRUE(fs::exists(dxf())) << dxf();
    const auto lettura = drawing_test::leggi_dxf(dxf());
    ASSERT_TRUE(lettura.ok) << lettura.errors;
    std::size_t letti = 0, registrati = 0;
    for (const std::string& e : lettura.entities) letti += !e.starts_with("VERTEX");
    for (const RecordDis& r : LeggiDisplayList()) registrati += tipo_record(r) != "LineaT";
    EXPECT_GT(registrati, 1000u);
    EXPECT_EQ(letti, registrati);
    std::vector<std::string> righe;
    for (const std::string& r : drawing_test::righe(rt::read_file(dxf()))) righe.push_back(rt::trim(r));
    ASSERT_GT(righe.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(righe.begin(), righe.begin() + 4),
              (std::vector<std::string>{"0", "SECTION", "2", "ENTITIES"}));
    EXPECT_EQ(std::vector<std::string>(righe.end() - 4, righe.end()), (std::vector<std::string>{"0", "ENDSEC", "0", "EOF"}));

    w().Invia("Stampa Disegno");
    ASSERT_FALSE(w().UltimaStampaTavola.empty());
    EXPECT_TRUE(fs::exists(w().UltimaStampaTavola)) << w().UltimaStampaTavola;

    // Closing the view brings the input tabs back.
    w().Invia("Chiudi Vista");
    EXPECT_FALSE(w().Picture1.Visible());
    EXPECT_TRUE(w().SSTab1.Visible());
}

// Pins two faults of this window's own copy of the sheet plumbing: a pass whose display list
// could not be written left its bitmap as if it were the project's sheet, and a print that
// failed left the earlier print's page named as the last one.
TEST_F(ComandiRov, AFailedPassLeavesNoBitmapAndAFailedPrintNoPage) {
    esegui("fallita.trv");
    aggiorna();
    const fs::path bmp = lavori() / "Img" / (Percorsi.NomeFileBase + ".bmp");
    ASSERT_TRUE(fs::exists(bmp)) << bmp;
    const fs::path lista = percorso_data_dis();
    fs::remove(lista);
    fs::create_directories(lista / "occupato");  // a folder where the list's file should go
    EXPECT_FALSE(w().PredisposizioneDisegni());
    EXPECT_FALSE(w().TavolaPronta());
    EXPECT_FALSE(fs::exists(bmp));
    fs::remove_all(lista);

    aggiorna();
    EXPECT_TRUE(fs::exists(bmp));
    w().Invia("Stampa Disegno");
    ASSERT_FALSE(w().UltimaStampaTavola.empty());
    const std::size_t n = messaggi().size();
    drawing_test::senza_cartella_doc(lavori(), [&] { w().Invia("Stampa Disegno"); });
    ASSERT_GT(messaggi().size(), n);
    EXPECT_EQ(messaggi().back(), "Il disegno non è stato stampato.");
    EXPECT_TRUE(w().UltimaStampaTavola.empty()) << w().UltimaStampaTavola;
}

// The view words, each after "Nascondi Controlli" as the main window sends them: what each one
// shows, and what "Nascondi Controlli" hides again; "Chiudi Vista" with the report button down
// leaves the input tabs hidden.
TEST_F(ComandiRov, ViewWordsShowTheirControls) {
    esegui();
    aggiorna();
    auto& v = w();
    const std::vector<platform::Control*> tutti{&v.Picture1, &v.HScroll1, &v.VScroll1, &v.SSTab1, &v.RTBox, &v.PicArm1,
                                                &v.PicArm2,  &v.PicArm3,  &v.PicArm4,  &v.PicArm5, &v.PicArm6, &v.VScroll2,
                                                &v.Pic1,     &v.Pic2,     &v.Pic3,     &v.Pic4,    &v.PicTop,  &v.PicLef};
    struct Caso {
        const char* parola;
        std::vector<platform::Control*> visibili;
    };
    const Caso casi[] = {
        {"Disegno", {&v.Picture1, &v.HScroll1, &v.VScroll1}},
        {"Chiudi Vista", {&v.SSTab1}},
        {"Apri Relazione", {}},
        {"Chiudi Relazione", {&v.SSTab1}},
        {"Mostra Relazione", {&v.PicTop, &v.PicLef}},
        {"Mostra Diagrammi", {&v.Pic1, &v.Pic2, &v.Pic3, &v.Pic4}},
        {"Mostra Armatura", {&v.PicArm1, &v.PicArm2, &v.PicArm3, &v.PicArm4, &v.PicArm5, &v.PicArm6, &v.VScroll2}},
        {"Chiudi Diagrammi", {}},
        // The page's redraw is no edit: the sheet still stands.
        {"Disegno", {&v.Picture1, &v.HScroll1, &v.VScroll1}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.parola);
        v.Invia("Nascondi Controlli");
        for (platform::Control* k : tutti) ASSERT_FALSE(k->Visible()) << k->Name();
        v.Invia(c.parola);
        for (platform::Control* k : tutti)
            EXPECT_EQ(k->Visible(), std::find(c.visibili.begin(), c.visibili.end(), k) != c.visibili.end()) << k->Name();
        EXPECT_EQ(v.Tag(), "");
    }
    EXPECT_EQ(dunor().BarraStrum.Buttons(28).ToolTipText(), "Mostra Diagrammi") << "Nascondi Controlli resets it";
    v.Invia("Mostra Diagrammi");
    EXPECT_EQ(dunor().BarraStrum.Buttons(28).ToolTipText(), "Chiudi Diagrammi");
    v.Invia("Nascondi Controlli");
    v.Invia("Disegno");
    dunor().BarraStrum.Buttons(30).SetValue(platform::tbrPressed);
    v.Invia("Chiudi Vista");
    EXPECT_FALSE(v.Picture1.Visible());
    EXPECT_FALSE(v.SSTab1.Visible());
    EXPECT_FALSE(v.HScroll1.Visible() || v.VScroll1.Visible());
    dunor().BarraStrum.Buttons(30).SetValue(platform::tbrUnpressed);
}

// Clicks on PicArm5 cycle the resisting moment, the resisting shear, the stirrup schedule and the
// moment again, each with its own picture and the refresh button's tooltip.
TEST_F(ComandiRov, ClicksOnPicArm5CycleTheThreeViews) {
    esegui();
    armatura();
    const auto& stato = w().Comandi.PicArm5;
    const int primo = stato.VistaPicArm5;
    const char* suggerimenti[3] = {"Aggiorna Momento Resistente", "Aggiorna Taglio Resistente", "Aggiorna Distinta Staffe"};
    const char* titoli[3] = {"Momento Resistente", "Taglio Resistente", "St. "};  // the schedule: its stirrup labels
    const auto titolo = [&](const std::string& t) {
        for (const auto& o : w().PicArm5.ops())
            if (const auto* x = std::get_if<platform::TextOp>(&o); x && x->text.starts_with(t)) return true;
        return false;
    };
    for (int k = 1; k <= 3; ++k) {
        w().PicArm5.click();
        const int v = (primo + k) % 3;
        EXPECT_EQ(stato.VistaPicArm5, primo + k);
        EXPECT_EQ(w().BarraArmature.Buttons(6).ToolTipText(), suggerimenti[v]) << k;
        EXPECT_FALSE(w().PicArm5.ops().empty()) << k;
        for (int u = 0; u < 3; ++u) EXPECT_EQ(titolo(titoli[u]), u == v) << k << " " << titoli[u];
    }
}

// The popup opened over span 1 works on span 1, whatever span the bar lay in; the toolbar's
// words and the popup's go through the same words.
TEST_F(ComandiRov, ThePopupWorksOnTheSpanUnderTheMouse) {
    esegui();
    armatura();
    const TraveRovArmature& t = w().TraveArmatura;
    const int i = dir_inf();
    ASSERT_GT(i, 0);
    auto& f = Armature.Ferri;
    // The bar moved into span 2 first.
    const double sposta = t.XA[2] + 50 - f.XVertice(i, 1);
    f.XVertice(i, 1) += sposta;
    f.XVertice(i, 2) += sposta;
    Armature.TipoSelezione = "Long";
    Armature.FerroSel = i;
    // Right button released over span 1, the popup's "align to the columns" chosen.
    const double xm = t.XA[1] + t.L[1] / 3;
    auto& p6 = w().PicArm6;
    p6.mouse_move(0, 0, static_cast<float>(xm), static_cast<float>(-t.YOriginePicArm6 - 100));
    ui.choose_popup_item("PU_Long_AllineaAssiPil");
    p6.mouse_up(platform::vbRightButton, 0, static_cast<float>(xm), static_cast<float>(-t.YOriginePicArm6 - 100));
    ASSERT_FALSE(ui.popups().empty());
    // The menu opens from the editor's window under the pointer, not at the spot where the main
    // window last saw the mouse (its corner, far from the bar).
    EXPECT_TRUE(PopupSottoIlPuntatore(ui, p6, xm, -t.YOriginePicArm6 - 100));
    EXPECT_EQ(w().Comandi.CampataPopup, 1);
    EXPECT_NEAR(w().Comandi.XCursorePopup, w().EditorTrave.XCursore, 1e-9);
    EXPECT_DOUBLE_EQ(f.XVertice(i, 1), t.XA[1]);
    EXPECT_DOUBLE_EQ(f.XVertice(i, 2), t.XA[1] + t.L[1]);
    EXPECT_EQ(w().Tag(), "");

    // The group's count: up to 20, then no further; down to 1, then no further.
    for (int k = 0; k < 25; ++k) w().Invia("Long_AumentaNum");
    EXPECT_EQ(f.NumFerriGruppo(i), 20);
    for (int k = 0; k < 25; ++k) w().Invia("Long_DiminuisceNum");
    EXPECT_EQ(f.NumFerriGruppo(i), 1);
    // Deleting through the popup's word.
    const int n = Armature.NumFerri;
    w().Invia("Long_Elimina");
    EXPECT_EQ(Armature.NumFerri, n - 1);
    // Without a selection the words change nothing.
    const std::string prima = rt::trim(f.TipoFerro(1).str()) + std::to_string(f.XVertice(1, 1));
    w().Invia("Long_AllineaAssiPil");
    EXPECT_EQ(rt::trim(f.TipoFerro(1).str()) + std::to_string(f.XVertice(1, 1)), prima);
}

// A move over the editor draws the cursor line on PicArm5 at the snapped abscissa, and the section
// at the cursor on PicArm1 with one dot per bar the counters count; outside every bar nothing is
// counted.
TEST_F(ComandiRov, AMoveOverTheEditorUpdatesTheReadOuts) {
    esegui();
    armatura();
    const TraveRovArmature& t = w().TraveArmatura;
    auto& p6 = w().PicArm6;
    const float y = static_cast<float>(-t.YOriginePicArm6 - 100);
    const auto linea_cursore = [&](double x) {
        for (const auto& o : w().PicArm5.ops())
            if (const auto* l = std::get_if<platform::LineOp>(&o);
                l && std::abs(l->x1 - x) < 1e-6 && std::abs(l->x2 - x) < 1e-6)
                return true;
        return false;
    };
    const auto punti_sezione = [&] {
        std::size_t n = 0;
        for (const auto& o : w().PicArm1.ops()) n += std::holds_alternative<platform::CircleOp>(o);
        return n;
    };
    const std::string impronta = ImprontaArmature(Armature);
    for (double x : {t.XA[1] + t.L[1] / 2 + 0.3, t.XA[2] + t.L[2] / 2 - 0.3}) {
        SCOPED_TRACE(x);
        p6.mouse_move(0, 0, static_cast<float>(x), y);
        const double xc = w().EditorTrave.XCursore;
        EXPECT_TRUE(linea_cursore(xc));
        const SezioneFerriRov& s = w().Comandi.Sezione;
        const int tagliati = s.NumFerriSupSez + s.NumFerriInfSez + s.NumFerriPiegSez;
        EXPECT_GT(s.NumFerriInfSez, 0);
        EXPECT_GT(s.NumFerriSupSez, 0);
        EXPECT_GE(punti_sezione(), static_cast<std::size_t>(std::min(tagliati, 1)));
    }
    // Past the right end of the beam: the line follows, no bar is cut.
    const double fuori = t.XA.back() + t.L.back() + 40;
    p6.mouse_move(0, 0, static_cast<float>(fuori), y);
    EXPECT_TRUE(linea_cursore(w().EditorTrave.XCursore));
    const SezioneFerriRov& s = w().Comandi.Sezione;
    EXPECT_EQ(s.NumFerriSupSez + s.NumFerriInfSez + s.NumFerriPiegSez, 0);
    // Moves are no edit: the bar records are as before them.
    EXPECT_EQ(ImprontaArmature(Armature), impronta);
    // Over the section itself the status bar reads the pointer in whole units.
    w().PicArm1.mouse_move(0, 0, 12.4f, -3.6f);
    EXPECT_EQ(dunor().StatusBar1.Panels(7).Text(), "12; -4");
}

// The user's path: run, a bar moved, "Aggiorna Calcoli", the sheet, the DXF, the project and the
// bars saved; reopened, run, the bars loaded, re-checked: the same report, the same DXF, the same
// files.
TEST_F(ComandiRov, MovedBarRecheckedSavedReopenedAndTheSame) {
    esegui("percorso.trv");
    armatura();
    const int i = dir_inf();
    ASSERT_GT(i, 0);
    Armature.Ferri.XVertice(i, 1) += 20;
    Armature.Ferri.XVertice(i, 2) += 20;
    w().AggiornaValori("dir_inf", i);
    const double spostata = Armature.Ferri.XVertice(i, 1);
    aggiorna();
    const std::string relazione = w().RTBox.Text();
    ASSERT_FALSE(relazione.empty());
    // The report tells the bars as re-checked, span by span.
    const RisultatiTraveRov& v = w().risultati_verifica();
    for (int k = 1; k <= v.n; ++k) {
        ASSERT_FALSE(v.ArmInferiore[static_cast<std::size_t>(k)].empty()) << k;
        EXPECT_NE(relazione.find(v.ArmInferiore[static_cast<std::size_t>(k)]), std::string::npos) << k;
    }
    dunor().BarraStrum.click_button(31);
    ASSERT_TRUE(w().Picture1.Visible());
    w().Invia("DXF");
    ASSERT_TRUE(fs::exists(dxf()));
    const std::string dxf1 = rt::read_file(dxf());
    ASSERT_TRUE(dunor().MNU_File_Salva_Click());
    const std::string trv = rt::read_file(lavori() / "percorso.trv");
    armatura();
    w().BarraArmature.click_button(2);
    const fs::path arm = lavori() / "percorso.arm";
    ASSERT_TRUE(fs::exists(arm));
    const std::string arm1 = rt::read_file(arm);

    ASSERT_TRUE(riapri("percorso.trv"));
    dunor().cmdElabora.click();
    ASSERT_TRUE(w().risultati().Riuscito);
    EXPECT_FALSE(w().TavolaPronta());
    armatura();
    w().BarraArmature.click_button(1);
    EXPECT_EQ(Armature.Ferri.XVertice(i, 1), spostata);
    aggiorna();
    EXPECT_EQ(w().RTBox.Text(), relazione);
    w().Invia("DXF");
    EXPECT_EQ(rt::read_file(dxf()), dxf1);
    ASSERT_TRUE(dunor().MNU_File_Salva_Click());
    EXPECT_EQ(rt::read_file(lavori() / "percorso.trv"), trv);
    w().BarraArmature.click_button(2);
    EXPECT_EQ(rt::read_file(arm), arm1);
}

}  // namespace
}  // namespace dunor::testing
