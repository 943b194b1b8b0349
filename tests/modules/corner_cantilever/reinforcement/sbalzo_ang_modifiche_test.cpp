// The corner cantilever's edits of the bar tables outside the mouse: the lengths and labels of a
// record, duplicating and deleting the selected bar within each group's limits, the partial
// rebuild after such an edit, and the reinforcement file written and read back.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <type_traits>
#include <unistd.h>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_analisi.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_aggiorna_valori.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_duplica_elimina.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_editor.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_file_armatura.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_predisposizione.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "runtime/text_file.h"
#include "tests/modules/corner_cantilever/analysis/sbalzo_ang_prova_calcolo.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

std::string Tipo(const StatoArmature& a, int i) { return rt::trim(a.Ferri.TipoFerro(i).str()); }

// The developed length by hand: the segments, the straight anchorages and one leg an end, as
// long as the end code draws it (270 and 90 a vertical leg).
double SviluppoAMano(const FerriLongTab& f, int i) {
    double l = f.LancSin(i) + f.LancDes(i);
    for (int k = 2; k <= f.NumVertici(i); ++k)
        l += std::hypot(f.XVertice(i, k) - f.XVertice(i, k - 1), f.YVertice(i, k) - f.YVertice(i, k - 1));
    const auto gamba = [](double codice, double dx, double dy) {
        if (codice == 90 || codice == 270) return std::abs(dy);
        if (codice == 180 || codice == 0) return std::abs(dx);
        return 0.0;
    };
    return l + gamba(f.EstremoSin(i), f.DeltaXSin(i), f.DeltaYSin(i)) +
           gamba(f.EstremoDes(i), f.DeltaXDes(i), f.DeltaYDes(i));
}

// A table of NS top, NI bottom and NM U-bar records, each a straight bar 200 long on a row of
// its own (the U-bars' last record a single bar), and one stirrup block.
StatoArmature Tavola(int NS, int NI, int NM) {
    StatoArmature a;
    a.Ferri.Dimensiona(kMaxFerriSbalzoAng, 6);
    a.Staffe.Dimensiona(kMaxStaffeSbalzoAng);
    int i = 0;
    const auto riga = [&](const char* tipo, int gruppo) {
        ++i;
        auto& f = a.Ferri;
        f.TipoFerro(i) = tipo;
        f.NumVertici(i) = 2;
        f.XVertice(i, 1) = 0, f.XVertice(i, 2) = 200;
        f.YVertice(i, 1) = f.YVertice(i, 2) = -30.0 * i;
        f.YEtichettaFi(i) = f.YEtichettaPos(i) = -30.0 * i + 5;
        f.NumFerriGruppo(i) = gruppo;
        f.Diametro(i) = 12;
        f.NumPosizione(i) = i;
    };
    for (int k = 0; k < NS; ++k) riga("dir_sup", 1);
    for (int k = 0; k < NI; ++k) riga("dir_inf", 1);
    for (int k = 0; k < NM; ++k) riga("mol_sin", k + 1 < NM ? 2 : 1);
    a.NumFerri = i;
    a.NumStaffe = 1;
    a.Staffe.TipoBlocco(1) = "centro";
    a.Staffe.NumVerticiBlocco(1) = 4;
    a.Staffe.PasBloc(1) = 14;
    a.Staffe.FiBloc(1) = 8;
    a.Staffe.NumPosizioneBlocco(1) = 1;
    return a;
}

void Seleziona(StatoArmature& a, int i) {
    a.TipoSelezione = "Long";
    a.FerroSel = i;
}

