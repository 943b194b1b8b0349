// The welded asymmetric I, channels, angles, tees, rails, hollow sections and profiled sheets of
// the catalogue: every row against the table script's outline, worked values, moduli about the
// axis that halves the area, keys and their replay, damaged tables.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <set>
#include <sstream>

#include "catalog/catalogo_profili.h"
#include "catalog/contorni_profili.h"
#include "catalog/lamiere_grecate.h"
#include "common/records/stato_sezione.h"
#include "common/stato.h"
#include "platform/headless/headless_backend.h"
#include "runtime/numbers.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

const std::string kTabelle = std::string(DUNOR_DATA_DIR) + "/profili";
constexpr double kPi = std::numbers::pi;

class AltreFamiglie : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CaricaCatalogoProfili(kTabelle); }
    void SetUp() override {
        SezioneVerifica = {};
        SezioneVerifica.PesoSpecMateriale = 7850;
        ui.accept_ok_only_messages(true);
        separatore = rt::decimal_separator();
    }
    void TearDown() override { rt::set_decimal_separator(separatore); }
    static const FamigliaProfili& fam(std::string_view parola) {
        const FamigliaProfili* f = FamigliaDaParola(parola);
        if (!f) throw std::runtime_error("no family " + std::string(parola));
        return *f;
    }
    static const TabellaProfili& tab(std::string_view parola) {
        const TabellaProfili* t = CatalogoProfili.tabella(fam(parola));
        if (!t) throw std::runtime_error("no table for " + std::string(parola));
        return *t;
    }
    // Item `indice` of the family, chosen as the menu does.
    static const ProfiloAcciaio& scegli(std::string_view parola, int indice) {
        EXPECT_TRUE(ScegliProfilo(fam(parola), tab(parola), indice)) << parola << " " << indice;
        return SezioneVerifica.Profilato;
    }
    static int indice(std::string_view parola, const std::string& testo) {
        const TabellaProfili& t = tab(parola);
        for (std::size_t i = 0; i < t.Righe.size(); ++i)
            if (t.Righe[i].Didascalia == testo) return static_cast<int>(i + 1);
        ADD_FAILURE() << testo << " not in " << parola;
        return 0;
    }
    static const ProfiloAcciaio& scegli(std::string_view parola, const std::string& testo) {
        return scegli(parola, indice(parola, testo));
    }
    platform::HeadlessBackend ui;
    char separatore = '.';
};

// Second moments of an outline about its centroid (shoelace sums): Iy about the horizontal axis.
struct Inerzie {
    double A = 0, Iy = 0, Iz = 0;
};
Inerzie inerzie(const sez::Contorno& c) {
    double a = 0, sx = 0, sy = 0, ixx = 0, iyy = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const sez::Punto p = c[i], q = c[(i + 1) % c.size()];
        const double cr = p.x * q.y - q.x * p.y;
        a += cr;
        sx += (p.x + q.x) * cr;
        sy += (p.y + q.y) * cr;
        ixx += (p.y * p.y + p.y * q.y + q.y * q.y) * cr;
        iyy += (p.x * p.x + p.x * q.x + q.x * q.x) * cr;
    }
    a /= 2, sx /= 6, sy /= 6, ixx /= 12, iyy /= 12;
    return {std::abs(a), std::abs(ixx - sy * sy / a), std::abs(iyy - sx * sx / a)};
}

// ---------------------------------------------------------------- every row against the script

std::vector<std::string> campi(const std::string& riga) {
    std::vector<std::string> v;
    std::string c;
    bool q = false;
    for (char ch : riga) {
        if (ch == '"') q = !q;
        else if (ch == ',' && !q) v.push_back(std::exchange(c, {}));
        else c += ch;
    }
    v.push_back(c);
    return v;
}

// A and the plastic moduli from the script's outline with finely divided arcs (0.2 %; the rounded
// tee's weak-axis closed form stands within 1.5 % of its outline, below it); HSD It and Iw by the
// same closed forms; the tabulated centroid distances within 0.02 cm of the outline's.
TEST_F(AltreFamiglie, EveryRowAgainstItsOutline) {
    std::ifstream in(std::string(DUNOR_SOURCE_DIR) + "/tests/data/profili_attesi.csv");
    ASSERT_TRUE(in);
    std::string riga;
    std::getline(in, riga);
    ASSERT_EQ(riga, "famiglia,voce,didascalia,A,Iy,Iz,Wely,Welz,Wply,Wplz,iy,iz,It,Iw,yG,xG");
    std::map<std::string, int> righe;
    using F = FormaProfilo;
    while (std::getline(in, riga)) {
        const std::vector<std::string> c = campi(riga);
        ASSERT_EQ(c.size(), 16u) << riga;
        const FamigliaProfili& f = fam(c[0]);
        if (f.Forma == F::Laminato || f.Forma == F::IPN || f.Forma == F::Saldato) continue;
        const TabellaProfili& t = tab(c[0]);
        const int i = std::stoi(c[1]);
        ASSERT_LE(i, static_cast<int>(t.Righe.size()));
        ASSERT_EQ(t.Righe[i - 1].Didascalia, c[2]);
        auto v = [&](int k) { return std::stod(c[3 + k]); };
        const ProfiloAcciaio p = ProfiloDaRiga(f, t.Righe[i - 1]);
        const std::string nome = c[0] + " " + c[2];
        EXPECT_NEAR(p.AreaProfilo / v(0), 1, 0.002) << nome;
        EXPECT_NEAR(p.ModuloPlasticoY / v(5), 1, 0.002) << nome;
        EXPECT_NEAR(p.ModuloPlasticoZ / v(6), 1, f.Forma == F::TTondi ? 0.015 : 0.002) << nome;
        if (f.Forma == F::TTondi) {
            EXPECT_LT(p.ModuloPlasticoZ, v(6)) << nome;
        }
        if (f.Forma == F::HSD) {
            EXPECT_NEAR(p.CostanteTorsione / v(9), 1, 1e-9) << nome;
            EXPECT_NEAR(p.CostanteIngobbamento / v(10), 1, 1e-9) << nome;
        } else {
            EXPECT_TRUE(c[3 + 9].empty() && c[3 + 10].empty()) << nome;
            EXPECT_EQ(p.CostanteTorsione, 0) << nome;
        }
        const double yG = v(11), xG = v(12);
        switch (f.Forma) {
            case F::Canale: EXPECT_NEAR(PosBaricentroZ(p), xG, 0.02) << nome; break;
            case F::UAP: EXPECT_NEAR(PosBaricentroZ(p), xG, 0.005) << nome; break;
            case F::AngolareUguale: case F::AngolareDisuguale:
                EXPECT_NEAR(PosBaricentroY(p), yG, 0.02) << nome;
                EXPECT_NEAR(PosBaricentroZ(p), xG, 0.02) << nome;
                break;
            case F::TTondi: case F::TVivi: EXPECT_NEAR(PosBaricentroY(p), p.Altezza - yG, 0.02) << nome; break;
            default: break;
        }
        ++righe[c[0]];
    }
    const std::map<std::string, int> attese{
        {"HSD", 487}, {"U", 8}, {"Unon", 6}, {"UPN", 12}, {"UPNnon", 3}, {"UAP", 9}, {"L_uguali", 38},
        {"L_uguali_non", 51}, {"L_disuguali", 33}, {"L_disuguali_non", 18}, {"Ttondi", 12}, {"Tvivi", 7},
        {"Cave_Tubi", 34}, {"Cave_Quad", 13}, {"Cave_Rett", 20}, {"Rotaie", 3}};
    EXPECT_EQ(righe, attese);
}

