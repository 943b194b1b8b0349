// The frame's allowable-stress report: the numbered tables and their order, the heading and data
// lines, the stress lines against their limits (the beams' and the columns'), the bill of
// materials against a volume worked by hand, the save and the report that cannot be saved, the
// table cells read back from the saved file and the file read by LibreOffice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "modules/plane_frame/analysis/telaio_analisi.h"
#include "modules/plane_frame/report/telaio_relazione_ta.h"
#include "platform/ui/ui.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "tests/modules/plane_frame/analysis/telaio_prova.h"
#include "tests/support/pdf_prova.h"

namespace dunor {
namespace {

using prova_telaio::Materiali;
using prova_telaio::Opzioni;
using prova_telaio::Telaio;

struct Finestra : platform::Form {
    Finestra() : platform::Form("TelPia") { RTBox.Move(0, 0, 11400, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

bool ha(const std::string& t, const std::string& x) { return t.find(x) != std::string::npos; }

// Three storeys of two bays with every kind of load.
DatiTelaio TrePiani(bool nodi = true, bool forze = true) {
    DatiTelaio d = Telaio({500, 450}, {320, 300, 300});
    d.CarichiNodali = nodi ? 1 : 0;
    d.CarichiOrizzontali = forze ? 1 : 0;
    for (int i = 1; i <= 3; ++i) {
        d.ForzaOrizzontale[i] = 1500.0 * i;
        d.CodiceForzaOrizz[i] = 1;
        d.MomentoNodo[i][3] = 800;
        d.CodiceMomentoNodo[i][3] = 1;
        for (int j = 1; j <= 2; ++j) d.CaricoVarTrave[i][j] = 600, d.CodiceCaricoTrave[i][j] = 1;
    }
    FormaCaricoTotale(d);
    return d;
}

class RelazioneTA : public ::testing::Test {
protected:
    void SetUp() override {
        separatore = rt::decimal_separator();
        rt::set_decimal_separator(',');
        c.UMForza = "[kg";
        c.PercorsoLavori = "C:\\Dunor\\LavoriTelaio";
        c.NomeFile = "Telaio1.tlp";
        c.NomeFileBase = "Telaio1";
        c.TitoloModulo = "Telaio Piano";
        c.TestoAcciaio = "B450C";
        m.ClasseCls = "C25/30";
        lavori = rt::map_path(c.PercorsoLavori);
        std::filesystem::remove_all(lavori);
        std::filesystem::create_directories(lavori / "Doc");
        std::filesystem::create_directories(lavori / "Img");
    }
    void TearDown() override {
        rt::set_decimal_separator(separatore);
        std::filesystem::remove_all(lavori);
    }
    // The run of d and its report.
    RelazioneTATelaio Scrivi(const DatiTelaio& dd) {
        d = dd;
        r = AnalizzaTelaio(d, m, Opzioni());
        EXPECT_TRUE(r.Riuscito) << r.Messaggio;
        computo = ComputoFerriTelaio(r, ParametriComputoTelaio{});
        c.Risultati = &r;
        c.Dati = &d;
        c.Computo = &computo;
        c.MaterialiRun = m;
        return CreaFileRTF_TA_Telaio(w.RTBox, c);
    }
    char separatore = '.';
    Finestra w;
    ContestoRelazioneTelaio c;
    MaterialiCalcolo m = Materiali();
    DatiTelaio d;
    RisultatiTelaio r;
    ComputoTelaio computo;
    std::filesystem::path lavori;
};

std::vector<std::string> Titoli(const RelazioneTATelaio& x) {
    std::vector<std::string> t;
    for (const auto& s : x.Tabelle) t.push_back(s.Didascalia);
    return t;
}

TEST_F(RelazioneTA, TabelleNumerateNellOrdine) {
    const RelazioneTATelaio x = Scrivi(TrePiani());
    ASSERT_TRUE(x.Esito.Salvata) << (x.Esito.Messaggi.empty() ? "" : x.Esito.Messaggi[0]);
    const std::vector<std::string> t = Titoli(x);
    const std::vector<std::string> attese = {"Tab. 1 - Altezza dei piani",
                                             "Tab. 2 - Luci e sezioni delle travi",
                                             "Tab. 3 - Geometria dei pilastri e peso proprio",
                                             "Tab. 4 - Carichi verticali",
                                             "Tab. 5 - Momenti concentrati nei nodi",
                                             "Tab. 6 - Forze orizzontali sui traversi",
                                             "Tab. 7 - Spostamento degli impalcati",
                                             "Tab. 8 - Caratteristiche di sollecitazione nelle travi",
                                             "Tab. 9 - Caratteristiche di sollecitazione nei pilastri",
                                             "Tab. 10 - PIANO 1 - Armatura in campata (con ferri dritti)",
                                             "Tab. 11 - PIANO 1 - Armatura sugli appoggi",
                                             "Tab. 12 - PIANO 2 - Armatura in campata (con ferri dritti)",
                                             "Tab. 13 - PIANO 2 - Armatura sugli appoggi",
                                             "Tab. 14 - PIANO 3 - Armatura in campata (con ferri dritti)",
                                             "Tab. 15 - PIANO 3 - Armatura sugli appoggi",
                                             "Tab. 16 - Armatura nei pilastri"};
    EXPECT_EQ(t, attese);
    EXPECT_EQ(x.Esito.FileRelazione, "Telaio1.rtf");
    EXPECT_TRUE(std::filesystem::exists(lavori / "Doc" / "Telaio1.rtf"));
    // The load tables hold the run's loads: 2000 + 600 kg/m, 800 kg m, 1500 i kg.
    const TableCells& v = x.Tabelle[3].Celle;
    EXPECT_EQ(v(3, 4), "{\\f1 2000}16");
    EXPECT_EQ(v(4, 4), "{\\f1 600}17");
    EXPECT_EQ(x.Tabelle[5].Celle(2, 6), "{\\f1 4500}36");

    // Without node moments and storey forces the displacements are table 5 and the count runs on.
    const RelazioneTATelaio y = Scrivi(TrePiani(false, false));
    const std::vector<std::string> u = Titoli(y);
    ASSERT_GE(u.size(), 6u);
    EXPECT_EQ(u[4], "Tab. 5 - Spostamento degli impalcati");
    EXPECT_EQ(u.back(), "Tab. 14 - Armatura nei pilastri");
    EXPECT_FALSE(ha(w.RTBox.Text(), "MOMENTI NEI NODI"));
}

TEST_F(RelazioneTA, IntestazioneEDati) {
    c.NomeFile = "Senza Nome";
    c.NomeFileBase = "Senza Nome";
    c.StampaIntest = 0;
    m.Copriferro = 2.5;
    m.SigmaCAmm = 97.5;
    RelazioneTATelaio x = Scrivi(TrePiani());
    std::string t = w.RTBox.Text();
    EXPECT_EQ(t.rfind("Codice di calcolo:\tSoftware Dunor v. ", 0), 0u) << t.substr(0, 80);
    EXPECT_EQ(x.Esito.FileRelazione, "Senza Nome.rtf");
    EXPECT_TRUE(ha(t, "TELAIO PIANO IN C.A. "));
    EXPECT_TRUE(ha(t, "Metodo di verifica: Tensioni Ammissibili"));
    EXPECT_TRUE(ha(t, "Copriferro\t[cm] 2,5\r\n"));
    EXPECT_TRUE(ha(t, "Tensione ammissibile del cls\t[kg/cm\xC2\xB2] 97,5\r\n"));
    EXPECT_TRUE(ha(t, "Coeff. di omogeneizzazione\t15\r\n"));
    // No "-" in the heading: no signature.
    EXPECT_FALSE(ha(t, "Il Tecnico"));

    // "a.b.tlp" keeps its name up to its last dot; a whole cover prints whole; the SI units.
    c.NomeFile = "a.b.tlp";
    c.NomeFileBase = "a.b";
    c.StampaIntest = 1;
    c.Committente = "Comune";
    c.Intestazione = "Ing. Rossi - Via Roma 1";
    c.SistemaUniMis = "SI";
    c.UMForza = "[daN";
    m.Copriferro = 3;
    x = Scrivi(TrePiani());
    t = w.RTBox.Text();
    EXPECT_EQ(x.Esito.FileRelazione, "a.b.rtf");
    EXPECT_EQ(t.rfind("Committente: \tComune\r\nProgettista: \tIng. Rossi - Via Roma 1\r\n", 0), 0u);
    EXPECT_TRUE(ha(t, "Copriferro\t[cm] 3\r\n"));
    EXPECT_TRUE(ha(t, "Tensione ammissibile dell'acciaio\t[daN/cm\xC2\xB2] 2600\r\n"));
    EXPECT_TRUE(ha(t, "\tIl Tecnico\r\n\t( Ing. Rossi )\r\n"));
    // The bill keeps kilograms in either system; the internal forces are ten times the stored ones.
    EXPECT_TRUE(ha(t, "Armatura (B450C)\t[kg] "));
    const TableCells& s = x.Tabelle[7].Celle;
    EXPECT_EQ(s(3, 2), "{\\f1\\fs17 [kN\\'b7m]}10");
    EXPECT_EQ(s(3, 4).substr(0, 5 + rt::format_number(10 * r.MomentoSinTrave[1][1], "0.000").size()),
              "{\\f1 " + rt::format_number(10 * r.MomentoSinTrave[1][1], "0.000"));
}

// Bold and colour of the box's text where `cosa` begins.
std::pair<bool, std::uint32_t> Aspetto(platform::RichTextBox& box, const std::string& cosa) {
    const std::string t = box.Text();
    const std::size_t at = t.find(cosa);
    EXPECT_NE(at, std::string::npos) << cosa;
    long k = 0;
    for (std::size_t i = 0; i < at && i < t.size(); ++i) k += (static_cast<unsigned char>(t[i]) & 0xC0) != 0x80;
    box.SetSelStart(k);
    box.SetSelLength(3);
    return {box.SelBold().value_or(false), box.SelColor().value_or(0)};
}

TEST_F(RelazioneTA, TensioniControIlLimite) {
    RelazioneTATelaio x = Scrivi(TrePiani());
    // The beams' four, then two or four of the columns (one block or two).
    ASSERT_TRUE(x.Tensioni.size() == 6u || x.Tensioni.size() == 8u) << x.Tensioni.size();
    const ProgettoTelaio& p = r.Progetto;
    EXPECT_EQ(x.Tensioni[0].Valore, p.SigmaCNodoMax);
    for (const auto& s : x.Tensioni) EXPECT_FALSE(s.Fallita) << s.Etichetta;
    EXPECT_EQ(x.Esito.Fallimenti, 0);
    std::string t = w.RTBox.Text();
    EXPECT_TRUE(ha(t, rt::format_number(p.SigmaCNodoMax, "0.0") + " < 97,5\r\n"));
    EXPECT_TRUE(ha(t, "MASSIME TENSIONI NEI PILASTRI"));

    // The beams' largest concrete stress as the limit passes; a tenth below it fails, marked,
    // counted once, and the message comes once.
    const double sc = std::max(p.SigmaCNodoMax, p.SigmaCCampataMax);
    m.SigmaCAmm = sc;
    x = Scrivi(TrePiani());
    int fallite_travi = 0;
    for (std::size_t k = 0; k < 4; ++k) fallite_travi += x.Tensioni[k].Fallita;
    EXPECT_EQ(fallite_travi, 0);
    m.SigmaCAmm = sc - 0.1;
    x = Scrivi(TrePiani());
    fallite_travi = 0;
    for (std::size_t k = 0; k < 4; ++k) fallite_travi += x.Tensioni[k].Fallita;
    EXPECT_GE(fallite_travi, 1);
    int tutte = 0;
    for (const auto& s : x.Tensioni) tutte += s.Fallita;
    EXPECT_EQ(x.Esito.Fallimenti, tutte);
    EXPECT_EQ(std::count(x.Esito.Messaggi.begin(), x.Esito.Messaggi.end(), "Una o pi\xC3\xB9 verifiche non sono soddisfatte!"), 1);
    t = w.RTBox.Text();
    const std::string marcata = rt::format_number(sc, "0.0") + " > " + rt::format_number(sc - 0.1, "0.0");
    ASSERT_TRUE(ha(t, marcata)) << marcata;
    const auto [grassetto, colore] = Aspetto(w.RTBox, marcata);
    EXPECT_TRUE(grassetto);
    EXPECT_EQ(colore, 0x0000FFu);
    // The line after a failed one is black again.
    EXPECT_EQ(Aspetto(w.RTBox, "ARMATURA TRAVI").second, 0u);
}

TEST_F(RelazioneTA, PilastroCheNonPassaSegnato) {
    // A 20 × 20 column line under a storey force it cannot take.
    DatiTelaio dd = Telaio({500}, {350});
    dd.CarichiOrizzontali = 1;
    dd.ForzaOrizzontale[1] = 9000;
    dd.CodiceForzaOrizz[1] = 1;
    for (int j = 1; j <= 2; ++j) dd.BaseRitto[1][j] = dd.AltezzaRitto[1][j] = 20;
    const RelazioneTATelaio x = Scrivi(dd);
    const MassimeTensioniPilastriTelaio& q = x.Pilastri;
    // The largest stresses found by a search of every designed segment's two ends.
    double sc = 0, sf = 0;
    for (int j = 1; j <= 2; ++j)
        for (int e = 1; e <= 2; ++e)
            sc = std::max(sc, r.RisultatiRitto[1][j].SigmaC[e]), sf = std::max(sf, r.RisultatiRitto[1][j].SigmaF[e]);
    EXPECT_EQ(q.Cls.SigmaC, sc);
    EXPECT_EQ(q.Ferro.SigmaF, sf);
    const RisultatoRitto& rr = r.RisultatiRitto[q.Cls.Piano][q.Cls.Ritto];
    EXPECT_EQ(q.Cls.M, q.Cls.Estremo == 1 ? rr.MomentoTesta : rr.MomentoPiede);
    EXPECT_EQ(q.Cls.N, rr.SforzoNormale);
    const bool fallisce = sc > m.SigmaCAmm || sf > m.SigmaFeAmm;
    EXPECT_EQ(fallisce, !r.RisultatiRitto[1][1].Verificato || !r.RisultatiRitto[1][2].Verificato);
    ASSERT_TRUE(fallisce) << sc << " " << sf;
    const std::string t = w.RTBox.Text();
    const std::string luogo = "(ritto " + std::to_string(q.Cls.Ritto) + ", piano 1)";
    EXPECT_TRUE(ha(t, "Massima tensione nel cls " + luogo) || ha(t, "Massime tensioni nel cls e nel ferro " + luogo));
    EXPECT_GE(x.Esito.Fallimenti, 1);
    EXPECT_TRUE(ha(t, " > " + rt::format_number(m.SigmaCAmm, "0.0")) || ha(t, " > 2600"));
}

TEST_F(RelazioneTA, ComputoControIlVolumeAMano) {
    const RelazioneTATelaio x = Scrivi(Telaio({500, 450}, {320, 300}));
    // Columns 30 × 40 over the full height, beams 30 × 50 between the column faces (30 wide).
    const double pilastri = 3 * (3.20 + 3.00) * 0.30 * 0.40;
    const double travi = 2 * ((5.00 - 0.30) + (4.50 - 0.30)) * 0.30 * 0.50;
    const double V = pilastri + travi;
    EXPECT_NEAR(x.Computo.Volume, V, 1e-9);
    EXPECT_NEAR(*x.Computo.Percentuale, 100 * computo.PesoTotaleFerri / (m.PesoSpecCls * V), 1e-9);
    EXPECT_NEAR(*x.Computo.Incidenza, computo.PesoTotaleFerri / V, 1e-9);
    const std::string t = w.RTBox.Text();
    EXPECT_TRUE(ha(t, "Calcestruzzo (classe C25/30)\t[m\xC2\xB3] " + rt::format_number(V, "0.00") + "\r\n"));
    EXPECT_TRUE(ha(t, "Armatura (B450C)\t[kg] " + rt::number_text(std::ceil(computo.PesoTotaleFerri)) + "\r\n"));
    // No concrete: no ratio made up.
    GeometriaTelaioCm g = GeometriaInCm(r.Telaio);
    for (auto* a : {&g.BaseRitto, &g.BaseTrave})
        for (auto& riga : *a) std::fill(riga.begin(), riga.end(), 0.0);
    const ComputoMaterialiTelaio z = ComputoMaterialiDa(g, 120, 2500);
    EXPECT_EQ(z.Volume, 0);
    EXPECT_FALSE(z.Percentuale);
    EXPECT_FALSE(z.Incidenza);
}

TEST_F(RelazioneTA, NonSalvataLoDice) {
    // "\Doc" is a file: nothing can be written there.
    std::filesystem::remove_all(lavori / "Doc");
    { std::ofstream(lavori / "Doc") << "x"; }
    const RelazioneTATelaio x = Scrivi(TrePiani());
    EXPECT_FALSE(x.Esito.Salvata);
    EXPECT_TRUE(x.Esito.FileRelazione.empty());
    ASSERT_FALSE(x.Esito.Messaggi.empty());
    EXPECT_EQ(x.Esito.Messaggi[0].rfind("Relazione non salvata: impossibile scrivere il file ", 0), 0u) << x.Esito.Messaggi[0];
    EXPECT_TRUE(r.Riuscito);
    // A run that is not a good allowable-stress one gives no report.
    RisultatiTelaio vuoto;
    c.Risultati = &vuoto;
    const RelazioneTATelaio y = CreaFileRTF_TA_Telaio(w.RTBox, c);
    EXPECT_FALSE(y.Esito.Salvata);
    EXPECT_EQ(y.Esito.Messaggi.back().rfind("Relazione non salvata: ", 0), 0u);
}

// The cells of every table of the saved file, row by row: the file read back by the box.
TEST_F(RelazioneTA, CelleRilette) {
    const RelazioneTATelaio x = Scrivi(TrePiani());
    ASSERT_TRUE(x.Esito.Salvata);
    Finestra altra;
    ASSERT_TRUE(altra.RTBox.LoadFile((lavori / "Doc" / "Telaio1.rtf").string()));
    const std::string t = altra.RTBox.Text();
    // Each beam's end moments and shears, and each column's axial force in whole kg without a
    // thousands mark, as the records give them.
    for (int j = 1; j <= 3; ++j)
        for (int b = 1; b <= 2; ++b) {
            const std::string ms = rt::format_number(r.MomentoSinTrave[j][b], "0.000");
            const std::string md = rt::format_number(r.MomentoDesTrave[j][b], "0.000");
            EXPECT_TRUE(ha(t, ms)) << ms;
            EXPECT_TRUE(ha(t, md)) << md;
        }
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 3; ++i) {
            const std::string n = rt::format_number(1000 * r.SforzoNormaleRitto[j][i], "0");
            EXPECT_TRUE(ha(t, n)) << n;
        }
    EXPECT_TRUE(ha(t, "Tab. 16 - Armatura nei pilastri"));
}

TEST_F(RelazioneTA, LettaDaLibreOffice) {
    const RelazioneTATelaio x = Scrivi(TrePiani());
    ASSERT_TRUE(x.Esito.Salvata);
    const auto rtf = lavori / "Doc" / "Telaio1.rtf";
    const dunor::testing::ConversionePdf pdf = dunor::testing::converti_in_pdf(rtf, lavori / "Doc");
    ASSERT_TRUE(pdf) << pdf.uscita;
    const std::string testo_file = (lavori / "Doc" / "testo.txt").string();
    ASSERT_EQ(std::system(("pdftotext -layout '" + pdf.pdf.string() + "' '" + testo_file + "'").c_str()), 0);
    std::ifstream f(testo_file);
    std::stringstream s;
    s << f.rdbuf();
    const std::string t = s.str();
    for (const char* x : {"RELAZIONE DI CALCOLO", "TELAIO PIANO IN C.A.", "Tab. 1 - Altezza dei piani",
                          "Tab. 9 - Caratteristiche di sollecitazione nei pilastri", "MASSIME TENSIONI NEI PILASTRI",
                          "Tab. 16 - Armatura nei pilastri", "COMPUTO MATERIALI"})
        EXPECT_TRUE(ha(t, x)) << x;
    // A row of the beam forces: the label and the storey, then the four values.
    const std::regex riga("1-2\\s+1\\s+" + std::regex_replace(rt::format_number(r.MomentoSinTrave[1][1], "0.000"),
                                                                std::regex("[-,]"), "\\$&"));
    EXPECT_TRUE(std::regex_search(t, riga)) << t.substr(0, 3000);
}

}  // namespace
}  // namespace dunor
