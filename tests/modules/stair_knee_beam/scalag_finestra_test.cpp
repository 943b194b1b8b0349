// The knee-beam stair window as a user drives it, headless: opened from the menu with its
// defaults, boxes typed through their keys, the switches, the automatic and typed loads, the
// "..." buttons, the project saved and read back (under either separator), damaged files, bad
// input, and the geometry that does not depend on the preview.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "common/materials/stato_materiali.h"
#include "common/stato_metodo.h"
#include "common/stato_opzioni.h"
#include "common/stato_unita.h"
#include "modules/stair_knee_beam/analysis/scalag_carichi.h"
#include "modules/stair_knee_beam/analysis/scalag_file.h"
#include "modules/stair_knee_beam/analysis/scalag_input.h"
#include "modules/stair_knee_beam/analysis/scalag_validazione.h"
#include "runtime/format.h"
#include "tests/modules/stair_knee_beam/scalag_prova.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;
using testing::FinestraScalaG;

// The boxes the load analysis writes.
constexpr int kCaselleCarichi[] = {34, 35, 60, 61, 37, 38, 47, 48, 49, 50, 51, 52, 53, 62, 63, 64};

// A new project reads the stair's defaults block: "Senza Nome", the three tabs, the stair of
// the defaults with its automatic loads, the options of the block.
TEST_F(FinestraScalaG, DalMenuConIValoriPredefiniti) {
    apri();
    EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
    EXPECT_EQ(Percorsi.EstensioneModulo, ".scg");
    const std::string titolo = w().Caption();
    EXPECT_EQ(titolo.rfind("SCALA CON TRAVE A GINOCCHIO (", 0), 0u) << titolo;
    EXPECT_EQ(titolo.substr(titolo.size() - 11), "Senza Nome)");
    ASSERT_EQ(w().SSTab1.Tabs(), 3);
    EXPECT_EQ(w().SSTab1.TabCaption(0), "Dati Elastici");
    EXPECT_EQ(w().SSTab1.TabCaption(1), "Geometria");
    EXPECT_EQ(w().SSTab1.TabCaption(2), "Carichi");
    EXPECT_EQ(box(kSgLuceRampa), "300");
    EXPECT_EQ(box(kSgAlzataGradino), "17,00");
    EXPECT_EQ(box(kSgPedataGradino), "30,00");
    // 2500 × 0.16 / cos α + 2500 × 0.085 with cos α = 300 / √(300² + 170²).
    EXPECT_EQ(box(kSgCaricoG1Rampa), "672,3");
    EXPECT_EQ(box(kSgCaricoG1Pianerottolo), "500,0");
    EXPECT_EQ(box(kSgCaricoG2Rampa), "0,0") << "no finishes in the options";
    EXPECT_EQ(box(kSgPesoTraveETompagno), "375");
    EXPECT_EQ(box(kSgCaricoG1GinocchioSx), "1025") << "375 + 130 × 500 / 100";
    EXPECT_EQ(box(kSgCaricoQkGinocchioRampa), "480");
    EXPECT_EQ(w().Combo2.Text(), "C25/30");
    EXPECT_EQ(w().Combo1.Text(), "B450C");
    EXPECT_EQ(Metodo.ModoCarichi, 1);
    EXPECT_EQ(OpzioniModulo.FiMinPrinc, 12);
    EXPECT_EQ(OpzioniModulo.FiMinStaf, 8);
    EXPECT_EQ(OpzioniModulo.FiMinPar, 10);
    EXPECT_EQ(OpzioniModulo.FiMinRipart, 8);
    EXPECT_EQ(OpzioniModulo.PassoMinStaf, 8);
    EXPECT_EQ(OpzioniModulo.AncorDiritto, 40);
    EXPECT_EQ(OpzioniModulo.AncorUncino, 8);
    EXPECT_FALSE(OpzioniModulo.Massetto);
    EXPECT_FALSE(OpzioniModulo.VincoliMf);
    EXPECT_FALSE(OpzioniModulo.VincoliMt);
    // Computed boxes locked and grey; the lightened landing and the adjacent floor switched off.
    for (int i : {19, 20, 47, 48, 49, 50, 51, 52, 53, 62, 63, 64, 34, 60, 35, 61}) {
        EXPECT_TRUE(w().TXT_Dati[i].Locked()) << i;
        EXPECT_EQ(w().TXT_Dati[i].BackColor(), kGrigioScalaG) << i;
    }
    for (int i : {24, 25, 26, 27, 45, 46, 59}) EXPECT_FALSE(w().TXT_Dati[i].Enabled()) << i;
    EXPECT_TRUE(w().cmdQPermRamp.Visible());
    EXPECT_FALSE(Modulo.DatiModificati);
    // The working folder's "Doc" and "Img", and the restored size of the report page (measured on
    // the PDF page, there being no printer).
    EXPECT_TRUE(fs::is_directory(lavori() / "Doc"));
    EXPECT_TRUE(fs::is_directory(lavori() / "Img"));
    int larghezza = 0, altezza = 0;
    ASSERT_TRUE(MisuraPaginaRelazione("prova", larghezza, altezza));
    EXPECT_DOUBLE_EQ(w().Width(), larghezza + 200);
    EXPECT_DOUBLE_EQ(w().Height(), altezza + 800);
}

