// The wall's command words through the dispatcher's table, headless, on a form that holds the
// controls the words touch: the zoom history of Picture1, the bar and distribution-bar words on
// the shared bar table, the view words, a new wall, and the words whose service is not there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/stato.h"
#include "modules/retaining_wall/window/muro_comandi.h"
#include "platform/headless/headless_backend.h"

namespace dunor {
namespace {

class FinestraProva : public platform::Form, public FinestraDisegno {
public:
    FinestraProva() : platform::Form("Muro") {}
    double LarghezzaInterna() const override { return 1000; }
    double AltezzaInterna() const override { return 700; }
    void Esegui_Dis_e_Dxf() override {}

    platform::PictureBox Picture1{*this, "Picture1"};
    platform::HScrollBar HScroll1{*this, "HScroll1"};
    platform::VScrollBar VScroll1{*this, "VScroll1"};
    platform::PictureBox SSTab1{*this, "SSTab1"};
    platform::PictureBox Pic1{*this, "Pic1"};
    platform::PictureBox Pic2{*this, "Pic2"};
    platform::PictureBox picStab{*this, "picStab"};
    platform::PictureBox Sep0{*this, "Separatore", 0};
};

class ComandiMuroTest : public ::testing::Test {
protected:
    void SetUp() override {
        AzzeraStatoProgramma();
        ControlliComandiMuro c;
        c.Finestra = &w;
        c.Disegno = &w;
        c.Picture1 = &w.Picture1;
        c.HScroll1 = &w.HScroll1;
        c.VScroll1 = &w.VScroll1;
        c.SSTab1 = &w.SSTab1;
        c.Pic1 = &w.Pic1;
        c.Pic2 = &w.Pic2;
        c.picStab = &w.picStab;
        c.Separatori[0] = &w.Sep0;
        AzioniComandiMuro a;
        a.RidisegnaFerri = [this] { ++ridisegni; };
        a.Vista_SezioneMuro = [this] { ++sezioni; };
        a.NonDisponibile = [this](const std::string& cosa) { non_disponibili.push_back(cosa); };
        a.GeometriaCentra = [] {
            GeometriaCentraMuro g;
            g.LarghezzaFondazione = 450;
            g.MargineArmFondazione = 20;
            return g;
        };
        a.LimitiFerri = [] { return LimitiFerriMuro{12, 8, 30}; };
        comandi = std::make_unique<ComandiMuro>(c, a);
        w.Picture1.Move(0, 0, 6000, 4500);
        w.Picture1.scale(0, 0, 900, 600);
    }
    platform::HeadlessBackend ui;
    FinestraProva w;
    std::unique_ptr<ComandiMuro> comandi;
    int ridisegni = 0, sezioni = 0;
    std::vector<std::string> non_disponibili;
};

TEST_F(ComandiMuroTest, ZoomHistory) {
    platform::PictureBox& p = w.Picture1;
    const auto vista = [&p] {
        return std::vector<double>{p.scale_left(), p.scale_top(), p.scale_width(), p.scale_height()};
    };
    const auto prima = vista();
    ASSERT_TRUE(comandi->Esegui("Zoom Piu"));
    EXPECT_DOUBLE_EQ(p.scale_width(), 600);
    EXPECT_DOUBLE_EQ(p.scale_left(), 150);
    ASSERT_TRUE(comandi->Esegui("Zoom Precedente"));
    EXPECT_EQ(vista(), prima);
    EXPECT_EQ(comandi->Zoom.livello, 0);
    // An empty history redraws the view as it is.
    ASSERT_TRUE(comandi->Esegui("Zoom Precedente"));
    EXPECT_EQ(vista(), prima);
    EXPECT_EQ(comandi->Zoom.livello, 0);
    // Beyond 100 zooms the newest view keeps overwriting entry 100.
    for (int k = 0; k < 105; ++k) comandi->Esegui(k % 2 ? "Zoom Piu" : "Zoom Meno");
    EXPECT_EQ(comandi->Zoom.livello, 100);
    comandi->Esegui("Zoom Meno");
    const VistaZoom ultima = comandi->Zoom.viste[100];
    EXPECT_FLOAT_EQ(static_cast<float>(ultima.larghezza), static_cast<float>(p.scale_width() / 1.5));
    EXPECT_EQ(ui.mouse_pointer(), platform::vbDefault);
    EXPECT_FALSE(comandi->Esegui("Zoom Tutto"));
}

TEST_F(ComandiMuroTest, BarAndDistributionWords) {
    Armature.Ferri.Dimensiona(4, 8);
    Armature.NumFerri = 1;
    Armature.FerroSel = 1;
    Armature.TipoSelezione = "Long";
    auto& f = Armature.Ferri;
    f.TipoFerro(1) = "dir_sup";
    f.NumVertici(1) = 4;
    for (int k = 1; k <= 4; ++k) f.XVertice(1, k) = 10.0 * k;
    f.Diametro(1) = 30;
    f.NumFerriGruppo(1) = 1;
    comandi->Esegui("Long_AumentaFi");
    EXPECT_EQ(f.Diametro(1), 30);
    comandi->Esegui("Long_DiminuisceNum");
    EXPECT_EQ(f.NumFerriGruppo(1), 1);
    // A "dir_sup" with B 450 and margin 20 centres at 245.
    comandi->Esegui("Long_CentraAppog");
    EXPECT_DOUBLE_EQ((f.XVertice(1, 1) + f.XVertice(1, 4)) / 2, 245);
    EXPECT_EQ(ridisegni, 3);
    // The editor's services that are not there yet say so.
    comandi->Esegui("Long_Elimina");
    comandi->Esegui("Long_Modifica");
    EXPECT_EQ(non_disponibili, (std::vector<std::string>{"Long_Elimina", "Long_Modifica"}));
    EXPECT_EQ(Armature.NumFerri, 1);

    Armature.TipoSelezione = "LabRip2";
    comandi->Ripartitori.TestoRipartitori2 = "1+1ø8/20 cm";
    comandi->Esegui("Rip_AumentaNum");
    EXPECT_EQ(comandi->Ripartitori.TestoRipartitori2, "2+2ø8/20 cm");
    EXPECT_EQ(comandi->Ripartitori.ArmaturaRipartizione, "2+2ø8/20 cm");
    comandi->Esegui("Rip_AumentaPasso");
    EXPECT_EQ(comandi->Ripartitori.PassoRipartitoriMensolaAerea, 21);
    EXPECT_EQ(sezioni, 1);
}

TEST_F(ComandiMuroTest, ViewWordsShowAndHideTheirPictures) {
    w.Pic1.Move(300, 600, 4500, 3000);
    comandi->Esegui("Mostra Diagrammi");
    EXPECT_TRUE(w.Pic1.Visible());
    EXPECT_TRUE(w.Pic2.Visible());
    EXPECT_TRUE(w.Sep0.Visible());
    comandi->Esegui("Mostra Pendio");
    EXPECT_TRUE(w.picStab.Visible());
    EXPECT_NEAR(w.picStab.width_twips(), 17.1 * 1440 / 2.54, 1e-6);
    comandi->Esegui("Nascondi Controlli");
    for (const platform::Control* c : {static_cast<platform::Control*>(&w.Pic1), static_cast<platform::Control*>(&w.Pic2),
                                       static_cast<platform::Control*>(&w.picStab), static_cast<platform::Control*>(&w.SSTab1),
                                       static_cast<platform::Control*>(&w.Sep0)})
        EXPECT_FALSE(c->Visible()) << c->Name();
    comandi->Esegui("Disegno");
    EXPECT_TRUE(w.Picture1.Visible());
    comandi->Esegui("Chiudi Vista");
    EXPECT_FALSE(w.Picture1.Visible());
    EXPECT_TRUE(w.SSTab1.Visible());
    comandi->Esegui("DXF");
    comandi->Esegui("Stampa Disegno");
    EXPECT_EQ(non_disponibili, (std::vector<std::string>{"DXF", "Stampa Disegno"}));
}

TEST(NuovoMuro, KeepsBox28AndZeroesTheTopActions) {
    DatiMuro prima = DatiMuroIniziali("Muro a mensola");
    prima.TestoDati[kMuroPesoSpecificoRiporto] = "1800";
    prima.TestoDati[kMuroAltezzaMuro] = "450";
    prima.PesoSpecificoRiporto = 1800;
    prima.ForzaOrizzontaleTesta = 500;
    prima.TestoDati[kMuroForzaOrizzontaleTesta] = "500";
    const DatiMuro d = NuovoMuro("Muro a mensola", prima);
    EXPECT_EQ(d.TestoDati[kMuroPesoSpecificoRiporto], "1800");
    EXPECT_EQ(d.PesoSpecificoRiporto, 1800);
    EXPECT_EQ(d.TestoDati[kMuroAltezzaMuro], "600");
    for (int i : {kMuroForzaOrizzontaleTesta, kMuroForzaVerticaleTesta, kMuroDistanzaFo, kMuroDistanzaFv,
                  kMuroMomentoTesta}) {
        EXPECT_EQ(d.TestoDati[static_cast<std::size_t>(i)], "0") << i;
        EXPECT_EQ(CampoMuro(d, i), 0) << i;
    }
    EXPECT_EQ(d.AltezzaMuro, 600);  // the example's values, shown as they are
}

}  // namespace
}  // namespace dunor
