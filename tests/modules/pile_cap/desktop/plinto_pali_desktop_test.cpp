// The pile-cap window on the desktop, through the real widgets: opened as the main window opens
// a module (the menus do not reach it), its four tabs with the preview marking the box clicked,
// a decimal typed through the keys, every caption fitting its control; a run from toolbar button
// 27 with its reinforcement screen, the diagrams by button 28 with the pointer's read-out, and
// the report picture read back from its bitmap; a bar dragged on its view and one dropped from
// the palette; "Aggiorna Calcoli" with both reports and the construction sheet in the drawing
// view. The pictures are those of docs/pile_cap/.
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMessageBox>
#include <QTabBar>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/avvio.h"
#include "app/dunor.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/contesto_viste.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "common/tabella_moduli.h"
#include "modules/pile_cap/window/plinto_pali.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "text_fits_support.h"

namespace platform {
namespace {

using testing::pump;

void fotografa(QWidget* finestra, const std::string& nome) {
    pump(150);
    EXPECT_TRUE(testing::save_screenshot(finestra, nome)) << nome;
}

TEST(DesktopPlintoPali, OgniSchedaConLAnteprimaEDidascalieCheEntrano) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        dunor::Dunor& d = *dunor::programma().dunor;
        using dunor::Modulo;
        Modulo.IndiceModulo = dunor::kModuloPlintoPali;
        dunor::Percorsi.EstensioneModulo = ".plp";
        Modulo.TitoloModulo[dunor::kModuloPlintoPali] = dunor::RigaTabellaModuli(dunor::kModuloPlintoPali).titolo;
        for (Control* c : {static_cast<Control*>(&d.Frame_Op_Metodo), static_cast<Control*>(&d.Frame_Op_Tensioni),
                           static_cast<Control*>(&d.Frame_Ante)})
            c->SetVisible(true);
        d.AbilitaOpzioni();
        std::unique_ptr<dunor::PlintoPali> w = dunor::CreaFinestraPlintoPali(d);
        Modulo.FormModulo = w.get();
        w->Show();
        Modulo.ModuloAperto = w->loaded();
        pump(300);
        auto& p = *w;
        QWidget* finestra = qt_window(main);
        main.control<CheckBox>("CheckAnte").SetValue(vbChecked);
        pump(100);
        auto* strip = qt_widget(p.SSTab1)->findChild<QTabBar*>();
        ASSERT_NE(strip, nullptr);
        ASSERT_EQ(strip->count(), 4);
        const QFontMetrics fm(strip->font());
        for (int i = 0; i < 4; ++i)
            EXPECT_LT(fm.horizontalAdvance(strip->tabText(i)), strip->tabRect(i).width()) << i;
        testing::click_tab(p.SSTab1, 0);
        testing::click(qt_widget(p.TXT_Dati[dunor::kPlRck]));
        fotografa(finestra, "plinto-pali-dati-elastici-sl.png");
        testing::click_tab(p.SSTab1, 1);
        pump(100);
        p.TXT_Dati[dunor::kPlEccentricitaX].SetText("50");
        p.TXT_Dati[dunor::kPlCordoloReggiCassero].SetText("10");
        testing::click(qt_widget(p.TXT_Dati[dunor::kPlEccentricitaX]));
        pump(100);
        EXPECT_FALSE(p.UltimaAnteprima().evidenziati.empty());
        EXPECT_TRUE(p.OpEccDesL.Value()) << "line 12 of its block: the offset to the right";
        fotografa(finestra, "plinto-pali-dati-geometrici.png");
        testing::click_tab(p.SSTab1, 2);
        pump(100);
        QWidget* fi = qt_widget(p.TXT_Dati[dunor::kPlFiTerreno]);
        testing::click(fi);
        testing::select_text(fi);
        testing::type_text(fi, "27,5");
        pump(100);
        EXPECT_EQ(p.TXT_Dati[dunor::kPlFiTerreno].Text(), std::string("27") + dunor::rt::decimal_separator() + "5");
        fotografa(finestra, "plinto-pali-dati-terreno.png");
        testing::click_tab(p.SSTab1, 3);
        pump(100);
        p.TXT_Dati[dunor::kPlMomentoXG1].SetText("2000");
        testing::click(qt_widget(p.TXT_Dati[dunor::kPlForzaVertG1]));
        pump(100);
        EXPECT_EQ(p.UltimaAnteprima().carico_evidenziato, "Fv");
        fotografa(finestra, "plinto-pali-carichi.png");
        for (const std::string& r : testing::captions_that_do_not_fit(p)) ADD_FAILURE() << r;
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        Modulo.DatiModificati = false;
        w->Chiudi();
        Modulo.FormModulo = nullptr;
        Modulo.ModuloAperto = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// The pile cap opened as the main window opens a module.
std::unique_ptr<dunor::PlintoPali> ApriPlintoPali(dunor::Dunor& d) {
    using dunor::Modulo;
    Modulo.IndiceModulo = dunor::kModuloPlintoPali;
    dunor::Percorsi.EstensioneModulo = ".plp";
    Modulo.TitoloModulo[dunor::kModuloPlintoPali] = dunor::RigaTabellaModuli(dunor::kModuloPlintoPali).titolo;
    for (Control* c : {static_cast<Control*>(&d.Frame_Op_Metodo), static_cast<Control*>(&d.Frame_Op_Tensioni),
                       static_cast<Control*>(&d.Frame_Ante)})
        c->SetVisible(true);
    d.AbilitaOpzioni();
    std::unique_ptr<dunor::PlintoPali> w = dunor::CreaFinestraPlintoPali(d);
    Modulo.FormModulo = w.get();
    w->Show();
    Modulo.ModuloAperto = w->loaded();
    return w;
}

TEST(DesktopPlintoPali, RisultatiArmaturaDiagrammiEImmagineDellaRelazione) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        std::unique_ptr<dunor::PlintoPali> w = ApriPlintoPali(*dunor::programma().dunor);
        pump(300);
        auto& p = *w;
        // An offset column with both moments and a horizontal force: loads, offset and trapezoid.
        p.TXT_Dati[dunor::kPlEccentricitaX].SetText("20");
        p.TXT_Dati[dunor::kPlMomentoXG1].SetText("3000");
        p.TXT_Dati[dunor::kPlMomentoYG1].SetText("-1500");
        p.TXT_Dati[dunor::kPlForzaOrizXG1].SetText("2000");
        const dunor::ContestoViste c = dunor::ContestoVisteCorrente();
        ASSERT_FALSE(c.CartellaImmagini.empty());
        std::filesystem::create_directories(c.CartellaImmagini);
        std::filesystem::remove(c.Immagine("_Pianta.bmp"));
        auto& barra = main.control<Toolbar>("BarraStrum");
        testing::click(qt_toolbar_button(barra, 27));
        ASSERT_TRUE(testing::wait_until([&] { return p.risultati().Riuscito; }, 10000)) << p.risultati().Messaggio;
        pump(300);
        QWidget* finestra = qt_window(main);
        auto& pg = p.Pagina;
        for (PictureBox* pic : {&pg.PicArm1, &pg.PicArm3, &pg.PicArm4, &pg.PicArm5, &pg.PicArm6})
            EXPECT_TRUE(qt_widget(*pic)->isVisible()) << pic->Name();
        EXPECT_FALSE(qt_widget(p.SSTab1)->isVisible());
        fotografa(finestra, "plinto-pali-armatura.png");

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
            EXPECT_TRUE(bmp.save(QString::fromStdString(dir + "/plinto-pali-pianta-relazione.png")));
        }

