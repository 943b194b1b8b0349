// The stair's calculation report in the window: written into RTBox from the last run and the
// bars as they lie, saved in "\Doc", shown by "Mostra Relazione" (marked by the report view when
// the bars or the run have since moved on).
#include <filesystem>
#include <string>
#include <utility>

#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/report/pagina_relazione.h"
#include "common/report/stato_relazione.h"
#include "common/risultati_modulo.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "modules/stair_slab/analysis/scala_carichi.h"
#include "modules/stair_slab/window/scala.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"
#include "runtime/paths.h"
#include "runtime/trap.h"

namespace dunor {

ContestoRelazioneScala ScalaR::ContestoRelazione(const VerificheScala* verifiche) {
    ContestoRelazioneScala c;
    static_cast<CorniceRelazione&>(c) = CorniceImpostazioni(Modulo.IndiceModulo);
    c.Righello = &PicLef;
    c.Risultati = Risultati();
    c.CarichiRampa = carichi_rampa_;
    c.CarichiPianerottolo = carichi_pianerottolo_;
    c.Finiture = FinitureDaOpzioni(OpzioniModulo, Metodo.TipoCaricoFiniture);
    if (OpzioniModulo.NumSezCampata > 1) c.NumSezCampata = OpzioniModulo.NumSezCampata;
    c.Armature = &Armature;
    c.MaterialiRun = materiali_analisi_;
    if (materiali_analisi_.PesoSpecAcciaio > 0) c.PesoSpecAcciaio = materiali_analisi_.PesoSpecAcciaio;
    c.TestoAcciaio = Combo1.Text();
    c.Verifiche = verifiche;
    // The blocks, the rib and the steel of the sheet this re-check drew.
    if (TotaliTavola().Validi) {
        c.NumLaterizi = TotaliTavola().NumLaterizi;
        c.LarghezzaTravettoRipartizione = TotaliTavola().LarghezzaTravettoRipartizione;
        c.PesoTotaleFerri = TotaliTavola().PesoTotaleFerri;
    }
    if (OpzioniModulo.Lateriz > 0) c.Lateriz = OpzioniModulo.Lateriz;
    return c;
}

bool ScalaR::ScriviRelazione(const VerificheScala* verifiche) {
    // The box and its rulers in their place before the report is written into them: its lines
    // wrap at the box's width.
    rt::run_trapped("09-DR ", [&](int&) {
        const ReportLayout l = report_layout(Width(), client_height_twips() / 15);
        for (const auto& [c, r] : {std::pair<platform::Control*, ReportRect>{&RTBox, l.RTBox}, {&PicTop, l.PicTop},
                                   {&PicLef, l.PicLef}})
            c->set_geometry_twips(r.Left * 15, r.Top * 15, r.Width * 15, r.Height * 15);
    });
    platform::Screen::SetMousePointer(platform::vbHourglass);
    // Every bar's label brought up to date: the bill reads its length there.
    for (int b = 1; b <= Armature.NumFerri; ++b)
        if (b <= Armature.Ferri.Capacita()) AggiornaValori("Long", b);
    const ContestoRelazioneScala c = ContestoRelazione(verifiche);
    esito_relazione_ = CreaFileRTF(RTBox, c);
    RelazioneScritta(esito_relazione_.FileRelazione);
    if (esito_relazione_.Salvata) Relazione.FontMatematico = esito_relazione_.Font.Matematico;
    relazione_scritta_ = esito_relazione_.Salvata;
    // What the report was made from: the bars as the editor holds them now and this run.
    impronta_relazione_ = relazione_scritta_ ? ImprontaArmature(Armature) : std::string();
    analisi_relazione_ = AnalisiAvviate;
    Relazione.RelazioneDaRigenerare = false;
    RTBox.SetBackColor(platform::vbWhite);
    platform::Screen::SetMousePointer(platform::vbDefault);
    MostraEsitoRelazione(esito_relazione_, Caption());
    return relazione_scritta_;
}

bool ScalaR::RelazioneNonAggiornata() {
    if (!relazione_scritta_) return false;
    // The options confirmed since the run are no part of the data Risultati compares.
    return Risultati() == nullptr || AnalisiAvviate != analisi_relazione_ || ImprontaArmature(Armature) != impronta_relazione_ ||
           OpzioniConfermateDopoRelazione();
}

void ScalaR::ScartaRelazione() {
    // No report of these bars: the one before must not pass for it.
    if (!Percorsi.FileRelazione.empty()) {
        std::error_code ec;
        std::filesystem::remove(rt::map_path(Percorsi.PercorsoLavori + "\\Doc\\" + Percorsi.FileRelazione), ec);
    }
    Percorsi.FileRelazione.clear();
    relazione_scritta_ = false;
    impronta_relazione_.clear();
    RTBox.SetText("");
    // Nothing left to print.
    AggiornaStampaRelazione();
}

void ScalaR::RTBox_MouseUp(int Button, int /*Shift*/, float /*X*/, float /*Y*/) {
    if (Button != platform::vbRightButton) return;
    // The main window's text menu where there is something to copy or paste.
    if (RTBox.SelText().empty() && !platform::Clipboard::GetFormat(platform::vbCFRTF)) return;
    if (!Modulo.FinestraPrincipale) return;
    PopupMenu(Modulo.FinestraPrincipale->control<platform::Menu>("PopUpText"));
}

void ScalaR::MostraRelazione() {
    for (platform::Control* c : std::initializer_list<platform::Control*>{&SSTab1, &Picture1, &HScroll1, &VScroll1})
        c->SetVisible(false);
    PicTop.SetVisible(true);
    PicLef.SetVisible(true);
    RTBox.SetVisible(true);
}

void ScalaR::ChiudiRelazione() {
    RTBox.SetVisible(false);
    PicTop.SetVisible(false);
    PicLef.SetVisible(false);
    SSTab1.SetVisible(true);
}

}  // namespace dunor
