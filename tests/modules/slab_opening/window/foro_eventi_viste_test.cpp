// The mouse and keys of the slab-opening editor's four bar views, headless, with the events a
// user's hand gives the views after a run: the press picks on the view's own rows, the release
// redraws and offers the popup of the pick, the double click arms a vertex, a drag moves the pick
// by the snapped amount or reshapes it about the armed vertex, the arrows and Delete edit it.
#include <gtest/gtest.h>

#include <cmath>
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
    // The buttons of those a press disables that are on.
    std::vector<int> accesi() {
        std::vector<int> v;
        for (int b : kPulsantiPressioneForo)
            if (w().BarraArmature.Buttons(b).Enabled()) v.push_back(b);
        return v;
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
    EXPECT_EQ(accesi(), (std::vector<int>{9, 15, 16, 21, 26}));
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
    EXPECT_TRUE(accesi().empty());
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

    // A bar clicked (its marks drawn after the release's redraw), then a right press on the
    // upper block and its menu.
    clic(5, sulla_barra(i));
    ASSERT_EQ(Armature.TipoSelezione, "Long");
    premi(5, blocco(1), platform::vbRightButton);
    ASSERT_EQ(Armature.TipoSelezione, "Staf");
    EXPECT_EQ(Armature.StaffaSel, 1);
    EXPECT_EQ(accesi(), (std::vector<int>{3, 8, 9, 15, 16, 18, 19}));
    // Only the block's four corners are marked: the bar picked before is not left looking
    // picked (its marks went into the kept image and stayed).
    std::size_t segni = 0;
    for (const auto& op : vista(5).ops())
        if (const auto* b = std::get_if<platform::BoxOp>(&op)) segni += !b->filled && b->color == platform::qb_color(12);
    EXPECT_EQ(segni, 4u);
    ui.dismiss_popup();
    rilascia(5, blocco(1), platform::vbRightButton);
    EXPECT_EQ(ui.popups().back(), "PopUp_Staffe");
    EXPECT_EQ(w().EventiViste.VociUltimoPopup,
              (std::vector<std::string>{"Allinea al copriferro...", "Allinea al filo delle travi...", "-",
                                        "Aumenta diametro staffe", "Riduci diametro staffe", "-", "Aumenta passo",
                                        "Riduci passo", "-", "Annulla"}));
    EXPECT_EQ(dunor().control<platform::Menu>("PU_Staf_AllineaFiloPil").Caption(), "Allinea al filo dei pilastri...");

    // A label: no button, no menu.
    const Punto l{Armature.Ferri.XEtichettaFi(i) + 1, Armature.Ferri.YEtichettaFi(i) - 1};
    premi(5, l, platform::vbRightButton);
    ASSERT_EQ(Armature.TipoSelezione, "LabFer");
    EXPECT_TRUE(accesi().empty());
    rilascia(5, l, platform::vbRightButton);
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
    EXPECT_TRUE(accesi().empty());
    ui.choose_popup_item("PU_Prof_Modifica");
    rilascia(5, p, platform::vbRightButton);
    EXPECT_EQ(ui.popups().back(), "PU_Prof");
    EXPECT_EQ(w().EventiViste.VociUltimoPopup, (std::vector<std::string>{"Modifica profilo", "Annulla"}));
    // The chooser opens on the upper beam's profile; a choice there is that beam's.
    ASSERT_TRUE(w().NewComboProf.Visible());
    EXPECT_EQ(w().NewComboProf.ListIndex(), w().ProfiliScelti()[0]);
    const int altro = w().ProfiliScelti()[0] + 1;
    w().NewComboProf.SetListIndex(altro);
    w().NewComboProf_Click();
    EXPECT_EQ(w().ProfiliScelti()[0], altro);
    // An opening that reaches the upper edge beam: the profile is only marked.
    torna_ai_dati();
    scrivi(kForoDistanzaForoY,
           rt::format_number(w().dati().v(kForoLuceSolaioY) - w().dati().v(kForoLuceForoY), "0.##"));
    // The chosen profile counts as an edit: the new run asks, "No" lays the profiles out again.
    bool chiesto = false;
    ui.answer_message([&chiesto](const platform::MessageBoxRequest& m) {
        chiesto = m.text == "Salvare le modifiche all'armatura?";
        return platform::vbNo;
    });
    corsa();
    EXPECT_TRUE(chiesto);
    ASSERT_EQ(DatiVisteForoDa(w().dati(), *w().Risultati()).Travi[kTraveSupForo].Distanza, 0);
    premi(5, p);
    EXPECT_EQ(Armature.TipoSelezione, "");
    std::size_t angoli = 0;
    for (const auto& op : vista(5).ops())
        if (const auto* b = std::get_if<platform::BoxOp>(&op)) angoli += !b->filled && b->color == platform::qb_color(12);
    EXPECT_EQ(angoli, 4u);
}


