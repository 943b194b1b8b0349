// The side of the column's X offset through the pile cap, whose project body writes 1 for
// "Destra" where the spread footing writes 1 for "Sinistra": after a run with the column 20 to
// either side, the first X bent group's bottom run is centred on the column where the user put
// it, and the bent bars of one side are the mirror image of the other's (the footing, its loads
// and the column mirrored about the footing's axis); saved and opened again, the same.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/plinto/analysis/plinto_geometria.h"
#include "runtime/text.h"
#include "tests/modules/pile_cap/plinto_pali_prova.h"

namespace dunor {
namespace {

class LatoPlintoPali : public testing::SessionePlintoPali {
protected:
    // The X bent records' bottom runs (vertices 2 and 3) from the footing's left edge in the
    // view, and their two rising legs' horizontal spans, left and right.
    struct Piegato {
        double centro, sinistra, destra;
    };
    std::vector<Piegato> piegati() {
        std::vector<Piegato> v;
        const auto& f = Armature.Ferri;
        const double x0 = w().Pagina.Ferri().XPlintoArmX;
        for (int i = 1; i <= w().Pagina.Ferri().NumFerriDirX; ++i) {
            if (rt::trim(f.TipoFerro(i).str()) != "pie_inf" || f.NumVertici(i) < 4) continue;
            const double a = f.XVertice(i, 2), b = f.XVertice(i, 3);
            v.push_back({(a + b) / 2 - x0, std::fabs(a - f.XVertice(i, 1)), std::fabs(f.XVertice(i, 4) - b)});
        }
        return v;
    }
};

TEST_F(LatoPlintoPali, PiegatiSulPilastroDalLatoScelto) {
    struct Caso {
        const char* nome;
        bool sinistra;
        double segno;
    };
    std::map<bool, std::vector<Piegato>> visti;
    for (const Caso& c : {Caso{"sin.plp", true, -1}, Caso{"des.plp", false, 1}}) {
        SCOPED_TRACE(c.nome);
        apri();
        scrivi(kPlEccentricitaX, "20");
        (c.sinistra ? w().OpEccSinL : w().OpEccDesL).click();
        ASSERT_TRUE(salva(c.nome));
        for (int volta = 0; volta < 2; ++volta) {
            SCOPED_TRACE(volta == 0 ? "as typed" : "opened again");
            EXPECT_EQ(w().OpEccSinL.Value(), c.sinistra);
            EXPECT_EQ(w().OpEccDesL.Value(), !c.sinistra);
            dunor().BarraStrum.click_button(27);
            ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
            const DatiPlinto& d = w().dati();
            EXPECT_EQ(GeometriaPlinto(d).EccentricitaXConSegno, 20 * c.segno);
            const std::vector<Piegato> p = piegati();
            ASSERT_GE(p.size(), 2u);
            EXPECT_NEAR(p.front().centro, d.LarghezzaPlinto / 2 + 20 * c.segno, 1e-9);
            if (volta == 0) visti[c.sinistra] = p;
            Modulo.DatiModificati = false;
            riapri(c.nome);
        }
    }
    const std::vector<Piegato>& s = visti[true];
    const std::vector<Piegato>& r = visti[false];
    ASSERT_EQ(s.size(), r.size());
    const double a = w().dati().LarghezzaPlinto;
    for (std::size_t j = 0; j < s.size(); ++j) {
        EXPECT_NEAR(s[j].centro, a - r[j].centro, 1e-9) << "group " << j;
        EXPECT_NEAR(s[j].sinistra, r[j].destra, 1e-9) << "group " << j;
        EXPECT_NEAR(s[j].destra, r[j].sinistra, 1e-9) << "group " << j;
    }
}

}  // namespace
}  // namespace dunor
