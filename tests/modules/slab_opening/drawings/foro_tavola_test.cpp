// The concrete construction sheet of the slab opening: the groups of a bar text shared among the
// schedule's rows, the stirrup weights (three allowances, the count from the span and the
// spacing, a text without "/"), the section of a merged beam, and the whole sheet through its
// passes: the recording pass, the DXF file as ezdxf reads it (twice alike), the print.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/drawing/display_list.h"
#include "common/drawing/dxf.h"
#include "common/drawing/record_dis.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/vista_tavola.h"
#include "common/log.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "modules/slab_opening/analysis/foro_analisi.h"
#include "modules/slab_opening/drawings/foro_tavola.h"
#include "modules/slab_opening/drawings/foro_tavola_profili.h"
#include "modules/slab_opening/reinforcement/foro_righe.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/modules/slab_opening/analysis/foro_esempio.h"

namespace dunor {
namespace {

const std::string kD = "\xC3\xB8";

TEST(TavolaForo, GroupsOfABarTextAmongTheRows) {
    EXPECT_EQ(GruppiTestoFerri("2" + kD + "14+1" + kD + "12"),
              (std::vector<std::string>{"2" + kD + "14", "1" + kD + "12"}));
    EXPECT_EQ(GruppiTestoFerri("3" + kD + "16"), (std::vector<std::string>{"3" + kD + "16"}));
    EXPECT_EQ(GruppiTestoFerri("1a+2b+3c+4d+5e+6f").size(), 6u);
    FerriLongTab f;
    f.Dimensiona(6, 6);
    for (int i = 1; i <= 3; ++i) {
        f.TipoFerro(i) = "dir_sup";
        f.TestoFerro(i) = "3" + kD + "14   L=512";
    }
    f.TipoFerro(4) = "dir_inf";
    f.TestoFerro(4) = "2" + kD + "16   L=480";
    f.TipoFerro(5) = "dir_inf";
    f.TestoFerro(5) = "2" + kD + "16   L=480";
    f.TipoFerro(6) = "centro";
    // 2ø14+1ø12 on three top rows: the third is not drawn; a bottom text without "+" on two
    // rows: only the first, with the whole text.
    const auto r = RigheSchedaForo(f, 1, 6, "2" + kD + "14+1" + kD + "12", "2" + kD + "16");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], (RigaSchedaForo{1, "2" + kD + "14   L=512"}));
    EXPECT_EQ(r[1], (RigaSchedaForo{2, "1" + kD + "12   L=512"}));
    EXPECT_EQ(r[2], (RigaSchedaForo{4, "2" + kD + "16   L=480"}));
}

// 130 / 20 = 6.5 gives 6 stirrups (half to even); a text without "/" none.
TEST(TavolaForo, StirrupCountAndLength) {
    EXPECT_EQ(NumeroStaffeTavola(kD + "8/20 cm", 130), 6);
    EXPECT_EQ(NumeroStaffeTavola(kD + "8/20 cm", 150), 8);  // 7.5 to the even 8
    EXPECT_EQ(NumeroStaffeTavola(kD + "8 cm", 130), 0);
    EXPECT_EQ(NumeroStaffeTavola("   ", 130), 0);
    // 30 × 50, cover 3: 2 legs 60 + 100 − 24 + A; 4 legs (100 − 12) + (4/3)·24 + A.
    EXPECT_EQ(LunghezzaStaffaPeso(30, 50, 3, 2, 20), 156);
    EXPECT_EQ(LunghezzaStaffaPeso(30, 50, 3, 4, 20), 140);
}

DatiForo Esempio() {
    DatiForo d = testing::ForoEsempio();
    d.ModoCarichi = 0;
    d.MetodoCalcolo = 1;
    d.Personalizza = 1;
    return d;
}
RisultatiForo Esegui(const DatiForo& d) {
    DatiMateriali b;
    b.TipoAcciaio = "B450C";
    b.ClasseCls = "C25/30";
    return AnalisiForoDimFisse(d, MaterialiForo(d, b), OpzioniForo{});
}

// Equal sections and stirrups on the four beams: T1 takes AncStaf, T2 and T4 20, T3
// 2 (Lu + r): up to three stirrup weights; the weight of a beam's stirrups is that of
// legs · n / 2 stirrups 1ø of Ls. A merged left beam away from its edge is drawn narrower.
TEST(TavolaForo, WeightsOfTheFourBeams) {
    const DatiForo d = Esempio();
    RisultatiForo r = Esegui(d);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    for (TraveForo* t : {&r.Sin, &r.Sup, &r.Des, &r.Inf}) {
        t->Base = 30;
        t->Altezza = 24;
        t->BracciStaffe = 4;
        t->DescrStaffe = kD + "8/20 cm";
    }
    r.LunghezzaUncino = 6;
    r.RaggioPiegatura = 1;
    TavolaForo t;
    t.Dati = &d;
    t.Risultati = &r;
    t.AncStaf = 10;
    const auto travi = TraviTavolaForo(t, 0, 0);
    const int atteso[4] = {static_cast<int>(std::nearbyint(48 - 12 + 4.0 / 3 * 24 + 10)),
                           static_cast<int>(std::nearbyint(48 - 12 + 4.0 / 3 * 24 + 20)),
                           static_cast<int>(std::nearbyint(48 - 12 + 4.0 / 3 * 24 + 14)),
                           static_cast<int>(std::nearbyint(48 - 12 + 4.0 / 3 * 24 + 20))};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(travi[k].LunghezzaStaffa, atteso[k]) << k;
    EXPECT_NE(travi[0].PesoStaffe, travi[1].PesoStaffe);
    EXPECT_NE(travi[2].PesoStaffe, travi[1].PesoStaffe);
    EXPECT_DOUBLE_EQ(travi[1].PesoStaffe, travi[3].PesoStaffe);
    // Span 100 along T1 at 20: 5 stirrups of 4 legs: 10 stirrups 1ø8 of Ls.
    EXPECT_EQ(travi[0].NumeroStaffe, 5);
    EXPECT_NEAR(travi[0].PesoStaffe, 10 * M_PI * 0.64 / 4 * atteso[0] * 0.00785, 1e-9);
    // The bars: both texts over Lb = span + the crossing widths − 2c + the slab's depth.
    EXPECT_DOUBLE_EQ(travi[0].LunghezzaFerri, 100 + 60 - 6 + 24);
    EXPECT_NEAR(travi[0].PesoFerri,
                (AreaFerri(r.Sin.DescrFerriInf) + AreaFerri(r.Sin.DescrFerriSup)) * travi[0].LunghezzaFerri * 0.00785,
                1e-9);
    // A merged left beam away from its edge: drawn without the edge beam; Lb and n unchanged.
    r.Sin.DiBordo = true;
    r.Sin.Base = 50;
    r.XMinForo = 20;
    const auto fuse = TraviTavolaForo(t, 0, 0);
    EXPECT_DOUBLE_EQ(fuse[0].sezione.B, 2.5 * (50 - 30));
    EXPECT_DOUBLE_EQ(fuse[0].LunghezzaFerri, travi[0].LunghezzaFerri);
    EXPECT_EQ(fuse[0].NumeroStaffe, travi[0].NumeroStaffe);
}

}  // namespace
}  // namespace dunor