// Fault pinned: with the preview off the flight angle stayed 0, so the flight's G1 was
// 2500 × 0.16 + 212.5 = 612.5 instead of 672.3, in the box and in the run. The geometry now
// follows every change whatever the preview; with it off every value equals that with it on.
TEST_F(FinestraScalaG, LAngoloNonDipendeDallAnteprima) {
    struct Visto {
        std::vector<std::string> caselle;
        GeometriaScalaG geometria;
    };
    std::vector<Visto> visti;
    for (int spunta : {platform::vbUnchecked, platform::vbChecked}) {
        dunor().CheckAnte.SetValue(spunta);
        apri();
        EXPECT_EQ(box(kSgCaricoG1Rampa), "672,3") << spunta;
        EXPECT_DOUBLE_EQ(w().geometria().AngoloRampa, std::atan(170.0 / 300)) << spunta;
        scrivi(kSgLuceRampa, "400", 1);
        scrivi(kSgDislivelloPianerottoli, "200", 1);
        Visto v{{}, w().geometria()};
        for (int i = 0; i < kNumCampiScalaG; ++i) v.caselle.push_back(box(i));
        visti.push_back(v);
        if (spunta == platform::vbChecked) {
            EXPECT_DOUBLE_EQ(dunor().Picture3.scale_width(), w().geometria().LatoVista) << "the frame's side";
        }
        Modulo.DatiModificati = false;
        dunor().MNU_File_ChiudiMod.click();
    }
    EXPECT_EQ(visti[0].caselle, visti[1].caselle);
    EXPECT_EQ(visti[0].geometria, visti[1].geometria);
    EXPECT_EQ(visti[0].caselle[kSgCaricoG1Rampa], "697,2") << "2500 × 0.16 / cos α + 2500 × 0.1, tan α 0.5";
}

