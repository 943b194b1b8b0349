// The wall's reinforcement page on the desktop with its four views: the section with its dots,
// ties and bars, the stem and foundation bars and the distribution zones, for a wall with spur
// and both shelves and for the plain example wall. The pictures of docs/retaining_wall/.
#include <QMessageBox>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/tabella_moduli.h"
#include "modules/retaining_wall/window/muro.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

TEST(DesktopVisteArmaturaMuro, SezioneERipartitoriConESenzaSperoneEMensole) {
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([](QWidget*) {});
        QWidget* finestra = qt_window(main);
        Menu* muri = testing::menu_item(main, "&Struttura", dunor::RigaTabellaModuli(dunor::kModuloMuro).voce_menu);
        ASSERT_NE(muri, nullptr);
        for (Menu* m : muri->items())
            if (m->Caption() == "Muro a &Mensola") qt_action(*m)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Muro") != nullptr; }));
        pump(300);
        auto& m = dynamic_cast<dunor::Muro&>(*testing::shown_form("Muro"));
        dunor::Metodo.InsArmatureAuto = true;
        auto& barra = main.control<Toolbar>("BarraStrum");

        const auto mostra = [&](const char* file) {
            m.Esegui();
            ASSERT_TRUE(m.risultati().Riuscito) << m.risultati().Messaggio;
            ASSERT_GT(dunor::Armature.NumFerri, 0);
            testing::click(qt_toolbar_button(barra, 29));
            ASSERT_TRUE(wait_until([&] { return qt_widget(m.Armatura.PicArm3)->isVisible(); }, 5000));
            pump(300);
            EXPECT_TRUE(qt_widget(m.Armatura.PicArm6)->isVisible());
            EXPECT_GT(m.Armatura.RipartitoriContati.Fond, 8);
            // Every pane above the main window's status bar (PicArm5 only from its top: VScroll5
            // scrolls the rest); the distribution view's foundation zone once lay under it.
            const int barra_stato = qt_widget(main.control<StatusBar>("StatusBar1"))->mapToGlobal(QPoint(0, 0)).y();
            auto& a = m.Armatura;
            for (Control* c : std::initializer_list<Control*>{&a.Pic1, &a.Pic2, &a.PicArm0, &a.PicArm1, &a.PicArm2,
                                                              &a.PicArm3, &a.PicArm4, &a.HScroll2, &a.PicArm5,
                                                              &a.VScroll5, &a.PicArm6}) {
                QWidget* q = qt_widget(*c);
                const int fondo = q->mapToGlobal(QPoint(0, c == &a.PicArm5 ? 0 : q->height() - 1)).y();
                EXPECT_LT(fondo, barra_stato) << c->Name();
            }
            testing::save_screenshot(finestra, file);
            testing::click(qt_toolbar_button(barra, 29));  // "Chiudi Armatura"
            pump(200);
        };
        mostra("muro-armatura-viste.png");

        // A press on the foundation group's label in the real window picks it and lights the
        // foundation zone.
        m.Esegui();
        ASSERT_TRUE(m.risultati().Riuscito);
        testing::click(qt_toolbar_button(barra, 29));
        ASSERT_TRUE(wait_until([&] { return qt_widget(m.Armatura.PicArm6)->isVisible(); }, 5000));
        pump(200);
        {
            PictureBox& p6 = m.Armatura.PicArm6;
            const auto [x, y] = m.Armatura.PosizioniRipartitori[2];
            const double h = p6.text_height(m.Armatura.Coda.TestiRipartitori[2]);
            const QPoint at(static_cast<int>((x + 2 * p6.scale_width() / p6.width_pixels() - p6.scale_left()) /
                                             p6.scale_width() * p6.width_pixels()),
                            static_cast<int>((y + h / 2 - p6.scale_top()) / p6.scale_height() * p6.height_pixels()));
            testing::move(qt_widget(p6), at, Qt::NoButton);  // the pointer's place is what the pick reads
            testing::click(qt_widget(p6), at);
            pump(200);
            EXPECT_EQ(dunor::Armature.TipoSelezione, "LabRipFond");
            EXPECT_EQ(m.Armatura.ZonaRipartitori, 3);
            testing::save_screenshot(finestra, "muro-armatura-ripartitori-scelti.png");
        }
        testing::click(qt_toolbar_button(barra, 29));  // "Chiudi Armatura"
        pump(200);

        const auto box = [&](int i, const char* t) { m.TXT_Dati[i].SetText(t); };
        m.chkSperone.SetValue(vbChecked);
        box(dunor::kMuroLunghezzaSperone, "50");
        box(dunor::kMuroSpessoreSperoneIncastro, "40");
        box(dunor::kMuroSpessoreSperoneEstremita, "30");
        box(dunor::kMuroPosizioneSperone, "150");
        m.chkMensolaAereaIn.SetValue(vbChecked);
        box(dunor::kMuroPosizioneMensolaAerea, "100");
        box(dunor::kMuroLunghezzaMensolaAerea, "80");
        box(dunor::kMuroSpessoreMensolaAereaIncastro, "40");
        box(dunor::kMuroSpessoreMensolaAereaEstremita, "20");
        m.chkMensolaAereaEs.SetValue(vbChecked);
        box(dunor::kMuroPosizioneMensolaEs, "150");
        box(dunor::kMuroLunghezzaMensolaEs, "60");
        box(dunor::kMuroSpessoreMensolaEsIncastro, "30");
        box(dunor::kMuroSpessoreMensolaEsEstremita, "15");
        ASSERT_EQ(m.dati().Sperone, 1);
        ASSERT_EQ(m.dati().MensolaAereaIn, 1);
        mostra("muro-armatura-viste-sperone-mensole.png");
        EXPECT_GT(m.Armatura.RipartitoriContati.Dente, 2);
        EXPECT_GT(m.Armatura.RipartitoriContati.Mensola, 4);
        dunor::Modulo.DatiModificati = false;
        m.DatiModificati = false;
    });
    EXPECT_TRUE(finito);
}

}  // namespace
}  // namespace platform
