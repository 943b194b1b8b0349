#pragma once
// The plane-frame window "TelPia" (module 16, "Telaio Piano"): tab 0 with the fifteen boxes, the
// steel and concrete lists and the three load switches; tabs 1 to 6 with the six grid pages
// (column numbering, beams, columns, vertical loads, node moments, storey forces) and their cell
// editor; the sketch on the main window's preview with the current item in red. The data live in
// a plain DatiTelaio record that every edit writes at once; the pages' texts are laid out and
// filled from it by the functions of analysis/telaio_griglie.h.
#include <optional>
#include <string>

#include "common/materials/materiali.h"
#include "common/blocco_materiali.h"
#include "common/drawing/finestra_tavola.h"
#include "common/drawing/storia_zoom.h"
#include "common/report/cornice_relazione.h"
#include "common/finestra_calcolo.h"
#include "common/risultati_modulo.h"
#include "modules/plane_frame/analysis/telaio_dati.h"
#include "modules/plane_frame/analysis/telaio_griglie.h"
#include "modules/plane_frame/analysis/telaio_input.h"
#include "modules/plane_frame/analysis/telaio_risultati.h"
#include "modules/plane_frame/analysis/telaio_validazione.h"
#include "modules/plane_frame/drawings/telaio_anteprima.h"
#include "modules/plane_frame/drawings/telaio_tavola.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"

