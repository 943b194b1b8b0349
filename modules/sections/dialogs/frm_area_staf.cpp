#include "modules/sections/dialogs/frm_area_staf.h"

namespace dunor::sez {

FrmAreaStaf::FrmAreaStaf() : Form("frmAreaStaf") {
    SetCaption("Area Staffe");
    Move(0, 0, 4200, 2700);
    set_client_size_twips(4080, 2220);
    Label1.SetCaption("diametro [mm]");
    Label1.set_geometry_twips(240, 240, 1500, 255);
    cmbFiStaf.set_geometry_twips(1900, 200, 900, 315);
    cmbFiStaf.SetStyle(platform::vbComboDropdownList);
    Label2.SetCaption("numero bracci");
    Label2.set_geometry_twips(240, 660, 1500, 255);
    cmbNbracci.set_geometry_twips(1900, 620, 900, 315);
    cmbNbracci.SetStyle(platform::vbComboDropdownList);
    Label3.SetCaption("Area Staffe sezione trasversale:");
    Label3.set_geometry_twips(240, 1100, 2600, 255);
    lbFeSup.set_geometry_twips(2900, 1100, 1100, 255);
    cmdOK.SetCaption("&OK");
    cmdOK.set_geometry_twips(600, 1600, 1200, 400);
    cmdAnnulla.SetCaption("&Annulla");
    cmdAnnulla.SetCancel(true);
    cmdAnnulla.set_geometry_twips(2200, 1600, 1200, 400);
    for (auto d : kDiametriStaffe) cmbFiStaf.AddItem(std::string(d));
    for (auto b : kBracciStaffe) cmbNbracci.AddItem(std::string(b));
    mostra_scelta();

    const auto cambia = [this] {
        if (in_mostra_) return;
        scelta_.Scegli(cmbFiStaf.ListIndex(), cmbNbracci.ListIndex());
        lbFeSup.SetCaption(scelta_.TestoArea());
    };
    cmbFiStaf.Click = cambia;
    cmbNbracci.Click = cambia;
    // Every showing opens on the last confirmed choice.
    Activate = [this] {
        scelta_.Mostra();
        mostra_scelta();
    };
    cmdOK.Click = [this] {
        const std::string area = scelta_.Conferma();
        Hide();
        if (ScriviArea) ScriviArea(area);
    };
    cmdAnnulla.Click = [this] {
        scelta_.Annulla();
        mostra_scelta();
        Hide();
    };
    // The close box cancels and keeps the dialog loaded; an unload by code (the program or
    // the window ending) goes through.
    QueryUnload = [this](int& cancel, int mode) {
        if (mode != platform::vbFormControlMenu) return;
        cancel = 1;
        scelta_.Annulla();
        mostra_scelta();
        Hide();
    };
}

void FrmAreaStaf::mostra_scelta() {
    in_mostra_ = true;
    cmbFiStaf.SetListIndex(scelta_.IndiceDiametroMostrato());
    cmbNbracci.SetListIndex(scelta_.IndiceBracciMostrato());
    in_mostra_ = false;
    lbFeSup.SetCaption(scelta_.TestoArea());
}

}  // namespace dunor::sez
