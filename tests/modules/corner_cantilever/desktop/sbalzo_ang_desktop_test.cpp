// The corner cantilever window on the desktop, through the real widgets: opened from
// "&Struttura", its three tabs in both methods with the preview marking the box clicked, a
// decimal typed through the keys, Enter's walk, every caption fitting its control. The pictures
// are those of docs/corner_cantilever/.
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QTabBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "app/comandi_vista.h"
#include "common/comandi.h"
#include "common/stato_mouse.h"
#include "common/stato_modulo.h"
#include "modules/corner_cantilever/window/sbalzo_ang.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "tests/common/cantilevers/desktop_sbalzo.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "text_fits_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

using sbalzi::fotografa;
using sbalzi::fotografa_widget;

dunor::SbalzoAng* apri_sbalzo(Form& main) { return sbalzi::apri_sbalzo<dunor::SbalzoAng>(main, "S&balzo d'Angolo", "SbalzoAng"); }

TEST(DesktopSbalzoAng, OgniSchedaConLAnteprimaEDidascalieCheEntrano) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        dunor::SbalzoAng* aperta = apri_sbalzo(main);
        ASSERT_NE(aperta, nullptr);
        auto& s = *aperta;
        QWidget* finestra = qt_window(main);
        main.control<CheckBox>("CheckAnte").SetValue(vbChecked);
        pump(100);
        auto* strip = qt_widget(s.SSTab1)->findChild<QTabBar*>();
        ASSERT_NE(strip, nullptr);
        ASSERT_EQ(strip->count(), 3);
        const char* didascalie[3] = {"Dati Elastici", "Sbalzo", "Solaio"};
        const QFontMetrics fm(strip->font());
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(strip->tabText(i).toStdString(), didascalie[i]);
            EXPECT_LT(fm.horizontalAdvance(strip->tabText(i)), strip->tabRect(i).width()) << didascalie[i];
            EXPECT_EQ(QApplication::widgetAt(strip->mapToGlobal(strip->tabRect(i).center())), strip) << didascalie[i];
        }
        // Allowable stresses: the material frames with the locked automatic stresses.
        testing::click_tab(s.SSTab1, 0);
        testing::click(qt_widget(s.TXT_Dati[dunor::kSaRck]));
        pump(100);
        EXPECT_TRUE(qt_widget(s.TXT_Dati[dunor::kSaTauTorsione])->isVisible());
        EXPECT_FALSE(qt_widget(s.TXT_Dati[dunor::kSaFcd])->isVisible());
        fotografa(finestra, "sbalzo-ang-dati-elastici-ta.png");
        // The cantilever: a span typed with a decimal, the span marked on the plan and the section.
        testing::click_tab(s.SSTab1, 1);
        pump(100);
        QWidget* luce = qt_widget(s.TXT_Dati[dunor::kSaLuceSbalzo]);
        testing::click(luce);
        testing::select_text(luce);
        testing::type_text(luce, "182.5");
        pump(100);
        EXPECT_EQ(s.TXT_Dati[dunor::kSaLuceSbalzo].Text(), std::string("182") + dunor::rt::decimal_separator() + "5");
        EXPECT_DOUBLE_EQ(s.dati().LuceSbalzo, 182.5);
        EXPECT_EQ(s.UltimaAnteprima().evidenziati.size(), 3u);
        testing::key(luce, Qt::Key_Return);
        pump(100);
        EXPECT_TRUE(qt_widget(s.TXT_Dati[dunor::kSaAltezzaSbalzo])->hasFocus()) << "Enter to the next box";
        fotografa(finestra, "sbalzo-ang-sbalzo.png");
        // The floor and the loads: the joist spacing marked, then G1's band of the load diagram.
        testing::click_tab(s.SSTab1, 2);
        pump(100);
        testing::click(qt_widget(s.TXT_Dati[dunor::kSaInterasseTravetti]));
        pump(100);
        EXPECT_EQ(s.UltimaAnteprima().evidenziati.size(), 1u);
        EXPECT_FALSE(s.UltimaAnteprima().nervature.empty());
        testing::click(qt_widget(s.TXT_Dati[dunor::kSaCaricoAccidentale]));
        pump(100);
        EXPECT_EQ(s.UltimaAnteprima().evidenziati.size(), 4u);
        EXPECT_TRUE(qt_widget(s.cmdCaricoPerm)->isVisible());
        fotografa(finestra, "sbalzo-ang-solaio.png");
        testing::click_tab(s.SSTab1, 1);
        pump(100);
        testing::click(qt_widget(s.TXT_Dati[dunor::kSaBasePilastro]));
        pump(100);
        QWidget* anteprima = qt_widget(main.control<PictureBox>("Picture3"));
        ASSERT_NE(anteprima, nullptr);
        EXPECT_TRUE(anteprima->isVisible());
        fotografa_widget(anteprima, "sbalzo-ang-anteprima.png");
        // The same sketch drawn large, to look at its pieces: the column's side marked.
        Surface grande(640, 640);
        const dunor::MisureAnteprimaSbalzoAng m =
            dunor::DisegnaAnteprimaSbalzoAng(grande, s.dati(), dunor::kSaBasePilastro);
        EXPECT_EQ(m.evidenziati.size(), 1u);
        const std::string file = (std::filesystem::path(testing::screenshots_dir()) / "sbalzo-ang-anteprima-grande.png").string();
        EXPECT_TRUE(grande.save_png(file));
        for (const std::string& r : testing::captions_that_do_not_fit(s)) ADD_FAILURE() << r;
        // Limit states: the design strengths in the frames, the texts unchanged.
        const std::string rck = s.TXT_Dati[dunor::kSaRck].Text();
        main.control<OptionButton>("OpzSL").SetValue(true);
        pump(100);
        testing::click_tab(s.SSTab1, 0);
        pump(100);
        EXPECT_TRUE(qt_widget(s.TXT_Dati[dunor::kSaFctd])->isVisible());
        EXPECT_FALSE(qt_widget(s.TXT_Dati[dunor::kSaSigmaCAmm])->isVisible());
        EXPECT_EQ(s.TXT_Dati[dunor::kSaRck].Text(), rck);
        fotografa(finestra, "sbalzo-ang-dati-elastici-sl.png");
        for (const std::string& r : testing::captions_that_do_not_fit(s)) ADD_FAILURE() << r;
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// The reinforcement page after a run, the main window then sized to two sizes: every picture and
// scroll bar shown, none overlapping another, each inside the part of the window the desktop
// shows (the main window's left panel in place): the page is laid out again for each size. The
// page pictured at each size.
TEST(DesktopSbalzoAng, PaginaArmaturaDopoIlCalcolo) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        std::vector<std::string> messaggi;
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        QWidget* finestra = qt_window(main);
        dunor::SbalzoAng* aperta = apri_sbalzo(main);
        ASSERT_NE(aperta, nullptr);
        auto& s = *aperta;
        s.Esegui();
        pump(300);
        ASSERT_TRUE(s.Risultati().Riuscito);
        auto* mdi = finestra->findChild<QMdiArea*>();
        ASSERT_NE(mdi, nullptr);
        const auto controlla = [&](int W, bool pannello = true) {
            std::vector<QWidget*> w;
            for (PictureBox* p : {&s.PicArm1, &s.PicArm2, &s.PicArm3, &s.PicArm4, &s.PicArm5, &s.PicArm6})
                w.push_back(qt_widget(*p));
            QWidget* area = w[0]->parentWidget();
            const QRect visibile = mdi->viewport()->rect();
            const auto sul_desktop = [&](QWidget* x) { return QRect(x->mapTo(mdi->viewport(), QPoint(0, 0)), x->size()); };
            EXPECT_EQ(qt_widget(main.control<PictureBox>("Picture2"))->isVisible(), pannello);
            for (std::size_t i = 0; i < w.size(); ++i) {
                const QRect r = sul_desktop(w[i]);
                EXPECT_TRUE(w[i]->isVisible()) << i;
                EXPECT_TRUE(area->rect().contains(w[i]->geometry())) << W << " " << i;
                EXPECT_TRUE(visibile.contains(r)) << W << " " << i << ": " << r.right() << ", " << r.bottom() << " in "
                                                  << visibile.right() << ", " << visibile.bottom();
                for (std::size_t j = i + 1; j < w.size(); ++j)
                    EXPECT_FALSE(w[i]->geometry().intersects(w[j]->geometry())) << W << " " << i << " " << j;
            }
            // The bar views fill the window across, less the separators' gaps.
            EXPECT_GE(sul_desktop(w[5]).right(), visibile.right() - 2) << W;
            for (VScrollBar* v : {&s.VScroll5, &s.VScroll6}) {
                QWidget* b = qt_widget(*v);
                EXPECT_TRUE(b->isVisible());
                EXPECT_TRUE(visibile.contains(sul_desktop(b))) << W;
            }
        };
        // As the run left it, then at each size.
        controlla(0);
        for (const auto& [W, H] : {std::pair{1024, 768}, {1600, 1000}}) {
            finestra->resize(W, H);
            pump(400);
            controlla(W);
            fotografa(finestra, "sbalzo-ang-pagina-armatura-" + std::to_string(W) + ".png");
        }
        // Closed and shown again from the main toolbar's button 29: the input back, then the
        // page with the main window's left panel hidden, as before every view, laid out again over
        // what shows, the snap and ortho states on the status bar.
        ToolbarButton* b29 = dunor::PulsanteBarraStrum(29);
        ASSERT_NE(b29, nullptr);
        b29->SetValue(tbrUnpressed);
        dunor::TastoPremuto(29, tbrUnpressed);
        pump(300);
        EXPECT_TRUE(s.SSTab1.Visible());
        EXPECT_FALSE(s.PicArm1.Visible());
        EXPECT_TRUE(qt_widget(main.control<PictureBox>("Picture2"))->isVisible());
        b29->SetValue(tbrPressed);
        dunor::TastoPremuto(29, tbrPressed);
        pump(400);
        EXPECT_FALSE(s.SSTab1.Visible());
        EXPECT_EQ(dunor::TestoPannello(5), dunor::Mouse.StatoSnap);
        EXPECT_EQ(dunor::TestoPannello(6), dunor::Mouse.StatoOrtho);
        EXPECT_EQ(b29->ToolTipText(), "Chiudi Armatura");
        controlla(1600, false);
        fotografa(finestra, "sbalzo-ang-pagina-armatura-da-barra.png");
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// The two bar editors through the real mouse after a run, snap 5 and ortho on: a top bar of the
// beam dragged 40 right and 40 down goes straight down; a U-bar dragged on along its legs moves
// by the snapped step; the right button on the U-bar opens the bar's popup, pictured with the
// page.
TEST(DesktopSbalzoAng, EditoriConSnapEOrtho) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget*) {});
        QWidget* finestra = qt_window(main);
        finestra->resize(1600, 1000);
        pump(200);
        dunor::SbalzoAng* aperta = apri_sbalzo(main);
        ASSERT_NE(aperta, nullptr);
        auto& s = *aperta;
        s.Esegui();
        pump(400);
        ASSERT_TRUE(s.Risultati().Riuscito);
        dunor::ScriviPannello(6, "ORTHO ON");
        auto& f = dunor::Armature.Ferri;
        // A drawing point (y upward) of a view to its widget's pixels.
        const auto punto = [](PictureBox& p, double x, double y) {
            QWidget* w = qt_widget(p);
            return QPoint(static_cast<int>(std::lround((x - p.scale_left()) / p.scale_width() * w->width())),
                          static_cast<int>(std::lround((-y - p.scale_top()) / p.scale_height() * w->height())));
        };
        const auto trascina = [&](PictureBox& p, double x, double y, double dx, double dy) {
            QWidget* w = qt_widget(p);
            testing::move(w, punto(p, x, y), Qt::NoButton);
            testing::press(w, punto(p, x, y));
            pump(50);
            for (int k = 1; k <= 4; ++k) testing::move(w, punto(p, x + dx * k / 4, y + dy * k / 4), Qt::LeftButton);
            testing::release(w, punto(p, x + dx, y + dy));
            pump(100);
        };
        // The editors take the pointer where the last move left it, as a real mouse gets there.
        const auto scegli = [&](PictureBox& p, double x, double y, Qt::MouseButton b = Qt::LeftButton) {
            testing::move(qt_widget(p), punto(p, x, y), Qt::NoButton);
            pump(30);
            testing::click(qt_widget(p), punto(p, x, y), b);
        };
        const double x1 = f.XVertice(1, 1), x2 = f.XVertice(1, 2), y1 = f.YVertice(1, 1);
        const double xm = 0.7 * x1 + 0.3 * x2;
        scegli(s.PicArm6, xm, y1);
        pump(100);
        ASSERT_EQ(dunor::Armature.TipoSelezione, "Long");
        ASSERT_EQ(dunor::Armature.FerroSel, 1);
        trascina(s.PicArm6, xm, y1, 40, -40);
        EXPECT_NEAR(f.XVertice(1, 1), x1, 1e-9);
        EXPECT_NEAR(f.YVertice(1, 1) - y1, -40, 5.01);
        EXPECT_EQ(std::fmod(std::abs(f.YVertice(1, 1) - y1), 5.0), 0.0);
        // A U-bar, picked on its lower leg and dragged 30 on.
        int u = 0;
        for (int i = 1; i <= dunor::Armature.NumFerri; ++i)
            if (dunor::rt::trim(f.TipoFerro(i).str()) == "mol_sin" && !u) u = i;
        ASSERT_GT(u, 0);
        const double ux = 0.7 * f.XVertice(u, 3) + 0.3 * f.XVertice(u, 4), uy = f.YVertice(u, 3);
        const double v1 = f.XVertice(u, 1);
        scegli(s.PicArm5, ux, uy);
        pump(100);
        ASSERT_EQ(dunor::Armature.FerroSel, u);
        trascina(s.PicArm5, ux, uy, -30, 2);
        EXPECT_NEAR(f.XVertice(u, 1) - v1, -30, 5.01);
        EXPECT_EQ(std::fmod(std::abs(f.XVertice(u, 1) - v1), 5.0), 0.0);
        // The popup of the U-bar: pictured while open, then closed.
        bool aperto = false;
        QTimer::singleShot(400, [&] {
            if (QWidget* m = QApplication::activePopupWidget()) {
                aperto = true;
                fotografa_widget(m, "sbalzo-ang-popup-ferro.png");
                m->close();
            }
        });
        scegli(s.PicArm5, ux - 30, uy, Qt::RightButton);
        pump(600);
        EXPECT_TRUE(aperto);
        fotografa(finestra, "sbalzo-ang-editori.png");
        dunor::ScriviPannello(6, "ORTHO OFF");
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