std::size_t Cerchi(const platform::Surface& s) {
    std::size_t n = 0;
    for (const auto& op : s.ops())
        if (const auto* c = std::get_if<platform::CircleOp>(&op)) n += !c->arc;
    return n;
}

// A drag with snap 1 moves the bar and both its labels by the snapped displacement from their
// start, whatever the moves between; the kept image stays as it was till the release, the item
// drawn over it; with ortho on only the larger displacement counts, from the start values.
TEST_F(EventiViste, DragMovesThePickBySnappedAmounts) {
    corsa();
    snap(true, "1");
    auto& f = Armature.Ferri;
    const int i = prima_riga(5);
    const Punto p0{60, vertice(i, 1).y};
    ASSERT_DOUBLE_EQ(p0.y, -105);
    const Punto v1 = vertice(i, 1), v2 = vertice(i, 2);
    const Punto fi{f.XEtichettaFi(i), f.YEtichettaFi(i)}, pos{f.XEtichettaPos(i), f.YEtichettaPos(i)};
    premi(5, p0);
    ASSERT_EQ(Armature.TipoSelezione, "Long");
    ASSERT_EQ(Armature.FerroSel, i);
    const std::size_t kept = persistenti(vista(5));
    for (const Punto d : {Punto{3.1, -1.0}, Punto{5.2, -1.6}, Punto{7.3, -2.1}})
        muovi(5, {p0.x + d.x, p0.y + d.y}, platform::vbLeftButton);
    EXPECT_EQ(persistenti(vista(5)), kept) << "the kept image is not touched by the drag";
    EXPECT_GT(vista(5).ops().size(), kept) << "the dragged bar is drawn over it";
    const auto mosso = [](Punto a, Punto b, double dx, double dy) {
        EXPECT_NEAR(b.x - a.x, dx, 1e-9);
        EXPECT_NEAR(b.y - a.y, dy, 1e-9);
    };
    mosso(v1, vertice(i, 1), 7, -2);
    mosso(v2, vertice(i, 2), 7, -2);
    mosso(fi, {f.XEtichettaFi(i), f.YEtichettaFi(i)}, 7, -2);
    mosso(pos, {f.XEtichettaPos(i), f.YEtichettaPos(i)}, 7, -2);
    const std::uint64_t r = vista(5).revision();
    rilascia(5, {p0.x + 7.3, p0.y - 2.1});
    EXPECT_NE(vista(5).revision(), r);
    EXPECT_EQ(persistenti(vista(5)), vista(5).ops().size()) << "the release draws everything into the image";

    // Ortho: (12, 5) gives (12, 0), then (3, 8) gives (0, 8), the labels alike.
    ScriviPannello(6, "ORTHO ON");
    const Punto q0 = vertice(i, 1);
    const Punto p1{q0.x + 40, q0.y};
    const Punto w1 = vertice(i, 1), pos1{f.XEtichettaPos(i), f.YEtichettaPos(i)};
    premi(5, p1);
    ASSERT_EQ(Armature.FerroSel, i);
    muovi(5, {p1.x + 12, p1.y + 5}, platform::vbLeftButton);
    mosso(w1, vertice(i, 1), 12, 0);
    mosso(pos1, {f.XEtichettaPos(i), f.YEtichettaPos(i)}, 12, 0);
    muovi(5, {p1.x + 3, p1.y + 8}, platform::vbLeftButton);
    mosso(w1, vertice(i, 1), 0, 8);
    mosso(pos1, {f.XEtichettaPos(i), f.YEtichettaPos(i)}, 0, 8);
    // Moves without the left button change nothing, whatever is picked.
    for (const int b : {0, platform::vbRightButton, platform::vbLeftButton | platform::vbRightButton})
        muovi(5, {p1.x + 30, p1.y + 30}, b);
    mosso(w1, vertice(i, 1), 0, 8);
    rilascia(5, p1);
}

