// The dialog "Parametri Sismici" on the desktop back end: the real widgets, every caption fitting
// its control, the map with the site, the picture of the four points.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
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

TEST(DatiSismiciDesktop, DialogWithTheSiteOnTheMap) {
    static int argc = 1;
    static char name[] = "dati_sismici_display_test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QApplication(argc, argv);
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

}  // namespace
}  // namespace dunor
