// The vault's report as written and as a word processor reads it back: the name of its file, the
// data lines and their units, the membrane table cell by cell against the run's grid, the member
// checks with the failed one marked and its limit, the gable's shear checked once, the signature,
// a "\Doc" that cannot be written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>

#include "modules/thin_vault/analysis/volta_analisi.h"
#include "modules/thin_vault/report/volta_relazione.h"
#include "tests/support/temp_root.h"
#include "platform/ui/ui.h"
#include "runtime/files.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "tests/modules/thin_vault/analysis/volta_prova_dati.h"
#include "tests/support/pdf_prova.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

struct FinestraProva : platform::Form {
    FinestraProva() : platform::Form("Volta4f") { RTBox.Move(0, 0, 11400, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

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

std::string N(double v, const char* p) { return rt::format_number(v, p); }

class RelazioneVolta : public ::testing::Test {
protected:
    void SetUp() override {
        // Inside the test's own root: two runs of the suite on one machine never share it.
        lavori = dunor::testing::temp_root() / "lavori_volta";
        fs::remove_all(lavori);
        fs::create_directories(lavori / "Doc");
        c.PercorsoLavori = lavori.string();
        c.NomeFile = "volta.vlt";
        c.NomeFileBase = "volta";
        c.UMForza = "[kg";
        c.Intestazione = "Ing. Bianchi - Ordine 7";
        c.Dati = &d;
        r = AnalizzaVolta(d, prova_volta::Materiali(d.Rck), OpzioniVolta{});
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    }
    void TearDown() override { fs::remove_all(lavori); }
    // The saved report as LibreOffice and pdftotext read it, squeezed; empty when it cannot be read.
    std::string testo_pdf() {
        const dunor::testing::ConversionePdf pdf = dunor::testing::converti_in_pdf(lavori / "Doc" / "volta.rtf", lavori / "Doc");
        EXPECT_TRUE(pdf) << pdf.uscita;
        if (!pdf) return {};
        const std::string cmd = "pdftotext -layout '" + pdf.pdf.string() + "' '" + (lavori / "t.txt").string() + "'";
        if (std::system(cmd.c_str()) != 0) return {};
        return Compatto(rt::read_file(lavori / "t.txt"));
    }
    // The line of the box that starts with `inizio`, up to its break.
    static std::string riga(FinestraProva& f, const std::string& inizio) {
        const std::string s = f.RTBox.Text();
        const auto a = s.find(inizio);
        if (a == std::string::npos) return {};
        return s.substr(a, s.find('\r', a) - a);
    }
    // The colour of the box's line that starts with `inizio`.
    static std::optional<std::uint32_t> colore(FinestraProva& f, const std::string& inizio) {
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
    fs::path lavori;
    DatiVolta d = prova_volta::Predefinita();
    RisultatiVolta r;
    ContestoRelazioneVolta c;
    FinestraProva f;
};

// The file's name from the project's: the extension replaced, an unsaved project by its base.
TEST_F(RelazioneVolta, FileNamedAfterTheProject) {
    struct Caso {
        const char* nome;
        const char* base;
        const char* atteso;
    };
    for (const Caso& k : {Caso{"volta.vlt", "volta", "volta.rtf"}, Caso{"Senza Nome", "Senza Nome_vlt", "Senza Nome_vlt.rtf"},
                          Caso{"copertura", "copertura", "copertura.rtf"}}) {
        c.NomeFile = k.nome;
        c.NomeFileBase = k.base;
        const EsitoRelazione e = CreaFileRTF_TA(f.RTBox, c, r);
        ASSERT_TRUE(e.Salvata) << k.nome;
        EXPECT_EQ(e.FileRelazione, k.atteso);
        EXPECT_TRUE(fs::exists(lavori / "Doc" / k.atteso)) << k.atteso;
    }
}

// The table: heading, units, a band, the 121 points of the run's grid along y within each x with
// a band between two x, each cell the record's value in its format and right-aligned by its lead.
TEST_F(RelazioneVolta, MembraneTableIsTheRunsGrid) {
    const TableCells T = TabellaMembranaVolta(r.Membrana, "[kg");
    ASSERT_EQ(T.rows(), 134);
    ASSERT_EQ(T.columns(), 7);
    EXPECT_EQ(T(3, 2), "{\\f1\\fs17 [kg/m]}8");
    EXPECT_EQ(T(4, 2), "{\\f1\\fs17 [kg/m]}8");
    const auto valore = [](const std::string& cella, int* spazi) {
        // "{\f1 " + text + "}" + lead
        const auto chiusa = cella.find('}');
        *spazi = std::atoi(cella.c_str() + chiusa + 1);
        return cella.substr(5, chiusa - 5);
    };
    int riga = 3;
    EXPECT_EQ(T(7, 3), "\r");
    for (int i = 0; i <= 10; ++i) {
        for (int j = 0; j <= 10; ++j) {
            ++riga;
            const PuntoMembrana& p = r.Membrana.Griglia[i][j];
            const double atteso[7] = {p.X, p.Y, p.SforzoPrincipale1, p.SforzoPrincipale2,
                                      p.AngoloPrimaDirezione * 180 / std::numbers::pi, p.AngoloBeta * 180 / std::numbers::pi,
                                      p.Gamma0 * 180 / std::numbers::pi};
            for (int k = 1; k <= 7; ++k) {
                int spazi = 0;
                const std::string v = valore(T(k, riga), &spazi);
                const double tolleranza = k <= 4 ? 0.005 : 0.00005;
                EXPECT_NEAR(rt::try_number(rt::trim(v)).value_or(1e30), atteso[k - 1], tolleranza) << riga << " " << k;
                const int P = k <= 2 ? 10 : 12;
                EXPECT_EQ(spazi, P - ((static_cast<int>(v.size()) + 7) % 8));
            }
        }
        if (i < 10) {
            EXPECT_EQ(T(7, ++riga), "\r") << riga;
        }
    }
    EXPECT_EQ(riga, 134);
    // x = i · 5/10 m, y = j · 4/10 m.
    int spazi = 0;
    EXPECT_EQ(valore(T(1, 4 + 11 * 10 + 10 + 10), &spazi), N(5.0, "0.00"));
}

// The saved report read back by LibreOffice: the data, the table's rows (on the axes of the plan
// the shell is in pure shear, N1 = −N2 = |T| = q x y / 8f = 1500 kg/m), the members and the
// signature.
TEST_F(RelazioneVolta, ThePdfReadsTheRun) {
    const EsitoRelazione e = CreaFileRTF_TA(f.RTBox, c, r);
    ASSERT_TRUE(e.Salvata);
    const std::string t = testo_pdf();
    ASSERT_FALSE(t.empty());
    const auto ha = [&t](const std::string& s) { return t.find(s) != std::string::npos; };
    EXPECT_TRUE(ha("COPERTURA A FALDE DI PARABOLOIDE IPERBOLICO"));
    EXPECT_TRUE(ha("Metodo di verifica: Tensioni Ammissibili"));
    EXPECT_TRUE(ha("Luce copertura in direzione X [cm] 1000\n"));
    EXPECT_TRUE(ha("Luce copertura in direzione Y [cm] 800\n"));
    EXPECT_TRUE(ha("Carico uniformemente distribuito [kg/m\xC2\xB2] 300\n"));
    EXPECT_TRUE(ha("Tensione amm. del cls [kg/cm\xC2\xB2] " + N(85, "0.0") + "\n"));
    EXPECT_TRUE(ha("Tab. 1 - Stato tensionale nella membrana"));
    ASSERT_NEAR(r.SforzoTangenziale, -1500, 1e-9);
    for (int i : {0, 4, 10}) {
        const PuntoMembrana& p = r.Membrana.Griglia[i][0];
        EXPECT_NEAR(p.SforzoPrincipale1, 1500, 1e-6);
        EXPECT_NEAR(p.SforzoPrincipale2, -1500, 1e-6);
        const std::string fila = N(p.X, "0.00") + " " + N(0.0, "0.00") + " " + N(1500, "0.00") + " " + N(-1500, "0.00");
        EXPECT_TRUE(ha(fila)) << fila;
    }
    // The shell's thickness in cm with the one decimal of a thickness in metres that is not whole.
    EXPECT_TRUE(ha("Spessore membrana [cm] " + N(8.0, "0.0") + "\n"));
    EXPECT_TRUE(ha("TRAVE DI COLMO: (Sezione mezzeria 25x" + N(r.Colmo.AltezzaColmoMezzeria, "0") + ")"));
    EXPECT_TRUE(ha("TIMPANO: (Sezione chiave 25x" + N(r.Timpano.AltezzaTimpanoChiave, "0") + ")"));
    EXPECT_TRUE(ha("CATENA: (Sezione 25x" + N(r.Catena.AltezzaCatena, "0") + ")"));
    EXPECT_TRUE(ha("Armatura longitudinale " + r.Pilastri.FerriPilastro));
    EXPECT_TRUE(ha("Dimensioni lastra [cm] " + N(r.Pilastri.LatoLastraPiombo, "0") + "x"));
    EXPECT_TRUE(ha("Tensione tangenziale (v. sezione chiave)"));
    EXPECT_TRUE(ha("Il Tecnico"));
    EXPECT_TRUE(ha("( Ing. Bianchi )"));
}

// A shell that buckles in a vault whose members are all designed: Rck 350, σc 200, σs 4500,
// τc1 40, 33 × 28 m, rise 2.65, 250 kg/m². The report read back states the first kind's check,
// the largest compression against Ncrit/3 (both per metre), marked, and its verdict, and the
// second kind's, the load against Qlim/3; every membrane force is labelled per metre. The values
// by their closed forms (volta_prova_dati.h); printed with one decimal: tolerance 0.05 (Qlim/3
// with two: 0.005).
TEST_F(RelazioneVolta, IlGuscioInstabileEScrittoConLaSuaVerifica) {
    d.Rck = 350;
    d.SigmaCAmm = 200;
    d.SigmaFeAmm = 4500;
    d.TauC0 = 6.66;
    d.TauC1 = 40;
    d.TauTorsione = 21.7;
    d.LuceX = 3300;
    d.LuceY = 2800;
    d.AltezzaFalda = 265;
    d.CaricoUniforme = 250;
    r = AnalizzaVolta(d, prova_volta::Materiali(d.Rck), OpzioniVolta{});
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const double x = 33, y = 28, h = 2.65, q = 250, E = prova_volta::Materiali(350).Ecm;
    const double Ncrit3 = prova_volta::NcritTerzo(E, x, y, h), Nc = prova_volta::CompressioneMassima(x, y, h, q);
    const double Qlim3 = prova_volta::QlimTerzo(E, x, y, h);
    ASSERT_LT(Ncrit3, Nc);
    ASSERT_GT(Qlim3, q);

    const EsitoRelazione e = CreaFileRTF_TA(f.RTBox, c, r);
    ASSERT_TRUE(e.Salvata);
    EXPECT_GE(e.Fallimenti, 1);
    const std::string t = testo_pdf();
    ASSERT_FALSE(t.empty());
    const auto riga = [&t](const std::string& inizio) {
        const auto at = t.find(inizio);
        return at == std::string::npos ? std::string() : t.substr(at, t.find('\n', at) - at);
    };
    const std::string prima = riga("Instabilit\u00E0 di 1\u00AA specie: Nmax e Ncrit/3 [kg/m] ");
    ASSERT_FALSE(prima.empty()) << t;
    EXPECT_NEAR(prova_volta::NumeroDopo(prima, "[kg/m] "), Nc, 0.05) << prima;
    EXPECT_NEAR(prova_volta::NumeroDopo(prima, " > "), Ncrit3, 0.05) << prima;
    EXPECT_EQ(riga("Verifica instabilit\u00E0 di 1\u00AA specie "), "Verifica instabilit\u00E0 di 1\u00AA specie non soddisfatta");
    const std::string seconda = riga("Instabilit\u00E0 di 2\u00AA specie: q e Qlim/3 [kg/m\u00B2] 250 < ");
    ASSERT_FALSE(seconda.empty()) << t;
    EXPECT_NEAR(prova_volta::NumeroDopo(seconda, " < "), Qlim3, 0.005) << seconda;
    EXPECT_EQ(riga("Verifica instabilit\u00E0 di 2\u00AA specie "), "Verifica instabilit\u00E0 di 2\u00AA specie soddisfatta");
    EXPECT_NEAR(prova_volta::NumeroDopo(t, "Sforzo massimo di compressione [kg/m] "), Nc, 0.05);
    EXPECT_FALSE(riga("Sforzo massimo di trazione [kg/m] ").empty());
    EXPECT_NE(t.find("[m] [m] [kg/m] [kg/m]"), std::string::npos);
    EXPECT_EQ(t.find("Sforzo massimo di compressione [kg] "), std::string::npos);
}

// Each stress line compares with its limit; only the failing one is counted, bold and red. The
// gable's one shear stress fails once, in the crown section.
TEST_F(RelazioneVolta, FailedChecksAreShownWithTheirLimits) {
    EsitoRelazione e = CreaFileRTF_TA(f.RTBox, c, r);
    const int prima = e.Fallimenti;
    EXPECT_EQ(colore(f, "Tensione max nel cls\t"), 0u);
    EXPECT_NE(riga(f, "Tensione max nel cls\t").find(" < " + rt::number_text(d.SigmaCAmm)), std::string::npos);

    // A column at σc 71.2 against 60.
    d.SigmaCAmm = 60;
    r.Pilastri.SigmaCPilastro = 71.2;
    RisultatiVolta k = r;
    // Nothing else may fail against the lower limit: the other concrete stresses under it.
    for (VerificaVolta* v : {&k.Colmo.MezzeriaTiro, &k.Colmo.MezzeriaEserc, &k.Colmo.QuartoTiro, &k.Colmo.QuartoEserc,
                             &k.Timpano.MezzeriaTiro, &k.Timpano.MezzeriaEserc, &k.Timpano.ImpostaTiro,
                             &k.Timpano.ImpostaEserc, &k.Timpano.ChiaveTiro, &k.Timpano.ChiaveEserc})
        v->SigmaC = std::min(v->SigmaC, 50.0);
    k.Membrana.SigmaCMembrana = std::min(k.Membrana.SigmaCMembrana, 50.0);
    FinestraProva g;
    e = CreaFileRTF_TA(g.RTBox, c, k);
    EXPECT_EQ(e.Fallimenti, prima + 1);
    ASSERT_FALSE(e.Messaggi.empty());
    EXPECT_EQ(e.Messaggi.back(), "Una o pi\xC3\xB9 verifiche non sono soddisfatte!");
    EXPECT_EQ(riga(g, "Tensione max nel cls\t"), "Tensione max nel cls\t[kg/cm\xC2\xB2] " + N(71.2, "0.0") + " > 60");
    EXPECT_EQ(colore(g, "Tensione max nel cls\t"), 0x0000FFu);
    EXPECT_EQ(colore(g, "Tensione max nel ferro\t"), 0u);

    // The gable's shear above τc1: one failure, in the crown section; the springing points to it.
    k.Timpano.TauTimpano = d.TauC1 + 1;
    FinestraProva h;
    const EsitoRelazione e2 = CreaFileRTF_TA(h.RTBox, c, k);
    EXPECT_EQ(e2.Fallimenti, e.Fallimenti + 1);
    const std::string s = h.RTBox.Text();
    const auto chiave = s.find("TIMPANO:  (Sezione chiave");
    ASSERT_NE(chiave, std::string::npos);
    EXPECT_NE(s.find("Tensione tangenziale\t(v. sezione chiave)"), std::string::npos);
    EXPECT_LT(s.find("Tensione tangenziale\t(v. sezione chiave)"), chiave);
    EXPECT_NE(s.find("Tensione tangenziale\t[kg/cm\xC2\xB2] " + N(d.TauC1 + 1, "0.0") + " > ", chiave),
              std::string::npos);
}

// "SI": every force label in daN, the stress lines' stop 10 units further left; the signature only
// with a "-" in the heading.
TEST_F(RelazioneVolta, UnitsAndSignature) {
    CreaFileRTF_TA(f.RTBox, c, r);
    const std::string st = rt::read_file(lavori / "Doc" / "volta.rtf");
    c.SistemaUniMis = "SI";
    c.UMForza = "[daN";
    c.Intestazione = "Ing. Bianchi";
    FinestraProva g;
    CreaFileRTF_TA(g.RTBox, c, r);
    const std::string si = rt::read_file(lavori / "Doc" / "volta.rtf");
    const std::string testo = g.RTBox.Text();
    EXPECT_EQ(testo.find("[kg"), std::string::npos);
    EXPECT_NE(testo.find("Sforzo Normale\t[daN] "), std::string::npos);
    EXPECT_NE(testo.find("Momento\t[daN\xC2\xB7m] "), std::string::npos);
    EXPECT_NE(testo.find("Tensione max nel cls\t[daN/cm\xC2\xB2] "), std::string::npos);
    // Stops at (500 − 53) and (500 − 63) units of 40 to the centimetre, in twips.
    const auto stop = [](int u) { return "\\tx" + std::to_string(std::lround(u * 567.0 / 40)); };
    EXPECT_NE(st.find(stop(447)), std::string::npos);
    EXPECT_EQ(st.find(stop(437)), std::string::npos);
    EXPECT_NE(si.find(stop(437)), std::string::npos);
    EXPECT_EQ(si.find(stop(447)), std::string::npos);
    EXPECT_EQ(testo.find("Il Tecnico"), std::string::npos);
}

// A "\Doc" that is a file: nothing saved, the report not current, the reason told; a run that
// did not stand writes nothing.
TEST_F(RelazioneVolta, UnwritableDocFolder) {
    fs::remove_all(lavori / "Doc");
    std::ofstream(lavori / "Doc") << "x";
    EsitoRelazione e = CreaFileRTF_TA(f.RTBox, c, r);
    EXPECT_FALSE(e.Salvata);
    EXPECT_TRUE(e.FileRelazione.empty());
    ASSERT_FALSE(e.Messaggi.empty());
    EXPECT_NE(e.Messaggi[0].find("Impossibile salvare la relazione"), std::string::npos);
    EXPECT_NE(e.Messaggi[0].find("volta.rtf"), std::string::npos);
    e = CreaFileRTF_TA(f.RTBox, c, RisultatiVolta{});
    EXPECT_FALSE(e.Salvata);
    EXPECT_EQ(e.Messaggi.size(), 1u);
}

}  // namespace
}  // namespace dunor
