// The section view's mouse editing: the view's events turned into section coordinates and fed
// to the gesture state (modifica_mouse); what each gesture ends with is written into the
// section and drawn. Zoom windows and pans change only the view.
#include <algorithm>
#include <cmath>

#include "common/comandi.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/zoom.h"
#include "common/records/stato_sezione.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "modules/sections/dialogs/frm_sez_tipo.h"
#include "modules/sections/window/sezioni.h"
#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

std::vector<sez::FerroMouse> FerriMouse(const StratoFerri& s, const std::vector<bool>& bloccati) {
    std::vector<sez::FerroMouse> f;
    const long n = std::min<long>({static_cast<long>(s.NumeroFerri()), s.AscissaFerro.ubound(), s.OrdinataFerro.ubound(),
                                   s.DiametroFerro.ubound()});
    for (long i = 1; i <= n; ++i)
        f.push_back({s.AscissaFerro(i), s.OrdinataFerro(i), s.DiametroFerro(i),
                     static_cast<std::size_t>(i - 1) < bloccati.size() && bloccati[static_cast<std::size_t>(i - 1)]});
    return f;
}

template <class F>
void trappa(const char* tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

}  // namespace

void Sezioni::collega_mouse() {
    Picture1.MouseDown = [this](int b, int s, float x, float y) { trappa("19-P1.MD ", [&] { Picture1_MouseDown(b, s, x, y); }); };
    Picture1.MouseMove = [this](int b, int s, float x, float y) { trappa("19-P1.MM ", [&] { Picture1_MouseMove(b, s, x, y); }); };
    Picture1.MouseUp = [this](int b, int s, float x, float y) { trappa("19-P1.MU ", [&] { Picture1_MouseUp(b, s, x, y); }); };
}

void Sezioni::ArmaZoomFinestra() {
    Mouse.PanAttivo = false;
    Mouse.ZoomFinestraAttivo = true;
}

void Sezioni::ArmaPan() {
    Mouse.ZoomFinestraAttivo = false;
    Mouse.PanAttivo = true;
}

// The section, the switches and the armed view gesture into the gesture state. The section
// is taken only between gestures: a drag works on the copy it started with.
void Sezioni::stato_mouse() {
    auto& m = mouse_;
    m.zoomArmato = Mouse.ZoomFinestraAttivo;
    m.panArmato = Mouse.PanAttivo && Tag() == "Pan";
    m.snap = chkSnap.Value() == platform::vbChecked;
    m.passo = sez::PassoEffettivo(m.snap, sez::NumeroVirgola(txtSnap.Text()));
    Mouse.SnapAttivo = m.snap;
    Mouse.PassoSnap = m.passo;
    m.ortho = chkOrtho.Value() == platform::vbChecked;
    m.tolleranza = TolleranzaSelezione;
    if (Tag() == "DisSez") {
        if (m.gesto != sez::Gesto::DisegnoLibero) {
            sez::IniziaDisegnoLibero(m);
            if (PoligonoIniziato == 1) {  // an outline already begun: go on from its vertices
                leggi_sezione_globale();
                m.poligono = dati_.Poligono;
                m.poligonoIniziato = !m.poligono.empty();
                if (!m.poligono.empty()) m.ultimo = m.poligono.back();
            }
        }
        return;
    }
    if (m.gesto == sez::Gesto::DisegnoLibero) m.gesto = sez::Gesto::Nessuno;
    if (m.gesto != sez::Gesto::Nessuno) return;
    leggi_sezione_globale();
    m.poligono = dati_.Poligono;
    m.sup = FerriMouse(SezioneVerifica.FerriSup, FerroBloccatoSup_);
    m.inf = FerriMouse(SezioneVerifica.FerriInf, FerroBloccatoInf_);
    m.escludiFerri = dati_.EscludiFerri == 1 || cmbMateriale.Text() != "Calcestruzzo";
    m.armaturaPerimetrale = SezioneVerifica.ArmaturaPerimetrale == 1;
    m.poligonoIniziato = PoligonoIniziato == 1;
}

