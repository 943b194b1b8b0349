#include "modules/stair_knee_beam/drawings/scalag_pianerottolo.h"

#include <cmath>

#include "common/bars/quote.h"
#include "common/drawing/pezzi_scala.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "runtime/format.h"

namespace dunor {

using namespace tavola_sg;

namespace {

constexpr double k = 2.5;

std::string decimale(double v) { return rt::format_number(v, v == std::floor(v) ? "0" : "0.#"); }
std::string semplice(double v) { return rt::format_number(v, v == std::floor(v) ? "0" : "0.##"); }

void alleggerito(const QuadroTavolaSG& q, double X, double Y, MisureSezionePianerottoloSG& e) {
    const double Lpig = q.it - q.bt, it = q.it, bt = q.bt, hp = q.hp, hb = hp - q.ss;
    e.LarghezzaPignatte = Lpig;
    const double Wt = e.Larghezza = k * (4 + Lpig + 2 * it);
    // 1. The soffit under the slab's ends and the joists, and the top.
    linea(X, Y, X + 5, Y);
    linea(X + 5 + k * Lpig, Y, X + 5 + k * it, Y);
    linea(X + 5 + k * it + k * Lpig, Y, X + 5 + 2 * k * it, Y);
    linea(X + 5 + 2 * k * it + k * Lpig, Y, X + 5 + 2 * k * it + k * Lpig + 5, Y);
    linea(X, Y + k * hp, X + Wt, Y + k * hp);
    // 2. The cut ends.
    colori(7, "     8");
    LineaTratteggiata(X + Wt, Y - 10, X + Wt, Y + k * hp + 10, 8, 5);
    LineaTratteggiata(X, Y - 10, X, Y + k * hp + 10, 8, 5);
    // 3. Three blocks with their chamfered top corners and 3 × 4 cells.
    colori(12, "    21");
    for (int j = 0; j < 3; ++j) {
        tratti(PignattaSezione(X + 5 + j * k * it, Y, Lpig, hb, k).tratti);
        ++e.Blocchi;
    }
    // 4. The distribution bar's label.
    colori(7, "     8");
    const std::string rip = "Ripartitori " + q.ArmRipartizione;
    const double yr = Y + k * (hp - 1.5);
    linea(X + Lpig, yr, X + Lpig + 10, yr + 20);
    linea(X + Lpig + 10, yr + 20, X + Lpig + 10 + q.AltQuote * CaratteriSG(rip), yr + 20);
    testo_ancorato(rip, X + Lpig + 12, yr + 20, q.AltQuote, 0, "Q_AD");
    // 5. The distribution bar, 6. the joists' bars.
    colori(12, "     1");
    linea(X, yr, X + Wt, yr);
    const double xj1 = X + 5 + k * Lpig, xj2 = xj1 + k * it;
    for (const double xj : {xj1, xj2}) {
        punto(xj + k * 2.375, Y + k * 2.375, k * 0.75);
        punto(xj + k * (bt - 2.375), Y + k * 2.375, k * 0.75);
        punto(xj + k * bt / 2, Y + k * (hp - 2.375), k * 0.75);
        e.PuntiTravetti += 3;
    }
    // 7. Dimensions.
    colori(7, "     8");
    DisegnaQuota(xj1, Y, xj1 + k * bt, Y, -20, 5, "Q_AC", decimale(bt));
    DisegnaQuota(xj1 + k * bt, Y, xj2, Y, -20, 5, "Q_AC", semplice(Lpig));
    DisegnaQuota(xj2, Y, xj2 + k * bt, Y, -20, 5, "Q_AC", decimale(bt));
    const double asse = X + 5 + k * (Lpig + bt / 2);
    DisegnaQuota(asse, Y, asse + k * it, Y, -40, 5, "Q_AC", semplice(it));
    DisegnaQuota(X + Wt, Y, X + Wt, Y + k * hb, -20, 5, "Q_AC", decimale(hb));
    DisegnaQuota(X + Wt, Y + k * hb, X + Wt, Y + k * hp, -20, 5, "Q_AC", semplice(q.ss));
    DisegnaQuota(X + Wt, Y, X + Wt, Y + k * hp, -40, 5, "Q_AC", decimale(hp));
}

void pieno(const QuadroTavolaSG& q, double X, double Y, MisureSezionePianerottoloSG& e) {
    const double hp = q.hp;
    e.Larghezza = 250;
    linea(X, Y, X + 250, Y);
    linea(X, Y + k * hp, X + 250, Y + k * hp);
    LineaTratteggiata(X, Y - 10, X, Y + k * hp + 10, 5, 2);
    LineaTratteggiata(X + 250, Y, X + 250, Y + k * hp, 5, 2);
    colori(12, "     1");
    linea(X, Y + k * hp - 5, X + 250, Y + k * hp - 5);
    linea(X, Y + 5, X + 250, Y + 5);
    // Bottom and top bars per metre as dots, 7.5 from the strip's ends; a single bar at the middle.
    const auto fila = [&](const std::string& barre, const std::string& etichetta, double y, double yg, int& punti) {
        const int n = ContaInizialeSG(barre.substr(0, std::min<std::size_t>(2, barre.size())));
        colori(3, "     7");
        for (int i = 0; i < n; ++i) {
            const double x = n == 1 ? X + 125 : X + 7.5 + i * 235.0 / (n - 1);
            if (i == 0 && &punti == &e.PuntiInferiori) e.XPrimoPunto = x;
            punto(x, y, k * 1);
            colori(7, "     8");
            linea(x, y, X + 262.5, yg);
            ++punti;
        }
        if (n == 0) return;
        colori(7, "     8");
        linea(X + 262.5, yg, X + 262.5 + 9 * CaratteriSG(etichetta), yg);
        testo(etichetta, X + 266.5, yg + 2, 9, 0);
    };
    const int nb = ContaInizialeSG(q.ArmInfPianerottolo.substr(0, std::min<std::size_t>(2, q.ArmInfPianerottolo.size())));
    fila(q.ArmInfPianerottolo, std::to_string(nb) + DalSegnoSG(q.ArmInfPianerottolo), Y + 7.5, Y - 25,
         e.PuntiInferiori);
    fila(q.ArmPiegatiPianerottolo, q.ArmPiegatiPianerottolo, Y + k * hp - 7.5, Y + k * hp + 25, e.PuntiSuperiori);
    colori(7, "     8");
    DisegnaQuota(X, Y, X + 250, Y, -35, 5, "Q_AC", std::string("100"));
    DisegnaQuota(X + 250, Y, X + 250, Y + k * hp, -35, 5, "Q_AC", decimale(hp));
    const std::string rip = "ripartitori " + q.ArmRipartizione;
    linea(X + 20, Y + 5, X + 10, Y + k * hp + 25);
    linea(X + 20, Y + k * hp - 5, X + 10, Y + k * hp + 25);
    linea(X + 10, Y + k * hp + 25, X + 20 + 9 * 1.1 * CaratteriSG(rip), Y + k * hp + 25);
    testo(rip, X + 12, Y + k * hp + 28, q.AltTesto, 0);
}

}  // namespace

MisureSezionePianerottoloSG SezionePianerottoloSG(platform::Surface& target, const QuadroTavolaSG& q, double X,
                                                  double Y) {
    Disegno.PicDisegno = &target;
    MisureSezionePianerottoloSG e;
    colori(4, "     2");
    testo("Sez. Pianerottolo  Rapp. 1:20", X + (q.ALL == 1 ? -10 : -30), Y + k * q.hp + 50, q.AltTitolo, 0);
    if (q.ALL == 1) alleggerito(q, X, Y, e);
    else pieno(q, X, Y, e);
    return e;
}

}  // namespace dunor
