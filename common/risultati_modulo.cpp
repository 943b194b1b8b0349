#include "common/risultati_modulo.h"

#include "common/comandi.h"
#include "common/finestra_calcolo.h"
#include "common/report/stato_relazione.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "platform/ui/form.h"
#include "platform/ui/rich_text_box.h"

namespace dunor {

VisteFinestra VisteDisponibili(const FinestraCalcolo& w) {
    if (const auto* v = dynamic_cast<const ConVisteRisultati*>(&w)) return v->VisteDisponibili();
    return {};
}

void ScartaRelazione() {
    Percorsi.FileRelazione.clear();
    if (FinestraCalcolo* w = Modulo.FormModulo)
        if (auto* box = dynamic_cast<platform::RichTextBox*>(w->find("RTBox"))) box->SetText("");
    // Emptying the box is no edit of the user's to save into a report file.
    Relazione.RelazioneDaRigenerare = false;
    if (platform::MdiForm* p = Modulo.FinestraPrincipale; p && p->Caption().starts_with("Relazione ("))
        p->SetCaption("Dunor");
}

void InizioCalcolo() {
    DisattivaMenuRisultati();
    ScartaRelazione();
}

}  // namespace dunor
