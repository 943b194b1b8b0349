// The page's quick edit words on a run's laid-out bars: the steps within their bounds by kind,
// the alignments of a block (its stirrup length again by its legs) and of the bars, the centring
// that leaves a U-bar alone but refreshes it, the caption of "Long_Modifica", the words of no
// item or of no meaning here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/corner_cantilever/reinforcement/sbalzo_ang_comandi_modifica.h"
#include "tests/modules/corner_cantilever/reinforcement/sbalzo_ang_prova_armature.h"

namespace dunor {
namespace {

using Esito = EsitoComandoSbalzoAng;

class ComandiSbalzoAng : public ::testing::Test {
protected:
    void SetUp() override {
        corsa = prova::Corsa(prova::Angolo(0));
        const TelaioArmatureSbalzoAng& t = corsa.Telaio;
        g.XInizioTrave = t.XInizioTrave;
        g.YSommitaTrave = t.YSommitaTrave;
        g.LunghezzaTraveContrappeso = corsa.Risultati.LunghezzaTraveContrappeso;
        g.BaseTraveContrappeso = corsa.Risultati.BaseTraveContrappeso;
        g.AltezzaSolaio = corsa.Dati.AltezzaSolaio;
        g.Copriferro = corsa.Dati.Copriferro;
        g.ProlungamentoFerriTrave = t.ProlungamentoFerriTrave;
        g.XOrigineFeSbalzo = t.XOrigineFeSbalzo;
        z.AggiornaValori = [this](const std::string& tipo, int riga) { aggiornati.push_back(tipo + std::to_string(riga)); };
        z.EliminaSel = [] { return true; };
        z.DuplicaSel = [] { return true; };
    }
    RispostaComandoSbalzoAng esegui(const char* w) { return EseguiComandoSbalzoAng(a(), g, w, lim, z); }
    StatoArmature& a() { return corsa.Armature; }
    void seleziona_ferro(const char* tipo) {
        for (int i = 1; i <= a().NumFerri; ++i)
            if (prova::TipoFerro(a(), i) == tipo) {
                a().TipoSelezione = "Long", a().FerroSel = i;
                return;
            }
        FAIL() << tipo;
    }
    void seleziona_blocco() { a().TipoSelezione = "Staf", a().StaffaSel = 1; }