void Sezioni::Picture1_MouseDown(int button, int, float x, float y) {
    stato_mouse();
    const sez::Punto p{x, -y};
    // The cursor is where the mouse is pressed, snapped.
    sez::Muovi(mouse_, p, false);
    const sez::Gesto prima = mouse_.gesto;
    sez::Premi(mouse_, p, button == platform::vbRightButton ? sez::Pulsante::Destro : sez::Pulsante::Sinistro);
    Picture1.set_draw_style(mouse_.gesto == sez::Gesto::ZoomFinestra ? platform::DrawStyle::Dot : platform::DrawStyle::Solid);
    Mouse.TrascinamentoAttivo = mouse_.gesto == sez::Gesto::ZoomFinestra;
    if (mouse_.gesto == sez::Gesto::ZoomFinestra || mouse_.gesto == sez::Gesto::Pan) {
        Mouse.XMouse1 = Mouse.XMouse2 = mouse_.m1.x;
        Mouse.YMouse1 = Mouse.YMouse2 = mouse_.m1.y;
        return;
    }
    if (prima == sez::Gesto::DisegnoLibero) {
        // A vertex more, or the outline closed: the section is the outline drawn so far.
        leggi_sezione_globale();
        dati_.Poligono = mouse_.poligono;
        PoligonoIniziato = 1;
        pubblica_sezione();
        const int n = static_cast<int>(mouse_.poligono.size());
        DatiSezioneModificati(false);
        if (n >= 2) {
            const sez::Punto& a = mouse_.poligono[static_cast<std::size_t>(n - 2)];
            const sez::Punto& b = mouse_.poligono[static_cast<std::size_t>(n - 1)];
            if (mouse_.gesto == sez::Gesto::DisegnoLibero)
                Picture1.line(a.x, -a.y, b.x, -b.y, platform::qb_color(0));
        }
        if (mouse_.gesto != sez::Gesto::DisegnoLibero) {  // closed
            SetTag("");
            dati_.TipoSezione = SezioneVerifica.TipoSezione = "generica";
            pubblica_sezione();
            DisegnoSez();
            Geometria();
            if (!SezioneVerifica.TipoVerifica.empty()) Verifica();
        }
        return;
    }
    if (mouse_.gesto == sez::Gesto::TrascinaVertice) TrascinaVertice = 1;
    if (mouse_.gesto == sez::Gesto::TrascinaFerroSup) SetTag("MuoviFiSup");
    if (mouse_.gesto == sez::Gesto::TrascinaFerroInf) SetTag("MuoviFiInf");
}

void Sezioni::Picture1_MouseMove(int button, int, float x, float y) {
    stato_mouse();
    const sez::Punto p{x, -y};
    const bool sinistro = (button & platform::vbLeftButton) != 0;
    const sez::EffettoMouse e = sez::Muovi(mouse_, p, sinistro);
    Mouse.XCursore = mouse_.cursore.x;
    Mouse.YCursore = mouse_.cursore.y;
    ScriviBarraStato(rt::format_number(mouse_.cursore.x, "0.000") + "; " + rt::format_number(mouse_.cursore.y, "0.000"));
    if (e.pan) {
        Mouse.XMouse2 = mouse_.m2.x;
        Mouse.YMouse2 = mouse_.m2.y;
        // The point grabbed at the press stays under the cursor.
        const double l = Picture1.scale_left(), t = Picture1.scale_top();
        const double w = Picture1.scale_width(), h = Picture1.scale_height();
        Disegno.DisegnoSuSchermo = true;
        Disegno.PicDisegno = &Picture1;
        Picture1.cls();
        Picture1.scale(l - e.pan->x, t - e.pan->y, l + w - e.pan->x, t + h - e.pan->y);
        try {
            RidisegnaDaFile();
        } catch (const rt::Error&) {
        }
        imposta_tolleranza();
    }
    if (mouse_.gesto == sez::Gesto::ZoomFinestra) {
        Mouse.XMouse2 = mouse_.m2.x;
        Mouse.YMouse2 = mouse_.m2.y;
    }
    disegno_transitorio(p);
    Picture1.SetToolTipText(e.tooltip);
}

// Over the section, until the next move: the crosshair through the cursor across the whole view,
// the gesture's rubber bands and the vertex or bar under the mouse.
void Sezioni::disegno_transitorio(sez::Punto mouse) {
    const platform::DrawStyle stile = Picture1.draw_style();
    const platform::FillStyle riempimento = Picture1.fill_style();
    const platform::Color colore_riempimento = Picture1.fill_color();
    Picture1.set_auto_redraw(false);
    Picture1.refresh();
    Picture1.set_fill_style(platform::FillStyle::Transparent);
    const double sl = Picture1.scale_left(), st = Picture1.scale_top();
    const double sw = Picture1.scale_width(), sh = Picture1.scale_height();
    Picture1.set_draw_style(platform::DrawStyle::Dot);
    Picture1.line(sl, -mouse_.cursore.y, sl + sw, -mouse_.cursore.y);
    Picture1.line(mouse_.cursore.x, st, mouse_.cursore.x, st + sh);
    const sez::DisegnoMouse d = sez::DisegnoTransitorio(mouse_, mouse);
    for (const sez::TrattoMouse& t : d.tratti) {
        Picture1.set_draw_style(t.punteggiato ? platform::DrawStyle::Dot : platform::DrawStyle::Solid);
        Picture1.line(t.a.x, -t.a.y, t.b.x, -t.b.y,
                      t.colore < 0 ? std::optional<platform::Color>{} : platform::qb_color(t.colore));
    }
    Picture1.set_draw_style(platform::DrawStyle::Solid);
    for (const sez::QuadratoMouse& q : d.quadrati)
        Picture1.box(q.centro.x - q.lato / 2, -q.centro.y - q.lato / 2, q.centro.x + q.lato / 2, -q.centro.y + q.lato / 2,
                     platform::qb_color(q.colore));
    for (const sez::CerchioMouse& c : d.cerchi) {
        Picture1.set_fill_style(c.pieno ? platform::FillStyle::Solid : platform::FillStyle::Transparent);
        if (c.pieno) Picture1.set_fill_color(platform::qb_color(c.colore));
        Picture1.circle(c.centro.x, -c.centro.y, c.raggio, platform::qb_color(c.colore));
    }
    Picture1.set_draw_style(stile);
    Picture1.set_fill_style(riempimento);
    Picture1.set_fill_color(colore_riempimento);
    Picture1.set_auto_redraw(true);
}

