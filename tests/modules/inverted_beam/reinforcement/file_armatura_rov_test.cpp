// The inverted beam's reinforcement file and the toolbar's rules on the bars: save, load and save
// again give the same bytes; a file that cannot be loaded whole changes nothing; what each button
// does with the selection, and a selection whose row is gone is none.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/bars/barra_armature.h"
#include "common/bars/eliminazione_ferri.h"
#include <tuple>
#include "common/bars/impronta_armature.h"
#include "modules/inverted_beam/reinforcement/file_armatura_rov.h"
#include "modules/inverted_beam/reinforcement/predisposizione_ferri.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

std::string Leggi(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
std::vector<std::string> Righe(const std::string& testo) {
    std::vector<std::string> r;
    std::istringstream in(testo);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        r.push_back(l);
    }
    return r;
}
std::string Unisci(const std::vector<std::string>& righe) {
    std::string s;
    for (const auto& l : righe) s += l + "\r\n";
    return s;
}
void Scrivi(const fs::path& p, const std::string& testo) {
    std::ofstream out(p, std::ios::binary);
    out << testo;
}

// A two-span beam's tables (room for 60 bars and 20 blocks) holding one bar of 2 vertices and one
// block, with a value of every kind off its default.
struct FileArmaturaRov : ::testing::Test {
    fs::path dir = fs::path(::testing::TempDir()) / ("armrov_" + std::to_string(::getpid()) + "_" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    EditorTraveRov e;
    void SetUp() override {
        fs::create_directories(dir);
        Armature = {};
        PreparaTabelleRov(Armature, e, 2);
        auto& f = Armature.Ferri;
        const int i = AggiungiFerro();
        f.TipoFerro(i) = "dir_inf";
        f.DescrizioneFerro(i) = "Diritto inferiore";
        f.NumVertici(i) = 2;
        f.XVertice(i, 1) = 95.5;
        f.YVertice(i, 1) = -212.333333333333;
        f.XVertice(i, 2) = 790;
        f.YVertice(i, 2) = -212.333333333333;
        f.Diametro(i) = 16;
        f.NumFerriGruppo(i) = 3;
        f.TestoFerro(i) = "3ø16   L=695";
        f.XEtichettaFi(i) = 300.25;
        f.YEtichettaFi(i) = -205;
        f.FontFiGrassetto(i) = true;
        f.FontFiDim(i) = 8.25f;
        f.FontFiNome(i) = "Arial";
        f.RiservaFerro3(i) = 12.75;  // ValoreAus3, line 38
        f.RiservaFerro6(i) = 99;     // not the inverted beam's: not saved
        auto& s = Armature.Staffe;
        const int j = AggiungiStaffa();
        s.TipoBlocco(j) = "unico";
        s.NumVerticiBlocco(j) = 4;
        const double x[5] = {0, 100, 100, 400, 400}, y[5] = {0, -150, -215, -215, -150};
        for (int k = 1; k <= 4; ++k) {
            s.XVerticeBlocco(j, k) = x[k];
            s.YVerticeBlocco(j, k) = y[k];
        }
        s.FiBloc(j) = 8;
        s.PasBloc(j) = 12.5;
        s.BracBloc(j) = 2;
        s.TestoBlocco(j) = "24 ø8/12.5\"";
    }
    void TearDown() override {
        rt::set_decimal_separator('.');
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path Salva(const char* nome, const char* finestra = "TraveRov") {
        const fs::path p = dir / nome;
        rt::TextFileWriter f(p);
        f.write_line("DUNOR 1.0");
        f.write_line(finestra);
        SalvaConfigFerriRov(f);
        f.close();
        return p;
    }
};

TEST_F(FileArmaturaRov, SaveLoadSaveIsByteIdenticalAndCarriesLine38) {
    for (char sep : {'.', ','}) {
        rt::set_decimal_separator(sep);
        const fs::path p1 = Salva("a.arm");
        const std::string primo = Leggi(p1);
        EXPECT_EQ(Leggi(Salva("a2.arm")), primo) << "saving twice";
        const auto righe = Righe(primo);
        // 2 header lines, "*Fe*", the count, 46 + 2 × 2, the count, 50 + 4 × 2.
        ASSERT_EQ(righe.size(), 113u);
        EXPECT_EQ(righe[2], "*Fe*");
        EXPECT_EQ(righe[3], " 1 ");
        EXPECT_EQ(righe[4 + 37], sep == ',' ? " 12,75 " : " 12.75 ") << "line 38 of the bar: ValoreAus3";
        EXPECT_EQ(righe[4 + 50], " 1 ");
        const std::string prima = ImprontaArmature(Armature);
        // Another state in the tables, and a selection that the load must drop.
        Armature.Ferri.XVertice(1, 1) = 0;
        Armature.Ferri.RiservaFerro3(1) = 0;
        Armature.Staffe.PasBloc(1) = 30;
        Armature.NumFerri = 0;
        Armature.TipoSelezione = "Staf";
        Armature.StaffaSel = 1;
        const auto esito = CaricaArmaturaRov(p1);
        ASSERT_TRUE(esito.caricato) << esito.messaggio;
        EXPECT_EQ(esito.messaggio, "");
        EXPECT_EQ(Armature.NumFerri, 1);
        EXPECT_EQ(Armature.NumStaffe, 1);
        EXPECT_EQ(Armature.Ferri.RiservaFerro3(1), 12.75);
        EXPECT_EQ(Armature.Ferri.TipoFerro(1).str().substr(0, 7), "dir_inf");
        EXPECT_EQ(Armature.Ferri.XEtichettaFi(1), 300.25);
        EXPECT_TRUE(Armature.Ferri.FontFiGrassetto(1));
        EXPECT_EQ(Armature.Staffe.PasBloc(1), 12.5);
        EXPECT_EQ(Armature.TipoSelezione, "");
        EXPECT_EQ(Armature.StaffaSel, 0);
        EXPECT_EQ(Leggi(Salva("b.arm")), primo) << "separator " << sep;
        // RiservaFerro6 is another window's member: the file neither keeps nor overwrites it.
        Armature.Ferri.RiservaFerro6(1) = 99;
        EXPECT_EQ(ImprontaArmature(Armature), prima);
    }
}

TEST_F(FileArmaturaRov, HeaderAndStartOfTheBody) {
    const std::string buono = Leggi(Salva("buono.arm"));
    auto righe = Righe(buono);
    const std::string prima = ImprontaArmature(Armature);
    Armature.NumStaffe = 0;
    const std::string senza_staffe = ImprontaArmature(Armature);
    struct Caso {
        const char* nome;
        std::string testo;
        bool caricato;
        std::string messaggio;
    };
    auto con_riga2 = righe;
    con_riga2[1] = "TraveCon";
    auto minuscolo = righe;
    minuscolo[1] = "traverov";
    auto extra = righe;
    extra.insert(extra.begin() + 2, {"una riga in piu'", "*Fe", ""});
    const std::vector<std::string> senza_fe(righe.begin(), righe.begin() + 2);
    const Caso casi[] = {
        {"another window's file", Unisci(con_riga2), false, std::string(kArmaturaNonTrovata)},
        {"the name compared exactly", Unisci(minuscolo), false, std::string(kArmaturaNonTrovata)},
        {"lines before *Fe* skipped", Unisci(extra), true, ""},
        {"no *Fe* line", Unisci(senza_fe) + "1\r\n", false, ""},
        {"empty file", "", false, std::string(kArmaturaNonTrovata)},
    };
    for (const Caso& c : casi) {
        Armature.NumStaffe = 0;  // what a load that fails must leave as it is
        const fs::path p = dir / "caso.arm";
        Scrivi(p, c.testo);
        const auto esito = CaricaArmaturaRov(p);
        EXPECT_EQ(esito.caricato, c.caricato) << c.nome;
        EXPECT_EQ(esito.messaggio, c.messaggio) << c.nome;
        EXPECT_EQ(ImprontaArmature(Armature), c.caricato ? prima : senza_staffe) << c.nome;
    }
    const auto mancante = CaricaArmaturaRov(dir / "mancante.arm");
    EXPECT_FALSE(mancante.caricato);
    EXPECT_EQ(mancante.messaggio, kArmaturaNonTrovata);
}

// Files that cannot be loaded whole: the reader's message, and the tables, counts and selection
// as they were. The tables' room is the run's: 30 bars and 10 blocks a span.
TEST_F(FileArmaturaRov, BodiesThatDoNotFitOrDoNotReadChangeNothing) {
    const auto righe = Righe(Leggi(Salva("base.arm")));
    const std::vector<std::string> testa(righe.begin(), righe.begin() + 3);  // up to "*Fe*"
    const std::vector<std::string> ferro(righe.begin() + 4, righe.begin() + 4 + 50);
    const std::vector<std::string> blocco(righe.begin() + 4 + 50 + 1, righe.end());
    const auto corpo = [&](int ferri, int staffe) {
        auto r = testa;
        r.push_back(" " + std::to_string(ferri) + " ");
        for (int i = 0; i < ferri; ++i) r.insert(r.end(), ferro.begin(), ferro.end());
        r.push_back(" " + std::to_string(staffe) + " ");
        for (int j = 0; j < staffe; ++j) r.insert(r.end(), blocco.begin(), blocco.end());
        return r;
    };
    auto sette = corpo(1, 1);
    sette[4 + 33] = " 7 ";  // NumVertici, line 34 of the bar
    sette.insert(sette.begin() + 4 + 50, {" 1 ", " 2 ", " 3 ", " 4 ", " 5 ", " 6 ", " 7 ", " 8 ", " 9 ", " 10 "});
    auto tre = corpo(1, 1);
    tre[4 + 50 + 1 + 39] = " 3 ";  // NumVerticiBlocco, line 40 of the block
    auto tagliato = corpo(2, 0);
    tagliato.resize(4 + 50 + 20);
    auto abc = corpo(1, 1);
    abc[4 + 11] = "abc";  // Diametro
    auto staffe_troppe = corpo(0, 21);
    struct Caso {
        const char* nome;
        std::vector<std::string> righe;
        const char* dettaglio;
    };
    const Caso casi[] = {
        {"61 bars", corpo(61, 0), "61 ferri"},
        {"21 blocks", staffe_troppe, "21 gruppi di staffe"},
        {"a bar of 7 vertices", sette, "7 vertici"},
        {"a block of 3 corners", tre, "3 vertici"},
        {"cut inside a bar row", tagliato, "incompleto"},
        {"abc on a numeric line", abc, "valore non valido"},
    };
    Armature.TipoSelezione = "Long";
    Armature.FerroSel = 1;
    const std::string prima = ImprontaArmature(Armature);
    for (const Caso& c : casi) {
        const fs::path p = dir / "caso.arm";
        Scrivi(p, Unisci(c.righe));
        const auto esito = CaricaArmaturaRov(p);
        EXPECT_FALSE(esito.caricato) << c.nome;
        EXPECT_EQ(esito.messaggio.rfind("Il file delle armature non è valido.", 0), 0u) << c.nome << ": " << esito.messaggio;
        EXPECT_NE(esito.messaggio.find(c.dettaglio), std::string::npos) << c.nome << ": " << esito.messaggio;
        EXPECT_EQ(ImprontaArmature(Armature), prima) << c.nome;
        EXPECT_EQ(Armature.TipoSelezione, "Long") << c.nome;
        EXPECT_EQ(Armature.FerroSel, 1) << c.nome;
    }
    // Full tables load.
    const fs::path p = dir / "pieno.arm";
    Scrivi(p, Unisci(corpo(60, 20)));
    const auto esito = CaricaArmaturaRov(p);
    ASSERT_TRUE(esito.caricato) << esito.messaggio;
    EXPECT_EQ(Armature.NumFerri, 60);
    EXPECT_EQ(Armature.NumStaffe, 20);
    EXPECT_EQ(Armature.Ferri.NumPosizione(60), 60);
    EXPECT_EQ(Armature.FerroSel, 0);
}

// The action of each button by the selection's kind (the words go to the window's dispatcher).
TEST(BarraArmatureRov, ActionOfEachButtonBySelection) {
    struct Caso {
        int pulsante;
        const char* con_ferro;
        const char* con_blocco;
    };
    const Caso parole[] = {
        {3, "Long_Modifica", "Staf_Modifica"},        {8, "", "Staf_AllineaCopriFe"},
        {9, "Long_AllineaAssiPil", "Staf_AllineaFiloPil"}, {10, "Long_CentraAppog", ""},
        {12, "Long_AumentaNum", ""},                  {13, "Long_DiminuisceNum", ""},
        {15, "Long_AumentaFi", "Staf_AumentaFi"},     {16, "Long_DiminuisceFi", "Staf_DiminuisceFi"},
        {18, "", "Staf_AumentaPasso"},                {19, "", "Staf_DiminuiscePasso"},
    };
    for (const Caso& c : parole) {
        for (const auto& [tipo, parola] : {std::pair{"Long", c.con_ferro}, std::pair{"Staf", c.con_blocco}, std::pair{"", ""}}) {
            const EffettoPulsante e = EffettoPulsanteBarra(c.pulsante, tipo);
            EXPECT_EQ(e.azione, *parola ? AzioneBarra::Parola : AzioneBarra::Nessuna) << c.pulsante << " " << tipo;
            EXPECT_EQ(e.parola, parola) << c.pulsante << " " << tipo;
        }
    }
    const std::pair<int, AzioneBarra> altre[] = {
        {1, AzioneBarra::Carica},   {2, AzioneBarra::Salva},          {4, AzioneBarra::Nessuna},
        {5, AzioneBarra::Nessuna},  {6, AzioneBarra::AggiornaGrafici}, {21, AzioneBarra::EliminaSel},
        {22, AzioneBarra::EliminaStaffe}, {23, AzioneBarra::EliminaLongitudinali}, {24, AzioneBarra::EliminaTutto},
        {26, AzioneBarra::Nessuna}, {27, AzioneBarra::AggiornaCalcoli}, {28, AzioneBarra::Nessuna},
    };
    for (const auto& [b, azione] : altre) EXPECT_EQ(EffettoPulsanteBarra(b, "Long").azione, azione) << b;

    const std::pair<const char*, int> voci[] = {{"Momento Resistente", 3}, {"Taglio Resistente", 1}, {"Distinta Staffe", 2}};
    for (const auto& [voce, vista] : voci) {
        const auto v = VoceGraficiRov(voce);
        ASSERT_TRUE(v) << voce;
        EXPECT_EQ(v->vista, vista);
        EXPECT_EQ(std::string(v->suggerimento), std::string("Aggiorna ") + voce);
    }
    EXPECT_FALSE(VoceGraficiRov("Momento"));
}

// A selection that names a row no longer in use is no selection: the buttons send nothing for it.
TEST(BarraArmatureRov, SelectionOfARowGoneIsNone) {
    StatoArmature a;
    a.NumFerri = 3;
    a.NumStaffe = 2;
    struct Caso {
        const char* tipo;
        int ferro, staffa;
        const char* in_uso;
    };
    const Caso casi[] = {{"Long", 3, 0, "Long"}, {"Long", 5, 0, ""}, {"Long", 0, 1, ""}, {"Staf", 0, 2, "Staf"},
                         {"Staf", 0, 3, ""},     {"LabFer", 1, 0, ""}, {"", 0, 0, ""}};
    for (const Caso& c : casi) {
        a.TipoSelezione = c.tipo;
        a.FerroSel = c.ferro;
        a.StaffaSel = c.staffa;
        EXPECT_EQ(SelezioneInUso(a), c.in_uso) << c.tipo << " " << c.ferro << " " << c.staffa;
    }
    a.TipoSelezione = "Long";
    a.FerroSel = 5;
    EXPECT_EQ(EffettoPulsanteBarra(3, SelezioneInUso(a)).azione, AzioneBarra::Nessuna);
    // The deletions of every row drop the selection with them; the rows stay, the counts go.
    for (const auto& [cosa, ferri, staffe] : {std::tuple{CosaEliminare::Staffe, 3, 0}, std::tuple{CosaEliminare::Longitudinali, 0, 2},
                                              std::tuple{CosaEliminare::Tutto, 0, 0}}) {
        a.NumFerri = 3;
        a.NumStaffe = 2;
        a.TipoSelezione = "Long";
        a.FerroSel = 2;
        EliminaTutto(a, cosa);
        EXPECT_EQ(a.NumFerri, ferri);
        EXPECT_EQ(a.NumStaffe, staffe);
        EXPECT_EQ(a.TipoSelezione, "");
        EXPECT_EQ(a.FerroSel, 0);
    }
}

}  // namespace
}  // namespace dunor
