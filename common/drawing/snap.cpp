#include "common/drawing/snap.h"

#include <algorithm>
#include <cmath>

#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor {

double SnapValore(double v, double passo) {
    const double v2 = rt::round_decimal(v, 2);
    const double a = std::nearbyint(100 * v2), b = std::nearbyint(100 * passo);
    if (b == 0) return v2;
    const double r = std::fmod(a, b) / 100;  // the sign of v2
    if (v >= 0) return r >= passo / 2 ? v2 - r + passo : v2 - r;
    return std::fabs(r) > passo / 2 ? v2 - r - passo : v2 - r;
}

double PassoSnapDaTesto(std::string& testo, bool spuntato) {
    if (!spuntato) return 1;
    const double p = rt::typed_number(testo);
    if (!(p > 0)) {
        testo = "0";
        return 1;
    }
    return p;
}

int FiltroTastoSnap(std::string_view testo, int posizione, int tasto, char separatore) {
    if (tasto == 8) return 8;
    if (tasto == '.' || tasto == ',') {
        if (separatore != '.' && separatore != ',') return tasto;
        if (testo.find(separatore) != std::string_view::npos) return 0;
        return separatore;
    }
    if (tasto >= '0' && tasto <= '9') {
        if (tasto == '0') {
            if (testo.starts_with("0") && posizione < 2) return 0;
            if (testo.starts_with("-0") && posizione < 3) return 0;
        }
        return tasto;
    }
    return 0;
}

CursorePianta CursorePiantaDa(double X, double Y, std::string_view testo_snap, bool spuntato, double XPrima,
                              double YPrima, double passo_sotto_centesimo) {
    CursorePianta c;
    c.Pannello7 = rt::format_number(XPrima, "0.0") + "; " + rt::format_number(-YPrima, "0.0");
    c.XCursore = X;
    c.YCursore = -Y;
    if (!spuntato) return c;
    const double p = rt::typed_number(testo_snap);
    if (!(p > 0)) {
        c.SvuotaSnap = true;
        c.PassoSnap = 1;
    } else {
        c.PassoSnap = p < 0.01 ? passo_sotto_centesimo : p;
    }
    c.XCursore = SnapValore(X, c.PassoSnap);
    c.YCursore = SnapValore(-Y, c.PassoSnap);
    return c;
}

}  // namespace dunor
