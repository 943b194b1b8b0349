// The bill of materials' quantities of one metre of wall, against areas and lengths worked by
// hand from the outline.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/numbers.h"

#include "modules/retaining_wall/analysis/profilo_muro.h"
#include "modules/retaining_wall/analysis/quantita_muro.h"

namespace dunor {
namespace {

// 300 high, 30 thick at top and foot, foundation 200 wide and 50 deep everywhere, heel 120.
DatiMuro Semplice() {
    DatiMuro d;
    d.AltezzaMuro = 300;
    d.SpessoreTesta = d.SpessorePiede = 30;
    d.LarghezzaFondazione = 200;
    d.LarghezzaSbalzoMonte = 120;
    d.AltezzaFondValle = d.AltezzaFondCentro = d.AltezzaFondMonte = 50;
    return d;
}

TEST(QuantitaMuro, VolumeESuperficieDelMuroSemplice) {
    const DatiMuro d = Semplice();
    const RisultatiMuro r;
    // 0.0001 (300 × 60 / 2 + 200 × 100 / 2) and (50 + 50 + 300 + 300) / 100.
    EXPECT_NEAR(VolumeClsMuro(d), 1.90, 1e-12);
    EXPECT_NEAR(SuperficieCasseformeMuro(d, r), 7.00, 1e-12);
    // 95 kg of steel, 2500 kg/m³: 2.00 % and 50.00 kg/m³.
    EXPECT_NEAR(PercentualeArmaturaPeso(95, 2500, 1.90), 2.00, 1e-12);
    EXPECT_NEAR(IncidenzaArmatura(95, 1.90), 50.00, 1e-12);
    EXPECT_EQ(PercentualeArmaturaPeso(95, 2500, 0), 0);
    EXPECT_EQ(IncidenzaArmatura(95, 0), 0);
}

// Regression: the outer shelf was left out of the concrete and of the formwork. 100 long, 30 at
// the root, 20 at the end on a vertical front face: a trapezium of 2500 cm², so 2.15 m³; its
// formwork the underside 100, the end 20 and the top 100 less the 30 of stem face it covers.
TEST(QuantitaMuro, MensolaEsternaContata) {
    DatiMuro d = Semplice();
    const RisultatiMuro r;
    d.MensolaAereaEs = 1;
    d.LunghezzaMensolaEs = 100;
    d.SpessoreMensolaEsIncastro = 30;
    d.SpessoreMensolaEsEstremita = 20;
    EXPECT_NEAR(VolumeClsMuro(d), 2.15, 1e-12);
    EXPECT_NEAR(SuperficieCasseformeMuro(d, r), 7.00 + (100 + 20 + 100 - 30) / 100.0, 1e-12);
    d.MensolaAereaEs = 0;  // the box not ticked: no shelf whatever its sizes
    EXPECT_NEAR(VolumeClsMuro(d), 1.90, 1e-12);
}

// H 400, top 30, foot 50, B 300, toe and heel edges 40, 60 under the stem, heel 150, vertical
// back face: the stem trapezium 16000, the rise under the stem (300 + 50) × 20 / 2 = 3500 and the
// foundation 300 × 80 / 2 = 12000 cm². The formwork's slanted lengths by Pythagoras.
TEST(QuantitaMuro, FondazioneRialzataSottoIlParamento) {
    DatiMuro d;
    d.AltezzaMuro = 400;
    d.SpessoreTesta = 30;
    d.SpessorePiede = 50;
    d.LarghezzaFondazione = 300;
    d.LarghezzaSbalzoMonte = 150;
    d.AltezzaFondValle = d.AltezzaFondMonte = 40;
    d.AltezzaFondCentro = 60;
    d.PendenzaEsterna = 20.0 / 400;
    RisultatiMuro r;
    r.AngoloSbalzoValle = std::atan(20.0 / 100);
    r.AngoloSbalzoMonte = std::atan(20.0 / 150);
    EXPECT_NEAR(VolumeClsMuro(d), 3.15, 1e-12);
    const double S = (40 + 40 + std::hypot(400.0, 20.0) + 400 + std::hypot(100.0, 20.0) + std::hypot(150.0, 20.0)) / 100;
    EXPECT_NEAR(SuperficieCasseformeMuro(d, r), S, 1e-9);
    EXPECT_NEAR(SuperficieCasseformeMuro(d, r), 11.34, 0.005);
    EXPECT_NEAR(PercentualeArmaturaPeso(120, 2500, 3.15), 1.5238, 1e-4);
    EXPECT_NEAR(IncidenzaArmatura(120, 3.15), 38.095, 1e-3);
}

// A spur: the foundation is the toe depth over B plus the spur's trapezium below it; an inner
// shelf on a battered back face adds its triangle and trapezium.
TEST(QuantitaMuro, SperoneEMensolaInterna) {
    DatiMuro d = Semplice();
    d.Sperone = 1;
    d.LunghezzaSperone = 60;
    d.SpessoreSperoneIncastro = 40;
    d.SpessoreSperoneEstremita = 30;
    d.MensolaAereaIn = 1;
    d.LunghezzaMensolaAerea = 80;
    d.SpessoreMensolaAereaIncastro = 30;
    d.SpessoreMensolaAereaEstremita = 20;
    d.PendenzaInterna = 0.1;
    const double stelo = 300 * 60 / 2.0, fond = 200 * 50 + 60 * 70 / 2.0;
    const double mensola = 0.1 * 30 * 30 / 2 + (30 + 20) * (80 - 3) / 2.0;
    EXPECT_NEAR(VolumeClsMuro(d), 1e-4 * (stelo + fond + mensola), 1e-12);
}

// The bill's lines of the second wall with 120 kg of steel: 100 × 120 / (2500 × 3.15) = 1.52 %
// and 120 / 3.15 = 38.10 kg/m³; a gravity wall has only the concrete and formwork lines.
TEST(QuantitaMuro, RigheDelComputo) {
    DatiMuro d;
    d.TipoMuro = "Muro a mensola";
    d.AltezzaMuro = 400;
    d.SpessoreTesta = 30;
    d.SpessorePiede = 50;
    d.LarghezzaFondazione = 300;
    d.LarghezzaSbalzoMonte = 150;
    d.AltezzaFondValle = d.AltezzaFondMonte = 40;
    d.AltezzaFondCentro = 60;
    d.PendenzaEsterna = 20.0 / 400;
    d.TipoAcciaio = "B450C";
    d.ClasseCls = "C25/30";
    d.Rck = 300;
    RisultatiMuro r;
    r.AngoloSbalzoValle = std::atan(20.0 / 100);
    r.AngoloSbalzoMonte = std::atan(20.0 / 150);
    ContestoComputoMateriali c;
    c.PesoFerri = 119.2;  // printed rounded up
    c.PesoSpecCls = 2500;
    c.UMForza = " [kg ";
    const auto v = RigheComputoMateriali(d, r, c);
    ASSERT_EQ(v.size(), 5u);
    const std::string sep(1, rt::decimal_separator());
    EXPECT_EQ(v[0].Testo, "Acciaio tipo B450C");
    EXPECT_EQ(v[0].Valore, "[kg] 120");  // rounded up
    EXPECT_EQ(v[1].Testo + v[1].Pedice + v[1].Coda, "Calcestruzzo classe C25/30 (Rck = 300)");
    EXPECT_EQ(v[1].Valore, "[m³] 3" + sep + "15");
    EXPECT_EQ(v[2].Valore, "[m²] 11" + sep + "34");
    // The ratios take the mass as summed: 100 × 119.2 / (2500 × 3.15) and 119.2 / 3.15.
    EXPECT_EQ(v[3].Valore, "[%] 1" + sep + "51");
    EXPECT_EQ(v[4].Valore, "[kg/m³] 37" + sep + "84");
    c.PesoFerri = 120;
    const auto w = RigheComputoMateriali(d, r, c);
    EXPECT_EQ(w[3].Valore, "[%] 1" + sep + "52");
    EXPECT_EQ(w[4].Valore, "[kg/m³] 38" + sep + "10");
    EXPECT_EQ(v[4].Tab, 11.45);

    d.TipoMuro = "Muro a gravità";
    const auto g = RigheComputoMateriali(d, r, c);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].Testo.rfind("Calcestruzzo classe", 0), 0u);
}

