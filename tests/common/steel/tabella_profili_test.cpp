// The shipped profile table read back through the shared reader against the catalogue's own
// rows (read here from the CSV files, not through the catalogue's code), the reader's family
// list and look-up over a small table written here, and the three grades.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/steel/gradi_acciaio.h"
#include "common/steel/tabella_profili.h"
#include "runtime/files.h"
#include "runtime/records.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;
const fs::path kDati = DUNOR_DATA_DIR;

struct Riga {
    std::string nome;
    std::vector<double> v;  // the columns after the caption
};

// The rows of a catalogue table: the caption with " x " written "x" (as the table names them),
// then its numbers.
std::vector<Riga> righe_csv(const std::string& file) {
    std::ifstream f(kDati / "profili" / file);
    std::vector<Riga> righe;
    std::string r;
    std::getline(f, r);
    while (std::getline(f, r)) {
        if (!r.empty() && r.back() == '\r') r.pop_back();
        if (r.empty()) continue;
        std::stringstream s(r);
        std::string voce, nome, x;
        std::getline(s, voce, ',');
        std::getline(s, nome, ',');
        for (std::size_t p; (p = nome.find(" x ")) != std::string::npos;) nome.replace(p, 3, "x");
        Riga riga{nome, {}};
        while (std::getline(s, x, ',')) riga.v.push_back(std::stod(x));
        righe.push_back(riga);
    }
    return righe;
}

// The numbers of an angle's name "L 20x30x4" [mm → cm].
std::vector<double> misure_nome(const std::string& nome) {
    std::vector<double> m;
    std::stringstream s(nome.substr(2));
    std::string x;
    while (std::getline(s, x, 'x')) m.push_back(std::stod(x) / 10);
    return m;
}

TEST(TabellaProfili, RecordsMatchTheCatalogueRowsWithTheirRootRadius) {
    const TabellaProfiliAcciaio t = LeggiProfiliAcciaio(kDati / kFileProfiliAcciaio);
    ASSERT_TRUE(t.Errore.empty()) << t.Errore;
    // The catalogue's values are single precision.
    constexpr double kTol = 1e-6;
    const auto confronta = [&](const std::string& nome, double h, double b, double tw, double tf, double r) {
        const RecordProfiloAcciaio* p = CercaProfilo(t, nome);
        ASSERT_NE(p, nullptr) << nome;
        EXPECT_NEAR(p->Valori[kValH], h, kTol) << nome;
        EXPECT_NEAR(p->Valori[kValB], b, kTol) << nome;
        EXPECT_NEAR(p->Valori[kValTw], tw, kTol) << nome;
        EXPECT_NEAR(p->Valori[kValTf], tf, kTol) << nome;
        EXPECT_NEAR(p->Valori[kValRaggio], r, kTol) << nome;
    };
    // First, middle and last row of each family.
    const auto campione = [](const std::vector<Riga>& r) {
        return std::vector<Riga>{r.front(), r[r.size() / 2], r.back()};
    };
    // h, b, tw, tf, r as the columns stand.
    for (const char* file : {"ipe.csv", "hea.csv", "heb.csv", "hem.csv"})
        for (const Riga& r : campione(righe_csv(file))) confronta(r.nome, r.v[0], r.v[1], r.v[2], r.v[3], r.v[4]);
    // IPN: its outline takes the web thickness as its root radius.
    for (const Riga& r : campione(righe_csv("ipn.csv"))) confronta(r.nome, r.v[0], r.v[1], r.v[2], r.v[3], r.v[2]);
    // UAP: h, b, tf, tw, r1.
    for (const Riga& r : campione(righe_csv("uap.csv"))) confronta(r.nome, r.v[0], r.v[1], r.v[3], r.v[2], r.v[4]);
    // Angles: the legs and the thickness from the name, the long leg as h; r1 the root.
    for (const char* file : {"l_uguali.csv", "l_disuguali.csv"})
        for (const Riga& r : campione(righe_csv(file))) {
            const auto m = misure_nome(r.nome);
            const double h = m.size() == 2 ? m[0] : std::max(m[0], m[1]);
            const double b = m.size() == 2 ? m[0] : std::min(m[0], m[1]);
            confronta(r.nome, h, b, m.back(), m.back(), r.v[0]);
        }
    // The joint's own profiles.
    confronta("IPE 200", 20, 10, 0.56, 0.85, 1.2);
    confronta("HEA 200", 19, 20, 0.65, 1.0, 1.8);
}

void scrivi_tabella(const fs::path& file, const std::vector<std::string>& nomi) {
    std::string byte;
    for (std::size_t i = 0; i < nomi.size(); ++i) {
        rt::RecordWriter w(kRecordProfilo);
        w.text(nomi[i], 12);
        for (int k = 0; k < kNumValoriProfilo; ++k) w.f64(static_cast<double>(i + 1) * 100 + k);
        byte += w.bytes();
    }
    std::ofstream(file, std::ios::binary) << byte;
}

