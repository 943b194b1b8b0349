// The project's save and open dialogs on the desktop, as the user works them: a name typed
// without its extension into the real save dialog is saved with the module's extension, and the
// open dialog then lists that file under its first entry and opens it.
#include <QAbstractItemModel>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/dunor.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "runtime/paths.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

Menu* item_captioned(const std::vector<Menu*>& menus, const std::string& caption) {
    for (Menu* m : menus) {
        if (m->Caption() == caption) return m;
        if (Menu* found = item_captioned(m->items(), caption)) return found;
    }
    return nullptr;
}

// The names the dialog's list shows for its folder, under the chosen entry of its filter.
QStringList listed(QFileDialog* fd) {
    QStringList names;
    auto* view = fd->findChild<QListView*>("listView");
    if (!view || !view->model()) return names;
    const QModelIndex root = view->rootIndex();
    for (int r = 0; r < view->model()->rowCount(root); ++r)
        names << view->model()->index(r, 0, root).data().toString();
    return names;
}

TEST(DesktopFileDialogs, ANameTypedWithoutItsExtensionIsSavedWithItAndListedByOpen) {
    bool saved = false, opened = false;
    QStringList offered, shown;
    EXPECT_TRUE(testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer;
        Menu* trave = item_captioned(main.menus(), "&Trave Continua");
        ASSERT_NE(trave, nullptr);
        qt_action(*trave)->trigger();
        ASSERT_TRUE(testing::wait_until([] { return testing::shown_form("TraveCon") != nullptr; }));
        const fs::path lavori = dunor::rt::map_path(dunor::Percorsi.PercorsoLavori);

        closer.set_answer([&](QWidget* m) -> QAbstractButton* {
            auto* fd = qobject_cast<QFileDialog*>(m);
            if (!fd || fd->acceptMode() != QFileDialog::AcceptSave) return nullptr;
            fd->findChild<QLineEdit*>("fileNameEdit")->setText("trave3campate");
            return testing::modal_button(m, "Salva");
        });
        qt_action(*item_captioned(main.menus(), "Salva &Come ..."))->trigger();
        testing::pump(100);
        saved = fs::exists(lavori / "trave3campate.trc");
        EXPECT_FALSE(fs::exists(lavori / "trave3campate"));
        EXPECT_EQ(dunor::Percorsi.NomeFile, "trave3campate.trc");

        closer.set_answer([&](QWidget* m) -> QAbstractButton* {
            auto* fd = qobject_cast<QFileDialog*>(m);
            if (!fd || fd->acceptMode() != QFileDialog::AcceptOpen) return nullptr;
            offered = fd->nameFilters();
            // The dialog reads its folder in the background: the user looks once it has.
            testing::wait_until([&] { return listed(fd).contains("trave3campate.trc"); }, 5000);
            shown = listed(fd);
            fd->findChild<QLineEdit*>("fileNameEdit")->setText("trave3campate.trc");
            return testing::modal_button(m, "Apri");
        });
        qt_action(*item_captioned(main.menus(), "&Apri..."))->trigger();
        testing::pump(100);
        opened = dunor::Modulo.ModuloAperto && dunor::Percorsi.NomeFile == "trave3campate.trc";
        EXPECT_EQ(closer.failures(), 0) << closer.last();
    }));
    EXPECT_TRUE(saved);
    ASSERT_FALSE(offered.isEmpty());
    EXPECT_TRUE(offered[0].startsWith("File di Dunor (*.sol *.SOL *.trc *.TRC")) << offered[0].toStdString();
    EXPECT_TRUE(shown.contains("trave3campate.trc")) << shown.join(", ").toStdString();
    EXPECT_TRUE(opened);
}


// The report printed and its print dialog cancelled, then a box typed and "Nuovo": the save
// question's Sì opens the Save As dialog, whose Annulla cancels "Nuovo" and says nothing (it
// said "Errore imprevisto", the print dialog's way of cancelling left on the main window's).
TEST(DesktopFileDialogs, AnnullaOfTheSaveQuestionsSaveAsCancelsNuovo) {
    std::vector<std::string> domande;
    int errori = -1;
    EXPECT_TRUE(testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer;
        auto& d = dynamic_cast<dunor::Dunor&>(main);
        Menu* volta = item_captioned(main.menus(), "&Volta Sottile");
        ASSERT_NE(volta, nullptr);
        qt_action(*volta)->trigger();
        ASSERT_TRUE(testing::wait_until([] { return testing::shown_form("Volta4f") != nullptr; }));
        Form& w = *testing::shown_form("Volta4f");
        testing::click(qt_widget(d.cmdElabora));
        ASSERT_TRUE(testing::wait_until([] { return !dunor::Percorsi.FileRelazione.empty(); }));
        qt_action(d.MNU_Vista_Relazione)->trigger();
        testing::pump(100);
        ASSERT_TRUE(d.MNU_File_Stampa_Doc[1].Enabled());
        const int chiusi = closer.closed();
        qt_action(d.MNU_File_Stampa_Doc[1])->trigger();
        ASSERT_TRUE(testing::wait_until([&] { return closer.closed() > chiusi; }));
        qt_action(d.MNU_Vista_Relazione)->trigger();
        testing::pump(100);

        auto& box = w.control<TextBox>("TXT_Dati", 0);
        QWidget* campo = qt_widget(box);
        ASSERT_TRUE(testing::wait_until([&] { return campo->isVisible(); }));
        QTest::mouseClick(campo, Qt::LeftButton);
        testing::select_text(campo);
        QTest::keyClicks(campo, "31");
        testing::pump(50);
        ASSERT_TRUE(dunor::Modulo.DatiModificati);
        const std::string scritto = box.Text();
        closer.set_answer([&](QWidget* m) -> QAbstractButton* {
            auto* mb = qobject_cast<QMessageBox*>(m);
            if (!mb) return nullptr;  // the Save As dialog: Annulla
            domande.push_back(mb->text().toStdString());
            return mb->text().startsWith("Salvare le modifiche") ? testing::modal_button(m, QString::fromUtf8("Sì")) : nullptr;
        });
        qt_action(d.MNU_File_Nuovo)->trigger();
        testing::pump(500);
        errori = closer.failures();
        EXPECT_EQ(testing::shown_form("Volta4f"), &w);
        EXPECT_EQ(box.Text(), scritto);
        EXPECT_TRUE(dunor::Modulo.DatiModificati);
        EXPECT_EQ(dunor::Percorsi.NomeFile, dunor::kSenzaNome);
        dunor::Modulo.DatiModificati = false;
    }));
    EXPECT_EQ(errori, 0);
    EXPECT_EQ(domande, std::vector<std::string>{"Salvare le modifiche in: Senza Nome"});
}

}  // namespace
}  // namespace platform
