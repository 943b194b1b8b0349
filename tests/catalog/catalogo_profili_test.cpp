#include "catalog/catalogo_profili.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>

#include "catalog/profili.h"
#include "common/records/stato_sezione.h"
#include "common/stato.h"
#include "platform/headless/headless_backend.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

const std::string kTabelle = std::string(DUNOR_DATA_DIR) + "/profili";

class Catalogo : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CaricaCatalogoProfili(kTabelle); }
    void SetUp() override {
        SezioneVerifica = {};
        ui.accept_ok_only_messages(true);
    }
    static const FamigliaProfili& fam(std::string_view parola) {
        const FamigliaProfili* f = FamigliaDaParola(parola);
        if (!f) throw std::runtime_error("no family " + std::string(parola));
        return *f;
    }
    // The item of the family whose caption is `testo`, chosen as the menu does.
    static int scegli(std::string_view parola, const std::string& testo) {
        const FamigliaProfili& f = fam(parola);
        const TabellaProfili* t = CatalogoProfili.tabella(f);
        if (!t) return 0;
        for (std::size_t i = 0; i < t->Righe.size(); ++i)
            if (t->Righe[i].Didascalia == testo) {
                ScegliProfilo(f, *t, static_cast<int>(i + 1));
                return static_cast<int>(i + 1);
            }
        return 0;
    }
    platform::HeadlessBackend ui;
};

// Every table ships whole: the item counts of the menus.
TEST_F(Catalogo, EveryTableHasTheItemsOfItsMenu) {
    const std::map<std::string_view, int> voci{
        {"IPE", 18}, {"IPN", 24}, {"IPEA", 18}, {"IPEO", 13}, {"IPEX", 4}, {"HEA", 19}, {"HEAnon", 5},
        {"HEB", 19}, {"HEBnon", 5}, {"HEM", 19}, {"HEMnon", 5}, {"HD", 37}, {"HEAA", 24}, {"HEX", 12},
        {"HL", 11}, {"HP", 29}, {"UB", 59}, {"UC", 31}, {"W", 75}, {"ISE", 8}, {"HSA", 79}, {"HSE", 15},
        {"HSH", 60}, {"HSL", 16}, {"HSU", 71}, {"HSD", 487}, {"U", 8}, {"Unon", 6}, {"UPN", 12},
        {"UPNnon", 3}, {"UAP", 9}, {"L_uguali", 38}, {"L_uguali_non", 51}, {"L_disuguali", 33},
        {"L_disuguali_non", 18}, {"Ttondi", 12}, {"Tvivi", 7}, {"Rotaie", 3}, {"Cave_Tubi", 34},
        {"Cave_Quad", 13}, {"Cave_Rett", 20}, {"Lamiere1", 5}, {"Lamiere2", 6}, {"Lamiere3", 6},
        {"Lamiere4", 6}, {"Lamiere5", 7}, {"Lamiere6", 7}, {"Lamiere7", 5}, {"Lamiere8", 5},
        {"Lamiere9", 5}};
    ASSERT_EQ(FamiglieProfili().size(), voci.size());
    for (const FamigliaProfili& f : FamiglieProfili()) {
        const TabellaProfili* t = CatalogoProfili.tabella(f);
        ASSERT_NE(t, nullptr) << f.File << ": " << CatalogoProfili.Tabelle.at(&f - FamiglieProfili().data()).Errore;
        EXPECT_EQ(static_cast<int>(t->Righe.size()), voci.at(f.ParolaChiave)) << f.ParolaChiave;
    }
}

