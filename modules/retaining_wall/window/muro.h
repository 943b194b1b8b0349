#pragma once
// The retaining-wall window "Muro" (module 12): one window for the gravity, cantilever and
// basement walls, five tabs ("Materiali", "Geometria", "Terreno", "Coeff. SLU Statici", "Coeff.
// SLU Sismici"), the 54 input boxes, the lists and check boxes of method, code, materials and
// seismic settings, the layer and ground-profile grids and the two partial-coefficient grids.
// The data live in a plain DatiMuro record: every edit writes into it at once (the boxes' texts
// and values, the grids' cells), so the record is always the input in force.
#include <array>
#include <functional>
#include <memory>
#include <vector>
#include <string>

#include "common/controlli_per_nome.h"
#include "common/finestra_calcolo.h"
#include "common/materials/materiali.h"
#include "common/risultati_modulo.h"
#include "modules/retaining_wall/analysis/muro_dati.h"
#include "modules/retaining_wall/analysis/muro_risultati.h"
#include "modules/retaining_wall/drawings/diagramma_pressioni.h"
#include "modules/retaining_wall/analysis/muro_validazione.h"
#include "modules/retaining_wall/analysis/pendio_risultati.h"
#include "modules/retaining_wall/reinforcement/riesegui_calcoli.h"
#include "modules/retaining_wall/window/pagina_armatura_muro.h"
#include "modules/retaining_wall/window/pendio_comando.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"

