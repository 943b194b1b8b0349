// The footing's result screen as a user meets it after a run, headless: rigid and flexible
// footings by limit states and allowable stresses, the two reinforcement views with the bars of
// each direction and the lengths their schedule texts show, the section scale, a scrolled view
// redrawn, the report's four bitmaps, and input that leaves little room for the bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <variant>

#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/drawing/contesto_viste.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_modulo.h"
#include "common/stato_vista.h"
#include "common/plinto/reinforcement/plinto_ferri.h"
#include "runtime/text.h"
#include "tests/common/bars/etichette_prova.h"
#include "tests/modules/spread_footing/plinto_prova.h"
#include "platform/pending_pictures.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;
using testing::FinestraPlinto;

int Testi(const platform::Surface& s, const std::string& t) {
    int n = 0;
    for (const auto& op : s.ops())
        if (const auto* x = std::get_if<platform::TextOp>(&op); x && rt::trim(x->text) == rt::trim(t)) ++n;
    return n;
}

// The length a bar's schedule shows, worked out from its record alone: the polyline by
// Pythagoras, the straight anchorages, and each end's leg as its code draws it (a hoop: the
// sizes of its Y extensions).
// A bar's schedule length: the cut length its shape on the sheet gave it, else its build rule.
double LunghezzaAttesa(const FerriLongTab& f, int i) {
    if (f.RiservaFerro6(i) > 0) return f.RiservaFerro6(i);
    double l = f.LancSin(i) + f.LancDes(i);
    for (int v = 2; v <= f.NumVertici(i); ++v)
        l += std::hypot(f.XVertice(i, v) - f.XVertice(i, v - 1), f.YVertice(i, v) - f.YVertice(i, v - 1));
    if (rt::trim(f.TipoFerro(i).str()) == "sta_pli") return l + std::abs(f.DeltaYSin(i)) + std::abs(f.DeltaYDes(i));
    auto gamba = [](double c, double dx, double dy, bool inizio) {
        const double ax = std::abs(dx), ay = std::abs(dy);
        if (c == (inizio ? 180 : 0)) return ax;
        if (c == 90 || c == 270) return ay;
        if (c == (inizio ? 135 : 45) || c == (inizio ? 225 : 315)) return std::hypot(dx, dy);
        if (c == (inizio ? 900 : 90180) || c == (inizio ? 2700 : 270180)) return ax + ay;
        return 0.0;
    };
    return l + gamba(f.EstremoSin(i), f.DeltaXSin(i), f.DeltaYSin(i), true) +
           gamba(f.EstremoDes(i), f.DeltaXDes(i), f.DeltaYDes(i), false);
}

class RisultatiPlintoFinestra : public FinestraPlinto {
protected:
    void esegui() { dunor().BarraStrum.click_button(27); }
    PaginaRisultatiPlinto& pagina() { return w().Pagina; }

