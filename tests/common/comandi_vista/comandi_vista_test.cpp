// The view words the windows share: which faces each word shows and hides, the input kept
// hidden under a shown report, and the zoom words reaching the picture with the right bar.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "common/comandi_vista/comandi_vista.h"
#include "common/drawing/comandi_zoom.h"
#include "common/drawing/display_list.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/bars.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"
#include "runtime/paths.h"

namespace dunor {
namespace {

struct Finestra : platform::Form {
    Finestra() : platform::Form("Prova") {}
    platform::PictureBox SSTab1{*this, "SSTab1"}, Picture1{*this, "Picture1"}, PicTop{*this, "PicTop"},
        PicLef{*this, "PicLef"};
    platform::HScrollBar HScroll1{*this, "HScroll1"};
    platform::VScrollBar VScroll1{*this, "VScroll1"};
    platform::RichTextBox RTBox{*this, "RTBox"};
    FacceFinestra facce() { return {SSTab1, Picture1, HScroll1, VScroll1, RTBox, &PicTop, &PicLef}; }
    std::map<std::string, bool> visibili() const {
        std::map<std::string, bool> v;
        for (const platform::Control* c :
             {static_cast<const platform::Control*>(&SSTab1), static_cast<const platform::Control*>(&Picture1),
              static_cast<const platform::Control*>(&HScroll1), static_cast<const platform::Control*>(&VScroll1),
              static_cast<const platform::Control*>(&RTBox), static_cast<const platform::Control*>(&PicTop),
              static_cast<const platform::Control*>(&PicLef)})
            v[c->Name()] = c->Visible();
        return v;
    }
    void tutti(bool si) {
        for (platform::Control* c : std::initializer_list<platform::Control*>{&SSTab1, &Picture1, &HScroll1, &VScroll1,
                                                                                &RTBox, &PicTop, &PicLef})
            c->SetVisible(si);
    }
};

// A main window with only its toolbar: enough for a word that asks a button and nothing else.
struct Principale : platform::MdiForm {
    Principale() : platform::MdiForm("Principale") {
        for (int i = 1; i <= 34; ++i) BarraStrum.add_button();
    }
    platform::Toolbar BarraStrum{*this, "BarraStrum"};
};

TEST(ComandiVista, OgniParolaLeSueFacce) {
    platform::HeadlessBackend ui;
    AzzeraStatoProgramma();
    Finestra w;
    // What each word changes from all shown (the rulers from all hidden), without a main window:
    // no report button down.
    const struct {
        const char* parola;
        bool da;
        std::map<std::string, bool> attese;
    } casi[] = {
        {"Chiudi Vista", true, {{"Picture1", false}, {"HScroll1", false}, {"VScroll1", false}}},
        {"Chiudi Vista", false, {{"SSTab1", true}}},
        {"Apri Relazione", true, {{"SSTab1", false}, {"Picture1", false}, {"HScroll1", false}, {"VScroll1", false}}},
        {"Chiudi Relazione", false, {{"SSTab1", true}}},
        {"Chiudi Relazione", true, {{"RTBox", false}}},
        {"Mostra Relazione", false, {{"PicTop", true}, {"PicLef", true}}},
    };
    for (const auto& c : casi) {
        w.tutti(c.da);
        std::map<std::string, bool> attese = w.visibili();
        for (const auto& [nome, v] : c.attese) attese[nome] = v;
        EXPECT_TRUE(ParolaFacce(w.facce(), c.parola)) << c.parola;
        EXPECT_EQ(w.visibili(), attese) << c.parola << " da " << c.da;
    }
    // Any other word: nothing.
    w.tutti(true);
    const std::map<std::string, bool> prima = w.visibili();
    for (const char* p : {"Disegno", "Zoom Piu", "chiudi vista", ""}) {
        EXPECT_FALSE(ParolaFacce(w.facce(), p)) << p;
        EXPECT_EQ(w.visibili(), prima) << p;
    }
    // A window without rulers takes "Mostra Relazione" as done.
    w.tutti(false);
    EXPECT_TRUE(ParolaFacce({w.SSTab1, w.Picture1, w.HScroll1, w.VScroll1, w.RTBox}, "Mostra Relazione"));
    EXPECT_FALSE(w.PicTop.Visible());
}

TEST(ComandiVista, SottoLaRelazioneGliInputRestanoNascosti) {
    platform::HeadlessBackend ui;
    AzzeraStatoProgramma();
    Principale p;
    Modulo.FinestraPrincipale = &p;
    p.BarraStrum.Buttons(30).SetValue(platform::tbrPressed);
    Finestra w;
    w.tutti(true);
    w.SSTab1.SetVisible(false);
    // Button 30 down: the sheet goes, the input stays hidden, and the menus are not touched (the
    // main window here has none, which would be an error).
    ChiudiVista(w.facce());
    EXPECT_FALSE(w.SSTab1.Visible());
    EXPECT_FALSE(w.Picture1.Visible());
    EXPECT_FALSE(w.HScroll1.Visible());
    EXPECT_TRUE(w.RTBox.Visible());
    AzzeraStatoProgramma();
}

struct Area : FinestraDisegno {
    double LarghezzaInterna() const override { return 800; }
    double AltezzaInterna() const override { return 400; }
    void Esegui_Dis_e_Dxf() override {}
};

TEST(ComandiVista, LeParoleDelloZoomSulDisegno) {
    platform::HeadlessBackend ui;
    AzzeraStatoProgramma();
    Percorsi.PercorsoConfig = "C:\\Dunor\\";
    std::filesystem::create_directories(rt::settings_dir());
    Finestra w;
    Area d;
    platform::Surface pic{800, 400};
    pic.scale(0, 0, 1000, 500);
    IniziaPassoDisegno(pic);
    Disegno.X1 = 0, Disegno.Y1 = 0, Disegno.X2 = 1000, Disegno.Y2 = -500;
    Linea();
    ASSERT_TRUE(FinePassoDisegno()) << Disegno.ErroreDis;
    StoriaZoom z;
    EXPECT_FALSE(ParolaZoom(pic, w.HScroll1, w.VScroll1, z, d, "Disegno").has_value());
    // Nothing saved: the step back says so.
    EXPECT_EQ(ParolaZoom(pic, w.HScroll1, w.VScroll1, z, d, "Zoom Precedente"), false);
    EXPECT_EQ(ParolaZoom(pic, w.HScroll1, w.VScroll1, z, d, "Zoom Piu"), true);
    EXPECT_NEAR(pic.scale_width(), 1000 / 1.5, 1e-9);
    EXPECT_EQ(ParolaZoom(pic, w.HScroll1, w.VScroll1, z, d, "Zoom Precedente"), true);
    EXPECT_NEAR(pic.scale_width(), 1000, 1e-9);
    // Each scroll word takes its own bar's value: the view moves as the routine moves it for
    // that value on that axis.
    w.HScroll1.SetValue(30);
    w.VScroll1.SetValue(70);
    for (const bool orizzontale : {true, false}) {
        platform::Surface atteso{800, 400};
        zoom::Imposta(atteso, zoom::Vista(pic));
        StoriaZoom za = z;
        zoom::Scorri(atteso, za, orizzontale, orizzontale ? 30 : 70);
        EXPECT_EQ(ParolaZoom(pic, w.HScroll1, w.VScroll1, z, d, orizzontale ? "Hscroll Cambiato" : "Vscroll Cambiato"),
                  true);
        EXPECT_DOUBLE_EQ(pic.scale_left(), atteso.scale_left()) << orizzontale;
        EXPECT_DOUBLE_EQ(pic.scale_top(), atteso.scale_top()) << orizzontale;
    }
    AzzeraStatoProgramma();
}

}  // namespace
}  // namespace dunor