// Writing boxes 34, 35, 60 and 61 runs their change handling inside the analysis: one pass, and
// the final boxes are those of one pass of the analysis on the final record.
TEST_F(FinestraScalaG, UnaSolaPassataDellAnalisi) {
    dunor().CheckAnte.SetValue(platform::vbChecked);
    apri();
    scrivi(kSgLarghezzaRampa, "", 1, false);
    const int prima = w().AnalisiEseguite, disegni = w().AnteprimeDisegnate;
    scrivi(kSgLarghezzaRampa, "110", 1, false);
    // Three keys, three changes, each "Ramp" and "Pian" and nothing nested; one redraw a key,
    // whatever the boxes the analysis writes.
    EXPECT_EQ(w().AnalisiEseguite - prima, 6);
    EXPECT_EQ(w().AnteprimeDisegnate - disegni, 3);
    DatiScalaG d = w().dati();
    const AmbienteCarichiScalaG a{OpzioniModulo, Metodo.TipoCaricoFiniture, 2500};
    for (const char* g : {"Ramp", "Pian", "Forza"}) AnalisiCarichiScalaG(d, CalcolaGeometriaScalaG(d), a, g);
    for (int i : kCaselleCarichi) EXPECT_EQ(box(i), d.TXT_Dati[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(box(kSgCaricoQkGinocchioRampa), "440") << "110 × 400 / 100";
}

// The user's path: the three tabs filled through their boxes, a lightened landing, the adjacent
// floor with F1, the "..." button with a screed, then typed loads; saved, closed and reopened
// unchanged, and saved again byte for byte.
TEST_F(FinestraScalaG, IlPercorsoDellUtente) {
    apri();
    scrivi(kSgLuceRampa, "330", 1);
    scrivi(kSgNumGradini, "11", 1);
    scrivi(kSgDislivelloPianerottoli, "176", 1);
    EXPECT_EQ(box(kSgAlzataGradino), "16,00");
    EXPECT_EQ(box(kSgPedataGradino), "30,00");
    scrivi(kSgLucePianerottoloSx, "130", 1);
    w().chkTipoSol.click();
    EXPECT_TRUE(w().TXT_Dati[kSgSpessoreSoletta].Enabled());
    scrivi(kSgSpessoreSoletta, "4", 1);
    scrivi(kSgLarghezzaTravetto, "10", 1);
    scrivi(kSgInterasseTravetti, "50", 1);
    EXPECT_EQ(box(kSgLarghezzaPignatte), "40");
    // (2500 × 16 × 10 / 10⁴ + 2500 × 0.5 × 4 / 100 + 600 × 16 × 0.4 / 100) / 0.5.
    EXPECT_EQ(box(kSgCaricoG1Pianerottolo), "256,8");
    scheda(2);
    w().chkSolOrto.click();
    scrivi(kSgLuceSolaioOrtogonale, "450", 2);
    scrivi(kSgCaricoPermSolaioOrtogonale, "520", 2);
    scrivi(kSgCaricoVarSolaioOrtogonale, "200", 2);
    // F1 = l / 2 (beam + L_o / 2 × (520 + 200)) with l = 460 cm.
    const double f1 = 4.6 / 2 * (375 + 4.5 / 2 * 720);
    EXPECT_EQ(box(kSgForzaF1), rt::format_number(f1, f1 == std::floor(f1) ? "0" : "0.0"));
    EXPECT_EQ(box(kSgAscissaF1), "460");
    EXPECT_TRUE(w().TXT_Dati[kSgForzaF1].Locked());
    ui.on_modal("Opzioni", [&](platform::Form& d) {
        d.control<platform::CheckBox>("chkMasset", kModuloScalaG).click();
        d.control<platform::CommandButton>("cmd_OK").click();
    });
    w().cmdQPermRamp.click();
    EXPECT_EQ(box(kSgCaricoG2Rampa), "80,0") << "4 cm of screed at 2000 kg/m³, on the plan";
    EXPECT_EQ(box(kSgCaricoG2Pianerottolo), "80,0");
    // The landing's button opens the same page; "Annulla" changes nothing.
    bool pagina = false;
    ui.on_modal("Opzioni", [&](platform::Form& d) {
        pagina = Modulo.PaginaOpzioni == "Peso Proprio";
        d.control<platform::CheckBox>("chkMasset", kModuloScalaG).click();
        d.control<platform::CommandButton>("cmd_Annulla").click();
    });
    w().cmdQPermPian.click();
    EXPECT_TRUE(pagina);
    EXPECT_EQ(box(kSgCaricoG2Pianerottolo), "80,0");
    // Reopened with options that know nothing of the screed (as at the program's start): the
    // automatic loads come from the project's own options. Fault pinned: they were computed
    // before those options were made the working ones, and the screed's 80 was lost on opening.
    ASSERT_TRUE(salva("automatici.scg"));
    Modulo.DatiModificati = false;
    dunor().MNU_File_ChiudiMod.click();
    OpzioniModulo = {};
    ui.answer_file_dialog((lavori() / "automatici.scg").string());
    dunor().MNU_File_Apri.click();
    ASSERT_NE(dynamic_cast<ScalaG*>(Modulo.FormModulo), nullptr);
    EXPECT_EQ(Metodo.ModoCarichi, 1);
    EXPECT_EQ(box(kSgCaricoG2Rampa), "80,0");
    EXPECT_EQ(box(kSgCaricoG1Pianerottolo), "256,8");
    scheda(2);
    w().chkFav[kFavQ].click();
    dunor().Op_Carichi1.click();
    EXPECT_FALSE(w().cmdQPermRamp.Visible());
    EXPECT_FALSE(w().TXT_Dati[kSgCaricoG1Rampa].Locked());
    scrivi(kSgCaricoG1Rampa, "650", 2);
    EXPECT_EQ(w().dati().CaricoG1Rampa, 650);
    EXPECT_EQ(box(kSgCaricoG1GinocchioRampa),
              rt::format_number(2500 * 0.5 * 0.3 / std::cos(std::atan(176.0 / 330)) + 120 * 6.5, "0"));
    scrivi(kSgForzaF2, "-1500", 2);
    EXPECT_EQ(box(kSgForzaF2), "-1500");

    ASSERT_TRUE(salva("s1.scg"));
    const std::string file1 = byte(lavori() / "s1.scg");
    const DatiScalaG prima = w().dati();
    ASSERT_TRUE(riapri("s1.scg"));
    EXPECT_EQ(Percorsi.NomeFile, "s1.scg");
    EXPECT_EQ(w().dati().TXT_Dati, prima.TXT_Dati);
    EXPECT_EQ(w().dati().Favorevole, prima.Favorevole);
    EXPECT_EQ(w().chkTipoSol.Value(), platform::vbChecked);
    EXPECT_EQ(w().chkSolOrto.Value(), platform::vbChecked);
    EXPECT_EQ(Metodo.ModoCarichi, 0);
    EXPECT_TRUE(OpzioniModulo.Massetto);
    EXPECT_FALSE(Modulo.DatiModificati);
    ASSERT_TRUE(salva("s2.scg"));
    EXPECT_EQ(byte(lavori() / "s2.scg"), file1);

    // Read where the separator is the point: the same values, the texts in that notation, and
    // the same bytes written back.
    rt::set_decimal_separator('.');
    ui.set_decimal_separator('.');
    ASSERT_TRUE(riapri("s1.scg"));
    EXPECT_EQ(box(kSgCaricoG2Rampa), "80.0");
    EXPECT_EQ(w().dati().CaricoG2Rampa, 80);
    EXPECT_EQ(w().dati().CaricoG1Rampa, 650);
    ASSERT_TRUE(salva("s3.scg"));
    EXPECT_EQ(byte(lavori() / "s3.scg"), file1);
}

// Fault pinned: a project cut short opened half-filled and looked whole, so a save lost the rest.
// Cut after any line it is refused with the message, the project open before stays as it was,
// and so does the file.
TEST_F(FinestraScalaG, ProgettoTroncatoRifiutato) {
    apri();
    scrivi(kSgLuceRampa, "330", 1);
    ASSERT_TRUE(salva("buono.scg"));
    const auto r = righe(lavori() / "buono.scg");
    ASSERT_EQ(r.size(), 1u + 83 + 33);
    for (std::size_t n = 1; n < r.size(); ++n) {
        SCOPED_TRACE(n);
        const auto corto = std::vector<std::string>(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(n));
        scrivi_file(lavori() / "corto.scg", corto);
        const std::string prima = byte(lavori() / "corto.scg");
        const std::size_t messaggi_prima = messaggi().size();
        Modulo.DatiModificati = false;
        ui.answer_file_dialog((lavori() / "corto.scg").string());
        dunor().MNU_File_Apri.click();
        ASSERT_EQ(messaggi().size(), messaggi_prima + 1);
        EXPECT_EQ(messaggi().back(), kMessaggioFileScalaGNonValido);
        ASSERT_NE(dynamic_cast<ScalaG*>(Modulo.FormModulo), nullptr);
        EXPECT_EQ(Percorsi.NomeFile, "buono.scg");
        EXPECT_EQ(box(kSgLuceRampa), "330");
        EXPECT_EQ(byte(lavori() / "corto.scg"), prima);
    }
}

// Letters, a lone "-" or "," in every box: refused or read as 0, nothing hangs, the rest kept.
TEST_F(FinestraScalaG, InputSbagliatoInOgniCasella) {
    apri();
    const int schede[kNumCampiScalaG] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                         1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
                                         2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2};
    for (const char* t : {"abc", "-", ","}) {
        for (int i = 0; i < kNumCampiScalaG; ++i) {
            scheda(schede[i]);
            if (!w().TXT_Dati[i].usable() || w().TXT_Dati[i].Locked()) continue;
            SCOPED_TRACE(std::to_string(i) + " " + t);
            const std::string prima = box(i);
            scrivi(i, t, schede[i]);
            const std::string b = box(i);
            if (std::string(t) == "abc") {
                EXPECT_EQ(b, prima) << "letters are refused";
                continue;
            }
            // The minus where it is taken stands alone; elsewhere it deletes the selection.
            EXPECT_TRUE(b.empty() || b == "," || b == "-") << b;
            EXPECT_EQ(w().dati().Dati[static_cast<std::size_t>(i)], 0);
        }
    }
    w().Esegui();
    EXPECT_EQ(dynamic_cast<ScalaG*>(Modulo.FormModulo), &w());
}

// The run refuses what would break it, focused on its box, and asks its questions through the
// message box: a flight of length 0 (its cosine ≈ 6e-17 made the flight's G1 about 6.5e18
// kg/m²), an empty box, then a landing too thin for its width answered both ways.
TEST_F(FinestraScalaG, IlCalcoloRifiutaEChiede) {
    apri();
    scrivi(kSgLuceRampa, "0", 1);
    scheda(0);
    std::size_t prima = messaggi().size();
    dunor().cmdElabora.click();
    ASSERT_EQ(messaggi().size(), prima + 1);
    EXPECT_EQ(messaggi().back(), "Luce Rampa = 0\r\nValore non ammesso.");
    EXPECT_EQ(w().SSTab1.Tab(), 1);
    EXPECT_EQ(w().ActiveControl(), &w().TXT_Dati[kSgLuceRampa]);
    scrivi(kSgLuceRampa, "300", 1);
    scrivi(kSgLuceSbalzoSx, "", 1);
    scheda(2);
    dunor().cmdElabora.click();
    EXPECT_EQ(messaggi().back(), kMessaggioCampoVuotoScalaG);
    EXPECT_EQ(w().ActiveControl(), &w().TXT_Dati[kSgLuceSbalzoSx]);
    scrivi(kSgLuceSbalzoSx, "0", 1);
    scrivi(kSgAltezzaPianerottolo, "9", 1);
    for (int risposta : {platform::vbCancel, platform::vbOK}) {
        ui.answer_message(risposta);
        scheda(2);
        prima = messaggi().size();
        dunor().cmdElabora.click();
        ASSERT_GE(messaggi().size(), prima + 1);
        EXPECT_EQ(messaggi()[prima].rfind("Altezza del pianerottolo < di 1/30 della luce", 0), 0u);
        if (risposta == platform::vbCancel) {
            EXPECT_EQ(messaggi().size(), prima + 1);
            EXPECT_EQ(w().ActiveControl(), &w().TXT_Dati[kSgAltezzaPianerottolo]);
        } else {
            EXPECT_EQ(messaggi().size(), prima + 1);
            EXPECT_TRUE(w().Risultati.riuscito) << w().Risultati.messaggio;
        }
    }
}

// Each refusal the user can type, pressed through the run from the stair of the defaults: its
// message, the tab of its box and the box focused, the value kept.
TEST_F(FinestraScalaG, IlCalcoloRifiutaOgniValoreDigitato) {
    struct Digitato {
        int casella;
        const char* testo;
        int scheda;
    };
    struct Caso {
        std::vector<Digitato> digitati;
        bool solaio_adiacente;
        const char* messaggio;
        int casella, scheda;
    };
    const Caso casi[] = {
        {{{kSgCopriferro, "1,5", 1}}, false, "Copriferro=1,5: Valore non ammesso.\r\nValore minimo: 2", 21, 1},
        {{{kSgCoeffOmog, "0", 0}}, false, "Coeff. omogen.=0: Valore non ammesso.\r\nValore consigliato: 15", 58, 0},
        {{{kSgAltezzaPianerottolo, "7", 1}}, false, "Altezza solaio=7: Valore non ammesso.\r\nValore minimo: 8", 22, 1},
        {{{kSgDislivelloPianerottoli, "0", 1}}, false, "Dislivello nullo.\r\nValore non ammesso.", 16, 1},
        {{{kSgNumGradini, "1", 1}}, false, "Calcolo non eseguibile.\r\nAumentare il numero dei gradini.", 18, 1},
        {{{kSgLuceRampa, "0", 1}}, false, "Luce Rampa = 0\r\nValore non ammesso.", 7, 1},
        {{{kSgAltezzaTraveGinocchio, "6", 1}}, false, "Sezione trave a ginocchio troppo piccola per il copriferro.", 29, 1},
        {{{kSgBaseTraveTestataSx, "5", 1}}, false, "Sezione trave di testata sinistra troppo piccola per il copriferro.",
         32, 1},
        {{{kSgLarghezzaPilastroDx, "0", 1}, {kSgLuceSbalzoDx, "50", 1}}, false,
         "Larghezza appoggio destro = 0\r\nValore non ammesso.", 15, 1},
        {{{kSgLuceSolaioOrtogonale, "0", 2}, {kSgCaricoPermSolaioOrtogonale, "520", 2}}, true,
         "Luce solaio ortogonale alla scala = 0\r\nValore non ammesso.", 45, 2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.messaggio);
        apri();
        if (c.solaio_adiacente) {
            scheda(2);
            w().chkSolOrto.click();
        }
        for (const Digitato& t : c.digitati) scrivi(t.casella, t.testo, t.scheda);
        scheda(c.scheda == 2 ? 0 : 2);
        const std::size_t prima = messaggi().size();
        dunor().cmdElabora.click();
        ASSERT_EQ(messaggi().size(), prima + 1);
        EXPECT_EQ(messaggi().back(), c.messaggio);
        EXPECT_EQ(w().SSTab1.Tab(), c.scheda);
        EXPECT_EQ(w().ActiveControl(), &w().TXT_Dati[c.casella]);
        EXPECT_EQ(box(c.digitati[0].casella), c.digitati[0].testo);
        Modulo.DatiModificati = false;
        dunor().MNU_File_ChiudiMod.click();
    }
    // The lightened landing's two questions, Yes and No: No stops on the topping, then on the
    // spacing; Yes to both goes on to the run.
    apri();
    scheda(1);
    w().chkTipoSol.click();
    scrivi(kSgSpessoreSoletta, "3", 1);
    const struct {
        std::vector<int> risposte;
        int casella;
    } domande[] = {{{platform::vbNo}, kSgSpessoreSoletta}, {{platform::vbYes, platform::vbNo}, kSgInterasseTravetti}};
    for (const auto& d : domande) {
        for (int r : d.risposte) ui.answer_message(r);
        scheda(0);
        const std::size_t prima = messaggi().size();
        dunor().cmdElabora.click();
        ASSERT_EQ(messaggi().size(), prima + d.risposte.size());
        EXPECT_EQ(messaggi()[prima], "Spessore soletta pianerottoli = 3 cm. Valore non ammesso.\r\nProcedere comunque?");
        EXPECT_EQ(ui.messages().back().button_set(), platform::vbYesNo);
        EXPECT_EQ(w().SSTab1.Tab(), 1);
        EXPECT_EQ(w().ActiveControl(), &w().TXT_Dati[d.casella]) << d.casella;
    }
    ui.answer_message(platform::vbYes);
    ui.answer_message(platform::vbYes);
    const std::size_t prima = messaggi().size();
    dunor().cmdElabora.click();
    ASSERT_GE(messaggi().size(), prima + 2);
    EXPECT_EQ(messaggi()[prima + 1].rfind("Interasse (50 cm) superiore a 15 volte", 0), 0u);
    EXPECT_TRUE(w().Risultati.riuscito) << "the checks passed and the run went on";
}

// The note under the tabs: a box's help text while the mouse is over it, the buttons' own, and
// nothing over a frame.
TEST_F(FinestraScalaG, NoteDelleCaselle) {
    apri();
    scheda(2);
    w().chkSolOrto.click();  // box 47 takes the mouse with the adjacent floor
    w().TXT_Dati[kSgPesoTraveETompagno].mouse_move(0, 0, 10, 10);
    EXPECT_EQ(w().Lb_note.Caption(),
              "Valutazione del carico permanente (peso proprio + peso muratura) agente sulla trave di piano "
              "considerata di dimensioni uguali alla trave a ginocchio. Per modificare questo valore si può "
              "intervenire sulle Opzioni - Peso Proprio - Incidenza Tompagno.");
    w().TXT_Dati[kSgCaricoQkGinocchioRampa].mouse_move(0, 0, 10, 10);
    EXPECT_EQ(w().Lb_note.Caption(), "Carico accidentale agente sulla trave a ginocchio in corrispondenza della "
                                     "rampa. Per modificare questo valore si può intervenire sulle Opzioni - Peso "
                                     "Proprio - Incidenza Tompagno.");
    w().cmdQPermPian.mouse_move(0, 0, 1, 1);
    EXPECT_EQ(w().Lb_note.Caption(), kNotaPesoProprioScalaG);
    w().Frame5.mouse_move(0, 0, 1, 1);
    EXPECT_EQ(w().Lb_note.Caption(), "");
    scheda(1);
    w().TXT_Dati[kSgLuceRampa].mouse_move(0, 0, 10, 10);
    EXPECT_EQ(w().Lb_note.Caption(), "");
}

// Method, stress mode, units and the lists reshape the window: the rows of the other method,
// the stresses locked or typed, the labels in daN, the automatic stresses of Rck 250, the notice
// from "C50/60".
TEST_F(FinestraScalaG, MetodoModiUnitaEListe) {
    apri();
    EXPECT_FALSE(w().TXT_Dati[kSgSigmaCAmm].Visible());
    dunor().OpzTA.click();
    EXPECT_TRUE(w().TXT_Dati[kSgSigmaCAmm].Visible());
    EXPECT_FALSE(w().TXT_Dati[kSgFcd].Visible());
    EXPECT_TRUE(w().TXT_Dati[kSgSigmaCAmm].Locked()) << "automatic stresses";
    scrivi(kSgRck, "250", 0);
    EXPECT_EQ(box(kSgSigmaCAmm), "85");
    EXPECT_EQ(box(kSgTauC0), "5,33");
    EXPECT_EQ(w().Combo2.Text(), "C25/30") << "the list follows a choice, not a typed Rck";
    dunor().Op_Tensioni1.click();
    EXPECT_FALSE(w().TXT_Dati[kSgSigmaCAmm].Locked());
    scrivi(kSgSigmaCAmm, "80", 0);
    EXPECT_EQ(w().dati().SigmaCAmm, 80);
    w().Combo2.SetListIndex(10);
    EXPECT_EQ(box(kSgRck), "600");
    EXPECT_TRUE(dunor().LB_avvisoCLS.Visible());
    w().Combo2.SetListIndex(9);
    EXPECT_FALSE(dunor().LB_avvisoCLS.Visible());
    Unita.SistemaUniMis = "SI";
    w().AggiornaUniMis();
    EXPECT_EQ(w().LB_UniMis[ScalaG::IndiceUnita(kSgCaricoG1Rampa)].Caption(), "[daN/m²]");
    EXPECT_EQ(w().LB_UniMis[ScalaG::IndiceUnita(kSgCaricoG1GinocchioSx)].Caption(), "[daN/m]");
    EXPECT_EQ(w().LB_UniMis[ScalaG::IndiceUnita(kSgMomentoM1)].Caption(), "[daNm]");
    EXPECT_EQ(w().LB_UniMis[ScalaG::IndiceUnita(kSgLuceRampa)].Caption(), "[cm]");
}

// Typing: the minus where it is refused deletes, one separator a box, the landing's depth or
// the flights' offset typed and the other derived, the abscissae brought back to the beam, the
// head beams' position only over a cantilever, Enter round the tab.
TEST_F(FinestraScalaG, DigitazioneECaselleDerivate) {
    apri();
    scrivi(kSgLuceRampa, "300-", 1, false);
    EXPECT_EQ(box(kSgLuceRampa), "30");
    scrivi(kSgLuceRampa, "12,5.", 1, false);
    EXPECT_EQ(box(kSgLuceRampa), "12,5");
    scrivi(kSgLuceRampa, "12.", 1, false);
    EXPECT_EQ(box(kSgLuceRampa), "12,");
    scrivi(kSgLuceRampa, "300", 1);
    // The offset follows the typed depth: 2 (H − a/2 − s_r / cos α) / tan α.
    const double c = 300 / std::hypot(300.0, 170.0), t = 170.0 / 300;
    scrivi(kSgAltezzaPianerottolo, "30", 1);
    EXPECT_EQ(box(kSgSfalsamentoRampe), rt::format_number(2 * (30 - 8.5 - 16 / c) / t, "0.00"));
    w().OpzSfals.click();
    EXPECT_TRUE(w().TXT_Dati[kSgAltezzaPianerottolo].Locked());
    scrivi(kSgSfalsamentoRampe, "30", 1);
    EXPECT_EQ(box(kSgSfalsamentoRampe), "30");
    EXPECT_EQ(box(kSgAltezzaPianerottolo), rt::format_number(16 / c + 8.5 + 15 * t, "0.00"));
    // Beyond the right end, and before the left one: brought back once the box is left.
    scheda(2);
    dunor().Op_Carichi1.click();
    scrivi(kSgAscissaF2, "900", 2);
    EXPECT_EQ(box(kSgAscissaF2), "540");
    scrivi(kSgAscissaF2, "-5", 2);
    EXPECT_EQ(box(kSgAscissaF2), "5") << "no minus in an abscissa";
    // The left head beam on the column axis only over a cantilever longer than half the column.
    scrivi(kSgLarghezzaPilastroSx, "40", 1);
    scrivi(kSgLuceSbalzoSx, "20", 1);
    EXPECT_FALSE(w().chkPosTestSx.Enabled());
    scrivi(kSgLuceSbalzoSx, "25", 1);
    EXPECT_TRUE(w().chkPosTestSx.Enabled());
    // Enter in box 33 goes round to box 7.
    scrivi(kSgAltezzaTraveTestataSx, "40", 1);
    EXPECT_EQ(w().ActiveControl(), &w().TXT_Dati[kSgLuceRampa]);
}

// Every box under each method, stress mode, load mode and unit system: shown or hidden with its
// caption, locked or open, its unit label; every open box takes "12,5" (and a minus where a
// negative value means something) into the record, a locked one takes no key; an abscissa
// beyond the beam is brought back to its right end.
TEST_F(FinestraScalaG, OgniCasellaPerMetodoModoEUnita) {
    const int schede[kNumCampiScalaG] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                         1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
                                         2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2};
    enum Tipo { kLung, kTens, kSup, kLin, kForza, kMom, kNulla };
    const auto tipo = [](int i) {
        if (i <= 6 || (i >= 54 && i <= 57)) return kTens;
        if (i == 58 || i == 18) return kNulla;
        if (i == 34 || i == 35 || i == 36 || i == 46 || i == 59 || i == 60 || i == 61) return kSup;
        if (i == 47 || (i >= 48 && i <= 53) || i >= 62) return kLin;
        if (i == 37 || i == 39) return kForza;
        if (i == 41 || i == 43) return kMom;
        return kLung;
    };
    const std::set<int> sempre_bloccate = {19, 20, 47, 48, 49, 50, 51, 52, 53, 62, 63, 64, 23};
    const std::set<int> tensioni = {1, 2, 3, 4, 5, 6, 54, 55, 56, 57};
    const std::set<int> carichi = {34, 35, 60, 61};
    const std::set<int> solo_ta = {1, 2, 3, 4, 5}, solo_sl = {6, 54, 55, 56, 57};
    const std::set<int> con_segno = {16, 37, 39, 41, 43};
    // Boxes unlocked by their focus whatever the mode (the automatic flight loads may be
    // overridden by hand).
    const std::set<int> aperte_dal_fuoco = {7, 34, 36, 60};
    for (const char* sistema : {"ST", "SI"}) {
        const bool si = std::string(sistema) == "SI";
        Unita.SistemaUniMis = sistema;
        apri();
        for (int metodo = 0; metodo < 2; ++metodo)
            for (int tens_auto = 0; tens_auto < 2; ++tens_auto)
                for (int car_auto = 0; car_auto < 2; ++car_auto) {
                    (metodo == 1 ? dunor().OpzSL : dunor().OpzTA).click();
                    (tens_auto ? dunor().Op_Tensioni2 : dunor().Op_Tensioni1).click();
                    (car_auto ? dunor().Op_Carichi2 : dunor().Op_Carichi1).click();
                    for (int i = 0; i < kNumCampiScalaG; ++i) {
                        SCOPED_TRACE(std::string(sistema) + " metodo " + std::to_string(metodo) + " tensioni " +
                                     std::to_string(tens_auto) + " carichi " + std::to_string(car_auto) +
                                     " casella " + std::to_string(i));
                        scheda(schede[i]);
                        auto& b = w().TXT_Dati[i];
                        const bool nascosta = metodo == 1 ? solo_ta.count(i) : solo_sl.count(i);
                        EXPECT_EQ(b.Visible(), !nascosta);
                        if (ScalaG::IndiceVoce(i) >= 0) {
                            EXPECT_EQ(w().LB_Voce[ScalaG::IndiceVoce(i)].Visible(), !nascosta);
                        }
                        if (nascosta) continue;
                        const bool bloccata = sempre_bloccate.count(i) || (tens_auto && tensioni.count(i)) ||
                                              (car_auto && carichi.count(i));
                        EXPECT_EQ(b.Locked(), bloccata);
                        const char* attesa[] = {"[cm]",
                                                si ? "[daN/cm²]" : "[kg/cm²]",
                                                si ? "[daN/m²]" : "[kg/m²]",
                                                si ? "[daN/m]" : "[kg/m]",
                                                si ? "[daN]" : "[kg]",
                                                si ? "[daNm]" : "[kgm]",
                                                ""};
                        if (ScalaG::IndiceUnita(i) >= 0) {
                            EXPECT_EQ(w().LB_UniMis[ScalaG::IndiceUnita(i)].Caption(), attesa[tipo(i)]);
                        }
                        if (!b.usable()) continue;
                        if (bloccata && !aperte_dal_fuoco.count(i)) {
                            const std::string prima = box(i);
                            b.SetFocus();
                            w().type("9");
                            EXPECT_EQ(box(i), prima) << "a locked box takes no key";
                            continue;
                        }
                        scrivi(i, "-12,5", schede[i], false);
                        const double atteso = con_segno.count(i) ? -12.5 : 12.5;
                        EXPECT_EQ(box(i), con_segno.count(i) ? "-12,5" : "12,5");
                        EXPECT_EQ(w().dati().Dati[static_cast<std::size_t>(i)], atteso);
                    }
                }
        // The abscissae: beyond the beam, back to its right end once the box is left.
        dunor().Op_Carichi1.click();
        scrivi(kSgLuceSbalzoDx, "50", 1);
        const double fine = w().dati().LuceSbalzoDx + w().dati().LuceComplessiva;
        for (int i : {kSgAscissaF1, kSgAscissaF2, kSgAscissaM1, kSgAscissaM2}) {
            scrivi(i, "9000", 2);
            EXPECT_EQ(box(i), rt::number_text(fine)) << i;
            EXPECT_EQ(w().dati().Dati[static_cast<std::size_t>(i)], fine) << i;
        }
        Modulo.DatiModificati = false;
        dunor().MNU_File_ChiudiMod.click();
    }
}

