// The wall's limit-state report from the actions to the section checks: the tables' cells and
// pad counts on small result records, the failed checks bold red and counted once, the unit
// rule, the chapters each wall kind gets and their numbering, and a report that cannot be
// completed.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "modules/retaining_wall/analysis/gravita.h"
#include "modules/retaining_wall/analysis/muro_esempio.h"
#include "modules/retaining_wall/reinforcement/riesegui_calcoli.h"
#include "modules/retaining_wall/report/relazione_sl1.h"
#include "modules/retaining_wall/report/relazione_sl2.h"
#include "modules/retaining_wall/report/relazione_stabilita.h"
#include "modules/retaining_wall/report/relazione_verifiche_ca.h"
#include "modules/retaining_wall/report/relazione_verifiche_gravita.h"
#include "platform/image.h"
#include "platform/ui/ui.h"
#include "runtime/format.h"
#include "runtime/paths.h"
#include "tests/support/percorsi_prova.h"

namespace dunor::test {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct FinestraMuro : platform::Form {
    FinestraMuro() : platform::Form("Muro") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

std::size_t conta(const std::string& s, const std::string& x) {
    std::size_t n = 0;
    for (auto i = s.find(x); i != std::string::npos; i = s.find(x, i + 1)) ++n;
    return n;
}

// The value a cell shows, without its group, style and pad count: "{\f1\b\cf6 0.950}9" → "0.950".
std::string valore(const std::string& cella) {
    const auto fine = cella.find('}');
    const auto spazio = cella.rfind(' ', fine);
    return cella.substr(spazio + 1, fine - spazio - 1);
}
bool rossa(const std::string& cella) { return cella.find("\\b\\cf6 ") != std::string::npos; }
int pad(const std::string& cella) { return std::stoi(cella.substr(cella.find('}') + 1)); }

// Stem sections 0 … 10 of every combination.
ArraySezioniComb sezioni(double v) { return ArraySezioniComb(11, [&] { ArrayComb a{}; a.fill(v); return a; }()); }

class RelazioneRisultati : public ::testing::Test {
protected:
    void SetUp() override {
        d = DatiDemo("Muro a mensola");
        c.Dati = &d;
        c.Risultati = &r;
        c.UMForza = "[kg";
        c.PercorsoLavori = "C:\\Dunor\\Lavori";
        c.NomeFile = "risultati.mur";
        c.NomeFileBase = "risultati";
        c.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
        c.MaterialiProgetto.SigCLimQP = 112.5, c.MaterialiProgetto.SigSLim = 3600;
        lavori = rt::map_path(c.PercorsoLavori);
        std::filesystem::remove_all(lavori / "Doc");
        std::filesystem::remove_all(lavori / "Img");
        std::filesystem::create_directories(lavori / "Doc");
        r.Riuscito = true;
        // The service chapter's least: a settlement without sub-layers, the service forces.
        r.Cedimenti.Calcolato = true;
        r.Cedimenti.StratiCedimento.resize(1);
        r.MomentiParamentoSLE = r.NormaliParamentoSLE = std::vector<double>(5, 0);
        r.MomentiParamentoComb = r.NormaliParamentoComb = r.TagliParamentoComb = sezioni(100);
        r.MomentiParamento = r.NormaliParamento = r.TagliParamento = std::vector<double>(11, 100);
        r.AzioneVerticaleFond.fill(1000);
        r.BaseRidotta.fill(100);
        r.CaricoLimite.fill(1);
        r.CompressioneBase.fill(1);
        r.CoeffRibaltamento.fill(2);
        r.CoeffScorrimento.fill(2);
        for (int j = 0; j < 3; ++j) p.Condizioni[static_cast<std::size_t>(j)] = condizione(1.5);
        p.PendioVerificato = true;
        r.TensioneProgettoFerro = 3913;
    }
    void TearDown() override {
        std::filesystem::remove_all(lavori / "Doc");
        std::filesystem::remove_all(lavori / "Img");
        std::filesystem::create_directories(lavori / "Doc");
    }
    void si() {
        c.SistemaUniMis = "SI";
        c.UMForza = "[daN";
    }
    // A 2 × 2 primary grid, node 3 critical, three slices on layer 1.
    static CondizionePendio condizione(double fs) {
        CondizionePendio k;
        k.Calcolata = true;
        k.FsMin = fs;
        k.NodoCritico = 3;
        k.GrigliaCritica = 1;
        k.XcCritico = -150, k.YcCritico = 420, k.RaggioCritico = 900;
        k.AngoloValleCritico = 4.0, k.AngoloMonteCritico = 5.0;
        k.Griglia1.MagliaX = 50, k.Griglia1.MagliaY = 60, k.Griglia1.NodiH = 2, k.Griglia1.NodiV = 2;
        for (int n = 1; n <= 4; ++n) {
            NodoPendio x;
            x.Valido = true;
            x.Xc = -100.0 * n, x.Yc = 400 + n, x.Raggio = 880 + n, x.Fs = fs + 0.1 * n;
            k.Griglia1.Nodi.push_back(x);
        }
        k.NumStrisceCritico = 3;
        k.Strisce.resize(4);
        for (int i = 1; i <= 3; ++i) {
            StrisciaPendio& s = k.Strisce[static_cast<std::size_t>(i)];
            s.Strato = 1;
            s.Larghezza = 40;
            s.AltezzaSinistra = 100.0 * i + 10;
            s.AltezzaAcqua = 25.0 * i;
            s.LunghezzaBase = 41.5 + i;
            s.AngoloBase = 0.1 * i;
            s.Peso = 1234.0 * i, s.Sovraccarico = 100, s.ForzaTesta = i == 2 ? 50 : 0;
            s.ForzaNormale = 1111.0 * i, s.ForzaTangente = 222.0 * i, s.SpintaNeutra = 33.0 * i;
            s.ForzaResistente = 444.0 * i;
        }
        return k;
    }
    // The report as the chain writes it from the part after the method chapter on.
    EsitoRelazione relazione() {
        c.Pendio = &p;
        c.Ripartitori = &rip;
        c.Fessure = &fessure;
        return CreaFileRTF_SL(f.RTBox, c);
    }
    DatiMuro d;
    RisultatiMuro r;
    RisultatiPendio p;
    VerdettiRipartitori rip{true, true, true, true};
    FessureMuro fessure;
    ContestoRelazioneMuro c;
    std::filesystem::path lavori;
    FinestraMuro f;
};

// One rule pads every value cell: k − ((L + a) mod b) blanks before a text of L characters.
TEST_F(RelazioneRisultati, PadCountsOfTheTables) {
    struct Caso {
        const char* tabella;
        int k, a, b, L, atteso;
    };
    const Caso casi[] = {
        {"actions on the stem, on the soil, 3 chars", 12, 5, 6, 3, 10},
        {"stem foot, 3 chars", 10, 1, 4, 3, 10},
        {"overturning, 3 chars", 11, 6, 7, 3, 9},
        {"bearing capacity, 3 chars", 12, 9, 10, 3, 10},
        {"actions on the stem, 7 chars", 12, 5, 6, 7, 12},
        {"soil pressures, 4 chars", 10, 7, 8, 4, 7},
        {"primary grid, 1 char", 15, 4, 5, 1, 15},
        {"gravity stem, 5 chars", 5, 1, 4, 5, 3},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.tabella);
        EXPECT_EQ(cella_muro::Spazi(k.k, k.a, k.b, k.L), k.atteso);
        EXPECT_EQ(cella_muro::Valore(std::string(static_cast<std::size_t>(k.L), '9'), k.k, k.a, k.b),
                  "{\\f1 " + std::string(static_cast<std::size_t>(k.L), '9') + "}" + std::to_string(k.atteso));
    }
    ScrittoreRelazioneMuro w(f.RTBox, c);
    EXPECT_EQ(cella_muro::Esito(w, true, "0.950", 12, 9, 10), "{\\f1\\b\\cf6 0.950}8");
    EXPECT_EQ(cella_muro::Esito(w, false, "1.000", 12, 9, 10), "{\\f1\\b0\\cf0 1.000}8");
    EXPECT_EQ(w.NumVerificheNonSoddisfatte(), 1);
}

TEST_F(RelazioneRisultati, ActionTablesFollowTheUnitRuleAndTheMarkers) {
    r.SpintaTerreno[2] = 25.6, r.SpintaTerreno[4] = 1234567, r.SpintaTerreno[6] = 0;
    r.SpintaPassivaTot.fill(1000);
    r.ForzaInerziaComb[2] = std::nullopt;  // a static combination has no inertia
    r.ForzaInerziaComb[4] = 10, r.InerziaMuroComb[4] = 6, r.InerziaTerrenoComb[4] = 4;
    r.PesoParamentoComb[2] = 900, r.PesoTerrenoParamentoComb[2] = 1800;
    r.SpintaCoesione[2] = std::nullopt;
    r.InerziaIdeale[3] = std::nullopt;
    r.PesoMuroComb[3] = 5000;
    struct Caso {
        const char* sistema;
        double quota;
        const char* spinta, *grande, *quota_testo, *passiva;
    };
    const Caso casi[] = {{"ST", 0.5, "26", "1234567", "(50%", "500"}, {"SI", 0.05, "0.26", "12345.67", "(5%", "0.50"}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.sistema);
        if (std::string(k.sistema) == "SI") si();
        r.QuotaSpintaPassiva = k.quota;
        ScrittoreRelazioneMuro w(f.RTBox, c);
        const TableCells t1 = TabellaAzioniParamento(w);
        EXPECT_EQ(valore(t1(3, 3)), k.spinta);
        EXPECT_EQ(valore(t1(4, 3)), k.grande);
        EXPECT_EQ(pad(t1(4, 3)), std::string(k.sistema) == "ST" ? 12 : 11);  // 7 and 8 characters
        EXPECT_NE(t1(1, 9).find(k.quota_testo), std::string::npos) << t1(1, 9);
        EXPECT_EQ(valore(t1(3, 9)), k.passiva);
        EXPECT_EQ(t1(3, 5), "{\\f1 ---}11");
        EXPECT_EQ(t1(3, 10), "{\\f1 ---}11");
        EXPECT_EQ(t1(3, 11), "{\\f1 ---}11");
        EXPECT_EQ(valore(t1(4, 10)), std::string(k.sistema) == "ST" ? "6" : "0.06");
        EXPECT_EQ(valore(t1(3, 12)), std::string(k.sistema) == "ST" ? "900" : "9.00");
        EXPECT_EQ(t1(2, 3), std::string("{\\f1\\fs17 ") + (std::string(k.sistema) == "ST" ? "[kg" : "[kN") + "]}3");
        const TableCells t3 = TabellaAzioniTerreno(w);
        for (int riga : {10, 11, 12}) EXPECT_EQ(t3(3, riga), "{\\f1 ---}11") << riga;
        EXPECT_EQ(valore(t3(3, 13)), std::string(k.sistema) == "ST" ? "5000" : "50.00");
        EXPECT_EQ(t3(3, 2), "{\\f1\\fs17\\b (A1+M1)}6");
        EXPECT_EQ(w.NumVerificheNonSoddisfatte(), 0);
    }
}

