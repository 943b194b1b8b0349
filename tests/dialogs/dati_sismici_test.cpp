#include "dialogs/dati_sismici.h"

#include <gtest/gtest.h>

#include <string>

#include "common/records/scambio_sismico.h"

namespace dunor {
namespace {

ControlliDatiSismici controlli(std::string stato_limite, std::string suolo) {
    ControlliDatiSismici c;
    c.Ricerca = 1;
    c.Longitudine = "15,79";
    c.Latitudine = "40,12";
    c.PosizioneComune = 412;
    c.VitaNominale = "50";
    c.StatoLimite = std::move(stato_limite);
    c.CategoriaSuolo = std::move(suolo);
    c.CategoriaTopografica = "T1";
    c.ValoreTopografico = "1";
    c.Smorzamento = "5";
    c.FattoreStruttura1 = "1,5";
    c.FattoreStruttura2 = "1";
    c.RegolaritaAltezza = 1;
    c.Periodo = "0,2";
    c.TipoSpettro = 5;
    return c;
}

CalcoliDatiSismici calcoli(double ag) {
    CalcoliDatiSismici k;
    k.Ss = 1.2;
    k.St = 1.1;
    k.Cc = 1.4;
    k.Ag = ag;
    k.F0 = 2.5;
    k.Tc = 0.35;
    k.Ordinate[0] = 0.61;
    k.Comune = "Lauria";
    k.ClasseUso = "II";
    return k;
}

struct Caso {
    const char* nome;
    const char* stato_limite;
    const char* suolo;
    double ag;
    bool cantina;
    double beta_s, beta_m;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class Conferma : public ::testing::TestWithParam<Caso> {};

TEST_P(Conferma, DerivedSlots) {
    const Caso& c = GetParam();
    AzzeraStatoProgramma();
    ConfermaDatiSismici(controlli(c.stato_limite, c.suolo), calcoli(c.ag), c.cantina);
    const ScambioSismico& v = ValoriSismici;
    const double ag = c.ag * 1.2 * 1.1;
    EXPECT_DOUBLE_EQ(v(19).numero(), ag) << c.nome;
    EXPECT_DOUBLE_EQ(v(1).numero(), c.beta_s) << c.nome;
    EXPECT_DOUBLE_EQ(v(21).numero(), ag / 10 * c.beta_m) << c.nome;
    EXPECT_DOUBLE_EQ(v(22).numero(), ag / 10 * c.beta_m / 2) << c.nome;
    EXPECT_DOUBLE_EQ(v(23).numero(), c.beta_s * ag / 10) << c.nome;
    EXPECT_DOUBLE_EQ(v(24).numero(), c.beta_s * ag / 20) << c.nome;
    EXPECT_EQ(v(36).numero(), 50) << c.nome;
    EXPECT_DOUBLE_EQ(v(37).numero(), 1.2 * 1.1) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Conferma,
    ::testing::Values(
        // The slope coefficient by a = slot 16 / 10, at and past each bound.
        Caso{"a_0_1", "SLV --> Pvr=10%", "B", 1.0, false, 0.20, 0.38},
        Caso{"a_0_15_roccia", "SLV --> Pvr=10%", "A", 1.5, false, 0.27, 0.38},
        Caso{"a_0_2_suolo_c", "SLD --> Pvr=63%", "C", 2.0, false, 0.24, 0.47},
        Caso{"a_0_25_roccia", "SLD --> Pvr=63%", "A", 2.5, false, 0.30, 0.47},
        Caso{"a_0_25_suolo_d", "SLV --> Pvr=10%", "D", 2.5, false, 0.28, 0.38},
        // A basement wall takes the whole acceleration whatever the limit state.
        Caso{"cantina", "SLV --> Pvr=10%", "B", 2.5, true, 0.28, 1},
        Caso{"altro_stato_limite", "SLC --> Pvr=5%", "B", 2.5, false, 0.28, 1}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(DatiSismici, ConfirmedValuesComeBackIntoTheControls) {
    AzzeraStatoProgramma();
    const ControlliDatiSismici c = controlli("SLV --> Pvr=10%", "B");
    ConfermaDatiSismici(c, calcoli(1.8), false);
    const ControlliDatiSismici r = RipristinaDatiSismici();
    EXPECT_EQ(r.Ricerca, 1);
    EXPECT_EQ(r.Longitudine, "15,79");
    EXPECT_EQ(r.PosizioneComune, 412);
    EXPECT_EQ(r.StatoLimite, c.StatoLimite);
    EXPECT_EQ(r.CategoriaSuolo, "B");
    EXPECT_EQ(r.FattoreStruttura1, "1,5");
    EXPECT_EQ(r.RegolaritaAltezza, 1);
    EXPECT_EQ(r.Periodo, "0,2");
    EXPECT_EQ(r.TipoSpettro, 5);
    EXPECT_EQ(ValoriSismici(34).testo(), "Lauria");
    EXPECT_EQ(ValoriSismici(35).testo(), "II");
}

// The stair sets its period and the kind of spectrum before opening the dialog.
TEST(DatiSismici, ControlsFromTheCallersSlots) {
    AzzeraStatoProgramma();
    ValoriSismici(29) = "0,45";
    ValoriSismici(30) = 5.0;
    const ControlliDatiSismici r = RipristinaDatiSismici();
    EXPECT_EQ(r.Periodo, "0,45");
    EXPECT_EQ(r.TipoSpettro, 5);
    EXPECT_EQ(r.Ricerca, 0);
    EXPECT_EQ(r.StatoLimite, "");
}

}  // namespace
}  // namespace dunor
