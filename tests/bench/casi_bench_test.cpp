// The benches' shared cases run once as the benches run them, each checked to design: the
// columns' 20-storey stack (the design, and the window's run with its automatic bars), the
// retaining wall by both methods, the inclined-slab stair.
#include <gtest/gtest.h>

#include "bench/muro_bench.h"
#include "bench/pilastri_bench.h"
#include "bench/pilastri_finestra_bench.h"
#include "bench/scala_bench.h"
#include "modules/retaining_wall/analysis/muro_analisi.h"
#include "modules/stair_slab/analysis/scala_analisi.h"

namespace dunor {
namespace {

TEST(CasiBench, PilastrataDiVentiPianiProgettata) {
    const DatiPilastri d = bench::Pilastrata20();
    DatiMateriali base;
    base.TipoAcciaio = "B450C";
    const MaterialiCalcolo m = CalcolaMateriali(ValoriMaterialiModulo(d, base));
    const StatoPilastrata s = ProgettoPilastrata(d, m, {});
    EXPECT_TRUE(s.Riuscito) << s.Messaggio;
    EXPECT_EQ(s.NumPiani, 20);
}

TEST(CasiBench, PilastrataDiVentiPianiDellaFinestraArmata) {
    const bench::PilastrataFinestra20 p("dunor_prova_bench_pilastri");
    EXPECT_EQ(p.errore, "");
}

TEST(CasiBench, MuroPerEntrambiIMetodi) {
    for (int metodo : {0, 1}) {
        const DatiMuro d = bench::MuroMensolaCompleto(metodo);
        const RisultatiMuro r = AnalizzaMuro(d, bench::MaterialiMuroCompleto(d), OpzioniMuro{});
        EXPECT_TRUE(r.Riuscito) << metodo << ": " << r.Messaggio;
    }
}

TEST(CasiBench, ScalaAlleggeritaSismica) {
    const RisultatiScala r = AnalizzaScala(bench::ScalaAlleggeritaSismica(), bench::MaterialiScala(), OpzioniScala{});
    EXPECT_TRUE(r.Riuscito) << r.Messaggio;
}

}  // namespace
}  // namespace dunor
