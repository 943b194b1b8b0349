// The read-only tables the build writes into the program folder, checked against closed forms
// written here: each angle's outline built and integrated in this test (its fillets as fine
// arcs), the I's makers' values, the buckling curves of EN 1993-1-1 6.3.1.2 and the values of
// its tables.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "modules/steel_buckling/analysis/tabelle_acciaio.h"
#include "runtime/files.h"
#include "runtime/records.h"
#include "runtime/text.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;
const fs::path kDati = DUNOR_DATA_DIR;
constexpr double kPi = std::numbers::pi;

// χ of EN 1993-1-1 6.3.1.2 with the imperfection factor alfa.
double chi_en(double lr, double alfa) {
    const double phi = 0.5 * (1 + alfa * (lr - 0.2) + lr * lr);
    return std::min(1.0, 1 / (phi + std::sqrt(phi * phi - lr * lr)));
}

std::vector<std::vector<std::string>> csv(const std::string& nome) {
    std::ifstream f(kDati / "profili" / nome);
    std::vector<std::vector<std::string>> righe;
    std::string r;
    std::getline(f, r);  // heading
    while (std::getline(f, r)) {
        if (!r.empty() && r.back() == '\r') r.pop_back();
        if (r.empty()) continue;
        std::vector<std::string> c;
        std::stringstream s(r);
        std::string x;
        while (std::getline(s, x, ',')) c.push_back(x);
        righe.push_back(c);
    }
    return righe;
}

std::string senza_x(std::string s) {
    for (std::size_t p; (p = s.find(" x ")) != std::string::npos;) s.replace(p, 3, "x");
    return s;
}

// An angle with the leg b along x and the leg h along y, thickness t, root radius r1 and toe
// radius r2, its arcs in 2000 chords: area, centroid, second moments about the centroid.
struct Angolo {
    double A, xc, yc, Ixx, Iyy, Ixy;  // Ixx = ∫(y − yc)², Iyy = ∫(x − xc)²
};
Angolo integra_angolo(double h, double b, double t, double r1, double r2) {
    std::vector<std::pair<double, double>> p{{0, 0}, {b, 0}};
    const auto arco = [&](double cx, double cy, double r, double a0, double a1) {
        for (int k = 0; k <= 2000; ++k) {
            const double a = a0 + (a1 - a0) * k / 2000;
            p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
    };
    arco(b - r2, t - r2, r2, 0, kPi / 2);                   // toe of the leg along x
    arco(t + r1, t + r1, r1, -kPi / 2, -kPi);               // root, concave
    arco(t - r2, h - r2, r2, 0, kPi / 2);                   // toe of the leg along y
    p.push_back({0, h});
    double A = 0, Sx = 0, Sy = 0, X2 = 0, Y2 = 0, XY = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto [x0, y0] = p[i];
        const auto [x1, y1] = p[(i + 1) % p.size()];
        const double k = x0 * y1 - x1 * y0;
        A += k / 2;
        Sx += (x0 + x1) * k / 6;
        Sy += (y0 + y1) * k / 6;
        X2 += (x0 * x0 + x0 * x1 + x1 * x1) * k / 12;
        Y2 += (y0 * y0 + y0 * y1 + y1 * y1) * k / 12;
        XY += (x0 * y1 + 2 * x0 * y0 + 2 * x1 * y1 + x1 * y0) * k / 24;
    }
    const double xc = Sx / A, yc = Sy / A;
    return {A, xc, yc, Y2 - A * yc * yc, X2 - A * xc * xc, XY - A * xc * yc};
}

class Tabelle : public ::testing::Test {
protected:
    void SetUp() override {
        t = LeggiProfiliAcciaio(kDati / kFileProfiliAcciaio);
        ASSERT_TRUE(t.Errore.empty()) << t.Errore;
    }
    const RecordProfiloAcciaio& profilo(const std::string& nome) {
        const RecordProfiloAcciaio* r = CercaProfilo(t, nome);
        EXPECT_NE(r, nullptr) << nome;
        static RecordProfiloAcciaio vuoto;
        return r ? *r : vuoto;
    }
    TabellaProfiliAcciaio t;
};

