// What the desktop back end shows of the model, and the real dialogs it runs.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTextEdit>
#include <QTextTable>
#include <QTimer>
#include <QtTest/QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/draw/printer.h"
#include "platform/qt/qt_views.h"
#include "platform/qt_bridge.h"
#include "qt_support.h"
#include "runtime/trap.h"
#include "tests/support/temp_root.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::pump;
using testing::wait_until;
using testing::when_modal;

class Scheda : public Form {
public:
    Scheda() : Form("frmScheda") {
        SetCaption("Scheda");
        Move(300, 300, 7200, 5400);
        Frame1.SetCaption("Carichi");
        Frame1.Move(120, 120, 3000, 1500);
        chkNeve.SetCaption("Neve");
        chkNeve.Move(150, 300, 1500, 300);
        txtQ.Move(150, 750, 1200, 300);
        lblQ.SetCaption("q (daN/m)");
        lblQ.Move(3300, 120, 1500, 300);
        cmbClasse.Move(3300, 600, 1800, 300);
        cmdOK.SetCaption("&OK");
        cmdOK.Move(3300, 1200, 1200, 390);
        Picture1.Move(120, 1800, 3000, 1500);
        RTBox.Move(3300, 1800, 3600, 2400);
        MNU_Vista.SetCaption("&Vista");
        MNU_Vista_Arm.SetCaption("&Armatura");
        MNU_Vista_Sep.SetCaption("-");
        MNU_Vista_Zoom.SetCaption("Zoom &Avanti");
        PopUp.SetCaption("PopUp");
        PopUp.SetVisible(false);
        PU_Copia.SetCaption("Copia");
        PU_Incolla.SetCaption("Incolla");
    }
    Frame Frame1{*this, "Frame1"};
    CheckBox chkNeve{Frame1, "chkNeve"};
    TextBox txtQ{Frame1, "txtQ"};
    Label lblQ{*this, "lblQ"};
    ComboBox cmbClasse{*this, "cmbClasse"};
    CommandButton cmdOK{*this, "cmdOK"};
    PictureBox Picture1{*this, "Picture1"};
    RichTextBox RTBox{*this, "RTBox"};
    Timer Timer1{*this, "Timer1"};
    Menu MNU_Vista{*this, "MNU_Vista"};
    Menu MNU_Vista_Arm{MNU_Vista, "MNU_Vista_Arm"};
    Menu MNU_Vista_Sep{MNU_Vista, "MNU_Vista_Sep"};
    Menu MNU_Vista_Zoom{MNU_Vista, "MNU_Vista_Zoom"};
    Menu PopUp{*this, "PopUp"};
    Menu PU_Copia{PopUp, "PU_Copia"};
    Menu PU_Incolla{PopUp, "PU_Incolla"};
};

class DesktopViews : public ::testing::Test {
protected:
    void SetUp() override {
        form.Show();
        ASSERT_TRUE(wait_until([&] { return qt_window(form) && qt_window(form)->isVisible(); }));
        pump(50);
    }
    void TearDown() override {
        if (form.loaded()) Unload(form);
        pump(20);
    }
    template <class W>
    W* widget(const Component& c) {
        auto* w = qobject_cast<W*>(qt_widget(c));
        EXPECT_NE(w, nullptr) << c.display_name();
        return w;
    }
    QtBackend ui;
    Scheda form;
};

