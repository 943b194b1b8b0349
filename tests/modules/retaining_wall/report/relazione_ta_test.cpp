// The wall's allowable-stress report: its value line, the frame (file name, header, kind, order
// of the chapters), each chapter's lines from small records, the checks against limits worked in
// the test, the failure paths, and the example walls run and reported whole.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "common/materials/materiali.h"
#include "common/stato_percorsi.h"
#include "modules/retaining_wall/analysis/muro_analisi.h"
#include "modules/retaining_wall/analysis/muro_esempio.h"
#include "modules/retaining_wall/analysis/pendio_ricerca.h"
#include "modules/retaining_wall/drawings/pendio_viste.h"
#include "modules/retaining_wall/drawings/sezione_terreno.h"
#include "modules/retaining_wall/report/relazione_ta.h"
#include "platform/draw/surface.h"
#include "platform/image.h"
#include "platform/ui/ui.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "tests/modules/retaining_wall/relazione_pdf.h"

namespace dunor::test {
namespace {

constexpr double kGradi = 180 / std::numbers::pi;

struct FinestraMuro : platform::Form {
    FinestraMuro() : platform::Form("Muro") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

std::size_t conta(const std::string& s, const std::string& x) {
    std::size_t n = 0;
    for (auto i = s.find(x); i != std::string::npos; i = s.find(x, i + 1)) ++n;
    return n;
}
bool ha(const std::string& t, const std::string& x) { return t.find(x) != std::string::npos; }
// The Greek letters of the symbol font as the box's text shows them: "~s" is σ.
std::string G(std::string s) {
    static const std::pair<char, const char*> lettere[] = {{'s', "\xCF\x83"}, {'t', "\xCF\x84"}, {'f', "\xCF\x86"},
                                                           {'d', "\xCE\xB4"}, {'g', "\xCE\xB3"}, {'a', "\xCE\xB1"}};
    for (std::size_t i = s.find('~'); i != std::string::npos; i = s.find('~', i))
        for (const auto& [l, u] : lettere)
            if (i + 1 < s.size() && s[i + 1] == l) {
                s.replace(i, 2, u);
                break;
            }
    return s;
}

// The table row starting with `inizio`, without the blanks that pad the cells.
std::string riga_tabella(const std::string& t, const std::string& inizio, std::size_t da = 0) {
    std::istringstream in(t.substr(da));
    for (std::string l; std::getline(in, l);) {
        std::string z;
        for (char ch : l)
            if (ch != ' ' && ch != '\r') z += ch;
        if (z.rfind(inizio, 0) == 0) return z;
    }
    return "";
}
// A number as the report writes it with the decimal comma.
std::string virgola(double v, const char* formato) {
    rt::set_decimal_separator(',');
    return rt::format_number(v, formato);
}

// Bold and colour of the text where `cosa` begins (after `dopo`).
struct Aspetto {
    std::optional<bool> grassetto;
    std::optional<std::uint32_t> colore;
};
Aspetto aspetto(platform::RichTextBox& box, const std::string& cosa, const std::string& dopo = "") {
    const std::string t = box.Text();
    const std::size_t at = t.find(cosa, dopo.empty() ? 0 : t.find(dopo));
    EXPECT_NE(at, std::string::npos) << cosa;
    long k = 0;
    for (std::size_t i = 0; i < at && i < t.size(); ++i) k += (static_cast<unsigned char>(t[i]) & 0xC0) != 0x80;
    box.SetSelStart(k);
    box.SetSelLength(3);
    return {box.SelBold(), box.SelColor()};
}
constexpr std::uint32_t kRosso = 0x0000FFu;

class RelazioneMuroTA : public ::testing::Test {
protected:
    void SetUp() override {
        rt::set_decimal_separator(',');
        d = DatiDemo("Muro a mensola");
        d.MetodoCalcolo = d.Normativa = 0;
        r = RisultatiFinti();
        p.Condizioni[0].Calcolata = true;
        p.Condizioni[0].FsMin = 1.8;
        p.Condizioni[0].XcCritico = -150;
        p.Condizioni[0].YcCritico = 420;
        p.Condizioni[0].RaggioCritico = 910;
        d.CoeffStatici.GammaR[kVerStabilitaGlobale] = 1.3;
        c.Dati = &d;
        c.Risultati = &r;
        c.Pendio = &p;
        c.UMForza = "[kg";
        c.PercorsoLavori = "C:\\Dunor\\LavoriTA";
        c.NomeFile = "Muro1.mur";
        c.NomeFileBase = "Muro1";
        lavori = rt::map_path(c.PercorsoLavori);
        std::filesystem::remove_all(lavori);
        std::filesystem::create_directories(lavori / "Doc");
        std::filesystem::create_directories(lavori / "Img");
    }
    void TearDown() override {
        rt::set_decimal_separator('.');
        std::filesystem::remove_all(lavori);
    }
    // A small record of results, every check passing, 9 stem sections.
    static RisultatiMuro RisultatiFinti() {
        RisultatiMuro x;
        x.Riuscito = true;
        x.NumSezioniParamento = 9;
        x.MomentiParamento.assign(11, 0);
        x.NormaliParamento.assign(11, 0);
        x.TagliParamento.assign(11, 0);
        for (int i = 0; i <= 10; ++i) {
            x.MomentiParamento[i] = 1000.0 * i;
            x.NormaliParamento[i] = 100.0 * i + 7;
            x.TagliParamento[i] = 10.0 * i + 3;
        }
        x.NumSezioniMonte = x.NumSezioniValle = 4;
        x.MomentiMonte.assign(5, 0);
        x.TagliMonte.assign(5, 0);
        x.MomentiValle.assign(5, 0);
        x.TagliValle.assign(5, 0);
        x.SpinteTA[1] = {1000, 900, 435.9, std::atan2(435.9, 900), 1.8, 150, 135, 65.4, 2.1, 40, 2.5};
        x.SpinteTA[2] = {1500, 1400, 538.4, std::atan2(538.4, 1400), 2.2, 200, 186.6, 71.8, 2.6, 60, 2.9};
        x.CoeffSicurezzaRibaltamento = 2.5;
        x.CoeffSicurezzaScorrimento = 1.6;
        x.PressioneMax[0] = 1.5;
        x.PressioneMin[0] = 0.4;
        x.CompressioneBase[0] = 1;
        x.SpessoriParamento = {0, 80, 66.7, 53.3};
        for (int s = 1; s <= 3; ++s) x.TensioneMaxParamento[s] = 10, x.TensioneTangParamento[s] = 1;
        x.TestoFerriDes = "5\xC3\xB8" "14/m";
        x.TestoFerriPiedeDes = "5\xC3\xB8" "14/m";
        x.TensioneFerroPiedeTA = 1800;
        return x;
    }
    EsitoRelazione scrivi(const SeguitoRelazioneMuroTA& resto = {}) { return CreaFileRTF_TA(f.RTBox, c, resto); }
    std::string testo() { return f.RTBox.Text(); }

