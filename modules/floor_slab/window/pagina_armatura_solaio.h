#pragma once
// The reinforcement face of the floor-slab window: the slab as the bar editor sees it after a run,
// the automatic layout when the run asks for it, the layout of the face's pictures, the editor's
// background and bars, the cross-section, the palette's title and the quick bar words. The
// window owns it, keeps its controls and routes their events and command words here; the rules
// are the plain functions of ../reinforcement/.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/bars/editor_mouse.h"
#include "common/bars/impronta_armature.h"
#include "common/finestra_calcolo.h"
#include "modules/floor_slab/analysis/solaio_dati.h"
#include "modules/floor_slab/analysis/solaio_risultati.h"
#include "modules/floor_slab/drawings/viste_resistenti.h"
#include "modules/floor_slab/reinforcement/comandi_solaio.h"
#include "modules/floor_slab/reinforcement/solaio_armature.h"
#include "modules/floor_slab/window/viste_solaio.h"
#include "platform/ui/bars.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "runtime/text_file.h"

namespace dunor {

// The main window's left panel hidden while a face is laid out, and shown again afterwards when
// it was shown.
class PannelloSinistroNascosto {
public:
    PannelloSinistroNascosto();
    ~PannelloSinistroNascosto();
    PannelloSinistroNascosto(const PannelloSinistroNascosto&) = delete;
    PannelloSinistroNascosto& operator=(const PannelloSinistroNascosto&) = delete;

private:
    platform::Control* pannello_ = nullptr;
    bool visibile_ = false;
};

// The window's controls the face works on.
struct ControlliArmaturaSolaio {
    platform::PictureBox& PicArm1;  // cross-section
    platform::PictureBox& PicArm2;  // the palette of the eight bar kinds
    platform::PictureBox& PicArm5;  // resisting diagrams
    platform::PictureBox& PicArm6;  // the bar editor
    platform::VScrollBar& VScroll6;
    platform::Toolbar& Toolbar1;       // the palette's buttons, in PicArm2
    platform::Toolbar& BarraArmature;  // the reinforcement toolbar, in PicArm6
    platform::ControlArray<platform::PictureBox>& Separatore;  // 0 … 2
    platform::Control& SSTab1;
};

class PaginaArmaturaSolaio : private ControlliArmaturaSolaio {
public:
    PaginaArmaturaSolaio(FinestraCalcolo& finestra, const ControlliArmaturaSolaio& controlli);

    // The palette, the toolbar and the scroll bar built once; the editor's mouse.
    void Crea();
    void Collega();

    // After a good run: the slab as the editor sees it, and the bars laid out when the run
    // inserts them (otherwise the bars of a slab with as many spans stay).
    void Avvia(const DatiSolaio& d, const RisultatiSolaio& r);
    // Whether the face holds the slab of a run.
    bool Pronta() const { return pronta_; }
    // The bars and the face emptied ("Nuovo", a failed run).
    void Svuota();

    // The layout of the face's pictures, then the section of span 1, the palette and the editor.
    void SettaggioVistaArmature();
    // "Mostra Armatura": the face shown, its separators, the bars redrawn.
    void MostraArmatura();
    // The separators of the face (or none).
    void MostraSeparatori(bool mostra);
    // The background and the bars of the editor, then the section shown brought up to date.
    void RidisegnaFerri();
    void VistaArm_Sez(int parte, bool doppia);
    // The section at the editor's pointer: the bars' places at x_cursore (after the snap) over
    // the part under the pointer (CampataCorrente), then the section of every part whose stretch
    // holds the picture abscissa x, the later one last, the hairpins met doubled. It stays the
    // section shown until the pointer moves again; after a run it is the middle of span 1.
    void SezionePuntatore(double x_cursore, double x);
    void VistaArm_Sagom();
    void AggiornaValori(const std::string& tipo, int indice);
    // A quick bar word ("Long_…"); false when the word is none of them.
    bool Comando(const std::string& parola);

    const SolaioArmature& solaio_armatura() const { return s_; }
    EditorSolaio& editor() { return e_; }
    // The file the editor's picture is saved to ("…\Img\<project>_Arm.bmp").
    std::string FileImmagineArmatura() const;