TEST_F(RelazioneRisultati, SafetyFactorsBelowOneRedAndCountedExactlyOneHolds) {
    r.CoeffRibaltamento[3] = std::nextafter(1.0, 0.0), r.CoeffRibaltamento[5] = 1, r.CoeffRibaltamento[7] = 1.2345;
    r.CoeffScorrimento[3] = 0.5, r.CoeffScorrimento[5] = 1, r.ScorrimentoNonApplicabile[7] = true;
    // Default coefficients: γR 1.4 static, 1.2 seismic. R = 100 × 100 cm × 2.8 = 28 000 per metre.
    ASSERT_EQ(d.CoeffStatici.GammaR[kVerCapacitaPortante], 1.4);
    ASSERT_EQ(d.CoeffSismici.GammaR[kVerCapacitaPortante], 1.2);
    r.CaricoLimite.fill(2.8);
    r.AzioneVerticaleFond[3] = 20000, r.AzioneVerticaleFond[5] = 24000, r.AzioneVerticaleFond[7] = 23000;
    ScrittoreRelazioneMuro w(f.RTBox, c);
    const TableCells rib = TabellaRibaltamento(w);
    EXPECT_TRUE(rossa(rib(3, 5)));
    EXPECT_EQ(valore(rib(3, 5)), "1.000");  // a hair below 1 prints as 1 but fails
    EXPECT_FALSE(rossa(rib(4, 5)));
    EXPECT_EQ(valore(rib(5, 5)), "1.235");
    EXPECT_EQ(pad(rib(5, 5)), 11 - ((5 + 6) % 7));
    const TableCells sco = TabellaScorrimento(w);
    EXPECT_TRUE(rossa(sco(3, 5)));
    EXPECT_FALSE(rossa(sco(4, 5)));
    EXPECT_EQ(sco(5, 5), "{\\f1 ---}11");
    const TableCells cap = TabellaCapacitaPortante(w);
    EXPECT_EQ(valore(cap(3, 27)), "20000");                                 // 28 000 / 1.4
    EXPECT_EQ(valore(cap(4, 27)), rt::format_number(28000 / 1.2, "0"));    // 23 333
    EXPECT_EQ(valore(cap(3, 29)), "1.000");
    EXPECT_FALSE(rossa(cap(3, 29)));
    EXPECT_EQ(valore(cap(4, 29)), rt::format_number(28000.0 / 24000 / 1.2, "0.000"));
    EXPECT_TRUE(rossa(cap(4, 29)));  // 0.972
    EXPECT_FALSE(rossa(cap(5, 29)));  // 1.014
    EXPECT_EQ(valore(cap(3, 4)), "1.000");  // 100 cm as metres
    EXPECT_EQ(cap(2, 26), "{\\f1\\fs17\\b0 [kg/cm\xC2\xB2]}2");
    EXPECT_EQ(cap(1, 7), "{\\f1\\fs17 Fattore di portanza (N\\dn3\\f2\\fs14 g\\f1\\dn0\\fs17 )}2");
    EXPECT_EQ(cap(1, 9), "{\\f1\\fs17 Fattore di forma (s\\dn3\\fs14 c\\dn0\\fs17 )}2");
    // overturning 1, sliding 1, bearing 1
    EXPECT_EQ(w.NumVerificheNonSoddisfatte(), 3);
}

