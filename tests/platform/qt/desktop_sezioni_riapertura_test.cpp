// A steel section saved and opened again on the desktop, through the real file dialogs: the
// dialogs speak Italian (their dates too), the results frames shown at load stand clear of the
// toolbars at every size of the window, and every toolbar button shows its tip when the mouse
// rests on it. The reopened window is pictured for docs/ ($DUNOR_SCREENSHOTS_DIR).
#include <QAbstractItemModel>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/dunor.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "common/tabella_moduli.h"
#include "modules/sections/window/sezioni.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "runtime/paths.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::wait_until;

Menu* voce(const std::vector<Menu*>& menus, const std::string& caption) {
    for (Menu* m : menus) {
        if (m->Caption() == caption) return m;
        if (Menu* f = voce(m->items(), caption)) return f;
    }
    return nullptr;
}

QToolButton* tasto(Form& f, const Toolbar& barra, int i) {
    return qt_window(f)->findChild<QToolButton*>(QString::fromStdString(barra.Name() + "_" + std::to_string(i)));
}

// The widget's rectangle in the coordinates of the screen.
QRect sullo_schermo(QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// Every shown results frame against the toolbars shown: one line for each overlap.
std::vector<std::string> quadri_sulle_barre(dunor::Sezioni& w, const std::string& quando) {
    std::vector<std::string> v;
    std::vector<std::pair<std::string, QWidget*>> barre{{"Toolbar1", qt_widget(w.Toolbar1)}};
    if (w.picRotaz.Visible()) barre.emplace_back("picRotaz", qt_widget(w.picRotaz));
    for (int q = 0; q < dunor::sez::kNumQuadri; ++q) {
        QWidget* f = qt_widget(w.Risultati().quadro(static_cast<dunor::sez::QuadroRis>(q)));
        if (!f || !f->isVisible()) continue;
        for (auto& [nome, b] : barre)
            if (b && b->isVisible() && sullo_schermo(f).intersects(sullo_schermo(b)))
                v.push_back(quando + ": " + f->objectName().toStdString() + " covers " + nome);
    }
    return v;
}

// Italian month names, as a calendar gives them, and the English ones that differ.
constexpr const char* kMesi[12] = {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"};
constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

TEST(DesktopSezioniRiapertura, AReopenedSteelSectionKeepsItsToolbarsInViewWithTheirTips) {
    std::vector<std::string> coperti, messaggi;
    QString data_elenco, locale_salva, locale_apri;
    int mese = -1;
    auto scenario = [&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        auto& d = dynamic_cast<dunor::Dunor&>(main);
        Menu* modulo = voce(main.menus(), dunor::RigaTabellaModuli(19).voce_menu);
        ASSERT_NE(modulo, nullptr);
        qt_action(*modulo)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Sezioni") != nullptr; }));
        testing::pump(300);
        Menu* ipe = voce(d.MNU_Sezioni.items(), "IPE 200");
        ASSERT_NE(ipe, nullptr);
        qt_action(*ipe)->trigger();
        ASSERT_TRUE(wait_until([] {
            auto* s = dynamic_cast<dunor::Sezioni*>(testing::shown_form("Sezioni"));
            return s && s->dati().TipoSezione == "Profilato IPE 200 - UNI 5398";
        }));
        const fs::path lavori = dunor::rt::map_path(dunor::Percorsi.PercorsoLavori);

        closer.set_answer([&](QWidget* m) -> QAbstractButton* {
            auto* fd = qobject_cast<QFileDialog*>(m);
            if (!fd || fd->acceptMode() != QFileDialog::AcceptSave) return nullptr;
            locale_salva = fd->locale().name();
            fd->findChild<QLineEdit*>("fileNameEdit")->setText("ipe200");
            return testing::modal_button(m, "Salva");
        });
        qt_action(*voce(main.menus(), "Salva &Come ..."))->trigger();
        testing::pump(100);
        ASSERT_TRUE(fs::exists(lavori / "ipe200.sez"));
        qt_action(d.MNU_File_ChiudiMod)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Sezioni") == nullptr; }));

        // The open dialog in its detail view: the file's date under its column.
        closer.set_answer([&](QWidget* m) -> QAbstractButton* {
            auto* fd = qobject_cast<QFileDialog*>(m);
            if (!fd || fd->acceptMode() != QFileDialog::AcceptOpen) return nullptr;
            locale_apri = fd->locale().name();
            fd->setViewMode(QFileDialog::Detail);
            auto* albero = fd->findChild<QTreeView*>("treeView");
            if (albero) {
                wait_until([&] {
                    const QModelIndex radice = albero->rootIndex();
                    for (int r = 0; r < albero->model()->rowCount(radice); ++r)
                        if (albero->model()->index(r, 0, radice).data().toString() == "ipe200.sez") {
                            data_elenco = albero->model()->index(r, 3, radice).data().toString();
                            return true;
                        }
                    return false;
                }, 5000);
            }
            mese = QFileInfo(QString::fromStdString((lavori / "ipe200.sez").string())).lastModified().date().month() - 1;
            fd->findChild<QLineEdit*>("fileNameEdit")->setText("ipe200.sez");
            return testing::modal_button(m, "Apri");
        });
        qt_action(*voce(main.menus(), "&Apri..."))->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Sezioni") != nullptr; }));
        testing::pump(400);
        closer.set_answer({});
        auto& w = dynamic_cast<dunor::Sezioni&>(*testing::shown_form("Sezioni"));
        ASSERT_EQ(w.dati().TipoSezione, "Profilato IPE 200 - UNI 5398");
        // The class of the reopened profile is shown at once, in sight over the view and clear
        // of the toolbar.
        QWidget* classe = qt_widget(w.Risultati().quadro(dunor::sez::QuadroRis::ClasseSez));
        ASSERT_TRUE(classe->isVisible());
        QWidget* sopra = QApplication::widgetAt(classe->mapToGlobal(classe->rect().center()));
        EXPECT_TRUE(sopra == classe || classe->isAncestorOf(sopra))
            << "under the mouse: " << (sopra ? sopra->objectName().toStdString() : "nothing");
        for (std::string& c : quadri_sulle_barre(w, "reopened")) coperti.push_back(std::move(c));
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "desktop-sezioni-riaperta.png"));

        // Smaller and larger windows: the frames follow the view.
        QWidget* principale = qt_window(main);
        const QSize prima = principale->size();
        for (QSize s : {QSize(900, 560), QSize(760, 480), QSize(1500, 1000)}) {
            principale->resize(s);
            testing::pump(200);
            const std::string quando = std::to_string(s.width()) + "x" + std::to_string(s.height());
            for (std::string& c : quadri_sulle_barre(w, quando)) coperti.push_back(std::move(c));
        }
        principale->resize(prima);
        testing::pump(200);

        // "Ruota Sezione" brings the rotation box: it and the frames stand clear of each other.
        int ruota = 0;
        for (int i = 1; i <= w.Toolbar1.ButtonCount(); ++i)
            if (w.Toolbar1.Buttons(i).ToolTipText() == "Ruota Sezione") ruota = i;
        ASSERT_GT(ruota, 0);
        testing::click(tasto(w, w.Toolbar1, ruota));
        testing::pump(200);
        ASSERT_TRUE(w.picRotaz.Visible());
        EXPECT_FALSE(sullo_schermo(qt_widget(w.picRotaz)).intersects(sullo_schermo(qt_widget(w.Toolbar1))));
        for (std::string& c : quadri_sulle_barre(w, "rotation box")) coperti.push_back(std::move(c));

        // Every button of both toolbars: the mouse rests on it, its tip comes up.
        for (const Toolbar* barra : {&w.Toolbar1, &w.Toolbar2}) {
            for (int i = 1; i <= barra->ButtonCount(); ++i) {
                if (barra->Buttons(i).Style() == tbrSeparator) continue;
                SCOPED_TRACE(barra->Name() + " " + std::to_string(i));
                QToolButton* b = tasto(w, *barra, i);
                ASSERT_NE(b, nullptr);
                ASSERT_TRUE(b->isVisible());
                EXPECT_FALSE(barra->Buttons(i).ToolTipText().empty());
                const QString atteso = QString::fromStdString(barra->Buttons(i).ToolTipText());
                QTest::mouseMove(b, b->rect().center() + QPoint(1, 0));
                testing::pump(20);
                QTest::mouseMove(b, b->rect().center());
                EXPECT_TRUE(wait_until([&] { return QToolTip::isVisible() && QToolTip::text() == atteso; }, 3000))
                    << "shown: \"" << QToolTip::text().toStdString() << "\"";
            }
        }
        QToolTip::hideText();
        EXPECT_EQ(closer.failures(), 0) << closer.last();
        dunor::Modulo.DatiModificati = false;
    };
    const bool finito = testing::run_program_session([&](Form& main) {
        // What the program throws past its handlers is a failure here, not a quiet end.
        try {
            scenario(main);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "exception: " << e.what();
        }
    });
    EXPECT_TRUE(finito);
    for (const std::string& c : coperti) ADD_FAILURE() << c;
    for (const std::string& m : messaggi) ADD_FAILURE() << "message: " << m;
    EXPECT_EQ(locale_salva.toStdString(), "it_IT");
    EXPECT_EQ(locale_apri.toStdString(), "it_IT");
    ASSERT_GE(mese, 0);
    EXPECT_TRUE(data_elenco.contains(kMesi[mese])) << data_elenco.toStdString();
    if (QString(kMesi[mese]).compare(kMonths[mese], Qt::CaseInsensitive) != 0) {
        EXPECT_FALSE(data_elenco.contains(kMonths[mese], Qt::CaseInsensitive)) << data_elenco.toStdString();
    }
}

}  // namespace
}  // namespace platform
