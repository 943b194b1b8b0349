// The service chapter of the wall's limit-state report: the characteristic actions, the stress
// table with its safety factors and red marks against the test's own comparisons, the
// settlement table against its sub-layer records, the crack table and its three pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/materials/materiali.h"
#include "modules/retaining_wall/analysis/muro_analisi.h"
#include "modules/retaining_wall/analysis/muro_esempio.h"
#include "modules/retaining_wall/reinforcement/riesegui_calcoli.h"
#include "modules/retaining_wall/report/relazione_cedimenti_fessure.h"
#include "modules/retaining_wall/report/relazione_sle.h"
#include "platform/ui/ui.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "tests/support/percorsi_prova.h"

namespace dunor::test {
namespace {

struct FinestraMuro : platform::Form {
    FinestraMuro() : platform::Form("Muro") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

// "{\f1\b\cf6 0.950}9" → "0.950"; the mark and the pad count.
std::string valore(const std::string& cella) {
    const auto fine = cella.find('}');
    const auto spazio = cella.rfind(' ', fine);
    return cella.substr(spazio + 1, fine - spazio - 1);
}
bool rossa(const std::string& cella) { return cella.find("\\b\\cf6 ") != std::string::npos; }
int pad(const std::string& cella) { return std::stoi(cella.substr(cella.find('}') + 1)); }

MaterialiCalcolo MaterialiEsempio(const DatiMuro& d) {
    const auto o = [](double v, double altrimenti) { return v > 0 ? v : altrimenti; };
    DatiMateriali m;
    m.Rck = o(d.Rck, 300);
    m.Fyk = o(d.Fyk, 4500);
    m.Copriferro = o(d.Copriferro, 5);
    m.CoeffOmog = o(d.CoeffOmog, 15);
    m.SigmaCAmm = o(d.SigmaCAmm, 97.5);
    m.SigmaFeAmm = o(d.SigmaFeAmm, 2600);
    m.TauC0 = o(d.TauC0, 6);
    m.TauC1 = o(d.TauC1, 18);
    return CalcolaMateriali(m);
}

class RelazioneSLE : public ::testing::Test {
protected:
    void SetUp() override {
        rt::set_decimal_separator(',');
        d = DatiDemo("Muro a mensola");
        d.Sperone = 0;
        d.MensolaAereaIn = 0;
        c.Dati = &d;
        c.Risultati = &r;
        c.UMForza = "[kg";
        c.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
        c.MaterialiProgetto.SigCLimQP = 112.5;
        c.MaterialiProgetto.SigCLimRara = 149.4;
        c.MaterialiProgetto.SigSLim = 3600;
        c.MaterialiProgetto.SigSLim2 = 3600;
        r.Riuscito = true;
        r.MomentiParamentoSLE = r.NormaliParamentoSLE = std::vector<double>(5, 0);
    }
    void TearDown() override { rt::set_decimal_separator('.'); }
    DatiMuro d;
    RisultatiMuro r;
    ContestoRelazioneMuro c;
    FinestraMuro f;
};

TEST_F(RelazioneSLE, EachSafetyFactorIsTheLimitOverTheStressAndEachRedMarkIsWhereTheComparisonFails) {
    d.Sperone = 1, d.LunghezzaSperone = 40, d.SpessoreSperoneIncastro = 40;
    d.MensolaAereaIn = 1, d.LunghezzaMensolaAerea = 80, d.SpessoreMensolaAereaIncastro = 25;
    d.LarghezzaSbalzoMonte = 150;
    // Per row 3 … 9: σc, σf; some within, some beyond each limit, negative ones by magnitude.
    const double sc[7] = {50, -130, 112.5, 120, 10, 80, -5};
    const double sf[7] = {1200, 3600.5, -4000, 3599, 100, -200, 3600};
    r.TensioneCls13HSLE = sc[0], r.TensioneFerro13HSLE = sf[0];
    r.TensioneCls23HSLE = sc[1], r.TensioneFerro23HSLE = sf[1];
    r.TensioneClsPiedeSLE = sc[2], r.TensioneFerroPiedeSLE = sf[2];
    r.TensioneClsMonteSLE = sc[3], r.TensioneFerroMonteSLE = sf[3];
    r.TensioneClsValleSLE = sc[4], r.TensioneFerroValleSLE = sf[4];
    r.TensioneClsDenteSLE = sc[5], r.TensioneFerroDenteSLE = sf[5];
    r.TensioneClsMensolaSLE = sc[6], r.TensioneFerroMensolaSLE = sf[6];
    ScrittoreRelazioneMuro w(f.RTBox, c);
    const TableCells t = TabellaTensioniSLE(w);
    ASSERT_EQ(t.rows(), 9);
    EXPECT_NE(t(1, 8).find("Dente fondazione (100\xC3\x97" "40)"), std::string::npos);
    EXPECT_NE(t(1, 9).find("Mensola aerea (100\xC3\x97" "25)"), std::string::npos);
    int rosse = 0;
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i + 3);
        const int n = i + 3;
        const double ec = 112.5 / std::fabs(sc[i]), ef = 3600 / std::fabs(sf[i]);
        const bool fc = std::fabs(sc[i]) > 112.5, ff = std::fabs(sf[i]) > 3600;
        EXPECT_EQ(valore(t(6, n)), rt::format_number(sc[i], "0"));
        EXPECT_EQ(rossa(t(6, n)), fc);
        EXPECT_EQ(rossa(t(7, n)), ff);
        EXPECT_EQ(valore(t(8, n)), rt::format_number(ec, "0.00"));
        EXPECT_EQ(valore(t(9, n)), rt::format_number(ef, "0.00"));
        EXPECT_EQ(rossa(t(8, n)), ec < 1);
        EXPECT_EQ(rossa(t(9, n)), ef < 1);
        rosse += rossa(t(6, n)) + rossa(t(7, n)) + rossa(t(8, n)) + rossa(t(9, n));
    }
    EXPECT_GT(rosse, 0);
    EXPECT_EQ(w.NumVerificheNonSoddisfatte(), rosse);
}

TEST_F(RelazioneSLE, StressTableRowsGuardsAndCounts) {
    d.LarghezzaSbalzoMonte = 150;
    r.TensioneClsValleSLE = 10;
    {
        // All within: no red and nothing counted; 7 rows without spur or shelf.
        ScrittoreRelazioneMuro w(f.RTBox, c);
        const TableCells t = TabellaTensioniSLE(w);
        EXPECT_EQ(t.rows(), 7);
        EXPECT_EQ(w.NumVerificheNonSoddisfatte(), 0);
        // A section with no stress has nothing to divide: "---", passed.
        EXPECT_EQ(valore(t(8, 3)), "---");
    }
    {
        // The stem foot's steel beyond SigSLim: σf and ηf red, two failures.
        r.TensioneFerroPiedeSLE = 3700;
        ScrittoreRelazioneMuro w(f.RTBox, c);
        const TableCells t = TabellaTensioniSLE(w);
        EXPECT_TRUE(rossa(t(7, 5)));
        EXPECT_TRUE(rossa(t(9, 5)));
        EXPECT_EQ(w.NumVerificheNonSoddisfatte(), 2);
        r.TensioneFerroPiedeSLE = 0;
    }
    {
        // A spur of no length or no root, and a shelf of no length: no rows.
        d.Sperone = 1, d.LunghezzaSperone = 0, d.SpessoreSperoneIncastro = 40;
        d.MensolaAereaIn = 1, d.LunghezzaMensolaAerea = 0;
        ScrittoreRelazioneMuro w(f.RTBox, c);
        EXPECT_EQ(TabellaTensioniSLE(w).rows(), 7);
        d.LunghezzaSperone = 40, d.SpessoreSperoneIncastro = 0;
        EXPECT_EQ(TabellaTensioniSLE(w).rows(), 7);
        d.Sperone = 0, d.MensolaAereaIn = 0;
    }
    {
        // No heel: both η of the heel "0.00"; a toe not compressed: both "0"; never counted.
        d.LarghezzaSbalzoMonte = 0;
        r.TensioneClsMonteSLE = 500;  // would fail without the guard
        r.TensioneClsValleSLE = 0;
        r.TensioneFerroValleSLE = 9000;
        ScrittoreRelazioneMuro w(f.RTBox, c);
        const TableCells t = TabellaTensioniSLE(w);
        EXPECT_EQ(t(8, 6), "{\\f1\\b0\\cf0 0.00}6");
        EXPECT_EQ(t(9, 6), "{\\f1\\b0\\cf0 0.00}6");
        EXPECT_EQ(t(8, 7), "{\\f1\\b0\\cf0 0}7");
        EXPECT_EQ(t(9, 7), "{\\f1\\b0\\cf0 0}7");
        EXPECT_EQ(w.NumVerificheNonSoddisfatte(), 2);  // the two stresses themselves
    }
    {
        // No toe: "(0×0)" and its values still printed.
        d.LarghezzaSbalzoMonte = 150;
        d.LarghezzaFondazione = d.LarghezzaSbalzoMonte + d.SpessorePiede;
        r.MomentoSbalzoValle[8] = 321;
        ScrittoreRelazioneMuro w(f.RTBox, c);
        const TableCells t = TabellaTensioniSLE(w);
        EXPECT_EQ(t(1, 7), "{\\f1\\fs16 Mensola a valle (0\xC3\x97" "0)}0");
        EXPECT_EQ(valore(t(2, 7)), "321");
    }
    // Limits never computed (0) would mark every section failed: the report stops instead.
    c.MaterialiProgetto.SigSLim = 0;
    ScrittoreRelazioneMuro w(f.RTBox, c);
    EXPECT_THROW(TabellaTensioniSLE(w), std::runtime_error);
}

TEST_F(RelazioneSLE, ActionTablesPassiveShareAndUnits) {
    r.QuotaSpintaPassiva = 0.35;
    r.SpintaTerreno[0] = 1234;
    r.SpintaPassivaTot[0] = 1000;
    r.PesoMuroComb[8] = 5000;
    struct Caso {
        const char* sistema;
        const char* spinta;
        const char* mobilitata;
        const char* peso;
    };
    for (const Caso& k : {Caso{"ST", "1234", "350", "5000"}, Caso{"SI", "12,34", "3,50", "50,00"}}) {
        SCOPED_TRACE(k.sistema);
        c.SistemaUniMis = k.sistema;
        ScrittoreRelazioneMuro w(f.RTBox, c);
        const TableCells a = TabellaAzioniParete(w), b = TabellaAzioniFondazione(w);
        EXPECT_EQ(a.rows(), 6);
        EXPECT_EQ(b.rows(), 9);
        EXPECT_NE(a(1, 6).find("mobilitata (35%"), std::string::npos);
        EXPECT_NE(b(1, 6).find("mobilitata (35%"), std::string::npos);
        EXPECT_EQ(a(3, 1).rfind("{\\f1\\b0 ", 0), 0u);
        EXPECT_EQ(valore(a(3, 1)), k.spinta);
        EXPECT_EQ(pad(a(3, 1)), 24 - (static_cast<int>(std::string(k.spinta).size()) + 7) % 8);
        EXPECT_EQ(valore(a(3, 6)), k.mobilitata);
        EXPECT_EQ(valore(b(3, 7)), k.peso);
    }
}

// The example wall's settlement: every printed sub-layer is Δσ·Δz/E of its record, and the
// printed total is their sum to the printed digits.
TEST_F(RelazioneSLE, SettlementTableAgainstItsSubLayers) {
    DatiMuro e = DatiDemo("Muro a mensola");
    const RisultatiMuro re = AnalizzaMuro(e, MaterialiEsempio(e), OpzioniMuro{});
    ASSERT_TRUE(re.Riuscito) << re.Messaggio;
    const RisultatiCedimento& ced = re.Cedimenti;
    ASSERT_GT(ced.NumSottostrati, 0);
    c.Dati = &e;
    c.Risultati = &re;
    ScrittoreRelazioneMuro w(f.RTBox, c);
    const TableCells t = TabellaCedimenti(w);
    ASSERT_EQ(t.rows(), ced.NumSottostrati + 3);
    double somma = 0;
    for (int k = 1; k <= ced.NumSottostrati; ++k) {
        const StratoCedimento& s = ced.StratiCedimento[static_cast<std::size_t>(k)];
        const double wi = s.IncrementoTensione * s.Spessore / s.Modulo;
        EXPECT_EQ(valore(t(1, 2 + k)), std::to_string(k));
        EXPECT_EQ(valore(t(6, 2 + k)), rt::format_number(wi, "0.0000")) << k;
        EXPECT_EQ(valore(t(2, 2 + k)), rt::format_number(s.Profondita / 100, "0.00"));
        somma += wi;
    }
    EXPECT_NE(t(6, ced.NumSottostrati + 3).find(rt::format_number(somma, "0.000")), std::string::npos);
    EXPECT_NE(t(6, ced.NumSottostrati + 3).find("\\b"), std::string::npos);
}

TEST_F(RelazioneSLE, SettlementRowsByCount) {
    r.Cedimenti.Calcolato = true;
    for (int n : {12, 0}) {
        SCOPED_TRACE(n);
        r.Cedimenti.NumSottostrati = n;
        r.Cedimenti.StratiCedimento.assign(static_cast<std::size_t>(n) + 1, StratoCedimento{50, 1, 0.5, 25, 100, 0.25});
        r.Cedimenti.CedimentoTotale = 0.25 * n;
        ScrittoreRelazioneMuro w(f.RTBox, c);
        const TableCells t = TabellaCedimenti(w);
        EXPECT_EQ(t.rows(), n + 3);
        EXPECT_EQ(t(5, n + 3), "{\\f1\\b\\fs17 W\\dn5\\fs14 tot\\dn0\\fs17  =}16");
        EXPECT_EQ(t(6, n + 3), "{\\f1\\b\\fs18 " + rt::format_number(0.25 * n, "0.000") + "}10");
        // Written with its formula line, whatever the count.
        f.RTBox.SetText("");
        VerificaCedimenti(w);
        EXPECT_NE(f.RTBox.Text().find(" = " + rt::format_number(0.25 * n, "0.000") + " cm"), std::string::npos);
    }
    // A settlement the run did not compute stops the report instead of printing 0.
    r.Cedimenti.Calcolato = false;
    ScrittoreRelazioneMuro w(f.RTBox, c);
    EXPECT_THROW(VerificaCedimenti(w), std::runtime_error);
}

TEST_F(RelazioneSLE, CrackTableSpacingDiameterAndUnits) {
    FessureMuro fe;
    fe.PassoMax.fill(300);
    fe.DiametroMax.fill(16);
    fe.Passo.fill(10);
    fe.Diametro.fill(12);
    // The foot: bars every 20 cm against 150 mm; 1/3 H: a diameter equal to its limit; 2/3 H one
    // millimetre above.
    fe.Passo[3] = 20, fe.PassoMax[3] = 150;
    fe.Diametro[1] = 16;
    fe.Diametro[2] = 17;
    d.Sperone = 1, d.LunghezzaSperone = 40, d.SpessoreSperoneIncastro = 40;
    d.MensolaAereaIn = 1, d.LunghezzaMensolaAerea = 80, d.SpessoreMensolaAereaIncastro = 25;
    ScrittoreRelazioneMuro w(f.RTBox, c);
    const TableCells t = TabellaFessurazione(w, fe);
    ASSERT_EQ(t.rows(), 9);
    EXPECT_EQ(valore(t(5, 5)), "200,0");
    EXPECT_EQ(valore(t(6, 5)), "150,0");
    EXPECT_TRUE(rossa(t(5, 5)));
    EXPECT_TRUE(rossa(t(6, 5)));
    EXPECT_FALSE(rossa(t(8, 3)));
    EXPECT_TRUE(rossa(t(8, 4)));
    EXPECT_EQ(w.NumVerificheNonSoddisfatte(), 2);  // spacing once, diameter once
    for (int n : {6, 7, 8, 9}) EXPECT_EQ(valore(t(3, n)), "0") << n;
    c.SistemaUniMis = "SI";
    ScrittoreRelazioneMuro w2(f.RTBox, c);
    const TableCells s = TabellaFessurazione(w2, fe);
    for (int n : {6, 7, 8, 9}) EXPECT_EQ(valore(s(3, n)), "0,00") << n;
    EXPECT_NE(s(4, 2).find("[kg/cm\xC2\xB2]}1"), std::string::npos);
}

// Regression: above the stresses the code's tables admit for 0.2 mm the limits were held to 6 mm
// and 50 mm, so 20 bars of 6 mm per metre (50 mm apart) passed at 330 MPa; now the section
// fails, red and counted. 280 MPa is the last stress admitting a spacing, 320 a diameter.
TEST_F(RelazioneSLE, StressBeyondTheCrackTablesFailsTheSection) {
    struct Caso { double sigma; double diametroMax, passoMax; int fallite; };
    const Caso casi[] = {{2800, 8, 50, 0}, {3200, 6, 0, 1}, {3300, 0, 0, 2}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.sigma);
        r.TensioneFerro13HSLE = k.sigma;
        r.TestoFerriDes = "20" + std::string(rt::kDiameterSign) + "6/m";
        const FessureMuro fe = FessureSezioniMuro(r, "Aggressive", {});
        EXPECT_DOUBLE_EQ(fe.DiametroMax[1], k.diametroMax);
        EXPECT_DOUBLE_EQ(fe.PassoMax[1], k.passoMax);
        ScrittoreRelazioneMuro w(f.RTBox, c);
        const TableCells t = TabellaFessurazione(w, fe);
        EXPECT_EQ(rossa(t(5, 3)), k.passoMax < 50);
        EXPECT_EQ(rossa(t(8, 3)), k.diametroMax < 6);
        EXPECT_EQ(w.NumVerificheNonSoddisfatte(), k.fallite);
    }
}

