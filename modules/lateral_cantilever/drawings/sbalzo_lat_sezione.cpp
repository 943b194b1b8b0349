#include "modules/lateral_cantilever/drawings/sbalzo_lat_sezione.h"

#include <algorithm>
#include <string>

#include "common/cantilevers/armature/sezione_armature_sbalzi.h"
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
    const int n = std::min(a.NumFerri, f.Capacita());
    int i = 1;
    for (const char* tipo : {"dir_sup", "dir_inf"})
        for (; i <= n && rt::trim(f.TipoFerro(i).str()) == tipo; ++i) PuntiFerroSezioneContrappeso(s, a, i);
    StaffaSezioneContrappeso(s, a);
    return s;
}

}  // namespace dunor