TEST(AggiornaValoriSbalzoAng, BarreEBlocchi) {
    StatoArmature a = Tavola(2, 2, 2);
    auto& f = a.Ferri;
    // A top bar bent down at both ends by 15: the straight length and 30.
    f.EstremoSin(1) = f.EstremoDes(1) = 270;
    f.DeltaYSin(1) = f.DeltaYDes(1) = -15;
    EXPECT_DOUBLE_EQ(AggiornaValoriSbalzoAng(a, "dir_sup", 1), 230);
    EXPECT_EQ(rt::rtrim(f.TestoFerro(1).str()), "1" + std::string(rt::kDiameterSign) + "12   L=230");
    EXPECT_DOUBLE_EQ(f.LunghezzaFerro(1), 200);
    // A U-bar with a leg and an anchorage, drawn on a slant: its own sum.
    f.XVertice(5, 2) = 160, f.YVertice(5, 2) = -150 + 120;
    f.EstremoSin(5) = 270, f.DeltaYSin(5) = -15, f.LancDes(5) = 7;
    EXPECT_NEAR(AggiornaValoriSbalzoAng(a, "mol_sin ", 5), SviluppoAMano(f, 5), 1e-9);
    // A block of 180 at 14: 13 stirrups; a spacing of 0 counts one.
    auto& s = a.Staffe;
    s.XVerticeBlocco(1, 1) = s.XVerticeBlocco(1, 3) = 10;
    s.XVerticeBlocco(1, 2) = s.XVerticeBlocco(1, 4) = 190;
    EXPECT_EQ(AggiornaValoriSbalzoAng(a, "centro", 1), 13);
    EXPECT_DOUBLE_EQ(s.Lbloc(1), 180);
    EXPECT_EQ(rt::rtrim(s.TestoBlocco(1).str()), "13 " + std::string(rt::kDiameterSign) + "8/14\"");
    s.PasBloc(1) = 0;
    EXPECT_EQ(AggiornaValoriSbalzoAng(a, "centro", 1), 1);
    // Another kind, or a row past the table: nothing.
    EXPECT_EQ(AggiornaValoriSbalzoAng(a, "dir_par", 1), 0);
    EXPECT_EQ(AggiornaValoriSbalzoAng(a, "dir_sup", kMaxFerriSbalzoAng + 1), 0);
}

TEST(DuplicaEliminaSbalzoAng, UltimaMollaDuplicataEdEliminata) {
    StatoArmature a = Tavola(2, 2, 5);
    ASSERT_EQ(ContaFerriSbalzoAng(a).FerriSbalzo(), 9);
    Seleziona(a, 9);
    EXPECT_EQ(DuplicaSelSbalzoAng(a), GruppoModificato::Ventaglio);
    EXPECT_EQ(a.NumFerri, 10);
    EXPECT_EQ(ContaFerriSbalzoAng(a).Molle, 6);
    EXPECT_EQ(a.Ferri.NumFerriGruppo(9), 2);
    EXPECT_EQ(a.Ferri.NumFerriGruppo(10), 1);
    EXPECT_EQ(a.Ferri.NumPosizione(10), 10);
    EXPECT_DOUBLE_EQ(a.Ferri.YVertice(10, 1), a.Ferri.YVertice(9, 1) - 50);
    EXPECT_EQ(a.FerroSel, 0);
    EXPECT_TRUE(a.TipoSelezione.empty());
    // The copy's developed length is its own segments' sum.
    EXPECT_NEAR(AggiornaValoriSbalzoAng(a, Tipo(a, 10), 10), SviluppoAMano(a.Ferri, 10), 1e-9);
    Seleziona(a, 10);
    EXPECT_EQ(EliminaSelSbalzoAng(a), GruppoModificato::Ventaglio);
    EXPECT_EQ(a.NumFerri, 9);
    EXPECT_EQ(a.Ferri.NumFerriGruppo(9), 1);
}

