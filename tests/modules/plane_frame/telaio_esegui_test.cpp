// The plane frame's run as a user makes it, headless: a 3-storey, 2-bay frame typed into the
// pages with beam loads, node moments and storey forces, run by both methods with manual and
// automatic loads, a wind force, a roof, and the storey left without columns. The numbers of a
// good run are checked against the stiffness model of the analysis tests. A portal by the limit
// states: its left column checked at its foot, then failing, and a beam failing in shear, each
// marked in the saved report and announced once. A project whose web-bar option lies past the
// bar table, refused by the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/impostazioni.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/report/cornice_relazione.h"
#include "modules/plane_frame/report/telaio_verifiche_travi_sl.h"
#include "modules/plane_frame/window/telaio.h"
#include "tests/modules/plane_frame/analysis/telaio_prova.h"
#include "tests/modules/plane_frame/telaio_sessione.h"

namespace dunor {
namespace {

constexpr const char* kEseguita = kMessaggioProgettoTelaio;

class EseguiTelaio : public testing::SessioneTelaio {
protected:
    // A load code chosen from the list over its cell, then the cell left.
    void codice(int p, int r, int c, int k) {
        scheda(p + 1);
        platform::Grid& g = w().GridTelaio[p];
        g.SetRow(r);
        g.SetCol(c);
        w().GridTelaio_Click(p);
        w().cmb_Codice.SetListIndex(k - 1);
        g.SetCol(1);
    }
    void esegui() { dunor().BarraStrum.click_button(27); }
    std::string ultimo() { return messaggi().empty() ? std::string() : messaggi().back(); }

