// The truss boxes' rules: text to number, the keys, Enter's cycle and the check of each kind
// with its message and focused box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "modules/steel_elements/analysis/traliccio_input.h"

namespace dunor {
namespace {

TEST(TralicciInput, TextToNumberWithEitherSeparator) {
    struct Caso {
        const char* testo;
        double valore;
    };
    const double inf = INFINITY;
    for (const Caso& c : {Caso{"152.5", 152.5}, Caso{"152,5", 152.5}, Caso{" 80 ", 80}, Caso{"", 0}, Caso{",", 0},
                          Caso{"-", 0}, Caso{"abc", 0}, Caso{"-1000", -1000}, Caso{"12cm", 12}, Caso{"1e400", inf},
                          Caso{"-1e400", -inf}})
        EXPECT_EQ(ValoreTestoTraliccio(c.testo), c.valore) << c.testo;
}

TEST(TralicciInput, KeysAndTheEnterCycle) {
    struct Caso {
        int tipo, casella, tasto;
        const char* testo;
        char sep;
        int atteso;
    };
    for (const Caso& c : {
             Caso{kShed, 2, '5', "", ',', '5'}, Caso{kShed, 2, 8, "15", ',', 8},
             // A point or a comma gives the user's separator, once.
             Caso{kShed, 2, '.', "152", ',', ','}, Caso{kShed, 2, '.', "152", '.', '.'}, Caso{kShed, 2, ',', "152", '.', '.'},
             Caso{kShed, 2, '.', "15,2", ',', 0}, Caso{kShed, 2, ',', "15.2", '.', 0},
             // The minus only in the node load, once.
             Caso{kShed, 3, '-', "", ',', 0}, Caso{kShed, 5, '-', "", ',', '-'}, Caso{kShed, 5, '-', "-10", ',', 0},
             Caso{kNeville, 3, '-', "", '.', '-'}, Caso{kNeville, 1, '-', "", '.', 0}, Caso{kInglese, 5, '-', "", '.', '-'},
             Caso{kInglese, 4, '-', "", '.', 0}, Caso{kCapriata, 3, '-', "", '.', '-'},
             // Letters and everything else are refused.
             Caso{kMohnie, 1, 'a', "", ',', 0}, Caso{kMohnie, 1, ' ', "", ',', 0}, Caso{kMohnie, 1, '+', "", ',', 0}}) {
        EXPECT_EQ(TastoTraliccio(c.tipo, c.casella, c.tasto, c.testo, "", c.sep), c.atteso)
            << c.tipo << " box " << c.casella << " key " << c.tasto << " text " << c.testo;
    }
    // A selected separator is replaced by the one typed.
    EXPECT_EQ(TastoTraliccio(kShed, 2, '.', "15,2", ",", ','), ',');

    for (int tipo = 0; tipo < kNumTipiTrave; ++tipo) {
        const int n = kCaselleTipo[tipo];
        for (int i = 1; i < n; ++i) EXPECT_EQ(CasellaDopoInvio(tipo, i), i + 1);
        EXPECT_EQ(CasellaDopoInvio(tipo, n), 1) << "from the last box to box 1";
    }
}

// A record whose boxes of kind `tipo` hold these values.
DatiElemAcc con(int tipo, std::vector<double> v) {
    DatiElemAcc d;
    for (std::size_t i = 0; i < v.size(); ++i)
        ValoreDellaCasella(kCampiTraliccio, d, kPrimaCasella[tipo] + static_cast<int>(i)) = v[i];
    return d;
}

TEST(TralicciInput, TheCheckOfEachKindWithItsMessageAndBox) {
    struct Caso {
        int tipo;
        std::vector<double> v;
        int casella;
        const char* messaggio;
    };
    const char* no = kValoreNonAmmesso;
    const char* pari = kValoreNonPari;
    const double inf = INFINITY;
    const char* lungo = "Valore del campo dati non ammesso (max 6000 cm).";
    const char* pesante = "Valore del campo dati non ammesso (max 850000 kg, in valore assoluto).";
    for (const Caso& c : std::vector<Caso>{
             // Shed: n, d, the heights; one height 0 is a triangular end panel; P any sign.
             {kShed, {4, 150, 80, 160, 1000}, 0, ""},
             {kShed, {4, 150, 0, 160, -1000}, 0, ""},
             {kShed, {4, 150, 80, 0, 0}, 0, ""},
             {kShed, {0, 150, 80, 160, 1000}, 1, no},
             {kShed, {0, 0, 0, 0, 1000}, 1, no},
             {kShed, {4, 0, 80, 160, 1000}, 2, no},
             {kShed, {4, -5, 80, 160, 1000}, 2, no},
             {kShed, {4, 150, 0, 0, 1000}, 4, no},
             {kShed, {4, 150, -50, -10, 1000}, 4, no},
             // A negative height is neither layout of the solver.
             {kShed, {4, 150, -50, 100, 1000}, 3, no},
             {kShed, {4, 150, 100, -50, 1000}, 4, no},
             // Fractional, enormous or unreadable counts.
             {kShed, {2.5, 150, 80, 160, 1000}, 1, no},
             {kShed, {201, 150, 80, 160, 1000}, 1, no},
             {kShed, {200, 150, 80, 160, 1000}, 0, ""},
             {kShed, {1e8, 150, 80, 160, 1000}, 1, no},
             {kShed, {4, inf, 80, 160, 1000}, 2, no},
             {kShed, {4, 150, 80, 160, inf}, 5, no},
             // Neville.
             {kNeville, {3, 200, 1000}, 0, ""},
             {kNeville, {1, 200, 0}, 0, ""},
             {kNeville, {0, 200, 1000}, 1, no},
             {kNeville, {3, 0, 1000}, 2, no},
             // Mohniè and English: n even, n < 1 first.
             {kMohnie, {4, 150, 1000}, 0, ""},
             {kMohnie, {3, 150, 1000}, 1, pari},
             {kMohnie, {0, 150, 1000}, 1, no},
             {kMohnie, {4, 0, 1000}, 2, no},
             {kMohnie, {3.5, 150, 1000}, 1, no},
             {kInglese, {4, 150, 80, 200, 1000}, 0, ""},
             {kInglese, {4, 150, 0, 200, 1000}, 0, ""},
             {kInglese, {2, 150, 300, 200, 1000}, 0, ""},
             {kInglese, {3, 150, 80, 200, 1000}, 1, pari},
             {kInglese, {0, 150, 80, 200, 1000}, 1, no},
             {kInglese, {4, 0, 80, 200, 1000}, 2, no},
             {kInglese, {4, 150, -1, 200, 1000}, 3, no},
             {kInglese, {4, 150, 80, 0, 1000}, 4, no},
             // Simple truss: no count.
             {kCapriata, {1000, 300, 500}, 0, ""},
             {kCapriata, {0, 300, 500}, 1, no},
             {kCapriata, {1000, 0, 500}, 2, no},
             {kCapriata, {1000, 300, -inf}, 3, no},
             // The bounds the profiles carry: 6000 cm a member (a panel, a height, half the
             // simple truss's span, and then any member of the figure), 850000 kg a node load
             // either way; the shed of four panels of 10^12 cm.
             {kShed, {4, 1e12, 80, 160, 1000}, 2, lungo},
             {kShed, {200, 4200, 4200, 4200, -850000}, 0, ""},
             // Diagonals √(4300² + 4300²) = 6081 cm, the first one member 3.
             {kShed, {4, 4300, 4300, 4300, 1000}, 2, "Valore del campo dati non ammesso: l'asta 3 \xC3\xA8 lunga 6081 cm (max 6000 cm)."},
             // One panel of 6000 between heights 80 and 160: the diagonal (0, 80)-(6000, 0),
             // member 3, and the top chord are both √(6000² + 80²) = 6000.53.
             {kShed, {1, 6000, 80, 160, 1000}, 2, "Valore del campo dati non ammesso: l'asta 3 \xC3\xA8 lunga 6001 cm (max 6000 cm)."},
             {kShed, {4, 6000.01, 80, 160, 1000}, 2, lungo},
             {kShed, {4, 150, 6000.5, 160, 1000}, 3, lungo},
             {kShed, {4, 150, 0, 6001, 1000}, 4, lungo},
             {kShed, {4, 150, 80, 160, 850000.5}, 5, pesante},
             {kNeville, {200, 6000, 850000}, 0, ""},
             {kNeville, {3, 6001, 1000}, 2, lungo},
             {kNeville, {3, 200, -850001}, 3, pesante},
             // Mohniè: the diagonal, member 3, is d √2: 4242 √2 = 5999.1, 4250 √2 = 6010.4.
             {kMohnie, {200, 4242, -850000}, 0, ""},
             {kMohnie, {2, 4250, 1000}, 2, "Valore del campo dati non ammesso: l'asta 3 \xC3\xA8 lunga 6010 cm (max 6000 cm)."},
             {kMohnie, {4, 6001, 1000}, 2, lungo},
             {kMohnie, {4, 150, 850001}, 3, pesante},
             {kInglese, {200, 4200, 4200, 4200, 850000}, 0, ""},
             {kInglese, {4, 6001, 80, 200, 1000}, 2, lungo},
             {kInglese, {4, 150, 6001, 200, 1000}, 3, lungo},
             {kInglese, {4, 150, 80, 6001, 1000}, 4, lungo},
             {kInglese, {4, 150, 80, 200, -850001}, 5, pesante},
             {kCapriata, {12000, 6000, -850000}, 0, ""},
             {kCapriata, {12001, 300, 500}, 1, "Valore del campo dati non ammesso (max 12000 cm)."},
             {kCapriata, {1000, 6001, 500}, 2, lungo},
             {kCapriata, {1000, 300, 850001}, 3, pesante},
         }) {
        const EsitoTraliccio e = ControllaDatiTraliccio(c.tipo, con(c.tipo, c.v));
        std::string caso = "kind " + std::to_string(c.tipo) + ":";
        for (double x : c.v) caso += " " + std::to_string(x);
        EXPECT_EQ(e.Casella, c.casella) << caso;
        EXPECT_EQ(e.Messaggio, c.messaggio) << caso;
        EXPECT_EQ(e.valido(), c.casella == 0) << caso;
    }
}

// The bounds stand where the shipped table of profiles still carries them, read here from its
// bytes (172-byte records, the name then twenty doubles: area at 4, radii of gyration at 12 and
// 13): a member of 6000 cm keeps a slenderness of 250 with the largest radius, a node load of
// 850000 kg the largest area at the highest allowable stress (Fe 510, 2400 kg/cm²).
TEST(TralicciInput, TheBoundsAreWithinTheTableOfProfiles) {
    std::ifstream f(std::filesystem::path(DUNOR_DATA_DIR) / "Profili.acc", std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(b.empty());
    ASSERT_EQ(b.size() % 172, 0u);
    double area = 0, raggio = 0;
    for (std::size_t q = 0; q < b.size(); q += 172) {
        double v[20];
        std::memcpy(v, b.data() + q + 12, sizeof v);
        area = std::max(area, v[4]);
        raggio = std::max({raggio, v[12], v[13]});
    }
    EXPECT_LE(kLunghezzaMaxTraliccio, 250 * raggio);
    EXPECT_GT(kLunghezzaMaxTraliccio, 0.9 * 250 * raggio);
    EXPECT_LE(kCaricoMaxTraliccio, area * 2400);
    EXPECT_GT(kCaricoMaxTraliccio, 0.9 * area * 2400);
}

}  // namespace
}  // namespace dunor
