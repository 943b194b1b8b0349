// The wall window on the desktop, through the real widgets: each kind from the wall menu, every
// tab, the lists and check boxes clicked, a box and grid cells typed; every caption fitting its
// control. The pictures are those of docs/retaining_wall/.
#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/tabella_moduli.h"
#include "modules/retaining_wall/window/muro.h"
#include "runtime/numbers.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "text_fits_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

QPoint centro_cella(const Grid& g, int r, int c) {
    double x = g.ColWidth(c) / 2, y = g.RowHeight(r) / 2;
    for (int i = 0; i < c; ++i) x += g.ColWidth(i);
    for (int i = 0; i < r; ++i) y += g.RowHeight(i);
    return {qt_detail::px(x), qt_detail::px(y)};
}

void digita_cella(Grid& g, int r, int c, const QString& testo) {
    testing::click(qt_widget(g), centro_cella(g, r, c));
    pump(50);
    testing::type_text(qt_widget(g), testo);
    testing::key(qt_widget(g), Qt::Key_Return, {}, "\r");
    pump(80);
}

dunor::Muro* apri_muro(Form& main, const std::string& voce) {
    Menu* muri = testing::menu_item(main, "&Struttura", dunor::RigaTabellaModuli(dunor::kModuloMuro).voce_menu);
    if (!muri) return nullptr;
    for (Menu* m : muri->items())
        if (m->Caption() == voce) {
            qt_action(*m)->trigger();
            break;
        }
    if (!wait_until([] { return testing::shown_form("Muro") != nullptr; })) return nullptr;
    pump(300);
    return dynamic_cast<dunor::Muro*>(testing::shown_form("Muro"));
}

void fotografa(QWidget* finestra, const std::string& nome) {
    pump(150);
    EXPECT_TRUE(testing::save_screenshot(finestra, nome)) << nome;
}

void senza_tagli(const Form& f, const std::string& dove) {
    const auto tagliate = testing::captions_that_do_not_fit(f);
    EXPECT_TRUE(tagliate.empty()) << dove << ": " << (tagliate.empty() ? "" : tagliate.front());
}

