// The slab-opening editor's bar views on the desktop, through the real widgets and the real
// mouse: after a run from the run button the pointer along the upper view carries the section,
// a bar dragged is drawn over the kept image until the release, and the right button on a bar, a
// block and a steel profile opens their popups. The pictures are those of docs/slab_opening/.
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "modules/slab_opening/reinforcement/foro_selezione.h"
#include "modules/slab_opening/window/foro.h"
#include "platform/qt/qt_views.h"
#include "platform/ui/bars.h"
#include "program_session.h"
#include "qt_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

// A drawing point (Y upwards) of a view as a pixel of its widget.
QPoint pixel(PictureBox& p, double x, double y) {
    const double px = (x - p.scale_left()) / p.scale_width() * p.width_pixels();
    const double py = (-y - p.scale_top()) / p.scale_height() * p.height_pixels();
    return {static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py))};
}

std::size_t sovrapposti(const Surface& s) {
    std::size_t n = 0;
    for (const auto& op : s.ops()) n += !std::visit([](const auto& o) { return o.state.persistent; }, op);
    return n;
}

// The right button at `at` of the widget: the popup that opens, its visible captions (each
// fitting its row), pictured and closed with "Annulla".
std::vector<std::string> popup(QWidget* vista, QPoint at, QWidget* finestra, const std::string& foto) {
    std::vector<std::string> voci;
    bool aperto = false;
    QTimer::singleShot(400, [&] {
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        aperto = m != nullptr;
        if (!m) return;
        QAction* annulla = nullptr;
        for (QAction* a : m->actions()) {
            if (!a->isVisible()) continue;
            voci.push_back(a->isSeparator() ? "-" : a->text().toStdString());
            if (!a->isSeparator()) {
                EXPECT_LE(QFontMetrics(m->font()).horizontalAdvance(a->text()), m->actionGeometry(a).width())
                    << a->text().toStdString();
            }
            if (a->text() == "Annulla") annulla = a;
        }
        EXPECT_TRUE(testing::save_screenshot(finestra, foto)) << foto;
        if (annulla) testing::click(m, m->actionGeometry(annulla).center());
        else m->close();
    });
    testing::move(vista, at, Qt::NoButton);
    pump(30);
    testing::press(vista, at, Qt::RightButton);
    testing::release(vista, at, Qt::RightButton);
    EXPECT_TRUE(wait_until([&] { return aperto && !QApplication::activePopupWidget(); }, 5000)) << foto;
    pump(100);
    return voci;
}

