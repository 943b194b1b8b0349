#include "common/util/campi_caselle.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "runtime/errors.h"

namespace dunor {
namespace {

// Three boxes: two values and, in the middle, a count the record keeps as a whole number.
struct Record {
    double a = 1;
    int conteggio = 2;
    double b = 3;
};
constexpr auto kCampi = TabellaCampi<Record, 3>(&Record::a, nullptr, &Record::b);

// The table is whole at compile time: box i is the member listed at i.
static_assert(kCampi[0] == &Record::a && kCampi[1] == nullptr && kCampi[2] == &Record::b);

// A table of three boxes takes three entries, each a double of the record or nullptr: one short,
// one too many or the count's int member is refused when it is compiled.
template <class... Campi>
concept TabellaDiTre = requires(Campi... c) { TabellaCampi<Record, 3>(c...); };
using Doppio = double Record::*;
static_assert(TabellaDiTre<Doppio, std::nullptr_t, Doppio>);
static_assert(!TabellaDiTre<Doppio, Doppio>);
static_assert(!TabellaDiTre<Doppio, std::nullptr_t, Doppio, Doppio>);
static_assert(!TabellaDiTre<Doppio, int Record::*, Doppio>);

int numero_errore(auto&& accesso) {
    try {
        accesso();
    } catch (const rt::Error& e) {
        return e.number();
    }
    return 0;
}

TEST(CampiCaselle, OgniCasellaLaSuaVariabile) {
    Record r;
    ValoreDellaCasella(kCampi, r, 2) = 7;
    EXPECT_EQ(r.b, 7);
    EXPECT_EQ(CampoDellaCasella(kCampi, r, 0), &r.a);
    EXPECT_EQ(CampoDellaCasella(kCampi, r, 1), nullptr);
    const Record& c = r;
    EXPECT_EQ(ValoreDellaCasella(kCampi, c, 0), 1);
    EXPECT_EQ(CampoDellaCasella(kCampi, c, 2), &r.b);
}

// A box number outside the table is refused with error 9, never read past the table's end; a box
// that feeds no value has no reference to give.
TEST(CampiCaselle, CaselleFuoriDallaTabella) {
    Record r;
    const Record& c = r;
    for (int i : {-1, 3, 1000}) {
        EXPECT_EQ(numero_errore([&] { CampoDellaCasella(kCampi, r, i); }), rt::kSubscript) << i;
        EXPECT_EQ(numero_errore([&] { CampoDellaCasella(kCampi, c, i); }), rt::kSubscript) << i;
        EXPECT_EQ(numero_errore([&] { ValoreDellaCasella(kCampi, r, i); }), rt::kSubscript) << i;
    }
    EXPECT_EQ(numero_errore([&] { ValoreDellaCasella(kCampi, r, 1); }), rt::kSubscript);
    EXPECT_EQ(numero_errore([&] { ValoreDellaCasella(kCampi, c, 1); }), rt::kSubscript);
    EXPECT_EQ(r.conteggio, 2);
}

}  // namespace
}  // namespace dunor
