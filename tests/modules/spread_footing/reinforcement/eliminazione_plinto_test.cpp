// Deleting and duplicating the footing's selected bar: the X bars stay first, every record keeps
// the position number of its row, a full table refuses a copy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/plinto/reinforcement/eliminazione_plinto.h"
#include "common/plinto/reinforcement/plinto_ferri.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

// nx straight X bars then ny bent Y bars, bar i at level −10 i with i + 1 bars of ø(10 + 2i),
// so that each record reads apart.
FerriPlinto Tabella(StatoArmature& a, int nx, int ny) {
    a = {};
    a.Ferri.Dimensiona(100, 8);
    a.Staffe.Dimensiona(10);
    FerriPlinto p;
    p.LarghezzaPlinto = 200;
    p.ProfonditaPlinto = 160;
    p.AltezzaPlinto = 60;
    p.AltezzaRisega = 30;
    p.Copriferro = 5;
    p.LarghezzaPilastro = 40;
    p.ProfonditaPilastro = 30;
    p.InclinazioneSin = p.InclinazioneDes = p.InclinazioneBasso = p.InclinazioneAlto = 1.5707963267948966;
    p.Viste.TestoX = p.Viste.TestoY = MisuraTestoPlinto{[](std::string_view) { return 3.0; },
                                                        [](std::string_view t) { return 1.5 * rt::len(t); }};
    for (int i = 1; i <= nx + ny; ++i) {
        a.NumFerri = i;
        const bool x = i <= nx;
        LeggiFerroPlinto(a, p, x ? "dir_inf" : "pie_inf", -10.0 * i, 0, x ? 200 : 160, x ? "XX" : "YY");
        a.Ferri.NumFerriGruppo(i) = i + 1;
        a.Ferri.Diametro(i) = 10 + 2 * i;
    }
    p.NumFerriDirX = nx;
    a.TipoSelezione.clear();
    a.FerroSel = 0;
    return p;
}

// What tells a record apart: kind, count, diameter, first vertex level, labels' levels.
std::string Riga(const StatoArmature& a, int i) {
    const auto& f = a.Ferri;
    return rt::trim(f.TipoFerro(i).str()) + " " + std::to_string(f.NumFerriGruppo(i)) + "x" +
           std::to_string(f.Diametro(i)) + " y" + rt::number_text(f.YVertice(i, 1)) + " e" +
           rt::number_text(f.YEtichettaFi(i)) + " p" + rt::number_text(f.YEtichettaPos(i));
}
std::vector<std::string> Righe(const StatoArmature& a) {
    std::vector<std::string> v;
    for (int i = 1; i <= a.NumFerri; ++i) v.push_back(Riga(a, i));
    return v;
}
void Posizioni(const StatoArmature& a) {
    for (int i = 1; i <= a.NumFerri; ++i) EXPECT_EQ(a.Ferri.NumPosizione(i), i) << "row " << i;
}

TEST(EliminazionePlinto, DeletionKeepsEveryOtherRecord) {
    struct Caso {
        int nx, ny, sel;
        int nx_dopo;
    };
    // The last X bar of three plus two Y; a Y bar; the last bar of the table.
    for (const Caso c : {Caso{3, 2, 3, 2}, Caso{3, 2, 4, 3}, Caso{3, 2, 5, 3}, Caso{1, 0, 1, 0}}) {
        StatoArmature a;
        FerriPlinto p = Tabella(a, c.nx, c.ny);
        std::vector<std::string> attese = Righe(a);
        attese.erase(attese.begin() + (c.sel - 1));
        a.TipoSelezione = "Long";
        a.FerroSel = c.sel;
        ASSERT_TRUE(EliminaSelPlinto(a, p));
        // Fault pinned: deleting the last record set the count of the one before to 1, so the
        // re-check lost its bars (7ø14 became 1ø14).
        EXPECT_EQ(Righe(a), attese) << c.sel;
        EXPECT_EQ(p.NumFerriDirX, c.nx_dopo) << c.sel;
        EXPECT_EQ(a.NumFerri, c.nx + c.ny - 1);
        EXPECT_EQ(a.FerroSel, 0);
        Posizioni(a);
        // A second Delete with nothing selected deletes nothing.
        EXPECT_FALSE(EliminaSelPlinto(a, p));
        EXPECT_EQ(Righe(a), attese);
    }
    // A label picked is no bar to delete.
    StatoArmature a;
    FerriPlinto p = Tabella(a, 2, 1);
    a.TipoSelezione = "LabFer";
    a.FerroSel = 1;
    EXPECT_FALSE(EliminaSelPlinto(a, p));
    EXPECT_EQ(a.NumFerri, 3);
}

TEST(EliminazionePlinto, DuplicationMovesItsViewDown) {
    // Bar 3 of five X with three Y: 3 … 8 move to 4 … 9, 4 is the copy in 3's place, 1 … 3 go
    // 50 down. A Y bar: only the Y bars up to it go down, the X count stays.
    struct Caso {
        int sel, primo, nx_dopo;
    };
    for (const Caso c : {Caso{3, 1, 6}, Caso{7, 6, 5}}) {
        StatoArmature a;
        FerriPlinto p = Tabella(a, 5, 3);
        const std::vector<std::string> prima = Righe(a);
        a.TipoSelezione = "Long";
        a.FerroSel = c.sel;
        ASSERT_EQ(DuplicaSelPlinto(a, p), "");
        ASSERT_EQ(a.NumFerri, 9);
        EXPECT_EQ(p.NumFerriDirX, c.nx_dopo);
        EXPECT_EQ(a.FerroSel, 0);
        Posizioni(a);
        EXPECT_EQ(Riga(a, c.sel + 1), prima[c.sel - 1]) << "the copy stays where the bar was";
        for (int i = 1; i <= 9; ++i) {
            if (i == c.sel + 1) continue;
            const int origine = i <= c.sel ? i : i - 1;
            StatoArmature atteso;
            FerriPlinto q = Tabella(atteso, 5, 3);
            if (i >= c.primo && i <= c.sel) {
                auto& f = atteso.Ferri;
                for (int v = 1; v <= f.NumVertici(origine); ++v) f.YVertice(origine, v) -= 50;
                f.YEtichettaFi(origine) -= 50;
                f.YEtichettaPos(origine) -= 50;
            }
            EXPECT_EQ(Riga(a, i), Riga(atteso, origine)) << c.sel << " row " << i;
        }
    }
}

TEST(EliminazionePlinto, AFullTableRefusesACopy) {
    // Fault pinned: a copy of a bar of a full table was written to row 101, past the table.
    StatoArmature a;
    FerriPlinto p = Tabella(a, 60, 40);
    ASSERT_EQ(a.NumFerri, a.Ferri.Capacita());
    const std::vector<std::string> prima = Righe(a);
    a.TipoSelezione = "Long";
    a.FerroSel = 10;
    EXPECT_EQ(DuplicaSelPlinto(a, p), "Non è possibile inserire ulteriori ferri longitudinali");
    EXPECT_EQ(a.NumFerri, 100);
    EXPECT_EQ(p.NumFerriDirX, 60);
    EXPECT_EQ(Righe(a), prima);
    // Nothing selected: nothing to copy.
    a.FerroSel = 0;
    a.NumFerri = 99;
    EXPECT_EQ(DuplicaSelPlinto(a, p), "");
    EXPECT_EQ(a.NumFerri, 99);
}

}  // namespace
}  // namespace dunor
