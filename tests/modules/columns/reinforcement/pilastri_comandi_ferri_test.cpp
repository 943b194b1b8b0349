// The words over the selected bar group or stirrup block of the columns, on a stack laid out by
// the automatic layout: diameters and their bounds, counts and the gap between the bars of a
// section, spacings, the two alignments with the stirrup's cut length, deletion with the least
// count of a storey's only group, a storey's new section, and the toolbar's buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/columns/reinforcement/pilastri_comandi_ferri.h"
#include "modules/columns/reinforcement/pilastri_predisposizione.h"
#include "runtime/text.h"
#include "tests/modules/columns/reinforcement/pilastri_prova_ferri.h"

namespace dunor {
namespace {

class ComandiFerriPilastri : public testing::PilastrataDisposta {};

// The diameters step by 2 mm within 12 … 30 (bars) and 6 … 30 (stirrups); a step past a bound
// changes nothing. A block's diameter goes to every block of its storey, and to no other.
TEST_F(ComandiFerriPilastri, DiametriNeiLimiti) {
    pilastrata(2, 30, 30);
    struct Caso {
        const char* parola;
        int prima, dopo;
    };
    for (const Caso& c : {Caso{"Long_AumentaFi", 16, 18}, Caso{"Long_AumentaFi", 30, 30}, Caso{"Long_AumentaFi", 29, 29},
                          Caso{"Long_DiminuisceFi", 16, 14}, Caso{"Long_DiminuisceFi", 12, 12},
                          Caso{"Long_DiminuisceFi", 13, 13}}) {
        Armature.Ferri.Diametro(1) = c.prima;
        const EsitoFerriPilastri e = ferro(1, c.parola);
        EXPECT_EQ(Armature.Ferri.Diametro(1), c.dopo) << c.parola << " " << c.prima;
        EXPECT_EQ(e.cambiato, c.prima != c.dopo) << c.parola << " " << c.prima;
    }
    // Storey 1's blocks 8, 10, 8: all take 10; storey 2's stay.
    ASSERT_EQ(Armature.NumStaffe, 6);
    for (int j = 1; j <= 6; ++j) Armature.Staffe.FiBloc(j) = 8;
    Armature.Staffe.FiBloc(2) = 10;
    EXPECT_EQ(blocco(1, "Staf_AumentaFi").rinfresco, RinfrescoPilastri::Blocco);
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(Armature.Staffe.FiBloc(j), j <= 3 ? 10 : 8) << j;
    for (int j = 1; j <= 3; ++j) Armature.Staffe.FiBloc(j) = 30;
    EXPECT_FALSE(blocco(2, "Staf_AumentaFi").cambiato);
    EXPECT_EQ(Armature.Staffe.FiBloc(2), 30);
    for (int j = 4; j <= 6; ++j) Armature.Staffe.FiBloc(j) = 6;
    EXPECT_FALSE(blocco(5, "Staf_DiminuisceFi").cambiato);
    Armature.Staffe.FiBloc(5) = 10;
    blocco(5, "Staf_DiminuisceFi");
    for (int j = 4; j <= 6; ++j) EXPECT_EQ(Armature.Staffe.FiBloc(j), 8) << j;
}

// The spacing grows by 1 without bound and shrinks by 1 down to the least spacing (8), never to
// 0 even when the option is 0.
TEST_F(ComandiFerriPilastri, PassoStaffe) {
    pilastrata(1, 30, 30);
    auto& st = Armature.Staffe;
    st.PasBloc(2) = 9;
    blocco(2, "Staf_DiminuiscePasso");
    EXPECT_DOUBLE_EQ(st.PasBloc(2), 8);
    EXPECT_FALSE(blocco(2, "Staf_DiminuiscePasso").cambiato);
    EXPECT_DOUBLE_EQ(st.PasBloc(2), 8);
    blocco(2, "Staf_AumentaPasso");
    EXPECT_DOUBLE_EQ(st.PasBloc(2), 9);
    st.PasBloc(2) = 1.5;
    Armature.TipoSelezione = "Staf";
    ContestoFerriPilastri senza_minimo{s, t, 3, 12, 6, 0};
    ComandoFerriPilastri(Armature, senza_minimo, "Staf_DiminuiscePasso");
    EXPECT_DOUBLE_EQ(st.PasBloc(2), 1);
    ComandoFerriPilastri(Armature, senza_minimo, "Staf_DiminuiscePasso");
    EXPECT_DOUBLE_EQ(st.PasBloc(2), 1);
}

// A group keeps 4 bars as its storey's only one, 2 beside another; a deletion that leaves a
// storey one group gives it at least 4.
TEST_F(ComandiFerriPilastri, NumeroMinimoDeiGruppi) {
    pilastrata(2, 30, 30);
    EXPECT_FALSE(ferro(1, "Long_DiminuisceNum").cambiato);
    EXPECT_EQ(Armature.Ferri.NumFerriGruppo(1), 4);
    // The copy goes into the slot after its original, storey 2's group moves to slot 3.
    ferro(1, "Long_Duplica");
    ASSERT_EQ(Armature.NumFerri, 3);
    ASSERT_EQ(PianoFerro(t, Armature.Ferri, 2), 1);
    ASSERT_EQ(PianoFerro(t, Armature.Ferri, 3), 2);
    ferro(2, "Long_DiminuisceNum");
    EXPECT_EQ(Armature.Ferri.NumFerriGruppo(2), 2);
    ferro(2, "Long_DiminuisceNum");
    EXPECT_EQ(Armature.Ferri.NumFerriGruppo(2), 2);
    ferro(1, "Long_DiminuisceNum");
    EXPECT_EQ(Armature.Ferri.NumFerriGruppo(1), 2);
    // Storey 1 holds groups 1 and 2 of 2 bars: deleting 1 leaves the copy (now row 1) alone.
    const EsitoFerriPilastri e = ferro(1, "Long_Elimina");
    EXPECT_EQ(e.rinfresco, RinfrescoPilastri::Vista);
    ASSERT_EQ(Armature.NumFerri, 2);
    EXPECT_EQ(PianoFerro(t, Armature.Ferri, 1), 1);
    EXPECT_EQ(Armature.Ferri.NumFerriGruppo(1), 4);
    EXPECT_EQ(Armature.Ferri.NumFerriGruppo(2), 4);  // storey 2's, untouched
    EXPECT_EQ(SelezioneInUso(Armature), "");
    // Its storey's only group now: not deleted.
    EXPECT_FALSE(ferro(1, "Long_Elimina").cambiato);
    EXPECT_EQ(Armature.NumFerri, 2);
}

// 30 × 30, cover 3, bar offset 1: the rows run over 22 cm and, without the mid-height pair
// (height not above 30), hold n/2 bars each. A row of k bars of 14 mm stands 22 / (k − 1) apart,
// which must leave max(1.4, 2) cm clear: k ≤ 7, so a group of 4 grows to 14 and no further,
// however often the word comes, and says why.
TEST_F(ComandiFerriPilastri, AumentoFinoAlloSpazioNetto) {
    pilastrata(1, 30, 30, 4, 14);
    int massimo = 0;
    for (int k = 2; k < 60; ++k)
        if (22.0 / (k - 1) - 1.4 >= 2.0) massimo = 2 * k;
    ASSERT_EQ(massimo, 14);
    EsitoFerriPilastri ultimo;
    for (int p = 0; p < 18; ++p) ultimo = ferro(1, "Long_AumentaNum");
    EXPECT_EQ(Armature.Ferri.NumFerriGruppo(1), massimo);
    EXPECT_FALSE(ultimo.cambiato);
    EXPECT_NE(ultimo.messaggio.find("distanza netta"), std::string::npos) << ultimo.messaggio;
}

// A wide section is bounded by its 100 dots: 98 → 100, then no more.
TEST_F(ComandiFerriPilastri, AlPiuCentoFerri) {
    pilastrata(1, 300, 300, 4, 12);
    Armature.Ferri.NumFerriGruppo(1) = 98;
    EXPECT_TRUE(ferro(1, "Long_AumentaNum").cambiato);
    EXPECT_EQ(Armature.Ferri.NumFerriGruppo(1), 100);
    const EsitoFerriPilastri e = ferro(1, "Long_AumentaNum");
    EXPECT_EQ(Armature.Ferri.NumFerriGruppo(1), 100);
    EXPECT_NE(e.messaggio.find("100"), std::string::npos) << e.messaggio;
}

// The cover alignment: the legs at the cover from the storey's faces (the left face by the fixed
// line, worked here from the sections), the labels moved with the block, and the stirrup's
// length by its legs: 2 legs 2h + 2b + 2 hooks; 4 legs the longer side 4/3; 3 legs kept.
TEST_F(ComandiFerriPilastri, AllineaAlCopriferro) {
    for (int filo : {kFiloSinistra, kFiloCentrale, kFiloDestra}) {
        Armature = {};
        pilastrata(3, 30, 40, 4, 16, filo);
        s.BaseSez[2] = 50;
        t = TelaioPilastrata(s, filo);
        const int j = blocco_del_piano(2);
        auto& st = Armature.Staffe;
        st.XVerticeBlocco(j, 1) += 17;
        const double etichetta = st.XEtichettaBlocco(j);
        const double x_fd = 30 + 200;
        const double sinistra = filo == kFiloSinistra ? x_fd - 30 : filo == kFiloCentrale ? x_fd - 15 - 25 : x_fd - 50;
        const double dx = sinistra + 3 - st.XVerticeBlocco(j, 1);
        const double etichetta_pos = st.XEtichettaPosBlocco(j);
        st.BracBloc(j) = 2;
        st.LancStaf(j) = 10;
        blocco(j, "Staf_AllineaCopriFe");
        EXPECT_DOUBLE_EQ(st.XVerticeBlocco(j, 1), sinistra + 3) << filo;
        EXPECT_DOUBLE_EQ(st.XVerticeBlocco(j, 2), sinistra + 3) << filo;
        EXPECT_DOUBLE_EQ(st.XVerticeBlocco(j, 3), sinistra + 3 + 44) << filo;
        EXPECT_DOUBLE_EQ(st.XVerticeBlocco(j, 4), sinistra + 3 + 44) << filo;
        EXPECT_DOUBLE_EQ(st.XEtichettaBlocco(j), etichetta + dx) << filo;
        EXPECT_DOUBLE_EQ(st.XEtichettaPosBlocco(j), etichetta_pos + dx) << filo;
        EXPECT_DOUBLE_EQ(st.LunghezzaStaffa(j), 2 * 34 + 2 * 44 + 20) << filo;
    }
    // Storey 1, 30 × 40: 2 legs 136; 4 legs with h ≥ b (4/3) 34 + 2 × 24 + 20; 3 legs kept.
    const int j = blocco_del_piano(1);
    auto& st = Armature.Staffe;
    struct Caso {
        int bracci;
        double attesa;
    };
    for (const Caso& c : {Caso{2, 136}, Caso{4, 4.0 / 3 * 34 + 48 + 20}, Caso{3, 77}}) {
        st.BracBloc(j) = c.bracci;
        st.LunghezzaStaffa(j) = 77;
        blocco(j, "Staf_AllineaCopriFe");
        EXPECT_NEAR(st.LunghezzaStaffa(j), c.attesa, 1e-9) << c.bracci;
    }
    // h < b: 40 × 30 with 4 legs, the base counted 4/3.
    s.BaseSez[1] = 40, s.AltezzaSez[1] = 30;
    t = TelaioPilastrata(s, kFiloDestra);
    st.BracBloc(j) = 4;
    blocco(j, "Staf_AllineaCopriFe");
    EXPECT_NEAR(st.LunghezzaStaffa(j), 2 * 24 + 4.0 / 3 * 34 + 20, 1e-9);
}

// The foot alignments: a block's first corner and a group's first vertex back at the storey's
// foot (the stack's foot plus the storey's elevation), the length and the labels moving with them.
TEST_F(ComandiFerriPilastri, AllineaAlPiede) {
    pilastrata(3, 30, 30);
    auto& st = Armature.Staffe;
    const int j = blocco_del_piano(3) + 1;  // storey 3's central block
    const double L = st.YVerticeBlocco(j, 2) - st.YVerticeBlocco(j, 1);
    const double y_et = st.YEtichettaBlocco(j), y_pos = st.YEtichettaPosBlocco(j);
    const double piede = t.YBasePilastro + s.QuotaPiano[3];
    const double d = piede - st.YVerticeBlocco(j, 1);
    blocco(j, "Staf_AllineaFiloPil");
    for (int k : {1, 3}) EXPECT_DOUBLE_EQ(st.YVerticeBlocco(j, k), piede) << k;
    for (int k : {2, 4}) EXPECT_DOUBLE_EQ(st.YVerticeBlocco(j, k), piede + L) << k;
    EXPECT_DOUBLE_EQ(st.YEtichettaBlocco(j), y_et + d);
    EXPECT_DOUBLE_EQ(st.YEtichettaPosBlocco(j), y_pos + d);

    auto& f = Armature.Ferri;
    for (int k : {1, 2}) f.YVertice(2, k) += 12.5;
    const double y2 = f.YVertice(2, 2), et = f.YEtichettaFi(2);
    ferro(2, "Long_AllineaAssiPil");
    EXPECT_DOUBLE_EQ(f.YVertice(2, 1), t.YBasePilastro + s.QuotaPiano[2]);
    EXPECT_DOUBLE_EQ(f.YVertice(2, 2), y2 - 12.5);
    EXPECT_DOUBLE_EQ(f.YEtichettaFi(2), et - 12.5);
}

// A word without its kind selected, or with a row no longer in use, changes nothing and says
// so; the double-click words and the words this window has no row for change nothing.
TEST_F(ComandiFerriPilastri, ParoleSenzaEffetto) {
    pilastrata(2, 30, 30);
    const std::string prima = ImprontaArmature(Armature);
    struct Caso {
        const char* sel;
        int ferro, staffa;
        const char* parola;
        bool messaggio;
    };
    for (const Caso& c : {Caso{"", 0, 0, "Long_AumentaFi", true}, Caso{"Staf", 0, 2, "Long_AumentaNum", true},
                          Caso{"Long", 1, 0, "Staf_AumentaPasso", true}, Caso{"Long", 7, 0, "Long_Elimina", true},
                          Caso{"LabFer", 1, 0, "Long_AumentaFi", true}, Caso{"Long", 1, 0, "Long_Modifica", false},
                          Caso{"Staf", 0, 1, "Staf_Modifica", false}, Caso{"Long", 1, 0, "Long_Ridistribuisci", false},
                          Caso{"Long", 1, 0, "Long_CentraAppog", false}, Caso{"Staf", 0, 1, "Mostra Diagrammi", false}}) {
        Armature.TipoSelezione = c.sel;
        Armature.FerroSel = c.ferro;
        Armature.StaffaSel = c.staffa;
        const EsitoFerriPilastri e = ComandoFerriPilastri(Armature, contesto(), c.parola);
        EXPECT_FALSE(e.cambiato) << c.parola;
        EXPECT_EQ(!e.messaggio.empty(), c.messaggio) << c.parola << ": " << e.messaggio;
        EXPECT_EQ(ImprontaArmature(Armature), prima) << c.parola;
    }
}

// A storey's new section: storey 12 of 12 takes it and its blocks stand at the new cover; a side
// not above 2 × cover + 2 × offset (8 cm), above 300 or not a number is refused with nothing changed.
TEST_F(ComandiFerriPilastri, ModificaSezione) {
    pilastrata(12, 30, 30, 4, 16, kFiloCentrale);
    const std::string prima = ImprontaArmature(Armature);
    const StatoPilastrata s0 = s;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto& [b, h] : std::initializer_list<std::pair<double, double>>{
             {0, 30}, {30, 0}, {8, 30}, {30, 8}, {301, 30}, {-40, 30}, {nan, 30}}) {
        TelaioPilastri tt = t;
        const EsitoFerriPilastri e = ModificaSezionePilastri(Armature, s, tt, kFiloCentrale, 3, 12, b, h);
        EXPECT_FALSE(e.cambiato) << b << " × " << h;
        EXPECT_EQ(e.messaggio, kSezioneNonValidaPilastri);
        EXPECT_EQ(s.BaseSez, s0.BaseSez);
        EXPECT_EQ(s.AltezzaSez, s0.AltezzaSez);
        EXPECT_EQ(ImprontaArmature(Armature), prima);
    }
    TelaioPilastri tt = t;
    EXPECT_TRUE(ModificaSezionePilastri(Armature, s, tt, kFiloCentrale, 3, 12, 8.5, 300).cambiato);
    EXPECT_TRUE(ModificaSezionePilastri(Armature, s, tt, kFiloCentrale, 3, 12, 50, 40).cambiato);
    EXPECT_DOUBLE_EQ(s.BaseSez[12], 50);
    EXPECT_DOUBLE_EQ(s.AltezzaSez[12], 40);
    EXPECT_DOUBLE_EQ(s.BaseSez[11], 30);
    // The axis fixed: storey 12's left face 230 − 15 − 25.
    EXPECT_DOUBLE_EQ(tt.Sinistra[12], 190);
    int ultimo = 0;
    for (int j = 1; j <= Armature.NumStaffe; ++j) {
        if (PianoBlocco(tt, Armature.Staffe, j) != 12) continue;
        ultimo = j;
        EXPECT_DOUBLE_EQ(Armature.Staffe.XVerticeBlocco(j, 1), 193) << j;
        EXPECT_DOUBLE_EQ(Armature.Staffe.XVerticeBlocco(j, 3), 193 + 44) << j;
        EXPECT_DOUBLE_EQ(Armature.Staffe.XEtichettaPosBlocco(j), 193 + 50) << j;
        EXPECT_DOUBLE_EQ(Armature.Staffe.LunghezzaStaffa(j), 2 * 34 + 2 * 44 + 20) << j;
    }
    ASSERT_GT(ultimo, 0);
    EXPECT_EQ(Armature.StaffaSel, ultimo);
    EXPECT_EQ(PianoSelezioneSezione("Sez12"), 12);
    for (const char* x : {"Sez", "Sez1a", "Long", "", "Sez-3"}) EXPECT_EQ(PianoSelezioneSezione(x), 0) << x;
}

// The toolbar's buttons: the words of the kind selected, the file, the checks; nothing else.
TEST(BarraArmaturePilastri, Pulsanti) {
    struct Caso {
        int pulsante;
        const char* sel;
        AzioneBarra azione;
        const char* parola;
    };
    for (const Caso& c : {Caso{1, "", AzioneBarra::Carica, ""}, Caso{2, "Staf", AzioneBarra::Salva, ""},
                          Caso{3, "Long", AzioneBarra::Nessuna, ""}, Caso{6, "Long", AzioneBarra::Nessuna, ""},
                          Caso{8, "Long", AzioneBarra::Nessuna, ""}, Caso{8, "Staf", AzioneBarra::Parola, "Staf_AllineaCopriFe"},
                          Caso{9, "Long", AzioneBarra::Parola, "Long_AllineaAssiPil"},
                          Caso{9, "Staf", AzioneBarra::Parola, "Staf_AllineaFiloPil"},
                          Caso{10, "Staf", AzioneBarra::Nessuna, ""}, Caso{12, "Long", AzioneBarra::Parola, "Long_AumentaNum"},
                          Caso{13, "Staf", AzioneBarra::Nessuna, ""}, Caso{16, "Staf", AzioneBarra::Parola, "Staf_DiminuisceFi"},
                          Caso{18, "Long", AzioneBarra::Nessuna, ""}, Caso{19, "Staf", AzioneBarra::Parola, "Staf_DiminuiscePasso"},
                          Caso{21, "Long", AzioneBarra::Parola, "Long_Elimina"}, Caso{21, "Staf", AzioneBarra::Parola, "Staf_Elimina"},
                          Caso{21, "", AzioneBarra::Nessuna, ""}, Caso{22, "Staf", AzioneBarra::Nessuna, ""},
                          Caso{24, "Long", AzioneBarra::Nessuna, ""}, Caso{26, "Staf", AzioneBarra::Parola, "Staf_Duplica"},
                          Caso{27, "Long", AzioneBarra::Nessuna, ""}, Caso{28, "", AzioneBarra::AggiornaCalcoli, ""}}) {
        const EffettoPulsante e = EffettoPulsanteBarraPilastri(c.pulsante, c.sel);
        EXPECT_EQ(e.azione, c.azione) << c.pulsante << " " << c.sel;
        EXPECT_EQ(e.parola, c.parola) << c.pulsante << " " << c.sel;
    }
}

}  // namespace
}  // namespace dunor
