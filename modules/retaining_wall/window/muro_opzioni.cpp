// The handlers of the wall window's lists, check boxes, option buttons and buttons: code,
// seismic degree, passive thrust, exposure, drainage, water table, spur, shelves, foundation
// friction, the seismic dialog and the restore buttons of the coefficient grids.
#include <string>

#include "common/comandi.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "dialogs/sismica/dati_sismici.h"
#include "modules/retaining_wall/analysis/muro_griglie.h"
#include "modules/retaining_wall/analysis/muro_input.h"
#include "modules/retaining_wall/window/muro.h"
#include "platform/ui/form.h"
#include "platform/ui/services.h"
#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

// A choice the user made once the window is loaded: the project has changes to save.
void Modificato() {
    if (Modulo.FormCaricato) Modulo.DatiModificati = true;
}

}  // namespace

void Muro::cmbNorma_Click() {
    Modificato();
    const int v = cmbNorma.ListIndex();
    if (v < 0) return;
    dati_.Normativa = v;
    const bool ntc = v == 1;
    frmSismaDM.SetVisible(!ntc);
    frmSismaNTC.SetVisible(ntc);
    // Under "D.M. 1996" the static partial coefficients are not usable.
    SSTab1.SetTabEnabled(kSchedaCoeffStatici, ntc);
    // The method follows the code: the main window's option sets MetodoCalcolo and calls
    // OpzioneMetodo, which selects this same entry again.
    if (platform::MdiForm* p = Modulo.FinestraPrincipale) {
        auto* opzione = dynamic_cast<platform::OptionButton*>(p->find(ntc ? "OpzSL" : "OpzTA"));
        if (opzione && !opzione->Value()) {
            opzione->SetValue(true);
            return;
        }
    }
    if (Metodo.MetodoCalcolo != v) {
        Metodo.MetodoCalcolo = v;
        OpzioneMetodo();
    }
}

void Muro::cmbGradoSism_Click() {
    Modificato();
    const int v = cmbGradoSism.ListIndex();
    if (v < 0) return;
    dati_.IndiceGradoSism = v;
    AggiornaDerivatiMuro(dati_);
    LB_S.SetCaption("S = " + rt::number_text(dati_.GradoSismicita));
}

void Muro::cmbSpintaPassiva_Click() {
    Modificato();
    const int v = cmbSpintaPassiva.ListIndex();
    if (v < 0) return;
    dati_.IndiceSpintaPassiva = v;
    dati_.QuotaSpintaPassiva = 0.05 * (v + 1);
}

void Muro::cmbCondAmbientali_Click() {
    Modificato();
    dati_.IndiceCondAmbientali = cmbCondAmbientali.ListIndex();
    AggiornaDerivatiMuro(dati_);
}

void Muro::cmbCondizDrenate_Click() {
    Modificato();
    const int v = cmbCondizDrenate.ListIndex();
    if (v < 0) return;
    dati_.CondizDrenate = v;
    dati_.Drenato = v == 0;
}

void Muro::chkSpintaPassiva_Click() {
    Modificato();
    dati_.SpintaPassiva = chkSpintaPassiva.Value() == platform::vbChecked ? 1 : 0;
    abilita(cmbSpintaPassiva, dati_.SpintaPassiva == 1);
    if (Modulo.FormCaricato) Disabilita_Tasti();
}

void Muro::CheckFalda_Click() {
    Modificato();
    dati_.Falda = CheckFalda.Value() == platform::vbChecked ? 1 : 0;
    abilita(kMuroProfonditaFalda, dati_.Falda == 1);
    if (Modulo.FormCaricato) {
        DatiModificati = true;
        Disabilita_Tasti();
        Anteprima(0);
    }
}

void Muro::chkSperone_Click() {
    Modificato();
    dati_.Sperone = chkSperone.Value() == platform::vbChecked ? 1 : 0;
    const bool si = dati_.Sperone == 1 && !EMuroGravita(dati_);
    for (int i : {15, 16, 45, 30}) abilita(i, si);
    abilita(kMuroAltezzaFondMonte, !si);
    if (Modulo.FormCaricato) {
        DatiModificati = true;
        Disabilita_Tasti();
        Anteprima(0);
    }
}

void Muro::chkMensolaAereaIn_Click() {
    Modificato();
    dati_.MensolaAereaIn = chkMensolaAereaIn.Value() == platform::vbChecked ? 1 : 0;
    for (int i = 46; i <= 49; ++i) abilita(i, dati_.MensolaAereaIn == 1);
    if (Modulo.FormCaricato) {
        DatiModificati = true;
        Disabilita_Tasti();
        Anteprima(0);
    }
}

void Muro::chkMensolaAereaEs_Click() {
    Modificato();
    dati_.MensolaAereaEs = chkMensolaAereaEs.Value() == platform::vbChecked ? 1 : 0;
    for (int i = 50; i <= 53; ++i) abilita(i, dati_.MensolaAereaEs == 1);
    if (Modulo.FormCaricato) {
        DatiModificati = true;
        Disabilita_Tasti();
        Anteprima(0);
    }
}

// The friction angle of the founding layer as box 20 proposes it: whole for a cast foundation,
// two thirds for a precast one.
void Muro::opt_AttritoMuro_Click(int i) {
    Modificato();
    dati_.TipoFondazione = i == 0 ? 0 : 1;
    // Selecting the option while the project loads leaves box 20 as read.
    if (!Modulo.FormCaricato) return;
    AggiornaStratoFondazione(dati_);
    const int s = dati_.StratoFondazione;
    if (s < 1 || s >= static_cast<int>(dati_.Strati.size())) return;
    const double phi = dati_.Strati[s].AngoloAttrito;
    scrivi_casella(kMuroAttritoFondazione, rt::format_number(i == 0 ? phi : phi * 2 / 3, "0.0000"));
}

void Muro::cmdAttrito_Click() {
    AggiornaStratoFondazione(dati_);
    const int s = dati_.StratoFondazione;
    if (s < 1 || s >= static_cast<int>(dati_.Strati.size())) return;
    scrivi_casella(kMuroAttritoFondazione, rt::format_number(dati_.Strati[s].AngoloAttrito * 2 / 3, "0.0000"));
}

void Muro::cmdDatiSism_Click() {
    platform::Screen::SetMousePointer(platform::vbHourglass);
    SetTag(dati_.TipoMuro);
    // The dialog restores itself from the site values in force.
    ValoriSismici = dati_.ValoriSismici;
    const bool ok = ApriDatiSismici(dati_.TipoMuro);
    SetTag("");
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (!ok) return;  // "Annulla": nothing changes
    dati_.ValoriSismici = ValoriSismici;
    ImpostaBetaM(dati_);
    CoefficientiDaSito(dati_, dati_.ValoriSismici);
    // The boxes show four decimals and hold what is in force (their change reads them back,
    // the vertical boxes follow as halves).
    const double kh_muro = dati_.KhMuro, kh_sito = dati_.KhSito;
    scrivi_casella(kMuroKhMuro, rt::format_number(kh_muro, "0.0000"));
    scrivi_casella(kMuroKhSito, rt::format_number(kh_sito, "0.0000"));
    DatiModificati = true;
    Modulo.DatiModificati = true;
    Disabilita_Tasti();
}

void Muro::cmd_default_stat_Click() {
    RipristinaCoeff(dati_.CoeffStatici, CoeffStaticiDefault());
    riempi_coeff(false);
}

void Muro::cmd_default_sism_Click() {
    RipristinaCoeff(dati_.CoeffSismici, CoeffSismiciDefault());
    riempi_coeff(true);
}

}  // namespace dunor
