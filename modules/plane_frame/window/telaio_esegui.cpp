// The run command: every page and box read, the automatic self weights shown, the input checks
// with their messages, then the analysis on its own copy of the frame, with the project's
// module options. A refused or failed run leaves no result.
#include <filesystem>
#include <string>

#include "common/impostazioni.h"
#include "common/bar_areas/stringhe_ferri.h"
#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "common/risultati_modulo.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_unita.h"
#include "modules/plane_frame/analysis/telaio_analisi.h"
#include "modules/plane_frame/analysis/telaio_carichi.h"
#include "modules/plane_frame/window/telaio.h"
#include "platform/ui/services.h"

namespace dunor {

namespace {

std::string acapo() { return Unita.ACapo.empty() ? "\r\n" : Unita.ACapo; }

}  // namespace

void TelPia::carichi_automatici(double peso_specifico) {
    dati_.ModoCarichi = Metodo.ModoCarichi == 1 ? 1 : 0;
    if (dati_.ModoCarichi != 1 || celle_[3].empty()) return;
    leggi_pagina(3);
    AcquisisciGriglia(3, celle_[3], dati_);
    if (!CarichiAutomaticiTravi(dati_, peso_specifico, OpzioniModulo.Muratura, OpzioniModulo.IncMuratura)) return;
    RiempiGriglia(3, dati_, celle_[3]);
    mostra_pagina(3);
}

void TelPia::OpzioneCarichi() {
    carichi_automatici(Materiali.PesoSpecCls);
    Anteprima(pagina_segnata_);
}

void TelPia::AnalisiCarichi(const std::string& argomento) {
    if (argomento == "1") OpzioneCarichi();
}

void TelPia::mostra_rilievo(const RilievoTelaio& r) {
    if (r.Scheda >= 0 && SSTab1.Tab() != r.Scheda) SSTab1.SetTab(r.Scheda);
    if (r.Casella < 0) {
        platform::Beep();
        platform::MsgBox(r.Messaggio, platform::vbExclamation, Caption());
        return;
    }
    platform::TextBox& b = TXT_Dati[r.Casella];
    // A box the method hides is shown in the other method's face while the message stands.
    const bool nascosta = !b.Visible();
    if (nascosta) disponi_metodo(dati_.MetodoCalcolo != 1);
    if (b.usable()) b.SetFocus();
    if (!r.CampoVuoto) platform::Beep();
    platform::MsgBox(r.Messaggio, platform::vbExclamation, Caption());
    if (nascosta) disponi_metodo(dati_.MetodoCalcolo == 1);
}

void TelPia::Esegui() {
    // Nothing of an earlier run stays current, whatever stops this one.
    risultati_ = RisultatiTelaio{};
    ultima_relazione_ = EsitoRelazione{};
    ScartaRelazione();
    scarta_tavola();
    RicordaCalcolo();
    AcquisisciTutto();
    // The boxes as they stand; a count keeps the text of the frame laid out (a count left below
    // its minimum while typed holds the minimum there).
    for (int i = 0; i < kNumCampiTelaio; ++i)
        if (i != kTpNumPilastri && i != kTpNumImpalcati) dati_.TestoDati[static_cast<std::size_t>(i)] = TXT_Dati[i].Text();
    const int np = dati_.NumPilastri, ni = dati_.NumImpalcati;
    LeggiDatiMaschera(dati_);
    // The counts are the frame's as laid out: a count still being typed has not re-laid it yet.
    dati_.NumPilastri = np;
    dati_.NumImpalcati = ni;
    dati_.NumCampate = np - 1;
    dati_.MetodoCalcolo = Metodo.MetodoCalcolo == 1 ? 1 : 0;
    if (np < kMinPilastriTelaio || ni < kMinImpalcatiTelaio) {
        platform::MsgBox("Telaio non definito: controllare il numero di pilastri e di impalcati.",
                         platform::vbExclamation, Caption());
        return;
    }

    // The program's settings as they stand now, and the project's own module options.
    ImpostazioniDelCalcolo();
    materiali_al_programma();
    const MaterialiCalcolo m = CalcolaMateriali(Materiali);
    carichi_automatici(m.PesoSpecCls);

    if (const auto f = VerificaDatiTelaio(dati_, acapo())) {
        mostra_rilievo(*f);
        return;
    }
    platform::Screen::SetMousePointer(platform::vbHourglass);
    const std::vector<RilievoTelaio> limiti = VerificaLimitiTelaio(dati_, acapo());
    for (const RilievoTelaio& l : limiti) mostra_rilievo(l);
    if (!limiti.empty()) {
        platform::Screen::SetMousePointer(platform::vbDefault);
        return;
    }
    OpzioniTelaio o;
    o.Psi.Psi0 = Unita.Psi0;
    o.Psi.Psi1 = Unita.Psi1;
    o.Psi.Psi2 = Unita.Psi2;
    o.Muratura = OpzioniModulo.Muratura;
    o.IncMuratura = OpzioniModulo.IncMuratura;
    // The module's diameters and spacing, a value never set keeping the design's own.
    if (OpzioniModulo.FiMinPrinc > 0) o.Progetto.FiMinPrinc = DiametroMinimoDelProgramma(OpzioniModulo.FiMinPrinc);
    if (OpzioniModulo.FiMinStaf > 0) o.Progetto.FiMinStaf = DiametroMinimoDelProgramma(OpzioniModulo.FiMinStaf);
    if (OpzioniModulo.FiMinPar > 0) o.Progetto.FiMinPar = DiametroMinimoDelProgramma(OpzioniModulo.FiMinPar);
    if (OpzioniModulo.PassoMinStaf > 0) o.Progetto.PassoMinStaf = OpzioniModulo.PassoMinStaf;
    o.ACapo = acapo();
    RisultatiTelaio r = AnalizzaTelaio(dati_, m, o);
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (!r.Riuscito) {
        platform::MsgBox(r.Messaggio, platform::vbExclamation, Caption());
        return;
    }
    for (const std::string& a : r.Progetto.Avvisi) platform::MsgBox(a, platform::vbExclamation, Caption());
    risultati_ = std::move(r);
    prepara_tavola();
    scrivi_relazione(m);
    platform::MsgBox(kMessaggioProgettoTelaio, platform::vbInformation, Caption());
}

}  // namespace dunor
