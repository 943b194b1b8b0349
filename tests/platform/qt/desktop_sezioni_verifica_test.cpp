// The checks of the section window on the desktop: an item of "Verifiche", the moment typed in
// its box, "Elabora" pressed; the results frame read back; the M-N domain window with its design
// point, closed by "&Chiudi"; the kmod dialog's cell picked and OK. Every caption of the results
// frames and of the two windows fits its control. The results with the stress and strain
// diagrams beside the section, and the domain window, are pictured for docs/
// ($DUNOR_SCREENSHOTS_DIR).
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <variant>

#include "app/dunor.h"
#include "common/records/stato_sezione.h"
#include "common/report/stato_relazione.h"
#include "common/stato_percorsi.h"
#include "common/stato_modulo.h"
#include "common/tabella_moduli.h"
#include "modules/sections/window/sezioni.h"
#include "platform/qt/qt_views.h"
#include "platform/qt/views_common.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "program_session.h"
#include "qt_support.h"
#include "tests/support/temp_root.h"
#include "text_fits_support.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
namespace rt = dunor::rt;
using testing::wait_until;

fs::path cartella_immagini() {
    const char* d = std::getenv("DUNOR_SCREENSHOTS_DIR");
    fs::path p = d && *d ? fs::path(d) : dunor::testing::temp_root() / "screenshots";
    fs::create_directories(p);
    return p;
}

bool salva_immagine(QWidget* w, const std::string& nome) {
    testing::pump(200);
    const QRect r = w->frameGeometry();
    const QPixmap pm = QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
    const fs::path file = cartella_immagini() / nome;
    return !pm.isNull() && pm.save(QString::fromStdString(file.string()), "PNG") && fs::file_size(file) > 0;
}

Menu* voce(Form& main, const std::string& top, const std::string& caption) {
    for (Menu* m : main.menus())
        if (m->Caption() == top)
            for (Menu* i : m->items())
                if (i->Caption() == caption || i->Name() == caption) return i;
    return nullptr;
}

// Module 19 from its item of "&Struttura"; nullptr when the window did not come up.
dunor::Sezioni* apri_sezioni(Form& main) {
    Menu* item = voce(main, "&Struttura", dunor::RigaTabellaModuli(19).voce_menu);
    if (!item) return nullptr;
    qt_action(*item)->trigger();
    if (!wait_until([] { return testing::shown_form("Sezioni") != nullptr; })) return nullptr;
    testing::pump(300);
    return dynamic_cast<dunor::Sezioni*>(testing::shown_form("Sezioni"));
}

void scrivi(TextBox& t, const char* testo) {
    QWidget* box = qt_widget(t);
    testing::click(box);
    testing::select_text(box);
    testing::type_text(box, testo);
}

