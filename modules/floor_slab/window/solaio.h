#pragma once
// The floor-slab window "Solaio": the material boxes on "Dati Elastici", the cantilevers and the
// slab's section on "Dati Geometrici", the span grid on "Luci e Carichi" and the support grid on
// "Appoggi", and the preview on the main window. The data live in a plain DatiSolaio record; the
// boxes and grids are its working copy, read back before every run.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/materials/materiali.h"
#include "common/drawing/contesto_viste.h"
#include "common/drawing/storia_zoom.h"
#include "common/controlli_per_nome.h"
#include "common/finestra_calcolo.h"
#include "modules/floor_slab/analysis/solaio_dati.h"
#include "modules/floor_slab/analysis/solaio_risultati.h"
#include "modules/floor_slab/drawings/disegno_solaio.h"
#include "modules/floor_slab/drawings/viste_diagrammi.h"
#include "modules/floor_slab/window/pagina_armatura_solaio.h"
#include "platform/ui/bars.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"

namespace dunor {

inline constexpr int kModuloSolaio = 1;

// The two grids: 0 the spans ("Luci e Carichi"), 1 the supports ("Appoggi").
inline constexpr int kGrigliaCampate = 0;
inline constexpr int kGrigliaAppoggi = 1;

class Solaio final : public FinestraModulo<DatiSolaio>,
                     public ControlliPerNome,
                     public ConOpzioneMetodo,
                     public ConOpzioneTensioni,
                     public ConOpzioneCarichi,
                     public ConAnalisiCarichi,
                     public ConAnteprimaSegnata<-1>,
                     public ConAggiornaValori,
                     public ConSalvaConfigFerri {
public:
    explicit Solaio(platform::MdiForm& principale);

    // The calculation-window contract.
    void CosaFare() override;
    // The sheet's view without a sheet that stands for the bars: refused, the user told why.
    bool VistaRifiutata(const std::string& parola) override;
    // The input read back and checked; when the checks pass, AvviaAnalisi.
    void Esegui() override;
    std::string DatiNonAmmessi() const override { return AcciaioModuloNonAmmesso(dati_.Fyk, dati_.MetodoCalcolo); }
    void ScritturaDati(rt::TextFileWriter& f) override;
    void AggiornaUniMis() override;
    // The construction drawing through the shared primitives, in the mode the caller's flags set
    // (recording pass, printer, DXF); nothing until a drawing has been prepared.
    void Esegui_Dis_e_Dxf() override;
    void LetturaDati(rt::TextFileReader& f) override;
    void MostraDati() override;
    void DatiIniziali() override;
    void OpzioneMetodo() override;
    void OpzioneTensioni() override;
    void OpzioneCarichi() override;
    void AnalisiCarichi(const std::string& argomento) override;
    using ConAnteprimaSegnata<-1>::Anteprima;
    // The shared bar painter brings each bar up to date through this before drawing it.
    void AggiornaValori(const std::string& tipo, int indice) override;
    // The bars of the ".arm" file (File › Salva "Armatura", the toolbar's button 2).
    void SalvaConfigFerri(rt::TextFileWriter& f) override { armatura_.SalvaConfigFerri(f); }
    // The preview, marking the quantity of box `codice`, of the current span cell (99) or of the
    // current support cell (88); -1 marks nothing.
    void Anteprima(int codice) override;

    // Reads the switches, every box and both grids into the data.
    void AcquisisciTutto();
    // The two checks before a run, with their messages, tabs and focus; true lets the run go on.
    bool VerificaBaseValori();
    bool VerificaDati();
    // The analysis of the checked input; the run's last step. A failed analysis shows its
    // message and leaves no results.
    void AvviaAnalisi();
    // How many runs passed the checks (what AvviaAnalisi was given).
    int AnalisiAvviate = 0;
    // The results of the last run, while they are those of the input as it stands: null after a
    // failed run and after any change of the data since the run.
    const RisultatiSolaio* Risultati() const;

    // Button 27 of the reinforcement toolbar: the slab checked again with the bars as they lie,
    // the construction drawing prepared and the report written.
    void AggiornaCalcoli();
    // Whether the report of the last "Aggiorna Calcoli" no longer stands for the bars or the run
    // (a bar edited, a new run, the input or a switch changed): it is then shown marked as not
    // current and not printed (solaio_relazione_superata.cpp).
    bool RelazioneNonAggiornata() override;
    // Bars edited since the run laid them out, or since they were loaded or saved.
    bool ChiediSalvataggioFinestra() override { return armatura_.ChiediSalvataggio(); }
    std::string AvvisoRelazioneNonAggiornata() override;
    // The report view's word: kRisultatiSuperati once the input moved on from the run.
    std::string AvvisoRelazioneSuperata() override;
    bool RelazioneSuperata() const { return relazione_superata_; }
    // When the bars are no longer those of the last "Aggiorna Calcoli": its drawing is taken away
    // and its report marked as not current.
    void ControllaArmatureCambiate();

    // The construction drawing prepared from the results r (the run's, or the re-check's): the
    // recording pass into "Data.dis", the zoom to extents, the bitmap. r is kept for the later
    // passes (print, DXF) and r.Totali receives the pass's totals, Validi only when it ran to its
    // end; true then. The overload without argument prepares it from the last run.
    bool PredisposizioneDisegni(RisultatiSolaio& r);
    bool PredisposizioneDisegni();
    // What the last pass of the drawing found.
    const EsitoTavolaSolaio& EsitoTavola() const { return esito_tavola_; }
    // Where the last "Stampa Disegno" put its page.
    std::string UltimaStampaTavola;

    // The pictures of the diagrams' face placed for the window as it is now.
    void SettaggioVistaDiagrammi();
    // The diagrams' face (solaio_diagrammi.cpp): the load scheme, the envelopes and their report
    // bitmaps drawn after a good run; "Mostra Diagrammi"; emptied once the run no longer stands
    // for the input. What the views left for their read-outs.
    void DisegnaDiagrammi();
    void MostraDiagrammi();
    bool DiagrammiPronti() const { return diagrammi_pronti_; }
    StatoSchemaCarichiSolaio SchemaCarichi;
    ImpostazioneDiagrammaSolaio ImpPic2, ImpPic3;
    // The views' context: units, "\Img", the pictures sized through their controls.
    ContestoViste ContestoVisteSolaio();
    // The reinforcement face (its slab, bars and pictures).
    PaginaArmaturaSolaio& armatura() { return armatura_; }
    // The bar dialog on bar b of the reinforcement face (solaio_dialogo_ferri.h).
    void Invoca_frmFerriLong(int b);
    // Whether Picture1 holds the slab's construction drawing with its display list: the zooms,
    // the pan and the scroll bars act on it only then.
    bool DisegnoPronto = false;
    // The zoom history of the construction drawing.
    StoriaZoom& storia_zoom() { return storia_zoom_; }

    // Unit texts of the span grid's value columns 1 … 4.
    std::array<std::string, 5> UMGrigliaSolaio{};
    // Unit weight of the hollow clay blocks [kg/m³].
    double PesoSpecLaterizio = 600;
    // The printable area of the report page measured at load [twips].
    int LarghezzaStampa = 0, AltezzaStampa = 0;

    // Controls.
    platform::TabControl SSTab1{*this, "SSTab1", 4};
    platform::Frame frm_Cls{SSTab1.page(0), "frm_Cls"};
    platform::Frame frm_Acciaio{SSTab1.page(0), "frm_Acciaio"};
    platform::ComboBox Combo1{frm_Acciaio, "Combo1"};
    platform::ComboBox Combo2{frm_Cls, "Combo2"};
    platform::Label LB_Acciaio{frm_Acciaio, "LB_Acciaio"};
    platform::Label LB_Cls{frm_Cls, "LB_Cls"};
    platform::Frame Frame3{SSTab1.page(1), "Frame3"};
    platform::Frame Frame4{SSTab1.page(1), "Frame4"};
    platform::Frame Frame1{SSTab1.page(1), "Frame1"};
    platform::ControlArray<platform::TextBox> TXT_Dati{*this, "TXT_Dati"};
    platform::ControlArray<platform::Label> LB_Voce{*this, "LB_Voce"};
    platform::ControlArray<platform::Label> LB_UniMis{*this, "LB_UniMis"};
    platform::ControlArray<platform::CommandButton> cmdCaricoPerm{*this, "cmdCaricoPerm"};

    platform::Grid GridSolaio{SSTab1.page(2), "GridSolaio"};
    platform::TextBox TxtCella{SSTab1.page(2), "TxtCella"};
    platform::TextBox TxtNote{SSTab1.page(2), "TxtNote"};
    platform::Label Label2{SSTab1.page(2), "Label2"};
    platform::Label Label1{SSTab1.page(2), "Label1"};
    platform::Label LB_TitoloCampate{SSTab1.page(2), "LB_TitoloCampate"};
    platform::CommandButton cmdApplica{SSTab1.page(2), "cmdApplica"};
    platform::CommandButton Tasto_Copia{SSTab1.page(2), "Tasto_Copia"};
    platform::CommandButton Tasto_Incolla{SSTab1.page(2), "Tasto_Incolla"};
    platform::CommandButton Tasto_Cancella{SSTab1.page(2), "Tasto_Cancella"};
    platform::CommandButton Tasto_Annulla{SSTab1.page(2), "Tasto_Annulla"};

    platform::Grid GridSolaioAp{SSTab1.page(3), "GridSolaioAp"};
    platform::TextBox TxtCellaAp{SSTab1.page(3), "TxtCellaAp"};
    platform::TextBox TxtNoteAp{SSTab1.page(3), "TxtNoteAp"};
    platform::Label Label2Ap{SSTab1.page(3), "Label2Ap"};
    platform::Label Label1Ap{SSTab1.page(3), "Label1Ap"};
    platform::Label LB_TitoloAppoggi{SSTab1.page(3), "LB_TitoloAppoggi"};
    platform::CommandButton cmdApplicaAp{SSTab1.page(3), "cmdApplicaAp"};
    platform::CommandButton Tasto_CopiaAp{SSTab1.page(3), "Tasto_CopiaAp"};
    platform::CommandButton Tasto_IncollaAp{SSTab1.page(3), "Tasto_IncollaAp"};
    platform::CommandButton Tasto_CancellaAp{SSTab1.page(3), "Tasto_CancellaAp"};
    platform::CommandButton Tasto_AnnullaAp{SSTab1.page(3), "Tasto_AnnullaAp"};

    platform::CheckBox Check_CdC{*this, "Check_CdC"};
    platform::CheckBox Check_Falde{*this, "Check_Falde"};

    // The result canvas and the report box, hidden while the input is shown.
    CreaControlliPerNome controlli_per_nome_{*this};
    // The diagrams' face.
    platform::PictureBox Pic1{*this, "Pic1"};
    platform::PictureBox Pic2{*this, "Pic2"};
    platform::PictureBox Pic3{*this, "Pic3"};
    // The report's bitmaps of the two envelopes, never shown.
    platform::PictureBox picMom{*this, "picMom"};
    platform::PictureBox picTag{*this, "picTag"};
    // The reinforcement face: section, palette, resisting diagrams, bar editor.
    platform::PictureBox PicArm1{*this, "PicArm1"};
    platform::PictureBox PicArm2{*this, "PicArm2"};
    platform::PictureBox PicArm5{*this, "PicArm5"};
    platform::PictureBox PicArm6{*this, "PicArm6"};
    platform::VScrollBar VScroll6{*this, "VScroll6"};
    platform::Toolbar Toolbar1{PicArm2, "Toolbar1"};
    platform::Toolbar BarraArmature{PicArm6, "BarraArmature"};
    platform::ControlArray<platform::PictureBox> Separatore{*this, "Separatore", 0, 2};
    // The snap switch and step, at the right end of the reinforcement toolbar's row.
    platform::CheckBox chkSnap{PicArm6, "chkSnap"};
    platform::TextBox Txt_Snap{PicArm6, "Txt_Snap"};

    // The grid, editor, note, read-out of grid k (kGrigliaCampate, kGrigliaAppoggi).
    platform::Grid& Griglia(int k) { return k == kGrigliaCampate ? GridSolaio : GridSolaioAp; }
    platform::TextBox& Editor(int k) { return k == kGrigliaCampate ? TxtCella : TxtCellaAp; }
    platform::TextBox& Note(int k) { return k == kGrigliaCampate ? TxtNote : TxtNoteAp; }
    platform::Label& Selezione(int k) { return k == kGrigliaCampate ? Label1 : Label1Ap; }

    // Esc, Enter, Up and Down in a cell editor; every other key passes.
    void EditKeyCode(platform::Grid& griglia, platform::TextBox& editor, int& KeyCode, int Shift);

private:
    void Caricamento() override;
    void DopoCaricamento() override;
    void crea_controlli();
    void collega_eventi();
    void AcquisisciInterruttori();
    void AzzeraValori();

    // Boxes and lists (solaio_caselle.cpp).
    void TXT_Dati_Change(int Index);
    void TXT_Dati_KeyPress(int Index, int& KeyAscii);
    void TXT_Dati_GotFocus(int Index);
    void cambia_campate(int n);
    void AggiornaBox();
    void AttivaCombo();
    void Combo1_Click();
    void Combo2_Click();
    void scrivi_valori_acciaio();
    void AggiornaTensioni();
    void aggiorna_materiali();
    void cmdCaricoPerm_Click();

    // Grids (solaio_griglie.cpp).
    void SettaggioGriglia();
    void AggiornaGriglia();
    void AcquisisciGriglia();
    void Applica(int k);
    void Istantanea(int k);
    void Annulla(int k);
    // Puts the text into cell (r, c) of grid k and the value into the data.
    void scrivi_cella(int k, int r, int c, const std::string& testo);
    void Grid_RowColChange(int k);
    void Grid_LeaveCell(int k);
    void Grid_KeyPress(int k, int& KeyAscii);
    void Grid_DblClick(int k);
    void Grid_KeyDown(int k, int& KeyCode, int Shift);
    void Grid_SelChange(int k);
    void TxtCella_Change(int k);
    void TxtCella_KeyPress(int k, int& KeyAscii);
    void Copia(int k);
    void Incolla(int k);
    void Cancella(int k);
    void SSTab1_Click(int PreviousTab);
    bool colonna_bloccata(int k, int c) const;

    // Command words (solaio_comandi.cpp).
    void collega_viste();
    void nascondi_controlli();
    // The result commands as the run's results stand: on after a good run, off once the input
    // changed; true while the results are current.
    bool segui_risultati();
    // The face after a good run: the bars' editor and the reinforcement face shown.
    void mostra_risultati();
    // "Mostra Armatura" while the input differs from the run's: the message, the input shown.
    bool rifiuta_risultati_superati();
    void invia(const std::string& parola);

    // The diagrams and the window's own events (solaio_diagrammi.cpp, solaio_eventi.cpp).
    void collega_diagrammi();
    void diagrammi_superati();
    std::array<double, 2> dimensioni_finestra() const;  // the inner area [px]
    void collega_finestra();
    void Form_Resize();

    // The drawings and the report still to come: each says so.
    void non_disponibile(const std::string& cosa);
    // The construction drawing to DXF (a file with no entities until the drawing exists).
    void EsportaDXF();

    // The construction drawing (solaio_disegno.cpp): the view set-up, "Disegno", "Stampa
    // Disegno" and "DXF".
    void settaggio_tavola();
    void MostraDisegno();
    void StampaTavola();
    // The bar editor drawn again after a print or export made while it shows.
    void RidisegnaEditorDopoTavola();
    void invalida_tavola();
    // What a drawing command refused says: the bars edited after the drawing, the cause of the
    // last pass when a step of it failed, else that "Aggiorna Calcoli" must run first.
    std::string avviso_tavola() const;
    std::string motivo_tavola_;  // the cause of the last drawing pass that failed on a step
    std::optional<RisultatiSolaio> risultati_tavola_;  // what the drawing draws
    std::string impronta_verifica_;    // the bars the drawing and the report were made from ("" none)
    bool armature_cambiate_ = false;   // the drawing went because the bars were edited
    bool relazione_corrente_ = false;  // the report stands for the bars and the run
    bool relazione_superata_ = false;  // a report was written and no longer stands for them
    // The switches of the main window read into the data, and the result commands following:
    // a method or load-pattern switch changed after a run makes its results stop being current.
    void segui_interruttori();
    void collega_relazione();
    EsitoTavolaSolaio esito_tavola_;

    // The last successful run and the input it took.
    std::optional<RisultatiSolaio> risultati_;
    DatiSolaio dati_analisi_;
    bool risultati_attivi_ = false;  // the result commands are on
    bool diagrammi_pronti_ = false;  // the diagrams' face holds the last run
    std::array<double, 2> dimensioni_diagrammi_{};  // the inner area they were laid out for [px]
    PaginaArmaturaSolaio armatura_{*this, {PicArm1, PicArm2, PicArm5, PicArm6, VScroll6, Toolbar1, BarraArmature, Separatore, SSTab1}};
    StoriaZoom storia_zoom_;
    std::string testo_campate_ = "1";  // box 15 as last accepted
    bool in_cambio_campate_ = false;
    // The slab before a run of counts typed in box 15, and as the last count of the run left it:
    // "12" typed over "2" passes through 1 span, which must not drop the others.
    struct RiservaCampate {
        DatiSolaio prima, dopo;
    };
    std::optional<RiservaCampate> riserva_campate_;
    // The cells of a grid as they stood when its tab was shown or applied, for its "Annulla".
    std::array<std::vector<std::vector<std::string>>, 2> valori_vecchi_{};
};

}  // namespace dunor