TEST_F(DesktopViews, ControlsStandWhereTheModelPutsThemAndFollowItsChanges) {
    struct Row {
        Control* c;
        QRect px;  // twips / 15, from the container's corner
    };
    for (const Row& r : {Row{&form.Frame1, {8, 8, 200, 100}}, Row{&form.chkNeve, {10, 20, 100, 20}},
                         Row{&form.cmdOK, {220, 80, 80, 26}}, Row{&form.Picture1, {8, 120, 200, 100}}})
        EXPECT_EQ(qt_widget(*r.c)->geometry(), r.px) << r.c->display_name();

    form.cmdOK.Move(4500, 1500, 1500, 450);
    EXPECT_EQ(qt_widget(form.cmdOK)->geometry(), QRect(300, 100, 100, 30));
    form.lblQ.SetCaption("q (kN/m)");
    EXPECT_EQ(widget<QLabel>(form.lblQ)->text(), "q (kN/m)");
    form.txtQ.SetText("2,5");
    EXPECT_EQ(widget<QLineEdit>(form.txtQ)->text(), "2,5");
    form.chkNeve.SetValue(vbChecked);
    EXPECT_TRUE(widget<QCheckBox>(form.chkNeve)->isChecked());
    form.cmdOK.SetEnabled(false);
    EXPECT_FALSE(qt_widget(form.cmdOK)->isEnabled());
    form.cmdOK.SetToolTipText("Conferma");
    EXPECT_EQ(qt_widget(form.cmdOK)->toolTip(), "Conferma");
    form.cmbClasse.AddItem("C25/30");
    form.cmbClasse.AddItem("C28/35");
    form.cmbClasse.SetListIndex(1);
    EXPECT_EQ(widget<QComboBox>(form.cmbClasse)->currentText(), "C28/35");
    form.txtQ.SetFontBold(true);
    EXPECT_TRUE(qt_widget(form.txtQ)->font().bold());
    // A hidden frame hides what it holds.
    form.Frame1.SetVisible(false);
    EXPECT_FALSE(qt_widget(form.chkNeve)->isVisible());
    form.Frame1.SetVisible(true);
    EXPECT_TRUE(qt_widget(form.chkNeve)->isVisible());
    form.SetCaption("Scheda carichi");
    EXPECT_EQ(qt_window(form)->windowTitle(), "Scheda carichi");
}

TEST_F(DesktopViews, ComposedCharactersReachTheModelAsTypedOnes) {
    std::vector<int> pressed;
    form.txtQ.KeyPress = [&](int& a) { pressed.push_back(a); };
    testing::click(qt_widget(form.txtQ), QPoint(10, 10));
    QInputMethodEvent e;
    e.setCommitString(QString::fromUtf8("è"));
    QApplication::sendEvent(qt_widget(form.txtQ), &e);
    pump(20);
    EXPECT_EQ(form.txtQ.Text(), "è");
    EXPECT_EQ(pressed, std::vector<int>{0xE8});
    EXPECT_EQ(widget<QLineEdit>(form.txtQ)->text(), QString::fromUtf8("è"));
}

TEST_F(DesktopViews, AnAccessKeyClicksItsButtonOnce) {
    int clicks = 0;
    form.cmdOK.Click = [&] { ++clicks; };
    form.chkNeve.SetCaption("&Neve");
    QTest::keyClick(qt_widget(form.txtQ), Qt::Key_O, Qt::AltModifier);
    pump(50);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(qt_widget(form.txtQ), Qt::Key_N, Qt::AltModifier);
    pump(50);
    EXPECT_EQ(form.chkNeve.Value(), vbChecked) << "the model turned the box, not the widget alone";
    EXPECT_TRUE(widget<QCheckBox>(form.chkNeve)->isChecked());
}

// A handler that asks for a control the form lacks fails in the user's sight: the command did
// not run, and the box says so and names what was missing (a refused input would pass quietly).
TEST_F(DesktopViews, AMissingControlInAHandlerIsReportedNotPassedOver) {
    bool dopo = false;
    form.cmdOK.Click = [&] {
        form.control<TextBox>("txtManca").SetText("x");
        dopo = true;
    };
    QString testo;
    std::string log;
    dunor::rt::set_log_sink([&](std::string_view righe) { log += righe; });
    when_modal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        testo = box->text();
        box->accept();
    });
    testing::click(qt_widget(form.cmdOK));
    ASSERT_TRUE(wait_until([&] { return !testo.isEmpty(); }));
    dunor::rt::set_log_sink({});
    EXPECT_FALSE(dopo);
    // The user reads the outcome in Italian; the internals go to the log only.
    EXPECT_EQ(testo.toStdString(), "Errore imprevisto: l'operazione non è stata completata.");
    EXPECT_NE(log.find("form frmScheda has no control txtManca"), std::string::npos) << log;
    EXPECT_EQ(log.rfind("00-EV cl: 0\r\nErrore 5: ", 0), 0u) << log;
}