TEST(DesktopForoEditor, TrascinamentoSezioneEPopup) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        Menu* voce = testing::menu_item(main, "&Struttura", "&Foro - Ribassamento");
        ASSERT_NE(voce, nullptr);
        qt_action(*voce)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Foro") != nullptr; }));
        pump(300);
        auto& f = *dynamic_cast<dunor::Foro*>(testing::shown_form("Foro"));
        QWidget* finestra = qt_window(main);
        std::vector<std::string> avvisi;
        testing::ModalCloser closer([&](QWidget* m) {
            const auto* b = qobject_cast<QMessageBox*>(m);
            avvisi.push_back(b ? b->text().toStdString() : m->windowTitle().toStdString());
        });
        // A run over the edited bars asks first: "No" runs and lays them out again.
        closer.set_answer([](QWidget* m) -> QAbstractButton* {
            const auto* b = qobject_cast<QMessageBox*>(m);
            if (b && b->text() == QString::fromUtf8("Salvare le modifiche all'armatura?"))
                return testing::modal_button(m, "No");
            return nullptr;
        });
        testing::click(qt_widget(main.control<CommandButton>("cmdElabora")));
        ASSERT_TRUE(wait_until([&] { return f.Risultati() != nullptr; }, 20000)) << (avvisi.empty() ? "" : avvisi.back());
        pump(300);
        auto& A = dunor::Armature;
        PictureBox& p5 = f.PicArm5;
        QWidget* v5 = qt_widget(p5);
        ASSERT_TRUE(v5->isVisible());

        // The pointer along the upper view: the section follows it.
        const int i = 1;
        const double x1 = A.Ferri.XVertice(i, 1), x2 = A.Ferri.XVertice(i, 2), y = A.Ferri.YVertice(i, 1);
        for (int k = 1; k <= 5; ++k) {
            testing::move(v5, pixel(p5, x1 + (x2 - x1) * k / 6, y - 30), Qt::NoButton);
            pump(20);
        }
        EXPECT_NEAR(dunor::Mouse.XCursore, x1 + (x2 - x1) * 5 / 6, 1.5);
        EXPECT_FALSE(f.PicArm2.ops().empty());
        EXPECT_TRUE(testing::save_screenshot(finestra, "foro-editor-sezione.png"));

        // A bar a quarter along, dragged 40 pixels right and pictured before the release: the
        // dragged bar over the kept image.
        const QPoint presa = pixel(p5, x1 + (x2 - x1) / 4, y);
        testing::move(v5, presa, Qt::NoButton);
        pump(20);
        testing::press(v5, presa);
        pump(20);
        ASSERT_EQ(A.TipoSelezione, "Long");
        ASSERT_EQ(A.FerroSel, i);
        for (int k = 1; k <= 8; ++k) {
            testing::move(v5, presa + QPoint(5 * k, 0), Qt::LeftButton);
            pump(20);
        }
        EXPECT_GT(sovrapposti(p5), 0u) << "the dragged bar is drawn over the kept image";
        EXPECT_TRUE(testing::save_screenshot(finestra, "foro-editor-trascina.png"));
        testing::release(v5, presa + QPoint(40, 0));
        pump(100);
        const double scala = p5.scale_width() / p5.width_pixels();
        EXPECT_NEAR(A.Ferri.XVertice(i, 1) - x1, 40 * scala, 1.5);
        // The release drew the views again; over them only the click's marks of the pick.
        for (const auto& op : p5.ops())
            if (!std::visit([](const auto& o) { return o.state.persistent; }, op)) {
                EXPECT_TRUE(std::holds_alternative<BoxOp>(op)) << "a drag overlay left over the views";
            }

        // The right button on the bar and on the upper block.
        const QPoint sulla = pixel(p5, A.Ferri.XVertice(i, 1) + (x2 - x1) / 4, A.Ferri.YVertice(i, 1));
        EXPECT_EQ(popup(v5, sulla, finestra, "foro-editor-popup-ferro.png"),
                  (std::vector<std::string>{"Allinea gli estremi...", "-", "Aumenta diametro ferro",
                                            "Riduci diametro ferro", "-", "Elimina ferro", "Duplica ferro", "-",
                                            "Annulla"}));
        const auto& s = A.Staffe;
        const QPoint blocco = pixel(p5, (s.XVerticeBlocco(1, 1) + s.XVerticeBlocco(1, 2)) / 2, s.YVerticeBlocco(1, 1));
        EXPECT_EQ(popup(v5, blocco, finestra, "foro-editor-popup-staffe.png"),
                  (std::vector<std::string>{"Allinea al copriferro...", "Allinea al filo delle travi...", "-",
                                            "Aumenta diametro staffe", "Riduci diametro staffe", "-",
                                            "Aumenta passo", "Riduci passo", "-", "Annulla"}));
        EXPECT_EQ(A.TipoSelezione, "Staf");

        // Steel rim beams: the upper profile's popup.
        for (int b : {28, 29}) {
            ToolbarButton& t = main.control<Toolbar>("BarraStrum").Buttons(b);
            if (t.Enabled() && t.Value() == tbrPressed)
                testing::click(qt_toolbar_button(main.control<Toolbar>("BarraStrum"), b));
            pump(100);
        }
        f.OpzMateriale2.SetValue(true);
        pump(50);
        testing::click(qt_widget(main.control<CommandButton>("cmdElabora")));
        ASSERT_TRUE(wait_until([&] { return f.Risultati() != nullptr && f.dati().MaterialeAcciaio == 1; }, 20000));
        pump(300);
        const dunor::DatiVisteForo d = dunor::DatiVisteForoDa(f.dati(), *f.Risultati());
        const dunor::CorniciVisteForo& c = f.PaginaArmatura.Cornici;
        const QPoint profilo = pixel(p5, c.OrigineXFeTraOriz + d.Travi[dunor::kTraveSinForo].B + d.LuceForoX / 2,
                                     c.OrigineYFeTraOriz - d.Travi[dunor::kTraveSupForo].H / 2);
        EXPECT_EQ(popup(v5, profilo, finestra, "foro-editor-popup-profilo.png"),
                  (std::vector<std::string>{"Modifica profilo", "Annulla"}));
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    }, 90000);
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