// The block, a label and, in another view, a bar: each drag moves its own item only.
TEST_F(EventiViste, DragOfBlockAndLabel) {
    corsa();
    ScriviPannello(6, "ORTHO ON");
    auto& s = Armature.Staffe;
    auto& f = Armature.Ferri;
    const Punto b0 = blocco(1);
    const double x1 = s.XVerticeBlocco(1, 1), xe = s.XEtichettaBlocco(1), xp = s.XEtichettaPosBlocco(1);
    premi(5, b0);
    ASSERT_EQ(Armature.TipoSelezione, "Staf");
    muovi(5, {b0.x + 10, b0.y + 1}, platform::vbLeftButton);
    rilascia(5, {b0.x + 10, b0.y + 1});
    EXPECT_DOUBLE_EQ(s.XVerticeBlocco(1, 1), x1 + 10);
    EXPECT_DOUBLE_EQ(s.XEtichettaBlocco(1), xe + 10);
    EXPECT_DOUBLE_EQ(s.XEtichettaPosBlocco(1), xp + 10);
    EXPECT_DOUBLE_EQ(s.XVerticeBlocco(3, 1), x1) << "the lower beam's block, drawn at the same place, stays";

    // The "Pos." label of the left beam's first bar, in its own view.
    const int i = prima_riga(6);
    const Punto l0{f.XEtichettaPos(i) + 1, f.YEtichettaPos(i) - 1};
    const double vx = f.XVertice(i, 1), lx = f.XEtichettaPos(i);
    premi(6, l0);
    ASSERT_EQ(Armature.TipoSelezione, "LabPos");
    ASSERT_EQ(Armature.FerroSel, i);
    muovi(6, {l0.x + 6, l0.y}, platform::vbLeftButton);
    rilascia(6, {l0.x + 6, l0.y});
    EXPECT_DOUBLE_EQ(f.XEtichettaPos(i), lx + 6);
    EXPECT_DOUBLE_EQ(f.XVertice(i, 1), vx);
}

// The double click: on a vertex it arms it, marks it with a filled square that outlives the
// release, and gives no command; away from the vertices it asks for the bar's properties; on a
// label nothing, and its release draws nothing.
TEST_F(EventiViste, DoubleClick) {
    corsa();
    const int i = prima_riga(5);
    doppio_clic(5, vertice(i, 2));
    EXPECT_EQ(w().EventiViste.Perno.vertice, 2);
    EXPECT_EQ(w().EventiViste.Perno.riga, i);
    EXPECT_GE(quadrati_pieni(vista(5)), 1u);
    EXPECT_TRUE(w().DidascaliaPosizione.empty());
    EXPECT_FALSE(w().EventiViste.DoppioClick) << "the release after the double click clears it";
    // The next click on a concrete view disarms it.
    clic(5, sulla_barra(i));
    EXPECT_EQ(w().EventiViste.Perno.vertice, 0);
    doppio_clic(5, sulla_barra(i));
    EXPECT_EQ(w().DidascaliaPosizione.rfind("Posizione " + std::to_string(i), 0), 0u) << w().DidascaliaPosizione;
    // On the count label, away from the vertices: no word, and the release leaves the views as
    // they are.
    w().DidascaliaPosizione.clear();
    const Punto l{Armature.Ferri.XEtichettaFi(i) + 1, Armature.Ferri.YEtichettaFi(i) - 1};
    muovi(5, l);
    vista(5).click_at(static_cast<float>(l.x), static_cast<float>(-l.y));
    ASSERT_EQ(Armature.TipoSelezione, "LabFer");
    const std::uint64_t r = vista(5).revision();
    vista(5).DblClick();
    rilascia(5, l);
    EXPECT_EQ(vista(5).revision(), r);
    EXPECT_TRUE(w().DidascaliaPosizione.empty());
}

