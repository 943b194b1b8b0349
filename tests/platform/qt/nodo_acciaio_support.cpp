#include "nodo_acciaio_support.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <vector>

#include "app/dunor.h"
#include "modules/steel_elements/analysis/nodo_configurazione.h"
#include "modules/steel_elements/window/elem_acc.h"
#include "platform/qt/qt_views.h"
#include "qt_support.h"
#include "runtime/text_file.h"

namespace platform::testing {

void scrivi_progetto(const std::filesystem::path& file, std::initializer_list<int> caselle,
                     std::initializer_list<int> opzioni, const std::string& posteriore) {
    dunor::rt::TextFileReader ini(std::filesystem::path(DUNOR_DATA_DIR) / "Dunor.ini");
    std::vector<std::string> r;
    bool dentro = false;
    while (!ini.at_end()) {
        std::string l = ini.read_line();
        if (dentro && l.starts_with("***")) break;
        if (dentro) r.push_back(l);
        if (l == "***ELEMACC") dentro = true;
    }
    ASSERT_GE(r.size(), 83u);
    // Body lines 1 … 9 the check boxes, 10 … 14 the profiles, 15 … 40 the options, 41 … 49 the
    // boxes (index = line − 1).
    for (int k = 0; k < 9; ++k) r[k] = "0";
    for (int k : caselle) r[k] = "1";
    const auto opzione = [&](int o) {
        const dunor::GruppoOpzioni& g = dunor::kGruppiOpzioni[dunor::GruppoDellOpzione(o)];
        for (int k = 0; k < g.numero; ++k) r[14 + g.opzioni[k]] = "0";
        r[14 + o] = "1";
    };
    for (int o : opzioni) opzione(o);
    if (!posteriore.empty()) r[9 + dunor::kCmbTravePost] = posteriore;
    dunor::rt::TextFileWriter f(file);
    f.write_line("DUNOR 1.0");
    for (const std::string& l : r) f.write_line(l);
    f.close();
}

void scrivi_progetto(const std::filesystem::path& file) {
    scrivi_progetto(file,
                    {dunor::kChkPilastro, dunor::kChkPilEstSup, dunor::kChkPilEstInf, dunor::kChkTraveLong,
                     dunor::kChkTraveSn, dunor::kChkTraveDs, dunor::kChkTraveOrto, dunor::kChkTraveAnt},
                    {dunor::kOpzPilOrienH, dunor::kOpzLongSpez, dunor::kOpzSinPasPil, dunor::kOpzDesPasPil,
                     dunor::kOpzOrtoContSup, dunor::kOpzAntPasPil});
}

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
