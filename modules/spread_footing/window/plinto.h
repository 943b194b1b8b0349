#pragma once
// The spread-footing window "PlintoDir" (module 7): four tabs ("Dati Elastici", "Dati
// Geometrici", "Dati Terreno", "Carichi"), the fifty input boxes, the soil, water-table,
// drainage, offset and exclusion switches, the material lists, the seventeen "Favorevole"
// boxes, and the sketch on the main window's preview. The data live in a plain DatiPlinto
// record: every edit writes into it at once, so the record is always the input in force, and
// the weights of boxes 48 and 49 come from GeometriaPlinto on that record.
#include <functional>
#include <memory>
#include <string>

#include "common/bars/editor_mouse.h"

#include "common/drawing/finestra_tavola.h"
#include "common/blocco_materiali.h"
#include "common/controlli_per_nome.h"
#include "common/finestra_calcolo.h"
#include "modules/spread_footing/analysis/plinto_dati.h"
#include "modules/spread_footing/analysis/plinto_input.h"
#include "modules/spread_footing/analysis/plinto_risultati.h"
#include "modules/spread_footing/drawings/plinto_anteprima.h"
#include "modules/spread_footing/drawings/tavola_plinto.h"
#include "modules/spread_footing/reinforcement/riesegui_plinto.h"
#include "modules/spread_footing/reinforcement/editor_plinto.h"
#include "modules/spread_footing/window/pagina_risultati_plinto.h"
#include "modules/spread_footing/window/plinto_comandi.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"

