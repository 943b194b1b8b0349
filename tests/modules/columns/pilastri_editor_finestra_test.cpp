// The columns' bar editor as the user works it, headless, through the window's own events after a
// run of 4 storeys: a group and a block picked, dragged with snap 5 and ORTHO, stretched from a
// vertex fixed by a double click, nudged by the keys up to every edge of the picture (also
// scrolled down a stack of 40), both popups with their captions and words, Delete, duplication into a full table,
// the snap steps that cannot round, the sections picture lighting the storey under the pointer
// and "Modifica sezione" on it, then "Aggiorna Calcoli" and the bars saved, reopened and saved
// again byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/stato_metodo.h"
#include "common/stato_mouse.h"
#include "common/stato_percorsi.h"
#include "modules/columns/drawings/pilastri_telaio.h"
#include "modules/columns/reinforcement/pilastri_editor.h"
#include "modules/columns/reinforcement/pilastri_file_armatura.h"
#include "platform/ui/menu.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "tests/modules/columns/pilastri_prova.h"
#include "tests/support/popup_sotto_puntatore.h"
#include "tests/support/chiusura_armatura.h"

namespace dunor::testing {
namespace {

namespace fs = std::filesystem;
using std::size_t;

// The nearest multiple of p, ties upward, worked apart from the editor's own snap (which
// rounds in hundredths first).
double multiplo(double v, double p) { return std::floor(v / p + 0.5) * p; }

class EditorFinestraPilastri : public FinestraPilastri {
protected:
    void SetUp() override {
        FinestraPilastri::SetUp();
        apri();
        Metodo.InsArmatureAuto = true;
    }
    void esegui_pilastrata(const std::string& piani = "4") {
        scrivi_pilastrata(piani);
        ASSERT_TRUE(salva("editor.pil"));
        esegui();
        ASSERT_TRUE(w().Risultati().Riuscito);
        ASSERT_TRUE(w().PicArm5.Visible());
    }
    platform::PictureBox& pic() { return w().PicArm5; }
    const TelaioPilastri& t() { return w().PaginaArmatura.Telaio(); }
    // The pointer over the elevation at (x, Y) of the drawing (Y upwards).
    void vai(double x, double Y, int b = 0) { pic().mouse_move(b, 0, static_cast<float>(x), static_cast<float>(-Y)); }
    void premi(double x, double Y, int b = platform::vbLeftButton) {
        vai(x, Y);
        pic().mouse_down(b, 0, static_cast<float>(x), static_cast<float>(-Y));
    }
    void rilascia(double x, double Y, int b = platform::vbLeftButton) {
        pic().mouse_up(b, 0, static_cast<float>(x), static_cast<float>(-Y));
    }
    void clic(double x, double Y) {
        vai(x, Y);
        pic().click_at(static_cast<float>(x), static_cast<float>(-Y));
    }
    void doppio(double x, double Y) {
        vai(x, Y);
        pic().double_click_at(static_cast<float>(x), static_cast<float>(-Y));
    }
    // A right click at (x, Y) with item `voce` chosen from the popup it opens.
    void destro(double x, double Y, const std::string& voce) {
        ui.choose_popup_item(voce);
        premi(x, Y, platform::vbRightButton);
        rilascia(x, Y, platform::vbRightButton);
    }
    void tasto(int k) { pic().press_key(k); }
    void passo(const std::string& testo) { w().txt_snap.SetText(testo); }
    // Storey n's group and where along it a click picks it; a block's middle.
    int gruppo(int n) {
        for (int i = 1; i <= Armature.NumFerri; ++i)
            if (PianoFerro(t(), Armature.Ferri, i) == n) return i;
        return 0;
    }
    double x_gruppo(int i) { return Armature.Ferri.XVertice(i, 1); }
    // A third of the way up, clear of the labels.
    double y_gruppo(int i) { return Armature.Ferri.YVertice(i, 1) + 0.3 * (Armature.Ferri.YVertice(i, 2) - Armature.Ferri.YVertice(i, 1)); }
    void scegli_gruppo(int i) {
        clic(x_gruppo(i), y_gruppo(i));
        ASSERT_EQ(Armature.TipoSelezione, "Long");
        ASSERT_EQ(Armature.FerroSel, i);
    }
    double xm_blocco(int j) { return (Armature.Staffe.XVerticeBlocco(j, 1) + Armature.Staffe.XVerticeBlocco(j, 3)) / 2; }
    double ym_blocco(int j) { return (Armature.Staffe.YVerticeBlocco(j, 1) + Armature.Staffe.YVerticeBlocco(j, 2)) / 2; }
    void scegli_blocco(int j) {
        clic(xm_blocco(j), ym_blocco(j));
        ASSERT_EQ(Armature.TipoSelezione, "Staf");
        ASSERT_EQ(Armature.StaffaSel, j);
    }
    struct Posto {
        std::vector<double> x, y;
        double xf = 0, yf = 0, xp = 0, yp = 0;
    };
    Posto posto(int i) {
        const auto& f = Armature.Ferri;
        Posto q;
        for (int v = 1; v <= f.NumVertici(i); ++v) q.x.push_back(f.XVertice(i, v)), q.y.push_back(f.YVertice(i, v));
        q.xf = f.XEtichettaFi(i), q.yf = f.YEtichettaFi(i), q.xp = f.XEtichettaPos(i), q.yp = f.YEtichettaPos(i);
        return q;
    }
    // Every vertex and both labels of group i moved by (dx, dy) from q.
    void spostato(int i, const Posto& q, double dx, double dy) {
        const auto& f = Armature.Ferri;
        for (int v = 1; v <= f.NumVertici(i); ++v) {
            EXPECT_NEAR(f.XVertice(i, v), q.x[size_t(v - 1)] + dx, 1e-6) << "vertex " << v;
            EXPECT_NEAR(f.YVertice(i, v), q.y[size_t(v - 1)] + dy, 1e-6) << "vertex " << v;
        }
        EXPECT_NEAR(f.XEtichettaFi(i), q.xf + dx, 1e-6);
        EXPECT_NEAR(f.YEtichettaFi(i), q.yf + dy, 1e-6);
        EXPECT_NEAR(f.XEtichettaPos(i), q.xp + dx, 1e-6);
        EXPECT_NEAR(f.YEtichettaPos(i), q.yp + dy, 1e-6);
    }
    // The light-red outlines drawn on p that are not kept in its picture.
    static std::vector<platform::BoxOp> quadrati(const platform::PictureBox& p) {
        std::vector<platform::BoxOp> v;
        for (const auto& op : p.ops())
            if (const auto* b = std::get_if<platform::BoxOp>(&op))
                if (b->color == platform::qb_color(12) && !b->filled && !b->state.persistent) v.push_back(*b);
        return v;
    }
    static bool quadrato_su(const std::vector<platform::BoxOp>& v, double x, double Y) {
        for (const auto& b : v)
            if (std::abs((b.x1 + b.x2) / 2 - x) < 1e-6 && std::abs((b.y1 + b.y2) / 2 + Y) < 1e-6) return true;
        return false;
    }
};

// A group picked enables its buttons; dragged with snap 5 and ORTHO it moves by the snapped
// travel along its dominant component only, drawn over the persistent picture until the release,
// and turning mostly upward brings it back to its start x with both labels; with the snap box
// cleared it follows the pointer. Panel 7 shows where the previous move left the pointer.
TEST_F(EditorFinestraPilastri, GruppoTrascinatoConSnapEOrtho) {
    esegui_pilastrata();
    ASSERT_EQ(w().chkSnap.Value(), platform::vbChecked);
    EXPECT_EQ(TestoPannello(5), "SNAP ON");
    EXPECT_EQ(TestoPannello(6), "ORTHO ON");
    EXPECT_EQ(w().txt_snap.Text(), "5");
    EXPECT_TRUE(w().chkSnap.Visible());
    EXPECT_TRUE(w().txt_snap.Visible());
    const int i = gruppo(2);
    ASSERT_GT(i, 0);
    scegli_gruppo(i);
    auto& barra = w().BarraArmature;
    for (int b : {9, 12, 13, 15, 16, 21, 26}) EXPECT_TRUE(barra.Buttons(b).Enabled()) << b;
    for (int b : {3, 5, 6, 8, 10, 18, 19, 22, 23, 24}) EXPECT_FALSE(barra.Buttons(b).Enabled()) << b;
    const double x0 = x_gruppo(i) + 1.3, y0 = y_gruppo(i) - 0.4;
    vai(x0, y0);
    vai(x0 + 1, y0);
    EXPECT_EQ(TestoPannello(7), rt::format_number(multiplo(x0, 5), "0.0") + "; " + rt::format_number(-multiplo(y0, 5), "0.0"));
    const Posto q = posto(i);
    premi(x0, y0);
    vai(x0 + 12.3, y0 + 3.1, platform::vbLeftButton);
    ASSERT_EQ(w().Editore().stato(), FaseMouse::Trascina);
    EXPECT_FALSE(pic().auto_redraw());
    spostato(i, q, multiplo(x0 + 12.3, 5) - multiplo(x0, 5), 0);
    vai(x0 + 12.3, y0 + 31, platform::vbLeftButton);
    spostato(i, q, 0, multiplo(y0 + 31, 5) - multiplo(y0, 5));
    for (int k = 1; k <= 100; ++k) vai(x0 + 0.37 * k, y0 + 0.11 * k, platform::vbLeftButton);
    vai(x0 + 41, y0 + 2, platform::vbLeftButton);
    rilascia(x0 + 41, y0 + 2);
    EXPECT_EQ(w().Editore().stato(), FaseMouse::Fermo);
    EXPECT_TRUE(pic().auto_redraw());
    const double dx = multiplo(x0 + 41, 5) - multiplo(x0, 5);
    spostato(i, q, dx, 0);
    // No snap: the pointer's own travel.
    w().chkSnap.click();
    EXPECT_EQ(TestoPannello(5), "SNAP OFF");
    EXPECT_FALSE(w().txt_snap.Enabled());
    const Posto r = posto(i);
    const float xa = static_cast<float>(x_gruppo(i)), ya = static_cast<float>(y_gruppo(i));
    premi(xa, ya);
    vai(xa + 12.3f, ya + 0.5f, platform::vbLeftButton);
    rilascia(xa + 12.3f, ya + 0.5f);
    spostato(i, r, static_cast<double>(xa + 12.3f) - static_cast<double>(xa), 0);
    // The keys move by 1 without the snap.
    tasto(kTastoSu);
    spostato(i, r, static_cast<double>(xa + 12.3f) - static_cast<double>(xa), 1);
}

// A block's start fixed by a double click: its two squares (vertex 1 and its companion on the
// other leg) stay on the screen; a drag of its end then moves vertices 2 and 4 by the pointer's
// rise only, the start staying. A click clears the fixed vertex: the next drag moves the whole
// block with its labels. A group stretched from its foot keeps the foot. A double click on empty
// space fixes nothing and changes nothing.
TEST_F(EditorFinestraPilastri, StiramentoDaUnVerticeFisso) {
    esegui_pilastrata();
    auto& s = Armature.Staffe;
    const int j = BloccoCentralePiano(Armature, t(), 2);
    ASSERT_GT(j, 0);
    scegli_blocco(j);
    const double x1 = s.XVerticeBlocco(j, 1), y1 = s.YVerticeBlocco(j, 1), x3 = s.XVerticeBlocco(j, 3);
    const double y2 = s.YVerticeBlocco(j, 2), y4 = s.YVerticeBlocco(j, 4), x2 = s.XVerticeBlocco(j, 2);
    doppio(x1, y1);
    ASSERT_EQ(w().Editore().VerticeFisso, 1);
    const auto q = quadrati(pic());
    EXPECT_TRUE(quadrato_su(q, x1, y1));
    EXPECT_TRUE(quadrato_su(q, x3, y1));
    for (const auto& b : q) EXPECT_NEAR(b.x2 - b.x1, 6 * w().PaginaArmatura.ScalaPixelFe(), 1e-9);
    premi(x2, y2);
    vai(x2 + 40, y2 + 20, platform::vbLeftButton);
    rilascia(x2 + 40, y2 + 20);
    EXPECT_NEAR(s.YVerticeBlocco(j, 2), y2 + 20, 1e-9);
    EXPECT_NEAR(s.YVerticeBlocco(j, 4), y4 + 20, 1e-9);
    EXPECT_DOUBLE_EQ(s.XVerticeBlocco(j, 2), x2);
    EXPECT_DOUBLE_EQ(s.YVerticeBlocco(j, 1), y1);
    EXPECT_DOUBLE_EQ(s.XVerticeBlocco(j, 1), x1);
    EXPECT_NEAR(s.Lbloc(j), y2 + 20 - y1, 1e-9);
    // The click clears it: the whole block and its labels follow.
    scegli_blocco(j);
    EXPECT_EQ(w().Editore().VerticeFisso, 0);
    const double xe = s.XEtichettaBlocco(j), ye = s.YEtichettaBlocco(j), yp = s.YEtichettaPosBlocco(j);
    const double ym = ym_blocco(j), yv1 = s.YVerticeBlocco(j, 1);
    premi(xm_blocco(j), ym);
    vai(xm_blocco(j), ym - 10, platform::vbLeftButton);
    rilascia(xm_blocco(j), ym - 10);
    EXPECT_NEAR(s.YVerticeBlocco(j, 1), yv1 - 10, 1e-9);
    EXPECT_NEAR(s.YEtichettaBlocco(j), ye - 10, 1e-9);
    EXPECT_NEAR(s.YEtichettaPosBlocco(j), yp - 10, 1e-9);
    EXPECT_DOUBLE_EQ(s.XEtichettaBlocco(j), xe);
    // A group stretched upward from its foot.
    const int i = gruppo(3);
    auto& f = Armature.Ferri;
    scegli_gruppo(i);
    const double fx = f.XVertice(i, 1), fy = f.YVertice(i, 1), tx = f.XVertice(i, 2), ty = f.YVertice(i, 2);
    doppio(fx, fy);
    ASSERT_EQ(w().Editore().VerticeFisso, 1);
    EXPECT_TRUE(quadrato_su(quadrati(pic()), fx, fy));
    premi(tx, ty);
    vai(tx, ty + 25, platform::vbLeftButton);
    rilascia(tx, ty + 25);
    EXPECT_NEAR(f.YVertice(i, 2), ty + 25, 1e-9);
    EXPECT_DOUBLE_EQ(f.YVertice(i, 1), fy);
    EXPECT_DOUBLE_EQ(f.XVertice(i, 1), fx);
    // Empty space.
    const auto prima = posto(i);
    doppio(pic().scale_left() + 5, -pic().scale_top() - 30);
    EXPECT_EQ(w().Editore().VerticeFisso, 0);
    EXPECT_TRUE(Armature.TipoSelezione.empty());
    spostato(i, prima, 0, 0);
}

// The arrow keys move the selection by the snap step; at each edge of the picture (the labels'
// room kept at the right and at the bottom) the key is refused and nothing moves; nothing hangs.
// The edges follow the scroll: with the elevation scrolled down to storey 1 of 40, the storey's
// group goes down by the step.
TEST_F(EditorFinestraPilastri, TastiFinoAiBordi) {
    esegui_pilastrata();
    const int i = gruppo(2);
    scegli_gruppo(i);
    const Posto q = posto(i);
    tasto(kTastoSu);
    spostato(i, q, 0, 5);
    tasto(kTastoGiu);
    tasto(kTastoDestra);
    spostato(i, q, 5, 0);
    tasto(kTastoSinistra);
    spostato(i, q, 0, 0);
    EXPECT_EQ(Armature.TipoSelezione, "Long");
    passo("50");
    vai(x_gruppo(i), y_gruppo(i));
    const auto& f = Armature.Ferri;
    const double c = pic().font().size * w().PaginaArmatura.ScalaPixelFe();
    const double sl = pic().scale_left(), sw = pic().scale_width(), st = pic().scale_top(), sh = pic().scale_height();
    struct Bordo {
        int tasto;
        double dx, dy;
    };
    for (const Bordo& b : {Bordo{kTastoSinistra, -50, 0}, Bordo{kTastoDestra, 50, 0}, Bordo{kTastoSu, 0, 50},
                           Bordo{kTastoGiu, 0, -50}}) {
        SCOPED_TRACE(b.tasto);
        int premuti = 0;
        for (; premuti < 400; ++premuti) {
            const Posto p = posto(i);
            tasto(b.tasto);
            if (std::abs(f.XVertice(i, 1) - p.x[0]) + std::abs(f.YVertice(i, 1) - p.y[0]) == 0) {
                spostato(i, p, 0, 0);
                break;
            }
            spostato(i, p, b.dx, b.dy);
        }
        ASSERT_LT(premuti, 400);
        // Refused by the first vertex or by the count label, whichever is past the edge.
        const double x = f.XVertice(i, 1), y = f.YVertice(i, 1), xe = f.XEtichettaFi(i), ye = f.YEtichettaFi(i);
        if (b.tasto == kTastoSinistra) { EXPECT_TRUE(x < sl || xe < sl); }
        if (b.tasto == kTastoDestra) { EXPECT_TRUE(x > sl + sw - 6 * c || xe > sl + sw - 6 * c); }
        if (b.tasto == kTastoSu) { EXPECT_TRUE(y > -st || ye > -st); }
        if (b.tasto == kTastoGiu) { EXPECT_TRUE(y < -st - 2 * sh + 2 * c || ye < -st - 2 * sh + 2 * c); }
    }
}

TEST_F(EditorFinestraPilastri, TastiSullaVistaScorsa) {
    // Light floors, so that forty storeys stay within the largest section.
    scrivi_pilastrata("40");
    scrivi(kPiCaricoStrutturale, "2000");
    scrivi(kPiCaricoNonStrutturale, "1000");
    scrivi(kPiCaricoVariabile, "1000");
    ASSERT_TRUE(salva("editor.pil"));
    esegui();
    ASSERT_TRUE(w().Risultati().Riuscito);
    const int i = gruppo(1);
    // Below twice the picture's height from the stack's top: only the scroll brings it in reach.
    ASSERT_LT(Armature.Ferri.YVertice(i, 1), -2 * pic().scale_height());
    const double cima = -y_gruppo(i) - pic().scale_height() / 2;
    w().VScroll5.SetValue(std::clamp(static_cast<int>(cima / t().AltezzaTotale * 100), 0, 100));
    const double st = pic().scale_top();
    ASSERT_GT(-y_gruppo(i), st);
    ASSERT_LT(-y_gruppo(i), st + pic().scale_height());
    scegli_gruppo(i);
    const Posto q = posto(i);
    tasto(kTastoGiu);
    spostato(i, q, 0, -5);
}

// Right button on a group: "PopUp_Long" at the pointer with the columns' items ("Allinea alla
// base...", "Duplica ferro"), whose words act; on a block "PopUp_Staffe" with "Allinea al filo
// delle travi..." and "Duplica gruppo staffe". Afterwards "Proprietà" is back, the copy items hidden.
TEST_F(EditorFinestraPilastri, PopupDiGruppoEBlocco) {
    esegui_pilastrata();
    auto& f = Armature.Ferri;
    const int i = gruppo(2);
    const int fi = f.Diametro(i);
    destro(x_gruppo(i), y_gruppo(i), "PU_Long_AumentaFi");
    EXPECT_EQ(ui.popups().back(), "PopUp_Long");
    EXPECT_TRUE(PopupSottoIlPuntatore(ui, pic(), x_gruppo(i), -y_gruppo(i)));
    EXPECT_EQ(f.Diametro(i), fi + 2);
    const auto voce = [&](const char* nome) -> platform::Menu& { return dunor().control<platform::Menu>(nome); };
    EXPECT_EQ(voce("PU_Long_AllineaAssiPil").Caption(), "Allinea alla base...");
    EXPECT_FALSE(voce("PU_Long_AllineaRampa").Visible());
    EXPECT_FALSE(voce("PU_Long_CentraAppog").Visible());
    EXPECT_FALSE(voce("PU_Long_Copia").Visible());
    EXPECT_TRUE(voce("PU_Long_Modifica").Visible());
    // "Proprietà" is not offered while the menu shows.
    ui.choose_popup_item("PU_Long_Modifica");
    premi(x_gruppo(i), y_gruppo(i), platform::vbRightButton);
    EXPECT_THROW(rilascia(x_gruppo(i), y_gruppo(i), platform::vbRightButton), platform::UiError);
    // "Duplica ferro": the copy 150 cm to the right in the next slot, the following groups one
    // slot up with the slots' numbers.
    const int nf = Armature.NumFerri;
    const double x = x_gruppo(i);
    destro(x_gruppo(i), y_gruppo(i), "PU_Long_Copia");
    ASSERT_EQ(Armature.NumFerri, nf + 1);
    EXPECT_DOUBLE_EQ(f.XVertice(i + 1, 1), x + 150);
    for (int k = 1; k <= Armature.NumFerri; ++k) EXPECT_EQ(f.NumPosizione(k), k);
    EXPECT_EQ(Armature.FerroSel, 0);
    EXPECT_FALSE(voce("PU_Long_Copia").Visible());
    // "Allinea alla base...": the copy moved up by a drag goes back to its storey's foot.
    scegli_gruppo(i + 1);
    premi(x_gruppo(i + 1), y_gruppo(i + 1));
    vai(x_gruppo(i + 1), y_gruppo(i + 1) + 20, platform::vbLeftButton);
    rilascia(x_gruppo(i + 1), y_gruppo(i + 1));
    ASSERT_NEAR(f.YVertice(i + 1, 1), t().Piede[2] + 20, 1e-9);
    destro(x_gruppo(i + 1), y_gruppo(i + 1), "PU_Long_AllineaAssiPil");
    EXPECT_DOUBLE_EQ(f.YVertice(i + 1, 1), t().Piede[2]);

    auto& s = Armature.Staffe;
    const int j = BloccoCentralePiano(Armature, t(), 3);
    const double passo_j = s.PasBloc(j);
    destro(xm_blocco(j), ym_blocco(j), "PU_Staf_AumentaPasso");
    EXPECT_EQ(ui.popups().back(), "PopUp_Staffe");
    EXPECT_DOUBLE_EQ(s.PasBloc(j), passo_j + 1);
    EXPECT_EQ(voce("PU_Staf_AllineaFiloPil").Caption(), "Allinea al filo delle travi...");
    EXPECT_FALSE(voce("PU_Staf_Duplica").Visible());
    EXPECT_FALSE(voce("PU_Staf_VisPos").Visible());
    EXPECT_TRUE(voce("PU_Staf_Modifica").Visible());
    const int ns = Armature.NumStaffe;
    destro(xm_blocco(j), ym_blocco(j), "PU_Staf_Duplica");
    ASSERT_EQ(Armature.NumStaffe, ns + 1);
    EXPECT_DOUBLE_EQ(s.XVerticeBlocco(j + 1, 1), s.XVerticeBlocco(j, 1) + 150);
    // "Visualizza posizione staffa" switches the blocks' position labels, the view drawn again.
    const int mostra = s.MostraPosStaf(1);
    destro(xm_blocco(j), ym_blocco(j), "PU_Staf_VisPos");
    EXPECT_NE(s.MostraPosStaf(1), mostra);
    EXPECT_TRUE(pic().auto_redraw());
}

// Delete: a storey's only group stays; its central block goes, the status bar saying at once
// that the storey has no central stirrups, and "Aggiorna Calcoli" finds it too. A block
// duplicated into a full table (50 blocks) is refused on the status bar, nothing changed.
TEST_F(EditorFinestraPilastri, CancEDuplicaInTabellaPiena) {
    esegui_pilastrata();
    const int nf = Armature.NumFerri;
    scegli_gruppo(gruppo(2));
    tasto(kTastoCanc);
    EXPECT_EQ(Armature.NumFerri, nf);
    const int j = BloccoCentralePiano(Armature, t(), 3);
    scegli_blocco(j);
    const int ns = Armature.NumStaffe;
    tasto(kTastoCanc);
    EXPECT_EQ(Armature.NumStaffe, ns - 1);
    EXPECT_EQ(Armature.StaffaSel, 0);
    EXPECT_EQ(TestoPannello(4), "Livello 3 senza staffe nella zona centrale.");
    const std::size_t m = messaggi().size();
    w().BarraArmature.click_button(28);
    ASSERT_GT(messaggi().size(), m);
    EXPECT_NE(messaggi()[m].find("Staffe assenti al livello 3\xC2\xB0 (zona centrale)."), std::string::npos)
        << messaggi()[m];

    const int k = BloccoCentralePiano(Armature, t(), 2);
    for (int volte = 0; Armature.NumStaffe < Armature.Staffe.Capacita() && volte < 60; ++volte) {
        scegli_blocco(k);
        w().BarraArmature.click_button(26);
    }
    ASSERT_EQ(Armature.NumStaffe, 50);
    scegli_blocco(k);
    destro(xm_blocco(k), ym_blocco(k), "PU_Staf_Duplica");
    EXPECT_EQ(Armature.NumStaffe, 50);
    EXPECT_EQ(TestoPannello(4), kTabellaPienaPilastri);
    EXPECT_EQ(w().UltimoRifiuto(), kTabellaPienaPilastri);
}

// The snap step as typed: 0,001 rounds with the hundredth (never by 0), "abc" and 0 empty the box
// and round with 1; the keys then move by that step.
TEST_F(EditorFinestraPilastri, PassiDiSnapNonValidi) {
    esegui_pilastrata();
    struct Caso {
        const char* testo;
        double x, y, xa, ya;
        const char* resta;
    };
    const std::string millesimo = "0" + std::string(1, rt::decimal_separator()) + "001";
    for (const Caso& c : {Caso{millesimo.c_str(), 123.456, -300.123, 123.46, -300.12, millesimo.c_str()},
                          Caso{"abc", 123.456, -300.7, 123, -301, ""}, Caso{"0", 123.5, -300.5, 124, -300, ""}}) {
        SCOPED_TRACE(c.testo);
        passo(c.testo);
        vai(c.x, c.y);
        EXPECT_NEAR(Mouse.XCursore, c.xa, 1e-6);
        EXPECT_NEAR(Mouse.YCursore, c.ya, 1e-6);
        EXPECT_EQ(w().txt_snap.Text(), c.resta);
        EXPECT_TRUE(std::isfinite(Mouse.PassoSnap));
    }
    // The box takes digits and one separator, never the minus.
    passo("");
    w().txt_snap.SetFocus();
    w().type("2-,5,");
    EXPECT_EQ(w().txt_snap.Text(), "2" + std::string(1, rt::decimal_separator()) + "5");
}

// The sections picture: the storey under the pointer outlined in light red, the others in blue,
// not kept in the picture; the right button on storey 2 offers "Modifica sezione", which opens
// the dialog on that storey's base and height and takes what it gives.
TEST_F(EditorFinestraPilastri, SezioneAccesaEModificaSezione) {
    esegui_pilastrata();
    auto& p1 = w().PicArm1;
    const SezioniPilastri& z = w().PaginaArmatura.Sezioni();
    const RiquadroSezionePilastri r = RiquadroSezione(z, w().Risultati(), 2);
    const double xc = (r.x1 + r.x2) / 2, yc = (r.y1 + r.y2) / 2;
    p1.mouse_move(0, 0, static_cast<float>(xc), static_cast<float>(-yc));
    EXPECT_EQ(w().PianoSezioneAcceso(), 2);
    int rossi = 0, blu = 0;
    for (const auto& op : p1.ops())
        if (const auto* b = std::get_if<platform::BoxOp>(&op); b && !b->state.persistent && !b->filled) {
            if (b->color == platform::qb_color(12)) {
                ++rossi;
                EXPECT_DOUBLE_EQ(b->x1, r.x1);
                EXPECT_DOUBLE_EQ(-b->y2, r.y2);
            }
            blu += b->color == platform::qb_color(1);
        }
    EXPECT_EQ(rossi, 1);
    EXPECT_EQ(blu, 3);
    // The edge belongs to the box; away from every box nothing is lit.
    p1.mouse_move(0, 0, static_cast<float>(r.x1), static_cast<float>(-yc));
    EXPECT_EQ(w().PianoSezioneAcceso(), 2);
    p1.mouse_move(0, 0, static_cast<float>(r.x2 + 40), static_cast<float>(-yc));
    EXPECT_EQ(w().PianoSezioneAcceso(), 0);

    double base = 0, altezza = 0;
    int aperture = 0;
    w().DialogoSezione = [&](double& b, double& h) {
        ++aperture;
        base = b, altezza = h;
        b = b + 10;
        return true;
    };
    const double B2 = w().Risultati().BaseSez[2], H2 = w().Risultati().AltezzaSez[2];
    ui.choose_popup_item("PU_ModificaSez");
    p1.mouse_move(0, 0, static_cast<float>(xc), static_cast<float>(-yc));
    p1.mouse_up(platform::vbRightButton, 0, static_cast<float>(xc), static_cast<float>(-yc));
    EXPECT_EQ(ui.popups().back(), "PopUp_Sez");
    EXPECT_TRUE(PopupSottoIlPuntatore(ui, p1, xc, -yc));
    ASSERT_EQ(aperture, 1);
    EXPECT_DOUBLE_EQ(base, B2);
    EXPECT_DOUBLE_EQ(altezza, H2);
    EXPECT_EQ(w().PianoSezioneAcceso(), 2);
    EXPECT_DOUBLE_EQ(w().Risultati().BaseSez[2], B2 + 10);
    EXPECT_DOUBLE_EQ(w().Risultati().AltezzaSez[2], H2);
    // A left release away from the sections selects none, and opens nothing.
    p1.mouse_up(platform::vbLeftButton, 0, static_cast<float>(r.x2 + 40), static_cast<float>(-yc));
    EXPECT_TRUE(Armature.TipoSelezione.empty());
    EXPECT_EQ(aperture, 1);
}

// A storey's bars raised from ø12 to ø14 from the popup after a run, "Aggiorna Calcoli", "Salva
// Come", "Chiudi Modulo": the question every bar editor asks; Annulla keeps the window and writes
// nothing, Sì writes the ".arm" with the ø14 beside the project and closes. A run and its
// re-check alone are no edit: nothing is asked for them.
TEST_F(EditorFinestraPilastri, FerriModificatiChiestiAllaChiusura) {
    esegui_pilastrata();
    w().BarraArmature.click_button(28);
    EXPECT_FALSE(w().ArmatureDaSalvare());
    const int i = gruppo(3);
    ASSERT_GT(i, 0);
    ASSERT_EQ(Armature.Ferri.Diametro(i), 12);
    scegli_gruppo(i);
    destro(x_gruppo(i), y_gruppo(i), "PU_Long_AumentaFi");
    ASSERT_EQ(Armature.Ferri.Diametro(i), 14);
    w().BarraArmature.click_button(28);
    ASSERT_TRUE(salva("chiusura.pil"));
    const fs::path arm = lavori() / "chiusura.arm";
    ASSERT_FALSE(fs::exists(arm));
    ASSERT_NO_FATAL_FAILURE(testing::ChiudiConArmaturaModificata(ui, [&] { dunor().MNU_File_ChiudiMod.click(); }, arm));
    Armature.Ferri.Diametro(i) = 0;
    const EsitoCaricaArmatura letto = CaricaArmaturaPilastri(arm);
    ASSERT_TRUE(letto.caricato) << letto.messaggio;
    EXPECT_EQ(Armature.Ferri.Diametro(i), 14);
}

// The whole path: edits by the mouse, "Aggiorna Calcoli" over them, the bars saved; the project
// reopened and run again, the saved bars loaded and saved again byte for byte.
TEST_F(EditorFinestraPilastri, AggiornaCalcoliESalvataggioIdentico) {
    esegui_pilastrata();
    const int i = gruppo(3);
    scegli_gruppo(i);
    premi(x_gruppo(i), y_gruppo(i));
    vai(x_gruppo(i) + 30, y_gruppo(i), platform::vbLeftButton);
    rilascia(x_gruppo(i) + 30, y_gruppo(i));
    destro(x_gruppo(i), y_gruppo(i), "PU_Long_AumentaFi");
    const int fi = Armature.Ferri.Diametro(i);
    EXPECT_TRUE(w().RelazioneNonAggiornata());
    w().BarraArmature.click_button(28);
    ASSERT_TRUE(w().UltimaRelazione().Salvata);
    EXPECT_FALSE(w().RelazioneNonAggiornata());
    w().BarraArmature.click_button(2);
    const fs::path arm = lavori() / "editor.arm";
    ASSERT_TRUE(fs::exists(arm));
    const std::string prima = leggi(arm);
    ASSERT_TRUE(riapri("editor.pil"));
    esegui();
    ASSERT_TRUE(w().Risultati().Riuscito);
    EXPECT_NE(Armature.Ferri.Diametro(i), fi);
    w().BarraArmature.click_button(1);
    EXPECT_EQ(Armature.Ferri.Diametro(i), fi);
    w().BarraArmature.click_button(2);
    EXPECT_EQ(leggi(arm), prima);
}

}  // namespace
}  // namespace dunor::testing
