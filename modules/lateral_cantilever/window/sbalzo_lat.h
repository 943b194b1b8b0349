#pragma once
// The lateral cantilever window "SbalzoLat" (module 4, caption "Sbalzo Laterale"): three tabs
// ("Dati elastici", "Sbalzo", "Solaio adiacente"), the 26 input boxes, "Sbalzo tipo alleggerito",
// the three "Favorevole" boxes, the material lists, the automatic loads with their "..." button
// to the options, the checks before a run and the sketch on the main window's preview. The data
// live in a plain DatiSbalzoLat record: every edit writes into it at once, so the record is
// always the input in force. What it does as the corner window does is common/finestra_sbalzo.h.
#include <array>
#include <memory>
#include <span>
#include <string>

#include "common/cantilevers/finestra/caselle_sbalzi.h"
#include "common/cantilevers/finestra/tavola_sbalzi.h"
#include "common/cantilevers/finestra/viste_sbalzi.h"
#include "common/finestra_sbalzo.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_dati.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_file.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_input.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_analisi.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_aggiorna_valori.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_duplica_elimina.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_editor.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_predisposizione.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_riesegui.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_trascina.h"
#include "modules/lateral_cantilever/report/sbalzo_lat_computo.h"
#include "modules/lateral_cantilever/report/sbalzo_lat_relazione_comune.h"
#include "modules/lateral_cantilever/drawings/sbalzo_lat_anteprima.h"
#include "modules/lateral_cantilever/drawings/sbalzo_lat_tavola.h"
#include "common/drawing/finestra_tavola.h"
#include "common/drawing/storia_zoom.h"
#include "modules/lateral_cantilever/window/sbalzo_lat_pagina_armatura.h"
#include "platform/ui/bars.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"
#include "runtime/text.h"

namespace dunor {

inline constexpr int kModuloSbalzoLat = 4;
inline constexpr platform::Color kGrigioSbalzoLat = kGrigioSbalzo;

// This window's boxes and rules for the cantilevers' window (common/finestra_sbalzo.h).
struct RegoleSbalzoLat {
    using Misure = MisureAnteprimaSbalzoLat;
    static constexpr int kModulo = kModuloSbalzoLat;
    static constexpr int kNumCampi = kNumCampiSbalzoLat;
    static constexpr int kNessuna = kAnteprimaSbalzoLatNessuna;
    static constexpr const char* kMessaggioFileNonValido = kMessaggioFileSbalzoLatNonValido;
    static constexpr const char* kEtichetta = "04";
    static constexpr const char* kSuggerimentoFavorevole = "selezionare solo se carico favorevole alle verifiche";
    static constexpr int kCasellaG1 = kSlCaricoG1, kCasellaG2 = kSlCaricoG2;
    static constexpr std::array<int, 10> kCaselleMaterialiAutomatiche = {1, 2, 3, 4, 5, 19, 20, 21, 22, 23};
    static constexpr std::array<int, 3> kUnitaCarichi = {1, 2, 25};
    static constexpr std::array<int, 11> kUnitaTensioni = {3, 4, 5, 6, 7, 8, 19, 20, 21, 22, 23};
    static constexpr CaselleMateriali kCaselleMateriali = {kSlSigmaCAmm, kSlSigmaFeAmm, kSlRck, kSlFcd,
                                                           kSlTauRd,     kSlFctd,       kSlFyk, kSlFyd};
    static constexpr std::array<int, 4> kCaselleTensioni = kCaselleTensioniSbalzoLat;

