// The reinforcement editor's page of the slab-opening window, headless, as a user reaches it:
// a run (concrete rim beams sized by the program, fixed widths, steel profiles) lays the page
// out for the window's size, "Mostra Armatura" draws the four bar views with every bar and
// block on its beam's view and writes their four bitmaps; the scroll bars move their view.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_percorsi.h"
#include "modules/slab_opening/analysis/foro_profili.h"
#include "modules/slab_opening/reinforcement/foro_righe.h"
#include "platform/pending_pictures.h"
#include "platform/ui/constants.h"
#include "runtime/paths.h"
#include "tests/modules/slab_opening/window/foro_finestra_prova.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

class PaginaArmatura : public FinestraForo {
protected:
    void SetUp() override {
        FinestraForo::SetUp();
        w().set_client_size_twips(1280 * 15, 900 * 15);
    }
    void Corsa(int caso);
    std::size_t ops(int n) const { return const_cast<PaginaArmatura*>(this)->w().PaginaArmatura.Vista(n).ops().size(); }
    fs::path img(const char* suffisso) {
        return rt::map_path(Percorsi.PercorsoLavori + "\\Img") / (Percorsi.NomeFileBase + suffisso);
    }
    // One bar row on each view, built as the editor builds a new bar, at the view's level.
    void Righe(int per_trave) {
        auto& a = Armature;
        a.Ferri.Dimensiona(kMaxFerriLongForo, 6);
        a.Staffe.Dimensiona(kMaxBlocchiStaffeForo);
        a.NumFerri = a.NumStaffe = 0;
        ContestoRigheForo c;
        c.LunghezzaNettaTrave = 100;
        c.AltezzaStaffa = 20;
        c.OrigineYStaffe = -30;
        c.PassoStaffe = 20;
        c.Copriferro = 3;
        c.FiMinPrinc = 12;
        c.FiMinStaf = 8;
        c.AltezzaTesto = 4;
        for (int t = 0; t < 4; ++t) {
            c.OrigineXFeTraVert = w().PaginaArmatura.Cornici.Di(t).OX;
            c.YCursore = w().PaginaArmatura.Cornici.Di(t).OY - 5;
            for (int k = 0; k < per_trave; ++k) {
                ++a.NumFerri;
                LeggiFerroForo(a, c, "dir_sup");
            }
            ++a.NumStaffe;
            LeggiFerroForo(a, c, "centro");
        }
        ++a.NumStaffe;  // a fifth block
        LeggiFerroForo(a, c, "centro");
        w().ImpostaConteggiFerri({per_trave, 0, per_trave, 0, per_trave, 0, per_trave, 0});
    }
};

// 0 concrete rim beams sized by the program, 1 of fixed widths, 2 steel profiles (one IPE 300).
TEST_F(PaginaArmatura, ARunLaysOutThePageAndMostraArmaturaDrawsIt) { Corsa(0); }
TEST_F(PaginaArmatura, FixedWidths) { Corsa(1); }
TEST_F(PaginaArmatura, SteelProfiles) { Corsa(2); }