    // The screen after a good run: both views shown and framed, each direction's bars in its own
    // view with the schedule text of its own record, the X records first as the design texts
    // order them.
    void verifica_schermata() {
        const RisultatiPlinto& r = w().risultati();
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        ASSERT_TRUE(r.Progetto.Riuscito) << r.Progetto.Messaggio;
        auto& p = pagina();
        EXPECT_FALSE(w().SSTab1.Visible());
        for (platform::PictureBox* pic : {&p.PicArm0, &p.PicArm1, &p.PicArm2, &p.PicArm3, &p.PicArm4, &p.PicArm5,
                                          &p.PicArm6})
            EXPECT_TRUE(pic->Visible()) << pic->Name();
        EXPECT_FALSE(p.Pic1.Visible());
        EXPECT_EQ(Testi(p.PicArm5, "Armatura Sez. X-X"), 1);
        EXPECT_EQ(Testi(p.PicArm6, "Armatura Sez. Y-Y"), 1);
        EXPECT_EQ(Testi(p.PicArm2, "Armature disponibili"), 1);
        // The reinforcement screen's button down, the report and drawings waiting for the re-check.
        ASSERT_NE(PulsanteBarraStrum(29), nullptr);
        EXPECT_EQ(PulsanteBarraStrum(29)->Value(), platform::tbrPressed);
        EXPECT_EQ(PulsanteBarraStrum(29)->ToolTipText(), "Chiudi Armatura");
        EXPECT_TRUE(PulsanteBarraStrum(28)->Enabled());
        EXPECT_FALSE(PulsanteBarraStrum(30)->Enabled());
        EXPECT_FALSE(PulsanteBarraStrum(31)->Enabled());
        EXPECT_TRUE(dunor().MNU_Vista_Arm.Checked());
        EXPECT_FALSE(dunor().MNU_Vista_Diagram.Checked());

        const auto& a = Armature;
        const auto& f = a.Ferri;
        const int nx = p.Ferri().NumFerriDirX;
        const ProgettoPlinto& g = r.Progetto;
        const int gx = g.ArmFlessioneX.find('+') == std::string::npos ? 1 : 2;
        const int gy = g.ArmFlessioneY.find('+') == std::string::npos ? 1 : 2;
        // The bent bars one record a group: they lie at different places on the faces.
        const auto gruppi = [&](const std::string& testo, double lato, double pil) {
            if (testo.empty()) return 0;
            const auto k = GruppiPiegatiPlinto(std::stoi(testo), g.AltezzaRisega > lato / 2 - pil / 2).size();
            return std::max(1, static_cast<int>(k));
        };
        const DatiPlinto& d = w().dati();
        const int px = gruppi(g.TestoPiegatiX, d.LarghezzaPlinto, d.LarghezzaPilastro);
        const int py = gruppi(g.TestoPiegatiY, d.ProfonditaPlinto, d.ProfonditaPilastro);
        EXPECT_EQ(nx, gx + px + (g.ArmStaffeX.empty() ? 0 : 1));
        EXPECT_EQ(a.NumFerri - nx, gy + py + (g.ArmStaffeY.empty() ? 0 : 1));
        EXPECT_EQ(a.NumStaffe, 1);
        for (int i = 1; i <= a.NumFerri; ++i) {
            SCOPED_TRACE("bar " + std::to_string(i) + " " + f.TipoFerro(i).str());
            const bool x = i <= nx;
            const double lato = x ? w().dati().LarghezzaPlinto : w().dati().ProfonditaPlinto;
            const std::string tipo = rt::trim(f.TipoFerro(i).str());
            if (tipo == "dir_inf") {
                // Between the covers less the bend (radius 2) of each hook, as the sheet draws it.
                EXPECT_NEAR(f.XVertice(i, 2) - f.XVertice(i, 1), lato - 2 * w().dati().Copriferro - 2 * 2, 1e-9);
            }
            const std::string testo = rt::trim(f.TestoFerro(i).str());
            const std::string atteso = std::to_string(f.NumFerriGruppo(i)) + std::string(rt::kDiameterSign) +
                                       std::to_string(f.Diametro(i)) + "   L=" +
                                       std::to_string(std::lround(LunghezzaAttesa(f, i)));
            EXPECT_EQ(testo, atteso);
            // Shown in its own direction's view only.
            EXPECT_GE(Testi(x ? p.PicArm5 : p.PicArm6, testo), 1);
            if (Testi(x ? p.PicArm6 : p.PicArm5, testo) > 0) {
                // The same text may stand for a bar of the other direction too.
                bool gemello = false;
                for (int j = 1; j <= a.NumFerri; ++j)
                    gemello |= (j <= nx) != x && rt::trim(f.TestoFerro(j).str()) == testo;
                EXPECT_TRUE(gemello);
            }
        }
    }

    // Finite vertices and sound lengths for every bar laid; a run that could not design says why.
    void verifica_barre() {
        const RisultatiPlinto& r = w().risultati();
        if (!r.Riuscito || !r.Progetto.Riuscito) {
            EXPECT_FALSE(r.Riuscito ? r.Progetto.Messaggio.empty() : r.Messaggio.empty());
            return;
        }
        const auto& f = Armature.Ferri;
        ASSERT_GT(Armature.NumFerri, 0);
        for (int i = 1; i <= Armature.NumFerri; ++i) {
            for (int v = 1; v <= f.NumVertici(i); ++v)
                EXPECT_TRUE(std::isfinite(f.XVertice(i, v)) && std::isfinite(f.YVertice(i, v))) << i << " " << v;
            const double l = LunghezzaAttesa(f, i);
            EXPECT_TRUE(std::isfinite(l) && l > 0) << i;
            EXPECT_EQ(f.TestoFerro(i).str().find("nan"), std::string::npos) << i;
        }
    }
};

