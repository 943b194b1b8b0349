// The stair window on the desktop, through the real widgets: opened from "&Struttura", its
// three tabs in both methods with the preview marking the box clicked, a decimal typed through
// the keys, every caption fitting its control. The pictures are those of docs/stair_slab/.
#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/bars/editor_mouse.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "dialogs/frm_ferri_long.h"
#include "modules/stair_slab/window/scala.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "text_fits_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

dunor::ScalaR* apri_scala(Form& main) {
    Menu* voce = testing::menu_item(main, "&Struttura", "S&cala a soletta rampante");
    if (!voce) return nullptr;
    qt_action(*voce)->trigger();
    if (!wait_until([] { return testing::shown_form("ScalaR") != nullptr; })) return nullptr;
    pump(300);
    return dynamic_cast<dunor::ScalaR*>(testing::shown_form("ScalaR"));
}

// The width a line edit draws its text in: inside its frame and margins, less the two pixels the
// edit keeps at each side.
int spazio_testo(const QLineEdit& le) {
    QStyleOptionFrame o;
    o.initFrom(&le);
    o.lineWidth = le.hasFrame() ? le.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, &le) : 0;
    const QRect r = le.style()->subElementRect(QStyle::SE_LineEditContents, &o, &le).marginsRemoved(le.textMargins());
    return r.width() - 4;
}

void fotografa(QWidget* finestra, const std::string& nome) {
    pump(150);
    EXPECT_TRUE(testing::save_screenshot(finestra, nome)) << nome;
}

