#include "modules/slab_opening/reinforcement/foro_tastiera.h"

#include <algorithm>
#include <string_view>

namespace dunor {

EsitoTastoForo TastoSelezioneForo(StatoArmature& a, int tasto, double passo, const LimitiVistaForo& v) {
    EsitoTastoForo e;
    e.tasto = tasto;
    FerriLongTab& f = a.Ferri;
    StaffeTab& s = a.Staffe;
    const std::string_view tipo = a.TipoSelezione;
    const int i = a.FerroSel, b = a.StaffaSel;
    const bool ferro = i >= 1 && i <= f.Capacita() && (tipo == "Long" || tipo == "LabFer" || tipo == "LabPos");
    const bool blocco = tipo == "Staf" && b >= 1 && b <= s.Capacita();
    // The edge test on the position before the move: a refused key counts as any other.
    const auto prova = [&](double x, double y) {
        const double k = v.Scala, fs = v.FontSize;
        if ((e.tasto == 37 && x < v.ScaleLeft) || (e.tasto == 39 && x > v.ScaleLeft + v.ScaleWidth - 6 * fs * k) ||
            (e.tasto == 38 && y > v.ScaleTop) || (e.tasto == 40 && y < -2 * v.ScaleHeight + 2 * fs * k))
            e.tasto = 0;
    };
    // The reference label: of a four-vertex bar its first end's, as the view draws it.
    double* rx = nullptr;
    double* ry = nullptr;
    double* cx = nullptr;
    double* cy = nullptr;
    int nv = 0;
    if (ferro && (tipo == "Long" || tipo == "LabFer")) {
        if (f.NumVertici(i) == 4) rx = &f.XEtichettaFe1(i), ry = &f.YEtichettaFe1(i);
        else rx = &f.XEtichettaFi(i), ry = &f.YEtichettaFi(i);
        if (tipo == "Long") {
            cx = &f.XEtichettaPos(i), cy = &f.YEtichettaPos(i);
            nv = std::min({f.NumVertici(i), 6, f.VerticiMax()});
            if (nv >= 1) prova(f.XVertice(i, 1), f.YVertice(i, 1));
        }
    } else if (ferro && tipo == "LabPos") {
        rx = &f.XEtichettaPos(i), ry = &f.YEtichettaPos(i);
    } else if (blocco) {
        rx = &s.XEtichettaBlocco(b), ry = &s.YEtichettaBlocco(b);
        cx = &s.XEtichettaPosBlocco(b), cy = &s.YEtichettaPosBlocco(b);
        nv = std::min({s.NumVerticiBlocco(b), 6, static_cast<int>(s.XVerticeBlocco.ubound(2))});
        if (nv >= 1) prova(s.XVerticeBlocco(b, 1), s.YVerticeBlocco(b, 1));
    }
    if (rx) prova(*rx, *ry);
    double dx = 0, dy = 0;
    switch (e.tasto) {
        case 37: dx = -passo; break;
        case 38: dy = passo; break;
        case 39: dx = passo; break;
        case 40: dy = -passo; break;
        case 46: e.elimina = true; break;
        default: break;
    }
    if (!rx || (dx == 0 && dy == 0)) return e;
    for (int j = 1; j <= nv; ++j) {
        if (tipo == "Long") f.XVertice(i, j) += dx, f.YVertice(i, j) += dy;
        else s.XVerticeBlocco(b, j) += dx, s.YVerticeBlocco(b, j) += dy;
    }
    *rx += dx, *ry += dy;
    if (cx) *cx += dx, *cy += dy;
    e.mosso = true;
    return e;
}

}  // namespace dunor
