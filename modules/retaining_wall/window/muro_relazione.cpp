// The wall window's reports: which one is written when, and what the window keeps of it.
#include "common/risultati_modulo.h"
#include "modules/retaining_wall/window/muro_relazione.h"

#include <cmath>

#include "common/materials/materiali.h"
#include "common/report/pagina_relazione.h"
#include "common/report/stato_relazione.h"
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/tabella_moduli.h"
#include "modules/retaining_wall/analysis/muro_analisi.h"
#include "modules/retaining_wall/reinforcement/riesegui_calcoli.h"
#include "modules/retaining_wall/report/relazione_ta.h"
#include "modules/retaining_wall/report/relazione_verifiche_ca.h"
#include "modules/retaining_wall/window/muro.h"
#include "platform/ui/bars.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"
#include "runtime/trap.h"

namespace dunor {

bool RelazioneDopo(OccasioneRelazioneMuro occasione, const DatiMuro& d) {
    switch (occasione) {
        case OccasioneRelazioneMuro::VerificaPendio: return EMuroGravita(d);
        case OccasioneRelazioneMuro::AggiornaCalcoli: return true;
    }
    return false;
}

ContestoRelazioneMuro ContestoRelazioneMuroCorrente(const DatiMuro& d, const RisultatiMuro& r,
                                                    const MaterialiCalcolo& m) {
    ContestoRelazioneMuro c;
    static_cast<CorniceRelazione&>(c) = CorniceImpostazioni(kModuloMuro);
    c.Dati = &d;
    c.Risultati = &r;
    c.MaterialiProgetto = m;
    c.PercorsoProgramma = Percorsi.PercorsoProgramma;
    return c;
}

EsitoRelazione RelazioneStatiLimiteMuro(platform::RichTextBox& box, const ContestoRelazioneMuro& c) {
    return CreaFileRTF_SL(box, c);
}

EsitoRelazione RelazioneTensioniAmmissibiliMuro(platform::RichTextBox& box, const ContestoRelazioneMuro& c) {
    return CreaFileRTF_TA(box, c);
}

EsitoRelazione RelazioneMetodoMuro(platform::RichTextBox& box, const ContestoRelazioneMuro& c) {
    const EsitoRelazione e = c.Dati && c.Dati->MetodoCalcolo == 1 ? RelazioneStatiLimiteMuro(box, c)
                                                                    : RelazioneTensioniAmmissibiliMuro(box, c);
    RelazioneScritta(e.Salvata ? e.FileRelazione : std::string());
    Relazione.FontMatematico = e.Font.Matematico.empty() ? Relazione.FontMatematico : e.Font.Matematico;
    return e;
}

namespace {

// The diameter of a distribution text ("1+1ø10/20 cm" → "10"); none for an empty or a malformed
// one (the re-check refused those before any report).
std::string diametro_ripartitori(const std::string& testo) {
    Ripartitori r;
    return LeggiRipartitori(testo, "", r) ? std::string() : r.Diametro;
}

// "Mostra Relazione", item and button 30, on only while a saved report stands.
void vista_relazione(bool si) {
    if (Modulo.FinestraPrincipale)
        if (auto* m = dynamic_cast<platform::Menu*>(Modulo.FinestraPrincipale->find("MNU_Vista_Relazione"))) m->SetEnabled(si);
    if (platform::ToolbarButton* b = PulsanteBarraStrum(30)) b->SetEnabled(si);
}

}  // namespace

FerriTabelleMuro FerriTabelleMuroCorrenti(const Muro& w, const RisultatiMuro& r) {
    FerriTabelleMuro f;
    f.Armature = &Armature;
    f.FerriAttesa = Metodo.FerriAttesa;
    const ConteggiRipartitoriMuro& n = w.Armatura.RipartitoriContati;
    f.Inferiori = {n.Inf, diametro_ripartitori(r.TestoRipartitori1)};
    f.Superiori = {n.Sup, diametro_ripartitori(r.TestoRipartitori2)};
    f.Fondazione = {n.Fond, diametro_ripartitori(r.TestoRipartitoriFond)};
    f.Dente = {n.Dente, diametro_ripartitori(r.TestoRipartitoriDente)};
    // The shelves take the upper stem's bars.
    f.Mensola = {n.Mensola, diametro_ripartitori(r.TestoRipartitori2)};
    f.NumLegature = w.NumLegature;
    f.LunghezzaLegature = w.LunghezzaLegature;
    f.FiLegatura = static_cast<int>(DiametroLegatureDelProgramma(OpzioniModulo.FiLegatura));
    return f;
}

EsitoRelazione ScriviRelazioneMuro(Muro& w, const RisultatiMuro& r) {
    // The box and its rulers in their place before the report is written into them: its lines
    // wrap at the box's width.
    rt::run_trapped("12-DR ", [&](int&) {
        const ReportLayout l = report_layout(w.Width(), w.client_height_twips() / 15);
        for (const auto& [ctl, q] : {std::pair<platform::Control*, ReportRect>{&w.RTBox, l.RTBox}, {&w.PicTop, l.PicTop},
                                     {&w.PicLef, l.PicLef}})
            ctl->set_geometry_twips(q.Left * 15, q.Top * 15, q.Width * 15, q.Height * 15);
    });
    ContestoRelazioneMuro c = ContestoRelazioneMuroCorrente(w.dati(), r, CalcolaMateriali(Materiali));
    c.Righello = &w.PicLef;
    const FerriTabelleMuro ferri = FerriTabelleMuroCorrenti(w, r);
    c.Ferri = &ferri;
    // The slope check's results, and the re-check's distribution-bar verdicts when the report is
    // the re-check's (a gravity wall's, from the slope check, has no bars).
    c.Pendio = &w.RisultatiStabilita;
    const AreeRipartitori& nec = w.Riverifica.AreeRipartitoriNecessarie;
    const VerdettiRipartitori rip{w.Riverifica.VerificaRipartitoriParamento, w.Riverifica.VerificaRipartitoriPiede,
                                  w.Riverifica.VerificaRipartitoriFond,      w.Riverifica.VerificaRipartitoriDente,
                                  nec.Paramento,                            nec.Piede,
                                  nec.Fondazione,                           nec.Dente,
                                  nec.TaglioParamento,                      nec.SpessoreParamento,
                                  nec.TaglioPiede,                          nec.SpessorePiede,
                                  nec.TaglioFondazione,                     nec.SpessoreFondazione,
                                  nec.TaglioDente,                          nec.SpessoreDente};
    if (&r == &w.RisultatiVerifica && r.Riuscito) {
        c.Ripartitori = &rip;
        c.Fessure = &w.Fessure;
    }
    platform::Screen::SetMousePointer(platform::vbHourglass);
    const EsitoRelazione e = RelazioneMetodoMuro(w.RTBox, c);
    platform::Screen::SetMousePointer(platform::vbDefault);
    // The text is the writer's, not the user's.
    Relazione.RelazioneDaRigenerare = false;
    vista_relazione(e.Salvata);
    MostraEsitoRelazione(e, w.Caption());
    return e;
}

void RelazioneDopoPendioMuro(Muro& w, bool completata) {
    if (!RelazioneDopo(OccasioneRelazioneMuro::VerificaPendio, w.dati())) return;
    if (!completata || !w.risultati().Riuscito) {
        Percorsi.FileRelazione.clear();
        vista_relazione(false);
        return;
    }
    ScriviRelazioneMuro(w, w.risultati());
}

std::string Muro::AvvisoRelazioneAssente() { return AvvisoRelazioneAssenteMuro(dati_); }

std::string Muro::ComandoRelazione() const {
    return EMuroGravita(dati_) ? "Verifica Pendio" : FinestraCalcolo::ComandoRelazione();
}

std::string AvvisoRelazioneAssenteMuro(const DatiMuro& d) {
    if (EMuroGravita(d))
        return "La relazione non \xC3\xA8 ancora disponibile: eseguire la verifica del pendio dopo il calcolo.";
    return "La relazione non \xC3\xA8 ancora disponibile: eseguire \"Aggiorna Calcoli\" dopo il calcolo.";
}

}  // namespace dunor
