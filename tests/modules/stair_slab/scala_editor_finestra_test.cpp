// The stair's bar editor as a user meets it, headless: after a run the toolbar's bar words on the
// selected bar, the bar dialog (a count of 12 stays 12), the deletions, the ".arm" file saved and
// loaded (another window's file refused, the bars unchanged), and "Aggiorna Calcoli" after an
// edit: the section of the largest moment loses the bar's area, the design takes the re-check,
// the report is written; without a run standing for the input it asks for one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>
#include <filesystem>
#include <regex>
#include <string>

#include "common/bars/scarti_etichette.h"
#include "common/bar_areas/stringhe_ferri.h"
#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato_dialogo_ferri.h"
#include "common/stato_mouse.h"
#include "common/stato_percorsi.h"
#include "dialogs/frm_ferri_long.h"
#include "modules/stair_slab/reinforcement/comandi_scala.h"
#include "modules/stair_slab/reinforcement/file_armatura_scala.h"
#include "runtime/format.h"
#include "runtime/text.h"
#include "tests/modules/stair_slab/scala_finestra_prova.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

class EditorScalaFinestra : public testing::FinestraScala {
protected:
    void SetUp() override {
        FinestraScala::SetUp();
        apri();
        scrivi(kScAltezzaSolaio, "20", 1);
        scrivi(kScLuceSbalzoSx, "100", 1);
        if (dunor().Check_InsArmature.Value() != platform::vbChecked) dunor().Check_InsArmature.click();
        dunor().BarraStrum.click_button(27);
        ASSERT_NE(w().Risultati(), nullptr);
        ASSERT_TRUE(w().ArmaturaPronta());
        ASSERT_GT(Armature.NumFerri, 3);
    }
    std::string tipo(int i) { return rt::trim(Armature.Ferri.TipoFerro(i).str()); }
    int primo(const char* k) {
        for (int i = 1; i <= Armature.NumFerri; ++i)
            if (tipo(i) == k) return i;
        return 0;
    }
    void seleziona(int i) {
        Armature.TipoSelezione = "Long";
        Armature.FerroSel = i;
    }
    void pulsante(int b) { w().BarraArmature.click_button(b); }
    fs::path file_arm() { return lavori() / (Percorsi.NomeFileBase + ".arm"); }
};

TEST_F(EditorScalaFinestra, TheToolbarWordsAndTheDialogEditTheSelectedBar) {
    const int i = primo("sup_pos");
    ASSERT_GT(i, 0);
    auto& f = Armature.Ferri;
    seleziona(i);
    const int n = f.NumFerriGruppo(i), fi = f.Diametro(i);
    pulsante(12);
    EXPECT_EQ(f.NumFerriGruppo(i), n + 1);
    pulsante(15);
    EXPECT_EQ(f.Diametro(i), fi + 2);
    EXPECT_TRUE(rt::trim(f.TestoFerro(i).str()).starts_with(std::to_string(n + 1) + std::string(rt::kDiameterSign) +
                                                             std::to_string(fi + 2) + "   L="));
    // Button 10 squares the bar on the flight: its last leg level with the landing.
    f.YVertice(i, 3) += 7;
    pulsante(10);
    EXPECT_EQ(f.YVertice(i, 3), f.YVertice(i, 2));
    EXPECT_EQ(w().Tag(), "");

    // The dialog: a group of 12 confirmed comes back as 12, not as the first digit.
    std::string didascalia;
    ui.on_modal("frmFerriLong", [&](platform::Form& form) {
        auto& d = dynamic_cast<FrmFerriLong&>(form);
        didascalia = d.LabelPos.Caption();
        d.cmbNumFer.choose("12");
        d.cmdOK.click();
    });
    pulsante(3);
    EXPECT_EQ(didascalia, "Posizione " + std::to_string(f.NumPosizione(i)) + "  -  " + f.DescrizioneFerro(i).str());
    EXPECT_EQ(f.NumFerriGruppo(i), 12);
    EXPECT_TRUE(rt::trim(f.TestoFerro(i).str()).starts_with("12" + std::string(rt::kDiameterSign)));

    // Without a selection the bar buttons do nothing.
    Armature.TipoSelezione.clear();
    pulsante(12);
    EXPECT_EQ(f.NumFerriGruppo(i), 12);

    // Delete the selection, then all after the question: No keeps every bar, Yes none.
    const int prima = Armature.NumFerri;
    seleziona(i);
    pulsante(21);
    EXPECT_EQ(Armature.NumFerri, prima - 1);
    ui.answer_message(platform::vbNo);
    pulsante(23);
    EXPECT_EQ(Armature.NumFerri, prima - 1);
    ui.answer_message(platform::vbYes);
    pulsante(23);
    EXPECT_EQ(Armature.NumFerri, 0);
}