    // The reinforcement toolbar (solaio_barra_armature.cpp): its events, the deletion of the
    // selected bar, the ".arm" file of the project, its body and its loading.
    void BarraArmature_ButtonClick(int indice);
    void BarraArmature_ButtonMenuClick(const std::string& voce);
    void EliminaSel();
    void SalvaConfigFerri(rt::TextFileWriter& f);
    void CaricaArmatura();
    std::string FileArmatura() const;
    // The ".arm" written (button 2): the project's own unsaved changes stay unsaved.
    bool SalvaArmatura();
    // The bars as the run laid them out or as last loaded or saved: an edit since is asked about
    // before the window closes ("Salvare le modifiche all'armatura?"), written on Sì.
    void RicordaArmatura() { ricordata_.Ricorda(Armature); }
    bool ArmatureDaSalvare() const { return pronta_ && ricordata_.Modificata(Armature); }
    bool ChiediSalvataggio() {
        return !pronta_ || ricordata_.Chiedi(w_, Armature, [this] { return SalvaArmatura(); });
    }
    // The resisting diagrams over the editor (PicArm5), as their view wires them: button 5's menu
    // chooses one (true: the shear) and draws it, button 6 draws the chosen one again.
    std::function<void(bool taglio)> SceltaGrafici;
    std::function<void()> AggiornaGrafici;
    // The resisting diagrams on PicArm5 (pagina_armatura_resistenti.cpp). The run's results while
    // they stand for the input (null otherwise: nothing is drawn or read out), and the views'
    // context; both set by the window.
    std::function<const RisultatiSolaio*()> RisultatiCorrenti;
    // After every redraw of the bars (an edit has been drawn).
    std::function<void()> DopoRidisegno;
    std::function<ContestoViste()> Contesto;
    // The picture's click and read-out (with the window's snap box and switch).
    void CollegaPicArm5(platform::TextBox& Txt_Snap, platform::CheckBox& chkSnap);
    // After a run: the moment view (the counter made even).
    void DisegnaPicArm5();
    // The toolbar's drop-down: the moment view, or the shear view.
    void MenuPicArm5(bool taglio);
    // After the bars were drawn again: the view redrawn when the bars changed.
    void SeguiArmaturePicArm5();
    // The run no longer stands: the picture emptied.
    void SvuotaPicArm5();
    const StatoPicArm5Solaio& stato_picarm5() const { return arm5_; }
    // Button 6: the resisting diagram chosen last drawn again.
    void RidisegnaPicArm5();
    // The editor's mouse and keys (solaio_editor_mouse.cpp); null without a run.
    EditorMouse* editor_mouse() { return mouse_.get(); }
    // The part under the pointer at the last release over the editor.
    int CampataRilascio = 0;

private:
    void CreaBarraArmature();
    void CollegaBarraArmature();
    // The deletion buttons and the diagrams' buttons as the bars and the wiring stand.
    void AbilitaBarraArmature();
    // The face's pictures for the window as it is now.
    VisteArmatureSolaio layout() const;
    // The editor's events (solaio_editor_mouse.cpp); cl is the trap's step.
    void CollegaEditor();
    void AvviaEditor();
    void imposta_puntatore_editor();
    void PicArm6_MouseMove(int Button, int Shift, float X, float Y, int& cl);
    void PicArm6_MouseDown(int Button, int Shift, float X, float Y, int& cl);
    void PicArm6_MouseUp(int Button, int Shift, float X, float Y, int& cl);
    void PicArm6_DblClick();
    void PicArm6_KeyDown(int& KeyCode, int Shift, int& cl);
    void popup_ferro();
    // The fixed vertex of the selected bar framed in light red (filled after a double click).
    void evidenzia_perno(bool pieno);
    void rilascia_palette();
    void Toolbar1_MouseDown(float X, float Y);
    void chkSnap_Click();
    // The snap switch and step at the right end of the toolbar's row.
    void PosizionaSnap();
    // The places of the section shown, computed again, and its parts drawn.
    void aggiorna_sezione();

    void tooltip_pulsante6(const std::string& testo);

    FinestraCalcolo& w_;
    StatoPicArm5Solaio arm5_;
    bool picarm5_disegnata_ = false;
    SolaioArmature s_;
    EditorSolaio e_;
    bool pronta_ = false;
    ArmaturaRicordata ricordata_;
    // The bars written to a ".arm" since the layout, as their file holds them: loaded back, they
    // keep the layout's reference for the sheet; any other file's bars are drawn as it holds them.
    std::vector<std::string> scritte_;
    std::unique_ptr<EditorMouse> mouse_;
    bool trascinamento_palette_ = false;
    platform::CheckBox* chk_snap_ = nullptr;
    platform::TextBox* txt_snap_ = nullptr;
    // The section shown: where, over which part, and whether it follows the pointer (its
    // hairpins doubled) or is the run's.
    struct Sezione {
        double x_cursore = 0, x = 0;
        int campata = 1;
        bool puntatore = false;
    } sezione_;
};

}  // namespace dunor
