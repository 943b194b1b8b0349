#pragma once
// The dialog "Instabilità flesso-torsionale" of the section window: for the strong axis y and
// the weak axis z the shape of the bending-moment diagram (five pictures) and its end and
// mid-span moments, giving the equivalent uniform moment factors αm,y and αm,z; they are written
// into the window's three labels (αm,y, αm,z and αm,LT, the strong axis' factor) as the moments
// are typed. OK keeps them, Annulla puts back the captions the labels had when it opened. Made
// with the window and only hidden and shown: its choices and moments stay for the next opening.
#include <functional>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/ui/image_combo.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/ui.h"

namespace dunor::sez {

// The pictures of the five diagram shapes: linear between the end moments; concentrated load
// with the end moment governing, then the span moment; uniform load likewise.
std::vector<platform::Image> ImmaginiDiagrammiAlfa();

class FrmFattoriAlfa final : public platform::Form {
public:
    FrmFattoriAlfa();

    // The window's labels the factors go into; the dialog writes them while it is open.
    void Collega(platform::Label& my, platform::Label& mz, platform::Label& mlt);
    // Shows the dialog modally, the labels' captions kept for Annulla.
    void Apri();

    double MsxY = 0, MdxY = 0, MmezY = 0, MsxZ = 0, MdxZ = 0, MmezZ = 0;  // [kg·m]
    int TipoDiagrammaY = 1, TipoDiagrammaZ = 1;
    std::string AlfaMyPrec, AlfaMzPrec, AlfaMLTPrec;

    platform::Label lbTitolo{*this, "lbTitolo"};
    platform::PictureBox picTitolo{*this, "picTitolo"};
    platform::Label lbDiagramma{*this, "lbDiagramma"};
    platform::Label lbAsseY{*this, "lbAsseY"};
    platform::Label lbAsseZ{*this, "lbAsseZ"};
    platform::ImageCombo cmbFattoriAlfa_y{*this, "cmbFattoriAlfa_y"};
    platform::ImageCombo cmbFattoriAlfa_z{*this, "cmbFattoriAlfa_z"};
    platform::TextBox txtMsx_Alfa_y{*this, "txtMsx_Alfa_y"};
    platform::TextBox txtMdx_Alfa_y{*this, "txtMdx_Alfa_y"};
    platform::TextBox txtMmez_Alfa_y{*this, "txtMmez_Alfa_y"};
    platform::TextBox txtMsx_Alfa_z{*this, "txtMsx_Alfa_z"};
    platform::TextBox txtMdx_Alfa_z{*this, "txtMdx_Alfa_z"};
    platform::TextBox txtMmez_Alfa_z{*this, "txtMmez_Alfa_z"};
    platform::ControlArray<platform::Label> lbMomento{*this, "lbMomento"};
    platform::ControlArray<platform::Label> lbUnita{*this, "lbUnita"};
    platform::CommandButton cmdOK{*this, "cmdOK"};
    platform::CommandButton cmdAnnulla{*this, "cmdAnnulla"};

    void ValutaFattoriAlfa();

private:
    void AttivaCombo();
    void PosizionaTitolo();
    void Combo_Click(bool asse_y);
    platform::Label* my_ = nullptr;
    platform::Label* mz_ = nullptr;
    platform::Label* mlt_ = nullptr;
    bool caricato_ = false;
};

}  // namespace dunor::sez
