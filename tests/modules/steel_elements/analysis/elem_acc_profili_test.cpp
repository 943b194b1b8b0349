// The joint's profile lists filled from a table written here, the five profiles of a joint, the
// look-up by name (with the shipped table's root radius) and the steel class.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "modules/steel_elements/analysis/elem_acc_profili.h"
#include "runtime/records.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

// A table of the given names, record i holding h = 10 (i + 1) and r = i + 0.5.
TabellaProfiliAcciaio tabella(const std::vector<std::string>& nomi) {
    const fs::path p = testing::temp_root() / "Profili.acc";
    std::string byte;
    for (std::size_t i = 0; i < nomi.size(); ++i) {
        rt::RecordWriter w(kRecordProfilo);
        w.text(nomi[i], 12);
        for (int k = 0; k < kNumValoriProfilo; ++k)
            w.f64(k == kValH ? 10.0 * static_cast<double>(i + 1) : k == kValRaggio ? static_cast<double>(i) + 0.5 : k);
        byte += w.bytes();
    }
    std::ofstream(p, std::ios::binary) << byte;
    return LeggiProfiliAcciaio(p);
}

TEST(ProfiliNodo, ThreeRecordsFillOneColumnListAndFourBeamLists) {
    const auto t = tabella({"HEA 200", "IPE 200", "L 50x5"});
    const ListeProfiliNodo l = RiempiListeProfili(t, {"HEA 200", "L 50x5", "IPE 200", "", "IPE 999"});
    EXPECT_EQ(l.Pilastro, (std::vector<std::string>{"HEA 200"}));
    EXPECT_EQ(l.Travi, (std::vector<std::string>{"IPE 200", "L 50x5"}));
    // Column, front, right found; rear empty and left not in the table: no item.
    EXPECT_EQ(l.Scelta, (std::array<int, 5>{0, 1, 0, -1, -1}));

    // Other letters are skipped; an empty table fills nothing.
    const ListeProfiliNodo x = RiempiListeProfili(tabella({"X 1", "TUBO 1", "HEB 100"}), {"X 1", "", "", "", ""});
    EXPECT_EQ(x.Pilastro, (std::vector<std::string>{"HEB 100"}));
    EXPECT_EQ(x.Travi, (std::vector<std::string>{"TUBO 1"}));
    EXPECT_EQ(x.Scelta[kCmbPilastro], -1);
    const ListeProfiliNodo vuota = RiempiListeProfili(TabellaProfiliAcciaio{}, {"HEA 200", "", "", "", ""});
    EXPECT_TRUE(vuota.Pilastro.empty());
    EXPECT_TRUE(vuota.Travi.empty());
}

TEST(ProfiliNodo, TheFiveProfilesOfTheJointAndTheLookUp) {
    DatiElemAcc d = DatiElemAccIniziali();
    d.Profili = {"HEA 200", "IPE 100", "IPE 200", "IPE 300", "IPE 400"};  // column, front, right, rear, left
    EXPECT_EQ(NomiProfiliNodo(d), (std::array<std::string, 5>{"HEA 200", "IPE 400", "IPE 400", "IPE 100", "IPE 100"}));
    SelezionaOpzione(d, kOpzLongSpez);
    SelezionaOpzione(d, kOpzOrtoSpez);
    EXPECT_EQ(NomiProfiliNodo(d), (std::array<std::string, 5>{"HEA 200", "IPE 400", "IPE 200", "IPE 100", "IPE 300"}));

    const auto t = tabella({"IPE 200", "HEA 200", "IPE 200"});
    const auto p = CercaDatiProfilo(t, "IPE 200");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Altezza, 30) << "the later of two records";
    EXPECT_EQ(p->RaggioRaccordo, 2.5);
    EXPECT_FALSE(CercaDatiProfilo(t, "ipe 200"));
    EXPECT_FALSE(CercaDatiProfilo(t, "IPE 20"));

    // The shipped table: the root radius of the joint's profiles.
    const auto s = LeggiProfiliAcciaio(fs::path(DUNOR_DATA_DIR) / kFileProfiliAcciaio);
    const auto ipe = CercaDatiProfilo(s, "IPE 200");
    ASSERT_TRUE(ipe);
    EXPECT_NEAR(ipe->RaggioRaccordo, 1.2, 1e-6);
    EXPECT_NEAR(ipe->Altezza, 20, 1e-6);
}

TEST(ProfiliNodo, TheSteelClassAndItsStresses) {
    EXPECT_EQ(VociClassiAcciaio(), (std::vector<std::string>{"Fe 360", "Fe 430", "Fe 510"}));
    const ClasseAcciaioScelta c = ClasseDellIndice(1);
    EXPECT_EQ(c.ClasseAcciaio, "Fe 430");
    EXPECT_EQ(c.TensioneAmm, 1900);
    EXPECT_NEAR(c.TensioneAmmTang, 1096.97, 0.005);
    EXPECT_NEAR(ClasseDellIndice(0).TensioneAmmTang, 923.76, 0.005);
    EXPECT_EQ(ClasseDellIndice(2).TensioneAmm, 2400);
    EXPECT_EQ(ClasseDellIndice(5).ClasseAcciaio, "Fe 360");
}

}  // namespace
}  // namespace dunor
