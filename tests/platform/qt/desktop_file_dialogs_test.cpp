// The project's save and open dialogs on the desktop, as the user works them: a name typed
// without its extension into the real save dialog is saved with the module's extension, and the
// open dialog then lists that file under its first entry and opens it.
#include <QAbstractItemModel>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

}  // namespace
}  // namespace platform
