// The bars the stair's run lays pass the checks "Aggiorna Calcoli" applies to them, headless as
// the user meets it: the shipped stair and the same with Fyk 5100 end the chain without a red
// row, their MRd and quasi-permanent concrete stress checked against closed forms written here;
// a slab no bars can reinforce is refused at Esegui with the check named and leaves no result.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/report/cornice_relazione.h"
#include "modules/stair_slab/analysis/scala_armature.h"
#include "tests/modules/stair_slab/scala_finestra_prova.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNonSoddisfatte = "Una o pi\xC3\xB9 verifiche non sono soddisfatte!";

// The ultimate moment [kg·m] of a rectangle b × H with As at d and As' at c (both layers
// elastic-perfectly plastic at fyd, Es), the concrete's stress block by fibres (parabola-rectangle,
// εc2 0.002, εcu 0.0035, fcd), the neutral axis by bisection on the equilibrium (EC2 3.1.7, 6.1).
double MRdFibre(double b, double H, double d, double c, double As, double Asc, const MaterialiCalcolo& m) {
    const double ec2 = 0.002, ecu = 0.0035;
    const auto sc = [&](double e) {
        return e <= 0 ? 0 : e < ec2 ? m.Fcd * (2 * e / ec2 - (e / ec2) * (e / ec2)) : m.Fcd;
    };
    const auto ss = [&](double e) { return std::clamp(m.EAcciaio * e, -m.Fyd, m.Fyd); };
    const auto stato = [&](double x, double& N, double& M) {
        const int n = 4000;
        N = 0, M = 0;
        for (int i = 0; i < n; ++i) {
            const double y = (i + 0.5) * x / n, f = sc(ecu * (x - y) / x) * b * x / n;
            N += f, M += f * (H / 2 - y);
        }
        const double fc = ss(ecu * (x - c) / x) * Asc, ft = ss(ecu * (d - x) / x) * As;
        N += fc - ft, M += fc * (H / 2 - c) + ft * (d - H / 2);
    };
    double lo = 0.05, hi = d, N = 0, M = 0;
    for (int k = 0; k < 80; ++k) {
        const double x = (lo + hi) / 2;
        stato(x, N, M);
        (N > 0 ? hi : lo) = x;
    }
    stato((lo + hi) / 2, N, M);
    return M / 100;
}

// The concrete's top stress [kg/cm²] of a cracked rectangle under M [kg·m]: steel homogenised by
// n, the neutral axis from b x²/2 + n As' (x − c) = n As (d − x), σc = M x / I.
double SigmaCFessurata(double b, double d, double c, double As, double Asc, double n, double M) {
    const double A = b / 2, B = n * (As + Asc), C = -n * (As * d + Asc * c);
    const double x = (-B + std::sqrt(B * B - 4 * A * C)) / (2 * A);
    const double I = b * x * x * x / 3 + n * Asc * (x - c) * (x - c) + n * As * (d - x) * (d - x);
    return 100 * std::fabs(M) * x / I;
}

class VerificheProgettoScala : public testing::FinestraScala {
protected:
    void SetUp() override {
        FinestraScala::SetUp();
        apri();
        if (dunor().Check_InsArmature.Value() != platform::vbChecked) dunor().Check_InsArmature.click();
    }
    // Esegui, OK to the question on the thin slab.
    std::vector<std::string> esegui() {
        const std::size_t n = messaggi().size();
        ui.answer_message(platform::vbOK);
        dunor().BarraStrum.click_button(27);
        const auto m = messaggi();
        return {m.begin() + static_cast<long>(n), m.end()};
    }
    bool apri_progetto(const fs::path& p) {
        fs::create_directories(lavori());
        fs::copy_file(p, lavori() / p.filename(), fs::copy_options::overwrite_existing);
        Modulo.DatiModificati = false;
        ui.answer_message(platform::vbNo);  // the bars edited in the stair before are not kept
        dunor().MNU_File_ChiudiMod.click();
        ui.answer_file_dialog((lavori() / p.filename()).string());
        dunor().MNU_File_Apri.click();
        return dynamic_cast<ScalaR*>(Modulo.FormModulo) != nullptr;
    }
};