// The three pictures are drawn from the script's tables; the check must interpolate the same
// numbers at the tables' nodes, and take the same width for each exposure.
TEST(TabelleFessure, ScriptTablesAreTheCheckNumbers) {
    std::ifstream f(std::string(DUNOR_SOURCE_DIR) + "/scripts/make_crack_tables.py");
    ASSERT_TRUE(f) << "scripts/make_crack_tables.py";
    std::stringstream ss;
    ss << f.rdbuf();
    const std::string s = ss.str();
    auto righe = [&](const std::string& nome) {
        const auto a = s.find(nome + " = [");
        const auto b = s.find("\n]", a);
        std::vector<std::array<int, 3>> v;
        const std::regex re("\\((\\d+), (\\d+), (\\d+)\\)");
        const std::string blocco = s.substr(a, b - a);
        for (std::sregex_iterator i(blocco.begin(), blocco.end(), re), e; i != e; ++i)
            v.push_back({std::stoi((*i)[1]), std::stoi((*i)[2]), std::stoi((*i)[3])});
        return v;
    };
    const auto diam = righe("DIAMETERS"), spaz = righe("SPACINGS");
    ASSERT_EQ(diam.size(), 6u);
    ASSERT_EQ(spaz.size(), 6u);
    for (const auto& x : diam) {
        EXPECT_NEAR(DiametroMaxFessure(x[0], 0.3), x[1], 1e-9) << x[0];
        EXPECT_NEAR(DiametroMaxFessure(x[0], 0.2), x[2], 1e-9) << x[0];  // 0: none admitted
    }
    for (const auto& x : spaz) {
        EXPECT_NEAR(PassoMaxFessure(x[0], 0.3), x[1], 1e-9) << x[0];
        EXPECT_NEAR(PassoMaxFessure(x[0], 0.2), x[2], 1e-9) << x[0];
    }
    // Quasi-permanent combination, little sensitive bars: a ordinary w2, b and c w1.
    EXPECT_NE(s.find("(\"a\", \"Ordinarie\", \"quasi permanente\", \"ap. fessure\", \"w1\", \"ap. fessure\", \"w2\")"),
              std::string::npos);
    EXPECT_DOUBLE_EQ(LimiteAperturaFessure("Ordinarie", 0), 0.3);
    EXPECT_DOUBLE_EQ(LimiteAperturaFessure("Aggressive", 0), 0.2);
    EXPECT_DOUBLE_EQ(LimiteAperturaFessure("Molto aggressive", 0), 0.2);
    for (const char* g : {"tab_fess.gif", "tab_diam.gif", "tab_spaz.gif"})
        EXPECT_TRUE(std::filesystem::exists(std::string(DUNOR_DATA_DIR) + "/" + g)) << g;
}