    // The defaults with a third storey (beams 30 × 50 with 1800 + 200 kg/m of roof, code 9,
    // columns 30 × 30, 300 high), node moments and storey forces.
    void telaio_di_tre_piani() {
        apri_modulo();
        scrivi(kTpNumImpalcati, "3");
        for (int r : {5, 6}) {
            cella(1, r, 2, "30");
            cella(1, r, 3, "50");
            cella(3, r, 1, "1800");
            cella(3, r, 2, "200");
            codice(3, r, 3, 9);
        }
        for (int r : {7, 8, 9}) {
            cella(2, r, 1, "300");
            cella(2, r, 2, "30");
            cella(2, r, 3, "30");
        }
        w().Check_CarNod.SetValue(platform::vbChecked);
        w().Check_CarOriz.SetValue(platform::vbChecked);
        cella(4, 2, 1, "1500");  // storey 1, line 2
        cella(4, 9, 1, "-800");  // storey 3, line 3
        cella(5, 1, 1, "3000");
        cella(5, 3, 1, "2000");
        codice(5, 3, 2, 10);  // wind on the roof
    }
};

TEST_F(EseguiTelaio, TensioniAmmissibiliComeIlModelloARigidezza) {
    telaio_di_tre_piani();
    dunor().OpzTA.click();
    esegui();
    ASSERT_EQ(ultimo(), kEseguita);
    const RisultatiTelaio& r = w().Risultati();
    ASSERT_TRUE(r.Riuscito);
    // Every load at its characteristic value, the typed permanent loads included.
    const prova_telaio::Riferimento x = prova_telaio::RisolviRiferimento(w().dati(), Materiali.Ecm);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(1000 * r.SpostamentoPiano[i], x.spostamento[i], 0.01) << i;
        for (int j = 1; j <= 3; ++j) {
            EXPECT_NEAR(r.RisultatiRitto[i][j].MomentoPiede, x.ritto[i][j][1], 1) << i << "," << j;
            EXPECT_NEAR(r.RisultatiRitto[i][j].SforzoNormale, x.ritto[i][j][3], 1) << i << "," << j;
        }
        for (int j = 1; j <= 2; ++j) EXPECT_NEAR(r.RisultatiTrave[i][j].MomentoSin, x.trave[i][j][0], 1) << i;
    }
    EXPECT_NEAR(r.Telaio.ForzaOrizzontale[3], 2.0, 1e-12);  // wind whole by allowable stresses
    // The run put nothing into the pages: the typed loads stand.
    EXPECT_EQ(testo(3, 1, 1), "2000");
    EXPECT_EQ(testo(3, 5, 1), "1800");
    EXPECT_EQ(w().dati().CaricoPermTrave[3][1], 1800);
}

TEST_F(EseguiTelaio, StatiLimiteFattoriDelCodice) {
    telaio_di_tre_piani();
    dunor().OpzSL.click();
    esegui();
    ASSERT_EQ(ultimo(), kEseguita);
    const RisultatiTelaio& r = w().Risultati();
    ASSERT_TRUE(r.Riuscito);
    // The limit-state report saved, with the sketch it embeds from "\\Img".
    ASSERT_TRUE(w().UltimaRelazione().Salvata);
    EXPECT_TRUE(w().UltimaRelazione().ImmaginiMancanti.empty());
    EXPECT_TRUE(std::filesystem::exists(lavori() / "Img" / (Percorsi.NomeFileBase + "_Schema.png")));
    EXPECT_TRUE(std::filesystem::exists(lavori() / "Doc" / w().UltimaRelazione().FileRelazione));
    // Wind accompanying, γQ ψ0 F = 1.5 × 0.6 × 2000; a permanent storey force γG F.
    EXPECT_NEAR(1000 * r.Telaio.ForzaOrizzontale[3], 1800, 1e-9);
    EXPECT_NEAR(1000 * r.Telaio.ForzaOrizzontale[1], 3900, 1e-9);
    // The roof's columns weigh 1.3 × 2500 × 3 × 0.3 × 0.3 = 877.5 kg, the roof's ψ0 of 0 aside.
    for (int j = 1; j <= 3; ++j) EXPECT_NEAR(1000 * r.Telaio.PesoPilastro[3][j], 877.5, 1e-9) << j;
    // Roof beams: 1.3 × 1800 + 1.5 × 200; the storey-1 node moment of code 1, 1.3 × 1500.
    EXPECT_NEAR(1000 * r.Telaio.CaricoTotTrave[3][1], 2640, 1e-9);
    EXPECT_NEAR(1000 * r.Telaio.MomentoNodo[1][2], 1950, 1e-9);
    EXPECT_GT(r.CoeffRara, 1 / 1.5);
    EXPECT_LT(r.CoeffRara, 1 / 1.3);
    // The feet carry every factored load.
    double carichi = 0, piedi = 0;
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 2; ++j) carichi += 1000 * r.Telaio.CaricoTotTrave[i][j] * 5;
        for (int j = 1; j <= 3; ++j) carichi += 1000 * r.Telaio.PesoPilastro[i][j];
    }
    for (int j = 1; j <= 3; ++j) piedi += r.RisultatiRitto[1][j].SforzoNormale;
    EXPECT_NEAR(piedi, carichi, 1e-6);
}

