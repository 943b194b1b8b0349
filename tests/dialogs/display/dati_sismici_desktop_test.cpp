// The dialog "Parametri Sismici" on the desktop back end: the real widgets, every caption fitting
// its control, the map with the site, the picture of the four points.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/stato.h"
#include "common/stato_percorsi.h"
#include "dialogs/sismica/dati_sismici.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_views.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

void attendi(int ms) {
    QElapsedTimer t;
    t.start();
    do QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    while (t.elapsed() < ms);
}

void applicazione() {
    static int argc = 1;
    static char name[] = "dati_sismici_display_test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QApplication(argc, argv);
}

TEST(DatiSismiciDesktop, DialogWithTheSiteOnTheMap) {
    applicazione();
    AzzeraStatoProgramma();
    rt::set_decimal_separator(',');
    platform::QtBackend ui;
    ArchivioSismico a = ArchivioSismico::ApriDaCartella(std::string(DUNOR_DATA_DIR) + "/");
    ASSERT_TRUE(a.aperto());
    DatiSismici d(std::move(a), "", true);
    d.Show();
    attendi(200);
    d.txtLON.SetText("13,4");
    d.txtLAT.SetText("42,35");
    d.GridDati.SetTextMatrix(0, 1, "SLV --> Pvr=10%");
    d.GridDati.click_cell(0, 1);
    d.cmbDati.choose("SLV --> Pvr=10%");
    d.GridDati.click_cell(1, 1);
    d.cmbDati.choose("B");
    d.GridDati.click_cell(2, 1);
    d.cmbDati.choose("T2");
    d.cmbSpettro.choose(kInelasticoOrizz);
    attendi(200);
    EXPECT_FALSE(d.GridRis.TextMatrix(1, 7).empty());
    EXPECT_FALSE(d.picPunti.ops().empty());
    EXPECT_EQ(d.picCartina.ops().size(), 2u);  // the grid's dots in one picture, and the site

    QWidget* w = platform::qt_window(d);
    ASSERT_TRUE(w && w->isVisible());
    for (QLabel* l : w->findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty()) continue;
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
    }
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || b->text().isEmpty()) continue;
        EXPECT_LE(b->sizeHint().width(), b->width() + 2) << b->text().toStdString();
    }
    for (QGroupBox* g : w->findChildren<QGroupBox*>())
        EXPECT_LE(g->fontMetrics().horizontalAdvance(g->title()) + 20, g->width()) << g->title().toStdString();
    // The grid headers: the pictures of the symbols within their cells, the labels of GridDati
    // in the cell's own font.
    for (platform::Grid* g : {&d.Grid4punti, &d.GridMedia, &d.GridRis})
        for (int c = g == &d.GridRis ? 0 : 1; c < g->Cols(); ++c) {
            const platform::Image& im = g->cell_picture(0, c);
            EXPECT_FALSE(im.empty()) << g->Name() << " " << c;
            EXPECT_LE(im.width(), platform::qt_detail::px(g->ColWidth(c))) << g->Name() << " " << c;
            EXPECT_LE(im.height(), platform::qt_detail::px(g->RowHeight(0))) << g->Name() << " " << c;
        }
    for (int r = 0; r < d.GridDati.Rows(); ++r) {
        const std::string t = d.GridDati.TextMatrix(r, 0);
        QFont f = w->font();
        f.setBold(d.GridDati.cell_font(r, 0).bold);
        f.setPointSizeF(d.GridDati.cell_font(r, 0).size);
        EXPECT_LE(QFontMetrics(f).horizontalAdvance(QString::fromStdString(t)) * 15, d.GridDati.ColWidth(0)) << t;
    }
    // The widget paints the pictures: ink inside the header cells of the narrow columns, which
    // hold no text.
    QWidget* ris = platform::qt_widget(d.GridRis);
    ASSERT_TRUE(ris);
    const QImage griglia = ris->grab().toImage();
    for (int c : {0, 4, 7}) {
        double x0 = 0;
        for (int i = 0; i < c; ++i) x0 += d.GridRis.ColWidth(i);
        int scuri = 0;
        for (int x = platform::qt_detail::px(x0) + 2; x < platform::qt_detail::px(x0 + d.GridRis.ColWidth(c)) - 2; ++x)
            for (int y = 2; y < platform::qt_detail::px(d.GridRis.RowHeight(0)) - 2; ++y)
                scuri += qGray(griglia.pixel(x, y)) < 96;
        EXPECT_GT(scuri, 20) << "column " << c;
    }
    // The tooltips of GridMedia's column 0 by row.
    d.GridMedia.MouseMove(0, 0, 600, 400 + 330 * 6 + 100);
    EXPECT_EQ(d.GridMedia.ToolTipText(), "Periodo di ritorno a 475 anni");

    const char* dir = std::getenv("DUNOR_SCREENSHOTS_DIR");
    const fs::path cartella = dir && *dir ? fs::path(dir) : testing::temp_root() / "screenshots";
    fs::create_directories(cartella);
    attendi(150);
    EXPECT_TRUE(w->grab().save(QString::fromStdString((cartella / "desktop-dati-sismici.png").string()), "PNG"));
    d.cmdAnnulla.click();
    rt::set_decimal_separator('.');
}

