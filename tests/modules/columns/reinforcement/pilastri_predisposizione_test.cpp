// The columns' bar records and their layout: the defaults of a new record, the group of every
// storey with its lap, the stirrup zones and their offsets, the labels' places, the frame the
// records stand in, and the values a record shows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "modules/columns/reinforcement/pilastri_aggiorna_valori.h"
#include "modules/columns/reinforcement/pilastri_predisposizione.h"
#include "runtime/text.h"

namespace dunor {
namespace {

// A stack designed by hand: every storey B × A with n bars of ø16 and ø8/15 stirrups.
struct Pilastrata {
    DatiPilastri d;
    StatoPilastrata s;
    Pilastrata(int piani, double H1, double H, double B, double A, int n = 4) {
        d.NumPiani = piani;
        d.QuotaPrimoPiano = H1;
        d.Interpiano = H;
        d.Copriferro = 3;
        s = PilastrataVuota(d);
        s.QuotaPiano[1] = 0;
        for (int i = 1; i <= piani; ++i) {
            const auto k = static_cast<std::size_t>(i);
            s.QuotaPiano[k + 1] = s.QuotaPiano[k] + AltezzaPiano(d, i);
            s.BaseSez[k] = B;
            s.AltezzaSez[k] = A;
            s.NumFerriLiv[k] = n;
            s.StringaFerri[k] = std::to_string(n) + std::string(rt::kDiameterSign) + "16";
            s.FiStaffe[k] = 8;
            s.PassoStaffe[k] = 15;
        }
    }
    TelaioPilastri telaio() const { return TelaioPilastrata(s, d.FiloFisso); }
};

OpzioniFerriPilastri Opzioni(int estremi = 1, bool zona_trave = false) {
    OpzioniFerriPilastri o;
    o.FiMinPrinc = 12;
    o.FiMinStaf = 6;
    o.AncorDiritto = 60;
    o.AncorL = 15;
    o.AncStaf = 10;
    o.TipoEstremi = estremi;
    o.StafZonaTrave = zona_trave;
    return o;
}

// Labels measured as a fixed-pitch font: 6 units a character, 12 high.
MisureTestoPilastri Misure() {
    MisureTestoPilastri m;
    m.ScalaPixel = 1000.0 / 584;
    m.AltezzaPos = 12;
    m.Larghezza = [](std::string_view t) { return 6.0 * static_cast<double>(t.size()); };
    return m;
}

class LayoutPilastri : public ::testing::Test {
protected:
    void SetUp() override { Armature = {}; }
    void TearDown() override { Armature = {}; }
    void Disponi(const Pilastrata& p, const OpzioniFerriPilastri& o = Opzioni()) {
        PredisposizioneFerriPilastri(p.s, p.d, p.telaio(), o, Misure());
    }
};

// The frame stands in drawing units: the same whatever picture it is drawn on, the foot of the
// stack 18 pixels of the 584-pixel picture under the top, less the stack and 25.
TEST_F(LayoutPilastri, TelaioInUnitaDiDisegno) {
    const Pilastrata p(3, 320, 300, 30, 30);
    const TelaioPilastri t = p.telaio();
    EXPECT_NEAR(t.YBasePilastro, -18 * 1000.0 / 584 - 920 - 25, 1e-9);
    EXPECT_DOUBLE_EQ(t.XFacciaDestra, 230);
    EXPECT_DOUBLE_EQ(t.Piede[2], t.YBasePilastro + 320);
    EXPECT_DOUBLE_EQ(t.Piede[4], t.YBasePilastro + 920);
    // A point at a storey's top belongs to the storey above; above the stack to none.
    EXPECT_EQ(PianoDiQuota(t, t.Piede[2]), 2);
    EXPECT_EQ(PianoDiQuota(t, t.Piede[2] - 1e-9), 1);
    EXPECT_EQ(PianoDiQuota(t, t.Piede[4]), 0);
    EXPECT_EQ(PianoDiQuota(t, t.YBasePilastro - 1), 0);
}

// One storey: one group from the foot to H − cover, no lap, and three blocks.
TEST_F(LayoutPilastri, UnPiano) {
    const Pilastrata p(1, 320, 300, 30, 30);
    Disponi(p);
    const auto& f = Armature.Ferri;
    ASSERT_EQ(Armature.NumFerri, 1);
    EXPECT_EQ(Armature.NumStaffe, 3);
    const TelaioPilastri t = p.telaio();
    EXPECT_DOUBLE_EQ(f.YVertice(1, 1), t.YBasePilastro);
    EXPECT_DOUBLE_EQ(f.YVertice(1, 2) - f.YVertice(1, 1), 320 - 3);
    EXPECT_EQ(f.NumFerriGruppo(1), 4);
    EXPECT_EQ(f.Diametro(1), 16);
    EXPECT_EQ(rt::trim(f.TipoFerro(1)), "dir_sup");
    EXPECT_EQ(rt::trim(Armature.Staffe.TipoBlocco(1)), "sinistra");
    EXPECT_EQ(rt::trim(Armature.Staffe.TipoBlocco(2)), "centro");
    EXPECT_EQ(rt::trim(Armature.Staffe.TipoBlocco(3)), "destra");
    // Nothing is left selected.
    EXPECT_EQ(Armature.FerroSel, 0);
    EXPECT_EQ(Armature.StaffaSel, 0);
}

// Four storeys: the groups side by side at +120, +200, +120, +200 from the right face, each of
// the first three lapping AncorDiritto into the storey above.
TEST_F(LayoutPilastri, QuattroPiani) {
    const Pilastrata p(4, 350, 300, 30, 30);
    Disponi(p);
    const auto& f = Armature.Ferri;
    const TelaioPilastri t = p.telaio();
    ASSERT_EQ(Armature.NumFerri, 4);
    EXPECT_EQ(Armature.NumStaffe, 12);
    const double dx[4] = {120, 200, 120, 200};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_DOUBLE_EQ(f.XVertice(i, 1), t.XFacciaDestra + dx[i - 1]) << i;
        EXPECT_DOUBLE_EQ(f.XVertice(i, 2), f.XVertice(i, 1)) << i;
        EXPECT_DOUBLE_EQ(f.YVertice(i, 1), t.Piede[static_cast<std::size_t>(i)]) << i;
        const double cima = t.Piede[static_cast<std::size_t>(i + 1)];
        EXPECT_NEAR(f.YVertice(i, 2), i < 4 ? cima + 60 : cima - 3, 1e-9) << i;
        // Every group belongs to its own storey, lap and all.
        EXPECT_EQ(PianoFerro(t, f, i), i) << i;
    }
}

// A group dragged by a centimetre, or by ten, stays in its storey: one rule, the storey that
// holds the mean height of its two vertices.
TEST_F(LayoutPilastri, GruppoSpostatoRestaNelPiano) {
    const Pilastrata p(3, 300, 300, 30, 30);
    Disponi(p);
    auto& f = Armature.Ferri;
    const TelaioPilastri t = p.telaio();
    for (double dy : {-1.0, 0.4, 1.0, 10.0, -10.0}) {
        f.YVertice(2, 1) = t.Piede[2] + dy;
        f.YVertice(2, 2) = t.Piede[3] + 60 + dy;
        EXPECT_EQ(PianoFerro(t, f, 2), 2) << dy;
    }
}

// The zones of a storey, elevations above the stack's foot, with the offsets of their first
// stirrups and the spacings; in the short storey no central zone.
TEST_F(LayoutPilastri, ZoneDelleStaffe) {
    struct Caso {
        double B, A;
        bool zona_trave;
        double zone[6];  // lower, central, upper: start and end
        bool centro;
    };
    const Caso casi[] = {
        {30, 30, false, {0, 60, 60, 200, 200, 257}, true},
        {30, 30, true, {0, 60, 60, 200, 200, 297}, true},
        // 2 (A + B) + 40 = 360 > 300: half of the 260 under the band each, cover less at the top.
        {80, 80, false, {0, 130, 130, 130, 130, 257}, false},
        {80, 80, true, {0, 130, 130, 130, 130, 297}, false},
    };
    for (const Caso& c : casi) {
        const Pilastrata p(1, 300, 300, c.B, c.A);
        Disponi(p, Opzioni(1, c.zona_trave));
        const auto& s = Armature.Staffe;
        const double y0 = p.telaio().YBasePilastro;
        ASSERT_EQ(Armature.NumStaffe, c.centro ? 3 : 2) << c.B;
        int j = 1;
        for (int z = 0; z < 3; ++z) {
            if (z == 1 && !c.centro) continue;
            EXPECT_NEAR(s.YVerticeBlocco(j, 1) - y0, c.zone[2 * z], 1e-9) << c.B << " zone " << z;
            EXPECT_NEAR(s.YVerticeBlocco(j, 2) - y0, c.zone[2 * z + 1], 1e-9) << c.B << " zone " << z;
            EXPECT_DOUBLE_EQ(s.YVerticeBlocco(j, 3), s.YVerticeBlocco(j, 1));
            EXPECT_DOUBLE_EQ(s.YVerticeBlocco(j, 4), s.YVerticeBlocco(j, 2));
            EXPECT_DOUBLE_EQ(s.PasBloc(j), z == 1 ? 15 : 9) << "end spacing: the whole part of 0.6 × 15";
            EXPECT_EQ(s.FiBloc(j), 8);
            EXPECT_EQ(s.BracBloc(j), 2);
            // Two legs of B − 2c, two of A − 2c and two hooks.
            EXPECT_DOUBLE_EQ(s.LunghezzaStaffa(j), 2 * (c.B - 6) + 2 * (c.A - 6) + 2 * 10);
            ++j;
        }
    }
    // The offsets of the worked storey: rL = 60 − 54 = 6, rU = 57 − 54 = 3, nC = 10,
    // (140 + 6 + 3 − 135) / 2 − 6 = 1.
    const Pilastrata p(1, 300, 300, 30, 30);
    Disponi(p);
    EXPECT_DOUBLE_EQ(Armature.Staffe.DistPrimaStaffa(1), 0);
    EXPECT_DOUBLE_EQ(Armature.Staffe.DistPrimaStaffa(2), 1);
    EXPECT_DOUBLE_EQ(Armature.Staffe.DistPrimaStaffa(3), 1);
}

// The first stirrup of a block always leaves room for the count its label gives: the central
// offset centred between the end zones but within what each block leaves over.
TEST(OffsetStaffePilastri, EntroIlResto) {
    // rL = 8 (LL 80 at 9), rU = 0 (LU 45): the centred offset (5 + 0 − 8) / 2 is below 0.
    const OffsetStaffe o = OffsetStaffePilastri(80, 125, 45, 9, 15, true);
    EXPECT_DOUBLE_EQ(o.Centro, 0);
    EXPECT_DOUBLE_EQ(o.Superiore, 0);
    // rL = 0, rU = 8, rC = 14 (LC 134): (14 + 8) / 2 = 11, the upper block keeps at most 8.
    const OffsetStaffe p = OffsetStaffePilastri(54, 134, 80, 9, 15, true);
    EXPECT_DOUBLE_EQ(p.Centro, 11);
    EXPECT_DOUBLE_EQ(p.Superiore, 8);
    // No central zone: the upper block goes on at the end spacing after the lower one's last.
    const OffsetStaffe q = OffsetStaffePilastri(130, 0, 131, 9, 15, false);
    EXPECT_DOUBLE_EQ(q.Superiore, 9 - 4);  // rL = 130 − 126, rU = 131 − 126 leaves room
    EXPECT_DOUBLE_EQ(OffsetStaffePilastri(130, 0, 127, 9, 15, false).Superiore, 1);  // rU = 1
}

// A storey shorter than its end zones: no block gets a length, count or label below one stirrup.
TEST_F(LayoutPilastri, PianoCorto) {
    for (double H : {300.0, 120.0, 40.0, 10.0}) {
        Pilastrata p(1, H, H, 80, 80);
        Disponi(p);
        for (int j = 1; j <= Armature.NumStaffe; ++j) {
            AggiornaValoriPilastri(Armature.Staffe.TipoBlocco(j).str(), j);
            EXPECT_GE(Armature.Staffe.Lbloc(j), 0) << H << " " << j;
            const std::string testo = rt::trim(Armature.Staffe.TestoBlocco(j));
            EXPECT_NE(testo.front(), '-') << testo;
            EXPECT_NE(testo.substr(0, 2), "0 ") << testo;
        }
    }
}

// The fixed line: with "Filo a destra" a storey narrower than storey 1 has its legs moved right
// by the difference of the bases, its right face on storey 1's.
TEST_F(LayoutPilastri, FiloFisso) {
    for (int filo : {0, 1, 2}) {
        Pilastrata p(2, 300, 300, 40, 40);
        p.s.BaseSez[2] = 30;
        p.d.FiloFisso = filo;
        Disponi(p);
        const auto& s = Armature.Staffe;
        const double sposta[3] = {0, 5, 10};
        EXPECT_DOUBLE_EQ(s.XVerticeBlocco(4, 1) - s.XVerticeBlocco(1, 1), sposta[filo]) << filo;
        EXPECT_DOUBLE_EQ(s.XVerticeBlocco(4, 3) - s.XVerticeBlocco(4, 1), 30 - 6) << filo;
        EXPECT_DOUBLE_EQ(s.XVerticeBlocco(1, 1), p.telaio().XFacciaDestra - 40 + 3) << filo;
    }
}

// The bar label is centred on the sample "2f10", four blanks (eight with more than 9 bars),
// "L=" and the provisional length; the position label sits 1.1 text heights above the foot.
TEST_F(LayoutPilastri, EtichetteDelGruppo) {
    for (int n : {8, 10}) {
        const Pilastrata p(1, 300, 300, 40, 40, n);
        Disponi(p);
        const auto& f = Armature.Ferri;
        // 297 straight and two horizontal legs of 15 (option 1): "312".
        const std::string campione = "2f10" + std::string(n > 9 ? 8 : 4, ' ') + "L=312";
        EXPECT_DOUBLE_EQ(f.XEtichettaFi(1), f.XVertice(1, 1) - 6.0 * campione.size() / 2) << n;
        const double sh = 1000.0 / 584 * 12;
        EXPECT_DOUBLE_EQ(f.YEtichettaFi(1), (f.YVertice(1, 1) + f.YVertice(1, 2)) / 2 + sh / 2);
        EXPECT_DOUBLE_EQ(f.XEtichettaPos(1), f.XVertice(1, 1) + 3);
        EXPECT_DOUBLE_EQ(f.YEtichettaPos(1), f.YVertice(1, 1) + 1.1 * sh);
        const auto& s = Armature.Staffe;
        EXPECT_DOUBLE_EQ(s.XEtichettaBlocco(1), s.XVerticeBlocco(1, 1) - 6.0 * 11);
        EXPECT_DOUBLE_EQ(s.XEtichettaPosBlocco(1), s.XVerticeBlocco(1, 1) + 40);
        EXPECT_DOUBLE_EQ(s.YEtichettaPosBlocco(1), s.YVerticeBlocco(1, 1) + 12 + 2);
    }
}

// The end legs by TipoEstremi, and the developed length of the label: the straight length for
// option 3 (no horizontal legs), plus twice AncorL for 1, 2 and 4; other options none.
TEST_F(LayoutPilastri, EstremiESviluppo) {
    struct Caso {
        int opzione;
        double dx;
        const char* testo;
    };
    const Caso casi[] = {{1, 15, "4ø16   L=327"}, {2, 15, "4ø16   L=327"}, {3, 0, "4ø16   L=297"},
                         {4, 15, "4ø16   L=327"}, {0, 0, "4ø16   L=297"}};
    for (const Caso& c : casi) {
        const Pilastrata p(1, 300, 300, 30, 30);
        Disponi(p, Opzioni(c.opzione));
        const auto& f = Armature.Ferri;
        EXPECT_DOUBLE_EQ(f.EstremoSin(1), 180) << c.opzione;
        EXPECT_DOUBLE_EQ(f.EstremoDes(1), 0) << c.opzione;
        EXPECT_DOUBLE_EQ(f.DeltaYSin(1), 15) << c.opzione;
        EXPECT_DOUBLE_EQ(f.DeltaYDes(1), 15) << c.opzione;
        EXPECT_DOUBLE_EQ(f.DeltaXSin(1), c.dx) << c.opzione;
        AggiornaValoriPilastri("dir_sup", 1);
        EXPECT_EQ(rt::trim(f.TestoFerro(1)), c.testo) << c.opzione;
        EXPECT_DOUBLE_EQ(f.LunghezzaFerro(1), 297);
    }
    // The defaults before the layout sets the geometry.
    Armature = {};
    Armature.Ferri.Dimensiona(2, 6);
    Armature.Staffe.Dimensiona(2);
    OpzioniFerriPilastri o = Opzioni(2);
    ASSERT_EQ(LeggiFerroPilastri("dir_sup", o), 1);
    const auto& f = Armature.Ferri;
    EXPECT_DOUBLE_EQ(f.EstremoSin(1), 225);
    EXPECT_DOUBLE_EQ(f.EstremoDes(1), 315);
    EXPECT_EQ(f.Diametro(1), 12);
    EXPECT_EQ(f.NumFerriGruppo(1), 2);
    EXPECT_EQ(Armature.TipoSelezione, "Long");
    EXPECT_EQ(Armature.FerroSel, 1);
    EXPECT_EQ(LeggiFerroPilastri("dir_inf", o), 0) << "no other kind";
    EXPECT_EQ(Armature.NumFerri, 1);
}

// A block shows its "Pos." label only when "Visualizza posizione staffa" is checked.
TEST_F(LayoutPilastri, PosizioneDelBlocco) {
    Armature.Staffe.Dimensiona(3);
    OpzioniFerriPilastri o = Opzioni();
    o.MostraPosStaffe = true;
    EXPECT_EQ(Armature.Staffe.MostraPosStaf(LeggiFerroPilastri("centro", o)), 1);
    o.MostraPosStaffe = false;
    EXPECT_EQ(Armature.Staffe.MostraPosStaf(LeggiFerroPilastri("centro", o)), 0);
    EXPECT_EQ(Armature.Staffe.ChiusuraStaf(2), 135);
    EXPECT_EQ(Armature.Staffe.FiBloc(2), 6);
    EXPECT_DOUBLE_EQ(Armature.Staffe.LancStaf(2), 10);
    EXPECT_EQ(Armature.TipoSelezione, "Staf");
}

// A block's values: 60 at spacing 9 with ø8 holds 7 stirrups (60 / 9 = 6.67); a spacing of 0
// one stirrup.
TEST_F(LayoutPilastri, ValoriDelBlocco) {
    Armature.Staffe.Dimensiona(2);
    auto& s = Armature.Staffe;
    s.TipoBlocco(1) = "sinistra";
    s.YVerticeBlocco(1, 1) = -400;
    s.YVerticeBlocco(1, 2) = -340;
    s.FiBloc(1) = 8;
    s.PasBloc(1) = 9;
    AggiornaValoriPilastri("sinistra ", 1);
    EXPECT_DOUBLE_EQ(s.Lbloc(1), 60);
    EXPECT_EQ(rt::trim(s.TestoBlocco(1)), "7 ø8/9\"");
    s.PasBloc(1) = 0;
    AggiornaValoriPilastri("sinistra", 1);
    EXPECT_EQ(rt::trim(s.TestoBlocco(1)), "1 ø8/0\"");
    // 96 at 8 is 13 stirrups, also when the corners lost their last digit in the file.
    s.PasBloc(1) = 8;
    for (double y2 : {-304.0, -304.00000000000006, -303.99999999999994}) {
        s.YVerticeBlocco(1, 2) = y2;
        AggiornaValoriPilastri("sinistra", 1);
        EXPECT_EQ(rt::trim(s.TestoBlocco(1)), "13 ø8/8\"") << y2;
    }
}

// A group's label: 4 bars of ø16, 350 straight, its legs (180 and 0) without extent, "4ø16   L=350";
// with horizontal legs of 15 and 20 the developed length takes both.
TEST_F(LayoutPilastri, ValoriDelGruppo) {
    Armature.Ferri.Dimensiona(2, 6);
    auto& f = Armature.Ferri;
    f.TipoFerro(1) = "dir_sup";
    f.NumVertici(1) = 2;
    f.XVertice(1, 1) = f.XVertice(1, 2) = 350;
    f.YVertice(1, 1) = -700;
    f.YVertice(1, 2) = -350;
    f.NumFerriGruppo(1) = 4;
    f.Diametro(1) = 16;
    f.EstremoSin(1) = 180;
    f.EstremoDes(1) = 0;
    AggiornaValoriPilastri("dir_sup", 1);
    EXPECT_DOUBLE_EQ(f.LunghezzaFerro(1), 350);
    EXPECT_EQ(rt::trim(f.TestoFerro(1)), "4ø16   L=350");
    f.DeltaXSin(1) = -15;
    f.DeltaXDes(1) = 20;
    AggiornaValoriPilastri("dir_sup", 1);
    EXPECT_EQ(rt::trim(f.TestoFerro(1)), "4ø16   L=385");
}

// 49 storeys: every group and block in the tables, nothing past their ends.
TEST_F(LayoutPilastri, QuarantanovePiani) {
    const Pilastrata p(49, 350, 300, 30, 30);
    Disponi(p);
    EXPECT_EQ(Armature.NumFerri, 49);
    EXPECT_EQ(Armature.NumStaffe, 147);
    EXPECT_GE(Armature.Staffe.Capacita(), 147);
    const TelaioPilastri t = p.telaio();
    for (int j = 1; j <= Armature.NumStaffe; ++j) EXPECT_EQ(PianoBlocco(t, Armature.Staffe, j), (j + 2) / 3) << j;
}

}  // namespace
}  // namespace dunor
