// A least diameter of the module options that is not one of the program's bars (6, 8 … 30 mm) is
// taken as the next one that is: every module that lays its bars out from those options, run
// headless on its shipped project with odd least diameters, lays the very bars it lays with the
// next even ones (never an odd bar, never one thinner than the option).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/dunor.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "platform/ui/bars.h"
#include "runtime/files.h"
#include "tests/app/catena_moduli.h"

namespace dunor::testing {
namespace {

class DiametriMinimiDispari : public CatenaModuli {
protected:
    // The bars the run of the module of menu item `m` lays with least diameters fi (main,
    // wall and distribution bars) and fs (stirrups): each bar row as count and diameter, then
    // each stirrup block's diameter.
    std::vector<std::string> ferri_posti(int m, int fi, int fs) {
        chiudi_modulo();
        da_menu(m)();
        EXPECT_NE(Modulo.FormModulo, nullptr);
        if (Modulo.FormModulo == nullptr) return {};
        auto& automatiche = dunor().Check_InsArmature;
        if (automatiche.Visible() && automatiche.Enabled() && automatiche.Value() != platform::vbChecked)
            automatiche.click();
        // The program's options and the project's working copy of them alike.
        auto& o = OpzioniModulo;
        o.OpzFiMinPrinc = o.OpzFiMinPar = o.OpzFiMinRipart = o.FiMinPrinc = o.FiMinPar = o.FiMinRipart = fi;
        o.OpzFiMinStaf = o.FiMinStaf = fs;
        Armature.NumFerri = Armature.NumStaffe = 0;
        esegui();
        std::vector<std::string> posti;
        for (int i = 1; i <= Armature.NumFerri; ++i)
            posti.push_back(std::to_string(Armature.Ferri.NumFerriGruppo(i)) + "/" +
                            std::to_string(Armature.Ferri.Diametro(i)));
        for (int j = 1; j <= Armature.NumStaffe; ++j) posti.push_back("st " + std::to_string(Armature.Staffe.FiBloc(j)));
        torna_ai_dati();
        return posti;
    }
    // The report the run of the module of menu item `m` writes with least diameters fi and fs,
    // for the modules whose bars stand in their results alone (the frame, the vault).
    std::string relazione(int m, int fi, int fs) {
        chiudi_modulo();
        da_menu(m)();
        EXPECT_NE(Modulo.FormModulo, nullptr);
        if (Modulo.FormModulo == nullptr) return {};
        auto& o = OpzioniModulo;
        o.OpzFiMinPrinc = o.OpzFiMinPar = o.OpzFiMinRipart = o.FiMinPrinc = o.FiMinPar = o.FiMinRipart = fi;
        o.OpzFiMinStaf = o.FiMinStaf = fs;
        Percorsi.FileRelazione.clear();
        esegui();
        const std::string r =
            Percorsi.FileRelazione.empty() ? std::string() : rt::read_file(lavori() / "Doc" / Percorsi.FileRelazione);
        torna_ai_dati();
        return r;
    }
};

TEST_F(DiametriMinimiDispari, PosanoIFerriDelDiametroPariSuccessivo) {
    struct Caso {
        const char* nome;
        int menu;
    };
    const Caso casi[] = {
        {"trave continua", 2}, {"sbalzo d'angolo", 3}, {"sbalzo laterale", 4},   {"foro", 5},
        {"trave rovescia", 6}, {"plinto", 7},          {"scala a ginocchio", 10}, {"pilastri", 11},
    };
    // Odd least diameters of the main bars and of the stirrups, the smallest the options take too.
    const std::pair<int, int> minimi[] = {{9, 7}, {5, 5}, {13, 9}};
    for (const Caso& c : casi)
        for (const auto& [fi, fs] : minimi) {
            SCOPED_TRACE(::testing::Message() << c.nome << " " << fi << "/" << fs);
            const std::vector<std::string> pari = ferri_posti(c.menu, fi + 1, fs + 1);
            ASSERT_FALSE(pari.empty()) << "no bars laid";
            EXPECT_EQ(ferri_posti(c.menu, fi, fs), pari);
        }
    chiudi_modulo();
}

// The frame's columns and the vault's bars, which their results and report alone hold: the report
// of odd least diameters is the very report of the next even ones.
TEST_F(DiametriMinimiDispari, IlTelaioELaVoltaScrivonoLaRelazioneDelDiametroPariSuccessivo) {
    for (const int menu : {16, 18})
        for (const auto& [fi, fs] : {std::pair{9, 7}, std::pair{13, 9}}) {
            SCOPED_TRACE(::testing::Message() << menu << " " << fi << "/" << fs);
            const std::string pari = relazione(menu, fi + 1, fs + 1);
            ASSERT_FALSE(pari.empty()) << "no report written";
            EXPECT_TRUE(relazione(menu, fi, fs) == pari) << "the odd least diameters changed the report";
        }
    chiudi_modulo();
}

}  // namespace
}  // namespace dunor::testing