TEST_F(RelazioneRisultati, SoilPressureTable) {
    r.CompressioneBase[3] = 1, r.CompressioneBase[5] = 0.5, r.CompressioneBase[7] = 0.7345;
    r.PressioneMax[3] = 1.234;
    // Combination 5 compressed from the heel: the toe edge (PressioneMax) carries nothing, the
    // maximum is the heel's.
    r.PressioneMax[5] = 0, r.PressioneMin[5] = 1.818;
    r.MomentoSbalzoMonte[3] = 4567, r.TaglioSbalzoValle[5] = 890;
    for (const char* sistema : {"ST", "SI"}) {
        SCOPED_TRACE(sistema);
        const bool s = std::string(sistema) == "SI";
        if (s) si();
        ScrittoreRelazioneMuro w(f.RTBox, c);
        const TableCells t = TabellaPressioniTerreno(w);
        EXPECT_EQ(t(3, 5), "{\\f1 100}" + std::to_string(10 - (3 + 7) % 8));
        EXPECT_EQ(valore(t(4, 5)), "50.00");
        EXPECT_EQ(valore(t(5, 5)), "73.45");
        EXPECT_EQ(valore(t(3, 3)), "1.23");
        EXPECT_EQ(valore(t(4, 3)), "1.82");
        EXPECT_EQ(valore(t(4, 4)), "0.00");
        EXPECT_EQ(t(2, 3), s ? "{\\f1\\fs17 [daN/cm\xC2\xB2]}4" : "{\\f1\\fs17 [kg/cm\xC2\xB2]}5");
        EXPECT_EQ(valore(t(3, 7)), s ? "45.67" : "4567");
        EXPECT_EQ(t(2, 7), s ? "{\\f1\\fs17 [kN\xC2\xB7m]}7" : "{\\f1\\fs17 [kg\xC2\xB7m]}7");
        EXPECT_EQ(valore(t(4, 11)), s ? "8.90" : "890");
    }
}

