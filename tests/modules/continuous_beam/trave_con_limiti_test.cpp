// The beam's spans and cantilevers within the span grid's bound: a project that holds a longer
// one is refused by the input check and by the run, before a table of one value per
// centimetre of the beam is laid out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "modules/continuous_beam/analysis/trave_con_file.h"
#include "modules/continuous_beam/analysis/trave_con_input.h"
#include "modules/continuous_beam/analysis/trave_con_validazione.h"
#include "runtime/numbers.h"
#include "runtime/text_file.h"
#include "tests/modules/continuous_beam/trave_analisi_prova.h"
#include "tests/modules/continuous_beam/trave_prova.h"

namespace dunor {
namespace {

std::string OltreLuceMassima(const std::string& nome, double v) {
    return nome + "=" + rt::number_text(v) + ": Valore non ammesso.\r\nValore massimo: " +
           rt::number_text(kMaxLunghezzaCella);
}

// Projects with a span of 10^8 and 3·10^9 cm: the span named with the grid's largest length,
// on the grid's tab, before the depth question. Fault pinned: the run took 22 s and 3.9 GB for
// the first and cast the second's length to a whole number beyond its range.
TEST(LimitiTrave, ProgettiConLuceFuoriMisuraRifiutati) {
    for (const auto& [file, luce] : {std::pair{"trave-luce-1e8.trc", 1e8}, std::pair{"trave-luce-3e9.trc", 3e9}}) {
        rt::TextFileReader f(std::filesystem::path(DUNOR_FIXTURES_DIR) / "continuous_beam" / file);
        f.read_line();
        const DatiTrave d = LeggiCorpoTrave(f);
        const auto campata = std::find(d.LuceCampata.begin(), d.LuceCampata.end(), luce) - d.LuceCampata.begin();
        ASSERT_LT(campata, static_cast<std::ptrdiff_t>(d.LuceCampata.size())) << file;
        const std::string atteso = OltreLuceMassima(NomeLuceCampata(d, static_cast<int>(campata)), luce);
        const EsitoVerifica e = VerificaBaseValori(d, true);
        EXPECT_FALSE(e.ok) << file;
        EXPECT_EQ(e.messaggio, atteso);
        EXPECT_EQ(e.scheda, 1);
        EXPECT_FALSE(e.valore_nullo);
        test::PreparaMateriali();
        const RisultatiTrave r = test::AnalizzaTrave(d, test::Opzioni());
        EXPECT_FALSE(r.Riuscito);
        EXPECT_EQ(r.Messaggio, atteso);
    }
}

// Each span and cantilever as long as the grid takes passes the check and the run ends with its
// results or its own message; half a centimetre more is refused with the member named.
TEST(LimitiTrave, OgniLuceAppenaDentroEAppenaFuori) {
    const struct {
        int campata;
        const char* nome;
    } casi[] = {{0, "Luce sbalzo sinistro"}, {2, "Luce campata 2"}, {3, "Luce sbalzo destro"}};
    test::PreparaMateriali();
    for (const auto& c : casi)
        for (const double luce : {kMaxLunghezzaCella, kMaxLunghezzaCella + 0.5}) {
            DatiTrave d = testing::TraveSemplice(2, 500);
            d.LuceCampata[c.campata] = luce;
            ASSERT_EQ(NomeLuceCampata(d, c.campata), c.nome);
            const EsitoVerifica e = VerificaBaseValori(d, true);
            const RisultatiTrave r = test::AnalizzaTrave(d, test::Opzioni());
            if (luce <= kMaxLunghezzaCella) {
                EXPECT_TRUE(e.ok) << c.nome << ": " << e.messaggio;
                EXPECT_EQ(r.Messaggio.empty(), r.Riuscito) << c.nome << ": " << r.Messaggio;
                continue;
            }
            EXPECT_FALSE(e.ok) << c.nome;
            EXPECT_EQ(e.messaggio, OltreLuceMassima(c.nome, luce));
            EXPECT_EQ(r.Messaggio, OltreLuceMassima(c.nome, luce));
        }
}

}  // namespace
}  // namespace dunor