TEST_F(DesktopViews, MenusShowCaptionsChecksShortcutsAndSeparators) {
    QAction* arm = qt_action(form.MNU_Vista_Arm);
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->text(), "&Armatura");
    EXPECT_TRUE(qt_action(form.MNU_Vista_Sep)->isSeparator());
    form.MNU_Vista_Arm.SetChecked(true);
    EXPECT_TRUE(arm->isChecked());
    form.MNU_Vista_Zoom.SetShortcut("Ctrl+Shift+F5");
    EXPECT_EQ(qt_action(form.MNU_Vista_Zoom)->text(), "Zoom &Avanti\tCtrl+Shift+F5");
    form.MNU_Vista_Zoom.SetEnabled(false);
    EXPECT_FALSE(qt_action(form.MNU_Vista_Zoom)->isEnabled());
    // The hidden popup menu is not on the bar.
    EXPECT_FALSE(qt_action(form.PopUp)->isVisible());
    auto* bar = qt_window(form)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
}

TEST_F(DesktopViews, APopupFiresTheChosenItemOnce) {
    int copia = 0;
    form.PU_Copia.Click = [&] { ++copia; };
    QTimer::singleShot(100, [&] {
        QMenu* m = qt_menu(form.PopUp);
        ASSERT_TRUE(m && m->isVisible());
        testing::click(m, m->actionGeometry(qt_action(form.PU_Copia)).center());
    });
    form.PopupMenu(form.PopUp, 600, 600);
    pump(20);
    EXPECT_EQ(copia, 1);
}

TEST_F(DesktopViews, APictureShowsWhatItsSurfaceDrew) {
    form.Picture1.set_back_color(vbWhite);
    form.Picture1.box(0, 0, 1500, 750, vbRed, true);  // twips: the top left quarter
    pump(50);
    QImage shot = qt_widget(form.Picture1)->grab().toImage();
    EXPECT_EQ(shot.pixelColor(10, 10), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(150, 80), QColor(255, 255, 255));
    form.Picture1.cls();
    pump(50);
    EXPECT_EQ(qt_widget(form.Picture1)->grab().toImage().pixelColor(10, 10), QColor(255, 255, 255));
}

// A line added to a drawing is repainted where it lies (a rubber band, a dragged bar), not the
// whole picture, and shows.
TEST_F(DesktopViews, ALineAddedRepaintsOnlyWhereItLies) {
    form.Picture1.set_back_color(vbWhite);
    for (int i = 0; i < 300; ++i) form.Picture1.line((i * 37) % 2900, (i * 53) % 1400, (i * 37) % 2900 + 60, (i * 53) % 1400 + 40);
    pump(50);
    struct Spia : QObject {
        std::vector<QRect> aree;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) aree.push_back(static_cast<QPaintEvent*>(e)->rect());
            return false;
        }
    } spia;
    QWidget* w = qt_widget(form.Picture1);
    w->installEventFilter(&spia);
    form.Picture1.line(300, 300, 600, 300, vbRed);  // twips: pixels 20 to 40 on row 20
    pump(50);
    w->removeEventFilter(&spia);
    ASSERT_FALSE(spia.aree.empty());
    for (const QRect& r : spia.aree) {
        EXPECT_LT(r.width() * r.height(), w->width() * w->height() / 4);
        EXPECT_TRUE(r.contains(30, 20));
    }
    EXPECT_EQ(w->grab().toImage().pixelColor(30, 20), QColor(255, 0, 0));
}