// A bar moved in the editor of a saved project, then the window closed: the question of the other
// bar editors ("Salvare le modifiche all'armatura?", Sì/No/Annulla); Annulla keeps the window, Sì
// writes the ".arm" with the moved bar and closes. Fault pinned: no question, no ".arm".
TEST_F(EditorScalaFinestra, ABarMovedIsAskedAboutAtTheClose) {
    ASSERT_TRUE(salva("chiusura.scr"));
    EXPECT_FALSE(w().ArmatureDaSalvare());
    // "Aggiorna Calcoli" draws the sheet, which brings the labels up to date: no edit of the user's.
    pulsante(27);
    ASSERT_TRUE(w().TavolaCorrente());
    EXPECT_FALSE(w().ArmatureDaSalvare());
    auto& f = Armature.Ferri;
    const int i = primo("pie_pos");
    ASSERT_GT(i, 0);
    seleziona(i);
    const double x = f.XVertice(i, 2);
    f.XVertice(i, 2) += 30;
    w().RidisegnaFerri();
    EXPECT_TRUE(w().ArmatureDaSalvare());
    fs::remove(file_arm());
    Modulo.DatiModificati = false;
    const std::size_t n = ui.messages().size();
    ui.answer_message(platform::vbCancel);
    dunor().MNU_File_ChiudiMod.click();
    ASSERT_EQ(ui.messages().size(), n + 1);
    EXPECT_EQ(ui.messages().back().text, "Salvare le modifiche all'armatura?");
    EXPECT_EQ(ui.messages().back().button_set(), platform::vbYesNoCancel);
    ASSERT_NE(dynamic_cast<ScalaR*>(Modulo.FormModulo), nullptr);
    EXPECT_FALSE(fs::exists(file_arm()));
    ui.answer_message(platform::vbYes);
    dunor().MNU_File_ChiudiMod.click();
    EXPECT_EQ(Modulo.FormModulo, nullptr);
    ASSERT_TRUE(fs::exists(file_arm()));
    f.XVertice(i, 2) = 0;
    const EsitoCaricaArmatura letto = CaricaArmaturaScala(file_arm());
    ASSERT_TRUE(letto.caricato) << letto.messaggio;
    EXPECT_NEAR(f.XVertice(i, 2), x + 30, 1e-9);
}

TEST_F(EditorScalaFinestra, TheBarFileSavesAndLoadsAndRefusesAnotherWindowsFile) {
    auto& f = Armature.Ferri;
    const int i = primo("pie_pos");
    ASSERT_GT(i, 0);
    f.NumFerriGruppo(i) = 12;
    fs::remove(file_arm());
    pulsante(2);
    ASSERT_TRUE(fs::exists(file_arm()));
    const auto righe_salvate = righe(file_arm());
    EXPECT_EQ(righe_salvate[1], "ScalaR");
    const int n = Armature.NumFerri;
    const double x = f.XVertice(i, 2);
    f.XVertice(i, 2) += 30;
    f.NumFerriGruppo(i) = 2;
    pulsante(1);
    EXPECT_EQ(Armature.NumFerri, n);
    EXPECT_NEAR(f.XVertice(i, 2), x, 1e-9);
    EXPECT_EQ(f.NumFerriGruppo(i), 12);

    // Another window's file, and one of 31 bars: the message, the bars unchanged.
    f.XVertice(i, 2) += 30;
    auto altro = righe_salvate;
    altro[1] = "Solaio";
    scrivi_file(file_arm(), altro);
    std::size_t m = messaggi().size();
    pulsante(1);
    ASSERT_EQ(messaggi().size(), m + 1);
    EXPECT_EQ(messaggi().back(), "   Armatura precedente non trovata.          ");
    EXPECT_NEAR(f.XVertice(i, 2), x + 30, 1e-9);
    auto troppi = righe_salvate;
    troppi[3] = "31";
    scrivi_file(file_arm(), troppi);
    m = messaggi().size();
    pulsante(1);
    ASSERT_EQ(messaggi().size(), m + 1);
    EXPECT_TRUE(messaggi().back().starts_with("Il file delle armature non è valido.")) << messaggi().back();
    EXPECT_EQ(Armature.NumFerri, n);
    EXPECT_NEAR(f.XVertice(i, 2), x + 30, 1e-9);
}

TEST_F(EditorScalaFinestra, AggiornaCalcoliRechecksTheEditedBarsAndWritesTheReport) {
    const RisultatiScala* r = w().Risultati();
    const VerificheScala prima = r->Progetto.Verifiche;
    // The flight's bottom bar that crosses the section of the largest moment, moved past it.
    const double u = std::round(w().VistaArm.OrigineArm[1]) + prima.AscissaMomentoMaxPos;
    auto& f = Armature.Ferri;
    int i = 0;
    for (int k = 1; k <= Armature.NumFerri && !i; ++k)
        if (tipo(k) == "inf_pos" && f.XVertice(k, 1) <= u && f.XVertice(k, 3) >= u) i = k;
    ASSERT_GT(i, 0);
    const double sposta = u + 1 - f.XVertice(i, 1);
    for (int k = 1; k <= f.NumVertici(i); ++k) f.XVertice(i, k) += sposta;
    const std::size_t m = messaggi().size();
    pulsante(27);
    ASSERT_TRUE(w().UltimoRiCalcolo().has_value());
    const VerificheScala& dopo = w().Risultati()->Progetto.Verifiche;
    const double area = f.NumFerriGruppo(i) * std::acos(-1.0) * f.Diametro(i) * f.Diametro(i) / 400;
    EXPECT_NEAR(prima.AreaInfPos - dopo.AreaInfPos, area, 1e-9);
    EXPECT_LT(dopo.MomentoUltimoPos, prima.MomentoUltimoPos);
    // The construction sheet is drawn before the report, with no message of its own.
    EXPECT_TRUE(w().TavolaCorrente());
    for (std::size_t k = m; k < messaggi().size(); ++k) EXPECT_EQ(messaggi()[k].find("Disegno"), std::string::npos);
    EXPECT_FALSE(Percorsi.FileRelazione.empty());
    EXPECT_TRUE(w().EsitoUltimaRelazione().Salvata);
    EXPECT_FALSE(w().RelazioneNonAggiornata());

    // The input changed since the run: no re-check, the message.
    scrivi(kScAltezzaSolaio, "22", 1);
    const std::size_t m2 = messaggi().size();
    EXPECT_FALSE(w().AggiornaCalcoli());
    ASSERT_EQ(messaggi().size(), m2 + 1);
    EXPECT_EQ(messaggi().back(), "Eseguire prima il calcolo.");
}