// The chapters each kind gets, numbered on from the report's counters.
TEST_F(RelazioneRisultati, ChaptersAndTablesOfEachKind) {
    struct Caso {
        const char* tipo;
        std::vector<const char*> in_ordine;
        std::vector<const char*> assenti;
    };
    const Caso casi[] = {
        {"Muro di cantina",
         {"\t{C0}.  Azioni sul paramento interno", "Tab. {T0} - Azioni sul paramento interno della parete",
          "Tab. {T1} - Sollecitazioni al piede", "\t{C1}.  Azioni e sollecitazioni sul terreno", "Tab. {T2} - Azioni sulla parete",
          "\t{C2}.  Carico limite fondazione-terreno", "Applicando l\xE2\x80\x99" "analisi pseudo-statica",
          "Tab. {T3} - Capacit\xC3\xA0 portante fondazione", "\t{C3}.  Verifiche di resistenza SLU", "Tab. {T4} - Pressioni sul terreno",
          "Tab. {T5} - Verifica sezioni mensole (condizione statica: (A1+M1))", "Tab. {T7} - Verifica sezioni mensole (condizione Sismica: Kv(-))",
          "Tab. {T8} - Vincolo in testa (condizione Sismica pi\xC3\xB9 gravosa: Kv(+))", "con:", "taglio resistente ultimo",
          "\t{C4}.  Verifiche di resistenza SLE", "Tab. {T9} - Valori caratteristici azioni sulla parete",
          "Tab. {T16} - Verifiche della fessurazione", "\t{C5}.  Computo materiali",
          "Tab. {T17} - Armature principali e secondarie"},
         {"Ribaltamento", "Scorrimento", "stabilit\xC3\xA0 globale", "Tab. {T9}"}},
        {"Muro a mensola",
         {"Tab. {T3} - Sollecitazioni in fondazione - Ribaltamento", "Tab. {T4} - Sollecitazioni in fondazione - Scorrimento",
          "\t{C2}.  Carico limite", "Tab. {T5} - Capacit\xC3\xA0 portante", "\t{C3}.  Verifica stabilit\xC3\xA0 globale",
          "Verifica stabilit\xC3\xA0 globale in condizioni statiche", "Tab. {T6} - Fattori di sicurezza griglia",
          "Tab. {T7} - Parametri delle strisce per il cerchio critico n. 3", "\t{C4}.  Verifiche di resistenza SLU",
          "Tab. {T8} - Pressioni sul terreno", "Tab. {T9} - Verifica sezioni mensole", "Tab. {T11} - Verifica sezioni mensole",
          "\t{C5}.  Verifiche di resistenza SLE", "Tab. {T12} - Valori caratteristici azioni sulla parete",
          "Tab. {T19} - Verifiche della fessurazione", "\t{C6}.  Computo materiali",
          "Tab. {T20} - Armature principali e secondarie"},
         {"Vincolo in testa", "Kv(+)\r\n", "Tab. {T12}", "Verifiche delle Sezioni"}},
        {"Muro a gravit\xC3\xA0",
         {"\t{C3}.  Verifica stabilit\xC3\xA0 globale", "\t{C4}.  Verifiche di resistenza SLU", "Tab. {T8} - Pressioni sul terreno",
          "Tab. {T9} - Verifiche delle Sezioni (condizioni pi\xC3\xB9 gravose)", "coefficiente di sicurezza allo schiacciamento", "\t{C5}.  Verifiche di resistenza SLE",
          "Tab. {T10} - Cedimenti in fondazione", "\t{C6}.  Computo materiali"},
         {"Verifica sezioni mensole", "Tab. {T10}"}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.tipo);
        d.TipoMuro = k.tipo;
        d.AnalisiSismica = 0;
        const EsitoRelazione e = relazione();
        ASSERT_TRUE(e.Salvata) << (e.Messaggi.empty() ? "" : e.Messaggi.back());
        const std::string t = f.RTBox.Text();
        // The numbers the earlier chapters leave: the first of these chapters and tables.
        const auto capitolo = t.rfind('\t', t.find(".  Azioni sul paramento interno"));
        const auto tabella = t.find("Tab. ", t.find(".  Azioni sul paramento interno"));
        ASSERT_NE(capitolo, std::string::npos);
        ASSERT_NE(tabella, std::string::npos);
        const int c0 = std::stoi(t.substr(capitolo + 1)), t0 = std::stoi(t.substr(tabella + 5));
        auto numera = [&](std::string x) {
            for (const auto& [segno, base] : {std::pair<char, int>{'C', c0}, {'T', t0}})
                for (auto i = x.find(std::string("{") + segno); i != std::string::npos; i = x.find(std::string("{") + segno)) {
                    const auto fine = x.find('}', i);
                    x.replace(i, fine - i + 1, std::to_string(base + std::stoi(x.substr(i + 2, fine - i - 2))));
                }
            return x;
        };
        std::size_t dopo = 0;
        for (const char* x : k.in_ordine) {
            const auto i = t.find(numera(x), dopo);
            EXPECT_NE(i, std::string::npos) << x;
            if (i != std::string::npos) dopo = i;
        }
        // Absent from the result chapters (the service chapter and the bill after them have
        // their own tables).
        const std::string risultati = t.substr(0, t.find(".  Verifiche di resistenza SLE"));
        for (const char* x : k.assenti) EXPECT_EQ(risultati.find(numera(x), capitolo), std::string::npos) << x;
        EXPECT_EQ(t.find("Armature principali e secondarie") != std::string::npos, !EMuroGravita(d));
    }
}

// A check failed in a chapter before the bill (the slope check's safety factor below 1): the
// whole report still ends with the bill, is saved, and says once at its close that a check is
// not satisfied, and that the failed checks are the red ones.
TEST_F(RelazioneRisultati, FailedEarlierCheckWarnedOnceAtTheEnd) {
    d.TipoMuro = "Muro a gravit\xC3\xA0";
    d.AnalisiSismica = 0;
    p.Condizioni[0] = condizione(0.95);
    const EsitoRelazione e = relazione();
    ASSERT_TRUE(e.Salvata);
    EXPECT_NE(f.RTBox.Text().find(".  Computo materiali"), std::string::npos);
    int avvisi = 0;
    const std::string avviso =
        "Una o pi\xC3\xB9 verifiche non sono soddisfatte!\r\n(Evidenziate in rosso nella relazione)\r\n";
    for (const auto& m : e.Messaggi) avvisi += m == avviso;
    EXPECT_EQ(avvisi, 1);
}

