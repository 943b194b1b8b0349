// Deleting and duplicating on the columns' elevation: a storey keeps one group, a block goes
// also when it is its storey's last, the central one's loss told at once; a copy 150 cm to the
// right in the slot after its original with the slots' position numbers; a full table refused.
#include <gtest/gtest.h>

#include <string>

#include "common/bars/tabelle_ferri.h"
#include "modules/columns/reinforcement/pilastri_editor.h"
#include "tests/modules/columns/reinforcement/pilastri_prova_ferri.h"

namespace dunor {
namespace {

class EditorPilastri : public testing::PilastrataDisposta {
protected:
    EsitoEditorPilastri elimina(const char* tipo, int k) {
        Armature.TipoSelezione = tipo;
        (std::string(tipo) == "Long" ? Armature.FerroSel : Armature.StaffaSel) = k;
        return EliminaSelPilastri(Armature, t);
    }
    EsitoEditorPilastri duplica(const char* tipo, int k) {
        Armature.TipoSelezione = tipo;
        (std::string(tipo) == "Long" ? Armature.FerroSel : Armature.StaffaSel) = k;
        return DuplicaSelPilastri(Armature);
    }
};

// Duplicating bar 3 of 5: 6 bars, slot 4 the copy 150 to the right of bar 3 in its storey, the
// bars that were 4 and 5 now 5 and 6 with positions 5 and 6; nothing left selected.
TEST_F(EditorPilastri, DuplicaFerroNelPostoDopo) {
    pilastrata(5, 30, 30);
    ASSERT_EQ(Armature.NumFerri, 5);
    auto& f = Armature.Ferri;
    const double x1 = f.XVertice(3, 1), x2 = f.XVertice(3, 2), y1 = f.YVertice(3, 1);
    const double xe = f.XEtichettaFi(3), xp = f.XEtichettaPos(3), y4 = f.YVertice(4, 1), y5 = f.YVertice(5, 1);
    EXPECT_TRUE(duplica("Long", 3).cambiato);
    ASSERT_EQ(Armature.NumFerri, 6);
    EXPECT_DOUBLE_EQ(f.XVertice(4, 1), x1 + 150);
    EXPECT_DOUBLE_EQ(f.XVertice(4, 2), x2 + 150);
    EXPECT_DOUBLE_EQ(f.YVertice(4, 1), y1);
    EXPECT_DOUBLE_EQ(f.XEtichettaFi(4), xe + 150);
    EXPECT_DOUBLE_EQ(f.XEtichettaPos(4), xp + 150);
    EXPECT_DOUBLE_EQ(f.XVertice(3, 1), x1);
    EXPECT_EQ(PianoFerro(t, f, 4), 3);
    EXPECT_DOUBLE_EQ(f.YVertice(5, 1), y4);
    EXPECT_DOUBLE_EQ(f.YVertice(6, 1), y5);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(f.NumPosizione(k), k) << k;
    EXPECT_EQ(Armature.FerroSel, 0);
    // A block likewise.
    const int n = Armature.NumStaffe;
    const double xb = Armature.Staffe.XVerticeBlocco(2, 3);
    EXPECT_TRUE(duplica("Staf", 2).cambiato);
    EXPECT_EQ(Armature.NumStaffe, n + 1);
    EXPECT_DOUBLE_EQ(Armature.Staffe.XVerticeBlocco(3, 3), xb + 150);
    for (int k = 1; k <= n + 1; ++k) EXPECT_EQ(Armature.Staffe.NumPosizioneBlocco(k), k) << k;
    // Nothing selected: nothing copied.
    EXPECT_FALSE(duplica("Long", 0).cambiato);
    EXPECT_FALSE(duplica("LabFer", 1).cambiato);
    EXPECT_EQ(Armature.NumFerri, 6);
}

// A full table (100 groups, 50 blocks) refuses the copy with its message and stays as it was.
TEST_F(EditorPilastri, TabellaPienaRifiutata) {
    pilastrata(2, 30, 30);
    Armature.NumFerri = Armature.Ferri.Capacita();
    Armature.NumStaffe = Armature.Staffe.Capacita();
    ASSERT_EQ(Armature.NumFerri, 100);
    ASSERT_EQ(Armature.NumStaffe, 50);
    for (const char* tipo : {"Long", "Staf"}) {
        const EsitoEditorPilastri e = duplica(tipo, 1);
        EXPECT_FALSE(e.cambiato) << tipo;
        EXPECT_EQ(e.messaggio, "Tabella armature piena: impossibile duplicare.") << tipo;
    }
    EXPECT_EQ(Armature.NumFerri, 100);
    EXPECT_EQ(Armature.NumStaffe, 50);
    EXPECT_EQ(Armature.FerroSel, 1);
}

// The only group of a storey stays; one of two goes, the rows after it moving down with the
// slots keeping their position numbers.
TEST_F(EditorPilastri, UnGruppoPerPianoResta) {
    pilastrata(3, 30, 30);
    EXPECT_FALSE(elimina("Long", 2).cambiato);
    EXPECT_EQ(Armature.NumFerri, 3);
    EXPECT_EQ(Armature.FerroSel, 2);
    duplica("Long", 2);
    ASSERT_EQ(Armature.NumFerri, 4);
    const double y3 = Armature.Ferri.YVertice(4, 1);
    EXPECT_TRUE(elimina("Long", 2).cambiato);
    ASSERT_EQ(Armature.NumFerri, 3);
    EXPECT_EQ(PianoFerro(t, Armature.Ferri, 2), 2);  // the copy took its place
    EXPECT_DOUBLE_EQ(Armature.Ferri.YVertice(3, 1), y3);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(Armature.Ferri.NumPosizione(k), k) << k;
    EXPECT_EQ(Armature.FerroSel, 0);
    EXPECT_EQ(Armature.TipoSelezione, "Long");
    EXPECT_FALSE(elimina("Long", 2).cambiato);  // storey 2's only group again
    EXPECT_FALSE(elimina("Long", 0).cambiato);
}

// Every block of storey 2 deleted one by one, the last included: the status bar tells the loss
// of the central one at once.
TEST_F(EditorPilastri, UltimoBloccoDelPianoEliminato) {
    pilastrata(3, 30, 30);
    ASSERT_GT(BloccoCentralePiano(Armature, t, 2), 0);
    int cancellati = 0;
    bool detto = false;
    for (int j = blocco_del_piano(2); j > 0; j = blocco_del_piano(2)) {
        const bool centrale = BloccoCentralePiano(Armature, t, 2) == j;
        const int prima = Armature.NumStaffe;
        const EsitoEditorPilastri e = elimina("Staf", j);
        ASSERT_TRUE(e.cambiato);
        EXPECT_EQ(Armature.NumStaffe, prima - 1);
        if (centrale || detto) {
            EXPECT_EQ(e.messaggio, "Livello 2 senza staffe nella zona centrale.");
            detto = true;
        } else {
            EXPECT_EQ(e.messaggio, "");
        }
        ++cancellati;
    }
    EXPECT_EQ(cancellati, 3);
    EXPECT_TRUE(detto);
    EXPECT_EQ(BloccoCentralePiano(Armature, t, 2), 0);
    EXPECT_GT(BloccoCentralePiano(Armature, t, 1), 0);
    for (int k = 1; k <= Armature.NumStaffe; ++k) EXPECT_EQ(Armature.Staffe.NumPosizioneBlocco(k), k) << k;
    // With no block left at all nothing more goes.
    Armature.NumStaffe = 0;
    EXPECT_FALSE(elimina("Staf", 1).cambiato);
    EXPECT_EQ(Armature.NumStaffe, 0);
}

}  // namespace
}  // namespace dunor
