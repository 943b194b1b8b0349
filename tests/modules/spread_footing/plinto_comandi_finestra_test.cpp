// The footing window's command words, headless as the main window sends them: the pan button's
// word left in the tag, the zoom history, the zoom window, the drawing words while no sheet
// stands, the view words; and the quick edits of the selected bar as plain functions.
#include <gtest/gtest.h>

#include <cmath>

#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_mouse.h"
#include "platform/ui/bars.h"
#include "tests/modules/spread_footing/plinto_prova.h"

namespace dunor {
namespace {

using testing::FinestraPlinto;

class ComandiFinestraPlinto : public FinestraPlinto {};

// The release of the main toolbar's pan button leaves "Pan" in the tag (the main window writes
// it on release too): the next activation must not turn pan on again behind the raised button,
// nor push the zoom history once more. The palette's dragged kind is not a word and stays.
TEST_F(ComandiFinestraPlinto, PanLeftInTheTagDoesNotRunAgainOnActivation) {
    apri();
    w().Comandi.TavolaPronta = true;  // as once a sheet stands
    w().Invia("Disegno");
    w().Comandi.TipoTrascinato = "dir_inf";
    auto& pan = dunor().BarraStrum.Buttons(8);
    dunor().BarraStrum.click_button(8);
    ASSERT_EQ(pan.Value(), platform::tbrPressed);
    EXPECT_TRUE(Mouse.PanAttivo);
    EXPECT_EQ(w().Comandi.Zoom.livello, 1);
    dunor().BarraStrum.click_button(8);
    ASSERT_EQ(pan.Value(), platform::tbrUnpressed);
    EXPECT_FALSE(Mouse.PanAttivo);
    EXPECT_EQ(w().Tag(), "Pan");
    // The window comes to the front again (its Activate event, as from another window).
    for (int i = 0; i < 3; ++i) w().Activate();
    EXPECT_FALSE(Mouse.PanAttivo);
    EXPECT_EQ(w().Comandi.Zoom.livello, 1);
    EXPECT_EQ(w().Tag(), "");
    EXPECT_EQ(w().Comandi.TipoTrascinato, "dir_inf");
}

struct Scala {
    double l, t, w, h;
};
Scala scala(const platform::Surface& p) { return {p.scale_left(), p.scale_top(), p.scale_width(), p.scale_height()}; }

TEST_F(ComandiFinestraPlinto, ZoomHistoryAndZoomWindow) {
    apri();
    w().Comandi.TavolaPronta = true;
    w().SettaggioVistaDisegno();
    w().Invia("Disegno");
    EXPECT_TRUE(w().Picture1.Visible());
    auto& p = w().Picture1;
    const Scala s0 = scala(p);
    w().Invia("Zoom Piu");
    EXPECT_NEAR(p.scale_width(), s0.w / 1.5, 1e-9 * s0.w);
    EXPECT_NEAR(p.scale_left() + p.scale_width() / 2, s0.l + s0.w / 2, 1e-9 * s0.w) << "centred";
    w().Invia("Zoom Meno");
    const Scala s1 = scala(p);
    EXPECT_NEAR(s1.l, s0.l, 1e-9 * s0.w);
    EXPECT_NEAR(s1.t, s0.t, 1e-9 * std::fabs(s0.h));
    EXPECT_NEAR(s1.w, s0.w, 1e-9 * s0.w);
    EXPECT_NEAR(s1.h, s0.h, 1e-9 * std::fabs(s0.h));
    EXPECT_EQ(w().Comandi.Zoom.livello, 2);
    for (int i = 0; i < 101; ++i) w().Invia("Zoom Piu");
    EXPECT_EQ(w().Comandi.Zoom.livello, 100);
    for (int i = 0; i < 102; ++i) w().Invia("Zoom Precedente");
    EXPECT_EQ(w().Comandi.Zoom.livello, 0);
    EXPECT_EQ(w().Tag(), "");

    // Half way along the horizontal bar: the left edge at XMinDis + XMaxDis / 2.
    Disegno.XMinDis = -100;
    Disegno.XMaxDis = 400;
    const double larghezza = p.scale_width();
    w().HScroll1.SetValue(50);
    EXPECT_NEAR(p.scale_left(), 100, 1e-9);
    EXPECT_NEAR(p.scale_width(), larghezza, 1e-9 * larghezza);

    // A dragged window wider than the view keeps its width and grows in height about its centre.
    w().Invia("Zoom Estensione");
    w().Invia("Zoom Finestra");
    EXPECT_TRUE(Mouse.ZoomFinestraAttivo);
    const double r = w().LarghezzaInterna() / w().AltezzaInterna();
    p.mouse_down(platform::vbLeftButton, 0, 100, 200);
    p.mouse_move(platform::vbLeftButton, 0, 400, 230);
    p.mouse_up(platform::vbLeftButton, 0, 400, 230);
    EXPECT_FALSE(Mouse.ZoomFinestraAttivo);
    EXPECT_NEAR(Disegno.ScalaX1, 100, 1e-3);
    EXPECT_NEAR(Disegno.ScalaX2, 400, 1e-3);
    EXPECT_NEAR((Disegno.ScalaY1 + Disegno.ScalaY2) / 2, 215, 1e-3);
    EXPECT_NEAR(Disegno.ScalaY2 - Disegno.ScalaY1, 300 / r, 1e-3);
}

TEST_F(ComandiFinestraPlinto, DrawingWordsSayTheSheetIsNotThereYet) {
    apri();
    for (const char* parola : {"Disegno", "DXF", "Stampa Disegno"}) {
        const std::size_t prima = ui.messages().size();
        w().Invia(parola);
        ASSERT_EQ(ui.messages().size(), prima + 1) << parola;
        EXPECT_EQ(ui.messages().back().text, kTavolaPlintoNonDisponibile);
        EXPECT_FALSE(w().Picture1.Visible());
        EXPECT_EQ(w().Tag(), "");
    }
    // The zoom words do nothing without a sheet.
    w().Invia("Zoom Piu");
    EXPECT_EQ(w().Comandi.Zoom.livello, 0);
}

TEST_F(ComandiFinestraPlinto, ViewWords) {
    apri();
    w().Invia("Nascondi Controlli");
    EXPECT_FALSE(w().SSTab1.Visible());
    const char* attesi[] = {"Mostra Diagrammi", "Mostra Armatura", "Mostra Relazione", "Mostra Esecutivi"};
    for (int i = 28; i <= 31; ++i) EXPECT_EQ(dunor().BarraStrum.Buttons(i).ToolTipText(), attesi[i - 28]);
    // Without a run the result screens stay shut.
    w().Invia("Mostra Diagrammi");
    EXPECT_EQ(dunor().BarraStrum.Buttons(28).ToolTipText(), "Mostra Diagrammi");
    w().Invia("Chiudi Relazione");
    EXPECT_TRUE(w().SSTab1.Visible());
    EXPECT_FALSE(w().RTBox.Visible());
    // "Chiudi Vista" while the report button is down: the report stays, so do the zoom commands.
    w().Invia("Nascondi Controlli");
    AttivaZoom();
    dunor().BarraStrum.Buttons(30).SetValue(platform::tbrPressed);
    w().Invia("Chiudi Vista");
    EXPECT_FALSE(w().SSTab1.Visible());
    EXPECT_TRUE(dunor().BarraStrum.Buttons(9).Enabled());
    dunor().BarraStrum.Buttons(30).SetValue(platform::tbrUnpressed);
    w().Invia("Chiudi Vista");
    EXPECT_TRUE(w().SSTab1.Visible());
    EXPECT_FALSE(dunor().BarraStrum.Buttons(9).Enabled());
    w().Invia("parola ignota");
    EXPECT_TRUE(w().SSTab1.Visible());
    EXPECT_EQ(w().Tag(), "");
    // "Nuovo" empties every box; the weights of boxes 48 and 49 follow the empty footing.
    w().Invia("Nuovo");
    for (int i = 0; i < kPlPesoPlinto; ++i) EXPECT_EQ(box(i), "") << i;
    EXPECT_EQ(box(kPlPesoPlinto), "0");
}

// ---- the bar words

int Ferro(StatoArmature& a, const char* tipo, int fi, int n, std::vector<std::pair<double, double>> v) {
    const int i = ++a.NumFerri;
    a.Ferri.TipoFerro(i) = tipo;
    a.Ferri.Diametro(i) = fi;
    a.Ferri.NumFerriGruppo(i) = n;
    a.Ferri.NumVertici(i) = static_cast<int>(v.size());
    for (std::size_t k = 0; k < v.size(); ++k) {
        a.Ferri.XVertice(i, static_cast<int>(k + 1)) = v[k].first;
        a.Ferri.YVertice(i, static_cast<int>(k + 1)) = v[k].second;
    }
    a.Ferri.XEtichettaFi(i) = 50;
    a.Ferri.XEtichettaPos(i) = 60;
    return i;
}

TEST(ParoleFerroPlinto, DiameterAndCountStayWithinTheirLimits) {
    StatoArmature a;
    a.Ferri.Dimensiona(10, 8);
    FerriPlinto p;
    p.LarghezzaPlinto = p.ProfonditaPlinto = 200;
    p.Copriferro = 5;
    a.FerroSel = Ferro(a, "dir_inf", 28, 2, {{0, 0}, {100, 0}});
    struct Passo {
        const char* parola;
        EsitoModifica esito;
        int fi, n;
    } passi[] = {
        {"Long_AumentaFi", EsitoModifica::Modificata, 30, 2},
        {"Long_AumentaFi", EsitoModifica::Nessuna, 30, 2},
        {"Long_DiminuisceNum", EsitoModifica::Modificata, 30, 1},
        {"Long_DiminuisceNum", EsitoModifica::Nessuna, 30, 1},
        {"Long_AumentaNum", EsitoModifica::Modificata, 30, 2},
    };
    for (const Passo& s : passi) {
        EXPECT_EQ(ModificaFerroPlinto(a, p, s.parola, 14), s.esito) << s.parola;
        EXPECT_EQ(a.Ferri.Diametro(1), s.fi);
        EXPECT_EQ(a.Ferri.NumFerriGruppo(1), s.n);
    }
    a.Ferri.Diametro(1) = 16;
    EXPECT_EQ(ModificaFerroPlinto(a, p, "Long_DiminuisceFi", 14), EsitoModifica::Modificata);
    EXPECT_EQ(ModificaFerroPlinto(a, p, "Long_DiminuisceFi", 14), EsitoModifica::Nessuna);
    EXPECT_EQ(a.Ferri.Diametro(1), 14) << "stops at FiMinPrinc";
    a.FerroSel = 0;
    EXPECT_EQ(ModificaFerroPlinto(a, p, "Long_AumentaFi", 14), EsitoModifica::Nessuna);
    EXPECT_EQ(ModificaFerroPlinto(a, p, "Zoom Piu", 14), EsitoModifica::Ignota);
}

// Fault pinned: "+" raised a bar's count without end, and a count past any footing was then laid
// out bar by bar on the sheet. Across the 50 cm side of this footing, inside covers of 5, lie
// 40 / 1.6 = 25 bars of 16 side by side and 40 / 1.8 = 22 of 18; the Y bars lie across its
// 120 cm side, 110 / 1.6 = 68 of 16. "+" stops there with the reason, the bar as it was.
TEST(ParoleFerroPlinto, CountsStopAtWhatLiesAcrossTheFooting) {
    StatoArmature a;
    a.Ferri.Dimensiona(10, 8);
    FerriPlinto p;
    p.LarghezzaPlinto = 120;
    p.ProfonditaPlinto = 50;
    p.Copriferro = 5;
    p.NumFerriDirX = 1;
    const int x = Ferro(a, "dir_inf", 16, 24, {{0, 0}, {100, 0}});
    const int y = Ferro(a, "dir_inf", 16, 67, {{0, 0}, {100, 0}});
    struct Passo {
        int ferro;
        const char* parola;
        EsitoModifica esito;
        int fi, n;
        const char* perche;
    } passi[] = {
        {x, "Long_AumentaNum", EsitoModifica::Modificata, 16, 25, ""},
        {x, "Long_AumentaNum", EsitoModifica::Nessuna, 16, 25,
         "Nella larghezza del plinto stanno affiancati al massimo 25 ferri \u00F816: non 26."},
        {x, "Long_AumentaFi", EsitoModifica::Nessuna, 16, 25,
         "Nella larghezza del plinto stanno affiancati al massimo 22 ferri \u00F818: non 25."},
        {x, "Long_DiminuisceNum", EsitoModifica::Modificata, 16, 24, ""},
        {y, "Long_AumentaNum", EsitoModifica::Modificata, 16, 68, ""},
        {y, "Long_AumentaNum", EsitoModifica::Nessuna, 16, 68,
         "Nella larghezza del plinto stanno affiancati al massimo 68 ferri \u00F816: non 69."},
    };
    for (const Passo& s : passi) {
        a.FerroSel = s.ferro;
        std::string perche;
        EXPECT_EQ(ModificaFerroPlinto(a, p, s.parola, 12, kFiMaxPlinto, &perche), s.esito) << s.parola;
        EXPECT_EQ(a.Ferri.Diametro(s.ferro), s.fi) << s.parola;
        EXPECT_EQ(a.Ferri.NumFerriGruppo(s.ferro), s.n) << s.parola;
        EXPECT_EQ(perche, s.perche) << s.parola;
    }
}

TEST(ParoleFerroPlinto, CentringPutsABentBarOfYUnderTheOffsetColumn) {
    StatoArmature a;
    a.Ferri.Dimensiona(10, 8);
    FerriPlinto p;
    p.LarghezzaPlinto = 200;
    p.ProfonditaPlinto = 160;
    p.XPlintoArmX = 20;
    p.XPlintoArmY = 35;
    p.EccentricitaY = -25;  // the column offset towards "Basso"
    p.NumFerriDirX = 1;
    const int x = Ferro(a, "dir_inf", 16, 8, {{10, 0}, {170, 0}});
    const int y = Ferro(a, "pie_inf", 16, 2, {{10, 30}, {30, 5}, {90, 5}, {110, 30}});
    a.FerroSel = y;
    ASSERT_EQ(ModificaFerroPlinto(a, p, "Long_CentraAppog", 12), EsitoModifica::Modificata);
    EXPECT_DOUBLE_EQ((a.Ferri.XVertice(y, 2) + a.Ferri.XVertice(y, 3)) / 2, 35 + 80 - 25);
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(y, 4) - a.Ferri.XVertice(y, 1), 100) << "the whole bar moves";
    EXPECT_DOUBLE_EQ(a.Ferri.XEtichettaFi(y), 50 + 30);
    // A straight X bar on the X view's centre line, its ends only.
    a.FerroSel = x;
    ASSERT_EQ(ModificaFerroPlinto(a, p, "Long_CentraAppog", 12), EsitoModifica::Modificata);
    EXPECT_DOUBLE_EQ((a.Ferri.XVertice(x, 1) + a.Ferri.XVertice(x, 2)) / 2, 20 + 100);
    EXPECT_DOUBLE_EQ(a.Ferri.XEtichettaPos(x), 60 + 30);
}

}  // namespace
}  // namespace dunor