namespace dunor {

inline constexpr int kModuloTelaio = 16;

class TelPia final : public FinestraModulo<DatiTelaio>,
                     public ConOpzioneMetodo,
                     public ConOpzioneTensioni,
                     public ConOpzioneCarichi,
                     public ConAnalisiCarichi,
                     public ConAnteprimaSegnata<-1>,
                     public ConVisteRisultati {
public:
    // The frame's result views: the report and the construction sheet.
    VisteFinestra VisteDisponibili() const override { return {false, false, true, true}; }

    explicit TelPia(platform::MdiForm& principale);

    // The calculation-window contract.
    // The command words (telaio_comandi.cpp).
    void CosaFare() override;
    // The sheet's view without a current sheet: refused, the user told why.
    bool VistaRifiutata(const std::string& parola) override;
    void Esegui() override;
    std::string DatiNonAmmessi() const override { return AcciaioModuloNonAmmesso(dati_.Fyk, dati_.MetodoCalcolo); }
    void ScritturaDati(rt::TextFileWriter& f) override;
    void AggiornaUniMis() override;
    // The construction sheet of the last good run; nothing without one.
    void Esegui_Dis_e_Dxf() override;
    void MostraDati() override;
    void DatiIniziali() override;
    void OpzioneMetodo() override;
    void OpzioneTensioni() override;
    // With automatic loads the permanent beam loads become the beams' self weight (plus the
    // masonry of the module's options) and page 3 shows them; the record takes the mode.
    void OpzioneCarichi() override;
    // "1": the same after the module's options changed (the masonry).
    void AnalisiCarichi(const std::string& argomento) override;
    using ConAnteprimaSegnata<-1>::Anteprima;
    // The sketch, marking the current item of grid page `pagina` (-1: nothing).
    void Anteprima(int pagina) override;

    // The pages' texts as the grids show them.
    const CelleTelaio& Celle() const { return celle_; }
    const MisureAnteprimaTelaio& UltimaAnteprima() const { return ultima_anteprima_; }
    // The last run's results; Riuscito false when there is none (never run, or the last run was
    // refused).
    const RisultatiTelaio& Risultati() const { return risultati_; }
    // The construction sheet: whether the last run has one, what its last pass found, the
    // steel of the run (the total the bill of materials reads), the last print's page.
    bool TavolaPronta() const { return tavola_pronta_; }
    const EsitoTavolaTelaio& UltimaTavola() const { return ultima_tavola_; }
    double PesoTotaleFerri() const { return risultati_.Riuscito ? foglio_.Computo.PesoTotaleFerri : 0; }
    const ComputoTelaio& Computo() const { return foglio_.Computo; }
    std::string UltimaStampaTavola;
    // The report of the last good run (telaio_relazione.cpp): what its writer did. It stands for
    // the data only while they are as the run read them.
    const EsitoRelazione& UltimaRelazione() const { return ultima_relazione_; }
    bool RelazioneNonAggiornata() override;
    // The report is written by the run itself.
    std::string ComandoRelazione() const override { return "Esegui"; }
    std::string AvvisoRelazioneNonAggiornata() override;
    std::string AvvisoRelazioneAssente() override;
    // Storey and item of the last cell entered on any page.
    int PianoCorrente = 0, ElementoCorrente = 0;

    // Controls.
    platform::TabControl SSTab1{*this, "SSTab1", 7};
    platform::Frame Frame1{SSTab1.page(0), "Frame1"};
    platform::Frame frm_cls{SSTab1.page(0), "frm_cls"};
    platform::Frame frm_fer{SSTab1.page(0), "frm_fer"};
    platform::Frame Frame_Carichi{SSTab1.page(0), "Frame_Carichi"};
    platform::CheckBox Check_CarVert{Frame_Carichi, "Check_CarVert"};
    platform::CheckBox Check_CarNod{Frame_Carichi, "Check_CarNod"};
    platform::CheckBox Check_CarOriz{Frame_Carichi, "Check_CarOriz"};
    platform::ComboBox Combo1{frm_fer, "Combo1"};
    platform::ComboBox Combo2{frm_cls, "Combo2"};
    platform::Label LB_Acciaio{frm_fer, "LB_Acciaio"};
    platform::Label LB_Cls{frm_cls, "LB_Cls"};
    platform::ControlArray<platform::TextBox> TXT_Dati{*this, "TXT_Dati"};
    platform::ControlArray<platform::Label> LB_Voce{*this, "LB_Voce"};
    platform::ControlArray<platform::Label> LB_UniMis{*this, "LB_UniMis"};

    platform::ControlArray<platform::Grid> GridTelaio{*this, "GridTelaio"};
    platform::ControlArray<platform::TextBox> txtCella{*this, "txtCella"};
    platform::ControlArray<platform::TextBox> txtNote{*this, "txtNote"};
    platform::ControlArray<platform::Label> LB_Campate3{*this, "LB_Campate3"};
    platform::ControlArray<platform::Label> Label0{*this, "Label0"};
    platform::ControlArray<platform::Label> Label1{*this, "Label1"};
    platform::ControlArray<platform::CommandButton> Tasto_Copia{*this, "Tasto_Copia"};
    platform::ControlArray<platform::CommandButton> Tasto_Incolla{*this, "Tasto_Incolla"};
    platform::ControlArray<platform::CommandButton> Tasto_Cancella{*this, "Tasto_Cancella"};
    platform::ControlArray<platform::CommandButton> Tasto_Griglia_OK{*this, "Tasto_Griglia_OK"};
    platform::ComboBox cmb_Codice{*this, "cmb_Codice"};
    platform::CheckBox chkFavorev{*this, "chkFavorev"};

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
    // A count box left below its minimum shows the minimum.
    void TXT_Dati_LostFocus(int i);
    void Combo1_Click();
    void Combo2_Click();
    void Check_Click();
    void SSTab1_Click(int prima);
    void GridTelaio_RowColChange(int p);
    void GridTelaio_LeaveCell(int p);
    void GridTelaio_Click(int p);
    void GridTelaio_KeyPress(int p, int& k);
    void GridTelaio_DblClick(int p);
    void GridTelaio_KeyDown(int p, int& k, int shift);
    void GridTelaio_SelChange(int p);
    void txtCella_Change(int p);
    void txtCella_KeyPress(int p, int& k);
    void txtCella_KeyDown(int p, int& k, int shift);
    void Tasto_Copia_Click(int p);
    void Tasto_Incolla_Click(int p);
    void Tasto_Cancella_Click(int p);
    void Tasto_Griglia_OK_Click(int p);
    void cmb_Codice_KeyDown(int& k, int shift);
    // Every page read into the record (the start of a run).
    void AcquisisciTutto();

private:
    void Caricamento() override;
    void DopoCaricamento() override;
    void crea_controlli();
    void crea_caselle();
    void crea_pagine();
    void collega_eventi();
    void collega_griglie();
    // The grids from the pages' texts: layout (rows, widths, headers) and cells.
    void mostra_pagina(int p);
    void mostra_pagine();
    // The cell texts of page p from its grid.
    void leggi_pagina(int p);
    void scrivi_casella(int i, const std::string& testo);
    void scrivi_valore(int i, double v);
    void materiali_al_programma();
    BloccoMateriali<AcciaioTelaio, ClasseTelaio, DatiTelaio> blocco_materiali();
    void AttivaCombo();
    void CalcolaTensioniAmm();
    void cambia_conteggio(int i);
    void abilita_pagine(bool si);
    bool colonna_codice(int p, int c) const;
    bool colonna_favorevole(int p, int c) const;
    void lascia_codice_favorevole(int p, int r, int c);
    // The face of the boxes for a method (sl: limit states), whatever the method in force.
    void disponi_metodo(bool sl);
    // The beams' self weights into the record and page 3, with automatic loads.
    void carichi_automatici(double peso_specifico);
    // A finding of the checks shown: its message, its tab, its box.
    void mostra_rilievo(const RilievoTelaio& r);
    // The sheet of a run that succeeded: its input taken from the run and drawn once, recorded.
    void prepara_tavola();
    // The sheet of an earlier run put away: not current, not shown.
    void scarta_tavola();
    void Invia(const std::string& parola);
    // The report of the run just made, of its method, into RTBox and "\Doc"; the program's
    // current report only when saved. Its messages are shown.
    void scrivi_relazione(const MaterialiCalcolo& m);
    // The report box and its rulers in their place (the lines wrap at the box's width).
    void disponi_relazione();

    CelleTelaio celle_;
    RisultatiTelaio risultati_;
    FoglioTelaio foglio_;
    EsitoTavolaTelaio ultima_tavola_;
    EsitoRelazione ultima_relazione_;
    // The data as the reported run read them.
    DatiTelaio dati_relazione_;
    bool tavola_pronta_ = false;
    // The frame as it stood when the user began typing a count: each digit lays the pages out
    // from it, so that a count passing through a smaller one ("1" of "12") loses nothing.
    std::optional<DatiTelaio> riserva_conteggi_;
    int casella_riserva_ = -1;  // the count box whose typing the reserve is for
    MisureAnteprimaTelaio ultima_anteprima_;
    int pagina_segnata_ = -1;
    bool in_conteggio_ = false;
    // The cell being edited: page, row, column (row 0: none).
    int riga_corrente_[kPagineTelaio]{};
    int colonna_corrente_[kPagineTelaio]{};
    StoriaZoom zoom_;
    TavolaFinestra tavola_finestra_{*this, Picture1, HScroll1, VScroll1, zoom_, "16"};
};

}  // namespace dunor