TEST_F(RelazioneSLE, CrackCheckWithAndWithoutItsPictures) {
    FessureMuro fe;
    d.CondizioniAmbientali = "Ordinarie";
    for (const bool presenti : {true, false}) {
        SCOPED_TRACE(presenti);
        const std::filesystem::path vuota = rt::map_path("C:\\Dunor\\SenzaTabelle");
        std::filesystem::create_directories(vuota);
        c.PercorsoProgramma = presenti ? std::string(DUNOR_DATA_DIR) + "/" : "C:\\Dunor\\SenzaTabelle\\";
        f.RTBox.SetText("");
        ScrittoreRelazioneMuro w(f.RTBox, c);
        VerificaFessurazione(w, fe);
        const std::string t = f.RTBox.Text();
        EXPECT_EQ(w.NumTabella, 4);
        EXPECT_NE(t.find("Per condizioni ambientali Ordinarie, armature Poco Sensibili e combinazione di carico "
                         "Quasi - Permanente risulta: "),
                  std::string::npos);
        EXPECT_NE(t.find("Tab. 4 - Verifiche della fessurazione"), std::string::npos);
        for (const char* g : {"tab_fess.gif", "tab_diam.gif", "tab_spaz.gif"})
            EXPECT_EQ(t.find(std::string("[Immagine non disponibile: ") + g + "]") == std::string::npos, presenti) << g;
        EXPECT_EQ(w.mancanti.size(), presenti ? 0u : 3u);
        std::filesystem::remove_all(vuota);
    }
}

