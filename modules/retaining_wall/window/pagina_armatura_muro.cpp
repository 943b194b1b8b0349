#include "modules/retaining_wall/window/pagina_armatura_muro.h"

#include <algorithm>

#include "common/bars/barra_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/contesto_viste.h"
#include "common/drawing/separatore.h"
#include "common/file_progetto.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "modules/retaining_wall/drawings/viste_armatura.h"
#include "modules/retaining_wall/reinforcement/da_risultati.h"
#include "modules/retaining_wall/reinforcement/muro_ferri.h"
#include "modules/retaining_wall/reinforcement/predisposizione_ferri.h"
#include "platform/ui/services.h"
#include "runtime/paths.h"

namespace dunor {
namespace {

constexpr double kTwipsPxPagina = 15;
// The smallest window the page is laid out for [pixels]: in a smaller one the page's columns
// would get no width (a picture of negative size, and the run stopped half way); the views run
// past its edge instead.
constexpr double kLarghezzaMinimaPagina = 640, kAltezzaMinimaPagina = 480;

RiquadroPx Px(const RiquadroPagina& r) { return {r.top, r.left, r.height, r.width}; }

// The height of the window's inside that the main window shows [twips]: a child window taller
// than what the main window's toolbars and status bar leave (the desktop may size it so) has its
// bottom under the status bar.
double AltezzaVisibile(const platform::Form& w) {
    double h = w.client_height_twips();
    const platform::MdiForm* m = w.mdi_parent();
    if (!m) return h;
    double libera = m->client_height_twips();
    for (const platform::Control* c : m->children())
        if (c->Visible() && (c->docking() == platform::vbAlignTop || c->docking() == platform::vbAlignBottom))
            libera -= c->height_twips();
    const double cornice = w.Height() - w.client_height_twips();
    return std::max(0.0, std::min(h, libera - std::max(0.0, w.Top()) - cornice));
}

}  // namespace

PannelloArmaturaMuro::PannelloArmaturaMuro(platform::Form& w)
    : PicArm0(w, "PicArm0"), PicArm1(w, "PicArm1"), PicArm2(w, "PicArm2"), PicArm3(w, "PicArm3"),
      PicArm4(w, "PicArm4"), PicArm5(w, "PicArm5"), PicArm6(w, "PicArm6"), Pic1(w, "Pic1"), Pic2(w, "Pic2"),
      HScroll2(w, "HScroll2"), VScroll5(w, "VScroll5"), BarraArmature(PicArm0, "BarraArmature"),
      Toolbar1(PicArm2, "Toolbar1"), Toolbar2(PicArm2, "Toolbar2"), PicArmTavola(w, "PicArmTavola"), w_(w) {
    for (platform::Control* c : {static_cast<platform::Control*>(&PicArm0), static_cast<platform::Control*>(&PicArm1),
                                 static_cast<platform::Control*>(&PicArm2), static_cast<platform::Control*>(&PicArm3),
                                 static_cast<platform::Control*>(&PicArm4), static_cast<platform::Control*>(&PicArm5),
                                 static_cast<platform::Control*>(&PicArm6), static_cast<platform::Control*>(&Pic1),
                                 static_cast<platform::Control*>(&Pic2), static_cast<platform::Control*>(&HScroll2),
                                 static_cast<platform::Control*>(&VScroll5), static_cast<platform::Control*>(&PicArmTavola)})
        c->SetVisible(false);
    // The scroll bars' own thickness, 17 pixels.
    HScroll2.set_geometry_twips(0, 0, 3000, 17 * kTwipsPxPagina);
    VScroll5.set_geometry_twips(0, 0, 17 * kTwipsPxPagina, 3000);
    CreaBarraArmature(BarraArmature, {"Momento Resistente", "Taglio Resistente"}, true);
    BarraArmature.ButtonClick = [this](platform::ToolbarButton& b) { Clic(b.Index()); };
    CollegaEditor();
    RidisegnaSezione = [this] { Sezione(); };
}

void PannelloArmaturaMuro::Predisponi(const DatiMuro& d) {
    const IngombroMuro m{d.LarghezzaFondazione, d.AltezzaMuro, d.AltezzaFondValle, d.AltezzaFondMonte,
                         d.LunghezzaSperone, d.Sperone};
    pagina_ = PredisposizioneBarraArmatureMuro(std::max(kLarghezzaMinimaPagina, w_.client_width_twips() / kTwipsPxPagina),
                                               // A pixel kept below: the panes' edges, at half
                                               // pixels, are drawn on whole ones.
                                               std::max(kAltezzaMinimaPagina, AltezzaVisibile(w_) / kTwipsPxPagina - 1), m,
                                               VScroll5.width_twips() / kTwipsPxPagina,
                                               HScroll2.height_twips() / kTwipsPxPagina);
    const std::pair<platform::Control*, RiquadroPagina> posti[] = {
        {&Pic1, pagina_.Pic1},       {&Pic2, pagina_.Pic2},       {&PicArm0, pagina_.PicArm0},
        {&PicArm1, pagina_.PicArm1}, {&PicArm2, pagina_.PicArm2}, {&PicArm3, pagina_.PicArm3},
        {&PicArm4, pagina_.PicArm4}, {&HScroll2, pagina_.HScroll2}, {&PicArm5, pagina_.PicArm5},
        {&VScroll5, pagina_.VScroll5}, {&PicArm6, pagina_.PicArm6}};
    for (const auto& [c, r] : posti) PosizionaPx(*c, Px(r));
    for (platform::PictureBox* p : {&Pic1, &Pic2, &PicArm0, &PicArm1, &PicArm2, &PicArm3, &PicArm4, &PicArm5, &PicArm6})
        p->cls();
    for (platform::PictureBox* p : {&PicArm3, &PicArm4}) {
        p->set_scale_left(0);
        p->set_scale_top(0);
        p->set_scale_width(pagina_.ScaleWidth);
        p->set_scale_height(pagina_.ScaleHeight);
    }
    BarraArmature.set_geometry_twips(0, 0, PicArm0.width_twips(), BarraArmature.height_twips());
    DisponiSagome();
    for (int b : kPulsantiDisattivatiMuro) BarraArmature.Buttons(b).SetEnabled(false);
    // The snap box at the strip's right end, clear of the toolbar's buttons.
    constexpr double kLarghezzaSnap = 1500;  // twips
    const double x = PicArm0.left_twips() + PicArm0.width_twips() - 2 * kLarghezzaSnap;
    if (auto* chk = dynamic_cast<platform::CheckBox*>(w_.find("chkSnap"))) {
        chk->SetCaption("Snap");
        chk->set_geometry_twips(x, PicArm0.top_twips() + 60, 750, 300);
    }
    if (auto* txt = dynamic_cast<platform::Control*>(w_.find("txt_snap")))
        txt->set_geometry_twips(x + 780, PicArm0.top_twips() + 45, 600, 315);
}

void PannelloArmaturaMuro::Avvia(const RisultatiMuro& r, bool inserisci) {
    ArmaturaMuro v;
    const auto rapporto = [](const platform::PictureBox& p) {
        return p.width_pixels() > 0 ? p.scale_width() / p.width_pixels() : 1.0;
    };
    v.ScalaVistaMensola = rapporto(PicArm3);
    v.ScalaVistaFondazione = v.ScalaVistaMensola;  // PicArm5 takes the section's scale
    v.ScalaVistaRipartizione = rapporto(PicArm6);
    v.LarghezzaScalaFondazione = pagina_.ScaleWidth;
    v.AltezzaScalaSezione = pagina_.ScaleHeight;
    v.TopRipartizione = pagina_.PicArm6.top;
    v.AltezzaTestoPx = PicArm5.text_height("Pos.0") / (PicArm5.scale_height() > 0 && PicArm5.height_twips() > 0
                                                            ? PicArm5.scale_height() / (PicArm5.height_twips() / kTwipsPxPagina)
                                                            : 1.0);
    armatura_ = ArmaturaMuroDa(r, OpzioniModulo, v);
    sezione_ = SezioneMuroDa(r);
    RipartitoriContati = {};
    ZonaRipartitori = 0;
    Coda = {0, {r.TestoRipartitori1, r.TestoRipartitori2, r.TestoRipartitoriFond, r.TestoRipartitoriDente}};
    Armature.NumFerri = 0;
    Armature.FerroSel = 0;
    // The layout also sets the views' margins the editor's drops read; without automatic insertion
    // its bars are dropped at once.
    PredisposizioneFerriMuro(armatura_);
    if (inserisci) {
        Coda.NumFerriFondazione = armatura_.NumFerriFondazione;
    } else {
        Armature.NumFerri = 0;
        Armature.FerroSel = 0;
        Armature.TipoSelezione.clear();
    }
    AvviaEditor();
}

std::string PannelloArmaturaMuro::testo_coda() const {
    std::string t = std::to_string(Coda.NumFerriFondazione);
    for (const std::string& r : Coda.TestiRipartitori) t += "|" + r;
    return t;
}

void PannelloArmaturaMuro::RicordaArmatura() {
    ricordata_.Ricorda(Armature);
    coda_ricordata_ = testo_coda();
}

bool PannelloArmaturaMuro::ArmatureDaSalvare() const {
    return !coda_ricordata_.empty() && (ricordata_.Modificata(Armature) || testo_coda() != coda_ricordata_);
}

bool PannelloArmaturaMuro::SalvaArmatura() {
    if (!SalvaFile(Percorsi.NomeFile, "Armatura")) return false;
    RicordaArmatura();
    BarraArmature.Buttons(1).SetEnabled(true);
    return true;
}

bool PannelloArmaturaMuro::ChiediSalvataggio(FinestraCalcolo& w) {
    if (!ArmatureDaSalvare()) return true;
    return ChiediSalvataggioArmatura(w, [this] { return SalvaArmatura(); });
}

void PannelloArmaturaMuro::Svuota() {
    DimenticaArmatura();
    Armature.NumFerri = 0;
    Armature.FerroSel = 0;
    Armature.TipoSelezione.clear();
    ZonaRipartitori = 0;
    Coda = {};
}

bool PannelloArmaturaMuro::Ridisegna() {
    return RidisegnaFerriMuro({PicArm3, PicArm4, PicArm5, PicArm6}, Coda.NumFerriFondazione, pagina_.ScaleWidth,
                              pagina_.ScaleHeight, ContestoVisteCorrente(), [this](platform::Surface&) { Ripartizione(); });
}

void PannelloArmaturaMuro::Ripartizione() {
    PicArm6.set_auto_redraw(true);
    // A label the view does not draw (the spur's on a wall without one) keeps no place that a
    // press could still pick.
    constexpr double kAltrove = -1e9;
    for (auto& e : etichette_) e = {"", kAltrove, kAltrove};
    armatura_.ScalaVistaRipartizione = Vista_ArmRipartizione(
        PicArm6, ConTestiRipartitori(sezione_, Coda.TestiRipartitori), Coda.TestiRipartitori, Armature.TipoSelezione,
        etichette_);
    for (std::size_t k = 0; k < etichette_.size(); ++k) PosizioniRipartitori[k] = {etichette_[k].x, etichette_[k].y};
}

void PannelloArmaturaMuro::Sezione() {
    PicArm3.set_auto_redraw(true);
    RipartitoriContati = Vista_SezioneMuro(PicArm3, ConTestiRipartitori(sezione_, Coda.TestiRipartitori),
                                           ZonaRipartitori, Coda.NumFerriFondazione,
                                           RipartitoriContati, ScalaSezione{pagina_.ScaleWidth, pagina_.ScaleHeight});
}

void PannelloArmaturaMuro::VisteCalcolo() {
    Vista_BarraArm(PicArm0);
    PicArm5.set_auto_redraw(true);
    Vista_ArmFondazione(PicArm5, pagina_.ScaleWidth, pagina_.ScaleHeight);
    Ripartizione();
    Vista_Sagom(PicArm2);
    Sezione();
    PicArm4.set_auto_redraw(true);
    Vista_ArmMensola(PicArm4, pagina_.ScaleWidth, pagina_.ScaleHeight);
}

void PannelloArmaturaMuro::Clic(int indice) {
    platform::Screen::SetMousePointer(platform::vbHourglass);
    const ClicBarraMuro c = ClicBarraArmatureMuro(indice, Armature.TipoSelezione, PendioVerificato && PendioVerificato());
    switch (c.effetto.azione) {
        case AzioneBarra::Carica: {
            const auto file = rt::map_path(NelPercorso(Percorsi.PercorsoLavori, Percorsi.NomeFileBase + ".arm"));
            const EsitoCaricaArmatura e = CaricaArmaturaMuro(file, TipoMuro ? TipoMuro() : "", Coda);
            if (!e.messaggio.empty()) platform::MsgBox(e.messaggio, platform::vbInformation, w_.Caption());
            Sezione();  // the restored bars in place before the section's bitmap is written
            Ridisegna();
            if (e.caricato) RicordaArmatura();
            break;
        }
        case AzioneBarra::Salva:
            Modulo.DatiModificati = false;
            SalvaArmatura();
            break;
        case AzioneBarra::Parola:
            if (InviaParola) InviaParola(c.effetto.parola);
            break;
        case AzioneBarra::AggiornaCalcoli:
            if (RiEseguiCalcoli) RiEseguiCalcoli();
            break;
        default:
            if (!c.messaggio.empty()) platform::MsgBox(c.messaggio, platform::vbInformation, w_.Caption());
            break;
    }
    platform::Screen::SetMousePointer(platform::vbDefault);
}

}  // namespace dunor
