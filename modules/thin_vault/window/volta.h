#pragma once
// The thin-vault window "Volta4f" (module 18, "Volta Sottile"): three tabs, "Dati Elastici" (the
// frame "Tensioni ammissibili" with Rck, the five allowable stresses and the steel list, the frame
// "Materiali" with the homogenisation coefficient), "Dati Geometrici" (the frames "Volta" with the
// two spans and the rise, "Pilastri" with the column height) and "Carichi" (the uniform load and
// the wind pressure); the two elevations sketched on the main window's preview with the element of
// the current box in light red; the command words of the drawing view. The data live in a plain
// DatiVolta record that every edit writes at once.
#include <functional>
#include <string>

#include "common/controlli_per_nome.h"
#include "common/drawing/finestra_tavola.h"
#include "common/drawing/storia_zoom.h"
#include "common/finestra_calcolo.h"
#include "common/report/cornice_relazione.h"
#include "common/risultati_modulo.h"
#include "modules/thin_vault/analysis/volta_analisi.h"
#include "modules/thin_vault/analysis/volta_dati.h"
#include "modules/thin_vault/analysis/volta_input.h"
#include "modules/thin_vault/drawings/volta_anteprima.h"
#include "modules/thin_vault/drawings/volta_tavola.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"

namespace dunor {

inline constexpr int kModuloVolta = 18;
// Boxes disabled by the automatic stresses are painted light grey (224, 224, 224).
inline constexpr platform::Color kGrigioVolta = 14737632;
// What choosing the limit-state method tells the user: the vault is verified by allowable stresses.
inline constexpr const char* kMetodoSLNonDisponibile = "Metodo agli S.L.U. non disponibile.";

// The sheet's origin [pixels of the drawing picture]: the spans [cm] shift it so that the plan and
// the elevations sit in the picture, the halves in single precision.
struct OrigineTavolaVolta {
    float x = 0, y = 0;
};
OrigineTavolaVolta OrigineDellaTavolaVolta(double larghezza, double altezza, double LuceX, double LuceY);

class Volta4f final : public FinestraModulo<DatiVolta>,
                      public ControlliPerNome,
                      public ConOpzioneMetodo,
                      public ConOpzioneTensioni,
                      public ConOpzioneCarichi,
                      public ConAnalisiCarichi,
                      public ConAnteprimaSegnata<-1>,
                      public ConVisteRisultati {
public:
    explicit Volta4f(platform::MdiForm& principale);

    // The calculation-window contract.
    void CosaFare() override;
    // The sheet's view without a current sheet: refused, the user told why.
    bool VistaRifiutata(const std::string& parola) override {
        return parola == "Disegno" && !tavola_disponibile();
    }
    void Esegui() override;
    void ScritturaDati(rt::TextFileWriter& f) override;
    void AggiornaUniMis() override;
    void Esegui_Dis_e_Dxf() override;
    void MostraDati() override;
    void DatiIniziali() override;
    void OpzioneMetodo() override;
    void OpzioneTensioni() override;
    void OpzioneCarichi() override {}
    void AnalisiCarichi(const std::string&) override {}
    using ConAnteprimaSegnata<-1>::Anteprima;
    // The sketch, marking the element of box `casella` (7 … 12; another: nothing).
    void Anteprima(int casella) override;

    // The vault has no diagrams and no bar editor: its report and its sheet.
    VisteFinestra VisteDisponibili() const override { return {false, false, true, true}; }
    // The report is written by the run itself (the vault has no "Aggiorna Calcoli").
    std::string ComandoRelazione() const override { return "Esegui"; }
    std::string AvvisoRelazioneAssente() override {
        return "La relazione non \xC3\xA8 ancora disponibile: avviare il calcolo con \"Esegui\".";
    }

    // Fills the steel list (emptied first) and selects the entry of the program's Fyk (the first,
    // B450C, while no grade was chosen), none for a Fyk of no entry; the box keeps its stress.
    void AttivaCombo();

    // The construction sheet of the last run that stood, drawn through the drawing primitives
    // (the vault's drawings, which the run sets); empty while none stands: "Disegno", "DXF" and
    // "Stampa Disegno" then refuse with the program's message.
    std::function<void()> TavolaCorrente;
    // The screen pass of that sheet into the display list (the run calls it once the sheet is
    // set); false, with no sheet shown, when none stands or the pass failed.
    bool PredisposizioneDisegni();
    // Tag := parola, then CosaFare.
    void Invia(const std::string& parola);
    // The drawing view laid out and shown, with the sheet's origin of the spans.
    void ImpostaAreaDisegno();
    // The measures of the last sketch drawn (empty while the preview is off).
    const MisureAnteprimaVolta& UltimaAnteprima() const { return ultima_anteprima_; }
    const StoriaZoom& Zoom() const { return zoom_; }
    // Where the last printout of the sheet went (empty: none).
    const std::string& UltimaStampa() const { return ultima_stampa_; }
    // The results of the last run that stood; Riuscito false while none stands.
    const RisultatiVolta& Risultati() const { return risultati_; }
    // Where the last pass of the sheet put its parts.
    const TavolaVolta& UltimaTavola() const { return tavola_; }
    // The report of the last run that stood (Salvata false while none stands or it was not saved).
    const EsitoRelazione& UltimaRelazione() const { return relazione_; }
    // The report box and its rulers where the report layout puts them.
    void DisponiRelazione();

    // Tabs, frames, list.
    platform::TabControl SSTab1{*this, "SSTab1", 3};
    platform::Frame frmTensioni{SSTab1.page(0), "frmTensioni"};
    platform::Frame frmMateriali{SSTab1.page(0), "frmMateriali"};
    platform::Frame frmVolta{SSTab1.page(1), "frmVolta"};
    platform::Frame frmPilastri{SSTab1.page(1), "frmPilastri"};
    platform::Frame frmCarichiVert{SSTab1.page(2), "frmCarichiVert"};
    platform::Frame frmCarichiOriz{SSTab1.page(2), "frmCarichiOriz"};
    platform::ComboBox Combo1{frmTensioni, "Combo1"};
    // The boxes, their captions (LB_Voce 0 … 12, 13 the steel list's) and unit labels.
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
    void Form_Resize();

private:
    void Caricamento() override;
    void DopoCaricamento() override;
    void crea_controlli();
    void crea_caselle();
    void collega_eventi();
    void TensioniAutomatiche();
    bool tavola_disponibile();
    void esporta_dxf();
    void stampa_tavola();
    // The report of the run just made, into the box and its file; the program's current report
    // only when saved. Its messages (save failure, failed checks) are shown.
    void ScriviRelazione();

    MisureAnteprimaVolta ultima_anteprima_;
    StoriaZoom zoom_;
    std::string ultima_stampa_;
    bool tavola_registrata_ = false;
    RisultatiVolta risultati_;
    OpzioniVolta opzioni_;  // the options of the run that stood (the sheet's mesh diameter)
    EsitoRelazione relazione_;
    TavolaVolta tavola_;
    // The sheet of the run that stood, drawn at the set-up's origin (TavolaCorrente).
    void DisegnaTavola();
    TavolaFinestra tavola_finestra_{*this, Picture1, HScroll1, VScroll1, zoom_, "18"};
};

}  // namespace dunor
