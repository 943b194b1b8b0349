// The slab opening's construction drawing in the window: its preparation (the recording pass, the
// fitting, the bitmap), the sheet for every pass by the rim beams' material, the view command
// "Disegno", "Stampa Disegno", "DXF", and the mouse and scroll bars of the view.
#include <string>

#include "common/comandi.h"
#include "common/drawing/comandi_zoom.h"
#include "common/drawing/dxf.h"
#include "common/drawing/mouse_disegno.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/vista_tavola.h"
#include "common/drawing/zoom.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "modules/slab_opening/drawings/foro_tavola.h"
#include "modules/slab_opening/drawings/foro_tavola_profili.h"
#include "modules/slab_opening/window/foro.h"
#include "platform/ui/services.h"
#include "common/stato_modulo.h"
#include "platform/ui/menu.h"
#include "runtime/paths.h"
#include "runtime/trap.h"

namespace dunor {

namespace {
constexpr double kTwipsPx = 15;
constexpr const char* kDisegnoNonPronto =
    "Il disegno esecutivo non è ancora pronto: eseguire il calcolo e aggiornare i calcoli con le armature.";

double PesoSpecifico() { return Materiali.PesoSpecAcciaio > 0 ? Materiali.PesoSpecAcciaio : 0.00785; }
}  // namespace

void Foro::settaggio_tavola() {
    PosaVistaTavola(*this, Picture1, HScroll1, VScroll1);
    // The origin in the picture's pixels, as the sheet's parts are placed.
    const VistaTavola v = SettaggioVista(client_width_twips() / kTwipsPx, client_height_twips() / kTwipsPx,
                                         HScroll1.height_twips() / kTwipsPx, VScroll1.width_twips() / kTwipsPx);
    Vista.XOrigineSalv = v.XOrigineSalv;
    Vista.YOrigineSalv = v.YOrigineSalv;
}

void Foro::Esegui_Dis_e_Dxf() {
    const bool era = esito_tavola_riuscito_;
    esito_tavola_riuscito_ = false;
    PesoTotaleFerri_ = 0;
    (void)era;
    if (!risultati_tavola_) return;
    const auto& o = OpzioniModulo;
    if (dati_tavola_.MaterialeCA == 1) {
        TavolaForo t;
        t.Dati = &dati_tavola_;
        t.Risultati = &*risultati_tavola_;
        t.Armature = &Armature;
        t.Lateriz = o.Lateriz;
        t.AltTitolo = o.AltTitolo;
        t.AltTesto = o.AltTesto;
        t.AltQuote = o.AltQuote;
        t.AncStaf = o.AncStaf;
        t.PesoSpecAcciaio = PesoSpecifico();
        t.XOrigine = Vista.XOrigine;
        t.YOrigine = Vista.YOrigine;
        t.PicMisuraFerri = &PicMisuraFerri;
        // The bars' abscissae are measured from the origin the run laid them out from.
        t.OrigineXFeTraVert = TelaioFerri().OrigineXFeTraVert;
        const EsitoTavolaForo e = EseguiTavolaForo(t, Picture1, &Armature);
        esito_tavola_riuscito_ = e.Riuscito;
        PesoTotaleFerri_ = e.PesoTotaleFerri;
    } else if (dati_tavola_.MaterialeAcciaio == 1) {
        TavolaProfiliForo t;
        t.Dati = &dati_tavola_;
        t.Risultati = &*risultati_tavola_;
        t.Lateriz = o.Lateriz;
        t.AltTitolo = o.AltTitolo;
        t.AltTesto = o.AltTesto;
        t.PesoSpecAcciaio = PesoSpecifico();
        t.XOrigine = Vista.XOrigine;
        t.YOrigine = Vista.YOrigine;
        const EsitoTavolaProfiliForo e = EseguiTavolaProfiliForo(t, Picture1);
        esito_tavola_riuscito_ = e.Riuscito;
        PesoTotaleFerri_ = e.PesoTotaleFerri;
    } else {
        // Neither material: an empty sheet, fitted and saved all the same.
        ApriTavolaForo(Picture1);
        esito_tavola_riuscito_ = true;
    }
    Armature.PesoTotaleFerri = PesoTotaleFerri_;
}

bool Foro::PredisposizioneDisegni() {
    DisegnoPronto_ = false;
    PesoTotaleFerri_ = 0;
    Armature.PesoTotaleFerri = 0;
    const RisultatiForo* r = Risultati();
    if (!r) {
        risultati_tavola_.reset();
        return false;
    }
    risultati_tavola_ = *r;
    dati_tavola_ = dati_;
    const bool visibile = Picture1.Visible();
    const bool ok = dunor::PredisposizioneDisegni(*this, Picture1, [this] { settaggio_tavola(); });
    Picture1.SetVisible(visibile);
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (!ok || !esito_tavola_riuscito_) {
        // A failed pass leaves no sheet nor weight that look current.
        risultati_tavola_.reset();
        PesoTotaleFerri_ = 0;
        Armature.PesoTotaleFerri = 0;
        return false;
    }
    DisegnoPronto_ = true;
    return true;
}

bool Foro::DisegnoCorrente() const { return DisegnoPronto_ && risultati_tavola_ && Risultati() != nullptr; }

void Foro::MostraDisegno() { tavola_finestra_.Mostra(); }

void Foro::StampaTavola() {
    if (!DisegnoCorrente()) {
        platform::MsgBox(kDisegnoNonPronto, platform::vbExclamation, Caption());
        return;
    }
    UltimaStampaTavola_ = tavola_finestra_.Stampa();
}

bool Foro::EsportaDXF() {
    Disegno.DisegnoSuSchermo = false;
    if (!DisegnoCorrente()) {
        platform::MsgBox(kDisegnoNonPronto, platform::vbExclamation, Caption());
        return false;
    }
    bool ok = false;
    {
        // The export lays the view out as the screen pass did, so the file holds the same sheet;
        // its pass draws on the picture too: the user's view comes back, the sheet drawn once.
        const zoom::VistaConservata vista(Picture1);
        settaggio_tavola();
        Vista.XOrigine = Vista.XOrigineSalv;
        Vista.YOrigine = Vista.YOrigineSalv;
        ok = CreaFileDXF(*this, [](const std::string& testo) { ScriviBarraStato(testo); });
    }
    platform::Screen::SetMousePointer(platform::vbDefault);
    return ok;
}

void Foro::collega_disegno() {
    AmbienteMouseDisegno a = AmbienteMousePrincipale(Picture1, *this);
    a.sigla_premi = "05-P1.MD";
    a.sigla_muovi = "05-P1.MM";
    a.sigla_rilascia = "05-P1.MU";
    a.sigla_zoom = "05-ZF ";
    CollegaMouseDisegno(Picture1, std::move(a));
    CollegaScrollDisegno(Picture1, HScroll1, VScroll1, 10, 20, [this](const std::string& p) { Invia(p); });
    // The report box's text menu, only where there is something to cut, copy or paste.
    RTBox.MouseUp = [this](int Button, int /*Shift*/, float /*X*/, float /*Y*/) {
        rt::run_trapped("05-RTB.MU ", [&](int&) {
            if (Button != platform::vbRightButton) return;
            if (RTBox.SelText().empty() && !platform::Clipboard::GetFormat(platform::vbCFRTF)) return;
            if (!Modulo.FinestraPrincipale) return;
            PopupMenu(Modulo.FinestraPrincipale->control<platform::Menu>("PopUpText"));
        });
    };
    // The re-check prepares the sheet and an edit redraws the plan, as the pages' words expect.
    Pagine.PredisposizioneDisegni = [this] { PredisposizioneDisegni(); };
    Pagine.VistaPianta = [this] { Vista_Pianta(); };
}

}  // namespace dunor
