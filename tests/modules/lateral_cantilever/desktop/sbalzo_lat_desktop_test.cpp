// The lateral cantilever window on the desktop, through the real widgets: opened from
// "&Struttura", its three tabs with the preview marking the box clicked, the type ticked with the
// loads recomputed, a step typed through the keys and drawn, every caption fitting its control.
// A run of a lightened cantilever with a step from the toolbar opens the reinforcement page: every
// picture inside the visible client area, the separators shown, the views drawn. The report view
// of each method at chapter 2. The pictures are those of docs/lateral_cantilever/.
#include <QApplication>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPaintEvent>
#include <QTimer>
#include <QTabBar>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "modules/lateral_cantilever/window/sbalzo_lat.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "tests/common/cantilevers/desktop_sbalzo.h"
#include "common/drawing/comandi_zoom.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "text_fits_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

using sbalzi::fotografa;
using sbalzi::fotografa_widget;

dunor::SbalzoLat* apri_sbalzo(Form& main) { return sbalzi::apri_sbalzo<dunor::SbalzoLat>(main, "Sbalzo &Laterale", "SbalzoLat"); }

void scrivi(QWidget* casella, const char* testo) {
    testing::click(casella);
    testing::select_text(casella);
    testing::type_text(casella, testo);
    pump(100);
}

// A lightened cantilever (with the step typed, when given) run from the main toolbar, up to its
// reinforcement page shown.
bool calcola_alleggerito(Form& main, dunor::SbalzoLat& s, const char* gradino) {
    testing::click_tab(s.SSTab1, 1);
    pump(100);
    if (gradino) scrivi(qt_widget(s.TXT_Dati[dunor::kSlAltezzaGradino]), gradino);
    testing::click(qt_widget(s.chkTipoSol));
    pump(100);
    if (s.dati().SbalzoAlleggerito != 1) return false;
    testing::click(qt_toolbar_button(main.control<Toolbar>("BarraStrum"), 27));
    if (!wait_until([&] { return s.Risultati().Riuscito; }, 20000)) {
        ADD_FAILURE() << s.Risultati().Messaggio;
        return false;
    }
    if (!wait_until([&] { return qt_widget(s.PicArm6)->isVisible(); }, 5000)) return false;
    pump(300);
    return true;
}

