// The inverted-beam window on the desktop, through the real widgets: opened from "&Struttura",
// its three tabs in both methods, the table of suggested soil constants, both grids with 2 and
// with 9 spans, and the preview with the section of box 2, box 3 and a span cell marked; every
// caption fitting its control. The pictures are those of docs/inverted_beam/.
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QToolTip>
#include <QTimer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTabBar>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "modules/inverted_beam/window/trave_rov.h"
#include "runtime/format.h"
#include "runtime/paths.h"
#include "runtime/text.h"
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
    for (int i = g.LeftCol(); i < c; ++i) x += g.ColWidth(i);
    for (int i = 0; i < g.FixedCols() && i < g.LeftCol(); ++i) x += g.ColWidth(i);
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

dunor::TraveRov* apri_trave(Form& main) {
    Menu* voce = testing::menu_item(main, "&Struttura", "Trave &Rovescia");
    if (!voce) return nullptr;
    qt_action(*voce)->trigger();
    if (!wait_until([] { return testing::shown_form("TraveRov") != nullptr; })) return nullptr;
    pump(300);
    return dynamic_cast<dunor::TraveRov*>(testing::shown_form("TraveRov"));
}

void fotografa(QWidget* finestra, const std::string& nome) {
    pump(150);
    EXPECT_TRUE(testing::save_screenshot(finestra, nome)) << nome;
}

TEST(DesktopTraveRovescia, TabsGridsTheSuggestionTableAndThePreview) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        dunor::TraveRov* aperta = apri_trave(main);
        ASSERT_NE(aperta, nullptr);
        auto& t = *aperta;
        QWidget* finestra = qt_window(main);
        main.control<CheckBox>("CheckAnte").SetValue(vbChecked);
        pump(100);
        // The first tab in limit states, with the section of box 2 on the preview.
        testing::click_tab(t.SSTab1, 0);
        testing::click(qt_widget(t.TXT_Dati[dunor::kRovSporgenzaSottofond]));
        fotografa(finestra, "trave-rovescia-dati-sl.png");
        // The soil constant's box shows its table of suggestions.
        testing::click(qt_widget(t.TXT_Dati[dunor::kRovCostanteElastica]));
        pump(100);
        EXPECT_TRUE(qt_widget(t.GridCostante)->isVisible());
        EXPECT_TRUE(qt_widget(t.lbCostante)->isVisible());
        fotografa(finestra, "trave-rovescia-costante.png");
        // Allowable stresses, the cover's box focused: its red cover line on the section.
        main.control<OptionButton>("OpzTA").SetValue(true);
        pump(100);
        EXPECT_EQ(dunor::Metodo.MetodoCalcolo, 0);
        testing::click(qt_widget(t.TXT_Dati[dunor::kRovCopriferro]));
        pump(100);
        EXPECT_TRUE(qt_widget(t.TXT_Dati[dunor::kRovSigmaCAmm])->isVisible());
        EXPECT_FALSE(qt_widget(t.TXT_Dati[dunor::kRovFcd])->isVisible());
        fotografa(finestra, "trave-rovescia-dati-ta.png");
        main.control<OptionButton>("OpzSL").SetValue(true);
        pump(100);
        // Both grids with two spans; a span cell typed with a decimal comma, then marked.
        testing::click_tab(t.SSTab1, 1);
        pump(100);
        EXPECT_EQ(t.SSTab1.Tab(), 1);
        main.control<OptionButton>("Op_Carichi1").SetValue(true);
        digita_cella(t.GridTraRov[0], 2, 1, "612,5");
        EXPECT_EQ(t.GridTraRov[0].TextMatrix(2, 1), "612,5");
        EXPECT_DOUBLE_EQ(t.dati().LuceCampata[1], 612.5);
        testing::click(qt_widget(t.GridTraRov[0]), centro_cella(t.GridTraRov[0], 3, 4));
        pump(100);
        EXPECT_EQ(t.txtNote[0].Text(), "Base maggiore campata 2");
        fotografa(finestra, "trave-rovescia-campate.png");
        testing::click_tab(t.SSTab1, 2);
        pump(100);
        digita_cella(t.GridTraRov[1], 2, 6, "-1250");
        EXPECT_DOUBLE_EQ(t.dati().MomentoPilastro[2], -1250);
        fotografa(finestra, "trave-rovescia-carichi.png");
        // Nine spans: both grids scroll, their columns narrower.
        testing::click_tab(t.SSTab1, 0);
        pump(100);
        t.TXT_Dati[dunor::kRovNumCampate].SetText("9");
        pump(100);
        EXPECT_EQ(t.GridTraRov[0].Rows(), 12);
        EXPECT_EQ(t.GridTraRov[1].Rows(), 11);
        testing::click_tab(t.SSTab1, 1);
        fotografa(finestra, "trave-rovescia-campate-9.png");
        testing::click_tab(t.SSTab1, 2);
        fotografa(finestra, "trave-rovescia-carichi-9.png");
        const auto tagliate = testing::captions_that_do_not_fit(t);
        EXPECT_TRUE(tagliate.empty()) << (tagliate.empty() ? "" : tagliate.front());
        main.control<OptionButton>("OpzTA").SetValue(true);
        pump(100);
        const auto tagliate_ta = testing::captions_that_do_not_fit(t);
        EXPECT_TRUE(tagliate_ta.empty()) << (tagliate_ta.empty() ? "" : tagliate_ta.front());
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}