// The pointer snapped as the editor does it, written here independently: the nearest multiple of
// the step, a value halfway going up.
double a_passo(double v, double p) { return std::floor(v / p + 0.5) * p; }

// A drag through the window's own handlers, the press coming without a move to its point before
// it (a dialog just closed over the view). Regression: the press picked at the cursor of the
// last move, so it selected nothing there and the drag that followed moved no bar.
TEST_F(EditorScalaFinestra, ADragThroughTheWindowMovesTheBarByTheSnappedStep) {
    auto& f = Armature.Ferri;
    const int i = primo("app_sup");
    ASSERT_GT(i, 0);
    ASSERT_EQ(w().chkSnap.Value(), platform::vbChecked);
    ASSERT_EQ(w().txt_snap.Text(), "5");
    const GeometriaFerriScala g = w().GeometriaFerri();
    ASSERT_EQ(ZoneFerriScala(Armature, g)[static_cast<std::size_t>(i)], "A1");
    const double x1 = f.XVertice(i, 1), y1 = f.YVertice(i, 1), x2 = f.XVertice(i, 2), xe = f.XEtichettaFi(i);
    const std::string testo = f.TestoFerro(i).str();
    // A point on the bar's leg past its labels, off the snap grid; the last move was far from it.
    const float x = static_cast<float>(x2 - 8.7), y = static_cast<float>(-y1);
    w().PicArm6.MouseMove(0, 0, 5, 5);
    w().PicArm6.MouseDown(platform::vbLeftButton, 0, x, y);
    EXPECT_EQ(Armature.TipoSelezione, "Long");
    ASSERT_EQ(Armature.FerroSel, i);
    // Over the flight to the right landing, the release a little further on.
    const double sposta = g.OrigineArm[2] - 40 - (x1 + x2) / 2 + 0.8;
    w().PicArm6.MouseMove(platform::vbLeftButton, 0, x + static_cast<float>(sposta) - 4, y + 1.1f);
    w().PicArm6.MouseUp(platform::vbLeftButton, 0, x + static_cast<float>(sposta), y + 1.1f);
    const double dx = a_passo(x + sposta, 5) - a_passo(x, 5), dy = a_passo(-(y + 1.1), 5) - a_passo(-y, 5);
    EXPECT_NEAR(f.XVertice(i, 1), x1 + dx, 1e-9);
    EXPECT_NEAR(f.XVertice(i, 2), x2 + dx, 1e-9);
    EXPECT_NEAR(f.YVertice(i, 1), y1 + dy, 1e-9);
    EXPECT_NEAR(f.XEtichettaFi(i), xe + dx, 1e-9);
    EXPECT_EQ(ZoneFerriScala(Armature, g)[static_cast<std::size_t>(i)], "A2");
    EXPECT_EQ(f.TestoFerro(i).str(), testo) << "a whole bar keeps its length";
    EXPECT_EQ(w().TrattoArm, 1);

    // An end: the first vertex fixed by a double click, the second grabbed and pulled 20 left.
    const double xa = f.XVertice(i, 1), xb = f.XVertice(i, 2), ya = -f.YVertice(i, 1), l = f.LunghezzaFerro(i);
    w().PicArm6.MouseDown(platform::vbLeftButton, 0, static_cast<float>(xa), static_cast<float>(ya));
    w().PicArm6.MouseUp(platform::vbLeftButton, 0, static_cast<float>(xa), static_cast<float>(ya));
    w().PicArm6.DblClick();
    ASSERT_EQ(w().EditorFerri()->VerticeFisso, 1);
    w().PicArm6.MouseUp(platform::vbLeftButton, 0, static_cast<float>(xa), static_cast<float>(ya));
    w().PicArm6.MouseDown(platform::vbLeftButton, 0, static_cast<float>(xb), static_cast<float>(ya));
    w().PicArm6.MouseMove(platform::vbLeftButton, 0, static_cast<float>(xb - 20), static_cast<float>(ya));
    w().PicArm6.MouseUp(platform::vbLeftButton, 0, static_cast<float>(xb - 20), static_cast<float>(ya));
    EXPECT_NEAR(f.XVertice(i, 1), xa, 1e-9);
    const double xb2 = xb + a_passo(xb - 20, 5) - a_passo(xb, 5);
    EXPECT_NEAR(f.XVertice(i, 2), xb2, 1e-9);
    EXPECT_NEAR(f.LunghezzaFerro(i), l + xb2 - xb, 1e-9);
    EXPECT_NE(f.TestoFerro(i).str(), testo);
}