void PaginaArmatura::Corsa(int caso) {
    {
        if (caso == 1) w().chkPersonalizza.SetValue(platform::vbChecked);
        if (caso == 2) {
            w().SSTab1.select_tab(kSchedaForoForo);
            w().OpzMateriale2.click();
            w().chkProfilo.click();
            w().cmbProfilo.SetListIndex(PosizioneProfiloForo("IPE 300") - 1);
        }
        elabora();
        const RisultatiForo* r = w().Risultati();
        ASSERT_NE(r, nullptr) << (ui.messages().empty() ? "" : ui.messages().back().text);
        const LayoutArmatureForoPx l = LayoutArmatureForo(1280, 900);
        for (int i = 1; i <= 8; ++i) {
            const platform::PictureBox& p = *w().PicArm[i - 1];
            EXPECT_EQ(p.left_twips(), l.PicArm[i].left * 15) << i;
            EXPECT_EQ(p.top_twips(), l.PicArm[i].top * 15) << i;
            EXPECT_EQ(p.width_twips(), l.PicArm[i].width * 15) << i;
            EXPECT_EQ(p.height_twips(), l.PicArm[i].height * 15) << i;
        }
        EXPECT_EQ(w().VScroll5.left_twips(), 798 * 15);
        EXPECT_FALSE(w().SSTab1.Visible());
        // The run ends on the page, drawn.
        EXPECT_TRUE(w().PicArm5.Visible());
        for (const char* b : kBitmapFerriForo) fs::remove(img(b));
        w().Invia("Mostra Armatura");
        for (const platform::PictureBox* p : w().PicArm) EXPECT_TRUE(p->Visible());
        for (int i = 0; i <= 3; ++i) EXPECT_TRUE(w().SeparatoreArm[i].Visible());
        const char* titoli[4] = {"trave superiore", "trave sinistra", "trave inferiore", "trave destra"};
        for (int n = 5; n <= 8; ++n) {
            const auto& v = w().PaginaArmatura.Vista(n).ops();
            ASSERT_FALSE(v.empty()) << n;
            const auto* t = std::get_if<platform::TextOp>(&v[2]);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->text, std::string(caso == 2 ? "Cerchiatura foro " : "Armatura foro ") + titoli[n - 5]);
        }
        const CorniciVisteForo& k = w().PaginaArmatura.Cornici;
        EXPECT_NEAR(k.ScalaFeTraOriz, w().PicArm5.scale_width() / 460, 1e-12);
        EXPECT_NEAR(k.ScalaFeTraVert, w().PicArm6.scale_width() / 460, 1e-12);
        for (const char* b : kBitmapFerriForo) {
            EXPECT_TRUE(platform::write_pending_picture(img(b).string())) << b;  // its reader
            EXPECT_TRUE(fs::exists(img(b))) << b;
        }
        EXPECT_TRUE(w().PaginaArmatura.BitmapNonScritte().empty());
    }
    w().Invia("Nascondi Controlli");
    for (int i = 0; i <= 3; ++i) EXPECT_FALSE(w().SeparatoreArm[i].Visible());
}

TEST_F(PaginaArmatura, EachBarAndBlockOnItsBeamsView) {
    elabora();
    ASSERT_NE(w().Risultati(), nullptr);
    Armature.NumFerri = Armature.NumStaffe = 0;
    w().Invia("Mostra Armatura");
    std::size_t vuota[9] = {};
    for (int n = 5; n <= 8; ++n) vuota[n] = ops(n);
    Righe(2);
    auto& a = Armature;
    // Only the view of the group the two rows are counted in gains the drawing.
    a.NumStaffe = 0;
    a.NumFerri = 2;
    for (int t = 0; t < 4; ++t) {
        std::array<int, 8> strati{};
        strati[2 * t + 1] = 2;
        w().ImpostaConteggiFerri(strati);
        w().PaginaArmatura.RidisegnaFerri();
        for (int n = 5; n <= 8; ++n) {
            if (n == 5 + t) EXPECT_GT(ops(n), vuota[n]) << t << " view " << n;
            else EXPECT_EQ(ops(n), vuota[n]) << t << " view " << n;
        }
    }
    // Rows past the four groups join the last row inside them: the right view.
    w().ImpostaConteggiFerri({0, 0, 0, 0, 0, 0, 1, 0});
    a.NumFerri = 3;
    a.Ferri.TipoFerro(1) = "nessuno";
    w().PaginaArmatura.RidisegnaFerri();
    EXPECT_GT(ops(8), vuota[8]);
    for (int n = 5; n <= 7; ++n) EXPECT_EQ(ops(n), vuota[n]) << n;
    // Each block on its beam's view, a fifth on the right one.
    a.NumFerri = 0;
    for (int j = 1; j <= 5; ++j) {
        a.NumStaffe = j;
        for (int i = 1; i < j; ++i) a.Staffe.TipoBlocco(i) = "nessuno";
        w().PaginaArmatura.RidisegnaFerri();
        const int vista = 5 + std::min(j - 1, 3);
        for (int n = 5; n <= 8; ++n) {
            if (n == vista) EXPECT_GT(ops(n), vuota[n]) << "block " << j << " view " << n;
            else EXPECT_EQ(ops(n), vuota[n]) << "block " << j << " view " << n;
        }
    }
}

