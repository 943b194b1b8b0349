#pragma once
// The options dialog Opzioni: the general page (units, working folder, report header, limit-state
// factors, laws and strains) or the options page of the open module, one at a time, chosen by
// PaginaOpzioni when the dialog is made. It is modal and made afresh for every opening:
//
//     Modulo.PaginaOpzioni = "GenStatiLimite";
//     FormOpzioni().SetCaption("Opzioni Generali");   // made and laid out here
//     FormOpzioni().ApriConfig();
//     MostraOpzioni();                                 // modal; destroyed once closed
//     if (Modulo.OpzioniAnnullate) { Modulo.OpzioniAnnullate = false; ... }
//
// The controls edit a copy of the settings or of the open project's options; OK commits it (the
// project's options, and the settings' block for new projects, the units of the open window, the
// material constants; options changed are an edit of the project), "Annulla" and the close box
// leave memory and "Dunor.cfg" as they were.
#include <array>
#include <map>
#include <memory>
#include <string>

#include "app/options/pagine_modulo.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/folder_lists.h"
#include "platform/ui/form.h"
#include "platform/ui/tab_control.h"

namespace dunor {

// What the general page edits, as the dialog found it in memory.
struct ImpostazioniGenerali {
    std::string SistemaUniMis, PercorsoLavori, Intestazione, Committente;
    int StampaIntest = 0, StampaCoordVer = 0, InserisciDominio = 0, ModificaValori = 0;
    int OpzAmbiente = 0, OpzLegameCls = 0, OpzLegameAcciaio = 0, OpzZonaSismica = 0;
    std::string Aggressivita;
    double WLim1 = 0, WLim2 = 0;
};

class Opzioni final : public platform::Form {
public:
    // Lays the dialog out for Modulo.PaginaOpzioni and IndiceModulo.
    Opzioni();
    ~Opzioni() override;

    // Fills the controls of the page to be shown; a module page shows the open project's own
    // options (a new project's are those of the settings' block).
    void ApriConfig();
    // The defaults of the limit-state coefficients, for the elastic-perfectly plastic law the
    // restore selects; shown in the boxes and committed by OK.
    void RipristinaDati();
    // The masonry boxes of the module page from its check boxes.
    void GestioneCHK();

    bool pagina_generale() const { return generale_; }
    // OK or "Annulla" has closed it: the next opening makes a new dialog.
    bool chiusa() const { return chiusa_; }

private:
    void crea_pagina_generale();
    void riga_fattore(platform::Container& dove, int indice, const char* simbolo, const char* descrizione,
                      const char* unita, double y, bool due_righe = false);
    void scrivi_fattori(const std::array<double, 12>& valori);
    void regola_stampa_intest();
    void regola_legame_acciaio(int indice);
    void regola_zona(int indice);
    void regola_modifica_valori();
    void regola_ambiente();
    void uscita_fattore(int indice);
    void stati_iniziali();
    void OK();
    bool OK_generale();
    bool OK_modulo();
    void chiudi(bool annullata);

    bool generale_ = false;
    bool chiusa_ = false;
    ImpostazioniGenerali v_;
    OpzioniPagina pagina_;
    // The box texts as the dialog wrote them: a box whose text is the same at OK was not edited
    // and leaves its coefficient as it was, unrounded.
    std::array<std::string, 12> testi_mostrati_;
    // The defaults the restore computed, committed at OK (the boxes show them rounded).
    bool ripristinati_ = false;

