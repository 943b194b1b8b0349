// The pile cap's bar editor as a user works it after a run, headless: bars picked, dragged,
// reshaped about a fixed vertex, opened in the bar dialog, dropped from the palette, duplicated,
// deleted and scrolled on the two reinforcement views, the snap box, the sections following the
// edits, a full table refusing a copy or a drop, one dot of a section at the column axis, and a
// seeded sequence of edits checked against the test's own list of the bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "common/bars/editor_mouse.h"
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/drawing/contesto_viste.h"
#include "common/plinto/drawings/viste_plinto.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "dialogs/frm_ferri_long.h"
#include "platform/ui/constants.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "tests/modules/pile_cap/plinto_pali_prova.h"
#include "tests/support/chiusura_armatura.h"

namespace dunor {
namespace {

using platform::vbLeftButton;

class EditorPlintoPali : public testing::SessionePlintoPali {
protected:
    void esegui() {
        apri();
        dunor().BarraStrum.click_button(27);
        ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
        ASSERT_GE(nx(), 2);
        ASSERT_GT(Armature.NumFerri, nx());
        // The snap box on the reinforcement toolbar's strip: off, so that the moves are exact.
        ASSERT_TRUE(w().chkSnap.Visible());
        w().chkSnap.click();
        ASSERT_EQ(TestoPannello(5), "SNAP OFF");
    }
    int nx() { return w().Pagina.Ferri().NumFerriDirX; }
    platform::PictureBox& pic(bool x) { return x ? w().Pagina.PicArm5 : w().Pagina.PicArm6; }
    // Points in drawing units (Y upwards); the pictures' events take −Y.
    void muovi(bool x, double X, double Y, int tasti = 0) {
        pic(x).mouse_move(tasti, 0, static_cast<float>(X), static_cast<float>(-Y));
    }
    void premi(bool x, double X, double Y) {
        muovi(x, X, Y);
        pic(x).mouse_down(vbLeftButton, 0, static_cast<float>(X), static_cast<float>(-Y));
    }
    void rilascia(bool x, double X, double Y) {
        pic(x).mouse_up(vbLeftButton, 0, static_cast<float>(X), static_cast<float>(-Y));
    }
    void clic(bool x, double X, double Y) {
        muovi(x, X, Y);
        pic(x).click_at(static_cast<float>(X), static_cast<float>(-Y));
    }
    void doppio_clic(bool x, double X, double Y) {
        muovi(x, X, Y);
        pic(x).double_click_at(static_cast<float>(X), static_cast<float>(-Y));
    }
    // A point of bar i, away from its vertices, where a click picks the bar itself.
    std::pair<double, double> su_barra(bool x, int i) {
        const auto& f = Armature.Ferri;
        const auto& v = w().Pagina.Ferri().Viste;
        const double portata = std::max(6 * (x ? v.UnitaPixelArmX : v.UnitaPixelArmY), Mouse.TollSelezione) + 2;
        for (int k = 2; k <= f.NumVertici(i); ++k) {
            const double xa = f.XVertice(i, k - 1), ya = f.YVertice(i, k - 1), xb = f.XVertice(i, k), yb = f.YVertice(i, k);
            const double l = std::hypot(xb - xa, yb - ya);
            for (double d = portata; d < l - portata; d += 2) {
                const double X = xa + (xb - xa) * d / l, Y = ya + (yb - ya) * d / l;
                clic(x, X, Y);
                if (Armature.TipoSelezione == "Long" && Armature.FerroSel == i) return {X, Y};
            }
        }
        ADD_FAILURE() << "no click picks bar " << i;
        return {f.XVertice(i, 1), f.YVertice(i, 1)};
    }
    int barra_di(const std::string& tipo, int da, int a) {
        for (int i = da; i <= a; ++i)
            if (rt::trim(Armature.Ferri.TipoFerro(i).str()) == tipo) return i;
        return 0;
    }
    std::vector<std::pair<double, double>> vertici(int i) {
        std::vector<std::pair<double, double>> v;
        for (int k = 1; k <= Armature.Ferri.NumVertici(i); ++k)
            v.emplace_back(Armature.Ferri.XVertice(i, k), Armature.Ferri.YVertice(i, k));
        return v;
    }
    // The circles of a picture (the section's dots).
    static std::vector<platform::CircleOp> cerchi(const platform::Surface& s) {
        std::vector<platform::CircleOp> c;
        for (const auto& op : s.ops())
            if (const auto* x = std::get_if<platform::CircleOp>(&op); x && !x->arc) c.push_back(*x);
        return c;
    }
    void conferma_dialogo(const char* numero = nullptr, const char* fi = nullptr) {
        const std::string n = numero ? numero : "", d = fi ? fi : "";
        ui.on_modal("frmFerriLong", [n, d](platform::Form& f) {
            auto& b = dynamic_cast<FrmFerriLong&>(f);
            if (!n.empty()) b.cmbNumFer.choose(n);
            if (!d.empty()) b.cmbFi.choose(d);
            b.cmdOK.click();
        });
    }
};

// A bar's diameter raised from the popup's word after a run, then the module closed: the question
// of every bar editor ("Salvare le modifiche all'armatura?", Sì/No/Annulla); Annulla keeps the
// window and writes nothing, Sì writes the ".arm" with the raised diameter and closes. A run
// alone asks nothing.
TEST_F(EditorPlintoPali, FerroModificatoChiestoAllaChiusura) {
    esegui();
    ASSERT_TRUE(salva("chiusura.plp"));
    EXPECT_FALSE(w().ArmatureDaSalvare());
    const std::filesystem::path arm = rt::map_path(w().FileArmatura());
    ASSERT_TRUE(w().SalvaArmatura());
    const std::vector<std::string> prima = righe(arm);
    const int fi = Armature.Ferri.Diametro(1);
    su_barra(true, 1);
    w().Invia("Long_AumentaFi");
    ASSERT_GT(Armature.Ferri.Diametro(1), fi);
    const int nuovo = Armature.Ferri.Diametro(1);
    std::filesystem::remove(arm);
    Modulo.DatiModificati = false;
    ASSERT_NO_FATAL_FAILURE(testing::ChiudiConArmaturaModificata(ui, [&] { dunor().ChiudiModulo(); }, arm));
    // The file of the bars as saved before, but for the raised diameter (and the label with it).
    const std::vector<std::string> dopo = righe(arm);
    ASSERT_EQ(dopo.size(), prima.size());
    std::vector<std::string> diversi;
    for (std::size_t k = 0; k < dopo.size(); ++k)
        if (dopo[k] != prima[k]) diversi.push_back(rt::trim(prima[k]) + ">" + rt::trim(dopo[k]));
    EXPECT_NE(std::find(diversi.begin(), diversi.end(), std::to_string(fi) + ">" + std::to_string(nuovo)), diversi.end());
}

// A drag with ortho moves the larger component only, the labels with the bar; a vertex fixed by
// a double click turns one side of a bent bar; the dialog's OK comes back, "Annulla" keeps the
// bar; a press redraws the sections, whose X-X dots count the Y bars as the dialog left them.
TEST_F(EditorPlintoPali, TrascinaRiformaDialogoESezioni) {
    esegui();
    auto& f = Armature.Ferri;
    ASSERT_EQ(TestoPannello(6), "ORTHO ON");
    const int i = barra_di("dir_inf", 1, nx());
    ASSERT_GT(i, 0);
    for (const auto& [dx, dy, mx, my] : {std::array<double, 4>{30, 10, 30, 0}, std::array<double, 4>{10, 10, 0, 10}}) {
        const auto [px, py] = su_barra(true, i);
        const auto prima = vertici(i);
        const double ex = f.XEtichettaFi(i), qy = f.YEtichettaPos(i);
        premi(true, px, py);
        muovi(true, px + dx / 2, py + dy / 2, vbLeftButton);
        muovi(true, px + dx, py + dy, vbLeftButton);
        rilascia(true, px + dx, py + dy);
        const auto dopo = vertici(i);
        for (std::size_t k = 0; k < prima.size(); ++k) {
            EXPECT_DOUBLE_EQ(dopo[k].first, prima[k].first + mx) << dx << "," << dy;
            EXPECT_DOUBLE_EQ(dopo[k].second, prima[k].second + my) << dx << "," << dy;
        }
        EXPECT_DOUBLE_EQ(f.XEtichettaFi(i), ex + mx);
        EXPECT_DOUBLE_EQ(f.YEtichettaPos(i), qy + my);
    }

    const int b = barra_di("pie_inf", 1, nx());
    ASSERT_GT(b, 0);
    su_barra(true, b);
    const auto prima = vertici(b);
    doppio_clic(true, prima[1].first, prima[1].second);
    rilascia(true, prima[1].first, prima[1].second);
    EXPECT_EQ(w().MouseVista(true).VerticeFisso, 2);
    premi(true, prima[3].first, prima[3].second);
    muovi(true, prima[3].first, prima[3].second - 12, vbLeftButton);
    rilascia(true, prima[3].first, prima[3].second - 12);
    const auto dopo = vertici(b);
    for (int k : {0, 1}) EXPECT_EQ(dopo[k], prima[k]) << "vertex " << k + 1;
    for (int k : {2, 3}) EXPECT_DOUBLE_EQ(dopo[k].second, prima[k].second - 12) << "vertex " << k + 1;

    // The Y view's bending bar to 12ø20 through the dialog, then "Annulla" on ø24.
    const int y = barra_di("dir_inf", nx() + 1, Armature.NumFerri);
    ASSERT_GT(y, 0);
    const auto [yx, yy] = su_barra(false, y);
    conferma_dialogo("12", "20");
    doppio_clic(false, yx, yy);
    rilascia(false, yx, yy);
    ASSERT_EQ(ui.modal_shows().back(), "frmFerriLong");
    EXPECT_EQ(f.NumFerriGruppo(y), 12);
    EXPECT_EQ(f.Diametro(y), 20);
    ui.on_modal("frmFerriLong", [](platform::Form& d) {
        auto& m = dynamic_cast<FrmFerriLong&>(d);
        m.cmbFi.choose("24");
        m.cmdAnnulla.click();
    });
    clic(false, yx, yy);
    doppio_clic(false, yx, yy);
    rilascia(false, yx, yy);
    EXPECT_EQ(f.Diametro(y), 20);
    EXPECT_NE(f.TestoFerro(y).str().find("12" + std::string(rt::kDiameterSign) + "20"), std::string::npos);
    // A press redraws both sections: X-X cuts every Y bar of the bottom level as a dot.
    premi(false, yx, yy);
    rilascia(false, yx, yy);
    platform::Surface s(400, 300);
    const VistaSezionePlinto v = Vista_SezionePlinto(s, w().dati(), Armature, nx(), DirezionePlinto::X, ContestoViste{});
    EXPECT_EQ(cerchi(w().Pagina.PicArm3).size(), v.Ferri.Punti.size());
    int tagliati = 0;
    for (int r = nx() + 1; r <= Armature.NumFerri; ++r) tagliati += f.NumFerriGruppo(r);
    EXPECT_EQ(static_cast<int>(v.Ferri.Punti.size()), tagliati + 6) << "every Y bar cut, and the six fixed dots";
}

// Each palette shape dropped on a view: an X drop joins the X bars (records 1 … NumFerriDirX), a
// Y drop goes last, every record numbered by its row; a drop beside the footing makes nothing;
// the scroll bar moves the view by half its height at 50.
TEST_F(EditorPlintoPali, PaletteOgniSagomaEScorrimento) {
    esegui();
    auto& f = Armature.Ferri;
    auto& t = w().Pagina.Toolbar1;
    ASSERT_EQ(t.ButtonCount(), 4);
    const auto premi_palette = [&](double twips) {
        t.mouse_down(vbLeftButton, 0, 10, static_cast<float>(twips / t.event_unit_twips_y()));
        t.mouse_up(vbLeftButton, 0, 10, static_cast<float>(twips / t.event_unit_twips_y()));
    };
    const auto& p = w().Pagina.Ferri();
    struct Caso {
        double twips;
        const char* tipo;
        bool x;
    };
    for (const Caso c : {Caso{500, "pie_med", true}, Caso{2000, "pie_inf", false}, Caso{3000, "dir_inf", true},
                         Caso{4000, "sta_pli", false}}) {
        SCOPED_TRACE(c.tipo);
        premi_palette(c.twips);
        ASSERT_EQ(w().Comandi.TipoTrascinato, c.tipo);
        const int n = Armature.NumFerri, k = nx();
        conferma_dialogo();
        const double x0 = c.x ? p.XPlintoArmX + p.LarghezzaPlinto / 2 : p.XPlintoArmY + p.ProfonditaPlinto / 2;
        muovi(c.x, x0, -300);
        ASSERT_EQ(Armature.NumFerri, n + 1);
        EXPECT_EQ(nx(), c.x ? k + 1 : k);
        EXPECT_EQ(rt::trim(f.TipoFerro(c.x ? k + 1 : n + 1).str()), c.tipo);
        EXPECT_EQ(w().Comandi.TipoTrascinato, "");
        for (int r = 1; r <= Armature.NumFerri; ++r) EXPECT_EQ(f.NumPosizione(r), r);
    }
    const int n = Armature.NumFerri;
    premi_palette(3000);
    muovi(true, p.XPlintoArmX - 1, -40);
    EXPECT_EQ(Armature.NumFerri, n) << "left of the footing: nothing";

    auto& pic5 = w().Pagina.PicArm5;
    const double top = pic5.scale_top(), h = pic5.scale_height();
    w().Pagina.VScroll5.SetValue(50);
    EXPECT_NEAR(pic5.scale_top(), top + h / 2, 1e-9);
}

// Snap on, step 5: the pointer goes to the nearest multiple, halves upwards (7.5 → 10,
// −7.5 → −5, −8 → −10); a step of 0, "abc" or "-0" reads as 1 and nothing hangs.
TEST_F(EditorPlintoPali, PassoDelloSnap) {
    esegui();
    w().chkSnap.click();
    ASSERT_EQ(TestoPannello(5), "SNAP ON");
    struct Caso {
        const char* passo;
        double x, y, xs, ys;
    };
    for (const Caso c : {Caso{"5", 7.5, -7.5, 10, -5}, Caso{"5", -8, 8, -10, 10}, Caso{"0", 3.7, -1.2, 4, -1},
                         Caso{"abc", 3.7, -1.2, 4, -1}, Caso{"-0", 3.7, -1.2, 4, -1}}) {
        w().txt_snap.SetText(c.passo);
        muovi(true, c.x, c.y);
        EXPECT_DOUBLE_EQ(w().EditorX.XCursore, c.xs) << c.passo << " " << c.x;
        EXPECT_DOUBLE_EQ(w().EditorX.YCursore, c.ys) << c.passo << " " << c.y;
    }
    w().chkSnap.click();
    muovi(true, 3.75, -1.25);
    EXPECT_DOUBLE_EQ(w().EditorX.XCursore, 3.75);
}

// Duplication and Delete; with the table full (100 bars) a copy is refused with the message and
// nothing changes, and so is a drop from the palette.
TEST_F(EditorPlintoPali, DuplicaEliminaETabellaPiena) {
    esegui();
    auto& f = Armature.Ferri;
    const int i = barra_di("dir_inf", 1, nx());
    const int n = Armature.NumFerri, k = nx();
    su_barra(true, i);
    w().Invia("Long_Duplica");
    ASSERT_EQ(Armature.NumFerri, n + 1);
    EXPECT_EQ(nx(), k + 1);
    EXPECT_EQ(rt::trim(f.TipoFerro(i + 1).str()), "dir_inf");
    su_barra(true, i + 1);
    int tasto = 46;
    w().Pagina.PicArm5.KeyDown(tasto, 0);
    EXPECT_EQ(Armature.NumFerri, n);
    EXPECT_EQ(nx(), k);

    // Copies of a Y bar up to the table's 100.
    const int y = Armature.NumFerri;
    while (Armature.NumFerri < f.Capacita()) {
        const int prima = Armature.NumFerri;
        Armature.FerroSel = y;
        Armature.TipoSelezione = "Long";
        w().Invia("Long_Duplica");
        ASSERT_EQ(Armature.NumFerri, prima + 1);
    }
    ASSERT_EQ(Armature.NumFerri, 100);
    const std::size_t segno = ui.messages().size();
    su_barra(true, i);
    w().Invia("Long_Duplica");
    EXPECT_EQ(Armature.NumFerri, 100);
    ASSERT_EQ(ui.messages().size(), segno + 1);
    EXPECT_EQ(ui.messages().back().text, kFerriEsauriti);
    const auto& p = w().Pagina.Ferri();
    w().Comandi.TipoTrascinato = "dir_inf";
    conferma_dialogo();
    muovi(true, p.XPlintoArmX + p.LarghezzaPlinto / 2, -300);
    EXPECT_EQ(Armature.NumFerri, 100);
    EXPECT_EQ(nx(), k);
}

// A Y direction of one bending bar of count 1, the other Y bars deleted: section X-X draws its
// one dot at the column axis, every dot finite.
TEST_F(EditorPlintoPali, UnSoloPuntoAllAsseDelPilastro) {
    esegui();
    auto& f = Armature.Ferri;
    const int y = barra_di("dir_inf", nx() + 1, Armature.NumFerri);
    ASSERT_GT(y, 0);
    const auto [yx, yy] = su_barra(false, y);
    conferma_dialogo("1");
    doppio_clic(false, yx, yy);
    rilascia(false, yx, yy);
    ASSERT_EQ(f.NumFerriGruppo(y), 1);
    while (Armature.NumFerri > y) {
        Armature.FerroSel = Armature.NumFerri;
        Armature.TipoSelezione = "Long";
        w().Invia("Long_Elimina");
    }
    ASSERT_EQ(Armature.NumFerri, y);
    su_barra(false, y);
    premi(false, yx, yy);
    rilascia(false, yx, yy);
    platform::Surface s(400, 300);
    const VistaSezionePlinto v =
        Vista_SezionePlinto(s, w().dati(), Armature, nx(), DirezionePlinto::X, ContestoViste{});
    int sul_fondo = 0;
    for (const auto& d : v.Ferri.Punti)
        if (d.y < v.Livelli.yf + 5 + 3 * kRaggioPuntoPlinto && std::fabs(d.x - v.Livelli.xF) < 1e-9) ++sul_fondo;
    EXPECT_EQ(v.Ferri.Punti.size(), 1u + 6u);
    EXPECT_EQ(sul_fondo, 1);
    for (const auto& c : cerchi(w().Pagina.PicArm3)) EXPECT_TRUE(std::isfinite(c.x) && std::isfinite(c.y));
}

// A seeded sequence of drops, drags, duplications, deletions and dialog edits: after each step
// the X bars are records 1 … NumFerriDirX in the test's own list, each record numbered by its
// row, its length the polyline's (Pythagoras on each leg) and its schedule length that plus the
// anchorages and each end's leg by its code.
TEST_F(EditorPlintoPali, SequenzaCasualeDiModifiche) {
    esegui();
    auto& f = Armature.Ferri;
    struct Barra {
        std::string tipo;
        bool x;
    };
    std::vector<Barra> modello;
    for (int i = 1; i <= Armature.NumFerri; ++i) modello.push_back({rt::trim(f.TipoFerro(i).str()), i <= nx()});
    std::mt19937 caso(11);
    const auto scelta = [&](int n) { return static_cast<int>(caso() % static_cast<unsigned>(n)); };
    const char* tipi[] = {"pie_med", "pie_inf", "dir_inf", "sta_pli"};
    conferma_dialogo();
    for (int passo = 0; passo < 30; ++passo) {
        const int azione = scelta(5), n = Armature.NumFerri;
        std::string cosa;
        if (azione == 0 || n < 3) {
            const bool x = scelta(2) == 0;
            const std::string tipo = tipi[scelta(4)];
            const auto& p = w().Pagina.Ferri();
            const double x0 = x ? p.XPlintoArmX : p.XPlintoArmY, L = x ? p.LarghezzaPlinto : p.ProfonditaPlinto;
            w().Comandi.TipoTrascinato = tipo;
            conferma_dialogo();
            muovi(x, x0 + L * (0.2 + 0.6 * scelta(100) / 100.0), -300 - 80.0 * scelta(10));
            if (x)
                modello.insert(modello.begin() + std::count_if(modello.begin(), modello.end(), [](const Barra& b) { return b.x; }),
                               Barra{tipo, true});
            else
                modello.push_back({tipo, false});
            cosa = "drop " + tipo;
        } else {
            const int i = 1 + scelta(n);
            const bool x = i <= nx();
            const auto [bx, by] = su_barra(x, i);
            ASSERT_EQ(Armature.FerroSel, i) << passo;
            if (azione == 1) {
                w().Invia("Long_Duplica");
                modello.insert(modello.begin() + i, modello[static_cast<std::size_t>(i - 1)]);
                cosa = "duplicate";
            } else if (azione == 2) {
                int tasto = 46;
                pic(x).KeyDown(tasto, 0);
                modello.erase(modello.begin() + (i - 1));
                cosa = "delete";
            } else if (azione == 3) {
                premi(x, bx, by);
                muovi(x, bx + 7, by - 3, vbLeftButton);
                rilascia(x, bx + 7, by - 3);
                cosa = "drag";
            } else {
                conferma_dialogo(std::to_string(1 + scelta(4)).c_str(), "14");
                w().Invia("Long_Modifica");
                cosa = "dialog";
            }
        }
        ASSERT_EQ(Armature.NumFerri, static_cast<int>(modello.size())) << passo << " " << cosa;
        const int k = static_cast<int>(std::count_if(modello.begin(), modello.end(), [](const Barra& b) { return b.x; }));
        ASSERT_EQ(nx(), k) << passo << " " << cosa;
        for (int r = 1; r <= Armature.NumFerri; ++r) {
            const Barra& b = modello[static_cast<std::size_t>(r - 1)];
            EXPECT_EQ(rt::trim(f.TipoFerro(r).str()), b.tipo) << passo << " " << cosa << " row " << r;
            EXPECT_EQ(f.NumPosizione(r), r) << passo << " " << cosa;
            double l = 0;
            for (int v = 2; v <= f.NumVertici(r); ++v)
                l += std::hypot(f.XVertice(r, v) - f.XVertice(r, v - 1), f.YVertice(r, v) - f.YVertice(r, v - 1));
            EXPECT_NEAR(f.LunghezzaFerro(r), l, 1e-6) << passo << " " << cosa << " row " << r;
            double tot = l + f.LancSin(r) + f.LancDes(r);
            const double dxs = std::abs(f.DeltaXSin(r)), dys = std::abs(f.DeltaYSin(r));
            const double dxd = std::abs(f.DeltaXDes(r)), dyd = std::abs(f.DeltaYDes(r));
            if (b.tipo == "sta_pli") {
                tot += dys + dyd;
            } else {
                const int es = static_cast<int>(f.EstremoSin(r)), ed = static_cast<int>(f.EstremoDes(r));
                tot += es == 180 ? dxs : es == 90 || es == 270 ? dys : es == 135 || es == 225 ? std::hypot(dxs, dys)
                       : es == 900 || es == 2700 ? dxs + dys : 0;
                tot += ed == 0 ? dxd : ed == 90 || ed == 270 ? dyd : ed == 45 || ed == 315 ? std::hypot(dxd, dyd)
                       : ed == 90180 || ed == 270180 ? dxd + dyd : 0;
            }
            // A bar whose shape on the sheet gave its cut length keeps that length.
            if (f.RiservaFerro6(r) > 0) tot = f.RiservaFerro6(r);
            const std::string testo = f.TestoFerro(r).str();
            const auto uguale = testo.find('=');
            ASSERT_NE(uguale, std::string::npos) << testo;
            EXPECT_NEAR(std::stod(testo.substr(uguale + 1)), tot, 0.5 + 1e-9) << passo << " " << cosa << " row " << r;
        }
    }
}

}  // namespace
}  // namespace dunor