// The portal 500 × 350, beam 30 × 50, columns 30 × 30, a variable beam load of 2000 kg/m (3000
// factored) and a permanent storey force `forza` (× 1.3), run by the limit states; the report
// then read back from its file by its toolbar button.
class PortaleTelaioSL : public EseguiTelaio {
protected:
    void portale(const char* carico, const char* forza) {
        apri_modulo();
        scrivi(kTpNumPilastri, "2");
        scrivi(kTpNumImpalcati, "1");
        for (int r : {1, 2}) {
            cella(2, r, 1, "350");
            cella(2, r, 2, "30");
            cella(2, r, 3, "30");
        }
        cella(3, 1, 1, "0");
        cella(3, 1, 2, carico);
        w().Check_CarOriz.SetValue(platform::vbChecked);
        cella(5, 1, 1, forza);
        codice(5, 1, 2, 1);
        dunor().OpzSL.click();
        prima = messaggi().size();
        esegui();
    }
    std::string relazione() {
        dunor().BarraStrum.click_button(30);
        std::string t = w().RTBox.Text();
        dunor().BarraStrum.click_button(30);
        return t;
    }
    long annunci() {
        const std::vector<std::string> m = messaggi();
        return std::count(m.begin() + static_cast<long>(prima), m.end(),
                          std::string("Una o pi\xC3\xB9 verifiche non sono soddisfatte!"));
    }
    std::string rtf(const EsitoRelazione& e) {
        std::ifstream f(lavori() / "Doc" / e.FileRelazione, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
    std::size_t prima = 0;
};

TEST_F(PortaleTelaioSL, IlPilastroSinistroControllatoAlPiede) {
    portale("2000", "4600");
    ASSERT_EQ(ultimo(), kEseguita);
    const RisultatiTelaio& r = w().Risultati();
    ASSERT_TRUE(r.Riuscito);
    // The forces of the portal as the frame gives them (1 %): left N 6526, foot −4314.
    const RisultatoRitto& s = r.RisultatiRitto[1][1];
    EXPECT_NEAR(s.SforzoNormale, 6526, 65);
    EXPECT_NEAR(s.MomentoPiede, -4314, 43);
    // Its bars raised past the 4 ø12 of the axial force alone, and then it passes.
    EXPECT_EQ(s.Ferri, "4\xC3\xB8" "16");
    EXPECT_TRUE(s.Verificato);
    const EsitoRelazione& e = w().UltimaRelazione();
    ASSERT_TRUE(e.Salvata);
    EXPECT_EQ(e.Fallimenti, 0);
    EXPECT_EQ(annunci(), 0);
    // The report as saved: the right column (largest N) at its top, the left one at its foot.
    const std::string t = relazione();
    EXPECT_NE(t.find(" Verifica SLU (ritto 2, piano 1) - testa"), std::string::npos);
    EXPECT_NE(t.find(" Verifica SLU (ritto 1, piano 1) - piede"), std::string::npos);
    // Nothing marked: no bold red line in the file.
    EXPECT_EQ(rtf(e).find("\\cf1 "), std::string::npos);
}

TEST_F(PortaleTelaioSL, IlPilastroSinistroCheNonPassaSegnatoEContato) {
    // A storey force (39 000 kg factored) that no 6 % of bars can take: both columns fail, and
    // the left foot, the end farthest beyond its resistance, is printed besides the right column.
    portale("2000", "30000");
    ASSERT_EQ(ultimo(), kEseguita);
    const RisultatiTelaio& r = w().Risultati();
    ASSERT_TRUE(r.Riuscito);
    const RisultatoRitto& s = r.RisultatiRitto[1][1];
    EXPECT_FALSE(s.Verificato);
    EXPECT_GT(std::abs(s.MomentoPiede), std::abs(s.MomentoUltimo[2]));
    const EsitoRelazione& e = w().UltimaRelazione();
    ASSERT_TRUE(e.Salvata);
    // Each failing column counted (at least its moment line or the segment itself), announced once.
    EXPECT_GE(e.Fallimenti, 2);
    EXPECT_EQ(annunci(), 1);
    const std::string t = relazione();
    const auto i = t.find(" Verifica SLU (ritto 1, piano 1) - piede");
    ASSERT_NE(i, std::string::npos);
    const auto j = t.find("Momento resistente ultimo (M", i);
    ASSERT_NE(j, std::string::npos);
    // In the file the failed line is bold and in the first colour, red.
    const std::string f = rtf(e);
    EXPECT_NE(f.find("\\colortbl ;\\red255\\green0\\blue0;"), std::string::npos);
    const auto k = f.find("Verifica SLU (ritto 1, piano 1) - piede");
    ASSERT_NE(k, std::string::npos);
    EXPECT_EQ(f.find("Momento resistente ultimo (M", k), f.find("\\b\\cf1 Momento resistente ultimo (M", k) + 7);
}

TEST_F(PortaleTelaioSL, UnaTraveCheNonPassaSegnataEContata) {
    // A beam load of 30 000 kg/m factored on 5 m: the end shear of about 75 000 kg beyond the
    // strut's 44 764 kg, which no stirrups mend.
    portale("20000", "100");
    ASSERT_EQ(ultimo(), kEseguita);
    const RisultatiTelaio& r = w().Risultati();
    ASSERT_TRUE(r.Riuscito);
    const SezioneTraveTelaio q = SezioneEstremo(r, r.Progetto.PosTaglioMax);
    ASSERT_TRUE(q.Valida);
    const RisultatoTrave& u = r.RisultatiTrave[q.Piano][q.Campata];
    const double V = std::abs(q.Elemento == 1 ? u.TaglioSin : u.TaglioDes);
    EXPECT_GT(V, u.VRcd[q.Elemento]);
    const EsitoRelazione& e = w().UltimaRelazione();
    ASSERT_TRUE(e.Salvata);
    EXPECT_GE(e.Fallimenti, 1);
    EXPECT_EQ(annunci(), 1);
    const std::string t = relazione();
    const auto i = t.find("Resistenza a taglio bielle di cls compresse (V");
    ASSERT_NE(i, std::string::npos);
    EXPECT_NE(t.find(relazione::ScrittoreRelazione::W(u.VRcd[q.Elemento]), i), std::string::npos);
    const std::string f = rtf(e);
    const auto k = f.find("Resistenza a taglio bielle di cls compresse (V");
    ASSERT_NE(k, std::string::npos);
    EXPECT_EQ(f.rfind("\\b\\cf1 ", k), k - 7);
}

TEST_F(EseguiTelaio, ProgettoColPilastroMancanteELaTraveInSpessore) {
    // The frame above with a flat roof beam 80 × 30 and no storey-2 column on line 3, by both
    // methods: every member with a section is designed, the missing column is shown as nothing.
    telaio_di_tre_piani();
    cella(1, 5, 2, "80");
    cella(1, 5, 3, "30");
    cella(2, 6, 2, "0");
    cella(2, 6, 3, "0");
    for (auto* metodo : {&dunor().OpzTA, &dunor().OpzSL}) {
        metodo->click();
        esegui();
        ASSERT_EQ(ultimo(), kEseguita);
        const RisultatiTelaio& r = w().Risultati();
        ASSERT_TRUE(r.Riuscito);
        EXPECT_EQ(r.Progetto.FerriRitto[2][3], "");
        EXPECT_FALSE(r.RisultatiRitto[2][3].Progettato);
        EXPECT_FALSE(r.Progetto.FerriRitto[2][2].empty());
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 2; ++j) EXPECT_FALSE(r.RisultatiTrave[i][j].FerriInf[3].empty()) << i << j;
        // The flat beam's stirrups carry its whole shear.
        const RisultatoTrave& t = r.RisultatiTrave[3][1];
        const double sigma = metodo == &dunor().OpzSL ? Materiali.Fyd : Materiali.SigmaFeAmm;
        EXPECT_GE(2 * AreaFerro(r.Progetto.DiametroStaffe) / t.PassoStaffe[1] * 0.9 * 27 * sigma, std::abs(t.TaglioSin));
        // The storey without its column line reported whole (the volume without that column).
        if (metodo == &dunor().OpzTA) {
            EXPECT_TRUE(w().UltimaRelazione().Salvata);
        }
    }
}

TEST_F(EseguiTelaio, RelazioneTensioniAmmissibiliSalvataERiaperta) {
    telaio_di_tre_piani();
    dunor().OpzTA.click();
    esegui();
    ASSERT_EQ(ultimo(), kEseguita);
    const EsitoRelazione& e = w().UltimaRelazione();
    ASSERT_TRUE(e.Salvata) << (e.Messaggi.empty() ? "" : e.Messaggi[0]);
    EXPECT_EQ(Percorsi.FileRelazione, e.FileRelazione);
    const std::filesystem::path file = lavori() / "Doc" / e.FileRelazione;
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_FALSE(w().RelazioneNonAggiornata());
    // Shown by its toolbar button: the saved file read into the report box.
    dunor().BarraStrum.click_button(30);
    const std::string t = w().RTBox.Text();
    for (const char* x : {"Tab. 1 - Altezza dei piani", "Tab. 6 - Forze orizzontali sui traversi",
                          "MASSIME SOLLECITAZIONI E ARMATURE NELLE TRAVI", "MASSIME TENSIONI NEI PILASTRI",
                          "Armatura (B450C)\t[kg] ", "Tab. 16 - Armatura nei pilastri"})
        EXPECT_NE(t.find(x), std::string::npos) << x;
    dunor().BarraStrum.click_button(30);
    // A change of the data leaves the report standing for the run, no longer current.
    cella(3, 1, 1, "2100");
    EXPECT_TRUE(w().RelazioneNonAggiornata());

    // A "\Doc" that cannot be written: the report says it is not saved, the run stays.
    std::filesystem::remove_all(lavori() / "Doc");
    { std::ofstream(lavori() / "Doc") << "x"; }
    const std::size_t prima = messaggi().size();
    esegui();
    EXPECT_TRUE(w().Risultati().Riuscito);
    EXPECT_FALSE(w().UltimaRelazione().Salvata);
    EXPECT_TRUE(Percorsi.FileRelazione.empty());
    bool detto = false;
    for (std::size_t k = prima; k < messaggi().size(); ++k) detto = detto || messaggi()[k].rfind("Relazione non salvata: ", 0) == 0;
    EXPECT_TRUE(detto);
    std::filesystem::remove(lavori() / "Doc");
    std::filesystem::create_directories(lavori() / "Doc");
}

TEST_F(EseguiTelaio, UnaRicercaEsauritaNonLasciaRisultati) {
    // A 15 × 17 beam under 45 t/m: no bent-bar diameter reaches its shear. The run stops with
    // the message, and the good run before it is not shown as current.
    telaio_di_tre_piani();
    dunor().OpzTA.click();
    esegui();
    ASSERT_TRUE(w().Risultati().Riuscito);
    cella(1, 1, 2, "15");
    cella(1, 1, 3, "17");
    cella(3, 1, 1, "45000");
    esegui();
    EXPECT_EQ(ultimo(), "Sezione trave 1-2, piano 1 insufficiente: nessun diametro disponibile.");
    EXPECT_FALSE(w().Risultati().Riuscito);
    EXPECT_TRUE(w().Risultati().RisultatiTrave.empty());
}

TEST_F(EseguiTelaio, CarichiAutomaticiIlPesoProprioSullaPagina) {
    telaio_di_tre_piani();
    dunor().OpzTA.click();
    dunor().Op_Carichi2.click();
    // 30 × 50 beams: 375 kg/m in every permanent cell, which the user can no longer type.
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(testo(3, r, 1), "375") << r;
    cella(3, 1, 1, "9");
    EXPECT_EQ(testo(3, 1, 1), "375");
    // A deeper beam weighs more at once.
    cella(1, 1, 3, "60");
    EXPECT_EQ(testo(3, 1, 1), "450");
    esegui();
    ASSERT_EQ(ultimo(), kEseguita);
    EXPECT_NEAR(1000 * w().Risultati().Telaio.CaricoPermTrave[1][1], 450, 1e-9);
    // Back to manual loads: what the page shows is now the permanent load, and it can be typed.
    dunor().Op_Carichi1.click();
    cella(3, 1, 1, "2500");
    EXPECT_EQ(w().dati().CaricoPermTrave[1][1], 2500);
    esegui();
    EXPECT_NEAR(1000 * w().Risultati().Telaio.CaricoPermTrave[1][1], 2500, 1e-9);
}

TEST_F(EseguiTelaio, PianoSenzaPilastriRifiutatoSenzaRisultatiVecchi) {
    telaio_di_tre_piani();
    esegui();
    ASSERT_TRUE(w().Risultati().Riuscito);
    for (int r : {4, 5, 6}) cella(2, r, 2, "0");  // storey 2's columns
    esegui();
    EXPECT_EQ(ultimo(), "Piano 2: nessun pilastro con sezione.\r\n\r\nValore non ammesso.");
    EXPECT_EQ(w().SSTab1.Tab(), 3);
    EXPECT_FALSE(w().Risultati().Riuscito);
}

TEST_F(EseguiTelaio, ValoriNonAmmessiOgnunoColSuoMessaggio) {
    apri_modulo();
    struct Caso {
        int pagina, riga, colonna;
        const char* testo;
        const char* messaggio;
        int scheda;
    } casi[] = {
        {1, 2, 1, "0", "Luce trave 2-3 = 0.\r\n\r\nValore non ammesso.", 2},
        {2, 1, 1, "0", "Luce ritto 1 = 0.\r\n\r\nValore non ammesso.", 3},
        {2, 4, 1, "1000000000", "Luce ritto 2 = 1000000000 (massimo 10000 cm).\r\n\r\nValore non ammesso.", 3},
        {1, 1, 1, "1000000000", "Luce trave 1-2 = 1000000000 (massimo 10000 cm).\r\n\r\nValore non ammesso.", 2},
    };
    for (const Caso& c : casi) {
        const std::string prima = testo(c.pagina, c.riga, c.colonna);
        cella(c.pagina, c.riga, c.colonna, c.testo);
        scheda(0);
        esegui();
        EXPECT_EQ(ultimo(), c.messaggio) << c.testo;
        EXPECT_EQ(w().SSTab1.Tab(), c.scheda) << c.testo;
        EXPECT_FALSE(w().Risultati().Riuscito);
        cella(c.pagina, c.riga, c.colonna, prima);
    }
    // Cover and coefficient: two messages, one after the other, and no run.
    scrivi(kTpCopriferro, "1,5");
    scrivi(kTpCoeffOmog, "0");
    const std::size_t n = messaggi().size();
    esegui();
    ASSERT_EQ(messaggi().size(), n + 2);
    EXPECT_EQ(messaggi()[n], "Copriferro=1,5: Valore non ammesso.\r\nValore minimo: 2");
    EXPECT_EQ(messaggi()[n + 1], "Coeff. omogen.=0: Valore non ammesso.\r\nValore consigliato: 15");
    EXPECT_FALSE(w().Risultati().Riuscito);
}

TEST_F(EseguiTelaio, CampoVuotoNascostoMostratoPerIlMessaggio) {
    apri_modulo();
    dunor().OpzTA.click();
    w().TXT_Dati[kTpFyd].SetText("");  // a limit-state box
    bool visibile = false;
    ui.answer_message([&](const platform::MessageBoxRequest&) {
        visibile = w().TXT_Dati[kTpFyd].Visible();
        return platform::vbOK;
    });
    esegui();
    EXPECT_EQ(ultimo(), "Campo dati vuoto non ammesso!");
    EXPECT_TRUE(visibile);
    EXPECT_FALSE(w().TXT_Dati[kTpFyd].Visible());
    EXPECT_TRUE(w().TXT_Dati[kTpSigmaCAmm].Visible());
    EXPECT_EQ(w().SSTab1.Tab(), 0);
}

// The shipped frame by the limit states with beam loads of 200 and 100 kg/m, saved with the
// module option "Ø minimo armatura di parete" 32 mm (no settings file holds the module's block,
// so the project's options are the run's): no bar of the table (6 … 30 mm) is that thick. The
// run refuses the option by its name with the table's largest and leaves no result; the window
// stays.
TEST_F(EseguiTelaio, DiametroDiPareteDelProgettoOltreLaTabella) {
    apri_modulo();
    const std::filesystem::path progetto = lavori() / "parete-32.tlp";
    std::filesystem::create_directories(lavori());
    std::filesystem::copy_file(std::filesystem::path(DUNOR_FIXTURES_DIR) / "plane_frame" / "telaio-parete-32.tlp", progetto);
    Modulo.DatiModificati = false;
    ui.answer_file_dialog(progetto.string());
    dunor().MNU_File_Apri.click();
    ASSERT_NE(dynamic_cast<TelPia*>(Modulo.FormModulo), nullptr);
    ASSERT_EQ(Percorsi.NomeFile, "parete-32.tlp");
    ASSERT_EQ(w().dati().CaricoPermTrave[1][1], 200);
    std::filesystem::remove(FileConfig());
    ASSERT_EQ(OpzioniModulo.FiMinPar, 32);
    esegui();
    EXPECT_EQ(ultimo(), "\u00D8 minimo armatura di parete=32: Valore non ammesso.\r\nValore massimo: 30");
    EXPECT_FALSE(w().Risultati().Riuscito);
    EXPECT_FALSE(w().TavolaPronta());
}

// A project of the fixtures copied to the work folder (its steel, Fyk on line 20 and fyd on line
// 21, replaced when asked), opened through "Apri" and run.
class ProgettoDaFile : public EseguiTelaio {
protected:
    void apri_ed_esegui(const std::string& fixture, const std::string& fyk = {}, const std::string& fyd = {}) {
        apri_modulo();
        const std::string nome = fyk.empty() ? fixture : "fyk-" + fyk + "-" + fixture;
        const std::filesystem::path progetto = lavori() / nome;
        std::filesystem::create_directories(lavori());
        std::ifstream in(std::filesystem::path(DUNOR_FIXTURES_DIR) / "plane_frame" / fixture, std::ios::binary);
        std::string riga, testo;
        for (int n = 1; std::getline(in, riga); ++n) {
            if (!fyk.empty() && n == 20) riga = fyk;
            if (!fyd.empty() && n == 21) riga = fyd;
            testo += riga + "\n";
        }
        std::ofstream(progetto, std::ios::binary) << testo;
        Modulo.DatiModificati = false;
        ui.answer_file_dialog(progetto.string());
        dunor().MNU_File_Apri.click();
        ASSERT_NE(dynamic_cast<TelPia*>(Modulo.FormModulo), nullptr);
        ASSERT_EQ(Percorsi.NomeFile, nome);
        inizio_ = messaggi().size();
        esegui();
    }
    std::vector<std::string> dal_run() const {
        const std::vector<std::string> m = messaggi();
        return {m.begin() + static_cast<std::ptrdiff_t>(std::min(inizio_, m.size())), m.end()};
    }
    std::size_t inizio_ = 0;
};

// The default frame (two storeys, three column lines of 30 × 40) by the limit states with a
// 500-class steel, Fyk 5100 kg/cm²: it ran to "Sezione del Ritto 2, Piano 2 insufficiente." and
// the same for Piano 1, the central columns' nearly centred force finding no limit state once
// fyd/Es passes εc2, where 4500 and 4800 pass. A stronger steel passes with the same bars.
TEST_F(ProgettoDaFile, AcciaioPiuForteNonIndebolisceIRitti) {
    std::vector<std::string> ferri_4500;
    for (const auto& [fyk, fyd] : {std::pair{"4500", "3913,04"}, std::pair{"4800", "4173,91"}, std::pair{"", ""}}) {
        const std::string nome = *fyk ? fyk : "5100";
        SCOPED_TRACE("Fyk " + nome);
        apri_ed_esegui("telaio-fyk-5100.tlp", fyk, fyd);
        ASSERT_EQ(w().dati().Fyk, std::stod(nome));
        EXPECT_EQ(dal_run(), std::vector<std::string>{kEseguita});
        const RisultatiTelaio& r = w().Risultati();
        ASSERT_TRUE(r.Riuscito);
        EXPECT_EQ(r.Progetto.VerificheNonSoddisfatte, 0);
        std::vector<std::string> ferri;
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 3; ++j) {
                EXPECT_TRUE(r.RisultatiRitto[i][j].Verificato) << "ritto " << j << ", piano " << i;
                ferri.push_back(r.RisultatiRitto[i][j].Ferri);
            }
        if (ferri_4500.empty()) ferri_4500 = ferri;
        EXPECT_EQ(ferri, ferri_4500);
        Modulo.DatiModificati = false;
        dunor().MNU_File_ChiudiMod.click();
    }
}

