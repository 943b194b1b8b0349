#include "modules/retaining_wall/reinforcement/editor_mouse.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/bars/eliminazione_ferri.h"
#include "modules/retaining_wall/reinforcement/leggi_ferro.h"
#include "runtime/text.h"

namespace dunor {
namespace {

bool TipoMuro(std::string_view t) {
    for (std::string_view k : {"dir_sup", "dir_inf", "fer_den", "dir_sin", "pie_des", "dir_des", "fer_aeI", "fer_aeE"})
        if (t == k) return true;
    return false;
}

double Segmento(const FerriLongTab& f, int i, int k) {
    return std::hypot(f.XVertice(i, k + 1) - f.XVertice(i, k), f.YVertice(i, k + 1) - f.YVertice(i, k));
}

}  // namespace

FerriVista FerriDellaVista(const StatoArmature& a, const EditorMuro& e) {
    const int nf = e.NumFerriFondazione ? std::clamp(*e.NumFerriFondazione, 0, a.NumFerri) : 0;
    return e.Fondazione ? FerriVista{1, nf} : FerriVista{nf + 1, a.NumFerri};
}

bool FerroDivisoMuro(const FerriLongTab& f, int i, int ferri_attesa) {
    if (ferri_attesa != 1) return false;
    const std::string t = rt::trim(f.TipoFerro(i).str());
    return (t.ends_with("_sin") || t.ends_with("_des")) && f.NumVertici(i) >= 3;
}

double AggiornaValoriMuro(StatoArmature& a, std::string_view tipo, int i, int ferri_attesa) {
    auto& f = a.Ferri;
    if (i < 1 || i > f.Capacita() || !TipoMuro(rt::trim(tipo))) return 0;
    const int nv = f.NumVertici(i);
    const bool diviso = FerroDivisoMuro(f, i, ferri_attesa);
    double l = 0, l1 = 0, l2 = 0;
    for (int k = 1; k < nv; ++k) {
        const double s = Segmento(f, i, k);
        if (!diviso) l += s;
        else if (k == 1) l1 += s;
        else if (k >= 3) l2 += s;
    }
    // A length that only rounds differently from the stored one (the layout sums a split bar's
    // run before splitting it) stays: a redraw never changes a saved file.
    const auto poni = [&](double v) {
        if (std::fabs(v - f.LunghezzaFerro(i)) > 1e-9 * std::max(1.0, std::fabs(v))) f.LunghezzaFerro(i) = v;
    };
    if (diviso) {
        poni(l1 + l2);
        l1 += f.LancSin(i) + std::hypot(f.DeltaXSin(i), f.DeltaYSin(i));
        l2 += f.LancDes(i) + std::hypot(f.DeltaXDes(i), f.DeltaYDes(i));
        f.EtichettaFe1(i) = TestoFerroMuro(f.NumFerriGruppo(i), f.Diametro(i), l1);
        f.EtichettaFe2(i) = TestoFerroMuro(f.NumFerriGruppo(i), f.Diametro(i), l2);
        return l1 + l2;
    }
    poni(l);
    // The legs as vectors, as the layout and a new bar count them: a move never changes a length.
    const double totale = l + f.LancSin(i) + f.LancDes(i) + std::hypot(f.DeltaXSin(i), f.DeltaYSin(i)) +
                          std::hypot(f.DeltaXDes(i), f.DeltaYDes(i));
    f.TestoFerro(i) = TestoFerroMuro(f.NumFerriGruppo(i), f.Diametro(i), totale);
    return totale;
}

bool EliminaSelMuro(StatoArmature& a, int& nf) {
    const int s = a.FerroSel;
    std::vector<std::string> codici;
    if (!EliminaFerroSel(a, codici)) return false;
    if (s <= nf) nf = std::max(0, nf - 1);
    nf = std::min(nf, a.NumFerri);
    return true;
}

ContestoEditorMouse ContestoEditor(StatoArmature& a, EditorMuro& e, const ArmaturaMuro&) {
    ContestoEditorMouse c;
    c.XCursore = &e.XCursore;
    c.YCursore = &e.YCursore;
    c.CampataCorrente = &e.CampataCorrente;
    c.XA = &e.XA;
    c.L = &e.L;
    // The shape toolbars build the wall's new bars (sagome.h): the machine's palette has none.
    c.tipo_ferro = [](std::string_view) { return false; };
    c.aggiorna = [&a, &e](const std::string& tipo, int riga) { AggiornaValoriMuro(a, tipo, riga, e.FerriAttesa); };
    c.elimina = [&a, &e] {
        int scarto = 0;
        return EliminaSelMuro(a, e.NumFerriFondazione ? *e.NumFerriFondazione : scarto);
    };
    c.pezzi = [&a, &e](int riga) { return FerroDivisoMuro(a.Ferri, riga, e.FerriAttesa); };
    return c;
}

LimitiTastiMuro LimitiTastiVistaMuro(double scale_left, double scale_top, double scale_width, double scale_height,
                                     double font_size, double r) {
    const double c = font_size * r;
    return {scale_left, scale_left + scale_width - 6 * c, -2 * scale_height + 2 * c, -scale_top};
}

}  // namespace dunor