namespace dunor {

class ComandiMuro;
class TavolaFinestra;

// A switched-off input: disabled and painted light grey.
inline constexpr platform::Color kGrigioDisattivo = 14737632;

class Muro final : public FinestraModulo<DatiMuro>,
                   public ControlliPerNome,
                   public ConOpzioneMetodo,
                   public ConOpzioneTensioni,
                   public ConAnteprimaSegnata<0>,
                   public ConDisabilitaTasti,
                   public ConSalvaConfigFerri,
                   public ConAggiornaValori,
                   public ConVisteRisultati {
public:
    explicit Muro(platform::MdiForm& principale);

    // Every result view, and the slope view of its own.
    VisteFinestra VisteDisponibili() const override {
        VisteFinestra v;
        v.Pendio = true;
        return v;
    }

    // The calculation-window contract.
    void CosaFare() override;
    void Esegui() override;
    // A gravity wall has no bars to check.
    std::string DatiNonAmmessi() const override {
        return EMuroGravita(dati_) ? std::string() : AcciaioModuloNonAmmesso(dati_.Fyk, dati_.MetodoCalcolo);
    }
    void ScritturaDati(rt::TextFileWriter& f) override;
    void AggiornaUniMis() override;
    void Esegui_Dis_e_Dxf() override;  // the construction sheet (muro_disegno.cpp)
    // The ".arm" body: the bars, the foundation group and the distribution texts.
    void SalvaConfigFerri(rt::TextFileWriter& f) override;
    // Bars or distribution texts edited since the run laid them out, or since they were loaded
    // or saved.
    bool ChiediSalvataggioFinestra() override { return Armatura.ChiediSalvataggio(*this); }
    // A bar's length and labels after its geometry changed (the bar painter calls it too).
    void AggiornaValori(const std::string& tipo, int indice) override { Armatura.AggiornaValori(tipo, indice); }
    void LetturaDati(rt::TextFileReader& f) override;
    void MostraDati() override;
    void DatiIniziali() override;
    void OpzioneMetodo() override;
    void OpzioneTensioni() override;
    // From the main window the preview is drawn for box 0, which marks nothing.
    using ConAnteprimaSegnata<0>::Anteprima;
    // The preview marking the edited item (a box index; 99 the layer grid, 88 the profile grid).
    void Anteprima(int argomento) override;
    void Disabilita_Tasti() override;

    // "Nuovo": the example wall of the kind, shown.
    void Nuovo();

    // The last run's results (muro_esegui.cpp); Riuscito false when the run stopped or an input
    // changed since (Disabilita_Tasti).
    const RisultatiMuro& risultati() const { return risultati_; }
    // Input changed since the last calculation (boxes 36 … 40 excepted).
    bool DatiModificati = false;
    // The counts as they were before the current key press in a box.
    int NumStratiPrec = 1, NumLatiProfiloPrec = 1;

    // Tabs and the material frames.
    platform::TabControl SSTab1{*this, "SSTab1", 5};
    platform::Frame frm_cls{SSTab1.page(0), "frm_cls"};
    platform::Frame frm_fe{SSTab1.page(0), "frm_fe"};
    platform::ComboBox Combo1{frm_fe, "Combo1"};
    platform::ComboBox Combo2{frm_cls, "Combo2"};
    platform::Label LB_Acciaio{frm_fe, "LB_Acciaio"};
    platform::Label LB_Cls{frm_cls, "LB_Cls"};
    platform::Label LB_CondAmb{frm_fe, "LB_CondAmb"};
    platform::ComboBox cmbCondAmbientali{frm_fe, "cmbCondAmbientali"};
    // Geometry frames.
    platform::Frame frmMuro{SSTab1.page(1), "frmMuro"};
    platform::Frame frmPosa{SSTab1.page(1), "frmPosa"};
    platform::Frame frmSperone{SSTab1.page(1), "frmSperone"};
    platform::CheckBox chkSperone{frmSperone, "chkSperone"};
    platform::Frame frmMensolaIn{SSTab1.page(1), "frmMensolaIn"};
    platform::CheckBox chkMensolaAereaIn{frmMensolaIn, "chkMensolaAereaIn"};
    platform::Frame frmMensolaEs{SSTab1.page(1), "frmMensolaEs"};
    platform::CheckBox chkMensolaAereaEs{frmMensolaEs, "chkMensolaAereaEs"};
    // Soil tab.
    platform::Grid GridStrati{SSTab1.page(2), "GridStrati"};
    platform::TextBox txtCellaStrati{SSTab1.page(2), "txtCellaStrati"};
    platform::CommandButton cmdProfilo{SSTab1.page(2), "cmdProfilo"};
    platform::Grid GridProfiloTer{SSTab1.page(2), "GridProfiloTer"};
    platform::TextBox txtCellaProf{SSTab1.page(2), "txtCellaProf"};
    platform::CheckBox CheckFalda{SSTab1.page(2), "CheckFalda"};
    platform::ControlArray<platform::OptionButton> opt_AttritoMuro{*this, "opt_AttritoMuro"};
    platform::Label LB_Norma{SSTab1.page(2), "LB_Norma"};
    platform::ComboBox cmbNorma{SSTab1.page(2), "cmbNorma"};
    platform::Frame frmSismaNTC{SSTab1.page(2), "frmSismaNTC"};
    platform::Label LB_CoeffMuro{frmSismaNTC, "LB_CoeffMuro"};
    platform::Label LB_CoeffSito{frmSismaNTC, "LB_CoeffSito"};
    platform::CommandButton cmdDatiSism{frmSismaNTC, "cmdDatiSism"};
    platform::Frame frmSismaDM{SSTab1.page(2), "frmSismaDM"};
    platform::Label LB_GradoSism{frmSismaDM, "LB_GradoSism"};
    platform::ComboBox cmbGradoSism{frmSismaDM, "cmbGradoSism"};
    platform::Label LB_S{frmSismaDM, "LB_S"};
    platform::Frame frmAzioni{SSTab1.page(2), "frmAzioni"};
    platform::CheckBox chkSpintaPassiva{SSTab1.page(2), "chkSpintaPassiva"};
    platform::ComboBox cmbSpintaPassiva{SSTab1.page(2), "cmbSpintaPassiva"};
    platform::Label LB_PercPassiva{SSTab1.page(2), "LB_PercPassiva"};
    platform::Frame frmNonUtilizzati{SSTab1.page(2), "frmNonUtilizzati"};
    platform::CommandButton cmdAttrito{frmNonUtilizzati, "cmdAttrito"};
    platform::Label LB_Drenate{frmNonUtilizzati, "LB_Drenate"};
    platform::ComboBox cmbCondizDrenate{frmNonUtilizzati, "cmbCondizDrenate"};
    // Coefficient tabs.
    platform::Grid GridStat{SSTab1.page(3), "GridStat"};
    platform::TextBox txtCellaStat{SSTab1.page(3), "txtCellaStat"};
    platform::CommandButton cmd_default_stat{SSTab1.page(3), "cmd_default_stat"};
    platform::Grid GridSism{SSTab1.page(4), "GridSism"};
    platform::TextBox txtCellaSism{SSTab1.page(4), "txtCellaSism"};
    platform::CommandButton cmd_default_sism{SSTab1.page(4), "cmd_default_sism"};
    // The global-stability inputs, outside the tabs ("Mostra Pendio" shows them).
    platform::Frame frmGriglia{*this, "frmGriglia"};
    platform::Frame frmMaglie{*this, "frmMaglie"};
    platform::Frame frmStrisce{*this, "frmStrisce"};
    platform::ComboBox cmbNodiH1{frmGriglia, "cmbNodiH1"};
    platform::ComboBox cmbNodiV1{frmGriglia, "cmbNodiV1"};
    platform::ComboBox cmbNodiH2{frmMaglie, "cmbNodiH2"};
    platform::ComboBox cmbNodiV2{frmMaglie, "cmbNodiV2"};
    // The boxes, their labels, the subscripts of the symbol labels and the unit labels.
    platform::ControlArray<platform::TextBox> TXT_Dati{*this, "TXT_Dati"};
    platform::ControlArray<platform::Label> LB_Voce{*this, "LB_Voce"};
    platform::ControlArray<platform::Label> LB_Pedice{*this, "LB_Pedice"};
    platform::ControlArray<platform::Label> LB_UniMis{*this, "LB_UniMis"};

    // What the callers find by name on every calculation window.
    CreaControlliPerNome controlli_per_nome_{*this};
    // The hidden picture the wall-and-soil bitmap is drawn on (the diagrams go on the
    // reinforcement page's Pic1 and Pic2).
    platform::PictureBox Pic0{*this, "Pic0"};
    platform::CheckBox chkSnap{*this, "chkSnap"};
    platform::TextBox txt_snap{*this, "txt_snap"};

    // The events a user's action fires (public for the tests).
    void TXT_Dati_Change(int i);
    void TXT_Dati_KeyPress(int i, int& k);
    void TXT_Dati_GotFocus(int i);
    // The corrections a box makes to itself, when it is left.
    void TXT_Dati_LostFocus(int i);
    void Combo1_Click();
    void Combo2_Click();
    void cmbNorma_Click();
    void cmbGradoSism_Click();
    void cmbSpintaPassiva_Click();
    void cmbCondAmbientali_Click();
    void cmbCondizDrenate_Click();
    void CheckFalda_Click();
    void chkSperone_Click();
    void chkMensolaAereaIn_Click();
    void chkMensolaAereaEs_Click();
    void chkSpintaPassiva_Click();
    void opt_AttritoMuro_Click(int i);
    void cmdAttrito_Click();
    void cmdDatiSism_Click();
    void cmd_default_stat_Click();
    void cmd_default_sism_Click();

    // The grids (muro_griglie.cpp).
    void ImpostaGriglie();
    void RiempiGriglie();
    // The "..." button of a layer row: the lower-profile dialog of layer `strato`, set by the
    // window's dialog when it lands; without it the button does nothing.
    std::function<void(int strato)> ApriProfiloStrato;

    // The preview, the lower-profile dialog and the command words (muro_collegamenti.cpp).
    // Layer `strato` takes the sides handed back by the dialog; the preview follows.
    void PreAnteprima(int strato, const std::vector<double>& lx, const std::vector<double>& dy);
    ComandiMuro& Comandi() { return *comandi_; }
    double AngoloMensolaAerea = 0;  // the inner shelf's underside slope [rad], set by the preview
    int AnteprimeDisegnate = 0;     // previews drawn since the window opened (one per edit)

private:
    void Caricamento() override;
    void DopoCaricamento() override;
    void crea_controlli();
    void collega_eventi();
    void collega_griglie();
    void collega_comandi();

    // Boxes (muro_caselle.cpp).
    void crea_caselle();
    void disponi_materiali();
    void per_tipo();
    void CalcolaTensioniAmm();
    void scrivi_casella(int i, const std::string& testo);
    void materiali_al_programma();
    void scrivi_acciaio_derivato();
    // The design strengths derived from the class and the grade, into their boxes as `m` has them.
    void mostra_valori_derivati(const MaterialiCalcolo& m);
    void AttivaCombo();
    void abilita(int i, bool si);
    void abilita(platform::Control& c, bool si);

    // Grids (muro_griglie.cpp).
    platform::Grid& griglia(int g);
    platform::TextBox& editor(int g);
    void editor_Change(int g);
    void editor_KeyPress(int g, int& k);
    void editor_KeyDown(int g, int& k, int shift);
    void Grid_KeyPress(int g, int& k);
    void Grid_KeyDown(int g, int& k, int shift);
    void Grid_RowColChange(int g);
    void Grid_LeaveCell(int g);
    void Grid_MouseMove(int g, float x, float y);
    void GridStrati_Click();
    void cmdProfilo_Click();
    void ridimensiona(int casella);
    void riempi_coeff(bool sismica);
    void intestazioni_strati();

    // A refused check: its message, its tab and the focus on its box or grid (muro_esegui.cpp).
    void mostra_esito(const EsitoVerificaMuro& e);

    // The result views of a run (muro_diagrammi.cpp): drawn once, read by the tooltips.
    void DisegnaVisteRisultati();
    void ScartaVisteRisultati();  // a run begins or the input changed
    void collega_diagrammi();
    DiagrammaMomentiMuro diag_momenti_;
    DiagrammaPressioniMuro diag_pressioni_;

    RisultatiMuro risultati_;
    std::array<double, 4> estensioni_tavola_{};  // XMinDis, XMaxDis, YMinDis, YMaxDis of the sheet
    std::shared_ptr<ComandiMuro> comandi_;
    // The windows' shared sheet plumbing over Picture1 and the zoom history of comandi_: the
    // picture's mouse (read-out, pan, zoom window) and the print. Made with comandi_, and empty
    // as long as it is: the sheet is then not printed.
    std::shared_ptr<TavolaFinestra> tavola_;

public:
    // The construction sheet (muro_disegno.cpp): recorded in the display list, fitted, saved as
    // the project's bitmap, out of sight until "Disegno"; false when the pass failed, and then
    // no sheet is current. DisegnoPronto: a sheet of the current run is recorded.
    bool PredisposizioneDisegni();
    bool DisegnoPronto = false;
    // The ties the last pass drew (the report's bar table); 0 for a gravity wall.
    int NumLegature = 0;
    double LunghezzaLegature = 0;
    // The zoom words fit the sheet's own extent, whatever other drawings widened since.
    void RipristinaEstensioniTavola();
    // "DXF" and "Stampa Disegno" on the sheet the last preparation recorded.
    bool CreaFileDxf();
    std::string StampaTavola();

    // The global-stability check: its results and its view (pendio_comando.cpp).
    RisultatiPendio RisultatiStabilita;
    // The reinforcement page: its panes, toolbar, bar layout and file (pagina_armatura_muro.cpp).
    PannelloArmaturaMuro Armatura{*this};
    // "Aggiorna Calcoli": the re-check with the edited bars, its record (current only when
    // Riuscito) and the crack table it keeps between runs (muro_aggiorna_calcoli.cpp).
    void AggiornaCalcoli();
    // A gravity wall's report is the slope check's (muro_relazione.cpp).
    std::string AvvisoRelazioneAssente() override;
    std::string ComandoRelazione() const override;
    RisultatiMuro RisultatiVerifica;
    FessureMuro Fessure;
    // The last re-check's verdicts of the distribution bars, which the report's section tables print.
    EsitoRiverificaMuro Riverifica;
    PannelloPendio Pendio{*this, frmMaglie, dati_, RisultatiStabilita, cmbNodiH1, cmbNodiV1, cmbNodiH2, cmbNodiV2};
};

}  // namespace dunor
