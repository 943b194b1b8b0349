// The slab window's reinforcement face and its command words as a user meets them, headless: a
// three-span slab with both cantilevers run with automatic bars lands on the face (the editor
// with the labelled bars, the section of span 1, the palette's title, the pictures where the
// layout puts them); every command word sent through the window's Tag, the bar words on a
// selected bar and with none; the result commands off once the input changes.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/display_list.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_metodo.h"
#include "common/stato_mouse.h"
#include "modules/floor_slab/reinforcement/aggiorna_valori.h"
#include "modules/floor_slab/reinforcement/comandi_solaio.h"
#include "modules/floor_slab/window/viste_solaio.h"
#include "platform/ui/services.h"
#include "runtime/text.h"
#include "tests/modules/floor_slab/solaio_tre_campate.h"

namespace dunor {
namespace {

bool HaTesto(const platform::Surface& pic, const std::string& s) {
    for (const auto& op : pic.ops())
        if (const auto* t = std::get_if<platform::TextOp>(&op); t && rt::trim(t->text) == s) return true;
    return false;
}

// Pixels of a control as the window placed it.
RiquadroPx Posto(const platform::Control& c) {
    return {c.top_twips() / 15, c.left_twips() / 15, c.height_twips() / 15, c.width_twips() / 15};
}

// Whether the control stands where the layout says, to a pixel.
::testing::AssertionResult AlPosto(const platform::Control& c, const RiquadroPx& r) {
    const RiquadroPx p = Posto(c);
    if (std::fabs(p.left - r.left) <= 1 && std::fabs(p.top - r.top) <= 1 && std::fabs(p.width - r.width) <= 1 &&
        std::fabs(p.height - r.height) <= 1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << c.Name() << " at " << p.left << ", " << p.top << " size " << p.width << " x "
                                         << p.height << "; expected " << r.left << ", " << r.top << " size " << r.width
                                         << " x " << r.height;
}

class ArmaturaSolaio : public testing::SolaioTreCampate {
protected:
    void SetUp() override {
        SolaioTreCampate::SetUp();
        if (dunor().Check_InsArmature.Value() != platform::vbChecked) dunor().Check_InsArmature.click();
        ASSERT_TRUE(Metodo.InsArmatureAuto);
        pulsante_27();
        ASSERT_NE(w().Risultati(), nullptr);
    }
    platform::ToolbarButton& pulsante(int i) { return dunor().BarraStrum.Buttons(i); }
    // The bars as the table holds them: kind, count, diameter, vertices' abscissas, label.
    struct Ferro {
        std::string tipo, testo;
        int numero = 0, diametro = 0;
        std::vector<double> x;
        bool operator==(const Ferro&) const = default;
    };
    static Ferro ferro(int i) {
        const auto& f = Armature.Ferri;
        Ferro r{rt::trim(f.TipoFerro(i).str()), rt::trim(f.TestoFerro(i).str()), f.NumFerriGruppo(i),
                static_cast<int>(f.Diametro(i)), {}};
        for (int k = 1; k <= f.NumVertici(i); ++k) r.x.push_back(f.XVertice(i, k));
        return r;
    }
};

TEST_F(ArmaturaSolaio, TheRunEndsOnTheReinforcementFaceWithTheDesignedBars) {
    // The face shown, the input hidden.
    for (platform::Control* c : std::initializer_list<platform::Control*>{&w().PicArm1, &w().PicArm2, &w().PicArm6, &w().PicArm5, &w().VScroll6})
        EXPECT_TRUE(c->Visible()) << c->Name();
    EXPECT_FALSE(w().SSTab1.Visible());
    EXPECT_EQ(w().Tag(), "");
    EXPECT_EQ(pulsante(29).ToolTipText(), "Chiudi Armatura");
    EXPECT_TRUE(pulsante(29).Enabled());
    // The diagrams' face is there; the faces still to come stay off.
    EXPECT_TRUE(pulsante(28).Enabled());
    for (int b : {30, 31}) EXPECT_FALSE(pulsante(b).Enabled()) << b;
    // The pictures where the layout puts them, in the window's pixels.
    const VisteArmatureSolaio v = LayoutArmatureSolaio(w().client_width_twips() / 15, w().client_height_twips() / 15,
                                                       w().BarraArmature.height_twips() / 15, w().VScroll6.width_twips() / 15);
    const std::pair<const platform::Control*, RiquadroPx> posti[] = {
        {&w().PicArm1, v.PicArm1}, {&w().PicArm2, v.PicArm2}, {&w().PicArm5, v.PicArm5}, {&w().PicArm6, v.PicArm6}, {&w().VScroll6, v.VScroll6}};
    for (const auto& [c, r] : posti) EXPECT_TRUE(AlPosto(*c, r));
    for (int i = 0; i <= 2; ++i) EXPECT_TRUE(w().Separatore[i].Visible()) << i;

    // Every design text of a group at least: bars laid out, each labelled as its values say.
    const int n = Armature.NumFerri;
    ASSERT_GE(n, 3 + 4);  // bottom bars of three spans, supports 1 … 4 at least
    const std::regex etichetta("[0-9]+" + std::string(rt::kDiameterSign) + "[0-9]+   L=[0-9]+");
    for (int i = 1; i <= n; ++i) {
        const Ferro f = ferro(i);
        EXPECT_TRUE(std::regex_match(f.testo, etichetta)) << i << ": " << f.testo;
        EXPECT_TRUE(HaTesto(w().PicArm6, f.testo)) << i << ": " << f.testo;
        EXPECT_TRUE(HaTesto(w().PicArm6, "Pos." + std::to_string(Armature.Ferri.NumPosizione(i)))) << i;
        EXPECT_EQ(Armature.Ferri.NumPosizione(i), i);
    }
    // The support names under the editor, the section of span 1, the palette's title.
    for (int j = 1; j <= 4; ++j)
        if (!rt::trim(w().dati().NomeAppoggio[j]).empty()) {
            EXPECT_TRUE(HaTesto(w().PicArm6, rt::trim(w().dati().NomeAppoggio[j]))) << j;
        }
    EXPECT_TRUE(HaTesto(w().PicArm1, "Sezione Campata 1"));
    EXPECT_TRUE(HaTesto(w().PicArm2, "Armature Longitudinali"));
    // The editor's picture saved for the report.
    EXPECT_TRUE(std::filesystem::exists(lavori() / "Img" / "Senza Nome_Arm.bmp") ||
                !std::filesystem::is_empty(lavori() / "Img"));
}

TEST_F(ArmaturaSolaio, EveryCommandWordThroughTheTag) {
    const std::size_t m0 = messaggi().size();
    // Faces: hidden, shown again, closed, the report's words.
    invia("Nascondi Controlli");
    EXPECT_FALSE(w().PicArm6.Visible());
    EXPECT_FALSE(w().Separatore[0].Visible());
    EXPECT_EQ(pulsante(29).ToolTipText(), "Mostra Armatura");
    invia("Mostra Armatura");
    EXPECT_TRUE(w().PicArm6.Visible());
    EXPECT_TRUE(w().Separatore[2].Visible());
    invia("Chiudi Armatura");
    EXPECT_FALSE(w().PicArm6.auto_redraw());
    invia("Nascondi Controlli");
    invia("Apri Relazione");
    EXPECT_FALSE(w().SSTab1.Visible());
    invia("Mostra Relazione");
    EXPECT_TRUE(w().PicTop.Visible());
    invia("Chiudi Relazione");
    EXPECT_TRUE(w().SSTab1.Visible());
    EXPECT_FALSE(w().RTBox.Visible());
    invia("Chiudi Vista");
    EXPECT_TRUE(w().SSTab1.Visible());
    EXPECT_FALSE(w().Picture1.Visible());
    // Words the slab does not answer, and those of faces still to come: nothing changes.
    const std::vector<Ferro> prima = [] {
        std::vector<Ferro> v;
        for (int i = 1; i <= Armature.NumFerri; ++i) v.push_back(ferro(i));
        return v;
    }();
    for (const char* p : {"Chiudi Diagrammi", "Staf_AumentaPasso", "Long_Duplica", "Parola Ignota", ""}) {
        invia(p);
        EXPECT_EQ(w().Tag(), "") << p;
    }
    EXPECT_EQ(messaggi().size(), m0);

    // Before the construction drawing exists the zooms have nothing to act on; "Zoom Precedente"
    // keeps its word as at level 0.
    auto& z = w().storia_zoom();
    ASSERT_FALSE(w().DisegnoPronto);
    for (const char* p : {"Zoom Piu", "Zoom Meno", "Zoom Estensione", "Zoom Finestra", "Pan", "Hscroll Cambiato", "Vscroll Cambiato"}) {
        invia(p);
        EXPECT_EQ(w().Tag(), "") << p;
    }
    EXPECT_EQ(z.livello, 0);
    EXPECT_FALSE(Mouse.PanAttivo || Mouse.ZoomFinestraAttivo);
    invia("Zoom Precedente");
    EXPECT_EQ(w().Tag(), "Zoom Precedente");

    // A drawing on Picture1 recorded in its display list, as the construction drawing will be:
    // zooms, pan and scroll act on it, with their history.
    w().Picture1.SetVisible(true);
    IniziaPassoDisegno(w().Picture1);
    for (auto [x1, y1, x2, y2] : std::vector<std::array<double, 4>>{{0, 0, 1000, 0}, {0, 0, 0, 300}, {0, 300, 1000, 0}}) {
        Disegno.X1 = x1, Disegno.Y1 = y1, Disegno.X2 = x2, Disegno.Y2 = y2;
        Linea();
    }
    ASSERT_TRUE(FinePassoDisegno());
    w().DisegnoPronto = true;
    ASSERT_EQ(z.livello, 0);
    invia("Zoom Precedente");
    EXPECT_EQ(w().Tag(), "Zoom Precedente") << "no view to go back to: the word stays";
    const double larghezza = w().Picture1.scale_width();
    invia("Zoom Piu");
    EXPECT_EQ(z.livello, 1);
    EXPECT_NEAR(w().Picture1.scale_width(), larghezza / 1.5, 1e-6 * larghezza);
    invia("Zoom Meno");
    EXPECT_NEAR(w().Picture1.scale_width(), larghezza, 1e-6 * larghezza);
    invia("Zoom Precedente");
    EXPECT_EQ(w().Tag(), "");
    EXPECT_NEAR(w().Picture1.scale_width(), larghezza / 1.5, 1e-4 * larghezza);
    invia("Zoom Precedente");
    EXPECT_NEAR(w().Picture1.scale_width(), larghezza, 1e-4 * larghezza);
    EXPECT_EQ(z.livello, 0);
    invia("Zoom Finestra");
    EXPECT_TRUE(Mouse.ZoomFinestraAttivo);
    // A click (a window of no size) leaves the view as it was.
    w().Picture1.MouseDown(platform::vbLeftButton, 0, 10, 10);
    w().Picture1.MouseUp(platform::vbLeftButton, 0, 10, 10);
    EXPECT_FALSE(Mouse.ZoomFinestraAttivo);
    EXPECT_NEAR(w().Picture1.scale_width(), larghezza, 1e-4 * larghezza);
    invia("Pan");
    EXPECT_TRUE(Mouse.PanAttivo);
    Mouse.PanAttivo = false;
    w().HScroll1.SetValue(40);
    EXPECT_EQ(w().Tag(), "");
    w().VScroll1.SetValue(60);
    invia("Zoom Estensione");
    EXPECT_EQ(z.livello, 5) << "window, pan, two scrolls and the fit each saved the view";
    // A scroll moves the view's left edge to XMinDis + XMaxDis × value / 100, its size kept.
    const double w0 = w().Picture1.scale_width();
    w().HScroll1.SetValue(0);
    EXPECT_NEAR(w().Picture1.scale_left(), Disegno.XMinDis, 1e-6);
    w().HScroll1.SetValue(100);
    EXPECT_NEAR(w().Picture1.scale_left(), Disegno.XMinDis + Disegno.XMaxDis, 1e-6);
    EXPECT_NEAR(w().Picture1.scale_width(), w0, 1e-9);
    // A list recorded by hand is not a prepared construction drawing: nothing to print.
    invia("Stampa Disegno");
    EXPECT_EQ(messaggi().size(), m0 + 1);
    EXPECT_NE(messaggi().back().find("non è ancora pronto"), std::string::npos) << messaggi().back();
}

TEST_F(ArmaturaSolaio, BarWordsOnTheSelectedBarAndWithNone) {
    auto& a = Armature;
    auto& f = a.Ferri;
    // With nothing selected no bar word changes anything or fails.
    a.FerroSel = 0;
    a.TipoSelezione.clear();
    std::vector<Ferro> prima;
    for (int i = 1; i <= a.NumFerri; ++i) prima.push_back(ferro(i));
    const char* parole[] = {"Long_AllineaAssiPil", "Long_CentraAppog", "Long_AumentaFi", "Long_DiminuisceFi",
                            "Long_AumentaNum",     "Long_DiminuisceNum", "Long_Elimina", "Long_Modifica"};
    for (const char* p : parole) {
        invia(p);
        EXPECT_EQ(w().Tag(), "") << p;
    }
    for (int i = 1; i <= a.NumFerri; ++i) EXPECT_EQ(ferro(i), prima[static_cast<std::size_t>(i - 1)]) << i;

    // A bottom bar of span 2 selected, the pointer released over span 2 of the editor.
    int sel = 0;
    for (int i = 1; i <= a.NumFerri && !sel; ++i)
        if (ferro(i).tipo == "dir_inf" && f.XVertice(i, 1) > w().armatura().solaio_armatura().X(2) - 50 &&
            f.XVertice(i, 2) < w().armatura().solaio_armatura().X(3) + 50)
            sel = i;
    ASSERT_GT(sel, 0);
    a.FerroSel = sel;
    a.TipoSelezione = "Long";
    const SolaioArmature& s = w().armatura().solaio_armatura();
    const float xr = static_cast<float>(s.X(2) + 0.3 * s.Luce(2));
    w().PicArm6.MouseMove(0, 0, xr, 100);
    w().PicArm6.MouseUp(platform::vbLeftButton, 0, xr, 100);
    EXPECT_EQ(w().armatura().editor().CampataCorrente, 2);
    // The release keeps the pointer as the snap left it (step 5 at load).
    EXPECT_DOUBLE_EQ(w().armatura().editor().XRilascioPicArm6, 5 * std::round(xr / 5));

    // Aligned to span 2: its ends on the support axes.
    invia("Long_AllineaAssiPil");
    EXPECT_DOUBLE_EQ(f.XVertice(sel, 1), s.X(2));
    EXPECT_DOUBLE_EQ(f.XVertice(sel, 2), s.X(3));
    // Centred on the nearer support (the release was left of mid-span): support 2.
    const double lp = f.LunghezzaFerro(sel);
    invia("Long_CentraAppog");
    EXPECT_NEAR((f.XVertice(sel, 1) + f.XVertice(sel, 2)) / 2, s.X(2), 1e-9);
    EXPECT_NEAR(f.XVertice(sel, 2) - f.XVertice(sel, 1), lp, 1e-9);
    // Diameter and count, each recomputing the label the editor shows.
    const int d0 = static_cast<int>(f.Diametro(sel)), n0 = f.NumFerriGruppo(sel);
    invia("Long_AumentaFi");
    EXPECT_EQ(static_cast<int>(f.Diametro(sel)), d0 + 2);
    invia("Long_AumentaNum");
    EXPECT_EQ(f.NumFerriGruppo(sel), n0 + 1);
    const std::string atteso = std::to_string(n0 + 1) + std::string(rt::kDiameterSign) + std::to_string(d0 + 2);
    EXPECT_EQ(ferro(sel).testo.substr(0, atteso.size()), atteso);
    EXPECT_TRUE(HaTesto(w().PicArm6, ferro(sel).testo));
    invia("Long_DiminuisceFi");
    invia("Long_DiminuisceNum");
    EXPECT_EQ(static_cast<int>(f.Diametro(sel)), d0);
    EXPECT_EQ(f.NumFerriGruppo(sel), n0);
    for (int k = 0; k < 25; ++k) invia("Long_AumentaNum");
    EXPECT_EQ(f.NumFerriGruppo(sel), kMaxFerriGruppoSolaio);
    for (int k = 0; k < 25; ++k) invia("Long_DiminuisceNum");
    EXPECT_EQ(f.NumFerriGruppo(sel), 1);
    // The properties dialog closed with "Annulla": the bar stays. "Long_Elimina" deletes it.
    const Ferro ora = ferro(sel);
    const int numero = a.NumFerri;
    ui.on_modal("frmFerriLong", [](platform::Form& d) { d.control<platform::CommandButton>("cmdAnnulla").click(); });
    invia("Long_Modifica");
    EXPECT_EQ(a.NumFerri, numero);
    EXPECT_EQ(ferro(sel), ora);
    invia("Long_Elimina");
    EXPECT_EQ(a.NumFerri, numero - 1);
    EXPECT_EQ(a.FerroSel, 0);
    EXPECT_EQ(w().Tag(), "");
}

TEST_F(ArmaturaSolaio, ResultCommandsOffOnceTheInputChanges) {
    EXPECT_TRUE(pulsante(29).Enabled());
    torna_ai_dati();
    ASSERT_TRUE(w().SSTab1.Visible());
    EXPECT_FALSE(w().PicArm6.Visible());
    scrivi(kCampoCopriferro, "3");
    EXPECT_EQ(w().Risultati(), nullptr);
    EXPECT_FALSE(pulsante(29).Enabled());
    // Sent all the same, the face is refused with its message, the input stays.
    const std::size_t m0 = messaggi().size();
    invia("Nascondi Controlli");
    invia("Mostra Armatura");
    EXPECT_FALSE(w().PicArm6.Visible());
    EXPECT_TRUE(w().SSTab1.Visible());
    ASSERT_EQ(messaggi().size(), m0 + 1);
    EXPECT_EQ(messaggi().back(), "I dati sono stati modificati dopo l'ultimo calcolo. Rieseguire i calcoli prima di procedere.");
    // A new run brings them back.
    pulsante_27();
    EXPECT_TRUE(pulsante(29).Enabled());
    EXPECT_TRUE(w().PicArm6.Visible());
}

TEST_F(ArmaturaSolaio, TheDiagramsPicturesPlacedForTheWindow) {
    for (bool pannello : {false, true}) {
        dunor().Picture2.SetVisible(pannello);
        w().SettaggioVistaDiagrammi();
        EXPECT_EQ(dunor().Picture2.Visible(), pannello) << "the left panel as it was";
    }
    const VisteDiagrammiSolaio v = LayoutDiagrammiSolaio(w().client_width_twips() / 15, w().client_height_twips() / 15);
    const std::pair<const platform::Control*, RiquadroPx> posti[] = {{&w().Pic1, v.Pic1}, {&w().Pic2, v.Pic2}, {&w().Pic3, v.Pic3}};
    for (const auto& [c, r] : posti) EXPECT_TRUE(AlPosto(*c, r));
    EXPECT_FALSE(w().SSTab1.Visible());
}

TEST(LayoutVisteSolaio, PicturesAndSeparatorsForTheWindow) {
    // A window of 1100 × 660 pixels, a toolbar 28 high and a scroll bar 17 wide.
    const VisteArmatureSolaio a = LayoutArmatureSolaio(1100, 660, 28, 17);
    EXPECT_DOUBLE_EQ(a.PicArm1.height, 0.345 * 660 - 8);
    EXPECT_DOUBLE_EQ(a.PicArm2.top, a.PicArm1.height + 5);
    EXPECT_DOUBLE_EQ(a.PicArm2.height, 0.2734625 * 660);
    EXPECT_DOUBLE_EQ(a.PicArm5.left, 204);
    EXPECT_DOUBLE_EQ(a.PicArm5.width, 896);
    EXPECT_DOUBLE_EQ(a.PicArm5.height, 175);
    EXPECT_DOUBLE_EQ(a.PicArm6.top, 180);
    EXPECT_DOUBLE_EQ(a.PicArm6.height, 480);
    // The scroll bar along the editor's right edge, under its toolbar.
    EXPECT_DOUBLE_EQ(a.VScroll6.left + a.VScroll6.width, a.PicArm6.left + a.PicArm6.width);
    EXPECT_DOUBLE_EQ(a.VScroll6.top, 175 + 28 - 7);
    EXPECT_DOUBLE_EQ(a.VScroll6.height, 480 - 28 + 10);
    const std::vector<SeparatorePx> sa = {{199, 0, 201, 659}, {202, 175, 1100, 177}, {0, a.PicArm1.height, 199, a.PicArm1.height + 2}};
    EXPECT_EQ(a.separatori, sa);
    const VisteDiagrammiSolaio d = LayoutDiagrammiSolaio(1100, 660);
    EXPECT_DOUBLE_EQ(d.Pic2.left, 304);
    EXPECT_DOUBLE_EQ(d.Pic2.width, 794);
    EXPECT_DOUBLE_EQ(d.Pic2.height, 328);
    EXPECT_DOUBLE_EQ(d.Pic3.top, 332);
    EXPECT_DOUBLE_EQ(d.Pic3.height, 329);
    const std::vector<SeparatorePx> sd = {{300, 0, 302, 659}, {303, 328, 1100, 330}};
    EXPECT_EQ(d.separatori, sd);
}

TEST(LayoutVisteSolaio, PartUnderTheEditorsPointer) {
    SolaioArmature s;
    s.N = 2;
    s.L = {120, 400, 500, 0};
    s.XA = AscisseAppoggiSolaio(s.L);  // 70, 190, 590, 1090
    struct Caso {
        double x;
        int parte;
    };
    for (const Caso& c : std::vector<Caso>{{0, 0}, {70, 0}, {190, 0}, {191, 1}, {590, 1}, {800, 2}, {1090, 2}, {2000, 2}})
        EXPECT_EQ(ParteSottoAscissa(s, c.x), c.parte) << c.x;
    s.L = {0, 0, 0, 0};
    EXPECT_EQ(ParteSottoAscissa(s, 100), -1);
}

}  // namespace
}  // namespace dunor