TEST(DesktopSezioniVerifica, TheChecksThroughTheirWidgets) {
    std::set<std::string> tagliate;
    bool dominio_visto = false, kmod_visto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        auto& d = dynamic_cast<dunor::Dunor&>(main);
        auto misura = [&](const Form& f) {
            for (std::string& c : testing::captions_that_do_not_fit(f)) tagliate.insert(std::move(c));
        };
        testing::ModalCloser closer([&](QWidget* w) {
            for (Form* f : Forms()) {
                if (qt_window(*f) != w) continue;
                misura(*f);
                if (f->Name() == "Dominio") {
                    auto& dm = dynamic_cast<dunor::sez::Dominio&>(*f);
                    testing::pump(300);
                    EXPECT_TRUE(salva_immagine(w, "desktop-sezioni-dominio.png"));
                    EXPECT_GT(dm.XPunto(), dm.griglia().MargineSx);
                    // The moment's caption "M [tm]" inside the picture the window shows, measured
                    // in the font it was drawn with.
                    {
                        const double destra = dm.Picture1.scale_left() + dm.Picture1.scale_width();
                        const Font prima = dm.Picture1.font();
                        int viste = 0;
                        for (const auto& op : dm.Picture1.ops())
                            if (const auto* t = std::get_if<TextOp>(&op);
                                t && (t->text == "M" || t->text == dm.griglia().scala.UMMomento)) {
                                ++viste;
                                dm.Picture1.set_font(t->state.font);
                                EXPECT_LE(t->x + dm.Picture1.text_width(t->text), destra) << t->text;
                            }
                        dm.Picture1.set_font(prima);
                        EXPECT_EQ(viste, 2);
                        EXPECT_EQ(qt_widget(dm.Picture1)->width(), qt_detail::px(dm.Picture1.width_twips()));
                    }
                    EXPECT_EQ(dm.ErroreLista(), "");  // grid, axes and boundary in the domain's list
                    testing::click(qt_widget(dm.cmdChiudi));
                    dominio_visto = true;
                } else if (f->Name() == "frmKmod") {
                    auto& k = dynamic_cast<dunor::sez::FrmKmod&>(*f);
                    k.Grid1.click_cell(5, 3);
                    testing::pump(50);
                    testing::click(qt_widget(k.cmdOK));
                    kmod_visto = true;
                }
            }
        });
        dunor::Sezioni* sezioni = apri_sezioni(main);
        ASSERT_NE(sezioni, nullptr) << "module 19 did not open";
        auto& w = *sezioni;
        QWidget* cornice = qt_window(main);
        Control& elabora = main.control<CommandButton>("cmdElabora");

        // "Diagramma delle tensioni" on: the checks draw their diagrams beside the section.
        if (w.chkSigma.Value() != vbChecked) testing::click(qt_widget(w.chkSigma));
        testing::pump(50);
        ASSERT_EQ(w.chkSigma.Value(), vbChecked);

        // Allowable stresses in bending.
        qt_action(d.MNU_Verif_TA_PressoFlessione)->trigger();
        w.SSTab2.SetTab(0);
        testing::pump(50);
        scrivi(w.TXT_Dati[10], "8000");
        testing::click(qt_widget(elabora));
        testing::pump(300);
        EXPECT_TRUE(w.VerificaEseguita);
        EXPECT_TRUE(qt_widget(w.Risultati().quadro(dunor::sez::QuadroRis::TA_PresFles))->isVisible());
        EXPECT_FALSE(w.Risultati().txtRis(0).Text().empty());
        EXPECT_FALSE(w.disegno_verifica().diagramma.tratti.empty());  // the stress diagram
        misura(w);
        // "Zoom Estensione" redraws the view from its display list, the diagram included.
        w.SetTag("Zoom Estensione");
        w.CosaFare();
        testing::pump(100);
        EXPECT_TRUE(salva_immagine(cornice, "desktop-sezioni-verifica-ta.png"));

        // Bending and shear: the shear stress diagram over the section.
        qt_action(d.MNU_Verif_TA_FlesTag)->trigger();
        testing::pump(50);
        scrivi(w.TXT_Dati[13], "10000");
        testing::click(qt_widget(elabora));
        testing::pump(300);
        EXPECT_TRUE(w.VerificaEseguita);
        EXPECT_FALSE(w.Risultati().txtRis(11).Text().empty());
        misura(w);
        EXPECT_TRUE(salva_immagine(cornice, "desktop-sezioni-verifica-taglio.png"));

        // Ultimate bending, then the domain.
        for (QAbstractButton* b : qt_window(w)->findChildren<QAbstractButton*>())
            if (b->objectName() == "Option2") testing::click(b);
        testing::pump(100);
        qt_action(d.MNU_Verif_SLU_PressoFlessione)->trigger();
        testing::pump(50);
        testing::click(qt_widget(elabora));
        testing::pump(300);
        EXPECT_TRUE(w.VerificaEseguita);
        EXPECT_FALSE(w.Risultati().txtRis(9).Text().empty());
        EXPECT_FALSE(w.disegno_verifica().diagramma.tratti.empty());  // the strain diagram
        misura(w);
        // "Zoom Estensione" redraws the view from its display list, the diagram included.
        w.SetTag("Zoom Estensione");
        w.CosaFare();
        testing::pump(100);
        EXPECT_TRUE(salva_immagine(cornice, "desktop-sezioni-verifica-slu.png"));
        qt_action(d.MNU_Verif_SLU_Dominio)->trigger();
        testing::pump(50);
        testing::click(qt_widget(elabora));
        ASSERT_TRUE(wait_until([&] { return dominio_visto; }, 10000)) << "the domain window did not open";
        testing::pump(200);

        // The bending check with the domain for its report: the picture is written from the
        // hidden domain window, which does not open.
        dunor::Relazione.InserisciDominio = 1;
        dominio_visto = false;
        fs::create_directories(rt::map_path(dunor::Percorsi.PercorsoLavori + "\\Img"));
        qt_action(d.MNU_Verif_SLU_PressoFlessione)->trigger();
        testing::pump(50);
        testing::click(qt_widget(elabora));
        testing::pump(300);
        EXPECT_TRUE(w.VerificaEseguita);
        EXPECT_FALSE(dominio_visto);
        EXPECT_TRUE(w.dominio().ImmagineSalvata()) << w.dominio().ErroreImmagine();
        EXPECT_TRUE(fs::exists(rt::map_path(w.FileImmagineDominio())));
        dunor::Relazione.InserisciDominio = 0;

        // Timber: kmod from its dialog.
        w.SSTab2.SetTab(0);
        w.cmbMateriale.choose(2);
        w.SSTab2.SetTab(3);
        testing::pump(100);
        testing::click(qt_widget(w.cmd_Kmod));
        ASSERT_TRUE(wait_until([&] { return kmod_visto; }, 10000));
        testing::pump(100);
        // 0.8 in the user's decimal separator ("0,8" in an Italian locale).
        EXPECT_EQ(w.txtKmod.Text(), rt::number_text(0.8));
        EXPECT_EQ(closer.failures(), 0) << closer.last();
        dunor::Modulo.DatiModificati = false;
    });
    EXPECT_TRUE(finito);
    for (const std::string& c : tagliate) ADD_FAILURE() << c;
}

