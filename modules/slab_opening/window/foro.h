#pragma once
// The slab-opening window "Foro" (module 5): three tabs ("Dati Elastici", "Foro", "Solaio"), the
// 47 input boxes, the shape, stiffness, rim-beam and material switches, the lists, and the
// sketch on the main window's preview. The data live in a plain DatiForo record: every edit
// writes into it at once, so the record is always the input in force.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/materials/materiali.h"
#include "common/drawing/contesto_viste.h"
#include "common/drawing/finestra_tavola.h"
#include "common/controlli_per_nome.h"
#include "common/finestra_calcolo.h"
#include "common/report/cornice_relazione.h"
#include "modules/slab_opening/analysis/foro_analisi.h"
#include "modules/slab_opening/analysis/foro_dati.h"
#include "modules/slab_opening/analysis/foro_risultati.h"
#include "modules/slab_opening/drawings/foro_anteprima.h"
#include "modules/slab_opening/reinforcement/foro_comandi_modifica.h"
#include "modules/slab_opening/reinforcement/foro_file_armatura.h"
#include "modules/slab_opening/reinforcement/foro_predisposizione.h"
#include "modules/slab_opening/window/foro_comandi.h"
#include "modules/slab_opening/window/foro_eventi_viste.h"
#include "modules/slab_opening/window/pagina_armatura_foro.h"
#include "platform/ui/bars.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"