// The pivot drag of a two-piece bar, in the upper view as in the right one: armed at vertex 2 and
// grabbed at vertex 4, vertices 3 and 4 follow the pointer (the pivot is not moved to the grabbed
// vertex, which would move nothing); grabbed at vertex 1, the first piece shortens by the drag
// and the bar's length and label with it.
TEST_F(EventiViste, PivotDragInEveryView) {
    corsa(1);
    ScriviPannello(6, "ORTHO ON");
    auto& f = Armature.Ferri;
    for (const int n : {5, 8}) {
        SCOPED_TRACE(n);
        const int i = prima_riga(n);
        ASSERT_EQ(f.NumVertici(i), 4);
        const Punto v[5] = {{}, vertice(i, 1), vertice(i, 2), vertice(i, 3), vertice(i, 4)};
        doppio_clic(n, v[2]);
        ASSERT_EQ(w().EventiViste.Perno.vertice, 2);
        premi(n, v[4]);
        ASSERT_EQ(Armature.FerroSel, i);
        ASSERT_EQ(w().EventiViste.VerticePreso, 4);
        for (const double dx : {4.0, 10.0}) muovi(n, {v[4].x + dx, v[4].y}, platform::vbLeftButton);
        rilascia(n, {v[4].x + 10, v[4].y});
        for (int j = 1; j <= 4; ++j) {
            EXPECT_DOUBLE_EQ(f.XVertice(i, j), v[j].x + (j >= 3 ? 10 : 0)) << j;
            EXPECT_DOUBLE_EQ(f.YVertice(i, j), v[j].y) << j;
        }
        // Back, then about vertex 2 grabbed at vertex 1: the first piece 10 shorter.
        for (int j = 3; j <= 4; ++j) f.XVertice(i, j) = v[j].x;
        const double L = f.LunghezzaFerro(i);
        doppio_clic(n, v[2]);
        premi(n, v[1]);
        ASSERT_EQ(w().EventiViste.VerticePreso, 1);
        muovi(n, {v[1].x + 10, v[1].y}, platform::vbLeftButton);
        rilascia(n, {v[1].x + 10, v[1].y});
        EXPECT_DOUBLE_EQ(f.XVertice(i, 1), v[1].x + 10);
        EXPECT_DOUBLE_EQ(f.XVertice(i, 2), v[2].x);
        EXPECT_DOUBLE_EQ(f.LunghezzaFerro(i), L - 10);
        const std::string testo = f.TestoFerro(i).str();
        EXPECT_NE(testo.find("L=" + rt::format_number(L - 10 + (253 - 213), "0")), std::string::npos) << testo;
    }
}