// Right after the module opens from "&Struttura", nothing clicked: every tab of the strip is
// there, uncovered (the widget under its middle is the strip itself) and wide enough for its
// caption. Run also on a 1280 × 1024 screen (DUNOR_SCHERMO_ATTESO names the size it must be).
TEST(DesktopTraveRovescia, EveryTabCaptionShownOnOpening) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer;
        const QRect schermo = QGuiApplication::primaryScreen()->geometry();
        if (const char* atteso = std::getenv("DUNOR_SCHERMO_ATTESO"); atteso && *atteso) {
            ASSERT_EQ(std::to_string(schermo.width()) + "x" + std::to_string(schermo.height()), atteso);
        }
        dunor::TraveRov* aperta = apri_trave(main);
        ASSERT_NE(aperta, nullptr);
        pump(200);
        auto* strip = qt_widget(aperta->SSTab1)->findChild<QTabBar*>();
        ASSERT_NE(strip, nullptr);
        ASSERT_EQ(strip->count(), 3);
        const char* didascalie[3] = {"Dati Elastici", "Campate", "Carichi concentrati"};
        const QFontMetrics fm(strip->font());
        for (int i = 0; i < 3; ++i) {
            QString testo = strip->tabText(i);
            testo.remove('&');
            EXPECT_EQ(testo.toStdString(), didascalie[i]);
            const QRect r = strip->tabRect(i);
            EXPECT_TRUE(strip->isTabVisible(i)) << i;
            EXPECT_LE(r.right(), strip->width()) << i;
            EXPECT_LT(fm.horizontalAdvance(testo), r.width()) << didascalie[i];
            QWidget* sopra = QApplication::widgetAt(strip->mapToGlobal(r.center()));
            EXPECT_EQ(sopra, strip) << didascalie[i] << " covered by "
                                    << (sopra ? sopra->objectName().toStdString() : std::string("nothing"));
        }
        fotografa(qt_window(main), "trave-rovescia-schede-" + std::to_string(schermo.width()) + ".png");
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}


