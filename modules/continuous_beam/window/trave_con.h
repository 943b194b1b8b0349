#pragma once
// The continuous-beam window "Trave Continua": the parameter boxes on the first tab, the six
// input grids (spans, supports, load counts, distributed loads, forces, couples) on the others,
// and the preview on the main window. The data live in a plain DatiTrave record; the boxes and
// grids are its working copy, read back before every run.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/materials/materiali.h"
#include "common/controlli_per_nome.h"
#include "common/finestra_calcolo.h"
#include "common/stato_opzioni.h"
#include "modules/continuous_beam/analysis/trave_con_dati.h"
#include "modules/continuous_beam/analysis/trave_con_risultati.h"
#include "modules/continuous_beam/analysis/trave_con_validazione.h"
#include "modules/continuous_beam/drawings/trave_con_anteprima.h"
#include "modules/continuous_beam/window/pagina_armatura.h"
#include "modules/continuous_beam/window/viste_risultati.h"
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

class TraveCon final : public FinestraModulo<DatiTrave>,
                       public ControlliPerNome,
                       public ConOpzioneMetodo,
                       public ConOpzioneTensioni,
                       public ConOpzioneCarichi,
                       public ConAnalisiCarichi,
                       public ConAnteprimaSegnata<-1>,
                       public ConAggiornaValori,
                       public ConSalvaConfigFerri {
public:
    explicit TraveCon(platform::MdiForm& principale);

    // The calculation-window contract.
    void CosaFare() override;
    // The diagrams of results that no longer stand for the input, the sheet before its re-check or
    // after the bars were edited: refused, the user told why.
    bool VistaRifiutata(const std::string& parola) override;
    // By the window's own comparison of the input with the run's (RisultatiCorrenti).
    bool CalcoloSuperato() override { return risultati_.Riuscito && !RisultatiCorrenti(); }
    void Esegui() override;
    std::string DatiNonAmmessi() const override { return AcciaioModuloNonAmmesso(dati_.Fyk, dati_.MetodoCalcolo); }
    void ScritturaDati(rt::TextFileWriter& f) override;
    void AggiornaUniMis() override;
    void Esegui_Dis_e_Dxf() override { viste_.Esegui_Dis_e_Dxf(); }
    // Bars edited since they were laid out by the run, loaded from or saved to the ".arm":
    // "Salvare le modifiche all'armatura?" (Sì saves as the editor's own button does), before
    // every close and before a new run (Esegui), which lays the bars out again.
    bool ChiediSalvataggioFinestra() override { return armatura_.ChiediSalvataggio(); }
    bool RelazioneNonAggiornata() override;
    void LetturaDati(rt::TextFileReader& f) override;
    void MostraDati() override;
    void DatiIniziali() override;
    void OpzioneMetodo() override;
    void OpzioneTensioni() override;
    void OpzioneCarichi() override;
    void AnalisiCarichi(const std::string& argomento) override;
    using ConAnteprimaSegnata<-1>::Anteprima;
    // The preview, marking what the current cell of grid page `pagina` describes (-1: nothing).
    void Anteprima(int pagina) override;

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
    // The report's rulers are shown with the report.
    CreaControlliPerNome controlli_per_nome_{*this};

    // ---- The reinforcement page's controls (worked by PaginaArmatura) ----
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
    // The diagram views' pictures, shown by "Mostra Diagrammi" (worked by VisteRisultati).
    platform::PictureBox Pic1{*this, "Pic1"};
    platform::PictureBox Pic2{*this, "Pic2"};
    platform::PictureBox Pic3{*this, "Pic3"};
    platform::PictureBox picMom{*this, "picMom"};
    platform::PictureBox picTag{*this, "picTag"};

    // The two pages the window owns; their controls above stay the window's.
    PaginaArmatura& Armatura() { return armatura_; }
    VisteRisultati& Viste() { return viste_; }
    void AggiornaValori(const std::string& tipo, int indice) override { armatura_.AggiornaValori(tipo, indice); }
    void SalvaConfigFerri(rt::TextFileWriter& f) override { armatura_.SalvaConfigFerri(f); }
    // Whether the last good run stands for the input as a run would take it now: every box,
    // grid, switch, material list and module option, and the units. The first time it does
    // not, its views, sheet and report are taken away or marked (once for all the ways the
    // input can change), and until the next run each of them says the calculation must be run
    // again.
    bool RisultatiCorrenti();
    std::string AvvisoRelazioneNonAggiornata() override;
    // The report view's word: kRisultatiSuperati once the input moved on from the run.
    std::string AvvisoRelazioneSuperata() override;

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
    // The supports a new span brings named as the ones before them, when those are lettered by place.
    void NomiNuoviAppoggi(int campate_prima);
    void AttivaCombo();
    void Combo1_Click();
    void Combo2_Click();
    bool tieni_casella(int i) const;
    void scrivi_casella_materiale(int i, const std::string& testo);
    void scrivi_valori_acciaio();
    void mostra_resistenza_acciaio();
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
    void cmb_Codice_KeyPress(int& KeyAscii);
    void abilita_schede_carichi();
    std::string frase_aiuto(int p, int r, int c);
    std::string descrizione_codice(int voce) const;
    void scrivi_codice_favorevole(int p);
    void scelta_codice_favorevole();
    bool mostra_cella_ = false;  // the list and the check box are being set from their cell
    std::string codice_digitato_;  // the digits of a code typed in the current cell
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

    // The wiring of the two pages (trave_con_pagine.cpp).
    ControlliArmatura controlli_armatura();
    ControlliViste controlli_viste();
    CalcoloCorrente calcolo_corrente();
    void collega_pagine();
    void nascondi_controlli();
    void svuota_armatura();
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
    // The report box's events (trave_con_eventi_relazione.cpp).
    void collega_eventi_relazione();
    void RTBox_Change();
    void RTBox_MouseUp(int Button, int Shift, float X, float Y);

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

    // The pages, after the controls and records they work on.
    PaginaArmatura armatura_{*this, dati_, risultati_, controlli_armatura()};
    VisteRisultati viste_{*this, dati_, risultati_, armatura_, controlli_viste(), calcolo_corrente()};
};

}  // namespace dunor
