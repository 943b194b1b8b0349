#include "common/drawing/diagrammi_resistenti.h"

#include <algorithm>
#include <cmath>

#include "common/drawing/mirino.h"
#include "common/drawing/snap.h"
#include "common/drawing/testi_viste.h"
#include "runtime/format.h"
#include "runtime/trap.h"

namespace dunor {

double ScalaDiagrammaPicArm5(double a, double b, double utile) {
    const double m = std::max(std::fabs(a), std::fabs(b));
    if (!(m > 0) || !(utile > 0) || !std::isfinite(m)) return 1;
    return 2 * 1.02 * m / utile;
}

void TitoloPicArm5(platform::Surface& p, double S, bool momento, bool slu, const std::string& UMForza) {
    DisegnaBandaTitolo(p, S, ColoreRGB(120, 120, 120), ColoreRGB(147, 147, 147), 0, 18 * S, 18 * S);
    platform::Font f = p.font();
    f.name = "Arial";
    f.size = 8.25;
    f.bold = true;
    p.set_font(f);
    const platform::Color bianco = ColoreRGB(255, 255, 255);
    if (!slu) {
        ScriviVista(p, 15 * S, 3 * S,
                    momento ? "Momento Resistente " + UMForza + "\xC2\xB7m]" : "Taglio Resistente " + UMForza + "]",
                    bianco);
    } else if (momento) {
        ScriviVista(p, 15 * S, 3 * S, "Momento Resistente Ultimo (M", bianco);
        ScriviVista(p, 200 * S, 3 * S, ") " + UMForza + "\xC2\xB7m]", bianco);
        p.set_font_size(6.75);
        ScriviVista(p, 185 * S, 7 * S, "Rd", bianco);
    } else {
        ScriviVista(p, 15 * S, 3 * S, "Taglio Resistente SLU (V", bianco);
        ScriviVista(p, 169 * S, 3 * S, ") " + UMForza + "]", bianco);
        p.set_font_size(7);
        ScriviVista(p, 150 * S, 7 * S, "Rcd", bianco);
    }
}

LetturaPicArm5 PicArm5_MouseMove(platform::Surface& p, const StatoPicArm5& s, double x, double y,
                                 std::string& testo_snap, bool chkSnap, const ContestoViste& c) {
    LetturaPicArm5 l;
    rt::run_trapped("02-PA5.MM: ", [&](int& cl) {
        cl = 1;
        l.BarraStato = rt::format_number(x, "0") + "; " + rt::format_number(y, "0");
        cl = 2;
        l.XCursore = x;
        l.YCursore = -y;
        cl = 3;
        const double passo = PassoSnapDaTesto(testo_snap, chkSnap);
        cl = 4;
        if (chkSnap) {
            l.XCursore = SnapValore(x, passo);
            l.YCursore = SnapValore(-y, passo);
        }
        cl = 6;
        const double S = s.ScalaPicArm5, xc = l.XCursore, yc = -l.YCursore;
        MirinoCursore(p, xc, yc, S, s.ScaleWidth, s.ScaleHeight);
        cl = 7;
        if (s.XAppoggiVista.size() < 2) return;
        const double fine = s.XAppoggiVista.back() + s.LuceSbalzoDes;
        if (!(s.XAppoggiVista[0] <= l.XCursore && l.XCursore <= fine)) return;
        l.SullaTrave = true;
        switch (s.VistaPicArm5 % 3) {
        case 0: {
            const double v = (s.YAssePicArm5 - l.YCursore) * s.ScalaMomentoPicArm5;
            l.ToolTip = " [" + rt::format_number(v, "0.0") + (c.SI() ? " daN\xC2\xB7m" : " kg\xC2\xB7m") + "]";
            break;
        }
        case 1: {
            const double v = (l.YCursore - s.YAssePicArm5) * s.ScalaTaglioPicArm5;
            l.ToolTip = " [" + rt::format_number(v, "0.0") + (c.SI() ? " daN" : " kg") + "]";
            break;
        }
        default: break;
        }
    });
    return l;
}

}  // namespace dunor
