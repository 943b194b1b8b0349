#pragma once
// The input side of a footing window on one column, which the spread footing and the pile cap
// share: four tabs ("Dati Elastici", "Dati Geometrici", "Dati Terreno", "Carichi"), the fifty
// input boxes, the soil, water-table, drainage, offset and exclusion switches, the material
// lists, the seventeen "Favorevole" boxes, the project body and options, and the sketch on the
// main window's preview. The data live in a plain DatiPlinto record: every edit writes into it
// at once, so the record is always the input in force, and the weights of boxes 48 and 49 come
// from GeometriaPlinto on that record. What tells the modules apart is their ProfiloPlinto; the
// run, the result screens and the commands are each module's own.
#include <string>

#include "common/materials/materiali.h"
#include "common/blocco_materiali.h"
#include "common/controlli_per_nome.h"
#include "common/finestra_calcolo.h"
#include "common/plinto/analysis/plinto_dati.h"
#include "common/plinto/analysis/plinto_input.h"
#include "common/plinto/analysis/plinto_calcolo.h"
#include "common/plinto/analysis/plinto_profilo.h"
#include "common/plinto/analysis/plinto_risultati.h"
#include "common/plinto/drawings/plinto_anteprima.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/tab_control.h"

namespace dunor {

// A switched-off input: disabled (or locked) and painted light grey.
inline constexpr platform::Color kGrigioPlinto = 14737632;

class FinestraPlinto : public FinestraModulo<DatiPlinto>,
                       public ControlliPerNome,
                       public ConOpzioneMetodo,
                       public ConOpzioneTensioni,
                       public ConAnteprimaSegnata<kAnteprimaPlintoNessuna> {
public:
    const ProfiloPlinto& Profilo() const { return profilo_; }

    // The calculation-window contract's input side.
    void ScritturaDati(rt::TextFileWriter& f) override;
    std::string DatiNonAmmessi() const override { return AcciaioModuloNonAmmesso(dati_.Fyk, dati_.MetodoCalcolo); }
    void AggiornaUniMis() override;
    void MostraDati() override;
    void DatiIniziali() override;
    void OpzioneMetodo() override;
    void OpzioneTensioni() override;
    using ConAnteprimaSegnata<kAnteprimaPlintoNessuna>::Anteprima;
    // The sketch, marking the quantity of box `casella` in light red.
    void Anteprima(int casella) override;

    // The measures of the last sketch drawn (empty while the preview is off).
    const MisureAnteprimaPlinto& UltimaAnteprima() const { return ultima_anteprima_; }
    int AnteprimeDisegnate = 0;

    // Recomputes the allowable stresses and design strengths from Rck (automatic stresses).
    void AggiornaMateriali();
    // Enables and disables the soil inputs for the switches.
    void AbilitaTerreno();
    // Fills the material lists (emptied first) and selects the entries of Fyk and Rck.
    void AttivaCombo();

    // The results of the last run (Riuscito false before one, and after a run that stopped).
    const RisultatiPlinto& risultati() const { return risultati_; }

    // Tabs and frames.
    platform::TabControl SSTab1{*this, "SSTab1", 4};
    platform::Frame frm_cls{SSTab1.page(0), "frm_cls"};
    platform::Frame frm_fer{SSTab1.page(0), "frm_fer"};
    platform::ComboBox Combo1{frm_fer, "Combo1"};
    platform::ComboBox Combo2{frm_cls, "Combo2"};
    platform::Label LB_Acciaio{frm_fer, "LB_Acciaio"};
    platform::Label LB_Cls{frm_cls, "LB_Cls"};
    platform::Frame frmPlinto{SSTab1.page(1), "frmPlinto"};
    platform::Frame frmSottoplinto{SSTab1.page(1), "frmSottoplinto"};
    platform::Frame frmPilastro{SSTab1.page(1), "frmPilastro"};
    platform::CheckBox ChkCordolo{frmPilastro, "ChkCordolo"};
    platform::Frame frmEccentricita{SSTab1.page(1), "frmEccentricita"};
    platform::Frame frmEccX{frmEccentricita, "frmEccX"};
    platform::Frame frmEccY{frmEccentricita, "frmEccY"};
    platform::OptionButton OpEccSinL{frmEccX, "OpEccSinL"};
    platform::OptionButton OpEccDesL{frmEccX, "OpEccDesL"};
    platform::CheckBox ChkSporEccX{frmEccX, "ChkSporEccX"};
    platform::OptionButton OpEccAlto{frmEccY, "OpEccAlto"};
    platform::OptionButton OpEccBasso{frmEccY, "OpEccBasso"};
    platform::CheckBox ChkSporEccY{frmEccY, "ChkSporEccY"};
    platform::Frame frmTerreno{SSTab1.page(2), "frmTerreno"};
    platform::CheckBox CheckFalda{frmTerreno, "CheckFalda"};
    platform::CheckBox CheckSigTer{frmTerreno, "CheckSigTer"};
    platform::Frame frmCondizioni{SSTab1.page(2), "frmCondizioni"};
    platform::OptionButton OpDren{frmCondizioni, "OpDren"};
    platform::OptionButton OpNonDren{frmCondizioni, "OpNonDren"};
    platform::Label LB_TipoTerreno{SSTab1.page(2), "LB_TipoTerreno"};
    platform::ComboBox ComboBox1{SSTab1.page(2), "ComboBox1"};
    platform::ControlArray<platform::Frame> frmCarichi{*this, "frmCarichi"};
    // The "Favorevole" boxes, indexed by FavorevolePlinto (chkFavFv_g … chkFavMy_g2).
    platform::ControlArray<platform::CheckBox> chkFav{*this, "chkFav"};
    // The boxes, their labels and unit labels.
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
    void TXT_Dati_LostFocus(int i);
    void Combo1_Click();
    void Combo2_Click();
    void ComboBox1_Click();
    void OpDren_Click();
    void OpNonDren_Click();
    void CheckFalda_Click();
    void CheckSigTer_Click();
    void OpEcc_Click();
    void Esclusioni_Click();
    void chkFav_Click(int k);

protected:
    FinestraPlinto(platform::MdiForm& principale, const ProfiloPlinto& profilo);

    void Caricamento() override;
    void DopoCaricamento() override;
    // The switches and "Favorevole" boxes as the controls stand, into the record.
    void interruttori_dai_controlli();
    // The record's materials made the program's working ones.
    void materiali_al_programma();
    // The run of "Esegui" up to the design (finestra_plinto_esegui.cpp): the earlier result
    // forgotten, the boxes checked, the module's options block read, the footing run; each
    // refusal and warning told the user. True, with the results in `risultati_`, for a run whose
    // design was made; else `risultati_` stays empty.
    bool CalcolaPlinto();
    // The run's options from the program's settings and the module's options.
    OpzioniPlinto OpzioniCalcolo() const;
    RisultatiPlinto risultati_;

private:
    void crea_controlli();
    void crea_caselle();
    void collega_eventi();
    void disponi_materiali();
    void abilita(int i, bool si);
    void abilita(platform::Control& c, bool si);
    // Writes a box the window fills itself; its change takes it into the record.
    void scrivi_casella(int i, const std::string& testo);
    void scrivi_valore(int i, double v);
    // Boxes 48 and 49 from the record's geometry.
    void aggiorna_pesi();
    // Box 20 and the offset controls for the values typed.
    void abilita_dipendenti();
    // The shared materials block over this window's lists, boxes and record.
    BloccoMaterialiProgramma<DatiPlinto> blocco_materiali();

    ProfiloPlinto profilo_;
    MisureAnteprimaPlinto ultima_anteprima_;
    bool in_pesi_ = false;
};

}  // namespace dunor
