#include "modules/columns/window/pagina_armatura_pilastri.h"

#include <algorithm>
#include <cmath>

#include "common/bars/disegna_ferro.h"
#include "common/bars/posa_etichette.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/banda_titolo.h"
#include "common/drawing/contesto_viste.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_vista.h"
#include "modules/columns/reinforcement/pilastri_aggiorna_valori.h"
#include "platform/ui/constants.h"
#include "platform/ui/services.h"
#include "runtime/text.h"

namespace dunor {
namespace {

constexpr double kTwipsPx = 15;
constexpr double kLarghezzaSezioni = 450;
constexpr double kAltezzaStriscia = 23;
// The room of the snap box at the strip's right end [twips].
constexpr double kLarghezzaSnap = 1500;

// The caption of the sections' bitmap, centred, its top two text heights above the bottom; with
// `nascondi` its place painted over in the picture's colour, so the screen does not show it.
void Didascalia(platform::Surface& pic, bool nascondi) {
    pic.set_font_name("Arial");
    pic.set_font_size(6.75);
    pic.set_font_bold(true);
    const std::string t = "Sezioni dei pilastri";
    const double h = pic.text_height(t);
    const double x = pic.scale_left() + (pic.scale_width() - pic.text_width(t)) / 2;
    const double y = pic.scale_top() + pic.scale_height() - 2 * h;
    if (nascondi) {
        pic.box(x, y, x + pic.text_width(t), y + h, pic.back_color(), true);
    } else {
        const platform::Color prima = pic.fore_color();
        pic.set_fore_color(platform::qb_color(0));
        pic.set_current_x(x);
        pic.set_current_y(y);
        pic.print(t, false);
        pic.set_fore_color(prima);
    }
    pic.set_font_bold(false);
}

}  // namespace

LayoutArmaturaPilastri LayoutVistaArmaturaPilastri(double SW, double SH, double barra) {
    LayoutArmaturaPilastri l;
    const double h = std::max(0.0, SH - kAltezzaStriscia);
    const double w5 = std::max(0.0, SW - kLarghezzaSezioni - 5);
    l.PicArm3 = {0, 0, kAltezzaStriscia, SW};
    l.PicArm1 = {kAltezzaStriscia, 0, h, kLarghezzaSezioni};
    l.VScroll6 = {kAltezzaStriscia + 22, kLarghezzaSezioni - barra, std::max(0.0, h - 24), barra};
    l.PicArm5 = {kAltezzaStriscia, kLarghezzaSezioni + 5, h, w5};
    l.VScroll5 = {kAltezzaStriscia + 22, kLarghezzaSezioni + 5 + w5 - barra, std::max(0.0, h - 24), barra};
    l.Separatori[0] = {451, 0, 453, SH - 1};
    l.Separatori[1] = {kLarghezzaSezioni + w5 + 6, 0, kLarghezzaSezioni + w5 + 8, SH - 1};
    l.Separatori[2] = {0, h + kAltezzaStriscia, kLarghezzaSezioni, h + kAltezzaStriscia + 2};
    return l;
}

std::string MessaggioImmagineNonSalvata(const std::string& file) { return "Impossibile salvare l'immagine: " + file + "."; }

PaginaArmaturaPilastri::PaginaArmaturaPilastri(FinestraCalcolo& finestra, const ControlliArmaturaPilastri& c)
    : ControlliArmaturaPilastri(c), w_(finestra) {
    for (platform::VScrollBar* v : {&VScroll5, &VScroll6}) {
        v->set_geometry_twips(0, 0, 255, 3000);
        v->SetMin(0);
        v->SetMax(100);
        v->SetSmallChange(5);
        v->SetLargeChange(25);
        v->SetVisible(false);
    }
}

void PaginaArmaturaPilastri::Collega() {
    VScroll5.Change = [this] { VScroll5_Change(); };
    VScroll6.Change = [this] { VScroll6_Change(); };
    VScroll5.GotFocus = [this] {
        if (PicArm5.Visible()) PicArm5.SetFocus();
    };
    VScroll6.GotFocus = [this] {
        if (PicArm1.Visible()) PicArm1.SetFocus();
    };
}

void PaginaArmaturaPilastri::NuovaPilastrata(const StatoPilastrata& s, int filo) {
    s_ = &s;
    telaio_ = TelaioPilastrata(s, filo);
    sezioni_ = {};
    elevazione_ = {};
    top5_ = top1_ = 0;
    avvisato_ = false;
    VScroll5.SetValue(0);
    VScroll6.SetValue(0);
}

void PaginaArmaturaPilastri::Svuota() {
    s_ = nullptr;
    telaio_ = {};
    sezioni_ = {};
    elevazione_ = {};
    Nascondi();
    SSTab1.SetVisible(true);
}

void PaginaArmaturaPilastri::Nascondi() {
    for (platform::Control* c : {static_cast<platform::Control*>(&PicArm1), static_cast<platform::Control*>(&PicArm3),
                                 static_cast<platform::Control*>(&PicArm5), static_cast<platform::Control*>(&VScroll5),
                                 static_cast<platform::Control*>(&VScroll6)})
        c->SetVisible(false);
    for (int i = 0; i < 3; ++i)
        if (Separatore.exists(i)) Separatore[i].SetVisible(false);
    for (platform::Control* c : {chkSnap, txt_snap})
        if (c) c->SetVisible(false);
}

void PaginaArmaturaPilastri::SettaggioVistaArmature() {
    platform::Control* pannello =
        Modulo.FinestraPrincipale ? dynamic_cast<platform::Control*>(Modulo.FinestraPrincipale->find("Picture2")) : nullptr;
    const bool pannello_visibile = pannello && pannello->Visible();
    if (pannello) pannello->SetVisible(false);
    w_.Cls();
    SSTab1.SetVisible(false);
    const double SW = w_.client_width_twips() / kTwipsPx, SH = w_.client_height_twips() / kTwipsPx;
    const LayoutArmaturaPilastri l = LayoutVistaArmaturaPilastri(SW, SH, VScroll5.width_twips() / kTwipsPx);
    for (auto [pic, r] : {std::pair{&PicArm3, l.PicArm3}, {&PicArm1, l.PicArm1}, {&PicArm5, l.PicArm5}}) {
        PosizionaPx(*pic, r);
        pic->SetBackColor(platform::qb_color(15));
        pic->set_back_color(platform::qb_color(15));
        pic->set_auto_redraw(true);
        pic->cls();
        pic->SetVisible(true);
    }
    PosizionaPx(VScroll6, l.VScroll6);
    PosizionaPx(VScroll5, l.VScroll5);
    VScroll6.SetVisible(true);
    VScroll5.SetVisible(true);
    if (BarraArmature) {
        BarraArmature->set_geometry_twips(0, 0, platform::Screen::Width(), BarraArmature->height_twips());
        for (int b : {5, 6, 21, 22, 23, 24, 26})
            if (b <= BarraArmature->ButtonCount()) BarraArmature->Buttons(b).SetEnabled(false);
    }
    // The snap box at the strip's right end, clear of the toolbar's buttons, shown again over the
    // strip that was just raised.
    const double x_snap = PicArm3.left_twips() + PicArm3.width_twips() - 2 * kLarghezzaSnap;
    if (chkSnap) chkSnap->set_geometry_twips(x_snap, PicArm3.top_twips() + 60, 750, 300);
    if (txt_snap) txt_snap->set_geometry_twips(x_snap + 780, PicArm3.top_twips() + 45, 600, 315);
    for (platform::Control* c : {chkSnap, txt_snap})
        if (c) {
            c->SetVisible(false);
            c->SetVisible(true);
        }
    if (pannello && pannello_visibile) pannello->SetVisible(true);
    for (int i = 0; i < 3; ++i)
        if (Separatore.exists(i)) MostraSeparatore(Separatore[i], l.Separatori[i], w_.BackColor());
}

void PaginaArmaturaPilastri::salva(const platform::Surface& pic, const char* suffisso, const char* tag) {
    const ContestoViste c = ContestoVisteCorrente();
    // Drawn again at every edit: written when something reads it (the report, the close).
    if (c.CartellaImmagini.empty() || SalvaImmagineVista(pic, c, suffisso, tag, ScritturaImmagine::QuandoLetta)) return;
    // Told once a run: every edit saves the bitmaps again.
    if (avvisato_) return;
    avvisato_ = true;
    ++AvvisiImmagine;
    platform::MsgBox(MessaggioImmagineNonSalvata(c.Immagine(suffisso)), platform::vbExclamation, w_.Caption());
}

void PaginaArmaturaPilastri::VistaSezioni() {
    if (!s_) return;
    OpzioniSezioniPilastri o;
    o.Copriferro = Materiali.Copriferro;
    o.AncStaf = OpzioniModulo.AncStaf;
    o.ScaleTop = top1_;
    PicArm1.set_auto_redraw(true);
    sezioni_ = DisegnaSezioniPilastri(PicArm1, *s_, telaio_, Armature, o, sezioni_.LivelloFerro);
    Didascalia(PicArm1, false);
    salva(PicArm1, "_Sez.bmp", "11-VS");
    Didascalia(PicArm1, true);
    PicArm1.set_fill_style(platform::FillStyle::Transparent);
    BandaTitolo(PicArm1, PicArm1.scale_left(), PicArm1.scale_top(), PicArm1.scale_width(), "Sezioni pilastro");
}

void PaginaArmaturaPilastri::VistaBarraArm() {
    PicArm3.cls();
    const double w = std::max(1, PicArm3.width_pixels()), h = std::max(1, PicArm3.height_pixels());
    const double sw = PicArm3.scale_width();
    PicArm3.scale(0, 0, sw, sw * h / w);
}

void PaginaArmaturaPilastri::RidisegnaFerri() {
    if (!s_) return;
    PicArm5.set_auto_redraw(true);
    // The markers' texts at the drawings' height, and never below 12 pixels on the screen.
    const double h_testo = std::max(OpzioniModulo.AltTesto, 12.0 * kLarghezzaElevazionePilastri /
                                                                 std::max(1, PicArm5.width_pixels()));
    elevazione_ = DisegnaElevazionePilastri(PicArm5, *s_, telaio_, Armature, h_testo, top5_, elevazione_.LivelloStaffa);
    VistaSezioni();
    // The painter draws on the elevation, a picture box of the window.
    Vista.PicArmatura = &PicArm5;
    auto& a = Armature;
    // Lengths and labels up to date even while no window is the open module for the painter.
    for (int i = 1; i <= a.NumFerri; ++i) AggiornaValoriPilastri(a.Ferri.TipoFerro(i).str(), i);
    for (int j = 1; j <= a.NumStaffe; ++j) AggiornaValoriPilastri(a.Staffe.TipoBlocco(j).str(), j);
    {
        // The groups stand a few pixels apart and each label is laid across its own bar: the
        // labels are placed once everything is drawn, off every bar line where there is room.
        EtichetteVista etichette(PicArm5);
        for (int i = 1; i <= a.NumFerri; ++i) DisegnaFerro(rt::trim(a.Ferri.TipoFerro(i).str()), i, "Long", elevazione_.ScalaPixelFe);
        for (int j = 1; j <= a.NumStaffe; ++j) DisegnaFerro(rt::trim(a.Staffe.TipoBlocco(j).str()), j, "Staf", elevazione_.ScalaPixelFe);
        // Each bar kept off as the band its pen paints, two pixels wider each side: a label laid
        // just clear of the bar's axis would touch its ink.
        const double px = PicArm5.scale_width() / std::max(1, PicArm5.width_pixels());
        for (int i = 1; i <= a.NumFerri; ++i) {
            const double g = (std::max(1, a.Ferri.SpessoreLinea(i)) / 2.0 + 2) * px;
            for (int k = 1; k < std::min(a.Ferri.NumVertici(i), a.Ferri.VerticiMax()); ++k) {
                const double x1 = a.Ferri.XVertice(i, k), y1 = a.Ferri.YVertice(i, k);
                const double x2 = a.Ferri.XVertice(i, k + 1), y2 = a.Ferri.YVertice(i, k + 1);
                const double l = std::hypot(x2 - x1, y2 - y1);
                const double nx = l > 0 ? -(y2 - y1) / l * g : 0, ny = l > 0 ? (x2 - x1) / l * g : 0;
                for (const double s : {0.0, 1.0, -1.0})
                    etichette.LineaFissa(x1 + s * nx, -(y1 + s * ny), x2 + s * nx, -(y2 + s * ny));
            }
        }
        etichette.Posa();
    }
    PicArm5.set_draw_width(1);
    salva(PicArm5, "_Arm.bmp", "11-RF");
    BandaTitolo(PicArm5, PicArm5.scale_left(), PicArm5.scale_top(), PicArm5.scale_width(), "Armatura pilastro");
}

void PaginaArmaturaPilastri::VScroll5_Change() {
    top5_ = telaio_.AltezzaTotale * VScroll5.Value() / 100.0;
    RidisegnaFerri();
}

void PaginaArmaturaPilastri::VScroll6_Change() {
    if (!s_ || s_->AltezzaSez.size() < 2) return;
    top1_ = (s_->AltezzaSez[1] + 10) * s_->NumPiani * VScroll6.Value() / 100.0;
    RidisegnaFerri();
}

}  // namespace dunor
