// The wall's bar words without a window: the distribution-bar labels' steps and bounds, the
// centring of each kind of bar on its support line, and the shared diameter and count words
// with the wall's bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "modules/retaining_wall/reinforcement/muro_comandi_ferri.h"

namespace dunor {
namespace {

TEST(RipartitoriMuro, StepsAndBounds) {
    struct Caso {
        const char* parola;
        const char* prima;
        const char* dopo;
        EsitoRipartitori esito;
    };
    const Caso casi[] = {
        {"Rip_AumentaPasso", "1+1ø8/30 cm", "1+1ø8/30 cm", EsitoRipartitori::Passo},
        {"Rip_AumentaPasso", "1+1ø8/29 cm", "1+1ø8/30 cm", EsitoRipartitori::Passo},
        {"Rip_DiminuiscePasso", "1+1ø8/5 cm", "1+1ø8/5 cm", EsitoRipartitori::Passo},
        {"Rip_DiminuiscePasso", "1+1ø8/20 cm", "1+1ø8/19 cm", EsitoRipartitori::Passo},
        {"Rip_AumentaNum", "1+1ø8/20 cm", "2+2ø8/20 cm", EsitoRipartitori::Testo},
        {"Rip_AumentaNum", "10+10ø8/20 cm", "10+10ø8/20 cm", EsitoRipartitori::Testo},
        {"Rip_DiminuisceNum", "1+1ø8/20 cm", "1+1ø8/20 cm", EsitoRipartitori::Testo},
        {"Rip_AumentaFi", "1+1ø28/20 cm", "1+1ø30/20 cm", EsitoRipartitori::Testo},
        {"Rip_AumentaFi", "1+1ø30/20 cm", "1+1ø30/20 cm", EsitoRipartitori::Testo},
        {"Rip_DiminuisceFi", "1+1ø8/20 cm", "1+1ø8/20 cm", EsitoRipartitori::Testo},
        {"Rip_DiminuisceFi", "1+1ø10/20 cm", "1+1ø8/20 cm", EsitoRipartitori::Testo},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.parola) + " on " + c.prima);
        RipartitoriMuro r;
        r.TestoRipartitoriFond = c.prima;
        EXPECT_EQ(EseguiRipartitori(r, "LabRipFond", c.parola, 8, 30), c.esito);
        EXPECT_EQ(r.TestoRipartitoriFond, c.dopo);
        EXPECT_TRUE(r.ArmaturaRipartizione.empty());
    }
}

TEST(RipartitoriMuro, SecondLabelFeedsTheReportAndTheShelf) {
    RipartitoriMuro r;
    r.TestoRipartitori1 = r.TestoRipartitori2 = "1+1ø8/20 cm";
    EXPECT_EQ(EseguiRipartitori(r, "LabRip2", "Rip_DiminuiscePasso", 8, 30), EsitoRipartitori::Passo);
    EXPECT_EQ(r.TestoRipartitori2, "1+1ø8/19 cm");
    EXPECT_EQ(r.ArmaturaRipartizione, "1+1ø8/19 cm");
    EXPECT_EQ(r.PassoRipartitori2, 19);
    EXPECT_EQ(r.PassoRipartitoriMensolaAerea, 19);
    EXPECT_EQ(EseguiRipartitori(r, "LabRip2", "Rip_AumentaNum", 8, 30), EsitoRipartitori::Testo);
    EXPECT_EQ(r.ArmaturaRipartizione, "2+2ø8/19 cm");
    // Another selection only redraws.
    EXPECT_EQ(EseguiRipartitori(r, "Long", "Rip_AumentaNum", 8, 30), EsitoRipartitori::Ridisegna);
    EXPECT_EQ(r.TestoRipartitori1, "1+1ø8/20 cm");
    EXPECT_EQ(EseguiRipartitori(r, "LabRip1", "Zoom Piu", 8, 30), EsitoRipartitori::Ignota);
}

class FerriMuro : public ::testing::Test {
protected:
    void SetUp() override {
        a.Ferri.Dimensiona(5, 8);
        a.NumFerri = 1;
        a.FerroSel = 1;
        a.TipoSelezione = "Long";
        g.LarghezzaFondazione = 450;
        g.MargineArmFondazione = 20;
        g.PosizioneSperone = 200;
        g.AngoloSperone = std::numbers::pi / 3;
        g.MargineArmMensola = 30;
        g.AltezzaFondCentro = 80;
        g.AltezzaMuro = 600;
        g.PosizioneMensolaAerea = 100;
        g.PosizioneMensolaEs = 150;
        g.Copriferro = 5;
    }
    // Bar 1 of `tipo` with vertices (10k, 7k), k = 1 … n, and its labels at (1, 2).
    void ferro(const char* tipo, int n) {
        auto& f = a.Ferri;
        f.TipoFerro(1) = tipo;
        f.NumVertici(1) = n;
        for (int k = 1; k <= n; ++k) {
            f.XVertice(1, k) = 10.0 * k;
            f.YVertice(1, k) = 7.0 * k;
        }
        f.XEtichettaFi(1) = f.XEtichettaPos(1) = 1;
        f.YEtichettaFi(1) = f.YEtichettaPos(1) = f.YEtichettaFe1(1) = f.YEtichettaFe2(1) = 2;
        f.Diametro(1) = 16;
        f.NumFerriGruppo(1) = 3;
    }
    EsitoParolaFerro esegui(std::string_view parola) {
        return EseguiParolaFerroMuro(a, r, g, parola, {12, 8, 30}, [this](const std::string& t, int i) {
            aggiornati += t + std::to_string(i) + ";";
        });
    }
    StatoArmature a;
    RipartitoriMuro r;
    GeometriaCentraMuro g;
    std::string aggiornati;
};