// ---------------------------------------------------------------- worked values

struct Atteso {
    const char* parola;
    const char* didascalia;
    double A, Wply, Wplz;  // NaN: not checked
    double tol;            // absolute, on each
};
constexpr double kNo = std::numeric_limits<double>::quiet_NaN();

// The values worked by hand for these families, with the moduli about the axes that halve the
// area where the axis is not one of symmetry.
TEST_F(AltreFamiglie, WorkedValues) {
    const Atteso casi[] = {
        {"HSD", "HSD 1000/155", 198.78, 7400.2, 710.36, 0.03},
        {"UPN", "UPN 80", 11.02, 31.9, 12.08, 0.01},
        {"UPN", "UPN 200", kNo, kNo, 51.9, 0.05},
        {"UAP", "UAP 80", 10.67, 31.87, 13.05, 0.01},
        {"L_uguali", "L 20 x 3", 1.119, 0.510, 0.510, 0.001},
        {"L_disuguali", "L 20 x 30 x 4", 1.849, 1.459, 0.716, 0.001},
        {"L_uguali", "L 100 x 10", kNo, 44.88, 44.88, 0.01},
        {"Ttondi", "T 20 x 20", 1.119, kNo, 0.330, 0.001},
        {"Ttondi", "T 120 x 120", 29.60, kNo, 49.57, 0.01},
        {"Tvivi", "T 20", 1.44, 0.669, 0.464, 0.001},
        {"Cave_Quad", "40 x 40", 4.3036, 5.9996, 5.9996, 0.0001},
        {"Cave_Tubi", "D 17,2", 0.9550, 0.4647, 0.4647, 0.0001},
    };
    for (const Atteso& c : casi) {
        const ProfiloAcciaio& p = scegli(c.parola, c.didascalia);
        if (!std::isnan(c.A)) {
            EXPECT_NEAR(p.AreaProfilo, c.A, c.tol) << c.didascalia;
        }
        if (!std::isnan(c.Wply)) {
            EXPECT_NEAR(p.ModuloPlasticoY, c.Wply, c.tol) << c.didascalia;
        }
        if (!std::isnan(c.Wplz)) {
            EXPECT_NEAR(p.ModuloPlasticoZ, c.Wplz, c.tol) << c.didascalia;
        }
    }
    const ProfiloAcciaio& hsd = scegli("HSD", 1);
    EXPECT_NEAR(hsd.CostanteTorsione, 141.46, 0.005);
    EXPECT_NEAR(hsd.CostanteIngobbamento, 1.4101e7, 1e3);
    EXPECT_EQ(SezioneVerifica.TipoSezione, "a doppio T saldata HSD 1000/155");
    EXPECT_EQ(NomeProfilo(hsd), "HSD");
    EXPECT_FLOAT_EQ(hsd.RaggioRaccordo, 0.8f);
    // The centroid above the bottom face, from the outline.
    const sez::Contorno c = ContornoHSD(103.5, 25, 1.5, 30, 2, 1, 0.8);
    double sy = 0, a = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const sez::Punto p = c[i], q = c[(i + 1) % c.size()];
        a += (p.x * q.y - q.x * p.y) / 2;
        sy += (p.y + q.y) * (p.x * q.y - q.x * p.y) / 6;
    }
    EXPECT_NEAR(sy / a, 46.18, 0.005);

    EXPECT_FLOAT_EQ(scegli("HSD", 118).Altezza, 126.5f);
    EXPECT_FLOAT_EQ(scegli("HSD", 132).Altezza, 145.f);
    EXPECT_FLOAT_EQ(scegli("HSD", 293).Altezza, 155.f);
    EXPECT_FLOAT_EQ(scegli("HSD", 450).BaseAlaInf, 40.f);
    EXPECT_FLOAT_EQ(scegli("HSD", 449).BaseAlaInf, 45.f);
    EXPECT_FLOAT_EQ(scegli("HSD", 451).BaseAlaInf, 45.f);
    scegli("HSD", 100);
    EXPECT_EQ(SezioneVerifica.ChiaveProfilo, "100-MNU_Profili_HSD");
    scegli("HSD", 487);
    EXPECT_EQ(SezioneVerifica.TipoSezione, "a doppio T saldata HSD 1550/587");

    // The two "U 30 x 15" are different sizes.
    EXPECT_FLOAT_EQ(scegli("U", "U 30 x 15").SpessoreAla, 0.45f);
    EXPECT_EQ(SezioneVerifica.TipoSezione, "Profilato a U 30 x 15 - UNI 5786");
    EXPECT_EQ(SezioneVerifica.ChiaveProfilo, "01-MNU_Profili_U");
    EXPECT_FLOAT_EQ(scegli("Unon", "U 30 x 15").SpessoreAla, 0.5f);
    EXPECT_EQ(SezioneVerifica.TipoSezione, "Profilato a U 30 x 15 - Non Unificato");
    EXPECT_NEAR(PosBaricentroZ(scegli("UAP", "UAP 80")), 1.61, 0.005);
    const ProfiloAcciaio& upn = scegli("UPN", "UPN 80");
    EXPECT_FLOAT_EQ(upn.PendenzaAla, 0.08f);
    EXPECT_FLOAT_EQ(upn.RaggioRaccordo, upn.SpessoreAla);
    EXPECT_FLOAT_EQ(RaggioRaccordoAla(upn), 0.4f);
    EXPECT_EQ(SezioneVerifica.TipoSezione, "Profilato UPN 80 - UNI 5780");

    const ProfiloAcciaio& l = scegli("L_disuguali", "L 20 x 30 x 4");
    EXPECT_FLOAT_EQ(l.Base, 2.f);
    EXPECT_FLOAT_EQ(l.Altezza, 3.f);
    EXPECT_FLOAT_EQ(l.SpessoreAnima, 0.4f);
    EXPECT_FLOAT_EQ(l.SpessoreAla, 0.4f);
    EXPECT_DOUBLE_EQ(PosBaricentroY(l), 1.03f);
    EXPECT_DOUBLE_EQ(PosBaricentroZ(l), 0.541f);
    EXPECT_EQ(SezioneVerifica.TipoSezione, "Angolare a lati disuguali L 20 x 30 x 4 - UNI 5784");
    EXPECT_FLOAT_EQ(scegli("L_uguali_non", "L 35 x 3.5").SpessoreAnima, 0.35f);
    EXPECT_EQ(SezioneVerifica.TipoSezione, "Angolare a lati uguali L 35 x 3.5 - Non Unificato");
    scegli("Ttondi", "T 20 x 20");
    EXPECT_EQ(SezioneVerifica.TipoSezione, "Profilato a T 20 x 20 - Spigoli Tondi (UNI 5785)");
    EXPECT_EQ(NomeProfilo(SezioneVerifica.Profilato), "T tondi");
    scegli("Tvivi", "T 20");
    EXPECT_EQ(SezioneVerifica.TipoSezione, "Profilato a T 20 - Spigoli Vivi (UNI 5681)");

    // Hollow sections: the wall in mm with the user's separator.
    rt::set_decimal_separator(',');
    scegli("Cave_Quad", "40 x 40");
    EXPECT_EQ(SezioneVerifica.TipoSezione, "Profilato cavo quadro 40 x 40 t=2,9");
    EXPECT_EQ(NomeProfilo(SezioneVerifica.Profilato), "Scat Quad");
    const ProfiloAcciaio& tubo = scegli("Cave_Tubi", "D 17,2");
    EXPECT_EQ(SezioneVerifica.TipoSezione, "Profilato Tubolare D 17,2 t=2");
    EXPECT_FLOAT_EQ(tubo.Altezza, 1.72f);
    EXPECT_FLOAT_EQ(tubo.RaggioRaccordo, 0.86f);
    EXPECT_FLOAT_EQ(RaggioRaccordoAla(tubo), 0.66f);
    scegli("Cave_Rett", "200 x 140");
    EXPECT_EQ(SezioneVerifica.TipoSezione, "Profilato cavo rettangolare 200 x 140 t=7,1");
    scegli("Cave_Quad", "70 x 70");
    EXPECT_EQ(SezioneVerifica.TipoSezione, "Profilato cavo quadro 70 x 70 t=4");
    rt::set_decimal_separator('.');
    scegli("Cave_Quad", "40 x 40");
    EXPECT_EQ(SezioneVerifica.TipoSezione, "Profilato cavo quadro 40 x 40 t=2.9");

    const ProfiloAcciaio& rotaia = scegli("Rotaie", "Tipo Medio");
    EXPECT_EQ(NomeProfilo(rotaia), "Rotaia M");
    EXPECT_EQ(SezioneVerifica.TipoSezione, "Rotaia Tipo Medio");
    EXPECT_EQ(SezioneVerifica.ChiaveProfilo, "02-MNU_Profili_Rotaie");
    EXPECT_FLOAT_EQ(rotaia.SpessoreAla, 1.55f);
    EXPECT_FLOAT_EQ(RaggioRaccordoAnima(rotaia), 0.6f);
}

