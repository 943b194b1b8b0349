// The stair's two calculation reports: the bill's concrete against a hand computation, the lines
// and checks of both methods, the seismic tables, the failures that must leave no report, and the
// limit-state report read back through LibreOffice.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "common/materials/materiali.h"
#include "modules/stair_slab/report/scala_relazione.h"
#include "platform/image.h"
#include "runtime/paths.h"
#include "tests/modules/stair_slab/report/scala_prova_relazione.h"
#include "tests/support/pdf_prova.h"

namespace dunor {
namespace {

std::string leggi(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}
int comando(const std::string& cmd, const std::filesystem::path& uscita) {
    return std::system((cmd + " > '" + uscita.string() + "' 2>&1").c_str());
}
int conta(const std::string& s, const std::string& t) {
    int n = 0;
    for (auto p = s.find(t); p != std::string::npos; p = s.find(t, p + 1)) ++n;
    return n;
}

MaterialiCalcolo Materiali() {
    DatiMateriali d;
    d.Rck = 300;
    d.Fyk = 4500;
    d.TipoAcciaio = "B450C";
    d.Copriferro = 2.5;
    d.CoeffOmog = 15;
    d.SigmaFeAmm = 2600;
    d.SigmaCAmm = 97.5;
    return CalcolaMateriali(d);
}

class RelazioneCompleta : public test::RelazioneScala {
protected:
    void SetUp() override {
        RelazioneScala::SetUp();
        c.PercorsoLavori = "C:\\Dunor\\LavoriScalaRelazione";
        c.Intestazione = "Ing. Mario Rossi - via Roma 1";
        c.TestoAcciaio = "B450C";
        c.MaterialiRun = Materiali();
        c.MaterialiRun.WLim1 = 0.4, c.MaterialiRun.WLim2 = 0.3;
        d.ClasseCls = "C25/30";
        d.TipoAcciaio = "B450C";
        lavori = rt::map_path(c.PercorsoLavori);
        std::filesystem::remove_all(lavori);
        std::filesystem::create_directories(lavori / "Doc");
        std::filesystem::create_directories(lavori / "Img");
        platform::Image img(60, 40, 0xFFFFFFFFu);
        for (int x = 0; x < 60; ++x) img.set_pixel(x, 20, 0xFF0000FFu);
        ASSERT_TRUE(img.save_bmp((lavori / "Img" / "scala_CdC.bmp").string()));
    }
    void TearDown() override {
        std::filesystem::remove_all(lavori);
        RelazioneScala::TearDown();
    }
    const RisultatiScala& calcola() {
        run = AnalizzaScala(d, c.MaterialiRun, OpzioniScala{});
        EXPECT_TRUE(run.Riuscito) << run.Messaggio;
        c.Risultati = &run;
        return run;
    }
    EsitoRelazione relazione() {
        test::FinestraRelazioneScala w;
        EsitoRelazione e = CreaFileRTF(w.RTBox, c);
        testo = piatto(w.RTBox.Text());
        return e;
    }
    std::filesystem::path lavori;
    std::string testo;
};

// The bill's concrete of the shipped defaults by hand: tan α = 170/300, the slab along its
// developed length 15 + 120 + 300/cos α + 120 + 15, the two beams below it 0.30 × 0.24, ten
// triangular steps 17 × 30 / 2; no knee correction (the landings exceed H·tan(α/2) = 4.2).
TEST(ComputoScala, IlCalcestruzzoDellaScalaTipoAMano) {
    const DatiScala d = testing::ScalaTipo();
    const double a = std::atan2(170.0, 300.0);
    EXPECT_NEAR(std::cos(a), 0.87002, 5e-6);
    const ComputoScala k = ComputoMaterialiScala(d, a, 0, 25);
    const double atteso = (270 + 300 / std::cos(a)) / 100 * 0.16 + 2 * 0.30 * 0.24 + 10 * 0.5 * 17 * 30 / 10000.0;
    EXPECT_NEAR(atteso, 1.38271, 5e-6);
    EXPECT_NEAR(k.Area, atteso, 1e-9);
    EXPECT_NEAR(k.Volume, 1.65925, 5e-6);
    // The lightened slab deducts its blocks, 12 × 12 × 40 × 25 cm³; a solid one deducts nothing.
    DatiScala j = d;
    j.SolaioAlleggerito = 1;
    j.SpessoreSoletta = 4;
    j.LarghezzaPignatte = 40;
    EXPECT_NEAR(ComputoMaterialiScala(j, a, 12, 25).Volume, 1.65925 - 12 * 0.12 * 0.40 * 0.25, 5e-6);
    EXPECT_NEAR(ComputoMaterialiScala(d, a, 12, 25).Volume, k.Volume, 1e-12);
    // The ratios: 100·P/(2500·V) and P/V; no volume, no ratio.
    EXPECT_NEAR(PercentualeArmaturaScala(120, 1.65925, 2500), 100 * 120 / (2500 * 1.65925), 1e-12);
    EXPECT_NEAR(IncidenzaArmaturaScala(120, 1.65925), 120 / 1.65925, 1e-12);
    EXPECT_TRUE(std::isnan(PercentualeArmaturaScala(120, 0, 2500)));
    EXPECT_TRUE(std::isnan(IncidenzaArmaturaScala(120, 0)));
}

TEST_F(RelazioneCompleta, LaRelazioneAgliStatiLimiteDallInizioAllaFirma) {
    d.AzioneSismica = 1, d.AccelerazioneSpettrale = 0.7, d.PeriodoProprio = 0.05;
    d.CaricoG1Pianerottolo = d.CaricoG1Rampa = 650;
    calcola();
    const EsitoRelazione e = relazione();
    ASSERT_TRUE(e.Salvata) << (e.Messaggi.empty() ? "" : e.Messaggi[0]);
    EXPECT_EQ(e.FileRelazione, "scala.rtf");
    EXPECT_TRUE(std::filesystem::exists(lavori / "Doc" / "scala.rtf"));
    EXPECT_TRUE(e.ImmaginiMancanti.empty());
    // The chapters in order, the code of the grade 4500.
    std::size_t p = 0;
    for (const char* t : {"RELAZIONE DI CALCOLO", "IN C.A.", "Normativa", "(D.M. 17/01/2018)", "Schema statico",
                          "Diagrammi costitutivi dei materiali", "1. DATI GEOMETRICI ED ELASTICI", "Alzata [cm] 17 ",
                          "Analisi pericolosit\xC3\xA0 sismica", "Coefficiente sismico verticale (Sed,v) 0,7000",
                          "Geometria scala", "Combinazioni dei carichi",
                          "Valori caratteristici e di calcolo delle azioni sismiche",
                          "2. CARATTERISTICHE DELLE SOLLECITAZIONI", "3. MASSIME SOLLECITAZIONI E ARMATURE",
                          "Verifiche allo S.L.U.", "Resistenza a taglio del solo cls (VRd)",
                          "Verifica SLE - Deformabilit\xC3\xA0", "Prospetto delle armature", "4. COMPUTO MATERIALI",
                          "Armatura (B450C) [kg] ", "Calcestruzzo (classe ", "Il Tecnico", "( Ing. Mario Rossi )"}) {
        const auto q = testo.find(t, p);
        ASSERT_NE(q, std::string::npos) << t << "\n" << testo.substr(p, 400);
        p = q;
    }
    // Typed seismic values: only the two period lines follow the heading.
    EXPECT_EQ(testo.find("Longitudine"), std::string::npos);
    // The seismic loads by hand: G1 650 × 0.7 = 455; (650 + 150 + 0.6 × 400) × 1.7 = 1768.
    EXPECT_NE(testo.find("Rampa 455 105 168 1768"), std::string::npos) << testo;
    // The tables numbered in sequence.
    int n = 0;
    const std::regex tab("Tab\\. (\\d+) - ");
    for (std::sregex_iterator i(testo.begin(), testo.end(), tab), f; i != f; ++i)
        EXPECT_EQ(std::stoi((*i)[1]), ++n);
    EXPECT_GE(n, 7);
    // The figures of the run's checks.
    const VerificheScala& v = run.Progetto.Verifiche;
    EXPECT_NE(testo.find("Momento resistente ultimo (MRd) [kg\xC2\xB7m] " + relazione::ScrittoreRelazione::W(v.MomentoUltimoPos)),
              std::string::npos);
}

// Fault pinned: the concrete's shear resistance alone decided nothing while the resistances with
// shear bars held, though the slab has none; a shear above VRd must fail its line and warn.
TEST_F(RelazioneCompleta, UnTaglioOltreLaResistenzaDelClsNonPassa) {
    calcola();
    VerificheScala v = run.Progetto.Verifiche;
    v.TaglioSollecitante = 2220, v.TaglioResistenteCls = 2060;
    c.Verifiche = &v;
    const EsitoRelazione e = relazione();
    ASSERT_TRUE(e.Salvata);
    EXPECT_EQ(e.Fallimenti, 1);
    ASSERT_FALSE(e.Messaggi.empty());
    EXPECT_EQ(e.Messaggi.back(), "Una o pi\xC3\xB9 verifiche non sono soddisfatte!");
    EXPECT_NE(testo.find("Resistenza a taglio del solo cls (VRd) [kg] 2060"), std::string::npos);
    EXPECT_NE(testo.find("(VRsd) [kg] ---"), std::string::npos);
    EXPECT_NE(testo.find("(VRcd) [kg] ---"), std::string::npos);
    // The line is bold light red in the file.
    const std::string rtf = leggi(lavori / "Doc" / "scala.rtf");
    const auto q = rtf.find("2060");
    ASSERT_NE(q, std::string::npos);
    const std::string prima = rtf.substr(q > 400 ? q - 400 : 0, 600);
    EXPECT_NE(prima.find("\\b"), std::string::npos) << prima;
    EXPECT_NE(prima.find("\\cf"), std::string::npos) << prima;
    // The shear within VRd passes, and no message follows.
    v.TaglioSollecitante = 2060;
    const EsitoRelazione ok = relazione();
    EXPECT_EQ(ok.Fallimenti, 0);
    EXPECT_TRUE(ok.Messaggi.empty());
}

// A value the checks could not compute prints "n.d." and fails: a NaN compared with its limit
// would have passed.
TEST_F(RelazioneCompleta, UnValoreNonCalcolatoStampaNdEFallisce) {
    calcola();
    VerificheScala v = run.Progetto.Verifiche;
    v.MomentoUltimoPos = std::nan("");
    c.Verifiche = &v;
    const EsitoRelazione e = relazione();
    EXPECT_EQ(e.Fallimenti, 1);
    EXPECT_NE(testo.find("Momento resistente ultimo (MRd) [kg\xC2\xB7m] n.d."), std::string::npos);
}

// Fault pinned: a report that failed left the earlier run's file as the report of these bars.
// A missing picture is named and the report still written; a "\Doc" that cannot be written, or a
// run that failed, leaves no file and says so.
TEST_F(RelazioneCompleta, UnaRelazioneNonScrittaNonLasciaQuellaPrecedente) {
    calcola();
    std::filesystem::remove(lavori / "Img" / "scala_CdC.bmp");
    EsitoRelazione e = relazione();
    ASSERT_TRUE(e.Salvata);
    ASSERT_EQ(e.ImmaginiMancanti.size(), 1u);
    ASSERT_FALSE(e.Messaggi.empty());
    EXPECT_NE(e.Messaggi[0].find("scala_CdC.bmp"), std::string::npos);
    EXPECT_NE(testo.find("4. COMPUTO MATERIALI"), std::string::npos);

    // "\Doc" is a file: nothing can be saved; the earlier report is gone with the message.
    ASSERT_TRUE(std::filesystem::exists(lavori / "Doc" / "scala.rtf"));
    c.NomeFile = "altra.scr", c.NomeFileBase = "altra";
    std::filesystem::remove_all(lavori / "Doc");
    std::ofstream(lavori / "Doc") << "x";
    e = relazione();
    EXPECT_FALSE(e.Salvata);
    EXPECT_TRUE(e.FileRelazione.empty());
    ASSERT_FALSE(e.Messaggi.empty());
    EXPECT_EQ(e.Messaggi.back().rfind("Relazione non completata: impossibile salvare il file", 0), 0u) << e.Messaggi.back();

    // A failed run: no report, the earlier file removed.
    std::filesystem::remove(lavori / "Doc");
    std::filesystem::create_directories(lavori / "Doc");
    c.NomeFile = "scala.scr", c.NomeFileBase = "scala";
    std::ofstream(lavori / "Doc" / "scala.rtf") << "{\\rtf1 vecchia}";
    run.Riuscito = false;
    e = relazione();
    EXPECT_FALSE(e.Salvata);
    EXPECT_TRUE(e.FileRelazione.empty());
    EXPECT_FALSE(std::filesystem::exists(lavori / "Doc" / "scala.rtf"));
    ASSERT_FALSE(e.Messaggi.empty());
    EXPECT_EQ(e.Messaggi.back().rfind("Relazione non completata: ", 0), 0u);
}

// The limit-state lines that change with the data: the code, the heading, the joists, the
// decimals, the units, the signature.
TEST_F(RelazioneCompleta, LeRigheCheCambianoConIDati) {
    d.AlzataGradino = 17.5;
    calcola();
    c.MaterialiRun.Fyk = 4400;
    c.StampaIntest = 0;
    c.Intestazione = "Ing. Rossi";
    relazione();
    EXPECT_NE(testo.find("(D.M. 14/9/2005)"), std::string::npos);
    EXPECT_EQ(testo.find("Committente"), std::string::npos);
    EXPECT_NE(testo.find("Codice di calcolo:"), std::string::npos);
    EXPECT_EQ(testo.find("Interasse Travetti"), std::string::npos);
    EXPECT_NE(testo.find("Alzata [cm] 17,50"), std::string::npos);
    EXPECT_EQ(testo.find("Analisi pericolosit"), std::string::npos);
    EXPECT_EQ(testo.find("Il Tecnico"), std::string::npos);
    EXPECT_EQ(testo.find("Laterizi (H"), std::string::npos);
    EXPECT_NE(testo.find("Resistenza caratteristica cubica (Rck) [kg/cm\xC2\xB2] 300"), std::string::npos);
    c.SistemaUniMis = "SI", c.UMForza = "[daN";
    relazione();
    EXPECT_NE(testo.find("Resistenza caratteristica cubica (Rck) [daN/cm\xC2\xB2] 300"), std::string::npos);
    EXPECT_NE(testo.find("Momento resistente ultimo (MRd) [daN\xC2\xB7m] "), std::string::npos);
}

// Typed inputs print with their own decimals where they have more than the line's format: the
// width 120,25 (once "120,3"), the cover 2,25, the flight's span 300,5 in the geometry table and
// the flight's G1 672,3 in the load table (once "301" and "672"); whole ones print as before.
TEST_F(RelazioneCompleta, IDatiComeDigitati) {
    d.LarghezzaRampa = 120.25;
    d.Copriferro = 2.25;
    d.LuceRampa = 300.5;
    d.LuceComplessiva = d.LuceRampa + d.LucePianerottoloSx + d.LucePianerottoloDx;
    d.CaricoG1Rampa = 672.3;
    d.ModoCarichi = 0;
    calcola();
    relazione();
    for (const char* t : {"Larghezza Rampa [cm] 120,25", "Copriferro [cm] 2,25", "Dislivello Pianerottoli [cm] 170"})
        EXPECT_NE(testo.find(t), std::string::npos) << t;
    EXPECT_NE(testo.find("Rampa 300,5"), std::string::npos);
    EXPECT_NE(testo.find("672,3"), std::string::npos);
    EXPECT_EQ(testo.find("Larghezza Rampa [cm] 120,3"), std::string::npos);
}

// The seismic hazard block with the values of the site dialog, and the strength lines' tab stop
// ten units further left under SI.
TEST_F(RelazioneCompleta, IlBloccoSismicoDelSitoEITabulatoriSI) {
    d.AzioneSismica = 1, d.AccelerazioneSpettrale = 0.3, d.PeriodoProprio = 0.04;
    d.SitoDaDatiSismici = true;
    ScambioSismico& s = d.ValoriSismici;
    s(2) = "12,4964", s(3) = "41,9028", s(7) = "50", s(8) = "SLV  -  PVR=10%", s(12) = "475";
    s(13) = 1.2, s(14) = 1.0, s(19) = 2.06012;
    calcola();
    relazione();
    std::size_t p = testo.find("Analisi pericolosit");
    ASSERT_NE(p, std::string::npos);
    for (const char* t : {"Longitudine [\xC2\xB0] 12,496", "Latitudine [\xC2\xB0] 41,903",
                          "Periodo di riferimento (VR) [anni] 50",
                          "Stato Limite di riferimento (PVR=10%; TR=475 anni) SLV",
                          "Coefficiente di amplificazione stratigrafica (SS) 1,2",
                          "Coefficiente di amplificazione topografica (ST) 1,0",
                          "Accelerazione orizzontale massima (amax) [m/s\xC2\xB2] 2,0601",
                          "Periodo di vibrazione propria della struttura (T1) [s] 0,0400",
                          "Coefficiente sismico verticale (Sed,v) 0,3000"}) {
        const auto q = testo.find(t, p);
        ASSERT_NE(q, std::string::npos) << t << "\n" << testo.substr(p, 700);
        p = q;
    }
    // 500 − 53 and 500 − 63 box units, 567 twips to 40.
    const std::string st = leggi(lavori / "Doc" / "scala.rtf");
    EXPECT_NE(st.find("\\tx6336 Resistenza caratteristica cilindrica"), std::string::npos);
    c.SistemaUniMis = "SI", c.UMForza = "[daN";
    relazione();
    const std::string si = leggi(lavori / "Doc" / "scala.rtf");
    EXPECT_NE(si.find("\\tx6194 Resistenza caratteristica cilindrica"), std::string::npos);
    // An island taken alone hands over no coordinates: none is printed, no 0 in their place.
    s(2) = ValoreSismico(), s(3) = ValoreSismico();
    calcola();
    relazione();
    EXPECT_NE(testo.find("Longitudine [\xC2\xB0] ---"), std::string::npos);
    EXPECT_NE(testo.find("Latitudine [\xC2\xB0] ---"), std::string::npos);
}

// The seismic actions' tables: one without concentrated actions; the forces by stretch (an
// abscissa at 0 is the left landing's, at LuceComplessiva − LucePianerottoloDx the right one's,
// a negative one the left cantilever's, printed from its tip); the rows of the stretches that exist.
TEST_F(RelazioneCompleta, LeTabelleDelleAzioniSismiche) {
    d.AzioneSismica = 1, d.AccelerazioneSpettrale = 0.5;
    calcola();
    relazione();
    EXPECT_NE(testo.find("Valori sismici caratteristici e di calcolo dei carichi distribuiti"), std::string::npos);
    EXPECT_EQ(testo.find("Valori sismici caratteristici e di calcolo delle forze"), std::string::npos);
    EXPECT_EQ(testo.find("Valori sismici caratteristici e di calcolo dei momenti"), std::string::npos);
    // Landings 50 and 50, flight 300: G1 450 × 0.5 = 225, G2 75, Q 400 × 0.5 × 0.6 = 120,
    // (450 + 150 + 240) × 1.5 = 1260.
    EXPECT_NE(testo.find("Pianerottolo sx 225 75 120 1260 Rampa 225 75 120 1260 Pianerottolo dx 225 75 120 1260"),
              std::string::npos);
    d.LuceSbalzoSx = 80;
    d.ForzaF1 = 400, d.AscissaF1 = 0, d.ForzaF2 = -200, d.AscissaF2 = 350;
    d.MomentoM1 = 100, d.AscissaM1 = -30;
    calcola();
    relazione();
    EXPECT_NE(testo.find("sbalzo sx 225 75 120 1260 Pianerottolo sx"), std::string::npos);
    EXPECT_NE(testo.find("[cm] [kg] [kg] Pianerottolo sx 80 200 600 Pianerottolo dx 430 -100 -300"), std::string::npos)
        << testo;
    EXPECT_NE(testo.find("Sbalzo sx 50 50 150"), std::string::npos);
}

// The load tables of both reports as the saved file has them, blanks included: the unit row and
// the rows of values, each padded by its own report's rule (the two reports pad the unit cells and
// the forces differently, the first force's abscissa of the seismic table by a rule of its own);
// the values by hand: limit states with S = 0.5, ψ2 = 0.6 (G1·S, G2·S, Q·S·ψ2,
// (G1 + G2 + ψ2·Q)(1 + S); a force or a couple times S and 1 + S); allowable stresses with the
// seismic 0.4 and 0.33 (Qtot = 1.4·(G1 + G2) + (1 + 0.4·0.33)·Q = 1292.8; a force times 1.4).
TEST_F(RelazioneCompleta, LeTabelleDeiCarichiDelleDueRelazioniCaratterePerCarattere) {
    using Celle = std::vector<std::pair<int, std::string>>;
    const auto riga = [](const char* inizio, const Celle& celle) {
        std::string s = inizio;
        for (const auto& [n, t] : celle) s += std::string(static_cast<std::size_t>(n), ' ') + "\\fs17 " + t + "\\fs18\\cell";
        return s + "\\row";
    };
    const char* unita = "\\pard\\intbl\\keepn\\qc\\b0\\cell";
    const char* valori = "\\pard\\intbl\\qc";
    const std::string m2 = "[kg/m\\u178\\'b2] ", kg = "[kg] ", kgm = "[kg\\u183\\'b7m] ";
    struct Tabella {
        int metodo;
        const char* didascalia;
        std::vector<std::string> righe;
    };
    const std::vector<Tabella> casi = {
        {1, "Valori sismici caratteristici e di calcolo dei carichi distribuiti",
         {riga(unita, {{10, m2}, {10, m2}, {10, m2}, {10, m2}}),
          riga(valori, {{2, "sbalzo sx"}, {13, "225"}, {14, "75"}, {13, "120"}, {12, "1260"}})}},
        {1, "Valori sismici caratteristici e di calcolo delle forze concentrate",
         {riga(unita, {{15, "[cm]"}, {16, kg}, {16, kg}}),
          riga(valori, {{2, "Pianerottolo sx"}, {14, "40"}, {15, " 200"}, {15, " 600"}}),
          riga(valori, {{2, "Pianerottolo dx"}, {16, "390"}, {15, "-100"}, {15, "-300"}})}},
        {1, "Valori sismici caratteristici e di calcolo dei momenti concentrati",
         {riga(unita, {{15, "[cm]"}, {14, kgm}, {14, kgm}}),
          riga(valori, {{2, "Sbalzo sx"}, {17, "10"}, {16, " 50"}, {15, " 150"}})}},
        {0, "Valori caratteristici dei carichi distribuiti",
         {riga(unita, {{9, m2}, {9, m2}, {9, m2}, {9, m2}}),
          riga(valori, {{2, "sbalzo sx"}, {13, "450"}, {13, "150"}, {13, "400"}, {12, "1293"}})}},
        {0, "Valori caratteristici delle forze concentrate",
         {riga(unita, {{15, "[cm]"}, {15, kg}, {15, kg}}),
          riga(valori, {{2, "Pianerottolo sx"}, {17, "40"}, {15, " 400"}, {15, " 560"}}),
          riga(valori, {{2, "Pianerottolo dx"}, {16, "390"}, {15, "-200"}, {15, "-280"}})}},
        {0, "Valori caratteristici dei momenti concentrati",
         {riga(unita, {{15, "[cm]"}, {13, kgm}, {13, kgm}}),
          riga(valori, {{2, "Sbalzo sx"}, {17, "10"}, {15, " 100"}, {15, " 140"}})}},
    };
    d.AzioneSismica = 1, d.AccelerazioneSpettrale = 0.5;
    d.LuceSbalzoSx = 40;
    d.ForzaF1 = 400, d.AscissaF1 = 0, d.ForzaF2 = -200, d.AscissaF2 = 350;
    d.MomentoM1 = 100, d.AscissaM1 = -30;
    for (int metodo : {1, 0}) {
        d.MetodoCalcolo = metodo;
        calcola();
        ASSERT_TRUE(relazione().Salvata);
        const std::string rtf = leggi(lavori / "Doc" / "scala.rtf");
        for (const Tabella& t : casi) {
            if (t.metodo != metodo) continue;
            std::size_t p = rtf.find(std::string(" - ") + t.didascalia + "\\par");
            ASSERT_NE(p, std::string::npos) << t.didascalia;
            for (const std::string& r : t.righe) {
                const auto q = rtf.find(r, p);
                ASSERT_NE(q, std::string::npos) << t.didascalia << "\n" << r << "\n" << rtf.substr(p, 1500);
                p = q;
            }
        }
    }
}

// The cracking lines: a section whose cracking moment exceeds the service moment is not cracked;
// a width equal to its limit passes, one above it fails.
TEST_F(RelazioneCompleta, FessureELimiti) {
    calcola();
    VerificheScala v = run.Progetto.Verifiche;
    v.MomentoFessurazioneQP = run.MomentoQuasiPermanenteMaxAss + 100;
    v.MomentoFessurazioneFr = 0;
    v.AperturaFessureFr = c.MaterialiRun.WLim1;
    c.Verifiche = &v;
    EsitoRelazione e = relazione();
    EXPECT_EQ(e.Fallimenti, 0);
    EXPECT_NE(testo.find(" > " + relazione::ScrittoreRelazione::F(run.MomentoQuasiPermanenteMaxAss, "0.0") +
                         " Trave non fessurata."),
              std::string::npos);
    EXPECT_NE(testo.find("Ampiezza delle fessure (Wm) [mm] 0,40 < 0,4"), std::string::npos);
    v.AperturaFessureFr = 0.41;
    e = relazione();
    EXPECT_EQ(e.Fallimenti, 1);
    EXPECT_NE(testo.find("Ampiezza delle fessure (Wm) [mm] 0,41 > 0,4"), std::string::npos);
}

// The lightened stair: joists in chapter 1, the blocks counted and deducted in chapter 4.
TEST_F(RelazioneCompleta, IlSolaioAlleggeritoContaILaterizi) {
    d.SolaioAlleggerito = 1;
    d.AltezzaSolaio = 20, d.SpessoreSoletta = 4, d.LarghezzaPignatte = 40, d.LarghezzaTravetto = 13.33;
    d.InterasseTravetti = 53.33;
    calcola();
    c.NumLaterizi = 30.5;
    relazione();
    EXPECT_NE(testo.find("Interasse Travetti [cm] 53,3"), std::string::npos);
    EXPECT_NE(testo.find("3. MASSIME SOLLECITAZIONI E ARMATURE (per un travetto)"), std::string::npos);
    EXPECT_NE(testo.find("Laterizi (H = 16) [n.] 30,5"), std::string::npos);
    const ComputoScala k = ComputoMaterialiScala(run.Calcolo.dati, run.Progetto.AngoloRampa, 30.5, 25);
    EXPECT_NE(testo.find("[m\xC2\xB3] " + relazione::ScrittoreRelazione::F(k.Volume, "0.00")), std::string::npos);
    c.NumLaterizi = 30;
    relazione();
    EXPECT_NE(testo.find("Laterizi (H = 16) [n.] 30 "), std::string::npos);
}

// The allowable-stress report: its method, the combination, its load table, the two stress
// checks (a stress equal to its allowable one passes), the bill and one message for any failures.
TEST_F(RelazioneCompleta, LaRelazioneAlleTensioniAmmissibili) {
    d.MetodoCalcolo = 0;
    d.SigmaCAmm = 97.5, d.SigmaFeAmm = 2600;
    d.ForzaF2 = -300, d.AscissaF2 = 0;
    d.LucePianerottoloSx = 0;
    calcola();
    VerificheScala v = run.Progetto.Verifiche;
    v.SigmaCPos = v.SigmaCNeg = 97.5;
    v.SigmaFePos = 1000, v.SigmaFeNeg = 1200;
    c.Verifiche = &v;
    EsitoRelazione e = relazione();
    ASSERT_TRUE(e.Salvata);
    EXPECT_EQ(e.Fallimenti, 0);
    std::size_t p = 0;
    for (const std::string& t : std::vector<std::string>{"Metodo di calcolo e verifica: Tensioni Ammissibili", "D.M.96", "Schema statico:",
          "Tensione ammissibile del cls (\xCF\x83" "c,amm) [kg/cm\xC2\xB2] 97,5", "Combinazioni di carico", "Qtot = G1 + G2 + Qacc",
          "Geometria scala", "Carichi distribuiti", "Valori caratteristici delle forze concentrate",
          "Pianerottolo sx 0 -300 -300", "2. CARATTERISTICHE DELLE SOLLECITAZIONI",
          "Tensione massima nel cls (X=" + std::to_string(v.AscissaMomentoMaxPos) + ") [kg/cm\xC2\xB2] 97,5",
          "Tensione massima nel ferro (X=" + std::to_string(v.AscissaMomentoMaxNeg) + ") [kg/cm\xC2\xB2] 1200,0",
          "4. COMPUTO MATERIALI", "Calcestruzzo (", "Il Tecnico"}) {
        const auto q = testo.find(t, p);
        ASSERT_NE(q, std::string::npos) << t << "\n" << testo.substr(p + 500, 600);
        p = q;
    }
    EXPECT_EQ(testo.find("Verifiche allo S.L.U."), std::string::npos);
    EXPECT_EQ(testo.find("Valori caratteristici delle forze concentrate"),
              testo.rfind("Valori caratteristici delle forze concentrate"));
    // Both over their allowable stresses: one message.
    v.SigmaCPos = 98, v.SigmaFeNeg = 2700;
    e = relazione();
    EXPECT_EQ(e.Fallimenti, 2);
    ASSERT_EQ(e.Messaggi.size(), 1u);
    EXPECT_EQ(e.Messaggi[0], "Una o pi\xC3\xB9 verifiche non sono soddisfatte!");
}

// The limit-state report as the user reads it: LibreOffice lays the saved file out, the text
// comes back from the PDF with its headings, its tables in sequence and the failing value; the
// load picture is in it.
TEST_F(RelazioneCompleta, IlPdfDellaRelazione) {
    d.AzioneSismica = 1, d.AccelerazioneSpettrale = 0.25;
    d.ForzaF1 = 500, d.AscissaF1 = 120;
    d.LarghezzaRampa = 120.25;  // a typed width with its two decimals, read back from the page
    calcola();
    VerificheScala v = run.Progetto.Verifiche;
    v.TaglioSollecitante = 2220, v.TaglioResistenteCls = 2060;
    c.Verifiche = &v;
    ASSERT_TRUE(relazione().Salvata);
    const std::filesystem::path doc = lavori / "Doc", rtf = doc / "scala.rtf";
    const dunor::testing::ConversionePdf conversione = dunor::testing::converti_in_pdf(rtf, doc);
    ASSERT_TRUE(conversione) << conversione.uscita;
    ASSERT_EQ(comando("pdftotext '" + (doc / "scala.pdf").string() + "' -", doc / "testo.txt"), 0);
    const std::string pdf = test::RelazioneScala::piatto(leggi(doc / "testo.txt"));
    std::size_t p = 0;
    for (const char* t : {"RELAZIONE DI CALCOLO", "1. DATI GEOMETRICI ED ELASTICI", "Tab. 1 - Geometria",
                          "Valori sismici caratteristici e di calcolo delle forze concentrate",
                          "3. MASSIME SOLLECITAZIONI E ARMATURE", "2060", "4. COMPUTO MATERIALI"}) {
        const auto q = pdf.find(t, p);
        ASSERT_NE(q, std::string::npos) << t << "\n" << pdf.substr(p, 500);
        p = q;
    }
    EXPECT_EQ(pdf.find("Una o pi"), std::string::npos);
    EXPECT_NE(pdf.find("120,25"), std::string::npos);
    ASSERT_EQ(comando("pdfimages -list '" + (doc / "scala.pdf").string() + "'", doc / "immagini.txt"), 0);
    EXPECT_GE(conta(leggi(doc / "immagini.txt"), "image"), 1) << leggi(doc / "immagini.txt");
}

}  // namespace
}  // namespace dunor
