// The columns window on the desktop, through the real widgets: opened from "&Struttura", both
// tabs in limit states and allowable stresses, the storey count typed through the keys and
// Enter, the preview marking the box clicked, every caption fitting its control; the bar editor
// on the elevation and the sections picture with their popups. The pictures are those of
// docs/columns/.
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QTabBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <variant>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "modules/columns/reinforcement/pilastri_editor.h"
#include "modules/columns/window/pilastri.h"
#include "platform/image.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "runtime/paths.h"
#include "text_fits_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

dunor::Pilastri* apri_pilastri(Form& main) {
    Menu* voce = testing::menu_item(main, "&Struttura", "P&ilastri");
    if (!voce) return nullptr;
    qt_action(*voce)->trigger();
    if (!wait_until([] { return testing::shown_form("Pilastri") != nullptr; })) return nullptr;
    pump(300);
    return dynamic_cast<dunor::Pilastri*>(testing::shown_form("Pilastri"));
}

void fotografa(QWidget* w, const std::string& nome) {
    pump(150);
    EXPECT_TRUE(testing::save_screenshot(w, nome)) << nome;
}

// A control inside the window, as it draws itself.
void fotografa_controllo(QWidget* w, const std::string& nome) {
    pump(150);
    const std::filesystem::path file = std::filesystem::path(testing::screenshots_dir()) / nome;
    EXPECT_TRUE(w->grab().save(QString::fromStdString(file.string()), "PNG")) << nome;
}