// An item dragged over a drawing, as a bar is (refresh, then the item at its new place with
// AutoRedraw off): each move repaints only where the item was and is, never the whole picture,
// and the widget shows what a picture given the same drawing afresh shows: the item at its new
// place and nothing of it where it was.
TEST_F(DesktopViews, ADraggedItemRepaintsOnlyWhereItWasAndIs) {
    const auto disegno = [](Surface& s) {
        s.set_auto_redraw(true);
        for (int i = 0; i < 300; ++i) s.line((i * 37) % 2900, (i * 53) % 1400, (i * 37) % 2900 + 60, (i * 53) % 1400 + 40);
        s.set_auto_redraw(false);
    };
    const auto elemento = [](Surface& s, int passo) {
        s.set_draw_width(3);
        s.line(150 + 150 * passo, 600, 900 + 150 * passo, 600, vbRed);  // twips
        s.set_draw_width(1);
        s.set_current_x(150 + 150 * passo);
        s.set_current_y(700);
        s.print("Pos.1", false);
    };
    const auto mostrato = [](QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    PictureBox& pic = form.Picture1;
    pic.set_back_color(vbWhite);
    disegno(pic);
    elemento(pic, 0);
    pump(50);
    struct Spia : QObject {
        std::vector<QRect> aree;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) aree.push_back(static_cast<QPaintEvent*>(e)->rect());
            return false;
        }
    } spia;
    QWidget* w = qt_widget(pic);
    for (int passo = 1; passo <= 6; ++passo) {
        SCOPED_TRACE(passo);
        w->installEventFilter(&spia);
        spia.aree.clear();
        pic.refresh();
        elemento(pic, passo);
        pump(30);
        w->removeEventFilter(&spia);
        ASSERT_FALSE(spia.aree.empty());
        for (const QRect& r : spia.aree) EXPECT_LT(r.width() * r.height(), w->width() * w->height() / 2);
        Surface fresco(pic.width_pixels(), pic.height_pixels());
        disegno(fresco);
        elemento(fresco, passo);
        EXPECT_TRUE(mostrato(w) == surface_frame(fresco).convertToFormat(QImage::Format_RGB32));
    }
    // The release: the item gone, the drawing as it was.
    pic.refresh();
    pump(30);
    Surface fresco(pic.width_pixels(), pic.height_pixels());
    disegno(fresco);
    EXPECT_TRUE(mostrato(w) == surface_frame(fresco).convertToFormat(QImage::Format_RGB32));
}

TEST_F(DesktopViews, TheReportBoxShowsTheDocumentFormatted) {
    RichTextBox& r = form.RTBox;
    r.SetSelBold(true);
    r.SetSelText("Verifica");
    r.SetSelBold(false);
    r.SetSelText(" a flessione\r\n");
    r.SetSelFontName("Symbol");
    r.SetSelText("s");  // sigma
    r.SetSelFontName("Arial");
    r.SetSelText(" = 120 daN/cm2\r\n");
    r.SetSelRTF("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\trowd\\cellx1440\\cellx2880\\pard\\intbl A\\cell B\\cell\\row}");
    pump(50);
    auto* e = widget<QTextEdit>(r);
    ASSERT_NE(e, nullptr);
    QString shown = e->toPlainText();
    EXPECT_TRUE(shown.startsWith("Verifica a flessione\n")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QString::fromUtf8("σ = 120 daN/cm2"))) << "Symbol runs show Greek letters";
    QTextCursor c(e->document());
    c.setPosition(2);
    EXPECT_TRUE(c.charFormat().font().bold());
    c.setPosition(12);
    EXPECT_FALSE(c.charFormat().font().bold());
    bool table = false;
    for (QTextFrame* f : e->document()->rootFrame()->childFrames()) table = table || qobject_cast<QTextTable*>(f);
    EXPECT_TRUE(table) << "the table row is a table";

    // The model's selection is the widget's, and the user's selection comes back to the model.
    r.SetSelStart(9);
    r.SetSelLength(11);
    pump(30);
    EXPECT_EQ(e->textCursor().selectedText(), "a flessione");
    QTextCursor user(e->document());
    user.setPosition(0);
    user.setPosition(8, QTextCursor::KeepAnchor);
    e->setTextCursor(user);
    pump(20);
    EXPECT_EQ(r.SelText(), "Verifica");
    // Past the first paragraph the CR LF counts two in the model, one in the widget.
    user.setPosition(21);
    user.setPosition(22, QTextCursor::KeepAnchor);
    e->setTextCursor(user);
    pump(20);
    EXPECT_EQ(r.SelStart(), 22);
    EXPECT_EQ(r.SelText(), "σ");

    // Typing inside a paragraph: the text and the positions after it follow.
    r.SetSelStart(8);
    r.SetSelText(" semplice");
    pump(30);
    EXPECT_TRUE(e->toPlainText().startsWith("Verifica semplice a flessione\n")) << e->toPlainText().toStdString();
    r.SetSelStart(31);
    r.SetSelLength(1);
    pump(30);
    EXPECT_EQ(r.SelText(), "σ");
    EXPECT_EQ(e->textCursor().selectedText(), QString::fromUtf8("σ"));
}

