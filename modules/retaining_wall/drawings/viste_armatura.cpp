#include "modules/retaining_wall/drawings/viste_armatura.h"

#include <algorithm>

#include "common/bars/disegna_ferro.h"
#include "common/bars/posa_etichette.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/banda_titolo.h"
#include "common/stato_vista.h"
#include "platform/ui/controls.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

double Rapporto(const platform::Surface& p) { return p.scale_width() / std::max(1, p.width_pixels()); }

double AltezzaPerLarghezza(const platform::Surface& p, double sw) {
    return p.width_pixels() > 0 ? sw * p.height_pixels() / p.width_pixels() : sw;
}

// A step under the error trap: a failure is logged with the view's tag and the rest is drawn.
template <class F>
void passo(const char* tag, int n, F f) {
    rt::run_trapped(std::string(tag) + " cl: " + std::to_string(n), [&](int&) { f(); });
}

// The title band of a bar view, bold "Arial" as the bar labels, the pen back to black after.
void Titolo(platform::Surface& p, double L, double T, const char* titolo) {
    p.set_font_name("Arial");
    p.set_font_bold(true);
    BandaTitolo(p, L, T, L + p.scale_width(), titolo);
    p.set_font_bold(false);
    p.set_fore_color(platform::qb_color(0));
}

}  // namespace

void Vista_BarraArm(platform::Surface& p) {
    p.cls();
    p.set_scale_top(0);
    p.set_scale_left(0);
    p.set_scale_height(AltezzaPerLarghezza(p, p.scale_width()));
}

void Vista_Sagom(platform::Surface& p) {
    p.cls();
    p.set_scale_top(0);
    p.set_scale_left(0);
    p.set_scale_width(150);
    p.set_scale_height(AltezzaPerLarghezza(p, 150));
    p.set_font_name("Arial");
    BandaTitolo(p, 150, kTitoloSagom);
    p.set_fore_color(platform::qb_color(0));
}

double Vista_ArmMensola(platform::Surface& p, double sw, double sh) {
    const double sinistra = p.scale_left();
    p.cls();
    p.set_scale_width(sw);
    p.set_scale_height(sh);
    p.set_scale_top(0);
    p.set_scale_left(sinistra);
    Titolo(p, sinistra, 0, kTitoloArmMensola);
    return Rapporto(p);
}

double Vista_ArmFondazione(platform::Surface& p, double sw, double sh) {
    const double alto = p.scale_top();
    p.cls();
    p.set_scale_width(sw);
    p.set_scale_height(sh);
    p.set_scale_left(0);
    p.set_scale_top(alto);
    Titolo(p, 0, alto, kTitoloArmFondazione);
    return Rapporto(p);
}

bool RidisegnaFerriMuro(VisteArmaturaMuro v, int nf, double sw, double sh, const ContestoViste& c,
                        const std::function<void(platform::Surface&)>& ridisegna_ripartitori) {
    const char* tag = "12-RF";
    auto& a = Armature;
    nf = std::clamp(nf, 0, a.NumFerri);
    v.PicArm4.set_auto_redraw(true);
    const double scala_mensola = Vista_ArmMensola(v.PicArm4, sw, sh);
    v.PicArm5.set_auto_redraw(true);
    const double scala_fondazione = Vista_ArmFondazione(v.PicArm5, sw, sh);
    v.PicArm6.set_auto_redraw(true);
    if (ridisegna_ripartitori) passo(tag, 1, [&] { ridisegna_ripartitori(v.PicArm6); });

    const auto gruppo = [&](platform::Surface& pic, int da, int a_, double scala) {
        EtichetteVista etichette(pic);
        // The painter draws on the reinforcement picture, a picture box of the window.
        Vista.PicArmatura = dynamic_cast<platform::Control*>(&pic);
        for (int i = da; i <= a_; ++i)
            passo(tag, 2, [&] {
                pic.set_auto_redraw(true);
                DisegnaFerro(rt::trim(a.Ferri.TipoFerro(i).str()), i, "Long", scala);
            });
        // Every bar line of the view is one a label is kept off: a label never crosses a bar.
        for (int i = da; i <= a_; ++i)
            for (int k = 1; k < a.Ferri.NumVertici(i); ++k)
                etichette.LineaFissa(a.Ferri.XVertice(i, k), -a.Ferri.YVertice(i, k), a.Ferri.XVertice(i, k + 1),
                                     -a.Ferri.YVertice(i, k + 1));
        passo(tag, 3, [&] { etichette.Posa(); });
    };
    gruppo(v.PicArm5, 1, nf, scala_fondazione);
    gruppo(v.PicArm4, nf + 1, a.NumFerri, scala_mensola);

    bool tutte = true;
    tutte &= SalvaImmagineVista(v.PicArm3, c, "_SezArmata.bmp", tag, ScritturaImmagine::QuandoLetta);
    tutte &= SalvaImmagineVista(v.PicArm4, c, "_ArmMensola.bmp", tag, ScritturaImmagine::QuandoLetta);
    tutte &= SalvaImmagineVista(v.PicArm5, c, "_ArmFond.bmp", tag, ScritturaImmagine::QuandoLetta);
    tutte &= SalvaImmagineVista(v.PicArm6, c, "_ArmRipart.bmp", tag, ScritturaImmagine::QuandoLetta);
    return tutte;
}

}  // namespace dunor