namespace dunor {

inline constexpr int kModuloPlinto = 7;
// A switched-off input: disabled (or locked) and painted light grey.
inline constexpr platform::Color kGrigioPlinto = 14737632;

class Plinto final : public FinestraModulo<DatiPlinto>,
                     public ControlliPerNome,
                     public ConOpzioneMetodo,
                     public ConOpzioneTensioni,
                     public ConAnteprimaSegnata<kAnteprimaPlintoNessuna>,
                     public ConAggiornaValori,
                     public ConSalvaConfigFerri {
public:
    explicit Plinto(platform::MdiForm& principale);

    // The calculation-window contract.
    void CosaFare() override;
    void Esegui() override;
    void ScritturaDati(rt::TextFileWriter& f) override;
    void AggiornaUniMis() override;
    void Esegui_Dis_e_Dxf() override;
    void MostraDati() override;
    void DatiIniziali() override;
    void OpzioneMetodo() override;
    void OpzioneTensioni() override;
    using ConAnteprimaSegnata<kAnteprimaPlintoNessuna>::Anteprima;
    // The sketch, marking the quantity of box `casella` in light red.
    void Anteprima(int casella) override;
    // The bar painter's update of a bar's lengths and schedule text before it draws it.
    void AggiornaValori(const std::string& tipo, int indice) override { Pagina.AggiornaValori(tipo, indice); }

    // The measures of the last sketch drawn (empty while the preview is off).
    const MisureAnteprimaPlinto& UltimaAnteprima() const { return ultima_anteprima_; }
    // The results of the last run (Riuscito false before one, and after a run that stopped).
    const RisultatiPlinto& risultati() const { return risultati_; }
    // "Aggiorna Calcoli" (button 28 of the reinforcement toolbar): the bars as they stand checked
    // again and the report written; the re-check it left (Riuscito false before one, and after
    // one that could not check).
    void AggiornaCalcoli();
    const RiverificaPlinto& riverifica() const { return riverifica_; }
    int AnteprimeDisegnate = 0;

    // The command words' state (plinto_comandi.cpp); a word sent as the main window does.
    ComandiPlinto Comandi;
    void Invia(const std::string& parola);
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

    // Recomputes the allowable stresses and design strengths from Rck (automatic stresses).
    void AggiornaMateriali();
    // Enables and disables the soil inputs for the switches.
    void AbilitaTerreno();
    // Fills the material lists (emptied first) and selects the entries of Fyk and Rck.
    void AttivaCombo();

    // Tabs and frames.
    platform::TabControl SSTab1{*this, "SSTab1", 4};
    platform::Frame frm_cls{SSTab1.page(0), "frm_cls"};
    platform::Frame frm_fer{SSTab1.page(0), "frm_fer"};
    platform::ComboBox Combo1{frm_fer, "Combo1"};
    platform::ComboBox Combo2{frm_cls, "Combo2"};
    platform::Label LB_Acciaio{frm_fer, "LB_Acciaio"};
    platform::Label LB_Cls{frm_cls, "LB_Cls"};
    platform::Frame frmPlinto{SSTab1.page(1), "frmPlinto"};
    platform::Frame frmSottoplinto{SSTab1.page(1), "frmSottoplinto"};
    platform::Frame frmPilastro{SSTab1.page(1), "frmPilastro"};
    platform::CheckBox ChkCordolo{frmPilastro, "ChkCordolo"};
    platform::Frame frmEccentricita{SSTab1.page(1), "frmEccentricita"};
    platform::Frame frmEccX{frmEccentricita, "frmEccX"};
    platform::Frame frmEccY{frmEccentricita, "frmEccY"};
    platform::OptionButton OpEccSinL{frmEccX, "OpEccSinL"};
    platform::OptionButton OpEccDesL{frmEccX, "OpEccDesL"};
    platform::CheckBox ChkSporEccX{frmEccX, "ChkSporEccX"};
    platform::OptionButton OpEccAlto{frmEccY, "OpEccAlto"};
    platform::OptionButton OpEccBasso{frmEccY, "OpEccBasso"};
    platform::CheckBox ChkSporEccY{frmEccY, "ChkSporEccY"};
    platform::Frame frmTerreno{SSTab1.page(2), "frmTerreno"};
    platform::CheckBox CheckFalda{frmTerreno, "CheckFalda"};
    platform::CheckBox CheckSigTer{frmTerreno, "CheckSigTer"};
    platform::Frame frmCondizioni{SSTab1.page(2), "frmCondizioni"};
    platform::OptionButton OpDren{frmCondizioni, "OpDren"};
    platform::OptionButton OpNonDren{frmCondizioni, "OpNonDren"};
    platform::Label LB_TipoTerreno{SSTab1.page(2), "LB_TipoTerreno"};
    platform::ComboBox ComboBox1{SSTab1.page(2), "ComboBox1"};
    platform::ControlArray<platform::Frame> frmCarichi{*this, "frmCarichi"};
    // The "Favorevole" boxes, indexed by FavorevolePlinto (chkFavFv_g … chkFavMy_g2).
    platform::ControlArray<platform::CheckBox> chkFav{*this, "chkFav"};
    // The boxes, their labels and unit labels.
    platform::ControlArray<platform::TextBox> TXT_Dati{*this, "TXT_Dati"};
    platform::ControlArray<platform::Label> LB_Voce{*this, "LB_Voce"};
    platform::ControlArray<platform::Label> LB_UniMis{*this, "LB_UniMis"};

    // What the callers find by name on every calculation window.
    CreaControlliPerNome controlli_per_nome_{*this};
    platform::CheckBox chkSnap{*this, "chkSnap"};
    platform::TextBox txt_snap{*this, "txt_snap"};

    // The result screen of the last run (pagina_risultati_plinto.h).
    PaginaRisultatiPlinto Pagina{*this, SSTab1};

    // The events a user's action fires (public for the tests).
    void TXT_Dati_Change(int i);
    void TXT_Dati_KeyPress(int i, int& k);
    void TXT_Dati_GotFocus(int i);
    void TXT_Dati_LostFocus(int i);
    void Combo1_Click();
    void Combo2_Click();
    void ComboBox1_Click();
    void OpDren_Click();
    void OpNonDren_Click();
    void CheckFalda_Click();
    void CheckSigTer_Click();
    void OpEcc_Click();
    void Esclusioni_Click();
    void chkFav_Click(int k);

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
    void Caricamento() override;
    void DopoCaricamento() override;
    void crea_controlli();
    void crea_caselle();
    void collega_eventi();
    void collega_comandi();
    void collega_viste();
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
    void disponi_materiali();
    void abilita(int i, bool si);
    void abilita(platform::Control& c, bool si);
    // Writes a box the window fills itself; its change takes it into the record.
    void scrivi_casella(int i, const std::string& testo);
    void scrivi_valore(int i, double v);
    // Boxes 48 and 49 from the record's geometry.
    void aggiorna_pesi();
    // Box 20 and the offset controls for the values typed.
    void abilita_dipendenti();
    void materiali_al_programma();
    // The shared materials block over this window's lists, boxes and record.
    BloccoMaterialiProgramma<DatiPlinto> blocco_materiali();
    void interruttori_dai_controlli();

    MisureAnteprimaPlinto ultima_anteprima_;
    bool in_pesi_ = false;
    RisultatiPlinto risultati_;
    DatiTavolaPlinto tavola_;
    std::string impronta_tavola_;  // the bars the sheet was drawn from
    EsitoTavolaPlinto ultima_tavola_;
    RiverificaPlinto riverifica_;
    std::unique_ptr<EditorMouse> mouse_x_, mouse_y_;
    // The sheet's plumbing on Picture1 (after the controls and the zoom history it holds).
    TavolaFinestra tavola_finestra_{*this, Picture1, HScroll1, VScroll1, Comandi.Zoom, "07"};
};

}  // namespace dunor