std::vector<std::string> testi(const platform::Surface& s) {
    std::vector<std::string> v;
    for (const auto& op : s.ops())
        if (const auto* t = std::get_if<platform::TextOp>(&op)) v.push_back(t->text);
    return v;
}
bool ha(const std::vector<std::string>& v, const std::string& t) { return std::find(v.begin(), v.end(), t) != v.end(); }

// The pointer over the bar view: the status shows the previous move's snapped place, the resisting
// panel a dotted cursor line, the cross-section the stretch under the pointer with the bars that
// cross it there, one dot per bar of each group.
TEST_F(EditorScalaFinestra, TheHoverShowsThePositionTheCursorLineAndTheSectionUnderThePointer) {
    const auto& O = w().VistaArm.OrigineArm;
    auto& p = w().PicArm6;
    p.MouseMove(0, 0, static_cast<float>(O[0] + 31), 80);
    EXPECT_EQ(w().ZonaCursore, "C0");
    EXPECT_TRUE(ha(testi(w().PicArm1), "Sezione Sbalzo Sinistro"));
    const double x = O[1] + 212.3;
    p.MouseMove(0, 0, static_cast<float>(x), 81.2f);
    EXPECT_EQ(dunor().StatusBar1.Panels(7).Text(), rt::format_number(std::round((O[0] + 31) / 5) * 5, "0.0") + "; " + rt::format_number(80, "0.0"));
    EXPECT_EQ(w().ZonaCursore, "C1");
    const auto t = testi(w().PicArm1);
    EXPECT_TRUE(ha(t, "Sezione Campata 1"));
    EXPECT_FALSE(ha(t, "Sezione Sbalzo Sinistro"));
    // The dots drawn are the members that cross the section at the snapped abscissa.
    const double xs = std::round(x / 5) * 5;
    EXPECT_EQ(Mouse.XCursore, xs);
    int attraversano = 0;
    auto& f = Armature.Ferri;
    for (int i = 1; i <= Armature.NumFerri; ++i) {
        bool dentro = false;
        for (int k = 1; k < f.NumVertici(i); ++k)
            dentro = dentro || (std::min(f.XVertice(i, k), f.XVertice(i, k + 1)) <= xs && xs <= std::max(f.XVertice(i, k), f.XVertice(i, k + 1)));
        if (dentro) attraversano += f.NumFerriGruppo(i);
    }
    ASSERT_GT(attraversano, 0);
    int punti = 0;
    for (const auto& op : w().PicArm1.ops())
        if (const auto* c = std::get_if<platform::CircleOp>(&op)) punti += !c->arc;
    EXPECT_EQ(punti, attraversano);
    const SezioneCursoreScala& s = w().SezioneArm;
    EXPECT_EQ(s.NumFerriSupSez + s.NumFerriInfSez + s.NumFerriInclSez, attraversano);
    bool linea = false;
    for (const auto& op : w().PicArm5.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&op))
            linea = linea || (l->x1 == xs && l->x2 == xs && l->state.draw_style == platform::DrawStyle::Dot);
    EXPECT_TRUE(linea);
}

// The snap step from its box: the nearest multiple, halfway going up; a step in hundredths; a
// cleared box snaps by 1 and shows "0".
TEST_F(EditorScalaFinestra, TheSnapStepFromItsBox) {
    struct Caso {
        const char* passo;
        double x, atteso;
        const char* casella;
    };
    const double O1 = std::round(w().VistaArm.OrigineArm[1]);
    const Caso casi[] = {{"5", 12.5, 15, "5"}, {"5", -12.5, -10, "5"}, {"5", 12.4, 10, "5"},
                         {"0.25", 12.4, 12.5, "0.25"}, {"", 12.4, 12, "0"}};
    for (const Caso& c : casi) {
        w().txt_snap.SetText(c.passo);
        w().PicArm6.MouseMove(0, 0, static_cast<float>(O1 + c.x), static_cast<float>(-c.x));
        EXPECT_NEAR(Mouse.XCursore, O1 + c.atteso, 1e-9) << c.passo << " " << c.x;
        EXPECT_NEAR(Mouse.YCursore, c.atteso, 1e-9) << c.passo << " " << c.x;
        EXPECT_EQ(w().txt_snap.Text(), c.casella);
    }
}

// A press and release at (x, y) of the view (Y upwards, as the bars are stored).
void premi(ScalaR& w, double x, double y, int b = platform::vbLeftButton) {
    w.PicArm6.MouseMove(0, 0, static_cast<float>(x), static_cast<float>(-y));
    w.PicArm6.MouseDown(b, 0, static_cast<float>(x), static_cast<float>(-y));
    w.PicArm6.MouseUp(b, 0, static_cast<float>(x), static_cast<float>(-y));
}

