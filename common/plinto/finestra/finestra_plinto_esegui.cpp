// The run both footing windows share: the input checks, then the footing's run up to the soil
// checks and the design, from the boxes and switches as they stand and the project's
// module options. Each window shows the results of a good run its own way.
#include <filesystem>
#include <string>

#include "common/impostazioni.h"
#include "common/bar_areas/stringhe_ferri.h"
#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "common/plinto/analysis/plinto_analisi.h"
#include "common/plinto/analysis/plinto_input.h"
#include "common/plinto/analysis/plinto_validazione.h"
#include "common/plinto/finestra/finestra_plinto.h"
#include "common/risultati_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "platform/ui/services.h"

namespace dunor {

namespace {

const std::string kNonEseguibile = "Il calcolo non può essere eseguito.";

}  // namespace

OpzioniPlinto FinestraPlinto::OpzioniCalcolo() const {
    OpzioniPlinto o;
    o.Psi1 = Unita.Psi1[2];
    o.Psi2 = Unita.Psi2[2];
    o.CartellaProgramma = Percorsi.PercorsoProgramma;
    if (OpzioniModulo.FiMinPrinc > 0) o.FiMinPrinc = static_cast<int>(DiametroMinimoDelProgramma(OpzioniModulo.FiMinPrinc));
    if (OpzioniModulo.FiMinStaf > 0) o.FiMinStaf = static_cast<int>(DiametroMinimoDelProgramma(OpzioniModulo.FiMinStaf));
    if (OpzioniModulo.AncorUncino > 0) o.AncorUncino = OpzioniModulo.AncorUncino;
    return o;
}

bool FinestraPlinto::CalcolaPlinto() {
    // Nothing of an earlier run stays current, whatever stops this one.
    InizioCalcolo();
    risultati_ = RisultatiPlinto{};

    // The run reads the boxes and switches as they stand.
    interruttori_dai_controlli();
    for (int i = 0; i < kNumCampiPlinto; ++i) dati_.TestoDati[i] = TXT_Dati[i].Text();
    AcquisisciParametriPlinto(dati_);

    const EsitoVerificaPlinto vuoti =
        ControllaCampiVuotiPlinto(dati_, [this](int i) { return TXT_Dati[i].Enabled(); });
    if (!vuoti.ok) {
        if (TXT_Dati[vuoti.casella].usable()) TXT_Dati[vuoti.casella].SetFocus();
        platform::MsgBox(vuoti.messaggi.front(), platform::vbExclamation, Caption());
        return false;
    }
    platform::Screen::SetMousePointer(platform::vbHourglass);
    const EsitoVerificaPlinto valori = ControllaDatiPlinto(
        dati_, [this](int i) { return TXT_Dati[i].usable(); }, Unita.ACapo.empty() ? "\r\n" : Unita.ACapo);
    if (!valori.ok) {
        for (const std::string& m : valori.messaggi) platform::MsgBox(m, platform::vbExclamation, Caption());
        if (valori.casella >= 0 && TXT_Dati[valori.casella].usable()) TXT_Dati[valori.casella].SetFocus();
        platform::Screen::SetMousePointer(platform::vbDefault);
        return false;
    }

    // The program's settings as they stand now, and the project's own module options.
    ImpostazioniDelCalcolo();
    materiali_al_programma();
    const MaterialiCalcolo m = CalcolaMateriali(Materiali);
    RisultatiPlinto r = AnalisiPlinto(dati_, m, OpzioniCalcolo());
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (!r.Riuscito) {
        // A run the soil cannot bear speaks with the program's title and no icon; a value the
        // run refuses as the input checks do.
        if (r.Messaggio.starts_with(kNonEseguibile))
            platform::MsgBox(r.Messaggio, platform::vbOKOnly, "Dunor");
        else
            platform::MsgBox(r.Messaggio, platform::vbExclamation, Caption());
        return false;
    }
    // The design's height and step warnings: the run goes on. A design that could not be made
    // (bars or spacings the footing cannot hold) stops the run with its message after them and
    // leaves no result: no bars, no screen of numbers that were never designed.
    for (const std::string& a : r.Progetto.Avvisi) platform::MsgBox(a, platform::vbOKOnly, "Dunor");
    if (!r.Progetto.Riuscito) {
        platform::MsgBox(r.Progetto.Messaggio, platform::vbExclamation, Caption());
        return false;
    }
    risultati_ = std::move(r);
    return true;
}

}  // namespace dunor
