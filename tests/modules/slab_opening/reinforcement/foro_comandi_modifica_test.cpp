// The editing words of the rim beams' bars and blocks over the tables: diameter and spacing
// bounds, counts, the stirrup lengths by hand, the alignments and the caption of "Long_Modifica".
#include <gtest/gtest.h>

#include <string>

#include "modules/slab_opening/analysis/foro_input.h"
#include "modules/slab_opening/reinforcement/foro_comandi_modifica.h"
#include "runtime/text.h"

namespace dunor {
namespace {

const std::string fi(rt::kDiameterSign);

// Opening 120 × 100, four rim beams 35 wide and 24 deep, slab 24, cover 3, 3 top and 2 bottom
// bars a beam, blocks of ø8/20 with hooks of 8, laid out by the run's layout.
struct Caso {
    DatiForo d;
    RisultatiForo r;
    StatoArmature a;
    GeometriaComandiForo g;
    TelaioFerriForo tel;
    explicit Caso(double bordo_sin = 0) {
        ImpostaCasellaForo(d, kForoLuceForoX, 120);
        ImpostaCasellaForo(d, kForoLuceForoY, 100);
        ImpostaCasellaForo(d, kForoAltezzaSolaio, 24);
        ImpostaCasellaForo(d, kForoBaseTraveBordoSin, bordo_sin);
        r.Riuscito = true;
        r.XMinForo = r.YMinForo = r.DistanzaForoDes = r.DistanzaForoSup = 100;
        for (TraveForo* t : {&r.Sup, &r.Sin, &r.Inf, &r.Des}) {
            t->Base = t->LarghezzaNetta = 35;
            t->Altezza = 24;
            t->DescrFerriSup = "3" + fi + "14", t->NumFerriSup = 3;
            t->DescrFerriInf = "2" + fi + "12", t->NumFerriInf = 2;
            t->DiamStaffe = 8, t->PassoStaffe = 20, t->BracciStaffe = 2;
        }
        if (bordo_sin > 0) {
            r.Sin.DiBordo = true;
            r.Sin.Base = bordo_sin + 10;
            r.Sin.LarghezzaNetta = 10;
        }
        CalcolaNumeroFerri(r);
        PreparaTabelleForo(a, r);
        ParametriFerriForo p;
        p.Copriferro = 3, p.AncorL = 10, p.AncStaf = 8;
        tel = PredisposizioneFerri(a, d, r, p, MisureVisteFerriForo{}).telaio;
        g = GeometriaComandiDi(d, r, tel, {3, 2, 3, 2, 3, 2, 3, 2}, 3, 12, 8, 5);
    }
    EsitoComandoForo staffa(int j, const char* parola) {
        a.StaffaSel = j;
        a.TipoSelezione = "Staf";
        return ComandoModificaForo(a, parola, g, 0);
    }
    EsitoComandoForo ferro(int i, const char* parola, int pic = 5) {
        a.FerroSel = i;
        a.TipoSelezione = "Long";
        return ComandoModificaForo(a, parola, g, pic);
    }
};

// Diameters, spacings and counts within their bounds, one case a row.
TEST(ComandiModificaForo, LimitiDiDiametriPassiENumeri) {
    struct Riga {
        const char* parola;
        int prima;
        int dopo;
    };
    const Riga staffe_fi[] = {{"Staf_AumentaFi", 30, 30}, {"Staf_AumentaFi", 28, 30}, {"Staf_DiminuisceFi", 8, 8},
                              {"Staf_DiminuisceFi", 12, 10}};
    for (const Riga& x : staffe_fi) {
        Caso k;
        k.a.Staffe.FiBloc(2) = x.prima;
        const EsitoComandoForo e = k.staffa(2, x.parola);
        EXPECT_TRUE(e.eseguito);
        EXPECT_EQ(k.a.Staffe.FiBloc(2), x.dopo) << x.parola << " " << x.prima;
        EXPECT_EQ(e.vista_staffa, 2);
        EXPECT_EQ(rt::trim(k.a.Staffe.TestoBlocco(2)).find(fi + std::to_string(x.dopo) + "/"), 2u)
            << k.a.Staffe.TestoBlocco(2).str();
    }
    const Riga ferri_fi[] = {{"Long_AumentaFi", 30, 30}, {"Long_AumentaFi", 28, 30}, {"Long_DiminuisceFi", 12, 12},
                             {"Long_DiminuisceFi", 16, 14}};
    for (const Riga& x : ferri_fi) {
        Caso k;
        k.a.Ferri.Diametro(4) = x.prima;
        EXPECT_TRUE(k.ferro(4, x.parola).ridisegna);
        EXPECT_EQ(k.a.Ferri.Diametro(4), x.dopo) << x.parola << " " << x.prima;
        EXPECT_EQ(rt::trim(k.a.Ferri.TestoFerro(4)).substr(0, 1 + fi.size() + 2), "1" + fi + std::to_string(x.dopo));
    }
    const struct {
        const char* parola;
        double prima, dopo;
    } passi[] = {{"Staf_DiminuiscePasso", 5, 5}, {"Staf_DiminuiscePasso", 5.5, 5}, {"Staf_DiminuiscePasso", 20, 19},
                 {"Staf_AumentaPasso", 99, 100}};
    for (const auto& x : passi) {
        Caso k;
        k.a.Staffe.PasBloc(1) = x.prima;
        const EsitoComandoForo e = k.staffa(1, x.parola);
        EXPECT_DOUBLE_EQ(k.a.Staffe.PasBloc(1), x.dopo) << x.parola << " " << x.prima;
        EXPECT_TRUE(e.pianta);
    }
    Caso k;
    EXPECT_EQ(k.a.Ferri.NumFerriGruppo(1), 1);
    k.ferro(1, "Long_DiminuisceNum");
    EXPECT_EQ(k.a.Ferri.NumFerriGruppo(1), 1) << "one bar stays one";
    k.ferro(1, "Long_AumentaNum");
    EXPECT_EQ(k.a.Ferri.NumFerriGruppo(1), 2);
    EXPECT_EQ(rt::trim(k.a.Ferri.TestoFerro(1)).substr(0, 1 + fi.size() + 2), "2" + fi + "14");
}

// The stirrup lengths by hand: B 35, cover 3, depth 24 (h' 18), hook 8, 2 legs: 2·29 + 2·18 + 16
// = 110; B 60, 4 legs, slab 24 < B: 4/3·54 + 2·18 + 16 = 124; B 20 ≤ 24: 2·14 + 4/3·18 + 16 = 68;
// 3 legs: unset.
TEST(ComandiModificaForo, LunghezzeStaffeAMano) {
    double L = 0;
    ASSERT_TRUE(LunghezzaStaffaForo(2, 35, 3, 18, 8, 24, L));
    EXPECT_DOUBLE_EQ(L, 110);
    ASSERT_TRUE(LunghezzaStaffaForo(4, 60, 3, 18, 8, 24, L));
    EXPECT_DOUBLE_EQ(L, 124);
    ASSERT_TRUE(LunghezzaStaffaForo(4, 20, 3, 18, 8, 24, L));
    EXPECT_DOUBLE_EQ(L, 68);
    EXPECT_FALSE(LunghezzaStaffaForo(3, 35, 3, 18, 8, 24, L));
    // Through the word on the upper beam's block.
    Caso k;
    k.a.Staffe.LunghezzaStaffa(1) = 0;
    k.staffa(1, "Staf_AllineaCopriFe");
    EXPECT_DOUBLE_EQ(k.a.Staffe.LunghezzaStaffa(1), 110);
}

// "Staf_AllineaCopriFe" puts the block under the cover and moves its label by the top line's
// shift; "Staf_AllineaFiloPil" puts it between the crossing beams' faces.
TEST(ComandiModificaForo, AllineamentiDeiBlocchi) {
    Caso k;
    auto& s = k.a.Staffe;
    s.YVerticeBlocco(3, 1) -= 7, s.YVerticeBlocco(3, 2) -= 7;
    const double etichetta = s.YEtichettaBlocco(3);
    k.staffa(3, "Staf_AllineaCopriFe");
    EXPECT_DOUBLE_EQ(s.YVerticeBlocco(3, 1), k.tel.OrigineYFeTraOriz - 3);
    EXPECT_DOUBLE_EQ(s.YVerticeBlocco(3, 4), k.tel.OrigineYFeTraOriz - 3 - 18);
    EXPECT_DOUBLE_EQ(s.YEtichettaBlocco(3), etichetta + 7);
    s.XVerticeBlocco(2, 1) += 12, s.XVerticeBlocco(2, 3) += 12;
    const double px = s.XEtichettaPosBlocco(2);
    k.staffa(2, "Staf_AllineaFiloPil");
    EXPECT_DOUBLE_EQ(s.XVerticeBlocco(2, 1), k.tel.OrigineXFeTraVert + 35);
    EXPECT_DOUBLE_EQ(s.XVerticeBlocco(2, 4), k.tel.OrigineXFeTraVert + 35 + 100);
    EXPECT_DOUBLE_EQ(s.XEtichettaPosBlocco(2), px - 12);
    EXPECT_DOUBLE_EQ(s.Lbloc(2), 100);
}

// "Long_AllineaAssiPil" on a bar of the upper beam whose crossing beam took in a 30 cm edge
// beam: it starts 30 + c after the view's origin and runs L − 2c; its labels move with it.
TEST(ComandiModificaForo, AllineaECentraIFerri) {
    Caso k(30);
    auto& f = k.a.Ferri;
    const double O = k.tel.OrigineXFeTraOriz, L = 10 + 120 + 35;
    f.XVertice(4, 1) += 9, f.XVertice(4, 2) -= 4;
    const double etichetta = f.XEtichettaFi(4);
    k.ferro(4, "Long_AllineaAssiPil", 5);
    EXPECT_DOUBLE_EQ(f.XVertice(4, 1), O + 30 + 3);
    EXPECT_DOUBLE_EQ(f.XVertice(4, 2), O + 30 + 3 + L - 6);
    EXPECT_DOUBLE_EQ(f.XEtichettaFi(4), etichetta - 9);
    // Centred: the middle between the axes of the left (40 wide) and right (35) beams.
    k.ferro(4, "Long_CentraAppog", 5);
    const double mezzo = (O + 20 + O + 40 + 120 + 17.5) / 2;
    EXPECT_DOUBLE_EQ((f.XVertice(4, 1) + f.XVertice(4, 2)) / 2, mezzo);
    EXPECT_DOUBLE_EQ(f.XVertice(4, 2) - f.XVertice(4, 1), L - 6);
    // The caption of the position label, the description kept with its blanks.
    const EsitoComandoForo e = k.ferro(4, "Long_Modifica");
    EXPECT_EQ(e.didascalia, "Posizione 4  -  " + f.DescrizioneFerro(4).str());
    EXPECT_EQ(e.didascalia.size(), std::string("Posizione 4  -  ").size() + 30);
    const EsitoComandoForo el = k.ferro(4, "Long_Elimina");
    EXPECT_TRUE(el.elimina && el.disabilita_elimina_duplica);
}

// Nothing selected, a row not in use or another word: nothing changes.
TEST(ComandiModificaForo, SenzaSelezioneNienteCambia) {
    Caso k;
    const double fi1 = k.a.Ferri.Diametro(1);
    for (const char* w : {"Long_AumentaFi", "Long_AllineaAssiPil", "Staf_AumentaFi", "Staf_AllineaCopriFe"}) {
        k.a.FerroSel = 0, k.a.StaffaSel = 0;
        EXPECT_FALSE(ComandoModificaForo(k.a, w, k.g, 5).eseguito) << w;
        k.a.FerroSel = k.a.NumFerri + 1, k.a.StaffaSel = 5;
        EXPECT_FALSE(ComandoModificaForo(k.a, w, k.g, 5).eseguito) << w;
    }
    k.a.FerroSel = 1;
    EXPECT_FALSE(ComandoModificaForo(k.a, "Zoom Piu", k.g, 5).eseguito);
    EXPECT_EQ(k.a.Ferri.Diametro(1), fi1);
    EXPECT_EQ(k.a.Staffe.FiBloc(1), 8);
}

}  // namespace
}  // namespace dunor
