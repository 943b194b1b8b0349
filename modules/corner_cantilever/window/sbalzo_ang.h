#pragma once
// The corner cantilever window "SbalzoAng" (module 3, caption "Sbalzo d'angolo"): three tabs
// ("Dati Elastici", "Sbalzo", "Solaio"), the 27 input boxes, the three "Favorevole" boxes, the
// material lists, the automatic loads with their "..." button to the options, and the sketch on
// the main window's preview. The data live in a plain DatiSbalzoAng record: every edit writes
// into it at once, so the record is always the input in force. What it does as the lateral
// window does is common/finestra_sbalzo.h.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "common/cantilevers/finestra/caselle_sbalzi.h"
#include "common/cantilevers/finestra/tavola_sbalzi.h"
#include "common/cantilevers/finestra/viste_sbalzi.h"
#include "common/finestra_sbalzo.h"
#include "common/risultati_modulo.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_dati.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_file.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_input.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_risultati.h"
#include "common/drawing/finestra_tavola.h"
#include "common/drawing/storia_zoom.h"
#include "modules/corner_cantilever/drawings/sbalzo_ang_anteprima.h"
#include "modules/corner_cantilever/drawings/sbalzo_ang_tavola.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_duplica_elimina.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_editor.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_leggi_ferro.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_predisposizione.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_riesegui.h"
#include "modules/corner_cantilever/report/sbalzo_ang_relazione.h"
#include "modules/corner_cantilever/window/sbalzo_ang_pagina_armatura.h"
#include "platform/ui/bars.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"

namespace dunor {

inline constexpr int kModuloSbalzoAng = 3;
inline constexpr platform::Color kGrigioSbalzoAng = kGrigioSbalzo;

// This window's boxes and rules for the cantilevers' window (common/finestra_sbalzo.h).
struct RegoleSbalzoAng {
    using Misure = MisureAnteprimaSbalzoAng;
    static constexpr int kModulo = kModuloSbalzoAng;
    static constexpr int kNumCampi = kNumCampiSbalzoAng;
    static constexpr int kNessuna = kAnteprimaSbalzoAngNessuna;
    static constexpr const char* kMessaggioFileNonValido = kMessaggioFileSbalzoAngNonValido;
    static constexpr const char* kEtichetta = "03";
    static constexpr const char* kSuggerimentoFavorevole = "selezionare se carico favorevole alle verifiche";
    static constexpr int kCasellaG1 = kSaCaricoPermStrutturale, kCasellaG2 = kSaCaricoPermNonStrutturale;
    static constexpr std::array<int, 10> kCaselleMaterialiAutomatiche = {1, 2, 3, 4, 5, 21, 22, 23, 24, 25};
    static constexpr std::array<int, 3> kUnitaCarichi = {1, 2, 26};
    static constexpr std::array<int, 11> kUnitaTensioni = {3, 4, 5, 6, 7, 8, 21, 22, 23, 24, 25};
    static constexpr CaselleMateriali kCaselleMateriali = {kSaSigmaCAmm, kSaSigmaFeAmm, kSaRck, kSaFcd,
                                                           kSaTauRd,     kSaFctd,       kSaFyk, kSaFyd};
    static constexpr std::array<int, 4> kCaselleTensioni = kCaselleTensioniSbalzoAng;

