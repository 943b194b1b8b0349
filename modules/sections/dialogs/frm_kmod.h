#pragma once
// The kmod dialog "Valori di Kmod per legno massiccio, lamellare ed LVL" of the section window:
// the table of kmod by load-duration and service class, the value of the current cell (editable)
// and OK / Annulla. Made with the window and only hidden and shown: a second opening keeps the
// grid and its current cell. OK hands the pick (SceltaKmod) to `Conferma`.
#include <functional>

#include "modules/sections/analysis/tabella_kmod.h"
#include "platform/ui/grid.h"
#include "platform/ui/ui.h"

namespace dunor::sez {

class FrmKmod final : public platform::Form {
public:
    FrmKmod();

    // The factor shown in the cell box when the dialog opens (the window's kmod).
    void Prepara(double kmod);
    // Called by OK with the pick; Annulla calls nothing.
    std::function<void(const SceltaKmod&)> Conferma;

    platform::Grid Grid1{*this, "Grid1"};
    platform::Label Label1{*this, "Label1"};
    platform::Label Label2{*this, "Label2"};
    platform::Label Label3{*this, "Label3"};
    platform::TextBox txtCella1{*this, "txtCella1"};
    platform::CommandButton cmdOK{*this, "cmdOK"};
    platform::CommandButton cmdAnnulla{*this, "cmdAnnulla"};

private:
    void SettaggioGriglia();
    double kmod_ = 0;
    int riga_lasciata_ = -1, colonna_lasciata_ = -1;
};

}  // namespace dunor::sez
