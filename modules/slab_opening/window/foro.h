#pragma once
// The slab-opening window "Foro" (module 5): three tabs ("Dati Elastici", "Foro", "Solaio"), the
// 47 input boxes, the shape, stiffness, rim-beam and material switches, the lists, and the
// sketch on the main window's preview. The data live in a plain DatiForo record: every edit
// writes into it at once, so the record is always the input in force.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "common/finestra_calcolo.h"
#include "modules/slab_opening/analysis/foro_dati.h"
#include "modules/slab_opening/analysis/foro_risultati.h"
#include "modules/slab_opening/drawings/foro_anteprima.h"
#include "modules/slab_opening/window/foro_comandi.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"

namespace dunor {

inline constexpr int kModuloForo = 5;
// A box that may not be edited: disabled, locked and light grey; the chosen shape's picture.
inline constexpr platform::Color kGrigioForo = 14737632;
inline constexpr platform::Color kEvidenzaTipoForo = 12640511;

class Foro final : public FinestraCalcolo,
                   public ConOpzioneMetodo,
                   public ConOpzioneTensioni,
                   public ConOpzioneCarichi,
                   public ConAnalisiCarichi,
                   public ConAnteprima {
public:
    explicit Foro(platform::MdiForm& principale);

    void CosaFare() override;
    void Esegui() override;
    void ScritturaDati(rt::TextFileWriter& f) override;
    void SalvaConfigModulo(rt::TextFileWriter& f) override;
    void LeggiConfigModulo(rt::TextFileReader& f) override;
    void AggiornaUniMis() override;
    // The construction sheet by the rim beams' material, for the pass the drawing flags say.
    void Esegui_Dis_e_Dxf() override;
    void Cls() override { Picture1.cls(); }
    void LetturaDati(rt::TextFileReader& f) override;
    void MostraDati() override;
    void DatiIniziali() override;
    std::function<void()> CopiaDati() override { return CopiaDi(dati_); }
    void OpzioneMetodo() override;
    void OpzioneTensioni() override;
    void OpzioneCarichi() override;
    // The automatic permanent loads of boxes 27 and 35 from the slab section and the finishes.
    void AnalisiCarichi(const std::string& argomento = "") override;
    void Anteprima() override { Anteprima(-1); }
    // The sketch, marking the length of box `casella` (-1 none) in light red.
    void Anteprima(int casella);

    const DatiForo& dati() const { return dati_; }
    // The last run's results: none before a run, after a failed one or once the data changed.
    const RisultatiForo* Risultati() const;
    const EsitoAnteprimaForo& UltimaAnteprima() const { return ultima_anteprima_; }
    // The stiffness changes of the last run on the main window's label Lb_Rigidezza, while
    // "Mostra andamento della rigidezza" is ticked and the run stands for the data; else hidden.
    void MostraTabellaRigidezza();

    // Which of boxes 36 … 39, 43 … 46 may be edited, from the material and the fixed widths.
    void GestioneCampiTesto();
    // Fills the lists (emptied first) and selects the entries of the data.
    void AttivaCombo();

    platform::TabControl SSTab1{*this, "SSTab1", 3};
    // Dati Elastici.
    platform::Frame frm_Cls{SSTab1.page(0), "frm_Cls"};
    platform::Frame frm_Fe{SSTab1.page(0), "frm_Fe"};
    platform::ComboBox Combo2{frm_Cls, "Combo2"};
    platform::ComboBox Combo1{frm_Fe, "Combo1"};
    platform::Label LB_Cls{frm_Cls, "LB_Cls"};
    platform::Label LB_Acciaio{frm_Fe, "LB_Acciaio"};
    // Foro.
    platform::Frame Frame3{SSTab1.page(1), "Frame3"};
    platform::Frame Frame6{SSTab1.page(1), "Frame6"};
    platform::Frame Frame4{SSTab1.page(1), "Frame4"};
    platform::OptionButton opt_CalcApprox{Frame4, "opt_CalcApprox"};
    platform::OptionButton opt_CalcEffettivo{Frame4, "opt_CalcEffettivo"};
    platform::CheckBox chkRigFle{Frame4, "chkRigFle"};
    platform::CheckBox chkRigTag{Frame4, "chkRigTag"};
    platform::CheckBox chkRigAss{Frame4, "chkRigAss"};
    platform::CheckBox chkMostraRigid{Frame4, "chkMostraRigid"};
    platform::CheckBox chkScarto{Frame4, "chkScarto"};
    platform::Label LB_Decimali{Frame4, "LB_Decimali"};
    platform::ComboBox cmbApproxDecim{Frame4, "cmbApproxDecim"};
    platform::Frame Frame5{SSTab1.page(1), "Frame5"};
    platform::CheckBox chkPersonalizza{Frame5, "chkPersonalizza"};
    platform::Frame Frame8{SSTab1.page(1), "Frame8"};
    platform::ControlArray<platform::OptionButton> opt_TipoForo{*this, "opt_TipoForo"};
    platform::ControlArray<platform::PictureBox> PicTipoForo{*this, "PicTipoForo"};
    platform::Frame Frame9{SSTab1.page(1), "Frame9"};
    platform::OptionButton OpzMateriale1{Frame9, "OpzMateriale1"};
    platform::OptionButton OpzMateriale2{Frame9, "OpzMateriale2"};
    platform::ComboBox cmbClasseFe{Frame9, "cmbClasseFe"};
    platform::CheckBox chkProfilo{Frame9, "chkProfilo"};
    platform::ComboBox cmbProfilo{Frame9, "cmbProfilo"};
    // Solaio.
    platform::Frame Frame2{SSTab1.page(2), "Frame2"};
    platform::Label LB_Base{Frame2, "LB_Base"};
    platform::Label LB_Altezza{Frame2, "LB_Altezza"};
    platform::Frame Frame1{SSTab1.page(2), "Frame1"};
    platform::Frame Frame7{SSTab1.page(2), "Frame7"};
    platform::CommandButton cmdCaricoPerm{Frame7, "cmdCaricoPerm"};
    platform::Frame Frame10{SSTab1.page(2), "Frame10"};
    platform::CheckBox chkDoppiaNervatura{Frame10, "chkDoppiaNervatura"};
    // Outside the tabs.
    platform::CheckBox chkVincoloLaterizi{*this, "chkVincoloLaterizi"};
    platform::CheckBox chkFavorev_g{*this, "chkFavorev_g"};
    platform::CheckBox chkFavorev_g2{*this, "chkFavorev_g2"};
    platform::CheckBox chkFavorev_q{*this, "chkFavorev_q"};
    platform::Label LB_Favorevole{*this, "LB_Favorevole"};
    platform::ControlArray<platform::TextBox> TXT_Dati{*this, "TXT_Dati"};
    platform::ControlArray<platform::Label> LB_Voce{*this, "LB_Voce"};
    platform::ControlArray<platform::Label> LB_UniMis{*this, "LB_UniMis"};

    // What the callers find by name on every calculation window.
    platform::PictureBox Picture1{*this, "Picture1"};
    platform::HScrollBar HScroll1{*this, "HScroll1"};
    platform::VScrollBar VScroll1{*this, "VScroll1"};
    platform::RichTextBox RTBox{*this, "RTBox"};
    platform::PictureBox PicTop{*this, "PicTop"};
    platform::PictureBox PicLef{*this, "PicLef"};
    platform::CheckBox chkSnap{*this, "chkSnap"};
    platform::TextBox txt_snap{*this, "txt_snap"};

    // The faces of a run: the reinforcement views (PicArm1 plan, PicArm2 sections, PicArm3 the
    // toolbar, PicArm4 stirrups, PicArm5 … PicArm8 the upper, left, lower and right beams), the
    // five diagram pictures and the profile chooser of steel rim beams.
    platform::PictureBox PicArm1{*this, "PicArm1"}, PicArm2{*this, "PicArm2"}, PicArm3{*this, "PicArm3"},
        PicArm4{*this, "PicArm4"}, PicArm5{*this, "PicArm5"}, PicArm6{*this, "PicArm6"}, PicArm7{*this, "PicArm7"},
        PicArm8{*this, "PicArm8"};
    platform::VScrollBar VScroll5{*this, "VScroll5"}, VScroll6{*this, "VScroll6"}, VScroll7{*this, "VScroll7"},
        VScroll8{*this, "VScroll8"};
    platform::PictureBox Pic1{*this, "Pic1"}, Pic2{*this, "Pic2"}, Pic3{*this, "Pic3"}, Pic4{*this, "Pic4"},
        Pic5{*this, "Pic5"};
    platform::ComboBox NewComboProf{*this, "NewComboProf"};
    const std::array<platform::PictureBox*, 8> PicArm{&PicArm1, &PicArm2, &PicArm3, &PicArm4,
                                                       &PicArm5, &PicArm6, &PicArm7, &PicArm8};
    const std::array<platform::PictureBox*, 5> PicDiagrammi{&Pic1, &Pic2, &Pic3, &Pic4, &Pic5};
    ComandiForo Comandi;

    // Tag := parola, then CosaFare.
    void Invia(const std::string& parola);
    // Hides the input tabs and lays out the five diagram pictures.
    void SettaggioVistaDiagrammi();
    // The editor's plan on PicArm1 (the report's "_Pianta.bmp" too) from the last run and the bar
    // tables; its drawing units per pixel.
    void Vista_Pianta();
    double ScalaDellaPianta() const { return ScalaPianta_; }
    // The construction drawing of the current run: recorded, fitted and saved as a bitmap; false
    // (and no sheet or weight left looking current) without a run or when the pass fails.
    bool PredisposizioneDisegni();
    // The steel weight the last prepared sheet totals [kg] (the report prints it); 0 without one.
    double PesoTotaleFerri() const { return DisegnoCorrente() ? PesoTotaleFerri_ : 0; }
    bool DisegnoCorrente() const;
    void MostraDisegno();
    void StampaTavola();
    bool EsportaDXF();
    const std::string& UltimaStampaTavola() const { return UltimaStampaTavola_; }

    // The events a user's action fires (public for the tests).
    void TXT_Dati_Change(int i);
    void TXT_Dati_GotFocus(int i);
    void TXT_Dati_KeyPress(int i, int& k);
    void opt_TipoForo_Click(int i);
    void OpzMateriale_Click();
    void Interruttori_Click();
    void Combo1_Click();
    void Combo2_Click();
    void chkProfilo_Click();
    void cmdCaricoPerm_Click();
    // The pointer over the plan: the previous position in the status bar, the new one snapped.
    void PicArm1_MouseMove(int Button, int Shift, float X, float Y);

    // The two input checks of a run, each showing its messages and putting the focus on the box
    // it names (its tab in front): true when the run may go on.
    bool VerificaBaseValori();
    bool VerificaDati();

private:
    void Caricamento() override;
    void DopoCaricamento() override;
    void crea_controlli();
    void crea_caselle();
    void collega_eventi();
    void abilita(int i, bool si);
    void disegna_tipo(int t);
    void interruttori_dai_controlli();
    void materiali_al_programma();
    void scheda_e_fuoco(int scheda, int casella);

    // The run on the checked input: the sized or the fixed-width analysis; a failure shows its
    // message and leaves no results.
    void AvviaAnalisi();

    DatiForo dati_;
    std::optional<RisultatiForo> risultati_;
    DatiForo dati_analisi_;
    EsitoAnteprimaForo ultima_anteprima_;
    bool in_mostra_ = false;
    double ScalaPianta_ = 0;
    // The construction drawing: the run and data it was drawn from, whether the last pass
    // succeeded, its weight.
    void settaggio_tavola();
    void collega_disegno();
    std::optional<RisultatiForo> risultati_tavola_;
    DatiForo dati_tavola_;
    bool esito_tavola_riuscito_ = false;
    bool DisegnoPronto_ = false;
    double PesoTotaleFerri_ = 0;
    std::string UltimaStampaTavola_;
};

}  // namespace dunor
