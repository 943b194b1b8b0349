// The result views as a user reaches them: the example wall of each kind run from the toolbar,
// "Mostra Diagrammi", the three report bitmaps written and read back, the read-out under the
// pointer at the stem foot, in the heel and in the base; a new run and an input change leave no
// picture that looks current.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include <variant>

#include "common/drawing/contesto_viste.h"
#include "muro_prova.h"
#include "tests/common/bars/etichette_prova.h"
#include "platform/ui/bars.h"

namespace dunor::testing {
namespace {

class DiagrammiMuroFinestra : public FinestraMuro {
protected:
    void esegui() { dunor().BarraStrum.click_button(27); }
};

bool finite(const platform::Surface& s) {
    for (const auto& op : s.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&op))
            if (!std::isfinite(l->x1 + l->y1 + l->x2 + l->y2)) return false;
    return true;
}

// The texts of a picture that one of its lines strikes through: each text's box as its font
// measures it, less a fifth of its height above and below (the leading over the letters and the
// room under the baseline), and the lines through that.
std::vector<std::string> testi_barrati(platform::Surface& pic) {
    std::vector<SegmentoFoglio> linee;
    for (const auto& op : pic.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&op)) linee.push_back({l->x1, -l->y1, l->x2, -l->y2, false});
    std::vector<std::string> v;
    for (const etichette_test::Scritta& t : etichette_test::TestiVista(pic)) {
        const double h = t.r.y2 - t.r.y1, a = 0.2 * h;
        const Riquadro segno{t.r.x1, t.r.y1 + a, t.r.x2, t.r.y2 - a};
        if (rt::trim(t.testo).empty() || !(segno.x2 > segno.x1)) continue;
        for (const SegmentoFoglio& l : linee)
            if (Attraversa(l, segno)) {
                v.push_back("\"" + rt::trim(t.testo) + "\"");
                break;
            }
    }
    return v;
}

// The report pictures of each kind of wall, as its example's run saves them: no line through the
// letters of a text (layer 2's "γ = 2000 [kg/m³]" of the cantilever wall stood on the boundary
// line between the layers; the global-stability picture's slice numbers on the next slice's side
// and its "x" on the arrow's head).
TEST_F(DiagrammiMuroFinestra, NessunTestoDelleImmaginiDellaRelazioneSuUnaLinea) {
    for (int tipo : {1, 2, 3}) {
        SCOPED_TRACE(tipo);
        Modulo.DatiModificati = false;
        apri(tipo);
        esegui();
        ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
        for (platform::PictureBox* pic : {&w().Pic0, &w().Armatura.Pic1, &w().Armatura.Pic2})
            EXPECT_TRUE(testi_barrati(*pic).empty()) << pic->Name() << etichette_test::Elenco(testi_barrati(*pic));
        // The global-stability picture the slope check saves for the report.
        w().Pendio.Mostra(true);
        w().Pendio.cmdVerPendio.click();
        ASSERT_TRUE(w().RisultatiStabilita.PendioVerificato);
        EXPECT_TRUE(testi_barrati(w().Pendio.picStab).empty()) << etichette_test::Elenco(testi_barrati(w().Pendio.picStab));
        if (const char* dir = std::getenv("DUNOR_SCREENSHOTS"))
            w().Pendio.picStab.save_png(std::string(dir) + "/stat_pendio_" + std::to_string(tipo) + ".png");
        w().Pendio.Mostra(false);
        if (tipo == 1) continue;
        // The reinforcement views the report takes after "Aggiorna Calcoli".
        Metodo.InsArmatureAuto = true;
        w().Esegui();
        w().Armatura.Clic(28);
        for (platform::PictureBox* pic :
             {&w().Armatura.PicArm3, &w().Armatura.PicArm4, &w().Armatura.PicArm5, &w().Armatura.PicArm6})
            EXPECT_TRUE(testi_barrati(*pic).empty()) << pic->Name() << etichette_test::Elenco(testi_barrati(*pic));
    }
}

