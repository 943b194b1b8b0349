// The run command (cmdElabora): the boxes as they stand, the empty-box stop, the values the run
// refuses, then the run from the project's module options and the materials of
// the boxes; the buckling warnings of a run that goes on, the member that cannot be designed.
#include <filesystem>
#include <string>

#include "common/clessidra.h"
#include "common/bar_areas/stringhe_ferri.h"
#include "common/finestra_calcolo.h"
#include "common/comandi.h"
#include "common/impostazioni.h"
#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "modules/thin_vault/window/volta.h"
#include "platform/ui/services.h"

namespace dunor {

namespace {

int Diametro(double opzione, int predefinito) { return opzione > 0 ? static_cast<int>(opzione) : predefinito; }

}  // namespace

void Volta4f::Esegui() {
    // Nothing of an earlier run stays current, whatever stops this one.
    TavolaCorrente = nullptr;
    tavola_registrata_ = false;
    risultati_ = RisultatiVolta{};
    relazione_ = EsitoRelazione{};
    tavola_ = TavolaVolta{};
    InizioCalcolo();
    for (int i = 0; i < kNumCampiVolta; ++i) dati_.TestoDati[static_cast<std::size_t>(i)] = TXT_Dati[i].Text();
    auto rifiuta = [this](const RifiutoVolta& r) {
        platform::Screen::SetMousePointer(platform::vbDefault);
        platform::Beep();
        platform::MsgBox(r.Messaggio, platform::vbExclamation, Caption());
        if (TXT_Dati[r.Casella].usable()) TXT_Dati[r.Casella].SetFocus();
    };
    if (const auto vuota = ControllaCampiVuoti(dati_)) {
        if (TXT_Dati[vuota->Casella].usable()) TXT_Dati[vuota->Casella].SetFocus();
        platform::MsgBox(vuota->Messaggio, platform::vbExclamation, Caption());
        return;
    }
    LeggiDatiMaschera(dati_);
    const Clessidra clessidra;
    if (const auto rif = ControllaDatiVolta(dati_)) {
        rifiuta(*rif);
        return;
    }

    // The program's settings as they stand now, and the project's own module options.
    ImpostazioniDelCalcolo();
    Materiali.Rck = dati_.Rck;
    Materiali.CoeffOmog = dati_.CoeffOmogeneizzazione;
    Materiali.SigmaCAmm = dati_.SigmaCAmm;
    Materiali.SigmaFeAmm = dati_.SigmaFeAmm;
    Materiali.TauC0 = dati_.TauC0;
    Materiali.TauC1 = dati_.TauC1;
    Materiali.TauTorsione = dati_.TauTorsione;
    const MaterialiCalcolo m = CalcolaMateriali(Materiali);
    OpzioniVolta o;
    o.FiMinPrinc = Diametro(DiametroMinimoDelProgramma(OpzioniModulo.FiMinPrinc), o.FiMinPrinc);
    o.FiMinPar = Diametro(DiametroMinimoDelProgramma(OpzioniModulo.FiMinPar), o.FiMinPar);
    o.FiMinRipart = Diametro(DiametroMinimoDelProgramma(OpzioniModulo.FiMinRipart), o.FiMinRipart);
    o.FiMinStaf = Diametro(DiametroMinimoDelProgramma(OpzioniModulo.FiMinStaf), o.FiMinStaf);
    if (OpzioniModulo.PassoMinStaf > 0) o.PassoMinStaf = OpzioniModulo.PassoMinStaf;
    // The grade's diameters (the list's first while the program has no grade).
    const int voce = Materiali.Fyk == 0 ? 0 : VoceAcciaioVolta(Materiali.Fyk);
    if (voce >= 0) o.NumDiametri = kAcciaiVolta[static_cast<std::size_t>(voce)].num_diametri;

    RisultatiVolta r = AnalizzaVolta(dati_, m, o);
    opzioni_ = o;
    platform::Screen::SetMousePointer(platform::vbDefault);
    // The buckling checks only warn: the run goes on.
    for (const std::string& a : r.Avvisi) {
        platform::Beep();
        platform::MsgBox(a, platform::vbExclamation, Caption());
    }
    if (!r.Riuscito) {
        platform::MsgBox(r.Messaggio, platform::vbExclamation, Caption());
        return;
    }
    risultati_ = std::move(r);
    TavolaCorrente = [this] { DisegnaTavola(); };
    ScriviRelazione();
    AttivaMenuRisultati();
}

}  // namespace dunor
