// The construction sheet on the window's drawing picture: the view set-up, the recording pass
// with its fit and bitmap, the DXF export, the mouse (read-out, pan, zoom window) and the drawing
// commands refused while no sheet stands.
#include <memory>

#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/drawing/dxf_trave.h"
#include "common/drawing/mouse_disegno.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/vista_tavola.h"
#include "common/drawing/zoom.h"
#include "common/log.h"
#include "common/servizi_principale.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "modules/inverted_beam/drawings/tavola_rov.h"
#include "modules/inverted_beam/window/trave_rov.h"
#include "platform/ui/bars.h"
#include "platform/ui/services.h"
#include "runtime/paths.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

constexpr double kTwipsPx = 15;

constexpr const char* kTavolaNonDisponibile =
    "Il disegno esecutivo non è disponibile: eseguire \"Aggiorna Calcoli\" dopo il calcolo.";
constexpr const char* kTavolaSuperata =
    "Le armature sono state modificate dopo l'ultimo \"Aggiorna Calcoli\": eseguire \"Aggiorna Calcoli\" "
    "per aggiornare il disegno esecutivo e la relazione.";

}  // namespace

void TraveRov::Esegui_Dis_e_Dxf() {
    if (!tavola_pronta_ || !risultati_verifica_.Riuscito) return;
    TavolaTraveRov tv;
    tv.Risultati = &risultati_verifica_;
    tv.Trave = &trave_verifica_;
    tv.PicArm6 = &PicArm6;
    tv.PicArm5 = &PicArm5;
    dunor::Esegui_Dis_e_Dxf(tv, Picture1);
}

void TraveRov::SettaggioVistaDisegno() {
    rt::run_trapped("06-SVD ", [&](int& cl) { PosaVistaTavola(*this, Picture1, HScroll1, VScroll1, &cl); });
    // The origin in the picture's pixels, where the sheet's parts are placed (the window's own
    // scale is in twips).
    const VistaTavola v = SettaggioVista(client_width_twips() / kTwipsPx, client_height_twips() / kTwipsPx,
                                         HScroll1.height_twips() / kTwipsPx, VScroll1.width_twips() / kTwipsPx);
    Vista.XOrigineSalv = v.XOrigineSalv;
    Vista.YOrigineSalv = v.YOrigineSalv;
}

bool TraveRov::PredisposizioneDisegni() {
    if (!mouse_disegno_collegato_) {
        mouse_disegno_collegato_ = true;
        AmbienteMouseDisegno a;
        a.Picture1 = &Picture1;
        a.finestra = this;
        a.pannello7 = [](const std::string& s) { ScriviPannello(7, s); };
        a.barra_stato = [](const std::string& s) { ScriviBarraStato(s); };
        a.rilascia_zoom_finestra = [] {
            if (platform::ToolbarButton* b = PulsanteBarraStrum(11)) b->SetValue(platform::tbrUnpressed);
        };
        a.sigla_premi = "06-Pe1.MD: ", a.sigla_muovi = "06-Pe1.MM: ", a.sigla_rilascia = "06-Pe1.MU: ";
        a.sigla_zoom = "06-ZF ";
        CollegaMouseDisegno(Picture1, std::move(a), [this] { return tavola_pronta_; });
    }
    const bool visibile = Picture1.Visible();
    Picture1.SetVisible(false);
    tavola_pronta_ = true;  // the pass draws only a sheet that stands
    Comandi.Zoom.livello = 0;  // the history of an older sheet does not apply
    const bool ok = dunor::PredisposizioneDisegni(*this, Picture1, [this] { SettaggioVistaDisegno(); });
    if (!ok) tavola_pronta_ = false;
    Picture1.SetVisible(visibile);
    return ok;
}

bool TraveRov::CreaFileDxf() {
    if (TavolaNonDisponibile("DXF")) return false;
    Disegno.DisegnoSuSchermo = false;
    const bool ok = CreaFileDXFTrave(*this, [this] { SettaggioVistaDisegno(); },
                                     [](const std::string& s) { ScriviBarraStato(s); });
    platform::Screen::SetMousePointer(platform::vbDefault);
    return ok;
}

void TraveRov::ZoomFinestra() { dunor::ZoomFinestra(Picture1, *this, "06-ZF "); }

void TraveRov::StampaDisegno() {
    if (TavolaNonDisponibile("Stampa Disegno")) return;
    std::unique_ptr<platform::Printer> stampante;
    if (ServiziPrincipale* s = Principale()) stampante = s->StampanteDisegno();
    if (!stampante) stampante = std::make_unique<platform::Printer>(rt::map_path(Percorsi.PercorsoLavori + "\\Doc").string());
    try {
        UltimaStampaTavola = dunor::StampaDisegno(*this, *stampante);
    } catch (const std::exception& e) {
        // The cause goes to the log; the user is told the outcome.
        ScriviLogModulo(std::string("06-SD cl: 0\r\nErrore 5: ") + e.what());
        platform::MsgBox("Il disegno non è stato stampato.", platform::vbExclamation, Caption());
    }
    platform::Screen::SetMousePointer(platform::vbDefault);
}

bool TraveRov::TavolaNonDisponibile(const std::string& parola) {
    // Bars edited after the re-check: the sheet no longer shows the editor's bars.
    const bool superata = tavola_pronta_ && ImprontaArmature(Armature) != impronta_tavola_;
    if (tavola_pronta_ && !superata) return false;
    if (parola == "Disegno" || parola == "DXF" || parola == "Stampa Disegno") {
        platform::Screen::SetMousePointer(platform::vbDefault);
        platform::MsgBox(superata ? kTavolaSuperata : kTavolaNonDisponibile, platform::vbExclamation, Caption());
    }
    return true;
}

void TraveRov::InvalidaTavola() {
    tavola_pronta_ = false;
    impronta_tavola_.clear();
    risultati_verifica_ = RisultatiTraveRov{};
    Picture1.set_auto_redraw(true);
    Picture1.cls();
}

}  // namespace dunor