// Published values of rolled sections, within 0.5 %: the record's area and plastic moduli, the
// second moments of the same outline (shoelace sums written here).
TEST_F(AltreFamiglie, CatalogueValues) {
    struct Caso {
        const char* nome;
        double A, Iy, Wply, Iz, Wplz;
    };
    for (const Caso& c : {Caso{"UPN 200", 32.2, 1910, 228, 148, 51.8}, Caso{"UPN 300", 58.8, 8030, 632, 495, 130}}) {
        const ProfiloAcciaio& p = scegli("UPN", c.nome);
        EXPECT_NEAR(p.AreaProfilo / c.A, 1, 0.005) << c.nome;
        EXPECT_NEAR(p.ModuloPlasticoY / c.Wply, 1, 0.005) << c.nome;
        EXPECT_NEAR(p.ModuloPlasticoZ / c.Wplz, 1, 0.005) << c.nome;
        const Inerzie i = inerzie(ContornoCanale(p.Altezza, p.Base, p.SpessoreAla, p.SpessoreAnima, p.RaggioRaccordo,
                                                 RaggioRaccordoAla(p), p.PendenzaAla));
        EXPECT_NEAR(i.A / c.A, 1, 0.005) << c.nome;
        EXPECT_NEAR(i.Iy / c.Iy, 1, 0.005) << c.nome;
        EXPECT_NEAR(i.Iz / c.Iz, 1, 0.005) << c.nome;
    }
    const ProfiloAcciaio& l = scegli("L_uguali", "L 100 x 10");
    EXPECT_NEAR(l.AreaProfilo / 19.2, 1, 0.005);
    EXPECT_NEAR(PosBaricentroY(l) / 2.82, 1, 0.005);
}