TEST_F(PaginaArmatura, NeitherMaterialDrawsTheBarsOverTheOldPictures) {
    elabora();
    ASSERT_NE(w().Risultati(), nullptr);
    w().Invia("Mostra Armatura");
    Righe(1);
    const CorniciVisteForo prima = w().PaginaArmatura.Cornici;
    const std::size_t n5 = ops(5);
    DatiVisteForo d = DatiVisteForoDa(w().dati(), *w().Risultati());
    d.MaterialeCA = d.MaterialeAcciaio = 0;
    CorniciVisteForo k = prima;
    std::array<platform::Surface*, 4> pics{&w().PicArm5, &w().PicArm6, &w().PicArm7, &w().PicArm8};
    RidisegnaFerriForo(pics, d, w().PaginaArmatura.NumFerriStrati, k, ContestoViste{});
    EXPECT_EQ(k, prima) << "the frames of the old views stay";
    EXPECT_GT(ops(5), n5) << "the old picture kept, the bars added";
}

TEST_F(PaginaArmatura, ScrollBarsMoveTheirViewAndTheScrollSurvives) {
    elabora();
    ASSERT_NE(w().Risultati(), nullptr);
    w().Invia("Mostra Armatura");
    for (int n = 5; n <= 8; ++n) {
        platform::VScrollBar& v = w().PaginaArmatura.Scorrimento(n);
        platform::PictureBox& p = w().PaginaArmatura.Vista(n);
        EXPECT_EQ(v.Max(), 100);
        EXPECT_EQ(v.SmallChange(), 5);
        EXPECT_EQ(v.LargeChange(), 20);
        EXPECT_FALSE(v.TabStop());
        for (const int valore : {50, 100, 0}) {
            v.SetValue(valore);
            EXPECT_NEAR(p.scale_top(), valore / 100.0 * p.scale_height(), 1e-9) << n << " " << valore;
            // The band at the visible top.
            const auto* banda = std::get_if<platform::BoxOp>(&p.ops()[0]);
            ASSERT_NE(banda, nullptr);
            EXPECT_NEAR(banda->y1, p.scale_top(), 1e-9);
        }
    }
    w().VScroll6.SetValue(50);
    const double top = w().PicArm6.scale_top();
    ASSERT_GT(top, 0);
    w().PaginaArmatura.RidisegnaFerri();
    EXPECT_DOUBLE_EQ(w().PicArm6.scale_top(), top);
    elabora();
    w().Invia("Mostra Armatura");
    EXPECT_DOUBLE_EQ(w().PicArm6.scale_top(), top) << "a later run keeps the scroll";
    // The lower half of the first picture height shows in the top half of the picture.
    EXPECT_NEAR(w().PicArm6.scale_top(), 0.5 * w().PicArm6.scale_height(), 1e-9);
}

TEST_F(PaginaArmatura, ABitmapThatCannotBeWrittenIsLoggedAndTheScreenDrawn) {
    elabora();
    ASSERT_NE(w().Risultati(), nullptr);
    fs::remove_all(rt::map_path(Percorsi.PercorsoLavori + "\\Img"));
    std::vector<std::string> log;
    rt::set_log_sink([&](std::string_view s) { log.emplace_back(s); });
    w().Invia("Mostra Armatura");
    EXPECT_EQ(w().PaginaArmatura.BitmapNonScritte().size(), 4u);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front().rfind("05-RF  cl: ", 0), 0u) << log.front();
    for (int n = 5; n <= 8; ++n) EXPECT_GT(ops(n), 3u) << n;
}

