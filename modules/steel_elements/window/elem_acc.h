#pragma once
// The steel-elements window "ElemAcc" (module 14): one tab control with the joint ("Disegno
// Nodo", its profile lists), the trusses (" Trave Reticolare": the steel class, "Elabora", the
// preview and the five truss tabs with their boxes) and two tabs without controls. The joint tab
// and the two empty ones cannot be selected: the joint comes from the project data. The data
// live in a plain DatiElemAcc record; every edit writes into it at once.
#include <array>
#include <optional>
#include <string>

#include "common/controlli_per_nome.h"
#include "common/drawing/finestra_tavola.h"
#include "common/drawing/storia_zoom.h"
#include "common/risultati_modulo.h"
#include "common/finestra_calcolo.h"
#include "common/report/cornice_relazione.h"
#include "modules/steel_elements/analysis/elem_acc_dati.h"
#include "modules/steel_elements/analysis/elem_acc_profili.h"
#include "modules/steel_elements/analysis/nodo_configurazione.h"
#include "modules/steel_elements/analysis/nodo_profili.h"
#include "modules/steel_elements/analysis/traliccio_input.h"
#include "modules/steel_elements/analysis/traliccio_risultati.h"
#include "modules/steel_elements/drawings/nodo_disegno.h"
#include "modules/steel_elements/drawings/traliccio_anteprima.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"

