#include "modules/slab_opening/reinforcement/foro_trascinamento.h"

#include <algorithm>
#include <cmath>

#include "runtime/text.h"

namespace dunor {

PassoSnapForo PassoSnapForoDi(bool snap, double valore_casella) {
    if (!snap) return {1, false};
    if (!(valore_casella > 0)) return {1, true};
    return {valore_casella, false};
}

std::optional<double> ArrotondaSnapForo(double v, double passo) {
    // The integer remainder of hundredths, the operands rounded as whole numbers are.
    const double w = std::round(v * 100) / 100;
    const double n = std::nearbyint(w * 100), d = std::nearbyint(passo * 100);
    if (d == 0 || !std::isfinite(n)) return std::nullopt;
    const double r = std::fmod(n, d) / 100;  // the sign of the value
    if (w >= 0) return r >= passo / 2 ? w - r + passo : w - r;
    return std::abs(r) <= passo / 2 ? w - r : w - r - passo;
}

EsitoTrascinamentoForo TrascinaSelezioneForo(StatoArmature& a, const TrascinamentoForo& t, double xc, double yc,
                                             bool ortho, int selezionato, int preso) {
    EsitoTrascinamentoForo e;
    const double dx = xc - t.x, dy = yc - t.y;
    // The orthogonal rule: the other coordinate back at its start value.
    const double mx = !ortho || std::abs(dx) > std::abs(dy) ? dx : 0;
    const double my = !ortho || std::abs(dx) <= std::abs(dy) ? dy : 0;
    const bool perno = selezionato > 0 && preso > 0;
    const std::string_view tipo = a.TipoSelezione;
    FerriLongTab& f = a.Ferri;
    StaffeTab& s = a.Staffe;
    const int i = a.FerroSel, b = a.StaffaSel;
    const bool ferro = i >= 1 && i <= f.Capacita() && (tipo == "Long" || tipo == "LabFer" || tipo == "LabPos");
    const int nv = std::min(t.vertici, 6);
    // The count label where this window draws it: of a four-vertex bar its first end's.
    const auto etichetta_ferro = [&](double x, double y) {
        if (f.NumVertici(i) == 4) f.XEtichettaFe1(i) = x, f.YEtichettaFe1(i) = y;
        else f.XEtichettaFi(i) = x, f.YEtichettaFi(i) = y;
    };
    // A side bar or a block: vertices 1 and 3 at one end, 2 and 4 at the other; the end away
    // from the pivot follows the pointer along X.
    const auto allunga = [&](auto&& xv) {
        const int fine = selezionato == 1 || selezionato == 3 ? 2 : 1;
        for (int j : {fine, fine + 2})
            if (j <= nv) xv(j) = t.xv[j] + dx;
    };
    if (ferro && tipo == "Long") {
        const int nmax = std::min(nv, f.VerticiMax());
        if (perno) {
            if (rt::trim(f.TipoFerro(i)) == "dir_par") {
                allunga([&](int j) -> double& { return f.XVertice(i, j); });
            } else if (preso != selezionato) {
                for (int j = 1; j <= nmax; ++j)
                    if (preso > selezionato ? j > selezionato : j < selezionato)
                        f.XVertice(i, j) = t.xv[j] + mx, f.YVertice(i, j) = t.yv[j] + my;
            }
            e.aggiorna = "Long", e.riga = i;
        } else {
            for (int j = 1; j <= nmax; ++j) f.XVertice(i, j) = t.xv[j] + mx, f.YVertice(i, j) = t.yv[j] + my;
            etichetta_ferro(t.x_etichetta + mx, t.y_etichetta + my);
            f.XEtichettaPos(i) = t.x_pos + mx, f.YEtichettaPos(i) = t.y_pos + my;
        }
        e.mosso = true;
    } else if (tipo == "Staf" && b >= 1 && b <= s.Capacita()) {
        const int nmax = std::min(nv, static_cast<int>(s.XVerticeBlocco.ubound(2)));
        if (perno) {
            allunga([&](int j) -> double& { return s.XVerticeBlocco(b, j); });
            e.aggiorna = "Staf", e.riga = b;
        } else {
            for (int j = 1; j <= nmax; ++j)
                s.XVerticeBlocco(b, j) = t.xv[j] + mx, s.YVerticeBlocco(b, j) = t.yv[j] + my;
            s.XEtichettaBlocco(b) = t.x_etichetta + mx, s.YEtichettaBlocco(b) = t.y_etichetta + my;
            s.XEtichettaPosBlocco(b) = t.x_pos + mx, s.YEtichettaPosBlocco(b) = t.y_pos + my;
        }
        e.mosso = true;
    } else if (ferro && tipo == "LabFer") {
        etichetta_ferro(t.x_etichetta + mx, t.y_etichetta + my);
        e.mosso = true;
    } else if (ferro && tipo == "LabPos") {
        f.XEtichettaPos(i) = t.x_etichetta + mx, f.YEtichettaPos(i) = t.y_etichetta + my;
        e.mosso = true;
    }
    return e;
}

}  // namespace dunor