// A flexible and a rigid footing, by limit states and by allowable stresses: the run lays out
// the result screen and the reinforcement screen shows both views with their bars and lengths.
TEST_F(RisultatiPlintoFinestra, RigidAndFlexibleFootingsByBothMethods) {
    apri();
    for (const bool ta : {false, true}) {
        ai_dati();
        if (ta) dunor().OpzTA.click();
        for (const char* altezza : {"60", "100"}) {
            SCOPED_TRACE(std::string(ta ? "T.A. " : "S.L. ") + "H " + altezza);
            scrivi(kPlAltezzaPlinto, altezza, 1);
            esegui();
            verifica_schermata();
            // The default footing (200 × 200, column 40 × 40) has 80 cm overhangs.
            EXPECT_EQ(w().risultati().Progetto.Rigido, std::string(altezza) == "100");
            if (HasFailure()) return;
        }
    }
}

// A footing 300 × 150 with a blinding projection of 10: both reinforcement views are scaled on
// 300 + 20 + 50 = 370 across, one scale for both axes; the sections share it.
// Both bar views open at their origin with every bar and label in sight under the title band,
// none on another text or a bar line; each view runs up to its scroll bar.
TEST_F(RisultatiPlintoFinestra, LeVisteDeiFerriApronoAllOrigineELibere) {
    apri();
    esegui();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    auto& p = pagina();
    const int nx = p.Ferri().NumFerriDirX;
    for (const bool x : {true, false}) {
        platform::PictureBox& pic = x ? p.PicArm5 : p.PicArm6;
        const platform::Control& scroll = x ? static_cast<platform::Control&>(p.VScroll5) : p.VScroll6;
        SCOPED_TRACE(pic.Name());
        EXPECT_DOUBLE_EQ(pic.scale_top(), 0);
        std::vector<SegmentoFoglio> barre;
        const double band = 19 * pic.scale_height() / pic.height_pixels();
        for (int i = x ? 1 : nx + 1; i <= (x ? nx : Armature.NumFerri); ++i)
            for (int k = 1; k <= Armature.Ferri.NumVertici(i); ++k) {
                // Y upwards: below the band is below -band.
                EXPECT_LT(Armature.Ferri.YVertice(i, k), -band) << "bar " << i << " under the title band";
                if (k > 1)
                    barre.push_back({Armature.Ferri.XVertice(i, k - 1), Armature.Ferri.YVertice(i, k - 1),
                                     Armature.Ferri.XVertice(i, k), Armature.Ferri.YVertice(i, k), false});
            }
        const std::vector<std::string> d = etichette_test::DifettiVista(pic, barre);
        EXPECT_TRUE(d.empty()) << etichette_test::Elenco(d);
        // No empty gutter between the view and its scroll bar.
        EXPECT_LE(scroll.left_twips() - (pic.left_twips() + pic.width_twips()), 5 * 15);
        if (const char* dir = etichette_test::CartellaFoto())
            pic.save_png((fs::path(dir) / (x ? "plinto-ferri-xx.png" : "plinto-ferri-yy.png")).string());
    }
}

// A record far down its view (moved there as the editor drags it) is still reached: the scroll
// bar at its end shows the record's lowest vertex inside the view.
TEST_F(RisultatiPlintoFinestra, TheScrollRangeReachesTheLowestRecord) {
    apri();
    esegui();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    auto& p = pagina();
    const int nx = p.Ferri().NumFerriDirX;
    ASSERT_GE(nx, 1);
    auto& f = Armature.Ferri;
    const double h = p.PicArm5.scale_height(), giu = 4 * h;
    for (int k = 1; k <= f.NumVertici(nx); ++k) f.YVertice(nx, k) -= giu;
    f.YEtichettaPos(nx) -= giu;
    f.YEtichettaFi(nx) -= giu;
    p.RidisegnaFerri();
    double fondo = 0;
    for (int k = 1; k <= f.NumVertici(nx); ++k) fondo = std::min(fondo, f.YVertice(nx, k));
    ASSERT_LT(fondo, -3 * h);
    // A value of 100 scrolls one view height: at the end the view's bottom is at -(top + h).
    p.VScroll5.SetValue(p.VScroll5.Max());
    EXPECT_DOUBLE_EQ(p.PicArm5.scale_top(), p.VScroll5.Max() / 100.0 * h);
    EXPECT_GT(fondo, -(p.PicArm5.scale_top() + h));
    EXPECT_LT(fondo, -p.PicArm5.scale_top());
    // The other view keeps the range it had: its records did not move.
    EXPECT_EQ(p.VScroll6.Max(), 100);
    // A new run opens both views at their origin again, scroll bars at their top.
    p.VScroll6.SetValue(50);
    esegui();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    for (const platform::PictureBox* pic : {&p.PicArm5, &p.PicArm6}) EXPECT_DOUBLE_EQ(pic->scale_top(), 0) << pic->Name();
    EXPECT_EQ(p.VScroll5.Value(), 0);
    EXPECT_EQ(p.VScroll6.Value(), 0);
}