TEST_F(DiagrammiMuroFinestra, EsempiMostraDiagrammiBitmapELetture) {
    for (int tipo : {1, 2, 3}) {
        SCOPED_TRACE(tipo);
        Modulo.DatiModificati = false;
        apri(tipo);
        const ContestoViste c = ContestoVisteCorrente();
        for (const char* suff : {"_DiagMom.bmp", "_Pres_Tag.bmp", "_Muro.bmp"})
            std::filesystem::remove(c.Immagine(suff));
        esegui();
        ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
        for (const char* suff : {"_DiagMom.bmp", "_Pres_Tag.bmp", "_Muro.bmp"}) {
            const std::string f = c.Immagine(suff);
            ASSERT_TRUE(std::filesystem::exists(f)) << f;
            EXPECT_GT(std::filesystem::file_size(f), 1000u) << f;
        }
        EXPECT_FALSE(w().Armatura.Pic1.ops().empty());
        EXPECT_TRUE(finite(w().Armatura.Pic1) && finite(w().Armatura.Pic2));
        // Every line and text of the diagrams inside their pictures (a small wall's pressure legend
        // stood past the left edge).
        for (const platform::PictureBox* pic : {&w().Armatura.Pic1, &w().Armatura.Pic2})
            for (const auto& op : pic->ops()) {
                if (const auto* l = std::get_if<platform::LineOp>(&op)) {
                    EXPECT_GE(std::min(l->x1, l->x2), 0) << pic->Name();
                }
                if (const auto* t = std::get_if<platform::TextOp>(&op)) {
                    EXPECT_GE(t->x, 0) << pic->Name() << " " << t->text;
                }
            }

        dunor().BarraStrum.click_button(28);  // "Mostra Diagrammi"
        EXPECT_TRUE(w().Armatura.Pic1.Visible());
        EXPECT_TRUE(w().Armatura.Pic2.Visible());

        // The stem foot, a hair above it (at the foot itself the heel's band reads): M(n).
        const RisultatiMuro& r = w().risultati();
        const DatiMuro& d = w().dati();
        const auto sc = MisuraDiagrammaMomentiMuro(d, r, w().Armatura.Pic1.width_pixels(), w().Armatura.Pic1.height_pixels());
        const double xf = sc.Scena.x0 + d.LarghezzaFondazione - d.LarghezzaSbalzoMonte - d.SpessorePiede / 2;
        const double M = r.MomentiParamento[r.NumSezioniParamento], h0 = 1e-3;
        ASSERT_GT(sc.Scala, 0);  // a size, whatever the foot moment's sign
        const double X = xf + (M / sc.Scala - std::sin(sc.Scena.Beta) * h0) / std::cos(sc.Scena.Beta);
        w().Armatura.Pic1.MouseMove(0, 0, static_cast<float>(X), static_cast<float>(-(sc.Scena.y0 + d.AltezzaFondValle) - h0));
        const std::string atteso = "M=" + std::to_string(static_cast<long long>(std::round(M)));
        EXPECT_NE(w().Armatura.Pic1.ToolTipText().find(atteso), std::string::npos) << w().Armatura.Pic1.ToolTipText() << " / " << atteso;
        // The status bar reads the same value in its units, not the picture's coordinates.
        EXPECT_EQ(dunor().StatusBar1.Panels(7).Text(), w().Armatura.Pic1.ToolTipText());
        // The crosshair is drawn on screen only: a second move replaces the first one's lines.
        const std::size_t dopo_una = w().Armatura.Pic1.ops().size();
        w().Armatura.Pic1.MouseMove(0, 0, static_cast<float>(X + 40), 300.0f);
        EXPECT_EQ(w().Armatura.Pic1.ops().size(), dopo_una);
        // Far outside every member: no tooltip.
        w().Armatura.Pic1.MouseMove(0, 0, 1.0f, 30.0f);
        EXPECT_EQ(w().Armatura.Pic1.ToolTipText(), "");
        // Under the base, in the pressure diagram: a pressure.
        const auto p = MisuraDiagrammaPressioniMuro(d, r, w().Armatura.Pic2.width_pixels(), w().Armatura.Pic2.height_pixels());
        w().Armatura.Pic2.MouseMove(0, 0, static_cast<float>(p.RiferimentoInizio.x + 10),
                           static_cast<float>(-p.RiferimentoInizio.y + 5));
        EXPECT_NE(w().Armatura.Pic2.ToolTipText().find("Sigma="), std::string::npos) << w().Armatura.Pic2.ToolTipText();
        EXPECT_NE(dunor().StatusBar1.Panels(7).Text().find(" [kg/cm\xC2\xB2]"), std::string::npos)
            << dunor().StatusBar1.Panels(7).Text();
        // The pressure diagram ends at the heel: no point of it beyond the base's reference line,
        // measured along that line.
        const double bx = p.RiferimentoFine.x - p.RiferimentoInizio.x, by = p.RiferimentoFine.y - p.RiferimentoInizio.y;
        for (const TrattoDiagrammaMuro& t : p.Pressioni)
            for (const PuntoMuro& q : {t.a, t.b}) {
                const double u = ((q.x - p.RiferimentoInizio.x) * bx + (q.y - p.RiferimentoInizio.y) * by) / (bx * bx + by * by);
                EXPECT_LE(u, 1 + 1e-9) << (u - 1) * std::hypot(bx, by) / p.Scena.k << " px past the heel";
                EXPECT_GE(u, -1e-9);
            }
        if (const char* dir = std::getenv("DUNOR_SCREENSHOTS_DIR"))
            for (auto [pic, nome] : {std::pair{&w().Armatura.Pic1, "momenti"}, std::pair{&w().Armatura.Pic2, "pressioni"}})
                pic->save_png((std::filesystem::path(dir) / ("muro-" + std::string(nome) + "-" + std::to_string(tipo) + ".png")).string());
    }
}

TEST_F(DiagrammiMuroFinestra, UnaModificaNonLasciaDiagrammiCorrenti) {
    apri(2);
    esegui();
    ASSERT_TRUE(w().risultati().Riuscito);
    ASSERT_FALSE(w().Armatura.Pic1.ops().empty());
    scrivi(7, "650", 1);  // the stem height
    EXPECT_TRUE(w().Armatura.Pic1.ops().empty());
    EXPECT_TRUE(w().Armatura.Pic2.ops().empty());
    w().Armatura.Pic1.MouseMove(0, 0, 500.0f, 500.0f);
    EXPECT_EQ(w().Armatura.Pic1.ToolTipText(), "");
}

}  // namespace
}  // namespace dunor::testing
