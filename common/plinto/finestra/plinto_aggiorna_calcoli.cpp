#include "common/plinto/finestra/plinto_aggiorna_calcoli.h"

#include "common/comandi.h"
#include "common/risultati_modulo.h"
#include "common/stato_modulo.h"
#include "common/report/pagina_relazione.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "common/plinto/finestra/finestra_plinto_tavola.h"
#include "platform/ui/bars.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"
#include "runtime/trap.h"

namespace dunor {

ContestoRelazionePlinto ContestoRelazioneImpostazioniPlinto(int modulo) {
    ContestoRelazionePlinto c;
    static_cast<CorniceRelazione&>(c) = CorniceImpostazioni(modulo);
    c.UMForzaTon = Unita.UMForzaTon;
    return c;
}

EsitoAggiornaCalcoliPlinto AggiornaCalcoliPlinto(platform::RichTextBox& box, const RisultatiPlinto& run,
                                                 const DatiPlinto& d, const StatoArmature& a, int NumFerriDirX,
                                                 ContestoRelazionePlinto c,
                                                 const std::function<void(const RiverificaPlinto&)>& prepara_disegni) {
    EsitoAggiornaCalcoliPlinto e;
    e.Riverifica = RiEseguiPlinto(run, d, a, NumFerriDirX);
    if (!e.Riverifica.Riuscito) {
        Percorsi.FileRelazione.clear();
        e.Relazione.Messaggi.push_back(e.Riverifica.Messaggio);
        return e;
    }
    if (prepara_disegni) prepara_disegni(e.Riverifica);
    c.Dati = &d;
    c.Riverifica = &e.Riverifica;
    c.Armature = &a;
    e.Relazione = CreaFileRTF_Plinto(box, c);
    RelazioneScritta(e.Relazione.Salvata ? e.Relazione.FileRelazione : std::string());
    return e;
}

// ---- the window's command ---------------------------------------------------------------------

namespace {

void pulsante(int i, bool si) {
    if (platform::ToolbarButton* b = PulsanteBarraStrum(i)) {
        b->SetEnabled(si);
        if (!si) b->SetValue(platform::tbrUnpressed);
    }
}
void voce(const char* nome, bool si) {
    if (!Modulo.FinestraPrincipale) return;
    if (auto* m = dynamic_cast<platform::Menu*>(Modulo.FinestraPrincipale->find(nome))) m->SetEnabled(si);
}

}  // namespace

void FinestraPlintoTavola::AggiornaCalcoli() {
    if (!risultati_.Riuscito) return;
    if (RifiutaCalcoloSuperato(*this)) return;
    // The report box and its rulers in their place before the report is written into them (its
    // lines wrap at the box's width); the layout is in the window's pixels.
    rt::run_trapped((Profilo().Modulo < 10 ? "0" : "") + std::to_string(Profilo().Modulo) + "-DR ", [&](int&) {
        const ReportLayout l = report_layout(Width(), client_height_twips() / 15);
        for (const auto& [k, q] : {std::pair<platform::Control*, ReportRect>{&RTBox, l.RTBox}, {&PicTop, l.PicTop},
                                   {&PicLef, l.PicLef}})
            k->set_geometry_twips(q.Left * 15, q.Top * 15, q.Width * 15, q.Height * 15);
    });
    platform::Screen::SetMousePointer(platform::vbHourglass);
    ContestoRelazionePlinto c = ContestoRelazioneImpostazioniPlinto(Profilo().Modulo);
    c.Righello = &PicLef;
    c.CheckSigTer = CheckSigTer.Value() == 1;
    c.CheckFalda = CheckFalda.Value() == 1;
    c.PesoTerrenoAttivo = TXT_Dati[kPlPesoTerreno].Enabled();
    c.PesoSaturoAttivo = TXT_Dati[kPlPesoTerrenoSaturo].Enabled();
    c.ModuloEoAttivo = TXT_Dati[kPlModuloEo].Enabled();
    // The sheet stands for the bars of this re-check only: a failed one leaves none.
    Comandi.TavolaPronta = false;
    EsitoAggiornaCalcoliPlinto e = AggiornaCalcoliPlinto(RTBox, risultati_, dati_, Armature,
                                                         Pagina.Ferri().NumFerriDirX, c,
                                                         [this](const RiverificaPlinto&) { PredisposizioneDisegni(); });
    platform::Screen::SetMousePointer(platform::vbDefault);
    riverifica_ = e.Riverifica;
    const bool relazione = e.Riverifica.Riuscito && e.Relazione.Salvata;
    if (e.Riverifica.Riuscito) AttivaMenuRisultati();
    // The report and the construction drawing stand for these bars only when the report was
    // written and saved: otherwise their buttons stay off and nothing older shows as current.
    pulsante(30, relazione);
    pulsante(31, relazione);
    pulsante(34, relazione);
    voce("MNU_Vista_Relazione", relazione);
    voce("MNU_Vista_Disegni", relazione);
    RTBox.SetBackColor(platform::vbWhite);
    if (!e.Riverifica.Riuscito) {
        RTBox.SetText("");
        platform::MsgBox(e.Riverifica.Messaggio, platform::vbExclamation, Caption());
        return;
    }
    MostraEsitoRelazione(e.Relazione, Caption());
}

}  // namespace dunor