TEST(DesktopPilastri, DueSchedeNeiDueMetodiConLAnteprima) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        dunor::Pilastri* aperta = apri_pilastri(main);
        ASSERT_NE(aperta, nullptr);
        auto& p = *aperta;
        QWidget* finestra = qt_window(main);
        main.control<CheckBox>("CheckAnte").SetValue(vbChecked);
        pump(100);
        // The tab strip: both tabs there, uncovered, wide enough for their captions.
        auto* strip = qt_widget(p.SSTab1)->findChild<QTabBar*>();
        ASSERT_NE(strip, nullptr);
        ASSERT_EQ(strip->count(), 2);
        const char* didascalie[2] = {"Dati Elastici", "Dati Pilastrata"};
        const QFontMetrics fm(strip->font());
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(strip->tabText(i).toStdString(), didascalie[i]);
            EXPECT_LT(fm.horizontalAdvance(strip->tabText(i)), strip->tabRect(i).width()) << didascalie[i];
            EXPECT_EQ(QApplication::widgetAt(strip->mapToGlobal(strip->tabRect(i).center())), strip) << didascalie[i];
        }
        // Limit states: the design strengths; the preview marks nothing for Rck.
        testing::click_tab(p.SSTab1, 0);
        testing::click(qt_widget(p.TXT_Dati[dunor::kPiRck]));
        pump(100);
        EXPECT_TRUE(qt_widget(p.TXT_Dati[dunor::kPiFcd])->isVisible());
        EXPECT_FALSE(qt_widget(p.TXT_Dati[dunor::kPiSigmaCAmm])->isVisible());
        EXPECT_TRUE(p.UltimaAnteprima().Disegnata);
        fotografa(finestra, "pilastri-dati-elastici-sl.png");

        // The stack: the count typed as 2,7 becomes 3 once Enter moves on to the storey height.
        testing::click_tab(p.SSTab1, 1);
        pump(100);
        QWidget* piani = qt_widget(p.TXT_Dati[dunor::kPiNumPiani]);
        testing::click(piani);
        testing::select_text(piani);
        testing::type_text(piani, "2,7");
        testing::key(piani, Qt::Key_Return);
        pump(100);
        EXPECT_EQ(p.TXT_Dati[dunor::kPiNumPiani].Text(), "3");
        EXPECT_TRUE(p.TXT_Dati[dunor::kPiInterpiano].focused());
        // The variable load clicked: its arrow in light red, a hundredth of 10000 long.
        testing::click(qt_widget(p.TXT_Dati[dunor::kPiCaricoVariabile]));
        pump(100);
        EXPECT_DOUBLE_EQ(p.UltimaAnteprima().FustoRosso, 100);
        EXPECT_DOUBLE_EQ(p.UltimaAnteprima().AltezzaTotale, 350 + 2 * 300);
        fotografa(finestra, "pilastri-dati-pilastrata.png");
        fotografa_controllo(qt_widget(main.control<PictureBox>("Picture3")), "pilastri-anteprima.png");
        for (const std::string& r : testing::captions_that_do_not_fit(p)) ADD_FAILURE() << r;

        // Allowable stresses: the other rows of the material frames.
        main.control<OptionButton>("OpzTA").SetValue(true);
        pump(100);
        testing::click_tab(p.SSTab1, 0);
        pump(100);
        EXPECT_TRUE(qt_widget(p.TXT_Dati[dunor::kPiSigmaCAmm])->isVisible());
        EXPECT_TRUE(qt_widget(p.TXT_Dati[dunor::kPiSigmaFeAmm])->isVisible());
        EXPECT_FALSE(qt_widget(p.TXT_Dati[dunor::kPiFcd])->isVisible());
        testing::click(qt_widget(p.TXT_Dati[dunor::kPiTauC1]));
        fotografa(finestra, "pilastri-dati-elastici-ta.png");
        for (const std::string& r : testing::captions_that_do_not_fit(p)) ADD_FAILURE() << r;
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// The reinforcement view after a run of six storeys, on the real widgets: every storey's dots
// inside its stirrup, the elevation with its bars, blocks and level markers.
TEST(DesktopPilastri, VistaArmaturaDopoIlCalcolo) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        dunor::Pilastri* aperta = apri_pilastri(main);
        ASSERT_NE(aperta, nullptr);
        auto& p = *aperta;
        for (const auto& [i, t] : std::vector<std::pair<int, std::string>>{{dunor::kPiNumPiani, "6"},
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
        ASSERT_TRUE(qt_widget(p.PicArm5)->isVisible());
        ASSERT_TRUE(qt_widget(p.PicArm1)->isVisible());
        // Each storey's dots inside the cover line of its section, where its stirrup runs.
        const dunor::SezioniPilastri& z = p.PaginaArmatura.Sezioni();
        const double c = dunor::Materiali.Copriferro;
        int dentro = 0, pallini = 0;
        for (const auto& op : p.PicArm1.ops()) {
            const auto* k = std::get_if<CircleOp>(&op);
            if (!k || k->arc) continue;
            ++pallini;
            for (int i = 1; i <= 6; ++i) {
                const double B = p.Risultati().BaseSez[static_cast<std::size_t>(i)];
                const double H = p.Risultati().AltezzaSez[static_cast<std::size_t>(i)];
                const double xc = z.XSezioni - B / 2, yc = z.YSezioneLiv[static_cast<std::size_t>(i)];
                if (std::abs(k->x - xc) + k->radius <= B / 2 - c + 1e-9 && std::abs(-k->y - yc) + k->radius <= H / 2 - c + 1e-9)
                    ++dentro;
            }
        }
        int barre = 0;
        for (int i = 1; i <= 6; ++i) barre += p.Risultati().NumFerriLiv[static_cast<std::size_t>(i)];
        EXPECT_EQ(pallini, barre);
        EXPECT_EQ(dentro, barre);
        fotografa(qt_window(main), "pilastri-armatura.png");
        fotografa_controllo(qt_widget(p.PicArm1), "pilastri-armatura-sezioni.png");
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// The reinforcement toolbar over the view after a run: its 28 entries on the strip, every real
// button with its picture inside it, within the strip; the strip's picture and the bar alone
// are those of docs/columns/.
TEST(DesktopPilastri, BarraArmatureSullaVista) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([](QWidget*) {});
        dunor::Pilastri* aperta = apri_pilastri(main);
        ASSERT_NE(aperta, nullptr);
        auto& p = *aperta;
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
        auto& ba = p.BarraArmature;
        ASSERT_EQ(ba.ButtonCount(), 28);
        ASSERT_TRUE(qt_widget(ba)->isVisible());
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
            EXPECT_LE(w->geometry().right(), qt_widget(ba)->width()) << b << " past the bar's end";
        }
        // 1 … 3, 5, 6, 8 … 10, 12, 13, 15, 16, 18, 19, 21 … 24, 26 and 28.
        EXPECT_EQ(immagini, 20);
        fotografa_controllo(qt_widget(p.PicArm3), "pilastri-barra-armature.png");
        fotografa(qt_window(main), "pilastri-armatura-barra.png");
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// "Aggiorna Calcoli" after a run of 6 storeys by limit states, then "Mostra Relazione" (button
// 30): the report box shows the report with the table of the ultimate checks brought into view;
// the picture docs/columns/pilastri-relazione-slu.png; then the construction drawing, fitted and
// zoomed to windows dragged with the mouse (pilastri-esecutivo.png, pilastri-esecutivo-zoom.png,
// pilastri-esecutivo-sezione.png, pilastri-esecutivo-tetto.png).
TEST(DesktopPilastri, RelazioneAllaTabellaDelleVerifiche) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        std::vector<std::string> messaggi;
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        dunor::Pilastri* aperta = apri_pilastri(main);
        ASSERT_NE(aperta, nullptr);
        auto& p = *aperta;
        for (const auto& [i, t] : std::vector<std::pair<int, std::string>>{{dunor::kPiNumPiani, "6"},
                                                                            {dunor::kPiQuotaPrimoPiano, "400"},
                                                                            {dunor::kPiInterpiano, "320"},
                                                                            {dunor::kPiCaricoStrutturale, "25000"},
                                                                            {dunor::kPiCaricoNonStrutturale, "10000"},
                                                                            {dunor::kPiCaricoVariabile, "12000"}})
            p.TXT_Dati[i].SetText(t);
        p.Esegui();
        pump(300);
        ASSERT_TRUE(p.Risultati().Riuscito);
        testing::click(qt_toolbar_button(p.BarraArmature, 28));
        ASSERT_TRUE(wait_until([&] { return !dunor::Percorsi.FileRelazione.empty(); }, 20000));
        pump(200);
        auto& barra = main.control<Toolbar>("BarraStrum");
        testing::click(qt_toolbar_button(barra, 30));
        ASSERT_TRUE(wait_until([&] { return qt_widget(p.RTBox)->isVisible(); }, 5000));
        pump(300);
        const std::string testo = p.RTBox.Text();
        const auto tabella = testo.find("Verifica Stato limite di limitazione");
        ASSERT_NE(tabella, std::string::npos);
        EXPECT_NE(testo.find("Tab. 4 - Verifiche allo SLU"), std::string::npos);
        // The caret after table B, counted in characters, so that the box scrolls the table in.
        long caratteri = 0;
        for (std::size_t k = 0; k < tabella; ++k) caratteri += (static_cast<unsigned char>(testo[k]) & 0xC0) != 0x80;
        p.RTBox.SetSelStart(caratteri);
        pump(300);
        fotografa(qt_window(main), "pilastri-relazione-slu.png");
        // The table of the storeys' moments in view (pilastri-relazione-momenti.png).
        const auto momenti = testo.find("Tab. 2 - Momenti flettenti di calcolo");
        ASSERT_NE(momenti, std::string::npos);
        caratteri = 0;
        for (std::size_t k = 0; k < momenti; ++k) caratteri += (static_cast<unsigned char>(testo[k]) & 0xC0) != 0x80;
        p.RTBox.SetSelStart(caratteri);
        pump(300);
        fotografa(qt_window(main), "pilastri-relazione-momenti.png");
        // The report's picture as the report took it: the whole stack with its sections and bar
        // list (pilastri-relazione-immagine.png).
        platform::Image immagine;
        ASSERT_TRUE(immagine.load_file(
            dunor::rt::map_path(dunor::Percorsi.PercorsoLavori + "\\Img\\" + dunor::Percorsi.NomeFileBase + ".bmp").string()));
        EXPECT_TRUE(immagine.save_png(
            (std::filesystem::path(testing::screenshots_dir()) / "pilastri-relazione-immagine.png").string()));
        // The construction drawing was recorded first: its picture is in the report, no message.
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        // "Disegno": the construction drawing fitted on the window's picture, the storeys
        // narrowing upward (docs/columns/pilastri-esecutivo.png).
        p.SetTag("Disegno");
        p.CosaFare();
        ASSERT_TRUE(wait_until([&] { return qt_widget(p.Picture1)->isVisible(); }, 5000));
        pump(300);
        EXPECT_EQ(testing::out_of_mdi_view(qt_widget(p.Picture1)), "");  // the sheet shows whole
        fotografa(qt_window(main), "pilastri-esecutivo.png");
        // A zoom window dragged as the user drags it, about the floor where the stack narrows:
        // the corner bars cranked from one cover line to the next, the stirrups shortened
        // through the band, the intermediate bars lapped (pilastri-esecutivo-zoom.png); then on
        // that storey's section with its ties on their dots, the stirrup shape and the tie
        // details (pilastri-esecutivo-sezione.png); then the roof's hooks turned inward
        // (pilastri-esecutivo-tetto.png).
        const dunor::StatoPilastrata& s = p.Verifica();
        const dunor::TelaioPilastri& t = p.PaginaArmatura.Telaio();
        int stretto = 1;
        for (int i = 1; i < s.NumPiani; ++i)
            if (s.BaseSez[static_cast<std::size_t>(i + 1)] < s.BaseSez[static_cast<std::size_t>(i)]) stretto = i;
        const auto k = [](int i) { return static_cast<std::size_t>(i); };
        const auto finestra = [&](double x1, double y1, double x2, double y2, const std::string& nome) {
            p.SetTag("Zoom Estensione");
            p.CosaFare();
            p.SetTag("Zoom Finestra");
            p.CosaFare();
            // Drawing (x, y) stands at (x, −y) of the picture's scale.
            p.Picture1.MouseDown(1, 0, static_cast<float>(x1), static_cast<float>(-y2));
            p.Picture1.MouseMove(1, 0, static_cast<float>(x2), static_cast<float>(-y1));
            p.Picture1.MouseUp(1, 0, static_cast<float>(x2), static_cast<float>(-y1));
            pump(300);
            fotografa_controllo(qt_widget(p.Picture1), nome);
        };
        const double xr = t.Destra[k(stretto)], xl = t.Sinistra[k(stretto)], F = t.Piede[k(stretto + 1)];
        finestra(xl - 40, F - 90, xr + 40, F + 70, "pilastri-esecutivo-zoom.png");
        const dunor::PianoTavolaPilastri& sez = p.UltimaTavola().Piani[k(stretto)];
        const double B = s.BaseSez[k(stretto)], A = s.AltezzaSez[k(stretto)];
        finestra(sez.XSezione - 10, sez.YSezione - A - 60, sez.XSezione + 4 * B + 40, sez.YSezione + A + 10,
                 "pilastri-esecutivo-sezione.png");
        const int n = s.NumPiani;
        const double top = t.Piede[k(n + 1)];
        finestra(t.Sinistra[k(n)] - 20, top - 60, t.Destra[k(n)] + 20, top + 15, "pilastri-esecutivo-tetto.png");
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// Three detailing rules broken after a run of 4 storeys (the central stirrups of storey 2 at 26 cm
// on 12 mm bars, those of storey 3 gone): "Aggiorna Calcoli" lists them all in one message box;
// the picture docs/columns/pilastri-rilievi.png.
TEST(DesktopPilastri, RegoleNonRispettateInUnMessaggio) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        std::vector<std::string> rilievi;
        testing::ModalCloser closer([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->text().contains("Valori fuori norma.")) return;
            rilievi.push_back(box->text().toStdString());
            pump(150);
            const std::filesystem::path file = std::filesystem::path(testing::screenshots_dir()) / "pilastri-rilievi.png";
            EXPECT_TRUE(box->grab().save(QString::fromStdString(file.string()), "PNG"));
        });
        dunor::Pilastri* aperta = apri_pilastri(main);
        ASSERT_NE(aperta, nullptr);
        auto& p = *aperta;
        for (const auto& [i, t] : std::vector<std::pair<int, std::string>>{{dunor::kPiNumPiani, "4"},
                                                                            {dunor::kPiQuotaPrimoPiano, "400"},
                                                                            {dunor::kPiInterpiano, "320"},
                                                                            {dunor::kPiCaricoStrutturale, "25000"},
                                                                            {dunor::kPiCaricoNonStrutturale, "10000"},
                                                                            {dunor::kPiCaricoVariabile, "12000"}})
            p.TXT_Dati[i].SetText(t);
        p.Esegui();
        pump(300);
        ASSERT_TRUE(p.Risultati().Riuscito);
        const dunor::TelaioPilastri& t = p.PaginaArmatura.Telaio();
        auto& a = dunor::Armature;
        for (int piano : {2, 3}) {
            const double meta = t.Piede[static_cast<std::size_t>(piano)] + t.Altezza(piano) / 2;
            for (int j = 1; j <= a.NumStaffe; ++j) {
                if (!(a.Staffe.YVerticeBlocco(j, 1) < meta && a.Staffe.YVerticeBlocco(j, 2) > meta)) continue;
                if (piano == 2) a.Staffe.PasBloc(j) = 26;
                else a.Staffe.YVerticeBlocco(j, 2) = meta - 1;
            }
        }
        for (int j = 1; j <= a.NumFerri; ++j) a.Ferri.Diametro(j) = 12;
        testing::click(qt_toolbar_button(p.BarraArmature, 28));
        ASSERT_TRUE(wait_until([&] { return !rilievi.empty(); }, 20000));
        pump(200);
        ASSERT_EQ(rilievi.size(), 1u);
        for (const char* x : {"Passo staffe livello 2\xC2\xB0 > 12 * Diametro longitudinale minimo.",
                              "Passo staffe livello 2\xC2\xB0 > 25", "Staffe assenti al livello 3\xC2\xB0 (zona centrale)."})
            EXPECT_NE(rilievi[0].find(x), std::string::npos) << x << "\n" << rilievi[0];
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// The bar editor on the real widgets after a run of 4 storeys: storey 3's group dragged (the picture
// during the drag), its central block's start fixed by a double click (its two squares), the popups of a
// group and of a block with every caption fitting its item and one item chosen in each, the
// storey under the pointer lit on the sections picture and its popup "Modifica sezione"; the
// pictures of docs/columns/pilastri-editor-*.png.
TEST(DesktopPilastri, EditorDelleArmature) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        std::vector<std::string> messaggi;
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        dunor::Pilastri* aperta = apri_pilastri(main);
        ASSERT_NE(aperta, nullptr);
        auto& p = *aperta;
        QWidget* finestra = qt_window(main);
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
        QWidget* editor = qt_widget(p.PicArm5);
        ASSERT_TRUE(editor->isVisible());
        // The snap box on the strip, uncovered.
        QWidget* spunta = qt_widget(p.chkSnap);
        ASSERT_TRUE(spunta->isVisible());
        EXPECT_EQ(QApplication::widgetAt(spunta->mapToGlobal(spunta->rect().center())), spunta);
        EXPECT_TRUE(qt_widget(p.txt_snap)->isVisible());
        for (const std::string& r : testing::captions_that_do_not_fit(p)) ADD_FAILURE() << r;

        const auto pixel = [](const PictureBox& pic, double x, double y) {
            const PointD q = pic.to_pixels(x, -y);
            return QPoint(static_cast<int>(std::lround(q.x)), static_cast<int>(std::lround(q.y)));
        };
        auto& a = dunor::Armature;
        auto& f = a.Ferri;
        auto& st = a.Staffe;
        const dunor::TelaioPilastri& telaio = p.PaginaArmatura.Telaio();
        int i = 0;
        for (int k = 1; k <= a.NumFerri; ++k)
            if (dunor::PianoFerro(telaio, f, k) == 3) i = k;
        ASSERT_GT(i, 0);
        // The group picked with a click a third of the way up, clear of its labels.
        const QPoint presa = pixel(p.PicArm5, f.XVertice(i, 1), f.YVertice(i, 1) + 0.3 * (f.YVertice(i, 2) - f.YVertice(i, 1)));
        testing::move(editor, presa, Qt::NoButton);
        testing::click(editor, presa);
        pump(50);
        ASSERT_EQ(a.TipoSelezione, "Long");
        ASSERT_EQ(a.FerroSel, i);
        // Dragged 60 pixels to the right, the picture taken while the button is down.
        const double x1 = f.XVertice(i, 1), y1 = f.YVertice(i, 1);
        testing::press(editor, presa);
        for (int k = 1; k <= 6; ++k) {
            testing::move(editor, presa + QPoint(10 * k, 2), Qt::LeftButton);
            pump(20);
        }
        ASSERT_EQ(p.Editore().stato(), dunor::FaseMouse::Trascina);
        fotografa(finestra, "pilastri-editor-trascina.png");
        testing::release(editor, presa + QPoint(60, 2));
        pump(100);
        const double r5 = p.PaginaArmatura.ScalaPixelFe();
        // Snap 5 and ORTHO: a multiple of 5 to the right, no rise.
        EXPECT_NEAR(f.XVertice(i, 1) - x1, 60 * r5, 5);
        EXPECT_DOUBLE_EQ(std::fmod(std::abs(f.XVertice(i, 1) - x1), 5.0), 0.0);
        EXPECT_DOUBLE_EQ(f.YVertice(i, 1), y1);

        // Storey 3's central block: picked, its start fixed by a double click.
        const int j = dunor::BloccoCentralePiano(a, telaio, 3);
        ASSERT_GT(j, 0);
        const QPoint blocco = pixel(p.PicArm5, (st.XVerticeBlocco(j, 1) + st.XVerticeBlocco(j, 3)) / 2,
                                    (st.YVerticeBlocco(j, 1) + st.YVerticeBlocco(j, 2)) / 2);
        testing::move(editor, blocco, Qt::NoButton);
        testing::click(editor, blocco);
        pump(50);
        ASSERT_EQ(a.TipoSelezione, "Staf");
        ASSERT_EQ(a.StaffaSel, j);
        const QPoint inizio = pixel(p.PicArm5, st.XVerticeBlocco(j, 1), st.YVerticeBlocco(j, 1));
        testing::move(editor, inizio, Qt::NoButton);
        pump(50);
        testing::double_click(editor, inizio);
        pump(100);
        ASSERT_EQ(p.Editore().VerticeFisso, 1);
        fotografa_controllo(editor, "pilastri-editor-vertice-fisso.png");

        // The popups: every caption within its item, one item chosen.
        const auto popup = [&](QWidget* su, QPoint dove, const char* foto, const char* voce,
                               const std::vector<std::string>& attese) {
            bool aperto = false;
            QTimer::singleShot(400, [&] {
                auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                aperto = m != nullptr;
                if (!m) return;
                QAction* scelta = nullptr;
                std::vector<std::string> viste;
                for (QAction* x : m->actions()) {
                    if (!x->isVisible() || x->isSeparator()) continue;
                    viste.push_back(x->text().toStdString());
                    EXPECT_LE(QFontMetrics(m->font()).horizontalAdvance(x->text()), m->actionGeometry(x).width())
                        << x->text().toStdString();
                    if (x->text() == voce) scelta = x;
                }
                for (const std::string& t : attese)
                    EXPECT_NE(std::find(viste.begin(), viste.end(), t), viste.end()) << t;
                testing::save_screenshot(finestra, foto);
                ASSERT_NE(scelta, nullptr) << voce;
                testing::click(m, m->actionGeometry(scelta).center());
            });
            testing::move(su, dove, Qt::NoButton);
            testing::press(su, dove, Qt::RightButton);
            testing::release(su, dove, Qt::RightButton);
            ASSERT_TRUE(wait_until([&] { return aperto && !QApplication::activePopupWidget(); }, 5000)) << "no popup";
            pump(100);
        };
        const int fi = f.Diametro(i);
        const QPoint su_gruppo = pixel(p.PicArm5, f.XVertice(i, 1), f.YVertice(i, 1) + 0.3 * (f.YVertice(i, 2) - f.YVertice(i, 1)));
        popup(editor, su_gruppo, "pilastri-editor-popup-ferro.png", "Aumenta diametro ferro",
              {"Allinea alla base...", "Duplica ferro", "Elimina ferro"});
        EXPECT_EQ(f.Diametro(i), fi + 2);
        const double passo = st.PasBloc(j);
        popup(editor, blocco, "pilastri-editor-popup-staffe.png", "Aumenta passo",
              {"Allinea al filo delle travi...", "Duplica gruppo staffe", "Visualizza posizione staffa"});
        EXPECT_EQ(a.StaffaSel, j);
        EXPECT_DOUBLE_EQ(st.PasBloc(j), passo + 1);

        // The sections picture: storey 2 lit under the pointer, then "Modifica sezione".
        QWidget* sezioni = qt_widget(p.PicArm1);
        const dunor::RiquadroSezionePilastri r = dunor::RiquadroSezione(p.PaginaArmatura.Sezioni(), p.Risultati(), 2);
        const QPoint centro = pixel(p.PicArm1, (r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
        testing::move(sezioni, centro, Qt::NoButton);
        pump(100);
        EXPECT_EQ(p.PianoSezioneAcceso(), 2);
        fotografa_controllo(sezioni, "pilastri-editor-sezione-accesa.png");
        int aperture = 0;
        p.DialogoSezione = [&](double&, double&) {
            ++aperture;
            return false;
        };
        popup(sezioni, centro, "pilastri-editor-popup-sezione.png", "Modifica sezione", {"Modifica sezione"});
        EXPECT_EQ(aperture, 1);
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