// The pointer over a view: the status bar one move behind with the second number negated, the
// cursor snapped, the box's bad steps taken as the safe ones; the section follows the cursor and
// loses the bar dragged away from it; the re-check then runs on the moved bars.
TEST_F(EventiViste, PointerStatusSectionAndRecheck) {
    corsa();
    snap(true, "5");
    vista(5).mouse_move(0, 0, 12.3f, 7.6f);
    EXPECT_DOUBLE_EQ(Mouse.XCursore, 10);
    EXPECT_DOUBLE_EQ(Mouse.YCursore, -10);
    vista(5).mouse_move(0, 0, 40, 20);
    EXPECT_EQ(TestoPannello(7), rt::format_number(10.0, "0.0") + "; " + rt::format_number(10.0, "0.0"));
    snap(true, "abc");
    vista(5).mouse_move(0, 0, 40, 20);
    EXPECT_EQ(w().txt_snap.Text(), "0");
    EXPECT_DOUBLE_EQ(Mouse.PassoSnap, 1);
    snap(true, std::string("0") + rt::decimal_separator() + "001");
    vista(5).mouse_move(0, 0, 40.004f, 20);
    EXPECT_DOUBLE_EQ(Mouse.PassoSnap, 0.01);
    snap(false);
    vista(5).mouse_move(0, 0, 12.3f, 7.6f);
    EXPECT_NEAR(Mouse.XCursore, 12.3, 1e-5);

    // The section at x = 60 holds the upper beam's four bars; the first one dragged past it does
    // not stand there any more.
    const int i = prima_riga(5);
    muovi(5, {60, -150});
    const std::size_t prima = Cerchi(w().PicArm2);
    ASSERT_GE(prima, 4u);
    ScriviPannello(6, "ORTHO ON");
    const Punto p{vertice(i, 2).x - 5, vertice(i, 2).y};
    premi(5, p);
    ASSERT_EQ(Armature.FerroSel, i);
    muovi(5, {p.x + 100, p.y}, platform::vbLeftButton);
    rilascia(5, {p.x + 100, p.y});
    muovi(5, {60, -150});
    EXPECT_EQ(Cerchi(w().PicArm2), prima - 1);
    ASSERT_TRUE(w().AggiornaCalcoli()) << (ui.messages().empty() ? "" : ui.messages().back().text);
}

// The keys: the arrows move the pick by the snap step (Shift alike), Delete removes a bar of a
// layer of three and nothing of a block; a stale pick moves nothing and fails nothing.
TEST_F(EventiViste, Keys) {
    corsa();
    snap(true, "5");
    auto& f = Armature.Ferri;
    const int i = prima_riga(5);
    clic(5, sulla_barra(i));
    ASSERT_EQ(Armature.FerroSel, i);
    const Punto v = vertice(i, 1);
    const double lx = f.XEtichettaFi(i), px = f.XEtichettaPos(i);
    const struct {
        int tasto, shift;
        double dx, dy;
    } tasti[] = {{39, 0, 5, 0}, {39, platform::vbShiftMask, 10, 0}, {38, 0, 10, 5}, {37, 0, 5, 5}, {40, 0, 5, 0}};
    for (const auto& t : tasti) {
        vista(5).press_key(t.tasto, t.shift);
        EXPECT_DOUBLE_EQ(vertice(i, 1).x, v.x + t.dx) << t.tasto;
        EXPECT_DOUBLE_EQ(vertice(i, 1).y, v.y + t.dy) << t.tasto;
    }
    EXPECT_DOUBLE_EQ(f.XEtichettaFi(i), lx + 5);
    EXPECT_DOUBLE_EQ(f.XEtichettaPos(i), px + 5);
    EXPECT_EQ(Armature.FerroSel, i) << "the pick stays for the next key";

    // Delete: the left beam's top layer has three bars, one goes.
    const int k = prima_riga(6);
    ASSERT_EQ(w().ConteggiFerri()[2], 3);
    const int n = Armature.NumFerri;
    clic(6, sulla_barra(k));
    ASSERT_EQ(Armature.FerroSel, k);
    vista(6).press_key(46);
    EXPECT_EQ(Armature.NumFerri, n - 1);
    EXPECT_EQ(w().ConteggiFerri()[2], 2);
    EXPECT_EQ(Armature.FerroSel, 0);
    // A block: Delete leaves it.
    clic(5, blocco(1));
    ASSERT_EQ(Armature.TipoSelezione, "Staf");
    vista(5).press_key(46);
    EXPECT_EQ(Armature.NumStaffe, 4);
    EXPECT_EQ(Armature.TipoSelezione, "Staf");
    // A row no longer in use (as after a delete or a load).
    Armature.TipoSelezione = "Long";
    Armature.FerroSel = Armature.NumFerri + 1;
    const double x = f.XVertice(Armature.FerroSel, 1);
    vista(5).press_key(39);
    muovi(5, {0, 0});
    vista(5).mouse_down(platform::vbLeftButton, 0, 0, 0);
    EXPECT_DOUBLE_EQ(f.XVertice(Armature.NumFerri + 1, 1), x);
}

