// The construction sheet on the window's drawing picture: the recording pass with its fit and
// bitmap, the DXF export, printing, the mouse (read-out, pan, zoom window), the scroll bars and
// the zoom words, through the windows' shared sheet plumbing (common/drawing/finestra_tavola.h).
// The sheet is that of the last "Aggiorna Calcoli": without one, or with bars edited since, the
// drawing commands refuse and say why.
#include <initializer_list>

#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_opzioni.h"
#include "common/stato_unita.h"
#include "modules/stair_slab/window/scala.h"
#include "platform/ui/bars.h"
#include "platform/ui/services.h"
#include "runtime/trap.h"

namespace dunor {

void ScalaR::Esegui_Dis_e_Dxf() {
    const RisultatiScala* r = Risultati();
    if (!r || !ricalcolo_) rt::raise(rt::kInvalidCall, "Esegui_Dis_e_Dxf: no re-checked stair");
    TavolaScala t;
    t.Risultati = r;
    t.Dati = &dati_analisi_;
    t.Armature = &Armature;
    t.Vista = &VistaArm;
    t.Materiali = materiali_analisi_;
    t.PicArm6 = &PicArm6;
    if (OpzioniModulo.AltTitolo > 0) t.AltTitolo = OpzioniModulo.AltTitolo;
    if (OpzioniModulo.AltTesto > 0) t.AltTesto = OpzioniModulo.AltTesto;
    if (OpzioniModulo.AltQuote > 0) t.AltQuote = OpzioniModulo.AltQuote;
    if (OpzioniModulo.Lateriz > 0) t.Lateriz = OpzioniModulo.Lateriz;
    t.UMForza = Unita.UMForza.empty() ? "[kg" : Unita.UMForza;
    // The totals stand only for a pass that ran to its end.
    UltimaTavola.Totali.Validi = false;
    UltimaTavola = EseguiTavolaScala(t, Picture1);
}

bool ScalaR::TavolaCorrente() const {
    return tavola_pronta_ && Risultati() != nullptr && ricalcolo_.has_value() &&
           ImprontaArmature(const_cast<StatoArmature&>(Armature)) == impronta_tavola_;
}

void ScalaR::ScartaTavola() {
    tavola_pronta_ = false;
    impronta_tavola_.clear();
    UltimaTavola = {};
}

bool ScalaR::TavolaNonDisponibile() {
    if (TavolaCorrente()) return false;
    tavola_finestra_.AvvisoNonCorrente(tavola_pronta_);
    return true;
}

bool ScalaR::PredisposizioneDisegni() {
    ScartaTavola();
    if (!Risultati() || !ricalcolo_) return false;
    tavola_finestra_.CollegaMouse([this] { return TavolaCorrente(); }, [this](const std::string& p) {
        SetTag(p);
        CosaFare();
    });
    // A pass that does not end with its totals leaves nothing that looks current: no totals, no
    // bitmap.
    const bool fatta = tavola_finestra_.Passo([this] { return UltimaTavola.Totali.Validi; });
    // The sheet's pass paints its bars and labels on the bar view as well, over the editor's own
    // (they read bold): the view drawn again from clean, with the labels the pass brought up to
    // date.
    RidisegnaFerri();
    if (!fatta) {
        ScartaTavola();
        return false;
    }
    // The bars as the sheet drew them (the bar painter brings each label up to date first).
    tavola_pronta_ = true;
    impronta_tavola_ = ImprontaArmature(Armature);
    return true;
}

bool ScalaR::CreaFileDxf() {
    if (TavolaNonDisponibile()) return false;
    return tavola_finestra_.Dxf();
}

void ScalaR::StampaDisegno() {
    if (TavolaNonDisponibile()) return;
    UltimaStampaTavola = tavola_finestra_.Stampa();
}

bool ScalaR::ComandoDisegno(const std::string& parola) {
    // The sheet's words and the closing of its view.
    if (parola != "Chiudi Vista" && !ParolaTavola(parola)) return false;
    const auto vedi = [](std::initializer_list<platform::Control*> l, bool v) {
        for (platform::Control* c : l) c->SetVisible(v);
    };
    if (parola == "Chiudi Vista") {
        // Sent also after a DXF export from another face: only the sheet's view closes.
        if (!Picture1.Visible()) return true;
        vedi({&Picture1, &HScroll1, &VScroll1}, false);
        // With the report shown (its button down) the input tabs stay hidden and the zoom words
        // stay as they are.
        const platform::ToolbarButton* relazione = PulsanteBarraStrum(30);
        if ((relazione && relazione->Value() == platform::tbrPressed) || RTBox.Visible()) return true;
        SSTab1.SetVisible(true);
        DisattivaZoom();
        AttivaMenuFile();
        return true;
    }
    // Without the sheet of a re-check that still shows the bars, the sheet's words do nothing;
    // "Disegno", "DXF" and "Stampa Disegno" say why.
    if (!TavolaCorrente()) {
        if (parola == "Disegno" || parola == "DXF" || parola == "Stampa Disegno") TavolaNonDisponibile();
        return true;
    }
    if (tavola_finestra_.Zoom(parola)) return true;
    if (parola == "Stampa Disegno") {
        StampaDisegno();
    } else if (parola == "DXF") {
        CreaFileDxf();
    } else if (parola == "Disegno") {
        // The other faces make room for the sheet.
        for (platform::Control* c : std::initializer_list<platform::Control*>{&SSTab1, &RTBox, &PicTop, &PicLef})
            c->SetVisible(false);
        nascondi_diagrammi();
        nascondi_armatura();
        tavola_finestra_.Mostra();
        platform::Screen::SetMousePointer(platform::vbDefault);
    }
    return true;
}

}  // namespace dunor
