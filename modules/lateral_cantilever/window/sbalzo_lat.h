#pragma once
// The lateral cantilever window "SbalzoLat" (module 4, caption "Sbalzo Laterale"): three tabs
// ("Dati elastici", "Sbalzo", "Solaio adiacente"), the 26 input boxes, "Sbalzo tipo alleggerito",
// the three "Favorevole" boxes, the material lists, the automatic loads with their "..." button
// to the options, the checks before a run and the sketch on the main window's preview. The data
// live in a plain DatiSbalzoLat record: every edit writes into it at once, so the record is
// always the input in force.
#include <functional>
#include <string>

#include "common/blocco_materiali.h"
#include "common/cantilevers/calcolo_sbalzo.h"
#include "common/cantilevers/input_sbalzo.h"
#include "common/finestra_calcolo.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_dati.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_input.h"
#include "modules/lateral_cantilever/drawings/sbalzo_lat_anteprima.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"

namespace dunor {

inline constexpr int kModuloSbalzoLat = 4;
// A locked input, painted light grey (224, 224, 224).
inline constexpr platform::Color kGrigioSbalzoLat = 14737632;

class SbalzoLat final : public FinestraModulo<DatiSbalzoLat>,
                        public ConOpzioneMetodo,
                        public ConOpzioneTensioni,
                        public ConOpzioneCarichi,
                        public ConAnalisiCarichi,
                        public ConAnteprimaSegnata<kAnteprimaSbalzoLatNessuna> {
public:
    explicit SbalzoLat(platform::MdiForm& principale);

    // The calculation-window contract.
    void CosaFare() override;
    void Esegui() override;
    void ScritturaDati(rt::TextFileWriter& f) override;
    void SalvaConfigModulo(rt::TextFileWriter& f) override;
    void LeggiConfigModulo(rt::TextFileReader& f) override;
    void AggiornaUniMis() override;
    void Esegui_Dis_e_Dxf() override {}  // no construction drawing is prepared yet
    void LetturaDati(rt::TextFileReader& f) override;
    void MostraDati() override;
    void DatiIniziali() override;
    void OpzioneMetodo() override;
    void OpzioneTensioni() override;
    void OpzioneCarichi() override;
    // The permanent loads G1 and G2 into boxes 17 and 25 from the cantilever's build-up, its type
    // and the finishes of the working options; nothing during "Nuovo". The argument is the main
    // window's (none for this module).
    void AnalisiCarichi(const std::string& argomento) override;
    using ConAnteprimaSegnata<kAnteprimaSbalzoLatNessuna>::Anteprima;
    // The sketch, marking the quantity of box `casella` in light red.
    void Anteprima(int casella) override;

    // The input in force and the measures of the last sketch drawn (empty while the preview is
    // off).
    const MisureAnteprimaSbalzoLat& UltimaAnteprima() const { return ultima_anteprima_; }
    int AnteprimeDisegnate = 0;
    // Whether a run's results still stand for the input: the run marks them laid out, every
    // change of a box, of the type, of a "Favorevole" box or of the loads' options after it marks them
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
    platform::Frame Frame5{SSTab1.page(1), "Frame5"};
    platform::Frame Frame3{SSTab1.page(1), "Frame3"};
    platform::CheckBox chkTipoSol{Frame3, "chkTipoSol"};
    platform::Frame Frame1{SSTab1.page(2), "Frame1"};
    platform::Label Label1{Frame5, "Label1"};
    platform::CheckBox chkFavorev_g{Frame5, "chkFavorev_g"};
    platform::CheckBox chkFavorev_g2{Frame5, "chkFavorev_g2"};
    platform::CheckBox chkFavorev_q{Frame5, "chkFavorev_q"};
    platform::CommandButton cmdCaricoPerm{Frame5, "cmdCaricoPerm"};
    // The boxes, their labels (LB_Voce 24 and 27 are the lists') and unit labels.
    platform::ControlArray<platform::TextBox> TXT_Dati{*this, "TXT_Dati"};
    platform::ControlArray<platform::Label> LB_Voce{*this, "LB_Voce"};
    platform::ControlArray<platform::Label> LB_UniMis{*this, "LB_UniMis"};

    // What the callers find by name on every calculation window.
    platform::PictureBox Picture1{*this, "Picture1"};
    platform::HScrollBar HScroll1{*this, "HScroll1"};
    platform::VScrollBar VScroll1{*this, "VScroll1"};
    platform::RichTextBox RTBox{*this, "RTBox"};
    platform::PictureBox PicTop{*this, "PicTop"};
    platform::PictureBox PicLef{*this, "PicLef"};
    platform::CheckBox chkSnap{*this, "chkSnap"};
    platform::TextBox txt_snap{*this, "txt_snap"};

    // The events a user's action fires (public for the tests).
    void TXT_Dati_Change(int i);
    void TXT_Dati_KeyPress(int i, int& k);
    void TXT_Dati_GotFocus(int i);
    void Combo1_Click();
    void Combo2_Click();
    void chkFavorev_Click();
    void chkTipoSol_Click();
    // The automatic loads again after a change of the type, once the window is loaded.
    void RicalcolaCarichi();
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
    // VerificaDati: its findings shown in turn; whether the run may go on.
    bool verifica_dati();
    void materiali_al_programma();
    // The shared materials block over this window's lists, boxes and record.
    BloccoMateriali<AcciaioSbalzo, ClasseSbalzo, DatiSbalzoLat> blocco_materiali();

    MisureAnteprimaSbalzoLat ultima_anteprima_;
};

}  // namespace dunor
