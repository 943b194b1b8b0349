#include "modules/slab_opening/reinforcement/foro_doppio_click.h"

#include <algorithm>
#include <cmath>

#include "runtime/text.h"

namespace dunor {

EsitoDoppioClickForo DoppioClickForo(const StatoArmature& a, int vista, const ConteggiFerriForo& c, double xc,
                                     double yc, double toll) {
    EsitoDoppioClickForo e;
    const auto sotto = [&](double x, double y) { return std::abs(xc - x) <= toll && std::abs(yc - y) <= toll; };
    const RigheVistaForo r = RigheVistaForoDi(c, a.NumFerri, vista, false);
    // Rows past the table are none of the view's: a count out of step finds nothing there.
    const int ultima = std::min(r.ultimo, std::min(a.NumFerri, a.Ferri.Capacita()));
    for (int i = std::max(r.primo, 1); i <= ultima; ++i) {
        const bool par = rt::trim(a.Ferri.TipoFerro(i)) == "dir_par";
        const int nv = std::min(a.Ferri.NumVertici(i), a.Ferri.VerticiMax());
        for (int j = 1; j <= nv; ++j) {
            const PuntoForo p{a.Ferri.XVertice(i, j), a.Ferri.YVertice(i, j)};
            if (!sotto(p.x, p.y)) continue;
            e.Quadrati.push_back(p);
            e.VerticeSelezionato = j;
            e.TipoArmato = "Long", e.RigaArmata = i;
            // A side bar's vertex is drawn with its twin on the other face.
            if (par) e.Quadrati.push_back({p.x, a.Ferri.YVertice(i, j <= 2 ? 3 : 1)});
        }
    }
    const int blocchi = std::min(a.NumStaffe, static_cast<int>(a.Staffe.NumVerticiBlocco.ubound()));
    if (const int b = r.blocco; b >= 1 && b <= blocchi) {
        const int nv = std::min(a.Staffe.NumVerticiBlocco(b), static_cast<int>(a.Staffe.XVerticeBlocco.ubound(2)));
        for (int j = 1; j <= nv; ++j) {
            const PuntoForo p{a.Staffe.XVerticeBlocco(b, j), a.Staffe.YVerticeBlocco(b, j)};
            if (!sotto(p.x, p.y)) continue;
            e.Quadrati.push_back(p);
            e.Quadrati.push_back({p.x, a.Staffe.YVerticeBlocco(b, j <= 2 ? 3 : 1)});
            e.VerticeSelezionato = j;
            e.TipoArmato = "Staf", e.RigaArmata = b;
        }
    }
    if (e.VerticeSelezionato > 0) return e;
    if (a.TipoSelezione == "Long") e.Comando = "Long_Modifica";
    else if (a.TipoSelezione == "Staf") e.Comando = "Staf_Modifica";
    return e;
}

}  // namespace dunor
