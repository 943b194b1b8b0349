#pragma once
// The continuous-beam window "Trave Continua": the parameter boxes on the first tab, the six
// input grids (spans, supports, load counts, distributed loads, forces, couples) on the others,
// and the preview on the main window. The data live in a plain DatiTrave record; the boxes and
// grids are its working copy, read back before every run.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/finestra_calcolo.h"
#include "common/stato_opzioni.h"
#include "modules/continuous_beam/drawings/diagrammi_resistenti.h"
#include "modules/continuous_beam/drawings/disegno_esecutivo.h"
#include "modules/continuous_beam/drawings/letture_diagrammi.h"
#include "modules/continuous_beam/drawings/schema_carichi.h"
#include "modules/continuous_beam/drawings/storia_zoom.h"
#include "modules/continuous_beam/reinforcement/cursore_diagramma.h"
#include "modules/continuous_beam/reinforcement/editor_mouse.h"
#include "modules/continuous_beam/reinforcement/trave_armature.h"
#include "modules/continuous_beam/reinforcement/viste_armatura.h"
#include "modules/continuous_beam/drawings/trave_con_anteprima.h"
#include "modules/continuous_beam/analysis/trave_con_dati.h"
#include "modules/continuous_beam/analysis/trave_con_risultati.h"
#include "modules/continuous_beam/analysis/trave_con_validazione.h"
#include "platform/ui/bars.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"