// Every view moves its own items: its first bar dragged and then moved by the arrows, its block
// dragged; the other views' items stay where they were, a drag from empty space moves nothing,
// and the re-check runs on the moved bars.
TEST_F(EventiViste, EachViewMovesItsOwnItems) {
    corsa();
    snap(true, "5");
    ScriviPannello(6, "ORTHO ON");
    auto& f = Armature.Ferri;
    auto& s = Armature.Staffe;
    const StatoArmature prima = Armature;
    for (int n = 5; n <= 8; ++n) {
        SCOPED_TRACE(n);
        const int i = prima_riga(n), b = n - 4;
        const double x = f.XVertice(i, 1), xb = s.XVerticeBlocco(b, 1);
        // Snap 5: the press and the moves land on multiples of 5.
        const Punto p{5 * std::round(sulla_barra(i).x / 5), vertice(i, 1).y};
        ASSERT_DOUBLE_EQ(p.y, 5 * std::round(p.y / 5)) << "the bars lie on the snap";
        premi(n, p);
        ASSERT_EQ(Armature.FerroSel, i);
        muovi(n, {p.x + 20, p.y + 2}, platform::vbLeftButton);
        rilascia(n, {p.x + 20, p.y + 2});
        vista(n).click_at(static_cast<float>(p.x + 20), static_cast<float>(-p.y));
        ASSERT_EQ(Armature.FerroSel, i);
        vista(n).press_key(39);
        EXPECT_DOUBLE_EQ(f.XVertice(i, 1), x + 25);
        const Punto q = blocco(b);
        const Punto qs{5 * std::round(q.x / 5), q.y};
        premi(n, qs);
        ASSERT_EQ(Armature.TipoSelezione, "Staf");
        ASSERT_EQ(Armature.StaffaSel, b);
        muovi(n, {qs.x - 10, qs.y}, platform::vbLeftButton);
        rilascia(n, {qs.x - 10, qs.y});
        EXPECT_DOUBLE_EQ(s.XVerticeBlocco(b, 1), xb - 10);
        // Empty space: a drag from there moves nothing.
        const StatoArmature ora = Armature;
        const Punto vuoto{p.x, p.y + 500};
        premi(n, vuoto);
        ASSERT_EQ(Armature.TipoSelezione, "");
        muovi(n, {vuoto.x + 30, vuoto.y}, platform::vbLeftButton);
        rilascia(n, {vuoto.x + 30, vuoto.y});
        for (int r = 1; r <= Armature.NumFerri; ++r) EXPECT_DOUBLE_EQ(f.XVertice(r, 1), ora.Ferri.XVertice(r, 1)) << r;
    }
    // Each view moved its own first bar and block only.
    for (int r = 1; r <= Armature.NumFerri; ++r) {
        bool prima_di_una_vista = false;
        for (int n = 5; n <= 8; ++n) prima_di_una_vista |= r == prima_riga(n);
        if (!prima_di_una_vista) {
            EXPECT_DOUBLE_EQ(f.XVertice(r, 1), prima.Ferri.XVertice(r, 1)) << r;
        }
    }
    ASSERT_TRUE(w().AggiornaCalcoli()) << (ui.messages().empty() ? "" : ui.messages().back().text);
}

}  // namespace
}  // namespace dunor