TEST(DuplicaEliminaSbalzoAng, LimitiDiOgniGruppo) {
    // Three bottom bars: the first deletion works, the second is refused.
    StatoArmature a = Tavola(2, 3, 3);
    Seleziona(a, 3);
    EXPECT_EQ(EliminaSelSbalzoAng(a), GruppoModificato::Trave);
    EXPECT_EQ(ContaFerriSbalzoAng(a).Inferiori, 2);
    Seleziona(a, 4);
    EXPECT_EQ(EliminaSelSbalzoAng(a), GruppoModificato::Nessuno);
    EXPECT_EQ(ContaFerriSbalzoAng(a).Inferiori, 2);
    EXPECT_EQ(a.FerroSel, 4) << "a refused deletion keeps the selection";
    // Each layer up to 16, the fan up to 15 bars (eight records), down to 2, 2 and 3 bars.
    struct Caso {
        int riga;
        int ConteggiFerriSbalzoAng::*conta;
        int massimo, minimo;
    };
    for (const Caso c : {Caso{1, &ConteggiFerriSbalzoAng::Superiori, 16, 2},
                         Caso{3, &ConteggiFerriSbalzoAng::Inferiori, 16, 2},
                         Caso{5, &ConteggiFerriSbalzoAng::Molle, 8, 2}}) {
        StatoArmature b = Tavola(2, 2, 2);
        for (int volte = 0; volte < 20; ++volte) {
            Seleziona(b, c.riga);
            DuplicaSelSbalzoAng(b);
        }
        EXPECT_EQ(ContaFerriSbalzoAng(b).*c.conta, c.massimo) << c.riga;
        for (int volte = 0; volte < 20; ++volte) {
            Seleziona(b, c.riga);
            EliminaSelSbalzoAng(b);
        }
        EXPECT_EQ(ContaFerriSbalzoAng(b).*c.conta, c.minimo) << c.riga;
        EXPECT_EQ(b.NumFerri, 6);
    }
    EXPECT_EQ(ContaFerriSbalzoAng(Tavola(2, 2, 8)).FerriSbalzo(), 15);
}

TEST(DuplicaEliminaSbalzoAng, SenzaFerroSelezionatoNienteCambia) {
    for (const auto& [sel, riga] : {std::pair{"Long", 0}, {"Staf", 0}, {"", 3}, {"LabFer", 3}, {"Long", 99}}) {
        StatoArmature a = Tavola(2, 3, 3);
        a.TipoSelezione = sel;
        a.FerroSel = riga;
        a.StaffaSel = 1;
        EXPECT_EQ(DuplicaSelSbalzoAng(a), GruppoModificato::Nessuno) << sel << riga;
        EXPECT_EQ(EliminaSelSbalzoAng(a), GruppoModificato::Nessuno) << sel << riga;
        EXPECT_EQ(a.NumFerri, 8);
        EXPECT_EQ(ContaFerriSbalzoAng(a).Inferiori, 3);
        EXPECT_EQ(a.TipoSelezione, sel);
        EXPECT_DOUBLE_EQ(a.Ferri.YVertice(8, 1), -240);
    }
}

// A beam bar duplicated after a U-bar's end was dragged: the beam laid again, the U-bars where
// they were (the dragged one included), the fan's record untouched; a U-bar duplicated: the fan
// laid again for its new count, the beam's bars where they were.
TEST(DuplicaEliminaSbalzoAng, SoloIlGruppoModificatoVieneRidisposto) {
    const DatiSbalzoAng dati = prova::Angolo(0);
    const RisultatiSbalzoAng r = AnalisiSbalzoAng(dati, prova::Materiali(dati), prova::Opzioni());
    ASSERT_TRUE(r.Riuscito);
    StatoArmature a;
    TelaioArmatureSbalzoAng t;
    t.AltezzaTesto6 = t.AltezzaTesto5 = 12;
    t.LarghezzaTesto6 = t.LarghezzaTesto5 = [](std::string_view s) { return 7.0 * static_cast<double>(s.size()); };
    const DatiArmatureSbalzoAng d{30, 24, 2.5, 15, 10};
    ASSERT_EQ(PredisposizioneFerriSbalzoAng(a, t, r, d), "");
    ConteggiFerriSbalzoAng c = ContaFerriSbalzoAng(a);
    const int u2 = c.Superiori + c.Inferiori + 2;
    a.Ferri.XVertice(u2, 1) += 33;  // the end of U-bar 2 dragged on
    const FerriLongTab prima = a.Ferri;
    Seleziona(a, 1);
    ASSERT_EQ(DuplicaSelSbalzoAng(a), GruppoModificato::Trave);
    c = ContaFerriSbalzoAng(a);
    IngressoVentaglio v;
    v.N = c.FerriSbalzo();
    VentaglioSbalzo fan;
    fan.Lunghezze = {-1};
    RiconfiguraFerriSbalzoAng(a, t, d, r.LunghezzaTraveContrappeso, r.BaseTraveContrappeso, r.AltezzaInternaSbalzo,
                              c.Superiori, c.Inferiori, v, fan, {true, false});
    ASSERT_EQ(fan.Lunghezze.size(), 1u) << "the fan is not laid again";
    for (int k = 1; k <= c.Molle; ++k)
        for (int j = 1; j <= 2; ++j) {
            EXPECT_DOUBLE_EQ(a.Ferri.XVertice(u2 - 1 + k, j), prima.XVertice(u2 - 2 + k, j)) << k;
            EXPECT_DOUBLE_EQ(a.Ferri.YVertice(u2 - 1 + k, j), prima.YVertice(u2 - 2 + k, j)) << k;
        }
    // The beam's rows stacked again from −180.
    EXPECT_DOUBLE_EQ(a.Ferri.YVertice(1, 1), -180);
    EXPECT_EQ(c.Superiori, r.NumFerriSupTrave + 1);
}

