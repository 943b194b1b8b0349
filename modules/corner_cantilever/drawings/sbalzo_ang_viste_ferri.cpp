#include "modules/corner_cantilever/drawings/sbalzo_ang_viste_ferri.h"

#include <algorithm>

#include "common/bars/disegna_ferro.h"
#include "common/bars/quote.h"
#include "common/drawing/banda_titolo.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_vista.h"
#include "runtime/text.h"

namespace dunor {
namespace {

// Clears the picture and scales it `larghezza` across from the scrolled top; returns drawing
// units per pixel.
double Scala(platform::Surface& pic, double larghezza, double scorrimento) {
    pic.cls();
    const double W = std::max(1, pic.width_pixels()), H = std::max(1, pic.height_pixels());
    const double alto = larghezza * H / W, top = scorrimento / 100 * alto;
    pic.scale(0, top, larghezza, top + alto);
    return larghezza / W;
}

// The drawing state the dimension and the dashed line use, put back as it was.
class StatoPrimitive {
public:
    explicit StatoPrimitive(platform::Surface& pic)
        : pic_(Disegno.PicDisegno), noreg_(Disegno.NoRegDis), schermo_(Disegno.DisegnoSuSchermo),
          ass_(Disegno.UsaCoordAss), colore_(Disegno.ColoreDis), x1_(Disegno.X1), y1_(Disegno.Y1), x2_(Disegno.X2),
          y2_(Disegno.Y2), estensioni_{Disegno.XMinDis, Disegno.XMaxDis, Disegno.YMinDis, Disegno.YMaxDis} {
        Disegno.PicDisegno = &pic;
        Disegno.NoRegDis = true;
        Disegno.DisegnoSuSchermo = true;
        Disegno.UsaCoordAss = 0;
    }
    ~StatoPrimitive() {
        Disegno.PicDisegno = pic_, Disegno.NoRegDis = noreg_, Disegno.DisegnoSuSchermo = schermo_;
        Disegno.UsaCoordAss = ass_, Disegno.ColoreDis = colore_;
        Disegno.X1 = x1_, Disegno.Y1 = y1_, Disegno.X2 = x2_, Disegno.Y2 = y2_;
        Disegno.XMinDis = estensioni_[0], Disegno.XMaxDis = estensioni_[1];
        Disegno.YMinDis = estensioni_[2], Disegno.YMaxDis = estensioni_[3];
    }
    StatoPrimitive(const StatoPrimitive&) = delete;
    StatoPrimitive& operator=(const StatoPrimitive&) = delete;

private:
    platform::Surface* pic_;
    bool noreg_, schermo_;
    int ass_, colore_;
    double x1_, y1_, x2_, y2_;
    double estensioni_[4];
};

}  // namespace

void VistaFeTraveContrappeso(platform::Surface& pic, TelaioArmatureSbalzoAng& t, const VisteFerriSbalzoAng& v) {
    const double s = Scala(pic, t.ScaleWidth6, v.Scorrimento6);
    t.ScaleHeight6 = pic.scale_height();
    t.ScalaPicArm6 = s;
    BandaTitolo(pic, 0, pic.scale_top(), t.ScaleWidth6, "Armatura Trave Contrappeso");
    const double X0 = t.XInizioTrave, Yt = t.YSommitaTrave, L = v.L, h = v.AltezzaSolaio;
    pic.set_draw_width(1);
    pic.line(X0, -Yt, X0 + L, -Yt, platform::qb_color(8));
    pic.line(X0, -(Yt - h), X0 + L, -(Yt - h), platform::qb_color(8));
    StatoPrimitive stato(pic);
    {
        QuoteSuVista quote(pic, 6 * s);
        DisegnaQuota(X0, Yt + 20, X0 + L, Yt + 20, 2 * s, 5 * s, "Q_AC");
    }
    Disegno.ColoreDis = 7;
    const double xc = X0 + L / 2, fine = Yt - h - 20 * s;
    LineaTratteggiata(xc, Yt - 2 * pic.height_pixels() * s, xc, fine, 2, 10);
    pic.set_font_size(8.25);
}

void VistaFeSbalzo(platform::Surface& pic, TelaioArmatureSbalzoAng& t, const VisteFerriSbalzoAng& v) {
    t.ScalaPicArm5 = Scala(pic, t.ScaleWidth5, v.Scorrimento5);
    t.ScaleHeight5 = pic.scale_height();
    BandaTitolo(pic, 0, pic.scale_top(), t.ScaleWidth5, "Armatura Sbalzo");
}

void RidisegnaFerriSbalzoAng(platform::PictureBox& PicArm5, platform::PictureBox& PicArm6, TelaioArmatureSbalzoAng& t,
                             const VisteFerriSbalzoAng& v) {
    const StatoArmature& a = Armature;
    PicArm6.set_auto_redraw(true);
    VistaFeTraveContrappeso(PicArm6, t, v);
    PicArm5.set_auto_redraw(true);
    VistaFeSbalzo(PicArm5, t, v);
    platform::Control* prima = Vista.PicArmatura;
    for (int i = 1; i <= std::min(a.NumFerri, a.Ferri.Capacita()); ++i) {
        const std::string tipo = rt::trim(a.Ferri.TipoFerro(i).str());
        const bool trave = tipo == "dir_sup" || tipo == "dir_inf";
        Vista.PicArmatura = trave ? &PicArm6 : &PicArm5;
        DisegnaFerro(tipo, i, "Long", trave ? t.ScalaPicArm6 : t.ScalaPicArm5);
    }
    Vista.PicArmatura = &PicArm6;
    for (int j = 1; j <= std::min(a.NumStaffe, a.Staffe.Capacita()); ++j)
        DisegnaFerro(rt::trim(a.Staffe.TipoBlocco(j).str()), j, "Staf", t.ScalaPicArm6);
    Vista.PicArmatura = prima;
    PicArm5.set_draw_width(1);
    PicArm6.set_draw_width(1);
}

}  // namespace dunor
