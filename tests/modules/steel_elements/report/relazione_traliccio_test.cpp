// The truss report as written and as a word processor reads it back: each kind's forces, lengths
// and reactions against the method of joints, the total length against the nodes, no steel
// weight, a missing picture named and the rest still saved, a folder that cannot be written.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>

#include "modules/steel_elements/analysis/elem_acc_dati.h"
#include "modules/steel_elements/analysis/traliccio_geometria.h"
#include "modules/steel_elements/analysis/traliccio_solutori.h"
#include "modules/steel_elements/report/relazione_traliccio.h"
#include "platform/image.h"
#include "platform/ui/ui.h"
#include "runtime/format.h"
#include "tests/modules/steel_elements/metodo_nodi_prova.h"
#include "tests/support/pdf_prova.h"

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
        lavori = fs::temp_directory_path() /
                 ("dunor_traliccio_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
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
        if (k.tipo == kShed || k.tipo == kCapriata) {
            // The inclination against atan of the figure's top chord.
            const double gradi = k.tipo == kShed ? std::atan((k.v.Altezza2 - k.v.Altezza1) / (k.v.Lunghezza * k.v.Tratti))
                                                 : std::atan(k.v.Altezza1 / (k.v.Lunghezza / 2));
            EXPECT_NE(t.find("superiore [\xC2\xB0] " + rt::format_number(gradi * 180 / std::numbers::pi, "0.0000")),
                      std::string::npos);
        }
    }
}

// The total length of a 4-panel shed: the sum of its members' lengths from its nodes.
TEST_F(RelazioneTraliccio, TotalLengthOfTheFourPanelShed) {
    const ValoriTraliccio v{4, 300, 100, 200, 1000};
    const FiguraTraliccio fig = GeometriaTraliccio(kShed, v);
    double somma = 0;
    for (int a = 1; a <= fig.NumAste(); ++a) {
        const PuntoTraliccio p = fig.Nodi[fig.Aste[a].Da], q = fig.Nodi[fig.Aste[a].A];
        somma += std::hypot(q.x - p.x, q.y - p.y);
    }
    EXPECT_NEAR(LunghezzaTotaleAste(RisolviTraliccio(kShed, v)), somma / 100, 1e-9);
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