namespace dunor {

inline constexpr int kModuloForo = 5;
inline constexpr std::string_view kNessunCaricoForo = "Non è stato individuato alcun carico utile.";
inline constexpr std::string_view kMessaggioTipoRigidezza =
    "Selezionare almeno un tipo di rigidezza tra:\r\n\r\n - Flessionale \r\n\r\n - Tagliante \r\n\r\n - Assiale \r\n";
// A box that may not be edited: disabled, locked and light grey; the chosen shape's picture.
inline constexpr platform::Color kGrigioForo = 14737632;
inline constexpr platform::Color kEvidenzaTipoForo = 12640511;

// The message of a sized run that gave up, with its remedies: turning the joists only when the
// slab's span along them (X) is strictly the longer one.
std::string MessaggioNonAccettabileForo(double luce_solaio_x, double luce_solaio_y);

// The input tabs. The input controls placed outside them (the check box under them) are
// hidden and shown with them, whoever hides or shows the tabs (the window, its reinforcement
// page, the main window's view buttons).
class SchedeForo final : public platform::TabControl {
public:
    using platform::TabControl::TabControl;
    std::vector<platform::Control*> Accanto;
    void SetVisible(bool visible) override {
        platform::TabControl::SetVisible(visible);
        for (platform::Control* c : Accanto) c->SetVisible(visible);
    }
};

class Foro final : public FinestraModulo<DatiForo>,
                   public ControlliPerNome,
                   public ConOpzioneMetodo,
                   public ConOpzioneTensioni,
                   public ConOpzioneCarichi,
                   public ConAnalisiCarichi,
                   public ConAnteprimaSegnata<-1>,
                   public ConSalvaConfigFerri {
public:
    explicit Foro(platform::MdiForm& principale);

    void CosaFare() override;
    void Esegui() override;
    std::string DatiNonAmmessi() const override {
        return dati_.MaterialeCA == 1 ? AcciaioModuloNonAmmesso(dati_.v(kForoFyk), dati_.MetodoCalcolo) : std::string();
    }
    void ScritturaDati(rt::TextFileWriter& f) override;
    void LeggiConfigModulo(rt::TextFileReader& f) override;
    void AggiornaUniMis() override;
    // The construction sheet by the rim beams' material, for the pass the drawing flags say.
    void Esegui_Dis_e_Dxf() override;
    // The ".arm" body: the run's bars and blocks with the layers' counts, or the four profiles.
    void SalvaConfigFerri(rt::TextFileWriter& f) override;
    void LetturaDati(rt::TextFileReader& f) override;
    void MostraDati() override;
    void DatiIniziali() override;
    void OpzioneMetodo() override;
    void OpzioneTensioni() override;
    void OpzioneCarichi() override;
    // The automatic permanent loads of boxes 27 and 35 from the slab section and the finishes.
    void AnalisiCarichi(const std::string& argomento = "") override;
    using ConAnteprimaSegnata<-1>::Anteprima;
    // The sketch, marking the length of box `casella` (-1 none) in light red.
    void Anteprima(int casella) override;

    // The last run's results: none before a run, after a failed one or once the data changed.
    const RisultatiForo* Risultati() const;
    const EsitoAnteprimaForo& UltimaAnteprima() const { return ultima_anteprima_; }
    // The frames of the four bar views the last run laid its bars in.
    const TelaioFerriForo& TelaioFerri() const { return telaio_ferri_; }
    // The layers' bar counts (upper top … right bottom) and the profiles' list indexes (upper,
    // left, lower, right) of the run or of the reinforcement file loaded over it.
    const ConteggiFerriForo& ConteggiFerri() const { return conteggi_ferri_; }
    // A bar deleted or duplicated changes its layer's count: the editor sets the new counts.
    void ImpostaConteggiFerri(const ConteggiFerriForo& c) { conteggi_ferri_ = c; }
    const ProfiliForo& ProfiliScelti() const { return profili_; }
    // The project's ".arm" in the working folder.
    std::string FileArmatura() const;
    // Writes the run's reinforcement to the ".arm" (false without a current run or on a failure,
    // which the save reports; the bars saved are then those the question at close compares
    // with); loads it over the run, for the material selected now, its message
    // shown when it is refused or missing (false then, nothing changed).
    bool SalvaArmatura();
    bool CaricaArmatura();
    // What the reinforcement editor's pages do for the words and the re-check; each is set by the
    // page that draws it, and a missing one is skipped.
    struct AzioniPagineForo {
        std::function<void()> RidisegnaFerri;      // the four bar views
        std::function<void(int)> VistaStaffa;      // the stirrup view of beam 1 … 4 with its bars
        std::function<void()> VistaPianta;         // the plan
        std::function<void()> EliminaSel, DuplicaSel;  // the selected bar, the beams' counts kept
        std::function<void()> PredisposizioneDisegni;  // the construction drawings of the re-check
    } Pagine;
    // A "Staf_…" or "Long_…" word on the selection (the view last clicked for a bar); nothing
    // without a current run of concrete rim beams. Returns the caption "Long_Modifica" sets.
    std::string ComandoArmatura(const std::string& parola);
    // The caption "Long_Modifica" gave the position label of the bar dialog.
    std::string DidascaliaPosizione;
    // The geometry the words work on, from the current run and its layout.
    GeometriaComandiForo GeometriaComandi() const;
    // The re-check of the reinforcement toolbar's button 28: the rim beams checked again on the
    // bars and stirrups as they lie (or the profiles chosen), then the construction drawings and
    // the report. False, with its message shown and the results left as they were, when the
    // re-check cannot be made.
    bool AggiornaCalcoli();
    // The report in the box stands for neither the run in force nor the bars it re-checked: it is
    // not printed.
    bool RelazioneNonAggiornata() override;
    // The result commands of the main window (the diagrams and reinforcement views; off also the
    // report and drawings) after a good or a failed run.
    void AbilitaComandiRisultati(bool si);
    // The end of a good run: the window on the reinforcement views, button 29 down.
    void MostraFacciaArmatura();
    // The measures of the bar views the layout is placed by.
    MisureVisteFerriForo MisureVisteFerri() const;
    // The stiffness changes of the last run on the main window's label Lb_Rigidezza, while
    // "Mostra andamento della rigidezza" is ticked and the run stands for the data; else hidden.
    void MostraTabellaRigidezza();

    // Which of boxes 36 … 39, 43 … 46 may be edited, from the material and the fixed widths.
    void GestioneCampiTesto();
    // Fills the lists (emptied first) and selects the entries of the data.
    void AttivaCombo();

    SchedeForo SSTab1{*this, "SSTab1", 3};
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
    // The loads' favourable boxes beside their rows on the "Solaio" tab.
    platform::CheckBox chkFavorev_g{Frame7, "chkFavorev_g"};
    platform::CheckBox chkFavorev_g2{Frame7, "chkFavorev_g2"};
    platform::CheckBox chkFavorev_q{Frame7, "chkFavorev_q"};
    platform::Label LB_Favorevole{Frame7, "LB_Favorevole"};
    // Outside the tabs.
    platform::CheckBox chkVincoloLaterizi{*this, "chkVincoloLaterizi"};
    platform::ControlArray<platform::TextBox> TXT_Dati{*this, "TXT_Dati"};
    platform::ControlArray<platform::Label> LB_Voce{*this, "LB_Voce"};
    platform::ControlArray<platform::Label> LB_UniMis{*this, "LB_UniMis"};

    // What the callers find by name on every calculation window.
    CreaControlliPerNome controlli_per_nome_{*this};

    // The faces of a run: the reinforcement views (PicArm1 plan, PicArm2 sections, PicArm3 the
    // toolbar, PicArm4 stirrups, PicArm5 … PicArm8 the upper, left, lower and right beams), the
    // five diagram pictures and the profile chooser of steel rim beams.
    platform::PictureBox PicArm1{*this, "PicArm1"}, PicArm2{*this, "PicArm2"}, PicArm3{*this, "PicArm3"},
        PicArm4{*this, "PicArm4"}, PicArm5{*this, "PicArm5"}, PicArm6{*this, "PicArm6"}, PicArm7{*this, "PicArm7"},
        PicArm8{*this, "PicArm8"};
    // Never shown: the sheet's bar painter draws on it, the stirrup view PicArm4 keeps its own.
    platform::PictureBox PicMisuraFerri{*this, "PicMisuraFerri"};
    // The reinforcement toolbar on the editor's strip, the snap check box and step box beside it.
    platform::Toolbar BarraArmature{PicArm3, "BarraArmature"};
    platform::CheckBox chkSnap{PicArm3, "chkSnap"};
    platform::TextBox txt_snap{PicArm3, "txt_snap"};
    platform::VScrollBar VScroll5{*this, "VScroll5"}, VScroll6{*this, "VScroll6"}, VScroll7{*this, "VScroll7"},
        VScroll8{*this, "VScroll8"};
    platform::PictureBox Pic1{*this, "Pic1"}, Pic2{*this, "Pic2"}, Pic3{*this, "Pic3"}, Pic4{*this, "Pic4"},
        Pic5{*this, "Pic5"};
    platform::ComboBox NewComboProf{*this, "NewComboProf"};
    const std::array<platform::PictureBox*, 8> PicArm{&PicArm1, &PicArm2, &PicArm3, &PicArm4,
                                                       &PicArm5, &PicArm6, &PicArm7, &PicArm8};
    const std::array<platform::PictureBox*, 5> PicDiagrammi{&Pic1, &Pic2, &Pic3, &Pic4, &Pic5};
    ComandiForo Comandi;
    // The reinforcement editor's page: its layout, scroll bars, separators and the four bar
    // views, drawn from the run in force only.
    platform::ControlArray<platform::PictureBox> SeparatoreArm{*this, "SeparatoreArm", 0, 3};
    PaginaArmaturaForo PaginaArmatura{*this,
                                      {PicArm1, PicArm2, PicArm3, PicArm4, PicArm5, PicArm6, PicArm7, PicArm8, VScroll5,
                                       VScroll6, VScroll7, VScroll8, SeparatoreArm, SSTab1, &BarraArmature},
                                      [this] { return DatiVisteForoDa(dati_analisi_, *risultati_); },
                                      [this] { return DatiSezioni(); },
                                      [this] { return Risultati() != nullptr && Risultati()->Riuscito; }};
    // The mouse and keys of the four bar views.
    EventiVisteForo EventiViste{*this};

    // Tag := parola, then CosaFare.
    void Invia(const std::string& parola);
    // What the section and stirrup views read of the run in force and the module options.
    DatiSezioniForo DatiSezioni() const;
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
    // The five diagram views of the current run, laid out and drawn with their six bitmaps;
    // without a current run nothing is drawn.
    void DisegnaDiagrammi();
    // "Mostra Diagrammi": the views drawn for the window as it is now, shown with their
    // separators; nothing without a current run.
    void MostraDiagrammi();
    void NascondiDiagrammi();
    bool DiagrammiPronti() const { return diagrammi_pronti_ && Risultati(); }
    // The views' context: units, the report's bitmap folder, the pictures resized in pixels.
    ContestoViste ContestoVisteForo() const;
    // The grey separators of the diagrams' face.
    platform::ControlArray<platform::PictureBox> SeparatoreDiagrammi{*this, "SeparatoreDiagrammi", 0, 2};

    // The events a user's action fires (public for the tests).
    void TXT_Dati_Change(int i);
    void TXT_Dati_GotFocus(int i);
    void TXT_Dati_KeyPress(int i, int& k);
    void opt_TipoForo_Click(int i);
    void OpzMateriale_Click();
    // The controls and boxes of the rim beams' material; prima_voce selects the first steel
    // class and profile where their lists have none (the user's click, not a project shown).
    void ApplicaMateriale(bool prima_voce);
    void Interruttori_Click();
    void Combo1_Click();
    void Combo2_Click();
    void chkProfilo_Click();
    void cmdCaricoPerm_Click();
    // The pointer over the plan: the previous position in the status bar, the new one snapped.
    void PicArm1_MouseMove(int Button, int Shift, float X, float Y);

    // The reinforcement toolbar (foro_barra_armature.cpp). Button `indice` as the user clicks it:
    // its action on the selection, then the selection marked again on the current view.
    void BarraArmature_ButtonClick(int indice);
    // The toolbar's selection buttons as the current pick leaves them: those a press on a view
    // disables go off, those the kind picked (Armature.TipoSelezione) suits come on. The views'
    // press calls it after its pick.
    void AbilitaPulsantiSelezione();
    // "Modifica profilo" of a steel rim beam's popup on view 5 … 8: the chooser NewComboProf
    // beside the view with the beam's profile selected; the user's next choice is applied to
    // that beam (the re-check of button 28 then uses it), losing the focus hides it.
    void ScegliProfilo(int vista);
    void NewComboProf_Click();
    // The selected bar deleted or duplicated, the beams' counts kept in step (the words
    // "Long_Elimina" and "Long_Duplica", the Delete key): the views redrawn when the table
    // changed, a refusal told.
    void EliminaSel();
    void DuplicaSel();
    void NewComboProf_LostFocus();
    void chkSnap_Click();
    void txt_snap_KeyPress(int& KeyAscii);
    // The edited bars differ from those of the last run, save or load: the question at close.
    bool ArmatureDaSalvare() const;
    bool ChiediSalvataggioFinestra() override;

    // The two input checks of a run, each showing its messages and putting the focus on the box
    // it names (its tab in front): true when the run may go on.
    bool VerificaBaseValori();
    bool VerificaDati();

private:
    void Caricamento() override;
    void DopoCaricamento() override;
    void crea_controlli();
    void crea_barra_armature();
    void collega_barra_armature();
    // The snap controls on the strip, right of "Aggiorna Calcoli".
    void colloca_snap();
    // What the question at close compares with: the bars (and the profiles) of the last run,
    // save or load.
    std::string impronta_armature() const;
    std::string ImprontaFileArmatura_;
    void crea_caselle();
    void collega_eventi();
    void collega_diagrammi();
    void abilita(int i, bool si);
    void disegna_tipo(int t);
    void interruttori_dai_controlli();
    void materiali_al_programma();
    void scheda_e_fuoco(int scheda, int casella);

    // The run on the checked input: the sized or the fixed-width analysis; a failure shows its
    // message and leaves no results.
    void AvviaAnalisi();

    std::optional<RisultatiForo> risultati_;
    DatiForo dati_analisi_;
    EsitoAnteprimaForo ultima_anteprima_;
    TelaioFerriForo telaio_ferri_;
    ConteggiFerriForo conteggi_ferri_{};
    ProfiliForo profili_{-1, -1, -1, -1};
    // The materials and options of the last good run, for its re-check.
    MaterialiCalcolo materiali_run_;
    OpzioniForo opzioni_run_;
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
    bool diagrammi_pronti_ = false;
    // The report in the box and its file were written by the last re-check of this run.
    bool relazione_corrente_ = false;
    // The report of the re-checked run written into the box and saved: the program's FileRelazione.
    EsitoRelazione ScriviRelazione();
    // "Mostra Relazione", item and button 30, on or off.
    void OffriRelazione(bool si);
    // The sheet's plumbing on Picture1 (after the controls and the zoom history it holds).
    TavolaFinestra tavola_finestra_{*this, Picture1, HScroll1, VScroll1, Comandi.Zoom, "05"};
};

}  // namespace dunor
