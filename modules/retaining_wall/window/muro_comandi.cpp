#include "modules/retaining_wall/window/muro_comandi.h"

#include <algorithm>
#include <initializer_list>

#include "common/bars/comandi_modifica.h"
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/drawing/comandi_zoom.h"
#include "common/drawing/separatore.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/vista_tavola.h"
#include "common/stato_mouse.h"
#include "dialogs/frm_ferri_long.h"
#include "modules/retaining_wall/analysis/muro_esempio.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

constexpr double kTwipsPx = 15;
constexpr int kScalaPixel = 3, kScalaCentimetri = 7;

void mostra(std::initializer_list<platform::Control*> cc, bool v) {
    for (platform::Control* c : cc)
        if (c) c->SetVisible(v);
}

void suggerimento(int i, const char* testo) {
    if (platform::ToolbarButton* b = PulsanteBarraStrum(i)) b->SetToolTipText(testo);
}

bool premuto(int i) {
    const platform::ToolbarButton* b = PulsanteBarraStrum(i);
    return b && b->Value() == platform::tbrPressed;
}

void puntatore(int p) { platform::Screen::SetMousePointer(p); }

}  // namespace

DatiMuro NuovoMuro(const std::string& tipo, const DatiMuro& prima) {
    // The example's values stand in the boxes and grids as in the record: empty boxes over the
    // example's numbers would show a wall (in the preview, in the grids) that is not the input.
    DatiMuro d = DatiDemo(tipo);
    d.TestoDati[kMuroPesoSpecificoRiporto] = prima.TestoDati[kMuroPesoSpecificoRiporto];
    d.PesoSpecificoRiporto = prima.PesoSpecificoRiporto;
    for (int i : {kMuroForzaOrizzontaleTesta, kMuroForzaVerticaleTesta, kMuroDistanzaFo, kMuroDistanzaFv,
                  kMuroMomentoTesta}) {
        d.TestoDati[static_cast<std::size_t>(i)].assign(1, '0');  // not = "0": GCC 12 sees a false overlap there
        CampoMuro(d, i) = 0;
    }
    return d;
}

ComandiMuro::ComandiMuro(ControlliComandiMuro c, AzioniComandiMuro a) : c_(std::move(c)), a_(std::move(a)) {
    for (const char* w : {"Nuovo", "Nascondi Controlli", "Disegno", "Chiudi Vista", "Apri Relazione",
                          "Chiudi Relazione", "Mostra Diagrammi", "Chiudi Diagrammi", "Mostra Armatura",
                          "Chiudi Armatura", "Mostra Pendio", "Chiudi Pendio", "Stampa Disegno", "DXF"})
        tabella_[w] = [this, p = std::string(w)] { vista(p); };

    platform::PictureBox* pic = c_.Picture1;
    // The zoom words replay the drawing so that it stays on the picture; scroll and pan do not.
    const auto su_picture1 = [pic](std::function<void(platform::PictureBox&)> f, bool persistente = true) {
        return [pic, f, persistente] {
            if (!pic) return;
            if (persistente) pic->set_auto_redraw(true);
            f(*pic);
            if (persistente) pic->set_auto_redraw(false);
        };
    };
    tabella_["Zoom Piu"] = su_picture1([this](platform::PictureBox& p) { zoom::PiuMeno(p, Zoom, true); });
    tabella_["Zoom Meno"] = su_picture1([this](platform::PictureBox& p) { zoom::PiuMeno(p, Zoom, false); });
    tabella_["Zoom Precedente"] = su_picture1([this](platform::PictureBox& p) { zoom::Precedente(p, Zoom); });
    tabella_["Zoom Finestra"] = su_picture1([this](platform::PictureBox& p) { zoom::IniziaFinestra(p, Zoom); });
    tabella_["Pan"] = su_picture1([this](platform::PictureBox& p) { zoom::IniziaPan(p, Zoom); }, false);
    tabella_["Zoom Estensione"] = su_picture1([this](platform::PictureBox& p) {
        if (c_.Disegno) zoom::Estensione(p, Zoom, *c_.Disegno);
    });
    tabella_["Hscroll Cambiato"] = su_picture1([this](platform::PictureBox& p) {
        if (c_.HScroll1) zoom::Scorri(p, Zoom, true, c_.HScroll1->Value());
    }, false);
    tabella_["Vscroll Cambiato"] = su_picture1([this](platform::PictureBox& p) {
        if (c_.VScroll1) zoom::Scorri(p, Zoom, false, c_.VScroll1->Value());
    }, false);

    for (const char* w : {"Long_AumentaFi", "Long_DiminuisceFi", "Long_AumentaNum", "Long_DiminuisceNum",
                          "Long_Elimina", "Long_Duplica", "Long_CentraAppog", "Long_Modifica", "Long_AllineaAssiPil",
                          "Rip_AumentaFi", "Rip_DiminuisceFi", "Rip_AumentaNum", "Rip_DiminuisceNum",
                          "Rip_AumentaPasso", "Rip_DiminuiscePasso"})
        tabella_[w] = [this, p = std::string(w)] { ferri(p); };
}