TEST(DesktopSbalzoLat, OgniSchedaConLAnteprimaEIlGradino) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        dunor::SbalzoLat* aperta = apri_sbalzo(main);
        ASSERT_NE(aperta, nullptr);
        auto& s = *aperta;
        QWidget* finestra = qt_window(main);
        main.control<CheckBox>("CheckAnte").SetValue(vbChecked);
        pump(100);
        auto* strip = qt_widget(s.SSTab1)->findChild<QTabBar*>();
        ASSERT_NE(strip, nullptr);
        ASSERT_EQ(strip->count(), 3);
        const char* didascalie[3] = {"Dati elastici", "Sbalzo", "Solaio adiacente"};
        const QFontMetrics fm(strip->font());
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(strip->tabText(i).toStdString(), didascalie[i]);
            EXPECT_LT(fm.horizontalAdvance(strip->tabText(i)), strip->tabRect(i).width()) << didascalie[i];
        }
        // Allowable stresses: the material frames, the steel frame lower than the corner's.
        testing::click_tab(s.SSTab1, 0);
        testing::click(qt_widget(s.TXT_Dati[dunor::kSlRck]));
        pump(100);
        EXPECT_TRUE(qt_widget(s.TXT_Dati[dunor::kSlTauTorsione])->isVisible());
        EXPECT_FALSE(qt_widget(s.TXT_Dati[dunor::kSlFcd])->isVisible());
        fotografa(finestra, "sbalzo-lat-dati-elastici-ta.png");
        // The cantilever: a step of 8.5 typed through the keys, drawn and marked; the type ticked
        // through the real box, box 17 recomputed at once.
        testing::click_tab(s.SSTab1, 1);
        pump(100);
        QWidget* gradino = qt_widget(s.TXT_Dati[dunor::kSlAltezzaGradino]);
        scrivi(gradino, "8.5");
        EXPECT_EQ(s.TXT_Dati[dunor::kSlAltezzaGradino].Text(), std::string("8") + dunor::rt::decimal_separator() + "5");
        EXPECT_DOUBLE_EQ(s.dati().AltezzaGradino, 8.5);
        EXPECT_EQ(s.UltimaAnteprima().evidenziati.size(), 1u);
        const std::string pieno = s.TXT_Dati[dunor::kSlCaricoG1].Text();
        testing::click(qt_widget(s.chkTipoSol));
        pump(100);
        EXPECT_EQ(s.dati().SbalzoAlleggerito, 1);
        EXPECT_NE(s.TXT_Dati[dunor::kSlCaricoG1].Text(), pieno);
        testing::click(gradino);
        pump(100);
        fotografa(finestra, "sbalzo-lat-sbalzo.png");
        QWidget* anteprima = qt_widget(main.control<PictureBox>("Picture3"));
        ASSERT_NE(anteprima, nullptr);
        EXPECT_TRUE(anteprima->isVisible());
        fotografa_widget(anteprima, "sbalzo-lat-anteprima.png");
        // The floor behind: the joist spacing marked.
        testing::click_tab(s.SSTab1, 2);
        pump(100);
        testing::click(qt_widget(s.TXT_Dati[dunor::kSlInterasseTravetti]));
        pump(100);
        EXPECT_EQ(s.UltimaAnteprima().evidenziati.size(), 1u);
        EXPECT_FALSE(s.UltimaAnteprima().nervature.empty());
        fotografa(finestra, "sbalzo-lat-solaio-adiacente.png");
        // The same sketch drawn large, to look at its pieces: the step marked.
        Surface grande(640, 640);
        const dunor::MisureAnteprimaSbalzoLat m =
            dunor::DisegnaAnteprimaSbalzoLat(grande, s.dati(), dunor::kSlAltezzaGradino);
        EXPECT_EQ(m.evidenziati.size(), 1u);
        const std::string file =
            (std::filesystem::path(testing::screenshots_dir()) / "sbalzo-lat-anteprima-grande.png").string();
        EXPECT_TRUE(grande.save_png(file));
        for (const std::string& r : testing::captions_that_do_not_fit(s)) ADD_FAILURE() << r;
        // Limit states: the design strengths in the frames.
        main.control<OptionButton>("OpzSL").SetValue(true);
        pump(100);
        testing::click_tab(s.SSTab1, 0);
        pump(100);
        EXPECT_TRUE(qt_widget(s.TXT_Dati[dunor::kSlFctd])->isVisible());
        EXPECT_FALSE(qt_widget(s.TXT_Dati[dunor::kSlSigmaCAmm])->isVisible());
        fotografa(finestra, "sbalzo-lat-dati-elastici-sl.png");
        for (const std::string& r : testing::captions_that_do_not_fit(s)) ADD_FAILURE() << r;
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// "Aggiorna Calcoli" records the construction sheet; "Disegno" shows it fitted, then zoomed on
// section A-A; "Stampa Disegno" prints it to a PDF page, pictured too.
TEST(DesktopSbalzoLat, TavolaAdattataEZoomSullaSezione) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget*) {});
        dunor::SbalzoLat* aperta = apri_sbalzo(main);
        ASSERT_NE(aperta, nullptr);
        auto& s = *aperta;
        main.control<OptionButton>("OpzSL").SetValue(true);
        pump(100);
        testing::click_tab(s.SSTab1, 1);
        pump(100);
        testing::click(qt_widget(s.chkTipoSol));
        pump(100);
        s.Esegui();
        ASSERT_TRUE(s.Risultati().Riuscito) << s.Risultati().Messaggio;
        ASSERT_TRUE(s.AggiornaCalcoli());
        ASSERT_TRUE(s.TavolaPronta());
        s.SSTab1.SetVisible(false);
        ASSERT_TRUE(s.ComandoTavola("Disegno"));
        ASSERT_TRUE(wait_until([&] { return qt_widget(s.Picture1)->isVisible(); }, 5000));
        pump(300);
        // The picture and its scroll bars inside what the main window shows of the child (a
        // maximised child reaches past it), so the fitted sheet shows whole.
        for (Control* c : std::initializer_list<Control*>{&s.Picture1, &s.HScroll1, &s.VScroll1})
            EXPECT_EQ(testing::out_of_mdi_view(qt_widget(*c)), "") << c->Name();
        fotografa(qt_window(main), "sbalzo-lat-tavola-finestra.png");
        // Section A-A filling the view.
        const dunor::TavolaSbalzoLat& t = s.UltimaTavola();
        const dunor::DatiSbalzoLat& d = s.dati();
        const double larghezza = d.LuceSbalzo + d.BaseTraveBordo / 2 + d.FasciaPiena + 3.5 * d.InterasseTravetti + 80;
        const double altezza = larghezza * s.Picture1.scale_height() / s.Picture1.scale_width();
        const bool persistente = s.Picture1.auto_redraw();
        s.Picture1.set_auto_redraw(true);
        dunor::zoom::Imposta(s.Picture1, {altezza, larghezza, -(t.ys + d.AltezzaTraveBordo + 60), t.xs - 30});
        s.Picture1.cls();
        dunor::zoom::Ridisegna(s.Picture1);
        s.Picture1.set_auto_redraw(persistente);
        pump(300);
        fotografa(qt_window(main), "sbalzo-lat-tavola-sezione-aa.png");
        ASSERT_TRUE(s.ComandoTavola("Stampa Disegno"));
        ASSERT_FALSE(s.UltimaStampaTavola.empty());
        const std::string pdf = dunor::rt::map_path(s.UltimaStampaTavola).string();
        const std::string png = (std::filesystem::path(testing::screenshots_dir()) / "sbalzo-lat-tavola-stampa").string();
        EXPECT_EQ(std::system(("pdftoppm -r 40 -png -singlefile '" + pdf + "' '" + png + "' > /dev/null 2>&1").c_str()), 0) << pdf;
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