TEST_F(DesktopViews, TheReportBoxTellsARightClickForItsPopup) {
    std::vector<int> ups;
    form.RTBox.MouseUp = [&](int b, int, float, float) { ups.push_back(b); };
    QWidget* vp = widget<QTextEdit>(form.RTBox)->viewport();
    testing::click(vp, QPoint(20, 20), Qt::RightButton);
    EXPECT_EQ(ups, std::vector<int>{vbRightButton});
}

TEST(DesktopGrid, TheCellEditorLiesOverTheGrid) {
    QtBackend ui;
    Form f("frmGriglia");
    f.Move(0, 0, 6000, 4500);
    TextBox editor(f, "txtCella");  // made before the grid, as a form may list it
    Grid grid(f, "Grid1");
    grid.Move(120, 120, 4500, 2400);
    grid.SetRows(6);
    grid.SetCols(4);
    editor.SetVisible(false);
    f.Show();
    pump(30);
    grid.SetRow(2);
    grid.SetCol(2);
    editor.Move(grid.Left() + grid.CellLeft(), grid.Top() + grid.CellTop(), grid.CellWidth(), grid.CellHeight());
    editor.SetVisible(true);
    pump(30);
    QWidget* client = qobject_cast<QMainWindow*>(qt_window(f))->centralWidget();
    QPoint middle = qt_widget(editor)->geometry().center();
    EXPECT_EQ(client->childAt(middle), qt_widget(editor)) << "the editor is on top of the grid";
}

TEST_F(DesktopViews, MessageBoxesAnswerInItalianWithTheGivenButtons) {
    std::vector<QString> labels;
    QString title;
    when_modal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        for (QAbstractButton* b : box->buttons()) labels.push_back(b->text());
        for (QAbstractButton* b : box->buttons())
            if (b->text() == "No") b->click();
    });
    EXPECT_EQ(MsgBox("Salvare le modifiche in: Senza Nome", vbYesNoCancel + vbQuestion), vbNo);
    EXPECT_EQ(title, "Dunor") << "no title: the program's name";
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (std::vector<QString>{"Annulla", "No", "Sì"}));
    // Escape goes no further: Cancel when there is one.
    when_modal([](QWidget* w) { testing::key(w, Qt::Key_Escape); });
    EXPECT_EQ(MsgBox("Rieseguire i calcoli prima di procedere.", vbOKCancel, "DUNOR"), vbCancel);
}

TEST_F(DesktopViews, TheOpenDialogGivesTheChosenFileAndItsFilter) {
    fs::path dir = dunor::testing::temp_root() / "Lavori";
    fs::create_directories(dir);
    std::ofstream(dir / "TRAVE1.TRC") << "x\n";
    CommonDialog dlg(form, "CommonDialog1");
    dlg.SetFilter("Solaio (*.SOL)|*.sol|Trave continua (*.TRC)|*.trc");
    dlg.SetFilterIndex(2);
    dlg.SetInitDir(dir.string());
    QStringList offered;
    when_modal([&](QWidget* w) {
        auto* fd = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(fd, nullptr);
        offered = fd->nameFilters();
        // The dialog reads its folder in the background: the user confirms once it has.
        auto* again = new QTimer(fd);
        QObject::connect(again, &QTimer::timeout, fd, [fd] {
            // The user types the name into the dialog's name box and confirms.
            if (auto* name = fd->findChild<QLineEdit*>("fileNameEdit")) name->setText("TRAVE1.TRC");
            QMetaObject::invokeMethod(fd, "accept", Qt::QueuedConnection);
        });
        again->start(100);
    });
    ASSERT_TRUE(dlg.ShowOpen());
    EXPECT_EQ(offered, (QStringList{"Solaio (*.sol *.SOL)", "Trave continua (*.trc *.TRC)"}))
        << "extensions in either case are found";
    EXPECT_EQ(fs::path(dlg.FileName()), dir / "TRAVE1.TRC");
    EXPECT_EQ(dlg.FilterIndex(), 2);
    when_modal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    EXPECT_FALSE(dlg.ShowSave());
}

