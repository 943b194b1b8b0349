// The truss report as written and as a word processor reads it back: each kind's forces, lengths
// and reactions against the method of joints, the total length against the nodes, no steel
// weight, a missing picture named and the rest still saved, a folder that cannot be written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "modules/steel_elements/analysis/elem_acc_dati.h"
#include "modules/steel_elements/analysis/traliccio_geometria.h"
#include "modules/steel_elements/analysis/traliccio_solutori.h"
#include "modules/steel_elements/report/relazione_traliccio.h"
#include "common/stato_percorsi.h"
#include "platform/image.h"
#include "platform/ui/ui.h"
#include "runtime/format.h"
#include "tests/modules/steel_elements/metodo_nodi_prova.h"
#include "tests/support/pdf_prova.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

struct FinestraProva : platform::Form {
    FinestraProva() : platform::Form("ElemAcc") { RTBox.Move(0, 0, 11400, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

std::string Leggi(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The text squeezed to single blanks, as pdftotext -layout lays it out.
std::string Compatto(const std::string& t) {
    std::string s;
    for (char ch : t) {
        if (ch == '\t' || ch == '\r') ch = ' ';
        if (ch == ' ' && !s.empty() && (s.back() == ' ' || s.back() == '\n')) continue;
        s += ch;
    }
    return s;
}

class RelazioneTraliccio : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's own fresh folder: runs of the same test elsewhere on the machine never share it.
        lavori = dunor::testing::temp_root() / "lavori";
        fs::remove_all(lavori);
        fs::create_directories(lavori / "Doc");
        fs::create_directories(lavori / "Img");
        c.PercorsoLavori = lavori.string();
        c.NomeFile = "capannone.acc";
        c.NomeFileBase = "capannone";
        c.UMForza = "[kg";
        c.ClasseAcciaio = " Fe 360 ";
        c.TensioneAmm = 1600;
        c.TensioneAmmTang = 923.8;
        c.Intestazione = "Ing. Rossi - Ordine 12";
    }
    void TearDown() override {
        fs::remove_all(lavori);
    }
    void Immagine() {
        ASSERT_TRUE(platform::Image(120, 60, 0xFFFFFFFFu).save_bmp((lavori / "Img" / "capannone_Schema.bmp").string()));
    }
    fs::path lavori;
    ContestoRelazioneTraliccio c;
    FinestraProva f;
};

// Every kind: each member's length and force, both reactions and the total length read back from
// the PDF of the saved report, against the method of joints on the figure and the members'
// lengths from the node coordinates (to the printed 0.1 kg / 0.1 cm / 0.01 m).
TEST_F(RelazioneTraliccio, ThePdfPrintsTheSolveOfTheFigure) {
    Immagine();
    struct Caso {
        int tipo;
        ValoriTraliccio v;
    };
    const Caso casi[] = {{kShed, {4, 200, 100, 250, 1000}},
                         {kNeville, {3, 150, 0, 0, 800}},
                         {kMohnie, {4, 120, 0, 0, 600}},
                         {kCapriata, {0, 1000, 300, 0, 500}},
                         {kInglese, {4, 150, 0, 200, 700}}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.tipo);
        const FiguraTraliccio fig = GeometriaTraliccio(k.tipo, k.v);
        const test::SoluzioneNodi s = test::MetodoDeiNodi(fig);
        ASSERT_TRUE(s.risolta);
        const RisultatiTraliccio r = RisolviTraliccio(k.tipo, k.v);
        ASSERT_TRUE(r.Riuscito);
        const EsitoRelazione e = CreaFileRTF_Traliccio(f.RTBox, c, r);
        ASSERT_TRUE(e.Salvata);
        EXPECT_EQ(e.FileRelazione, "capannone.rtf");
        EXPECT_TRUE(e.ImmaginiMancanti.empty());
        const fs::path rtf = lavori / "Doc" / "capannone.rtf";
        EXPECT_NE(Leggi(rtf).find("\\pict"), std::string::npos);
        const dunor::testing::ConversionePdf pdf = dunor::testing::converti_in_pdf(rtf, lavori / "Doc");
        ASSERT_TRUE(pdf) << pdf.uscita;
        ASSERT_EQ(std::system(("pdftotext -layout '" + pdf.pdf.string() + "' '" + (lavori / "t.txt").string() + "'").c_str()), 0);
        const std::string t = Compatto(Leggi(lavori / "t.txt"));
        double somma = 0;
        for (int a = 1; a <= fig.NumAste(); ++a) {
            const PuntoTraliccio p = fig.Nodi[fig.Aste[a].Da], q = fig.Nodi[fig.Aste[a].A];
            const double l = std::hypot(q.x - p.x, q.y - p.y);
            somma += l;
            const std::string riga = std::to_string(a) + " " + rt::format_number(l, "0.0") + " " +
                                     rt::format_number(s.N[a] + 0.0, "0.0");
            EXPECT_NE(t.find(riga), std::string::npos) << riga;
        }
        const char* fr = s.RySin == std::trunc(s.RySin) ? "0" : "0.0";
        EXPECT_NE(t.find("sinistra [kg] " + rt::format_number(s.RySin, fr)), std::string::npos);
        EXPECT_NE(t.find("destra [kg] " + rt::format_number(s.RyDes, fr)), std::string::npos);
        EXPECT_NE(t.find("Lunghezza totale delle aste [m] " + rt::format_number(somma / 100, "0.00")), std::string::npos);
        EXPECT_NE(t.find("Numero di aste " + std::to_string(fig.NumAste())), std::string::npos);
        EXPECT_NE(t.find("Classe dell'acciaio Fe 360\n"), std::string::npos);
        // The members have no section: no steel weight, whatever another module left behind.
        EXPECT_EQ(t.find("[kg] 0"), std::string::npos);
        EXPECT_EQ(t.find("Acciaio ("), std::string::npos);
        EXPECT_NE(t.find("Il Tecnico"), std::string::npos);
        EXPECT_NE(t.find("( Ing. Rossi )"), std::string::npos);
        if (k.tipo == kShed || k.tipo == kCapriata || k.tipo == kInglese) {
            // The inclination against atan of the top chord: the shed's from end to end, the
            // English truss's and the simple truss's over half the span.
            const double gradi = k.tipo == kShed      ? std::atan((k.v.Altezza2 - k.v.Altezza1) / (k.v.Lunghezza * k.v.Tratti))
                                 : k.tipo == kInglese ? std::atan((k.v.Altezza2 - k.v.Altezza1) / (k.v.Lunghezza * k.v.Tratti / 2))
                                                      : std::atan(k.v.Altezza1 / (k.v.Lunghezza / 2));
            EXPECT_NE(t.find("superiore [\xC2\xB0] " + rt::format_number(gradi * 180 / std::numbers::pi, "0.0000")),
                      std::string::npos);
        }
    }
}

// The Neville truss of one panel, d 300, P 1000: its only top node, at (150, 259.81), is both
// ends of the top chord and carries P/2 = 500. By hand, the joints: at the top node the two
// diagonals at 60° share it, 2·N·sin 60° = −500, N = −288.7; at a support R + N·sin 60° = 0,
// R = 250, and the bottom chord −N·cos 60° = 144.3. The reactions add up to the load printed,
// and no node is said to carry 1000.
TEST_F(RelazioneTraliccio, TheOnePanelNevillePrintsTheLoadItsNodeCarries) {
    Immagine();
    const double W = 500, s60 = std::sqrt(3.0) / 2;
    const double N = -W / (2 * s60), R = -N * s60, Ninf = -N / 2;
    const RisultatiTraliccio r = RisolviTraliccio(kNeville, {1, 300, 0, 0, 1000});
    ASSERT_TRUE(r.Riuscito);
    const EsitoRelazione e = CreaFileRTF_Traliccio(f.RTBox, c, r);
    ASSERT_TRUE(e.Salvata);
    const dunor::testing::ConversionePdf pdf = dunor::testing::converti_in_pdf(lavori / "Doc" / "capannone.rtf", lavori / "Doc");
    ASSERT_TRUE(pdf) << pdf.uscita;
    ASSERT_EQ(std::system(("pdftotext -layout '" + pdf.pdf.string() + "' '" + (lavori / "t.txt").string() + "'").c_str()), 0);
    const std::string t = Compatto(Leggi(lavori / "t.txt"));
    EXPECT_NE(t.find("Carico concentrato sul nodo superiore [kg] " + rt::format_number(W, "0") + "\n"), std::string::npos) << t;
    EXPECT_EQ(t.find("nodi interni"), std::string::npos);
    EXPECT_NE(t.find("sinistra [kg] " + rt::format_number(R, "0") + "\n"), std::string::npos);
    EXPECT_NE(t.find("destra [kg] " + rt::format_number(R, "0") + "\n"), std::string::npos);
    EXPECT_NEAR(2 * R, W, 1e-9);
    EXPECT_NE(t.find("1 300.0 " + rt::format_number(N, "0.0")), std::string::npos);
    EXPECT_NE(t.find("2 300.0 " + rt::format_number(Ninf, "0.0")), std::string::npos);
    EXPECT_NE(t.find("3 300.0 " + rt::format_number(N, "0.0")), std::string::npos);
}

// The total length of the 4-panel shed of 150, heights 80 and 160: the sum of its members'
// lengths from its nodes, 25.53 m as printed.
TEST_F(RelazioneTraliccio, TotalLengthOfTheFourPanelShed) {
    const ValoriTraliccio v{4, 150, 80, 160, 1000};
    const FiguraTraliccio fig = GeometriaTraliccio(kShed, v);
    double somma = 0;
    for (int a = 1; a <= fig.NumAste(); ++a) {
        const PuntoTraliccio p = fig.Nodi[fig.Aste[a].Da], q = fig.Nodi[fig.Aste[a].A];
        somma += std::hypot(q.x - p.x, q.y - p.y);
    }
    // By hand: chords 600 + √(600² + 80²), verticals 80 + 100 + … + 160, diagonals √(150² + h²).
    double mano = 600 + std::hypot(600, 80) + 600;
    for (double h : {80.0, 100.0, 120.0, 140.0}) mano += std::hypot(150, h);
    EXPECT_NEAR(somma, mano, 1e-9);
    const RisultatiTraliccio r = RisolviTraliccio(kShed, v);
    EXPECT_NEAR(LunghezzaTotaleAste(r), somma / 100, 1e-9);
    CreaFileRTF_Traliccio(f.RTBox, c, r);
    EXPECT_NE(f.RTBox.Text().find("Lunghezza totale delle aste\t[m] " + rt::format_number(25.53, "0.00") + "\r\n"),
              std::string::npos);
}

// The paragraph of the report that begins with `etichetta`: its text and its first tab stop.
struct Paragrafo {
    std::string testo;
    int tab = -1;
    bool grassetto = false, corsivo = false;
    std::string font;
};
Paragrafo ParagrafoDi(const platform::RichTextBox& box, const std::string& etichetta) {
    for (const auto& p : box.document().paragraphs()) {
        Paragrafo q;
        for (const auto& r : p.runs) q.testo += r.text;
        if (q.testo.rfind(etichetta, 0) != 0) continue;
        if (!p.format.tabs.empty()) q.tab = p.format.tabs[0];
        if (!p.runs.empty()) {
            const platform::CharFormat& f = p.runs.back().format;
            q.grassetto = f.bold, q.corsivo = f.italic, q.font = f.font_name;
        }
        return q;
    }
    return {};
}

// The heading with and without client and designer, the signature for each form of the
// designer's name, and the tab stops of the values by unit in both unit systems (40 pixels to
// 567 twips; the base at 550 pixels).
TEST_F(RelazioneTraliccio, HeadingSignatureAndTabStops) {
    Immagine();
    const RisultatiTraliccio r = RisolviTraliccio(kShed, {4, 150, 80, 160, 1000});
    struct Caso {
        int stampa;
        const char* intestazione;
        const char* sistema;
        const char* firma;  // the signature's last line, "" none
    };
    const Caso casi[] = {{1, "Ing. Rossi - Ordine 12", "ST", "\t( Ing. Rossi )"},
                         {0, "", "SI", ""},
                         {2, "Ing. Bianchi", "ST", ""},
                         {0, "- Ordine 12", "SI", "\t( )"}};
    auto twips = [](int px) { return static_cast<int>(std::lround(px * 567.0 / 40)); };
    for (const Caso& k : casi) {
        SCOPED_TRACE(::testing::Message() << k.stampa << " '" << k.intestazione << "' " << k.sistema);
        c.StampaIntest = k.stampa;
        c.Committente = "Comune di Roccaverde";
        c.Intestazione = k.intestazione;
        c.SistemaUniMis = k.sistema;
        const bool si = c.SistemaUniMis == "SI";
        c.UMForza = si ? "[daN" : "[kg";
        ASSERT_TRUE(CreaFileRTF_Traliccio(f.RTBox, c, r).Salvata);
        const std::string t = f.RTBox.Text();
        const std::string testa = t.substr(0, t.find("RELAZIONE DI CALCOLO"));
        EXPECT_EQ(testa.find("Committente: \tComune di Roccaverde\r\n") != std::string::npos, k.stampa == 1);
        EXPECT_EQ(testa.find("Progettista: \t") != std::string::npos, k.stampa == 1);
        // No web address after the version.
        EXPECT_NE(testa.find("Codice di calcolo:\tSoftware Dunor v. "), std::string::npos);
        EXPECT_EQ(testa.find('('), std::string::npos);
        EXPECT_NE(testa.find("Posizione file:\t"), std::string::npos);
        // The signature, then three line breaks; without one, the three breaks all the same.
        const std::string fine = std::string(k.firma) + (*k.firma ? ")" : "");
        if (*k.firma) {
            EXPECT_NE(t.find("\tIl Tecnico\r\n"), std::string::npos);
            EXPECT_NE(t.find("\t______________, "), std::string::npos);
            const std::string coda = std::string(k.firma) + "\r\n\r\n\r\n\r\n";
            ASSERT_GE(t.size(), coda.size());
            EXPECT_EQ(t.substr(t.size() - coda.size()), coda);
        } else {
            EXPECT_EQ(t.find("Il Tecnico"), std::string::npos);
            const std::string coda = "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
            EXPECT_EQ(t.substr(t.size() - coda.size()), coda);
            EXPECT_NE(t[t.size() - coda.size() - 1], '\n');
        }
        // The offsets by unit; "SI" moves the forces and the stresses ten pixels left, not the
        // counts, the lengths or the total length.
        const struct {
            const char* etichetta;
            int st, si;
        } tab[] = {{"Altezza iniziale del traliccio", -25, -25},
                   {"Numero di tratti", 10, 10},
                   {"Inclinazione del corrente superiore", -13, -13},
                   {"Numero di aste", 10, 10},
                   {"Carico concentrato sui nodi interni", -21, -31},
                   {"Classe dell'acciaio", 10, 10},
                   {"Tensione ammissibile", -53, -63},
                   {"Tensione amm. tangenziale", -53, -63},
                   {"Reazione sull'appoggio di sinistra", -21, -31},
                   {"Reazione sull'appoggio di destra", -21, -31},
                   {"Lunghezza totale delle aste", -17, -17}};
        for (const auto& l : tab) {
            const Paragrafo p = ParagrafoDi(f.RTBox, l.etichetta);
            EXPECT_EQ(p.tab, twips(550 + (si ? l.si : l.st))) << l.etichetta;
        }
        EXPECT_EQ(ParagrafoDi(f.RTBox, "Carico concentrato").testo,
                  std::string("Carico concentrato sui nodi interni\t") + (si ? "[daN] " : "[kg] ") + "1000");
        EXPECT_EQ(ParagrafoDi(f.RTBox, "Tensione ammissibile").testo,
                  std::string("Tensione ammissibile\t") + (si ? "[daN" : "[kg") + "/cm\xC2\xB2] 1600");
        EXPECT_EQ(ParagrafoDi(f.RTBox, "Lunghezza totale").testo,
                  "Lunghezza totale delle aste\t[m] " + rt::format_number(25.53, "0.00"));
    }
}

// The report's name: an untitled project's carries the module's extension, as every module's
// does in the shared "\Doc"; a saved project's replaces only its extension.
TEST_F(RelazioneTraliccio, FileNames) {
    EXPECT_EQ(NomeFileRelazione("Senza Nome"), "Senza Nome.rtf");
    EXPECT_EQ(NomeFileRelazione("telaio.acc"), "telaio.rtf");
    EXPECT_EQ(NomeFileRelazione("a.b.acc"), "a.b.rtf");
    const RisultatiTraliccio r = RisolviTraliccio(kMohnie, {2, 150, 0, 0, 1000});
    const struct {
        std::string file, base, rtf;
    } casi[] = {{"Senza Nome", NomeBaseSenzaNome(".acc"), "Senza Nome_acc.rtf"},
                {"telaio.acc", "telaio", "telaio.rtf"},
                {"a.b.acc", "a.b", "a.b.rtf"}};
    for (const auto& k : casi) {
        c.NomeFile = k.file;
        c.NomeFileBase = k.base;
        const EsitoRelazione e = CreaFileRTF_Traliccio(f.RTBox, c, r);
        ASSERT_TRUE(e.Salvata) << k.file;
        EXPECT_EQ(e.FileRelazione, k.rtf);
        EXPECT_TRUE(fs::is_regular_file(lavori / "Doc" / k.rtf)) << k.rtf;
    }
}

// A member row's value ends in the same place whatever its length: s(B) = B − ((L + 6) mod 7)
// blanks before it, B + 1 − L for one to seven characters, B again for eight; every row of the
// report as written carries it (forces of eight characters under a load of 10000), so that the
// values of one to seven characters end in one column.
TEST_F(RelazioneTraliccio, MemberCellsRightAligned) {
    const int attesi27[9] = {0, 27, 26, 25, 24, 23, 22, 21, 27};
    const int attesi26[9] = {0, 26, 25, 24, 23, 22, 21, 20, 26};
    for (int l = 1; l <= 8; ++l) {
        EXPECT_EQ(SpaziAllineamento(27, 7, l), attesi27[l]) << l;
        EXPECT_EQ(SpaziAllineamento(26, 7, l), attesi26[l]) << l;
    }
    const RisultatiTraliccio r = RisolviTraliccio(kShed, {4, 150, 80, 160, 10000});
    ASSERT_TRUE(CreaFileRTF_Traliccio(f.RTBox, c, r).Salvata);
    const std::string t = f.RTBox.Text();
    std::vector<int> lunghezze;
    int righe = 0;
    for (int a = 1; a <= r.NumAste; ++a) {
        const std::string n = std::to_string(a), l = rt::format_number(r.LuceAsta[a], "0.0"),
                          s = rt::format_number(r.SforzoAsta[a], "0.0");
        // The first of the blanks ends the cell's control word in the RTF: one less shows.
        const std::string riga = std::string(attesi27[n.size()] - 1, ' ') + n + "\t" +
                                 std::string(attesi26[l.size()] - 1, ' ') + l + "\t" +
                                 std::string(attesi27[s.size()] - 1, ' ') + s + "\t\r\n";
        EXPECT_NE(t.find("\n" + riga), std::string::npos) << "[" << riga << "]";
        lunghezze.push_back(static_cast<int>(s.size()));
        ++righe;
    }
    EXPECT_EQ(righe, 17);
    EXPECT_NE(std::find(lunghezze.begin(), lunghezze.end(), 8), lunghezze.end()) << "an eight-character force";
}

// A table whose members' pattern picks none (the diagonals of a one-panel shed without its
// initial height) is its caption and its two heading rows; the next table follows.
TEST_F(RelazioneTraliccio, ATableThatPicksNoMember) {
    Immagine();
    ASSERT_TRUE(CreaFileRTF_Traliccio(f.RTBox, c, RisolviTraliccio(kShed, {1, 150, 0, 100, 1000})).Salvata);
    const std::string t = f.RTBox.Text();
    const auto da = t.find("   Tab. 3 - Aste diagonali\r\n"), a = t.find("   Tab. 4 - Aste verticali");
    ASSERT_NE(da, std::string::npos);
    ASSERT_NE(a, std::string::npos);
    const std::string tabella = t.substr(da, a - da);
    EXPECT_NE(tabella.find("Asta\t"), std::string::npos);
    EXPECT_NE(tabella.find("[n.]\t"), std::string::npos);
    // The caption, two rows, the four breaks after the table.
    EXPECT_EQ(std::count(tabella.begin(), tabella.end(), '\n'), 1 + 2 + 4);
    EXPECT_EQ(t.find("Tab. 5"), std::string::npos);
}

// The faces: every kind in Verdana and bold from the header on (shed, English and Neville to the
// end, past the tables); the simple truss in Courier New, not bold, after its data; the Mohniè
// truss's quantities in Courier New, not bold, padded with blanks; italics from the first
// caption on.
TEST_F(RelazioneTraliccio, FontsByKind) {
    Immagine();
    struct Caso {
        int tipo;
        ValoriTraliccio v;
        const char* etichetta;
        bool grassetto;
        const char* font;
    };
    const Caso casi[] = {
        {kShed, {2, 150, 80, 160, 1000}, "Lunghezza totale delle aste\t", true, "Verdana"},
        {kShed, {2, 150, 80, 160, 1000}, "   Tab. 4 - Aste verticali", true, "Verdana"},
        {kInglese, {2, 150, 0, 100, 1000}, "Lunghezza totale delle aste\t", true, "Verdana"},
        {kNeville, {2, 150, 0, 0, 1000}, "Lunghezza totale delle aste\t", true, "Verdana"},
        {kCapriata, {0, 1000, 300, 0, 500}, "Tensione amm. tangenziale", true, "Verdana"},
        {kCapriata, {0, 1000, 300, 0, 500}, "SOLLECITAZIONI NELLE ASTE", false, "Courier New"},
        {kCapriata, {0, 1000, 300, 0, 500}, "   Tab. 1 - Aste del corrente inferiore", false, "Courier New"},
        {kCapriata, {0, 1000, 300, 0, 500}, "Lunghezza totale delle aste\t", false, "Courier New"},
        {kMohnie, {2, 150, 0, 0, 1000}, "SOLLECITAZIONI NELLE ASTE", true, "Verdana"},
        {kMohnie, {2, 150, 0, 0, 1000}, "Lunghezza totale delle aste                      [m] ", false, "Courier New"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(::testing::Message() << k.tipo << " " << k.etichetta);
        ASSERT_TRUE(CreaFileRTF_Traliccio(f.RTBox, c, RisolviTraliccio(k.tipo, k.v)).Salvata);
        const Paragrafo p = ParagrafoDi(f.RTBox, k.etichetta);
        ASSERT_FALSE(p.testo.empty());
        EXPECT_EQ(p.grassetto, k.grassetto);
        EXPECT_EQ(p.font, k.font);
        // The captions' italics stay on to the end.
        EXPECT_TRUE(ParagrafoDi(f.RTBox, "COMPUTO MATERIALI ").corsivo);
        EXPECT_FALSE(ParagrafoDi(f.RTBox, "SOLLECITAZIONI NELLE ASTE").corsivo);
        // Only the simple truss's and the Mohniè truss's reports take the typewriter face.
        EXPECT_EQ(f.RTBox.TextRTF().find("Courier New") != std::string::npos,
                  k.tipo == kCapriata || k.tipo == kMohnie);
    }
}

// A designer's name of 200 characters: the heading and the signature carry it whole, the report
// is saved and reads back the same. A picture left in "\Img" by an earlier solution is not this
// one's: named as missing, not printed, the rest saved.
TEST_F(RelazioneTraliccio, LongDesignerNameAndAnOldPicture) {
    Immagine();
    const std::string nome = std::string(180, 'R') + " - " + std::string(17, 'x');
    ASSERT_EQ(nome.size(), 200u);
    c.StampaIntest = 1;
    c.Intestazione = nome;
    const RisultatiTraliccio r = RisolviTraliccio(kNeville, {3, 150, 0, 0, 800});
    EsitoRelazione e = CreaFileRTF_Traliccio(f.RTBox, c, r);
    ASSERT_TRUE(e.Salvata);
    const std::string t = f.RTBox.Text();
    EXPECT_NE(t.find("Progettista: \t" + nome + "\r\n"), std::string::npos);
    EXPECT_NE(t.find("\t( " + std::string(180, 'R') + " )\r\n"), std::string::npos);
    FinestraProva g;
    ASSERT_TRUE(g.RTBox.LoadFile((lavori / "Doc" / "capannone.rtf").string()));
    EXPECT_EQ(g.RTBox.Text(), t);

    c.SchemaCorrente = false;
    e = CreaFileRTF_Traliccio(f.RTBox, c, r);
    ASSERT_TRUE(e.Salvata);
    EXPECT_EQ(e.ImmaginiMancanti, std::vector<std::string>{"capannone_Schema.bmp"});
    ASSERT_EQ(e.Messaggi.size(), 1u);
    EXPECT_NE(e.Messaggi[0].find("capannone_Schema.bmp"), std::string::npos);
    EXPECT_EQ(Leggi(lavori / "Doc" / "capannone.rtf").find("\\pict"), std::string::npos);
    EXPECT_NE(f.RTBox.Text().find("Tab. 3 - Aste diagonali"), std::string::npos);
}

// A missing picture is named and the rest of the report saved; a "\Doc" that cannot be written
// saves nothing and says so; a solution that failed writes nothing.
TEST_F(RelazioneTraliccio, MissingPictureAndUnwritableFolder) {
    const RisultatiTraliccio r = RisolviTraliccio(kNeville, {3, 150, 0, 0, 800});
    EsitoRelazione e = CreaFileRTF_Traliccio(f.RTBox, c, r);
    ASSERT_TRUE(e.Salvata);
    EXPECT_EQ(e.ImmaginiMancanti, std::vector<std::string>{"capannone_Schema.bmp"});
    ASSERT_FALSE(e.Messaggi.empty());
    EXPECT_NE(e.Messaggi[0].find("capannone_Schema.bmp"), std::string::npos);
    EXPECT_NE(f.RTBox.Text().find("Tab. 3 - Aste diagonali"), std::string::npos);
    EXPECT_NE(f.RTBox.Text().find("Lunghezza totale delle aste"), std::string::npos);

    // "\Doc" a file, not a folder: nothing can be saved there, whoever runs the test.
    fs::remove_all(lavori / "Doc");
    std::ofstream(lavori / "Doc") << "x";
    e = CreaFileRTF_Traliccio(f.RTBox, c, r);
    EXPECT_FALSE(e.Salvata);
    EXPECT_TRUE(e.FileRelazione.empty());
    ASSERT_FALSE(e.Messaggi.empty());
    EXPECT_NE(e.Messaggi[0].find("Impossibile salvare"), std::string::npos);

    RisultatiTraliccio fallita;
    e = CreaFileRTF_Traliccio(f.RTBox, c, fallita);
    EXPECT_FALSE(e.Salvata);
    EXPECT_EQ(e.Messaggi.size(), 1u);
}

}  // namespace
}  // namespace dunor
