// The wall window's construction sheet: its preparation (the recording pass, the fit with its
// first zoom-history entry, the bitmap), the sheet for every pass, "DXF" and "Stampa Disegno"
// (the print through the windows' shared sheet plumbing, common/drawing/finestra_tavola.h).
#include <filesystem>
#include <string>

#include "common/comandi.h"
#include "common/drawing/bersaglio_disegno.h"
#include "common/drawing/comandi_zoom.h"
#include "common/drawing/display_list.h"
#include "common/drawing/finestra_tavola.h"
#include "common/drawing/dxf.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/vista_tavola.h"
#include "common/drawing/zoom.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "modules/retaining_wall/drawings/esecutivo.h"
#include "modules/retaining_wall/drawings/ferri_esecutivo.h"
#include "modules/retaining_wall/drawings/ripartitori_esecutivo.h"
#include "modules/retaining_wall/reinforcement/muro_ferri.h"
#include "modules/retaining_wall/window/muro.h"
#include "modules/retaining_wall/window/muro_comandi.h"
#include "platform/ui/bars.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"
#include "runtime/paths.h"
#include "runtime/trap.h"

namespace dunor {

void Muro::Esegui_Dis_e_Dxf() {
    // Only the sheet of a run that ended: nothing else may be drawn as if it were current.
    if (!risultati_.Riuscito) return;
    NumLegature = 0;
    LunghezzaLegature = 0;
    if (EMuroGravita(dati_)) {
        EseguiEsecutivoMuro(dati_, Picture1);
        return;
    }
    // The bars as the editor holds them, the distribution texts in force.
    const DatiRipartitoriMuro rip = DatiRipartitoriDa(risultati_, Armatura.Coda.TestiRipartitori);
    const ArmaturaMuro& a = Armatura.Armatura();
    FerriEsecutivoMuro f;
    f.Tela = &Armatura.PicArmTavola;
    f.NumFerriFondazione = Armatura.Coda.NumFerriFondazione;
    f.ScostamentoAttesa = a.ScostamentoAttesa > 0 ? a.ScostamentoAttesa : kSfalsamentoArmaturaInterna;
    const EsitoEsecutivoMuro e = EseguiEsecutivoMuro(dati_, Picture1, {&rip, &f});
    NumLegature = e.NumLegature;
    LunghezzaLegature = e.LunghezzaLegature;
}

void Muro::RipristinaEstensioniTavola() {
    if (!DisegnoPronto) return;
    auto& g = Disegno;
    g.XMinDis = estensioni_tavola_[0];
    g.XMaxDis = estensioni_tavola_[1];
    g.YMinDis = estensioni_tavola_[2];
    g.YMaxDis = estensioni_tavola_[3];
}

namespace {

void scarta_tavola(const std::string& bmp) {
    auto& d = Disegno;
    d.FileDis.reset();
    d.ListaInCorso.reset();
    d.ListaDis.reset();
    std::error_code ec;
    std::filesystem::remove(percorso_data_dis(), ec);
    std::filesystem::remove(rt::map_path(bmp), ec);
}

}  // namespace

bool Muro::PredisposizioneDisegni() {
    DisegnoPronto = false;
    if (!risultati_.Riuscito) return false;
    const std::string bmp = Percorsi.PercorsoLavori + "\\Img\\" + Percorsi.NomeFileBase + ".bmp";
    // The bitmap of an earlier sheet must not pass for this one's.
    {
        std::error_code ec;
        std::filesystem::remove(rt::map_path(bmp), ec);
    }
    bool scritta = false;
    try {
        Picture1.set_auto_redraw(true);
        PosaVistaTavola(*this, Picture1, HScroll1, VScroll1);
        // Prepared out of sight: "Disegno" shows it.
        for (platform::Control* c : {static_cast<platform::Control*>(&Picture1),
                                     static_cast<platform::Control*>(&HScroll1),
                                     static_cast<platform::Control*>(&VScroll1)})
            c->SetVisible(false);
        Vista.XOrigine = Vista.XOrigineSalv;
        Vista.YOrigine = Vista.YOrigineSalv;
        if (comandi_) comandi_->Zoom.livello = 0;
        Mouse.LivelloZoom = 0;
        Picture1.set_fill_color(platform::qb_color(12));
        Picture1.set_fill_style(platform::FillStyle::Solid);
        {
            const CambioBersaglio cambio;
            IniziaPassoDisegno(Picture1);
            Disegno.PicDisegno = &Picture1;
            Esegui_Dis_e_Dxf();
            scritta = FinePassoDisegno();
        }
    } catch (const rt::Error& e) {
        rt::log_trapped_error("12-PD ", 1, e.number(), e.description());
        scarta_tavola(bmp);
        platform::Screen::SetMousePointer(platform::vbDefault);
        return false;
    }
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (!scritta) {
        scarta_tavola(bmp);
        platform::MsgBox(messaggio_errore_dis(), platform::vbExclamation, "Disegno");
        return false;
    }
    Disegno.PicDisegno = &Picture1;
    estensioni_tavola_ = {Disegno.XMinDis, Disegno.XMaxDis, Disegno.YMinDis, Disegno.YMaxDis};
    // The sheet's own scale becomes the first entry of the zoom history, then the fit.
    SetTag("Zoom Estensione");
    CosaFare();
    Picture1.set_auto_redraw(false);
    std::string errore;
    if (!Picture1.save_bmp(rt::map_path(bmp).string(), &errore)) {
        rt::log_trapped_error("12-PD ", 9, rt::kAccessError, rt::shown_path(bmp) + ": " + errore);
        ScriviPannello(4, "Immagine non salvata: " + rt::shown_path(bmp));
    }
    DisegnoPronto = true;
    // The sheet's face exists now, whatever the kind of wall: its button and its view item, and
    // the DXF's button "Genera File DXF..." and File item.
    for (int i : {31, 5})
        if (platform::ToolbarButton* b = PulsanteBarraStrum(i)) b->SetEnabled(true);
    if (Modulo.FinestraPrincipale)
        for (const char* nome : {"MNU_Vista_Disegni", "MNU_File_Esporta"})
            if (auto* m = dynamic_cast<platform::Menu*>(Modulo.FinestraPrincipale->find(nome))) m->SetEnabled(true);
    return true;
}

bool Muro::CreaFileDxf() {
    if (!DisegnoPronto) return false;
    // The export lays the picture out and replays the sheet onto it too: the user's view comes
    // back, the sheet drawn once.
    const zoom::VistaConservata vista(Picture1);
    PosaVistaTavola(*this, Picture1, HScroll1, VScroll1);
    AttivaZoom();
    Vista.XOrigine = Vista.XOrigineSalv;
    Vista.YOrigine = Vista.YOrigineSalv;
    return CreaFileDXF(*this, [](const std::string& testo) { ScriviBarraStato(testo); });
}

std::string Muro::StampaTavola() {
    if (!DisegnoPronto || !tavola_) return {};
    return tavola_->Stampa();
}

}  // namespace dunor
