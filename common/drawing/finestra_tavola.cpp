#include "common/drawing/finestra_tavola.h"

#include <filesystem>
#include <memory>
#include <tuple>
#include <utility>

#include "common/comandi.h"
#include "common/drawing/comandi_zoom.h"
#include "common/drawing/dxf_trave.h"
#include "common/drawing/mouse_disegno.h"
#include "common/drawing/area_visibile.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/storia_zoom.h"
#include "common/drawing/vista_tavola.h"
#include "common/drawing/zoom.h"
#include "common/finestra_calcolo.h"
#include "common/log.h"
#include "common/servizi_principale.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "platform/ui/constants.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/services.h"
#include "runtime/paths.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

constexpr double kTwipsPx = 15;

// The sheet's bitmap: the project's name in the working folder's "\Img".
std::string immagine_tavola() { return Percorsi.PercorsoLavori + "\\Img\\" + Percorsi.NomeFileBase + ".bmp"; }

}  // namespace

bool ParolaTavola(const std::string& parola) {
    for (const char* w : {"Stampa Disegno", "DXF", "Hscroll Cambiato", "Vscroll Cambiato", "Zoom Piu", "Zoom Meno",
                          "Zoom Finestra", "Zoom Estensione", "Zoom Precedente", "Pan", "Disegno"})
        if (parola == w) return true;
    return false;
}

TavolaFinestra::TavolaFinestra(FinestraCalcolo& finestra, platform::PictureBox& Picture1, platform::ScrollBar& HScroll1,
                               platform::ScrollBar& VScroll1, StoriaZoom& zoom, std::string sigla)
    : finestra_(finestra), Picture1_(Picture1), HScroll1_(HScroll1), VScroll1_(VScroll1), zoom_(zoom),
      sigla_(std::move(sigla)) {}

void TavolaFinestra::Settaggio() {
    rt::run_trapped(sigla_ + "-SVD ", [&](int& cl) { PosaVistaTavola(finestra_, Picture1_, HScroll1_, VScroll1_, &cl); });
    // The origin in the picture's pixels, where the sheet's parts are placed (the window's own
    // scale is in twips).
    const RiquadroPx area = AreaVisibilePx(finestra_);
    const VistaTavola v =
        SettaggioVista(area.width, area.height, HScroll1_.height_twips() / kTwipsPx, VScroll1_.width_twips() / kTwipsPx);
    Vista.XOrigineSalv = v.XOrigineSalv;
    Vista.YOrigineSalv = v.YOrigineSalv;
    if (origine_)
        std::tie(Vista.XOrigineSalv, Vista.YOrigineSalv) = origine_(kLarghezzaOrigineTavola, kAltezzaOrigineTavola);
}

void TavolaFinestra::CollegaMouse(std::function<bool()> attiva, std::function<void(const std::string&)> scorrimento) {
    if (mouse_collegato_) return;
    mouse_collegato_ = true;
    AmbienteMouseDisegno a = AmbienteMousePrincipale(Picture1_, finestra_);
    a.sigla_premi = sigla_ + "-Pe1.MD: ", a.sigla_muovi = sigla_ + "-Pe1.MM: ", a.sigla_rilascia = sigla_ + "-Pe1.MU: ";
    a.sigla_zoom = sigla_ + "-ZF ";
    CollegaMouseDisegno(Picture1_, std::move(a), std::move(attiva));
    if (scorrimento) CollegaScrollDisegno(Picture1_, HScroll1_, VScroll1_, 10, 20, std::move(scorrimento));
}

