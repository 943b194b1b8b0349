// The steel member dialogs on the desktop through the real widgets: an IPE from "S&ezioni", the
// "..." of the moment factors and of the stiffeners clicked, each dialog filled and confirmed
// (pictured for docs/ with $DUNOR_SCREENSHOTS_DIR), the labels then the dialog's; a slender
// welded I checked in compression with its ineffective zones shaded (pictured). Every caption
// of the window and of both dialogs fits its control; the image combos show their pictures at
// the size drawn, closed and in the list; the symbol of the moment-factor title lies between the
// title's brackets, covering neither.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "app/dunor.h"
#include "common/stato_modulo.h"
#include "common/tabella_moduli.h"
#include "modules/sections/window/sezioni.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "runtime/format.h"
#include "text_fits_support.h"

namespace platform {
namespace {

using testing::wait_until;

Menu* voce(Menu& m, const std::string& didascalia) {
    for (Menu* v : m.items()) {
        if (v->Caption() == didascalia) return v;
        if (Menu* f = voce(*v, didascalia)) return f;
    }
    return nullptr;
}

void scrivi(TextBox& t, const char* testo) {
    QWidget* box = qt_widget(t);
    testing::click(box);
    testing::select_text(box);
    testing::type_text(box, testo);
}

// The combo's pictures at their drawn size: the icon size, the list's rows and the closed
// field all hold the largest picture whole.
void immagini_intere(ImageCombo& c) {
    auto* w = qobject_cast<QComboBox*>(qt_widget(c));
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(c.images().empty());
    QSize grande;
    for (const Image& im : c.images()) grande = grande.expandedTo(QSize(im.width(), im.height()));
    EXPECT_EQ(w->iconSize(), grande) << c.Name();
    EXPECT_EQ(w->view()->iconSize(), grande) << c.Name();
    EXPECT_GE(w->view()->sizeHintForRow(0), grande.height()) << c.Name();
    QStyleOptionComboBox opt;
    opt.initFrom(w);
    opt.frame = w->hasFrame();
    const QRect campo = w->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, w);
    EXPECT_GE(campo.height(), grande.height()) << c.Name();
    EXPECT_GE(campo.width(), grande.width()) << c.Name();
}

// The title's brackets as the label draws them, and the symbol's picture between them: the
// picture covers neither bracket, and what it draws lies inside it.
void titolo_leggibile(dunor::sez::FrmFattoriAlfa& d) {
    auto* l = qobject_cast<QLabel*>(qt_widget(d.lbTitolo));
    QWidget* p = qt_widget(d.picTitolo);
    ASSERT_NE(l, nullptr);
    ASSERT_NE(p, nullptr);
    const QString t = l->text();
    const QFontMetricsF fm(l->font());
    const qsizetype aperta = t.lastIndexOf('('), chiusa = t.lastIndexOf(')');
    ASSERT_GT(aperta, 0);
    ASSERT_GT(chiusa, aperta);
    const double x0 = l->x() + l->contentsRect().left();
    ASSERT_LE(fm.horizontalAdvance(t), l->contentsRect().width()) << "the title wraps";
    const double fine_aperta = x0 + fm.horizontalAdvance(t.left(aperta + 1));
    const double inizio_chiusa = x0 + fm.horizontalAdvance(t.left(chiusa));
    const QRect r = p->geometry();
    EXPECT_TRUE(p->isVisible());
    EXPECT_LE(fine_aperta, r.left()) << "the picture covers the '('";
    EXPECT_GE(inizio_chiusa, r.left() + r.width()) << "the picture covers the ')'";
    EXPECT_LT(r.top(), l->y() + fm.height());
    EXPECT_GT(r.bottom(), l->y());
    // The symbol drawn: dark pixels, none on the picture's edges.
    const QImage im = p->grab().toImage();
    const QRgb fondo = im.pixel(0, 0);
    int sx = im.width(), dx = -1, su = im.height(), giu = -1;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (qGray(im.pixel(x, y)) < qGray(fondo) - 80) {
                sx = std::min(sx, x), dx = std::max(dx, x);
                su = std::min(su, y), giu = std::max(giu, y);
            }
    ASSERT_GE(dx, 0) << "no symbol drawn";
    EXPECT_GT(sx, 0);
    EXPECT_LT(dx, im.width() - 1);
    EXPECT_LT(giu, im.height() - 1);
}

TEST(DesktopSezioniMembrature, TheTwoDialogsAndTheShadedSection) {
    std::set<std::string> tagliate;
    std::vector<std::string> messaggi;
    bool alfa = false, irrig = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* q) {
            for (Form* f : Forms()) {
                if (qt_window(*f) != q) continue;
                for (std::string& c : testing::captions_that_do_not_fit(*f)) tagliate.insert(std::move(c));
                if (auto* d = dynamic_cast<dunor::sez::FrmFattoriAlfa*>(f)) {
                    immagini_intere(d->cmbFattoriAlfa_y);
                    immagini_intere(d->cmbFattoriAlfa_z);
                    titolo_leggibile(*d);
                    d->cmbFattoriAlfa_y.choose(4);
                    testing::pump(50);
                    scrivi(d->txtMmez_Alfa_y, "100");
                    scrivi(d->txtMsx_Alfa_z, "50");
                    scrivi(d->txtMdx_Alfa_z, "100");
                    testing::pump(100);
                    EXPECT_TRUE(testing::save_screenshot(q, "desktop-fattori-alfa.png"));
                    testing::click(qt_widget(d->cmdOK));
                    alfa = true;
                }
                if (auto* d = dynamic_cast<dunor::sez::FrmIrrigidenti*>(f)) {
                    immagini_intere(d->cmbIrrigid);
                    d->cmbIrrigid.choose(4);
                    testing::pump(50);
                    scrivi(d->txtIrrig[0], "80");
                    scrivi(d->txtIrrig[1], "8");
                    scrivi(d->txtIrrig[2], "30");
                    scrivi(d->txtIrrig[3], "200");
                    testing::pump(100);
                    EXPECT_TRUE(testing::save_screenshot(q, "desktop-irrigidenti.png"));
                    testing::click(qt_widget(d->cmdOK));
                    irrig = true;
                }
            }
            if (auto* box = qobject_cast<QMessageBox*>(q)) messaggi.push_back(box->text().toStdString());
        });
        auto& d = dynamic_cast<dunor::Dunor&>(main);
        Menu* modulo = nullptr;
        for (Menu* m : main.menus())
            if (m->Caption() == "&Struttura")
                for (Menu* i : m->items())
                    if (i->Caption() == dunor::RigaTabellaModuli(19).voce_menu) modulo = i;
        ASSERT_NE(modulo, nullptr);
        qt_action(*modulo)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Sezioni") != nullptr; }));
        testing::pump(300);
        auto& w = dynamic_cast<dunor::Sezioni&>(*testing::shown_form("Sezioni"));
        Menu* ipe = voce(d.MNU_Sezioni, "IPE 300");
        ASSERT_NE(ipe, nullptr);
        qt_action(*ipe)->trigger();
        testing::pump(200);
        for (QAbstractButton* b : qt_window(w)->findChildren<QAbstractButton*>())
            if (b->objectName() == "Option2") testing::click(b);
        testing::pump(100);

        w.SSTab2.SetTab(2);
        w.SSTab1.SetTab(1);
        testing::pump(100);
        EXPECT_EQ(w.Lb_alfa_my.Caption(), dunor::rt::format_number(1.0, "0.000"));
        testing::click(qt_widget(w.cmdFattoriAlfam));
        ASSERT_TRUE(wait_until([&] { return alfa; }));
        testing::pump(200);
        EXPECT_EQ(w.Lb_alfa_my.Caption(), dunor::rt::format_number(0.95, "0.000"));
        EXPECT_EQ(w.Lb_alfa_mz.Caption(), dunor::rt::format_number(0.8, "0.000"));
        EXPECT_NEAR(w.AlfaMy, 0.95, 1e-12);
        for (std::string& c : testing::captions_that_do_not_fit(w)) tagliate.insert(std::move(c));

        w.SSTab1.SetTab(3);
        testing::pump(100);
        w.chkIrrigiditoriLong.SetValue(vbChecked);
        testing::pump(50);
        testing::click(qt_widget(w.cmdMInerziaIrrig));
        ASSERT_TRUE(wait_until([&] { return irrig; }));
        testing::pump(200);
        EXPECT_GT(w.MInerziaIrrig, 0);
        EXPECT_TRUE(w.opzIrrigiditoriLong[1].Value());

        // A slender welded I in compression: its zones on the picture.
        Menu* hsd = voce(d.MNU_Sezioni, "HSD 1000/155");
        ASSERT_NE(hsd, nullptr);
        qt_action(*hsd)->trigger();
        testing::pump(200);
        w.SSTab1.SetTab(1);
        testing::pump(50);
        scrivi(w.txtLoy, "300");
        scrivi(w.txtLoz, "300");
        qt_action(d.MNU_Verif_SLU_PressoFlessione)->trigger();
        w.SSTab2.SetTab(0);
        testing::pump(50);
        scrivi(w.TXT_Dati[10], "0");
        scrivi(w.TXT_Dati[11], "0");
        scrivi(w.TXT_Dati[12], "50000");
        testing::click(qt_widget(main.control<CommandButton>("cmdElabora")));
        testing::pump(400);
        EXPECT_TRUE(w.VerificaEseguita) << ::testing::PrintToString(messaggi);
        EXPECT_FALSE(w.disegno_verifica().zone.empty());
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "desktop-sezioni-zone-inefficaci.png"));
        EXPECT_EQ(closer.failures(), 0) << closer.last();
        dunor::Modulo.DatiModificati = false;
    });
    EXPECT_TRUE(finito);
    for (const std::string& c : tagliate) ADD_FAILURE() << c;
}

}  // namespace
}  // namespace platform
