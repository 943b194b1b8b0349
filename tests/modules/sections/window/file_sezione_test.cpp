#include "modules/sections/window/file_sezione.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "catalog/catalogo_profili.h"
#include "common/records/stato_sezione.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "tests/support/temp_root.h"

namespace dunor::sez {
namespace {

std::filesystem::path Percorso(const std::string& nome) { return dunor::testing::temp_root() / nome; }

std::string Byte(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// As the main window saves: the body, then the module-options line.
void Salva(const DatiSezione& d, const std::filesystem::path& p) {
    rt::TextFileWriter f(p);
    ScriviFileSezione(d, f);
    f.write_line("");
    f.close();
}

DatiSezione Apri(const std::filesystem::path& p) {
    rt::TextFileReader f(p);
    return LeggiFileSezione(f);
}

void Ferri(StratoFerri& s, std::initializer_list<Punto> punti) {
    s.Dimensiona(static_cast<int>(punti.size()));
    int i = 1;
    for (const auto& p : punti) {
        s.AscissaFerro(i) = p.x;
        s.OrdinataFerro(i) = p.y;
        ++i;
    }
}

DatiSezione Calcestruzzo() {
    DatiSezione d;
    d.MetodoVerifica = 0;
    d.TipoVerifica = "TA_PresFles";
    d.ModoTensioniSez = 1;
    d.PassoSnap = 0.5;
    d.SogliaLati = 12.25;
    d.IndFiSup1 = 6;
    d.IndFiInfMin = 4;
    d.ModoFerriSup = 1;  // by number: 2ø16 + 1ø20
    d.NumFeSup1 = 2;
    d.NumFeSup2 = 1;
    d.IndFiSup2 = 8;
    d.ModoFerriInf = 0;  // by area: 3 + 2 found
    d.AreaFeInf = 10.5;
    d.NumFeAreaInf1 = 3;
    d.NumFeAreaInf2 = 2;
    d.CopriferroSup = 3;
    d.CopriferroInf = 3.5;
    Ferri(d.FerriSup, {{2, 47}, {15, 47}, {28, 47}});
    Ferri(d.FerriInf, {{2, 3.5}, {8.5, 3.5}, {15, 3.5}, {21.5, 3.5}, {28, 3.5}});
    d.Poligono = {{-15, -25}, {-15, 25}, {15, 25}, {15, -25}};
    d.TipoAcciaio = "B450C";
    d.TipoSezione = "rettangolare";
    d.Profilato.Altezza = 50;
    d.Profilato.Base = 30;
    d.Profilato.SpessoreAnima = 30;
    d.Profilato.AreaProfilo = 1500;
    d.Profilato.ModuloPlasticoY = 18750;
    d.ValoriDati[0] = 300;
    d.ValoriDati[1] = 97.5;
    d.ValoriDati[2] = 2600;
    d.ValoriDati[6] = 15;
    d.ValoriDati[10] = 1234.5;
    d.ValoriDati[12] = -500;
    d.ValoriDati[21] = 249;
    d.ValoriDati[22] = 141.1;
    return d;
}

DatiSezione Acciaio() {
    DatiSezione d;
    d.MetodoVerifica = 1;
    d.Materiale = "Acciaio";
    d.ChiaveProfilo = "03-MNU_Profili_IPE";
    d.IndiceAccSL = 2;
    d.TestoLoy = "500";
    d.TestoMsx = "12,5";
    d.IndiceKc = 3;
    d.NumElementiProf = 6;
    d.Profilato.NomiPiatti.redim(1, 6);
    d.Profilato.NomiPiatti(1) = "flangia_sup";
    d.Profilato.NomiPiatti(2) = "anima";
    d.TipoSezione = "Profilato IPE 200";
    d.Poligono = {{0, 0}, {0, 20}, {10, 20}, {10, 0}};
    d.Profilato.Altezza = 20;
    d.Profilato.Base = 10;
    d.Profilato.SpessoreAla = 0.85f;
    d.Profilato.SpessoreAnima = 0.56f;
    d.Profilato.AreaProfilo = 28.48;
    d.Profilato.ModuloPlasticoY = 220.6;
    d.Profilato.CostanteTorsione = 6.98;
    d.ValoriDati[26] = 3550;
    d.ValoriDati[27] = 5100;
    d.ValoriDati[10] = 2000;
    return d;
}

DatiSezione Legno() {
    DatiSezione d;
    d.MetodoVerifica = 1;
    d.Materiale = "Legno";
    d.TipoLegnoSL = 7;
    d.ResFuoco = 5;
    d.LatoFuoco = {1, 0, 1, 1};
    d.ClasseServizio = 2;
    d.ClasseDurataCarico = "Media durata";
    d.TestoKmod = "0,8";
    d.Poligono = {{-10, -20}, {-10, 20}, {10, 20}, {10, -20}};
    d.TipoSezione = "rettangolare";
    d.ValoriDati[28] = 200;
    d.ValoriDati[32] = 450;
    d.ValoriDati[35] = 12.5;
    d.ValoriDati[38] = 300.25;
    return d;
}

struct CasoFile {
    std::string nome;
    DatiSezione dati;
};
std::ostream& operator<<(std::ostream& o, const CasoFile& c) { return o << c.nome; }

class FileSezione : public ::testing::TestWithParam<CasoFile> {};

// A project saved, reopened and saved again is the same file, byte for byte, in either locale.
TEST_P(FileSezione, SalvaRiapriSalvaIdentico) {
    for (char sep : {'.', ','}) {
        rt::set_decimal_separator(sep);
        const auto& caso = GetParam();
        const auto a = Percorso(caso.nome + "_a.sez"), b = Percorso(caso.nome + "_b.sez");
        Salva(caso.dati, a);
        const DatiSezione letto = Apri(a);
        Salva(letto, b);
        EXPECT_EQ(Byte(a), Byte(b)) << caso.nome << " " << sep;
        EXPECT_EQ(letto.Poligono, caso.dati.Poligono) << caso.nome;
        EXPECT_EQ(letto.Materiale, caso.dati.Materiale) << caso.nome;
        EXPECT_EQ(letto.ValoriDati, caso.dati.ValoriDati) << caso.nome;
    }
    rt::set_decimal_separator('.');
}

INSTANTIATE_TEST_SUITE_P(Materiali, FileSezione,
                         ::testing::Values(CasoFile{"calcestruzzo", Calcestruzzo()}, CasoFile{"acciaio", Acciaio()},
                                           CasoFile{"legno", Legno()}),
                         [](const auto& info) { return info.param.nome; });

TEST(FileSezione, StratiPerNumeroEPerArea) {
    auto d = Calcestruzzo();
    Salva(d, Percorso("a.sez"));
    auto l = Apri(Percorso("a.sez"));
    // by area 3 + 2: five pairs; the arrays hold all four counts
    EXPECT_EQ(l.FerriInf.AscissaFerro.ubound(), 5);
    EXPECT_DOUBLE_EQ(l.FerriInf.AscissaFerro(4), 21.5);
    EXPECT_DOUBLE_EQ(l.FerriSup.AscissaFerro(3), 28);
    // switched to by number with 4 + 0 before saving: four pairs written and read
    d.ModoFerriInf = 1;
    d.NumFeInf1 = 4;
    Salva(d, Percorso("b.sez"));
    l = Apri(Percorso("b.sez"));
    EXPECT_EQ(l.FerriInf.AscissaFerro.ubound(), 9);
    EXPECT_DOUBLE_EQ(l.FerriInf.AscissaFerro(4), 21.5);
    EXPECT_DOUBLE_EQ(l.FerriInf.AscissaFerro(5), 0);
    EXPECT_EQ(l.Poligono, d.Poligono);
}

TEST(FileSezione, ZeroMostratoVuotoEMomentoTorcenteAssoluto) {
    EXPECT_EQ(TestoCasella(3, 0), "");
    EXPECT_EQ(TestoCasella(21, 0), "");
    EXPECT_EQ(TestoCasella(21, 249), "249.0");
    auto d = Calcestruzzo();
    d.ValoriDati[18] = -350;
    Salva(d, Percorso("t.sez"));
    EXPECT_DOUBLE_EQ(Apri(Percorso("t.sez")).ValoriDati[18], 350);
}

// A hollow rectangle reopens as "Scat Rett" with the plastic modulus of the tube:
// 10·1·19 + 2·1·9² = 352.
TEST(FileSezione, ScatolareRiapertoComeScatRett) {
    DatiSezione d;
    d.TipoSezione = "scatolare";
    d.Profilato.Altezza = 20;
    d.Profilato.Base = 10;
    d.Profilato.SpessoreAnima = 1;
    Salva(d, Percorso("s.sez"));
    const auto l = Apri(Percorso("s.sez"));
    EXPECT_EQ(NomeProfilo(l.Profilato), "Scat Rett");
    EXPECT_FLOAT_EQ(l.Profilato.SpessoreAla, 1);
    EXPECT_DOUBLE_EQ(l.Profilato.ModuloPlasticoY, 352);
    EXPECT_TRUE(l.ProfiloChiuso);
}

TEST(FileSezione, LamieraSenzaIrrigidimentiDAnima) {
    DatiSezione d;
    d.Lamiera.NumIrrigAnima = 0;
    Salva(d, Percorso("l0.sez"));
    d.Lamiera.NumIrrigAnima = 2;
    d.Lamiera.LunghezzaIrrigAnima2 = 0.5f;
    Salva(d, Percorso("l2.sez"));
    auto righe = [](const std::string& s) { return std::count(s.begin(), s.end(), '\n'); };
    EXPECT_EQ(righe(Byte(Percorso("l2.sez"))) - righe(Byte(Percorso("l0.sez"))), 6);
    EXPECT_FLOAT_EQ(Apri(Percorso("l2.sez")).Lamiera.LunghezzaIrrigAnima2, 0.5f);
}

TEST(FileSezione, DecimaliConEntrambiISeparatori) {
    rt::set_decimal_separator(',');
    auto d = Calcestruzzo();
    Salva(d, Percorso("c.sez"));  // written with commas
    rt::set_decimal_separator('.');
    const auto l = Apri(Percorso("c.sez"));
    EXPECT_DOUBLE_EQ(l.SogliaLati, 12.25);
    EXPECT_DOUBLE_EQ(l.ValoriDati[10], 1234.5);
    EXPECT_DOUBLE_EQ(l.FerriInf.OrdinataFerro(1), 3.5);
}

// A file that ends early is refused (error 62), never read as zeros.
TEST(FileSezione, FileTroncatoRifiutato) {
    Salva(Calcestruzzo(), Percorso("p.sez"));
    std::string s = Byte(Percorso("p.sez"));
    s.resize(s.size() / 2);
    std::ofstream(Percorso("q.sez"), std::ios::binary) << s;
    try {
        Apri(Percorso("q.sez"));
        FAIL() << "a truncated file was read";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::kPastEndOfFile);
    }
}

// A file without the profile constants (written before they were kept) still reads.
TEST(FileSezione, FileSenzaCostantiProfilo) {
    Salva(Acciaio(), Percorso("n.sez"));
    std::string s = Byte(Percorso("n.sez"));
    const auto i = s.find(kMarcaCostanti);
    ASSERT_NE(i, std::string::npos);
    s = s.substr(0, i) + "\r\n";
    std::ofstream(Percorso("o.sez"), std::ios::binary) << s;
    const auto l = Apri(Percorso("o.sez"));
    EXPECT_FLOAT_EQ(l.Profilato.Altezza, 20);
    EXPECT_DOUBLE_EQ(l.Profilato.AreaProfilo, 0);
}

struct CasoProfilo {
    std::string nome;
    ProfiloAcciaio profilo;
    std::string tipo;
};
std::ostream& operator<<(std::ostream& o, const CasoProfilo& c) { return o << c.nome; }

ProfiloAcciaio Costanti(std::string nome, float h, float b, float tf, float tw) {
    ProfiloAcciaio p;
    ImpostaNomeProfilo(p, nome);
    p.Altezza = h; p.Base = b; p.SpessoreAla = tf; p.SpessoreAnima = tw;
    p.RaggioRaccordo = 1.2f; p.RaggioEstremita = 0.6f; p.PendenzaAla = 0.08f;
    p.AreaProfilo = 32.2; p.ModuloPlasticoY = 228; p.ModuloPlasticoZ = 44.6;
    p.CostanteTorsione = 11.9; p.CostanteIngobbamento = 9070; p.BaricentroY = 4.2; p.BaricentroX = 2.01;
    p.CodiceFamiglia = 10;
    return p;
}

ProfiloAcciaio Ipe200() {
    AzzeraStatoProgramma();
    const FamigliaProfili* ipe = FamigliaDaParola("IPE");
    EXPECT_NE(ipe, nullptr);
    if (!ipe) return {};
    return ProfiloDaRiga(*ipe, RigaProfilo{"IPE 200", 20, 10, 0.56f, 0.85f, 1.2f, "", {}});
}

class CostantiProfilo : public ::testing::TestWithParam<CasoProfilo> {};

// A saved catalogue profile reopens with the constants the checks read, whatever its family.
TEST_P(CostantiProfilo, RiapertoConLeStesseCostanti) {
    const auto& caso = GetParam();
    DatiSezione d;
    d.Materiale = "Acciaio";
    d.TipoSezione = caso.tipo;
    d.Profilato = caso.profilo;
    Salva(d, Percorso(caso.nome + ".sez"));
    const auto& a = caso.profilo;
    const auto b = Apri(Percorso(caso.nome + ".sez")).Profilato;
    EXPECT_EQ(NomeProfilo(b), NomeProfilo(a)) << caso.nome;
    EXPECT_FLOAT_EQ(b.SpessoreAla, a.SpessoreAla) << caso.nome;
    EXPECT_FLOAT_EQ(b.PendenzaAla, a.PendenzaAla) << caso.nome;
    EXPECT_FLOAT_EQ(b.RaggioEstremita, a.RaggioEstremita) << caso.nome;
    EXPECT_NEAR(b.AreaProfilo, a.AreaProfilo, 1e-12 * std::abs(a.AreaProfilo)) << caso.nome;
    EXPECT_NEAR(b.ModuloPlasticoY, a.ModuloPlasticoY, 1e-12 * std::abs(a.ModuloPlasticoY)) << caso.nome;
    EXPECT_NEAR(b.ModuloPlasticoZ, a.ModuloPlasticoZ, 1e-12 * std::abs(a.ModuloPlasticoZ)) << caso.nome;
    EXPECT_NEAR(b.CostanteTorsione, a.CostanteTorsione, 1e-12 * std::abs(a.CostanteTorsione)) << caso.nome;
    EXPECT_NEAR(b.CostanteIngobbamento, a.CostanteIngobbamento, 1e-12 * std::abs(a.CostanteIngobbamento)) << caso.nome;
    EXPECT_NEAR(b.BaricentroY, a.BaricentroY, 1e-12 * std::abs(a.BaricentroY)) << caso.nome;
    EXPECT_NEAR(b.BaricentroX, a.BaricentroX, 1e-12 * std::abs(a.BaricentroX)) << caso.nome;
    EXPECT_EQ(b.CodiceFamiglia, a.CodiceFamiglia) << caso.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Famiglie, CostantiProfilo,
    ::testing::Values(CasoProfilo{"doppio_T", Ipe200(), "Profilato IPE 200"},
                      CasoProfilo{"canale", Costanti("UPN", 14, 6, 1, 0.7f), "Profilato UPN 140"},
                      CasoProfilo{"angolare", Costanti("L", 10, 10, 1, 1), "Angolare a lati uguali 100x10"},
                      CasoProfilo{"tubo", Costanti("Tubi", 11.43f, 0, 0, 0.4f), "Profilato cavo tubo 114.3x4"},
                      CasoProfilo{"quadro_cavo", Costanti("Scat Quad", 10, 10, 0.5f, 0.5f), "Profilato cavo 100x100x5"},
                      CasoProfilo{"rotaia", Costanti("Rotaia P", 13.4f, 11.4f, 1.2f, 1.4f), "Profilato rotaia"},
                      CasoProfilo{"lamiera", Costanti("AS65", 6.5f, 20, 0.1f, 0.1f), "Lamiera Grecata Tipo AS65"}),
    [](const auto& info) { return info.param.nome; });

}  // namespace
}  // namespace dunor::sez