namespace dunor {

inline constexpr int kModuloTraveContinua = 2;
inline constexpr int kPagineTrave = 6;

class TraveCon final : public FinestraCalcolo,
                       public ConOpzioneMetodo,
                       public ConOpzioneTensioni,
                       public ConOpzioneCarichi,
                       public ConAnalisiCarichi,
                       public ConAnteprima,
                       public ConAggiornaValori,
                       public ConSalvaConfigFerri {
public:
    explicit TraveCon(platform::MdiForm& principale);

    // The calculation-window contract.
    void CosaFare() override;
    void Esegui() override;
    void ScritturaDati(rt::TextFileWriter& f) override;
    void SalvaConfigModulo(rt::TextFileWriter& f) override;
    void LeggiConfigModulo(rt::TextFileReader& f) override;
    void AggiornaUniMis() override;
    void Esegui_Dis_e_Dxf() override;
    void Cls() override;
    // Bars edited since they were laid out by the run, loaded from or saved to the ".arm":
    // "Salvare le modifiche all'armatura?" (Sì saves as the editor's own button does), before
    // every close and before a new run (Esegui), which lays the bars out again.
    bool ChiediSalvataggioFinestra() override;
    bool RelazioneNonAggiornata() override;
    void LetturaDati(rt::TextFileReader& f) override;
    void MostraDati() override;
    void DatiIniziali() override;
    std::function<void()> CopiaDati() override { return CopiaDi(dati_); }
    void OpzioneMetodo() override;
    void OpzioneTensioni() override;
    void OpzioneCarichi() override;
    void AnalisiCarichi(const std::string& argomento) override;
    void Anteprima() override { Anteprima(-1); }
    // The preview, marking what the current cell of grid page `pagina` describes (-1: nothing).
    void Anteprima(int pagina);

    // The input as the last reading of the boxes and grids left it.
    const DatiTrave& dati() const { return dati_; }
    // Reads every box and grid page into the data.
    void AcquisisciTutto();
    // The two checks before a run, with their messages; true lets the run go on.
    bool VerificaBaseValori();
    bool VerificaDati();
    std::string Messaggio;
    // The last run's results; Riuscito false (and nothing else to read) until a run succeeds.
    const RisultatiTrave& risultati() const { return risultati_; }

    // The layout of the grids, by page and grid row (row 0 the header).
    std::array<std::vector<int>, kPagineTrave> CampataRiga;
    std::array<std::vector<int>, kPagineTrave> NumCaricoRiga;
    // What the last preview measured (also with the preview off).
    double LunghezzaTotale = 0, LuceSbalzoSin = 0, LuceSbalzoDes = 0;
    double ScalaCarichiG = 0.1;
    double ScalaCarichiQ = 0.04;
    // The printable area of the report page measured at load [twips].
    int LarghezzaStampa = 0, AltezzaStampa = 0;

    // Controls.
    platform::TabControl SSTab1{*this, "SSTab1", 7};
    platform::Frame Frame1{SSTab1.page(0), "Frame1"};
    platform::Frame frm_cls{SSTab1.page(0), "frm_cls"};
    platform::Frame frm_fe{SSTab1.page(0), "frm_fe"};
    platform::ComboBox Combo1{frm_fe, "Combo1"};
    platform::ComboBox Combo2{frm_cls, "Combo2"};
    platform::Label LB_Acciaio{frm_fe, "LB_Acciaio"};
    platform::Label LB_Cls{frm_cls, "LB_Cls"};
    platform::ControlArray<platform::TextBox> TXT_Dati{*this, "TXT_Dati"};
    platform::ControlArray<platform::Label> LB_Voce{*this, "LB_Voce"};
    platform::ControlArray<platform::Label> LB_UniMis{*this, "LB_UniMis"};

    platform::ControlArray<platform::Grid> GridTraCon{*this, "GridTraCon"};
    platform::ControlArray<platform::TextBox> txtCella{*this, "txtCella"};
    platform::ControlArray<platform::TextBox> txtNote{*this, "txtNote"};
    platform::ControlArray<platform::Label> LB_Campate3{*this, "LB_Campate3"};
    platform::ControlArray<platform::Label> Label1{*this, "Label1"};
    platform::ControlArray<platform::Label> Label2{*this, "Label2"};
    platform::ControlArray<platform::Label> lbLuce{*this, "lbLuce"};
    platform::ControlArray<platform::CommandButton> Tasto_Griglia_OK{*this, "Tasto_Griglia_OK"};
    platform::ControlArray<platform::CommandButton> Tasto_Copia{*this, "Tasto_Copia"};
    platform::ControlArray<platform::CommandButton> Tasto_Incolla{*this, "Tasto_Incolla"};
    platform::ControlArray<platform::CommandButton> Tasto_Cancella{*this, "Tasto_Cancella"};
    platform::ControlArray<platform::CommandButton> Tasto_Griglia_Annulla{*this, "Tasto_Griglia_Annulla"};
    platform::CommandButton cmdCaricoPerman{SSTab1.page(1), "cmdCaricoPerman"};
    // Shared by the three load pages, laid over the current code or favourable cell.
    platform::ComboBox cmb_Codice{*this, "cmb_Codice"};
    platform::CheckBox chkFavorev{*this, "chkFavorev"};

    // The drawing canvas of the results and the report box.
    platform::PictureBox Picture1{*this, "Picture1"};
    platform::HScrollBar HScroll1{*this, "HScroll1"};
    platform::VScrollBar VScroll1{*this, "VScroll1"};
    platform::RichTextBox RTBox{*this, "RTBox"};
    // The report's rulers, shown with the report.
    platform::PictureBox PicTop{*this, "PicTop"};
    platform::PictureBox PicLef{*this, "PicLef"};

    // ---- The reinforcement page: views, editor, palettes, toolbar, ".arm" file
    // (trave_con_pagina_armatura.cpp, trave_con_editor_ferri.cpp; drawing in reinforcement/) ----
    platform::PictureBox PicArm1{*this, "PicArm1"};  // cross-section at the pointer
    platform::PictureBox PicArm2{*this, "PicArm2"};  // longitudinal bars palette
    platform::PictureBox PicArm3{*this, "PicArm3"};  // side bars palette
    platform::PictureBox PicArm4{*this, "PicArm4"};  // stirrup arrangements palette
    platform::PictureBox PicArm5{*this, "PicArm5"};  // resisting diagrams
    platform::PictureBox PicArm6{*this, "PicArm6"};  // the bar editor
    // The separators between the panes (of the page, or of the diagrams): thin pictures in the
    // gaps, each with its outline.
    platform::ControlArray<platform::PictureBox> Separatore{*this, "Separatore", 0, 4};
    platform::Toolbar Toolbar1{PicArm2, "Toolbar1"};
    platform::Toolbar Toolbar2{PicArm3, "Toolbar2"};
    platform::Toolbar Toolbar3{PicArm4, "Toolbar3"};
    platform::Toolbar BarraArmature{PicArm6, "BarraArmature"};
    // On the toolbar's placeholder (button 26).
    platform::CheckBox chkSnap{PicArm6, "chkSnap"};
    platform::TextBox txt_snap{PicArm6, "txt_snap"};
    platform::VScrollBar VScroll2{*this, "VScroll2"};
    // The diagram views' pictures, shown by "Mostra Diagrammi".
    platform::PictureBox Pic1{*this, "Pic1"};
    platform::PictureBox Pic2{*this, "Pic2"};
    platform::PictureBox Pic3{*this, "Pic3"};
    platform::PictureBox picMom{*this, "picMom"};
    platform::PictureBox picTag{*this, "picTag"};

    // The beam as the editor sees it after the last good run (n 0 before any).
    const TraveArmature& trave_armatura() const { return trave_arm_; }
    EditorTrave& editor_trave() { return editor_; }
    EditorMouse* editor_mouse() { return mouse_.get(); }
    // Whether the page holds the bars of the current run.
    bool ArmaturaPronta() const { return armatura_pronta_; }
    // Whether the bars differ from those the run laid out or the ".arm" last gave or took.
    bool ArmatureDaSalvare();
    // The file the editor's picture is saved to for the report ("…\Img\<project>_Arm.bmp").
    std::string FileImmagineArmatura() const;
    std::string FileArmatura() const;  // "<PercorsoLavori>\<NomeFileBase>.arm"

    void SettaggioVistaArmature();
    void VistaArm_Sagom();
    void VistaArm_Par();
    void VistaArm_Staf();
    void VistaArm_Ferri();
    void RidisegnaFerri();
    void VistaArm_Sez(int campata, bool DoppiaPresenza);
    void EliminaSel();
    void AggiornaValori(const std::string& tipo, int indice) override;
    void SalvaConfigFerri(rt::TextFileWriter& f) override;
    // The bar dialog on bar i and its write-back; true when it closed with OK.
    bool Invoca_frmFerriLong(int i);
    // The stirrup dialog: on the arrangement `richiesta` just proposed for the current span
    // (blocks primo … NumStaffe), or on block `primo` alone (richiesta empty).
    bool Invoca_frmFerriStaf(const std::string& richiesta, int primo);

    // Where the resisting views and the re-check plug in: toolbar buttons 5 (menu item 1 … 3),
    // 6 and 27 stay disabled while these are empty.
    std::function<void(int voce)> FinestraGrafici;
    std::function<void()> AggiornaFinestraGrafici;
    std::function<void()> RiEseguiCalcoli;
    // Enables buttons 5, 6 and 27 for the hooks that are set.
    void AbilitaPulsantiGrafici();
    // The zoom history of Picture1 ("Zoom Piu", "Zoom Meno", "Zoom Precedente").
    StoriaZoom ZoomPicture1;
    // ---- end of the reinforcement page ----

    // ---- Result views, re-check and construction drawing (trave_con_viste.cpp) ----
    // What the views of the last good run left for their read-outs.
    SchemaCarichi SchemaPic1;
    ImpostazioneDiagramma ImpPic2, ImpPic3;
    StatoPicArm5 StatoArm5;
    // The last "Aggiorna Calcoli": its results (what the sheet and the report show), whether the
    // sheet stands for them, what its last pass found, and the page the last printout wrote.
    const RisultatiTrave& risultati_verifica() const { return risultati_verifica_; }
    bool TavolaPronta() const { return tavola_pronta_; }
    bool DiagrammiPronti() const { return diagrammi_pronti_; }
    // Whether the report of the last "Aggiorna Calcoli" no longer stands for the bars or the run
    // (a bar edited, a new run): it is shown marked as not current until the next one.
    bool RelazioneSuperata() const { return relazione_superata_; }
    // After an edit of the bars: when they are no longer those of the last "Aggiorna Calcoli",
    // its sheet is taken away and its report marked as not current.
    void ControllaArmatureCambiate();
    // "Mostra Relazione": a report that is not current is shown marked so.
    void SegnalaRelazioneSuperata();
    // Whether the last good run stands for the input as a run would take it now: every box,
    // grid, switch, material list and module option, and the units. The first time it does
    // not, its views, sheet and report are taken away or marked (once for all the ways the
    // input can change), and until the next run each of them says the calculation must be run
    // again.
    bool RisultatiCorrenti();
    std::string AvvisoRelazioneNonAggiornata() override;
    EsitoTavola esito_tavola_;
    std::string UltimaStampaTavola;
    // The context of the views: units, "\Img", the pictures resized through their controls.
    ContestoViste contesto_viste();

private:
    void Caricamento() override;
    void DopoCaricamento() override;
    void AcquisisciInterruttori();
    void crea_controlli();
    void collega_eventi();

    // Boxes (trave_con_input.cpp).
    void TXT_Dati_Change(int Index);
    void TXT_Dati_KeyPress(int Index, int& KeyAscii);
    void TXT_Dati_GotFocus(int Index);
    void cambia_campate(int n);
    void AttivaCombo();
    void Combo1_Click();
    void Combo2_Click();
    bool tieni_casella(int i) const;
    void scrivi_casella_materiale(int i, const std::string& testo);
    void scrivi_valori_acciaio();
    bool scelta_da_codice_ = false;  // AttivaCombo is selecting the project's own materials
    void AggiornaBox();
    void AggiornaTensioni();
    void aggiorna_materiali();
    void cmdCaricoPerman_Click();
    void AzzeraValori();

    // Grids (trave_con_griglie.cpp).
    void SettaggioGriglia(int p);
    void AggiornaGriglia(int p);
    void AcquisisciGriglia(int p);
    void ApplicaModifiche(int p);
    void AggiornaValoriVecchi(int p);
    void RipristinaValoriVecchi(int p);
    // Puts a text into cell (r, c) of page p and into the data, with the editor's rules; gives
    // the text the cell keeps.
    std::string scrivi_cella(int p, int r, int c, const std::string& testo);
    void txtCella_Change(int p);
    void txtCella_KeyPress(int p, int& KeyAscii);
    void txtCella_KeyDown(int p, int& KeyCode, int Shift);
    void Copia(int p);
    void Incolla(int p);
    void Cancella(int p);
    void SSTab1_Click(int PreviousTab);
    void Grid_RowColChange(int p);
    void Grid_Click(int p);
    void Grid_LeaveCell(int p);
    void Grid_KeyPress(int p, int& KeyAscii);
    void Grid_DblClick(int p);
    void Grid_KeyDown(int p, int& KeyCode, int Shift);
    void Grid_SelChange(int p);
    void cmb_Codice_KeyDown(int& KeyCode, int Shift);
    void abilita_schede_carichi();
    std::string frase_aiuto(int p, int r, int c);
    std::string descrizione_codice(int voce) const;
    void scrivi_codice_favorevole(int p);
    void scelta_codice_favorevole();
    bool mostra_cella_ = false;  // the list and the check box are being set from their cell
    // The support name, the one text column; what it takes, and what a value cell refuses.
    bool colonna_testo(int p, int c) const;
    static bool carattere_di_testo(int k);
    std::optional<std::string> valore_non_ammesso(int p, int c, const std::string& testo) const;
    // Whether a minus passes in that cell; the refusal is told.
    bool meno_ammesso(int p, int c);
    bool colonna_codice(int p, int c) const;
    bool colonna_favorevole(int p, int c) const;
    std::string testo_unita(int p, int k) const;

    // The run after the checks (trave_con_esegui.cpp).
    void EseguiModulo();

    // ---- The reinforcement page (private) ----
    void crea_pagina_armatura();
    void avvia_armatura();
    void mostra_pagina_armatura();
    void collega_pagina_armatura();
    void mostra_armatura();
    void nascondi_controlli();
    void svuota_armatura();
    bool esegui_modifica(const std::string& parola);
    void PicArm6_MouseDown(int Button, int Shift, float X, float Y);
    void PicArm6_MouseMove(int Button, int Shift, float X, float Y);
    void PicArm6_MouseUp(int Button, int Shift, float X, float Y);
    void PicArm6_DblClick();
    void PicArm6_KeyDown(int& KeyCode, int Shift);
    void Palette_MouseDown(int palette, float X, float Y);
    void Palette_ButtonClick();
    void rilascia_palette(int tranne = 0);
    void BarraArmature_ButtonClick(int indice);
    void chkSnap_Click();
    void CaricaArmatura();
    bool SalvaArmatura();  // true when the ".arm" was written
    void EliminaTutte(int indice);
    void popup_selezione();
    void imposta_puntatore();
    void evidenzia_selezione();
    void abilita_pulsanti_selezione();
    void mostra_separatori(const std::vector<SeparatorePx>& separatori);
    // What the pointer's move shows on the resisting diagram: its abscissa and, under allowable
    // stresses with the shear diagram, the concrete's shear in the span under it.
    CursoreDiagramma cursore_diagramma() const;
    platform::Toolbar* palette(int i);
    TraveArmature trave_arm_;
    EditorTrave editor_;
    std::unique_ptr<EditorMouse> mouse_;
    bool armatura_pronta_ = false;
    // ImprontaArmature of the bars as the run laid them out or the ".arm" last gave or took.
    std::string impronta_file_;
    bool trascinamento_palette_ = false;
    // ---- end of the reinforcement page (private) ----
    void collega_viste();
    void disegna_diagrammi();
    void disegna_viste_diagrammi(bool con_immagini);
    void ridimensiona_viste();
    std::array<double, 2> dimensioni_diagrammi_{};  // the inner area the diagrams were laid out for [px]
    void disegna_arm5(int vista);
    void distinta_staffe();
    void finestra_grafici(int voce);
    TavolaTrave tavola();
    void settaggio_tavola();
    void invalida_tavola();
    // What a run takes in besides the boxes and grids it reads.
    struct IngressoCalcolo {
        DatiTrave dati;
        StatoOpzioniModulo opzioni;
        std::string acciaio, calcestruzzo, unita;
        std::array<double, 14> psi0{}, psi1{}, psi2{};
        bool operator==(const IngressoCalcolo&) const = default;
    };
    // Reads the boxes, grids and switches back as a run does, then what else the run takes.
    IngressoCalcolo ingresso_corrente();
    void segna_risultati_superati();
    // With a run whose results no longer stand for the input: shows that the calculation must
    // be run again and gives true.
    bool rifiuta_risultati_superati();
    std::optional<IngressoCalcolo> ingresso_calcolo_;  // of the last good run
    bool risultati_superati_ = false;
    // The bars the resisting view on PicArm5 was drawn for.
    std::string impronta_arm5_;
    void aggiorna_calcoli();
    bool comando_disegno(const std::string& parola);
    RisultatiTrave risultati_verifica_;
    bool tavola_pronta_ = false;
    std::array<double, 4> estensioni_tavola_{};  // XMinDis, XMaxDis, YMinDis, YMaxDis of the sheet
    bool diagrammi_pronti_ = false;
    std::string impronta_verifica_;    // the bars the sheet and report were made from ("" none)
    bool armature_cambiate_ = false;   // the sheet went because the bars were edited
    bool relazione_corrente_ = false;  // the report stands for the bars and the run
    bool relazione_superata_ = false;
    bool tieni_tag_ = false;           // the word stays in Tag ("Zoom Precedente" at level 0)
    // The report box's events (trave_con_eventi_relazione.cpp).
    void collega_eventi_relazione();
    void RTBox_Change();
    void RTBox_MouseUp(int Button, int Shift, float X, float Y);

    DatiTrave dati_;
    RisultatiTrave risultati_;
    std::string testo_campate_ = "1";  // box 0 as last accepted
    bool in_cambio_campate_ = false;
    // The beam before a run of span counts typed in box 0, and as the last count of the run left it.
    struct RiservaCampate {
        DatiTrave prima, dopo;
    };
    std::optional<RiservaCampate> riserva_campate_;
    // UniMisGriglia: the unit texts of the headers by page and column.
    std::array<std::array<std::string, 8>, kPagineTrave> UniMisGriglia{};
    // The snapshot of a page for its "Annulla": by grid row, the cells of its value columns.
    struct Istantanea {
        int pagina = -1;
        std::vector<std::vector<std::string>> celle;  // [row][column]
    };
    Istantanea ValoriVecchi;
};

}  // namespace dunor