// Fault pinned: the bars were sized by the lever arm 0.9·d and not checked: the shipped stair
// laid 20ø10 (15.7 cm²) at x = 270, MRd 7250.5 under MEd 7309.6; with Fyk 5100 it laid 18ø10
// (14.1 cm²), σc of the quasi-permanent combination 112.4 over 112.1. Both now end "Aggiorna
// Calcoli" with every check of their bars passed.
TEST_F(VerificheProgettoScala, IlProgettoSpeditoSuperaLeVerificheDeiSuoiFerri) {
    struct Caso {
        const char* nome;
        const char* file;  // "" the shipped defaults
    } casi[] = {{"spedita", ""}, {"Fyk 5100", "scala-fyk-5100.scr"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        if (*c.file) {
            ASSERT_TRUE(apri_progetto(fs::path(DUNOR_FIXTURES_DIR) / "stair_slab" / c.file));
        }
        const std::vector<std::string> m = esegui();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_TRUE(m[0].starts_with("Altezza del solaio < di 1/30 della luce")) << m[0];
        ASSERT_NE(w().Risultati(), nullptr);
        const std::size_t n = messaggi().size();
        ASSERT_TRUE(w().AggiornaCalcoli());
        for (std::size_t i = n; i < messaggi().size(); ++i) EXPECT_NE(messaggi()[i], kNonSoddisfatte);
        EXPECT_EQ(w().EsitoUltimaRelazione().Fallimenti, 0);
        ASSERT_TRUE(w().UltimoRiCalcolo().has_value());

        // The re-check's own numbers, on the placed bars, against the closed forms.
        const RisultatiScala& r = *w().Risultati();
        const VerificheScala& v = w().UltimoRiCalcolo()->Verifiche;
        const DatiScala& d = r.Calcolo.dati;
        const MaterialiCalcolo& mat = w().MaterialiAnalisi();
        EXPECT_EQ(v.AscissaMomentoMaxPos, 270);
        EXPECT_NEAR(v.MomentoPos, 7309.6, 0.05);
        // The bottom bars the design adds are the flight's own: its bottom and shaped strings.
        EXPECT_NEAR(v.AreaInfPos, AreaFerri(r.Progetto.ArmFerInf) + AreaFerri(r.Progetto.ArmFerSag), 1e-4);
        const double du = d.AltezzaSolaio - d.Copriferro;
        const double mrd =
            MRdFibre(d.LarghezzaRampa, d.AltezzaSolaio, du, d.Copriferro, v.AreaInfPos, v.AreaSupPos, mat);
        EXPECT_NEAR(v.MomentoUltimoPos, mrd, 5e-3 * mrd);
        EXPECT_GT(mrd, v.MomentoPos);
        const double scq = SigmaCFessurata(d.LarghezzaRampa, du, d.Copriferro, v.AreaInfPos, v.AreaSupPos,
                                           mat.CoeffOmog, r.MomentoQuasiPermanente);
        EXPECT_NEAR(v.SigCQPPos, scq, 5e-3 * scq);
        EXPECT_LE(scq, mat.SigCLimQP);
        EXPECT_FALSE(VerificaFerriNonSoddisfatta(r, mat, v).Fallita) << VerificaFerriNonSoddisfatta(r, mat, v).Nome;

        // Every bar cut to a pair: the report's red rows and the design's rule agree, MRd first.
        for (int b = 1; b <= Armature.NumFerri; ++b) Armature.Ferri.NumFerriGruppo(b) = 2;
        const std::size_t k = messaggi().size();
        ASSERT_TRUE(w().AggiornaCalcoli());
        EXPECT_GT(w().EsitoUltimaRelazione().Fallimenti, 0);
        EXPECT_EQ(messaggi().back(), kNonSoddisfatte);
        EXPECT_GT(messaggi().size(), k);
        const VerificaFerriScala f = VerificaFerriNonSoddisfatta(r, mat, w().UltimoRiCalcolo()->Verifiche);
        EXPECT_TRUE(f.Fallita);
        EXPECT_TRUE(f.Positiva);
        EXPECT_EQ(f.Nome, "Momento resistente ultimo (MRd)");
        torna_ai_dati();
    }
}

// A slab no bars can reinforce: Esegui names the check and the section, says what to change and
// leaves no result, no bars and no views to show.
TEST_F(VerificheProgettoScala, SenzaFerriCheBastinoIlCalcoloNonSiEsegue) {
    scrivi(kScAltezzaSolaio, "9", 1);
    scrivi(kScCaricoVariabile, "1500", 2);
    const std::vector<std::string> m = esegui();
    ASSERT_FALSE(m.empty());
    EXPECT_TRUE(m.back().starts_with("Verifica \"")) << m.back();
    EXPECT_NE(m.back().find("(momento massimo positivo, x="), std::string::npos) << m.back();
    EXPECT_NE(m.back().find("Incrementare l'altezza del solaio"), std::string::npos) << m.back();
    EXPECT_EQ(w().Risultati(), nullptr);
    EXPECT_FALSE(w().ArmaturaPronta());
    EXPECT_EQ(Armature.NumFerri, 0);
    EXPECT_FALSE(dunor().MNU_Vista_Arm.Enabled());
}

}  // namespace
}  // namespace dunor