TEST_F(RelazioneSLE, LimitLinesAndGravityIntroduction) {
    ScrittoreRelazioneMuro w(f.RTBox, c);
    CapitoloVerificheSLE(w);
    std::string t = f.RTBox.Text();
    EXPECT_NE(t.find("\t1.  Verifiche di resistenza SLE"), std::string::npos);
    EXPECT_NE(t.find(" = 149,4 [kg/cm\xC2\xB2]\tper combinazione 'Rara'"), std::string::npos);
    EXPECT_NE(t.find(" = 112,5 [kg/cm\xC2\xB2] \tper combinazione 'Quasi Permanente'"), std::string::npos);
    EXPECT_NE(t.find("Tab. 3 - Sollecitazioni e verifica dello stato limite di limitazione delle tensioni"),
              std::string::npos);
    d.TipoMuro = "Muro a gravit\xC3\xA0";
    f.RTBox.SetText("");
    ScrittoreRelazioneMuro g(f.RTBox, c);
    CapitoloVerificheSLE(g);
    t = f.RTBox.Text();
    EXPECT_NE(t.find("Le verifiche allo Stato Limite di Esercizio devono garantire che, durante la sua vita utile, "),
              std::string::npos);
    EXPECT_EQ(g.NumTabella, 0);
}

}  // namespace
}  // namespace dunor::test