TEST_F(RelazioneRisultati, StabilityBlocksVerdictAndGrids) {
    d.TipoMuro = "Muro a gravit\xC3\xA0";
    p.Condizioni[0] = condizione(0.95);
    p.Condizioni[2] = condizione(1);
    for (int sismica : {0, 1}) {
        SCOPED_TRACE(sismica);
        d.AnalisiSismica = sismica;
        ScrittoreRelazioneMuro w(f.RTBox, c);
        w.inizio();
        w.NumCapitolo = 5, w.NumTabella = 8;
        CapitoloStabilitaGlobale(w, p);
        const std::string t = f.RTBox.Text();
        EXPECT_EQ(w.NumCapitolo, 6);
        EXPECT_EQ(w.NumTabella, 8 + 2 * (sismica ? 3 : 1));
        EXPECT_EQ(w.NumVerificheNonSoddisfatte(), 1);
        EXPECT_NE(t.find("Fattore di sicurezza del versante (FS)\t0.950  < 1"), std::string::npos);
        EXPECT_EQ(t.find("griglia secondaria"), std::string::npos);
        EXPECT_NE(t.find("Ascissa del centro della superficie di scorrimento (Xc)\t[m] -1.50"), std::string::npos);
        EXPECT_NE(t.find("Sviluppo dell'arco di cerchio (S)\t[m] 9.00"), std::string::npos);
        EXPECT_NE(t.find("Griglia principale: nodi orizz. = 2; nodi vert. = 2"), std::string::npos);
        EXPECT_NE(t.find("[Immagine non disponibile: risultati_Stat_Pendio.bmp]"), std::string::npos);
        const std::vector<const char*> titoli = {"in condizioni statiche", "in condizioni sismiche Kv(+)",
                                                 "in condizioni sismiche Kv(-)"};
        std::size_t dopo = 0;
        for (std::size_t j = 0; j < 3; ++j) {
            const auto i = t.find(titoli[j], dopo);
            EXPECT_EQ(i != std::string::npos, sismica == 1 || j == 0) << titoli[j];
            if (i != std::string::npos) dopo = i;
        }
        if (sismica) {
            EXPECT_NE(t.find("Fattore di sicurezza sismico (Kv>0) del versante (FS)\t1.500  > 1"), std::string::npos);
            EXPECT_NE(t.find("Fattore di sicurezza sismico (Kv<0) del versante (FS)\t1.000  > 1"), std::string::npos);
            EXPECT_NE(t.find("Tab. 12 - Parametri delle strisce per il cerchio critico n. 3"), std::string::npos);
        }
        // The failing verdict's line is bold light red and only that line.
        const std::string rtf = f.RTBox.TextRTF();
        EXPECT_NE(rtf.find("{\\colortbl ;\\red255\\green0\\blue0;"), std::string::npos);
        EXPECT_NE(rtf.find("\\b\\cf1 Fattore di sicurezza del versante (FS)\\tab 0.950  < 1\\b0\\cf0\\par"),
                  std::string::npos);
        if (sismica) {
            EXPECT_NE(rtf.find("(Kv<0) del versante (FS)\\tab 1.000  > 1\\par"), std::string::npos);
        }
    }
    // Only the critical row is black and bold; a critical centre of the secondary grid marks none.
    const TableCells g = TabellaGrigliaPrimaria(p.Condizioni[0]);
    for (int k = 1; k <= 4; ++k)
        for (int col = 1; col <= 5; ++col)
            EXPECT_EQ(g(col, k + 1).find(k == 3 ? "{\\f1\\cf0\\b " : "{\\f1\\cf1 "), 0u) << k << " " << col;
    EXPECT_EQ(valore(g(5, 4)), "1.250");
    EXPECT_EQ(g(1, 2), "{\\f1\\cf1 1}15");
    CondizionePendio secondaria = p.Condizioni[0];
    secondaria.GrigliaCritica = 2;
    const TableCells g2 = TabellaGrigliaPrimaria(secondaria);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(g2(1, k + 1).find("{\\f1\\cf1 "), 0u) << k;
    // With the secondary grid: its lines and unnumbered table, the numbering unchanged.
    p.Condizioni[0].Secondaria = true;
    p.Condizioni[0].Griglia2 = p.Condizioni[0].Griglia1;
    d.AnalisiSismica = 0;
    ScrittoreRelazioneMuro w(f.RTBox, c);
    w.inizio();
    CapitoloStabilitaGlobale(w, p);
    EXPECT_EQ(w.NumTabella, 2);
    EXPECT_NE(f.RTBox.Text().find("Griglia secondaria: nodi orizz. = 2; nodi vert. = 2"), std::string::npos);
}

// Each printed slice row is the slice record's after the unit rule, its mean height the mean of
// its two boundaries (the first slice's outer boundary at height 0).
TEST_F(RelazioneRisultati, SliceRowsAreTheSliceRecords) {
    d.Strati[1].Coesione = 0.1;
    const CondizionePendio& k = p.Condizioni[0];
    for (const char* sistema : {"ST", "SI"}) {
        SCOPED_TRACE(sistema);
        const double u = std::string(sistema) == "SI" ? 100 : 1;
        const char* fmt = u == 100 ? "0.00" : "0";
        if (u == 100) si();
        ScrittoreRelazioneMuro w(f.RTBox, c);
        const TableCells t = TabellaStrisce(w, k);
        ASSERT_EQ(t.rows(), 5);
        for (int i = 1; i <= 3; ++i) {
            const StrisciaPendio& s = k.Strisce[static_cast<std::size_t>(i)];
            const double sinistra = 100.0 * i + 10, destra = i == 1 ? 0 : 100.0 * (i - 1) + 10;
            char alfa[16];
            std::snprintf(alfa, sizeof alfa, "%.2f", 0.1 * i * 180 / kPi);
            const std::vector<std::string> attesi = {
                std::to_string(i),
                rt::format_number((sinistra + destra) / 2 / 100, "0.00"),
                "0.40",
                rt::format_number(0.25 * i, "0.00"),
                rt::format_number(0.1 * (41.5 + i) * 100 / u, fmt),
                alfa,
                rt::format_number((1234.0 * i + 100 + (i == 2 ? 50 : 0)) / u, fmt),
                rt::format_number(1111.0 * i / u, fmt),
                rt::format_number(222.0 * i / u, fmt),
                rt::format_number(33.0 * i / u, fmt),
                rt::format_number(444.0 * i / u, fmt),
            };
            for (int col = 1; col <= 11; ++col) EXPECT_EQ(valore(t(col, i + 2)), attesi[static_cast<std::size_t>(col - 1)]) << i << " " << col;
            EXPECT_EQ(s.Strato, 1);
        }
        EXPECT_EQ(valore(t(2, 3)), "0.55");  // (110 + 0) / 200
        EXPECT_EQ(t(5, 2), std::string("{\\f1\\fs17 ") + (u == 100 ? "[kN" : "[kg") + "/m]}2");
    }
}

