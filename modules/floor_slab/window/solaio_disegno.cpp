// The slab window's construction drawing: its preparation (the recording pass, the zoom, the
// bitmap), the sheet for every pass, the view command "Disegno", "Stampa Disegno" and "DXF".
#include <memory>
#include <string>

#include "common/comandi.h"
#include "common/log.h"
#include "common/drawing/comandi_zoom.h"
#include "common/drawing/finestra_tavola.h"
#include "common/drawing/stato_disegno.h"
#include "common/servizi_principale.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "common/stato_vista.h"
#include "modules/floor_slab/window/solaio.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"
#include "runtime/paths.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

constexpr double kTwipsPx = 15;

constexpr const char* kDisegnoNonPronto =
    "Il disegno esecutivo non è ancora pronto: aggiornare i calcoli con le armature (pulsante \"Aggiorna Calcoli\").";
constexpr const char* kDisegnoSuperato =
    "Le armature sono state modificate dopo l'ultimo \"Aggiorna Calcoli\": eseguire \"Aggiorna Calcoli\" "
    "per aggiornare il disegno esecutivo e la relazione.";

OpzioniTavolaSolaio opzioni_tavola() {
    const auto& o = OpzioniModulo;
    OpzioniTavolaSolaio t;
    t.AltTitolo = o.AltTitolo;
    t.AltTesto = o.AltTesto;
    t.AltQuote = o.AltQuote;
    t.Lateriz = o.Lateriz;
    t.Cordolo = o.Cordolo;
    t.LuceRipart = o.LuceRipart;
    return t;
}

}  // namespace

void Solaio::settaggio_tavola() {
    platform::Control* pannello2 =
        Modulo.FinestraPrincipale ? dynamic_cast<platform::Control*>(Modulo.FinestraPrincipale->find("Picture2")) : nullptr;
    ApplicaSettaggioVistaSolaio(*this, Picture1, HScroll1, VScroll1, pannello2, &Check_Falde);
    // The origin in the picture's pixels, as the sheet's parts are placed: the window's own scale
    // is in twips.
    const VistaTavola v = SettaggioVista(client_width_twips() / kTwipsPx, client_height_twips() / kTwipsPx,
                                         HScroll1.height_twips() / kTwipsPx, VScroll1.width_twips() / kTwipsPx);
    Vista.XOrigineSalv = v.XOrigineSalv;
    Vista.YOrigineSalv = v.YOrigineSalv;
}

void Solaio::invalida_tavola() {
    // The report made with the drawing that goes stays readable, marked as not current.
    if (relazione_corrente_) relazione_superata_ = true;
    relazione_corrente_ = false;
    impronta_verifica_.clear();
    armature_cambiate_ = false;
    DisegnoPronto = false;
    risultati_tavola_.reset();
    esito_tavola_ = {};
    motivo_tavola_.clear();
}

std::string Solaio::avviso_tavola() const {
    if (armature_cambiate_) return kDisegnoSuperato;
    if (!motivo_tavola_.empty()) return std::string(kTavolaFallita) + "\r\n" + motivo_tavola_;
    return kDisegnoNonPronto;
}

void Solaio::Esegui_Dis_e_Dxf() {
    if (!risultati_tavola_ || !armatura_.Pronta()) return;
    TavolaSolaio t;
    t.Solaio = &armatura_.solaio_armatura();
    t.Risultati = &*risultati_tavola_;
    t.Editor = &armatura_.editor();
    t.PicArm6 = &PicArm6;
    t.FasciaPiena = dati_analisi_.FasciaPiena;
    t.ArmRipartizione = risultati_tavola_->Progetto.ArmRipartizione;
    t.Opzioni = opzioni_tavola();
    t.UMForza = Unita.UMForza.empty() ? "[kg" : Unita.UMForza;
    // A pass that fails leaves no totals that look like its own.
    esito_tavola_ = {};
    esito_tavola_ = EseguiTavolaSolaio(t, Picture1);
}

