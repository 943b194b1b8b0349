#include "modules/slab_opening/drawings/foro_vista_pianta.h"

#include <algorithm>
#include <cmath>

#include "common/drawing/banda_titolo.h"
#include "common/drawing/bersaglio_disegno.h"
#include "common/drawing/snap.h"
#include "common/drawing/stato_disegno.h"
#include "modules/slab_opening/drawings/foro_carpenteria.h"
#include "runtime/format.h"
#include "runtime/trap.h"

namespace dunor {

ScalaPianta ScalaPiantaForo(const DatiForo& d, int larghezza_px, int altezza_px, double alto, double altezza_testo) {
    ScalaPianta s;
    const double pw = std::max(1, larghezza_px), ph = std::max(1, altezza_px);
    const double W = d.v(kForoLuceSolaioX) + d.v(kForoBaseTraveBordoSin) + d.v(kForoBaseTraveBordoDes);
    const double H = d.v(kForoLuceSolaioY) + d.v(kForoBaseTraveBordoInf) + d.v(kForoBaseTraveBordoSup);
    s.Alto = alto;
    s.Larghezza = W + 30;
    s.Altezza = s.Larghezza * ph / pw;
    if (H > W) {
        s.Altezza = H + 70 + altezza_testo;
        s.Larghezza = s.Altezza * pw / ph;
    }
    // A slab of no size still gets a scale the picture can take.
    if (!(s.Larghezza > 0) || !std::isfinite(s.Larghezza) || !(s.Altezza > 0) || !std::isfinite(s.Altezza)) {
        s.Larghezza = pw;
        s.Altezza = ph;
    }
    s.ScalaPianta = s.Larghezza / pw;
    return s;
}

DatiPiantaForo DatiPiantaForoEditor(const DatiForo& d, const RisultatiForo& r, const StatoArmature& a, double lateriz) {
    DatiPiantaForo p = DatiPiantaForoDi(d, r, lateriz);
    p.FerroSel = a.FerroSel;
    p.StaffaSel = a.StaffaSel;
    for (int k = 1; k <= 4; ++k)
        if (k <= a.NumStaffe && k <= a.Staffe.Capacita()) {
            p.Lbloc[k - 1] = a.Staffe.Lbloc(k);
            p.PasBloc[k - 1] = a.Staffe.PasBloc(k);
        }
    return p;
}

namespace {

// One plan pass by the material: the formwork plan centred, then the bars or the profiles.
void PassoPianta(platform::Surface& pic, const ScalaPianta& s, const DatiForo& d, const RisultatiForo* r,
                 const StatoArmature& a, double lateriz) {
    if (!r || !r->Riuscito) return;
    const bool ca = d.MaterialeCA == 1, acciaio = !ca && d.MaterialeAcciaio == 1;
    if (!ca && !acciaio) return;
    Disegno.ColoreTesto = 2;
    Disegno.XMinDis = Disegno.XMaxDis = Disegno.YMinDis = Disegno.YMaxDis = 0;
    Disegno.UsaCoordAss = 0;
    pic.set_draw_width(1);
    Disegno.ColoreDis = 2;
    Disegno.ColoreDXF = ColoreDXFForo(2);
    const DatiPiantaForo p = DatiPiantaForoEditor(d, *r, a, lateriz);
    const PuntoPianta o = OriginePiantaForo(p.g, s.Larghezza, (ca ? 2 : 20) * s.ScalaPianta);
    DisegnaCarpenteriaForo(CalcolaCarpenteriaForo(p.g, o.x, o.y));
    DisegnaPiantaForo(ca ? PiantaConTraviCA(p, o.x, o.y) : PiantaConProfili(p, o.x, o.y));
}

}  // namespace

ScalaPianta Vista_PiantaForo(platform::Surface& pic, double alto, const DatiForo& d, const RisultatiForo* r,
                             const StatoArmature& a, double lateriz, const ContestoViste& c) {
    pic.set_font_size(8.25);
    pic.cls();
    const ScalaPianta s = ScalaPiantaForo(d, pic.width_pixels(), pic.height_pixels(), alto, pic.text_height(""));
    pic.scale(0, s.Alto, s.Larghezza, s.Alto + s.Altezza);
    // The report's bitmap is as tall as the plan and its caption (as a slab taller than wide
    // governs the screen's scale), not as the picture: a wide slab would leave an empty band.
    const int larghezza_px = pic.width_pixels(), altezza_px = pic.height_pixels();
    const auto dimensioni = [&](int w, int h) {
        if (c.Ridimensiona)
            c.Ridimensiona(pic, w, h);
        else
            pic.resize(w, h);
    };
    const double H = d.v(kForoLuceSolaioY) + d.v(kForoBaseTraveBordoInf) + d.v(kForoBaseTraveBordoSup);
    const double necessaria = H + 70 + pic.text_height("");
    double altezza_bitmap = s.Altezza;
    bool ridotta = false;
    if (r && r->Riuscito && std::isfinite(necessaria) && necessaria > 0 && necessaria < s.Altezza) {
        const int h = static_cast<int>(std::ceil(necessaria / s.ScalaPianta));
        if (h > 0 && h < altezza_px) {
            ridotta = true;
            altezza_bitmap = h * s.ScalaPianta;
            dimensioni(larghezza_px, h);
            pic.scale(0, s.Alto, s.Larghezza, s.Alto + altezza_bitmap);
        }
    }
    CambioBersaglio bersaglio;
    Disegno.PicDisegno = &pic;
    Disegno.NoRegDis = true;
    Disegno.DisegnoSuSchermo = true;
    Disegno.EsportazioneDXF = false;
    Disegno.StampaInCorso = false;
    for (int passata = 1; passata <= 2; ++passata) {
        pic.cls();
        rt::run_trapped("05-V.P ", [&](int& cl) {
            cl = 1;
            PassoPianta(pic, s, d, r, a, lateriz);
        });
        if (passata == 1) {
            pic.set_font_size(7);
            pic.set_font_bold(true);
            pic.set_fore_color(platform::qb_color(0));
            const std::string titolo = "Pianta solaio con foro";
            pic.set_current_x(s.Larghezza / 2 - pic.text_width(titolo) / 2);
            pic.set_current_y(altezza_bitmap - pic.text_height(titolo) / 3);
            pic.print(titolo);
            SalvaImmagineVista(pic, c, "_Pianta.bmp", "05-V.P ");
            if (ridotta) {
                dimensioni(larghezza_px, altezza_px);
                pic.scale(0, s.Alto, s.Larghezza, s.Alto + s.Altezza);
            }
        }
    }
    BandaTitolo(pic, 0, s.Alto, s.Larghezza, "Pianta Foro");
    pic.set_fill_style(platform::FillStyle::Transparent);
    return s;
}

double PassoSnapPianta(std::string& testo, bool spuntato, char separatore) {
    double p = PassoSnapDaTesto(testo, spuntato);
    // Below a hundredth the rounding, worked in hundredths, would have no step.
    if (spuntato && p < 0.01) {
        p = 0.01;
        testo = std::string("0") + (separatore == ',' ? ',' : '.') + "01";
    }
    return p;
}

MossaPianta MuoviSuPianta(double x_prec, double y_prec, double x, double y, std::string& testo_snap, bool spuntato,
                          char separatore) {
    MossaPianta m;
    m.Pannello7 = rt::format_number(x_prec, "0.0") + "; " + rt::format_number(-y_prec, "0.0");
    m.PassoSnap = PassoSnapPianta(testo_snap, spuntato, separatore);
    if (spuntato) {
        m.XCursore = SnapValore(x, m.PassoSnap);
        m.YCursore = SnapValore(-y, m.PassoSnap);
    } else {
        m.XCursore = x;
        m.YCursore = -y;
    }
    return m;
}

}  // namespace dunor