// The right button on a bar: the main window's popup with the stair's captions; its alignment
// squares the bar. A support bar aligns "orizzontalmente", a flight bar "alla rampa".
TEST_F(EditorScalaFinestra, TheRightButtonOpensThePopupAndItsAlignmentRuns) {
    w().txt_snap.SetText("1");
    auto& f = Armature.Ferri;
    const int i = primo("app_sup");
    ASSERT_GT(i, 0);
    f.YVertice(i, 2) += 7;
    const double x = f.XVertice(i, 2) - 8, y = f.YVertice(i, 1) + 7 * (x - f.XVertice(i, 1)) / (f.XVertice(i, 2) - f.XVertice(i, 1));
    ui.choose_popup_item("PU_Long_AllineaRampa");
    premi(w(), std::round(x), std::round(y), platform::vbRightButton);
    ASSERT_EQ(Armature.FerroSel, i);
    ASSERT_FALSE(ui.popups().empty());
    EXPECT_EQ(ui.popups().back(), "PopUp_Long");
    EXPECT_EQ(dunor().control<platform::Menu>("PU_Long_AllineaRampa").Caption(), "Allinea orizzontalmente...");
    EXPECT_EQ(dunor().control<platform::Menu>("PU_Long_AllineaAssiPil").Caption(), "Allinea verticalmente...");
    EXPECT_FALSE(dunor().control<platform::Menu>("PU_Long_CentraAppog").Visible());
    EXPECT_TRUE(dunor().control<platform::Menu>("PU_Long_AllineaAssiPil").Visible());
    EXPECT_EQ(f.YVertice(i, 2), f.YVertice(i, 1));
    // The left button leaves the bar words on, a press on nothing turns them off.
    premi(w(), f.XVertice(i, 2) - 8, f.YVertice(i, 1));
    EXPECT_TRUE(w().BarraArmature.Buttons(12).Enabled());
    premi(w(), 5, -5);
    EXPECT_FALSE(w().BarraArmature.Buttons(12).Enabled());

    const int j = primo("inf_pos");
    ASSERT_GT(j, 0);
    const std::size_t n = ui.popups().size();
    ui.dismiss_popup();
    // On its leg up the flight, clear of its labels.
    premi(w(), std::round((f.XVertice(j, 2) + f.XVertice(j, 3)) / 2), std::round((f.YVertice(j, 2) + f.YVertice(j, 3)) / 2),
          platform::vbRightButton);
    EXPECT_EQ(Armature.TipoSelezione, "Long");
    ASSERT_EQ(Armature.FerroSel, j);
    ASSERT_EQ(ui.popups().size(), n + 1);
    EXPECT_EQ(dunor().control<platform::Menu>("PU_Long_AllineaRampa").Caption(), "Allinea alla rampa...");
}

// The keys: an arrow nudges the selected bar and its labels by the snap step, a label alone;
// an arrow past the view's left edge is refused; Delete removes a bar, not a label.
TEST_F(EditorScalaFinestra, TheKeysNudgeRefuseAtTheEdgeAndDeleteOnlyABar) {
    auto& f = Armature.Ferri;
    const int i = primo("app_sup");
    ASSERT_GT(i, 0);
    const double x2 = f.XVertice(i, 2), y1 = f.YVertice(i, 1);
    premi(w(), x2 - 8, y1);
    ASSERT_EQ(Armature.TipoSelezione, "Long");
    const double x1 = f.XVertice(i, 1), xe = f.XEtichettaFi(i), xp = f.XEtichettaPos(i), ye = f.YEtichettaFi(i);
    int k = 39;
    w().PicArm6.KeyDown(k, 0);
    EXPECT_EQ(f.XVertice(i, 1), x1 + 5);
    EXPECT_EQ(f.XVertice(i, 2), x2 + 5);
    EXPECT_EQ(f.XEtichettaFi(i), xe + 5);
    EXPECT_EQ(f.XEtichettaPos(i), xp + 5);
    k = 38;
    w().PicArm6.KeyDown(k, 0);
    EXPECT_EQ(f.YVertice(i, 1), y1 + 5);
    EXPECT_EQ(f.YEtichettaFi(i), ye + 5);

    // The count label picked alone: it moves, the bar stays; Delete leaves it.
    const int n = Armature.NumFerri;
    Armature.TipoSelezione = "LabFer";
    Armature.FerroSel = i;
    k = 40;
    w().PicArm6.KeyDown(k, 0);
    EXPECT_EQ(f.YEtichettaFi(i), ye);
    EXPECT_EQ(f.YVertice(i, 1), y1 + 5);
    k = 46;
    w().PicArm6.KeyDown(k, 0);
    EXPECT_EQ(Armature.NumFerri, n);

    // At the left edge (the view's scale left) Left is refused.
    Armature.TipoSelezione = "Long";
    const double passo = w().PicArm6.scale_left() - 1 - f.XVertice(i, 1);
    for (int v = 1; v <= f.NumVertici(i); ++v) f.XVertice(i, v) += passo;
    const double bordo = f.XVertice(i, 1);
    k = 37;
    w().PicArm6.KeyDown(k, 0);
    EXPECT_EQ(f.XVertice(i, 1), bordo);
    k = 46;
    w().PicArm6.KeyDown(k, 0);
    EXPECT_EQ(Armature.NumFerri, n - 1);
}