bool ComandiMuro::Esegui(const std::string& parola) {
    const auto it = tabella_.find(parola);
    if (it == tabella_.end()) return false;
    puntatore(platform::vbHourglass);
    int dopo = platform::vbDefault;
    if (parola == "Zoom Finestra") dopo = platform::vbCrosshair;
    if (parola == "Pan") dopo = -1;  // the four-way arrow stays for the drag
    rt::run_trapped("12-CF, case " + parola, [&](int&) { it->second(); });
    if (dopo >= 0) puntatore(dopo);
    return true;
}

bool ComandiMuro::servizio(const std::function<void()>& f, const std::string& cosa) {
    if (f) {
        f();
        return true;
    }
    if (a_.NonDisponibile) a_.NonDisponibile(cosa);
    return false;
}

// Strip i, 2 pixels thick, right of `a_sinistra` (as tall as it), or below or above `sopra`
// (as wide as it).
void ComandiMuro::separatore(int i, const platform::Control* a_sinistra, const platform::Control* sopra, bool sotto) {
    platform::PictureBox* s = c_.Separatori[static_cast<std::size_t>(i)];
    if (!s || !c_.Finestra) return;
    SeparatorePx px;
    if (a_sinistra) {
        px.x1 = (a_sinistra->left_twips() + a_sinistra->width_twips()) / kTwipsPx;
        px.y1 = a_sinistra->top_twips() / kTwipsPx;
        px.x2 = px.x1 + 2;
        px.y2 = px.y1 + a_sinistra->height_twips() / kTwipsPx;
    } else if (sopra) {
        px.x1 = sopra->left_twips() / kTwipsPx;
        px.x2 = px.x1 + sopra->width_twips() / kTwipsPx;
        px.y1 = sotto ? (sopra->top_twips() + sopra->height_twips()) / kTwipsPx : sopra->top_twips() / kTwipsPx - 2;
        px.y2 = px.y1 + 2;
    } else {
        return;
    }
    MostraSeparatore(*s, px, c_.Finestra->BackColor());
}

void ComandiMuro::vista(const std::string& w) {
    auto& arm = c_.PicArm;
    if (w == "Nuovo") {
        servizio(a_.Nuovo, w);
    } else if (w == "Nascondi Controlli") {
        NascondiControlliPrincipale();
        mostra({c_.Picture1, c_.HScroll1, c_.VScroll1, c_.SSTab1, c_.RTBox, c_.HScroll2, c_.VScroll5, c_.Pic1, c_.Pic2,
                c_.picStab, c_.chkSnap, c_.txt_snap},
               false);
        for (platform::Control* p : arm) mostra({p}, false);
        for (platform::Control* p : c_.Righelli) mostra({p}, false);
        for (platform::Control* p : c_.FramePendio) mostra({p}, false);
        for (platform::Control* p : c_.Separatori) mostra({p}, false);
    } else if (w == "Disegno") {
        Disegno.PicDisegno = c_.Picture1;
        // The sheet was laid out while the window showed other faces: laid out again over what
        // shows now.
        if (c_.Finestra && c_.Disegno && c_.Picture1 && c_.HScroll1 && c_.VScroll1)
            zoom::Riposa(*c_.Picture1, *c_.Disegno,
                         [this] { PosaVistaTavola(*c_.Finestra, *c_.Picture1, *c_.HScroll1, *c_.VScroll1); });
        mostra({c_.Picture1, c_.HScroll1, c_.VScroll1}, true);
        AttivaZoom();
    } else if (w == "Chiudi Vista") {
        // With the report shown the input tabs stay hidden.
        mostra({c_.Picture1, c_.HScroll1, c_.VScroll1}, false);
        if (!premuto(30)) {
            mostra({c_.SSTab1}, true);
            DisattivaZoom();
            AttivaMenuFile();
        }
    } else if (w == "Apri Relazione") {
        mostra({c_.Picture1, c_.HScroll1, c_.VScroll1, c_.SSTab1}, false);
    } else if (w == "Chiudi Relazione") {
        mostra({c_.SSTab1}, true);
        DisattivaZoom();
        AttivaMenuFile();
    } else if (w == "Mostra Diagrammi") {
        if (c_.Finestra) c_.Finestra->SetScaleMode(kScalaPixel);
        mostra({c_.Pic1, c_.Pic2}, true);
        separatore(0, c_.Pic1, nullptr, false);
        suggerimento(28, "Chiudi Diagrammi");
    } else if (w == "Chiudi Diagrammi") {
        mostra({c_.Separatori[0]}, false);
    } else if (w == "Mostra Armatura") {
        if (c_.Finestra) c_.Finestra->SetScaleMode(kScalaPixel);
        for (platform::Control* p : arm) mostra({p}, true);
        mostra({c_.HScroll2, c_.VScroll5, c_.chkSnap, c_.txt_snap}, true);
        separatore(1, arm[1], nullptr, false);
        separatore(2, arm[5], nullptr, false);
        separatore(3, nullptr, arm[3], true);
        separatore(4, nullptr, arm[4], false);
        suggerimento(29, "Chiudi Armatura");
        ScriviPannello(5, Mouse.StatoSnap);
        ScriviPannello(6, Mouse.StatoOrtho);
        if (arm[6]) arm[6]->set_auto_redraw(true);
        if (a_.RidisegnaFerri) a_.RidisegnaFerri();
    } else if (w == "Chiudi Armatura") {
        if (arm[6]) arm[6]->set_auto_redraw(false);
    } else if (w == "Mostra Pendio") {
        if (c_.Finestra) c_.Finestra->SetScaleMode(kScalaCentimetri);
        const double sinistra[] = {1.481668, 7.28, 13.065, 1.481668};
        double alto[] = {0.582084, 0.582084, 0.582084, 2.38};
        // The commands' row and the picture stand below the input frames, however tall those are,
        // so that nothing covers the node lists.
        for (std::size_t i = 0; i + 1 < c_.FramePendio.size(); ++i)
            if (const platform::Control* f = c_.FramePendio[i]) alto[3] = std::max(alto[3], alto[i] + f->Height() + 0.07);
        double alto_figura = 3.5;
        if (const platform::Control* riga = c_.FramePendio[3])
            alto_figura = std::max(alto_figura, alto[3] + riga->Height() + 0.07);
        if (c_.picStab) c_.picStab->Move(1.5, alto_figura, 17.1, 12);
        for (std::size_t i = 0; i < c_.FramePendio.size(); ++i)
            if (platform::Control* f = c_.FramePendio[i]) {
                f->SetLeft(sinistra[i]);
                f->SetTop(alto[i]);
            }
        mostra({c_.picStab}, true);
        for (platform::Control* p : c_.FramePendio) mostra({p}, true);
    } else if (w == "Chiudi Pendio") {
        mostra({c_.picStab}, false);
        for (platform::Control* p : c_.FramePendio) mostra({p}, false);
    } else if (w == "Stampa Disegno") {
        servizio(a_.StampaDisegno, w);
    } else if (w == "DXF") {
        Disegno.DisegnoSuSchermo = false;
        if (servizio(a_.CreaFileDxf, w) && c_.Picture1 && c_.Picture1->Visible() && c_.Picture1->usable())
            c_.Picture1->SetFocus();
    }
}

