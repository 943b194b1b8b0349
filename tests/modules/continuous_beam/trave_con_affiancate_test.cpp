// Two beams of different concrete classes and steel grades run side by side: each run takes its
// design constants as an argument and keeps them, so the stages, the section checks, the
// resisting lines and the re-check of the bars as placed, interleaved call by call, give each
// exactly (bit for bit) what it gives alone, whatever the working materials hold meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/bars/tabelle_ferri.h"
#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "modules/continuous_beam/analysis/trave_con_analisi.h"
#include "modules/continuous_beam/analysis/trave_con_fasi.h"
#include "modules/continuous_beam/analysis/trave_con_resistenti.h"
#include "modules/continuous_beam/reinforcement/da_risultati.h"
#include "modules/continuous_beam/reinforcement/predisposizione_ferri.h"
#include "modules/continuous_beam/reinforcement/riesegui_calcoli.h"
#include "tests/modules/continuous_beam/confronto_prova.h"
#include "tests/modules/continuous_beam/trave_analisi_prova.h"

namespace dunor::test {
namespace {

using testing::DifferenzaRisultati;

struct Progetto {
    DatiTrave d;
    MaterialiCalcolo m;
};

// Limit states, three spans with a left cantilever: C20/25 with B450C; and a T beam of C35/45
// with FeB44k on its bilinear law.
Progetto Primo() {
    Trave t(3, 500, 30, 50, 2500);
    t.campata(0, 155, 30, 50, 2500).sl();
    t.d.Rck = 250;
    DatiMateriali base;
    base.TipoAcciaio = "B450C";
    return {t.d, MaterialiTrave(t.d, base)};
}
Progetto Secondo() {
    Trave t(3, 600, 30, 55, 3000);
    t.ala(2, 80, 5).sl();
    t.d.Rck = 450;
    t.d.Fyk = 4400;
    DatiMateriali base;
    base.TipoAcciaio = "FeB44k";
    base.OpzLegameAcciaio = 1;
    return {t.d, MaterialiTrave(t.d, base)};
}

// What the editor starts from: the bars and stirrups the design lays out.
struct Barre {
    TraveArmature t;
    StatoArmature a;
    EditorTrave e;
};
Barre BarreDi(const Progetto& p, const RisultatiTrave& r) {
    Barre b;
    b.t = TraveArmatureDa(p.d, r, {});
    b.t.AltezzaTestoPx = 13;
    b.t.LarghezzaTestoPx = [](std::string_view s) { return 6.0 * static_cast<double>(s.size()); };
    PreparaTabelle(b.a, b.e, b.t.n);
    PredisposizioneFerri(b.a, b.e, b.t, r);
    return b;
}

// The working materials of some other project: nothing of the runs may read them.
void MaterialiEstranei() {
    Materiali.TipoAcciaio = "FeB22k";
    Materiali.Fyk = 2200;
    Materiali.Rck = 150;
    Materiali.CoeffOmog = 10;
    Materiali.Copriferro = 5;
    CalcolaMateriali();
}

// Everything one beam gives: the run, its section checks once more, the resisting moment and
// shear of the bars laid out, and their re-check.
struct Esiti {
    RisultatiTrave r, verificata, ricontrollata;
    InviluppoResistente momento, taglio;
};

void ConfrontaEsiti(const Esiti& x, const Esiti& y) {
    EXPECT_EQ(DifferenzaRisultati(x.r, y.r), "");
    EXPECT_TRUE(x.r.MaterialiProgetto == y.r.MaterialiProgetto);
    EXPECT_EQ(DifferenzaRisultati(x.verificata, y.verificata), "");
    EXPECT_EQ(DifferenzaRisultati(x.ricontrollata, y.ricontrollata), "");
    EXPECT_TRUE(x.momento.Superiore == y.momento.Superiore && x.momento.Inferiore == y.momento.Inferiore);
    EXPECT_TRUE(x.taglio.Superiore == y.taglio.Superiore && x.taglio.Inferiore == y.taglio.Inferiore);
}

Esiti DaSola(const Progetto& p, const OpzioniTrave& o) {
    Esiti e;
    e.r = AnalizzaTrave(p.d, p.m, o);
    EXPECT_TRUE(e.r.Riuscito) << e.r.Messaggio;
    e.verificata = e.r;
    VerificheSezioni(e.verificata);
    Barre b = BarreDi(p, e.r);
    const TraveResistente t = TraveDaRisultati(e.r, 0);
    e.momento = InviluppoMomentoResistente(t, b.a);
    e.taglio = InviluppoTaglioResistente(t, b.a);
    e.ricontrollata = RiEseguiCalcoli(e.r, b.t, b.a);
    EXPECT_TRUE(e.ricontrollata.Riuscito) << e.ricontrollata.Messaggio;
    return e;
}

TEST(TraviAffiancate, InterleavedCallsGiveWhatEachBeamGivesAlone) {
    PreparaMateriali();
    const OpzioniTrave o = Opzioni();
    const Progetto pa = Primo(), pb = Secondo();
    ASSERT_TRUE(pa.m.Valido && pb.m.Valido);
    const Esiti sola_a = DaSola(pa, o), sola_b = DaSola(pb, o);
    // The two differ where the materials decide.
    EXPECT_NE(sola_a.r.Fyd, sola_b.r.Fyd);
    EXPECT_NE(sola_a.r.Fcd, sola_b.r.Fcd);
    EXPECT_NE(sola_a.r.MuCampata, sola_b.r.MuCampata);
    EXPECT_NE(sola_a.r.VRcdTaglio, sola_b.r.VRcdTaglio);
    EXPECT_NE(sola_a.r.SigCRaraCampata, sola_b.r.SigCRaraCampata);
    EXPECT_NE(sola_a.momento.Massimo, sola_b.momento.Massimo);
    EXPECT_NE(sola_a.ricontrollata.MuAppoggio, sola_b.ricontrollata.MuAppoggio);

    MaterialiEstranei();
    Esiti a, b;
    a.r = IniziaTrave(pa.d, pa.m, o);
    b.r = IniziaTrave(pb.d, pb.m, o);
    int cl = 0;
    GeometriaTrave(a.r, pa.d, cl);
    GeometriaTrave(b.r, pb.d, cl);
    using Fase = void (*)(RisultatiTrave&);
    const Fase fasi[] = {QSbalziEquivalente,
                         CondizioniDiCarico,
                         [](RisultatiTrave& r) { ASSERT_TRUE(Cross(r)); },
                         Inviluppi,
                         ArmatureLongitudinali,
                         [](RisultatiTrave& r) { ASSERT_TRUE(ArmatureTaglio(r)); },
                         CalcoloFreccia,
                         RiepilogoArmature,
                         VerificheSezioni,
                         EstensioniArmature};
    for (const Fase f : fasi) {
        f(a.r);
        f(b.r);
    }
    a.r.Riuscito = b.r.Riuscito = true;
    a.verificata = a.r;
    b.verificata = b.r;
    VerificheSezioni(a.verificata);
    VerificheSezioni(b.verificata);
    Barre ba = BarreDi(pa, a.r), bb = BarreDi(pb, b.r);
    const TraveResistente ta = TraveDaRisultati(a.r, 0), tb = TraveDaRisultati(b.r, 0);
    a.momento = InviluppoMomentoResistente(ta, ba.a);
    b.momento = InviluppoMomentoResistente(tb, bb.a);
    a.taglio = InviluppoTaglioResistente(ta, ba.a);
    b.taglio = InviluppoTaglioResistente(tb, bb.a);
    a.ricontrollata = RiEseguiCalcoli(a.r, ba.t, ba.a);
    b.ricontrollata = RiEseguiCalcoli(b.r, bb.t, bb.a);
    {
        SCOPED_TRACE("C20/25, B450C");
        ConfrontaEsiti(a, sola_a);
    }
    {
        SCOPED_TRACE("C35/45, FeB44k");
        ConfrontaEsiti(b, sola_b);
    }
    EXPECT_TRUE(a.r.MaterialiProgetto == pa.m);
    EXPECT_TRUE(b.r.MaterialiProgetto == pb.m);
}

}  // namespace
}  // namespace dunor::test
