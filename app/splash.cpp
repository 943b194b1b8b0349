#include "app/splash.h"

#include <algorithm>

#include "app/avvio.h"
#include "app/dunor.h"
#include "common/comandi.h"
#include "platform/image.h"
#include "dunor_version.h"
#include "platform/ui/services.h"

namespace dunor {

namespace {
constexpr double kSecondiSplash = 2;
constexpr double kSecondiGiorno = 86400;

// A box of the program opens in the middle of the screen.
void centra(platform::Form& f) {
    f.Move(std::max(0.0, (platform::Screen::Width() - f.Width()) / 2),
           std::max(0.0, (platform::Screen::Height() - f.Height()) / 2));
}

// The program's picture, as the splash and the about box show it.
platform::Image immagine_programma() {
    platform::Image picture;
    if (!picture.load_file(CartellaProgramma() + "/icons/splash.png")) return {};
    return picture;
}
}  // namespace

double SecondiTrascorsi(double inizio, double adesso) {
    const double d = adesso - inizio;
    return d < 0 ? d + kSecondiGiorno : d;
}

frmSplash::frmSplash() : platform::Form("frmSplash") {
    Timer1.SetInterval(1000);
    // Started when the splash shows: its two seconds count from then.
    TimerChiusura.SetEnabled(false);
    TimerChiusura.SetInterval(static_cast<int>(kSecondiSplash * 1000));
    TimerChiusura.Tick = [this] { ChiudiSplash(); };
    LabelTime.SetCaption("0");
    Label5.SetCaption("Calcolo e verifica di elementi strutturali");
    Label3.SetCaption("in cemento armato e acciaio");
    // Our picture across the top (360 x 180 pixels), the texts below it.
    Image1.set_geometry_twips(0, 0, 5400, 2700);
    Label5.set_geometry_twips(300, 2800, 4800, 300);
    Label3.set_geometry_twips(300, 3100, 4800, 300);
    Label8.set_geometry_twips(300, 3500, 3600, 300);
    LabelTime.set_geometry_twips(4800, 3500, 300, 300);
    // The inside is the picture's width and holds the version line whole.
    Move(0, 0, 5520, 4290);

    Load = [this] {
        Label8.SetCaption(std::string("Versione: ") + kVersionText);
        // The picture is an ornament: a splash without it still shows the version and closes.
        // (The paths are not set yet: the main window's load sets them after the splash.)
        Image1.SetPicture(immagine_programma());
        centra(*this);
    };
    Activate = [this] { Form_Activate(); };
    Timer1.Tick = [this] {
        const std::string orario = platform::time_text(platform::now());
        if (orario != ultimo_orario_) {
            ultimo_orario_ = orario;
            LabelTime.SetCaption(LabelTime.Caption() == "0" ? "," : "0");
        }
    };
    auto chiudi = [this] { ChiudiSplash(); };
    Click = chiudi;
    KeyPress = [this](int&) { ChiudiSplash(); };
    MouseUp = [this](int, int, float, float) { ChiudiSplash(); };
    Label8.Click = chiudi;
    Label5.Click = chiudi;
    Label3.Click = chiudi;
    // A click anywhere closes it, on the picture and the blinking sign too.
    Image1.Click = chiudi;
    LabelTime.Click = chiudi;
}

void frmSplash::Form_Activate() {
    if (!chiusa_) TimerChiusura.SetEnabled(true);
}

void frmSplash::ChiudiSplash() {
    if (chiusa_) return;
    chiusa_ = true;
    Timer1.SetEnabled(false);
    TimerChiusura.SetEnabled(false);
    platform::Unload(*this);
    programma().dunor->Show();
    DisattivaZoom();
    DisattivaMenuRisultati();
    DisattivaMenuFile();
    DisattivaStampa(0);
}

FormInfo::FormInfo() : platform::Form("FormInfo") {
    SetCaption("DUNOR");
    Command1.SetCaption("OK");
    Command1.SetCancel(true);
    Label3.set_geometry_twips(300, 300, 4200, 300);
    // The program's picture, at half its size.
    Image1.set_geometry_twips(300, 700, 2700, 1350);
    Image1.SetStretch(true);
    Command1.set_geometry_twips(3300, 1650, 1215, 400);
    Move(0, 0, 4800, 2800);
    Load = [this] {
        Label3.SetCaption(std::string("Dunor Versione # ") + kVersionText);
        Image1.SetPicture(immagine_programma());
        centra(*this);
    };
    // OK only hides the box: it stays loaded and its load runs once a run.
    Command1.Click = [this] { Hide(); };
}

}  // namespace dunor