// A double click on a vertex of the selected bar fixes it and opens nothing; on the bar away
// from its vertices it opens the bar dialog.
TEST_F(EditorScalaFinestra, ADoubleClickFixesAVertexOrOpensTheDialog) {
    auto& f = Armature.Ferri;
    const int i = primo("app_sup");
    ASSERT_GT(i, 0);
    ui.on_modal("frmFerriLong", [](platform::Form& d) { d.control<platform::CommandButton>("cmdAnnulla").click(); });
    const std::size_t mostrati = ui.modal_shows().size();
    premi(w(), f.XVertice(i, 2), f.YVertice(i, 2));
    w().PicArm6.DblClick();
    EXPECT_EQ(w().EditorFerri()->VerticeFisso, 2);
    EXPECT_EQ(ui.modal_shows().size(), mostrati);
    premi(w(), f.XVertice(i, 2) - 30, f.YVertice(i, 2));
    w().PicArm6.DblClick();
    EXPECT_EQ(w().EditorFerri()->VerticeFisso, 0);
    EXPECT_EQ(ui.modal_shows().size(), mostrati + 1);
}

// "Nuovo" empties every box; "Chiudi Vista" goes back to the input unless the report is shown;
// a word the window does not know changes nothing.
TEST_F(EditorScalaFinestra, TheWindowWordsNuovoChiudiVistaAndAnUnknownOne) {
    const std::string prima = ImprontaArmature(Armature);
    seleziona(primo("sup_pos"));
    for (const char* p : {"Long_Duplica", "Staf_AumentaPasso", ""}) {
        w().SetTag(p);
        w().CosaFare();
        EXPECT_EQ(w().Tag(), "");
        EXPECT_EQ(ImprontaArmature(Armature), prima) << p;
    }
    // The zoom words (button 8) and the file words (button 3, "Salva") stay as they are with the
    // report shown, and go off and on when the input comes back.
    auto& relazione = dunor().BarraStrum.Buttons(30);
    auto& zoom = dunor().BarraStrum.Buttons(8);
    auto& salva = dunor().BarraStrum.Buttons(3);
    relazione.SetValue(platform::tbrPressed);
    w().SSTab1.SetVisible(false);
    w().Picture1.SetVisible(true);
    zoom.SetEnabled(true);
    salva.SetEnabled(false);
    w().SetTag("Chiudi Vista");
    w().CosaFare();
    EXPECT_FALSE(w().SSTab1.Visible());
    EXPECT_FALSE(w().Picture1.Visible());
    EXPECT_TRUE(zoom.Enabled());
    EXPECT_FALSE(salva.Enabled());
    relazione.SetValue(platform::tbrUnpressed);
    w().Picture1.SetVisible(true);
    w().SetTag("Chiudi Vista");
    w().CosaFare();
    EXPECT_TRUE(w().SSTab1.Visible());
    EXPECT_FALSE(w().Picture1.Visible());
    EXPECT_FALSE(zoom.Enabled());
    EXPECT_TRUE(salva.Enabled());

    w().SetTag("Nuovo");
    w().CosaFare();
    for (int i = 0; i < kNumCampiScala; ++i) EXPECT_EQ(box(i), "") << i;
    EXPECT_EQ(w().Tag(), "");
}

// A label dragged with ortho on: the count label alone follows the larger component of the move,
// snapped; the bar and its position label stay.
TEST_F(EditorScalaFinestra, ALabelDraggedWithOrthoMovesAloneAlongTheLargerComponent) {
    auto& f = Armature.Ferri;
    const int i = primo("app_sup");
    ASSERT_GT(i, 0);
    dunor().StatusBar1.Panels(6).SetText("ORTHO ON");
    // A point the picker gives as the count label: its corner, a little inside, where the view's
    // placement shows it.
    const double xe = f.XEtichettaFi(i), ye = f.YEtichettaFi(i), x1 = f.XVertice(i, 1), xp = f.XEtichettaPos(i);
    const ScartoEtichetta s = SpostamentoEtichetta(w().PicArm6, {i, QualeEtichetta::Ferro});
    bool preso = false;
    double px = 0, py = 0;
    for (double dx = 1; dx < 30 && !preso; dx += 2)
        for (double dy = 0; dy < 6 && !preso; dy += 1.5) {
            premi(w(), xe + s.dx + dx, ye + s.dy - dy);
            if (Armature.TipoSelezione == "LabFer" && Armature.FerroSel == i) preso = true, px = xe + s.dx + dx, py = ye + s.dy - dy;
        }
    ASSERT_TRUE(preso);
    w().PicArm6.MouseDown(platform::vbLeftButton, 0, static_cast<float>(px), static_cast<float>(-py));
    w().PicArm6.MouseMove(platform::vbLeftButton, 0, static_cast<float>(px + 4), static_cast<float>(-(py + 21)));
    w().PicArm6.MouseUp(platform::vbLeftButton, 0, static_cast<float>(px + 4), static_cast<float>(-(py + 21)));
    EXPECT_NEAR(f.XEtichettaFi(i), xe, 1e-9) << "ortho dropped the smaller part";
    EXPECT_NEAR(f.YEtichettaFi(i), ye + a_passo(py + 21, 5) - a_passo(py, 5), 1e-9);
    EXPECT_EQ(f.XVertice(i, 1), x1);
    EXPECT_EQ(f.XEtichettaPos(i), xp);
    dunor().StatusBar1.Panels(6).SetText("ORTHO OFF");

    // The last bar of the table deleted: one fewer, nothing selected.
    const int n = Armature.NumFerri;
    seleziona(n);
    pulsante(21);
    EXPECT_EQ(Armature.NumFerri, n - 1);
    EXPECT_EQ(Armature.FerroSel, 0);
}