// HSD item 1 by hand: the axis that halves the area lies in the web, 40.75 cm above the bottom
// face (lower flange 60, lower welds 2·0.32, web 1 wide from y = 2); the modulus is the sum of
// each part's area times its distance from that axis.
TEST_F(AltreFamiglie, HsdItemOneAxisAndModulusByHand) {
    const double A = 198.78, asse = 2 + (A / 2 - 60 - 0.64);
    EXPECT_NEAR(asse, 40.75, 1e-9);
    const double w = 60 * (asse - 1) + 0.64 * (asse - (2 + 0.8 / 3)) + (asse - 2) * (asse - 2) / 2 +
                     (102 - asse) * (102 - asse) / 2 + 0.64 * (102 - 0.8 / 3 - asse) + 37.5 * (102.75 - asse);
    const ProfiloAcciaio& p = scegli("HSD", 1);
    EXPECT_NEAR(p.AreaProfilo, A, 1e-6);  // a = 0.8 in single precision
    EXPECT_NEAR(p.ModuloPlasticoY, w, 1e-4);
    EXPECT_NEAR(sez::ModuloPlasticoEquiarea(ContornoHSD(103.5, 25, 1.5, 30, 2, 1, 0.8), true).asse, asse, 1e-9);
    // Twice the first moment above the centroid, the larger value, is not what the record holds.
    EXPECT_LT(p.ModuloPlasticoY, 7429.7 - 25);
}

// The moduli about axes that are not of symmetry, mended: the values twice the first moment
// about the centroidal axis gave, and what the record holds now.
TEST_F(AltreFamiglie, ModuliAboutTheAxisThatHalvesTheArea) {
    struct Caso {
        const char* parola;
        const char* nome;
        bool y;           // which modulus
        double vecchio;   // twice the first moment about the centroid
        double mendato;
    };
    const Caso casi[] = {
        {"HSD", "HSD 1000/155", true, 7429.7, 7400.2}, {"UPN", "UPN 80", false, 12.71, 12.08},
        {"UPN", "UPN 200", false, 58.7, 51.9},         {"UAP", "UAP 80", false, 13.36, 13.05},
        {"L_uguali", "L 20 x 3", true, 0.568, 0.510},  {"L_uguali", "L 20 x 3", false, 0.568, 0.510},
        {"L_disuguali", "L 20 x 30 x 4", true, 1.519, 1.459}, {"L_disuguali", "L 20 x 30 x 4", false, 0.827, 0.716},
        {"L_uguali", "L 100 x 10", true, 50.46, 44.88}, {"Tvivi", "T 20", true, 0.734, 0.669},
    };
    for (const Caso& c : casi) {
        const ProfiloAcciaio& p = scegli(c.parola, c.nome);
        const double w = c.y ? p.ModuloPlasticoY : p.ModuloPlasticoZ;
        EXPECT_NEAR(w / c.mendato, 1, 0.001) << c.nome;
        EXPECT_LT(w, c.vecchio) << c.nome;
    }
    // HSD item 73: 1200 deep, 30 × 1.5 over 55 × 6.
    const ProfiloAcciaio& p = scegli("HSD", 73);
    ASSERT_FLOAT_EQ(p.BaseAlaInf, 55.f);
    ASSERT_FLOAT_EQ(p.SpessoreAlaInf, 6.f);
    EXPECT_NEAR(p.ModuloPlasticoY / 13579, 1, 0.0005);
    // A sharp tee by strips: flange b·t on top, web below, the axis that halves the area.
    const double b = 2, t = 0.4, A = b * t + t * (b - t);
    const double dal_top = A / 2 / b;  // inside the flange (A/2 = 0.72 < b·t = 0.8)
    ASSERT_LT(dal_top, t);
    const double w = b * dal_top * dal_top / 2 + b * (t - dal_top) * (t - dal_top) / 2 +
                     t * (b - t) * ((b - t) / 2 + t - dal_top);
    EXPECT_NEAR(scegli("Tvivi", "T 20").ModuloPlasticoY, w, 1e-6);  // t = 0.4 in single precision
}

