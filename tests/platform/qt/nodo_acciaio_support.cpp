#include "nodo_acciaio_support.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "app/dunor.h"
#include "modules/steel_elements/window/elem_acc.h"
#include "platform/qt/qt_views.h"
#include "qt_support.h"
#include "tests/support/progetto_nodo.h"

namespace platform::testing {

void scrivi_progetto(const std::filesystem::path& file, std::initializer_list<int> caselle,
                     std::initializer_list<int> opzioni, const std::string& posteriore) {
    dunor::testing::ScriviProgettoNodo(file, caselle, opzioni, posteriore);
}

void scrivi_progetto(const std::filesystem::path& file) { dunor::testing::ScriviProgettoNodo(file); }

dunor::ElemAcc* apri_e_disegna(Form& main, ModalCloser& closer, const std::string& nome) {
    auto& d = dynamic_cast<dunor::Dunor&>(main);
    closer.set_answer([&](QWidget* m) -> QAbstractButton* {
        auto* fd = qobject_cast<QFileDialog*>(m);
        if (!fd || fd->acceptMode() != QFileDialog::AcceptOpen) return nullptr;
        fd->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(nome));
        return modal_button(m, "Apri");
    });
    qt_action(*menu_item(main, "&File", "&Apri..."))->trigger();
    if (!wait_until([] {
            auto* w = dynamic_cast<dunor::ElemAcc*>(shown_form("ElemAcc"));
            return w && w->dati().Caselle[dunor::kChkPilastro] == 1;
        }))
        return nullptr;
    pump(300);
    closer.set_answer({});
    auto& w = dynamic_cast<dunor::ElemAcc&>(*shown_form("ElemAcc"));
    if (d.BarraStrum.Buttons(27).Enabled())
        click(qt_toolbar_button(d.BarraStrum, 27));
    else
        w.Esegui();
    pump(200);
    if (!w.NodoCorrente.has_value() || !d.BarraStrum.Buttons(31).Enabled()) return nullptr;
    click(qt_toolbar_button(d.BarraStrum, 31));
    if (!wait_until([&] { return qt_widget(w.Picture1)->isVisible(); })) return nullptr;
    pump(300);
    return &w;
}

}  // namespace platform::testing