// A press on the palette: a button the rising flight disables ("Piegato -") starts nothing;
// an enabled one is pressed, and the next move over the flight builds its bar and releases it.
TEST_F(EditorScalaFinestra, ADisabledPaletteButtonStartsNoDrop) {
    auto& t = w().Toolbar1;
    ASSERT_FALSE(t.Buttons(4).Enabled());
    ASSERT_TRUE(t.Buttons(3).Enabled());
    ui.on_modal("frmFerriLong", [](platform::Form& d) { d.control<platform::CommandButton>("cmdAnnulla").click(); });
    const auto premi_palette = [&](double xt, double yt) {
        t.MouseDown(platform::vbLeftButton, 0, static_cast<float>(xt / t.event_unit_twips_x()),
                    static_cast<float>(yt / t.event_unit_twips_y()));
    };
    const double x = std::round(w().VistaArm.OrigineArm[1]) + 200;
    const int n = Armature.NumFerri;
    premi_palette(2000, 1000);
    EXPECT_EQ(t.Tag(), "");
    w().PicArm6.MouseMove(0, 0, static_cast<float>(x), 100);
    EXPECT_EQ(Armature.NumFerri, n);
    premi_palette(500, 1000);
    EXPECT_EQ(t.Tag(), "pie_pos");
    EXPECT_EQ(t.Buttons(3).Value(), platform::tbrPressed);
    w().PicArm6.MouseMove(0, 0, static_cast<float>(x), 100);
    ASSERT_EQ(Armature.NumFerri, n + 1);
    EXPECT_EQ(tipo(n + 1), "pie_pos");
    EXPECT_EQ(t.Buttons(3).Value(), platform::tbrUnpressed);
}

// A kind taken from the palette and dropped on the bar view: over the flight an "app_sup" is
// refused, over the left landing it is built and its dialog opens.
TEST_F(EditorScalaFinestra, APaletteDropBuildsTheBarWhereItBelongs) {
    const double O1 = std::round(w().VistaArm.OrigineArm[1]);
    // The page emptied first, so that the dropped bar lies over no other.
    ui.answer_message(platform::vbYes);
    w().BarraArmature.click_button(23);
    const int n = Armature.NumFerri;
    ASSERT_EQ(n, 0);
    const std::size_t mostrati = ui.modal_shows().size();
    ui.on_modal("frmFerriLong", [](platform::Form& d) { d.control<platform::CommandButton>("cmdAnnulla").click(); });
    const float y = 60;
    w().Toolbar1.SetTag("app_sup");  // as the press on its palette button leaves it
    w().PicArm6.MouseMove(0, 0, static_cast<float>(O1 + 200), y);
    EXPECT_EQ(Armature.NumFerri, n);
    EXPECT_EQ(ui.modal_shows().size(), mostrati);
    w().Toolbar1.SetTag("app_sup");
    w().PicArm6.MouseMove(0, 0, static_cast<float>(O1 + 5), y);
    ASSERT_EQ(Armature.NumFerri, n + 1);
    EXPECT_EQ(tipo(n + 1), "app_sup");
    EXPECT_EQ(ui.modal_shows().size(), mostrati + 1) << "the new bar's dialog";
    EXPECT_EQ(Armature.FerroSel, n + 1);
}

// The sheet's words as the main window sends them while the editor's page is shown: before
// "Aggiorna Calcoli" the toolbar's DXF says why and writes nothing; after it the DXF (followed by
// "Chiudi Vista", the sheet's view being closed) and the print menu write the sheet, and the
// editor's page stays where it was.
TEST_F(EditorScalaFinestra, TheSheetsExportAndPrintFromTheEditorsPage) {
    const fs::path dxf = lavori() / "Doc" / (Percorsi.NomeFileBase + ".dxf");
    fs::remove(dxf);
    const auto pagina_armatura = [&] {
        EXPECT_TRUE(w().PicArm6.Visible());
        EXPECT_FALSE(w().Picture1.Visible());
        EXPECT_FALSE(w().SSTab1.Visible());
    };
    pagina_armatura();
    const std::size_t m = messaggi().size();
    dunor().BarraStrum.click_button(5);
    ASSERT_EQ(messaggi().size(), m + 1);
    EXPECT_NE(messaggi().back().find("Aggiorna Calcoli"), std::string::npos);
    EXPECT_FALSE(fs::exists(dxf));
    pagina_armatura();

    pulsante(27);
    ASSERT_TRUE(w().TavolaCorrente());
    const std::size_t m2 = messaggi().size();
    dunor().BarraStrum.click_button(5);
    ASSERT_TRUE(fs::exists(dxf));
    pagina_armatura();
    dunor().MNU_File_Stampa_Doc[2].click();
    ASSERT_FALSE(w().UltimaStampaTavola.empty());
    EXPECT_TRUE(fs::exists(w().UltimaStampaTavola)) << w().UltimaStampaTavola;
    pagina_armatura();
    for (std::size_t i = m2; i < messaggi().size(); ++i)
        EXPECT_EQ(messaggi()[i].find("Aggiorna Calcoli"), std::string::npos) << messaggi()[i];
}

