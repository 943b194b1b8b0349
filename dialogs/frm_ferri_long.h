#pragma once
// The longitudinal bar dialog "Ferro Longitudinale": one bar group of a reinforcement drawing,
// edited in a modal window through the exchange area DialogoFerri.
//
// The caller sets LabelPos ("Posizione " + number + "  -  " + description), puts the bar kind
// in Tag, fills the exchange area, shows the dialog modally, clears Tag and copies the area back.
// OK writes the working copies into the area; Annulla writes nothing. The dialog is made once
// (frmFerriLong()) and then only hidden and shown: every activation refills it from the area, and
// only the anchorage mode, the cantilever lengths kept for the end rules and the sketch's origin
// stay from one use to the next.
//
// Segment grid Grid2: row i (1 … n - 1) is the segment from vertex i to vertex i + 1,
//   column 0 "Tratto" | 1 "L [cm]" | 2 "Dx [cm]" | 3 "Dy [cm]" (positive downwards) | 4 "Angolo [°]"
// Angolo is counter-clockwise from +X; a wall bar ("dir_par") shows its first segment only.
#include <optional>
#include <string>
#include <vector>

#include "dialogs/regole_estremi.h"
#include "dialogs/stili_etichette.h"
#include "dialogs/vista_ferro.h"
#include "platform/ui/ui.h"

namespace dunor {

class FrmFerriLong final : public platform::Form {
public:
    FrmFerriLong();

    // Grid and list set-up, the list entries and end pictures, the controls and working copies
    // from the exchange area, the two pictures: what every activation runs, in this order.
    void SettaggioGriglia();
    void RiempiCombo();
    void AggiornaCampi();
    void VistaEstremi();
    void VistaPicFerro();
    // The end rules of the left and right end for list position 1 … 7.
    void EstremoSinSel(int posizione);
    void EstremoDesSel(int posizione);

    // ---- working state, readable by tests ----
    const std::vector<double>& XVerticiDlg() const { return XVerticiDlg_; }  // [0] is vertex 1
    const std::vector<double>& YVerticiDlg() const { return YVerticiDlg_; }
    double LancSinDlg() const { return LancSinDlg_; }
    double LancDesDlg() const { return LancDesDlg_; }
    double LuceSbalzoSinDlg() const { return LuceSbalzoSinDlg_; }
    double LuceSbalzoDesDlg() const { return LuceSbalzoDesDlg_; }
    bool CampiCaricati() const { return CampiCaricati_; }
    // Which button closed the dialog last: true for OK (the area was written), false for
    // Annulla or the close box (the area holds what the caller put in).
    bool ChiusoConOK() const { return chiuso_con_ok_; }
    std::optional<OrigineVista> origine_vista() const { return origine_; }

    // Outside the tab control.
    platform::Label LabelPos{*this, "LabelPos"};
    platform::Label Label2{*this, "Label2"};
    platform::ComboBox cmbNumFer{*this, "cmbNumFer"};
    platform::Label LB_simb{*this, "LB_simb", 0};
    platform::ComboBox cmbFi{*this, "cmbFi"};
    platform::Label Label3{*this, "Label3"};
    platform::ComboBox cmbLprinc{*this, "cmbLprinc"};
    platform::ComboBox cmbRifLprinc{*this, "cmbRifLprinc"};
    platform::Label Label1{*this, "Label1"};
    platform::CheckBox chkLcm{*this, "chkLcm"};
    platform::CheckBox chkLnfi{*this, "chkLnfi"};
    platform::Label Label6{*this, "Label6"};
    platform::TextBox txt_LancSin{*this, "txt_LancSin"};
    platform::ComboBox cmbLungNFiSin{*this, "cmbLungNFiSin"};
    platform::Label Label7{*this, "Label7"};
    platform::TextBox txt_LancDes{*this, "txt_LancDes"};
    platform::ComboBox cmbLungNFiDes{*this, "cmbLungNFiDes"};
    platform::CommandButton cmdOK{*this, "cmdOK"};
    platform::CommandButton cmdAnnulla{*this, "cmdAnnulla"};
    platform::CommonDialog CommonDialog1{*this, "CommonDialog1"};