TEST_F(Tabelle, FileSizesAreWholeRecordsOfEveryFamilyInOrder) {
    std::size_t righe = 0;
    std::vector<char> lettere;
    for (const auto& [file, lettera] : std::vector<std::pair<std::string, char>>{
             {"l_uguali.csv", 'L'}, {"l_disuguali.csv", 'L'}, {"t_tondi.csv", 'T'}, {"t_vivi.csv", 'T'}, {"u.csv", 'U'},
             {"upn.csv", 'U'}, {"uap.csv", 'U'}, {"ipe.csv", 'I'}, {"ipn.csv", 'I'}, {"hea.csv", 'H'}, {"heb.csv", 'H'},
             {"hem.csv", 'H'}}) {
        const auto r = csv(file);
        righe += r.size();
        lettere.insert(lettere.end(), r.size(), lettera);
    }
    EXPECT_EQ(fs::file_size(kDati / kFileProfiliAcciaio), 172 * righe);
    ASSERT_EQ(t.Profili.size(), righe);
    std::set<std::string> nomi;
    for (std::size_t i = 0; i < righe; ++i) {
        EXPECT_EQ(t.Profili[i].Nome[0], lettere[i]) << t.Profili[i].Nome;
        EXPECT_TRUE(nomi.insert(t.Profili[i].Nome).second) << "twice: " << t.Profili[i].Nome;
    }
    for (const char* f : {"Lam36.acc", "Lam43.acc", "Lam51.acc"}) EXPECT_EQ(fs::file_size(kDati / f), 7u * 836) << f;
    EXPECT_EQ(fs::file_size(kDati / kFileCritAcciaio), 20u * 51);
    EXPECT_EQ(profilo("L 60x6").Nome, "L 60x6      ");
    EXPECT_EQ(profilo("L 20x30x4").Nome, "L 20x30x4   ");
}

TEST_F(Tabelle, EveryAngleMatchesItsOutlineIntegratedHere) {
    int n = 0;
    for (const char* file : {"l_uguali.csv", "l_disuguali.csv"}) {
        const bool disuguale = std::string(file) == "l_disuguali.csv";
        for (const auto& r : csv(file)) {
            // "L 20 x 3" or "L 20 x 30 x 4", short leg first, in mm.
            std::vector<double> mm;
            std::stringstream s(r[1].substr(2));
            std::string x;
            while (s >> x)
                if (x != "x") mm.push_back(std::stod(x) / 10);
            const double b = mm[0], h = disuguale ? mm[1] : mm[0], tt = mm.back();
            const Angolo a = integra_angolo(h, b, tt, std::stod(r[2]), std::stod(r[3]));
            const auto& v = profilo(senza_x(r[1])).Valori;
            const double m = (a.Ixx + a.Iyy) / 2, q = std::hypot((a.Ixx - a.Iyy) / 2, a.Ixy);
            const double tol = 1e-3;
            EXPECT_NEAR(v[kValH], h, 1e-6) << r[1];
            EXPECT_NEAR(v[kValB], b, 1e-6) << r[1];
            EXPECT_NEAR(v[kValTf], tt, 1e-6) << r[1];
            EXPECT_NEAR(v[kValArea] / a.A, 1, tol) << r[1];
            EXPECT_NEAR(v[kValIx] / a.Ixx, 1, tol) << r[1] << ": Ix about the axis across the long leg";
            EXPECT_NEAR(v[kValIy] / a.Iyy, 1, tol) << r[1];
            EXPECT_NEAR(v[kValI1] / (m + q), 1, tol) << r[1];
            EXPECT_NEAR(v[kValI2] / (m - q), 1, tol) << r[1];
            EXPECT_NEAR(v[kValIMin], std::sqrt((m - q) / a.A), 1e-3) << r[1];
            EXPECT_NEAR(v[kValYG], a.xc, 1e-3) << r[1] << ": from the long leg's back";
            EXPECT_NEAR(v[kValXG], a.yc, 1e-3) << r[1];
            ++n;
        }
    }
    EXPECT_EQ(n, 71);
    // Values quoted for the check's worked cases.
    const auto& l50 = profilo("L 50x5").Valori;
    EXPECT_NEAR(l50[kValArea], 4.803, 5e-4);
    EXPECT_NEAR(l50[kValI2], 4.547, 5e-4);
    const auto& l80 = profilo("L 80x8").Valori;
    EXPECT_NEAR(l80[kValArea], 12.267, 5e-4);
    EXPECT_NEAR(l80[kValIMin], 1.561, 5e-4);
    const auto& l60 = profilo("L 60x6").Valori;
    EXPECT_NEAR(l60[kValArea], 6.909, 5e-4);
    EXPECT_NEAR(l60[kValYG], 1.688, 5e-4);
    EXPECT_NEAR(l60[kValIx], 22.792, 5e-4);
    EXPECT_NEAR(l60[kValI1], 36.144, 5e-4);
    EXPECT_NEAR(l60[kValI2], 9.441, 5e-4);
    EXPECT_NEAR(l60[kValIMin], 1.169, 5e-4);
    // Equal legs: the heel lies on the major axis, √2·e from the centroid.
    EXPECT_NEAR(l60[kValVG], std::sqrt(2.0) * l60[kValYG], 1e-6);
}