// A damaged project whose storey-2 central column is 5400 × 3913 cm under 22 000 t, Fyk 8767: it
// was "insufficiente" like the one above, after adding two bars a step up to 6 % of the section
// (173 758 steps, some 3 s). Now it passes with its least bars; only the storey-1 column below
// it, 30 × 4 cm, no deeper than twice its cover, stays insufficient, and its search stops at the
// largest count.
TEST_F(ProgettoDaFile, RittoDi54MetriVerificatoConIFerriMinimi) {
    apri_ed_esegui("telaio-ritto-54-m-fyk-8767.tlp");
    const std::vector<std::string> m = dal_run();
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m.back(), kEseguita);
    EXPECT_EQ(std::count(m.begin(), m.end(), "Sezione del Ritto 2, Piano 1 insufficiente.\r\nAumentare l'altezza."), 1);
    for (const std::string& t : m) EXPECT_EQ(t.find("Piano 2 insufficiente"), std::string::npos) << t;
    const RisultatiTelaio& r = w().Risultati();
    const RisultatoRitto& grande = r.RisultatiRitto[2][2];
    EXPECT_EQ(r.Telaio.BaseRitto[2][2], 54);
    EXPECT_TRUE(grande.Verificato);
    EXPECT_LE(grande.AreaFerri, 0.06 * grande.AreaSezione / 10);  // nowhere near 6 %
    EXPECT_FALSE(r.RisultatiRitto[1][2].Verificato);
}

}  // namespace
}  // namespace dunor
