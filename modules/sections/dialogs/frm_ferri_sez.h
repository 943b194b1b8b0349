#pragma once
// The bar layers dialog "Armatura" of the section window: for the upper and the lower layer the
// cover and either a number of bars of up to two diameters or a required steel area, and the
// options of the whole section (a ring of bars along the outline, its rectangle arrangement, the
// check without bars). Every change evaluates its layer at once (ModelloFerriSez); OK takes the
// layers when every bar stands in the concrete, Annulla gives back what the dialog opened on.
// Made with the window and only hidden and shown; its tag says "OK" after OK, "" otherwise.
#include <array>
#include <functional>
#include <string>

#include "modules/sections/dialogs/ferri_sez.h"
#include "platform/ui/ui.h"

namespace dunor::sez {

class FrmFerriSez final : public platform::Form {
public:
    FrmFerriSez();

    // What the dialog opens on, asked at each showing.
    std::function<ValoriFerriSez()> Valori;
    std::function<SezionePerFerri()> Sezione;
    // "Escludi le armature" changed: the window enables "Sezione parzializzata" or not.
    std::function<void(bool escludi)> EscludiCambiato;
    // The area search's question ("Procedere comunque?"): true for Yes.
    std::function<bool(const std::string&)> Domanda;

    ModelloFerriSez& modello() { return modello_; }
    bool Attivato() const { return attivato_; }

    // Public procedures of the dialog.
    void RiempiCombo();
    void AbilitaVoci(bool sup);
    void ValutaFerriSup();
    void ValutaFerriInf();

    platform::TabControl tabFer{*this, "tabFer", 1};
    platform::PictureBox Picture1{tabFer.page(0), "Picture1"};
    platform::PictureBox Picture2{tabFer.page(0), "Picture2"};
    platform::Label Label2{Picture1, "Label2"};
    platform::Label Label3{Picture2, "Label3"};
    platform::OptionButton OpzNumFeSup{Picture1, "OpzNumFeSup"};
    platform::OptionButton OpzAreaFeSup{Picture1, "OpzAreaFeSup"};
    platform::OptionButton OpzNumFeInf{Picture2, "OpzNumFeInf"};
    platform::OptionButton OpzAreaFeInf{Picture2, "OpzAreaFeInf"};
    platform::TextBox txtNumFeSup1{Picture1, "txtNumFeSup1"};
    platform::TextBox txtNumFeSup2{Picture1, "txtNumFeSup2"};
    platform::TextBox txtNumFeInf1{Picture2, "txtNumFeInf1"};
    platform::TextBox txtNumFeInf2{Picture2, "txtNumFeInf2"};
    platform::ComboBox cmbFiSup1{Picture1, "cmbFiSup1"};
    platform::ComboBox cmbFiSup2{Picture1, "cmbFiSup2"};
    platform::ComboBox cmbFiInf1{Picture2, "cmbFiInf1"};
    platform::ComboBox cmbFiInf2{Picture2, "cmbFiInf2"};
    platform::TextBox txtAreaFeSup{Picture1, "txtAreaFeSup"};
    platform::TextBox txtAreaFeInf{Picture2, "txtAreaFeInf"};
    platform::ComboBox cmbFiSupMin{Picture1, "cmbFiSupMin"};
    platform::ComboBox cmbFiInfMin{Picture2, "cmbFiInfMin"};
    platform::CheckBox chkFiUnicoSup{Picture1, "chkFiUnicoSup"};
    platform::CheckBox chkFiUnicoInf{Picture2, "chkFiUnicoInf"};
    platform::TextBox txtCopriFeSup{Picture1, "txtCopriFeSup"};
    platform::TextBox txtCopriFeInf{Picture2, "txtCopriFeInf"};
    platform::Label lbFeSup{Picture1, "lbFeSup"};
    platform::Label lbFeInf{Picture2, "lbFeInf"};
    // Label1(2) "Copriferro sup.:", Label1(5) "Copriferro inf.:"; the others "+", "minimo".
    platform::ControlArray<platform::Label> Label1{*this, "Label1"};
    platform::ControlArray<platform::Label> LB_simb{*this, "LB_simb"};   // the diameter signs
    platform::ControlArray<platform::Label> LB_unita{*this, "LB_unita"};  // "[mm]", "[cm²]", "[cm]"
    platform::CheckBox chkArmRad{*this, "chkArmRad"};
    platform::CheckBox chkOttimizArm{*this, "chkOttimizArm"};
    platform::CheckBox chkEscludiFe{*this, "chkEscludiFe"};
    platform::CommandButton cmdOK{*this, "cmdOK"};
    platform::CommandButton cmdAnnulla{*this, "cmdAnnulla"};

private:
    void crea();
    void collega();
    void Attivazione();
    // The controls from the model's values, no handler evaluating meanwhile.
    void mostra_valori();
    void mostra_testi();
    void disposizione_perimetrale(bool perimetrale);
    void abilita_escludi(bool escludi);
    void valuta(bool sup);
    void annulla();
    bool chiedi(const std::string& testo);

    ModelloFerriSez modello_;
    bool attivato_ = false;
    bool in_mostra_ = false;  // controls being filled from the model
};

}  // namespace dunor::sez