bool TavolaFinestra::Passo(const std::function<bool()>& riuscita) {
    const bool visibile = Picture1_.Visible();
    Picture1_.SetVisible(false);
    zoom_.livello = 0;
    // The bitmap of an earlier sheet must not pass for this one's: the pass writes the bitmap
    // again, or leaves the file that holds this very drawing (platform/draw/report_picture.h), and
    // one it could not write is removed there; a pass that does not stand leaves none (below).
    const std::string bmp = immagine_tavola();
    std::error_code ec;
    bool ok = dunor::PredisposizioneDisegni(finestra_, Picture1_, [this] { Settaggio(); });
    motivo_ = dunor::MotivoPassoDisegnoFallito();
    Picture1_.SetVisible(visibile);
    if (ok && riuscita) ok = riuscita();
    if (!ok) {
        // Nothing of a pass that does not stand may look current: no bitmap.
        std::filesystem::remove(rt::map_path(bmp), ec);
        return false;
    }
    if (!std::filesystem::is_regular_file(rt::map_path(bmp), ec))
        ScriviPannello(4, "Immagine non salvata: " + rt::shown_path(bmp));
    return true;
}

void TavolaFinestra::Mostra() {
    Disegno.PicDisegno = &Picture1_;
    // The pass laid the picture out over what showed then: laid out again over what shows now.
    zoom::Riposa(Picture1_, finestra_, [this] { Settaggio(); });
    for (platform::Control* c : {static_cast<platform::Control*>(&Picture1_), static_cast<platform::Control*>(&HScroll1_),
                                 static_cast<platform::Control*>(&VScroll1_)})
        c->SetVisible(true);
    AttivaZoom();
}

bool TavolaFinestra::Zoom(const std::string& parola) {
    if (parola == "Zoom Piu" || parola == "Zoom Meno") {
        zoom::PiuMeno(Picture1_, zoom_, parola == "Zoom Piu");
    } else if (parola == "Zoom Finestra") {
        zoom::IniziaFinestra(Picture1_, zoom_);
    } else if (parola == "Zoom Estensione") {
        zoom::Estensione(Picture1_, zoom_, finestra_);
    } else if (parola == "Zoom Precedente") {
        zoom::Precedente(Picture1_, zoom_);
    } else if (parola == "Pan") {
        zoom::IniziaPan(Picture1_, zoom_);
    } else if (parola == "Hscroll Cambiato" || parola == "Vscroll Cambiato") {
        const bool h = parola[0] == 'H';
        zoom::Scorri(Picture1_, zoom_, h, h ? HScroll1_.Value() : VScroll1_.Value());
    } else {
        return false;
    }
    return true;
}

bool TavolaFinestra::Dxf(bool tipi_linea) {
    Disegno.DisegnoSuSchermo = false;
    bool ok = false;
    {
        // The export lays the picture out and replays the sheet onto it too: the user's view
        // comes back, the sheet drawn once.
        const zoom::VistaConservata vista(Picture1_);
        ok = CreaFileDXFTrave(
            finestra_, [this] { Settaggio(); }, [](const std::string& s) { ScriviBarraStato(s); }, tipi_linea);
    }
    platform::Screen::SetMousePointer(platform::vbDefault);
    return ok;
}

std::string TavolaFinestra::Stampa() {
    std::unique_ptr<platform::Printer> stampante;
    if (ServiziPrincipale* s = Principale()) stampante = s->StampanteDisegno();
    if (!stampante) stampante = std::make_unique<platform::Printer>(rt::map_path(Percorsi.PercorsoLavori + "\\Doc").string());
    std::string pagina;
    try {
        pagina = dunor::StampaDisegno(finestra_, *stampante);
    } catch (const std::exception& e) {
        // The cause goes to the log; the user is told the outcome, and no earlier page passes
        // for this one.
        pagina.clear();
        ScriviLogModulo(sigla_ + "-SD cl: 0\r\nErrore 5: " + e.what());
        platform::MsgBox(kTavolaNonStampata, platform::vbExclamation, finestra_.Caption());
    }
    platform::Screen::SetMousePointer(platform::vbDefault);
    return pagina;
}

void TavolaFinestra::AvvisoNonCorrente(bool superata) const {
    platform::Screen::SetMousePointer(platform::vbDefault);
    const std::string testo = superata         ? std::string(kTavolaSuperata)
                              : motivo_.empty() ? std::string(kTavolaNonDisponibile)
                                                : std::string(kTavolaFallita) + "\r\n" + motivo_;
    platform::MsgBox(testo, platform::vbExclamation, finestra_.Caption());
}

}  // namespace dunor