TEST(QuantitaMuro, FirmaDallIntestazione) {
    EXPECT_FALSE(TecnicoFirma("Studio Tecnico").has_value());
    EXPECT_FALSE(TecnicoFirma("").has_value());
    EXPECT_EQ(TecnicoFirma("Ing. Rossi  - Via Roma 1").value(), "Ing. Rossi  ");
}

// The concrete of one metre against the outline the views draw: its area by the shoelace formula,
// for walls without an inner shelf (whose root the outline and the bill split differently):
// battered faces, a raised foundation, the outer shelf, a spur under a flat base.
TEST(QuantitaMuro, VolumeIsTheAreaOfTheDrawnOutline) {
    struct Caso {
        const char* nome;
        double pi, pe, hc, hm;
        bool mensola_es, sperone;
    };
    const Caso casi[] = {{"semplice", 0, 0, 50, 50, false, false},
                         {"scarpa e fondazione rialzata", 0.1, 0.05, 70, 40, false, false},
                         {"mensola esterna su paramento inclinato", 0.1, 0.05, 50, 50, true, false},
                         {"sperone", 0.05, 0, 50, 50, false, true}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        DatiMuro d = Semplice();
        d.SpessoreTesta = 30;
        d.PendenzaInterna = k.pi, d.PendenzaEsterna = k.pe;
        d.SpessorePiede = 30 + (k.pi + k.pe) * d.AltezzaMuro;
        d.LarghezzaFondazione = 260;
        d.AltezzaFondCentro = k.hc, d.AltezzaFondMonte = k.hm;
        if (k.mensola_es) {
            d.MensolaAereaEs = 1;
            d.PosizioneMensolaEs = 150;
            d.LunghezzaMensolaEs = 90;
            d.SpessoreMensolaEsIncastro = 30;
            d.SpessoreMensolaEsEstremita = 20;
        }
        if (k.sperone) {
            d.Sperone = 1;
            d.PosizioneSperone = 100;
            d.LunghezzaSperone = 60;
            d.SpessoreSperoneIncastro = 40;
            d.SpessoreSperoneEstremita = 30;
        }
        const auto o = ProfiloMuro(d, 0, 0).contorno;
        double a = 0;
        for (std::size_t i = 0; i < o.size(); ++i) {
            const auto& p = o[i];
            const auto& q = o[(i + 1) % o.size()];
            a += p.x * q.y - q.x * p.y;
        }
        EXPECT_NEAR(VolumeClsMuro(d), std::fabs(a) / 2 * 1e-4, 1e-9);
    }
}

