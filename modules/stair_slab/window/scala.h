#pragma once
// The inclined-slab stair window "ScalaR" (module 9): three tabs ("Dati Elastici", "Dati
// Geometrici", "Carichi"), the 47 input boxes, the lightened-slab and seismic check boxes, the
// material lists, the nine "Favorevole" boxes, the automatic load analysis and the sketch on
// the main window's preview. The data live in a plain DatiScala record: every edit writes into
// it at once, so the record is always the input in force, and the derived geometry is
// GeometriaScala of that record whoever asks (the preview only draws).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/materials/materiali.h"
#include "common/drawing/contesto_viste.h"
#include "common/drawing/finestra_tavola.h"
#include "common/blocco_materiali.h"
#include "common/controlli_per_nome.h"
#include "common/finestra_calcolo.h"
#include "common/risultati_modulo.h"
#include "common/stairs/faccia_diagrammi_scala.h"
#include "modules/stair_slab/analysis/scala_analisi.h"
#include "modules/stair_slab/analysis/scala_carichi.h"
#include "modules/stair_slab/analysis/scala_dati.h"
#include "modules/stair_slab/analysis/scala_input.h"
#include "modules/stair_slab/analysis/scala_geometria.h"
#include "common/drawing/storia_zoom.h"
#include "modules/stair_slab/drawings/disegno_scala.h"
#include "modules/stair_slab/drawings/scala_anteprima.h"
#include "modules/stair_slab/drawings/viste_diagrammi_scala.h"
#include "modules/stair_slab/drawings/viste_resistenti_scala.h"
#include "common/bars/editor_mouse.h"
#include "modules/stair_slab/reinforcement/comandi_scala.h"
#include "modules/stair_slab/reinforcement/editor_scala.h"
#include "modules/stair_slab/reinforcement/predisposizione_ferri_scala.h"
#include "modules/stair_slab/reinforcement/riesegui_calcoli_scala.h"
#include "modules/stair_slab/report/scala_relazione.h"
#include "platform/ui/bars.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"