// The values each row reads, the pattern the wall's members give, the failures by magnitude.
TEST_F(RelazioneRisultati, ReinforcedSectionTables) {
    // Entry e of every per-combination array holds 10·e + 1, each array its own hundred.
    int n = 0;
    for (ArrayComb* a : {&r.MomentoUltimo13HComb, &r.MomentoUltimo23HComb, &r.MomentoUltimoPiedeComb, &r.TaglioResistente13HComb,
                         &r.TaglioResistente23HComb, &r.TaglioResistentePiedeComb, &r.MomentoSbalzoMonte, &r.TaglioSbalzoMonte,
                         &r.MomentoSbalzoValle, &r.TaglioSbalzoValle, &r.MomentoUltimoMonteComb, &r.TaglioResistenteMonteComb,
                         &r.MomentoUltimoValleComb, &r.TaglioResistenteValleComb, &r.ForzaDenteComb, &r.MomentoUltimoDenteComb,
                         &r.TaglioResistenteDenteComb, &r.MomentoMensolaAerea, &r.TaglioMensolaAerea,
                         &r.MomentoUltimoMensolaComb, &r.TaglioResistenteMensolaComb}) {
        ++n;
        for (int e = 0; e < 9; ++e) (*a)[static_cast<std::size_t>(e)] = 100000.0 * n + 10 * e + 1;
    }
    for (auto* a : {&r.MomentiParamentoComb, &r.NormaliParamentoComb, &r.TagliParamentoComb})
        for (int s = 0; s < 11; ++s)
            for (int e = 0; e < 9; ++e) (*a)[static_cast<std::size_t>(s)][static_cast<std::size_t>(e)] = 1000.0 * s + 10 * e;
    r.AreaFerriDes = 5, r.AreaFerriPiedeDes = 2.5, r.AreaFerriSin = 3.14;
    r.AreaRipartitori1 = 1.57, r.PassoRipartitori1 = 20, r.AreaRipartitori2 = 1.01, r.PassoRipartitori2 = 25;
    r.SpessoriParamento = {0, 60, 50, 40};
    const VerdettiRipartitori tutti{true, true, true, true};
    struct Caso {
        const char* nome;
        int sperone, mensola;
        double root;
        int righe;
        const char* riga8;
    };
    const Caso casi[] = {{"neither", 0, 0, 30, 7, nullptr},
                         {"both", 1, 1, 30, 9, "Dente fondazione"},
                         {"shelf only", 0, 1, 30, 8, "Mensola aerea"},
                         {"spur of root 0", 1, 0, 0, 7, nullptr}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        d.Sperone = k.sperone, d.LunghezzaSperone = 80, d.SpessoreSperoneIncastro = k.root;
        d.MensolaAereaIn = k.mensola, d.LunghezzaMensolaAerea = 60;
        ScrittoreRelazioneMuro w(f.RTBox, c);
        const TableCells t = TabellaVerificheCA(w, 1, tutti);
        EXPECT_EQ(t.rows(), k.righe);
        if (k.riga8) {
            EXPECT_NE(t(1, 8).find(k.riga8), std::string::npos) << t(1, 8);
        }
        if (k.righe == 9) {
            EXPECT_NE(t(1, 9).find("Mensola aerea"), std::string::npos);
        }
    }
    d.Sperone = 0, d.MensolaAereaIn = 0;
    ScrittoreRelazioneMuro w(f.RTBox, c);
    const TableCells t = TabellaVerificheCA(w, 1, tutti);
    // Stem rows at sections 3, 6, 9 of entry 2; foundation rows at entry 3.
    EXPECT_EQ(valore(t(2, 3)), "3020");
    EXPECT_EQ(valore(t(2, 4)), "6020");
    EXPECT_EQ(valore(t(3, 5)), "9020");
    EXPECT_EQ(t(1, 3), "{\\f1\\fs16 Sezione a 1/3\xC2\xB7H (100\xC3\x97" "40)}2");
    EXPECT_EQ(valore(t(5, 3)), "5.00");
    EXPECT_EQ(valore(t(5, 4)), "7.50");
    EXPECT_EQ(valore(t(7, 3)), "4.04");  // 1.01 × 100 / 25
    EXPECT_EQ(valore(t(7, 4)), "7.85");  // 1.57 × 100 / 20
    EXPECT_EQ(valore(t(2, 6)), "700031");
    EXPECT_EQ(valore(t(3, 6)), "0");
    EXPECT_EQ(pad(t(3, 6)), 5 - (1 + 5) % 6);  // right-aligned to six places in the narrower columns
    EXPECT_EQ(valore(t(11, 7)), "1300031");  // the toe's M_Rd
    // No needed area given: none printed, nothing marked.
    for (int row = 3; row <= 7; ++row)
        for (int col : {8, 9, 10}) EXPECT_EQ(valore(t(col, row)), "---") << row << " " << col;
    EXPECT_EQ(w.NumVerificheNonSoddisfatte(), 0);
    // Static and Kv(+) read the same cells from entries 2 → 4 and 3 → 5: with those entries copied
    // the two tables are equal, and entries 6 and 7 never matter.
    RisultatiMuro copia = r;
    for (ArrayComb* a : {&r.MomentoUltimo13HComb, &r.MomentoUltimo23HComb, &r.MomentoUltimoPiedeComb, &r.TaglioResistente13HComb,
                         &r.TaglioResistente23HComb, &r.TaglioResistentePiedeComb, &r.MomentoSbalzoMonte, &r.TaglioSbalzoMonte,
                         &r.MomentoSbalzoValle, &r.TaglioSbalzoValle, &r.MomentoUltimoMonteComb, &r.TaglioResistenteMonteComb,
                         &r.MomentoUltimoValleComb, &r.TaglioResistenteValleComb})
        (*a)[4] = (*a)[2], (*a)[5] = (*a)[3], (*a)[6] = -1, (*a)[7] = -1;
    for (auto* a : {&r.MomentiParamentoComb, &r.NormaliParamentoComb, &r.TagliParamentoComb})
        for (auto& s : *a) s[4] = s[2], s[6] = -1;
    const TableCells statica = TabellaVerificheCA(w, 1, tutti), sismica = TabellaVerificheCA(w, 2, tutti);
    for (int row = 3; row <= 7; ++row)
        for (int col = 1; col <= 12; ++col) EXPECT_EQ(statica(col, row), sismica(col, row)) << row << " " << col;
    EXPECT_EQ(statica(2, 3), t(2, 3));
    r = copia;
    // A heel moment beyond its resistance in magnitude fails although both are negative; a
    // distribution-bar verdict that fails marks its cell.
    r.MomentoSbalzoMonte[3] = -5000, r.MomentoUltimoMonteComb[3] = -4999;
    r.TaglioSbalzoValle[3] = 300, r.TaglioResistenteValleComb[3] = -300;
    ScrittoreRelazioneMuro v(f.RTBox, c);
    // Each distribution-bar cell beside the area its own zone's check asked for: the upper
    // stem's bars (1/3·H), the foot's (2/3·H and the foot), the foundation's (heel and toe).
    // Each with the zone's shear and depth it comes from, the shear in magnitude.
    const TableCells m = TabellaVerificheCA(
        v, 1, {true, false, true, true, 3.1, 8.456, 2.5, 1, 1234.4, 45, -5678, 80, 4321, 62.5, 99, 40});
    EXPECT_TRUE(rossa(m(11, 6)));
    EXPECT_EQ(valore(m(11, 6)), "-4999");
    EXPECT_FALSE(rossa(m(12, 7)));  // equal magnitudes hold
    EXPECT_FALSE(rossa(m(7, 3)));
    // Regression: the 2/3·H row shows the foot's bars but took the upper stem's verdict, so the
    // same 7.85 was black there and red at the foot.
    EXPECT_TRUE(rossa(m(7, 4)));
    EXPECT_TRUE(rossa(m(7, 5)));  // the foot's distribution bars
    const char* necessarie[] = {"3.10", "8.46", "8.46", "2.50", "2.50"};
    const char* tagli[] = {"1234", "5678", "5678", "4321", "4321"};
    const char* spessori[] = {"45", "80", "80", "62.5", "62.5"};
    for (int row = 3; row <= 7; ++row) {
        EXPECT_EQ(valore(m(8, row)), necessarie[row - 3]) << row;
        EXPECT_FALSE(rossa(m(8, row))) << row;
        EXPECT_EQ(valore(m(9, row)), tagli[row - 3]) << row;
        EXPECT_EQ(valore(m(10, row)), spessori[row - 3]) << row;
    }
    EXPECT_EQ(m(8, 1), "{\\f1\\fs14 A\\dn5\\fs12 rip,nec}1");
    EXPECT_EQ(v.NumVerificheNonSoddisfatte(), 3);
}

