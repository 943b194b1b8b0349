// The slope view's controls and the run of the global-stability check as the user drives them,
// headless: progress, "Interrompi" in the middle of a condition, the bitmaps, the view combo and
// the grid controls.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>

#include "common/drawing/contesto_viste.h"
#include "modules/retaining_wall/analysis/muro_esempio.h"
#include "modules/retaining_wall/drawings/pendio_viste.h"
#include "modules/retaining_wall/window/pendio_comando.h"
#include "platform/headless/headless_backend.h"
#include "platform/image.h"
#include "platform/ui/form.h"
#include "runtime/format.h"
#include <unistd.h>

namespace dunor {
namespace {

namespace fs = std::filesystem;

class Pannello : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("pendio_pannello_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        dati = DatiDemo("Muro a mensola");
        dati.NodiH1 = dati.NodiV1 = 3;
        dati.GrigliaSecondaria = 1;
        dati.AnalisiSismica = 1;
        p.Contesto = [this] {
            ContestoViste c;
            c.CartellaImmagini = dir.string();
            c.NomeFileBase = "prova";
            return c;
        };
        p.Blocca = [this](bool b) { blocchi.push_back(b); };
        p.DopoVerificaGravita = [this](bool) { ++gravita; };
        p.SegnaModificati = [this] { ++modificati; };
        p.CaricaControlli();
        f.Show();
        p.Disponi(0, 0);
    }
    void TearDown() override { fs::remove_all(dir); }

    bool Scritta(const std::string& testo) const {
        for (const auto& op : p.picStab.ops())
            if (const auto* t = std::get_if<platform::TextOp>(&op); t && t->text == testo) return true;
        return false;
    }
    bool Bitmap(const std::string& suffisso) const {
        platform::Image img;
        return img.load_file((dir / ("prova" + suffisso)).string()) && img.width() > 0;
    }

