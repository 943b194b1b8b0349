#pragma once
// The stirrup dialog "Area Staffe" of the section window: a diameter and a number of legs, the
// area they give, OK writing it into the window's stirrup-area box. Made with the window and only
// hidden and shown; its choice (SceltaStaffe) is what the crack check and the reports read.
#include <functional>
#include <string>

#include "modules/sections/dialogs/area_staffe.h"
#include "platform/ui/ui.h"

namespace dunor::sez {

class FrmAreaStaf final : public platform::Form {
public:
    FrmAreaStaf();

    // Where OK puts the area ("0.00" in the locale): box 19 of the section window.
    std::function<void(const std::string&)> ScriviArea;
    const SceltaStaffe& scelta() const { return scelta_; }

    platform::Label Label1{*this, "Label1"};
    platform::ComboBox cmbFiStaf{*this, "cmbFiStaf"};
    platform::Label Label2{*this, "Label2"};
    platform::ComboBox cmbNbracci{*this, "cmbNbracci"};
    platform::Label Label3{*this, "Label3"};
    platform::Label lbFeSup{*this, "lbFeSup"};
    platform::CommandButton cmdOK{*this, "cmdOK"};
    platform::CommandButton cmdAnnulla{*this, "cmdAnnulla"};

private:
    void mostra_scelta();
    SceltaStaffe scelta_;
    bool in_mostra_ = false;
};

}  // namespace dunor::sez