// ---- the file --------------------------------------------------------------------------------

// Every member a row visits, as text at full precision, to compare two rows member by member.
struct Raccogli {
    std::vector<std::string>& out;
    template <class M>
    void operator()(const M& m) {
        if constexpr (requires { m.str(); }) out.push_back(m.str());
        else if constexpr (std::is_same_v<M, Booleano>) out.push_back(m.v ? "True" : "False");
        else out.push_back(rt::number_text(static_cast<double>(m)));
    }
};

std::vector<std::string> Membri(StatoArmature& a) {
    std::vector<std::string> v;
    for (int i = 1; i <= a.NumFerri; ++i) {
        RigaFerro(Raccogli{v}, a.Ferri, i, &FerriLongTab::RiservaFerro3);
        for (int k = 1; k <= a.Ferri.NumVertici(i); ++k)
            v.push_back(rt::number_text(a.Ferri.XVertice(i, k)) + " " + rt::number_text(a.Ferri.YVertice(i, k)));
    }
    for (int j = 1; j <= a.NumStaffe; ++j) {
        RigaStaffa(Raccogli{v}, a.Staffe, j);
        for (int k = 1; k <= 4; ++k)
            v.push_back(rt::number_text(a.Staffe.XVerticeBlocco(j, k)) + " " +
                        rt::number_text(a.Staffe.YVerticeBlocco(j, k)));
    }
    return v;
}

class FileArmaturaSbalzoAng : public ::testing::Test {
protected:
    fs::path file = fs::temp_directory_path() / ("sbalzo_ang_arm_" + std::to_string(::getpid()) + ".arm");
    void TearDown() override {
        fs::remove(file);
        Armature = {};
    }
    void salva(const std::string& nome = "SbalzoAng") {
        rt::TextFileWriter f(file);
        f.write_line("DUNOR 1.0");
        f.write_line(nome);
        SalvaConfigFerriSbalzoAng(f);
        f.close();
    }
    std::vector<std::string> righe() {
        std::vector<std::string> v;
        rt::TextFileReader f(file);
        while (!f.at_end()) v.push_back(f.read_line());
        return v;
    }
    void scrivi(const std::vector<std::string>& v) {
        rt::TextFileWriter f(file);
        for (const auto& r : v) f.write_line(r);
        f.close();
    }
};