void Sezioni::Picture1_MouseUp(int, int, float x, float y) {
    stato_mouse();
    const sez::Punto p{x, -y};
    const sez::Gesto gesto = mouse_.gesto;
    const double rapporto = Picture1.scale_height() != 0 ? Picture1.scale_width() / Picture1.scale_height() : 1;
    const sez::EffettoMouse e = sez::Rilascia(mouse_, p, rapporto);
    Picture1.set_draw_style(platform::DrawStyle::Solid);
    Mouse.TrascinamentoAttivo = false;
    switch (gesto) {
        case sez::Gesto::ZoomFinestra:
            Mouse.ZoomFinestraAttivo = false;
            if (platform::MdiForm* f = Modulo.FinestraPrincipale)
                if (auto* barra = dynamic_cast<platform::Toolbar*>(f->find("BarraStrum")))
                    if (barra->ButtonCount() >= 11) barra->Buttons(11).SetValue(platform::tbrUnpressed);
            if (e.zoom) {
                const double cx = Picture1.scale_left() + Picture1.scale_width() / 2;
                const double cy = Picture1.scale_top() + Picture1.scale_height() / 2;
                Disegno.DisegnoSuSchermo = true;
                Disegno.PicDisegno = &Picture1;
                Picture1.cls();
                Picture1.scale(e.zoom->x1, e.zoom->y1, e.zoom->x2, e.zoom->y2);
                imposta_tolleranza();
                try {
                    RidisegnaDaFile();
                } catch (const rt::Error&) {
                }
                // The scroll bars follow the view's centre, silently (the view is already there).
                const double nx = (e.zoom->x1 + e.zoom->x2) / 2, ny = (e.zoom->y1 + e.zoom->y2) / 2;
                imposta_scroll(hscroll_vista_ + static_cast<int>(std::lround(nx - cx)),
                               vscroll_vista_ + static_cast<int>(std::lround(ny - cy)));
            } else {
                Picture1.refresh();  // a click without a drag: only its rectangle goes
            }
            return;
        case sez::Gesto::Pan:
        case sez::Gesto::DisegnoLibero:
        case sez::Gesto::Nessuno:
            return;
        default: break;
    }
    auto& sv = SezioneVerifica;
    if (gesto == sez::Gesto::TrascinaFerroSup || gesto == sez::Gesto::TrascinaFerroInf) {
        const bool su = gesto == sez::Gesto::TrascinaFerroSup;
        StratoFerri& s = su ? sv.FerriSup : sv.FerriInf;
        std::vector<bool>& bloccati = su ? FerroBloccatoSup_ : FerroBloccatoInf_;
        const auto& f = su ? mouse_.sup : mouse_.inf;
        const long i = mouse_.ferroSelezionato;
        if (i >= 1 && i <= static_cast<long>(f.size()) && i <= s.AscissaFerro.ubound() && i <= s.OrdinataFerro.ubound()) {
            s.AscissaFerro(i) = f[static_cast<std::size_t>(i - 1)].x;
            s.OrdinataFerro(i) = f[static_cast<std::size_t>(i - 1)].y;
            if (bloccati.size() < static_cast<std::size_t>(i)) bloccati.resize(static_cast<std::size_t>(i), false);
            bloccati[static_cast<std::size_t>(i - 1)] = true;
            DatiSezioneModificati(false);
        }
        SetTag("");
        DisegnoSez();
        return;
    }
    if (gesto == sez::Gesto::TrascinaVertice || gesto == sez::Gesto::TrascinaContorno) {
        leggi_sezione_globale();
        dati_.Poligono = mouse_.poligono;
        if (gesto == sez::Gesto::TrascinaVertice) {
            TrascinaVertice = 0;
            dati_.TipoSezione.clear();
        } else {
            // The locked bars go with the outline; the others are placed afresh on it.
            const sez::Punto d = mouse_.spostamento;
            for (auto [s, bloccati] : {std::pair{&dati_.FerriSup, &FerroBloccatoSup_}, std::pair{&dati_.FerriInf, &FerroBloccatoInf_}})
                for (long i = 1; i <= s->NumeroFerri() && i <= s->AscissaFerro.ubound() && i <= s->OrdinataFerro.ubound(); ++i)
                    if (static_cast<std::size_t>(i - 1) < bloccati->size() && (*bloccati)[static_cast<std::size_t>(i - 1)]) {
                        s->AscissaFerro(i) += d.x;
                        s->OrdinataFerro(i) += d.y;
                    }
        }
        pubblica_sezione();
        DatiSezioneModificati(false);
    }
    DisegnoSez();
    Geometria();
}

}  // namespace dunor