// Every row against the constants the table script computes on its own: A and the plastic
// moduli from the outline with finely divided fillet arcs (0.2 %), It and Iw by the same closed
// forms (1e-9).
TEST_F(Catalogo, EveryRowAgainstItsOutline) {
    std::ifstream in(std::string(DUNOR_SOURCE_DIR) + "/tests/data/profili_attesi.csv");
    ASSERT_TRUE(in);
    std::string riga;
    std::getline(in, riga);
    int righe = 0;
    while (std::getline(in, riga)) {
        // famiglia, voce, didascalia, A, Iy, Iz, Wely, Welz, Wply, Wplz, iy, iz, It, Iw and two
        // centroid columns the I and H rows leave empty; the caption may be quoted (it may hold a
        // comma). The other families have their own test.
        std::string parola, voce, testo, resto;
        std::istringstream s(riga);
        std::getline(s, parola, ',');
        std::getline(s, voce, ',');
        if (s.peek() == '"') {
            s.get();
            std::getline(s, testo, '"');
            s.get();
        } else {
            std::getline(s, testo, ',');
        }
        const FamigliaProfili& f = fam(parola);
        if (f.Forma != FormaProfilo::Laminato && f.Forma != FormaProfilo::IPN && f.Forma != FormaProfilo::Saldato)
            continue;
        std::vector<double> v;
        while (std::getline(s, resto, ','))
            if (!resto.empty()) v.push_back(std::stod(resto));
        ASSERT_EQ(v.size(), 11u) << riga;
        const TabellaProfili* t = CatalogoProfili.tabella(f);
        ASSERT_NE(t, nullptr);
        const int i = std::stoi(voce);
        ASSERT_LE(i, static_cast<int>(t->Righe.size())) << testo;
        ASSERT_EQ(t->Righe[i - 1].Didascalia, testo);
        const ProfiloAcciaio p = ProfiloDaRiga(f, t->Righe[i - 1]);
        EXPECT_NEAR(p.AreaProfilo / v[0], 1, 0.002) << testo;
        EXPECT_NEAR(p.ModuloPlasticoY / v[5], 1, 0.002) << testo;
        EXPECT_NEAR(p.ModuloPlasticoZ / v[6], 1, 0.002) << testo;
        EXPECT_NEAR(p.CostanteTorsione / v[9], 1, 1e-9) << testo;
        EXPECT_NEAR(p.CostanteIngobbamento / v[10], 1, 1e-9) << testo;
        ++righe;
    }
    EXPECT_EQ(righe, 676);
}

