#pragma once
// The knee-beam stair window "ScalaG" (module 10): three tabs ("Dati Elastici", "Geometria",
// "Carichi"), the 65 input boxes, the landing and adjacent-floor switches, the head-beam
// positions, the nine "Favor." boxes, the material lists, and the preview on the main window.
// The data live in a plain DatiScalaG record: every edit writes into it at once, the geometry
// (GeometriaScalaG) is worked out from it at every change whether or not the preview is shown,
// and the automatic loads come from AnalisiCarichiScalaG on it.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/materials/materiali.h"
#include "common/bars/editor_mouse.h"
#include "common/drawing/contesto_viste.h"
#include "common/drawing/finestra_tavola.h"
#include "common/drawing/storia_zoom.h"
#include "common/controlli_per_nome.h"
#include "common/finestra_calcolo.h"
#include "common/risultati_modulo.h"
#include "common/stairs/faccia_diagrammi_scala.h"
#include "modules/stair_knee_beam/analysis/scalag_dati.h"
#include "modules/stair_knee_beam/analysis/scalag_geometria.h"
#include "modules/stair_knee_beam/analysis/scalag_risultati.h"
#include "modules/stair_knee_beam/drawings/scalag_anteprima.h"
#include "modules/stair_knee_beam/drawings/scalag_diagrammi.h"
#include "modules/stair_knee_beam/drawings/scalag_tavola.h"
#include "modules/stair_knee_beam/reinforcement/scalag_riesegui.h"
#include "modules/stair_knee_beam/report/scalag_relazione_sl.h"
#include "modules/stair_knee_beam/report/scalag_relazione_ta.h"
#include "modules/stair_knee_beam/window/scalag_pagina_armatura.h"
#include "platform/ui/bars.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"

