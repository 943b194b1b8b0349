#pragma once
// The reinforcement page of the continuous-beam window: the beam as the bar editor sees it, its
// layout after a run, the views of the page (drawn by reinforcement/viste_armatura), the editor's
// mouse and keys, the palettes, the reinforcement toolbar, the bar and stirrup dialogs and the
// ".arm" file. The window owns it, keeps its controls and routes their events here.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/finestra_calcolo.h"
#include "modules/continuous_beam/analysis/trave_con_dati.h"
#include "modules/continuous_beam/analysis/trave_con_risultati.h"
#include "modules/continuous_beam/reinforcement/editor_mouse.h"
#include "modules/continuous_beam/reinforcement/trave_armature.h"
#include "modules/continuous_beam/reinforcement/viste_armatura.h"
#include "platform/ui/bars.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"

namespace dunor {

// The window's controls the page works on.
struct ControlliArmatura {
    platform::PictureBox& PicArm1;  // cross-section at the pointer
    platform::PictureBox& PicArm2;  // longitudinal bars palette
    platform::PictureBox& PicArm3;  // side bars palette
    platform::PictureBox& PicArm4;  // stirrup arrangements palette
    platform::PictureBox& PicArm5;  // resisting diagrams
    platform::PictureBox& PicArm6;  // the bar editor
    platform::ControlArray<platform::PictureBox>& Separatore;
    platform::Toolbar& Toolbar1;
    platform::Toolbar& Toolbar2;
    platform::Toolbar& Toolbar3;
    platform::Toolbar& BarraArmature;
    platform::CheckBox& chkSnap;
    platform::TextBox& txt_snap;
    platform::VScrollBar& VScroll2;
    platform::Control& SSTab1;  // the input tabs, hidden under the page
};

// The controls are the window's; the page reaches them by the names they have there.
class PaginaArmatura : private ControlliArmatura {
public:
    // finestra: its caption, colour, inner size and command words; dati and risultati: the
    // window's records, read after each run.
    PaginaArmatura(FinestraCalcolo& finestra, const DatiTrave& dati, const RisultatiTrave& risultati,
                   const ControlliArmatura& controlli);

    // The toolbars, palettes and snap box built once; their events.
    void Crea();
    void Collega();

    // The beam as the editor sees it after the last good run (n 0 before any).
    const TraveArmature& trave_armatura() const { return trave_arm_; }
    EditorTrave& editor_trave() { return editor_; }
    const EditorTrave& editor_trave() const { return editor_; }
    EditorMouse* editor_mouse() { return mouse_.get(); }
    // Whether the page holds the bars of the current run.
    bool ArmaturaPronta() const { return armatura_pronta_; }
    // Whether the bars differ from those the run laid out or the ".arm" last gave or took.
    bool ArmatureDaSalvare();
    // "Salvare le modifiche all'armatura?" when they do; false: the user cancelled or the save
    // failed.
    bool ChiediSalvataggio();
    // ImprontaArmature of the bars as the run laid them out or the ".arm" last gave or took.
    std::string& impronta_file() { return impronta_file_; }
    // The file the editor's picture is saved to for the report ("…\Img\<project>_Arm.bmp").
    std::string FileImmagineArmatura() const;
    std::string FileArmatura() const;  // "<PercorsoLavori>\<NomeFileBase>.arm"

    // After a good run: the beam as the editor sees it, the layout when the run asks for it.
    void Avvia();
    // The page laid out and shown after a run.
    void MostraPagina();
    // "Mostra Armatura".
    void MostraArmatura();
    // The bars and the page emptied ("Nuovo", a new run).
    void Svuota();
    // The separators between the panes (of the page, or of the diagrams); none hides them.
    void MostraSeparatori(const std::vector<SeparatorePx>& separatori);
    // An edit word ("Long_…", "Staf_…", "Rip_…") or a stirrup arrangement of the palette; false
    // when the word is none of these.
    bool Comando(const std::string& parola);

    void SettaggioVistaArmature();
    void VistaArm_Sagom();
    void VistaArm_Par();
    void VistaArm_Staf();
    void VistaArm_Ferri();
    void RidisegnaFerri();
    void VistaArm_Sez(int campata, bool DoppiaPresenza);
    void EliminaSel();
    void AggiornaValori(const std::string& tipo, int indice);
    void SalvaConfigFerri(rt::TextFileWriter& f);
    // The bar dialog on bar i and its write-back; true when it closed with OK.
    bool Invoca_frmFerriLong(int i);
    // The stirrup dialog: on the arrangement `richiesta` just proposed for the current span
    // (blocks primo … NumStaffe), or on block `primo` alone (richiesta empty).
    bool Invoca_frmFerriStaf(const std::string& richiesta, int primo);

    // Where the resisting views and the re-check plug in: toolbar buttons 5 (menu item 1 … 3),
    // 6 and 27 stay disabled while these are empty.
    std::function<void(int voce)> FinestraGrafici;
    std::function<void()> AggiornaFinestraGrafici;
    std::function<void()> RiEseguiCalcoli;
    // Enables buttons 5, 6 and 27 for the hooks that are set.
    void AbilitaPulsantiGrafici();
    // After every redraw of the bars (an edit, a load, a dialog): the views that follow them.
    std::function<void()> DopoRidisegno;
    // After the pointer moved over the editor (its abscissa and span in editor_trave()).
    std::function<void()> CursoreMosso;

private:
    bool esegui_modifica(const std::string& parola);
    void PicArm6_MouseDown(int Button, int Shift, float X, float Y);
    void PicArm6_MouseMove(int Button, int Shift, float X, float Y);
    void PicArm6_MouseUp(int Button, int Shift, float X, float Y);
    void PicArm6_DblClick();
    void PicArm6_KeyDown(int& KeyCode, int Shift);
    void Palette_MouseDown(int palette, float X, float Y);
    void Palette_ButtonClick();
    void rilascia_palette(int tranne = 0);
    void BarraArmature_ButtonClick(int indice);
    void chkSnap_Click();
    void CaricaArmatura();
    bool SalvaArmatura();  // true when the ".arm" was written
    void EliminaTutte(int indice);
    void popup_selezione();
    void imposta_puntatore();
    void evidenzia_selezione();
    void abilita_pulsanti_selezione();
    platform::Toolbar* palette(int i);
    // The window's command word: its Tag, then its CosaFare.
    void invia(const std::string& parola);

    FinestraCalcolo& w_;
    const DatiTrave& dati_;
    const RisultatiTrave& risultati_;

    TraveArmature trave_arm_;
    EditorTrave editor_;
    std::unique_ptr<EditorMouse> mouse_;
    bool armatura_pronta_ = false;
    std::string impronta_file_;
    bool trascinamento_palette_ = false;
};

}  // namespace dunor