namespace dunor {

inline constexpr int kModuloElemAcc = 14;
// The preview marks nothing.
inline constexpr int kAnteprimaElemAccNessuna = 0;
// The labels of the truss boxes are LB_Voce and LB_UniMis from this index on (box 0 … 18); the
// class label is LB_Voce(13).
inline constexpr int kVoceCaselleTraliccio = 20;

class ElemAcc final : public FinestraModulo<DatiElemAcc>,
                      public ControlliPerNome,
                      public ConAnteprimaSegnata<kAnteprimaElemAccNessuna>,
                      public ConSalvaConfigFerri,
                      public ConVisteRisultati {
public:
    explicit ElemAcc(platform::MdiForm& principale);

    // The calculation-window contract.
    // The report's words ("Mostra Relazione", "Chiudi Relazione"); the joint's command words and
    // run are the joint drawing's: none is answered yet.
    void CosaFare() override;
    void Esegui() override;
    void Esegui_Dis_e_Dxf() override;
    // The views a result of this window has: the report of a current truss solution, the joint's
    // drawing after a good joint run; no diagrams, no reinforcement.
    VisteFinestra VisteDisponibili() const override;
    // The truss's report is written by its run.
    std::string ComandoRelazione() const override { return "Esegui"; }
    // A report that an edit withdrew is refused as every window refuses a report its data left
    // behind: "Stampa Relazione" stays on and says so, until the next "Elabora".
    bool RelazioneNonAggiornata() override;
    std::string AvvisoRelazioneNonAggiornata() override;
    void Chiudi() override;
    void ScritturaDati(rt::TextFileWriter& f) override;
    void LeggiConfigModulo(rt::TextFileReader& f) override;
    void SalvaConfigFerri(rt::TextFileWriter&) override {}
    void AggiornaUniMis() override;
    void MostraDati() override;
    void DatiIniziali() override;
    using ConAnteprimaSegnata<kAnteprimaElemAccNessuna>::Anteprima;
    // The truss preview of the open kind, marking truss box `casella` (1 …; 0 none).
    void Anteprima(int casella) override;

    // The steel class chosen in cmbAcciaio, with its allowable stresses.
    const ClasseAcciaioScelta& Classe() const { return classe_; }
    // The truss kind of the open tab of SSTab2.
    int TipoAperto() const { return SSTab2.Tab(); }
    // The box the Enter cycle stands on (1 …).
    int CampoCorrente = 1;
    // The preview leaves out the member numbers (a kind chosen since the last solution).
    bool SenzaNumeri = true;
    // The report's base tab position and table counter, set by "Elabora".
    int PosTabRelazione = 0, NumTabella = 0;
    // The previews drawn and the box the last one marked.
    int AnteprimeDisegnate = 0, UltimoSegnato = kAnteprimaElemAccNessuna;
    // The kinds "Elabora" passed to their solver, in order (its check passed).
    std::vector<int> TralicciAccettati;
    // The last solution, while it is current: an edit of a box or a change of kind drops it.
    RisultatiTraliccio Risultati;
    // What the last solution's report did (saved, missing picture, messages).
    EsitoRelazione EsitoRelazioneTraliccio;
    // What the last preview drew; its left support's drawing position.
    MisureAnteprimaTraliccio UltimaAnteprima;
    double XBaseDisegno = 0, YBaseDisegno = 0;

    // The joint (elem_acc_nodo.cpp, elem_acc_comandi.cpp): the "Disposizione" each extension was
    // last given, the enabled controls the rules leave, and the last good run's joint, which the
    // drawing, its DXF and its print are made of (none before a run, none after a change).
    DisposizioniNodo Disposizioni{};
    // The joint's check boxes and options as the project gave them: the rules select on the
    // record what the tab shows, and the file keeps what it held until the user clicks one.
    std::array<int, kNumCaselleNodo> CaselleProgetto{};
    std::array<int, kNumOpzioniNodo> OpzioniProgetto{};
    StatoControlliNodo StatoNodo;
    std::optional<DatiDisegnoNodo> NodoCorrente;
    MisureDisegnoNodo UltimoDisegnoNodo;
    std::string UltimaStampa;
    StoriaZoom& storia_zoom() { return storia_zoom_; }
    platform::CheckBox& ControlloCasella(int casella);        // CasellaNodo
    platform::OptionButton& ControlloOpzione(int opzione);    // kOpz…, or kOpzQuinta + extension
    platform::Control& ControlloDelNodo(int controllo);       // ControlloNodo
    platform::TextBox& TestoDelNodo(int testo);               // TestoNodo
    // The rules applied to the record and the result shown on the tab.
    void AbilitaFrame();
    // A user's click on the joint: what the tab then shows is what the file keeps.
    void NodoDellUtente();
    // The input check of the joint run, its message shown; true when the run may go on.
    bool ControllaDatiNodo(const ProfiliNodo& p);
    void PreparaVistaNodo();
    void CasellaNodo_Click(int casella);
    void OpzioneNodo_Click(int opzione);
    void OpzioneNodo_GotFocus(int opzione);
    void TestoNodo_Change(int testo);
    void Angolo_GotFocus(int estensione);
    void Angolo_KeyPress(int estensione, int& tasto);

    // Controls.
    platform::TabControl SSTab1{*this, "SSTab1", 4};
    // "Disegno Nodo" (elem_acc_nodo.cpp): the column, the union, the longitudinal beam with its
    // left and right extensions, the orthogonal beam with its front and rear ones, and "Elabora".
    // Frames first: their controls sit on them.
    platform::Frame fraPilastro{SSTab1.page(0), "fraPilastro"};
    platform::Frame Frame10{fraPilastro, "Frame10"};
    platform::Frame Frame7{SSTab1.page(0), "Frame7"};
    platform::Frame fraTraLong{SSTab1.page(0), "fraTraLong"};
    platform::Frame fraSin{fraTraLong, "fraSin"};
    platform::Frame Frame8{fraSin, "Frame8"};
    platform::Frame fraDes{fraTraLong, "fraDes"};
    platform::Frame Frame9{fraDes, "Frame9"};
    platform::Frame fraTraOrto{SSTab1.page(0), "fraTraOrto"};
    platform::Frame fraAnt{fraTraOrto, "fraAnt"};
    platform::Frame Frame15{fraAnt, "Frame15"};
    platform::Frame fraPost{fraTraOrto, "fraPost"};
    platform::Frame Frame11{fraPost, "Frame11"};
    platform::CheckBox chkPilastro{fraPilastro, "chkPilastro"};
    platform::ComboBox cmbPilastro{fraPilastro, "cmbPilastro"};
    platform::CheckBox chkPilEstSup{fraPilastro, "chkPilEstSup"};
    platform::CheckBox chkPilEstInf{fraPilastro, "chkPilEstInf"};
    platform::OptionButton opzPilOrienI{Frame10, "opzPilOrienI"};
    platform::OptionButton opzPilOrienH{Frame10, "opzPilOrienH"};
    platform::TextBox txtPilTratto{fraPilastro, "txtPilTratto"};
    platform::OptionButton opzSaldata{Frame7, "opzSaldata"};
    platform::OptionButton opzBullonata{Frame7, "opzBullonata"};
    platform::CheckBox chkTraveLong{fraTraLong, "chkTraveLong"};
    platform::OptionButton opzLongSpez{fraTraLong, "opzLongSpez"};
    platform::OptionButton opzLongContSup{fraTraLong, "opzLongContSup"};
    platform::OptionButton opzLongContInf{fraTraLong, "opzLongContInf"};
    platform::CheckBox chkTraveSn{fraSin, "chkTraveSn"};
    platform::ComboBox cmbTraveSn{fraSin, "cmbTraveSn"};
    platform::TextBox txtAngTraSin{fraSin, "txtAngTraSin"};
    platform::TextBox txtDistTraSin{fraSin, "txtDistTraSin"};
    platform::OptionButton opzSinPasPil{Frame8, "opzSinPasPil"}, opzSinPasOrto{Frame8, "opzSinPasOrto"},
        opzSinRidosPil{Frame8, "opzSinRidosPil"}, opzSinRidosOrto{Frame8, "opzSinRidosOrto"},
        opzSinProsec{Frame8, "opzSinProsec"};
    platform::CheckBox chkTraveDs{fraDes, "chkTraveDs"};
    platform::ComboBox cmbTraveDs{fraDes, "cmbTraveDs"};
    platform::TextBox txtAngTraDes{fraDes, "txtAngTraDes"};
    platform::TextBox txtDistTraDes{fraDes, "txtDistTraDes"};
    platform::OptionButton opzDesPasPil{Frame9, "opzDesPasPil"}, opzDesPasOrto{Frame9, "opzDesPasOrto"},
        opzDesRidosPil{Frame9, "opzDesRidosPil"}, opzDesRidosOrto{Frame9, "opzDesRidosOrto"},
        opzDesProsec{Frame9, "opzDesProsec"};
    // The mirror boxes over the right extension's profile, angle and distance (a continuous beam).
    platform::TextBox txtcmbDes{fraDes, "txtcmbDes"};
    platform::TextBox txtoldAngDes{fraDes, "txtoldAngDes"};
    platform::TextBox txtoldDistDes{fraDes, "txtoldDistDes"};
    platform::CheckBox chkTraveOrto{fraTraOrto, "chkTraveOrto"};
    platform::OptionButton opzOrtoSpez{fraTraOrto, "opzOrtoSpez"};
    platform::OptionButton opzOrtoContSup{fraTraOrto, "opzOrtoContSup"};
    platform::OptionButton opzOrtoContInf{fraTraOrto, "opzOrtoContInf"};
    platform::CheckBox chkTraveAnt{fraAnt, "chkTraveAnt"};
    platform::ComboBox cmbTraveAnt{fraAnt, "cmbTraveAnt"};
    platform::TextBox txtAngTraAnt{fraAnt, "txtAngTraAnt"};
    platform::TextBox txtDistTraAnt{fraAnt, "txtDistTraAnt"};
    platform::OptionButton opzAntPasPil{Frame15, "opzAntPasPil"}, opzAntPasLong{Frame15, "opzAntPasLong"},
        opzAntRidosPil{Frame15, "opzAntRidosPil"}, opzAntRidosLong{Frame15, "opzAntRidosLong"},
        opzAntProsec{Frame15, "opzAntProsec"};
    platform::CheckBox chkTravePost{fraPost, "chkTravePost"};
    platform::ComboBox cmbTravePost{fraPost, "cmbTravePost"};
    platform::TextBox txtAngTraPost{fraPost, "txtAngTraPost"};
    platform::TextBox txtDistTraPost{fraPost, "txtDistTraPost"};
    platform::OptionButton opzPostPasPil{Frame11, "opzPostPasPil"}, opzPostPasLong{Frame11, "opzPostPasLong"},
        opzPostRidosPil{Frame11, "opzPostRidosPil"}, opzPostRidosLong{Frame11, "opzPostRidosLong"},
        opzPostProsec{Frame11, "opzPostProsec"};
    platform::TextBox txtcmbPost{fraPost, "txtcmbPost"};
    platform::TextBox txtoldAngPost{fraPost, "txtoldAngPost"};
    platform::TextBox txtoldDistPost{fraPost, "txtoldDistPost"};
    platform::CommandButton cmdCalcolo{SSTab1.page(0), "cmdCalcolo"};
    // The tab's captions and units.
    platform::ControlArray<platform::Label> LB_Nodo{*this, "LB_Nodo"};
    // " Trave Reticolare". The arrays come after the tab controls their controls sit on, so
    // that they go before them.
    platform::ComboBox cmbAcciaio{SSTab1.page(1), "cmbAcciaio"};
    platform::CommandButton cmdTralic{SSTab1.page(1), "cmdTralic"};
    platform::PictureBox Picture3{SSTab1.page(1), "Picture3"};
    platform::TabControl SSTab2{SSTab1.page(1), "SSTab2", kNumTipiTrave};
    platform::ControlArray<platform::Label> LB_Voce{*this, "LB_Voce"};
    platform::ControlArray<platform::Label> LB_Campate3{*this, "LB_Campate3"};
    platform::ControlArray<platform::TextBox> txt_Shed{*this, "txt_Shed"};
    platform::ControlArray<platform::TextBox> txt_Neville{*this, "txt_Neville"};
    platform::ControlArray<platform::TextBox> txt_Mohnie{*this, "txt_Mohnie"};
    platform::ControlArray<platform::TextBox> txt_Capriata{*this, "txt_Capriata"};
    platform::ControlArray<platform::TextBox> txt_Inglese{*this, "txt_Inglese"};
    platform::ControlArray<platform::Label> LB_UniMis{*this, "LB_UniMis"};
    // What the callers find by name on every calculation window (hidden until a view shows).
    CreaControlliPerNome controlli_per_nome_{*this};
    platform::CommandButton cmdChiudi{*this, "cmdChiudi"};
    platform::CommandButton Command1{*this, "Command1"};

    // The boxes of kind `tipo`, at indices 1 … its count.
    platform::ControlArray<platform::TextBox>& Caselle(int tipo);
    // The profile list k (ProfiloNodo order).
    platform::ComboBox& ListaProfilo(int k);

    // The events a user's action fires (public for the tests).
    void Casella_Change(int tipo, int i);
    void Casella_GotFocus(int tipo, int i);
    void Casella_KeyPress(int tipo, int i, int& k);
    void SSTab2_Click();
    void cmbAcciaio_Click();
    void ListaProfilo_Click(int k);
    // "Elabora" of the truss tab.
    void cmdTralic_Click();

private:
    void Caricamento() override;
    void DopoCaricamento() override;
    void crea_controlli();
    void crea_traliccio();
    void crea_nodo();
    void collega_nodo();
    void collega_vista_nodo();
    // The record's joint shown on the tab (a project read, a new project).
    void MostraNodo();
    // Check boxes, options, enabled states, backgrounds and mirror boxes from the record.
    void ApplicaNodo();
    // The joint's data changed: the last run's joint is no longer theirs.
    void ScartaNodo();
    // The joint's command words; false for a word that is not one of them.
    bool CosaFareNodo(const std::string& parola);
    void ApriDisegnoNodo();
    void invia(const std::string& parola);
    bool applicando_ = false;
    StoriaZoom storia_zoom_;
    // The drawing view's plumbing: set-up, mouse, zoom words, DXF, print.
    TavolaFinestra tavola_{*this, Picture1, HScroll1, VScroll1, storia_zoom_, "14"};
    void collega_eventi();
    // The lists filled from the table and the class list, the items of the record selected.
    void RiempiListeProfili();
    // The report of the current solution into RTBox and "\\Doc"; when saved it is the current
    // report and the results commands are on. schema_salvato: the solution's picture was saved
    // (an older one in "\\Img" is not this solution's).
    void ScriviRelazioneTraliccio(bool schema_salvato);
    // The report box and its rulers in their place, over the tabs.
    void DisponiRelazione();
    // The commands of the main window that a truss has no use for.
    void DisattivaComandiTraliccio();
    // The last solution no longer current: no numbers, results commands off, report dropped.
    // `modifica`: dropped by an edit of the user's, which "Stampa Relazione" then tells.
    void ScartaRisultatiTraliccio(bool modifica = false);
    // The report of the last solution was withdrawn by an edit (and none written since).
    bool relazione_ritirata_ = false;

    ClasseAcciaioScelta classe_ = ClasseDellIndice(0);
};

}  // namespace dunor