// Random tables (vertices, fonts, flags, texts of 15 and 30) come back member by member; the
// file holds 46 + 2 × vertices lines a bar and 50 + 8 a block, DatoFerro3 on line 38.
TEST_F(FileArmaturaSbalzoAng, AndataERitornoDiTavoleCasuali) {
    std::mt19937 g(7);
    std::uniform_real_distribution<double> u(-500, 500);
    for (int prova = 0; prova < 5; ++prova) {
        Armature = Tavola(2 + prova % 3, 2 + prova % 2, 3 + prova);
        auto& f = Armature.Ferri;
        for (int i = 1; i <= Armature.NumFerri; ++i) {
            f.NumVertici(i) = 2 + static_cast<int>(g() % 5);
            for (int k = 1; k <= f.NumVertici(i); ++k) f.XVertice(i, k) = u(g), f.YVertice(i, k) = u(g) / 7;
            f.FontFiNome(i) = "Arial Narrow " + std::to_string(i);
            f.FontPosGrassetto(i) = g() % 2 == 0;
            f.FontQuoDim(i) = static_cast<float>(8.25 + i);
            f.RiservaFerro3(i) = u(g);
            f.DescrizioneFerro(i) = std::string(30, 'a' + static_cast<char>(i % 26));
            f.LancSin(i) = u(g) / 3;
        }
        Armature.Staffe.TipoBlocco(1) = std::string(15, 'c');
        Armature.Staffe.NotaBlocco(1) = std::string(30, 'n');
        for (int k = 1; k <= 4; ++k) Armature.Staffe.XVerticeBlocco(1, k) = u(g);
        const std::vector<std::string> scritti = Membri(Armature);
        salva();
        const StatoArmature tavola = Armature;
        Armature = {};
        Armature.Ferri.Dimensiona(tavola.Ferri.Capacita(), tavola.Ferri.VerticiMax());
        Armature.Staffe.Dimensiona(tavola.Staffe.Capacita());
        // The block kind of 15 "c" is no layout's: only the bars' kinds are checked.
        const EsitoCaricaArmatura e = CaricaArmaturaSbalzoAng(file);
        ASSERT_TRUE(e.caricato) << e.messaggio;
        const std::vector<std::string> letti = Membri(Armature);
        ASSERT_EQ(letti.size(), scritti.size());
        for (std::size_t m = 0; m < letti.size(); ++m) EXPECT_EQ(letti[m], scritti[m]) << prova << " " << m;
    }
}

TEST_F(FileArmaturaSbalzoAng, RigheDelFileEDatoFerro3) {
    Armature = Tavola(2, 2, 2);
    Armature.Ferri.NumVertici(5) = 4;
    Armature.Ferri.RiservaFerro3(1) = 12.5;
    // Two bars of 2 and 4 vertices and one block: 165 lines after the header.
    Armature.NumFerri = 2;
    Armature.Ferri.TipoFerro(2) = "dir_sup";
    Armature.Ferri.NumVertici(2) = 4;
    salva();
    const std::vector<std::string> v = righe();
    EXPECT_EQ(v.size(), 2u + 165u);
    EXPECT_EQ(v[2], "*Fe*");
    EXPECT_DOUBLE_EQ(rt::typed_number(rt::trim(v[4 + 37])), 12.5);
}

TEST_F(FileArmaturaSbalzoAng, FileRifiutatiLascianoLeTavole) {
    Armature = Tavola(2, 2, 3);
    salva();
    const std::vector<std::string> buono = righe();
    const StatoArmature prima = Armature;
    Armature.Ferri.XVertice(1, 1) = 77;  // what a load would overwrite
    const auto invariata = [&](const std::string& caso) {
        EXPECT_DOUBLE_EQ(Armature.Ferri.XVertice(1, 1), 77) << caso;
        EXPECT_EQ(Armature.NumFerri, prima.NumFerri) << caso;
    };
    // Another window, or the name in another case: the message of a missing file.
    for (const char* nome : {"SbalzoLat", "sbalzoang"}) {
        std::vector<std::string> v = buono;
        v[1] = nome;
        scrivi(v);
        const EsitoCaricaArmatura e = CaricaArmaturaSbalzoAng(file);
        EXPECT_FALSE(e.caricato);
        EXPECT_EQ(e.messaggio, kArmaturaNonTrovata) << nome;
        invariata(nome);
    }
    // No bar block: nothing changes, nothing said.
    scrivi({buono[0], buono[1]});
    EXPECT_FALSE(CaricaArmaturaSbalzoAng(file).caricato);
    EXPECT_TRUE(CaricaArmaturaSbalzoAng(file).messaggio.empty());
    invariata("senza *Fe*");
    // Cut at every line: refused with a message, the tables as they were.
    for (std::size_t n = 3; n < buono.size(); ++n) {
        scrivi(std::vector<std::string>(buono.begin(), buono.begin() + static_cast<std::ptrdiff_t>(n)));
        const EsitoCaricaArmatura e = CaricaArmaturaSbalzoAng(file);
        EXPECT_FALSE(e.caricato) << n;
        EXPECT_FALSE(e.messaggio.empty()) << n;
        invariata("tagliato a " + std::to_string(n));
    }
    // Counts beyond the tables, a vertex count of 7, "Vero" for True.
    // Line 4 the first bar's first member (0 the header); seven bars of two vertices.
    const std::size_t blocchi = 4 + 7 * (46 + 2 * 2);
    struct Caso {
        std::size_t riga;
        std::string valore;
    };
    for (const Caso& c : {Caso{3, " 101 "}, Caso{blocchi, " 11 "}, Caso{3 + 34, " 7 "}, Caso{3 + 6, "Vero"}}) {
        std::vector<std::string> v = buono;
        ASSERT_LT(c.riga, v.size());
        v[c.riga] = c.valore;
        scrivi(v);
        const EsitoCaricaArmatura e = CaricaArmaturaSbalzoAng(file);
        EXPECT_FALSE(e.caricato) << c.riga;
        EXPECT_NE(e.messaggio.find("non"), std::string::npos) << e.messaggio;
        invariata(c.valore);
    }
}