// Two stairs worked by hand, typed through the window: a flight of 280 rising 153 in 9 steps
// (riser 17, tread 280 / 9, α = atan(153 / 280), the flights' offset from the landing's depth);
// a lightened landing 22 deep, topping 4, joists 12 every 60 (blocks 48), its G1 per m² as the
// joists' ribs, the topping and the blocks over a strip of one spacing.
TEST_F(FinestraScalaG, DueScaleCalcolateAMano) {
    apri();
    scrivi(kSgLuceRampa, "280", 1);
    scrivi(kSgNumGradini, "9", 1);
    scrivi(kSgDislivelloPianerottoli, "153", 1);
    EXPECT_EQ(box(kSgAlzataGradino), "17,00");
    EXPECT_EQ(box(kSgPedataGradino), "31,11");
    const double alfa = std::atan(153.0 / 280);
    EXPECT_NEAR(w().geometria().AngoloRampa, alfa, 1e-12);
    EXPECT_EQ(box(kSgSfalsamentoRampe), rt::format_number(2 * (20 - 8.5 - 16 / std::cos(alfa)) / std::tan(alfa), "0.00"));
    // G1 of the flight: 2500 kg/m³ × (0.16 / cos α + 0.17 / 2).
    EXPECT_EQ(box(kSgCaricoG1Rampa), rt::format_number(2500 * (0.16 / std::cos(alfa) + 0.085), "0.0"));

    w().chkTipoSol.click();
    scrivi(kSgAltezzaPianerottolo, "22", 1);
    scrivi(kSgSpessoreSoletta, "4", 1);
    scrivi(kSgLarghezzaTravetto, "12", 1);
    scrivi(kSgInterasseTravetti, "60", 1);
    EXPECT_EQ(box(kSgLarghezzaPignatte), "48");
    // Over 0.6 m: the rib 0.18 × 0.12 of concrete, the topping 0.6 × 0.04, blocks 0.18 × 0.48
    // at 600 kg/m³; 165.84 kg/m over 0.6 m = 276.4 kg/m².
    const double g1 = (2500 * 0.18 * 0.12 + 2500 * 0.6 * 0.04 + 600 * 0.18 * 0.48) / 0.6;
    EXPECT_NEAR(g1, 276.4, 1e-9);
    EXPECT_EQ(box(kSgCaricoG1Pianerottolo), "276,4");
}

