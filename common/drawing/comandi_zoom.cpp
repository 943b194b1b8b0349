#include "common/drawing/comandi_zoom.h"

#include "common/drawing/bersaglio_disegno.h"
#include "common/drawing/mouse_disegno.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/zoom.h"
#include "platform/ui/constants.h"
#include "platform/ui/form.h"

namespace dunor::zoom {

namespace {

constexpr int kPuntatoreQuattroFrecce = 15;

void puntatore(int p) { platform::Screen::SetMousePointer(p); }

// A zoom word clears and redraws the picture in its persistent image: drawn outside it, the new
// view would lie over the sheet the image still holds (the one the drawing pass left), and a
// refresh, as the zoom window's rubber band does, would bring that sheet back. The picture's own
// mode comes back however the word ends.
class Persistente {
public:
    explicit Persistente(platform::Surface& pic) : pic_(pic), prima_(pic.auto_redraw()) { pic_.set_auto_redraw(true); }
    ~Persistente() { pic_.set_auto_redraw(prima_); }
    Persistente(const Persistente&) = delete;
    Persistente& operator=(const Persistente&) = delete;

private:
    platform::Surface& pic_;
    const bool prima_;
};

}  // namespace

VistaZoom Vista(const platform::Surface& pic) {
    return {pic.scale_height(), pic.scale_width(), pic.scale_top(), pic.scale_left()};
}

void Imposta(platform::Surface& pic, const VistaZoom& v) {
    pic.set_scale_height(v.altezza);
    pic.set_scale_width(v.larghezza);
    pic.set_scale_top(v.top);
    pic.set_scale_left(v.left);
}

void Ridisegna(platform::Surface& pic) {
    {
        const CambioBersaglio cambio;
        Disegno.PicDisegno = &pic;
        Disegno.DisegnoSuSchermo = true;
        RidisegnaDaFile();
    }
    Disegno.DisegnoSuSchermo = false;
}

void PiuMeno(platform::Surface& pic, StoriaZoom& z, bool piu) {
    const Persistente persistente(pic);
    SalvaVista(z, Vista(pic));
    puntatore(platform::vbHourglass);
    pic.cls();
    const VistaZoom v = Ingrandisci(Vista(pic), piu ? 1.5 : 1 / 1.5);
    pic.scale(v.left, v.top, v.left + v.larghezza, v.top + v.altezza);
    Ridisegna(pic);
    puntatore(platform::vbDefault);
}

bool Precedente(platform::Surface& pic, StoriaZoom& z) {
    const Persistente persistente(pic);
    puntatore(platform::vbHourglass);
    pic.cls();
    VistaZoom v;
    const bool indietro = VistaPrecedente(z, v);
    if (indietro) Imposta(pic, v);
    Ridisegna(pic);
    puntatore(platform::vbDefault);
    return indietro;
}

void Scorri(platform::Surface& pic, StoriaZoom& z, bool orizzontale, int valore) {
    const Persistente persistente(pic);
    puntatore(platform::vbHourglass);
    SalvaVista(z, Vista(pic));
    pic.cls();
    const double w = pic.scale_width(), h = pic.scale_height();
    double l = pic.scale_left(), t = pic.scale_top();
    if (orizzontale)
        l = Disegno.XMinDis + Disegno.XMaxDis * valore / 100.0;
    else
        t = Disegno.YMinDis + Disegno.YMaxDis * valore / 100.0;
    pic.scale(l, t, l + w, t + h);
    Ridisegna(pic);
    puntatore(platform::vbDefault);
}

void Estensione(platform::Surface& pic, StoriaZoom& z, FinestraDisegno& finestra) {
    const Persistente persistente(pic);
    Disegno.DisegnoSuSchermo = true;
    SalvaVista(z, Vista(pic));
    Disegno.PicDisegno = &pic;
    ZoomEstensioni(finestra);
    Disegno.DisegnoSuSchermo = true;
}

void Adatta(platform::Surface& pic, FinestraDisegno& finestra) {
    const Persistente persistente(pic);
    const CambioBersaglio cambio;
    Disegno.PicDisegno = &pic;
    Disegno.DisegnoSuSchermo = true;
    ZoomEstensioni(finestra);
}

void Riposa(platform::Surface& pic, FinestraDisegno& finestra, const std::function<void()>& posa) {
    const int larghezza = pic.width_pixels(), altezza = pic.height_pixels();
    const VistaZoom vista = Vista(pic);
    if (posa) posa();
    if (pic.width_pixels() == larghezza && pic.height_pixels() == altezza)
        Imposta(pic, vista);
    else
        Adatta(pic, finestra);
}

void IniziaFinestra(const platform::Surface& pic, StoriaZoom& z) {
    AvviaZoomFinestra();
    SalvaVista(z, Vista(pic));
    puntatore(platform::vbCrosshair);
}

void IniziaPan(const platform::Surface& pic, StoriaZoom& z) {
    AvviaPan();
    SalvaVista(z, Vista(pic));
    puntatore(kPuntatoreQuattroFrecce);
}

namespace {
VistaConservata* aperta = nullptr;  // the innermost one in force
}  // namespace

VistaConservata::VistaConservata(platform::Surface& pic)
    : pic_(pic), vista_(Vista(pic)), larghezza_(pic.width_pixels()), altezza_(pic.height_pixels()),
      x_min_(Disegno.XMinDis), x_max_(Disegno.XMaxDis), y_min_(Disegno.YMinDis),
      y_max_(Disegno.YMaxDis), esterna_(aperta) {
    aperta = this;
}

VistaConservata::~VistaConservata() {
    Ripristina();
    if (aperta == this) aperta = esterna_;
}

void VistaConservata::RipristinaAperta() {
    if (aperta) aperta->Ripristina();
}

void VistaConservata::Ripristina() {
    if (ripristinata_) return;
    ripristinata_ = true;
    // The extents are the display list's: a replay from another origin must not widen them.
    Disegno.XMinDis = x_min_, Disegno.XMaxDis = x_max_, Disegno.YMinDis = y_min_, Disegno.YMaxDis = y_max_;
    VistaZoom v = vista_;
    if (larghezza_ > 0 && altezza_ > 0 && pic_.width_pixels() > 0 && pic_.height_pixels() > 0) {
        v.larghezza *= static_cast<double>(pic_.width_pixels()) / larghezza_;
        v.altezza *= static_cast<double>(pic_.height_pixels()) / altezza_;
    }
    try {
        if (!Disegno.ErroreDis.empty()) {
            Imposta(pic_, v);
            return;
        }
        const Persistente persistente(pic_);
        pic_.cls();
        Imposta(pic_, v);
        Ridisegna(pic_);
    } catch (...) {  // the pass's own outcome is the one to report; the view is only redrawn
    }
}

}  // namespace dunor::zoom
