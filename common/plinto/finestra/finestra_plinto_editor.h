#pragma once
// A footing window with the bar editor on its result screen, which the spread footing and the
// pile cap share: the shared mouse and keyboard machine over the two reinforcement views
// (PicArm5 the X bars, PicArm6 the Y bars), the bar dialog, deletion and duplication, the
// palette of the four shapes, the views' scroll bars, the snap box, the bar menu, and the
// reinforcement toolbar with the project's ".arm" file (line 2 the window's name).
#include <functional>
#include <memory>
#include <string>

#include "common/bars/editor_mouse.h"
#include "common/finestra_calcolo.h"
#include "common/plinto/finestra/finestra_plinto_risultati.h"
#include "common/plinto/reinforcement/editor_plinto.h"
#include "platform/ui/picture_box.h"
#include "runtime/text_file.h"

namespace dunor {

class FinestraPlintoEditor : public FinestraPlintoRisultati, public ConSalvaConfigFerri {
public:
    // The bar dialog, given by the module: shown modal over DialogoFerri with its caption and the
    // bar's kind; true when closed with "OK". Unset, no dialog opens.
    std::function<bool(const std::string& didascalia, const std::string& tipo)> DialogoFerro;

    // The bar editor of the two reinforcement views (finestra_plinto_editor.cpp): x the X view
    // PicArm5, else the Y view PicArm6.
    bool Invoca_frmFerriLong(int Indice);
    void EliminaSel();
    void DuplicaSel();
    void PicArm_MouseMove(bool x, int Button, int Shift, float X, float Y);
    void PicArm_MouseDown(bool x, int Button, int Shift, float X, float Y);
    void PicArm_MouseUp(bool x, int Button, int Shift, float X, float Y);
    void PicArm_Click(bool x);
    void PicArm_DblClick(bool x);
    void PicArm_KeyDown(bool x, int& KeyCode, int Shift);
    void chkSnap_Click();
    void txt_snap_KeyPress(int& KeyAscii);
    EditorVistaPlinto EditorX, EditorY;
    EditorMouse& MouseVista(bool x);

    // The palette of the four shapes (a press picks by its height in twips) and the views' scroll.
    void Palette_MouseDown(float X, float Y);
    void Palette_ButtonClick();
    void Scorri(bool x);

    // The reinforcement toolbar and the ".arm" file (finestra_plinto_barra_armature.cpp).
    void BarraArmature_ButtonClick(int indice);
    void CollocaSnap();
    void SalvaConfigFerri(rt::TextFileWriter& f) override;
    bool SalvaArmatura();
    void CaricaArmatura();
    std::string FileArmatura() const;
    // The bars differ from the last save or load of the ".arm".
    bool ArmatureDaSalvare();
    bool ChiediSalvataggioFinestra() override;
    std::string ImprontaFileArmatura;

protected:
    FinestraPlintoEditor(platform::MdiForm& principale, const ProfiloPlinto& profilo);

    // The editor's snap controls placed on the reinforcement screen.
    void DopoMostraArmatura() override { CollocaSnap(); }
    platform::PictureBox& PicVista(bool x);
    void abilita_pulsanti_selezione();

private:
    void collega_editor();
    void crea_barra_armature();
    void crea_palette();
    void crea_editore();
    bool EditorPronto() const;
    EditorVistaPlinto& EditorVista(bool x);
    void disattiva_tasti_selezione();
    void menu_ferro();
    std::unique_ptr<EditorMouse> mouse_x_, mouse_y_;
};

}  // namespace dunor
