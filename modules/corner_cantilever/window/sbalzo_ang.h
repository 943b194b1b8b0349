#pragma once
// The corner cantilever window "SbalzoAng" (module 3, caption "Sbalzo d'angolo"): three tabs
// ("Dati Elastici", "Sbalzo", "Solaio"), the 27 input boxes, the three "Favorevole" boxes, the
// material lists, the automatic loads with their "..." button to the options, and the sketch on
// the main window's preview. The data live in a plain DatiSbalzoAng record: every edit writes
// into it at once, so the record is always the input in force.
#include <functional>
#include <string>

#include "common/blocco_materiali.h"
#include "common/cantilevers/calcolo_sbalzo.h"
#include "common/cantilevers/input_sbalzo.h"
#include "common/controlli_per_nome.h"
#include "common/finestra_calcolo.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_dati.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_input.h"
#include "modules/corner_cantilever/drawings/sbalzo_ang_anteprima.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"

namespace dunor {

inline constexpr int kModuloSbalzoAng = 3;
// A locked input, painted light grey (224, 224, 224).
inline constexpr platform::Color kGrigioSbalzoAng = 14737632;

class SbalzoAng final : public FinestraModulo<DatiSbalzoAng>,
                        public ControlliPerNome,
                        public ConOpzioneMetodo,
                        public ConOpzioneTensioni,
                        public ConOpzioneCarichi,
                        public ConAnalisiCarichi,
                        public ConAnteprimaSegnata<kAnteprimaSbalzoAngNessuna> {
public:
    explicit SbalzoAng(platform::MdiForm& principale);

    // The calculation-window contract.
    void CosaFare() override;
    void Esegui() override;
    void ScritturaDati(rt::TextFileWriter& f) override;
    void AggiornaUniMis() override;
    void Esegui_Dis_e_Dxf() override {}  // no construction drawing is prepared yet
    void MostraDati() override;
    void DatiIniziali() override;
    void OpzioneMetodo() override;
    void OpzioneTensioni() override;
    void OpzioneCarichi() override;
    // The permanent loads G1 and G2 into boxes 19 and 26 from the cantilever's build-up and the
    // finishes of the working options; nothing during "Nuovo". The argument is the main
    // window's (none for this module).
    void AnalisiCarichi(const std::string& argomento) override;
    using ConAnteprimaSegnata<kAnteprimaSbalzoAngNessuna>::Anteprima;
    // The sketch, marking the quantity of box `casella` in light red.
    void Anteprima(int casella) override;

    // The input in force and the measures of the last sketch drawn (empty while the preview is
    // off).
    const MisureAnteprimaSbalzoAng& UltimaAnteprima() const { return ultima_anteprima_; }
    int AnteprimeDisegnate = 0;
    // Whether a run's results still stand for the input: the run marks them laid out, every
    // change of a box, of a "Favorevole" box or of the loads' options after it marks them
    // superseded; a new project or another one read drops them.
    StatoCalcoloSbalzo Calcolo;

    // Fills the material lists (emptied first) and selects the entries of Fyk and Rck.
    void AttivaCombo();
    // The automatic allowable stresses and design strengths from Rck; nothing while Rck is empty.
    void AggiornaTensioni();

    // Tabs, frames and the lists.
    platform::TabControl SSTab1{*this, "SSTab1", 3};
    platform::Frame frm_Cls{SSTab1.page(0), "frm_Cls"};
    platform::Frame frm_Fe{SSTab1.page(0), "frm_Fe"};
    platform::ComboBox Combo1{frm_Fe, "Combo1"};
    platform::ComboBox Combo2{frm_Cls, "Combo2"};
    platform::Frame Frame3{SSTab1.page(1), "Frame3"};
    platform::Frame Frame6{SSTab1.page(1), "Frame6"};
    platform::Frame Frame7{SSTab1.page(1), "Frame7"};
    platform::Frame Frame1{SSTab1.page(2), "Frame1"};
    platform::Frame Frame4{SSTab1.page(2), "Frame4"};
    platform::Label Label1{Frame4, "Label1"};
    platform::CheckBox chkFavorev_g{Frame4, "chkFavorev_g"};
    platform::CheckBox chkFavorev_g2{Frame4, "chkFavorev_g2"};
    platform::CheckBox chkFavorev_q{Frame4, "chkFavorev_q"};
    platform::CommandButton cmdCaricoPerm{Frame4, "cmdCaricoPerm"};
    // The boxes, their labels (LB_Voce 26 and 27 are the lists') and unit labels.
    platform::ControlArray<platform::TextBox> TXT_Dati{*this, "TXT_Dati"};
    platform::ControlArray<platform::Label> LB_Voce{*this, "LB_Voce"};
    platform::ControlArray<platform::Label> LB_UniMis{*this, "LB_UniMis"};

    // What the callers find by name on every calculation window.
    CreaControlliPerNome controlli_per_nome_{*this};
    platform::CheckBox chkSnap{*this, "chkSnap"};
    platform::TextBox txt_snap{*this, "txt_snap"};

    // The events a user's action fires (public for the tests).
    void TXT_Dati_Change(int i);
    void TXT_Dati_KeyPress(int i, int& k);
    void TXT_Dati_GotFocus(int i);
    void Combo1_Click();
    void Combo2_Click();
    void chkFavorev_Click();
    void cmdCaricoPerm_Click();
    void RTBox_MouseUp(int Button, int Shift, float X, float Y);
    void Form_Resize();

private:
    void Caricamento() override;
    void DopoCaricamento() override;
    void crea_controlli();
    void crea_caselle();
    void collega_eventi();
    void disponi_materiali();
    void blocca(int i, bool si);
    // Writes a box the window fills itself; its change takes it into the record.
    void scrivi_casella(int i, const std::string& testo);
    void scrivi_valore(int i, double v);
    void interruttori_dai_controlli();
    void materiali_al_programma();
    // The shared materials block over this window's lists, boxes and record.
    BloccoMaterialiProgramma<DatiSbalzoAng> blocco_materiali();

    MisureAnteprimaSbalzoAng ultima_anteprima_;
};

}  // namespace dunor