// Keys typed into the real widgets: the coordinate boxes keep digits and the decimal comma only
// (they had no filter: "1e999" reached the search), and a typed q0 or a click on the options and
// on "Regolarità in altezza" recomputes what the boxes and the spectrum show (they computed
// nothing).
TEST(DatiSismiciDesktop, KeyFilterAndFactorsThroughTheWidgets) {
    applicazione();
    AzzeraStatoProgramma();
    rt::set_decimal_separator(',');
    platform::QtBackend ui;
    ArchivioSismico a = ArchivioSismico::ApriDaCartella(std::string(DUNOR_DATA_DIR) + "/");
    ASSERT_TRUE(a.aperto());
    DatiSismici d(std::move(a), "", true);
    d.Show();
    attendi(200);
    const auto casella = [](platform::TextBox& t) { return qobject_cast<QLineEdit*>(platform::qt_widget(t)); };
    const auto scrivi = [&](platform::TextBox& t, const char* testo) {
        QLineEdit* e = casella(t);
        QTest::mouseClick(e, Qt::LeftButton);  // the focus as the user gives it
        attendi(20);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, testo);
        attendi(50);
    };
    ASSERT_TRUE(casella(d.txtLON) && casella(d.txt_qo_IO) && casella(d.txt_q_IO));
    scrivi(d.txtLON, "1e-3x,4");  // the latitude still empty: no search yet
    EXPECT_EQ(d.txtLON.Text(), "13,4");
    EXPECT_EQ(casella(d.txtLON)->text().toStdString(), "13,4");
    d.txtLAT.SetText("42,35");
    d.GridDati.click_cell(0, 1);
    d.cmbDati.choose("SLV --> Pvr=10%");
    d.GridDati.click_cell(1, 1);
    d.cmbDati.choose("B");
    d.GridDati.click_cell(2, 1);
    d.cmbDati.choose("T2");
    d.cmbSpettro.choose(kInelasticoOrizz);
    d.txtTvibr.SetText("0,3");  // on the plateau, where Sd is ag·S·F0/q
    attendi(100);
    ASSERT_TRUE(d.Stato().RisultatiValidi);

    QTest::mouseClick(platform::qt_widget(d.Option2), Qt::LeftButton);
    attendi(50);
    ASSERT_TRUE(d.Option2.Value());
    scrivi(d.txt_qo_IO, "4");
    EXPECT_EQ(casella(d.txt_q_IO)->text().toStdString(), "3,2");  // KR 0.8 times q0
    EXPECT_DOUBLE_EQ(d.Stato().Q, 3.2);
    const std::string sd = rt::format_number(d.Stato().Sd, "0.0000");
    EXPECT_EQ(casella(d.txtSpettro)->text().toStdString(), sd);
    QTest::mouseClick(platform::qt_widget(d.chkRegolarita), Qt::LeftButton);
    attendi(50);
    EXPECT_EQ(casella(d.txt_q_IO)->text().toStdString(), "4");
    EXPECT_DOUBLE_EQ(d.Stato().Q, 4);
    EXPECT_NE(casella(d.txtSpettro)->text().toStdString(), sd);
    EXPECT_EQ(casella(d.txtSpettro)->text().toStdString(), rt::format_number(d.Stato().Sd, "0.0000"));

    const char* dir = std::getenv("DUNOR_SCREENSHOTS_DIR");
    const fs::path cartella = dir && *dir ? fs::path(dir) : testing::temp_root() / "screenshots";
    fs::create_directories(cartella);
    attendi(150);
    EXPECT_TRUE(platform::qt_window(d)->grab().save(
        QString::fromStdString((cartella / "desktop-dati-sismici-fattori.png").string()), "PNG"));
    d.cmdAnnulla.click();
    rt::set_decimal_separator('.');
}

}  // namespace
}  // namespace dunor
