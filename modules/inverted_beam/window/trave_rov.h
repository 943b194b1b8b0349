#pragma once
// The inverted-beam window "Trave Rovescia" (module 6): the parameter boxes and material lists
// on the first tab, the span grid and the column grid on the other two, and the sketch on the
// main window's preview. The data live in a plain DatiTraveRov record; the boxes and grids are
// its working copy, read back before every run.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/materials/materiali.h"
#include "common/bars/eliminazione_ferri.h"
#include "common/drawing/finestra_tavola.h"
#include "common/controlli_per_nome.h"
#include "common/finestra_calcolo.h"
#include "modules/inverted_beam/analysis/trave_rov_dati.h"
#include "modules/inverted_beam/analysis/trave_rov_risultati.h"
#include "modules/inverted_beam/drawings/trave_rov_anteprima.h"
#include "modules/inverted_beam/reinforcement/editor_mouse_rov.h"
#include "modules/inverted_beam/reinforcement/trave_rov_armature.h"
#include "modules/inverted_beam/window/pagina_armatura_rov.h"
#include "modules/inverted_beam/window/trave_rov_comandi.h"
#include "modules/inverted_beam/window/viste_risultati_rov.h"
#include "platform/ui/bars.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"

namespace dunor {

inline constexpr int kModuloTraveRovescia = 6;
inline constexpr int kPagineTraveRov = 2;  // grid page 0 spans, 1 columns

class TraveRov final : public FinestraModulo<DatiTraveRov>,
                       public ControlliPerNome,
                       public ConOpzioneMetodo,
                       public ConOpzioneTensioni,
                       public ConOpzioneCarichi,
                       public ConAnalisiCarichi,
                       public ConAnteprimaSegnata<kAnteprimaNessuno>,
                       public ConAggiornaValori,
                       public ConSalvaConfigFerri {
public:
    explicit TraveRov(platform::MdiForm& principale);

    // The calculation-window contract.
    void CosaFare() override;
    // The sheet's view without a current sheet: refused, the user told why.
    bool VistaRifiutata(const std::string& parola) override {
        return parola == "Disegno" && TavolaNonDisponibile(parola);
    }
    void Esegui() override;
    std::string DatiNonAmmessi() const override { return AcciaioModuloNonAmmesso(dati_.Fyk, dati_.MetodoCalcolo); }
    void ScritturaDati(rt::TextFileWriter& f) override;
    void AggiornaUniMis() override;
    void Esegui_Dis_e_Dxf() override;
    void MostraDati() override;
    void DatiIniziali() override;
    void OpzioneMetodo() override;
    void OpzioneTensioni() override;
    void OpzioneCarichi() override;
    // The self weight of the current row of the span grid from its section (automatic loads).
    void AnalisiCarichi(const std::string& argomento) override;
    using ConAnteprimaSegnata<kAnteprimaNessuno>::Anteprima;
    // The sketch, marking the edited item: a box index, kAnteprimaCampate or kAnteprimaPilastri.
    void Anteprima(int argomento) override;

    // "Nuovo": the input reset to one span, the grids keeping the rows they still have.
    void AzzeraValori();
    // The boxes, grids and switches read back into the data, as a run takes them.
    void AcquisisciTutto();
    // The two checks before a run, with their messages; true lets the run go on.
    bool VerificaBaseValori();
    bool VerificaDati();

    // The last run's results; Riuscito false (and nothing else to read) until a run succeeds.
    const RisultatiTraveRov& risultati() const { return risultati_; }
    // How many runs reached the analysis (after both checks).
    int AnalisiAvviate = 0;
    // What the last preview measured (also with the preview off).
    double AltezzaMax = 0;
    // The printable area of the report page measured at load [twips].
    int LarghezzaStampa = 0, AltezzaStampa = 0;
    // Unit label of each grid column by page, under the headers.
    std::array<std::array<std::string, 8>, kPagineTraveRov> UnitaColonna{};
    // The run's reinforcement view of span 1 saved (cleared by every run).
    bool SezLSalvata = false;

    // Controls of the input tabs.
    platform::TabControl SSTab1{*this, "SSTab1", 3};
    platform::Frame Frame1{SSTab1.page(0), "Frame1"};
    platform::Frame Frame2{SSTab1.page(0), "Frame2"};
    platform::Frame frm_cls{SSTab1.page(0), "frm_cls"};
    platform::Frame frm_fe{SSTab1.page(0), "frm_fe"};
    platform::ComboBox Combo1{frm_fe, "Combo1"};
    platform::ComboBox Combo2{frm_cls, "Combo2"};
    platform::Label LB_Acciaio{frm_fe, "LB_Acciaio"};
    platform::Label LB_Cls{frm_cls, "LB_Cls"};
    platform::Grid GridCostante{SSTab1.page(0), "GridCostante"};
    platform::Label lbCostante{SSTab1.page(0), "lbCostante"};
    platform::ControlArray<platform::TextBox> TXT_Dati{*this, "TXT_Dati"};
    platform::ControlArray<platform::Label> LB_Voce{*this, "LB_Voce"};
    platform::ControlArray<platform::Label> LB_UniMis{*this, "LB_UniMis"};

    platform::ControlArray<platform::Grid> GridTraRov{*this, "GridTraRov"};
    platform::ControlArray<platform::TextBox> txtCella{*this, "txtCella"};
    platform::ControlArray<platform::TextBox> txtNote{*this, "txtNote"};
    platform::ControlArray<platform::Label> LB_Campate3{*this, "LB_Campate3"};
    platform::ControlArray<platform::Label> Label1{*this, "Label1"};
    platform::ControlArray<platform::Label> Label2{*this, "Label2"};
    platform::ControlArray<platform::CommandButton> Tasto_Griglia_OK{*this, "Tasto_Griglia_OK"};
    platform::ControlArray<platform::CommandButton> Tasto_Copia{*this, "Tasto_Copia"};
    platform::ControlArray<platform::CommandButton> Tasto_Incolla{*this, "Tasto_Incolla"};
    platform::ControlArray<platform::CommandButton> Tasto_Cancella{*this, "Tasto_Cancella"};
    platform::ControlArray<platform::CommandButton> Tasto_Griglia_Annulla{*this, "Tasto_Griglia_Annulla"};
    // Laid over the current code cell of the column grid.
    platform::ComboBox cmb_Codice{SSTab1.page(2), "cmb_Codice"};

    // The drawing canvas of the results and the report box with its rulers.
    CreaControlliPerNome controlli_per_nome_{*this};
    // The diagram pictures and the reinforcement pictures and toolbars of the result views.
    platform::PictureBox Pic1{*this, "Pic1"};
    platform::PictureBox Pic2{*this, "Pic2"};
    platform::PictureBox Pic3{*this, "Pic3"};
    platform::PictureBox Pic4{*this, "Pic4"};
    platform::VScrollBar VScroll2{*this, "VScroll2"};
    platform::PictureBox PicArm1{*this, "PicArm1"};
    platform::PictureBox PicArm2{*this, "PicArm2"};
    platform::PictureBox PicArm3{*this, "PicArm3"};
    platform::PictureBox PicArm4{*this, "PicArm4"};
    platform::PictureBox PicArm5{*this, "PicArm5"};
    platform::PictureBox PicArm6{*this, "PicArm6"};
    platform::Toolbar Toolbar1{PicArm2, "Toolbar1"};
    platform::Toolbar Toolbar2{PicArm3, "Toolbar2"};
    platform::Toolbar Toolbar3{PicArm4, "Toolbar3"};
    platform::Toolbar BarraArmature{PicArm6, "BarraArmature"};
    platform::CheckBox chkSnap{PicArm6, "chkSnap"};
    platform::TextBox txt_snap{PicArm6, "txt_snap"};
    platform::ControlArray<platform::PictureBox> Separatore{*this, "Separatore", 0, 4};

    // The pages that show the last run's results (pagina_armatura_rov.h, viste_risultati_rov.h);
    // MostraViste draws them in the run's order after a good run and tells once of any report
    // bitmap it could not write.
    ImmaginiRelazioneRov ImmaginiRelazione;
    PaginaArmaturaRov PaginaArmatura{*this, risultati_, ImmaginiRelazione,
                                     {PicArm1, PicArm2, PicArm3, PicArm4, PicArm5, PicArm6, Separatore, VScroll2,
                                      SSTab1, &Toolbar1, &Toolbar2, &Toolbar3, &BarraArmature}};
    VisteRisultatiRov VisteRisultati{*this, risultati_, ImmaginiRelazione, {Pic1, Pic2, Pic3, Pic4, SSTab1, &Separatore}};
    void MostraViste();

    // The bar editor on PicArm6 (trave_rov_editor_mouse.cpp) and the bar and stirrup dialogs
    // (trave_rov_dialogo_ferri.cpp). The beam as the editor sees it and the editor's working
    // values, set up by AvviaEditore after a good run (the layout when `disponi` asks for it).
    TraveRovArmature TraveArmatura;
    EditorTraveRov EditorTrave;
    void AvviaEditore(bool disponi);
    EditorMouse* editor_mouse() { return mouse_.get(); }
    // Deletes the selection and redraws (Delete, "Long_Elimina", "Staf_Elimina", button 21).
    void EliminaSel();
    void AggiornaValori(const std::string& tipo, int indice) override;
    // The bar dialog on bar Indice; its values go back after OK. True when it closed with OK.
    bool Invoca_frmFerriLong(int Indice);
    // The stirrup dialog, chosen by the window's Tag: an arrangement word adds its blocks in the
    // current span, "Staf_Modifica" edits block StaffaSel, any other word only redraws.
    bool Invoca_frmFerriStaf(int Indice);
    // The palette's press and click, and the editor's events (public for the user-path tests).
    void Palette_MouseDown(int palette, float X, float Y);
    void Palette_ButtonClick(int palette);
    void PicArm6_MouseDown(int Button, int Shift, float X, float Y);
    void PicArm6_MouseMove(int Button, int Shift, float X, float Y);
    void PicArm6_MouseUp(int Button, int Shift, float X, float Y);
    void PicArm6_Click();
    void PicArm6_DblClick();
    void PicArm6_KeyDown(int& KeyCode, int Shift);
    void chkSnap_Click();
    void txt_snap_KeyPress(int& KeyAscii);

    // "Aggiorna Calcoli", toolbar button 27 (trave_rov_aggiorna_calcoli.cpp): the bars checked
    // again, the construction sheet recorded and fitted, the report written, the result commands
    // enabled. A failed re-check says why and leaves no sheet and no report.
    void AggiornaCalcoli();
    void RiEseguiCalcoli() { AggiornaCalcoli(); }
    // The last good re-check's record (Riuscito false until one) and whether its sheet stands.
    const RisultatiTraveRov& risultati_verifica() const { return risultati_verifica_; }
    bool TavolaPronta() const { return tavola_pronta_; }
    // The drawing picture (trave_rov_disegno.cpp): the view set-up, the sheet recorded and fitted
    // with its bitmap, the DXF file, the dragged zoom window.
    void SettaggioVistaDisegno();
    bool PredisposizioneDisegni();
    bool CreaFileDxf();
    void ZoomFinestra();
    // "Stampa Disegno": the sheet on the main window's drawing printer; where the page went.
    void StampaDisegno();
    std::string UltimaStampaTavola;
    // True while no sheet stands, or the bars were edited after the re-check that drew it; for
    // "Disegno", "DXF" and "Stampa Disegno" it also says so (the other drawing words are silent).
    bool TavolaNonDisponibile(const std::string& parola);
    // Nothing of the last re-check stays current (a new run, other bars).
    void InvalidaTavola();

    // The reinforcement toolbar and the ".arm" file (trave_rov_barra_armature.cpp).
    void SalvaConfigFerri(rt::TextFileWriter& f) override;
    // Bars edited since the run laid them out or the ".arm" last gave or took them:
    // "Salvare le modifiche all'armatura?" before a close or a new run; false: cancelled, or
    // the save failed.
    bool ChiediSalvataggioFinestra() override;
    bool ArmatureDaSalvare();
    void BarraArmature_ButtonClick(int indice);
    void CollocaSnap();
    void BarraArmature_ButtonMenuClick(const std::string& voce);
    // Buttons 3 … 19 for a selection that names a row in use, off otherwise.
    void AbilitaPulsantiSelezione();
    std::string FileArmatura() const;  // "<PercorsoLavori>\<NomeFileBase>.arm"
    // ImprontaArmature of the bars as the run laid them out or the ".arm" last gave or took.
    std::string ImprontaFileArmatura;
    // Command words (trave_rov_comandi.cpp): the word into the Tag, then CosaFare.
    void Invia(const std::string& parola);
    ComandiRov Comandi;
    // The resisting-diagram picture's click and mouse move, and the read-outs of a mouse move over
    // the bar editor at (x, y) with the snapped cursor XCursore in span `campata`.
    void PicArm5_Click();
    void PicArm5_MouseMove(int button, int shift, double x, double y);
    void LettureCursore(double x, double XCursore, int campata);
    void HScroll1_Change();
    void VScroll1_Change();

private:
    void collega_editor();
    void crea_palette();
    void rilascia_palette(int tranne = 0);
    void popup_selezione();
    void evidenzia_selezione();
    void abilita_pulsanti_selezione();
    std::unique_ptr<EditorMouse> mouse_;
    bool trascinamento_palette_ = false;
    void crea_barra_armature();
    void collega_barra_armature();
    void CaricaArmatura();
    bool SalvaArmatura();
    void EliminaTutte(CosaEliminare cosa);
    std::string disegna_grafici();

    void Caricamento() override;
    void DopoCaricamento() override;
    void crea_controlli();
    void collega_eventi();
    void AcquisisciInterruttori();
    void collega_comandi();

    // Boxes, lists and switches (trave_rov_caselle.cpp).
    void TXT_Dati_Change(int i);
    void TXT_Dati_KeyPress(int i, int& k);
    void TXT_Dati_GotFocus(int i);
    void TXT_Dati_LostFocus(int i);
    void MostraParametri();
    void cambia_campate(int n);
    void AttivaCombo();
    void Combo1_Click();
    void Combo2_Click();
    void scrivi_valori_acciaio();
    void TensioniAmmissibili();
    void mostra_valori_derivati();
    // A box the window fills itself (a derived or automatic value): into the record, no edit.
    void scrivi_valore_derivato(int i, const std::string& testo);
    void GrigliaSottofond();
    void aggiorna_materiali();
    void disponi_caselle();

    // Grids (trave_rov_griglie.cpp).
    void SettaggioGriglia(int p);
    void RiempiGriglia(int p);
    void AcquisisciGriglia(int p);
    void SalvaGriglia(int p);
    void RipristinaGriglia(int p);
    // Puts a text into cell (r, c) of page p and into the data, with the editor's rules; gives
    // the text the cell keeps.
    std::string scrivi_cella(int p, int r, int c, const std::string& testo);
    void txtCella_Change(int p);
    void txtCella_KeyPress(int p, int& k);
    void txtCella_KeyDown(int p, int& k, int shift);
    void Copia(int p);
    void Incolla(int p);
    void Cancella(int p);
    void SSTab1_Click(int prima);
    void Grid_RowColChange(int p);
    void Grid_Click(int p);
    void Grid_LeaveCell(int p);
    void Grid_KeyPress(int p, int& k);
    void Grid_DblClick(int p);
    void Grid_KeyDown(int p, int& k, int shift);
    void Grid_SelChange(int p);
    void scrivi_codice();
    std::string nota_cella(int p, int r, int c);
    bool colonna_codice(int p, int c) const;
    void calcola_peso_riga(int r);

    // The run after the checks (trave_rov_esegui.cpp).
    void EseguiCalcolo();

    RisultatiTraveRov risultati_;
    RisultatiTraveRov risultati_verifica_;  // the re-check's record, the sheet's
    bool tavola_pronta_ = false;
    std::string impronta_tavola_;  // ImprontaArmature of the bars the sheet shows
    TraveRovArmature trave_verifica_;       // the editor's frame the re-check read
    // ValoriDati: the last value of each box as a number (0 for a text that is none).
    std::array<double, kNumCampiTraveRov> ValoriDati{};
    std::string testo_campate_ = "1";  // box 0 as last accepted
    bool in_cambio_campate_ = false;
    bool in_valori_derivati_ = false;
    bool mostra_codice_ = false;  // the list is being set from its cell
    // CopiaGriglia: the cells of a page as they were when its tab was entered.
    struct CopiaPagina {
        int pagina = -1;
        std::vector<std::vector<std::string>> celle;  // [row][column 1 … 6]
    };
    CopiaPagina CopiaGriglia;
    // The sheet's plumbing on Picture1 (after the controls and the zoom history it holds).
    TavolaFinestra tavola_finestra_{*this, Picture1, HScroll1, VScroll1, Comandi.Zoom, "06"};
};

}  // namespace dunor
