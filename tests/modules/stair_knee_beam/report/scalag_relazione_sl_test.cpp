// The knee-beam stair's limit-state report on a run: the chapters in order with the values of the
// records they name, tables numbered without gaps, only a failing line marked and counted, and
// the failures that must leave no report looking current; then the saved file read back through
// LibreOffice as the user reads it.
#include <regex>
#include <vector>

#include "runtime/format.h"

#include "platform/ui/services.h"
#include "tests/modules/stair_knee_beam/report/scalag_prova_relazione.h"
#include "tests/support/pdf_prova.h"

namespace dunor {
namespace {

using test::conta;
using test::leggi;

class RelazioneSLSGTest : public test::RelazioneSG {};

TEST_F(RelazioneSLSGTest, ChaptersInOrderWithTheRecordsValues) {
    esegui(1, 0);
    platform::Clipboard::SetText("testo dell'utente");
    const RelazioneSLSG e = relazione();
    ASSERT_TRUE(e.Esito.Salvata) << (e.Esito.Messaggi.empty() ? "" : e.Esito.Messaggi[0]);
    // The report's name replaces only the extension.
    EXPECT_EQ(e.Esito.FileRelazione, "Scala.v1.rtf");
    EXPECT_TRUE(std::filesystem::exists(rtf()));
    EXPECT_TRUE(e.Esito.ImmaginiMancanti.empty());
    // The picture came from its file: the user's clipboard holds what it held.
    EXPECT_EQ(platform::Clipboard::GetText().value_or(""), "testo dell'utente");

    std::size_t p = 0;
    for (const std::string& t : std::vector<std::string>
         {"RELAZIONE DI CALCOLO", "SCALA CON TRAVE A GINOCCHIO IN C.A.", "(D.M. 17/01/2018)", "Schema statico:",
          "di trave incastrata agli estremi", "Diagrammi costitutivi dei materiali:", "1. DATI GEOMETRICI ED ELASTICI",
          "Larghezza Rampa [cm] 120", "Copriferro [cm] 3", "Classe del calcestruzzo C25/30", "PIANEROTTOLI E RAMPA",
          "Tab. 1 - Geometria Scala", "Tab. 2 - Carichi agenti sulla scala", "TRAVE A GINOCCHIO",
          "Tab. 3 - Geometria trave a ginocchio", "Tab. 4 - Carichi agenti sulla Trave a ginocchio",
          "Tab. 5 - Forze concentrate", "Tab. 6 - Momenti concentrati", "TRAVI DI TESTATA",
          "Tab. 7 - Geometria travi di testata", "Tab. 8 - Carichi agenti sulle travi di testata", "PIANEROTTOLO",
          "Base [cm] 100", "Tab. 9 - Carichi agenti sul pianerottolo", "GRADINO A SBALZO",
          "Tab. 10 - Carichi agenti sul gradino", "2. TRAVE A GINOCCHIO", "Caratteristiche delle sollecitazioni",
          "Tab. 11 - Sollecitazioni per combinazione fondamentale", "Sollecitazioni e armature",
          "Armatura di ripartizione soletta " + r.Progetto.Ripartizione.ArmRipartizione, "VERIFICHE", "Rif. ",
          "Verifica S.L.U.", "Verifica SLE - Deformabilit", "Il Tecnico", "( Ing. Mario Rossi )"}) {
        const auto q = testo.find(t, p);
        ASSERT_NE(q, std::string::npos) << t << "\n" << testo.substr(p, 400);
        p = q;
    }
    // The tables run 1 … N without gaps.
    for (std::size_t i = 0; i < e.Tabelle.size(); ++i)
        EXPECT_EQ(e.Tabelle[i].Didascalia.rfind("Tab. " + std::to_string(i + 1) + " - ", 0), 0u) << e.Tabelle[i].Didascalia;

    // Chapter 1's numbers are the records' (the decimal comma of the user's locale).
    const auto F = [](double v, const char* pat) { return rt::format_number(v, pat); };
    EXPECT_NE(testo.find("Resistenza di calcolo del cls (fcd) [kg/cm\xC2\xB2] " + relazione::ScrittoreRelazione::W(m.Fcd)),
              std::string::npos);
    EXPECT_NE(testo.find("Resistenza di calcolo dell'acciaio (fyd) [kg/cm\xC2\xB2] " + relazione::ScrittoreRelazione::W(m.Fyd)),
              std::string::npos);
    EXPECT_NE(testo.find("Alzata [cm] " + F(d.AlzataGradino, "0.0")), std::string::npos);
    EXPECT_NE(testo.find("Base massima [cm] " + F(r.Progetto.Gradino.BaseMassimaGradino, "0.0")), std::string::npos);
    // The end torques of the mean landing model, as the design hands them on.
    EXPECT_NEAR(e.Momenti.TestataSx, r.Progetto.Torsione.TorsioneTestataSx, 1e-9);
    EXPECT_NEAR(e.Momenti.GinocchioSx, r.Progetto.Torsione.TorsioneGinocchioSx, 1e-9);
    EXPECT_NEAR(e.Momenti.Pianerottolo, r.Progetto.Torsione.TorsionePianerottolo, 1e-9);
    // The deflection lines scaled by the rare and quasi-permanent ratios.
    const double f = r.Progetto.Flessione.AbbassamentoMassimo;
    EXPECT_NE(testo.find("Abbassamento max per comb. rara [mm] " + F(r.RapportoRaraGinocchio * f, "0.00")), std::string::npos);
    EXPECT_NE(testo.find("Abbassamento max per comb. quasi perm. [mm] " + F(r.RapportoQPGinocchio * f, "0.00")),
              std::string::npos);
    // Each section's resisting moment line where its moment is not 0.
    const SezioniGinocchioScalaG& sz = r.Progetto.SezioniGinocchio;
    for (std::size_t q = 0; q < 8; ++q) {
        if (sz.Momento[q] == 0) continue;
        EXPECT_NE(testo.find("Momento resistente ultimo (MRd) [kg\xC2\xB7m] " +
                             relazione::ScrittoreRelazione::W(sz.RisultatiSL[q][kSLMomentoUltimo])),
                  std::string::npos)
            << q + 1;
    }
    // The fixed-end scheme's block in the forces table, a split row at the cantilevers' supports.
    EXPECT_NE(testo.find("incastro-incastro"), std::string::npos);
    EXPECT_NE(testo.find("sx"), std::string::npos);
}

// A shear above the concrete alone but within the stirrups and the struts is no failure; one
// crack width over its limit is the one marked line, the one failure and the one verdict, and
// the sections after it are in black (a red run opened and closed once).
// Typed inputs print with their own decimals where they have more than the line's format: the
// flight's width 120,5 (once "121"), the stairwell 20,25, the flight's span 300,5 in the geometry
// table and the landing's G1 500,5 in the load table; whole ones print as before.
TEST_F(RelazioneSLSGTest, TypedInputsKeepTheirDecimals) {
    for (const auto& [i, t] : {std::pair{kSgLarghezzaRampa, "120,5"}, std::pair{kSgLarghezzaTrombino, "20,25"},
                               std::pair{kSgLuceRampa, "300,5"}, std::pair{kSgCaricoG1Pianerottolo, "500,5"}})
        d.TXT_Dati[static_cast<std::size_t>(i)] = t;
    LeggiDatiMaschera(d);
    GeoGradino(d);
    esegui(1, 0);
    const RelazioneSLSG e = relazione();
    ASSERT_TRUE(e.Esito.Salvata);
    for (const char* t : {"Larghezza Rampa [cm] 120,5", "Larghezza Trombino [cm] 20,25", "Dislivello Pianerottoli [cm] 170",
                          "Copriferro [cm] 3", "Rampa 300,5", "500,5"})
        EXPECT_NE(testo.find(t), std::string::npos) << t;
    EXPECT_EQ(testo.find("Larghezza Rampa [cm] 121"), std::string::npos);
}

TEST_F(RelazioneSLSGTest, OnlyTheFailingLineIsMarkedAndCounted) {
    esegui();
    SezioniGinocchioScalaG sz = r.Progetto.SezioniGinocchio;
    for (std::size_t q = 0; q < 8; ++q) {
        auto& sl = sz.RisultatiSL[q];
        sl[kSLVRd] = 100, sl[kSLVRsd] = 1e6, sl[kSLVRcd] = 1e6;
        sl[kSLTRcd] = sl[kSLTRsd] = sl[kSLTRld] = 1e6, sl[kSLRapportoTV] = 0.1;
        sl[kSLSigCRara] = sl[kSLSigSRara] = sl[kSLSigCQP] = sl[kSLSigSQP] = 1;
        sl[kSLMomentoUltimo] = 1e6, sl[kSLAsseNeutro] = 1;
        sl[kSLMomFessQP] = sl[kSLMomFessFreq] = 0, sl[kSLAmpiezzaFessQP] = sl[kSLAmpiezzaFessFreq] = 0.1;
        sz.Taglio[q] = 5000 + 10.0 * static_cast<double>(q);
        // The other method's rows of an earlier run: never counted by this report.
        sz.RisultatiTA[q][kTASigmaC] = 1e6;
    }
    const std::size_t q3 = static_cast<std::size_t>(sz.Numero[2] - 1);  // the third by abscissa
    sz.RisultatiSL[q3][kSLAmpiezzaFessQP] = 0.35;
    if (sz.Momento[q3] == 0) sz.Momento[q3] = 1000;
    c.Sezioni = &sz;
    const RelazioneSLSG e = relazione();
    ASSERT_TRUE(e.Esito.Salvata);
    EXPECT_EQ(e.Esito.Fallimenti, 1);
    ASSERT_EQ(e.Esito.Messaggi.size(), 1u);
    EXPECT_EQ(e.Esito.Messaggi[0], "Una o pi\xC3\xB9 verifiche non sono soddisfatte!");
    EXPECT_NE(testo.find("Ampiezza delle fessure (Wm) [mm] 0,35 > 0,3"), std::string::npos);
    EXPECT_EQ(conta(testo, " > 0,3"), 1);
    // In the saved file: red switched on once for that line, and off after it.
    const std::string s = leggi(rtf());
    std::regex rosso("\\\\colortbl ?;[^}]*");
    std::smatch mt;
    ASSERT_TRUE(std::regex_search(s, mt, rosso)) << s.substr(0, 600);
    // The colour table's entries: find the index of pure red.
    const std::string tab = mt.str();
    int indice = 0, rosso_i = -1;
    for (std::size_t a = tab.find(';'); a != std::string::npos; a = tab.find(';', a + 1)) {
        if (tab.compare(a + 1, 22, "\\red255\\green0\\blue0;") == 0) rosso_i = indice + 1;
        ++indice;
    }
    ASSERT_GT(rosso_i, 0) << tab;
    const std::string cf = "\\cf" + std::to_string(rosso_i);
    EXPECT_EQ(conta(s, cf + " "), 1) << tab;
    // The red run holds the crack width and is closed before the next line's text.
    const auto a = s.find(cf + " "), b = s.find("\\cf0", a), w = s.find("0,35", a), rif = s.find("Rif. ", a);
    ASSERT_NE(b, std::string::npos);
    EXPECT_LT(w, b);
    EXPECT_LT(b, std::min(rif, s.find("Abbassamento", a)));
}

// Chapters 3 to 7 in order: the secondary elements, the bar list's five tables, the concrete;
// before any sheet the bill says so instead of printing a steel total of 0.
TEST_F(RelazioneSLSGTest, ChaptersThreeToSevenAndTheBill) {
    esegui();
    c.TestoAcciaio = "B450C";
    RelazioneSLSG e = relazione();
    ASSERT_TRUE(e.Esito.Salvata);
    std::size_t p = testo.find("PROSPETTO ARMATURE");
    ASSERT_NE(p, std::string::npos);
    for (const std::string& t : std::vector<std::string>{
             "Prospetto armature", "3. TRAVE DI TESTATA SX (Riposo)", "Momento massimo positivo", "Armatura inferiore",
             "Armatura a staffe", "Verifica S.L.U.", "4. TRAVE DI TESTATA DX (Arrivo)", "Incremento armatura di parete",
             "5. PIANEROTTOLO A SOLETTA PIENA (fascia di un metro)", "Armatura di ripartizione", "6. GRADINO A SBALZO",
             "Armatura a flessione", "7. COMPUTO MATERIALI (per 2 rampe e 2 pianerottoli)",
             "Lista Ferri Longitudinali Trave Ginocchio", "Lista Ferri Longitudinali Elementi Secondari",
             "Totali Longitudinali", "Lista Ripartitori e Staffe", "Totali Ripartitori e Staffe",
             "Disegno esecutivo non ancora preparato", "Calcestruzzo (C25/30) [m\xC2\xB3] ", "Il Tecnico"}) {
        const auto q = testo.find(t, p);
        ASSERT_NE(q, std::string::npos) << t << "\n" << testo.substr(p, 600);
        p = q;
    }
    EXPECT_EQ(testo.find("Armatura (B450C)"), std::string::npos);
    EXPECT_EQ(testo.find("Percentuale di armatura"), std::string::npos);
    // The concrete printed is the bill's, without steel to deduct.
    EXPECT_NE(testo.find("[m\xC2\xB3] " + rt::format_number(e.Computo.Volume, "0.00")), std::string::npos);

    // With the sheet: the steel total rounded up, the ratios from the volume less the steel.
    c.Misure.Preparata = true, c.Misure.PesoTotaleFerri = 301.2;
    e = relazione();
    ASSERT_TRUE(e.Esito.Salvata);
    EXPECT_NE(testo.find("Armatura (B450C) [kg] 302"), std::string::npos);
    const double V = e.Computo.Volume;
    EXPECT_NE(testo.find("Percentuale di armatura in peso [%] " +
                         rt::format_number(100 * 301.2 / (m.PesoSpecCls * V), "0.00")),
              std::string::npos)
        << m.PesoSpecCls;
    EXPECT_NE(testo.find("Incidenza peso armatura sul volume cls [kg/m\xC2\xB3] " + rt::format_number(301.2 / V, "0.00")),
              std::string::npos);
    // No volume left (steel enough to fill it): the two ratios "---", nothing divided.
    c.Misure.PesoTotaleFerri = 1e7;
    e = relazione();
    ASSERT_TRUE(e.Esito.Salvata);
    EXPECT_NE(testo.find("Percentuale di armatura in peso [%] ---"), std::string::npos);
    EXPECT_NE(testo.find("[kg/m\xC2\xB3] ---"), std::string::npos);
}

// One failed head-beam stress: that line alone bold red, one failure, the verdict once.
TEST_F(RelazioneSLSGTest, AFailedHeadBeamCheckIsTheOneMarkedLine) {
    esegui();
    RisultatiScalaG x = r;
    x.Progetto.TestataSx.SigCRara = 1000;
    c.Risultati = &x;
    const RelazioneSLSG e = relazione();
    ASSERT_TRUE(e.Esito.Salvata);
    EXPECT_EQ(e.Esito.Fallimenti, 1);
    EXPECT_EQ(conta(e.Esito.Messaggi.empty() ? "" : e.Esito.Messaggi.back(), "Una o pi"), 1);
    const std::string s = leggi(rtf());
    EXPECT_EQ(conta(s, "\\cf1 "), 1);
    const auto a = s.find("\\cf1 "), b = s.find("\\cf0", a);
    ASSERT_NE(b, std::string::npos);
    EXPECT_NE(s.substr(a, b - a).find("1000"), std::string::npos) << s.substr(a, 300);
    EXPECT_EQ(s.substr(a, b - a).find("Tensione nel ferro"), std::string::npos);
}

// The blocks' line: a lightened landing with 96 blocks 16,4 high prints "16" (a whole count); a
// fractional count prints both with one decimal; a solid landing never has the line.
TEST_F(RelazioneSLSGTest, TheBlocksLine) {
    d.SolaioAlleggerito = 1;
    d.TXT_Dati[static_cast<std::size_t>(kSgSpessoreSoletta)] = "3,6";
    LeggiDatiMaschera(d);
    esegui();
    c.Misure.Preparata = true, c.Misure.PesoTotaleFerri = 300, c.Misure.NumLaterizi = 96, c.Misure.LarghezzaPignatte = 40;
    ASSERT_TRUE(relazione().Esito.Salvata);
    EXPECT_NE(testo.find("Laterizi (16x40x25) [n.] 96"), std::string::npos) << testo.substr(testo.find("Calcestruzzo ("), 200);
    c.Misure.NumLaterizi = 95.5;
    ASSERT_TRUE(relazione().Esito.Salvata);
    EXPECT_NE(testo.find("Laterizi (16,4x40x25) [n.] 95,5"), std::string::npos);
    d.SolaioAlleggerito = 0;
    esegui();
    ASSERT_TRUE(relazione().Esito.Salvata);
    EXPECT_EQ(testo.find("Laterizi ("), std::string::npos);
}

TEST_F(RelazioneSLSGTest, AMissingPictureIsNamedAndTheRestWritten) {
    esegui();
    std::filesystem::remove(lavori / "Img" / "Scala.v1_CdC.bmp");
    const RelazioneSLSG e = relazione();
    ASSERT_TRUE(e.Esito.Salvata);
    ASSERT_EQ(e.Esito.ImmaginiMancanti.size(), 1u);
    EXPECT_EQ(e.Esito.ImmaginiMancanti[0], "Scala.v1_CdC.bmp");
    ASSERT_FALSE(e.Esito.Messaggi.empty());
    EXPECT_NE(e.Esito.Messaggi[0].find("Scala.v1_CdC.bmp"), std::string::npos);
    EXPECT_NE(testo.find("Verifica SLE - Deformabilit"), std::string::npos);
}

// A knee beam as deep as its cover reaching the report, a run by allowable stresses, a "\Doc"
// that cannot be written: no report file, the earlier one removed, the cause said.
TEST_F(RelazioneSLSGTest, AReportThatCannotBeCompletedIsNotLeftLookingCurrent) {
    esegui();
    {
        std::ofstream vecchia(rtf());
        vecchia << "{\\rtf1 relazione della settimana scorsa}";
    }
    DatiScalaG h = d;
    h.AltezzaTraveGinocchio = h.Copriferro;
    c.Dati = &h;
    RelazioneSLSG e = relazione();
    EXPECT_FALSE(e.Esito.Salvata);
    EXPECT_TRUE(e.Esito.FileRelazione.empty());
    EXPECT_FALSE(std::filesystem::exists(rtf()));
    ASSERT_EQ(e.Esito.Messaggi.size(), 1u);
    EXPECT_EQ(e.Esito.Messaggi[0].rfind("La relazione non \xC3\xA8 stata creata: l'altezza utile", 0), 0u)
        << e.Esito.Messaggi[0];

    c.Dati = &d;
    RisultatiScalaG ta = r;
    ta.Calcolo.MetodoCalcolo = 0;
    c.Risultati = &ta;
    e = relazione();
    EXPECT_FALSE(e.Esito.Salvata);
    EXPECT_EQ(e.Esito.Messaggi.at(0).rfind("La relazione non \xC3\xA8 stata creata: ", 0), 0u);

    c.Risultati = &r;
    std::filesystem::remove_all(lavori / "Doc");
    {
        std::ofstream file(lavori / "Doc");  // a file where the folder should be
    }
    e = relazione();
    EXPECT_FALSE(e.Esito.Salvata);
    ASSERT_FALSE(e.Esito.Messaggi.empty());
    EXPECT_NE(e.Esito.Messaggi.back().find("impossibile salvare il file"), std::string::npos) << e.Esito.Messaggi.back();
}

// The saved report as the user reads it: LibreOffice lays it out, pdftotext gives the text back
// with the chapters and tables in order and the eight sections' lines; the load-scheme picture
// is in it.
TEST_F(RelazioneSLSGTest, ThePdfOfTheReport) {
    esegui(1, 1);
    c.Misure.Preparata = true, c.Misure.PesoTotaleFerri = 301.2;
    ASSERT_TRUE(relazione().Esito.Salvata);
    const std::filesystem::path doc = lavori / "Doc";
    const dunor::testing::ConversionePdf conversione = dunor::testing::converti_in_pdf(rtf(), doc);
    ASSERT_TRUE(conversione) << conversione.uscita;
    const std::filesystem::path pdf = doc / "Scala.v1.pdf";
    ASSERT_EQ(test::comando("pdftotext '" + pdf.string() + "' -", doc / "testo.txt"), 0);
    const std::string t = test::piatto(leggi(doc / "testo.txt"));
    std::size_t p = 0;
    for (const char* s : {"RELAZIONE DI CALCOLO", "1. DATI GEOMETRICI ED ELASTICI", "Tab. 1 - Geometria Scala",
                          "Tab. 4 - Carichi agenti sulla Trave a ginocchio", "Tratto", "Ascissa",
                          "Tab. 10 - Carichi agenti sul gradino", "TRAVE A GINOCCHIO",
                          "Sollecitazioni per combinazione fondamentale", "pianerottoli flessibili a torsione",
                          "VERIFICHE", "Verifica S.L.U.", "Momento resistente ultimo", "Resistenza a taglio del solo cls",
                          "Abbassamento max per comb. rara", "PROSPETTO ARMATURE", "TRAVE DI TESTATA SX (Riposo)",
                          "TRAVE DI TESTATA DX (Arrivo)", "PIANEROTTOLO A SOLETTA PIENA", "GRADINO A SBALZO",
                          "COMPUTO MATERIALI", "Lista Ferri Longitudinali Trave Ginocchio", "Riferimento",
                          "Lista Ferri Longitudinali Elementi Secondari", "Totali Longitudinali",
                          "Lista Ripartitori e Staffe", "Totali Ripartitori e Staffe", "Percentuale di armatura in peso",
                          "Il Tecnico"}) {
        const auto q = t.find(s, p);
        ASSERT_NE(q, std::string::npos) << s << "\n" << t.substr(p, 600);
        p = q;
    }
    // Every block's header is in the PDF.
    const SezioniGinocchioScalaG& sz = r.Progetto.SezioniGinocchio;
    for (int k = 1; k <= 8; ++k)
        EXPECT_NE(t.find("Rif. " + std::to_string(k) + ": " + sz.Descrizione[static_cast<std::size_t>(k - 1)]), std::string::npos)
            << k;
    ASSERT_EQ(test::comando("pdfimages -list '" + pdf.string() + "'", doc / "immagini.txt"), 0);
    EXPECT_GE(conta(leggi(doc / "immagini.txt"), "image"), 1) << leggi(doc / "immagini.txt");
}

}  // namespace
}  // namespace dunor