    prova::CorsaSbalzoAng corsa;
    GeometriaComandiSbalzoAng g;
    LimitiComandiSbalzoAng lim;
    AzioniComandiSbalzoAng z;
    std::vector<std::string> aggiornati;
};

TEST_F(ComandiSbalzoAng, StepsStayWithinTheirBounds) {
    seleziona_ferro("mol_sin");
    const int i = a().FerroSel;
    a().Ferri.Diametro(i) = 28;
    EXPECT_EQ(esegui("Long_AumentaFi").Esito, Esito::Modificata);
    EXPECT_EQ(a().Ferri.Diametro(i), 30);
    esegui("Long_AumentaFi");
    EXPECT_EQ(a().Ferri.Diametro(i), 30);
    a().Ferri.Diametro(i) = 14;
    esegui("Long_DiminuisceFi");
    esegui("Long_DiminuisceFi");
    EXPECT_EQ(a().Ferri.Diametro(i), lim.FiMinPrinc);
    a().Ferri.NumFerriGruppo(i) = 1;
    esegui("Long_DiminuisceNum");
    EXPECT_EQ(a().Ferri.NumFerriGruppo(i), 1);
    esegui("Long_AumentaNum");
    EXPECT_EQ(a().Ferri.NumFerriGruppo(i), 2);

    seleziona_blocco();
    a().Staffe.FiBloc(1) = 10;
    esegui("Staf_DiminuisceFi");
    esegui("Staf_DiminuisceFi");
    EXPECT_EQ(a().Staffe.FiBloc(1), lim.FiMinStaf);
    a().Staffe.FiBloc(1) = 30;
    esegui("Staf_AumentaFi");
    EXPECT_EQ(a().Staffe.FiBloc(1), 30);
    a().Staffe.PasBloc(1) = lim.PassoMinStaf + 0.5;
    const RispostaComandoSbalzoAng r = esegui("Staf_DiminuiscePasso");
    EXPECT_EQ(a().Staffe.PasBloc(1), lim.PassoMinStaf);
    EXPECT_TRUE(r.VistaStaffa && r.VistaPianta);
    EXPECT_FALSE(esegui("Staf_AumentaFi").VistaPianta);
}

TEST_F(ComandiSbalzoAng, AlignmentsOfABlockAndOfTheBars) {
    seleziona_blocco();
    StaffeTab& s = a().Staffe;
    s.YVerticeBlocco(1, 1) = s.YVerticeBlocco(1, 2) = g.YSommitaTrave - 10;
    s.XVerticeBlocco(1, 1) = s.XVerticeBlocco(1, 3) = g.XInizioTrave + 50;
    const double y_et = s.YEtichettaBlocco(1), x_et = s.XEtichettaBlocco(1);
    s.BracBloc(1) = 4;
    s.LancStaf(1) = 6;
    EXPECT_EQ(esegui("Staf_AllineaCopriFe").Esito, Esito::Modificata);
    const double c = g.Copriferro, h = g.AltezzaInterna(), b = g.BaseTraveContrappeso - 2 * c;
    EXPECT_DOUBLE_EQ(s.YVerticeBlocco(1, 2), g.YSommitaTrave - c);
    EXPECT_DOUBLE_EQ(s.YVerticeBlocco(1, 4), g.YSommitaTrave - c - h);
    EXPECT_DOUBLE_EQ(s.YEtichettaBlocco(1), y_et + (10 - c));
    // Four legs, the floor deeper than the beam is wide or not.
    const double atteso = g.AltezzaSolaio >= g.BaseTraveContrappeso ? 2 * b + 4 * h / 3 + 12 : 4 * b / 3 + 2 * h + 12;
    EXPECT_NEAR(s.LunghezzaStaffa(1), atteso, 1e-9);
    esegui("Staf_AllineaFiloPil");
    EXPECT_DOUBLE_EQ(s.XVerticeBlocco(1, 3), g.XInizioTrave + g.ProlungamentoFerriTrave);
    EXPECT_DOUBLE_EQ(s.XVerticeBlocco(1, 4), g.XInizioTrave + g.LunghezzaTraveContrappeso - g.ProlungamentoFerriTrave);
    EXPECT_DOUBLE_EQ(s.XEtichettaBlocco(1), x_et + g.ProlungamentoFerriTrave - 50);

    seleziona_ferro("dir_sup");
    const int i = a().FerroSel;
    FerriLongTab& f = a().Ferri;
    const double et = f.XEtichettaFi(i), x1 = f.XVertice(i, 1);
    esegui("Long_AllineaAssiPil");
    EXPECT_DOUBLE_EQ(f.XVertice(i, 1), g.XInizioTrave + c);
    EXPECT_DOUBLE_EQ(f.XVertice(i, 2), g.XInizioTrave + g.LunghezzaTraveContrappeso);
    EXPECT_DOUBLE_EQ(f.XEtichettaFi(i), et + (g.XInizioTrave + c - x1));
    f.LunghezzaFerro(i) = 100;
    esegui("Long_CentraAppog");
    EXPECT_DOUBLE_EQ(f.XVertice(i, 1) + f.XVertice(i, 2), 2 * g.XInizioTrave + g.LunghezzaTraveContrappeso);
    EXPECT_DOUBLE_EQ(f.XVertice(i, 2) - f.XVertice(i, 1), 100);

    // A U-bar: aligned to the view's start, never centred, refreshed either way.
    seleziona_ferro("mol_sin");
    const int u = a().FerroSel;
    const std::vector<double> prima{f.XVertice(u, 1), f.XVertice(u, 2), f.XVertice(u, 3), f.XVertice(u, 4)};
    aggiornati.clear();
    EXPECT_EQ(esegui("Long_CentraAppog").Esito, Esito::Modificata);
    EXPECT_EQ(aggiornati, std::vector<std::string>{"mol_sin" + std::to_string(u)});
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(f.XVertice(u, k), prima[static_cast<std::size_t>(k - 1)]);
    esegui("Long_AllineaAssiPil");
    EXPECT_DOUBLE_EQ(f.XVertice(u, 2), g.XOrigineFeSbalzo + c);
    EXPECT_DOUBLE_EQ(f.XVertice(u, 3), g.XOrigineFeSbalzo + c);
    EXPECT_DOUBLE_EQ(f.XVertice(u, 4), g.XOrigineFeSbalzo + g.LunghezzaTraveContrappeso);
    EXPECT_DOUBLE_EQ(f.XVertice(u, 1), prima[0] + (g.XOrigineFeSbalzo + c - prima[1]));
}

TEST_F(ComandiSbalzoAng, CaptionNoItemAndOtherWords) {
    seleziona_ferro("dir_inf");
    a().Ferri.DescrizioneFerro(a().FerroSel) = "Diritto inferiore";
    const RispostaComandoSbalzoAng r = esegui("Long_Modifica");
    EXPECT_EQ(r.Esito, Esito::Didascalia);
    EXPECT_EQ(r.Didascalia, "Posizione " + std::to_string(a().FerroSel) + "  -  Diritto inferiore" +
                                std::string(30 - 17, ' '));
    EXPECT_EQ(esegui("Long_Duplica").Esito, Esito::Duplicata);
    EXPECT_EQ(esegui("Long_Elimina").Esito, Esito::Eliminata);
    EXPECT_EQ(esegui("Staf_Modifica").Esito, Esito::Nessuna);
    for (const char* w : {"Staf_Duplica", "Long_AllineaRampa", "Rip_AumentaFi", "Parola"})
        EXPECT_EQ(esegui(w).Esito, Esito::Ignota) << w;
    // No bar selected: a bar word changes nothing.
    a().TipoSelezione.clear();
    a().FerroSel = 0;
    const StatoArmature prima = a();
    for (const char* w : {"Long_AumentaFi", "Long_AllineaAssiPil", "Staf_AllineaCopriFe", "Long_Modifica"})
        EXPECT_EQ(esegui(w).Esito, Esito::Nessuna) << w;
    EXPECT_EQ(a().Ferri.Diametro(1), prima.Ferri.Diametro(1));
}

}  // namespace
}  // namespace dunor