    platform::TabControl TabGen{*this, "TabGen", 5};
    // Tab 0
    platform::Frame fraUnita{TabGen.page(0), "fraUnita"};
    platform::OptionButton OpzioneST{fraUnita, "OpzioneST"};
    platform::Label lblST{fraUnita, "lblST"};
    platform::OptionButton OpzioneSI{fraUnita, "OpzioneSI"};
    platform::Label lblSI{fraUnita, "lblSI"};
    // Tab 1: the folder chooser fills Text1.
    platform::Label lblDir1{TabGen.page(1), "lblDir1"};
    platform::DirList Dir1{TabGen.page(1), "Dir1"};
    platform::Label lblText1{TabGen.page(1), "lblText1"};
    platform::TextBox Text1{TabGen.page(1), "Text1"};
    // Tab 2
    platform::Label lblIntestazione{TabGen.page(2), "lblIntestazione"};
    platform::TextBox TXT_Intestazione{TabGen.page(2), "TXT_Intestazione"};
    platform::Label lblCantiere{TabGen.page(2), "lblCantiere"};
    platform::TextBox TXT_Cantiere{TabGen.page(2), "TXT_Cantiere"};
    platform::CheckBox chkStampaIntest{TabGen.page(2), "chkStampaIntest"};
    platform::Frame fraSezioni{TabGen.page(2), "fraSezioni"};
    platform::CheckBox chkInsertDominio{fraSezioni, "chkInsertDominio"};
    platform::CheckBox chkStampaCoordVer{fraSezioni, "chkStampaCoordVer"};
    // Tab 3
    platform::Frame fraFattori{TabGen.page(3), "fraFattori"};
    platform::Frame fraTensioni{TabGen.page(3), "fraTensioni"};
    platform::Frame fraFessure{TabGen.page(3), "fraFessure"};
    platform::Label lblAggres{fraFessure, "lblAggres"};
    platform::ComboBox cmbAggres{fraFessure, "cmbAggres"};
    // Tab 4
    platform::Frame fraLegameCls{TabGen.page(4), "fraLegameCls"};
    platform::ControlArray<platform::OptionButton> op_LegameCls{fraLegameCls, "op_LegameCls", 0, 2};
    platform::Frame fraLegameAcc{TabGen.page(4), "fraLegameAcc"};
    platform::ControlArray<platform::OptionButton> op_LegameAcc{fraLegameAcc, "op_LegameAcc", 0, 1};
    platform::Frame fraZona{fraLegameAcc, "fraZona"};
    platform::ControlArray<platform::OptionButton> op_StruInZona4{fraZona, "op_StruInZona4", 0, 1};
    platform::Frame fraAllCls{TabGen.page(4), "fraAllCls"};
    platform::Frame fraAllAcc{TabGen.page(4), "fraAllAcc"};
    // The twelve limit-state boxes sit in the frames above; their labels beside them.
    platform::ControlArray<platform::TextBox> txtFattori{*this, "txtFattori"};
    platform::ControlArray<platform::Label> lblSimbolo{*this, "lblSimbolo"};
    platform::ControlArray<platform::Label> lblFattori{*this, "lblFattori"};
    platform::ControlArray<platform::Label> lblUnita{*this, "lblUnita"};
    // Below the pages.
    platform::CheckBox chkModificaValori{*this, "chkModificaValori"};
    platform::CommandButton cmd_Ripristina{*this, "cmd_Ripristina"};
    platform::Label Lab_Avviso{*this, "Lab_Avviso"};
    platform::CommandButton cmd_OK{*this, "cmd_OK"};
    platform::CommandButton cmd_Annulla{*this, "cmd_Annulla"};
    // The module pages, SSTab1(i).
    std::map<int, std::unique_ptr<PaginaModulo>> pagine_;
};

// The dialog of the current opening, made (and laid out for PaginaOpzioni) by the first call;
// once it has closed, the next call makes a new one.
Opzioni& FormOpzioni();
// A dialog has been made and has not closed yet.
bool OpzioniAperte();
// Shows the dialog modally; once it has closed it is destroyed.
void MostraOpzioni();
// Restores the limit-state defaults: with the dialog open on its general page, into the dialog
// (committed by OK); otherwise at once in memory, for the current steel law.
void RipristinaDati();
// The masonry boxes of the open module's page, when the dialog is open.
void GestioneCHK();
// Has the open calculation window relabel its units.
void AttivaUniMis();

}  // namespace dunor