namespace dunor {

inline constexpr int kModuloScala = 9;
// A locked input, painted light grey.
inline constexpr platform::Color kGrigioScala = 14737632;

class ScalaR final : public FinestraModulo<DatiScala>,
                     public ControlliPerNome,
                     public ConOpzioneMetodo,
                     public ConOpzioneTensioni,
                     public ConOpzioneCarichi,
                     public ConAnalisiCarichi,
                     public ConAnteprimaSegnata<kAnteprimaScalaNessuna>,
                     public ConVisteRisultati,
                     public ConAggiornaValori,
                     public ConSalvaConfigFerri {
public:
    explicit ScalaR(platform::MdiForm& principale);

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
    // "Ramp" the flight (boxes 27 and 43), "Pian" the landings (28 and 44); anything else, a
    // "Nuovo" in the tag or a tread of 0 does nothing.
    void AnalisiCarichi(const std::string& tratto) override;
    using ConAnteprimaSegnata<kAnteprimaScalaNessuna>::Anteprima;
    // The sketch, marking the quantity of box `casella` in light red.
    void Anteprima(int casella) override;

    // The input's derived geometry, the measures of the last sketch drawn (empty while the
    // preview is off) and the last load analysis of each stretch (for the report).
    GeometriaDellaScala Geometria() const { return GeometriaScala(dati_); }
    const MisureAnteprimaScala& UltimaAnteprima() const { return ultima_anteprima_; }
    const AnalisiCarichiScala& CarichiRampa() const { return carichi_rampa_; }
    const AnalisiCarichiScala& CarichiPianerottolo() const { return carichi_pianerottolo_; }
    int AnteprimeDisegnate = 0;
    // The last run's results while the input is still the one it ran on; null otherwise.
    const RisultatiScala* Risultati() const;
    int AnalisiAvviate = 0;

    // The views a run gives so far: the diagrams, the reinforcement page and the report.
    VisteFinestra VisteDisponibili() const override {
        VisteFinestra v;
        v.Esecutivi = tavola_pronta_;
        return v;
    }

    // The calculation report of the method in force (scala_relazione.cpp), written into RTBox
    // and saved in "\Doc" from the last run, the bars as they lie and the checks `verifiche` (the
    // re-check's of the edited bars; none: the design's), its outcome shown: what the re-check
    // chain calls last. True when a report was saved; a failed one leaves FileRelazione empty.
    bool ScriviRelazione(const VerificheScala* verifiche = nullptr);
    ContestoRelazioneScala ContestoRelazione(const VerificheScala* verifiche);
    const EsitoRelazione& EsitoUltimaRelazione() const { return esito_relazione_; }
    // A report the bars or the run have since outrun: not printed, shown tinted and marked
    // " - NON AGGIORNATA" with a message (common/risultati_modulo.h).
    bool RelazioneNonAggiornata() override;
    void ScartaRelazione();
    void MostraRelazione();
    void ChiudiRelazione();
    // The right button on the report opens the main window's text menu when there is a
    // selection or rich text on the clipboard.
    void RTBox_MouseUp(int Button, int Shift, float X, float Y);
    // The hollow blocks of the formwork plan, which the construction drawing counts.

    // The diagram face (the stairs' shared one): the three panels laid out on the window, drawn
    // with their bitmaps after a good run, shown by "Mostra Diagrammi" while the run stands for
    // the input.
    void DisponiPannelliDiagrammi();
    void DisegnaDiagrammi();
    void MostraDiagrammi();
    bool DiagrammiPronti() const { return diagrammi_pronti_ && Risultati() != nullptr; }
    ContestoViste ContestoVisteScala() const;
    ImpostazioneDiagrammaScala ImpPic2, ImpPic3;
    SchemaCarichiScala SchemaCarichi;
    // The bitmaps of the last drawing that could not be written.
    std::vector<std::string> ImmaginiNonSalvate;
    platform::PictureBox Pic1{*this, "Pic1"};
    platform::PictureBox Pic2{*this, "Pic2"};
    platform::PictureBox Pic3{*this, "Pic3"};
    platform::ControlArray<platform::PictureBox> Separatore{*this, "Separatore", 0, 1};

    // The reinforcement page: laid out and drawn after a good run (the designed bars laid out
    // first with "Inserimento automatico armature"), shown by "Mostra Armatura" while the run
    // stands for the input; a click on PicArm5, or button 6's menu, switches its panel.
    void DisponiPannelliArmatura();
    // The page laid out again for the window's present size, when it is not, and redrawn with its
    // bars where they are.
    void AdattaPaginaArmatura();
    void DisegnaArmatura();
    void MostraArmatura();
    // The panel of PicArm5 the counter selects, scaled to the resisting maximum.
    void DisegnaPicArm5();
    void PicArm5_Click();
    void MenuPicArm5(bool taglio);
    bool ArmaturaPronta() const { return armatura_pronta_ && Risultati() != nullptr; }
    void AggiornaValori(const std::string& tipo, int indice) override;

    // The bar editor's toolbar and words (scala_barra_armature.cpp, scala_comandi.cpp): the
    // project's ".arm" loaded and saved, the bar words on the selection, the deletions, and
    // "Aggiorna Calcoli" (scala_aggiorna_calcoli.cpp).
    void BarraArmature_ButtonClick(int indice);
    void SalvaConfigFerri(rt::TextFileWriter& f) override;
    void CaricaArmatura();
    // The ".arm" of the project written; false when the writer failed (it has said why).
    bool SalvaArmatura();
    // Bars moved, added or removed since the run laid them out, or since they were loaded or
    // saved: at close the user is asked whether to save them.
    bool ArmatureDaSalvare() const;
    bool ChiediSalvataggioFinestra() override;
    void EliminaSel();
    // The bar dialog on bar i over stretch TrattoArm (scala_dialogo_ferri.cpp); true when closed
    // with OK.
    bool Invoca_frmFerriLong(int i);
    // The bar view, the span's cross-section and the resisting panel drawn again over the bars
    // as they lie.
    void RidisegnaFerri();
    // The stair's geometry on the reinforcement view as the bar builder and the words read it.
    GeometriaFerriScala GeometriaFerri() const;
    // The checks again with the bars as placed, the run's design taking the results; then the
    // report of the method. Without a run standing for the input: "Eseguire prima il calcolo.".
    // True when the re-check ran.
    bool AggiornaCalcoli();
    const std::optional<RiCalcoloScala>& UltimoRiCalcolo() const { return ricalcolo_; }
    // The design constants of the last run, which its checks and its re-check take.
    const MaterialiCalcolo& MaterialiAnalisi() const { return materiali_analisi_; }
    // The stretch of the last mouse release over the bar view (0, 1, 2).
    int TrattoArm = 1;
    // The section the cross-section shows (drawing abscissa; mid-span until the pointer moves
    // over the bar view), what crosses it, and the zone under the pointer ("" before any).
    double XSezioneArm = 0;
    SezioneCursoreScala SezioneArm;
    std::string ZonaCursore;
    // The mouse machine over the bar view (scala_editor_mouse.cpp), made after each run's page.
    EditorMouse* EditorFerri() { return mouse_.get(); }
    void AvviaEditor();
    VistaArmScala VistaArm;
    ImpostazionePicArm5Scala ImpArm5;
    int VistaPicArm5 = 0;
    int FerriDisegnati = 0;
    platform::PictureBox PicArm1{*this, "PicArm1"};
    platform::PictureBox PicArm2{*this, "PicArm2"};
    platform::PictureBox PicArm5{*this, "PicArm5"};
    platform::PictureBox PicArm6{*this, "PicArm6"};
    platform::Toolbar Toolbar1{PicArm2, "Toolbar1"};
    platform::Toolbar BarraArmature{PicArm6, "BarraArmature"};
    platform::ControlArray<platform::PictureBox> SeparatoreArm{*this, "SeparatoreArm", 0, 2};

    // Fills the material lists (emptied first) and selects the entries of Fyk and Rck.
    void AttivaCombo();

    // Tabs and frames.
    platform::TabControl SSTab1{*this, "SSTab1", 3};
    platform::Frame frm_cls{SSTab1.page(0), "frm_cls"};
    platform::Frame frm_fer{SSTab1.page(0), "frm_fer"};
    platform::ComboBox Combo1{frm_fer, "Combo1"};
    platform::ComboBox Combo2{frm_cls, "Combo2"};
    platform::Label LB_Acciaio{frm_fer, "LB_Acciaio"};
    platform::Label LB_Cls{frm_cls, "LB_Cls"};
    platform::Frame Frame2{SSTab1.page(1), "Frame2"};
    platform::Frame Frame1{SSTab1.page(1), "Frame1"};
    platform::Frame Frame3{SSTab1.page(1), "Frame3"};
    platform::CheckBox chkTipoSol{Frame1, "chkTipoSol"};
    platform::Frame Frame5{SSTab1.page(2), "Frame5"};
    platform::CheckBox chkAzioneSism{Frame5, "chkAzioneSism"};
    platform::CommandButton cmdQPermRamp{Frame5, "cmdQPermRamp"};
    platform::CommandButton cmdQPermPian{Frame5, "cmdQPermPian"};
    platform::CommandButton cmdDatiSism{Frame5, "cmdDatiSism"};
    platform::CommandButton cmdTempoVibr{Frame5, "cmdTempoVibr"};
    platform::Label LB_Favorevole{Frame5, "LB_Favorevole"};
    // The "Favorevole" boxes, indexed by FavorevoleScala (chkFav_g_Ramp … chkFav_g2_Pian).
    platform::ControlArray<platform::CheckBox> chkFav{*this, "chkFav"};
    // The boxes, their labels and unit labels.
    platform::ControlArray<platform::TextBox> TXT_Dati{*this, "TXT_Dati"};
    platform::ControlArray<platform::Label> LB_Voce{*this, "LB_Voce"};
    platform::ControlArray<platform::Label> LB_UniMis{*this, "LB_UniMis"};

    // What the callers find by name on every calculation window.
    CreaControlliPerNome controlli_per_nome_{*this};
    // The snap controls on the reinforcement toolbar, over the bar view.
    platform::CheckBox chkSnap{PicArm6, "chkSnap"};
    platform::TextBox txt_snap{PicArm6, "txt_snap"};

    // The events a user's action fires (public for the tests).
    void TXT_Dati_Change(int i);
    void TXT_Dati_KeyPress(int i, int& k);
    void TXT_Dati_GotFocus(int i);
    void TXT_Dati_LostFocus(int i);
    void Combo1_Click();
    void Combo2_Click();
    void chkTipoSol_Click();
    void chkAzioneSism_Click();
    void chkFav_Click(int k);
    void cmdQPerm_Click();
    void cmdTempoVibr_Click();
    void cmdDatiSism_Click();
    // T1 of the stair into box 45; a stiffness of 0 gets its message and leaves the box.
    void TempoVibrazione();

    // ---- the construction sheet (scala_disegno.cpp) ----
    // Prepared by "Aggiorna Calcoli" from the re-checked bars: drawn on Picture1 and recorded,
    // fitted and saved; "Disegno" shows it, the zoom and scroll words move it, "DXF" and "Stampa
    // Disegno" write it. A bar edited since takes it away until the next "Aggiorna Calcoli".
    bool PredisposizioneDisegni();
    bool CreaFileDxf();
    void StampaDisegno();
    bool ComandoDisegno(const std::string& parola);  // false when the word is not the sheet's
    bool TavolaCorrente() const;
    const TotaliDisegnoScala& TotaliTavola() const { return UltimaTavola.Totali; }
    EsitoTavolaScala UltimaTavola;
    std::string UltimaStampaTavola;
    StoriaZoom ZoomDisegno;

private:
    void Caricamento() override;
    void DopoCaricamento() override;
    void crea_controlli();
    void crea_caselle();
    void collega_eventi();
    void disponi_materiali();
    void abilita_sismica();
    void blocca(int i, bool si);
    // Writes a box the window fills itself; its change takes it into the record.
    void scrivi_casella(int i, const std::string& testo);
    void scrivi_valore(int i, double v);
    void geo_gradino();
    void geo_travetto();
    void carichi_se_automatici();
    void aggiorna_tensioni();
    void materiali_al_programma();
    // The shared materials block over this window's lists, boxes and record.
    BloccoMaterialiProgramma<DatiScala> blocco_materiali();
    void interruttori_dai_controlli();
    void vai_a_casella(int casella, int scheda);
    void collega_diagrammi();
    void collega_armatura();
    void collega_editor();
    // The snap, ortho and tolerance of the mouse machine from the page's controls.
    void imposta_puntatore();
    // The bars in the section at XSezioneArm, drawn on PicArm1 for each stretch holding raw x.
    void mostra_sezione(double x);
    // The main window's bar popup on the selected bar, its items captioned for the stair.
    void popup_ferro();
    // The dragged bar over the stored picture of the bar view.
    void ferro_trascinato();
    void nascondi_armatura();
    void nascondi_diagrammi();
    void invia(const std::string& parola);
    bool verifica_dati();

    MisureAnteprimaScala ultima_anteprima_;
    AnalisiCarichiScala carichi_rampa_, carichi_pianerottolo_;
    std::optional<RisultatiScala> risultati_;
    DatiScala dati_analisi_;
    MaterialiCalcolo materiali_analisi_;  // the run's design constants, for the resisting moment
    bool diagrammi_pronti_ = false;
    // The diagram face over Pic1 … Pic3 and the separators, in place of the tabs.
    FacciaDiagrammiScala faccia_diagrammi_{*this, SSTab1, Pic1, Pic2, Pic3, Separatore, "09"};
    bool armatura_pronta_ = false;
    // The bars as the run laid them out or as last loaded or saved ("" before any).
    std::string impronta_file_armatura_;
    void ricorda_armatura();
    EsitoRelazione esito_relazione_;
    bool relazione_scritta_ = false;
    std::string impronta_relazione_;
    int analisi_relazione_ = -1;
    std::optional<RiCalcoloScala> ricalcolo_;
    EditorScala editor_;
    std::unique_ptr<EditorMouse> mouse_;
    bool tavola_pronta_ = false;
    std::string impronta_tavola_;  // the bars the sheet was drawn from
    bool TavolaNonDisponibile();
    void ScartaTavola();
    // The sheet's plumbing on Picture1 (after the controls and the zoom history it holds).
    TavolaFinestra tavola_finestra_{*this, Picture1, HScroll1, VScroll1, ZoomDisegno, "09"};
};

}  // namespace dunor
