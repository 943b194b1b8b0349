// The mouse and keys of the slab-opening editor's four bar views, headless, with the events a
// user's hand gives the views after a run: the press picks on the view's own rows, the release
// redraws and offers the popup of the pick, the double click arms a vertex, a drag moves the pick
// by the snapped amount or reshapes it about the armed vertex, the arrows and Delete edit it.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/stato_mouse.h"
#include "modules/slab_opening/reinforcement/foro_selezione.h"
#include "platform/ui/constants.h"
#include "platform/ui/form.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "tests/modules/slab_opening/window/foro_finestra_prova.h"

namespace dunor {
namespace {

struct Punto {
    double x = 0, y = 0;
};

class EventiViste : public FinestraForo {
protected:
    void SetUp() override {
        FinestraForo::SetUp();
        w().set_client_size_twips(1280 * 15, 900 * 15);
    }
    // A run that ends on the reinforcement views, the snap off and ortho off unless asked.
    void corsa(int forma = 0) {
        torna_ai_dati();
        if (forma) {
            w().SSTab1.select_tab(kSchedaForoForo);
            w().opt_TipoForo[forma].click();
            scrivi(kForoDistXVertice, "60");
            scrivi(kForoDistYVertice, "50");
        }
        elabora();
        ASSERT_NE(w().Risultati(), nullptr) << (ui.messages().empty() ? "" : ui.messages().back().text);
        ASSERT_TRUE(vista(5).Visible());
        snap(false);
        ScriviPannello(6, "ORTHO OFF");
    }
    platform::PictureBox& vista(int n) { return w().PaginaArmatura.Vista(n); }
    void snap(bool si, const std::string& passo = "5") {
        w().chkSnap.SetValue(si ? platform::vbChecked : platform::vbUnchecked);
        w().txt_snap.SetText(passo);
    }
    // The pointer at a drawing point (Y upwards) of view n, with the buttons held.
    void muovi(int n, Punto p, int tasti = 0) {
        vista(n).mouse_move(tasti, 0, static_cast<float>(p.x), static_cast<float>(-p.y));
    }
    void premi(int n, Punto p, int tasto = platform::vbLeftButton) {
        muovi(n, p);
        vista(n).mouse_down(tasto, 0, static_cast<float>(p.x), static_cast<float>(-p.y));
    }
    void rilascia(int n, Punto p, int tasto = platform::vbLeftButton) {
        vista(n).mouse_up(tasto, 0, static_cast<float>(p.x), static_cast<float>(-p.y));
    }
    void clic(int n, Punto p) {
        muovi(n, p);
        vista(n).click_at(static_cast<float>(p.x), static_cast<float>(-p.y));
    }
    void doppio_clic(int n, Punto p) {
        muovi(n, p);
        vista(n).double_click_at(static_cast<float>(p.x), static_cast<float>(-p.y));
    }
    static Punto vertice(int i, int j) { return {Armature.Ferri.XVertice(i, j), Armature.Ferri.YVertice(i, j)}; }
    // A point on bar i a quarter along its first side, clear of its two labels.
    static Punto sulla_barra(int i) {
        const Punto a = vertice(i, 1), b = vertice(i, 2);
        return {a.x + (b.x - a.x) / 4, a.y + (b.y - a.y) / 4};
    }
    // The first row of view n's beam, by the window's counts.
    int prima_riga(int n) { return RigheVistaForoDi(w().ConteggiFerri(), Armature.NumFerri, n, false).primo; }
    // The middle of block b's top side.
    static Punto blocco(int b) {
        const auto& s = Armature.Staffe;
        return {(s.XVerticeBlocco(b, 1) + s.XVerticeBlocco(b, 2)) / 2, s.YVerticeBlocco(b, 1)};
    }
    static std::size_t persistenti(const platform::Surface& s) {
        std::size_t n = 0;
        for (const auto& op : s.ops()) n += std::visit([](const auto& o) { return o.state.persistent; }, op);
        return n;
    }
    static std::size_t quadrati_pieni(const platform::Surface& s) {
        std::size_t n = 0;
        for (const auto& op : s.ops())
            if (const auto* b = std::get_if<platform::BoxOp>(&op)) n += b->filled && b->color == platform::qb_color(12);
        return n;
    }
};

// A press and release on an upper bar: picked there, the sizing arrow, the drag's start, the
// views redrawn by the release and the pick made again by the click; the left view picks only its
// own rows; empty space, the middle button and a press before any run pick nothing and fail
// nothing.
TEST_F(EventiViste, PressReleaseAndClick) {
    // Before a run the editor has nothing to pick.
    w().EventiViste.MouseDown(5, platform::vbLeftButton);
    w().EventiViste.MouseUp(5, platform::vbRightButton);
    EXPECT_EQ(Armature.TipoSelezione, "");
    EXPECT_TRUE(ui.popups().empty());
    corsa();
    const int i = prima_riga(5);
    ASSERT_EQ(i, 1);
    const Punto m = sulla_barra(i);
    premi(5, m);
    EXPECT_EQ(Armature.TipoSelezione, "Long");
    EXPECT_EQ(Armature.FerroSel, i);
    EXPECT_EQ(w().Comandi.Profili.PicArmCorrente, 5);
    EXPECT_EQ(platform::Screen::MousePointer(), 15);
    EXPECT_DOUBLE_EQ(w().EventiViste.Inizio.x, m.x);
    EXPECT_DOUBLE_EQ(w().EventiViste.Inizio.xv[2], vertice(i, 2).x);
    const std::uint64_t prima = vista(5).revision();
    rilascia(5, m);
    EXPECT_NE(vista(5).revision(), prima) << "the release draws the views again";
    EXPECT_EQ(platform::Screen::MousePointer(), platform::vbDefault);
    clic(5, m);
    EXPECT_EQ(Armature.TipoSelezione, "Long");
    EXPECT_EQ(Armature.FerroSel, i);

    // The same drawing point on the left view: the upper beam's bar is not that view's.
    premi(6, m);
    EXPECT_NE(Armature.FerroSel, i);
    EXPECT_EQ(w().Comandi.Profili.PicArmCorrente, 6);
    rilascia(6, m);

    // Far from everything: nothing picked, the pointer left alone, no popup on the right button.
    const Punto vuoto{m.x, m.y + 500};
    premi(5, vuoto, platform::vbRightButton);
    EXPECT_EQ(Armature.TipoSelezione, "");
    EXPECT_EQ(platform::Screen::MousePointer(), platform::vbDefault);
    rilascia(5, vuoto, platform::vbRightButton);
    EXPECT_TRUE(ui.popups().empty());

    // The middle button picks; its release neither redraws nor offers a menu.
    premi(5, m, 4);
    EXPECT_EQ(Armature.FerroSel, i);
    const std::uint64_t r = vista(5).revision();
    rilascia(5, m, 4);
    EXPECT_EQ(vista(5).revision(), r);
    EXPECT_TRUE(ui.popups().empty());
}

// A right release offers the pick's menu with the items of the editor's bars, blocks and
// profiles; the chosen item's word runs, and every item is as it was once the menu is closed.
TEST_F(EventiViste, RightReleaseOffersThePicksMenu) {
    corsa();
    platform::Menu& modifica = dunor().control<platform::Menu>("PU_Long_Modifica");
    platform::Menu& allinea = dunor().control<platform::Menu>("PU_Long_AllineaAssiPil");
    const bool modifica_prima = modifica.Visible();
    const std::string allinea_prima = allinea.Caption();

    const int i = prima_riga(5);
    const int n = Armature.NumFerri, s1 = w().ConteggiFerri()[0];
    premi(5, sulla_barra(i), platform::vbRightButton);
    ui.choose_popup_item("PU_Long_Copia");
    rilascia(5, sulla_barra(i), platform::vbRightButton);
    ASSERT_EQ(ui.popups().size(), 1u);
    EXPECT_EQ(ui.popups().back(), "PopUp_Long");
    EXPECT_EQ(w().EventiViste.VociUltimoPopup,
              (std::vector<std::string>{"Allinea gli estremi...", "-", "Aumenta diametro ferro",
                                        "Riduci diametro ferro", "-", "Elimina ferro", "Duplica ferro", "-",
                                        "Annulla"}));
    // "Duplica ferro" sent its word: the copy right after the bar, its layer one bar more.
    EXPECT_EQ(Armature.NumFerri, n + 1);
    EXPECT_EQ(w().ConteggiFerri()[0], s1 + 1);
    EXPECT_EQ(modifica.Visible(), modifica_prima);
    EXPECT_EQ(allinea.Caption(), allinea_prima);

    // A right press on the upper block and its menu.
    premi(5, blocco(1), platform::vbRightButton);
    ASSERT_EQ(Armature.TipoSelezione, "Staf");
    EXPECT_EQ(Armature.StaffaSel, 1);
    ui.dismiss_popup();
    rilascia(5, blocco(1), platform::vbRightButton);
    EXPECT_EQ(ui.popups().back(), "PopUp_Staffe");
    EXPECT_EQ(w().EventiViste.VociUltimoPopup,
              (std::vector<std::string>{"Allinea al copriferro...", "Allinea al filo delle travi...", "-",
                                        "Aumenta diametro staffe", "Riduci diametro staffe", "-", "Aumenta passo",
                                        "Riduci passo", "-", "Annulla"}));
    EXPECT_EQ(dunor().control<platform::Menu>("PU_Staf_AllineaFiloPil").Caption(), "Allinea al filo dei pilastri...");

    // A label: no menu.
    Armature.TipoSelezione = "LabFer";
    rilascia(5, blocco(1), platform::vbRightButton);
    EXPECT_EQ(ui.popups().size(), 2u);
}

// Steel rim beams: a press on a profile whose side reaches the edge beam marks its corners and
// picks nothing; with a gap it is "Profilato" and a right release offers "Modifica profilo".
TEST_F(EventiViste, SteelProfilePick) {
    w().SSTab1.select_tab(kSchedaForoForo);
    w().OpzMateriale2.click();
    corsa();
    const DatiVisteForo d = DatiVisteForoDa(w().dati(), *w().Risultati());
    const CorniciVisteForo& c = w().PaginaArmatura.Cornici;
    // The upper profile's middle: from the left end of the upper view, past the left profile.
    const Punto p{c.OrigineXFeTraOriz + d.Travi[kTraveSinForo].B + d.LuceForoX / 2,
                  c.OrigineYFeTraOriz - d.Travi[kTraveSupForo].H / 2};
    ASSERT_GT(d.Travi[kTraveSupForo].Distanza, 0);
    premi(5, p, platform::vbRightButton);
    EXPECT_EQ(Armature.TipoSelezione, "Profilato");
    ui.dismiss_popup();
    rilascia(5, p, platform::vbRightButton);
    EXPECT_EQ(ui.popups().back(), "PU_Prof");
    EXPECT_EQ(w().EventiViste.VociUltimoPopup, (std::vector<std::string>{"Modifica profilo", "Annulla"}));
    // An opening that reaches the upper edge beam: the profile is only marked.
    torna_ai_dati();
    scrivi(kForoDistanzaForoY,
           rt::format_number(w().dati().v(kForoLuceSolaioY) - w().dati().v(kForoLuceForoY), "0.##"));
    corsa();
    ASSERT_EQ(DatiVisteForoDa(w().dati(), *w().Risultati()).Travi[kTraveSupForo].Distanza, 0);
    premi(5, p);
    EXPECT_EQ(Armature.TipoSelezione, "");
    std::size_t angoli = 0;
    for (const auto& op : vista(5).ops())
        if (const auto* b = std::get_if<platform::BoxOp>(&op)) angoli += !b->filled && b->color == platform::qb_color(12);
    EXPECT_EQ(angoli, 4u);
}

}  // namespace
}  // namespace dunor
