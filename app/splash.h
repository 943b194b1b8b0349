#pragma once
// The splash window: the version, a blinking sign, and two seconds of waiting (or a click or a
// key) before the main window comes. The wait is a timer: the splash's modal show idles until it
// fires.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/timer.h"

namespace dunor {

class frmSplash final : public platform::Form {
public:
    frmSplash();
    // Closes the splash (once) and brings up the main window with its commands disabled.
    void ChiudiSplash();

    platform::Timer Timer1{*this, "Timer1"};
    platform::Timer TimerChiusura{*this, "TimerChiusura"};
    platform::Label LabelTime{*this, "LabelTime"};
    platform::Label Label8{*this, "Label8"};
    platform::Label Label5{*this, "Label5"};
    platform::Label Label3{*this, "Label3"};
    platform::ImageBox Image1{*this, "Image1"};

private:
    void Form_Activate();
    bool chiusa_ = false;
    std::string ultimo_orario_;
};

// Seconds from `inizio` to `adesso`, both seconds since midnight: the turn of midnight does
// not make it negative.
double SecondiTrascorsi(double inizio, double adesso);

class FormInfo final : public platform::Form {
public:
    FormInfo();
    platform::Label Label3{*this, "Label3"};
    platform::ImageBox Image1{*this, "Image1"};
    platform::CommandButton Command1{*this, "Command1"};
};

}  // namespace dunor
