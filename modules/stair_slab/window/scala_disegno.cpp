// The construction sheet on the window's drawing picture: the view set-up, the recording pass
// with its fit and bitmap, the DXF export, printing, the mouse (read-out, pan, zoom window), the
// scroll bars and the zoom words. The sheet is that of the last "Aggiorna Calcoli": without one,
// or with bars edited since, the drawing commands refuse and say why.
#include <filesystem>
#include <initializer_list>
#include <memory>

#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/drawing/comandi_zoom.h"
#include "common/drawing/dxf_trave.h"
#include "common/drawing/mouse_disegno.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/vista_tavola.h"
#include "common/drawing/zoom.h"
#include "common/log.h"
#include "common/servizi_principale.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "common/stato_vista.h"
#include "modules/stair_slab/window/scala.h"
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

bool parola_tavola(const std::string& p) {
    for (const char* w : {"Stampa Disegno", "DXF", "Hscroll Cambiato", "Vscroll Cambiato", "Zoom Piu", "Zoom Meno",
                          "Zoom Finestra", "Zoom Estensione", "Zoom Precedente", "Pan", "Disegno", "Chiudi Vista"})
        if (p == w) return true;
    return false;
}

}  // namespace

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

void ScalaR::SettaggioVistaDisegno() {
    rt::run_trapped("09-SVD ", [&](int& cl) { PosaVistaTavola(*this, Picture1, HScroll1, VScroll1, &cl); });
    const VistaTavola v = SettaggioVista(client_width_twips() / kTwipsPx, client_height_twips() / kTwipsPx,
                                         HScroll1.height_twips() / kTwipsPx, VScroll1.width_twips() / kTwipsPx);
    Vista.XOrigineSalv = v.XOrigineSalv;
    Vista.YOrigineSalv = v.YOrigineSalv;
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
    platform::Screen::SetMousePointer(platform::vbDefault);
    platform::MsgBox(tavola_pronta_ ? kTavolaSuperata : kTavolaNonDisponibile, platform::vbExclamation, Caption());
    return true;
}

bool ScalaR::PredisposizioneDisegni() {
    ScartaTavola();
    if (!Risultati() || !ricalcolo_) return false;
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
        a.sigla_premi = "09-Pe1.MD: ", a.sigla_muovi = "09-Pe1.MM: ", a.sigla_rilascia = "09-Pe1.MU: ";
        a.sigla_zoom = "09-ZF ";
        CollegaMouseDisegno(Picture1, std::move(a), [this] { return TavolaCorrente(); });
        CollegaScrollDisegno(Picture1, HScroll1, VScroll1, 10, 20, [this](const std::string& p) {
            SetTag(p);
            CosaFare();
        });
    }
    const bool visibile = Picture1.Visible();
    Picture1.SetVisible(false);
    // The sheet's bitmap of an earlier re-check must not pass for this one's: it goes first, and
    // one that is not written again is named in the message panel (the sheet still stands).
    const std::string bmp = Percorsi.PercorsoLavori + "\\Img\\" + Percorsi.NomeFileBase + ".bmp";
    std::error_code ec;
    std::filesystem::remove(rt::map_path(bmp), ec);
    const bool ok = dunor::PredisposizioneDisegni(*this, Picture1, [this] { SettaggioVistaDisegno(); });
    Picture1.SetVisible(visibile);
    ZoomDisegno.livello = 0;
    if (!ok || !UltimaTavola.Totali.Validi) {
        // Nothing of a failed pass may look current: no totals, no bitmap.
        ScartaTavola();
        std::filesystem::remove(rt::map_path(bmp), ec);
        return false;
    }
    // The bars as the sheet drew them (the bar painter brings each label up to date first).
    tavola_pronta_ = true;
    impronta_tavola_ = ImprontaArmature(Armature);
    if (!std::filesystem::is_regular_file(rt::map_path(bmp), ec))
        ScriviPannello(4, "Immagine non salvata: " + rt::shown_path(bmp));
    return true;
}

bool ScalaR::CreaFileDxf() {
    if (TavolaNonDisponibile()) return false;
    Disegno.DisegnoSuSchermo = false;
    const bool ok = CreaFileDXFTrave(*this, [this] { SettaggioVistaDisegno(); },
                                     [](const std::string& s) { ScriviBarraStato(s); });
    platform::Screen::SetMousePointer(platform::vbDefault);
    return ok;
}

void ScalaR::StampaDisegno() {
    if (TavolaNonDisponibile()) return;
    std::unique_ptr<platform::Printer> stampante;
    if (ServiziPrincipale* s = Principale()) stampante = s->StampanteDisegno();
    if (!stampante) stampante = std::make_unique<platform::Printer>(rt::map_path(Percorsi.PercorsoLavori + "\\Doc").string());
    try {
        UltimaStampaTavola = dunor::StampaDisegno(*this, *stampante);
    } catch (const std::exception& e) {
        UltimaStampaTavola.clear();
        ScriviLogModulo(std::string("09-SD cl: 0\r\nErrore 5: ") + e.what());
        platform::MsgBox("Il disegno non è stato stampato.", platform::vbExclamation, Caption());
    }
    platform::Screen::SetMousePointer(platform::vbDefault);
}

bool ScalaR::ComandoDisegno(const std::string& parola) {
    if (!parola_tavola(parola)) return false;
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
    StoriaZoom& z = ZoomDisegno;
    if (parola == "Stampa Disegno") {
        StampaDisegno();
    } else if (parola == "DXF") {
        CreaFileDxf();
    } else if (parola == "Zoom Piu" || parola == "Zoom Meno") {
        zoom::PiuMeno(Picture1, z, parola == "Zoom Piu");
    } else if (parola == "Zoom Finestra") {
        zoom::IniziaFinestra(Picture1, z);
    } else if (parola == "Zoom Estensione") {
        zoom::Estensione(Picture1, z, *this);
    } else if (parola == "Zoom Precedente") {
        zoom::Precedente(Picture1, z);
    } else if (parola == "Pan") {
        zoom::IniziaPan(Picture1, z);
    } else if (parola == "Hscroll Cambiato" || parola == "Vscroll Cambiato") {
        const bool h = parola[0] == 'H';
        zoom::Scorri(Picture1, z, h, h ? HScroll1.Value() : VScroll1.Value());
    } else if (parola == "Disegno") {
        // The other faces make room for the sheet.
        for (platform::Control* c : std::initializer_list<platform::Control*>{&SSTab1, &RTBox, &PicTop, &PicLef})
            c->SetVisible(false);
        nascondi_diagrammi();
        nascondi_armatura();
        Disegno.PicDisegno = &Picture1;
        vedi({&Picture1, &HScroll1, &VScroll1}, true);
        AttivaZoom();
        platform::Screen::SetMousePointer(platform::vbDefault);
    }
    return true;
}

}  // namespace dunor