    DatiMuro d;
    RisultatiMuro r;
    RisultatiPendio p;
    ContestoRelazioneMuro c;
    std::filesystem::path lavori;
    FinestraMuro f;
};

// The one value line of the three chapters: label pieces, tab per unit system, unit, value, the
// relation of a check, the red of a failure counted, and black again after it.
TEST_F(RelazioneMuroTA, ValueLineWritesLabelUnitValueAndMarksOnlyAFailure) {
    struct Caso {
        const char* sistema;
        RigaValoreMuro riga;
        std::string atteso;
        int tab;  // twips
        bool rossa;
    };
    const auto v = [](const char* e, double st, double si, const char* u, const char* val, bool verifica, bool ko,
                      const char* ok_s, const char* ko_s, const char* lim) {
        RigaValoreMuro x;
        x.Etichetta = e, x.TabST = st, x.TabSI = si, x.UnitaMisura = u, x.Valore = val;
        x.Verifica = verifica, x.Fallisce = ko, x.SegnoOk = ok_s, x.SegnoKo = ko_s, x.Limite = lim;
        return x;
    };
    const Caso casi[] = {
        {"ST", v("Momento (M_{piede})", 11.675, 11.65, "[kg\xC2\xB7m] ", "1234", false, false, "", "", ""),
         "Momento (Mpiede)\t[kg\xC2\xB7m] 1234", 6620, false},
        {"SI", v("Momento (M_{piede})", 11.675, 11.65, "[kN\xC2\xB7m] ", "12,34", false, false, "", "", ""),
         "Momento (Mpiede)\t[kN\xC2\xB7m] 12,34", 6606, false},
        {"ST", v("Coefficiente (M_{S}/M_{R})", 12.95, 12.95, "", "1,500", true, false, " > ", " < ", "1,5"),
         "Coefficiente (MS/MR)\t1,500 > 1,5", 7343, false},
        {"ST", v("Coefficiente (M_{S}/M_{R})", 12.95, 12.95, "", "1,499", true, true, " > ", " < ", "1,5"),
         "Coefficiente (MS/MR)\t1,499 < 1,5", 7343, true},
        {"ST", v("Tensione (~s_{max})", 11.25, 10.975, "[kg/cm\xC2\xB2] ", "42", true, true, " < ", " > ", "~s_{c}"),
         G("Tensione (~smax)\t[kg/cm\xC2\xB2] 42 > ~sc"), 6379, true},
        {"SI", v("Acciaio (~s_{f max})", 11.25, 10.975, "[daN/cm\xC2\xB2] ", "2601", true, true, "", "", ""),
         G("Acciaio (~sf max)\t[daN/cm\xC2\xB2] 2601"), 6223, true},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.atteso);
        c.SistemaUniMis = k.sistema;
        ScrittoreRelazioneMuroTA w(f.RTBox, c);
        f.RTBox.SetText("");
        w.grassetto(false);
        w.riga(k.riga);
        w.testo("dopo");
        const std::string t = testo();
        EXPECT_EQ(t, k.atteso + "\r\ndopo");
        EXPECT_EQ(w.NumVerificheNonSoddisfatte(), k.rossa ? 1 : 0);
        EXPECT_EQ(aspetto(f.RTBox, k.atteso).colore, std::optional<std::uint32_t>(k.rossa ? kRosso : 0u));
        EXPECT_EQ(aspetto(f.RTBox, k.atteso).grassetto, std::optional<bool>(k.rossa));
        EXPECT_EQ(aspetto(f.RTBox, "dopo").colore, std::optional<std::uint32_t>(0u));
        EXPECT_EQ(aspetto(f.RTBox, "dopo").grassetto, std::optional<bool>(false));
        f.RTBox.SetSelStart(0);
        EXPECT_EQ(f.RTBox.document().sel_tab_count(), 1);
        EXPECT_EQ(f.RTBox.document().sel_tab(0), k.tab);
    }
}

TEST_F(RelazioneMuroTA, FrameNamesTheFileAndOrdersHeaderKindAndChapters) {
    struct Caso {
        const char* tipo;
        const char* nome;
        const char* file;
        int intest;
    };
    const Caso casi[] = {
        {"Muro a mensola", "Muro1.mur", "Muro1.rtf", 0},
        {"Muro a gravit\xC3\xA0", "lotto.a.mur", "lotto.a.rtf", 1},
        {"Muro di cantina", "Muro2", "Muro2.rtf", 0},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        d.TipoMuro = k.tipo;
        c.NomeFile = k.nome;
        c.StampaIntest = k.intest;
        c.Committente = "Comune";
        c.Intestazione = "Ing. Rossi";
        const EsitoRelazione e = scrivi();
        ASSERT_TRUE(e.Salvata) << (e.Messaggi.empty() ? "" : e.Messaggi.back());
        EXPECT_EQ(e.FileRelazione, k.file);
        EXPECT_TRUE(std::filesystem::exists(lavori / "Doc" / k.file));
        const std::string t = testo();
        const bool grav = EMuroGravita(d);
        EXPECT_EQ(t.rfind(k.intest == 1 ? "Committente: " : "Codice di calcolo:", 0), 0u);
        EXPECT_TRUE(ha(t, "Codice di calcolo:\tSoftware Dunor v. 1.0.0 (www.dunor.it)\r\n"));
        EXPECT_EQ(ha(t, "Momento mensole a monte e a valle: positivo (+) --> fibre tese inferiori"), !grav);
        EXPECT_TRUE(ha(t, "Momento mensola verticale: positivo (+) --> fibre tese a monte"));
        // φ is the ninth symbol: from it on in italics.
        EXPECT_TRUE(ha(t, G("~f\tAngolo di attrito interno dello strato di terreno\r\n")));
        const std::string tipo = grav ? "MURO A GRAVIT\xC3\x80" : (EMuroCantina(d) ? "MURO DI CANTINA" : "MURO A MENSOLA");
        const std::vector<std::string> ordine = {
            "RELAZIONE DI CALCOLO", tipo, "Normativa di riferimento", "Simboli adoperati nelle tabelle",
            "1.  DATI DI PROGETTO", "2.  SOLLECITAZIONI",
            grav ? "3.  VERIFICA DI RESISTENZA DELLA PARETE" : "3.  ARMATURE E VERIFICHE DI RESISTENZA"};
        std::size_t at = 0;
        for (const auto& x : ordine) {
            const auto i = t.find(x, at);
            ASSERT_NE(i, std::string::npos) << x;
            at = i;
        }
        EXPECT_EQ(e.Fallimenti, 0);
        EXPECT_EQ(f.RTBox.TextRTF().find("\\red255\\green0\\blue0"), std::string::npos);
    }
}

TEST_F(RelazioneMuroTA, ProjectDataChapterFollowsTheWall) {
    struct Caso {
        const char* nome;
        std::function<void(DatiMuro&)> cambia;
        std::vector<std::string> presenti, assenti;
        int tabelle;  // tables of the chapter
    };
    const auto strati = [](DatiMuro& x, int n) {
        x.NumStrati = n;
        x.Strati.resize(static_cast<std::size_t>(n + 1));
        for (int i = 1; i <= n; ++i) {
            auto& s = x.Strati[static_cast<std::size_t>(i)];
            s = StratoTerreno{};
            s.AltezzaStrato = 100.0 * i;
            s.PesoSpecifico = 1800;
            s.AngoloAttrito = 30;
            s.NumLatiProfiloInf = 1;
            s.XProfiloInf[1] = 0, s.YProfiloInf[1] = -100.0 * i;
            s.XProfiloInf[2] = 400, s.YProfiloInf[2] = -100.0 * i - 20;
        }
    };
    const std::vector<Caso> casi = {
        {"no sides and no layers",
         [](DatiMuro& x) { x.NumLatiProfilo = 0, x.NumStrati = 0, x.Strati.resize(1); },
         {"Copriferro\t[cm] 5\r\n"},
         {"Tab. "},
         0},
        {"one layer: its height ---, no lower profile",
         [&](DatiMuro& x) { strati(x, 1); },
         {"Tab. 2 - Caratteristiche del terreno"},
         {"Profilo inferiore", "Spessore iniziale"},
         2},
        {"three layers: two lower profiles after the soil table, then the note",
         [&](DatiMuro& x) { strati(x, 3); },
         {"Tab. 3 - Profilo inferiore strato n.1 (Hi=100)", "Tab. 4 - Profilo inferiore strato n.2 (Hi=200)",
          "Hi = Spessore iniziale dello strato a ridosso del muro."},
         {"Tab. 5"},
         4},
        {"basement wall", [](DatiMuro& x) { x.TipoMuro = "Muro di cantina"; }, {G("~f( * )"), "C( * )", G("~d( * )")}, {}, 3},
        {"seismic degree 12",
         [](DatiMuro& x) { x.GradoSismicita = 12; },
         {"Grado di sismicit\xC3\xA0 (S)\t12\r\n", "Coefficiente di intensit\xC3\xA0 sismica (C)\t0,10\r\n",
          "(ArcTan C)\t[\xC2\xB0] 5,7106\r\n"},
         {},
         3},
        // Inputs as typed: 55.5 is no 56, and a whole number stays whole.
        {"inputs with their own decimals",
         [](DatiMuro& x) { x.SpessorePiede = 55.5, x.AltezzaFondValle = 40.25, x.Copriferro = 3.25, x.SpessoreTesta = 30; },
         {"Spessore al piede\t[cm] 55,5\r\n", "Altezza fondazione a valle\t[cm] 40,25\r\n", "Copriferro\t[cm] 3,25\r\n",
          "Spessore in testa\t[cm] 30\r\n"},
         {"[cm] 56\r\n", "[cm] 3,3\r\n"},
         3},
        // C = (S - 2)/100 = 0.04 must not print as a coefficient of none; atan 0.04 = 2.2906°.
        {"seismic degree 6",
         [](DatiMuro& x) { x.GradoSismicita = 6; },
         {"Coefficiente di intensit\xC3\xA0 sismica (C)\t0,04\r\n", "(ArcTan C)\t[\xC2\xB0] 2,2906\r\n"},
         {},
         3},
        {"gravity wall, allowable stress 60",
         [](DatiMuro& x) { x.TipoMuro = "Muro a gravit\xC3\xA0", x.SigmaCAmm = 60, x.TauC0 = 4; },
         {G("Resistenza a compressione (~sc)\t[kg/cm\xC2\xB2] 42\r\n"), G("Resistenza tangenziale (~tc)\t[kg/cm\xC2\xB2] 4\r\n")},
         {"Acciaio", "Tensione ammissibile del cls"},
         3},
        {"reinforced wall: the steel block",
         [](DatiMuro& x) { x.SigmaFeAmm = 2600, x.TipoAcciaio = "B450C"; },
         {G("Tensione ammissibile del cls (~sc,amm)\t[kg/cm\xC2\xB2] 97,5\r\n"), "Tipo di acciaio\tB450C\r\n",
          G("Tensione ammissibile dell'acciaio (~sf amm)\t[kg/cm\xC2\xB2] 2600\r\n")},
         {"Resistenza a compressione"},
         3},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        DatiMuro salvato = d;
        k.cambia(d);
        int tabelle = -1;
        ASSERT_TRUE(scrivi([&](ScrittoreRelazioneMuro& w) { return w.chiusura(); }).Salvata);
        // The chapter's tables: those numbered before chapter 2's.
        const std::string t = testo();
        const std::string cap1 = t.substr(0, t.find("2.  SOLLECITAZIONI"));
        tabelle = static_cast<int>(conta(cap1, "Tab. "));
        EXPECT_EQ(tabelle, k.tabelle);
        for (const auto& x : k.presenti) EXPECT_TRUE(ha(cap1, x)) << x;
        for (const auto& x : k.assenti) EXPECT_FALSE(ha(cap1, x)) << x;
        if (d.NumStrati == 1) {
            // Header, units, the layer: its height "---".
            EXPECT_EQ(riga_tabella(t, "1\t---"), "1\t---\t1800\t30\t0\t0\t0\t0\t0\t0\t");
        }
        d = salvato;
    }
    // The profile table: a vertical side has no slope cell; a slope worked by hand.
    d.NumLatiProfilo = 2;
    d.LatoLx = {0, 0, 300, 0};
    d.LatoDh = {0, 50, 40, 0};
    d.LatoQ = {0, 0, 0, 0};
    d.Strati[1].AngoloAttrito = 30.5;
    ASSERT_TRUE(scrivi().Salvata);
    const std::string t = testo();
    EXPECT_EQ(riga_tabella(t, "1\t0"), "1\t0\t50\t0\t");
    EXPECT_EQ(riga_tabella(t, "2\t300"), "2\t300\t40\t" + virgola(std::atan(40.0 / 300) * kGradi, "0.0000") + "\t0\t");
    // Friction 30.5 with four decimals, 36 whole.
    EXPECT_TRUE(ha(riga_tabella(t, "1\t200\t1900"), "\t30,5000\t"));
    EXPECT_TRUE(ha(riga_tabella(t, "2\t---\t2000"), "\t36\t"));
}

// Chapter 2 from the record: the thrust inclination is each side's atan(Sv/Sh), the verdicts are
// recomputed here against the printed limits, the spur moment by hand.
TEST_F(RelazioneMuroTA, ActionsChapterChecksAgainstLimitsWorkedHere) {
    struct Caso {
        const char* nome;
        std::function<void()> cambia;
        std::vector<std::string> presenti, assenti;
        std::vector<std::string> rosse;
    };
    const std::vector<Caso> casi = {
        {"overturning 1.5 passes", [&] { r.CoeffSicurezzaRibaltamento = 1.5; }, {"(MS/MR)\t1,500 > 1,5\r\n"}, {}, {}},
        {"overturning 1.499 fails", [&] { r.CoeffSicurezzaRibaltamento = 1.499; }, {"(MS/MR)\t1,499 < 1,5\r\n"}, {},
         {"Coefficiente di sicurezza al ribaltamento"}},
        {"sliding 1.299 fails", [&] { r.CoeffSicurezzaScorrimento = 1.299; },
         {"Coefficiente di sicurezza allo scorrimento \t1,299 < 1,3\r\n"}, {}, {"Coefficiente di sicurezza allo scorrimento"}},
        {"nothing overturns: no factor, nothing fails", [&] { r.CoeffSicurezzaRibaltamento.reset(); },
         {"(MS/MR)\t--- > 1,5\r\n"}, {}, {}},
        {"no surcharge", [&] { d.LatoQ.assign(d.LatoQ.size(), 0); },
         {"Spinta del terreno in condizioni statiche", "Spinta delle forze d'inerzia e del terreno in condizioni sismiche"},
         {"e del sovraccarico", "+ sovraccarico"}, {}},
        {"surcharge", [] {},
         {"Spinta del terreno e del sovraccarico in condizioni statiche", "terreno + sovraccarico in condizioni sismiche"},
         {}, {}},
        {"partly compressed base",
         [&] { r.PressioneMin[0] = 0, r.CompressioneBase[0] = 0.8125, r.PressioneIncastroValle[0] = 0; },
         {G("(~st,min)\t[kg/cm\xC2\xB2] 0\r\n"), "Percentuale di sezione compressa\t[%] 81,25\r\n", G("(~st,valle)\t[kg/cm\xC2\xB2] 0\r\n")},
         {}, {}},
        // The record keeps the toe edge in PressioneMax: a base compressed from the heel prints
        // the heel's pressure as the maximum.
        {"base compressed from the heel",
         [&] { r.PressioneMax[0] = 0, r.PressioneMin[0] = 1.818, r.CompressioneBase[0] = 0.825; },
         {G("(~st,max)\t[kg/cm\xC2\xB2] 1,82\r\n"), G("(~st,min)\t[kg/cm\xC2\xB2] 0\r\n")}, {}, {}},
        {"fully compressed base", [] {}, {"Percentuale di sezione compressa\t[%] 100\r\n", G("(~st,min)\t[kg/cm\xC2\xB2] 0,40\r\n")}, {}, {}},
        {"gravity wall with a spur flag: no overhang, spur or shelf block",
         [&] {
             d.TipoMuro = "Muro a gravit\xC3\xA0";
             d.Sperone = 1, d.LunghezzaSperone = 50, d.SpessoreSperoneIncastro = 40;
         },
         {}, {"Sollecitazioni sbalzo", "dente di fondazione", "mensola aerea"}, {}},
        {"spur", [&] { d.Sperone = 1, d.LunghezzaSperone = 50, d.SpessoreSperoneIncastro = 40, r.RisultanteOrizzontale = 2468; },
         // 0.5 · 2468 · 50 / 100 = 617.
         {"Momento dente di fondazione (Mdente)\t[kg\xC2\xB7m] 617\r\n", "Taglio dente di fondazione (Vdente)\t[kg] 2468\r\n"},
         {}, {}},
        {"seismic view: its title and picture, the static circle",
         [&] { d.VistaGlobale = 1; },
         {"Stabilit\xC3\xA0 globale in condizioni sismiche (Kv>0)", "[Immagine non disponibile: Muro1_Sism(+)_Pendio.bmp]",
          "(Xc)\t[m] -1,50\r\n", "(R)\t[m] 9,10\r\n", "(Fs)\t1,80 > 1,3\r\n"},
         {"Stabilit\xC3\xA0 globale in condizioni statiche"}, {}},
        {"factor equal to gammaR passes", [&] { p.Condizioni[0].FsMin = 1.3; }, {"(Fs)\t1,30 > 1,3\r\n"}, {}, {}},
        {"factor below gammaR fails", [&] { p.Condizioni[0].FsMin = 1.29; }, {"(Fs)\t1,29 < 1,3\r\n"}, {},
         {"Fattore di sicurezza statico"}},
        {"no slope check: no block, nothing failed", [&] { p.Condizioni[0] = {}; }, {}, {"Stabilit\xC3\xA0 globale"}, {}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        const DatiMuro d0 = d;
        const RisultatiMuro r0 = r;
        const RisultatiPendio p0 = p;
        k.cambia();
        const EsitoRelazione e = scrivi();
        ASSERT_TRUE(e.Salvata);
        const std::string t = testo();
        const std::string cap2 = t.substr(t.find("2.  SOLLECITAZIONI"), t.find("3.  ") - t.find("2.  SOLLECITAZIONI"));
        for (const auto& x : k.presenti) EXPECT_TRUE(ha(cap2, x)) << x;
        for (const auto& x : k.assenti) EXPECT_FALSE(ha(cap2, x)) << x;
        // The verdicts recomputed from the record against 1.5, 1.3 and γR.
        const double gR = d.CoeffStatici.GammaR[kVerStabilitaGlobale];
        int attese = 0;
        attese += r.CoeffSicurezzaRibaltamento && *r.CoeffSicurezzaRibaltamento < 1.5;
        attese += r.CoeffSicurezzaScorrimento && *r.CoeffSicurezzaScorrimento < 1.3;
        attese += p.Condizioni[0].Calcolata && p.Condizioni[0].FsMin < gR;
        EXPECT_EQ(e.Fallimenti, attese);
        EXPECT_EQ(static_cast<int>(k.rosse.size()), attese);
        for (const auto& x : k.rosse) EXPECT_EQ(aspetto(f.RTBox, x).colore, std::optional<std::uint32_t>(kRosso)) << x;
        EXPECT_EQ(ha(f.RTBox.TextRTF(), "\\red255\\green0\\blue0"), attese > 0);
        d = d0, r = r0, p = p0;
    }
    // The thrust table: each side's inclination is atan(Sv / Sh) of its components.
    ASSERT_TRUE(scrivi().Salvata);
    const std::string t = testo();
    const std::string a1 = virgola(std::atan(r.SpinteTA[1].Verticale / r.SpinteTA[1].Orizzontale) * kGradi, "0.0000");
    const std::string a2 = virgola(std::atan(r.SpinteTA[2].Verticale / r.SpinteTA[2].Orizzontale) * kGradi, "0.0000");
    EXPECT_EQ(riga_tabella(t, "Mensolaverticale\t1000"), "Mensolaverticale\t1000\t" + a1 + "\t180\t900\t436\t");
    EXPECT_EQ(riga_tabella(t, "Pareteideale\t1500"), "Pareteideale\t1500\t" + a2 + "\t220\t1400\t538\t");
    // Seismic: the static thrust plus its increments, the inertia force and heights in cm.
    EXPECT_EQ(riga_tabella(t, "Mensolaverticale\t40"), "Mensolaverticale\t40\t250\t1150\t" + a1 + "\t210\t1035\t501\t");
}

TEST_F(RelazioneMuroTA, ForcesPrintInTheUnitSystemsFormat) {
    r.SpinteTA[1].Spinta = 1234;
    r.MomentiParamento[9] = 1234;
    struct Caso {
        const char* sistema;
        const char* um;
        const char* spinta;
        const char* momento;
    };
    const Caso casi[] = {{"ST", "[kg", "1234", "Momento (Md)\t[kg\xC2\xB7m] 1234\r\n"},
                         {"SI", "[daN", "12,34", "Momento (Md)\t[kN\xC2\xB7m] 12\r\n"}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.sistema);
        c.SistemaUniMis = k.sistema;
        c.UMForza = k.um;
        ASSERT_TRUE(scrivi().Salvata);
        const std::string t = testo();
        EXPECT_EQ(riga_tabella(t, "Mensolaverticale\t").rfind(std::string("Mensolaverticale\t") + k.spinta + "\t", 0), 0u);
        EXPECT_TRUE(ha(t, std::string("S ") + (std::string(k.sistema) == "SI" ? "[kN]" : "[kg]")));
        EXPECT_TRUE(ha(t, k.momento));
    }
}

// Chapter 3: the sections of the stem by 2/3 and 1/3 of N rounded up, the shear of a root in
// magnitude, the gravity block's factor 0.7·σc,amm/σmax, a steel stress above its allowable
// value red without a sign.
TEST_F(RelazioneMuroTA, SectionChecksReadTheirSectionsAndMarkFailures) {
    struct CasoN {
        int N, k2, k1;
    };
    for (const CasoN& k : {CasoN{9, 6, 3}, CasoN{10, 7, 4}}) {
        SCOPED_TRACE(k.N);
        r.NumSezioniParamento = k.N;
        ASSERT_TRUE(scrivi().Salvata);
        const std::string t = testo();
        const auto blocco = [&](const char* titolo) { return t.substr(t.find(titolo), 400); };
        EXPECT_TRUE(ha(blocco("Sezione mensola a quota H (base"), "(Md)\t[kg\xC2\xB7m] " + std::to_string(1000 * k.N) + "\r\n"));
        EXPECT_TRUE(ha(blocco("Sezione mensola a quota 2\xC2\xB7H/3"), "(Md)\t[kg\xC2\xB7m] " + std::to_string(1000 * k.k2) + "\r\n"));
        EXPECT_TRUE(ha(blocco("Sezione mensola a quota 2\xC2\xB7H/3"), "(Nd)\t[kg] " + std::to_string(100 * k.k2 + 7) + "\r\n"));
        EXPECT_TRUE(ha(blocco("Sezione mensola a quota H/3"), "(Vd)\t[kg] " + std::to_string(10 * k.k1 + 3) + "\r\n"));
    }
    r.NumSezioniParamento = 9;
    // Roots: a negative shear in magnitude, a negative moment with its sign; the foot's tension
    // bars, straight and starters together.
    r.MomentiMonte[4] = -2500, r.TagliMonte[4] = -1800;
    r.AreaFerriDes = r.AreaFerriPiedeDes = 7.7;
    r.TensioneFerroPiedeTA = 2600.5;  // above 2600 by a little
    ASSERT_TRUE(scrivi().Salvata);
    std::string t = testo();
    const std::string monte = t.substr(t.find("Sezione d'incastro mensola a monte"), 300);
    EXPECT_TRUE(ha(monte, "(Md)\t[kg\xC2\xB7m] -2500\r\n"));
    EXPECT_TRUE(ha(monte, "(Vd)\t[kg] 1800\r\n"));
    EXPECT_FALSE(ha(monte, "(Nd)"));
    EXPECT_TRUE(ha(t, "Armatura tesa\t[cm\xC2\xB2] 15,40 (10\xC3\xB8" "14/m)\r\n"));
    // Regression: a failing stress stood red alone; it now names the allowable value it exceeds.
    EXPECT_TRUE(ha(t, G("(~sf max)\t[kg/cm\xC2\xB2] 2600,5 > 2600\r\n")));
    EXPECT_TRUE(ha(t, G("(~sc max)\t[kg/cm\xC2\xB2] ") + InteroOppure(r.TensioneClsPiedeTA, "0.0") + "\r\n"));
    EXPECT_EQ(aspetto(f.RTBox, "Tensione principale massima nell'acciaio").colore, std::optional<std::uint32_t>(kRosso));
    EXPECT_EQ(aspetto(f.RTBox, G("Tensione tangenziale massima (~tc max)"), "Sezione mensola a quota H (base").colore,
              std::optional<std::uint32_t>(0u));
    EXPECT_EQ(scrivi().Fallimenti, 1);

    // Gravity wall, σc,amm 60: at the limit 42 it passes, 8.4 gives 5.0, no compression gives
    // "---" and the report goes on to its end.
    d.TipoMuro = "Muro a gravit\xC3\xA0";
    d.SigmaCAmm = 60;
    d.TauC0 = 4;
    r.TensioneMaxParamento = {0, 42, 8.4, 0};
    r.TensioneTangParamento = {0, 1, 1, 4.01};
    bool chiusa = false;
    const EsitoRelazione e = scrivi([&](ScrittoreRelazioneMuro& w) {
        chiusa = true;
        return w.chiusura();
    });
    ASSERT_TRUE(e.Salvata);
    EXPECT_TRUE(chiusa);
    t = testo();
    EXPECT_EQ(conta(t, "Coefficiente di sicurezza allo schiacciamento"), 3u);
    EXPECT_TRUE(ha(t, G("(~smax)\t[kg/cm\xC2\xB2] 42 < ~sc\r\n")));
    EXPECT_TRUE(ha(t, "schiacciamento\t" + virgola(0.7 * 60 / 42, "0.0") + "\r\n"));
    EXPECT_TRUE(ha(t, "schiacciamento\t" + virgola(0.7 * 60 / 8.4, "0.0") + "\r\n"));
    EXPECT_EQ(virgola(0.7 * 60 / 8.4, "0.0"), "5,0");
    EXPECT_TRUE(ha(t, "schiacciamento\t---\r\n"));
    // The shear 4.01 above τc0 4: one failure, with " > ".
    EXPECT_TRUE(ha(t, G("(~tmax)\t[kg/cm\xC2\xB2] 4,0 > ~tco = 4\r\n")));
    EXPECT_EQ(e.Fallimenti, 1);
    EXPECT_FALSE(ha(t, "Sezione d'incastro"));
    EXPECT_FALSE(ha(t, "Armatura tesa"));
}

// A missing picture used to end the report (no chapter 4, no file): now it is named and the
// report is whole; a "\Doc" that cannot be written leaves no earlier report as current.
TEST_F(RelazioneMuroTA, FailuresNameTheCauseAndLeaveNoStaleReport) {
    // One picture missing at a time: named in its place and in the closing message, the report
    // whole to its last chapter and saved.
    platform::Image img(40, 20);
    for (const auto& [presente, mancante] : {std::pair<const char*, const char*>{"Muro1_Muro.bmp", "Muro1_Stat_Pendio.bmp"},
                                             {"Muro1_Stat_Pendio.bmp", "Muro1_Muro.bmp"}}) {
        SCOPED_TRACE(mancante);
        std::filesystem::remove(lavori / "Img" / mancante);
        ASSERT_TRUE(img.save_bmp((lavori / "Img" / presente).string()));
        const EsitoRelazione e = scrivi();
        ASSERT_TRUE(e.Salvata);
        EXPECT_EQ(e.ImmaginiMancanti, std::vector<std::string>{mancante});
        ASSERT_FALSE(e.Messaggi.empty());
        EXPECT_TRUE(ha(e.Messaggi[0], mancante));
        EXPECT_TRUE(ha(testo(), std::string("[Immagine non disponibile: ") + mancante + "]"));
        EXPECT_FALSE(ha(testo(), std::string("[Immagine non disponibile: ") + presente + "]"));
        EXPECT_TRUE(ha(testo(), "4.  COMPUTO MATERIALI"));
    }

    const std::filesystem::path vecchio = lavori / "Doc" / "Muro1.rtf";
    ASSERT_TRUE(std::filesystem::exists(vecchio));
    std::filesystem::remove_all(lavori / "Doc");
    std::ofstream(lavori / "Doc") << "x";  // a "Doc" that is a file: nobody writes under it
    const EsitoRelazione e = scrivi();
    EXPECT_FALSE(e.Salvata);
    EXPECT_TRUE(e.FileRelazione.empty());
    ASSERT_FALSE(e.Messaggi.empty());
    EXPECT_EQ(e.Messaggi.back().rfind("Relazione non completata: impossibile salvare il file ", 0), 0u);
    std::filesystem::remove(lavori / "Doc");
    std::filesystem::create_directories(lavori / "Doc");
}

MaterialiCalcolo Materiali(const DatiMuro& d) {
    DatiMateriali m;
    m.Rck = d.Rck, m.Fyk = d.Fyk, m.Copriferro = d.Copriferro, m.CoeffOmog = d.CoeffOmog;
    m.SigmaCAmm = d.SigmaCAmm, m.SigmaFeAmm = d.SigmaFeAmm, m.TauC0 = d.TauC0, m.TauC1 = d.TauC1;
    return CalcolaMateriali(m);
}

// The example walls run by allowable stresses and the slope checked, then reported whole: the
// printed inclination and verdicts agree with the run's own record.
TEST_F(RelazioneMuroTA, ExampleWallsRunAndReportWhole) {
    for (const char* tipo : {"Muro a gravit\xC3\xA0", "Muro a mensola"}) {
        SCOPED_TRACE(tipo);
        d = DatiDemo(tipo);
        d.MetodoCalcolo = d.Normativa = 0;
        d.GradoSismicita = 6;
        r = AnalizzaMuro(d, Materiali(d), OpzioniMuro{});
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        p = {};
        VerificaPendio(DatiPendioDa(d), p);
        ASSERT_TRUE(p.Condizioni[0].Calcolata);
        // The two pictures as the window saves them: the wall in its ground, the slope check.
        Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
        ContestoViste v;
        v.CartellaImmagini = (lavori / "Img").string();
        v.NomeFileBase = c.NomeFileBase;
        platform::Surface muro;
        Vista_Muro(muro, nullptr, d, r, v);
        platform::Surface pendio(646, 453);
        DisegnaPendio(pendio, VistaCondizione(d, p, 0), true);
        ASSERT_TRUE(pendio.save_bmp((lavori / "Img" / "Muro1_Stat_Pendio.bmp").string()));
        const EsitoRelazione e = scrivi();
        ASSERT_TRUE(e.Salvata);
        EXPECT_TRUE(e.ImmaginiMancanti.empty());
        // Read back as another program reads it, both pictures in place.
        const bool grav = EMuroGravita(d);
        const pdf::LetturaPdf l = pdf::LeggiPdf(rt::map_path(e.File), lavori, grav ? "relazione-ta-gravita" : "relazione-ta-mensola");
        EXPECT_GE(l.Immagini, 2);
        pdf::InOrdine(l.Testo, {"RELAZIONE DI CALCOLO", "1. DATI DI PROGETTO", "Tab. 3 - Profilo inferiore strato n.1",
                                "2. SOLLECITAZIONI", "Mensola verticale", "Stabilit\xC3\xA0 globale in condizioni statiche",
                                grav ? "3. VERIFICA DI RESISTENZA DELLA PARETE" : "3. ARMATURE E VERIFICHE DI RESISTENZA",
                                "4. COMPUTO MATERIALI", "Calcestruzzo classe"});
        const std::string t = testo();
        const auto& s = r.SpinteTA[1];
        ASSERT_GT(s.Orizzontale, 0);
        const std::string a = virgola(std::atan(s.Verticale / s.Orizzontale) * kGradi, "0.0000");
        EXPECT_TRUE(ha(riga_tabella(t, "Mensolaverticale"), "\t" + a + "\t"));
        EXPECT_EQ(e.Fallimenti > 0, !e.Messaggi.empty() && ha(e.Messaggi.back(), "verifiche"));
        const bool rib = r.CoeffSicurezzaRibaltamento && *r.CoeffSicurezzaRibaltamento < 1.5;
        EXPECT_TRUE(ha(t, std::string("(MS/MR)\t") +
                              (r.CoeffSicurezzaRibaltamento ? virgola(*r.CoeffSicurezzaRibaltamento, "0.000") : "---") +
                              (rib ? " < " : " > ") + "1,5"));
        EXPECT_TRUE(ha(t, EMuroGravita(d) ? "3.  VERIFICA DI RESISTENZA DELLA PARETE" : "Sezione d'incastro mensola a valle"));
    }
}

}  // namespace
}  // namespace dunor::test