// Printing to a file proposed the toolkit's "print.pdf" in the home folder; it proposes the
// caller's file (the working folder's, named for what is printed), and that is what the user's
// "Print" gives back.
TEST_F(DesktopViews, ThePrintDialogProposesTheCallersFileForAPdf) {
    const fs::path doc = dunor::testing::temp_root() / "Lavori" / "Doc";
    fs::create_directories(doc);
    const fs::path proposto = doc / "Trave - Relazione.pdf";
    CommonDialog dlg(form, "CommonDialog1");
    dlg.SetPrintFileName(proposto.string());
    QString casella;
    when_modal([&](QWidget* w) {
        auto* pd = qobject_cast<QPrintDialog*>(w);
        ASSERT_NE(pd, nullptr);
        if (auto* nome = pd->findChild<QLineEdit*>("filename")) casella = nome->text();
        QTimer::singleShot(100, pd, [pd] {
            if (auto* tasti = pd->findChild<QDialogButtonBox*>())
                if (QPushButton* ok = tasti->button(QDialogButtonBox::Ok)) return ok->click();
            pd->accept();
        });
    });
    ASSERT_TRUE(dlg.ShowPrinter());
    EXPECT_EQ(casella.toStdString(), proposto.string());
    // Without a printer on the test's screen the dialog prints to that file.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) EXPECT_EQ(dlg.PrinterName(), "pdf:" + proposto.string());
}

TEST_F(DesktopViews, AModalFormReturnsWhenItsButtonHidesIt) {
    Form dialog("frmFerriLong");
    dialog.SetCaption("Ferro longitudinale");
    CommandButton ok(dialog, "cmdOK");
    ok.SetCaption("OK");
    ok.Move(120, 120, 1200, 390);
    bool clicked = false;
    ok.Click = [&] {
        clicked = true;
        dialog.Hide();
    };
    QTimer::singleShot(200, [&] { testing::click(qt_widget(ok)); });
    dialog.Show(vbModal);
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(dialog.shown());
    Unload(dialog);
}

TEST_F(DesktopViews, TimersTickInTheEventLoopAndInDoEvents) {
    int ticks = 0;
    form.Timer1.Tick = [&] { ++ticks; };
    form.Timer1.SetInterval(40);
    pump(300);
    EXPECT_GE(ticks, 3);
    int before = ticks;
    auto start = backend().monotonic_ms();
    while (backend().monotonic_ms() - start < 200) DoEvents();
    EXPECT_GE(ticks, before + 2);
}

// An idle program was woken 66 times a second by a ticker that ran all the time: the back end
// wakes only while a timer runs, for the time it is due.
TEST_F(DesktopViews, AtRestNothingWakesTheProgram) {
    QTimer& ticker = ui.impl().ticker;
    pump(50);
    EXPECT_FALSE(ticker.isActive()) << "armed for " << ticker.remainingTime() << " ms";
    int ticks = 0;
    form.Timer1.Tick = [&] { ++ticks; };
    form.Timer1.SetInterval(400);
    ASSERT_TRUE(ticker.isActive());
    EXPECT_GT(ticker.remainingTime(), 300);
    EXPECT_LE(ticker.remainingTime(), 400);
    ASSERT_TRUE(wait_until([&] { return ticks > 0; }, 2000));
    ASSERT_TRUE(ticker.isActive()) << "the next tick";
    EXPECT_GT(ticker.remainingTime(), 300);
    form.Timer1.SetEnabled(false);
    EXPECT_FALSE(ticker.isActive());
    // A timer started by a handler (a click) is waited for as well.
    form.cmdOK.Click = [&] { form.Timer1.SetEnabled(true); };
    testing::click(qt_widget(form.cmdOK), QPoint(40, 13));
    EXPECT_TRUE(ticker.isActive());
    Unload(form);
    pump(450);
    EXPECT_FALSE(ticker.isActive()) << "the unloaded form's timer";
}

TEST_F(DesktopViews, AFailingHandlerIsToldAndTheProgramGoesOn) {
    int clicks = 0;
    form.cmdOK.Click = [&] {
        if (++clicks == 1) throw std::runtime_error("subscript out of range");
    };
    QString told;
    when_modal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        told = box->text();
        box->buttons().front()->click();
    });
    testing::click(qt_widget(form.cmdOK), QPoint(40, 13));
    EXPECT_TRUE(told.startsWith("Errore imprevisto")) << told.toStdString();
    EXPECT_FALSE(told.contains("subscript out of range")) << told.toStdString();
    testing::click(qt_widget(form.cmdOK), QPoint(40, 13));
    EXPECT_EQ(clicks, 2);
}

