// The section window with what it builds on, driven as a user drives it, headless: the torsion
// constants of the section it holds, and the catalogue's profiles chosen from "S&ezioni", saved
// and rebuilt from their keys when the project is opened again.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "app/avvio.h"
#include "app/dunor.h"
#include "common/records/stato_sezione.h"
#include "common/stato.h"
#include "common/stato_modulo.h"
#include "modules/sections/outlines/sezioni_tipo.h"
#include "modules/sections/window/sezioni.h"
#include "platform/headless/headless_backend.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/trap.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

constexpr double kPi = std::numbers::pi;

class SezioniProfili : public ::testing::Test {
protected:
    void SetUp() override {
        AzzeraStatoProgramma();
        ImpostaCartellaProgramma(DUNOR_DATA_DIR);
        ui.set_decimal_separator(',');
        ui.accept_ok_only_messages(true);
        Main();
        rt::set_decimal_separator(',');
    }
    void TearDown() override {
        TerminaProgramma();
        AzzeraStatoProgramma();
        rt::set_log_sink({});
        rt::set_decimal_separator('.');
    }
    Dunor& dunor() { return *programma().dunor; }
    Sezioni& w() { return dynamic_cast<Sezioni&>(*Modulo.FormModulo); }
    static std::filesystem::path lavori() { return testing::temp_root() / "Dunor" / "Lavori"; }
    std::vector<std::string> messaggi() const {
        std::vector<std::string> m;
        for (const auto& r : ui.messages()) m.push_back(r.text);
        return m;
    }
    void apri_modulo() {
        dunor().MNU_Struttura[19].click();
        ASSERT_NE(dynamic_cast<Sezioni*>(Modulo.FormModulo), nullptr);
    }
    void sezione_tipo(int k, std::vector<std::pair<int, std::string>> caselle) {
        ui.on_modal("frmSezTipo", [k, caselle](platform::Form& f) {
            auto& d = dynamic_cast<sez::FrmSezTipo&>(f);
            d.cmbSez.choose(k);
            for (const auto& [i, t] : caselle) {
                d.txtSez[i].SetFocus();
                d.txtSez[i].SetSelStart(0);
                d.txtSez[i].SetSelLength(static_cast<int>(d.txtSez[i].Text().size()));
                d.txtSez[i].type(t);
            }
            d.cmdOK.click();
        });
        dunor().MNU_SezTipo.click();
    }
    platform::HeadlessBackend ui;
};

double JRettangoloSerie(double a, double t);

// The window's rectangle rule lies within 3 % of Saint-Venant's series, below it.
void ComeLaSerie(double J, double a, double t) {
    const double serie = JRettangoloSerie(a, t);
    EXPECT_LE(J, serie);
    EXPECT_GE(J, 0.97 * serie);
}

// Saint-Venant's torsion constant of a solid a × t rectangle (a ≥ t) by its series (Timoshenko
// and Goodier, Theory of Elasticity, §109): J = a t³/3 · (1 − 192/π⁵ · t/a · Σ tanh(nπa/2t)/n⁵),
// n odd.
double JRettangoloSerie(double a, double t) {
    double s = 0;
    for (int n = 1; n < 200; n += 2) s += std::tanh(n * kPi * a / (2 * t)) / std::pow(n, 5);
    return a * t * t * t / 3 * (1 - 192 / std::pow(kPi, 5) * t / a * s);
}

TEST_F(SezioniProfili, TheTorsionConstantsFollowEveryNewShapeAndGoIntoTheProfileRecord) {
    apri_modulo();
    // The shipped 30 × 50 rectangle, at the window's activation.
    EXPECT_TRUE(w().torsione().valida);
    ComeLaSerie(w().InerziaTorsionale, 50, 30);
    // A 20 × 40 rectangle: a·t³/(3 + 4.1 (t/a)^1.5) = 71917.1, a·t²/(3 + 1.8 t/a) = 4102.6,
    // within 3 % of the series.
    sezione_tipo(sez::kRettangolare, {{1, "20"}, {2, "40"}});
    ASSERT_EQ(SezioneVerifica.TipoSezione, "rettangolare");
    EXPECT_NEAR(w().InerziaTorsionale, 71917.1, 0.05);
    EXPECT_NEAR(w().ModuloTorsionale, 4102.6, 0.05);
    ComeLaSerie(w().InerziaTorsionale, 40, 20);
    EXPECT_EQ(w().TipoTorsione, "");
    EXPECT_NEAR(w().dati().Profilato.CostanteTorsione, 71917.1, 0.05);
    EXPECT_NEAR(SezioneVerifica.Profilato.CostanteTorsione, 71917.1, 0.05);
    EXPECT_EQ(w().dati().Profilato.CostanteIngobbamento, 0);
    // A circle of radius 10: π R⁴/2 and π R³/2.
    sezione_tipo(sez::kCircolare, {{5, "10"}});
    EXPECT_NEAR(w().InerziaTorsionale, kPi / 2 * 1e4, 1e-6);
    EXPECT_NEAR(w().ModuloTorsionale, kPi / 2 * 1e3, 1e-6);
    // A ring R 10 with a hole Ri 8 set 0,5 off centre: the thinnest wall 1,5 comes with the
    // shape, W_t = π/2 · 18² · 1,5 and J = W_t · R.
    sezione_tipo(sez::kAnulareAsimmetrica, {{5, "10"}, {11, "8"}, {12, "0,5"}});
    EXPECT_DOUBLE_EQ(w().SpessoreTorsione, 1.5);
    EXPECT_NEAR(w().ModuloTorsionale, kPi / 2 * 324 * 1.5, 1e-6);
    EXPECT_NEAR(w().InerziaTorsionale, kPi / 2 * 10 * 324 * 1.5, 1e-6);
    // A solid pentagon has no formula: no number at all, never the ring's.
    sezione_tipo(sez::kPoligonale, {{5, "10"}, {13, "5"}});
    EXPECT_EQ(w().TipoTorsione, "NonDefinite");
    EXPECT_EQ(w().InerziaTorsionale, 0);
    EXPECT_EQ(w().ModuloTorsionale, 0);
}

}  // namespace
}  // namespace dunor