    static DatiSbalzoAng LeggiCorpo(rt::TextFileReader& f, char sep) { return LeggiCorpoSbalzoAng(f, sep); }
    static void ScriviCorpo(rt::TextFileWriter& f, const DatiSbalzoAng& d) { ScriviCorpoSbalzoAng(f, d); }
    static void ScriviOpzioni(rt::TextFileWriter& f, const StatoOpzioniModulo& o, int t) { ScriviOpzioniSbalzoAng(f, o, t); }
    static void LeggiOpzioni(rt::TextFileReader& f, StatoOpzioniModulo& o, int& t) { LeggiOpzioniSbalzoAng(f, o, t); }
    static std::string TestoCasella(int i, double v, char sep) { return TestoCasellaSbalzoAng(i, v, sep); }
    static double& ValoreCampo(DatiSbalzoAng& d, int i) { return ValoreCampoSbalzoAng(d, i); }
    static bool CasellaCarichi(int i) { return CasellaCarichiSbalzoAng(i); }
    static auto VerificaBaseValori(const DatiSbalzoAng& d) { return VerificaBaseValoriSbalzoAng(d); }
    static int ProssimaCasella(int scheda, int i, const std::function<bool(int)>& usabile) {
        return ProssimaCasellaSbalzoAng(scheda, i, usabile);
    }
    static CarichiSbalzoAng AnalisiCarichi(const DatiSbalzoAng& d, const FinitureScala& f, char sep) {
        return AnalisiCarichiSbalzoAng(d, f, sep);
    }
    static Misure Disegna(platform::Surface& s, const DatiSbalzoAng& d, int casella) {
        return DisegnaAnteprimaSbalzoAng(s, d, casella);
    }
};

class SbalzoAng final : public FinestraSbalzo<SbalzoAng, DatiSbalzoAng, RegoleSbalzoAng>,
                        public ConVisteRisultati,
                        public ConAggiornaValori,
                        public ConSalvaConfigFerri {
public:
    explicit SbalzoAng(platform::MdiForm& principale);

    // The run (window/sbalzo_ang_esegui.cpp): the empty boxes and the values of no sense stop it
    // with their message and the box on show; then the analysis from the boxes, switches and
    // "Favorevole" boxes as they stand and the options of "Dunor.cfg", and the bars laid out
    // into the shared tables. A run that fails says why, keeps no result and leaves the
    // toolbar as it was.
    void Esegui() override;

    // The results of the last good run (Riuscito false when none was laid out, or a new project
    // dropped it), and the frame of the reinforcement pictures its layout set.
    const RisultatiSbalzoAng& Risultati() const {
        static const RisultatiSbalzoAng nessuno;
        return Calcolo.CalcoloEseguito() ? risultati_ : nessuno;
    }
    const TelaioArmatureSbalzoAng& TelaioArmature() const { return telaio_; }

    // "Aggiorna Calcoli" (window/sbalzo_ang_aggiorna_calcoli.cpp): the checks repeated on the
    // bars as they stand with the forces of the run that stands, the result commands enabled,
    // the report's pictures saved and the report of the run's method written and told. True when
    // the report was saved; without a current run it says why and writes nothing.
    bool AggiornaCalcoli();
    // The last re-check (none before one, after a new run or a refused one) and its report.
    const std::optional<RiverificaSbalzoAng>& Riverifica() const { return riverifica_; }
    const RelazioneSbalzoAng& UltimaRelazione() const { return relazione_; }
    // The views a run gives: the reinforcement page, the report and the construction sheet; no
    // diagrams, so their commands stay greyed.
    VisteFinestra VisteDisponibili() const override {
        VisteFinestra v;
        v.Diagrammi = false;
        return v;
    }

    // The construction sheet (window/sbalzo_ang_disegno.cpp): drawn only while it stands for the
    // last re-check and the bars as they are; its recording pass after "Aggiorna Calcoli"; the
    // words "Disegno", "DXF", "Stampa Disegno" and the zoom words for the dispatcher (true when
    // the word was the sheet's, refused with its reason while no sheet stands).
    void Esegui_Dis_e_Dxf() override;
    bool PredisposizioneDisegni();
    bool ComandoTavola(const std::string& parola);
    bool TavolaPronta() const { return stato_tavola_.Pronta(); }
    const TavolaSbalzoAng& UltimaTavola() const { return tavola_; }
    const StoriaZoom& StoriaZoomTavola() const { return zoom_tavola_; }
    // Where the last "Stampa Disegno" went ("" when nothing was printed).
    std::string UltimaStampaTavola;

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

    // The reinforcement page a run opens (window/sbalzo_ang_pagina_armatura.*).
    platform::PictureBox PicArm3{*this, "PicArm3"};
    platform::PictureBox PicArm1{*this, "PicArm1"};
    platform::PictureBox PicArm2{*this, "PicArm2"};
    platform::PictureBox PicArm4{*this, "PicArm4"};
    platform::PictureBox PicArm5{*this, "PicArm5"};
    platform::PictureBox PicArm6{*this, "PicArm6"};
    platform::VScrollBar VScroll5{*this, "VScroll5"};
    platform::VScrollBar VScroll6{*this, "VScroll6"};
    platform::Toolbar BarraArmature{PicArm3, "BarraArmature"};
    platform::ControlArray<platform::PictureBox> Separatore{*this, "Separatore", 0, 3};
    PaginaArmaturaSbalzoAng PaginaArmatura{*this,
                                           {PicArm1, PicArm2, PicArm3, PicArm4, PicArm5, PicArm6, VScroll5, VScroll6,
                                            Separatore, SSTab1, &BarraArmature}};
    // The view words through the cantilevers' shared ones (common/cantilevers/finestra/
    // viste_sbalzi.h): "Chiudi Armatura" also hides the reinforcement page and shows the tabs
    // again, "Mostra Armatura" shows the page of the run that stands. The words it does not
    // answer go to the cantilevers' window.
    void CosaFare() override;
    // The sheet's view without a current sheet: refused, the user told why.
    bool VistaRifiutata(const std::string& parola) override {
        return parola == "Disegno" && stato_tavola_.NonDisponibile(parola, Calcolo, Armature, tavola_finestra_, *this);
    }
    // The snap box of the toolbar strip.
    void chkSnap_Click();
    void txt_snap_KeyPress(int& KeyAscii);

    // ---- editing the bars (window/sbalzo_ang_barra_armature.cpp, sbalzo_ang_editor_mouse.cpp)
    // The lengths and labels of a record, before the painter draws it.
    void AggiornaValori(const std::string& tipo, int indice) override;
    // The body of the ".arm" file.
    void SalvaConfigFerri(rt::TextFileWriter& f) override;
    std::string FileArmatura() const;
    // Button 2: the ".arm" written; the project's own unsaved changes stay unsaved.
    bool SalvaArmatura();
    // Button 1: the ".arm" read back whole or not at all, the views drawn again.
    void CaricaArmatura();
    // The selected bar duplicated or deleted within its group's limits, then only the group
    // whose count changed laid out again and both views drawn; a refusal changes nothing.
    GruppoModificato DuplicaSel();
    GruppoModificato EliminaSel();
    void RiconfiguraFerri(GruppoModificato g);
    // The page's edit words ("Long_…", "Staf_…": the toolbar's buttons, the popups' items) on
    // the selection; false for a word that is not one of them.
    bool ComandoModificaFerri(const std::string& parola);
    void BarraArmature_ButtonClick(int indice);
    // The two editors' events.
    void PicArm5_MouseMove(int Button, int Shift, float X, float Y);
    void PicArm5_MouseDown(int Button, int Shift, float X, float Y);
    void PicArm5_MouseUp(int Button, int Shift, float X, float Y);
    void PicArm5_Click();
    void PicArm5_DblClick();
    void PicArm5_KeyDown(int& KeyCode, int Shift);
    void PicArm6_MouseMove(int Button, int Shift, float X, float Y);
    void PicArm6_MouseDown(int Button, int Shift, float X, float Y);
    void PicArm6_MouseUp(int Button, int Shift, float X, float Y);
    void PicArm6_Click();
    void PicArm6_DblClick();
    void PicArm6_KeyDown(int& KeyCode, int Shift);
    const EditorMouse* MacchinaTrave() const { return editor6_.get(); }
    const EditorMouse* MacchinaSbalzo() const { return editor5_.get(); }

private:
    friend class FinestraSbalzo<SbalzoAng, DatiSbalzoAng, RegoleSbalzoAng>;
    void crea_caselle();
    void disponi_materiali();
    // The boxes and labels for the cantilevers' shared layout (common/cantilevers/finestra/caselle_sbalzi.h).
    CaselleSbalzi caselle_sbalzi();
    MaterialiSbalzi materiali_sbalzi();
    // The corner window keeps no switch of its own beyond the shared ones.
    void interruttori_propri_dai_controlli() {}
    void mostra_interruttori_propri(const DatiSbalzoAng&) {}
    // The text metrics the layout takes: "Pos.0" and a text's width in "Arial" 8.25.
    void misure_testo(TelaioArmatureSbalzoAng& t);
    // What the bar layout reads of the input and the options.
    DatiArmatureSbalzoAng dati_armature() const;

    RisultatiSbalzoAng risultati_;
    TelaioArmatureSbalzoAng telaio_;
    std::optional<RiverificaSbalzoAng> riverifica_;
    RelazioneSbalzoAng relazione_;

    // The sheet stands for the re-check and the bars it was drawn from
    // (common/cantilevers/finestra/tavola_sbalzi.h); InvalidaTavola drops it with its record.
    void InvalidaTavola();
    StatoTavolaSbalzi stato_tavola_;
    TavolaSbalzoAng tavola_;
    StoriaZoom zoom_tavola_;
    TavolaFinestra tavola_finestra_{*this, Picture1, HScroll1, VScroll1, zoom_tavola_, "03"};

    // The editors of a run (window/sbalzo_ang_editor_mouse.cpp).
    void crea_barra_armature();
    void collega_editori();
    void avvia_editori();
    void evidenzia_selezione();
    void abilita_pulsanti_selezione(bool trave);
    void popup_selezione(bool trave);
    void segui_puntatore(EditorMouse& m, platform::PictureBox& pic, float X, float Y);
    void trascina(EditorMouse& m, platform::PictureBox& pic, double scala, int Button, float X, float Y);
    void tasto(EditorMouse& m, platform::PictureBox& pic, double scala, int& KeyCode);
    EditorSbalzoAng stato5_, stato6_;
    std::unique_ptr<EditorMouse> editor5_, editor6_;
};

}  // namespace dunor