// The steel line rounds the schedules' weight up; the ratio line under "SI" stands where each
// report puts it (11.2 cm by allowable stresses, 11.225 cm by limit states, which had 11.2).
TEST(QuantitaMuro, SteelLineRoundsUpAndTheRatioTabFollowsTheUnits) {
    DatiMuro d = Semplice();
    d.TipoMuro = "Muro a mensola";
    const RisultatiMuro r;
    ContestoComputoMateriali c;
    c.PesoFerri = 812.3;
    c.PesoSpecCls = 2500;
    c.UMForza = "[kg";
    auto righe = RigheComputoMateriali(d, r, c);
    ASSERT_EQ(righe.size(), 5u);
    EXPECT_EQ(righe[0].Valore, "[kg] 813");
    EXPECT_DOUBLE_EQ(righe[4].Tab, 11.45);
    c.SistemaUniMis = "SI";
    c.UMForza = "[daN";
    righe = RigheComputoMateriali(d, r, c);
    EXPECT_DOUBLE_EQ(righe[4].Tab, 11.2);
    c.TabIncidenzaSI = 11.225;
    righe = RigheComputoMateriali(d, r, c);
    EXPECT_DOUBLE_EQ(righe[4].Tab, 11.225);
}

}  // namespace
}  // namespace dunor
