// The inverted beam's report tables and report from records filled by hand: rows and labels
// along the members, unit factors, design loads, stirrup lookups, the bill against sums made
// here, the checks' lines and marks, the quantities, the missing picture and the failed save.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

#include "tests/modules/inverted_beam/report/relazione_rov_prova.h"

namespace dunor::test {
namespace {

const TabelleTraveRov::Scritta& tabella(const TabelleTraveRov& t, const std::string& didascalia) {
    for (const auto& s : t.Scritte)
        if (s.Didascalia.find(didascalia) != std::string::npos) return s;
    ADD_FAILURE() << "no table " << didascalia;
    return t.Scritte.front();
}
// The text of a cell, its group's opening and blank count taken off.
std::string testo(const std::string& cella) {
    const auto sp = cella.find(' '), chiusa = cella.rfind('}');
    if (cella.empty() || cella[0] != '{' || sp == std::string::npos || chiusa == std::string::npos) return cella;
    return cella.substr(sp + 1, chiusa - sp - 1);
}

TEST_F(RelazioneRov, TablesFollowTheMembersAndTheirSections) {
    struct Caso {
        int n;
        double sbalzo;
        int ns;
        int righe_geometria, righe_sollecitazioni;
        const char* riga4;
    };
    for (const Caso k : {Caso{2, 0, 4, 5, 2 + 2 * 6, "1"}, Caso{3, 0, 10, 6, 2 + 3 * 12, "1"},
                         Caso{2, 100, 4, 6, 2 + 2 * 6 + 4, "sb.sx"}, Caso{2, 0, 2, 5, 2 + 2 * 4, "1"}}) {
        SCOPED_TRACE(k.n * 1000 + k.sbalzo + k.ns);
        riempi(k.n, k.sbalzo, k.ns, true);
        // Numeric names lose their leading zeros in the span labels.
        for (int j = 1; j <= k.n + 1; ++j) r.Trave.NomeAppoggio[z(j)] = "0" + std::to_string(j);
        FinestraRelazioneRov f;
        TabelleTraveRov t(f.RTBox, c);
        t.TabellaGeometria_SL();
        t.TabellaSollecitazioni();
        const auto& g = tabella(t, "Geometria e Peso Proprio");
        EXPECT_EQ(g.Righe, k.righe_geometria);
        EXPECT_EQ(g.Colonne, 10);
        EXPECT_EQ(testo(g.Celle(1, 4)), k.riga4);
        EXPECT_EQ(g.Celle(10, 3), "\r");
        const auto& s = tabella(t, "Sollecitazioni e deformazioni");
        ASSERT_EQ(s.Righe, k.righe_sollecitazioni);
        // The internal-force rows are the analysis' report set, section by section.
        int riga = 3;
        for (int i = k.sbalzo > 0 ? 0 : 1; i <= k.n; ++i) {
            const std::string etichetta = testo(s.Celle(6, riga++));
            EXPECT_EQ(etichetta, i == 0 ? "Sbalzo sx" : "Campata " + std::to_string(i) + "-" + std::to_string(i + 1));
            const int sezioni = i == 0 ? 2 : k.ns;
            for (int q = 0; q <= sezioni; ++q, ++riga) {
                EXPECT_EQ(testo(s.Celle(2, riga)), n(r.MomentiSezioni[z(i)][z(q)], " 0.0;-0.0"));
                EXPECT_EQ(testo(s.Celle(3, riga)), n(r.TagliSezioni[z(i)][z(q)], " 0.0;-0.0"));
                EXPECT_EQ(testo(s.Celle(4, riga)), n(r.PressioniSezioni[z(i)][z(q)] / 10, " 0.00;-0.00"));
                EXPECT_EQ(testo(s.Celle(5, riga)), n(100 * r.CedimentiSezioni[z(i)][z(q)], "0.00"));
            }
        }
        // Row 4 of the geometry: the member's sizes in cm and its self weight, design value beside.
        const int i0 = k.sbalzo > 0 ? 0 : 1;
        EXPECT_EQ(testo(g.Celle(2, 4)), n(k.sbalzo > 0 ? k.sbalzo : 500, "0"));
        EXPECT_EQ(testo(g.Celle(4, 4)), "140");
        EXPECT_EQ(testo(g.Celle(7, 4)), n(0.0321456, "0.000000"));
        EXPECT_EQ(testo(g.Celle(8, 4)), "\"T\"");
        EXPECT_EQ(testo(g.Celle(10, 4)), n(1.3 * r.Trave.PesoProprio[z(i0)], "0"));
    }
}

TEST_F(RelazioneRov, ColumnLoadsInTheirUnitsAndDesignValues) {
    c.SistemaUniMis = "SI";
    c.UMForza = "[daN";
    r.Trave.CaricoG1Pilastro[1] = 500;
    FinestraRelazioneRov f;
    TabelleTraveRov t(f.RTBox, c);
    t.TabellaScaricoPilastri(1);
    t.TabellaScaricoPilastri(2);
    t.TabellaSollecitazioni();
    const auto& k = t.Scritte[0];
    EXPECT_EQ(k.Didascalia, "Tab. 1 - Azioni al piede dei pilastri - Valori caratteristici");
    EXPECT_EQ(k.Celle(2, 4), "{\\f1\\fs17  5,0}13");
    EXPECT_EQ(k.Celle(2, 2), "{\\f1\\fs17 [kN]}14");
    EXPECT_EQ(k.Celle(5, 2), "{\\f1\\fs17 [kN\\'b7m]}12");
    EXPECT_EQ(testo(k.Celle(1, 5)), "P02");
    const auto& d = t.Scritte[1];
    EXPECT_EQ(d.Didascalia, "Tab. 2 - Azioni al piede dei pilastri - Valori di calcolo");
    // Column 2's variable load is of category 1: it and the moment take G1's factor.
    EXPECT_EQ(testo(d.Celle(4, 5)), n(30020 * 10 / 1000.0 * 1.3, " 0.0;-0.0"));
    EXPECT_EQ(testo(d.Celle(5, 5)), n(-1500 * 10 / 1000.0 * 1.3, " 0.0;-0.0"));
    EXPECT_EQ(testo(d.Celle(4, 4)), n(30010 * 10 / 1000.0 * 1.5, " 0.0;-0.0"));
    EXPECT_EQ(testo(d.Celle(2, 6)), n(53000 * 10 / 1000.0 * 1.3, " 0.0;-0.0"));
    const auto& s = t.Scritte[2];
    EXPECT_EQ(s.Celle(2, 2), "{\\f1\\fs17 [kN\\'b7m]}7");
    EXPECT_EQ(testo(s.Celle(2, 4)), n(10 * r.MomentiSezioni[1][0], " 0.0;-0.0"));
}

TEST_F(RelazioneRov, ReinforcementSummaryReadsTextsAndTheColumnFaces) {
    riempi(2, 100, 4, true);
    FinestraRelazioneRov f;
    TabelleTraveRov t(f.RTBox, c);
    t.ProspettoArmature();
    const auto& p = tabella(t, "Armatura in campata");
    ASSERT_EQ(p.Righe, 4);
    EXPECT_EQ(testo(p.Celle(1, 2)), "Sbalzo sx");
    for (int k : {2, 3, 4, 5}) EXPECT_EQ(p.Celle(k, 2), "{\\f1\\fs17  - }11") << k;  // the left cantilever's
    EXPECT_EQ(testo(p.Celle(2, 3)), rtf_escape("3" + kFi + "16"));
    EXPECT_EQ(p.Celle(2, 4), "{\\f1\\fs17  - }11");  // span 2 without bottom bars
    EXPECT_EQ(testo(p.Celle(5, 3)), rtf_escape("12" + kFi + "12"));
    // The faces: span 1 starts at its column's axis 180 + 20; its right face is at 680 − 20, the
    // stirrup texts 10 cm further right on the editor's abscissa.
    a.SezioniVerifica.TestoStaffeX(210) = kFi + "8/10";
    a.SezioniVerifica.TestoStaffeX(670) = kFi + "12/20";
    a.SezioniVerifica.TestoStaffeX(1170) = "";
    FinestraRelazioneRov g;
    TabelleTraveRov u(g.RTBox, c);
    u.ProspettoArmature();
    const auto& q = tabella(u, "Armatura in campata");
    EXPECT_EQ(testo(q.Celle(6, 3)), rtf_escape(kFi + "8/10\""));
    EXPECT_EQ(testo(q.Celle(7, 3)), rtf_escape(kFi + "12/20\""));
    EXPECT_EQ(q.Celle(7, 4), "{\\f1\\fs17  - }8");
    const auto& ap = tabella(u, "Armatura sugli appoggi");
    EXPECT_EQ(ap.Righe, 4);
    EXPECT_EQ(testo(ap.Celle(2, 3)), rtf_escape("3" + kFi + "20"));
    EXPECT_EQ(testo(ap.Celle(2, 2)), " - ");
    EXPECT_EQ(t.NumTabella, 2);
}

TEST_F(RelazioneRov, BillOfBarsAgainstSumsMadeHere) {
    // Masses n·π(φ/10)²/4·L·0.007845; the side bars stand on both faces.
    const auto massa = [](int conta, int d, double L) { return conta * M_PI * d * d / 400.0 * L * 0.007845; };
    FinestraRelazioneRov f;
    TabelleTraveRov t(f.RTBox, c);
    t.ComputoMateriali();
    const auto& l = tabella(t, "Lista Ferri Longitudinali");
    ASSERT_EQ(l.Righe, 4);
    EXPECT_EQ(testo(l.Celle(4, 4)), "4");
    EXPECT_EQ(testo(l.Celle(5, 4)), n(40.0, "0.00"));
    EXPECT_EQ(testo(l.Celle(6, 4)), n(massa(4, 12, 1000), "0.00"));
    EXPECT_EQ(testo(l.Celle(6, 2)), n(massa(3, 16, 1050), "0.00"));
    const auto& tl = tabella(t, "Totali Longitudinali");
    ASSERT_EQ(tl.Righe, 3);
    EXPECT_EQ(testo(tl.Celle(1, 2)), "\\'d816");
    EXPECT_EQ(testo(tl.Celle(3, 2)), n(std::round(massa(3, 16, 1050) * 100) / 100 + std::round(massa(4, 16, 1050) * 100) / 100, "0.00"));
    const auto& s = tabella(t, "Lista Staffe");
    EXPECT_EQ(testo(s.Celle(1, 2)), "Pos. 4");
    EXPECT_EQ(testo(s.Celle(3, 2)), n((200 + 125) * 4 / 2.0, "0"));
    EXPECT_EQ(testo(s.Celle(6, 3)), n(massa(20, 10, 650), "0.00"));
    EXPECT_EQ(t.NumTabella, 4);

    // Twelve bars, two of them printing 1.00 kg whose sum would print 2.01: the stirrups follow
    // as Pos. 13 and the totals add what is printed.
    for (int i = 1; i <= 12; ++i) ferro(i, "dir_sup", 1, i <= 2 ? 10 : 8, i <= 2 ? 163 : 300);
    a.NumFerri = 12;
    FinestraRelazioneRov g;
    TabelleTraveRov u(g.RTBox, c);
    u.ComputoMateriali();
    EXPECT_EQ(testo(tabella(u, "Lista Ferri").Celle(6, 2)), n(1.0, "0.00"));
    ASSERT_GT(massa(2, 10, 163), 2.005);
    EXPECT_EQ(testo(tabella(u, "Totali Longitudinali").Celle(3, 2)), n(2.0, "0.00"));
    EXPECT_EQ(testo(tabella(u, "Lista Staffe").Celle(1, 2)), "Pos. 13");

    // No bars, no blocks: the heading rows only.
    a.NumFerri = a.NumStaffe = 0;
    FinestraRelazioneRov h;
    TabelleTraveRov w(h.RTBox, c);
    w.ComputoMateriali();
    for (const auto& x : w.Scritte) EXPECT_EQ(x.Righe, 1) << x.Didascalia;
}

std::string relazione(FinestraRelazioneRov& f, const ContestoRelazioneRov& c, EsitoRelazione* esito = nullptr) {
    const EsitoRelazione e = CreaFileRTF(f.RTBox, c);
    if (esito) *esito = e;
    return f.RTBox.Text();
}
bool ha(const std::string& s, const std::string& x) { return s.find(x) != std::string::npos; }

TEST_F(RelazioneRov, LimitStateReportLinesAndQuantities) {
    FinestraRelazioneRov f;
    EsitoRelazione e;
    const std::string s = relazione(f, c, &e);
    EXPECT_TRUE(e.Salvata);
    EXPECT_EQ(e.FileRelazione, "Trave.a.rtf");
    EXPECT_EQ(e.Fallimenti, 0);
    EXPECT_TRUE(e.Messaggi.empty());
    for (int k = 1; k <= 10; ++k) EXPECT_TRUE(ha(s, "Tab. " + std::to_string(k) + " - ")) << k;
    EXPECT_FALSE(ha(s, "Tab. 11"));
    for (const std::string& x :
         {std::string("Committente: \tComune di Prova"), std::string("(D.M. 17/01/2018)"),
          std::string("trave elastica su suolo elastico alla Winkler."), std::string("TRAVE ROVESCIA\r\n"),
          "Momento massimo positivo (appoggio P02)\t[t\xC2\xB7m] " + n(35.5, "0.00"),
          "Momento resistente ultimo (MRd)\t[t\xC2\xB7m] " + n(41.2345, "0.00"),
          "Asse neutro (x/d = " + n(12.3 / 76, "0.00") + " < " + n(0.45, "0.00") + ")\t[cm] " + n(12.3, "0.0"),
          "Taglio massimo (appoggio P02)\t[t] " + n(48.5, "0.00"),
          "Armatura staffe a 4 bracci\t[cm\xC2\xB2/m] " + n(10.47, "0.00") + " (" + kFi + "10/15 cm)",
          "Armatura ferri di parete\t[cm\xC2\xB2] " + n(4.52, "0.0") + " (6+6" + kFi + "12)",
          std::string("Trave non fessurata."),
          "Abbassamento max per comb. rara (cam. 2)\t[mm] " + n(7.4 * 0.75, "0.0"),
          "Tensione massima nel terreno (cam. 2) (\xCF\x83t max)\t[kg/cm\xC2\xB2] " + n(1.85, "0.00") + " < 3\r",
          std::string("Armatura (B450C)\t[kg] 812"), "Calcestruzzo (classe C25/30)\t[m\xC2\xB3] " + n(6.2, "0.00"),
          "Magrone (sottofondazione)\t[m\xC2\xB3] " + n(10.2 * 1.6 * 0.1, "0.00"),
          "Percentuale di armatura in peso\t[%] " + n(100 * 812 / (6.2 * 2500), "0.00"),
          "Incidenza peso armatura sul volume cls\t[kg/m\xC2\xB3] " + n(812 / 6.2, "0.00"),
          std::string("( Studio Tecnico )"), std::string("PROSPETTO ARMATURE")})
        EXPECT_TRUE(ha(s, x)) << x;
    EXPECT_TRUE(std::filesystem::exists(lavori / "Doc" / "Trave.a.rtf"));
}

// Inputs are printed as typed: a soil limit of 2,125 kg/cm² was "2,1" beside a pressure of 1,85,
// a cover of 4,25 cm "4,3", a subgrade constant of 2,125 "2,13".
TEST_F(RelazioneRov, InputsArePrintedAsTyped) {
    r.Parametri.CaricoLimite = 2.125;
    r.Parametri.Copriferro = 4.25;
    r.Parametri.CostanteElastica = 2.125;
    FinestraRelazioneRov f;
    const std::string s = relazione(f, c);
    for (const std::string& x :
         {"Tensione massima nel terreno (cam. 2) (\xCF\x83t max)\t[kg/cm\xC2\xB2] " + n(1.85, "0.00") + " < 2,125",
          std::string("Copriferro\t[cm] 4,25"), std::string("Costante di sottofondo del terreno\t[kg/cm\xC2\xB3] 2,125")})
        EXPECT_TRUE(ha(s, x)) << x;
}

TEST_F(RelazioneRov, BlocksAndLabelsFollowTheResults) {
    struct Caso {
        const char* posizione;
        const char* sl;
        const char* ta;
    };
    riempi(3, 100, 4, true);
    for (const Caso k : {Caso{"0,1", "(sb. sx)", "(sbalzo sin.)"}, Caso{"4,2", "(sb. dx)", "(sbalzo des.)"},
                         Caso{"3,7", "(cam. 3)", "(campata 3)"}}) {
        r.PosizioneCedimentoMax = k.posizione;
        for (int metodo : {1, 0}) {
            r.Parametri.MetodoCalcolo = metodo;
            FinestraRelazioneRov f;
            const std::string s = relazione(f, c);
            const std::string L = metodo == 1 ? k.sl : k.ta;
            EXPECT_TRUE(ha(s, "Tensione massima nel terreno " + L)) << L;
            EXPECT_TRUE(ha(s, metodo == 1 ? "Abbassamento max per comb. rara " + L : "Abbassamento massimo " + L)) << L;
        }
    }
    // No positive moment: block A is left out by limit states, written by allowable stresses;
    // no column moment: block D is left out. The left side bars print halved.
    r.MomentoMaxPositivo = 0;
    r.MomentoMaxAppoggi = 0;
    r.AppoggioTaglioMax = 1;
    v.ApertQPPositivo = 0;
    r.Parametri.MetodoCalcolo = 1;
    FinestraRelazioneRov f;
    const std::string sl = relazione(f, c);
    EXPECT_FALSE(ha(sl, "Momento massimo positivo"));
    EXPECT_TRUE(ha(sl, " Verifica allo S.L.U.\r\nMomento massimo negativo (campata 2)"));
    EXPECT_FALSE(ha(sl, "sez. appoggio"));
    EXPECT_TRUE(ha(sl, "Verifica SLE (sez. campata 2) - Fessurazione"));
    EXPECT_TRUE(ha(sl, n(4.52, "0.0") + " (2+2" + kFi + "12)"));
    EXPECT_TRUE(ha(sl, "[cm\xC2\xB2/m] " + n(20.94, "0.00")));
    r.AreaPareteMax = 0;
    r.Parametri.MetodoCalcolo = 0;
    FinestraRelazioneRov g;
    const std::string ta = relazione(g, c);
    EXPECT_TRUE(ha(ta, "Momento massimo positivo (appoggio P02)"));
    EXPECT_TRUE(ha(ta, "TRAVE ROVESCIA (Metodo di calcolo e verifica: Tensioni Ammissibili)"));
    EXPECT_TRUE(ha(ta, "3.  MASSIME SOLLECITAZIONI E ARMATURE"));
    EXPECT_FALSE(ha(ta, "ferri di parete"));
    EXPECT_TRUE(ha(ta, "Calcestruzzo (Rck=300)"));
    for (int k = 1; k <= 9; ++k) EXPECT_TRUE(ha(ta, "Tab. " + std::to_string(k) + " - ")) << k;
    EXPECT_FALSE(ha(ta, "Tab. 10"));
    // Three spans: the required bars column, span, column … then the last column.
    const std::string righe = "Appoggio P01 armatura inferiore:\t[cm\xC2\xB2] " + n(11.25, "0.0") +
                              "\r\nCampata 1 armatura superiore:\t[cm\xC2\xB2] " + n(6.5, "0.0") + "\r\nAppoggio P02";
    EXPECT_TRUE(ha(ta, righe));
    EXPECT_TRUE(ha(ta, "Campata 3 armatura superiore:\t[cm\xC2\xB2] " + n(6.5, "0.0") + "\r\nAppoggio P04 armatura inferiore:"));
}

// The colour of a line of the box (nullopt when it is not one colour).
std::optional<std::uint32_t> colore(FinestraRelazioneRov& f, const std::string& inizio) {
    const std::string s = f.RTBox.Text();
    const auto at = s.find(inizio);
    if (at == std::string::npos) return std::nullopt;
    const auto fine = s.find('\r', at);
    long a = 0, b = 0;
    for (std::size_t i = 0; i < fine; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) (i < at ? a : b)++;
    f.RTBox.SetSelStart(a);
    f.RTBox.SetSelLength(b);
    return f.RTBox.SelColor();
}

TEST_F(RelazioneRov, OnlyTheFailingLinesAreMarkedAndCounted) {
    // The soil fails; the concrete's VRd is below VEd while stirrups and struts resist: neither
    // red nor counted. A negative largest shear counts by its size.
    r.PressioneMax = 3.4;
    r.TaglioMax = -48.5;
    v.VRdTaglio = 30000;
    FinestraRelazioneRov f;
    EsitoRelazione e;
    relazione(f, c, &e);
    EXPECT_TRUE(e.Salvata);
    EXPECT_EQ(e.Fallimenti, 1);
    ASSERT_EQ(e.Messaggi.size(), 1u);
    EXPECT_EQ(e.Messaggi[0], "Una o pi\xC3\xB9 verifiche non sono soddisfatte!");
    EXPECT_EQ(colore(f, "Tensione massima nel terreno"), 0x0000FFu);
    EXPECT_EQ(colore(f, "Resistenza a taglio del cls non armato"), 0u);
    EXPECT_EQ(colore(f, "Armatura ("), 0u);
    EXPECT_EQ(colore(f, "Il Tecnico"), 0u);
    // The struts too weak: VRcd and VRd fail, each counted once.
    v.VRcdTaglio = 40000;
    FinestraRelazioneRov g;
    relazione(g, c, &e);
    EXPECT_EQ(e.Fallimenti, 3);
    EXPECT_EQ(colore(g, "Resistenza a taglio bielle"), 0x0000FFu);
    EXPECT_EQ(colore(g, "Resistenza con armatura"), 0u);
}

TEST_F(RelazioneRov, FlangeWithoutShearBarsStandsOnTheConcretesResistance) {
    // The flange has no shear reinforcement (VRsd 0): 14.5 t under VRd 20 t passes, with no
    // line red for the VRsd of 0; 21 t over it fails on the VRd line, counted once.
    ASSERT_EQ(v.VRsdAla, 0);
    const std::string vrd = "Resistenza a taglio del cls non armato (VRd)\t[t] 20";
    FinestraRelazioneRov f;
    EsitoRelazione e;
    relazione(f, c, &e);
    EXPECT_EQ(e.Fallimenti, 0);
    EXPECT_TRUE(e.Messaggi.empty());
    EXPECT_EQ(colore(f, vrd), 0u);
    r.TaglioAla = 21000;
    FinestraRelazioneRov g;
    relazione(g, c, &e);
    EXPECT_EQ(e.Fallimenti, 1);
    EXPECT_EQ(colore(g, vrd), 0x0000FFu);
}

TEST_F(RelazioneRov, StirrupLineShowsTheStirrupsTheShearCheckCounted) {
    // A re-check found 4 legs of ø10 at 15 at the column face while the design had 2 legs of
    // ø14 at 12: the line is the re-check's throughout.
    r.NumBracciStaffe.assign(r.NumBracciStaffe.size(), 2);
    r.TestoFiStaffe = kFi + "14";
    r.PassoStaffe = 12;
    FinestraRelazioneRov f;
    const std::string s = relazione(f, c);
    EXPECT_TRUE(ha(s, "Armatura staffe a 4 bracci\t[cm\xC2\xB2/m] " + n(10.47, "0.00") + " (" + kFi + "10/15 cm)")) << s;
    EXPECT_FALSE(ha(s, "Armatura staffe a 2 bracci"));
}

TEST_F(RelazioneRov, AMissingPictureOrAFailedSaveIsTold) {
    std::filesystem::remove(lavori / "Img" / "Trave.a_Tag.bmp");
    FinestraRelazioneRov f;
    EsitoRelazione e;
    const std::string s = relazione(f, c, &e);
    EXPECT_TRUE(e.Salvata);
    EXPECT_EQ(e.FileRelazione, "Trave.a.rtf");
    ASSERT_EQ(e.ImmaginiMancanti, std::vector<std::string>{"Trave.a_Tag.bmp"});
    ASSERT_EQ(e.Messaggi.size(), 1u);
    EXPECT_TRUE(ha(e.Messaggi[0], "Trave.a_Tag.bmp"));
    EXPECT_TRUE(ha(s, "4.  COMPUTO MATERIALI"));

    // "\Doc" is not a folder: nothing saved, nothing current, the user told.
    std::filesystem::remove_all(lavori / "Doc");
    std::ofstream(lavori / "Doc") << "x";
    FinestraRelazioneRov g;
    relazione(g, c, &e);
    EXPECT_FALSE(e.Salvata);
    EXPECT_TRUE(e.FileRelazione.empty());
    ASSERT_FALSE(e.Messaggi.empty());
    EXPECT_TRUE(ha(e.Messaggi[0], "Impossibile salvare la relazione"));

    // Untitled: the base name; a name with two dots keeps its own report.
    EXPECT_EQ(NomeFileRelazione("Trave.trv"), "Trave.rtf");
    EXPECT_EQ(NomeFileRelazione("Trave.b.trv"), "Trave.b.rtf");
}

TEST_F(RelazioneRov, LeanConcreteBedIsAsWideAsTheSoilSees) {
    // 12 m with a 140 cm flange and a 10 cm projection: 12.2 × 1.60 × 0.10.
    riempi(2, 0, 4, true);
    r.LunghezzaComplessiva = 1200;
    EXPECT_NEAR(VolumeMagroneRov(r), 12.2 * 1.6 * 0.1, 1e-9);
    r.Trave.InMetri = false;
    for (double& x : r.Trave.LuceCampata) x *= 100;
    r.Trave.SporgenzaSottofond *= 100;
    EXPECT_NEAR(VolumeMagroneRov(r), 12.2 * 1.6 * 0.1, 1e-9);
    EXPECT_NEAR(VolumeCalcestruzzoRov(r), 2 * 5 * 0.62, 1e-9);
}

TEST_F(RelazioneRov, AViewWiderThanTheLineIsScaledDownWhole) {
    // A moment view from a 1920-pixel screen: 950 × 500 px, 14250 twips, wider than the page.
    platform::Image largo(950, 500, 0xFFFFFFFFu);
    ASSERT_TRUE(largo.save_bmp((lavori / "Img" / "Trave.a_Mom.bmp").string()));
    FinestraRelazioneRov f;
    EsitoRelazione e;
    relazione(f, c, &e);
    ASSERT_TRUE(e.Salvata);
    std::ifstream in(rt::map_path(e.File), std::ios::binary);
    std::stringstream rtf;
    rtf << in.rdbuf();
    std::vector<std::pair<int, int>> goal;
    const std::string t = rtf.str();
    const std::regex re(R"(\\picwgoal(\d+)\\pichgoal(\d+))");
    for (auto it = std::sregex_iterator(t.begin(), t.end(), re); it != std::sregex_iterator(); ++it)
        goal.emplace_back(std::stoi((*it)[1]), std::stoi((*it)[2]));
    // The section, the four views in order: the small ones at 15 twips a pixel, the wide one as
    // wide as the text of an A4 page with margins of 2 cm (narrower than the report's lines of
    // 760 × 15 − 680 twips, whatever this box measures) and as tall as its proportions give.
    const int riga = 11906 - 2 * 1134;
    const std::vector<std::pair<int, int>> attese = {
        {900, 600}, {riga, static_cast<int>(std::lround(500.0 * 15 * riga / (950 * 15)))}, {900, 600}, {900, 600}, {900, 600}};
    EXPECT_EQ(goal, attese);
}

}  // namespace
}  // namespace dunor::test