TEST_F(RisultatiPlintoFinestra, SectionScaleOfBothViews) {
    apri();
    scrivi(kPlLarghezzaPlinto, "300", 1);
    scrivi(kPlProfonditaPlinto, "150", 1);
    scrivi(kPlSporgenzaMagrone, "10", 1);
    esegui();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    for (platform::PictureBox* pic : {&pagina().PicArm5, &pagina().PicArm6}) {
        EXPECT_DOUBLE_EQ(pic->scale_width(), 370) << pic->Name();
        EXPECT_NEAR(pic->scale_height() / pic->scale_width(),
                    static_cast<double>(pic->height_pixels()) / pic->width_pixels(), 1e-9);
        EXPECT_DOUBLE_EQ(pic->scale_left(), 0);
    }
    EXPECT_DOUBLE_EQ(pagina().Ferri().Viste.UnitaPixelArmX, 370.0 / pagina().PicArm5.width_pixels());
    // Both views centre their footing on the same line: the Y view's footing starts at the
    // centre less half its side, the X view's at the centre less half its own.
    EXPECT_DOUBLE_EQ(pagina().Ferri().XPlintoArmY, 185 - 75);
    EXPECT_DOUBLE_EQ(pagina().Ferri().XPlintoArmX, 185 - 150);
}

// The height rule and the layout table by hand, for a window of 1200 × 826 pixels.
TEST(PaginaRisultatiPlinto, HeightRuleAndLayout) {
    DatiPlinto d;
    d.LarghezzaPlinto = 200;
    d.ProfonditaPlinto = 100;
    d.SporgenzaMagrone = 0;
    d.AltezzaPlinto = 150;
    d.AltezzaMagrone = 10;
    // 250 across on 500 × 200 pixels gives 100 high; the footing needs 150 + 10 + 120 = 280.
    ScalaSezionePlinto s = CalcolaScalaSezionePlinto(d, 500, 200);
    EXPECT_DOUBLE_EQ(s.Altezza, 280);
    EXPECT_DOUBLE_EQ(s.Larghezza, 700);
    d.AltezzaPlinto = 60;
    s = CalcolaScalaSezionePlinto(d, 500, 400);
    EXPECT_DOUBLE_EQ(s.Larghezza, 250);
    EXPECT_DOUBLE_EQ(s.Altezza, 200);

    const RiquadriRisultatiPlinto r = LayoutRisultatiPlinto(1200, 826, 26, 255, 17);
    auto uguale = [](const RiquadroPx& p, double t, double l, double h, double w) {
        EXPECT_DOUBLE_EQ(p.top, t);
        EXPECT_DOUBLE_EQ(p.left, l);
        EXPECT_DOUBLE_EQ(p.height, h);
        EXPECT_DOUBLE_EQ(p.width, w);
    };
    uguale(r.Pic1, 0, 0, 826, 598);
    uguale(r.Pic2, 0, 603, 826, 598);
    uguale(r.PicArm[0], 0, 0, 26, 1200);
    uguale(r.PicArm[1], 26, 0, 344, 255);
    uguale(r.PicArm[2], 375, 0, 448, 255);
    // The columns end within the window's right edge: 260 + 467 + 5 + 467 = 1199.
    uguale(r.PicArm[3], 26, 260, 400, 467);
    uguale(r.PicArm[4], 26, 732, 400, 467);
    uguale(r.PicArm[5], 426, 260, 400, 467);
    uguale(r.PicArm[6], 426, 732, 400, 467);
    EXPECT_LE(r.PicArm[6].left + r.PicArm[6].width, 1200);
    uguale(r.VScroll5, 448, 707, 377, 17);
    ASSERT_EQ(r.Separatori.size(), 4u);
    EXPECT_EQ(r.Separatori[0], (SeparatorePx{256, 0, 258, 825}));
    EXPECT_EQ(r.Separatori[1], (SeparatorePx{728, 0, 730, 825}));
    EXPECT_EQ(r.Separatori[2], (SeparatorePx{0, 370, 255, 372}));
    EXPECT_EQ(r.Separatori[3], (SeparatorePx{0, 22, 255, 24}));
}