TEST_F(PaginaArmatura, NoRunNoPageAndATinyWindowGivesNoNegativeSize) {
    w().PaginaArmatura.RidisegnaFerri();
    for (int n = 5; n <= 8; ++n) EXPECT_TRUE(w().PaginaArmatura.Vista(n).ops().empty());
    w().set_client_size_twips(400 * 15, 300 * 15);
    elabora();
    ASSERT_NE(w().Risultati(), nullptr);
    w().Invia("Mostra Armatura");
    for (const platform::PictureBox* p : w().PicArm) {
        EXPECT_GE(p->width_twips(), 15);
        EXPECT_GE(p->height_twips(), 15);
    }
    // An edit after the run: the page shows no stale views.
    scrivi(kForoCaricoAccidentale, "201");
    for (int n = 5; n <= 8; ++n) w().PaginaArmatura.Vista(n).cls();
    w().PaginaArmatura.RidisegnaFerri();
    for (int n = 5; n <= 8; ++n) EXPECT_TRUE(w().PaginaArmatura.Vista(n).ops().empty());
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

std::string PrimoTesto(const platform::Surface& s) {
    for (const auto& op : s.ops())
        if (const auto* t = std::get_if<platform::TextOp>(&op)) return t->text;
    return "";
}

std::size_t Cerchi(const platform::Surface& s) {
    std::size_t n = 0;
    for (const auto& op : s.ops())
        if (const auto* c = std::get_if<platform::CircleOp>(&op)) n += !c->arc;  // the hook's bend is an arc
    return n;
}

TEST_F(PaginaArmatura, ThePointerAlongEachViewShowsThatBeamsSectionAndStirrups) {
    elabora();
    ASSERT_NE(w().Risultati(), nullptr);
    w().Invia("Mostra Armatura");
    EXPECT_EQ(PrimoTesto(w().PicArm2), "Sezione trave superiore foro") << "the run shows the upper beam";
    EXPECT_EQ(PrimoTesto(w().PicArm4), "Staffe trave superiore foro");
    Righe(2);  // two rows of two top bars on each view, over 100 from the view's origin
    const char* nomi[4] = {"superiore", "sinistra", "inferiore", "destra"};
    for (int n = 5; n <= 8; ++n) {
        const double OX = w().PaginaArmatura.Cornici.Di(n - 5).OX;
        for (const double x : {OX + 10, OX + 60, OX + 150}) {
            w().PaginaArmatura.Vista(n).MouseMove(0, 0, static_cast<float>(x), 10.0f);
            EXPECT_EQ(PrimoTesto(w().PicArm2), std::string("Sezione trave ") + nomi[n - 5] + " foro") << n;
            EXPECT_EQ(PrimoTesto(w().PicArm4), std::string("Staffe trave ") + nomi[n - 5] + " foro") << n;
            EXPECT_EQ(Cerchi(w().PicArm2), x < OX + 100 ? 4u : 0u) << n << " at " << x - OX;
        }
    }
}

TEST_F(PaginaArmatura, SteelThePointerShowsTheProfileAndLeavesTheStirrups) {
    w().SSTab1.select_tab(kSchedaForoForo);
    w().OpzMateriale2.click();
    elabora();
    ASSERT_NE(w().Risultati(), nullptr);
    w().Invia("Mostra Armatura");
    const std::size_t staffe = w().PicArm4.ops().size();
    const std::uint64_t revisione = w().PicArm4.revision();
    for (int n = 5; n <= 8; ++n) {
        w().PaginaArmatura.Vista(n).MouseMove(0, 0, 50.0f, 10.0f);
        EXPECT_EQ(Cerchi(w().PicArm2), 0u);
        bool profilo = false;
        for (const auto& op : w().PicArm2.ops())
            if (const auto* l = std::get_if<platform::LineOp>(&op)) profilo |= l->color == platform::qb_color(12);
        const TraveForo* t[4] = {&w().Risultati()->Sup, &w().Risultati()->Sin, &w().Risultati()->Inf,
                                 &w().Risultati()->Des};
        ASSERT_FALSE(t[n - 5]->Profilo.Nome.empty()) << n;
        // The opening stands 150 and more from every edge: each profile fits its strip.
        EXPECT_TRUE(profilo) << n;
        EXPECT_NE(std::find_if(w().PicArm2.ops().begin(), w().PicArm2.ops().end(),
                               [&](const platform::DrawOp& op) {
                                   const auto* x = std::get_if<platform::TextOp>(&op);
                                   return x && x->text == t[n - 5]->Profilo.Nome;
                               }),
                  w().PicArm2.ops().end())
            << n;
    }
    EXPECT_EQ(w().PicArm4.ops().size(), staffe);
    EXPECT_EQ(w().PicArm4.revision(), revisione) << "the stirrup view is left as it was";
}

}  // namespace
}  // namespace dunor