// The top restraint worked by hand: A_f = r / Fyd, A_rip = 0.2 A_f, N_Rd = 8 π 0.4² Fyd; r the
// larger seismic reaction of the prop that the run computes.
TEST_F(RelazioneRisultati, TopRestraintOfABasementWall) {
    si();
    d.TipoMuro = "Muro di cantina";
    const double nrd = 8 * kPi * 0.4 * 0.4 * 3913;  // 15 735 daN
    struct Caso {
        double e5, e7;
        const char *ned, *af, *arip;
        bool fallisce;
    };
    const Caso casi[] = {{500, 100, "5.00", "0.13", "0.03", false},
                         {100, 500, "5.00", "0.13", "0.03", false},
                         {nrd + 1, 0, "157.36", "4.02", "0.80", true},
                         {nrd, 0, "157.35", "4.02", "0.80", false}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.e5);
        r.ReazioneTestaCantinaIdeale[5] = k.e5, r.ReazioneTestaCantinaIdeale[7] = k.e7;
        ScrittoreRelazioneMuro w(f.RTBox, c);
        const TableCells t = TabellaVincoloTesta(w);
        EXPECT_EQ(valore(t(1, 2)), k.ned);
        EXPECT_EQ(valore(t(2, 2)), k.af);
        EXPECT_EQ(valore(t(4, 2)), k.arip);
        EXPECT_EQ(valore(t(6, 2)), "157.4");
        EXPECT_EQ(rossa(t(6, 2)), k.fallisce);
        EXPECT_EQ(w.NumVerificheNonSoddisfatte(), k.fallisce ? 1 : 0);
        EXPECT_EQ(t(1, 1), "{\\f1\\fs16 N\\dn7\\fs14 Ed\\b0\\dn0\\f1\\fs16  [kN]}6");
        EXPECT_EQ(t(3, 2), "{\\f1 St. \xC3\xB8" "8/25 cm}5");
    }
}

TEST_F(RelazioneRisultati, GravityStemTable) {
    d = DatiDemo("Muro a gravit\xC3\xA0");
    r.NumSezioniParamento = 9;
    for (int s = 0; s < 11; ++s) r.MomentiParamento[static_cast<std::size_t>(s)] = 100.0 * s;
    r.MomentoPiede = 45600, r.NormalePiede = 123456, r.TaglioPiede = 789;
    r.TensioneLimiteCls = 62.5, r.TensioneTangLimite = 3.2;
    r.TensioneMaxParamento = {0, 62.5, 62.51, 1};
    r.TensioneTangParamento = {0, 3.2, 1, 3.21};
    r.CoeffSchiacciamentoParamento = {0, 1, 0.999, 5};
    for (const char* sistema : {"ST", "SI"}) {
        SCOPED_TRACE(sistema);
        const bool s = std::string(sistema) == "SI";
        if (s) si();
        ScrittoreRelazioneMuro w(f.RTBox, c);
        const TableCells t = TabellaVerificheGravita(w);
        EXPECT_EQ(valore(t(2, 3)), s ? "3.0" : "300");  // section 3
        EXPECT_EQ(valore(t(2, 4)), s ? "6.0" : "600");  // section 6
        EXPECT_EQ(valore(t(2, 5)), s ? "456.0" : "45600");
        EXPECT_EQ(t(2, 2), s ? "{\\f1\\fs16 [kN\xC2\xB7m]}2" : "{\\f1\\fs16 [kg\xC2\xB7m]}2");
        EXPECT_EQ(t(7, 2), s ? "{\\f1\\fs16 [daN/cm\xC2\xB2]}1" : "{\\f1\\fs16 [kg/cm\xC2\xB2]}1");
        // The foot: stress equal to its limit, shear equal to its limit, factor 1: all hold.
        for (int col : {7, 8, 9}) EXPECT_FALSE(rossa(t(col, 5))) << col;
        EXPECT_TRUE(rossa(t(7, 4)));
        EXPECT_TRUE(rossa(t(9, 4)));
        EXPECT_TRUE(rossa(t(8, 3)));
        EXPECT_EQ(w.NumVerificheNonSoddisfatte(), 3);
        EXPECT_EQ(valore(t(7, 5)), "62.50");
    }
    // A foot moment of 456 daN·m prints 4.6 under "SI".
    r.MomentoPiede = 456;
    ScrittoreRelazioneMuro w(f.RTBox, c);
    EXPECT_EQ(valore(TabellaVerificheGravita(w)(2, 5)), "4.6");
    // Regression: the red stresses had no limit anywhere in the report; the legend gives both.
    f.RTBox.SetText("");
    VerificheSezioniGravita(w);
    const std::string testo = f.RTBox.Text();
    for (const char* x : {"tensione principale massima (limite 62", "tensione tangenziale massima (limite 3"})
        EXPECT_NE(testo.find(x), std::string::npos) << x << "\n" << testo;
    EXPECT_NE(testo.find("/cm\xC2\xB2])"), std::string::npos) << testo;
}