TEST(DesktopScala, OgniSchedaConLAnteprimaEDidascalieCheEntrano) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        dunor::ScalaR* aperta = apri_scala(main);
        ASSERT_NE(aperta, nullptr);
        auto& s = *aperta;
        QWidget* finestra = qt_window(main);
        main.control<CheckBox>("CheckAnte").SetValue(vbChecked);
        pump(100);
        auto* strip = qt_widget(s.SSTab1)->findChild<QTabBar*>();
        ASSERT_NE(strip, nullptr);
        ASSERT_EQ(strip->count(), 3);
        const char* didascalie[3] = {"Dati Elastici", "Dati Geometrici", "Carichi"};
        const QFontMetrics fm(strip->font());
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(strip->tabText(i).toStdString(), didascalie[i]);
            EXPECT_LT(fm.horizontalAdvance(strip->tabText(i)), strip->tabRect(i).width()) << didascalie[i];
            EXPECT_EQ(QApplication::widgetAt(strip->mapToGlobal(strip->tabRect(i).center())), strip) << didascalie[i];
        }
        testing::click_tab(s.SSTab1, 0);
        testing::click(qt_widget(s.TXT_Dati[dunor::kScRck]));
        fotografa(finestra, "scala-dati-elastici-sl.png");
        // Geometry: a right cantilever, the height difference marked on the preview.
        testing::click_tab(s.SSTab1, 1);
        pump(100);
        s.TXT_Dati[dunor::kScLuceSbalzoDx].SetText("100");
        QWidget* h = qt_widget(s.TXT_Dati[dunor::kScAltezzaSolaio]);
        testing::click(h);
        testing::select_text(h);
        testing::type_text(h, "18,5");
        pump(100);
        EXPECT_EQ(s.TXT_Dati[dunor::kScAltezzaSolaio].Text(), std::string("18") + dunor::rt::decimal_separator() + "5");
        EXPECT_DOUBLE_EQ(s.dati().AltezzaSolaio, 18.5);
        testing::click(qt_widget(s.TXT_Dati[dunor::kScDislivelloPianerottoli]));
        pump(100);
        EXPECT_EQ(s.UltimaAnteprima().evidenziati.size(), 1u);
        fotografa(finestra, "scala-dati-geometrici.png");
        // Lightened: the joists in the preview's cross-section, the block width marked.
        testing::click(qt_widget(s.chkTipoSol));
        pump(100);
        EXPECT_EQ(s.dati().SolaioAlleggerito, 1);
        testing::click(qt_widget(s.TXT_Dati[dunor::kScLarghezzaPignatte]));
        pump(100);
        EXPECT_EQ(s.UltimaAnteprima().evidenziati.size(), 1u);
        fotografa(finestra, "scala-alleggerita.png");
        // The loads, a force and a couple, the flight's G1 marked.
        testing::click_tab(s.SSTab1, 2);
        pump(100);
        s.TXT_Dati[dunor::kScForzaF1].SetText("800");
        s.TXT_Dati[dunor::kScAscissaF1].SetText("200");
        s.TXT_Dati[dunor::kScMomentoM1].SetText("-300");
        s.TXT_Dati[dunor::kScAscissaM1].SetText("450");
        testing::click(qt_widget(s.TXT_Dati[dunor::kScCaricoG1Rampa]));
        pump(100);
        EXPECT_EQ(s.UltimaAnteprima().carico_evidenziato, "G1Ramp");
        fotografa(finestra, "scala-carichi.png");
        for (const std::string& r : testing::captions_that_do_not_fit(s)) ADD_FAILURE() << r;
        // Allowable stresses: the other rows of the material frames.
        main.control<OptionButton>("OpzTA").SetValue(true);
        pump(100);
        testing::click_tab(s.SSTab1, 0);
        pump(100);
        EXPECT_TRUE(qt_widget(s.TXT_Dati[dunor::kScTauTorsione])->isVisible());
        EXPECT_FALSE(qt_widget(s.TXT_Dati[dunor::kScFcd])->isVisible());
        fotografa(finestra, "scala-dati-elastici-ta.png");
        for (const std::string& r : testing::captions_that_do_not_fit(s)) ADD_FAILURE() << r;
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// The seismic controls only with the limit states and the check box; "..." of the period fills
// box 45, "..." of the site opens "Parametri Sismici" over the stair, pictured.
TEST(DesktopScala, ControlliSismiciEDialogoDelSito) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    bool dialogo = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                messaggi.push_back(box->text().toStdString());
                return;
            }
            dialogo = true;
            pump(300);
            EXPECT_TRUE(testing::save_screenshot(w, "scala-dati-sismici.png"));
        });
        dunor::ScalaR* aperta = apri_scala(main);
        ASSERT_NE(aperta, nullptr);
        auto& s = *aperta;
        testing::click_tab(s.SSTab1, 2);
        pump(100);
        main.control<OptionButton>("OpzTA").SetValue(true);
        pump(100);
        testing::click(qt_widget(s.chkAzioneSism));
        pump(100);
        EXPECT_FALSE(qt_widget(s.cmdDatiSism)->isVisible());
        EXPECT_FALSE(qt_widget(s.cmdTempoVibr)->isEnabled());
        EXPECT_FALSE(qt_widget(s.TXT_Dati[dunor::kScPeriodoProprio])->isEnabled());
        main.control<OptionButton>("OpzSL").SetValue(true);
        pump(100);
        EXPECT_TRUE(qt_widget(s.cmdDatiSism)->isVisible());
        EXPECT_TRUE(qt_widget(s.cmdTempoVibr)->isEnabled());
        EXPECT_TRUE(qt_widget(s.TXT_Dati[dunor::kScAccelerazioneSpettrale])->isEnabled());
        testing::click(qt_widget(s.cmdTempoVibr));
        pump(100);
        EXPECT_GT(s.dati().PeriodoProprio, 0);
        fotografa(qt_window(main), "scala-sismica.png");
        const dunor::DatiScala prima = s.dati();
        testing::click(qt_widget(s.cmdDatiSism));
        EXPECT_TRUE(wait_until([&] { return dialogo; }));
        pump(300);
        EXPECT_EQ(s.dati(), prima) << "closed without OK: nothing changes";
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// The run from button 27 and the diagram face from button 28: the load schemes, the moment with
// the fixed-end curve of the strip criterion, the shear; the panels side by side, the moment read
// under the pointer, pictured.
TEST(DesktopScala, DiagrammiDelCalcolo) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        dunor::ScalaR* aperta = apri_scala(main);
        ASSERT_NE(aperta, nullptr);
        auto& s = *aperta;
        testing::click_tab(s.SSTab1, 1);
        pump(100);
        s.TXT_Dati[dunor::kScLuceSbalzoSx].SetText("100");
        s.TXT_Dati[dunor::kScAltezzaSolaio].SetText("20");
        testing::click_tab(s.SSTab1, 2);
        pump(100);
        s.TXT_Dati[dunor::kScForzaF1].SetText("800");
        s.TXT_Dati[dunor::kScAscissaF1].SetText("200");
        s.TXT_Dati[dunor::kScMomentoM1].SetText("-300");
        s.TXT_Dati[dunor::kScAscissaM1].SetText("360");
        if (main.control<CheckBox>("Check_InsArmature").Value() != vbChecked)
            main.control<CheckBox>("Check_InsArmature").SetValue(vbChecked);
        auto& barra = main.control<Toolbar>("BarraStrum");
        testing::click(qt_toolbar_button(barra, 27));
        ASSERT_TRUE(wait_until([&] { return s.DiagrammiPronti(); }, 20000));
        pump(200);
        testing::click(qt_toolbar_button(barra, 28));
        ASSERT_TRUE(wait_until([&] { return qt_widget(s.Pic2)->isVisible() && qt_widget(s.Pic3)->isVisible(); }, 5000));
        pump(200);
        QWidget* p1 = qt_widget(s.Pic1);
        QWidget* p2 = qt_widget(s.Pic2);
        QWidget* p3 = qt_widget(s.Pic3);
        EXPECT_LE(p1->geometry().right(), p2->geometry().left());
        EXPECT_LE(p2->geometry().bottom(), p3->geometry().top());
        EXPECT_GT(p2->width(), 400);
        const dunor::RisultatiScala* r = s.Risultati();
        ASSERT_NE(r, nullptr);
        const double M = r->Momento[dunor::TrattoScala::Cam][270];
        s.Pic2.MouseMove(0, 0, static_cast<float>(s.ImpPic2.OrigineVista[1] + 270),
                         static_cast<float>(M / s.ImpPic2.Scala - s.ImpPic2.YAsse));
        EXPECT_EQ(s.Pic2.ToolTipText().rfind("X=270 [cm]  M=", 0), 0u) << s.Pic2.ToolTipText();
        fotografa(qt_window(main), "scala-diagrammi.png");
        // The moment and shear panels lie where the window shows (above the status bar, inside
        // the desktop), and every stroke of their curves, axes and supports inside its panel.
        auto* mdi = qt_window(main)->findChild<QMdiArea*>();
        ASSERT_NE(mdi, nullptr);
        const QRect visibile = mdi->viewport()->rect();
        for (PictureBox* p : {&s.Pic2, &s.Pic3}) {
            QWidget* w = qt_widget(*p);
            const QRect r(w->mapTo(mdi->viewport(), QPoint(0, 0)), w->size());
            EXPECT_TRUE(visibile.contains(r)) << p->Name() << ": " << r.bottom() << " in " << visibile.bottom();
            // A pixel of slack: the pointer's cross-hair reaches the last row.
            const double px = p->scale_width() / std::max(1, p->width_pixels());
            const double x1 = p->scale_left() - px, y1 = p->scale_top() - px;
            const double x2 = p->scale_left() + p->scale_width() + px, y2 = p->scale_top() + p->scale_height() + px;
            int fuori = 0;
            for (const DrawOp& o : p->ops())
                if (const auto* l = std::get_if<LineOp>(&o))
                    for (const auto& [x, y] : {std::pair{l->x1, l->y1}, {l->x2, l->y2}})
                        if ((x < x1 || x > x2 || y < y1 || y > y2) && ++fuori <= 3)
                            ADD_FAILURE() << p->Name() << " (" << x << ", " << y << ") outside " << x1 << ", " << y1
                                          << " – " << x2 << ", " << y2;
            EXPECT_EQ(fuori, 0) << p->Name();
        }
        // The reinforcement page: the bars, the section, the palette, the resisting moment; then
        // the resisting shear by a click.
        ASSERT_TRUE(s.ArmaturaPronta());
        testing::click(qt_toolbar_button(barra, 29));
        ASSERT_TRUE(wait_until([&] { return qt_widget(s.PicArm6)->isVisible() && qt_widget(s.PicArm5)->isVisible(); }, 5000));
        pump(200);
        EXPECT_LE(qt_widget(s.PicArm1)->geometry().right(), qt_widget(s.PicArm6)->geometry().left());
        EXPECT_LE(qt_widget(s.PicArm5)->geometry().bottom(), qt_widget(s.PicArm6)->geometry().top());
        fotografa(qt_window(main), "scala-armatura.png");
        for (const std::string& r : testing::captions_that_do_not_fit(s)) ADD_FAILURE() << r;
        s.PicArm5_Click();
        pump(100);
        fotografa(qt_window(main), "scala-armatura-taglio.png");
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// The report of a run written into the window and shown by "Mostra Relazione": the box and its
// rulers in their place, the title and the load scheme on the first page.
TEST(DesktopScala, RelazioneDelCalcolo) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget*) {});
        dunor::ScalaR* aperta = apri_scala(main);
        ASSERT_NE(aperta, nullptr);
        auto& s = *aperta;
        testing::click_tab(s.SSTab1, 1);
        pump(100);
        s.TXT_Dati[dunor::kScAltezzaSolaio].SetText("20");
        if (main.control<CheckBox>("Check_InsArmature").Value() != vbChecked)
            main.control<CheckBox>("Check_InsArmature").SetValue(vbChecked);
        auto& barra = main.control<Toolbar>("BarraStrum");
        testing::click(qt_toolbar_button(barra, 27));
        ASSERT_TRUE(wait_until([&] { return s.DiagrammiPronti(); }, 20000));
        pump(200);
        ASSERT_TRUE(s.ScriviRelazione());
        pump(100);
        testing::click(qt_toolbar_button(barra, 30));
        ASSERT_TRUE(wait_until([&] { return qt_widget(s.RTBox)->isVisible(); }, 5000));
        pump(300);
        EXPECT_FALSE(qt_widget(s.SSTab1)->isVisible());
        EXPECT_TRUE(qt_widget(s.PicLef)->isVisible());
        EXPECT_GT(qt_widget(s.RTBox)->width(), 400);
        EXPECT_NE(s.RTBox.Text().find("RELAZIONE DI CALCOLO"), std::string::npos);
        fotografa(qt_window(main), "scala-relazione.png");
        testing::click(qt_toolbar_button(barra, 30));
        pump(100);
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// The bar editor through the real widgets: a "Piegato +" pressed on the palette and brought
// over the flight (its dialog answered OK), the snap box cleared by its check box, a bar pressed
// where no move went before and dragged 30 pixels, the toolbar's count button, the bar dialog by
// a double click; pictured as docs/stair_slab/scala-editor.png.
TEST(DesktopScala, EditorDeiFerriConIlMouseVero) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer;
        std::function<QAbstractButton*(QWidget*)> risposta;
        closer.set_answer([&](QWidget* m) { return risposta ? risposta(m) : nullptr; });
        dunor::ScalaR* aperta = apri_scala(main);
        ASSERT_NE(aperta, nullptr);
        auto& s = *aperta;
        testing::click_tab(s.SSTab1, 1);
        pump(100);
        s.TXT_Dati[dunor::kScAltezzaSolaio].SetText("20");
        if (main.control<CheckBox>("Check_InsArmature").Value() != vbChecked)
            main.control<CheckBox>("Check_InsArmature").SetValue(vbChecked);
        auto& barra = main.control<Toolbar>("BarraStrum");
        testing::click(qt_toolbar_button(barra, 27));
        ASSERT_TRUE(wait_until([&] { return s.DiagrammiPronti(); }, 20000));
        pump(200);
        if (barra.Buttons(29).Value() != tbrPressed) testing::click(qt_toolbar_button(barra, 29));
        QWidget* editor = qt_widget(s.PicArm6);
        ASSERT_TRUE(wait_until([&] { return editor->isVisible(); }, 5000));
        pump(200);
        // The page takes the width its window has: the bar view reaches the inside's right edge.
        {
            const QWidget* dentro = editor->parentWidget();
            ASSERT_NE(dentro, nullptr);
            EXPECT_GT(editor->geometry().right(), dentro->width() - 20)
                << "the bar view ends at " << editor->geometry().right() << " of " << dentro->width() << ", client " << s.client_width_twips() / 15 << " main " << main.client_width_twips() / 15;
        }
        const auto pixel = [&](double x, double y) {
            const PointD p = s.PicArm6.to_pixels(x, -y);
            return QPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
        };
        auto& fe = dunor::Armature.Ferri;
        const auto& O = s.VistaArm.OrigineArm;

        // The palette's "Piegato +" released over the editor; the move over the flight builds it.
        QWidget* tasto = qt_toolbar_button(s.Toolbar1, 3);
        ASSERT_NE(tasto, nullptr);
        testing::press(tasto, tasto->rect().center());
        pump(50);
        EXPECT_EQ(s.Toolbar1.Tag(), "pie_pos");
        testing::release(tasto, tasto->mapFromGlobal(editor->mapToGlobal(editor->rect().center())));
        pump(50);
        const int n = dunor::Armature.NumFerri;
        bool dialogo = false;
        risposta = [&](QWidget* m) -> QAbstractButton* {
            if (!testing::shown_form("frmFerriLong")) return nullptr;
            pump(200);
            dialogo = true;
            return testing::modal_button(m, "OK");
        };
        testing::move(editor, pixel(O[1] + 250, 300), Qt::NoButton);
        ASSERT_TRUE(wait_until([&] { return dialogo && !testing::shown_form("frmFerriLong"); }, 5000));
        ASSERT_EQ(dunor::Armature.NumFerri, n + 1);
        EXPECT_EQ(dunor::rt::trim(fe.TipoFerro(n + 1).str()), "pie_pos");
        risposta = nullptr;

        // Snap off through its box on the toolbar.
        QWidget* snap = qt_widget(s.chkSnap);
        ASSERT_TRUE(snap && snap->isVisible());
        testing::click(snap);
        pump(50);
        ASSERT_EQ(s.chkSnap.Value(), vbUnchecked);
        EXPECT_FALSE(s.txt_snap.Enabled());

        // The left support bar, pressed on its leg clear of its labels with no move before.
        int i = 0;
        for (int k = 1; k <= dunor::Armature.NumFerri && !i; ++k)
            if (dunor::rt::trim(fe.TipoFerro(k).str()) == "app_sup") i = k;
        ASSERT_GT(i, 0);
        // The labels take the press where they lie over the leg: the first point from the bar's
        // end that a click picks as the bar.
        QPoint presa;
        bool trovata = false;
        for (double x = fe.XVertice(i, 2) - 8; x > fe.XVertice(i, 1) + 8 && !trovata; x -= 3) {
            const QPoint p = pixel(x, fe.YVertice(i, 1));
            testing::move(editor, p, Qt::NoButton);
            testing::click(editor, p);
            pump(30);
            if (dunor::Armature.TipoSelezione == "Long" && dunor::Armature.FerroSel == i) presa = p, trovata = true;
        }
        ASSERT_TRUE(trovata);
        // The pointer away, then the press at the bar with no move to it.
        testing::move(editor, QPoint(5, 5), Qt::NoButton);
        pump(30);
        const double x1 = fe.XVertice(i, 1);
        testing::press(editor, presa);
        pump(30);
        ASSERT_EQ(dunor::Armature.TipoSelezione, "Long");
        ASSERT_EQ(dunor::Armature.FerroSel, i);
        for (int k = 1; k <= 6; ++k) {
            testing::move(editor, presa + QPoint(5 * k, 0), Qt::LeftButton);
            pump(20);
        }
        ASSERT_EQ(s.EditorFerri()->stato(), dunor::FaseMouse::Trascina);
        testing::release(editor, presa + QPoint(30, 0));
        pump(100);
        const double s6 = s.PicArm6.scale_width() / s.PicArm6.width_pixels();
        EXPECT_NEAR(fe.XVertice(i, 1) - x1, 30 * s6, 1.5 * s6);

        // The count button of the toolbar on the selected bar.
        const int gruppo = fe.NumFerriGruppo(i);
        testing::click(qt_toolbar_button(s.BarraArmature, 12));
        pump(50);
        EXPECT_EQ(fe.NumFerriGruppo(i), gruppo + 1);
        fotografa(qt_window(main), "scala-editor.png");

        // The bar dialog by a double click on the bar, pictured, then "Annulla".
        bool annullato = false;
        std::vector<std::string> testi_dialogo;
        risposta = [&](QWidget* m) -> QAbstractButton* {
            if (!testing::shown_form("frmFerriLong")) return nullptr;
            pump(300);
            annullato = true;
            EXPECT_TRUE(testing::save_screenshot(m, "scala-editor-dialogo.png"));
            // The anchorages and end legs (lengths along the flight, not whole) fit their boxes.
            auto& d = dunor::frmFerriLong();
            for (TextBox* t : {&d.txt_LancSin, &d.txt_LancDes, &d.txt_deltXsin, &d.txt_deltYsin, &d.txt_deltXdes,
                               &d.txt_deltYdes}) {
                auto* le = qobject_cast<QLineEdit*>(qt_widget(*t));
                if (!le) {
                    ADD_FAILURE() << t->Name();
                    continue;
                }
                testi_dialogo.push_back(le->text().toStdString());
                EXPECT_LE(QFontMetrics(le->font()).horizontalAdvance(le->text()), spazio_testo(*le))
                    << t->Name() << " \"" << le->text().toStdString() << "\"";
            }
            return testing::modal_button(m, "Annulla");
        };
        const QPoint nuova = presa + QPoint(30, 0);
        testing::move(editor, nuova, Qt::NoButton);
        testing::double_click(editor, nuova);
        ASSERT_TRUE(wait_until([&] { return annullato && !testing::shown_form("frmFerriLong"); }, 5000));
        EXPECT_EQ(fe.NumFerriGruppo(i), gruppo + 1);
        const double decimali[] = {fe.LancSin(i), fe.LancDes(i), fe.DeltaXSin(i), fe.DeltaYSin(i), fe.DeltaXDes(i),
                                   fe.DeltaYDes(i)};
        EXPECT_TRUE(std::any_of(std::begin(decimali), std::end(decimali), [](double v) { return v != std::round(v); }))
            << "a bar with lengths along the flight";
        ASSERT_EQ(testi_dialogo.size(), 6u);
        risposta = nullptr;
        EXPECT_EQ(closer.failures(), 0) << closer.last();
        testing::click(qt_toolbar_button(s.BarraArmature, 2));
        pump(100);
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// The construction sheet of a lightened stair with both cantilevers after "Aggiorna Calcoli",
// shown by "Esecutivi": the whole sheet, then a zoom window on each block (section A-A, the plan,
// the formwork plan, section B-B, section C-C).
TEST(DesktopScala, TavolaEsecutiva) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        dunor::ScalaR* aperta = apri_scala(main);
        ASSERT_NE(aperta, nullptr);
        auto& s = *aperta;
        testing::click_tab(s.SSTab1, 1);
        pump(100);
        if (s.chkTipoSol.Value() != vbChecked) s.chkTipoSol.SetValue(vbChecked);
        pump(50);
        s.TXT_Dati[dunor::kScLuceSbalzoSx].SetText("100");
        s.TXT_Dati[dunor::kScLuceSbalzoDx].SetText("80");
        s.TXT_Dati[dunor::kScAltezzaSolaio].SetText("20");
        if (main.control<CheckBox>("Check_InsArmature").Value() != vbChecked)
            main.control<CheckBox>("Check_InsArmature").SetValue(vbChecked);
        auto& barra = main.control<Toolbar>("BarraStrum");
        testing::click(qt_toolbar_button(barra, 27));
        ASSERT_TRUE(wait_until([&] { return s.ArmaturaPronta(); }, 20000));
        pump(200);
        ASSERT_TRUE(s.AggiornaCalcoli());
        ASSERT_TRUE(s.TavolaCorrente());
        pump(200);
        testing::click(qt_toolbar_button(barra, 31));
        ASSERT_TRUE(wait_until([&] { return qt_widget(s.Picture1)->isVisible(); }, 5000));
        pump(300);
        EXPECT_FALSE(qt_widget(s.SSTab1)->isVisible());
        EXPECT_EQ(testing::out_of_mdi_view(qt_widget(s.Picture1)), "");  // the sheet shows whole
        fotografa(qt_window(main), "scala-tavola.png");
        const dunor::GeometriaTavolaScala& g = s.UltimaTavola.Geometria;
        const dunor::CarpenteriaScala& c = s.UltimaTavola.Carpenteria;
        const double Yb = s.UltimaTavola.Posizioni.YBase, xp = c.xp, L = g.L;
        const double alto = Yb + g.hs + std::max(g.e, 0.0) + 60, basso = Yb + std::min(g.e, 0.0) - 30;
        const double yC = Yb + std::min(g.e, 0.0) - 150;
        struct Blocco {
            const char* nome;
            double x1, y1, x2, y2;  // drawing coordinates, y upwards
        } blocchi[] = {
            {"scala-tavola-sezione.png", g.X0 - g.rs - 60, basso, g.X0 + L + g.rd + 60, alto},
            {"scala-tavola-pianta.png", xp - g.rs - 40, g.Y0 - 40, xp + L + g.rd + 40, g.Y0 + g.B + 50},
            {"scala-tavola-carpenteria.png", xp - g.rs - 40, c.yc - 40, xp + L + g.rd + 40, c.yc + g.B + 50},
            {"scala-tavola-sezione-bb.png", xp - g.rs - 40, basso, xp + L + g.rd + 60, alto},
            {"scala-tavola-sezione-cc.png", xp + 20, yC - 70, xp + 90 + 2.5 * g.B, yC + 2.5 * g.h + 50},
        };
        for (const Blocco& b : blocchi) {
            s.SetTag("Zoom Estensione");
            s.CosaFare();
            s.SetTag("Zoom Finestra");
            s.CosaFare();
            s.Picture1.MouseDown(1, 0, static_cast<float>(b.x1), static_cast<float>(-b.y2));
            s.Picture1.MouseMove(1, 0, static_cast<float>(b.x2), static_cast<float>(-b.y1));
            s.Picture1.MouseUp(1, 0, static_cast<float>(b.x2), static_cast<float>(-b.y1));
            pump(200);
            EXPECT_LT(s.Picture1.scale_width(), 2 * (b.x2 - b.x1) + 1) << b.nome;
            fotografa(qt_window(main), b.nome);
        }
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
