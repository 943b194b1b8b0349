// The plane-frame window on the desktop, through the real widgets: opened from "&Struttura", tab
// 0 in both methods, the six pages with the preview marking the current item, every caption
// fitting its control. The pictures are those of docs/plane_frame/.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "modules/plane_frame/analysis/telaio_analisi.h"
#include "modules/plane_frame/analysis/telaio_file.h"
#include "modules/plane_frame/window/telaio.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "runtime/paths.h"
#include "runtime/text_file.h"
#include "text_fits_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

dunor::TelPia* apri_telaio(Form& main) {
    Menu* voce = testing::menu_item(main, "&Struttura", "T&elaio Piano");
    if (!voce) return nullptr;
    qt_action(*voce)->trigger();
    if (!wait_until([] { return testing::shown_form("TelPia") != nullptr; })) return nullptr;
    pump(300);
    return dynamic_cast<dunor::TelPia*>(testing::shown_form("TelPia"));
}

void fotografa(QWidget* finestra, const std::string& nome) {
    pump(150);
    EXPECT_TRUE(testing::save_screenshot(finestra, nome)) << nome;
}

TEST(DesktopTelaio, OgniPaginaConLAnteprimaEDidascalieCheEntrano) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        dunor::TelPia* aperta = apri_telaio(main);
        ASSERT_NE(aperta, nullptr);
        auto& t = *aperta;
        QWidget* finestra = qt_window(main);
        main.control<CheckBox>("CheckAnte").SetValue(vbChecked);
        pump(100);
        auto* strip = qt_widget(t.SSTab1)->findChild<QTabBar*>();
        ASSERT_NE(strip, nullptr);
        ASSERT_EQ(strip->count(), 7);
        const QFontMetrics fm(strip->font());
        for (int i = 0; i < 7; ++i)
            EXPECT_LT(fm.horizontalAdvance(strip->tabText(i)), strip->tabRect(i).width()) << strip->tabText(i).toStdString();
        testing::click_tab(t.SSTab1, 0);
        fotografa(finestra, "telaio-geometria-materiali-sl.png");
        EXPECT_TRUE(qt_widget(t.TXT_Dati[dunor::kTpFcd])->isVisible());
        for (const std::string& r : testing::captions_that_do_not_fit(t)) ADD_FAILURE() << r;
        // Loads on every kind so that each page's mark shows.
        t.Check_CarNod.SetValue(vbChecked);
        t.Check_CarOriz.SetValue(vbChecked);
        const char* nomi[6] = {"numerazione", "traversi", "ritti", "carichi-verticali", "carichi-nodali",
                               "carichi-orizzontali"};
        const int righe[6] = {2, 3, 5, 3, 5, 2};
        for (int p = 0; p < 6; ++p) {
            testing::click_tab(t.SSTab1, p + 1);
            pump(100);
            auto& g = t.GridTelaio[p];
            if (p == 4) g.SetTextMatrix(5, 1, "1500");
            if (p == 5) g.SetTextMatrix(2, 1, "3000");
            if (p >= 4) t.Tasto_Griglia_OK_Click(p);
            g.SetRow(righe[p]);
            g.SetCol(1);
            pump(100);
            bool rosso = false;
            for (const auto& s : t.UltimaAnteprima().tratti) rosso |= s.colore == 12;
            EXPECT_TRUE(rosso || !t.UltimaAnteprima().archi.empty()) << nomi[p];
            fotografa(finestra, std::string("telaio-") + nomi[p] + ".png");
            for (const std::string& r : testing::captions_that_do_not_fit(t)) ADD_FAILURE() << nomi[p] << ": " << r;
        }
        main.control<OptionButton>("OpzTA").SetValue(true);
        pump(100);
        testing::click_tab(t.SSTab1, 0);
        pump(100);
        EXPECT_TRUE(qt_widget(t.TXT_Dati[dunor::kTpSigmaCAmm])->isVisible());
        EXPECT_FALSE(qt_widget(t.TXT_Dati[dunor::kTpFcd])->isVisible());
        fotografa(finestra, "telaio-geometria-materiali-ta.png");
        for (const std::string& r : testing::captions_that_do_not_fit(t)) ADD_FAILURE() << r;
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// The construction sheet of a 3-storey 2-bay frame after a run, shown by "Esecutivi": the whole
// sheet, then a zoom window on the top storey's beam elevation, a column elevation, the column
// table and the moment diagram.
TEST(DesktopTelaio, TavolaEsecutiva) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        dunor::TelPia* aperta = apri_telaio(main);
        ASSERT_NE(aperta, nullptr);
        auto& t = *aperta;
        testing::click_tab(t.SSTab1, 0);
        t.TXT_Dati[dunor::kTpNumImpalcati].SetText("3");
        t.TXT_Dati_LostFocus(dunor::kTpNumImpalcati);
        pump(100);
        ASSERT_EQ(t.dati().NumImpalcati, 3);
        for (int r : {5, 6}) {
            t.GridTelaio[1].SetTextMatrix(r, 2, "30");
            t.GridTelaio[1].SetTextMatrix(r, 3, "50");
            t.GridTelaio[3].SetTextMatrix(r, 1, "1800");
            t.GridTelaio[3].SetTextMatrix(r, 2, "600");
        }
        for (int r : {7, 8, 9}) {
            t.GridTelaio[2].SetTextMatrix(r, 1, "300");
            t.GridTelaio[2].SetTextMatrix(r, 2, "30");
            t.GridTelaio[2].SetTextMatrix(r, 3, "30");
        }
        auto& barra = main.control<Toolbar>("BarraStrum");
        testing::click(qt_toolbar_button(barra, 27));
        // The run's closing message closed: the sheet is ready.
        ASSERT_TRUE(wait_until([&] { return !messaggi.empty(); }, 20000));
        ASSERT_TRUE(t.TavolaPronta()) << messaggi.back();
        EXPECT_EQ(messaggi.back(), dunor::kMessaggioProgettoTelaio);
        pump(200);
        testing::click(qt_toolbar_button(barra, 31));
        ASSERT_TRUE(wait_until([&] { return qt_widget(t.Picture1)->isVisible(); }, 5000));
        pump(300);
        EXPECT_FALSE(qt_widget(t.SSTab1)->isVisible());
        EXPECT_EQ(testing::out_of_mdi_view(qt_widget(t.Picture1)), "");  // the sheet shows whole
        fotografa(qt_window(main), "telaio-tavola.png");
        // Each part whole, then the left end of the top beam elevation, the foot of the column
        // elevation and the table's first cell close enough to read the labels.
        struct Zoom {
            const char* parte;
            const char* file;
            // A detail: from the part's left edge and from its bottom (or, negative, its top) and
            // its size; 0 wide the whole part.
            double dx, dy, larghezza, altezza;
        } zoom[] = {{"Travata 3", "telaio-tavola-travata.png", 0, 0, 0, 0},
                    {"Pilastrata 1", "telaio-tavola-pilastrata.png", 0, 0, 0, 0},
                    {"Tabella", "telaio-tavola-tabella.png", 0, 0, 0, 0},
                    {"Diagramma", "telaio-tavola-diagramma.png", 0, 0, 0, 0},
                    {"Travata 3", "telaio-tavola-travata-nodo.png", 100, 0, 300, 600},
                    {"Pilastrata 1", "telaio-tavola-pilastrata-piede.png", 0, 0, 430, 320},
                    {"Tabella", "telaio-tavola-tabella-cella.png", 0, -190, 330, 190}};
        for (const Zoom& z : zoom) {
            const char* parte = z.parte;
            const dunor::ParteTavolaTelaio* trovata = nullptr;
            for (const auto& x : t.UltimaTavola().Parti)
                if (x.Nome == parte) trovata = &x;
            ASSERT_NE(trovata, nullptr) << parte;
            dunor::ParteTavolaTelaio riquadro = *trovata;
            if (z.larghezza > 0) {
                const double y0 = z.dy >= 0 ? riquadro.Y1 + z.dy : riquadro.Y2 + z.dy;
                riquadro.X1 += z.dx;
                riquadro.X2 = riquadro.X1 + z.larghezza;
                riquadro.Y1 = y0;
                riquadro.Y2 = y0 + z.altezza;
            }
            const dunor::ParteTavolaTelaio* b = &riquadro;
            const std::string file = z.file;
            t.SetTag("Zoom Estensione");
            t.CosaFare();
            t.SetTag("Zoom Finestra");
            t.CosaFare();
            t.Picture1.MouseDown(1, 0, static_cast<float>(b->X1), static_cast<float>(-b->Y2));
            t.Picture1.MouseMove(1, 0, static_cast<float>(b->X2), static_cast<float>(-b->Y1));
            t.Picture1.MouseUp(1, 0, static_cast<float>(b->X2), static_cast<float>(-b->Y1));
            pump(200);
            // The view holds the window dragged, grown only to the view's proportions.
            EXPECT_LE(t.Picture1.scale_left(), b->X1 + 1e-6) << parte;
            EXPECT_GE(t.Picture1.scale_left() + t.Picture1.scale_width(), b->X2 - 1e-6) << parte;
            EXPECT_LE(t.Picture1.scale_top(), -b->Y2 + 1e-6) << parte;
            fotografa(qt_window(main), file);
        }
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// The report box after a run of the defaults' frame (two bays, two storeys) by each method: its
// first page, the beam tables, and (limit states) the beam chapter with a failed line marked.
TEST(DesktopTelaio, RelazioneNeiDueMetodi) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        dunor::TelPia* aperta = apri_telaio(main);
        ASSERT_NE(aperta, nullptr);
        auto& t = *aperta;
        auto& barra = main.control<Toolbar>("BarraStrum");
        // The caret at `cosa`, counted in characters, so that the box scrolls it in.
        const auto scorri = [&](const std::string& cosa) {
            const std::string testo = t.RTBox.Text();
            const auto at = testo.find(cosa);
            ASSERT_NE(at, std::string::npos) << cosa;
            long caratteri = 0;
            for (std::size_t k = 0; k < at; ++k) caratteri += (static_cast<unsigned char>(testo[k]) & 0xC0) != 0x80;
            t.RTBox.SetSelStart(static_cast<long>(t.RTBox.Text().size()));
            pump(100);
            t.RTBox.SetSelStart(caratteri);
            pump(300);
        };
        struct Metodo {
            const char* opzione;
            const char* foto;
            const char* dove;
            const char* foto_dove;
        } metodi[] = {{"OpzTA", "telaio-relazione-ta.png", "ARMATURA TRAVI", "telaio-relazione-ta-armature.png"},
                      {"OpzSL", "telaio-relazione-sl.png", "VERIFICA SEZIONI MAGGIORMENTE SOLLECITATE NELLE TRAVI",
                       "telaio-relazione-sl-travi.png"}};
        for (const Metodo& m : metodi) {
            main.control<OptionButton>(m.opzione).SetValue(true);
            pump(100);
            messaggi.clear();
            testing::click(qt_toolbar_button(barra, 27));
            ASSERT_TRUE(wait_until([&] { return !messaggi.empty() && messaggi.back() == dunor::kMessaggioProgettoTelaio; }, 30000))
                << (messaggi.empty() ? "" : messaggi.back());
            ASSERT_TRUE(t.UltimaRelazione().Salvata);
            pump(200);
            testing::click(qt_toolbar_button(barra, 30));
            ASSERT_TRUE(wait_until([&] { return qt_widget(t.RTBox)->isVisible(); }, 5000));
            pump(300);
            fotografa(qt_window(main), m.foto);
            // Every force label with its unit.
            const std::string testo = t.RTBox.Text();
            EXPECT_EQ(testo.find("\t\xC2\xB7m] "), std::string::npos);
            EXPECT_NE(testo.find("\t[kg\xC2\xB7m] "), std::string::npos);
            scorri(m.dove);
            fotografa(qt_window(main), m.foto_dove);
            testing::click(qt_toolbar_button(barra, 30));
            pump(200);
        }
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// While the construction sheet shows, the file commands work as from the input, through the
// menu as the user picks them: "Nuovo" and "Chiudi Modulo" ask about the unsaved changes
// ("Annulla" leaves the project and the sheet as they were), "Salva Come" writes the project
// under the name typed, and then "Nuovo" brings the empty input back; the project opened
// again, run and shown, is closed from its sheet. The name is typed key by key into the dialog.
TEST(DesktopTelaio, ComandiFileDallaTavola) {
    std::vector<std::string> domande;
    std::function<QAbstractButton*(QWidget*)> risposta;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer;
        closer.set_answer([&](QWidget* m) -> QAbstractButton* {
            if (auto* box = qobject_cast<QMessageBox*>(m)) domande.push_back(box->text().toStdString());
            return risposta ? risposta(m) : nullptr;
        });
        // However the test ends, the program closes without a question.
        struct Uscita {
            std::function<QAbstractButton*(QWidget*)>& risposta;
            ~Uscita() {
                risposta = nullptr;
                dunor::Modulo.DatiModificati = false;
            }
        } uscita{risposta};
        const auto voce = [&](const char* nome) { return qt_action(*testing::menu_item(main, "&File", nome)); };
        const auto file_dialog = [&](const QString& nome, const char* tasto) {
            return [nome, tasto](QWidget* m) -> QAbstractButton* {
                auto* fd = qobject_cast<QFileDialog*>(m);
                if (!fd) return nullptr;
                auto* campo = fd->findChild<QLineEdit*>("fileNameEdit");
                campo->clear();
                QTest::keyClicks(campo, nome);
                return testing::modal_button(m, tasto);
            };
        };
        auto& barra = main.control<Toolbar>("BarraStrum");
        // The run, its closing message answered, and the sheet shown by its button.
        const auto tavola = [&](dunor::TelPia& t) {
            domande.clear();
            testing::click(qt_toolbar_button(barra, 27));
            ASSERT_TRUE(wait_until([&] { return !domande.empty() && domande.back() == dunor::kMessaggioProgettoTelaio; }, 30000))
                << (domande.empty() ? "" : domande.back());
            pump(200);
            testing::click(qt_toolbar_button(barra, 31));
            ASSERT_TRUE(wait_until([&] { return qt_widget(t.Picture1)->isVisible(); }, 5000));
            pump(200);
            domande.clear();
        };
        dunor::TelPia* aperta = apri_telaio(main);
        ASSERT_NE(aperta, nullptr);
        testing::click_tab(aperta->SSTab1, 0);
        aperta->TXT_Dati[dunor::kTpCopriferro].SetText("3,5");
        ASSERT_TRUE(dunor::Modulo.DatiModificati);
        tavola(*aperta);
        EXPECT_FALSE(qt_widget(aperta->SSTab1)->isVisible());
        for (const char* nome : {"MNU_File_Nuovo", "MNU_File_Salva", "MNU_File_SalvaCome", "MNU_File_ChiudiMod"})
            EXPECT_TRUE(voce(nome)->isEnabled()) << nome;

        risposta = [](QWidget* m) { return testing::modal_button(m, "Annulla"); };
        for (const char* nome : {"MNU_File_Nuovo", "MNU_File_ChiudiMod"}) {
            voce(nome)->trigger();
            pump(200);
            ASSERT_EQ(domande, std::vector<std::string>{"Salvare le modifiche in: Senza Nome"}) << nome;
            domande.clear();
            ASSERT_EQ(testing::shown_form("TelPia"), aperta) << nome;
            EXPECT_TRUE(qt_widget(aperta->Picture1)->isVisible()) << nome;
            EXPECT_TRUE(aperta->TavolaPronta()) << nome;
            EXPECT_EQ(aperta->TXT_Dati[dunor::kTpCopriferro].Text(), "3,5") << nome;
        }

        risposta = file_dialog("dalla-tavola", "Salva");
        voce("MNU_File_SalvaCome")->trigger();
        pump(200);
        ASSERT_EQ(dunor::Percorsi.NomeFile, "dalla-tavola.tlp");
        EXPECT_FALSE(dunor::Modulo.DatiModificati);
        const std::filesystem::path salvato = dunor::rt::map_path(dunor::Percorsi.PercorsoLavori) / "dalla-tavola.tlp";
        {
            dunor::rt::TextFileReader f(salvato);
            EXPECT_EQ(f.read_line().rfind("DUNOR ", 0), 0u);
            EXPECT_EQ(dunor::LeggiCorpoTelaio(f).Copriferro, 3.5);
        }

        risposta = nullptr;
        voce("MNU_File_Nuovo")->trigger();
        pump(200);
        EXPECT_TRUE(domande.empty()) << domande.front();
        EXPECT_EQ(dunor::Percorsi.NomeFile, "Senza Nome");
        EXPECT_TRUE(qt_widget(aperta->SSTab1)->isVisible());
        EXPECT_FALSE(qt_widget(aperta->Picture1)->isVisible());
        EXPECT_EQ(aperta->TXT_Dati[dunor::kTpCopriferro].Text(), "");

        risposta = file_dialog("dalla-tavola.tlp", "Apri");
        voce("MNU_File_Apri")->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("TelPia") != nullptr; }));
        pump(300);
        auto* riaperta = dynamic_cast<dunor::TelPia*>(testing::shown_form("TelPia"));
        ASSERT_NE(riaperta, nullptr);
        ASSERT_EQ(dunor::Percorsi.NomeFile, "dalla-tavola.tlp");
        risposta = nullptr;
        tavola(*riaperta);
        risposta = [](QWidget* m) -> QAbstractButton* {
            auto* box = qobject_cast<QMessageBox*>(m);
            return box && box->text().startsWith("Salvare le modifiche") ? testing::modal_button(m, "No") : nullptr;
        };
        voce("MNU_File_ChiudiMod")->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("TelPia") == nullptr; }, 5000));
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
