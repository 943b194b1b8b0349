#pragma once
// The steel-elements window "ElemAcc" (module 14): one tab control with the joint ("Disegno
// Nodo", its profile lists), the trusses (" Trave Reticolare": the steel class, "Elabora", the
// preview and the five truss tabs with their boxes) and two tabs without controls. The joint tab
// and the two empty ones cannot be selected: the joint comes from the project data. The data
// live in a plain DatiElemAcc record; every edit writes into it at once.
#include <array>
#include <string>

#include "common/controlli_per_nome.h"
#include "common/finestra_calcolo.h"
#include "common/report/cornice_relazione.h"
#include "modules/steel_elements/analysis/elem_acc_dati.h"
#include "modules/steel_elements/analysis/elem_acc_profili.h"
#include "modules/steel_elements/analysis/traliccio_input.h"
#include "modules/steel_elements/analysis/traliccio_risultati.h"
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
                      public ConSalvaConfigFerri {
public:
    explicit ElemAcc(platform::MdiForm& principale);

    // The calculation-window contract.
    // The report's words ("Mostra Relazione", "Chiudi Relazione"); the joint's command words and
    // run are the joint drawing's: none is answered yet.
    void CosaFare() override;
    void Esegui() override {}
    void Esegui_Dis_e_Dxf() override {}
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

    // Controls.
    platform::TabControl SSTab1{*this, "SSTab1", 4};
    // "Disegno Nodo": the profile lists (cmbPilastro, cmbTraveAnt, cmbTraveDs, cmbTravePost,
    // cmbTraveSn) with their labels, and the joint's "Elabora".
    platform::ControlArray<platform::Label> LB_Profilo{*this, "LB_Profilo"};
    platform::ComboBox cmbPilastro{SSTab1.page(0), "cmbPilastro"};
    platform::ComboBox cmbTraveAnt{SSTab1.page(0), "cmbTraveAnt"};
    platform::ComboBox cmbTraveDs{SSTab1.page(0), "cmbTraveDs"};
    platform::ComboBox cmbTravePost{SSTab1.page(0), "cmbTravePost"};
    platform::ComboBox cmbTraveSn{SSTab1.page(0), "cmbTraveSn"};
    platform::CommandButton cmdCalcolo{SSTab1.page(0), "cmdCalcolo"};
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
    void ScartaRisultatiTraliccio();

    ClasseAcciaioScelta classe_ = ClasseDellIndice(0);
};

}  // namespace dunor
