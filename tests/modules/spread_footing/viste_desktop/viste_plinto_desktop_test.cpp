// The footing's result views on the desktop, through the real widgets: a run from toolbar
// button 27, the reinforcement screen with the plan and both sections, the second screen with
// the two pressure diagrams and the pointer's cross-hair and read-out over one of them, and the
// report picture read back from its bitmap. The pictures are those of docs/spread_footing/.
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QStyle>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/drawing/contesto_viste.h"
#include "common/stato_modulo.h"
#include "common/tabella_moduli.h"
#include "modules/spread_footing/window/plinto.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

TEST(DesktopVistePlinto, ArmaturaDiagrammiEImmagineDellaRelazione) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        Menu* voce = testing::menu_item(main, "&Struttura", dunor::RigaTabellaModuli(dunor::kModuloPlinto).voce_menu);
        ASSERT_NE(voce, nullptr);
        qt_action(*voce)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("PlintoDir") != nullptr; }));
        pump(300);
        auto* p = dynamic_cast<dunor::Plinto*>(testing::shown_form("PlintoDir"));
        ASSERT_NE(p, nullptr);
        // An offset column with a moment, so that loads, offset and trapezoid all show.
        p->TXT_Dati[dunor::kPlEccentricitaX].SetText("20");
        p->TXT_Dati[dunor::kPlMomentoXG1].SetText("3000");
        p->TXT_Dati[dunor::kPlForzaOrizXG1].SetText("2000");
        const dunor::ContestoViste c = dunor::ContestoVisteCorrente();
        ASSERT_FALSE(c.CartellaImmagini.empty());
        std::filesystem::create_directories(c.CartellaImmagini);
        std::filesystem::remove(c.Immagine("_Pianta.bmp"));
        auto& barra = main.control<Toolbar>("BarraStrum");
        testing::click(qt_toolbar_button(barra, 27));
        ASSERT_TRUE(wait_until([&] { return p->risultati().Riuscito; }, 10000)) << p->risultati().Messaggio;
        pump(300);
        QWidget* finestra = qt_window(main);
        auto& pg = p->Pagina;
        EXPECT_TRUE(qt_widget(pg.PicArm3)->isVisible());
        EXPECT_TRUE(testing::save_screenshot(finestra, "plinto-armatura-viste.png"));
        // Each bar view's scroll bar within a few pixels of the width the style draws one (the
        // program's bars are 17 pixels), against the view's right edge: no empty band between the
        // drawing and the bar.
        const int spessore = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        for (const auto& [vista, barra] : {std::pair{&pg.PicArm5, &pg.VScroll5}, {&pg.PicArm6, &pg.VScroll6}}) {
            QWidget* v = qt_widget(*vista);
            QWidget* b = qt_widget(*barra);
            EXPECT_TRUE(b->isVisible());
            EXPECT_LE(b->width(), spessore + 4) << vista->Name();
            const QRect rv(v->mapTo(finestra, QPoint(0, 0)), v->size()), rb(b->mapTo(finestra, QPoint(0, 0)), b->size());
            EXPECT_LE(rb.right(), rv.right()) << vista->Name();
            EXPECT_GE(rb.right(), rv.right() - 5) << vista->Name();
        }

        // The report picture, read back from its bitmap: 700 × 250 of the view, painted finer,
        // not blank.
        QImage bmp(QString::fromStdString(c.Immagine("_Pianta.bmp")));
        ASSERT_FALSE(bmp.isNull());
        EXPECT_EQ(bmp.width(), 700);
        EXPECT_EQ(bmp.height(), 250);
        int scuri = 0;
        for (int y = 0; y < bmp.height(); ++y)
            for (int x = 0; x < bmp.width(); ++x) scuri += qGray(bmp.pixel(x, y)) < 128;
        EXPECT_GT(scuri, 500);
        if (const std::string dir = testing::screenshots_dir(); !dir.empty()) {
            EXPECT_TRUE(bmp.save(QString::fromStdString(dir + "/plinto-pianta-relazione.png")));
        }

        // The second screen, as toolbar button 28 asks for it, and the pointer over the X diagram
        // under its base line: the cross-hair and the read-out.
        p->Invia("Nascondi Controlli");
        p->Invia("Mostra Diagrammi");
        pump(200);
        QWidget* pic1 = qt_widget(pg.Pic1);
        ASSERT_TRUE(pic1->isVisible());
        const auto& imp = p->Comandi.PressioniX;
        const PointD punto = pg.Pic1.to_pixels(imp.xl + 60, -imp.YBasePressioni + 40);
        testing::move(pic1, QPoint(static_cast<int>(punto.x), static_cast<int>(punto.y)), Qt::NoButton);
        pump(200);
        EXPECT_EQ(pg.Pic1.ToolTipText().rfind("X=60 [cm]  Sigma=", 0), 0u) << pg.Pic1.ToolTipText();
        EXPECT_TRUE(testing::save_screenshot(finestra, "plinto-diagrammi.png"));

        p->Invia("Nascondi Controlli");
        p->Invia("Mostra Armatura");
        pump(100);
        EXPECT_TRUE(qt_widget(pg.PicArm1)->isVisible());
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