// Rows out of the window's order (U-bars before the bottom bars) or a group below its least:
// refused, so that no U-bar is read as a bar of the beam.
TEST_F(FileArmaturaSbalzoAng, OrdineEMinimiDeiGruppi) {
    Armature = Tavola(2, 2, 2);
    std::swap(Armature.Ferri.TipoFerro(4), Armature.Ferri.TipoFerro(5));  // sup sup inf mol inf mol
    salva();
    Armature = Tavola(2, 2, 2);
    Armature.Ferri.XVertice(1, 1) = 77;
    EsitoCaricaArmatura e = CaricaArmaturaSbalzoAng(file);
    EXPECT_FALSE(e.caricato);
    EXPECT_NE(e.messaggio.find("ordine"), std::string::npos) << e.messaggio;
    EXPECT_DOUBLE_EQ(Armature.Ferri.XVertice(1, 1), 77);
    Armature = Tavola(2, 1, 2);
    salva();
    Armature = Tavola(2, 2, 2);
    e = CaricaArmaturaSbalzoAng(file);
    EXPECT_FALSE(e.caricato);
    EXPECT_NE(e.messaggio.find("almeno 2"), std::string::npos) << e.messaggio;
    // In order and complete: taken, nothing selected.
    Armature = Tavola(3, 2, 4);
    salva();
    Armature = Tavola(2, 2, 2);
    Seleziona(Armature, 2);
    e = CaricaArmaturaSbalzoAng(file);
    ASSERT_TRUE(e.caricato) << e.messaggio;
    EXPECT_EQ(Armature.NumFerri, 9);
    EXPECT_EQ(ContaFerriSbalzoAng(Armature).Superiori, 3);
    EXPECT_EQ(Armature.FerroSel, 0);
}

// Button 10 by the bar's row: the beam's bars (up to nB) centred on their support, the slab's
// aligned; no word without a bar. The block's buttons as the lateral cantilever has them.
TEST(BarraSbalzoAng, PulsanteDieciPerRiga) {
    struct Caso {
        int pulsante;
        const char* sel;
        int FerroSel;
        AzioneBarra azione;
        const char* parola;
    };
    const Caso casi[] = {
        {10, "Long", 1, AzioneBarra::Parola, "Long_CentraAppog"},
        {10, "Long", 4, AzioneBarra::Parola, "Long_CentraAppog"},
        {10, "Long", 5, AzioneBarra::Parola, "Long_AllineaAssiPil"},
        {10, "Staf", 5, AzioneBarra::Nessuna, ""},
        {10, "", 1, AzioneBarra::Nessuna, ""},
        {8, "Staf", 0, AzioneBarra::Parola, "Staf_AllineaCopriFe"},
        {9, "Long", 1, AzioneBarra::Nessuna, ""},
        {28, "", 0, AzioneBarra::AggiornaCalcoli, ""},
    };
    for (const Caso& c : casi) {
        const EffettoPulsante e = EffettoPulsanteBarraSbalzoAng(c.pulsante, c.sel, c.FerroSel, 4);
        EXPECT_EQ(e.azione, c.azione) << c.pulsante << " " << c.sel << " " << c.FerroSel;
        EXPECT_EQ(e.parola, c.parola) << c.pulsante << " " << c.sel << " " << c.FerroSel;
    }
}

}  // namespace
}  // namespace dunor