// A rail's area and moduli are its outline's, whatever profile stood before.
TEST_F(AltreFamiglie, ARailTakesNothingFromThePreviousProfile) {
    const ProfiloAcciaio& hea = scegli("UPN", "UPN 300");
    const double prima = hea.AreaProfilo;
    const ProfiloAcciaio& r = scegli("Rotaie", "Tipo Piccolo");
    EXPECT_NE(r.AreaProfilo, prima);
    const DimensioniRotaia d{15, 6.5, 5.5, 3.1, 0.9, 1.25, 6.6, 1.75, 2.85, 2.5, 0.3, 0.3, 0.4, 18};
    const sez::Contorno c = ContornoRotaia(d);
    EXPECT_EQ(c.size(), 194u);  // 10n + 14 vertices
    EXPECT_NEAR(r.AreaProfilo, inerzie(c).A, 1e-5);  // the record's dimensions in single precision
    // The trapezoids of foot, flanks, web and head, the roundings aside: within 1 %.
    const double piede = 15 * 0.9 + (15 + 6.6) / 2 * (1.25 - 0.9), fianchi = (6.6 + 3.1) / 2 * (1.75 - 1.25);
    const double anima = 3.1 * (6.5 - 2.85 - 1.75), testa = (5.5 + 3.1) / 2 * (2.85 - 2.5) + 5.5 * 2.5;
    EXPECT_NEAR(r.AreaProfilo / (piede + fianchi + anima + testa), 1, 0.01);
    EXPECT_GT(r.ModuloPlasticoY, 0);
    EXPECT_GT(r.ModuloPlasticoZ, 0);
    const double piccolo = r.AreaProfilo;
    for (const char* nome : {"Tipo Medio", "Tipo Grosso"}) EXPECT_GT(scegli("Rotaie", nome).AreaProfilo, piccolo);
}

// Tubes and boxes against the ring and the difference of two solid rectangles.
TEST_F(AltreFamiglie, HollowSectionsByClosedForms) {
    for (std::size_t i = 1; i <= tab("Cave_Tubi").Righe.size(); ++i) {
        const ProfiloAcciaio& p = scegli("Cave_Tubi", static_cast<int>(i));
        const double D = p.Altezza, d = D - 2.0 * p.SpessoreAnima;
        EXPECT_NEAR(p.AreaProfilo, kPi / 4 * (D * D - d * d), 1e-9);
        EXPECT_NEAR(p.ModuloPlasticoY, (D * D * D - d * d * d) / 6, 1e-9);
        EXPECT_EQ(p.ModuloPlasticoY, p.ModuloPlasticoZ);
    }
    for (const char* parola : {"Cave_Quad", "Cave_Rett"})
        for (std::size_t i = 1; i <= tab(parola).Righe.size(); ++i) {
            const ProfiloAcciaio& p = scegli(parola, static_cast<int>(i));
            const double h = p.Altezza, b = p.Base, t = p.SpessoreAnima, hi = h - 2 * t, bi = b - 2 * t;
            EXPECT_NEAR(p.AreaProfilo, h * b - hi * bi, 1e-9);
            EXPECT_NEAR(p.ModuloPlasticoY, (b * h * h - bi * hi * hi) / 4, 1e-9);
            EXPECT_NEAR(p.ModuloPlasticoZ, (h * b * b - hi * bi * bi) / 4, 1e-9);
            if (std::string_view(parola) == "Cave_Rett") {
                EXPECT_NEAR(b / h, 0.7, 1e-6);
            }
        }
}

// ---------------------------------------------------------------- profiled sheets

TEST_F(AltreFamiglie, DeckAreasAndWeights) {
    const ProfiloAcciaio& p = scegli("Lamiere1", 1);
    EXPECT_NEAR(p.AreaProfilo, 1.5217, 0.00005);
    EXPECT_NEAR(PesoMetro(p), 1.1945, 0.00005);
    EXPECT_EQ(SezioneVerifica.TipoSezione, "Lamiera Grecata Tipo 1H53 s=0,7 mm");
    EXPECT_EQ(SezioneVerifica.ChiaveProfilo, "01-MNU_Profili_Lamiere1");
    EXPECT_NEAR(scegli("Lamiere2", 3).AreaProfilo, 1.8050, 0.00005);
    const ProfiloAcciaio& d9 = scegli("Lamiere9", 1);
    EXPECT_NEAR(d9.AreaProfilo, 2.1148, 0.00005);
    EXPECT_FLOAT_EQ(PosIrrigAnima1(d9), 4.f);
    EXPECT_FLOAT_EQ(LunghezzaIrrigAnima1(d9), 0.5f);
    EXPECT_FLOAT_EQ(ProfonditaIrrigAnima1(d9), 0.1f);
    EXPECT_EQ(PosIrrigAnima2(d9), 0);  // one web stiffener only
    EXPECT_EQ(LunghezzaIrrigAnima2(d9), 0);
    EXPECT_EQ(LarghezzaFondoIrrigSup(d9), 0);  // V stiffeners have no bottom
    EXPECT_FLOAT_EQ(LarghezzaIrrigSup(d9), 2.f);
    EXPECT_FLOAT_EQ(RaggioRaccordoAnima(d9), 0.1f);
    EXPECT_EQ(SezioneVerifica.NumIrrigSup, 1);
    EXPECT_EQ(SezioneVerifica.NumIrrigAnima, 1);
    EXPECT_EQ(SezioneVerifica.PiattiIrrig, 2);
    scegli("Lamiere9", 4);
    EXPECT_EQ(SezioneVerifica.TipoSezione, "Lamiera Grecata Tipo A70/P850 s=1.0 mm");
    scegli("Lamiere2", 3);
    EXPECT_EQ(SezioneVerifica.TipoSezione, "Lamiera Grecata Tipo 2H40 s=0,7 mm");
    EXPECT_EQ(SezioneVerifica.NumIrrigInf, 2);
    EXPECT_EQ(SezioneVerifica.NumIrrigAnima, 0);
    // Any other profile leaves no stiffener counts behind.
    scegli("UPN", 1);
    EXPECT_EQ(SezioneVerifica.NumIrrigInf, 0);
    EXPECT_EQ(SezioneVerifica.PiattiIrrig, 0);

    // Deck 7, no stiffener: the developed length, and the area of the sheet's own outline: the
    // centreline offset by s/2 each way with mitred corners.
    const ProfiloAcciaio& d7 = scegli("Lamiere7", 1);
    const double s = 0.06, L = 12 + 2 * std::hypot(1.5, 5.5);
    EXPECT_NEAR(d7.AreaProfilo, s * L, 1e-6);
    EXPECT_NEAR(d7.AreaProfilo, 1.40411, 0.000005);
    const std::vector<sez::Punto> asse{{0, 5.5}, {3, 5.5}, {4.5, 0}, {10.5, 0}, {12, 5.5}, {15, 5.5}};
    auto normale = [&](std::size_t i) {  // of segment i → i+1, to the left
        const double dx = asse[i + 1].x - asse[i].x, dy = asse[i + 1].y - asse[i].y, l = std::hypot(dx, dy);
        return sez::Punto{-dy / l, dx / l};
    };
    auto scosta = [&](std::size_t i, double o) {  // vertex i moved by o along its mitre
        if (i == 0 || i + 1 == asse.size()) {
            const sez::Punto n = normale(i == 0 ? 0 : i - 1);
            return sez::Punto{asse[i].x + o * n.x, asse[i].y + o * n.y};
        }
        const sez::Punto a = normale(i - 1), b = normale(i);
        const double k = 1 + a.x * b.x + a.y * b.y;
        return sez::Punto{asse[i].x + o * (a.x + b.x) / k, asse[i].y + o * (a.y + b.y) / k};
    };
    sez::Contorno lamiera;
    for (std::size_t i = 0; i < asse.size(); ++i) lamiera.push_back(scosta(i, -s / 2));
    for (std::size_t i = asse.size(); i-- > 0;) lamiera.push_back(scosta(i, s / 2));
    EXPECT_NEAR(inerzie(lamiera).A, d7.AreaProfilo, 1e-6);
}

