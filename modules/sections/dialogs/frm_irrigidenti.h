#pragma once
// The dialog "Irrigiditori longitudinali" of the section window: the arrangement of the
// longitudinal web stiffeners (nine pictures), the stiffener's leg depth a, thickness b and lip
// height c on its sketch, the spacing s of a group; OK computes Isl of the group with its web
// strips and hands it to the window as text. Made with the window and only hidden and shown: a
// second opening keeps the arrangement and the values typed.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/ui/control_array.h"
#include "platform/ui/image_combo.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/ui.h"

namespace dunor::sez {

// The pictures of the nine arrangements: the web in section and the L stiffeners on its faces.
std::vector<platform::Image> ImmaginiIrrigidenti();

class FrmIrrigidenti final : public platform::Form {
public:
    FrmIrrigidenti();

    // The web thickness [cm] and fy [kg/cm²] of the window's profile, read by OK.
    std::function<double()> SpessoreAnima;
    std::function<double()> Fyk;
    // The window's choice "Uno o due" (0) / "Più di due" (1), set by the arrangement.
    std::function<void(int)> ImpostaOpzione;
    // Where OK puts Isl [cm⁴], as plain text.
    std::function<void(const std::string&)> ScriviIsl;

    int TipoIrrig = 1;
    std::array<double, 4> ValoriIrrig{};  // a, b, c, s [mm]

    platform::ControlArray<platform::Label> Label1{*this, "Label1"};
    platform::ImageCombo cmbIrrigid{*this, "cmbIrrigid"};
    platform::PictureBox picIrrigid{*this, "picIrrigid"};
    platform::ControlArray<platform::TextBox> txtIrrig{*this, "txtIrrig"};
    platform::ControlArray<platform::Label> LB_UniMis{*this, "LB_UniMis"};
    platform::CommandButton cmdOK{*this, "cmdOK"};
    platform::CommandButton cmdAnnulla{*this, "cmdAnnulla"};

private:
    void AttivaCombo();
    void cmbIrrigid_Click();
    void ImpostaIrrigid();
    void cmdOK_Click();
    bool caricato_ = false;
};

}  // namespace dunor::sez
