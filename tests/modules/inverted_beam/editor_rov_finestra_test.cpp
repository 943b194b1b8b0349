// The inverted beam's bar editor as a user works it, headless: the shipped two-span beam run from
// the main window, then the snap box and its keys, bars picked, dragged, nudged and deleted on
// PicArm6, the bar and stirrup dialogs opened from the editor and from the palettes and answered
// through their widgets (OK with a change, OK unchanged, "Annulla", a bad value), the records and
// the picture checked after each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "common/comandi.h"
#include "common/bars/palette.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "dialogs/frm_ferri_long.h"
#include "dialogs/frm_ferri_staf.h"
#include "platform/ui/constants.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "tests/modules/inverted_beam/trave_rov_prova.h"

namespace dunor::testing {
namespace {

using platform::vbLeftButton;

class EditorRovFinestra : public FinestraTraveRov {
protected:
    // The shipped beam run from the main window's button: its bars laid out, the page shown.
    void esegui() {
        apri_modulo();
        ASSERT_TRUE(salva("editor.trv"));
        dunor().cmdElabora.click();
        ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
        ASSERT_EQ(t().n, 2);
        ASSERT_GT(Armature.NumFerri, 2);
        ASSERT_GT(Armature.NumStaffe, 0);
        // The page as "Mostra Armatura" shows it.
        w().MostraViste();
        NascondiControlliPrincipale();
        for (platform::Control* c : std::initializer_list<platform::Control*>{
                 &w().PicArm1, &w().PicArm2, &w().PicArm3, &w().PicArm4, &w().PicArm5, &w().PicArm6, &w().VScroll2})
            c->SetVisible(true);
        w().PaginaArmatura.RidisegnaFerri();
        segna();
    }
    void snap(bool acceso) {
        if ((w().chkSnap.Value() == platform::vbChecked) != acceso) w().chkSnap.click();
        ASSERT_EQ(w().chkSnap.Value() == platform::vbChecked, acceso);
    }
    // A length to a millionth of a centimetre: what the records must keep through an unchanged
    // dialog (the dialog's own grid may add a last-bit rounding).
    static std::string cm(double v) { return rt::number_text(std::round(v * 1e6) / 1e6 + 0.0); }
    // What the user sees of bar i and what the dialog edits, as text: a difference reads.
    std::string barra(int i) {
        const auto& f = Armature.Ferri;
        std::string r = rt::trim(f.TipoFerro(i).str()) + " n" + std::to_string(f.NumFerriGruppo(i)) + " fi" +
                        cm(f.Diametro(i)) + " [" + etichetta(i) + "]";
        for (int k = 1; k <= f.NumVertici(i); ++k)
            r += " (" + cm(f.XVertice(i, k)) + "," + cm(f.YVertice(i, k)) + ")";
        for (double v : {f.LancSin(i), f.LancDes(i), f.DeltaXSin(i), f.DeltaYSin(i), f.DeltaXDes(i), f.DeltaYDes(i),
                         f.EstremoSin(i), f.EstremoDes(i), f.XEtichettaFi(i), f.YEtichettaFi(i), f.XEtichettaPos(i),
                         f.YEtichettaPos(i)})
            r += " " + cm(v);
        r += " " + std::to_string(f.MostraPos(i)) + std::to_string(f.MostraNumFe(i)) + std::to_string(f.MostraLtot(i)) +
             std::to_string(f.MostraQuote(i));
        return r;
    }
    std::string blocco(int b) {
        const auto& s = Armature.Staffe;
        std::string r = rt::trim(s.TipoBlocco(b).str()) + " [" + etichetta_blocco(b) + "]";
        for (int k = 1; k <= 4; ++k)
            r += " (" + cm(s.XVerticeBlocco(b, k)) + "," + cm(s.YVerticeBlocco(b, k)) + ")";
        for (double v : {s.Lbloc(b), static_cast<double>(s.FiBloc(b)), s.PasBloc(b), static_cast<double>(s.BracBloc(b)), s.LancStaf(b),
                         s.DistPrimaStaffa(b), s.LunghezzaStaffa(b)})
            r += " " + cm(v);
        return r;
    }
    std::vector<std::string> barre() {
        std::vector<std::string> v;
        for (int i = 1; i <= Armature.NumFerri; ++i) v.push_back(barra(i));
        return v;
    }
    const TraveRovArmature& t() { return w().TraveArmatura; }
    double XA(int k) { return t().XA[static_cast<std::size_t>(k)]; }
    double L(int k) { return t().L[static_cast<std::size_t>(k)]; }
    // Half-way up span k's outline.
    double mezzo(int k) { return t().YSuperiore(k) - t().AltezzaTotale[static_cast<std::size_t>(k)] / 2; }
    // Points of the editor in drawing units (Y upwards); the picture's events take −Y.
    void muovi(double x, double y, int tasti = 0) {
        w().PicArm6.mouse_move(tasti, 0, static_cast<float>(x), static_cast<float>(-y));
    }
    void premi(double x, double y, int tasto = vbLeftButton) {
        muovi(x, y);
        w().PicArm6.mouse_down(tasto, 0, static_cast<float>(x), static_cast<float>(-y));
    }
    void rilascia(double x, double y, int tasto = vbLeftButton) {
        w().PicArm6.mouse_up(tasto, 0, static_cast<float>(x), static_cast<float>(-y));
    }
    void clic(double x, double y) {
        muovi(x, y);
        w().PicArm6.click_at(static_cast<float>(x), static_cast<float>(-y));
    }
    void doppio_clic(double x, double y) {
        muovi(x, y);
        w().PicArm6.double_click_at(static_cast<float>(x), static_cast<float>(-y));
    }
    // The picker's reach in drawing units.
    double toll() { return 6 * t().ScalaPicArm6; }
    // A point of bar i where a click picks the bar itself, beyond the reach of its vertices (a
    // double click there opens its dialog), found as the user finds it: clicking along it. A
    // vertex reaches as far as the picker, and at least the double click's tolerance in drawing
    // units plus a snap step (on a wide editor a drawing unit is more than a pixel).
    std::pair<double, double> su_barra(int i) {
        const auto& f = Armature.Ferri;
        const double portata = std::max(toll(), Mouse.TollSelezione + 5.0);
        for (int k = 2; k <= f.NumVertici(i); ++k) {
            const double xa = f.XVertice(i, k - 1), ya = f.YVertice(i, k - 1), xb = f.XVertice(i, k), yb = f.YVertice(i, k);
            const double l = std::hypot(xb - xa, yb - ya);
            for (double d = portata + 2; d < l - portata - 2; d += 3) {
                const double x = xa + (xb - xa) * d / l, y = ya + (yb - ya) * d / l;
                clic(x, y);
                if (Armature.TipoSelezione == "Long" && Armature.FerroSel == i) return {x, y};
            }
        }
        ADD_FAILURE() << "no click picks bar " << i;
        return {f.XVertice(i, 1), f.YVertice(i, 1)};
    }
    std::pair<double, double> su_blocco(int s) {
        const auto& b = Armature.Staffe;
        const double ya = b.YVerticeBlocco(s, 3), yb = b.YVerticeBlocco(s, 1);
        for (double q : {0.5, 0.35, 0.65, 0.25, 0.75})
            for (double x = b.XVerticeBlocco(s, 1) + toll() + 2; x < b.XVerticeBlocco(s, 2) - toll() - 2; x += 3) {
                const double y = ya + q * (yb - ya);
                clic(x, y);
                if (Armature.TipoSelezione == "Staf" && Armature.StaffaSel == s) return {x, y};
            }
        ADD_FAILURE() << "no click picks block " << s;
        return {b.XVerticeBlocco(s, 1), yb};
    }
    int barra_di(const std::string& tipo) {
        for (int i = 1; i <= Armature.NumFerri; ++i)
            if (rt::trim(Armature.Ferri.TipoFerro(i).str()) == tipo) return i;
        return 0;
    }
    std::string etichetta(int i) { return rt::trim(Armature.Ferri.TestoFerro(i).str()); }
    std::string etichetta_blocco(int s) { return rt::trim(Armature.Staffe.TestoBlocco(s).str()); }
    // Whether the persistent picture of the editor shows a text.
    bool disegnato(const std::string& testo) {
        for (const auto& o : w().PicArm6.ops())
            if (const auto* t = std::get_if<platform::TextOp>(&o); t && rt::trim(t->text) == testo) return true;
        return false;
    }
    // A press on the palette button of `tipo`, where the user finds it, then the release: the
    // kind waits for the next move over the editor.
    void prendi_dalla_palette(int p, const std::string& tipo) {
        platform::Toolbar& tb = p == 1 ? w().Toolbar1 : p == 2 ? w().Toolbar2 : w().Toolbar3;
        for (double y = 15; y < 4000; y += 30)
            for (double x = 15; x < 2000; x += 30)
                if (PulsantePalette(p, x, y) == tipo) {
                    tb.mouse_down(vbLeftButton, 0, static_cast<float>(x / tb.event_unit_twips_x()),
                                  static_cast<float>(y / tb.event_unit_twips_y()));
                    tb.mouse_up(vbLeftButton, 0, 0, 0);
                    ASSERT_EQ(w().Tag(), tipo);
                    return;
                }
        FAIL() << "no button of palette " << p << " gives " << tipo;
    }
    // The developed length of bar i as the label must give it: its legs, both anchorages and
    // the two end shifts.
    long lunghezza(int i) {
        const auto& f = Armature.Ferri;
        double l = f.LancSin(i) + f.LancDes(i) + std::hypot(f.DeltaXSin(i), f.DeltaYSin(i)) +
                   std::hypot(f.DeltaXDes(i), f.DeltaYDes(i));
        for (int k = 2; k <= f.NumVertici(i); ++k)
            l += std::hypot(f.XVertice(i, k) - f.XVertice(i, k - 1), f.YVertice(i, k) - f.YVertice(i, k - 1));
        return std::lround(l);
    }
};

// The pointer over the editor, snapped to the step typed in the box (worked in hundredths, a
// half upwards on both sides of 0), and the box's keys.
TEST_F(EditorRovFinestra, SnapStepsAndTheSnapBox) {
    esegui();
    const std::string sep(1, rt::decimal_separator());
    snap(true);
    struct Caso {
        const char* passo;
        double v, atteso;
    };
    const Caso casi[] = {{"5", 12.4, 10},     {"5", 12.5, 15},     {"5", -12.5, -10},   {"5", -12.6, -15},
                         {"2,5", 3.74, 2.5},  {"2,5", 3.75, 5},    {"2,5", -3.75, -2.5}, {"2,5", -3.76, -5},
                         {"2,5", -1.25, 0},   {"2,5", -1.26, -2.5}, {"2,5", 403.75, 405}};
    for (const Caso& c : casi) {
        std::string passo = c.passo;
        if (passo.find(',') != std::string::npos) passo.replace(passo.find(','), 1, sep);
        w().txt_snap.SetText(passo);
        // The same value along and across the beam: both coordinates go onto the grid.
        muovi(c.v, c.v);
        EXPECT_NEAR(w().EditorTrave.XCursore, c.atteso, 1e-9) << c.passo << " " << c.v;
        EXPECT_NEAR(w().EditorTrave.YCursore, c.atteso, 1e-9) << c.passo << " " << c.v;
    }
    // A step that rounds to no hundredths leaves the pointer where it is.
    w().txt_snap.SetText("0" + sep + "004");
    muovi(12.34, -7.21);
    EXPECT_NEAR(w().EditorTrave.XCursore, 12.34, 1e-9);
    EXPECT_NEAR(w().EditorTrave.YCursore, -7.21, 1e-9);

    // Keys: letters, minus and a second separator are refused, a point becomes the separator.
    w().txt_snap.SetText("");
    w().txt_snap.type("a-2.5.x,");
    EXPECT_EQ(w().txt_snap.Text(), "2" + sep + "5");
    // A second leading zero is refused.
    w().txt_snap.SetText("");
    w().txt_snap.type("00");
    EXPECT_EQ(w().txt_snap.Text(), "0");
    // A step of 0 snaps by 1 and the box shows "0".
    muovi(12.6, 3.2);
    EXPECT_EQ(w().txt_snap.Text(), "0");
    EXPECT_EQ(Mouse.PassoSnap, 1);
    EXPECT_NEAR(w().EditorTrave.XCursore, 13, 1e-9);

    // Unticked: the raw position, the box off and grey, panel 5 "SNAP OFF".
    w().txt_snap.SetText("5");
    snap(false);
    EXPECT_FALSE(w().txt_snap.Enabled());
    EXPECT_EQ(w().txt_snap.BackColor(), platform::RGB(224, 224, 224));
    muovi(12.4, -3.3);
    EXPECT_NEAR(w().EditorTrave.XCursore, 12.4, 1e-5);
    EXPECT_NEAR(w().EditorTrave.YCursore, -3.3, 1e-5);
    EXPECT_EQ(Mouse.PassoSnap, 1);
    EXPECT_EQ(Mouse.StatoSnap, "SNAP OFF");
}

// Pick, drag with snap and ortho, nudge with the arrows (refused at the picture's edge), delete.
TEST_F(EditorRovFinestra, PickDragNudgeAndDeleteABar) {
    esegui();
    const auto& f = Armature.Ferri;
    const int i = barra_di("dir_inf");
    ASSERT_GT(i, 0);
    const int n = Armature.NumFerri;
    const std::string tipo_dopo = rt::trim(f.TipoFerro(i + 1).str());

    // Snap 5: the bar moves by whole steps; its labels go with it.
    snap(true);
    w().txt_snap.SetText("5");
    const auto [x, y] = su_barra(i);
    const double x1 = f.XVertice(i, 1), y1 = f.YVertice(i, 1), xe = f.XEtichettaFi(i), ye = f.YEtichettaFi(i);
    premi(x, y);
    ASSERT_EQ(Armature.FerroSel, i);
    muovi(x + 20, y - 3, vbLeftButton);
    muovi(x + 32.6, y - 21.4, vbLeftButton);
    rilascia(x + 32.6, y - 21.4);
    const double dx = f.XVertice(i, 1) - x1, dy = f.YVertice(i, 1) - y1;
    EXPECT_NEAR(std::remainder(dx, 5.0), 0, 1e-9) << dx;
    EXPECT_NEAR(std::remainder(dy, 5.0), 0, 1e-9) << dy;
    EXPECT_GT(dx, 25);
    EXPECT_LT(dy, -15);
    EXPECT_NEAR(f.XEtichettaFi(i) - xe, dx, 1e-9);
    EXPECT_NEAR(f.YEtichettaFi(i) - ye, dy, 1e-9);

    // Ortho: down first, then mostly right; the bar ends on its start's horizontal.
    dunor().control<platform::StatusBar>("StatusBar1").Panels(6).SetText("ORTHO ON");
    const auto [ox, oy] = su_barra(i);
    const double oy1 = f.YVertice(i, 1), ox1 = f.XVertice(i, 1);
    premi(ox, oy);
    muovi(ox + 2, oy - 30, vbLeftButton);
    muovi(ox + 40, oy - 10, vbLeftButton);
    rilascia(ox + 40, oy - 10);
    EXPECT_EQ(f.YVertice(i, 1), oy1);
    EXPECT_NEAR(f.XVertice(i, 1) - ox1, 40, 2.5);
    dunor().control<platform::StatusBar>("StatusBar1").Panels(6).SetText("ORTHO OFF");

    // Arrows by the step; snap off, by 1.
    su_barra(i);
    const double ax = f.XVertice(i, 1), ay = f.YVertice(i, 1);
    w().PicArm6.press_key(39);
    EXPECT_EQ(f.XVertice(i, 1), ax + 5);
    w().PicArm6.press_key(38);
    EXPECT_EQ(f.YVertice(i, 1), ay + 5);
    snap(false);
    w().PicArm6.press_key(37);
    w().PicArm6.press_key(40);
    EXPECT_EQ(f.XVertice(i, 1), ax + 4);
    EXPECT_EQ(f.YVertice(i, 1), ay + 4);
    // A bar at the picture's left edge refuses a move further left, and the key is eaten.
    const double spinta = f.XVertice(i, 1) - (w().PicArm6.scale_left() - 1);
    for (int k = 1; k <= f.NumVertici(i); ++k) Armature.Ferri.XVertice(i, k) -= spinta;
    const std::string prima = barra(i);
    int tasto = 37;
    w().PicArm6.KeyDown(tasto, 0);
    EXPECT_EQ(tasto, 0);
    EXPECT_EQ(barra(i), prima);
    for (int k = 1; k <= f.NumVertici(i); ++k) Armature.Ferri.XVertice(i, k) += spinta;

    // Delete: the bar goes, the next takes its row, nothing is selected; a second Delete and
    // "Elimina selezione" change nothing.
    w().PaginaArmatura.RidisegnaFerri();
    su_barra(i);
    w().PicArm6.press_key(46);
    EXPECT_EQ(Armature.NumFerri, n - 1);
    EXPECT_EQ(Armature.FerroSel, 0);
    EXPECT_EQ(rt::trim(f.TipoFerro(i).str()), tipo_dopo);
    const std::vector<std::string> dopo = barre();
    w().PicArm6.press_key(46);
    w().BarraArmature.click_button(21);
    EXPECT_EQ(barre(), dopo);
}

// Pins the resisting view that kept the bars of the run until "Aggiorna finestra grafici": a bar
// dragged on the editor, a deletion and the bars of a ".arm" loaded are followed as the editor is
// drawn again, with what the button itself would draw.
TEST_F(EditorRovFinestra, TheResistingViewFollowsTheBarsAtOnce) {
    esegui();
    const auto vista = [&] { return w().PicArm5.ops(); };
    // The view as "Aggiorna finestra grafici" draws it for the bars as they stand.
    const auto come_il_pulsante = [&] {
        const auto ora = vista();
        w().BarraArmature.click_button(6);
        EXPECT_EQ(vista(), ora) << "the view already stood for these bars";
    };
    const auto dopo_la_corsa = vista();
    ASSERT_NO_FATAL_FAILURE(come_il_pulsante());
    // The bars of the run saved, to be loaded back.
    w().BarraArmature.click_button(2);
    const int i = barra_di("dir_inf");
    ASSERT_GT(i, 0);
    snap(false);
    const auto [x, y] = su_barra(i);
    const double x1 = Armature.Ferri.XVertice(i, 1);
    premi(x, y);
    muovi(x + 100, y, vbLeftButton);
    muovi(x + 200, y, vbLeftButton);
    rilascia(x + 200, y);
    ASSERT_NEAR(Armature.Ferri.XVertice(i, 1) - x1, 200, 1e-6);
    EXPECT_NE(vista(), dopo_la_corsa) << "the dragged bar moved the resisting line";
    ASSERT_NO_FATAL_FAILURE(come_il_pulsante());
    const auto trascinata = vista();
    su_barra(i);
    w().PicArm6.press_key(46);
    const auto eliminata = vista();
    EXPECT_NE(eliminata, trascinata) << "the deleted bar left the resisting line";
    ASSERT_NO_FATAL_FAILURE(come_il_pulsante());
    // Loaded back: the bars of the run.
    w().BarraArmature.click_button(1);
    EXPECT_NE(vista(), eliminata) << "the loaded bars";
    ASSERT_NO_FATAL_FAILURE(come_il_pulsante());
}

// A double click on a bar opens its dialog; its answers come back into the record and the picture.
TEST_F(EditorRovFinestra, TheBarDialogFromADoubleClick) {
    esegui();
    const auto& f = Armature.Ferri;
    const int i = barra_di("dir_inf");
    ASSERT_GT(i, 0);
    const auto [x, y] = su_barra(i);

    // OK with a change: 4 ø20 chosen in the lists.
    ui.on_modal("frmFerriLong", [](platform::Form& d) {
        auto& b = dynamic_cast<FrmFerriLong&>(d);
        b.cmbNumFer.choose("4");
        b.cmbFi.choose("20");
        b.cmdOK.click();
    });
    doppio_clic(x, y);
    ASSERT_EQ(ui.modal_shows().back(), "frmFerriLong");
    EXPECT_EQ(f.NumFerriGruppo(i), 4);
    EXPECT_EQ(f.Diametro(i), 20);
    const std::string e = "4ø20   L=" + std::to_string(lunghezza(i));
    EXPECT_EQ(etichetta(i), e);
    EXPECT_TRUE(disegnato(e)) << e;

    // Every kind of bar the layout made, opened and closed with OK unchanged or "Annulla" after
    // changes: the tables as they were.
    std::vector<std::string> visti;
    for (int k = 1; k <= Armature.NumFerri; ++k) {
        const std::string tipo = rt::trim(f.TipoFerro(k).str());
        if (std::find(visti.begin(), visti.end(), tipo) != visti.end()) continue;
        visti.push_back(tipo);
        w().PaginaArmatura.RidisegnaFerri();
        const auto [bx, by] = su_barra(k);
        for (bool annulla : {false, true}) {
            const std::vector<std::string> prima = barre();
            ui.on_modal("frmFerriLong", [annulla](platform::Form& d) {
                auto& b = dynamic_cast<FrmFerriLong&>(d);
                if (!annulla) return b.cmdOK.click();
                b.cmbNumFer.choose(b.cmbNumFer.List(b.cmbNumFer.ListCount() - 1));
                b.txt_LancSin.SetText("77");
                b.cmdAnnulla.click();
            });
            const std::size_t aperti = ui.modal_shows().size();
            doppio_clic(bx, by);
            ASSERT_EQ(ui.modal_shows().size(), aperti + 1) << tipo;
            const std::vector<std::string> dopo = barre();
            ASSERT_EQ(dopo.size(), prima.size());
            for (std::size_t r = 0; r < dopo.size(); ++r)
                EXPECT_EQ(dopo[r], prima[r]) << tipo << (annulla ? " Annulla" : " OK") << ", bar " << r + 1;
        }
    }
    EXPECT_GE(visti.size(), 3u);

    // A bad origin: the Italian message, the dialog stays; then "Annulla" leaves the bar.
    w().PaginaArmatura.RidisegnaFerri();
    su_barra(i);
    const std::vector<std::string> prima = barre();
    ui.on_modal("frmFerriLong", [](platform::Form& d) {
        auto& b = dynamic_cast<FrmFerriLong&>(d);
        b.txt_X1.SetText("12a");
        b.cmdOK.click();
        EXPECT_TRUE(b.Visible());
        b.cmdAnnulla.click();
    });
    segna();
    doppio_clic(x, y);
    ASSERT_EQ(messaggi().size(), 1u);
    EXPECT_EQ(messaggi()[0], "La coordinata X dell'origine non è un numero: correggerla prima di confermare.");
    EXPECT_EQ(barre(), prima);
}

// From the palette a bottom bar dropped on span 2 opens its dialog, whose main length places it.
TEST_F(EditorRovFinestra, ADroppedBarTakesItsMainLengthFromTheDialog) {
    esegui();
    const auto& f = Armature.Ferri;
    const int n = Armature.NumFerri;
    const double P = XA(2), Lc = L(2);
    prendi_dalla_palette(1, "dir_inf");
    ui.on_modal("frmFerriLong", [](platform::Form& d) {
        auto& b = dynamic_cast<FrmFerriLong&>(d);
        EXPECT_TRUE(b.cmbLprinc.Enabled());
        b.cmbLprinc.choose("1/2 campata");
        b.cmbRifLprinc.choose("da destra");
        b.cmbFi.choose("16");
        b.cmdOK.click();
    });
    muovi(P + Lc / 2, mezzo(2));
    ASSERT_EQ(Armature.NumFerri, n + 1);
    EXPECT_EQ(w().Tag(), "");
    EXPECT_EQ(Armature.FerroSel, n + 1);
    EXPECT_EQ(rt::trim(f.TipoFerro(n + 1).str()), "dir_inf");
    EXPECT_DOUBLE_EQ(f.XVertice(n + 1, 1), P + Lc / 2);
    EXPECT_DOUBLE_EQ(f.XVertice(n + 1, f.NumVertici(n + 1)), P + Lc);
    EXPECT_EQ(f.Diametro(n + 1), 16);
    EXPECT_EQ(etichetta(n + 1).substr(etichetta(n + 1).find("L=") + 2), std::to_string(lunghezza(n + 1)));

    // A full table: the message once, no bar, no dialog.
    const std::vector<std::string> prima = barre();
    Armature.NumFerri = Armature.Ferri.Capacita();
    const std::size_t aperti = ui.modal_shows().size();
    segna();
    prendi_dalla_palette(1, "dir_sup");
    muovi(P + Lc / 2, mezzo(2));
    EXPECT_EQ(messaggi(), std::vector<std::string>{"Non è possibile inserire ulteriori ferri longitudinali"});
    EXPECT_EQ(Armature.NumFerri, Armature.Ferri.Capacita());
    Armature.NumFerri = n + 1;
    EXPECT_EQ(barre(), prima);
    EXPECT_EQ(ui.modal_shows().size(), aperti);
}

// Each stirrup layout dropped on span 1 opens the stirrup dialog over its new blocks; a block's
// double click opens it over that block alone.
TEST_F(EditorRovFinestra, StirrupLayoutsAndTheBlockDialog) {
    esegui();
    const auto& s = Armature.Staffe;
    const double P = XA(1), Lc = L(1);
    const double yc = mezzo(1);
    // The laid-out blocks deleted first ("Elimina Staffe" answered Yes): span 1 holds only
    // what is dropped here.
    ui.answer_message(platform::vbYes);
    w().BarraArmature.click_button(22);
    ASSERT_EQ(Armature.NumStaffe, 0);
    struct Caso {
        const char* tag;
        std::vector<std::string> tipi;
    };
    const Caso casi[] = {{"uniforme", {"unico"}},
                         {"sin_centro", {"sinistra", "centro"}},
                         {"centro_des", {"centro", "destra"}},
                         {"sin_des", {"sinistra", "centro", "destra"}}};
    for (const Caso& c : casi) {
        const int prima = Armature.NumStaffe;
        std::string titolo;
        bool tre = false;
        // The central column's spacing set to 25, the others as proposed.
        ui.on_modal("frmFerriStaf", [&](platform::Form& d) {
            auto& b = dynamic_cast<FrmFerriStaf&>(d);
            titolo = b.Caption();
            tre = b.Frm3Bloc.Visible() && !b.Frm1Bloc.Visible();
            b.txt_PasBlocCentr.SetText("25");
            b.cmdOK.click();
        });
        prendi_dalla_palette(3, c.tag);
        muovi(P + Lc / 2, yc);
        ASSERT_EQ(Armature.NumStaffe, prima + static_cast<int>(c.tipi.size())) << c.tag;
        EXPECT_EQ(titolo, "Armatura Staffe - Campata 1") << c.tag;
        EXPECT_TRUE(tre) << c.tag;
        for (std::size_t k = 0; k < c.tipi.size(); ++k) {
            const int b = prima + 1 + static_cast<int>(k);
            EXPECT_EQ(rt::trim(s.TipoBlocco(b).str()), c.tipi[k]) << c.tag;
            const bool centrale = c.tipi[k] == "centro" || c.tipi[k] == "unico";
            if (centrale) {
                EXPECT_EQ(s.PasBloc(b), 25) << c.tag;
            }
            // Count and label follow the block as it came back: a stirrup at each end, a middle
            // block between columns leaving its last one to the next block.
            EXPECT_NEAR(s.XVerticeBlocco(b, 2) - s.XVerticeBlocco(b, 1), s.Lbloc(b), 1e-9) << c.tag;
            const int n = static_cast<int>(std::floor(s.Lbloc(b) / s.PasBloc(b) + 1e-9)) + (c.tipi[k] == "centro" ? 0 : 1);
            EXPECT_EQ(etichetta_blocco(b), std::to_string(n) + " ø" + rt::format_number(s.FiBloc(b), "0") + "/" +
                                               rt::format_number(s.PasBloc(b), "0") + "\"")
                << c.tag;
        }
        // The blocks lie in span 1, one after the other.
        EXPECT_GE(s.XVerticeBlocco(prima + 1, 1), P);
        EXPECT_LE(s.XVerticeBlocco(Armature.NumStaffe, 2), P + Lc);
        Armature.NumStaffe = prima;
    }

    // "uniforme" closed with "Annulla": the proposed block stays, its first stirrup centred in the
    // free length (between the column faces) at the proposed spacing.
    ui.on_modal("frmFerriStaf", [](platform::Form& d) { dynamic_cast<FrmFerriStaf&>(d).cmdAnnulla.click(); });
    prendi_dalla_palette(3, "uniforme");
    muovi(P + Lc / 2, yc);
    const int u = Armature.NumStaffe;
    const double a0 = t().W[1] / 2, e0 = t().W[2] / 2, libero = Lc - a0 - e0;
    EXPECT_DOUBLE_EQ(s.XVerticeBlocco(u, 1), P + a0);
    EXPECT_DOUBLE_EQ(s.Lbloc(u), libero);
    const double resto = libero - s.PasBloc(u) * std::trunc(libero / s.PasBloc(u));
    EXPECT_NEAR(s.DistPrimaStaffa(u), resto / 2, 1e-9);
    // Its cut lengths, two legs: t + 2 (BA - 2 cv) + 2 AS for the web, and for a T's flange
    // t + 2 (BM - 2 cv) + 2 (AA - 2 cv), t twice the hook.
    ASSERT_EQ(s.BracBloc(u), 2);
    const double tt = 2 * s.LancStaf(u), cv = t().Copriferro;
    EXPECT_NEAR(s.LunghezzaStaffa(u), tt + 2 * (t().BaseAnima[1] - 2 * cv) + 2 * t().H[1], 1e-9);
    if (t().TipoSezione[1] == 2) {
        EXPECT_NEAR(s.LunghezzaStaffaAla(u), tt + 2 * (t().BaseMaggiore[1] - 2 * cv) + 2 * (t().AltezzaAla[1] - 2 * cv), 1e-9);
    }

    // The block's own dialog: one frame; a longer block and a bad spacing.
    w().PaginaArmatura.RidisegnaFerri();
    const auto [bx, by] = su_blocco(u);
    const double x1 = s.XVerticeBlocco(u, 1);
    ui.on_modal("frmFerriStaf", [](platform::Form& d) {
        auto& b = dynamic_cast<FrmFerriStaf&>(d);
        EXPECT_TRUE(b.Frm1Bloc.Visible());
        EXPECT_FALSE(b.Frm3Bloc.Visible());
        b.txt_Lbloc.SetText("200");
        b.txt_PasBloc.SetText("20");
        b.cmdOK.click();
    });
    doppio_clic(bx, by);
    EXPECT_EQ(s.XVerticeBlocco(u, 1), x1);
    EXPECT_EQ(s.XVerticeBlocco(u, 2), x1 + 200);
    EXPECT_EQ(s.XVerticeBlocco(u, 4), x1 + 200);
    EXPECT_EQ(s.Lbloc(u), 200);
    EXPECT_TRUE(etichetta_blocco(u).starts_with("11 ")) << etichetta_blocco(u);
    EXPECT_TRUE(disegnato(etichetta_blocco(u))) << etichetta_blocco(u);

    w().PaginaArmatura.RidisegnaFerri();
    su_blocco(u);
    const std::string prima = blocco(u);
    ui.on_modal("frmFerriStaf", [](platform::Form& d) {
        auto& b = dynamic_cast<FrmFerriStaf&>(d);
        b.txt_PasBloc.SetText("0");
        b.cmdOK.click();
        EXPECT_TRUE(b.Visible());
        b.cmdAnnulla.click();
    });
    segna();
    doppio_clic(bx, by);
    EXPECT_EQ(messaggi(), std::vector<std::string>{"Blocco: il passo deve essere un numero maggiore di zero."});
    EXPECT_EQ(blocco(u), prima);

    // A full table refuses a three-block layout whole: one message, no block, no dialog.
    const int ultimo = Armature.NumStaffe;
    const std::string pieno = blocco(ultimo);
    Armature.NumStaffe = s.Capacita() - 2;
    const std::size_t aperti = ui.modal_shows().size();
    segna();
    prendi_dalla_palette(3, "sin_des");
    muovi(P + Lc / 2, yc);
    EXPECT_EQ(messaggi(), std::vector<std::string>{"Non è possibile inserire ulteriori blocchi di staffe"});
    EXPECT_EQ(Armature.NumStaffe, s.Capacita() - 2);
    EXPECT_EQ(blocco(ultimo), pieno);
    EXPECT_EQ(ui.modal_shows().size(), aperti);
}

}  // namespace
}  // namespace dunor::testing