// A view scrolled down keeps its position when the bars are drawn again, with its title band at
// the new top; with no bars at all both views are still framed and the report's four bitmaps
// are written.
TEST_F(RisultatiPlintoFinestra, ScrolledRedrawAndEmptyRedraw) {
    apri();
    esegui();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    auto& p = pagina();
    p.PicArm5.set_scale_top(-150);
    p.RidisegnaFerri();
    EXPECT_DOUBLE_EQ(p.PicArm5.scale_top(), -150);
    bool banda = false;
    for (const auto& op : p.PicArm5.ops())
        if (const auto* b = std::get_if<platform::BoxOp>(&op); b && b->y1 == -150) banda = true;
    EXPECT_TRUE(banda);
    EXPECT_EQ(Testi(p.PicArm5, "Armatura Sez. X-X"), 1);

    // A bar lengthened as the editor does it: the redraw shows its new length, worked out again
    // from its vertices before it is drawn.
    auto& f = Armature.Ferri;
    f.XVertice(1, 2) += 10;
    p.RidisegnaFerri();
    const std::string testo = std::to_string(f.NumFerriGruppo(1)) + std::string(rt::kDiameterSign) +
                              std::to_string(f.Diametro(1)) + "   L=" + std::to_string(std::lround(LunghezzaAttesa(f, 1)));
    EXPECT_EQ(rt::trim(f.TestoFerro(1).str()), testo);
    EXPECT_EQ(Testi(p.PicArm5, testo), 1);

    const ContestoViste c = ContestoVisteCorrente();
    ASSERT_FALSE(c.CartellaImmagini.empty());
    fs::create_directories(c.CartellaImmagini);
    for (const char* s : {"_SezX.bmp", "_SezY.bmp", "_ArmX.bmp", "_ArmY.bmp"}) fs::remove(c.Immagine(s));
    Armature.NumFerri = 0;
    p.Ferri().NumFerriDirX = 0;
    p.RidisegnaFerri();
    EXPECT_EQ(Testi(p.PicArm5, "Armatura Sez. X-X"), 1);
    EXPECT_EQ(Testi(p.PicArm6, "Armatura Sez. Y-Y"), 1);
    for (const char* s : {"_SezX.bmp", "_SezY.bmp", "_ArmX.bmp", "_ArmY.bmp"}) {
        EXPECT_TRUE(platform::write_pending_picture(c.Immagine(s))) << s;  // its reader
        EXPECT_TRUE(fs::exists(c.Immagine(s))) << s;
    }
    EXPECT_TRUE(p.ImmaginiNonScritte().empty());
}

// Fault pinned: the views left the program's drawing targets on their pictures, which went with
// the closed window; the next module to draw without setting them drew on freed pictures.
TEST_F(RisultatiPlintoFinestra, ClosingTheWindowLetsGoOfItsPictures) {
    apri();
    esegui();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    ASSERT_EQ(Vista.PicArmatura, &pagina().PicArm6);
    ASSERT_NE(Disegno.PicDisegno, nullptr);
    Modulo.DatiModificati = false;
    dunor().MNU_File_ChiudiMod.click();
    // The closed window is freed when the next module opens.
    apri();
    EXPECT_EQ(Disegno.PicDisegno, nullptr);
    EXPECT_EQ(Vista.PicArmatura, nullptr);
}

// The drawing view's scroll bars never keep the focus while the view shows: clicking one leaves
// it on the view.
TEST_F(RisultatiPlintoFinestra, DrawingScrollBarsGiveTheFocusToTheView) {
    apri();
    w().SSTab1.SetVisible(false);
    w().Picture1.SetVisible(true);
    w().HScroll1.SetVisible(true);
    w().VScroll1.SetVisible(true);
    w().HScroll1.SetFocus();
    EXPECT_TRUE(w().Picture1.focused());
    w().Picture1.SetVisible(false);
    w().VScroll1.SetFocus();
    EXPECT_TRUE(w().VScroll1.focused());
}

// Input that leaves the bars little or no room: a column as wide as the footing, no moment and
// no shear, a step that fills the height. Each run ends (with its results or its message), the
// bars it lays have finite vertices and sound lengths, nothing is divided by zero.
TEST_F(RisultatiPlintoFinestra, LittleRoomForTheBars) {
    apri();
    struct Caso {
        const char* nome;
        int casella;
        const char *valore, *prima;
    } casi[] = {
        {"column as wide as the footing", kPlLarghezzaPilastro, "200", "40"},
        {"step filling the height", kPlAltezzaRisega, "60", "30"},
        {"no moment, no shear", kPlMomentoXG1, "0", "0"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        scrivi(c.casella, c.valore, c.casella >= kPlForzaVertG1 ? 3 : 1);
        esegui();
        verifica_barre();
        scrivi(c.casella, c.prima, c.casella >= kPlForzaVertG1 ? 3 : 1);
    }
}

}  // namespace
}  // namespace dunor