// A failing value stands out on the desktop: the boxes whose stress exceeds its limit show it in
// light red, the others in black (pictured as desktop-sezioni-verifica-rosso.png).
TEST(DesktopSezioniVerifica, FailingValuesInRed) {
    const bool finito = testing::run_program_session([&](Form& main) {
        auto& d = dynamic_cast<dunor::Dunor&>(main);
        testing::ModalCloser closer([](QWidget*) {});
        dunor::Sezioni* sezioni = apri_sezioni(main);
        ASSERT_NE(sezioni, nullptr) << "module 19 did not open";
        auto& w = *sezioni;
        qt_action(d.MNU_Verif_TA_PressoFlessione)->trigger();
        w.SSTab2.SetTab(0);
        testing::pump(50);
        const auto testo = [&](int i) { return qt_widget(w.Risultati().txtRis(i))->palette().color(QPalette::Text); };
        const QColor rosso = qt_detail::qcolor(qb_color(12)), nero = qt_detail::qcolor(qb_color(0));
        for (const auto& [momento, fallisce] : {std::pair{"1000", false}, std::pair{"30000", true}}) {
            scrivi(w.TXT_Dati[10], momento);
            testing::click(qt_widget(main.control<CommandButton>("cmdElabora")));
            testing::pump(300);
            ASSERT_TRUE(w.VerificaEseguita) << momento;
            const double sc = rt::to_number(w.Risultati().txtRis(0).Text(), rt::decimal_separator());
            const double amm = rt::to_number(w.TXT_Dati[1].Text(), rt::decimal_separator());
            ASSERT_EQ(sc > amm, fallisce) << momento << ": σc " << sc << ", σc amm " << amm;
            EXPECT_EQ(testo(0), fallisce ? rosso : nero) << momento;
            EXPECT_EQ(testo(3), nero) << momento << ": the neutral axis";
        }
        EXPECT_TRUE(salva_immagine(qt_window(main), "desktop-sezioni-verifica-rosso.png"));
        dunor::Modulo.DatiModificati = false;
    });
    EXPECT_TRUE(finito);
}