// The automatic loads follow every box they are worked out from, not only the spans: the flight's
// slab alone, and the typed offset alone (the landing's depth derived from it).
TEST_F(FinestraScalaG, ICarichiSeguonoSolettaESfalsamento) {
    apri();
    const double alfa = std::atan(170.0 / 300), c = std::cos(alfa), t = std::tan(alfa);
    // G1 of the flight by hand: 2500 kg/m³ × (s / cos α + a / 2), a = 17 cm.
    for (double s : {20.0, 14.0}) {
        scrivi(kSgSpessoreSolettaRampa, rt::format_number(s, "0"), 1);
        EXPECT_EQ(box(kSgCaricoG1Rampa), rt::format_number(2500 * (s / 100 / c + 0.085), "0.0")) << s;
        EXPECT_EQ(box(kSgSfalsamentoRampe), rt::format_number(2 * (20 - 8.5 - s / c) / t, "0.00")) << s;
    }
    // The typed offset sets the solid landing's depth H = s / cos α + a / 2 + f / 2 · tan α (the
    // box shows it to the hundredth, and the load reads the box), and the landing weighs 2500 × H.
    const auto centesimi = [](double v) { return std::round(v * 100) / 100; };
    w().OpzSfals.click();
    scrivi(kSgSfalsamentoRampe, "40", 1);
    const double h = 14 / c + 8.5 + 20 * t;
    EXPECT_EQ(box(kSgAltezzaPianerottolo), rt::format_number(h, "0.00"));
    EXPECT_EQ(box(kSgCaricoG1Pianerottolo), rt::format_number(2500 * centesimi(h) / 100, "0.0"));
    // The flight's slab with a typed offset moves the landing's depth, and so its load.
    scrivi(kSgSpessoreSolettaRampa, "18", 1);
    const double h2 = 18 / c + 8.5 + 20 * t;
    EXPECT_EQ(box(kSgAltezzaPianerottolo), rt::format_number(h2, "0.00"));
    EXPECT_EQ(box(kSgCaricoG1Pianerottolo), rt::format_number(2500 * centesimi(h2) / 100, "0.0"));
    EXPECT_EQ(box(kSgCaricoG1Rampa), rt::format_number(2500 * (0.18 / c + 0.085), "0.0"));
}

// "Chiudi": the project is untitled again, the module's extension gone, the preview emptied.
TEST_F(FinestraScalaG, Chiudi) {
    dunor().CheckAnte.SetValue(platform::vbChecked);
    apri();
    ASSERT_TRUE(salva("c.scg"));
    w().Chiudi();
    EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
    EXPECT_EQ(Percorsi.EstensioneModulo, "");
}

}  // namespace
}  // namespace dunor