namespace dunor {

inline constexpr int kModuloScalaG = 10;
// A box the user cannot change: light grey.
inline constexpr platform::Color kGrigioScalaG = 14737632;

class ScalaG final : public FinestraModulo<DatiScalaG>,
                     public ControlliPerNome,
                     public ConOpzioneMetodo,
                     public ConOpzioneTensioni,
                     public ConOpzioneCarichi,
                     public ConAnalisiCarichi,
                     public ConAnteprimaSegnata<-1>,
                     public ConVisteRisultati,
                     public ConSalvaConfigFerri {
public:
    explicit ScalaG(platform::MdiForm& principale);

    // The calculation-window contract.
    void CosaFare() override;
    // The sheet's view without a current sheet: refused, the user told why.
    bool VistaRifiutata(const std::string& parola) override {
        return parola == "Disegno" && TavolaNonDisponibile();
    }
    void Esegui() override;
    std::string DatiNonAmmessi() const override { return AcciaioModuloNonAmmesso(dati_.Fyk, dati_.MetodoCalcolo); }
    void ScritturaDati(rt::TextFileWriter& f) override;
    void AggiornaUniMis() override;
    void Esegui_Dis_e_Dxf() override;
    void MostraDati() override;
    void DatiIniziali() override;
    void OpzioneMetodo() override;
    void OpzioneTensioni() override;
    void OpzioneCarichi() override;
    void AnalisiCarichi(const std::string& argomento) override;
    using ConAnteprimaSegnata<-1>::Anteprima;
    // The preview, with the element of box `casella` to be marked (-1 none).
    void Anteprima(int casella) override;

    // The geometry worked out from the input.
    const GeometriaScalaG& geometria() const { return geometria_; }
    // What the last preview drew (empty while the preview is off).
    const MisureAnteprimaScalaG& UltimaAnteprima() const { return ultima_anteprima_; }
    // Preview passes drawn (the picture is cleared without one while the preview is off).
    int AnteprimeDisegnate = 0;
    // Load analyses carried out (a nested call from a box the analysis writes is not one).
    int AnalisiEseguite = 0;
    // The last run's results (a failed run holds its message and no numbers).
    RisultatiScalaG Risultati;

    // The views a run gives so far: the diagrams, the reinforcement page and the report; the
    // construction sheet while that of the last "Aggiorna Calcoli" still shows the bars.
    VisteFinestra VisteDisponibili() const override {
        VisteFinestra v;
        v.Esecutivi = TavolaCorrente();
        return v;
    }
    // The diagram face (the stairs' shared one): the three panels laid out on the window, drawn
    // with their bitmaps after a good run, shown by "Mostra Diagrammi" while that run stands.
    void DisponiPannelliDiagrammi();
    void DisegnaDiagrammi();
    void MostraDiagrammi();
    bool DiagrammiPronti() const { return diagrammi_pronti_ && Risultati.riuscito && dati_ == dati_calcolo_; }
    ContestoViste ContestoVisteScalaG() const;
    EsitoDiagrammaScalaG DiagrammaMomento, DiagrammaTaglio;
    SchemiCaricoScalaG SchemiCarico;
    // The bitmaps of the last drawing that could not be written.
    std::vector<std::string> ImmaginiNonSalvate;
    platform::PictureBox Pic1{*this, "Pic1"};
    platform::PictureBox Pic2{*this, "Pic2"};
    platform::PictureBox Pic3{*this, "Pic3"};
    platform::ControlArray<platform::PictureBox> Separatore{*this, "Separatore", 0, 1};

    // Fills the material lists (emptied first) and selects the entries of Fyk and Rck.
    void AttivaCombo();
    // The automatic allowable stresses and design strengths from Rck.
    void CalcolaTensioniAmm();

    // Tabs, frames and the switches of the input.
    platform::TabControl SSTab1{*this, "SSTab1", 3};
    platform::Frame frm_cls{SSTab1.page(0), "frm_cls"};
    platform::Frame frm_fer{SSTab1.page(0), "frm_fer"};
    platform::ComboBox Combo1{frm_fer, "Combo1"};
    platform::ComboBox Combo2{frm_cls, "Combo2"};
    platform::Frame Frame3{SSTab1.page(1), "Frame3"};
    platform::Frame Frame1{SSTab1.page(1), "Frame1"};
    platform::OptionButton OpzPian{Frame1, "OpzPian"};
    platform::OptionButton OpzSfals{Frame1, "OpzSfals"};
    platform::CheckBox chkTipoSol{Frame1, "chkTipoSol"};
    platform::Frame Frame4{SSTab1.page(1), "Frame4"};
    platform::Frame Frame6{SSTab1.page(1), "Frame6"};
    platform::CheckBox chkPosTestSx{Frame6, "chkPosTestSx"};
    platform::Frame Frame7{SSTab1.page(1), "Frame7"};
    platform::CheckBox chkPosTestDx{Frame7, "chkPosTestDx"};
    platform::Frame Frame5{SSTab1.page(2), "Frame5"};
    platform::CommandButton cmdQPermRamp{Frame5, "cmdQPermRamp"};
    platform::CommandButton cmdQPermPian{Frame5, "cmdQPermPian"};
    platform::Label Label1{Frame5, "Label1"};
    platform::Label Label2{Frame5, "Label2"};
    platform::Frame frameSolOrto{SSTab1.page(2), "frameSolOrto"};
    platform::CheckBox chkSolOrto{SSTab1.page(2), "chkSolOrto"};
    platform::Frame frameGin{SSTab1.page(2), "frameGin"};
    // The "Favor." boxes, indexed by FavorevoleScalaG (chkFav_g_Ramp … chkFav_g2_Pian).
    platform::ControlArray<platform::CheckBox> chkFav{*this, "chkFav"};
    // The boxes, their captions and unit labels (the labels by their own indices).
    platform::ControlArray<platform::TextBox> TXT_Dati{*this, "TXT_Dati"};
    platform::ControlArray<platform::Label> LB_Voce{*this, "LB_Voce"};
    platform::ControlArray<platform::Label> LB_UniMis{*this, "LB_UniMis"};
    platform::Label Lb_note{*this, "Lb_note"};

    // What the callers find by name on every calculation window.
    CreaControlliPerNome controlli_per_nome_{*this};

    // The reinforcement page, and the command words it answers ("Mostra Armatura", "Chiudi
    // Armatura", "Nascondi Controlli"); false for a word it does not know.
    PaginaArmaturaSG PaginaArmatura{*this};
    bool ComandoArmatura(const std::string& parola);

    // The reinforcement toolbar over the editor (scalag_barra_armature.cpp): its 28 buttons,
    // what a click does with the selection, and the project's ".arm" file. Saving the bars writes
    // the ".arm" only: the project's own unsaved state stays as it was.
    platform::Toolbar BarraArmature{PaginaArmatura.PicArm6, "BarraArmature"};
    // The snap box in the toolbar's placeholder (button 26).
    platform::CheckBox chkSnap{PaginaArmatura.PicArm6, "chkSnap"};
    platform::TextBox txt_snap{PaginaArmatura.PicArm6, "txt_snap"};
    void BarraArmature_ButtonClick(int indice);
    void SalvaConfigFerri(rt::TextFileWriter& f) override;
    std::string FileArmatura() const;
    bool SalvaArmatura();
    void CaricaArmatura();
    // Bars moved, added or removed since the run laid them out, or since they were loaded or
    // saved: at close the user is asked whether to save them.
    bool ArmatureDaSalvare() const;
    bool ChiediSalvataggioFinestra() override;
    // The bars as the run laid them out or as last loaded or saved ("" before any). The first
    // drawing of the bars after a run or a load places their labels: the fingerprint is taken
    // then (ImprontaInAttesa), so that a label placed is no edit of the user's.
    std::string ImprontaFileArmatura;
    bool ImprontaInAttesa = false;

    // The command words (scalag_comandi.cpp): Tag set and CosaFare called.
    void Invia(const std::string& parola);
    // The construction sheet's zoom history (100 levels).
    StoriaZoom ZoomDisegno;
    // The sheet of the last re-check stands and shows the bars as they are now.
    bool TavolaCorrente() const;
    // The stirrup dialog: the blocks of "uniforme" or "sin_des" added over the current stretch
    // (whole or not at all) and shown, or the selected block ("Staf_Modifica"); OK writes the
    // values back, "Annulla" keeps those proposed. False when nothing was shown.
    bool Invoca_frmFerriStaf(const std::string& parola);
    // The bar dialog on bar `indice`: its main length snapped to the list's fraction of the
    // stretch it opened on; "Annulla" rewrites the bar with itself. False when not OK.
    bool Invoca_frmFerriLong(int indice);
    // The bar editor on PicArm6 (scalag_editor_mouse.cpp): the shared mouse and keyboard machine
    // over the page's records after a good run, the palettes whose kind drops on the next move
    // over the editor, the snap box, the keys, the popups of the selection and the edit words.
    void AvviaEditorMouse();
    EditorMouse* Editore() { return editor_mouse_.get(); }
    void PicArm6_MouseMove(int bottone, float x, float y);
    void PicArm6_MouseDown(int bottone);
    void PicArm6_MouseUp(int bottone);
    void PicArm6_Click();
    // A double click: a vertex of the selection fixed, else the bar's or block's dialog.
    void PicArm6_DblClick();
    void PicArm6_KeyDown(int& tasto);
    void Palette_MouseDown(int palette, float x, float y);
    void Palette_ButtonClick();
    void chkSnap_Click();
    // The edit words of the selection ("Long_…", "Staf_…"); false for any other word.
    bool ComandoFerri(const std::string& parola);
    // EliminaSel: the selected bar or block deleted and the view redrawn.
    void EliminaSel();
    std::string TipoPalette;   // the palette kind waiting for the next move over the editor
    int TrattoSelezione = 1;   // the stretch and abscissa of the last release over a stretch
    double XSelezione = 0;
    int RidisegniFerri = 0;  // editor redraws after a dialog
    // After a run: button 29 and the menu item "&Armatura" usable exactly when it succeeded.
    void MostraArmaturaDopoCalcolo();
    // "Aggiorna Calcoli" (the reinforcement toolbar's button 28): the eight sections checked
    // again with the bars as placed, into Riesame. False, with Riesame emptied, without a good
    // run whose input still stands; a new run empties it too. False also when the sheet could
    // not be made: the checks stand, but no sheet, bitmap or report does, and a message says so.
    bool AggiornaCalcoli();
    std::optional<RiesameScalaG> Riesame;
    // The calculation report of the re-check by the run's method: written into RTBox, saved in
    // "\Doc", its messages shown; a report not saved leaves FileRelazione empty. The last report
    // of each method stays for the tests; only the one just written is current.
    bool ScriviRelazione();
    ContestoRelazioneSG ContestoRelazione();
    RelazioneSLSG UltimaRelazione;
    RelazioneTASG UltimaRelazioneTA;
    // The construction sheet of the last re-check on Picture1: drawn, recorded, fitted and saved
    // as a bitmap (false when it could not be); exported to DXF; printed. Refused with a message
    // while no re-check stands.
    bool PredisposizioneDisegni();
    bool CreaFileDxf();
    void StampaDisegno();
    EsitoTavolaSG UltimaTavola;
    // What the sheet measured for the reports: that of the last pass while it still shows the
    // bars and the run, otherwise an empty record (Preparata false).
    MisureTavolaScalaG MisureTavola() const;
    std::string UltimaStampaTavola;
    std::string ImprontaTavola;  // the bars the sheet and the checks were made from

    // The events a user's action fires (public for the tests).
    void TXT_Dati_Change(int i);
    void TXT_Dati_KeyPress(int i, int& k);
    void TXT_Dati_GotFocus(int i);
    void TXT_Dati_LostFocus(int i);
    void Combo1_Click();
    void Combo2_Click();
    void OpzPian_Click();
    void OpzSfals_Click();
    void chkTipoSol_Click();
    void chkSolOrto_Click();
    void chkPosTest_Click();
    void chkFav_Click(int k);
    void cmdQPerm_Click();

    // The index of the caption and of the unit label of box i.
    static int IndiceVoce(int i);
    static int IndiceUnita(int i);

private:
    void Caricamento() override;
    void DopoCaricamento() override;
    void crea_controlli();
    void collega_diagrammi();
    void nascondi_diagrammi();
    void crea_caselle();
    void collega_eventi();
    void disponi_materiali();
    // A box the user may change, or not: enabled or disabled, locked or not, and its colour.
    void abilita(int i, bool si);
    void blocca(int i, bool si);
    // Writes box i's text when it differs; its change takes it into the record.
    void scrivi_casella(int i, const std::string& testo);
    // The texts of boxes `caselle` from the record.
    void mostra_caselle(const std::vector<int>& caselle);
    // The geometry of the record, and the derived boxes (steps, landing, joists) shown.
    void aggiorna_geometria();
    void geo_gradino();
    void geo_pianerottolo();
    void geo_travetto();
    void abilita_posizioni();
    void materiali_al_programma();

    std::unique_ptr<EditorMouse> editor_mouse_;
    void collega_editor();
    void rilascia_palette(int tranne = 0);
    void evidenzia_selezione();
    void abilita_pulsanti_selezione();
    void popup_selezione();

    bool diagrammi_pronti_ = false;
    // The diagram face over Pic1 … Pic3 and the separators, in place of the tabs.
    FacciaDiagrammiScala faccia_diagrammi_{*this, SSTab1, Pic1, Pic2, Pic3, Separatore, "10"};
    bool TavolaNonDisponibile();
    DatiScalaG dati_calcolo_;  // the input of the last good run
    GeometriaScalaG geometria_;
    MisureAnteprimaScalaG ultima_anteprima_;
    // Set while the load analysis writes its boxes: their change handling does not start it
    // again (one pass gives the final boxes).
    bool in_analisi_ = false;
    // How deep the change handling of the boxes is nested (1: the change the user made).
    int profondita_cambio_ = 0;
    // The sheet's plumbing on Picture1 (after the controls and the zoom history it holds).
    TavolaFinestra tavola_finestra_{*this, Picture1, HScroll1, VScroll1, ZoomDisegno, "06"};
};

}  // namespace dunor