    platform::HeadlessBackend ui;
    platform::Form f{"Muro"};
    DatiMuro dati;
    RisultatiPendio ris;
    platform::Frame fr{f, "frmMaglie"};
    platform::ComboBox h1{f, "cmbNodiH1"}, v1{f, "cmbNodiV1"}, h2{fr, "cmbNodiH2"}, v2{fr, "cmbNodiV2"};
    PannelloPendio p{f, fr, dati, ris, h1, v1, h2, v2};
    fs::path dir;
    std::vector<bool> blocchi;
    int gravita = 0, modificati = 0;
};

TEST_F(Pannello, VerificaSismicaCompletaEVista) {
    p.cmdVerPendio.click();
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(ris.Condizioni[static_cast<std::size_t>(k)].Calcolata) << k;
    EXPECT_TRUE(ris.PendioVerificato);
    EXPECT_EQ(p.cmdVerPendio.Caption(), "Verifica Pendio");
    EXPECT_TRUE(p.cmbVistaGlob.Enabled());
    EXPECT_EQ(blocchi, (std::vector<bool>{true, false}));
    EXPECT_EQ(gravita, 0);
    for (const char* s : {"_Sism(-)_Pendio.bmp", "_Sism(+)_Pendio.bmp", "_Stat_Pendio.bmp"}) EXPECT_TRUE(Bitmap(s)) << s;
    EXPECT_GT(ui.do_events_calls(), 10);
    // The last view is the static result; the combo redraws each condition with its own circle.
    EXPECT_TRUE(Scritta("Stabilità Globale in condizioni Statiche"));
    for (int k : {1, 2, 0}) {
        p.cmbVistaGlob.choose(k);
        EXPECT_EQ(dati.VistaGlobale, k);
        const CondizionePendio& c = ris.Condizioni[static_cast<std::size_t>(k)];
        const char* nomi[] = {"Statiche", "Sismiche Kv(+)", "Sismiche Kv(-)"};
        EXPECT_TRUE(Scritta(std::string("Stabilità Globale in condizioni ") + nomi[k])) << k;
        EXPECT_TRUE(Scritta(" R = " + rt::format_number(c.RaggioCritico / 100, "0.00") + " m")) << k;
        int lati = 0;
        for (const auto& op : p.picStab.ops())
            if (const auto* l = std::get_if<platform::LineOp>(&op); l && l->color == kColoreStrisce) ++lati;
        EXPECT_EQ(lati, c.NumStrisceCritico) << k;
    }
}

TEST_F(Pannello, InterrompiDuranteLaCondizioneUno) {
    // A gravity wall; the user presses "Interrompi" once condition 1 is under way.
    dati.TipoMuro = "Muro a gravità";
    ris.Condizioni[0].Calcolata = true;  // an older result, which the run clears
    std::function<void()> guarda = [&] {
        if (Scritta("Stabilità Globale in condizioni Sismiche Kv(+)")) {
            EXPECT_EQ(p.cmdVerPendio.Caption(), "Interrompi");
            // While the run is active only "Interrompi" is live.
            EXPECT_FALSE(p.chkAnalisiSism.Enabled());
            EXPECT_FALSE(p.cmbNodiH1.Enabled());
            EXPECT_FALSE(p.cmbVistaGlob.Enabled());
            EXPECT_EQ(blocchi, (std::vector<bool>{true}));
            p.cmdVerPendio.click();
            return;
        }
        ui.at(10, guarda);
    };
    ui.at(10, guarda);
    p.cmdVerPendio.click();
    EXPECT_TRUE(ris.Condizioni[2].Calcolata);
    EXPECT_FALSE(ris.Condizioni[1].Calcolata);
    EXPECT_FALSE(ris.Condizioni[0].Calcolata);
    EXPECT_FALSE(ris.PendioVerificato);
    EXPECT_EQ(p.cmdVerPendio.Caption(), "Verifica Pendio");
    EXPECT_FALSE(p.cmbVistaGlob.Enabled());
    EXPECT_FALSE(p.InCorso());
    EXPECT_TRUE(Bitmap("_Sism(-)_Pendio.bmp"));
    EXPECT_TRUE(Bitmap("_Sism(+)_Pendio.bmp"));  // as drawn so far
    EXPECT_FALSE(Bitmap("_Stat_Pendio.bmp"));
    EXPECT_EQ(gravita, 1);  // the gravity wall's menus also after a stop
    EXPECT_TRUE(p.chkAnalisiSism.Enabled());
    EXPECT_TRUE(p.cmbNodiH2.Enabled());
}

TEST_F(Pannello, ChiusuraDuranteLaVerificaAttendeLoStop) {
    int chiusure = 0;
    p.ChiudiFinestra = [&] {
        EXPECT_FALSE(p.InCorso());
        ++chiusure;
    };
    EXPECT_FALSE(p.RinviaChiusura());  // idle: the window closes at once
    ui.at(10, [&] { EXPECT_TRUE(p.RinviaChiusura()); });
    p.cmdVerPendio.click();
    EXPECT_EQ(chiusure, 1);
    EXPECT_FALSE(ris.PendioVerificato);
}

TEST_F(Pannello, SoloStaticaEControlliDelleGriglie) {
    p.chkAnalisiSism.SetValue(platform::vbUnchecked);
    EXPECT_EQ(dati.AnalisiSismica, 0);
    p.cmdVerPendio.click();
    EXPECT_TRUE(ris.Condizioni[0].Calcolata);
    EXPECT_FALSE(ris.Condizioni[1].Calcolata);
    EXPECT_TRUE(ris.PendioVerificato);
    EXPECT_FALSE(p.cmbVistaGlob.Enabled());
    EXPECT_TRUE(Bitmap("_Stat_Pendio.bmp"));
    EXPECT_FALSE(Bitmap("_Sism(+)_Pendio.bmp"));
    // The node combos: the stored count again leaves the data unmodified, another marks them;
    // the secondary grid's combos never do.
    EXPECT_EQ(p.cmbNodiH1.ListIndex(), 2);
    p.cmbNodiH1.choose("3");
    EXPECT_EQ(modificati, 0);
    p.cmbNodiH1.choose("7");
    EXPECT_EQ(dati.NodiH1, 7);
    EXPECT_EQ(modificati, 1);
    p.cmbNodiV1.choose("15");
    EXPECT_EQ(dati.NodiV1, 15);
    EXPECT_EQ(modificati, 2);
    p.cmbNodiH2.choose("9");
    p.cmbNodiV2.choose("5");
    EXPECT_EQ(dati.NodiH2, 9);
    EXPECT_EQ(dati.NodiV2, 5);
    EXPECT_EQ(modificati, 2);
    // The secondary grid's switch enables its combos.
    p.chkNodi2.SetValue(platform::vbUnchecked);
    EXPECT_EQ(dati.GrigliaSecondaria, 0);
    EXPECT_FALSE(p.cmbNodiH2.Enabled());
    EXPECT_EQ(p.cmbNodiH2.BackColor(), 0xE0E0E0u);
    p.chkNodi2.SetValue(platform::vbChecked);
    EXPECT_TRUE(p.cmbNodiV2.Enabled());
}

TEST_F(Pannello, AmpiezzaNullaFermaPrimaDiIniziare) {
    dati.AmpiezzaStrisce = 0;
    ris.Condizioni[0].Calcolata = true;
    std::string msg;
    ui.answer_message([&](const platform::MessageBoxRequest& r) {
        msg = r.text;
        EXPECT_EQ(r.title, "DUNOR - Muro");
        return platform::vbOK;
    });
    p.cmdVerPendio.click();
    EXPECT_EQ(msg, "L'ampiezza delle strisce deve essere almeno di 1 cm.");
    EXPECT_FALSE(ris.PendioVerificato);
    EXPECT_EQ(p.cmdVerPendio.Caption(), "Verifica Pendio");
}

}  // namespace
}  // namespace dunor
