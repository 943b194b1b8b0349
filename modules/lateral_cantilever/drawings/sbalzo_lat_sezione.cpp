#include "modules/lateral_cantilever/drawings/sbalzo_lat_sezione.h"

#include <algorithm>
#include <string>

#include "runtime/text.h"

namespace dunor {

SezioneContrappeso SezioneContrappesoSbalzoLat(const DatiSbalzoLat& d, const RisultatiSbalzoLat& r,
                                               const StatoArmature& a) {
    SezioneContrappeso s;
    s.Bt = r.BaseTraveContrappeso, s.h = d.AltezzaSolaio, s.c = d.Copriferro, s.Soletta = d.SpessoreSoletta;
    s.r = r.RaggioPiegaStaffe, s.g = r.UncinoStaffe, s.rho = r.RaggioFerroSezione;
    s.TitoloSezione = "Sezione travetto di contrappeso";
    s.PrefissoLunghezza = "L=";
    s.XEtichettaStaffa = -4, s.XEtichettaLunghezza = 8;
    const FerriLongTab& f = a.Ferri;
    const int posti = static_cast<int>(f.YSezioneFerro.ubound(2)), n = std::min(a.NumFerri, f.Capacita());
    int i = 1;
    for (const char* tipo : {"dir_sup", "dir_inf"})
        for (; i <= n && rt::trim(f.TipoFerro(i).str()) == tipo; ++i)
            for (int j = 1; j <= std::min(f.NumFerriGruppo(i), posti); ++j)
                if (f.YSezioneFerro(i, j) != 999)
                    s.dots.push_back({f.XSezioneFerro(i, j), f.YSezioneFerro(i, j), f.NumPosizione(i), a.FerroSel == i});
    if (a.NumStaffe >= 1 && a.Staffe.Capacita() >= 1) {
        s.DiametroStaffa = a.Staffe.FiBloc(1);
        s.PassoStaffa = a.Staffe.PasBloc(1);
        s.LunghezzaStaffa = a.Staffe.LunghezzaStaffa(1);
    }
    return s;
}

}  // namespace dunor
