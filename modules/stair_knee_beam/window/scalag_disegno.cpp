// The construction sheet on the window's drawing picture: the view set-up, the recording pass
// with its fit and bitmap, the DXF export, printing, and the mouse (read-out, pan, zoom window).
// The sheet is that of the last "Aggiorna Calcoli": without one the drawing commands refuse.
#include <filesystem>
#include <memory>

#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/stato_unita.h"
#include "common/drawing/dxf_trave.h"
#include "common/drawing/mouse_disegno.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/vista_tavola.h"
#include "common/drawing/zoom.h"
#include "common/log.h"
#include "common/servizi_principale.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "modules/stair_knee_beam/window/scalag.h"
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

void ScalaG::Esegui_Dis_e_Dxf() {
    // Only the sheet of a re-check that stands is drawn.
    if (!Riesame || !Risultati.riuscito) return;
    TavolaScalaG tv;
    tv.Risultati = &Risultati;
    tv.Armature = &Armature;
    tv.Editor = &PaginaArmatura.Editor;
    tv.Telaio = &PaginaArmatura.Telaio;
    tv.Parametri = PaginaArmatura.Parametri;
    tv.Stringhe = &Riesame->Stringhe;
    tv.PicArm6 = &PaginaArmatura.PicArm6;
    tv.UMForza = Unita.UMForza.empty() ? "[kg" : Unita.UMForza;
    tv.Dati = &dati_calcolo_;
    if (OpzioniModulo.AncorUncino > 0) tv.AncorUncino = OpzioniModulo.AncorUncino;
    if (OpzioniModulo.Lateriz > 0) tv.Lateriz = OpzioniModulo.Lateriz;
    UltimaTavola = Esegui_Dis_e_DxfSG(tv, Picture1);
    if (!UltimaTavola.avviso.empty()) ScriviBarraStato(UltimaTavola.avviso);
}

MisureTavolaScalaG ScalaG::MisureTavola() const {
    return TavolaCorrente() ? UltimaTavola.Misure : MisureTavolaScalaG{};
}

void ScalaG::SettaggioVistaDisegno() {
    rt::run_trapped("06-SVD ", [&](int& cl) { PosaVistaTavola(*this, Picture1, HScroll1, VScroll1, &cl); });
    const VistaTavola v = SettaggioVista(client_width_twips() / kTwipsPx, client_height_twips() / kTwipsPx,
                                         HScroll1.height_twips() / kTwipsPx, VScroll1.width_twips() / kTwipsPx);
    Vista.XOrigineSalv = v.XOrigineSalv;
    Vista.YOrigineSalv = v.YOrigineSalv;
}

bool ScalaG::TavolaNonDisponibile() {
    // Bars edited after the re-check: a sheet drawn now would show them beside the old checks.
    const bool pronta = Riesame && Risultati.riuscito;
    const bool superata = pronta && ImprontaArmature(Armature) != ImprontaTavola;
    if (pronta && !superata) return false;
    platform::Screen::SetMousePointer(platform::vbDefault);
    platform::MsgBox(superata ? kTavolaSuperata : kTavolaNonDisponibile, platform::vbExclamation, Caption());
    return true;
}

bool ScalaG::PredisposizioneDisegni() {
    if (!Riesame || !Risultati.riuscito) return false;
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
        CollegaMouseDisegno(Picture1, std::move(a), [this] { return Riesame.has_value(); });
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
    if (ok && !std::filesystem::is_regular_file(rt::map_path(bmp), ec))
        ScriviPannello(4, "Immagine non salvata: " + rt::shown_path(bmp));
    return ok;
}

bool ScalaG::CreaFileDxf() {
    if (TavolaNonDisponibile()) return false;
    Disegno.DisegnoSuSchermo = false;
    const bool ok = CreaFileDXFTrave(*this, [this] { SettaggioVistaDisegno(); },
                                     [](const std::string& s) { ScriviBarraStato(s); });
    platform::Screen::SetMousePointer(platform::vbDefault);
    return ok;
}

void ScalaG::StampaDisegno() {
    if (TavolaNonDisponibile()) return;
    std::unique_ptr<platform::Printer> stampante;
    if (ServiziPrincipale* s = Principale()) stampante = s->StampanteDisegno();
    if (!stampante) stampante = std::make_unique<platform::Printer>(rt::map_path(Percorsi.PercorsoLavori + "\\Doc").string());
    try {
        UltimaStampaTavola = dunor::StampaDisegno(*this, *stampante);
    } catch (const std::exception& e) {
        ScriviLogModulo(std::string("06-SD cl: 0\r\nErrore 5: ") + e.what());
        platform::MsgBox("Il disegno non è stato stampato.", platform::vbExclamation, Caption());
    }
    platform::Screen::SetMousePointer(platform::vbDefault);
}

}  // namespace dunor
