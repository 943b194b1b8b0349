#pragma once
// The stirrup dialog "Armatura Staffe": the stirrups of one span as one uniform block (frame
// Frm1Bloc) or as left, central and right blocks (Frm3Bloc), each with origin, extent, diameter,
// spacing and legs; the closure and anchorage of the stirrup; the label styles. It talks to its
// caller only through the exchange area DialogoFerri.
//
// The caller sets the caption, shows one of the two frames, sets the block flags, fills the
// values, shows the dialog modally and reads the area back. OK checks the present blocks and the
// anchorage and writes them as numbers (a bad value keeps the dialog open with its message);
// Annulla writes nothing. Made once (frmFerriStaf()), then only hidden and shown.
#include <memory>
#include <string>

#include "dialogs/stili_etichette.h"
#include "platform/ui/ui.h"

namespace dunor {

// The sketch of the closure 135, 180 or 90 on s; any other code leaves it cleared.
void VistaStaffa(platform::Surface& s, int chiusura);

class FrmFerriStaf final : public platform::Form {
public:
    FrmFerriStaf();

    void RiempiCombo();
    void AggiornaCampi();
    void VistaStaffa();

    // One block's five controls.
    struct ControlliBlocco {
        platform::TextBox* origine;
        platform::TextBox* ampiezza;
        platform::ComboBox* diametro;
        platform::TextBox* passo;
        platform::ComboBox* bracci;
    };

    platform::TabControl tabCoord{*this, "tabCoord", 3};
    // "Blocchi": one uniform block.
    platform::Frame Frm1Bloc{tabCoord.page(0), "Frm1Bloc"};
    platform::Label lblTitolo1{Frm1Bloc, "lblTitolo1"};
    platform::Label lblRiga1_0{Frm1Bloc, "lblRiga1", 0};
    platform::TextBox txt_OrBloc{Frm1Bloc, "txt_OrBloc"};
    platform::Label lblRiga1_1{Frm1Bloc, "lblRiga1", 1};
    platform::TextBox txt_Lbloc{Frm1Bloc, "txt_Lbloc"};
    platform::Label lblRiga1_2{Frm1Bloc, "lblRiga1", 2};
    platform::ComboBox cmbFiBloc{Frm1Bloc, "cmbFiBloc"};
    platform::Label lblRiga1_3{Frm1Bloc, "lblRiga1", 3};
    platform::TextBox txt_PasBloc{Frm1Bloc, "txt_PasBloc"};
    platform::Label lblRiga1_4{Frm1Bloc, "lblRiga1", 4};
    platform::ComboBox cmbBracBloc{Frm1Bloc, "cmbBracBloc"};
    // "Blocchi": left, central and right blocks.
    platform::Frame Frm3Bloc{tabCoord.page(0), "Frm3Bloc"};
    platform::Label lblColonna_0{Frm3Bloc, "lblColonna", 0};
    platform::Label lblColonna_1{Frm3Bloc, "lblColonna", 1};
    platform::Label lblColonna_2{Frm3Bloc, "lblColonna", 2};
    platform::Label lblRiga3_0{Frm3Bloc, "lblRiga3", 0};
    platform::Label lblRiga3_1{Frm3Bloc, "lblRiga3", 1};
    platform::Label lblRiga3_2{Frm3Bloc, "lblRiga3", 2};
    platform::Label lblRiga3_3{Frm3Bloc, "lblRiga3", 3};
    platform::Label lblRiga3_4{Frm3Bloc, "lblRiga3", 4};
    platform::TextBox txt_OrBlocSin{Frm3Bloc, "txt_OrBlocSin"};
    platform::TextBox txt_LblocSin{Frm3Bloc, "txt_LblocSin"};
    platform::ComboBox cmbFiBlocSin{Frm3Bloc, "cmbFiBlocSin"};
    platform::TextBox txt_PasBlocSin{Frm3Bloc, "txt_PasBlocSin"};
    platform::ComboBox cmbBracBlocSin{Frm3Bloc, "cmbBracBlocSin"};
    platform::TextBox txt_OrBlocCentr{Frm3Bloc, "txt_OrBlocCentr"};
    platform::TextBox txt_LblocCentr{Frm3Bloc, "txt_LblocCentr"};
    platform::ComboBox cmbFiBlocCentr{Frm3Bloc, "cmbFiBlocCentr"};
    platform::TextBox txt_PasBlocCentr{Frm3Bloc, "txt_PasBlocCentr"};
    platform::ComboBox cmbBracBlocCentr{Frm3Bloc, "cmbBracBlocCentr"};
    platform::TextBox txt_OrBlocDes{Frm3Bloc, "txt_OrBlocDes"};
    platform::TextBox txt_LblocDes{Frm3Bloc, "txt_LblocDes"};
    platform::ComboBox cmbFiBlocDes{Frm3Bloc, "cmbFiBlocDes"};
    platform::TextBox txt_PasBlocDes{Frm3Bloc, "txt_PasBlocDes"};
    platform::ComboBox cmbBracBlocDes{Frm3Bloc, "cmbBracBlocDes"};
    // "Staffa"
    platform::PictureBox PicStaffa{tabCoord.page(1), "PicStaffa"};
    platform::OptionButton optStaf_135{tabCoord.page(1), "optStaf_135"};
    platform::OptionButton optStaf_uncino{tabCoord.page(1), "optStaf_uncino"};
    platform::OptionButton optStaf_cappello{tabCoord.page(1), "optStaf_cappello"};
    platform::Label lblAncoraggio{tabCoord.page(1), "lblAncoraggio"};
    platform::Label lblL{tabCoord.page(1), "lblL"};
    platform::TextBox txt_LancStaf{tabCoord.page(1), "txt_LancStaf"};
    platform::Label lblCmLanc{tabCoord.page(1), "lblCmLanc"};
    // "Quotatura"
    platform::CheckBox chkPos{tabCoord.page(2), "chkPos"};
    platform::CheckBox chkNumFe{tabCoord.page(2), "chkNumFe"};
    platform::CheckBox chkLtot{tabCoord.page(2), "chkLtot"};
    platform::CheckBox chkQuote{tabCoord.page(2), "chkQuote"};
    RigheStili righeStili{tabCoord.page(2)};

    platform::CommandButton cmdOK{*this, "cmdOK"};
    platform::CommandButton cmdAnnulla{*this, "cmdAnnulla"};
    platform::CommonDialog CommonDialog1{*this, "CommonDialog1"};

    // The working label styles (tests read them).
    const StileEtichetta& stile(Famiglia f) const;
    // Which button closed the dialog last: true for OK (the area was written), false for
    // Annulla or the close box.
    bool ChiusoConOK() const { return chiuso_con_ok_; }

private:
    bool chiuso_con_ok_ = false;
    void cmdOK_Click();
    void MostraStili();
    void ScegliFontFamiglia(Famiglia f);
    void ScegliColoreFamiglia(Famiglia f);
    ControlliBlocco blocco(int i);  // 0 single, 1 left, 2 central, 3 right

    StileEtichetta stili_[4];  // Pos, Fi, Quo, Staf
};

FrmFerriStaf& frmFerriStaf();

}  // namespace dunor
