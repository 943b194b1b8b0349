#pragma once
// The spread-footing window "PlintoDir" (module 7): the shared footing window's input side
// (common/plinto/finestra/finestra_plinto.h) with the footing's run, result screen, bar editor,
// construction sheet and reports.
#include <functional>
#include <memory>
#include <string>

#include "common/bars/editor_mouse.h"

#include "common/drawing/finestra_tavola.h"
#include "common/finestra_calcolo.h"
#include "common/plinto/finestra/finestra_plinto_risultati.h"
#include "common/plinto/analysis/plinto_risultati.h"
#include "common/plinto/drawings/tavola_plinto.h"
#include "common/plinto/reinforcement/riesegui_plinto.h"
#include "common/plinto/reinforcement/editor_plinto.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"

namespace dunor {

inline constexpr int kModuloPlinto = 7;
// The spread footing's names and keys; line 12 of its body is 1 for "Sinistra".
inline constexpr ProfiloPlinto kProfiloPlintoDiretto{kModuloPlinto,
                                                     "PlintoDir",
                                                     ".pls",
                                                     "***PLINTODIR",
                                                     "***7",
                                                     "Plinto Diretto",
                                                     LatoEccXNelFile::UnoSinistra,
                                                     false};

class Plinto final : public FinestraPlintoRisultati, public ConSalvaConfigFerri {
public:
    explicit Plinto(platform::MdiForm& principale);

    // The calculation-window contract.
    void CosaFare() override;
    void Esegui() override;
    void Esegui_Dis_e_Dxf() override;

    // "Aggiorna Calcoli" (button 28 of the reinforcement toolbar): the bars as they stand checked
    // again and the report written; the re-check it left (Riuscito false before one, and after
    // one that could not check).
    void AggiornaCalcoli();
    const RiverificaPlinto& riverifica() const { return riverifica_; }

    // The drawing view over the window, its scroll bars' words and its zoom window.
    void SettaggioVistaDisegno();
    void HScroll1_Change();
    void VScroll1_Change();
    void ZoomFinestra();

    // The construction sheet (plinto_disegno.cpp): prepared from the run's bars and drawn once
    // into the display list, fitted and saved as a bitmap; false (and no sheet) without a
    // completed design or when the pass failed. The DXF export and the print replay it.
    bool PredisposizioneDisegni();
    bool CreaFileDxf();
    void StampaDisegno();
    const DatiTavolaPlinto& DatiTavola() const { return tavola_; }
    const EsitoTavolaPlinto& UltimaTavola() const { return ultima_tavola_; }
    std::string UltimaStampaTavola;

    // The bar editor of the two reinforcement views (plinto_editor.cpp): x the X view PicArm5,
    // else the Y view PicArm6.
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

    // The reinforcement toolbar and the ".arm" file (plinto_barra_armature.cpp).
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

private:
    void collega_comandi();
    // The editor's snap controls placed on the reinforcement screen.
    void DopoMostraArmatura() override { CollocaSnap(); }
    void collega_editor();
    void crea_barra_armature();
    void crea_palette();
    void crea_editore();
    bool EditorPronto() const;
    platform::PictureBox& PicVista(bool x);
    EditorVistaPlinto& EditorVista(bool x);
    void abilita_pulsanti_selezione();
    void disattiva_tasti_selezione();
    void menu_ferro();
    // True (and, for "Disegno", "DXF" and "Stampa Disegno", said) while no sheet stands.
    bool TavolaNonDisponibile(const std::string& parola);
    DatiTavolaPlinto tavola_;
    std::string impronta_tavola_;  // the bars the sheet was drawn from
    EsitoTavolaPlinto ultima_tavola_;
    RiverificaPlinto riverifica_;
    std::unique_ptr<EditorMouse> mouse_x_, mouse_y_;
    // The sheet's plumbing on Picture1 (after the controls and the zoom history it holds).
    TavolaFinestra tavola_finestra_{*this, Picture1, HScroll1, VScroll1, Comandi.Zoom, "07"};
};

}  // namespace dunor