    platform::TabControl tabCoord{*this, "tabCoord", 3};
    // "Estremità"
    platform::Label Label_S{tabCoord.page(0), "Label_S"};
    platform::ImageCombo cmbEstremSin{tabCoord.page(0), "cmbEstremSin"};
    platform::ImageBox Image1_0{tabCoord.page(0), "Image1", 0};
    platform::Label Label_D{tabCoord.page(0), "Label_D"};
    platform::ImageCombo cmbEstremDes{tabCoord.page(0), "cmbEstremDes"};
    platform::ImageBox Image1_5{tabCoord.page(0), "Image1", 5};
    platform::Label lblDelta_0{tabCoord.page(0), "lblDelta", 0};
    platform::TextBox txt_deltXsin{tabCoord.page(0), "txt_deltXsin"};
    platform::Label lblCm_0{tabCoord.page(0), "lblCm", 0};
    platform::Label lblDelta_1{tabCoord.page(0), "lblDelta", 1};
    platform::TextBox txt_deltYsin{tabCoord.page(0), "txt_deltYsin"};
    platform::Label lblCm_1{tabCoord.page(0), "lblCm", 1};
    platform::Label lblDelta_2{tabCoord.page(0), "lblDelta", 2};
    platform::TextBox txt_deltXdes{tabCoord.page(0), "txt_deltXdes"};
    platform::Label lblCm_2{tabCoord.page(0), "lblCm", 2};
    platform::Label lblDelta_3{tabCoord.page(0), "lblDelta", 3};
    platform::TextBox txt_deltYdes{tabCoord.page(0), "txt_deltYdes"};
    platform::Label lblCm_3{tabCoord.page(0), "lblCm", 3};
    platform::PictureBox PicEstremi{tabCoord.page(0), "PicEstremi"};
    // "Geometria"
    platform::Label Label9{tabCoord.page(1), "Label9"};
    platform::Label Label11{tabCoord.page(1), "Label11"};
    platform::TextBox txt_X1{tabCoord.page(1), "txt_X1"};
    platform::Label Label12{tabCoord.page(1), "Label12"};
    platform::TextBox txt_Y1{tabCoord.page(1), "txt_Y1"};
    platform::Grid Grid2{tabCoord.page(1), "Grid2"};
    platform::TextBox txtCella{tabCoord.page(1), "txtCella"};
    platform::PictureBox picFerro{tabCoord.page(1), "picFerro"};
    // "Quotatura"
    platform::CheckBox chkPos{tabCoord.page(2), "chkPos"};
    platform::CheckBox chkNumFe{tabCoord.page(2), "chkNumFe"};
    platform::CheckBox chkLtot{tabCoord.page(2), "chkLtot"};
    platform::CheckBox chkQuote{tabCoord.page(2), "chkQuote"};
    platform::CheckBox chkIndicatore{tabCoord.page(2), "chkIndicatore"};
    RigheStili righeStili{tabCoord.page(2)};

private:
    void Attivazione();
    void cmdOK_Click();
    // The vertices at OK from the origin boxes and the cells (the edited geometry).
    void RicostruisciVertici(double x1, double y1);
    void cmdAnnulla_Click();
    // The segment grid and its editor.
    void Grid2_EnterCell();
    void Grid2_LeaveCell();
    void Grid2_KeyPress(int& KeyAscii);
    void Grid2_KeyDown(int& KeyCode, int Shift);
    void MostraEditor(bool abilitato);
    void txtCella_Change();
    void Ricalcola();
    void RipristinaCelle();
    void ScriviRiga(int riga);
    std::optional<double> Cella(int riga, int colonna) const;
    int RigheGriglia() const { return Grid2.Rows() - 1; }
    void AzzeraLprinc();
    // Anchorages.
    void chkLnfi_Click();
    void chkLcm_Click();
    void AncoraggioDaDiametri(bool sinistro);
    std::optional<double> DiametroScelto() const;
    // End shapes.
    void RegolaEstremo(Estremo e, int posizione);
    std::optional<DatiEstremi> LeggiDatiEstremi(Estremo e) const;
    void ScriviOffset(platform::TextBox& box, double valore);
    // Label styles.
    void MostraStili();
    void ScegliFontFamiglia(Famiglia f);
    void ScegliColoreFamiglia(Famiglia f);

    std::string tipo() const { return Tag(); }

    std::vector<double> XVerticiDlg_, YVerticiDlg_;
    std::vector<double> AngoloTrattoDlg_;  // [i-1]: bearing of segment i
    StileEtichetta stile_pos_, stile_fi_, stile_quo_;
    double LancSinDlg_ = 0, LancDesDlg_ = 0;
    double DeltXsinDlg_ = 0, DeltYsinDlg_ = 0, DeltXdesDlg_ = 0, DeltYdesDlg_ = 0;
    int EstremSinDlg_ = 1, EstremDesDlg_ = 1;
    bool CampiCaricati_ = false;
    bool chiuso_con_ok_ = false;
    double LuceSbalzoSinDlg_ = 0, LuceSbalzoDesDlg_ = 0;
    std::optional<OrigineVista> origine_;
    // The last number each cell held, so that an emptied cell takes it back.
    std::vector<std::vector<std::string>> celle_valide_;
    // What the boxes showed when the dialog opened and whether a cell changed a vertex since: a
    // value the user left alone goes back exactly as it came, not as its rounded text.
    std::string aperto_x1_, aperto_y1_, aperto_lanc_sin_, aperto_lanc_des_;
    std::string aperto_dxs_, aperto_dys_, aperto_dxd_, aperto_dyd_;
    bool vertici_modificati_ = false;
    // True while the dialog fills its own controls: their events leave the working state alone.
    bool riempimento_ = false;
};

// The program's one bar dialog, made at its first use.
FrmFerriLong& frmFerriLong();

// The bar dialog shown modal over the working state of DialogoFerri, with `didascalia` over its
// boxes and the bar's kind `tipo` in its tag while it shows; true when it was closed with "OK".
bool MostraFrmFerriLong(const std::string& didascalia, const std::string& tipo);

}  // namespace dunor