    static DatiSbalzoLat LeggiCorpo(rt::TextFileReader& f, char sep) { return LeggiCorpoSbalzoLat(f, sep); }
    static void ScriviCorpo(rt::TextFileWriter& f, const DatiSbalzoLat& d) { ScriviCorpoSbalzoLat(f, d); }
    static void ScriviOpzioni(rt::TextFileWriter& f, const StatoOpzioniModulo& o, int t) { ScriviOpzioniSbalzoLat(f, o, t); }
    static void LeggiOpzioni(rt::TextFileReader& f, StatoOpzioniModulo& o, int& t) { LeggiOpzioniSbalzoLat(f, o, t); }
    static std::string TestoCasella(int i, double v, char sep) { return TestoCasellaSbalzoLat(i, v, sep); }
    static double& ValoreCampo(DatiSbalzoLat& d, int i) { return ValoreCampoSbalzoLat(d, i); }
    static bool CasellaCarichi(int i) { return CasellaCarichiSbalzoLat(i); }
    static auto VerificaBaseValori(const DatiSbalzoLat& d) { return VerificaBaseValoriSbalzoLat(d); }
    static int ProssimaCasella(int scheda, int i, const std::function<bool(int)>& usabile) {
        return ProssimaCasellaSbalzoLat(scheda, i, usabile);
    }
    static CarichiSbalzoLat AnalisiCarichi(const DatiSbalzoLat& d, const FinitureScala& f, char sep) {
        return AnalisiCarichiSbalzoLat(d, f, sep);
    }
    static Misure Disegna(platform::Surface& s, const DatiSbalzoLat& d, int casella) {
        return DisegnaAnteprimaSbalzoLat(s, d, casella);
    }
};

class SbalzoLat final : public FinestraSbalzo<SbalzoLat, DatiSbalzoLat, RegoleSbalzoLat>,
                        public ConAggiornaValori,
                        public ConSalvaConfigFerri {
public:
    explicit SbalzoLat(platform::MdiForm& principale);

    // The painter's update of a row before it draws it (reinforcement/sbalzo_lat_aggiorna_valori.h).
    void AggiornaValori(const std::string& tipo, int indice) override {
        AggiornaValoriSbalzoLat(Armature, rt::trim(tipo), indice);
    }

    // VerificaDati's findings (the question with No as default), then the empty-box stop, then
    // the run; a failed run keeps no result and says why.
    void Esegui() override;
    // "Aggiorna Calcoli": the checks again on the bars as the tables hold them, the result
    // commands, and the bill per metre into the report box (its tables numbered 1 and 2). False,
    // with its message, when the last run does not stand for the input or a check cannot be made.
    bool AggiornaCalcoli();
    const RisultatiSbalzoLat& Risultati() const { return risultati_; }
    const RiverificaSbalzoLat& Riverifica() const { return riverifica_; }
    const ComputoSbalzoLat& Computo() const { return computo_; }
    // The two bar pictures' frames as the last run's layout set them.
    const TelaioArmatureSbalzoLat& TelaioArmature() const { return telaio_; }
    // The report's table counter: each report starts it at 0.
    int NumTabella = 0;
    // The report of the run's method on the re-check's results, saved and made the current one,
    // its messages shown; what it did.
    EsitoRelazione ScriviRelazione();
    // The report box and its two rulers laid out on the window as it is now.
    void DisponiRelazione();
    const EsitoRelazione& UltimaRelazione() const { return relazione_; }

    // The construction sheet (sbalzo_lat_disegno.cpp): drawn only while it stands for the last
    // re-check and the bars as they are; its recording pass after "Aggiorna Calcoli"; the words
    // "Disegno", "DXF", "Stampa Disegno" and the zoom words for the window's dispatcher (true
    // when the word was the sheet's, refused with its reason while no sheet stands).
    void Esegui_Dis_e_Dxf() override;
    bool PredisposizioneDisegni();
    bool ComandoTavola(const std::string& parola);
    bool TavolaPronta() const { return stato_tavola_.Pronta(); }
    const TavolaSbalzoLat& UltimaTavola() const { return tavola_; }
    // Where the last "Stampa Disegno" went ("" when nothing was printed).
    std::string UltimaStampaTavola;
    // The bar dialogs this window does not open: "Long_Modifica" and "Staf_Modifica" change nothing.
    void Invoca_frmFerriLong(int) {}
    void Invoca_frmFerriStaf(int) {}

    // The type's click: the record, then the automatic loads again.
    void chkTipoSol_Click();
    // The automatic loads again after a change of the type, once the window is loaded.
    void RicalcolaCarichi();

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
    CreaControlliPerNome controlli_per_nome_{*this};

    // The reinforcement page a run opens (window/sbalzo_lat_pagina_armatura.*).
    platform::PictureBox PicArm3{*this, "PicArm3"};
    platform::PictureBox PicArm1{*this, "PicArm1"};
    platform::PictureBox PicArm2{*this, "PicArm2"};
    platform::PictureBox PicArm4{*this, "PicArm4"};
    platform::PictureBox PicArm5{*this, "PicArm5"};
    platform::PictureBox PicArm6{*this, "PicArm6"};
    platform::VScrollBar VScroll5{*this, "VScroll5"};
    platform::VScrollBar VScroll6{*this, "VScroll6"};
    platform::Toolbar BarraArmature{PicArm3, "BarraArmature"};
    // The snap box sits in the strip, past the toolbar's last button.
    platform::CheckBox chkSnap{PicArm3, "chkSnap"};
    platform::TextBox txt_snap{PicArm3, "txt_snap"};
    platform::ControlArray<platform::PictureBox> Separatore{*this, "Separatore", 0, 3};
    PaginaArmaturaSbalzoLat PaginaArmatura{
        *this,
        {{nullptr, &PicArm1, &PicArm2, &PicArm3, &PicArm4, &PicArm5, &PicArm6}, &VScroll5, &VScroll6, &Separatore,
         &BarraArmature},
        SSTab1};
    // The command words (window/sbalzo_lat_comandi.cpp), tried in the table's order; the tag is
    // empty afterwards whatever the word. "Chiudi Armatura" also hides the reinforcement page and
    // shows the tabs again; "Mostra Armatura" shows only the page of a run that stands.
    void CosaFare() override;
    // The sheet's view without a current sheet: refused, the user told why.
    bool VistaRifiutata(const std::string& parola) override {
        return parola == "Disegno" && stato_tavola_.NonDisponibile(parola, Calcolo, Armature, tavola_finestra_, *this);
    }
    struct ComandoSbalzoLat {
        const char* parola;
        void (SbalzoLat::*azione)(const std::string& parola);
    };
    static std::span<const ComandoSbalzoLat> TabellaComandi();

    // The reinforcement toolbar (window/sbalzo_lat_barra_armature.cpp): a click with the
    // selection as it stands, then the marks on the selected item.
    void BarraArmature_ButtonClick(int indice);
    // The project's ".arm" file: the body the main window's save writes after its two lines;
    // the save of button 2 (the project's own unsaved changes stay unsaved); the load of button
    // 1 (the checks and the bill of the earlier bars dropped until "Aggiorna Calcoli").
    void SalvaConfigFerri(rt::TextFileWriter& f) override;
    bool SalvaArmatura();
    void CaricaArmatura();
    std::string FileArmatura() const;
    // The counts of the groups the tables hold (joist top, bottom, strip).
    const ConteggiFerriSbalzoLat& Conteggi() const { return conteggi_; }

    // The two bar editors (window/sbalzo_lat_editor_mouse.cpp): `travetto` the joist picture
    // PicArm6, else the cantilever picture PicArm5; events in the picture's units.
    EditorMouse* editor(bool travetto);
    void PicArm_MouseMove(bool travetto, int Button, float X, float Y);
    void PicArm_MouseDown(bool travetto, int Button);
    void PicArm_MouseUp(bool travetto, int Button);
    void PicArm_DblClick(bool travetto);
    void PicArm_KeyDown(bool travetto, int& KeyCode);
    // The joist's section where the pointer last lay on the joist picture, worked out again on
    // the bars as they are now (after an edit, a deletion, a load) and drawn.
    void SezioneAlCursore();

private:
    friend class FinestraSbalzo<SbalzoLat, DatiSbalzoLat, RegoleSbalzoLat>;
    // The shared load, then the report box's text in Verdana 10.
    void Caricamento() override {
        FinestraSbalzo::Caricamento();
        RTBox.SetSelFontName("Verdana");
        RTBox.SetSelFontSize(10);
    }
    void crea_caselle();
    void disponi_materiali();
    // The boxes and labels for the cantilevers' shared layout (common/cantilevers/finestra/caselle_sbalzi.h).
    CaselleSbalzi caselle_sbalzi();
    MaterialiSbalzi materiali_sbalzi();
    void interruttori_propri_dai_controlli() { dati_.SbalzoAlleggerito = spunta(chkTipoSol); }
    void mostra_interruttori_propri(const DatiSbalzoLat& letti) { spunta(chkTipoSol, letti.SbalzoAlleggerito); }
    // VerificaDati: its findings shown in turn; whether the run may go on.
    bool verifica_dati();
    // The run's bars laid out into the shared tables, with the pictures' text measured at 8.25.
    void disponi_armature();

    void crea_barra_armature();
    // What each command word does (window/sbalzo_lat_comandi.cpp).
    void parola_nuovo(const std::string&);
    void parola_tavola(const std::string&);
    void parola_dxf(const std::string&);
    // The view words, as the corner window answers them (common/cantilevers/finestra/viste_sbalzi.h).
    void parola_vista(const std::string&);
    void parola_modifica(const std::string&);
    void parola_elimina_duplica(const std::string&);
    void parola_ferri(const std::string&);
    void avvia_editori();
    VistaTrascinaSbalzoLat vista_trascina(bool travetto) const;
    void collega_editori();
    // The toolbar's buttons for the item picked.
    void abilita_pulsanti_selezione();
    // The main window's bar or block menu on a right-button release, fitted to the item.
    void menu_selezione();
    // The squares on the selected bar's vertices or block's corners, on the picture it lies on.
    void SegnaSelezione();

    RisultatiSbalzoLat risultati_;
    ConteggiFerriSbalzoLat conteggi_;
    EditorSbalzoLat editor5_, editor6_;
    std::unique_ptr<EditorMouse> mouse5_, mouse6_;
    TelaioArmatureSbalzoLat telaio_;
    RiverificaSbalzoLat riverifica_;
    ComputoSbalzoLat computo_;
    EsitoRelazione relazione_;

    // The sheet stands for the re-check and the bars it was drawn from
    // (common/cantilevers/finestra/tavola_sbalzi.h); InvalidaTavola drops it with its record.
    void InvalidaTavola();
    StatoTavolaSbalzi stato_tavola_;
    TavolaSbalzoLat tavola_;
    StoriaZoom zoom_tavola_;
    TavolaFinestra tavola_finestra_{*this, Picture1, HScroll1, VScroll1, zoom_tavola_, "04"};
};

}  // namespace dunor