// Each kind moves by target − reference on its own axis, its labels with it.
TEST_F(FerriMuro, CentreEachKindOnItsSupportLine) {
    const double cot = 5 * std::tan((std::numbers::pi / 2 - std::numbers::pi / 3) / 2);
    struct Caso {
        const char* tipo;
        int n;
        bool asse_x;
        double spostamento;
        bool attesa;  // the starter-count labels move too
    };
    const Caso casi[] = {
        // 450 / 2 + 20 = 245, against the mean of vertices 1 and 4 (25).
        {"dir_sup", 4, true, 245 - 25, false},
        {"dir_inf", 6, true, 245 - 35, false},
        {"fer_den", 3, true, 200 + 20 + cot - 15, false},
        // 30 + 80 + 600 − 5 = 705 against the last vertex.
        {"dir_sin", 5, false, 705 - 35, true},
        {"dir_des", 3, false, 705 - 21, true},
        // 30 + 80 + 240 = 350 against the next-to-last vertex.
        {"pie_des", 4, false, 350 - 21, true},
        {"fer_aeI", 3, false, 710 - 100 - 5 - 14, false},
        {"fer_aeE", 3, false, 710 - 150 - 5 - 14, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        ferro(c.tipo, c.n);
        aggiornati.clear();
        EXPECT_EQ(esegui("Long_CentraAppog"), EsitoParolaFerro::Ridisegna);
        const auto& f = a.Ferri;
        for (int k = 1; k <= c.n; ++k) {
            EXPECT_NEAR(f.XVertice(1, k), 10.0 * k + (c.asse_x ? c.spostamento : 0), 1e-9);
            EXPECT_NEAR(f.YVertice(1, k), 7.0 * k + (c.asse_x ? 0 : c.spostamento), 1e-9);
        }
        EXPECT_NEAR(f.XEtichettaFi(1), 1 + (c.asse_x ? c.spostamento : 0), 1e-9);
        EXPECT_NEAR(f.XEtichettaPos(1), 1 + (c.asse_x ? c.spostamento : 0), 1e-9);
        EXPECT_NEAR(f.YEtichettaPos(1), 2 + (c.asse_x ? 0 : c.spostamento), 1e-9);
        EXPECT_NEAR(f.YEtichettaFe1(1), 2 + (c.attesa ? c.spostamento : 0), 1e-9);
        EXPECT_NEAR(f.YEtichettaFe2(1), 2 + (c.attesa ? c.spostamento : 0), 1e-9);
        EXPECT_EQ(aggiornati, std::string(c.tipo) + "1;");
    }
    // The bar of a "dir_sup" laid out from 235 to 255 centres at 245: it stays.
    ferro("dir_sup", 4);
    a.Ferri.XVertice(1, 1) = 235;
    a.Ferri.XVertice(1, 4) = 255;
    esegui("Long_CentraAppog");
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(1, 1), 235);
    // Another kind stays where it is.
    ferro("mol_sin", 2);
    EXPECT_EQ(esegui("Long_CentraAppog"), EsitoParolaFerro::Nessuna);
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(1, 1), 10);
}

TEST_F(FerriMuro, SharedWordsWithTheWallsBounds) {
    ferro("dir_sin", 3);
    a.Ferri.Diametro(1) = 30;
    EXPECT_EQ(esegui("Long_AumentaFi"), EsitoParolaFerro::Ridisegna);
    EXPECT_EQ(a.Ferri.Diametro(1), 30);
    a.Ferri.Diametro(1) = 12;
    esegui("Long_DiminuisceFi");
    EXPECT_EQ(a.Ferri.Diametro(1), 12);
    a.Ferri.NumFerriGruppo(1) = 1;
    aggiornati.clear();
    esegui("Long_DiminuisceNum");
    EXPECT_EQ(a.Ferri.NumFerriGruppo(1), 1);
    EXPECT_EQ(aggiornati, "dir_sin1;");
    for (int k = 0; k < 40; ++k) esegui("Long_AumentaNum");
    EXPECT_EQ(a.Ferri.NumFerriGruppo(1), 41);  // no upper bound
    EXPECT_EQ(esegui("Long_Elimina"), EsitoParolaFerro::Elimina);
    EXPECT_EQ(esegui("Long_Duplica"), EsitoParolaFerro::Duplica);
    EXPECT_EQ(esegui("Long_Modifica"), EsitoParolaFerro::Dialogo);
    EXPECT_EQ(esegui("Long_AllineaAssiPil"), EsitoParolaFerro::Nessuna);
    EXPECT_EQ(esegui("Staf_AumentaFi"), EsitoParolaFerro::Nessuna);
    EXPECT_EQ(esegui("Zoom Piu"), EsitoParolaFerro::Ignota);
    // Nothing selected: nothing changes.
    a.TipoSelezione = "";
    a.Ferri.Diametro(1) = 16;
    EXPECT_EQ(esegui("Long_AumentaFi"), EsitoParolaFerro::Nessuna);
    EXPECT_EQ(a.Ferri.Diametro(1), 16);
}

}  // namespace
}  // namespace dunor