        // The diagrams by a click on button 28, the pointer over the X diagram under its base
        // line: the read-out at 60 cm from the base's left end.
        testing::click(qt_toolbar_button(barra, 28));
        pump(200);
        QWidget* pic1 = qt_widget(pg.Pic1);
        ASSERT_TRUE(pic1->isVisible());
        EXPECT_TRUE(qt_widget(pg.Pic2)->isVisible());
        EXPECT_FALSE(qt_widget(pg.PicArm3)->isVisible());
        const auto& imp = p.Comandi.PressioniX;
        const PointD punto = pg.Pic1.to_pixels(imp.xl + 60, -imp.YBasePressioni + 40);
        testing::move(pic1, QPoint(static_cast<int>(punto.x), static_cast<int>(punto.y)), Qt::NoButton);
        pump(200);
        EXPECT_EQ(pg.Pic1.ToolTipText().rfind("X=60 [cm]  Sigma=", 0), 0u) << pg.Pic1.ToolTipText();
        fotografa(finestra, "plinto-pali-diagrammi.png");

        // Back to the reinforcement screen by button 29.
        testing::click(qt_toolbar_button(barra, 29));
        pump(200);
        EXPECT_TRUE(qt_widget(pg.PicArm1)->isVisible());
        EXPECT_FALSE(pic1->isVisible());
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        w->Chiudi();
        dunor::Modulo.FormModulo = nullptr;
        dunor::Modulo.ModuloAperto = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// A straight X bar dragged 40 pixels down on its view with the real mouse, then a "Diritto
// inferiore" taken from the palette and dropped on the X view, its dialog closed as the user
// closes it; the sections follow.
TEST(DesktopPlintoPali, TrascinaUnaBarraEUnaDallaPalette) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        std::unique_ptr<dunor::PlintoPali> w = ApriPlintoPali(*dunor::programma().dunor);
        pump(300);
        auto& p = *w;
        testing::click(qt_toolbar_button(main.control<Toolbar>("BarraStrum"), 27));
        ASSERT_TRUE(testing::wait_until([&] { return p.risultati().Riuscito; }, 10000)) << p.risultati().Messaggio;
        pump(300);
        auto& pg = p.Pagina;
        QWidget* pic5 = qt_widget(pg.PicArm5);
        ASSERT_TRUE(pic5->isVisible());
        QWidget* snap = qt_widget(p.chkSnap);
        ASSERT_TRUE(snap->isVisible());
        testing::click(snap);
        pump(100);
        ASSERT_EQ(p.chkSnap.Value(), vbUnchecked);
        auto& f = dunor::Armature.Ferri;
        int i = 0;
        for (int k = 1; k <= pg.Ferri().NumFerriDirX && i == 0; ++k)
            if (dunor::rt::trim(f.TipoFerro(k).str()) == "dir_inf") i = k;
        ASSERT_GT(i, 0);
        const double x = f.XVertice(i, 1) + (f.XVertice(i, 2) - f.XVertice(i, 1)) / 3, y0 = f.YVertice(i, 1);
        const PointD a = pg.PicArm5.to_pixels(x, -y0);
        const QPoint da(static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)));
        testing::move(pic5, da, Qt::NoButton);
        pump(50);
        testing::press(pic5, da);
        pump(50);
        ASSERT_EQ(dunor::Armature.FerroSel, i);
        for (int d = 10; d <= 40; d += 10) {
            testing::move(pic5, da + QPoint(0, d), Qt::LeftButton);
            pump(30);
        }
        testing::release(pic5, da + QPoint(0, 40));
        pump(200);
        const double passo = pg.Ferri().Viste.UnitaPixelArmX;
        EXPECT_NEAR(f.YVertice(i, 1), y0 - 40 * passo, 1.5 * passo);
        EXPECT_DOUBLE_EQ(f.YVertice(i, 2), f.YVertice(i, 1));
        fotografa(qt_window(main), "plinto-pali-editor-trascinamento.png");

        const int n = dunor::Armature.NumFerri, nx = pg.Ferri().NumFerriDirX;
        QWidget* palette = qt_toolbar_button(pg.Toolbar1, 3);
        ASSERT_NE(palette, nullptr);
        ASSERT_TRUE(palette->isVisible());
        testing::press(palette, palette->rect().center());
        pump(50);
        testing::release(palette, palette->mapFromGlobal(pic5->mapToGlobal(pic5->rect().center())));
        pump(50);
        ASSERT_EQ(p.Comandi.TipoTrascinato, "dir_inf");
        const PointD b = pg.PicArm5.to_pixels(pg.Ferri().XPlintoArmX + pg.Ferri().LarghezzaPlinto / 2, -y0 + 60);
        testing::move(pic5, QPoint(static_cast<int>(b.x), static_cast<int>(b.y)), Qt::NoButton);
        ASSERT_TRUE(testing::wait_until([&] { return dunor::Armature.NumFerri == n + 1; }, 5000));
        pump(300);
        EXPECT_EQ(pg.Ferri().NumFerriDirX, nx + 1);
        EXPECT_EQ(dunor::rt::trim(f.TipoFerro(nx + 1).str()), "dir_inf");
        fotografa(qt_window(main), "plinto-pali-editor-palette.png");
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        p.ImprontaFileArmatura.clear();
        w->Chiudi();
        dunor::Modulo.FormModulo = nullptr;
        dunor::Modulo.ModuloAperto = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// "Aggiorna Calcoli" from the reinforcement toolbar by limit states: the report under the pile