TEST(TabellaProfili, FamiliesInFileOrderLookUpByNameAndBrokenFiles) {
    const fs::path p = testing::temp_root() / "Profili.acc";
    scrivi_tabella(p, {"HEA 100", "IPE 80", "L 20x3", "X 1", "IPE 80"});
    const TabellaProfiliAcciaio t = LeggiProfiliAcciaio(p);
    ASSERT_TRUE(t.Errore.empty());
    ASSERT_EQ(t.Profili.size(), 5u);
    EXPECT_EQ(ElencoProfili(t, 'H', 'H'), (std::vector<std::string>{"HEA 100     "}));
    EXPECT_EQ(ElencoProfili(t, 'I', 'L'), (std::vector<std::string>{"IPE 80      ", "L 20x3      ", "IPE 80      "}));
    // The first of two equal names; a record of no family is still found by name.
    ASSERT_NE(CercaProfilo(t, "IPE 80"), nullptr);
    EXPECT_EQ(CercaProfilo(t, "IPE 80")->Valori[kValH], 200);
    EXPECT_EQ(CercaProfilo(t, "X 1")->Valori[kValRaggio], 419);
    EXPECT_EQ(CercaProfilo(t, "ipe 80"), nullptr);

    // A record cut short, or no file: no profiles and the message naming the file.
    std::string byte = rt::read_file(p);
    std::ofstream(p, std::ios::binary | std::ios::trunc) << byte.substr(0, byte.size() - 1);
    for (const fs::path& f : {p, testing::temp_root() / "manca.acc"}) {
        const TabellaProfiliAcciaio b = LeggiProfiliAcciaio(f);
        EXPECT_TRUE(b.Profili.empty());
        EXPECT_NE(b.Errore.find(f.filename().string()), std::string::npos) << b.Errore;
    }
}

// A record whose stored numbers are no finite size of at least 0 (a damaged file) refuses the
// whole table, as one cut short, with the file's name, the record's number and its name; zeros
// (the unused slots) are sizes.
TEST(TabellaProfili, ADamagedRecordRefusesTheTable) {
    const fs::path p = testing::temp_root() / "Profili.acc";
    struct Caso {
        int valore;
        double x;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    for (const Caso& k : {Caso{kValXG, nan}, Caso{kValRaggio, nan}, Caso{kValH, inf}, Caso{kValArea, -inf},
                          Caso{kValB, -1}, Caso{kValIMin, -1e-9}}) {
        SCOPED_TRACE(std::to_string(k.valore) + " " + std::to_string(k.x));
        scrivi_tabella(p, {"L 20x3", "HEA 200", "IPE 80"});
        std::string byte = rt::read_file(p);
        const std::size_t dove = kRecordProfilo + 12 + 8 * static_cast<std::size_t>(k.valore);
        std::memcpy(byte.data() + dove, &k.x, 8);
        std::ofstream(p, std::ios::binary | std::ios::trunc) << byte;
        const TabellaProfiliAcciaio t = LeggiProfiliAcciaio(p);
        EXPECT_TRUE(t.Profili.empty());
        EXPECT_EQ(CercaProfilo(t, "HEA 200"), nullptr);
        EXPECT_TRUE(ElencoProfili(t, 'H', 'I').empty());
        EXPECT_EQ(t.Errore, "Il file Profili.acc contiene dati non validi nel record 2 (\"HEA 200\"): la verifica "
                            "non può essere eseguita.");
    }
    scrivi_tabella(p, {"L 20x3", "HEA 200"});
    std::string byte = rt::read_file(p);
    const double zero = 0;
    std::memcpy(byte.data() + kRecordProfilo + 12 + 8 * 5, &zero, 8);
    std::ofstream(p, std::ios::binary | std::ios::trunc) << byte;
    const TabellaProfiliAcciaio t = LeggiProfiliAcciaio(p);
    EXPECT_TRUE(t.Errore.empty()) << t.Errore;
    EXPECT_EQ(t.Profili.size(), 2u);
}

TEST(GradiAcciaio, ThreeGradesWithTheirStresses) {
    struct Caso {
        int indice;
        const char* classe;
        double sigma, tau, fy;
        const char* omega;
    };
    // τ = σ/√3: 923.76, 1096.97, 1385.64.
    for (const Caso& c : {Caso{0, "Fe 360", 1600, 923.760, 2350, "Lam36.acc"}, Caso{1, "Fe 430", 1900, 1096.966, 2750, "Lam43.acc"},
                          Caso{2, "Fe 510", 2400, 1385.641, 3550, "Lam51.acc"}, Caso{7, "Fe 360", 1600, 923.760, 2350, "Lam36.acc"},
                          Caso{-1, "Fe 360", 1600, 923.760, 2350, "Lam36.acc"}}) {
        EXPECT_EQ(ClasseGradoAcciaio(c.indice), c.classe) << c.indice;
        EXPECT_EQ(GradoAcciaioIndice(c.indice).SigmaAmm, c.sigma);
        EXPECT_EQ(GradoAcciaioIndice(c.indice).Fy, c.fy);
        EXPECT_STREQ(GradoAcciaioIndice(c.indice).FileOmega, c.omega);
        EXPECT_NEAR(TensioneAmmTangGrado(c.indice), c.tau, 1e-3);
    }
}

}  // namespace
}  // namespace dunor
