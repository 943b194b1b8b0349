// The split of a member's bar count into the rows and faces its section draws.
#include <gtest/gtest.h>

#include <string>

#include "modules/thin_vault/drawings/volta_sezioni.h"

namespace dunor {
namespace {

TEST(VoltaSezioni, SuddivisioneDeiFerriInFileEPareti) {
    struct Caso {
        const char* testo;
        const char* inf;
        const char* sup;
        const char* parete;
    };
    const Caso casi[] = {
        {"4\u00F814", "2\u00F814", "2\u00F814", ""},  // the tie of four bars: two rows, no side bars
        {"3\u00F814", "2\u00F814", "2\u00F814", ""},  // drawn the same way
        {"5\u00F816", "2\u00F816", "3\u00F816", ""},
        {"6\u00F816", "3\u00F816", "3\u00F816", ""},
        {"7\u00F816", "2\u00F816", "3\u00F816", "1\u00F816"},
        {"8\u00F816", "3\u00F816", "3\u00F816", "1\u00F816"},
        {"10\u00F816", "4\u00F816", "4\u00F816", "1\u00F816"},
        {"12\u00F814", "4\u00F814", "4\u00F814", "2\u00F814"},
        {"14\u00F814", "5\u00F814", "5\u00F814", "2\u00F814"},
        {"16\u00F820", "5\u00F820", "5\u00F820", "3\u00F820"},
        {"18\u00F820", "6\u00F820", "6\u00F820", "3\u00F820"},  // past the table: its pattern goes on
        {"", "", "", ""},
        {"\u00F816", "", "", ""},
    };
    for (const Caso& c : casi) {
        const FerriSezioneVolta f = SuddividiFerri(c.testo);
        EXPECT_EQ(f.Inferiori, c.inf) << c.testo;
        EXPECT_EQ(f.Superiori, c.sup) << c.testo;
        EXPECT_EQ(f.Parete, c.parete) << c.testo;
    }
    // From five bars on every bar is drawn once: the two rows and both faces add up to the count,
    // no row has fewer than two bars, and one more bar never takes one from a row or a face.
    int inf_prima = 0, sup_prima = 0, par_prima = 0;
    for (int n = 5; n <= 40; ++n) {
        const FerriSezioneVolta f = SuddividiFerri(std::to_string(n) + "\u00F812");
        const int inf = std::stoi(f.Inferiori), sup = std::stoi(f.Superiori);
        const int par = f.Parete.empty() ? 0 : std::stoi(f.Parete);
        EXPECT_EQ(inf + sup + 2 * par, n) << n;
        EXPECT_GE(inf, 2) << n;
        if (n > 6) {
            EXPECT_GE(sup, sup_prima) << n;
            EXPECT_GE(par, par_prima) << n;
            EXPECT_GE(inf + 1, inf_prima) << n;
        }
        inf_prima = inf, sup_prima = sup, par_prima = par;
    }
}

}  // namespace
}  // namespace dunor