TEST(DesktopSbalzoLat, PaginaArmaturaDopoIlCalcolo) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        dunor::SbalzoLat* aperta = apri_sbalzo(main);
        ASSERT_NE(aperta, nullptr);
        auto& s = *aperta;
        QWidget* finestra = qt_window(main);
        ASSERT_TRUE(calcola_alleggerito(main, s, "6"));
        // Every picture within the window's client area as it shows, the main window's side
        // panel in place.
        auto* sotto = qobject_cast<QMdiSubWindow*>(qt_window(s));
        ASSERT_TRUE(sotto && sotto->mdiArea());
        QWidget* vista = sotto->mdiArea()->viewport();
        const QRect visibile(vista->mapToGlobal(QPoint(0, 0)), vista->size());
        const auto globale = [](QWidget* q) { return QRect(q->mapToGlobal(QPoint(0, 0)), q->size()); };
        for (Control* c : std::initializer_list<Control*>{&s.PicArm1, &s.PicArm2, &s.PicArm3, &s.PicArm4, &s.PicArm5,
                                                          &s.PicArm6, &s.VScroll5, &s.VScroll6}) {
            QWidget* q = qt_widget(*c);
            ASSERT_TRUE(q->isVisible()) << c->Name();
            const QRect r = globale(q);
            EXPECT_TRUE(visibile.contains(r)) << c->Name() << ": " << r.left() << ".." << r.right() << " × " << r.top()
                                              << ".." << r.bottom() << " out of " << visibile.left() << ".."
                                              << visibile.right() << " × " << visibile.top() << ".." << visibile.bottom();
        }
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(qt_widget(s.Separatore[i])->isVisible()) << i;
        EXPECT_FALSE(s.PaginaArmatura.Pianta().segmenti.empty());
        fotografa(finestra, "sbalzo-lat-armatura.png");
        fotografa_widget(qt_widget(s.PicArm1), "sbalzo-lat-armatura-pianta.png");
        fotografa_widget(qt_widget(s.PicArm5), "sbalzo-lat-armatura-sbalzo.png");
        fotografa_widget(qt_widget(s.PicArm6), "sbalzo-lat-armatura-travetti.png");
        // The "pie_inf" bar dragged through the real picture, 20 units to the right, snap off: on
        // the press it is picked, the plan shows it thick, the release leaves it there.
        {
            auto& f = dunor::Armature.Ferri;
            const int r = dunor::Armature.NumFerri;
            const double x0 = f.XVertice(r, 5), y0 = f.YVertice(r, 5), xr = f.XVertice(r, 1);
            QWidget* q5 = qt_widget(s.PicArm5);
            const auto pixel = [&](double x, double y) {
                const PointD p = s.PicArm5.to_pixels(x, -y);
                return QPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
            };
            testing::move(q5, pixel(x0, y0), Qt::NoButton);
            testing::press(q5, pixel(x0, y0));
            pump(50);
            EXPECT_EQ(dunor::Armature.FerroSel, r);
            for (int k = 1; k <= 4; ++k) {
                testing::move(q5, pixel(x0 + 5 * k, y0), Qt::LeftButton);
                pump(20);
            }
            fotografa_widget(q5, "sbalzo-lat-armatura-trascina.png");
            testing::release(q5, pixel(x0 + 20, y0));
            pump(100);
            EXPECT_NEAR(f.XVertice(r, 1), xr + 20, 2 * s.PaginaArmatura.ScaleFerri().ScalaPicArm5);
            bool spesso = false;
            for (const auto& t : s.PaginaArmatura.Pianta().segmenti) spesso = spesso || (t.spesso && t.indice == r);
            EXPECT_TRUE(spesso);
            fotografa(finestra, "sbalzo-lat-armatura-dopo.png");
        }
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// "Aggiorna Calcoli" by each method on a lightened cantilever; the report view from the toolbar
// shows the saved report with its rulers, pictured at chapter 2.
TEST(DesktopSbalzoLat, RelazioneAlCapitoloDue) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        dunor::SbalzoLat* aperta = apri_sbalzo(main);
        ASSERT_NE(aperta, nullptr);
        auto& s = *aperta;
        auto& barra = main.control<Toolbar>("BarraStrum");
        testing::click_tab(s.SSTab1, 1);
        pump(100);
        testing::click(qt_widget(s.chkTipoSol));
        pump(100);
        for (const char* metodo : {"OpzSL", "OpzTA"}) {
            main.control<OptionButton>(metodo).SetValue(true);
            pump(100);
            dunor::Percorsi.FileRelazione.clear();
            s.Esegui();
            ASSERT_TRUE(s.Risultati().Riuscito) << s.Risultati().Messaggio;
            ASSERT_TRUE(s.AggiornaCalcoli());
            ASSERT_FALSE(dunor::Percorsi.FileRelazione.empty()) << metodo;
            testing::click(qt_toolbar_button(barra, 30));
            ASSERT_TRUE(wait_until([&] { return qt_widget(s.RTBox)->isVisible(); }, 5000)) << metodo;
            pump(300);
            EXPECT_TRUE(qt_widget(s.PicTop)->isVisible()) << metodo;
            EXPECT_TRUE(qt_widget(s.PicLef)->isVisible()) << metodo;
            EXPECT_FALSE(qt_widget(s.SSTab1)->isVisible()) << metodo;
            const std::string testo = s.RTBox.Text();
            const std::size_t capitolo = testo.find("2.  SOLLECITAZIONI E ARMATURE");
            ASSERT_NE(capitolo, std::string::npos) << metodo;
            // The chapter's heading at the top of the view: the caret at the text's end, then
            // at the heading.
            s.RTBox.SetSelStart(static_cast<long>(testo.size()));
            pump(100);
            s.RTBox.SetSelStart(static_cast<long>(capitolo));
            pump(300);
            fotografa(qt_window(main), std::string("sbalzo-lat-relazione-") + (metodo[3] == 'S' ? "sl" : "ta") + ".png");
            testing::click(qt_toolbar_button(barra, 30));
            ASSERT_TRUE(wait_until([&] { return !qt_widget(s.RTBox)->isVisible(); }, 5000)) << metodo;
            pump(200);
            EXPECT_TRUE(qt_widget(s.SSTab1)->isVisible()) << metodo;
        }
        for (const std::string& m : messaggi) EXPECT_EQ(m.find("Immagini non trovate"), std::string::npos) << m;
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// The two bar pictures through the real widgets after a run, snap 5 in the strip and ORTHO on in
// the status bar: the "inf_sup" bar dragged on the cantilever picture moves only along the larger
// offset, by a multiple of 5, and its popup's "Centra in asse..." puts it back on the edge-beam
// face; a joist bar dragged on the joist picture, pictured mid-drag with the section at the
// pointer; the block's popup ("Allinea al copriferro..."); then every toolbar button a bar and
// the block enable, clicked as the user does, and the page with its separators pictured.
TEST(DesktopSbalzoLat, TrascinamentiSnapOrthoEPopup) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        dunor::SbalzoLat* aperta = apri_sbalzo(main);
        ASSERT_NE(aperta, nullptr);
        auto& s = *aperta;
        QWidget* finestra = qt_window(main);
        ASSERT_TRUE(calcola_alleggerito(main, s, nullptr));
        // The snap box in the strip, shown and fitting; snap 5; ORTHO on.
        ASSERT_TRUE(qt_widget(s.chkSnap)->isVisible());
        ASSERT_TRUE(qt_widget(s.txt_snap)->isVisible());
        for (const std::string& r : testing::captions_that_do_not_fit(s)) ADD_FAILURE() << r;
        EXPECT_EQ(s.txt_snap.Text(), "5");
        EXPECT_EQ(s.chkSnap.Value(), vbChecked);
        EXPECT_EQ(dunor::TestoPannello(5), "SNAP ON");
        EXPECT_EQ(dunor::TestoPannello(6), "ORTHO ON");
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(qt_widget(s.Separatore[i])->isVisible()) << i;
        fotografa(finestra, "sbalzo-lat-armatura-separatori.png");

        auto& A = dunor::Armature;
        auto& f = A.Ferri;
        const auto pixel = [](PictureBox& p, double x, double y) {
            const PointD q = p.to_pixels(x, -y);
            return QPoint(static_cast<int>(std::lround(q.x)), static_cast<int>(std::lround(q.y)));
        };
        const auto popup = [&](QWidget* q, QPoint su, const char* foto, const char* voce) {
            bool aperto = false;
            QTimer::singleShot(400, [&] {
                auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                aperto = m != nullptr;
                if (!m) return;
                QAction* scelta = nullptr;
                for (QAction* a : m->actions()) {
                    if (!a->isVisible() || a->isSeparator()) continue;
                    EXPECT_LE(QFontMetrics(m->font()).horizontalAdvance(a->text()), m->actionGeometry(a).width())
                        << a->text().toStdString();
                    if (a->text() == voce) scelta = a;
                }
                testing::save_screenshot(finestra, foto);
                ASSERT_NE(scelta, nullptr) << voce;
                testing::click(m, m->actionGeometry(scelta).center());
            });
            testing::move(q, su, Qt::NoButton);
            testing::press(q, su, Qt::RightButton);
            testing::release(q, su, Qt::RightButton);
            ASSERT_TRUE(wait_until([&] { return aperto && !QApplication::activePopupWidget(); }, 5000)) << "no popup";
            pump(100);
        };

        // The first "inf_sup" bar on the cantilever picture, grabbed on its run along the slab.
        const int nb = s.Conteggi().NumFerriSupTrave + s.Conteggi().NumFerriInfTrave;
        int is = 0;
        for (int i = nb + 1; i <= A.NumFerri && !is; ++i)
            if (dunor::rt::trim(f.TipoFerro(i).str()) == "inf_sup") is = i;
        ASSERT_GT(is, 0);
        QWidget* q5 = qt_widget(s.PicArm5);
        const double xa = f.XVertice(is, 1) + 0.3 * (f.XVertice(is, 2) - f.XVertice(is, 1)), ya = f.YVertice(is, 1);
        std::vector<double> xs, ys;
        for (int k = 1; k <= f.NumVertici(is); ++k) xs.push_back(f.XVertice(is, k)), ys.push_back(f.YVertice(is, k));
        const double s5 = s.PaginaArmatura.ScaleFerri().ScalaPicArm5;
        testing::move(q5, pixel(s.PicArm5, xa, ya), Qt::NoButton);
        testing::press(q5, pixel(s.PicArm5, xa, ya));
        pump(50);
        ASSERT_EQ(A.FerroSel, is);
        // 23 across and 6 down: ORTHO keeps X only, the snap makes it a multiple of 5.
        for (int k = 1; k <= 4; ++k) {
            testing::move(q5, pixel(s.PicArm5, xa + 23.0 * k / 4, ya - 6.0 * k / 4), Qt::LeftButton);
            pump(20);
        }
        fotografa_widget(q5, "sbalzo-lat-armatura-trascina-sbalzo.png");
        testing::release(q5, pixel(s.PicArm5, xa + 23, ya - 6));
        pump(100);
        const double dx = f.XVertice(is, 1) - xs[0];
        EXPECT_NEAR(std::remainder(dx, 5), 0, 1e-9) << dx;
        EXPECT_GE(dx, 20 - 2 * s5);
        EXPECT_LE(dx, 25 + 2 * s5);
        for (int k = 1; k <= f.NumVertici(is); ++k) {
            EXPECT_NEAR(f.XVertice(is, k), xs[k - 1] + dx, 1e-9) << k;
            EXPECT_DOUBLE_EQ(f.YVertice(is, k), ys[k - 1]) << k;
        }
        // Its popup: "Centra in asse..." puts vertex 2 on the edge beam's face.
        const dunor::DatiSbalzoLat& d = s.dati();
        popup(q5, pixel(s.PicArm5, f.XVertice(is, 1) + 0.3 * (f.XVertice(is, 2) - f.XVertice(is, 1)), ya),
              "sbalzo-lat-popup-inf-sup.png", "Centra in asse...");
        EXPECT_NEAR(f.XVertice(is, 2), s.TelaioArmature().OrigineXFeSbalzo + d.LuceSbalzo - d.BaseTraveBordo / 2, 1e-9);

        // A joist bar on the joist picture, pictured mid-drag with its section at the pointer.
        QWidget* q6 = qt_widget(s.PicArm6);
        const double x6 = f.XVertice(1, 1) + 0.25 * (f.XVertice(1, 2) - f.XVertice(1, 1)), y6 = f.YVertice(1, 1);
        const double x61 = f.XVertice(1, 1);
        testing::move(q6, pixel(s.PicArm6, x6, y6), Qt::NoButton);
        testing::press(q6, pixel(s.PicArm6, x6, y6));
        pump(50);
        ASSERT_EQ(A.TipoSelezione, "Long");
        ASSERT_EQ(A.FerroSel, 1);
        // The first move draws the picture again without the bar; each move after it repaints
        // the picture only where the bar was and is.
        struct Spia : QObject {
            std::vector<QRect> aree;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Paint) aree.push_back(static_cast<QPaintEvent*>(e)->rect());
                return false;
            }
        } spia;
        for (int k = 1; k <= 4; ++k) {
            testing::move(q6, pixel(s.PicArm6, x6 + 10.0 * k, y6 + 2), Qt::LeftButton);
            pump(20);
            if (k == 1) q6->installEventFilter(&spia);
        }
        q6->removeEventFilter(&spia);
        EXPECT_FALSE(spia.aree.empty());
        for (const QRect& r : spia.aree) EXPECT_LT(r.width() * r.height(), q6->width() * q6->height() / 4);
        EXPECT_NE(f.YSezioneFerro(1, 1), 999);
        fotografa(finestra, "sbalzo-lat-armatura-trascina-travetto.png");
        // What shows is the picture's drawing as it stands, painted afresh: the bar at its new
        // place over the persistent picture, nothing left of the moves before.
        {
            const QImage mostrata = q6->grab().toImage().convertToFormat(QImage::Format_RGB32);
            s.PicArm6.resize(s.PicArm6.width_pixels(), s.PicArm6.height_pixels());  // its rasters dropped
            const Image fresca = s.PicArm6.render();
            ASSERT_GE(mostrata.width(), fresca.width());
            int diversi = 0;
            for (int y = 0; y < fresca.height(); ++y)
                for (int x = 0; x < fresca.width(); ++x)
                    diversi += (fresca.pixel(x, y) & 0xFFFFFFu) != (mostrata.pixel(x, y) & 0xFFFFFFu);
            EXPECT_EQ(diversi, 0);
        }
        testing::release(q6, pixel(s.PicArm6, x6 + 40, y6 + 2));
        pump(100);
        EXPECT_NEAR(f.XVertice(1, 1), x61 + 40, 1e-9);
        // The pointer past the joist's bars: nothing is cut there.
        testing::move(q6, pixel(s.PicArm6, std::max(f.XVertice(1, 2), f.XVertice(nb, 2)) + 30, y6), Qt::NoButton);
        pump(50);
        EXPECT_EQ(f.YSezioneFerro(1, 1), 999);
        fotografa_widget(qt_widget(s.PicArm2), "sbalzo-lat-sezione-fuori.png");

        // The block's popup: aligned to the cover.
        auto& b = A.Staffe;
        popup(q6, pixel(s.PicArm6, b.XVerticeBlocco(1, 1) + 0.4 * (b.XVerticeBlocco(1, 2) - b.XVerticeBlocco(1, 1)),
                        b.YVerticeBlocco(1, 1)),
              "sbalzo-lat-popup-staffe.png", "Allinea al copriferro...");
        EXPECT_EQ(A.TipoSelezione, "Staf");
        EXPECT_NEAR(b.YVerticeBlocco(1, 1), s.TelaioArmature().OrigineYFeContrappeso - d.Copriferro, 1e-9);

        // The editors take the press where the last move left the pointer: a move, then the click.
        const auto scegli_barra_1 = [&] {
            const QPoint p = pixel(s.PicArm6, f.XVertice(1, 1) + 0.25 * (f.XVertice(1, 2) - f.XVertice(1, 1)), y6);
            testing::move(q6, p, Qt::NoButton);
            testing::click(q6, p);
            pump(100);
        };
        // Every button the block enables, then every one a bar enables.
        auto& ba = s.BarraArmature;
        const int fi = b.FiBloc(1);
        for (int t : {8, 9, 15, 16, 18, 19}) {
            ASSERT_TRUE(ba.Buttons(t).Enabled()) << t;
            testing::click(qt_toolbar_button(ba, t));
            pump(50);
        }
        EXPECT_EQ(b.FiBloc(1), fi);  // up and down again
        scegli_barra_1();
        ASSERT_EQ(A.FerroSel, 1) << A.TipoSelezione << " " << A.StaffaSel;
        const int n = A.NumFerri;
        for (int t : {10, 15, 16, 26}) {
            ASSERT_TRUE(ba.Buttons(t).Enabled()) << t;
            testing::click(qt_toolbar_button(ba, t));
            pump(50);
        }
        EXPECT_EQ(A.NumFerri, n + 1);
        scegli_barra_1();
        testing::click(qt_toolbar_button(ba, 21));
        pump(50);
        EXPECT_EQ(A.NumFerri, n);
        EXPECT_FALSE(ba.Buttons(21).Enabled());
        testing::click(qt_toolbar_button(ba, 28));
        ASSERT_TRUE(wait_until([&] { return s.TavolaPronta(); }, 20000));
        pump(200);
        fotografa(finestra, "sbalzo-lat-armatura-dopo-pulsanti.png");
        for (const std::string& m : messaggi) ADD_FAILURE() << m;
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
