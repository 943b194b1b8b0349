#pragma once
// The columns window "Pilastri" (module 11): two tabs, "Dati Elastici" (the frames
// "Calcestruzzo" and "Acciaio" with the class and grade lists and the strengths or allowable
// stresses of the method) and "Dati Pilastrata" (the frame "Pilastro" with the storeys, their
// heights, the cover and the three floor loads with their "Favorevole" boxes, the fixed line of
// the stack and the rule of the variable load), and the elevation sketch on the main window's
// preview. The data live in a plain DatiPilastri record: every edit writes into it at once, so
// the record is always the input in force.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "common/materials/materiali.h"
#include "common/bars/editor_mouse.h"
#include "common/bars/impronta_armature.h"
#include "common/blocco_materiali.h"
#include "common/controlli_per_nome.h"
#include "common/drawing/snap.h"
#include "common/drawing/finestra_tavola.h"
#include "common/drawing/storia_zoom.h"
#include "common/finestra_calcolo.h"
#include "common/report/cornice_relazione.h"
#include "modules/columns/analysis/pilastri_calcolo.h"
#include "modules/columns/analysis/pilastri_dati.h"
#include "modules/columns/analysis/pilastri_input.h"
#include "modules/columns/dialogs/frm_sez_pil.h"
#include "modules/columns/drawings/pilastri_anteprima.h"
#include "modules/columns/drawings/pilastri_tavola.h"
#include "modules/columns/reinforcement/pilastri_editor.h"
#include "modules/columns/reinforcement/pilastri_riesegui.h"
#include "modules/columns/window/pagina_armatura_pilastri.h"
#include "platform/ui/bars.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"