TEST(DesktopMuro, OgniSchedaListeECaselleDeiTreTipi) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        QWidget* finestra = qt_window(main);
        const struct {
            const char* voce;
            const char* nome;
        } tipi[] = {{"Muro a &Mensola", "mensola"}, {"&Muro a &Gravità", "gravita"}, {"Muro di &Cantina", "cantina"}};
        for (const auto& tipo : tipi) {
            dunor::Muro* aperta = apri_muro(main, tipo.voce);
            ASSERT_NE(aperta, nullptr) << tipo.voce;
            dunor::Muro& m = *aperta;
            const std::string nome = tipo.nome;
            const char* schede[5] = {"materiali", "geometria", "terreno", "statici", "sismici"};
            for (int t = 0; t < 5; ++t) {
                testing::click_tab(m.SSTab1, t);
                pump(100);
                EXPECT_EQ(m.SSTab1.Tab(), t) << nome;
                senza_tagli(m, nome + " " + schede[t]);
                fotografa(finestra, "muro-" + nome + "-" + schede[t] + ".png");
            }
            if (nome == "gravita") {
                EXPECT_FALSE(qt_widget(m.frm_fe)->isVisible());
                EXPECT_FALSE(qt_widget(m.chkSperone)->isEnabled());
            }
            if (nome == "cantina") {
                EXPECT_FALSE(qt_widget(m.TXT_Dati[dunor::kMuroKhSito])->isEnabled());
            }
            dunor::Modulo.DatiModificati = false;
        }

        // The cantilever, through its widgets.
        dunor::Muro* aperta = apri_muro(main, "Muro a &Mensola");
        ASSERT_NE(aperta, nullptr);
        dunor::Muro& m = *aperta;
        testing::click_tab(m.SSTab1, 0);
        testing::pick_item(m.Combo1, 3);
        pump(80);
        EXPECT_EQ(m.TXT_Dati[dunor::kMuroSigmaFeAmm].Text(), "1600");
        EXPECT_EQ(m.TXT_Dati[dunor::kMuroFyk].Text(), "3150");
        testing::pick_item(m.Combo2, 10);
        pump(80);
        EXPECT_TRUE(main.control<Label>("LB_avvisoCLS").Visible()) << "C50/60 warns";
        testing::pick_item(m.Combo2, 4);
        pump(80);
        EXPECT_FALSE(main.control<Label>("LB_avvisoCLS").Visible());
        testing::pick_item(m.cmbCondAmbientali, 2);
        EXPECT_EQ(m.dati().CondizioniAmbientali, "Molto aggressive");

        testing::click_tab(m.SSTab1, 1);
        pump(80);
        testing::click(qt_widget(m.chkSperone));
        pump(80);
        EXPECT_EQ(m.dati().Sperone, 1);
        EXPECT_FALSE(qt_widget(m.TXT_Dati[dunor::kMuroAltezzaFondMonte])->isEnabled());
        EXPECT_TRUE(qt_widget(m.TXT_Dati[dunor::kMuroLunghezzaSperone])->isEnabled());
        testing::click(qt_widget(m.chkMensolaAereaIn));
        testing::click(qt_widget(m.chkMensolaAereaEs));
        pump(80);
        EXPECT_TRUE(qt_widget(m.TXT_Dati[dunor::kMuroLunghezzaMensolaEs])->isEnabled());
        // A box typed over its selected text: a point becomes the user's separator, a second
        // one is refused.
        const std::string sep(1, dunor::rt::decimal_separator());
        m.TXT_Dati[dunor::kMuroSpessoreTesta].SetFocus();
        pump(50);
        testing::type_text(qt_widget(m.TXT_Dati[dunor::kMuroSpessoreTesta]), "45.5.0");
        pump(50);
        EXPECT_EQ(m.TXT_Dati[dunor::kMuroSpessoreTesta].Text(), "45" + sep + "50");
        EXPECT_DOUBLE_EQ(m.dati().SpessoreTesta, 45.5);
        senza_tagli(m, "geometria con sperone e mensole");
        fotografa(finestra, "muro-mensola-geometria-sperone.png");

        testing::click_tab(m.SSTab1, 2);
        pump(80);
        testing::click(qt_widget(m.CheckFalda));
        pump(80);
        EXPECT_EQ(m.dati().Falda, 1);
        EXPECT_TRUE(qt_widget(m.TXT_Dati[dunor::kMuroProfonditaFalda])->isEnabled());
        testing::click(qt_widget(m.chkSpintaPassiva));
        pump(50);
        testing::pick_item(m.cmbSpintaPassiva, 3);
        EXPECT_DOUBLE_EQ(m.dati().QuotaSpintaPassiva, 0.2);
        testing::pick_item(m.cmbCondizDrenate, 1);
        EXPECT_FALSE(m.dati().Drenato);
        testing::click(qt_widget(m.opt_AttritoMuro[1]));
        pump(50);
        EXPECT_EQ(m.TXT_Dati[dunor::kMuroAttritoFondazione].Text(), "24" + sep + "0000") << "two thirds of 36";
        digita_cella(m.GridStrati, 1, 3, "30");
        EXPECT_EQ(m.dati().Strati[1].AngoloAttrito, 30);
        digita_cella(m.GridProfiloTer, 1, 2, "-20");
        EXPECT_EQ(m.dati().LatoDh[1], -20);
        testing::pick_item(m.cmbNorma, 0);
        pump(80);
        EXPECT_EQ(dunor::Metodo.MetodoCalcolo, 0);
        EXPECT_TRUE(qt_widget(m.frmSismaDM)->isVisible());
        testing::pick_item(m.cmbGradoSism, 2);
        EXPECT_EQ(m.dati().GradoSismicita, 9);
        senza_tagli(m, "terreno D.M. 1996");
        fotografa(finestra, "muro-mensola-terreno-dm.png");
        testing::pick_item(m.cmbNorma, 1);
        pump(80);
        EXPECT_EQ(dunor::Metodo.MetodoCalcolo, 1);

        testing::click_tab(m.SSTab1, 3);
        pump(80);
        digita_cella(m.GridStat, 12, 3, "1,3");
        EXPECT_EQ(m.dati().CoeffStatici.GammaR[dunor::kVerScorrimento], 1.3);
        testing::click(qt_widget(m.cmd_default_stat));
        pump(50);
        EXPECT_EQ(m.dati().CoeffStatici.GammaR[dunor::kVerScorrimento], 1.1);
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