bool Solaio::PredisposizioneDisegni(RisultatiSolaio& r) {
    r.Totali = {};
    invalida_tavola();
    if (!armatura_.Pronta()) return false;
    risultati_tavola_ = r;
    const bool visibile = Picture1.Visible();
    const rt::FailureWatch guasti;
    const bool ok = PredisposizioneDisegniSolaio(*this, Picture1, [this] { settaggio_tavola(); }, storia_zoom_);
    Mouse.LivelloZoom = storia_zoom_.livello;
    Picture1.SetVisible(visibile);
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (!ok || !esito_tavola_.Riuscito) {
        invalida_tavola();
        if (guasti.failed()) motivo_tavola_ = rt::failure_text(guasti.failure());
        return false;
    }
    r.Totali = esito_tavola_.Totali;
    risultati_tavola_->Totali = r.Totali;
    DisegnoPronto = true;
    // The drawing's face exists now: its button and its view item.
    if (platform::ToolbarButton* b = PulsanteBarraStrum(31)) b->SetEnabled(true);
    if (Modulo.FinestraPrincipale)
        if (auto* m = dynamic_cast<platform::Menu*>(Modulo.FinestraPrincipale->find("MNU_Vista_Disegni"))) m->SetEnabled(true);
    return true;
}

bool Solaio::PredisposizioneDisegni() {
    if (!risultati_ || Risultati() == nullptr) return false;
    return PredisposizioneDisegni(*risultati_);
}

bool Solaio::VistaRifiutata(const std::string& parola) {
    // Results that no longer stand for the input: the window's own word takes the user back to
    // the input.
    if (parola != "Disegno" || !segui_risultati()) return false;
    ControllaArmatureCambiate();
    if (DisegnoPronto) return false;
    platform::Screen::SetMousePointer(platform::vbDefault);
    platform::MsgBox(avviso_tavola(), platform::vbExclamation, Caption());
    return true;
}

void Solaio::MostraDisegno() {
    if (rifiuta_risultati_superati()) return;
    ControllaArmatureCambiate();
    if (!DisegnoPronto) {
        platform::Screen::SetMousePointer(platform::vbDefault);
        platform::MsgBox(avviso_tavola(), platform::vbExclamation, Caption());
        return;
    }
    Disegno.PicDisegno = &Picture1;
    for (platform::Control* c : {static_cast<platform::Control*>(&Picture1), static_cast<platform::Control*>(&HScroll1),
                                 static_cast<platform::Control*>(&VScroll1)})
        c->SetVisible(true);
    AttivaZoom();
    platform::Screen::SetMousePointer(platform::vbDefault);
}

void Solaio::StampaTavola() {
    if (rifiuta_risultati_superati()) return;
    // Only a sheet this window prepared is printed (a list recorded by another view is not one).
    ControllaArmatureCambiate();
    if (!DisegnoPronto || !risultati_tavola_) {
        platform::Screen::SetMousePointer(platform::vbDefault);
        platform::MsgBox(avviso_tavola(), platform::vbExclamation, Caption());
        return;
    }
    std::unique_ptr<platform::Printer> stampante;
    if (ServiziPrincipale* s = Principale()) stampante = s->StampanteDisegno();
    if (!stampante) stampante = std::make_unique<platform::Printer>(rt::map_path(Percorsi.PercorsoLavori + "\\Doc").string());
    try {
        UltimaStampaTavola = StampaTavolaSolaio(*this, *stampante);
    } catch (const std::exception& e) {
        ScriviLogModulo(std::string("01-SD cl: 0\r\nErrore 5: ") + e.what());
        platform::MsgBox("Il disegno non è stato stampato.", platform::vbExclamation, Caption());
    }
    RidisegnaEditorDopoTavola();
    platform::Screen::SetMousePointer(platform::vbDefault);
}

void Solaio::RidisegnaEditorDopoTavola() {
    // The sheet's pass paints its bars, at the sheet's heights, over the editor's picture too.
    if (armatura_.Pronta() && PicArm6.Visible()) armatura_.RidisegnaFerri();
}

void Solaio::EsportaDXF() {
    Disegno.DisegnoSuSchermo = false;
    if (rifiuta_risultati_superati()) return;
    ControllaArmatureCambiate();
    if (!DisegnoPronto || !risultati_tavola_) {
        platform::Screen::SetMousePointer(platform::vbDefault);
        platform::MsgBox(avviso_tavola(), platform::vbExclamation, Caption());
        return;
    }
    {
        // The export lays the picture out and replays the sheet onto it too: the user's view
        // comes back, the sheet drawn once.
        const zoom::VistaConservata vista(Picture1);
        CreaFileDxfSolaio(*this, [this] { settaggio_tavola(); }, [](const std::string& testo) { ScriviBarraStato(testo); });
    }
    RidisegnaEditorDopoTavola();
    platform::Screen::SetMousePointer(platform::vbDefault);
}

}  // namespace dunor