namespace dunor {

// Boxes locked by the automatic stresses are painted light grey (224, 224, 224).
inline constexpr platform::Color kGrigioPilastri = 14737632;

class Pilastri final : public FinestraModulo<DatiPilastri>,
                       public ControlliPerNome,
                       public ConOpzioneMetodo,
                       public ConOpzioneTensioni,
                       public ConAnteprimaSegnata<kAnteprimaPilastriNessuna>,
                       public ConAggiornaValori,
                       public ConSalvaConfigFerri {
public:
    explicit Pilastri(platform::MdiForm& principale);

    // The calculation-window contract.
    void CosaFare() override;
    // The sheet's view without a current sheet: refused, the user told why.
    bool VistaRifiutata(const std::string& parola) override {
        return parola == "Disegno" && tavola_non_disponibile(parola);
    }
    void Esegui() override;
    void ScritturaDati(rt::TextFileWriter& f) override;
    void AggiornaUniMis() override;
    // No construction drawing stands yet: the printout and the DXF draw nothing.
    void Esegui_Dis_e_Dxf() override;  // the construction drawing (pilastri_disegno.cpp)
    void MostraDati() override;
    void DatiIniziali() override;
    // The straight anchorage against the stack's storeys (LimiteAncoraggioPilastri), with the
    // reason of its upper bound.
    std::optional<LimiteDaiDati> LimiteOpzioneDaiDati(OpzioneModulo voce) const override;
    // A storey too low for its cover, then the steel.
    std::string DatiNonAmmessi() const override;
    void OpzioneMetodo() override;
    void OpzioneTensioni() override;
    using ConAnteprimaSegnata<kAnteprimaPilastriNessuna>::Anteprima;
    // The sketch, marking the quantity of box `casella` in light red.
    void Anteprima(int casella) override;
    // A bar group's or stirrup block's length and label, before the painter draws it.
    void AggiornaValori(const std::string& tipo, int indice) override;
    // The body of the ".arm" file after its two header lines.
    void SalvaConfigFerri(rt::TextFileWriter& f) override;

    // The reinforcement toolbar (pilastri_barra_armature.cpp): a click on button 1 … 28, the
    // project's ".arm" file, loading and saving it. The save writes only the bars: the
    // project's own unsaved changes stay unsaved.
    void BarraArmature_ButtonClick(int indice);
    std::string FileArmatura() const;
    // "Aggiorna Calcoli" (button 28): the stack checked again with the bars and sections as
    // they stand (Verifica(), the rules broken in Rilievi(), all in one message), then the
    // report of the run's method over that check, saved and made the program's current report.
    void AggiornaCalcoli();
    const EsitoRelazione& UltimaRelazione() const { return ultima_relazione_; }
    const StatoPilastrata& Verifica() const { return verifica_; }
    const std::vector<RilievoPilastri>& Rilievi() const { return rilievi_; }
    // The report stands for the bars and sections it was written over, while nothing was edited.
    bool RelazioneNonAggiornata() override;
    bool SalvaArmatura();
    void CaricaArmatura();
    // Bars edited since the run laid them out, or since they were loaded or saved: asked about
    // before the window closes ("Salvare le modifiche all'armatura?"), the ".arm" written on Sì.
    bool ChiediSalvataggioFinestra() override;
    bool ArmatureDaSalvare() const { return risultati_.Riuscito && armatura_ricordata_.Modificata(Armature); }
    // The section dialog of a storey for "ModificaSez": given the section's base and height,
    // leaves in them what the user chose; false when the dialog was cancelled. The window sets
    // it to its "Sezione Tipo" (frmSezPil) shown modally; unset, the word changes nothing.
    std::function<bool(double& base, double& altezza)> DialogoSezione;
    FrmSezPil& frmSezPil() { return *frm_sez_pil_; }
    // The construction drawing as last drawn, its zoom history, and where the last "Stampa
    // Disegno" put its page (empty when nothing was printed).
    const TavolaPilastri& UltimaTavola() const { return ultima_tavola_; }
    const StoriaZoom& StoriaTavola() const { return zoom_; }
    std::string UltimaStampaTavola;
    // The last refusal of a bar or block word, also on the status bar (empty after a word done).
    const std::string& UltimoRifiuto() const { return ultimo_rifiuto_; }
    // The elevation's mouse editor (pilastri_editor_mouse.cpp): the shared machine over the
    // groups and blocks, and the storey whose section the pointer lights on the sections
    // picture (0 none).
    const EditorMouse& Editore() const { return *mouse_; }
    int PianoSezioneAcceso() const { return piano_acceso_; }

    // The input in force, and the measures of the last sketch drawn (empty while the preview
    // is off).
    const MisureAnteprimaPilastri& UltimaAnteprima() const { return ultima_anteprima_; }
    // The tables of the last run that succeeded; emptied (Riuscito false) at the start of every
    // run, so a run that stops leaves none.
    const StatoPilastrata& Risultati() const { return risultati_; }
    int AnteprimeDisegnate = 0;

    // Fills the material lists (emptied first) and selects, without running their actions, the
    // entries of Fyk and Rck.
    void AttivaCombo();
    // The automatic allowable stresses from Rck into boxes 2, 4, 5, 6, then fcd, τRd and fctd.
    void TensioniAutomatiche();

    // Tabs and frames.
    platform::TabControl SSTab1{*this, "SSTab1", 2};
    platform::Frame frmCls{SSTab1.page(0), "frmCls"};
    platform::Frame frmAcciaio{SSTab1.page(0), "frmAcciaio"};
    platform::ComboBox Combo1{frmAcciaio, "Combo1"};
    platform::ComboBox Combo2{frmCls, "Combo2"};
    platform::Label LB_Acciaio{frmAcciaio, "LB_Acciaio"};
    platform::Label LB_Cls{frmCls, "LB_Cls"};
    platform::Frame frmPilastro{SSTab1.page(1), "frmPilastro"};
    platform::Label LB_Favorevole{frmPilastro, "LB_Favorevole"};
    platform::CheckBox chkFavor_g{frmPilastro, "chkFavor_g"};
    platform::CheckBox chkFavor_g2{frmPilastro, "chkFavor_g2"};
    platform::CheckBox chkFavor_q{frmPilastro, "chkFavor_q"};
    platform::Frame frmFilo{SSTab1.page(1), "frmFilo"};
    platform::OptionButton OpFiloSin{frmFilo, "OpFiloSin"};
    platform::OptionButton OpFiloCen{frmFilo, "OpFiloCen"};
    platform::OptionButton OpFiloDes{frmFilo, "OpFiloDes"};
    platform::Frame frmCarichiVar{SSTab1.page(1), "frmCarichiVar"};
    platform::OptionButton OpMetodo100{frmCarichiVar, "OpMetodo100"};
    platform::OptionButton OpMetodo90{frmCarichiVar, "OpMetodo90"};
    platform::OptionButton OpMetodo10{frmCarichiVar, "OpMetodo10"};
    platform::OptionButton OpMetodoAlfan{frmCarichiVar, "OpMetodoAlfan"};
    // The boxes, their labels and unit labels.
    platform::ControlArray<platform::TextBox> TXT_Dati{*this, "TXT_Dati"};
    platform::ControlArray<platform::Label> LB_Voce{*this, "LB_Voce"};
    platform::ControlArray<platform::Label> LB_UniMis{*this, "LB_UniMis"};

    // What the callers find by name on every calculation window; the snap box "Snap" and its
    // step show on the reinforcement view's strip.
    CreaControlliPerNome controlli_per_nome_{*this};
    platform::CheckBox chkSnap{*this, "chkSnap"};
    platform::TextBox txt_snap{*this, "txt_snap"};

    // The reinforcement view after a run: the toolbar strip, the sections and the elevation.
    platform::PictureBox PicArm3{*this, "PicArm3"};
    platform::PictureBox PicArm1{*this, "PicArm1"};
    platform::PictureBox PicArm5{*this, "PicArm5"};
    platform::VScrollBar VScroll5{*this, "VScroll5"};
    platform::VScrollBar VScroll6{*this, "VScroll6"};
    platform::Toolbar BarraArmature{PicArm3, "BarraArmature"};
    platform::ControlArray<platform::PictureBox> Separatore{*this, "Separatore", 0, 2};
    PaginaArmaturaPilastri PaginaArmatura{
        *this, {PicArm1, PicArm3, PicArm5, VScroll5, VScroll6, Separatore, SSTab1, &BarraArmature, &chkSnap, &txt_snap}};

    // The events a user's action fires (public for the tests).
    void TXT_Dati_Change(int i);
    void TXT_Dati_KeyPress(int i, int& k);
    void TXT_Dati_GotFocus(int i);
    void TXT_Dati_LostFocus(int i);
    void Combo1_Click();
    void Combo2_Click();
    void OpFilo_Click();
    void OpCarichiVar_Click();
    void chkFavor_Click();
    void Form_Resize();
    // The elevation's and the sections picture's mouse and keys, and the snap box.
    void PicArm5_MouseDown(int Button, float X, float Y);
    void PicArm5_MouseMove(int Button, float X, float Y);
    void PicArm5_MouseUp(int Button, float X, float Y);
    void PicArm5_Click();
    void PicArm5_DblClick();
    void PicArm5_KeyDown(int& KeyCode);
    void PicArm1_MouseMove(int Button, float X, float Y);
    void PicArm1_MouseUp(int Button, float X, float Y);
    void chkSnap_Click();
    void txt_snap_KeyPress(int& KeyAscii);

private:
    ArmaturaRicordata armatura_ricordata_;
    void Caricamento() override;
    void DopoCaricamento() override;
    void crea_controlli();
    void crea_caselle();
    void collega_eventi();
    // The rows of the two material frames for the method.
    void disponi_per_metodo();
    // Writes a box the window fills itself; its change takes it into the record.
    void scrivi_casella(int i, const std::string& testo);
    void scrivi_valore(int i, double v);
    // Box 9 shows the whole storey count (a separator being typed stays while `digitando`).
    void intero_piani(bool digitando);
    void materiali_al_programma();
    // The class list on the entry of the Rck typed, its actions not run.
    void classe_di_rck();
    // The shared materials block over this window's lists, boxes and record.
    BloccoMaterialiProgramma<DatiPilastri> blocco_materiali();
    void opzioni_dai_controlli();

    // The checks before a run; false when one refused it (its message shown, its box shown).
    bool controlli_del_calcolo();
    // After a run that succeeded: the bars laid out (when the run lays them out) and the view.
    void mostra_armatura();
    void Invia(const std::string& parola);

    // The command table of CosaFare (pilastri_comandi.cpp), made once.
    void crea_comandi();
    void parola_ferri(const std::string& parola);
    void modifica_sezione();
    // Drawing words without a current construction sheet: "Disegno", "DXF" and "Stampa
    // Disegno" say why; true when the word is to do nothing more.
    bool tavola_non_disponibile(const std::string& parola);
    // The selection's vertices marked on the elevation after a toolbar button.
    void evidenzia_selezione();

    // The mouse editor (pilastri_editor_mouse.cpp): made and wired with the window.
    void collega_editor();
    // The snap box's step and ORTHO into the machine, panel 7 with the pointer the previous
    // event left, and where the pointer (X, Y of the picture) goes.
    CursorePianta leggi_puntatore(float X, float Y);
    void abilita_pulsanti_selezione();
    void popup_ferro();
    void popup_staffe();
    // The light-red squares of the vertex a double click fixed (and of its companion on a
    // block's other leg), not kept in the picture.
    void segna_vertice_fisso();
    // The storeys' boxes on the sections picture in blue, the one of storey `acceso` in light
    // red, not kept in the picture.
    void contorna_sezioni(int acceso);
    EditorPilastri editor_;
    std::unique_ptr<EditorMouse> mouse_;
    int piano_acceso_ = 0;

    MisureAnteprimaPilastri ultima_anteprima_;
    StatoPilastrata risultati_;
    // What the last run that succeeded was made of: its data and its design constants.
    DatiPilastri dati_calcolo_;
    MaterialiCalcolo materiali_calcolo_;
    // The last re-check and what it found; the fingerprint of the bars and sections the report
    // was written over.
    StatoPilastrata verifica_;
    std::vector<RilievoPilastri> rilievi_;
    std::string impronta();
    EsitoRelazione ultima_relazione_;
    std::string impronta_relazione_;
    std::unordered_map<std::string, std::function<void()>> comandi_;
    std::string ultimo_rifiuto_;
    // The construction drawing's recording pass after a re-check that stood (its bitmap is the
    // report's picture); true when it stands. The sheet is current while the bars and sections
    // are those it was drawn from.
    bool PredisposizioneDisegni();
    // The drawing's options from the run's data and the module's options.
    OpzioniTavolaPilastri opzioni_tavola() const;
    bool tavola_corrente() { return tavola_pronta_ && impronta() == impronta_tavola_; }
    bool tavola_pronta_ = false;
    std::string impronta_tavola_;
    TavolaPilastri ultima_tavola_;
    StoriaZoom zoom_;
    TavolaFinestra tavola_finestra_{*this, Picture1, HScroll1, VScroll1, zoom_, "11"};
    std::unique_ptr<FrmSezPil> frm_sez_pil_ = std::make_unique<FrmSezPil>();
};

}  // namespace dunor
