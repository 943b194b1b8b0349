// The knee-beam stair's allowable-stress report on a run: the chapters in order with the values of
// the records they name, the stresses checked by hand, each stress above its limit marked where
// it is printed and counted there alone, the step's area to two decimals, the failures that must
// leave no report looking current; then the saved file read back through LibreOffice.
#include <cmath>
#include <regex>
#include <vector>

#include "modules/stair_knee_beam/analysis/scalag_materiali.h"
#include "modules/stair_knee_beam/report/scalag_relazione_ta.h"
#include "runtime/format.h"
#include "tests/modules/stair_knee_beam/report/scalag_prova_relazione.h"
#include "tests/support/pdf_prova.h"

namespace dunor {
namespace {

using test::comando;
using test::conta;
using test::leggi;

class RelazioneTASGTest : public test::RelazioneSG {
protected:
    // The fixture's stair by allowable stresses, its allowable stresses the boxes' (Rck 300).
    const RisultatiScalaG& esegui_ta(int VincoliMf = 1, int VincoliMt = 0) {
        d.MetodoCalcolo = 0;
        DatiMateriali dm;
        dm.Rck = 300, dm.Fyk = 4500, dm.TipoAcciaio = "B450C", dm.Copriferro = 3, dm.CoeffOmog = 15;
        dm.ClasseCls = "C25/30";
        dm.SigmaCAmm = d.SigmaCAmm, dm.SigmaFeAmm = d.SigmaFeAmm, dm.TauC0 = d.TauC0, dm.TauC1 = d.TauC1;
        dm.TauTorsione = d.TauTorsione;
        m = CalcolaMateriali(dm);
        c.MaterialiRun = m;
        return esegui(VincoliMf, VincoliMt);
    }
    RelazioneTASG relazione_ta() {
        test::FinestraRelazioneSG w;
        RelazioneTASG e = CreaFileRTF_TA_SG(w.RTBox, c);
        testo = test::piatto(w.RTBox.Text());
        return e;
    }
    // The index of pure red in the saved file's colour table.
    static std::string rosso(const std::string& s) {
        std::smatch mt;
        if (!std::regex_search(s, mt, std::regex("\\\\colortbl ?;[^}]*"))) return "?";
        const std::string tab = mt.str();
        int indice = 0;
        for (std::size_t a = tab.find(';'); a != std::string::npos; a = tab.find(';', a + 1)) {
            ++indice;
            if (tab.compare(a + 1, 22, "\\red255\\green0\\blue0;") == 0) return "\\cf" + std::to_string(indice);
        }
        return "?";
    }
    static std::string F(double v, const char* f) { return rt::format_number(v, f); }
};

TEST_F(RelazioneTASGTest, ChaptersInOrderWithTheRecordsValues) {
    esegui_ta(1, 0);
    c.TestoAcciaio = "B450C";
    const RelazioneTASG e = relazione_ta();
    ASSERT_TRUE(e.Esito.Salvata) << (e.Esito.Messaggi.empty() ? "" : e.Esito.Messaggi[0]);
    EXPECT_EQ(e.Esito.FileRelazione, "Scala.v1.rtf");
    const ProgettoScalaG& p = r.Progetto;
    const SezioniGinocchioScalaG& sz = p.SezioniGinocchio;
    std::size_t q = 0;
    for (const std::string& t : std::vector<std::string>{
             "RELAZIONE DI CALCOLO", "SCALA CON TRAVE A GINOCCHIO IN C.A.",
             "(Metodo di calcolo e verifica: Tensioni Ammissibili)", "Schema statico:", "di trave incastrata agli estremi",
             "1. DATI GEOMETRICI ED ELASTICI", "Larghezza Rampa [cm] 120", "Alzata [cm] " + F(d.AlzataGradino, "0.0"),
             "Copriferro [cm] 3", "Classe del calcestruzzo C25/30",
             "Resistenza caratteristica cubica (Rck) [kg/cm\xC2\xB2] 300",
             "Tensione ammissibile del cls (\xCF\x83" "c amm) [kg/cm\xC2\xB2] 97,5", "Tensione tang. minima da taglio (\xCF\x84" "C0) [kg/cm\xC2\xB2] 6",
             "Tensione tang. massima da taglio (\xCF\x84" "C1) [kg/cm\xC2\xB2] 18,3",
             "Tensione tang. da taglio e torsione (\xCF\x84" "C2) [kg/cm\xC2\xB2] " + relazione::ScrittoreRelazione::W(m.TauTorsione),
             "Tipo di acciaio B450C", "Tensione ammissibile dell'acciaio (\xCF\x83" "f amm) [kg/cm\xC2\xB2] 2600",
             "Coeff. di omogeneizzazione 15", "Tab. 1 - Geometria e Carichi sulla Scala", "TRAVE A GINOCCHIO",
             "Tab. 2 - Geometria e carichi sulla trave a ginocchio", "Tab. 3 - Forze concentrate", "TRAVI DI TESTATA",
             "Tab. 5 - Geometria e carichi sulle travi di testata", "PIANEROTTOLO", "Tab. 6 - Geometria e carichi sul pianerottolo",
             "GRADINO A SBALZO", "Tab. 7 - Geometria e carichi sul gradino", "2. TRAVE A GINOCCHIO",
             "CARATTERISTICHE DELLE SOLLECITAZIONI", "Tab. 8 - ", "SOLLECITAZIONI MASSIME E VERIFICHE",
             "Tab. 9 - Massime sollecitazioni e armature", "Descrizione sezioni:", "Rif. 1 --> " + sz.Descrizione[0],
             "Rif. 8 --> " + sz.Descrizione[7], "Abbassamento massimo [mm] " + F(p.Flessione.AbbassamentoMassimo, "0.0"),
             "Armatura di ripartizione soletta " + p.Ripartizione.ArmRipartizione, "PROSPETTO ARMATURE",
             "Tab. 10 - Prospetto armature", "3. TRAVE DI TESTATA SX (Riposo)",
             "Momento massimo positivo [kg\xC2\xB7m] " + F(p.TestataSx.MomentoCampata, "0.0"),
             "Armatura inferiore [cm\xC2\xB2] " + F(p.TestataSx.AreaInf, "0.0") + " (" + p.TestataSx.ArmInf + ")",
             "Armatura di parete", "Tensione massima nel cls", "4. TRAVE DI TESTATA DX (Arrivo)", "Incremento armatura di parete",
             "5. PIANEROTTOLO A SOLETTA PIENA (fascia di un metro)", "[cm\xC2\xB2/m] ",
             "Tensione massima nel'acciaio [kg/cm\xC2\xB2] " + F(p.Pianerottolo.SigmaF, "0.0"), "Armatura di ripartizione",
             "6. GRADINO A SBALZO", "Armatura necessaria [cm\xC2\xB2] " + F(p.Gradino.AreaFerriGradino, "0.0"),
             "Armatura effettiva [cm\xC2\xB2] ", "Tensione tangenziale [kg/cm\xC2\xB2] " + F(p.Gradino.TauGradino, "0.0"),
             "7. COMPUTO MATERIALI (per 2 rampe e 2 pianerottoli)", "Lista Ferri Longitudinali Trave Ginocchio",
             "Calcestruzzo (Rck=C25/30) [m\xC2\xB3] " + F(e.Computo.Volume, "0.00"), "Il Tecnico", "( Ing. Mario Rossi )"}) {
        const auto a = testo.find(t, q);
        ASSERT_NE(a, std::string::npos) << t << "\n" << testo.substr(q, 400);
        q = a;
    }
    for (std::size_t i = 0; i < e.Tabelle.size(); ++i)
        EXPECT_EQ(e.Tabelle[i].Didascalia.rfind("Tab. " + std::to_string(i + 1) + " - ", 0), 0u) << e.Tabelle[i].Didascalia;
    // The report shows its own method's checks only.
    for (const char* sl : {"Verifica S.L.U.", "comb. rara", "Ampiezza delle fessure", "Stati Limite"})
        EXPECT_EQ(testo.find(sl), std::string::npos) << sl;
    // A default stair within its limits: no verdict.
    EXPECT_EQ(e.Esito.Fallimenti, 0);
    EXPECT_TRUE(e.Esito.Messaggi.empty()) << e.Esito.Messaggi[0];
}

// The allowable stresses from Rck by the code's rules, and the stresses of two sections as a
// cracked rectangle by hand: b x²/2 = n As (d − x) − n As' (x − c), σc = M x / I,
// σs = n M (d − x) / I; τ = V / (0.9 d b) plus the torsion's 100 |T| ψ / (b² h) with
// ψ = 10 (h² + b²) / (3 h²). The table's row prints the same values.
TEST_F(RelazioneTASGTest, StressesByHandAndAllowableStressesFromRck) {
    // D.M. 14/02/1992: σc = 60 + (Rck − 150)/4, τc0 = 4 + (Rck − 150)/75, τc1 = 14 + (Rck − 150)/35.
    const std::array<double, 4> t = TensioniAutomaticheScalaG(300);
    EXPECT_NEAR(t[0], 60 + 150.0 / 4, 1e-9);
    EXPECT_NEAR(t[1], 4 + 150.0 / 75, 1e-9);
    EXPECT_NEAR(t[2], std::trunc(100 * (14 + 150.0 / 35)) / 100, 1e-9);
    EXPECT_NEAR(t[2], 18.28, 1e-9);

    esegui_ta(1, 0);
    const SezioniGinocchioScalaG& sz = r.Progetto.SezioniGinocchio;
    const double b = d.BaseTraveGinocchio, h = d.AltezzaTraveGinocchio, cf = d.Copriferro, dd = h - cf, n = 15;
    // The section of the largest moment and the one of the largest shear.
    std::size_t qm = 0, qv = 0;
    for (std::size_t k = 0; k < 8; ++k) {
        if (std::fabs(sz.Momento[k]) > std::fabs(sz.Momento[qm])) qm = k;
        if (std::fabs(sz.Taglio[k]) > std::fabs(sz.Taglio[qv])) qv = k;
    }
    ASSERT_NE(qm, qv);
    for (std::size_t k : {qm, qv}) {
        const double M = sz.Momento[k], V = sz.Taglio[k], T = sz.Torsione[k];
        const double As = M < 0 ? sz.AfSup[k] : sz.AfInf[k], As1 = M < 0 ? sz.AfInf[k] : sz.AfSup[k];
        // b x²/2 + n (As + As') x − n (As d + As' c) = 0
        const double A = b / 2, B = n * (As + As1), C = -n * (As * dd + As1 * cf);
        const double x = (-B + std::sqrt(B * B - 4 * A * C)) / (2 * A);
        const double I = b * x * x * x / 3 + n * As * (dd - x) * (dd - x) + n * As1 * (x - cf) * (x - cf);
        const double sc = 100 * std::fabs(M) * x / I, ss = n * 100 * std::fabs(M) * (dd - x) / I;
        const double psi = 10 * (h * h + b * b) / (3 * h * h);
        const double tau = std::fabs(V) / (0.9 * dd * b) + 100 * std::fabs(T) * psi / (b * b * h);
        const auto& ta = sz.RisultatiTA[k];
        EXPECT_NEAR(ta[kTASigmaC], sc, 0.005 * sc + 0.05) << k + 1;
        EXPECT_NEAR(ta[kTASigmaF], ss, 0.005 * ss + 0.5) << k + 1;
        EXPECT_NEAR(ta[kTATau], tau, 0.005 * tau + 0.01) << k + 1;
    }
    const RelazioneTASG e = relazione_ta();
    ASSERT_TRUE(e.Esito.Salvata);
    // The section's row carries its stresses as its record holds them.
    const TableCells& T = e.Massime.Celle;
    bool trovata = false;
    for (int row = 3; row <= T.rows(); ++row) {
        const auto& ta = sz.RisultatiTA[qm];
        if (T(7, row).find(" " + F(ta[kTASigmaC], "0.0") + "}") != std::string::npos &&
            T(8, row).find(" " + F(ta[kTASigmaF], "0") + "}") != std::string::npos &&
            T(9, row).find(" " + F(ta[kTATau], "0.0") + "}") != std::string::npos)
            trovata = true;
    }
    EXPECT_TRUE(trovata);
}

// The grouped table of maximum stresses: equal neighbours one row, a later equal section named in
// the first one's label; sections with the same actions but other bars stay apart (their
// stresses differ). A stress above its limit is bold red in its own cell only, counted once
// there, and a value equal to its limit passes.
TEST_F(RelazioneTASGTest, MaximumStressesGroupedAndJudgedInTheirCells) {
    SezioniGinocchioScalaG sz;
    for (int i = 0; i < 8; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        sz.Numero[k] = i + 1, sz.Ascissa[k] = 50.0 * i;
        sz.Momento[k] = 1000 + 100.0 * i, sz.Taglio[k] = 2000, sz.Torsione[k] = 0;
        sz.AfInf[k] = 6.03, sz.AfSup[k] = 2.26;
        sz.RisultatiTA[k] = {50, 1500, 3, 0, 0, 0};
    }
    // 2 and 3 equal (one row "2-3"); 6 equal to 2 but not a neighbour: its own row; 8 has the
    // actions of 7 but more steel: apart.
    for (std::size_t k : {2u, 5u}) sz.Momento[k] = sz.Momento[1];
    sz.Momento[7] = sz.Momento[6], sz.AfInf[7] = 8.04;
    const LimitiTASG l{85, 2600, 8};
    sz.RisultatiTA[3][kTASigmaC] = 98;    // fails
    sz.RisultatiTA[4][kTASigmaC] = 85;    // equal: passes
    sz.RisultatiTA[4][kTASigmaF] = 2601;  // fails
    sz.RisultatiTA[6][kTATau] = 8;        // equal: passes
    const SollecitazioniMaxTASG t = TabellaSollecitazioniMaxTASG(sz, l, false, "[kg");
    ASSERT_EQ(t.Celle.rows(), 2 + 7);
    const std::vector<std::string> rif{"1", "2-3-6", "4", "5", "6", "7", "8"};
    for (int row = 3; row <= t.Celle.rows(); ++row)
        EXPECT_NE(t.Celle(10, row).find(" " + rif[static_cast<std::size_t>(row - 3)] + "}"), std::string::npos)
            << row << " " << t.Celle(10, row);
    ASSERT_EQ(t.Fallite.size(), 2u);
    EXPECT_EQ(t.Fallite[0].Riga, 5);
    EXPECT_EQ(t.Fallite[0].Colonna, 7);
    EXPECT_EQ(t.Fallite[1].Riga, 6);
    EXPECT_EQ(t.Fallite[1].Colonna, 8);
    int rossi = 0;
    for (int row = 3; row <= t.Celle.rows(); ++row)
        for (int col = 1; col <= 10; ++col) rossi += t.Celle(col, row).find("\\cf6") != std::string::npos;
    EXPECT_EQ(rossi, 2);
    EXPECT_EQ(t.Celle(7, 5), "{\\f1\\fs18\\b\\cf6 98,0}" + std::to_string(8 - (4 + 4) % 5));
    EXPECT_EQ(t.Celle(7, 6).find("\\cf6"), std::string::npos);

    // Eight equal sections in abscissa order: one row 1-2-…-8.
    for (std::size_t k = 0; k < 8; ++k) sz.Momento[k] = 500, sz.AfInf[k] = 6.03;
    const SollecitazioniMaxTASG u = TabellaSollecitazioniMaxTASG(sz, l, false, "[kg");
    ASSERT_EQ(u.Celle.rows(), 3);
    EXPECT_NE(u.Celle(10, 3).find(" 1-2-3-4-5-6-7-8}"), std::string::npos);
}

// Fault pinned: a section's stress above its limit raised the verdict while its row in the table
// was printed plain. Now the one failing cell is red, the verdict counts it once, and a second
// failure elsewhere (the left head beam's concrete) marks only its own line.
TEST_F(RelazioneTASGTest, TheVerdictComesFromTheMarkedValues) {
    esegui_ta(1, 0);
    SezioniGinocchioScalaG sz = r.Progetto.SezioniGinocchio;
    const std::size_t k = static_cast<std::size_t>(sz.Numero[3] - 1);
    sz.RisultatiTA[k][kTASigmaC] = 98;
    c.Sezioni = &sz;
    RelazioneTASG e = relazione_ta();
    ASSERT_TRUE(e.Esito.Salvata);
    EXPECT_EQ(e.Esito.Fallimenti, 1);
    ASSERT_EQ(e.Esito.Messaggi.size(), 1u);
    EXPECT_EQ(e.Esito.Messaggi[0], "Una o pi\xC3\xB9 verifiche non sono soddisfatte!");
    std::string s = leggi(rtf());
    std::string cf = rosso(s);
    EXPECT_EQ(conta(s, cf + " "), 1) << cf;
    EXPECT_EQ(s.find(cf + " 98,0"), s.find(cf + " ")) << s.substr(s.find(cf + " "), 80);

    // The left head beam's concrete alone: that line red, the lines after it black.
    c.Sezioni = nullptr;
    RisultatiScalaG x = r;
    x.Progetto.TestataSx.SigmaCCampata = m.SigmaCAmm + 0.5;
    x.Progetto.TestataSx.SigmaCAppoggio = 0;
    x.Progetto.TestataDx.SigmaCCampata = x.Progetto.TestataDx.SigmaCAppoggio = m.SigmaCAmm;  // equal: passes
    c.Risultati = &x;
    e = relazione_ta();
    ASSERT_TRUE(e.Esito.Salvata);
    EXPECT_EQ(e.Esito.Fallimenti, 1);
    int fallite = 0;
    for (const ElementoTASG& el : e.Elementi.Elementi)
        for (const LineaTASG& l : el.Linee) fallite += l.Fallita;
    EXPECT_EQ(fallite, 1);
    s = leggi(rtf());
    cf = rosso(s);
    ASSERT_EQ(conta(s, cf + " "), 1) << cf;
    const auto a = s.find(cf + " "), fine = s.find("\\cf0", a);
    ASSERT_NE(fine, std::string::npos);
    const std::string rosso_testo = s.substr(a, fine - a);
    EXPECT_NE(rosso_testo.find("Tensione massima nel cls"), std::string::npos) << rosso_testo;
    EXPECT_EQ(rosso_testo.find("acciaio"), std::string::npos) << rosso_testo;
}

// Fault pinned: the step's effective area was printed as a whole number (2 for two bars of 10,
// 1,57 cm²). Two decimals now, and a bar string without its diameter sign ends the report with
// its reason and no file.
TEST_F(RelazioneTASGTest, StepAreaToTwoDecimalsAndABarStringWithoutDiameter) {
    esegui_ta();
    RisultatiScalaG x = r;
    c.Risultati = &x;
    for (const auto& [barre, area] : std::vector<std::pair<std::string, std::string>>{{"2\xC3\xB8" "10", "1,57"},
                                                                                     {"2\xC3\xB8" "12", "2,26"}}) {
        x.Progetto.Gradino.ArmGradino = barre;
        const RelazioneTASG e = relazione_ta();
        ASSERT_TRUE(e.Esito.Salvata) << barre;
        EXPECT_NE(testo.find("Armatura effettiva [cm\xC2\xB2] " + area + " (" + barre + ")"), std::string::npos) << barre;
    }
    ASSERT_TRUE(std::filesystem::exists(rtf()));
    x.Progetto.Gradino.ArmGradino = "2x10";
    const RelazioneTASG e = relazione_ta();
    EXPECT_FALSE(e.Esito.Salvata);
    EXPECT_FALSE(std::filesystem::exists(rtf()));
    EXPECT_TRUE(e.Esito.FileRelazione.empty());
    ASSERT_FALSE(e.Esito.Messaggi.empty());
    EXPECT_EQ(e.Esito.Messaggi.back().rfind("La relazione non \xC3\xA8 stata creata: ", 0), 0u) << e.Esito.Messaggi.back();
    EXPECT_NE(e.Esito.Messaggi.back().find("2x10"), std::string::npos);
}

// The report's name and the signature: no point in the name (a new project) gives "Senza
// Nome.rtf"; the name line is the heading up to its dash, in brackets; a limit-state run or a
// read-only "\Doc" leaves no report looking current and says why; a missing picture is named.
TEST_F(RelazioneTASGTest, NameSignatureAndBadInput) {
    esegui_ta();
    c.NomeFile = "Senza Nome", c.NomeFileBase = "Senza Nome";
    RelazioneTASG e = relazione_ta();
    ASSERT_TRUE(e.Esito.Salvata);
    EXPECT_EQ(e.Esito.FileRelazione, "Senza Nome.rtf");
    EXPECT_TRUE(std::filesystem::exists(lavori / "Doc" / "Senza Nome.rtf"));
    // The picture of "Senza Nome" is not there: named, the report saved all the same.
    ASSERT_EQ(e.Esito.Messaggi.size(), 1u);
    EXPECT_NE(e.Esito.Messaggi[0].find("Senza Nome_CdC.bmp"), std::string::npos);

    c.NomeFile = "Scala.v1.scg", c.NomeFileBase = "Scala.v1";
    // A hyphen inside the name stays in it: the name ends at the first " - ".
    c.Intestazione = "Ing. Anna Dell-Acqua - via Roma 1";
    e = relazione_ta();
    ASSERT_TRUE(e.Esito.Salvata);
    EXPECT_NE(testo.find("Il Tecnico ( Ing. Anna Dell-Acqua )"), std::string::npos);
    c.Intestazione = "Nessun trattino";
    e = relazione_ta();
    ASSERT_TRUE(e.Esito.Salvata);
    EXPECT_EQ(testo.find("Il Tecnico"), std::string::npos);

    // A "\Doc" that cannot be written to (a file where the folder should be): nothing saved,
    // the cause said.
    std::filesystem::remove_all(lavori / "Doc");
    {
        std::ofstream file(lavori / "Doc");
    }
    e = relazione_ta();
    std::filesystem::remove(lavori / "Doc");
    std::filesystem::create_directories(lavori / "Doc");
    EXPECT_FALSE(e.Esito.Salvata);
    EXPECT_TRUE(e.Esito.FileRelazione.empty());
    ASSERT_FALSE(e.Esito.Messaggi.empty());
    EXPECT_NE(e.Esito.Messaggi.back().find("impossibile salvare il file"), std::string::npos) << e.Esito.Messaggi.back();

    // A limit-state run has no allowable-stress report.
    d.MetodoCalcolo = 1;
    esegui();
    e = relazione_ta();
    EXPECT_FALSE(e.Esito.Salvata);
    EXPECT_FALSE(std::filesystem::exists(rtf()));
}

// Chapter 1's tables: the rows that exist, a negative force with its sign on its cantilever, the
// end torques by VincoliMt (the landings' two limit behaviours or their mean), a lightened
// landing's torques per joist.
TEST_F(RelazioneTASGTest, ChapterOneTablesAndTheEndTorques) {
    DatiTabelleTASG x;
    x.G.LuceSbalzoSx = 0, x.G.LucePianerottoloSx = 120, x.G.LuceRampa = 300, x.G.LucePianerottoloDx = 120;
    x.G.LuceSbalzoDx = 80, x.G.AltezzaPianerottolo = 20, x.G.SpessoreSolettaRampa = 16, x.G.LarghezzaRampa = 120;
    x.G.BaseTraveGinocchio = 30, x.G.AltezzaTraveGinocchio = 50, x.G.LarghezzaTrombino = 20;
    x.G.InerziaGinocchio = 0.3 * 0.125 / 12;
    x.Q.G1Pianerottolo = 500, x.Q.G2Pianerottolo = 150, x.Q.Variabile = 400;
    x.Q.LuceComplessiva = 540;
    x.Q.ForzaF1 = -300, x.Q.AscissaF1 = -50, x.Q.ForzaF2 = 200, x.Q.AscissaF2 = 570;
    x.Q.MomEstremoPianerottolo = 250, x.Q.InterasseTravetti = 50;
    TabellaCarichiSG s = TabellaScalaTASG(x);
    EXPECT_EQ(s.Didascalia, " - Geometria e Carichi sulla Scala");
    ASSERT_EQ(s.Celle.rows(), 2 + 4);  // left landing, flight, right landing, right cantilever
    EXPECT_EQ(s.Celle(1, 3), "{\\f1\\fs16\\b Pianerottolo sx}2");
    EXPECT_EQ(s.Celle(1, 6), "{\\f1\\fs16\\b Sbalzo dx}2");
    // The permanent load is all of it, G1 + G2.
    EXPECT_EQ(s.Celle(5, 3), "{\\f1\\fs18 650,0}" + std::to_string(11 - 5 % 3));
    EXPECT_EQ(s.Celle(4, 4), "{\\f1\\fs18 " + rt::format_number(InerziaTabellaSG(120, 16), "0") + "}" +
                                 std::to_string(9 - static_cast<int>(rt::format_number(InerziaTabellaSG(120, 16), "0").size()) % 4));
    const std::vector<TabellaCarichiSG> g = TabelleGinocchioTASG(x);
    ASSERT_EQ(g.size(), 2u);  // no couples: no table for them
    ASSERT_EQ(g[0].Celle.rows(), 5);
    EXPECT_EQ(g[1].Didascalia, " - Forze concentrate");
    ASSERT_EQ(g[1].Celle.rows(), 4);
    EXPECT_EQ(g[1].Celle(1, 3), "{\\f1\\fs16\\b Sbalzo sx}2");
    EXPECT_EQ(g[1].Celle(2, 3), "{\\f1\\fs18 -50}" + std::to_string(26 - (3 + 1) % 3));
    EXPECT_EQ(g[1].Celle(3, 3), "{\\f1\\fs18 -300}" + std::to_string(27 - (4 + 2) % 4));
    EXPECT_EQ(g[1].Celle(1, 4), "{\\f1\\fs16\\b Sbalzo dx}2");
    EXPECT_EQ(g[1].Celle(2, 4), "{\\f1\\fs18 30}" + std::to_string(26 - (2 + 1) % 3));
    // Solid landing per metre, lightened per joist (spacing × torque / 100).
    EXPECT_EQ(TabellaPianerottoloTASG(x).Celle(5, 3), "{\\f1\\fs18  250}" + std::to_string(13 - (4 + 2) % 4));
    x.Q.SolaioAlleggerito = 1;
    const TabellaCarichiSG pl = TabellaPianerottoloTASG(x);
    EXPECT_EQ(pl.Celle.columns(), 9);
    EXPECT_EQ(pl.Celle(8, 3), "{\\f1\\fs18  125}" + std::to_string(7 - (4 + 2) % 4));
    EXPECT_EQ(pl.Celle(9, 3), "{\\f1\\fs18 -125}" + std::to_string(7 - (4 + 2) % 4));

    // Head beams: the span across both flights and the well, the end torques with both signs.
    x.G.BaseTraveTestataSx = 30, x.G.AltezzaTraveTestataSx = 40, x.CaricoTestataSx = 420;
    x.Q.MomEstremoTestataSx = 612;
    const TabellaCarichiSG th = TabellaTestateTASG(x);
    ASSERT_EQ(th.Celle.rows(), 4);
    EXPECT_EQ(th.Celle(2, 3), "{\\f1\\fs18 290}" + std::to_string(9 - (3 + 1) % 3));
    EXPECT_EQ(th.Celle(5, 3), "{\\f1\\fs18 160000}" + std::to_string(7 - 6 % 4));
    EXPECT_EQ(th.Celle(6, 3), "{\\f1\\fs18 420}" + std::to_string(9 - (3 + 1) % 3));
    EXPECT_EQ(th.Celle(7, 3), "{\\f1\\fs18  612}" + std::to_string(6 - (4 + 1) % 3));
    EXPECT_EQ(th.Celle(8, 3), "{\\f1\\fs18 -612}" + std::to_string(6 - (4 + 1) % 3));
    // The step: its cantilever from the knee beam's axis, the load square to it.
    x.CaricoGradino = 187.4, x.AltezzaUtileGradino = 27.8;
    const TabellaCarichiSG tg = TabellaGradinoTASG(x);
    EXPECT_EQ(tg.Celle(1, 3), "{\\f1\\fs18 135}" + std::to_string(15 - (3 + 2) % 3));
    EXPECT_EQ(tg.Celle(4, 3), "{\\f1\\fs18 27,8}" + std::to_string(16 - (4 + 2) % 4));
    EXPECT_EQ(tg.Celle(5, 3), "{\\f1\\fs18 187}" + std::to_string(15 - (3 + 2) % 4));

    // The end torques printed are the ones of VincoliMt's model, each as the arrays give it.
    for (int vmt : {0, 1}) {
        esegui_ta(1, vmt);
        const RelazioneTASG e = relazione_ta();
        ASSERT_TRUE(e.Esito.Salvata);
        const TorsioneGinocchioScalaG& t = r.Progetto.Torsione;
        const ScalaGCalcolo& k = r.Calcolo;
        const auto at = [](const std::vector<double>& v, double i) { return v.at(static_cast<std::size_t>(std::lround(i))); };
        const double sx = vmt == 1 ? (t.EstremoSxDaPianerottolo == 1 ? at(t.TorsioneFlessSx, 0) : at(t.TorsioneFlessRampa, 0))
                                   : at(t.TorsioneMediaRampa, 0);
        const double gs = vmt == 1 ? at(t.TorsioneRigidaRampa, 0) : at(t.TorsioneMediaSx, k.LuceSbalzoSx + k.LucePianerottoloSx);
        const double gd = std::fabs(vmt == 1 ? at(t.TorsioneRigidaRampa, k.LuceRampa) : at(t.TorsioneMediaDx, 0));
        EXPECT_NEAR(e.Momenti.TestataSx, sx, 1e-9) << vmt;
        EXPECT_NEAR(e.Momenti.Pianerottolo, std::max(gs, gd), 1e-9) << vmt;
        const auto tt = std::find_if(e.Tabelle.begin(), e.Tabelle.end(),
                                     [](const TabellaScrittaSG& q) { return q.Didascalia.find("travi di testata") != std::string::npos; });
        ASSERT_NE(tt, e.Tabelle.end());
        EXPECT_EQ(tt->Celle(7, 3).rfind("{\\f1\\fs18 " + rt::format_number(sx, " 0;-0") + "}", 0), 0u) << tt->Celle(7, 3);
    }
}

// The saved file as the user opens it: LibreOffice turns it into a PDF, whose text holds the
// seven chapters in order, the tables' headings and values and, with one failed stress, the
// verdict's cause in red; the load-scheme picture is in it.
TEST_F(RelazioneTASGTest, ReadBackThroughLibreOffice) {
    esegui_ta();
    SezioniGinocchioScalaG sz = r.Progetto.SezioniGinocchio;
    const std::size_t k = static_cast<std::size_t>(sz.Numero[0] - 1);
    sz.RisultatiTA[k][kTASigmaF] = 2734;
    c.Sezioni = &sz;
    const RelazioneTASG e = relazione_ta();
    ASSERT_TRUE(e.Esito.Salvata);
    const std::filesystem::path uscita = lavori / "pdf";
    const std::filesystem::path log = lavori / "lo.txt";
    const dunor::testing::ConversionePdf conversione = dunor::testing::converti_in_pdf(rtf(), uscita);
    ASSERT_TRUE(conversione) << conversione.uscita;
    const std::filesystem::path pdf = uscita / "Scala.v1.pdf", txt = uscita / "Scala.v1.txt";
    ASSERT_EQ(comando("pdftotext -layout '" + pdf.string() + "' '" + txt.string() + "'", log), 0) << leggi(log);
    const std::string t = test::piatto(leggi(txt));
    std::size_t q = 0;
    for (const char* s : {"RELAZIONE DI CALCOLO", "Tensioni Ammissibili", "1. DATI GEOMETRICI ED ELASTICI",
                          "Geometria e Carichi sulla Scala", "Tratto", "Rampa", "CARATTERISTICHE DELLE SOLLECITAZIONI",
                          "Massime sollecitazioni e armature", "Ascissa", "Rif.", "Descrizione sezioni:",
                          "PROSPETTO ARMATURE", "3. TRAVE DI TESTATA SX (Riposo)", "4. TRAVE DI TESTATA DX (Arrivo)",
                          "5. PIANEROTTOLO A SOLETTA PIENA", "6. GRADINO A SBALZO", "7. COMPUTO MATERIALI",
                          "Il Tecnico"}) {
        const auto a = t.find(s, q);
        ASSERT_NE(a, std::string::npos) << s << "\n" << t.substr(q, 600);
        q = a;
    }
    // The failed steel stress is in the table (the text of a table may come out of order).
    EXPECT_NE(t.find(" 2734 "), std::string::npos);
    if (std::system("command -v pdfimages > /dev/null 2>&1") == 0) {
        ASSERT_EQ(comando("pdfimages -list '" + pdf.string() + "'", log), 0);
        const std::string l = leggi(log);
        // The header and at least one picture row (the load scheme, 60 × 40).
        EXPECT_NE(l.find("   60    40"), std::string::npos) << l;
    }
    EXPECT_EQ(conta(e.Esito.Messaggi.empty() ? "" : e.Esito.Messaggi.back(), "Una o pi"), 1);
}

}  // namespace
}  // namespace dunor