std::vector<std::string> sigle(const rt::Array<std::string>& nomi) {
    const std::map<std::string, std::string> s{{"flangia_sup", "FS"}, {"flangia_inf", "FI"}, {"anima", "A"},
                                               {"irrig_sup", "IS"},   {"irrig_inf", "II"},   {"irrig_anima", "IA"}};
    std::vector<std::string> v;
    for (int i = 1; i < nomi.ubound(); ++i) v.push_back(s.count(nomi(i)) ? s.at(nomi(i)) : "?" + nomi(i));
    return v;
}

TEST_F(AltreFamiglie, DeckPlateLists) {
    auto lista = [](const char* s) {
        std::vector<std::string> v;
        std::istringstream in(s);
        for (std::string w; in >> w;) v.push_back(w);
        return v;
    };
    const std::pair<const char*, const char*> casi[] = {
        {"Lamiere7", "FS A FI A FS"},
        {"Lamiere2", "FS A FI II II FI II II FI A FS"},
        {"Lamiere3", "FI A FS IS IS FS IS IS FS A FI"},
        {"Lamiere5", "FS A FI II II FI A FS"},
        {"Lamiere1", "FI A FS IS IS FS A FI"},
        {"Lamiere6", "FI A FS IS IS FS A FI"},
        {"Lamiere4", "FI A FS IS IS FS IS IS FS A FI"},
        {"Lamiere8", "FI A FS IS IS FS IS IS FS A FI"},
        {"Lamiere9", "IS FS A IA A FI II II FI A IA A FS IS"},
    };
    for (const auto& [parola, attesa] : casi) {
        const ProfiloAcciaio& p = scegli(parola, 1);
        EXPECT_EQ(p.NomiPiatti.lbound(), 0) << parola;
        EXPECT_EQ(p.NomiPiatti(0), "") << parola;
        EXPECT_EQ(p.NomiPiatti(p.NomiPiatti.ubound()), "") << parola;  // n + 1 stays empty
        EXPECT_EQ(sigle(p.NomiPiatti), lista(attesa)) << parola;
    }
    // The Part's interface: the names from the section group's counters and the record's name.
    scegli("Lamiere9", 2);
    auto& p = SezioneVerifica.Profilato;
    for (int i = 1; i <= 14; ++i) p.NomiPiatti(i).clear();
    NomiPiattiLamiera(14);
    EXPECT_EQ(sigle(p.NomiPiatti), lista("IS FS A IA A FI II II FI A IA A FS IS"));
    // Any count: symmetric, n long, each flange stiffener its plates.
    for (int sup = 0; sup <= 3; ++sup)
        for (int inf = 0; inf <= 3; ++inf)
            for (int anima = 0; anima <= 2; ++anima) {
                const auto v = PiattiLamiera(sup, inf, anima, 2, false);
                EXPECT_EQ(static_cast<int>(v.size()), NumeroPiattiLamiera(sup, inf, anima, 2));
                EXPECT_TRUE(std::equal(v.begin(), v.end(), v.rbegin()));
                EXPECT_EQ(std::count(v.begin(), v.end(), "irrig_sup"), 2 * sup);
                EXPECT_EQ(std::count(v.begin(), v.end(), "irrig_inf"), 2 * inf);
                EXPECT_EQ(std::count(v.begin(), v.end(), "irrig_anima"), 2 * anima);
            }
    // An HSD after a sheet: a cleared record, none of the sheet's plates.
    scegli("HSD", 1);
    EXPECT_EQ(SezioneVerifica.Profilato.NomiPiatti.ubound() >= 1, false);
}

// ---------------------------------------------------------------- keys and their replay