// cap's title, then the construction sheet in the drawing view; the same by allowable stresses.
TEST(DesktopPlintoPali, RelazioniETavola) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget*) {});
        dunor::Dunor& d = *dunor::programma().dunor;
        std::unique_ptr<dunor::PlintoPali> w = ApriPlintoPali(d);
        pump(300);
        auto& p = *w;
        auto& barra = main.control<Toolbar>("BarraStrum");
        for (const bool ta : {false, true}) {
            SCOPED_TRACE(ta ? "T.A." : "S.L.");
            if (ta) {
                p.SSTab1.SetVisible(true);
                d.Picture2.SetVisible(true);
                d.OpzTA.click();
                pump(100);
            }
            testing::click(qt_toolbar_button(barra, 27));
            ASSERT_TRUE(testing::wait_until([&] { return p.risultati().Riuscito; }, 10000)) << p.risultati().Messaggio;
            pump(200);
            testing::click(qt_toolbar_button(p.Pagina.BarraArmature, 28));
            ASSERT_TRUE(testing::wait_until([&] { return p.riverifica().Riuscito; }, 10000)) << p.riverifica().Messaggio;
            ASSERT_FALSE(dunor::Percorsi.FileRelazione.empty());
            pump(100);
            testing::click(qt_toolbar_button(barra, 30));
            ASSERT_TRUE(testing::wait_until([&] { return qt_widget(p.RTBox)->isVisible(); }, 5000));
            pump(300);
            EXPECT_NE(p.RTBox.Text().find("PLINTO SU PALI IN C.A."), std::string::npos);
            EXPECT_NE(p.RTBox.Text().find(ta ? "Tensioni Ammissibili" : "Valori di calcolo per SLU"), std::string::npos);
            fotografa(qt_window(main), ta ? "plinto-pali-relazione-ta.png" : "plinto-pali-relazione-sl.png");
            if (!ta) {
                p.Invia("Disegno");
                ASSERT_TRUE(testing::wait_until([&] { return qt_widget(p.Picture1)->isVisible(); }, 5000));
                pump(300);
                EXPECT_TRUE(p.Comandi.TavolaPronta);
                EXPECT_EQ(testing::out_of_mdi_view(qt_widget(p.Picture1)), "");  // the sheet shows whole
                fotografa(qt_window(main), "plinto-pali-tavola.png");
                p.Invia("Chiudi Vista");
            }
        }
        dunor::Modulo.DatiModificati = false;
        p.ImprontaFileArmatura.clear();
        w->Chiudi();
        dunor::Modulo.FormModulo = nullptr;
        dunor::Modulo.ModuloAperto = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