// Published catalogue values: 0.5 %, 1 % for IPN and for It and Iw.
struct ValoreCatalogo {
    const char* nome;
    const char* parola;
    double A, Wply, Wplz, It, Iw;  // 0: not tabulated
};
class ValoriCatalogo : public Catalogo, public ::testing::WithParamInterface<ValoreCatalogo> {};
TEST_P(ValoriCatalogo, WithinTheirTolerance) {
    const ValoreCatalogo& c = GetParam();
    ASSERT_NE(scegli(c.parola, c.nome), 0) << c.nome;
    const ProfiloAcciaio& p = SezioneVerifica.Profilato;
    const double tol = std::string_view(c.parola) == "IPN" ? 0.01 : 0.005;
    auto vicino = [&](double x, double ref, double t) {
        if (ref != 0) {
            EXPECT_NEAR(x / ref, 1, t) << c.nome << " " << x << " / " << ref;
        }
    };
    vicino(p.AreaProfilo, c.A, tol);
    vicino(p.ModuloPlasticoY, c.Wply, tol);
    vicino(p.ModuloPlasticoZ, c.Wplz, tol);
    vicino(p.CostanteTorsione, c.It, 0.01);
    vicino(p.CostanteIngobbamento, c.Iw, 0.01);
}
INSTANTIATE_TEST_SUITE_P(Tabellati, ValoriCatalogo,
                         ::testing::Values(ValoreCatalogo{"IPE 200", "IPE", 28.48, 220.6, 44.61, 6.98, 12.99e3},
                                           ValoreCatalogo{"IPE 300", "IPE", 53.81, 628.4, 0, 20.12, 125.9e3},
                                           ValoreCatalogo{"HEA 200", "HEA", 53.83, 429.5, 0, 20.98, 108.0e3},
                                           ValoreCatalogo{"HEB 300", "HEB", 149.1, 1869, 0, 185.0, 1688e3},
                                           ValoreCatalogo{"HEM 300", "HEM", 303.1, 4078, 0, 1408, 4386e3},
                                           ValoreCatalogo{"IPN 200", "IPN", 33.4, 250, 43.5, 0, 10.52e3}),
                         [](const auto& i) {
                             std::string n = i.param.nome;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

TEST_F(Catalogo, KeysTextsAndNames) {
    const auto& sv = SezioneVerifica;
    ASSERT_EQ(scegli("IPE", "IPE 80"), 1);
    EXPECT_EQ(sv.ChiaveProfilo, "01-MNU_Profili_IPE");
    EXPECT_EQ(sv.TipoSezione, "Profilato IPE 80 - UNI 5398");
    ASSERT_EQ(scegli("HEAnon", "HEA 1000"), 5);
    EXPECT_EQ(sv.ChiaveProfilo, "05-MNU_Profili_HEAnon");
    EXPECT_EQ(sv.TipoSezione, "Profilato HEA 1000 - Non prodotto in Italia");
    EXPECT_EQ(NomeProfilo(sv.Profilato), "HEA");
    ASSERT_NE(scegli("UC", "UC 152 x 152 x 23"), 0);
    EXPECT_EQ(sv.TipoSezione, "Profilato HUC 152 x 152 x 23");
    EXPECT_EQ(NomeProfilo(sv.Profilato), "HUC");
    ASSERT_EQ(scegli("UB", "UB 914 x 419 x 388"), 59);
    EXPECT_EQ(sv.TipoSezione, "Profilato HUB 914 x 419 x 388");
    EXPECT_FLOAT_EQ(sv.Profilato.Altezza, 92.1f);
    EXPECT_FLOAT_EQ(sv.Profilato.SpessoreAla, 3.66f);
    ASSERT_EQ(scegli("HSA", "HSA 910/439"), 79);
    EXPECT_EQ(sv.ChiaveProfilo, "79-MNU_Profili_HSA");
    // Captions as stored, with the multiplication sign and the decimal comma.
    EXPECT_NE(scegli("HEX", "HE 600×340"), 0);
    EXPECT_EQ(sv.TipoSezione, "Profilato HE 600×340");
    EXPECT_EQ(scegli("HL", "HL 1100 R"), 11);
    EXPECT_NE(scegli("HP", "HP 220×57,2"), 0);
    EXPECT_EQ(sv.TipoSezione, "Profilato HP 220×57,2");
    EXPECT_EQ(sv.Profilato.CodiceFamiglia, 10);  // chords per fillet
}

TEST_F(Catalogo, WorkedValues) {
    const ProfiloAcciaio& p = SezioneVerifica.Profilato;
    ASSERT_NE(scegli("IPE", "IPE 200"), 0);
    EXPECT_NEAR(DiametroInscritto(0.56, 0.85, 1.2), 1.524, 0.0005);
    EXPECT_NEAR(p.AreaProfilo, 28.48, 0.005);
    EXPECT_NEAR(p.ModuloPlasticoY, 220.6, 0.05);
    EXPECT_NEAR(p.ModuloPlasticoZ, 44.61, 0.005);
    EXPECT_NEAR(p.CostanteTorsione, 6.98, 0.005);
    EXPECT_NEAR(p.CostanteIngobbamento, 1.299e4, 5);  // 12988 to four figures
    ASSERT_EQ(p.NomiPiatti.ubound(), 6);
    EXPECT_EQ(p.NomiPiatti(0), "");
    EXPECT_EQ(p.NomiPiatti(4), "flangia_sup");
    EXPECT_EQ(p.NomiPiatti(5), "flangia_inf");

    ASSERT_NE(scegli("IPN", "IPN 200"), 0);
    EXPECT_NEAR(p.SpessoreAlaBordo, 0.815, 1e-6);
    EXPECT_NEAR((std::numbers::pi / 2 - std::atan(0.14)) / 2 * 180 / std::numbers::pi, 41.0, 0.05);
    EXPECT_FLOAT_EQ(p.RaggioRaccordo, 0.75f);
    EXPECT_FLOAT_EQ(p.RaggioEstremita, 0.45f);
    EXPECT_NEAR(p.AreaProfilo, 33.43, 0.005);
    EXPECT_NEAR(p.ModuloPlasticoY, 248.5, 0.15);
    EXPECT_NEAR(p.ModuloPlasticoZ, 43.56, 0.005);
    EXPECT_NEAR(p.CostanteTorsione, 12.4, 0.05);  // the rolled-I formula, below the tabulated 13.5
    EXPECT_NEAR(p.CostanteIngobbamento, 10.52e3, 5);

    ASSERT_NE(scegli("HSH", "HSH 500/223"), 0);
    EXPECT_NEAR(p.AreaProfilo, 284.4, 0.05);
    ASSERT_NE(scegli("HSE", "HSE 800/218"), 0);
    EXPECT_FLOAT_EQ(p.Altezza, 79);
    ASSERT_EQ(scegli("ISE", "ISE 1000"), 8);
    EXPECT_FLOAT_EQ(p.RaggioRaccordo, 1);
    EXPECT_EQ(scegli("HD", "HD 400×1086"), 18);
    EXPECT_FLOAT_EQ(p.Altezza, 56.9f);
    EXPECT_FLOAT_EQ(p.SpessoreAnima, 7.8f);
    EXPECT_NEAR(p.AreaProfilo, 1386, 1);
    ASSERT_NE(scegli("HP", "HP 305×88"), 0);
    EXPECT_LT(p.SpessoreAla, p.SpessoreAnima);
}

// IPN flanges taper: the outstand's centroid stands nearer the web than a uniform one's, and
// the weak-axis modulus follows the outline (IPN 80, 300, 600).
TEST_F(Catalogo, IpnWeakAxisModulusFollowsTheTaperedOutline) {
    const ProfiloAcciaio& p = SezioneVerifica.Profilato;
    const std::pair<const char*, double> casi[] = {{"IPN 80", 4.98}, {"IPN 300", 121.7}, {"IPN 600", 745.1}};
    for (const auto& [nome, wplz] : casi) {
        ASSERT_NE(scegli("IPN", nome), 0) << nome;
        EXPECT_NEAR(p.ModuloPlasticoZ / wplz, 1, 0.001) << nome;
    }
}

// A handler starts from a cleared record: nothing of the profile before survives.
TEST_F(Catalogo, NothingOfThePreviousProfileSurvives) {
    const ProfiloAcciaio& p = SezioneVerifica.Profilato;
    scegli("IPE", "IPE 80");
    scegli("IPN", "IPN 80");
    ASSERT_GT(p.PendenzaAla, 0);
    scegli("HEA", "HEA 100");
    EXPECT_EQ(p.RaggioEstremita, 0);
    EXPECT_EQ(p.RaggioEstremita2, 0);
    EXPECT_EQ(p.SpessoreAlaBordo, 0);
    EXPECT_EQ(p.PendenzaAla, 0);
    const double it_hea = p.CostanteTorsione;
    scegli("IPN", "IPN 200");
    EXPECT_NE(p.CostanteTorsione, it_hea);
    EXPECT_NEAR(p.CostanteTorsione, 12.36, 0.01);
    EXPECT_NE(p.NomiPiatti.ubound(), 6);  // no plates of the IPE chosen before it
}

TEST_F(Catalogo, StoredKeysAreReplayed) {
    auto& sv = SezioneVerifica;
    EXPECT_EQ(EseguiVoceProfilo("07-MNU_Profili_HEB"), EsitoChiave::Ricostruito);
    EXPECT_EQ(sv.TipoSezione, "Profilato HEB 220 - UNI 5397");
    EXPECT_EQ(sv.ChiaveProfilo, "07-MNU_Profili_HEB");
    // The number is read up to the first "-", not from two characters.
    EXPECT_EQ(EseguiVoceProfilo("007-MNU_Profili_HD"), EsitoChiave::Ricostruito);
    EXPECT_EQ(sv.TipoSezione, "Profilato HD 320×127");
    // A family the load does not rebuild keeps the profile read from the file.
    sv.Profilato.AreaProfilo = 12.5;
    sv.TipoSezione = "Profilato HUB 178 x 102 x 19";
    EXPECT_EQ(EseguiVoceProfilo("07-MNU_Profili_UB"), EsitoChiave::NonRiletto);
    EXPECT_EQ(sv.Profilato.AreaProfilo, 12.5);
    EXPECT_EQ(sv.TipoSezione, "Profilato HUB 178 x 102 x 19");
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(Catalogo, AKeyOutsideTheCatalogueSaysSoAndKeepsTheProfile) {
    auto& sv = SezioneVerifica;
    for (const char* chiave : {"99-MNU_Profili_IPE", "00-MNU_Profili_IPE", "100-MNU_Profili_IPE", "07-MNU_Profili_XYZ",
                               "7a-MNU_Profili_IPE", "-MNU_Profili_IPE", "07MNU_Profili_IPE", ""}) {
        sv.Profilato.AreaProfilo = 12.5;
        sv.TipoSezione = "Profilato IPE 80 - UNI 5398";
        const std::size_t prima = ui.messages().size();
        EXPECT_EQ(EseguiVoceProfilo(chiave), EsitoChiave::NonPresente) << chiave;
        ASSERT_EQ(ui.messages().size(), prima + 1) << chiave;
        EXPECT_EQ(ui.messages().back().text, std::string("Profilo non presente nel catalogo: ") + chiave);
        EXPECT_EQ(sv.Profilato.AreaProfilo, 12.5) << chiave;
        EXPECT_EQ(sv.TipoSezione, "Profilato IPE 80 - UNI 5398") << chiave;
    }
}

// A damaged table leaves no rows and says why; the others are read.
TEST(TabellaProfili, DamagedFilesAreRefused) {
    const auto cartella = testing::temp_root() / "profili_guasti";
    std::filesystem::create_directories(cartella);
    auto scrivi = [&](const char* nome, const std::string& testo) {
        std::ofstream(cartella / nome, std::ios::binary) << testo;
        return (cartella / nome).string();
    };
    const std::string intestazione = "voce,didascalia,h,b,tw,tf,r\n";
    const std::string buona = intestazione + "1,X 1,8,4.6,0.38,0.52,0.5\n2,\"X 2,5\",10,5.5,0.41,0.57,0.7\r\n";
    const TabellaProfili ok = LeggiTabellaProfili(scrivi("ok.csv", buona), 2);
    ASSERT_TRUE(ok.valida()) << ok.Errore;
    EXPECT_EQ(ok.Righe[1].Didascalia, "X 2,5");
    EXPECT_FLOAT_EQ(ok.Righe[1].SpessoreAla, 0.57f);
    const std::pair<const char*, std::string> guasti[] = {
        {"non_numero", intestazione + "1,X 1,8,4.6,abc,0.52,0.5\n2,X 2,10,5.5,0.41,0.57,0.7\n"},
        {"virgola", intestazione + "1,X 1,8,4.6,\"0,38\",0.52,0.5\n2,X 2,10,5.5,0.41,0.57,0.7\n"},
        {"corta", intestazione + "1,X 1,8,4.6,0.38,0.52\n2,X 2,10,5.5,0.41,0.57,0.7\n"},
        {"zero", intestazione + "1,X 1,8,0,0.38,0.52,0.5\n2,X 2,10,5.5,0.41,0.57,0.7\n"},
        // Above zero as a double, but an infinity and a zero in the record's single precision.
        {"oltre_singolo", intestazione + "1,X 1,1e39,4.6,0.38,0.52,0.5\n2,X 2,10,5.5,0.41,0.57,0.7\n"},
        {"sotto_singolo", intestazione + "1,X 1,8,4.6,1e-50,0.52,0.5\n2,X 2,10,5.5,0.41,0.57,0.7\n"},
        {"ordine", intestazione + "2,X 1,8,4.6,0.38,0.52,0.5\n1,X 2,10,5.5,0.41,0.57,0.7\n"},
        {"manca_voce", intestazione + "1,X 1,8,4.6,0.38,0.52,0.5\n"},
        {"vuota", ""},
    };
    for (const auto& [nome, testo] : guasti) {
        const TabellaProfili t = LeggiTabellaProfili(scrivi(nome, testo), 2);
        EXPECT_FALSE(t.valida()) << nome;
        EXPECT_TRUE(t.Righe.empty()) << nome;
        EXPECT_FALSE(t.Errore.empty()) << nome;
    }
    EXPECT_FALSE(LeggiTabellaProfili((cartella / "assente.csv").string(), 2).valida());
}

TEST(AreaProfiloHSD, Formula) {
    // 50 deep, flanges 30 × 2 and 20 × 1.5, web 1, weld 0.5.
    EXPECT_DOUBLE_EQ(AreaProfiloHSD(50, 30, 2, 20, 1.5, 1, 0.5), 46.5 + 60 + 30 + 0.5);
}

}  // namespace
}  // namespace dunor