TEST_F(AltreFamiglie, StoredKeysAreReplayedOrKept) {
    auto& sv = SezioneVerifica;
    const std::pair<const char*, const char*> rifatti[] = {
        {"07-MNU_Profili_UPN", "Profilato UPN 200 - UNI 5780"},
        {"02-MNU_Profili_UPNnon", "Profilato UPN 160 - Non Unificato"},
        {"01-MNU_Profili_U", "Profilato a U 30 x 15 - UNI 5786"},
        {"02-MNU_Profili_Unon", "Profilato a U 30 x 15 - Non Unificato"},
        {"34-MNU_Profili_L_uguali", "Angolare a lati uguali L 100 x 10 - UNI 5783"},
        {"01-MNU_Profili_L_disuguali_non", "Angolare a lati disuguali L 20 x 35 x 4 - Non Unificato"},
        {"12-MNU_Profili_Ttondi", "Profilato a T 120 x 120 - Spigoli Tondi (UNI 5785)"},
        {"01-MNU_Profili_Tvivi", "Profilato a T 20 - Spigoli Vivi (UNI 5681)"},
        {"02-MNU_Profili_Rotaie", "Rotaia Tipo Medio"},
        {"05-MNU_Profili_Lamiere7", "Lamiera Grecata Tipo A55/P600 s=1,2 mm"},
    };
    for (const auto& [chiave, testo] : rifatti) {
        EXPECT_EQ(EseguiVoceProfilo(chiave), EsitoChiave::Ricostruito) << chiave;
        EXPECT_EQ(sv.ChiaveProfilo, chiave);
        if (*testo) {
            EXPECT_EQ(sv.TipoSezione, testo);
        }
    }
    rt::set_decimal_separator(',');
    EXPECT_EQ(EseguiVoceProfilo("01-MNU_Profili_Cave_Tubi"), EsitoChiave::Ricostruito);
    EXPECT_EQ(sv.TipoSezione, "Profilato Tubolare D 17,2 t=2");
    EXPECT_EQ(EseguiVoceProfilo("03-MNU_Profili_Lamiere2"), EsitoChiave::Ricostruito);
    EXPECT_EQ(sv.TipoSezione, "Lamiera Grecata Tipo 2H40 s=0,7 mm");
    EXPECT_NEAR(sv.Profilato.AreaProfilo, 1.8050, 0.00005);
    // UAP, deck 9 and HSD keep what the file held, without a message.
    for (const char* chiave : {"01-MNU_Profili_UAP", "01-MNU_Profili_Lamiere9", "100-MNU_Profili_HSD"}) {
        sv.Profilato.AreaProfilo = 12.5;
        sv.TipoSezione = "dal file";
        EXPECT_EQ(EseguiVoceProfilo(chiave), EsitoChiave::NonRiletto) << chiave;
        EXPECT_EQ(sv.Profilato.AreaProfilo, 12.5);
        EXPECT_EQ(sv.TipoSezione, "dal file");
    }
    EXPECT_TRUE(ui.messages().empty());
    // A damaged key of a replayed family says so and keeps the section from the file.
    for (const char* chiave : {"88-MNU_Profili_UPN", "06-MNU_Profili_Lamiere1", "08-MNU_Profili_Lamiere10",
                               "04-MNU_Profili_Rotaie", "00-MNU_Profili_Cave_Tubi", "35-MNU_Profili_Cave_Tubi"}) {
        sv.Profilato.AreaProfilo = 12.5;
        sv.TipoSezione = "dal file";
        const std::size_t prima = ui.messages().size();
        EXPECT_EQ(EseguiVoceProfilo(chiave), EsitoChiave::NonPresente) << chiave;
        ASSERT_EQ(ui.messages().size(), prima + 1) << chiave;
        EXPECT_EQ(ui.messages().back().text, std::string("Profilo non presente nel catalogo: ") + chiave);
        EXPECT_EQ(sv.Profilato.AreaProfilo, 12.5) << chiave;
        EXPECT_EQ(sv.TipoSezione, "dal file") << chiave;
    }
}

// ---------------------------------------------------------------- damaged tables

class TabelleGuaste : public ::testing::Test {
protected:
    std::filesystem::path cartella = testing::temp_root() / "profili_guasti2";
    void SetUp() override { std::filesystem::create_directories(cartella); }
    std::string scrivi(const char* nome, const std::string& testo) {
        std::ofstream(cartella / nome, std::ios::binary) << testo;
        return (cartella / nome).string();
    }
};

TEST_F(TabelleGuaste, ColumnsAndValuesAreChecked) {
    const std::string buona = "voce,didascalia,b,t,e\n1,T 20,2,0.4,0.644\n";
    ASSERT_TRUE(LeggiTabellaProfili(scrivi("ok.csv", buona), 1, "b,t,e").valida());
    const std::pair<const char*, std::string> guasti[] = {
        {"colonne_scambiate", "voce,didascalia,t,b,e\n1,T 20,0.4,2,0.644\n"},
        {"corta", "voce,didascalia,b,t,e\n1,T 20,2,0.4\n"},
        {"non_numero", "voce,didascalia,b,t,e\n1,T 20,2,x,0.644\n"},
        {"negativo", "voce,didascalia,b,t,e\n1,T 20,2,-0.4,0.644\n"},
    };
    for (const auto& [nome, testo] : guasti) {
        const TabellaProfili t = LeggiTabellaProfili(scrivi(nome, testo), 1, "b,t,e");
        EXPECT_FALSE(t.valida()) << nome;
        EXPECT_FALSE(t.Errore.empty()) << nome;
    }
    const TabellaProfili r = LeggiTabellaProfili(scrivi("rotaie.csv", "voce,didascalia,nome,h\n1,Tipo X,,6.5\n"), 1,
                                                 "nome,h");
    EXPECT_FALSE(r.valida());
}

