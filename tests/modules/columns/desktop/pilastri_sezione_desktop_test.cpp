// The section dialog of a storey on the desktop, through its real widgets: "ModificaSez" on
// storey 2 after a run opens "Sezione Tipo" on the storey's base and height; each of the twelve
// shapes chosen, its boxes typed key by key, the sketch drawn with the red mark of the box
// clicked and every caption fitting its control; the T refused by OK with its reason, the
// dialog staying on it; then the rectangle (30 × 45 as typed first)
// with a new base, Enter in its box swallowed, taken by a click on OK: the storey 35 × 45. The pictures of the rectangle, the T, the annulus and the polygon are those of
// docs/columns/.
#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "modules/columns/dialogs/frm_sez_pil.h"
#include "modules/columns/window/pilastri.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "text_fits_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

struct Forma {
    int indice;
    std::vector<std::pair<int, const char*>> caselle;  // the boxes typed, in their order
    int marcata;                                       // the box clicked last, its dimension marked
    const char* foto;                                  // "" for none
};

// Green sides or circles of the outline, and the red mark's lines and dots.
std::pair<int, int> verdi_e_rossi(const PictureBox& p) {
    int verdi = 0, rossi = 0;
    for (const auto& op : p.ops()) {
        if (const auto* l = std::get_if<LineOp>(&op)) {
            verdi += l->color == qb_color(2);
            rossi += l->color == qb_color(12);
        }
        if (const auto* c = std::get_if<CircleOp>(&op)) {
            verdi += c->color == qb_color(2);
            rossi += c->color == qb_color(12);
        }
    }
    return {verdi, rossi};
}

TEST(DesktopPilastri, DialogoSezioneTipoConLeDodiciForme) {
    std::set<std::string> tagliate;
    std::vector<std::string> messaggi;
    std::vector<std::string> senza_schizzo;
    bool guidato = false, fatto = false;
    const std::vector<Forma> forme = {
        {1, {{1, "30"}, {2, "45"}}, 1, "pilastri-sezione-rettangolare.png"},
        {2, {{1, "40"}, {2, "50"}, {3, "10"}, {4, "20"}}, 3, "pilastri-sezione-t.png"},
        {3, {{3, "10"}, {4, "20"}}, 4, ""},
        {4, {{3, "8"}, {4, "12"}}, 2, ""},
        {5, {{3, "10"}, {4, "15"}}, 4, ""},
        {6, {{3, "10"}, {4, "12"}}, 3, ""},
        {7, {{5, "25"}}, 5, ""},
        {8, {{5, "25"}, {6, "8"}}, 6, "pilastri-sezione-anulare.png"},
        {9, {{5, "25"}, {11, "10"}, {12, "8"}}, 12, ""},
        {10, {{1, "30"}, {2, "45"}, {6, "6"}}, 6, ""},
        {11, {{7, "5"}, {8, "8"}, {9, "4"}, {10, "6"}}, 9, ""},
        {12, {{5, "25"}, {6, ""}, {13, "6"}}, 5, "pilastri-sezione-poligonale.png"},
    };
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        // The dialog driven in two turns: the shapes and the T refused by OK (its message box
        // closed by the closer's next turn), then the rectangle taken by OK.
        int turno = 0;
        closer.set_answer([&](QWidget* w) -> QAbstractButton* {
            dunor::FrmSezPil* trovata = nullptr;
            for (Form* f : Forms())
                if (f->Name() == "frmSezPil" && qt_window(*f) == w) trovata = dynamic_cast<dunor::FrmSezPil*>(f);
            if (!trovata) return nullptr;
            auto& d = *trovata;
            if (++turno == 1) {
                pump(150);
                for (std::string& c : testing::captions_that_do_not_fit(d)) tagliate.insert(std::move(c));
                for (const Forma& s : forme) {
                    d.cmbSez.choose(s.indice);
                    pump(80);
                    for (const auto& [k, t] : s.caselle) {
                        QWidget* box = qt_widget(d.txtSez[k]);
                        testing::click(box);
                        testing::select_text(box);
                        if (*t)
                            testing::type_text(box, t);
                        else
                            testing::key(box, Qt::Key_Delete);
                    }
                    testing::click(qt_widget(d.txtSez[s.marcata]));
                    pump(80);
                    for (std::string& c : testing::captions_that_do_not_fit(d)) tagliate.insert(std::move(c));
                    const auto [verdi, rossi] = verdi_e_rossi(d.Picture3);
                    // A mark is a line between two dots; the box section's wall has two.
                    if (verdi == 0 || rossi < 3) senza_schizzo.push_back(std::string(dunor::sez::DidascaliaSezioneTipo(s.indice)));
                    if (*s.foto) { EXPECT_TRUE(testing::save_screenshot(w, s.foto)) << s.foto; }
                }
                d.cmbSez.choose(dunor::sez::kT);
                pump(50);
                return qobject_cast<QAbstractButton*>(qt_widget(d.cmdOK));
            }
            // After the refusal: still on the T as typed; back to the rectangle, a new base
            // typed, Enter swallowed, OK.
            EXPECT_EQ(messaggi.size(), 1u);
            EXPECT_EQ(d.cmbSez.SelectedItem(), dunor::sez::kT);
            EXPECT_EQ(d.txtSez[3].Text(), "10");
            d.cmbSez.choose(dunor::sez::kRettangolare);
            pump(50);
            QWidget* base = qt_widget(d.txtSez[1]);
            testing::click(base);
            testing::select_text(base);
            testing::type_text(base, "35");
            testing::key(base, Qt::Key_Return);
            EXPECT_TRUE(d.shown()) << "Enter in a box is swallowed";
            guidato = true;
            return qobject_cast<QAbstractButton*>(qt_widget(d.cmdOK));
        });
        Menu* voce = testing::menu_item(main, "&Struttura", "P&ilastri");
        ASSERT_NE(voce, nullptr);
        qt_action(*voce)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Pilastri") != nullptr; }));
        pump(300);
        auto& p = dynamic_cast<dunor::Pilastri&>(*testing::shown_form("Pilastri"));
        for (const auto& [i, t] : std::vector<std::pair<int, std::string>>{{dunor::kPiNumPiani, "4"},
                                                                            {dunor::kPiQuotaPrimoPiano, "400"},
                                                                            {dunor::kPiInterpiano, "320"},
                                                                            {dunor::kPiCaricoStrutturale, "25000"},
                                                                            {dunor::kPiCaricoNonStrutturale, "10000"},
                                                                            {dunor::kPiCaricoVariabile, "12000"}})
            p.TXT_Dati[i].SetText(t);
        dunor::Metodo.InsArmatureAuto = true;
        p.Esegui();
        pump(300);
        ASSERT_TRUE(p.Risultati().Riuscito);
        dunor::Armature.TipoSelezione = "Sez2";
        p.SetTag("ModificaSez");
        p.CosaFare();
        ASSERT_TRUE(wait_until([&] { return guidato && !p.frmSezPil().shown(); }, 20000)) << "the dialog was not driven";
        pump(200);
        EXPECT_DOUBLE_EQ(p.Risultati().BaseSez[2], 35);
        EXPECT_DOUBLE_EQ(p.Risultati().AltezzaSez[2], 45) << "typed with the rectangle's sketch";
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_EQ(messaggi[0], dunor::kSoloRettangoliPilastri);
    EXPECT_TRUE(senza_schizzo.empty()) << senza_schizzo.front();
    for (const std::string& c : tagliate) ADD_FAILURE() << c;
}

}  // namespace
}  // namespace platform