void ComandiMuro::ferri(const std::string& w) {
    const GeometriaCentraMuro g = a_.GeometriaCentra ? a_.GeometriaCentra() : GeometriaCentraMuro{};
    const LimitiFerriMuro lim = a_.LimitiFerri ? a_.LimitiFerri() : LimitiFerriMuro{};
    // The words work on the page's texts.
    if (auto* t = a_.TestiRipartitori) {
        Ripartitori.TestoRipartitori1 = (*t)[0], Ripartitori.TestoRipartitori2 = (*t)[1];
        Ripartitori.TestoRipartitoriFond = (*t)[2], Ripartitori.TestoRipartitoriDente = (*t)[3];
    }
    const EsitoParolaFerro esito = EseguiParolaFerroMuro(Armature, Ripartitori, g, w, lim, a_.AggiornaValori);
    if (auto* t = a_.TestiRipartitori)
        *t = {Ripartitori.TestoRipartitori1, Ripartitori.TestoRipartitori2, Ripartitori.TestoRipartitoriFond,
              Ripartitori.TestoRipartitoriDente};
    switch (esito) {
        case EsitoParolaFerro::Ignota:
        case EsitoParolaFerro::Nessuna: break;
        case EsitoParolaFerro::Ridisegna:
            if (a_.RidisegnaFerri) a_.RidisegnaFerri();
            break;
        case EsitoParolaFerro::RidisegnaSezione:
            if (a_.RidisegnaFerri) a_.RidisegnaFerri();
            if (a_.Vista_SezioneMuro) a_.Vista_SezioneMuro();
            break;
        case EsitoParolaFerro::Elimina:
        case EsitoParolaFerro::Duplica:
            if (servizio(w == "Long_Elimina" ? a_.EliminaSel : a_.DuplicaSel, w) && a_.DisattivaPulsantiArmatura)
                a_.DisattivaPulsantiArmatura();
            break;
        case EsitoParolaFerro::Dialogo:
            if (!a_.Invoca_frmFerriLong) {
                servizio({}, w);
                break;
            }
            frmFerriLong().LabelPos.SetCaption(DidascaliaPosizione(Armature, Armature.FerroSel));
            a_.Invoca_frmFerriLong(Armature.FerroSel);
            break;
    }
}

}  // namespace dunor