// The reinforcement toolbar over the bar editor after a run, through its real widgets: its 28
// entries (pictures, tooltips, enabled states), button 5's drop-down opened and an item picked
// from it, the snap box in its place, every button clicked as the user clicks it (with a bar,
// then with a block selected, the dialog of "Proprietà" closed by "Annulla", the delete-all
// questions answered), the bars saved and loaded back, "Aggiorna Calcoli"; every caption fits.
// The picture is docs/inverted_beam/desktop-rovescia-barra.png.
TEST(DesktopTraveRovescia, ReinforcementToolbarThroughItsWidgets) {
    namespace fs = std::filesystem;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer;
        std::function<QAbstractButton*(QWidget*)> risposta;
        closer.set_answer([&](QWidget* m) { return risposta ? risposta(m) : nullptr; });
        dunor::TraveRov* aperta = apri_trave(main);
        ASSERT_NE(aperta, nullptr);
        auto& t = *aperta;
        QWidget* finestra = qt_window(main);
        // The project saved first: the bars' file goes beside it.
        risposta = [&](QWidget* m) -> QAbstractButton* {
            auto* fd = qobject_cast<QFileDialog*>(m);
            if (!fd) return nullptr;
            fd->findChild<QLineEdit*>("fileNameEdit")->setText("barra");
            return testing::modal_button(m, "Salva");
        };
        qt_action(*testing::menu_item(main, "&File", "Salva &Come ..."))->trigger();
        testing::pump(100);
        risposta = nullptr;
        ASSERT_EQ(dunor::Percorsi.NomeFile, "barra.trv");
        auto& barra = main.control<Toolbar>("BarraStrum");
        testing::click(qt_toolbar_button(barra, 27));
        ASSERT_TRUE(wait_until([&] { return t.risultati().Riuscito; }, 20000)) << t.risultati().Messaggio;
        // The run ends on the reinforcement page.
        ASSERT_TRUE(wait_until([&] { return qt_widget(t.PicArm6)->isVisible(); }, 5000));
        pump(300);
        auto& ba = t.BarraArmature;
        ASSERT_EQ(ba.ButtonCount(), 28);
        const QRect schermo = QGuiApplication::primaryScreen()->geometry();
        // Every button: its picture inside it, its state and its tooltip as the user sees it
        // when the pointer rests on it, on one line within the screen.
        int immagini = 0;
        for (int b = 1; b <= 28; ++b) {
            const ToolbarButton& tb = ba.Buttons(b);
            if (tb.Style() == tbrSeparator || tb.Style() == tbrPlaceholder) continue;
            auto* w = qobject_cast<QToolButton*>(qt_toolbar_button(ba, b));
            ASSERT_NE(w, nullptr) << b;
            EXPECT_TRUE(w->isVisible()) << b;
            EXPECT_FALSE(w->icon().isNull()) << b;
            if (!w->icon().isNull()) ++immagini;
            EXPECT_LE(w->iconSize().width(), w->width()) << b;
            EXPECT_LE(w->iconSize().height(), w->height()) << b;
            EXPECT_EQ(w->isEnabled(), tb.Enabled()) << b;
            EXPECT_LE(w->geometry().right(), qt_widget(ba)->width()) << b << " past the bar's end";
            QHelpEvent aiuto(QEvent::ToolTip, w->rect().center(), w->mapToGlobal(w->rect().center()));
            QApplication::sendEvent(w, &aiuto);
            pump(50);
            EXPECT_TRUE(QToolTip::isVisible()) << b;
            EXPECT_EQ(QToolTip::text().toStdString(), tb.ToolTipText()) << b;
            for (QWidget* x : QApplication::topLevelWidgets())
                if (x->inherits("QTipLabel") && x->isVisible()) {
                    EXPECT_TRUE(schermo.contains(x->geometry())) << b << ": \"" << tb.ToolTipText() << "\"";
                    EXPECT_LE(x->height(), 2 * QFontMetrics(x->font()).height()) << b << " on more than one line";
                }
            QToolTip::hideText();
        }
        EXPECT_EQ(immagini, 19);
        // The snap box in the placeholder, between the last delete button and "Aggiorna Calcoli".
        {
            const QRect prima = qt_toolbar_button(ba, 24)->geometry(), dopo = qt_toolbar_button(ba, 27)->geometry();
            QWidget* barra_w = qt_widget(ba);
            for (Control* c : std::initializer_list<Control*>{&t.chkSnap, &t.txt_snap}) {
                QWidget* w = qt_widget(*c);
                EXPECT_TRUE(w->isVisible()) << c->Name();
                const QRect r(barra_w->mapFromGlobal(w->mapToGlobal(QPoint(0, 0))), w->size());
                EXPECT_GT(r.left(), prima.right()) << c->Name();
                EXPECT_LT(r.right(), dopo.left()) << c->Name();
                EXPECT_GE(r.top(), 0) << c->Name();
                EXPECT_LE(r.bottom(), barra_w->height()) << c->Name();
                EXPECT_EQ(QApplication::widgetAt(w->mapToGlobal(w->rect().center())), w) << c->Name() << " covered";
            }
        }

        // Button 5's drop-down opened by its arrow: pictured open, then "Momento Resistente"
        // picked from it.
        auto* grafici = qobject_cast<QToolButton*>(qt_toolbar_button(ba, 5));
        ASSERT_NE(grafici, nullptr);
        ASSERT_NE(grafici->menu(), nullptr);
        bool aperto = false;
        QTimer::singleShot(300, [&] {
            QMenu* m = grafici->menu();
            aperto = m->isVisible();
            if (!aperto) return;
            ASSERT_EQ(m->actions().size(), 3);
            EXPECT_EQ(m->actions()[0]->text().toStdString(), "Momento Resistente");
            EXPECT_EQ(m->actions()[1]->text().toStdString(), "Taglio Resistente");
            EXPECT_EQ(m->actions()[2]->text().toStdString(), "Distinta Staffe");
            for (QAction* a : m->actions())
                EXPECT_LE(QFontMetrics(m->font()).horizontalAdvance(a->text()), m->actionGeometry(a).width())
                    << a->text().toStdString();
            fotografa(finestra, "desktop-rovescia-barra.png");
            testing::click(m, m->actionGeometry(m->actions()[0]).center());
        });
        testing::click(grafici, QPoint(grafici->width() - 4, grafici->height() / 2));
        ASSERT_TRUE(wait_until([&] { return aperto && !grafici->menu()->isVisible(); }, 5000)) << "the drop-down did not open";
        pump(100);
        EXPECT_EQ(t.Comandi.PicArm5.VistaPicArm5, 3);
        EXPECT_EQ(ba.Buttons(6).ToolTipText(), "Aggiorna Momento Resistente");
        testing::click(qt_toolbar_button(ba, 6));
        pump(100);
        EXPECT_EQ(t.Comandi.PicArm5.VistaPicArm5, 3);
        EXPECT_FALSE(t.PicArm5.ops().empty());

        // A bar picked with the mouse, then the buttons of its selection.
        auto& A = dunor::Armature;
        const auto& fe = A.Ferri;
        QWidget* editor = qt_widget(t.PicArm6);
        const auto pixel = [&](double x, double y) {
            const PointD p = t.PicArm6.to_pixels(x, -y);
            return QPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
        };
        const QPoint su_ferro = pixel((fe.XVertice(1, 1) + fe.XVertice(1, 2)) / 2, fe.YVertice(1, 1));
        testing::move(editor, su_ferro, Qt::NoButton);
        testing::click(editor, su_ferro);
        pump(100);
        ASSERT_EQ(A.TipoSelezione, "Long") << "the click picks no bar";
        ASSERT_EQ(A.FerroSel, 1);
        for (int b : {3, 9, 10, 12, 13, 15, 16, 21}) EXPECT_TRUE(qt_toolbar_button(ba, b)->isEnabled()) << b;
        int dialoghi = 0;
        risposta = [&](QWidget* m) -> QAbstractButton* {
            if (testing::shown_form("frmFerriLong") || testing::shown_form("frmFerriStaf")) {
                ++dialoghi;
                return testing::modal_button(m, "Annulla");
            }
            return nullptr;
        };
        const auto clic = [&](int b) {
            QWidget* w = qt_toolbar_button(ba, b);
            EXPECT_TRUE(w->isEnabled()) << b;
            testing::click(w);
            pump(100);
        };
        const std::string impronta_ferro = dunor::rt::trim(fe.TestoFerro(1).str());
        clic(3);  // "Proprietà": its dialog, "Annulla"
        EXPECT_TRUE(wait_until([&] { return dialoghi == 1 && !testing::shown_form("frmFerriLong"); }, 5000));
        EXPECT_EQ(dunor::rt::trim(fe.TestoFerro(1).str()), impronta_ferro);
        const int n = fe.NumFerriGruppo(1);
        const int fi = fe.Diametro(1);
        clic(12);
        EXPECT_EQ(fe.NumFerriGruppo(1), n + 1);
        clic(13);
        EXPECT_EQ(fe.NumFerriGruppo(1), n);
        clic(16);
        EXPECT_LT(fe.Diametro(1), fi);
        clic(15);
        EXPECT_EQ(fe.Diametro(1), fi);
        clic(9);
        clic(10);
        EXPECT_EQ(A.TipoSelezione, "Long");

        // A block picked: its spacing up and down, the bar-only button does nothing.
        const auto& st = A.Staffe;
        const QPoint su_blocco = pixel((st.XVerticeBlocco(1, 1) + st.XVerticeBlocco(1, 3)) / 2,
                                       (st.YVerticeBlocco(1, 1) + st.YVerticeBlocco(1, 3)) / 2);
        testing::move(editor, su_blocco, Qt::NoButton);
        testing::click(editor, su_blocco);
        pump(100);
        ASSERT_EQ(A.TipoSelezione, "Staf") << "the click picks no block";
        const int blocco = A.StaffaSel;
        const double passo = st.PasBloc(blocco);
        clic(18);
        EXPECT_GT(st.PasBloc(blocco), passo);
        clic(19);
        EXPECT_EQ(st.PasBloc(blocco), passo);
        clic(8);
        clic(9);
        EXPECT_FALSE(qt_toolbar_button(ba, 12)->isEnabled());
        clic(3);
        EXPECT_TRUE(wait_until([&] { return dialoghi == 2 && !testing::shown_form("frmFerriStaf"); }, 5000));
        risposta = nullptr;

        // Saved by 2; the block deleted by 21; the delete-all questions answered; loaded by 1.
        const fs::path arm = dunor::rt::map_path(dunor::Percorsi.PercorsoLavori) / "barra.arm";
        clic(2);
        ASSERT_TRUE(fs::exists(arm));
        const int ferri = A.NumFerri, staffe = A.NumStaffe;
        clic(21);
        EXPECT_EQ(A.NumStaffe, staffe - 1);
        std::vector<std::string> domande;
        QString risposta_domanda;
        risposta = [&](QWidget* m) -> QAbstractButton* {
            auto* box = qobject_cast<QMessageBox*>(m);
            if (!box) return nullptr;
            domande.push_back(box->text().toStdString());
            return testing::modal_button(m, risposta_domanda);
        };
        const auto elimina = [&](int b, const char* r) {
            risposta_domanda = QString::fromUtf8(r);
            const std::size_t prima = domande.size();
            clic(b);
            ASSERT_TRUE(wait_until([&] { return domande.size() > prima && !QApplication::activeModalWidget(); }, 5000)) << b;
            pump(100);
        };
        elimina(24, "No");
        EXPECT_EQ(domande.back(), "Eliminare tutte le armature?");
        EXPECT_EQ(A.NumFerri, ferri);
        elimina(22, "Sì");
        EXPECT_EQ(domande.back(), "Eliminare tutte le staffe?");
        EXPECT_EQ(A.NumStaffe, 0);
        EXPECT_EQ(A.NumFerri, ferri);
        elimina(23, "Sì");
        EXPECT_EQ(domande.back(), "Eliminare tutte le armature longitudinali?");
        EXPECT_EQ(A.NumFerri, 0);
        for (int b : {3, 21, 22, 23, 24}) EXPECT_FALSE(qt_toolbar_button(ba, b)->isEnabled()) << b;
        risposta = nullptr;
        clic(1);
        EXPECT_EQ(A.NumFerri, ferri);
        EXPECT_EQ(A.NumStaffe, staffe);
        EXPECT_FALSE(t.ArmatureDaSalvare());
        for (int b : {21, 22, 23, 24}) EXPECT_TRUE(qt_toolbar_button(ba, b)->isEnabled()) << b;

        // "Aggiorna Calcoli" writes the report of the bars as they stand.
        dunor::Percorsi.FileRelazione.clear();
        clic(27);
        EXPECT_TRUE(wait_until([&] { return !dunor::Percorsi.FileRelazione.empty(); }, 20000));
        // The snap box through its widgets.
        testing::click(qt_widget(t.chkSnap));
        pump(50);
        EXPECT_EQ(t.chkSnap.Value(), vbUnchecked);
        EXPECT_FALSE(qt_widget(t.txt_snap)->isEnabled());
        testing::click(qt_widget(t.chkSnap));
        pump(50);
        EXPECT_TRUE(qt_widget(t.txt_snap)->isEnabled());

        EXPECT_EQ(testing::captions_that_do_not_fit(t), std::vector<std::string>{});
        EXPECT_EQ(closer.failures(), 0) << closer.last();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// Pins the material boxes that showed figures the run never used, on the real widgets: the
// design strengths are read-only boxes that take no key, and follow a class picked from its list
// with manual stresses (fcd = 0.85·0.83·350/1.5 = 164.62 for C28/35).
TEST(DesktopTraveRovescia, DerivedStrengthsReadOnlyAndFollowingTheClass) {
    EXPECT_TRUE(testing::run_program_session([&](Form& main) {
        Menu* voce = testing::menu_item(main, "&Struttura", "Trave &Rovescia");
        ASSERT_NE(voce, nullptr);
        qt_action(*voce)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("TraveRov") != nullptr; }));
        pump(300);
        auto& w = dynamic_cast<dunor::TraveRov&>(*testing::shown_form("TraveRov"));
        auto* fcd = qobject_cast<QLineEdit*>(qt_widget(w.TXT_Dati[dunor::kRovFcd]));
        auto* tau = qobject_cast<QLineEdit*>(qt_widget(w.TXT_Dati[dunor::kRovTauRd]));
        ASSERT_TRUE(fcd && tau);
        // In the user's decimal notation: C25/30 and B450C by hand, fcd 141.10 and τRd 2.98.
        const auto cifre = [](double v) { return dunor::rt::format_number(v, "0.00"); };
        EXPECT_EQ(tau->text().toStdString(), cifre(2.98));
        EXPECT_TRUE(fcd->isReadOnly());
        testing::click(fcd);
        testing::type_text(fcd, "9");
        pump(50);
        EXPECT_EQ(fcd->text().toStdString(), cifre(141.1));
        EXPECT_EQ(w.TXT_Dati[dunor::kRovFcd].Text(), cifre(141.1));
        testing::pick_item(w.Combo2, 5);  // C28/35
        ASSERT_TRUE(wait_until([&] { return fcd->text().toStdString() == cifre(164.62); }, 3000))
            << fcd->text().toStdString();
        dunor::Modulo.DatiModificati = false;
    }));
}

}  // namespace
}  // namespace platform