TEST_F(DesktopViews, DraggingTheFrameResizesTheForm) {
    int resizes = 0;
    form.Resize = [&] { ++resizes; };
    QWidget* win = qt_window(form);
    QSize before = win->size();
    int inside_before = qobject_cast<QMainWindow*>(win)->centralWidget()->width();
    win->resize(before.width() + 60, before.height() + 30);
    ASSERT_TRUE(wait_until([&] { return resizes > 0; }));
    QWidget* inside = qobject_cast<QMainWindow*>(win)->centralWidget();
    EXPECT_EQ(qt_detail::px(form.client_width_twips()), inside->width());
    EXPECT_EQ(qt_detail::px(form.client_height_twips()), inside->height());
    EXPECT_EQ(inside->width(), inside_before + 60) << "the inside grew with the frame";
}

// Restored from maximised and then sized, the window keeps the size the user gave it: the
// model's inner area is the window's, and placing the window again at the model's size (as a
// program does to hold a size) does not change it.
TEST_F(DesktopViews, ARestoredMaximisedWindowKeepsTheSizeTheUserGivesIt) {
    QWidget* win = qt_window(form);
    QWidget* inside = qobject_cast<QMainWindow*>(win)->centralWidget();
    form.SetWindowState(vbMaximized);
    ASSERT_TRUE(wait_until([&] { return win->width() > 700 && inside->width() == qt_detail::px(form.client_width_twips()); }))
        << win->width() << "x" << win->height() << " inside " << inside->width() << " model "
        << qt_detail::px(form.client_width_twips());
    win->showNormal();
    const QSize wanted(700, 500);
    win->resize(wanted);
    ASSERT_TRUE(wait_until([&] { return form.WindowState() == vbNormal; }));
    pump(100);
    EXPECT_EQ(win->size(), wanted) << win->width() << "x" << win->height();
    EXPECT_EQ(qt_detail::px(form.client_width_twips()), inside->width());
    EXPECT_EQ(qt_detail::px(form.client_height_twips()), inside->height());
    form.Move(form.Left(), form.Top(), form.Width(), form.Height() + 15);
    form.Move(form.Left(), form.Top(), form.Width(), form.Height() - 15);
    pump(100);
    EXPECT_EQ(win->size(), wanted) << win->width() << "x" << win->height();
}

TEST(DesktopPrinting, APrinterTargetWritesEveryPage) {
    QtBackend ui;
    fs::path pdf = dunor::testing::temp_root() / "relazione.pdf";
    Printer p(backend().printer_target("pdf:" + pdf.string()));
    p.print("Pagina uno");
    p.new_page();
    p.print("Pagina due");
    EXPECT_EQ(p.end_doc(), pdf.string());
    std::ifstream in(pdf, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
    std::size_t pages = 0;
    for (std::size_t at = bytes.find("/Type /Page\n"); at != std::string::npos; at = bytes.find("/Type /Page\n", at + 1)) ++pages;
    for (std::size_t at = bytes.find("/Type /Page "); at != std::string::npos; at = bytes.find("/Type /Page ", at + 1)) ++pages;
    EXPECT_EQ(pages, 2u);
}

TEST(DesktopClipboard, TextAndRichTextGoOnTheDesktopClipboard) {
    QtBackend ui;
    ASSERT_TRUE(Clipboard::Clear());
    ASSERT_TRUE(Clipboard::SetText("12,5"));
    ASSERT_TRUE(Clipboard::SetRichText("{\\rtf1 x}"));
    EXPECT_TRUE(Clipboard::GetFormat(vbCFText));
    EXPECT_TRUE(Clipboard::GetFormat(vbCFRTF));
    EXPECT_EQ(Clipboard::GetText().value_or(""), "12,5") << "the rich text kept the text";
    EXPECT_EQ(Clipboard::GetRichText().value_or(""), "{\\rtf1 x}");
}

}  // namespace
}  // namespace platform