TEST_F(Tabelle, RolledIsAgreeWithTheMakersTables) {
    const auto& ipe = profilo("IPE 300").Valori;
    EXPECT_NEAR(ipe[kValArea], 53.81, 0.01);
    EXPECT_NEAR(ipe[kValIx] / 8356, 1, 0.005);
    EXPECT_NEAR(ipe[kValIy] / 603.8, 1, 0.005);
    EXPECT_NEAR(ipe[kValYG], 7.5, 1e-6);
    EXPECT_NEAR(ipe[kValXG], 15, 1e-6);
    EXPECT_EQ(ipe[kValI1], ipe[kValIx]);
    EXPECT_EQ(ipe[kValI2], ipe[kValIy]);
    const auto& heb = profilo("HEB 200").Valori;  // makers: 78.08 cm², 5696 cm⁴, 2003 cm⁴
    EXPECT_NEAR(heb[kValArea] / 78.08, 1, 0.005);
    EXPECT_NEAR(heb[kValIx] / 5696, 1, 0.005);
    EXPECT_NEAR(heb[kValIy] / 2003, 1, 0.005);
    const auto& ipn = profilo("IPN 200").Valori;  // makers: 33.4 cm², 2140 cm⁴, 117 cm⁴
    EXPECT_NEAR(ipn[kValArea] / 33.4, 1, 0.01);
    EXPECT_NEAR(ipn[kValIx] / 2140, 1, 0.01);
    EXPECT_NEAR(ipn[kValIy] / 117, 1, 0.02);
    const auto& upn = profilo("UPN 200").Valori;  // makers: 32.2 cm², 1910 cm⁴, 148 cm⁴, e 2.01
    EXPECT_NEAR(upn[kValArea] / 32.2, 1, 0.01);
    EXPECT_NEAR(upn[kValIx] / 1910, 1, 0.01);
    EXPECT_NEAR(upn[kValIy] / 148, 1, 0.02);
    EXPECT_NEAR(upn[kValYG], 2.01, 0.02);
    EXPECT_NEAR(upn[kValXG], 10, 1e-6);
}

TEST(TabelleOmega, OmegaIsOneOverTheEnCurvesChi) {
    const double alfa[4] = {0.21, 0.34, 0.49, 0.76};
    const struct {
        const char* file;
        double fy;
    } gradi[3] = {{"Lam36.acc", 2350}, {"Lam43.acc", 2750}, {"Lam51.acc", 3550}};
    for (const auto& g : gradi) {
        std::string errore;
        const double l1 = kPi * std::sqrt(2100000 / g.fy);
        for (int c = 0; c < 4; ++c)
            for (int l = 1; l <= 209; l += 4) {
                const auto w = CercaOmega(kDati / g.file, static_cast<char>('A' + c), l, errore);
                ASSERT_TRUE(w) << g.file << " " << l;
                EXPECT_NEAR(*w, 1 / chi_en(l / l1, alfa[c]), 1e-4) << g.file << " " << l;
                if (l / l1 <= 0.2) {
                    EXPECT_EQ(*w, 1.0);
                }
            }
        EXPECT_FALSE(CercaOmega(kDati / g.file, 'C', 210, errore));
        EXPECT_FALSE(CercaOmega(kDati / g.file, 'E', 100, errore));
        EXPECT_TRUE(errore.empty());
    }
    std::string errore;
    EXPECT_NEAR(*CercaOmega(kDati / "Lam36.acc", 'C', 100, errore), 1.9870, 5e-5);
    EXPECT_NEAR(*CercaOmega(kDati / "Lam43.acc", 'C', 100, errore), 2.1864, 5e-5);
    EXPECT_NEAR(*CercaOmega(kDati / "Lam51.acc", 'C', 100, errore), 2.5964, 5e-5);
    EXPECT_NEAR(*CercaOmega(kDati / "Lam36.acc", 'C', 209, errore), 6.1383, 5e-5);
    EXPECT_EQ(*CercaOmega(kDati / "Lam36.acc", 'C', 18, errore), 1.0);  // λ̄ 0.19
}