// The zoom words on the sheet: "Zoom Piu" then "Zoom Meno" come back to the first rectangle
// about the same centre; 101 steps hold the history at 100, the newest view over entry 100, so
// "Zoom Precedente" gives the view before the last step and then the one two steps before it.
TEST_F(EditorScalaFinestra, TheSheetsZoomWordsInAndOutAndAFullHistory) {
    pulsante(27);
    ASSERT_TRUE(w().TavolaCorrente());
    dunor().BarraStrum.click_button(31);
    ASSERT_TRUE(w().Picture1.Visible());
    auto& p = w().Picture1;
    struct Rettangolo {
        double l, t, w, h;
    };
    const auto ora = [&] { return Rettangolo{p.scale_left(), p.scale_top(), p.scale_width(), p.scale_height()}; };
    const auto parola = [&](const char* s) {
        w().SetTag(s);
        w().CosaFare();
    };
    const Rettangolo r0 = ora();
    ASSERT_GT(r0.w, 0);
    parola("Zoom Piu");
    const Rettangolo r1 = ora();
    EXPECT_NEAR(r1.w, r0.w / 1.5, 1e-9 * r0.w);
    EXPECT_NEAR(r1.h, r0.h / 1.5, 1e-9 * std::abs(r0.h));
    EXPECT_NEAR(r1.l + r1.w / 2, r0.l + r0.w / 2, 1e-9 * r0.w);
    EXPECT_NEAR(r1.t + r1.h / 2, r0.t + r0.h / 2, 1e-9 * std::abs(r0.h));
    parola("Zoom Meno");
    const Rettangolo r2 = ora();
    EXPECT_NEAR(r2.l, r0.l, 1e-9 * r0.w);
    EXPECT_NEAR(r2.t, r0.t, 1e-9 * std::abs(r0.h));
    EXPECT_NEAR(r2.w, r0.w, 1e-9 * r0.w);
    EXPECT_NEAR(r2.h, r0.h, 1e-9 * std::abs(r0.h));

    // Steps in, out, out, in, … keep the scale in range and make neighbouring views differ: view
    // k (after k steps) is the fitted one for k even, two thirds of it for 4n + 1, one and a half
    // times it for 4n + 3. View 99 is lost under view 100.
    parola("Zoom Estensione");
    w().ZoomDisegno.livello = 0;
    const Rettangolo e = ora();
    std::vector<double> larghezze{e.w};
    for (int k = 1; k <= 101; ++k) {
        parola(k % 4 == 1 || k % 4 == 0 ? "Zoom Piu" : "Zoom Meno");
        larghezze.push_back(ora().w);
    }
    EXPECT_EQ(w().ZoomDisegno.livello, 100);
    ASSERT_NE(larghezze[99], larghezze[98]);
    parola("Zoom Precedente");
    EXPECT_NEAR(ora().w, larghezze[100], 1e-5 * e.w);
    EXPECT_EQ(w().ZoomDisegno.livello, 99);
    parola("Zoom Precedente");
    EXPECT_NEAR(ora().w, larghezze[98], 1e-5 * e.w);
    EXPECT_EQ(w().ZoomDisegno.livello, 98);
}


// The bar dialog opened on every bar and closed with OK, nothing touched: the anchorages and end
// shifts along the flight (cos α, sin α of a length) show as the lengths do, whole or with one
// decimal, and every bar comes back exactly as it was (the boxes' rounding is not written back).
TEST_F(EditorScalaFinestra, TheBarDialogShowsShortLengthsAndAnUntouchedOkChangesNoBar) {
    auto& f = Armature.Ferri;
    const std::regex breve(R"(-?\d+([.,]\d)?)");
    const auto uno = [](double v) { return std::round(v * 10) / 10; };
    const auto numero = [](std::string t) {
        std::replace(t.begin(), t.end(), ',', '.');
        return std::stod(t);
    };
    int con_decimali = 0;
    for (int i = 1; i <= Armature.NumFerri; ++i) {
        const double attesi[] = {f.LancSin(i), f.LancDes(i), f.DeltaXSin(i), f.DeltaYSin(i), f.DeltaXDes(i), f.DeltaYDes(i)};
        for (double v : attesi) con_decimali += v != std::round(v);
        const std::string prima = ImprontaArmature(Armature);
        std::vector<std::string> testi;
        ui.on_modal("frmFerriLong", [&](platform::Form& form) {
            auto& d = dynamic_cast<FrmFerriLong&>(form);
            for (platform::TextBox* t : {&d.txt_LancSin, &d.txt_LancDes, &d.txt_deltXsin, &d.txt_deltYsin,
                                         &d.txt_deltXdes, &d.txt_deltYdes})
                testi.push_back(t->Text());
            d.cmdOK.click();
        });
        seleziona(i);
        pulsante(3);
        ASSERT_EQ(testi.size(), 6u) << i;
        for (int k = 0; k < 6; ++k) {
            EXPECT_TRUE(std::regex_match(testi[k], breve)) << i << " " << k << ": " << testi[k];
            EXPECT_NEAR(numero(testi[k]), uno(attesi[k]), 1e-9) << i << " " << k;
        }
        EXPECT_EQ(ImprontaArmature(Armature), prima) << "bar " << i << " " << tipo(i);
    }
    // The run's bars hold shifts along the flight that are not whole centimetres.
    EXPECT_GT(con_decimali, 0);
}

}  // namespace
}  // namespace dunor
