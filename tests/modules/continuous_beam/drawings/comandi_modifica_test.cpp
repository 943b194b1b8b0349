// The quick edit commands on the selected bar or block, and deletion.
#include <gtest/gtest.h>

#include <string>

#include "modules/continuous_beam/drawings/comandi_modifica.h"
#include "modules/continuous_beam/reinforcement/aggiorna_valori.h"
#include "modules/continuous_beam/reinforcement/eliminazione.h"
#include "modules/continuous_beam/reinforcement/leggi_ferro.h"
#include "modules/continuous_beam/reinforcement/predisposizione_ferri.h"
#include "tests/modules/continuous_beam/reinforcement/trave_armature_prova.h"

namespace dunor {
namespace {

// Spans of 400, 500, 400 between supports 40, 30, 30, 40 wide, cantilevers of 150 and 100.
struct Modifiche : ::testing::Test {
    TraveArmature t = prova::Trave({{150, 50}, {400, 50}, {500, 50}, {400, 50}, {100, 50}});
    StatoArmature a;
    EditorTrave e;
    LimitiModifica lim{6, 30, 10};
    void SetUp() override {
        t.B = {0, 40, 30, 30, 40};
        PreparaTabelle(a, e, t.n);
    }
    int Barra(const char* k, int p, double dx) {
        ++a.NumFerri;
        e.CampataCorrente = p;
        e.XCursore = t.XA[p] + dx;
        e.YCursore = -300;
        LeggiFerro(a, e, t, k);
        return a.NumFerri;
    }
    int Blocco(int p, double ini, double fin) {
        ++a.NumStaffe;
        e.CampataCorrente = p;
        LeggiFerro(a, e, t, "centro", ini, fin);
        return a.NumStaffe;
    }
    EsitoModifica Esegui(const char* w, double xp = 0) { return EseguiModifica(a, e, t, w, xp, lim); }
};

TEST_F(Modifiche, LimitiDiDiametroNumeroEPasso) {
    const int i = Barra("dir_inf", 2, 100);
    a.Ferri.Diametro(i) = 30;
    EXPECT_EQ(Esegui("Long_AumentaFi"), EsitoModifica::Modificata);
    EXPECT_EQ(a.Ferri.Diametro(i), 30);
    a.Ferri.Diametro(i) = 6;
    Esegui("Long_DiminuisceFi");
    EXPECT_EQ(a.Ferri.Diametro(i), 6);
    Esegui("Long_AumentaFi");
    EXPECT_EQ(a.Ferri.Diametro(i), 8);
    EXPECT_EQ(a.Ferri.TestoFerro(i).str().substr(0, 4), "2\xC3\xB8" "8");
    a.Ferri.NumFerriGruppo(i) = 1;
    Esegui("Long_DiminuisceNum");
    EXPECT_EQ(a.Ferri.NumFerriGruppo(i), 1);
    Esegui("Long_AumentaNum");
    EXPECT_EQ(a.Ferri.NumFerriGruppo(i), 2);
    const int j = Blocco(2, 100, 200);
    a.Staffe.PasBloc(j) = 10;
    EXPECT_EQ(Esegui("Staf_DiminuiscePasso"), EsitoModifica::Modificata);
    EXPECT_EQ(a.Staffe.PasBloc(j), 10);
    Esegui("Staf_AumentaPasso");
    EXPECT_EQ(a.Staffe.PasBloc(j), 11);
    a.Staffe.FiBloc(j) = 30;
    Esegui("Staf_AumentaFi");
    EXPECT_EQ(a.Staffe.FiBloc(j), 30);
    // A word of the other kind acts on nothing.
    EXPECT_EQ(Esegui("Long_AumentaNum"), EsitoModifica::Nessuna);
    EXPECT_EQ(Esegui("Long_Duplica"), EsitoModifica::Ignota);
}

TEST_F(Modifiche, AllineaStaffeAlFiloEAlCopriferro) {
    const int j = Blocco(1, 50, 300);
    a.Staffe.BracBloc(j) = 4;
    a.Staffe.YVerticeBlocco(j, 1) = a.Staffe.YVerticeBlocco(j, 2) = -500;
    e.CampataCorrente = 1;
    Esegui("Staf_AllineaFiloPil");
    EXPECT_EQ(a.Staffe.XVerticeBlocco(j, 1), t.XA[1] + 20);
    EXPECT_EQ(a.Staffe.XVerticeBlocco(j, 3), t.XA[1] + 20);
    EXPECT_EQ(a.Staffe.XVerticeBlocco(j, 2), t.XA[2] - 15);
    EXPECT_NEAR(a.Staffe.LunghezzaStaffa(j), 20 + 4.0 / 3 * 44 + 48, 1e-9);
    Esegui("Staf_AllineaCopriFe");
    EXPECT_EQ(a.Staffe.YVerticeBlocco(j, 1), t.YOrigineArm - 3);
    EXPECT_EQ(a.Staffe.YVerticeBlocco(j, 4), t.YOrigineArm - 3 - 44);
}

TEST_F(Modifiche, AllineaFerroAgliAssi) {
    // A bent bar whose bends lie inside its span keeps them; the ends reach the axes.
    const int i = Barra("pie_inf", 2, 250);
    a.Ferri.XVertice(i, 1) = t.XA[2] + 30;
    a.Ferri.XVertice(i, 6) = t.XA[3] - 30;
    const double x2 = a.Ferri.XVertice(i, 2);
    e.CampataCorrente = 2;
    Esegui("Long_AllineaAssiPil", t.XA[2] + 100);
    EXPECT_EQ(a.Ferri.XVertice(i, 1), t.XA[2]);
    EXPECT_EQ(a.Ferri.XVertice(i, 6), t.XA[3]);
    EXPECT_EQ(a.Ferri.XVertice(i, 2), x2);
    // One bend beyond the support: rebuilt at the quarters.
    a.Ferri.XVertice(i, 5) = t.XA[3] + 10;
    Esegui("Long_AllineaAssiPil", t.XA[2] + 100);
    EXPECT_EQ(a.Ferri.XVertice(i, 2), t.XA[2] + 125 - 22);
    EXPECT_EQ(a.Ferri.XVertice(i, 5), t.XA[2] + 375 + 22);
    // A left-cantilever bar keeps the cover at the free end and reaches support 1's axis.
    const int k = Barra("dir_sup", 0, 50);
    e.CampataCorrente = 0;
    Esegui("Long_AllineaAssiPil", t.XA[0] + 50);
    EXPECT_EQ(a.Ferri.XVertice(k, 1), t.XA[0] + 3);
    EXPECT_EQ(a.Ferri.XVertice(k, 2), t.XA[1]);
}

TEST_F(Modifiche, CentraSullAppoggio) {
    const int i = Barra("dir_sup", 2, 250);
    a.Ferri.XVertice(i, 1) = t.XA[2] + 100;
    a.Ferri.XVertice(i, 2) = t.XA[2] + 300;
    AggiornaValori(a, t, "dir_sup", i);
    e.CampataCorrente = 2;
    Esegui("Long_CentraAppog", t.XA[2] + 200);
    EXPECT_EQ(a.Ferri.XVertice(i, 1), t.XA[2] - 100);
    EXPECT_EQ(a.Ferri.XVertice(i, 2), t.XA[2] + 100);
    Esegui("Long_CentraAppog", t.XA[2] + 300);
    EXPECT_EQ(a.Ferri.XVertice(i, 1), t.XA[3] - 100);
    // Over a cantilever: the support at its root.
    e.CampataCorrente = 0;
    Esegui("Long_CentraAppog", t.XA[0] + 10);
    EXPECT_EQ(a.Ferri.XVertice(i, 1), t.XA[1] - 100);
}

TEST_F(Modifiche, EliminaLaSelezioneEPoiNulla) {
    for (int k = 1; k <= 5; ++k) Barra(k % 2 ? "dir_inf" : "dir_sup", k % 3 + 1, 100 + k);
    const double x4 = a.Ferri.XVertice(4, 1);
    const std::string codice5 = e.CodiciPosizione[5];
    a.TipoSelezione = "Long";
    a.FerroSel = 3;
    EXPECT_EQ(Esegui("Long_Elimina"), EsitoModifica::Eliminata);
    EXPECT_EQ(a.NumFerri, 4);
    EXPECT_EQ(a.Ferri.XVertice(3, 1), x4);
    EXPECT_EQ(a.Ferri.NumPosizione(3), 3);
    EXPECT_EQ(a.Ferri.NumPosizione(4), 4);
    EXPECT_EQ(e.CodiciPosizione[4], codice5);
    EXPECT_EQ(a.TipoSelezione, "");
    EXPECT_EQ(a.FerroSel, 0);
    // Nothing selected now: the words change nothing.
    const int fi = a.Ferri.Diametro(3);
    EXPECT_EQ(Esegui("Long_AumentaFi"), EsitoModifica::Nessuna);
    EXPECT_EQ(a.Ferri.Diametro(3), fi);
    // A selection left beyond the rows in use is refused.
    Blocco(1, 20, 100);
    a.TipoSelezione = "Staf";
    a.StaffaSel = 1;
    EliminaTutto(a, CosaEliminare::Staffe);
    EXPECT_EQ(a.NumStaffe, 0);
    EXPECT_EQ(a.NumFerri, 4);
    a.TipoSelezione = "Staf";
    a.StaffaSel = 1;
    EXPECT_EQ(Esegui("Staf_AumentaPasso"), EsitoModifica::Nessuna);
    EXPECT_EQ(Esegui("Staf_Elimina"), EsitoModifica::Nessuna);
    EliminaTutto(a, CosaEliminare::Tutto);
    EXPECT_EQ(a.NumFerri, 0);
    EXPECT_EQ(a.TipoSelezione, "");
    EXPECT_STREQ(DomandaEliminaTutto(CosaEliminare::Tutto), "Eliminare tutte le armature?");
}

}  // namespace
}  // namespace dunor