TEST(TabelleOmega, CritHoldsTheFourCurvesEveryTenth) {
    std::string errore;
    const auto crit = LeggiCrit(kDati / kFileCritAcciaio, errore);
    ASSERT_EQ(crit.size(), 51u) << errore;
    const double alfa[4] = {0.21, 0.34, 0.49, 0.76};
    for (std::size_t i = 0; i < crit.size(); ++i) {
        EXPECT_FLOAT_EQ(crit[i].LambdaRel, static_cast<float>(i / 10.0));
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(crit[i].Chi[c], chi_en(i / 10.0, alfa[c]), 1e-6);
    }
    // EN 1993-1-1 Table 6.x values at λ̄ 1.0.
    EXPECT_NEAR(crit[10].Chi[1], 0.5970, 5e-5);
    EXPECT_NEAR(crit[10].Chi[2], 0.5399, 5e-5);
    EXPECT_EQ(crit[0].Chi[0], 1.0f);
    EXPECT_EQ(crit[2].Chi[3], 1.0f);
}

// A name with a character beyond ASCII ("ø" is two bytes in our text) is found by the name the
// list shows: names compare as twelve characters, not twelve bytes.
TEST(TabelleProfili, ANameBeyondAsciiIsFoundByItsCharacters) {
    const fs::path file = testing::temp_root() / "Profili.acc";
    {
        std::string byte;
        for (const char* nome : {"L 60x6", "L 50x5 \u00F8x", "L \u00E0\u00E8\u00EC\u00F2\u00F9\u00E9\u00F8\u00E7\u00B0\u00B2\u00B3"}) {
            rt::RecordWriter w(kRecordProfilo);
            w.text(nome, 12);
            for (int v = 0; v < kNumValoriProfilo; ++v) w.f64(v + 1);
            byte += w.bytes();
        }
        std::ofstream(file, std::ios::binary) << byte;
    }
    const TabellaProfiliAcciaio t = LeggiProfiliAcciaio(file);
    ASSERT_TRUE(t.Errore.empty()) << t.Errore;
    const auto nomi = ElencoProfili(t, 'L', 'L');
    ASSERT_EQ(nomi.size(), 3u);
    for (std::size_t i = 0; i < nomi.size(); ++i) {
        EXPECT_EQ(CercaProfilo(t, nomi[i]), &t.Profili[i]) << nomi[i];
        EXPECT_EQ(CercaProfilo(t, rt::trim(nomi[i])), &t.Profili[i]) << "as the window trims it: " << nomi[i];
    }
    EXPECT_EQ(CercaProfilo(t, "L 50x5 \u00F8"), nullptr) << "a shorter name is another name";
}

TEST(TabelleOmega, AMissingOrCutFileGivesNoValuesAndNamesItself) {
    const fs::path d = testing::temp_root() / "tabelle";
    fs::create_directories(d);
    std::string errore;
    EXPECT_FALSE(CercaOmega(d / "Lam36.acc", 'C', 100, errore));
    EXPECT_NE(errore.find("Lam36.acc"), std::string::npos) << errore;
    const std::string lam = rt::read_file(kDati / "Lam36.acc");
    for (const auto& [nome, byte] : std::vector<std::pair<std::string, std::string>>{
             {"Lam36.acc", lam.substr(0, lam.size() - 3)}, {"Crit.acc", std::string(19, 'x')}, {"Profili.acc", std::string(171, ' ')}}) {
        std::ofstream(d / nome, std::ios::binary) << byte;
    }
    errore.clear();
    EXPECT_FALSE(CercaOmega(d / "Lam36.acc", 'C', 100, errore));
    EXPECT_NE(errore.find("Lam36.acc"), std::string::npos);
    errore.clear();
    EXPECT_TRUE(LeggiCrit(d / "Crit.acc", errore).empty());
    EXPECT_NE(errore.find("Crit.acc"), std::string::npos);
    const auto p = LeggiProfiliAcciaio(d / "Profili.acc");
    EXPECT_TRUE(p.Profili.empty());
    EXPECT_NE(p.Errore.find("Profili.acc"), std::string::npos);
}

}  // namespace
}  // namespace dunor