// The page "Fuoco" of a timber section by the limit states, through its widgets: the fire class
// picked from its list and the four faces clicked show β, d_char, d_ef and k_fi at once, each
// beside its unit, overlapping no other control of the page, the text fitting; "R0" empties them.
TEST(DesktopSezioniVerifica, TheFirePageShowsItsFourValues) {
    std::set<std::string> tagliate;
    const bool finito = testing::run_program_session([&](Form& main) {
        std::vector<std::string> messaggi;
        testing::ModalCloser closer([&](QWidget* m) {
            if (auto* box = qobject_cast<QMessageBox*>(m)) messaggi.push_back(box->text().toStdString());
        });
        dunor::Sezioni* sezioni = apri_sezioni(main);
        ASSERT_NE(sezioni, nullptr) << "module 19 did not open";
        auto& w = *sezioni;
        testing::click_tab(w.SSTab2, 0);
        testing::pump(50);
        testing::pick_item(w.cmbMateriale, 2);
        testing::pump(50);
        for (QAbstractButton* b : qt_window(w)->findChildren<QAbstractButton*>())
            if (b->objectName() == "Option2") testing::click(b);
        testing::pump(100);
        testing::click_tab(w.SSTab2, 3);
        testing::pump(50);
        testing::click_tab(w.SSTab3, 0);
        testing::pump(50);
        testing::pick_item(w.cmbLegnoSL, 2);  // GL24h
        testing::pump(50);
        testing::click_tab(w.SSTab3, 1);
        testing::pump(50);
        testing::pick_item(w.cmbResFuoco, 3);  // "R15"
        testing::pump(50);
        // Each face ticked by a click on its box (the shipped section is 30 × 50).
        for (int i = 0; i < 4; ++i) {
            QWidget* c = qt_widget(w.chkLatoFuoco[i]);
            testing::click(c, QPoint(8, c->height() / 2));
            testing::pump(30);
            EXPECT_EQ(w.chkLatoFuoco[i].Value(), vbChecked) << i;
        }
        testing::pump(100);
        const std::string attesi[4] = {rt::number_text(0.7), rt::number_text(10.5), rt::number_text(15.75),
                                       rt::number_text(1.15)};
        for (int i = 0; i < 4; ++i) {
            auto* l = qobject_cast<QLabel*>(qt_widget(w.Label1[i]));
            ASSERT_NE(l, nullptr) << i;
            EXPECT_TRUE(l->isVisible()) << i;
            EXPECT_EQ(l->text().toStdString(), attesi[i]) << i;
            // Value and unit overlap nothing else on the page.
            for (QWidget* v : {qt_widget(w.Label1[i]), qt_widget(w.lbUniFuoco[i])})
                for (QWidget* c : v->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                    if (c != v && c->isVisible()) {
                        EXPECT_FALSE(c->geometry().intersects(v->geometry()))
                            << v->objectName().toStdString() << " over " << c->objectName().toStdString();
                    }
        }
        EXPECT_NEAR(w.fattori_legno().LarghezzaFi, 30 - 3.15, 1e-5);
        EXPECT_NEAR(w.fattori_legno().AltezzaFi, 50 - 3.15, 1e-5);
        for (std::string& c : testing::captions_that_do_not_fit(w)) tagliate.insert(std::move(c));
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "desktop-sezioni-fuoco.png"));
        testing::pick_item(w.cmbResFuoco, 0);  // "R0"
        testing::pump(50);
        testing::pump(50);
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(qobject_cast<QLabel*>(qt_widget(w.Label1[i]))->text().isEmpty()) << i;
        // Nothing of this asked or warned the user.
        EXPECT_EQ(messaggi, std::vector<std::string>{});
        dunor::Modulo.DatiModificati = false;
    });
    EXPECT_TRUE(finito);
    for (const std::string& c : tagliate) ADD_FAILURE() << c;
}

}  // namespace
}  // namespace platform