TEST_F(TabelleGuaste, CaptionsTheHandlersReadAreChecked) {
    EXPECT_TRUE(LatiDaDidascalia("L 35 x 3.5", false).has_value());
    EXPECT_FLOAT_EQ(LatiDaDidascalia("L 20 x 30 x 4", true)->Altezza, 3.f);
    for (const char* d : {"L 20", "L 20 x 3 x 4", "L 20 x 0", "20 x 3", "L 20 x 12", "L 20 x 3mm", "L x 3",
                          "L 20 x 1e-49", "L 1e40 x 3"})
        EXPECT_FALSE(LatiDaDidascalia(d, false).has_value()) << d;
    EXPECT_FALSE(LatiDaDidascalia("L 20 x 3", true).has_value());
    EXPECT_FLOAT_EQ(*DiametroDaDidascalia("D 17,2"), 1.72f);
    for (const char* d : {"D", "D x", "17,2", "D 17,2,1", "D -3", "D 1e-49", "D 1e40"})
        EXPECT_FALSE(DiametroDaDidascalia(d)) << d;
    // A wall of half the width or more leaves no hole.
    RigaProfilo r;
    r.Didascalia = "40 x 40";
    r.Valori = {4, 0.29f};
    EXPECT_TRUE(DidascaliaLeggibile(*FamigliaDaParola("Cave_Quad"), r));
    r.Valori = {4, 2};
    EXPECT_FALSE(DidascaliaLeggibile(*FamigliaDaParola("Cave_Quad"), r));
    r.Didascalia = "60 x 42";
    r.Valori = {6, 4.2f, 2.1f};
    EXPECT_FALSE(DidascaliaLeggibile(*FamigliaDaParola("Cave_Rett"), r));
    r.Didascalia = "D 17,2";
    r.Valori = {0.86f};
    EXPECT_FALSE(DidascaliaLeggibile(*FamigliaDaParola("Cave_Tubi"), r));
}

// At start-up a table the handler cannot read leaves its family out, the others stay.
TEST_F(TabelleGuaste, AtStartUpOnlyTheDamagedFamiliesAreLeftOut) {
    const auto copia = cartella / "programma";
    std::filesystem::remove_all(copia);
    std::filesystem::copy(kTabelle, copia, std::filesystem::copy_options::recursive);
    for (auto& e : std::filesystem::directory_iterator(copia))
        std::filesystem::permissions(e.path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    auto sostituisci = [&](const char* file, const std::string& da, const std::string& a) {
        std::ifstream in(copia / file, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string t = ss.str();
        ASSERT_NE(t.find(da), std::string::npos) << file;
        t.replace(t.find(da), da.size(), a);
        in.close();
        std::ofstream(copia / file, std::ios::binary | std::ios::trunc) << t;
    };
    sostituisci("l_uguali.csv", "1,L 20 x 3,", "1,L 20,");
    sostituisci("cave_quad.csv", "1,40 x 40,4,0.29", "1,40 x 40,4,2");
    sostituisci("lamiere.csv", "\n4,4H95,9.5", "\n4,4H95,-9.5");
    std::filesystem::remove(copia / "rotaie.csv");
    CaricaCatalogoProfili(copia.string());
    for (const char* parola : {"L_uguali", "Cave_Quad", "Lamiere4", "Rotaie"})
        EXPECT_EQ(CatalogoProfili.tabella(*FamigliaDaParola(parola)), nullptr) << parola;
    for (const char* parola : {"L_uguali_non", "Cave_Rett", "Lamiere3", "Lamiere5", "HSD", "IPE"})
        EXPECT_NE(CatalogoProfili.tabella(*FamigliaDaParola(parola)), nullptr) << parola;
    CaricaCatalogoProfili(kTabelle);
}

TEST_F(TabelleGuaste, DeckTableIsCheckedDeckByDeck) {
    std::ifstream in(kTabelle + "/lamiere.csv", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string testo = ss.str();
    const std::vector<int> voci{5, 6, 6, 6, 7, 7, 5, 5, 5};
    const auto buone = LeggiTabelleLamiere(scrivi("lamiere_ok.csv", testo), voci);
    ASSERT_EQ(buone.size(), 9u);
    for (const auto& t : buone) EXPECT_TRUE(t.valida()) << t.Errore;
    EXPECT_EQ(buone[8].Righe[4].Didascalia, "S 1.2");
    EXPECT_FLOAT_EQ(buone[8].Righe[4].Valori.back(), 0.12f);
    // Deck 2 with a thickness too few, deck 4 with a non-number: only they are refused.
    std::string guasto = testo;
    const std::size_t d2 = guasto.find("\n2,2H40,");
    guasto.replace(guasto.find("0.10;0.12,", d2), 10, "0.10,");
    guasto.replace(guasto.find("\n4,4H95,9.5"), 11, "\n4,4H95,x");
    // Above zero as doubles, but what the record's single precision would hold as an infinity
    // (deck 6's height) and as a zero (deck 7's first thickness).
    guasto.replace(guasto.find("\n6,AS65R,6.5,"), 13, "\n6,AS65R,1e39,");
    guasto.replace(guasto.find("0.06;", guasto.find("\n7,A55/P600,")), 5, "1e-50;");
    const auto t = LeggiTabelleLamiere(scrivi("lamiere_guasto.csv", guasto), voci);
    for (std::size_t i = 0; i < t.size(); ++i)
        EXPECT_EQ(t[i].valida(), i != 1 && i != 3 && i != 5 && i != 6) << i << " " << t[i].Errore;
    const auto manca = LeggiTabelleLamiere((cartella / "assente.csv").string(), voci);
    for (const auto& m : manca) EXPECT_FALSE(m.valida());
    const auto intestazione = LeggiTabelleLamiere(scrivi("lamiere_col.csv", "voce,nome\n" + testo.substr(testo.find('\n') + 1)), voci);
    for (const auto& m : intestazione) EXPECT_FALSE(m.valida());
}

}  // namespace
}  // namespace dunor