// The stem's eccentricity, compressed share and largest stress as printed equal the kern
// formulas (b = 100 cm) worked here from the record's M, N and thickness t.
TEST_F(RelazioneRisultati, GravityStemStressesAgainstTheKern) {
    d = DatiDemo("Muro a gravit\xC3\xA0");
    r.Calcolo.Muro = d;
    r.Calcolo.Muro.SpessorePiede = 60, r.Calcolo.Muro.PendenzaEsterna = 0, r.Calcolo.Muro.PendenzaInterna = 0;
    d.SpessorePiede = 60;
    // level 3 (section 3): M 1500 kg·m, N 10 000 kg: e = 15 cm > t/6, 3(t/2 − e) = 45 cm compressed.
    // level 2 (section 6): M 500 kg·m: e = 5 cm inside the kern.
    r.MomentiParamento[3] = 1500, r.NormaliParamento[3] = 10000;
    r.MomentiParamento[6] = 500, r.NormaliParamento[6] = 10000;
    r.MomentiParamento[9] = 0, r.NormaliParamento[9] = 10000;
    ASSERT_TRUE(VerificheGravita(r, 250, 20)) << r.Messaggio;
    ScrittoreRelazioneMuro w(f.RTBox, c);
    const TableCells t = TabellaVerificheGravita(w);
    const double t60 = 60, N = 10000;
    const double e1 = 100 * 1500 / N, u = 3 * (t60 / 2 - e1);
    EXPECT_EQ(valore(t(5, 3)), rt::format_number(e1, "0.00"));
    EXPECT_EQ(valore(t(6, 3)), rt::format_number(100 * u / t60, "0.00"));         // 75.00
    EXPECT_EQ(valore(t(7, 3)), rt::format_number(2 * N / (u * 100), "0.00"));     // 4.44
    const double e2 = 100 * 500 / N;
    EXPECT_EQ(valore(t(5, 4)), "5.00");
    EXPECT_EQ(valore(t(6, 4)), "100.00");
    EXPECT_EQ(valore(t(7, 4)), rt::format_number(N / (100 * t60) * (1 + 6 * e2 / t60), "0.00"));  // 2.50
    EXPECT_EQ(valore(t(7, 3)), "4.44");
    EXPECT_EQ(valore(t(7, 4)), "2.50");
}

// A result shorter than the report's loop, or a seismic condition the slope check did not
// compute, used to print zeros as current numbers or end the report silently: now the report is
// left unsaved, the earlier file no longer stands as current and the user is told why.
TEST_F(RelazioneRisultati, BadResultsLeaveNoReportAsCurrent) {
    const std::filesystem::path vecchio = lavori / "Doc" / "risultati.rtf";
    struct Caso {
        const char* nome;
        std::function<void()> guasta;
        const char* causa;
    };
    const Caso casi[] = {
        {"stem sections short of the loop", [&] { r.MomentiParamentoComb.resize(7); }, "MomentiParamentoComb(9)"},
        {"seismic conditions not computed",
         [&] {
             d.AnalisiSismica = 1;
             p.Condizioni[1].Calcolata = p.Condizioni[2].Calcolata = false;
         },
         "condizione sismica Kv(+)"},
        {"slices short of their count", [&] { p.Condizioni[0].Strisce.resize(2); }, "Strisce(2)"},
        {"grid short of its nodes", [&] { p.Condizioni[0].Griglia1.Nodi.pop_back(); }, "Griglia1.Nodi(3)"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        SetUp();
        ASSERT_TRUE(relazione().Salvata);
        ASSERT_TRUE(std::filesystem::exists(vecchio));
        k.guasta();
        const EsitoRelazione e = relazione();
        EXPECT_FALSE(e.Salvata);
        EXPECT_TRUE(e.FileRelazione.empty());
        ASSERT_FALSE(e.Messaggi.empty());
        EXPECT_EQ(e.Messaggi.back().rfind("Relazione non completata: ", 0), 0u) << e.Messaggi.back();
        EXPECT_NE(e.Messaggi.back().find(k.causa), std::string::npos) << e.Messaggi.back();
        EXPECT_FALSE(std::filesystem::exists(vecchio));
    }
}

// A missing picture of a condition is named in its place and in the closing message; the report
// is complete and saved, the pictures that are there inserted.
TEST_F(RelazioneRisultati, MissingStabilityPictureNamedReportComplete) {
    d.AnalisiSismica = 1;
    std::filesystem::create_directories(lavori / "Img");
    platform::Image img(60, 40, 0xFFFFFFFFu);
    for (const char* s : {"risultati_Stat_Pendio.bmp", "risultati_Sism(+)_Pendio.bmp", "risultati_Sism(-)_Pendio.bmp",
                          "risultati_Muro.bmp"})
        ASSERT_TRUE(img.save_bmp((lavori / "Img" / s).string()));
    ASSERT_TRUE(relazione().ImmaginiMancanti.empty());
    const std::size_t tutte = conta(f.RTBox.TextRTF(), "\\pict");
    std::filesystem::remove(lavori / "Img" / "risultati_Sism(+)_Pendio.bmp");
    const EsitoRelazione e = relazione();
    ASSERT_TRUE(e.Salvata);
    EXPECT_EQ(e.ImmaginiMancanti, std::vector<std::string>{"risultati_Sism(+)_Pendio.bmp"});
    const std::string t = f.RTBox.Text();
    EXPECT_EQ(conta(t, "[Immagine non disponibile: "), 1u);
    EXPECT_NE(t.find("[Immagine non disponibile: risultati_Sism(+)_Pendio.bmp]"), std::string::npos);
    EXPECT_NE(t.find("Verifiche di resistenza SLU"), std::string::npos);
    EXPECT_EQ(conta(f.RTBox.TextRTF(), "\\pict"), tutte - 1);
}

}  // namespace
}  // namespace dunor::test
