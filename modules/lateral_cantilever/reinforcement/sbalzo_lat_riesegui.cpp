#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_riesegui.h"

#include <string>

#include "common/bar_areas/stringhe_ferri.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_contrappeso.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_travetto.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

RiverificaSbalzoLat RiEseguiCalcoliSbalzoLat(const DatiSbalzoLat& d, const RisultatiSbalzoLat& run,
                                             const StatoArmature& a) {
    RiverificaSbalzoLat v;
    RisultatiSbalzoLat& r = v.Risultati = run;
    if (!run.Riuscito) {
        if (r.Messaggio.empty()) r.Messaggio = "Nessun calcolo da verificare.";
        return v;
    }
    r.FerriSbalzo.clear();
    r.FerriSupTrave.clear();
    r.FerriInfTrave.clear();
    const FerriLongTab& f = a.Ferri;
    for (int i = 1; i <= a.NumFerri; ++i) {
        const std::string tipo = rt::trim(f.TipoFerro(i).str());
        const std::string g = std::to_string(f.NumFerriGruppo(i)) + std::string(rt::kDiameterSign) +
                              std::to_string(f.Diametro(i));
        const double area = f.NumFerriGruppo(i) * AreaFerro(f.Diametro(i));
        if (tipo == "dir_sup") {
            v.AreaSupTrave += area;
            r.FerriSupTrave = SommaFerri(r.FerriSupTrave, g);
        } else if (tipo == "dir_inf") {
            v.AreaInfTrave += area;
            r.FerriInfTrave = SommaFerri(r.FerriInfTrave, g);
        } else if (tipo == "inf_sup" || tipo == "pie_inf") {
            v.AreaTravetto += area;
            r.FerriSbalzo = SommaFerri(r.FerriSbalzo, g);
            if (tipo == "pie_inf") v.AreaPiedeTravetto += area;
        }
    }
    // Only the first stirrup block enters the check; without one the joist has no stirrups.
    r.PassoStaffe = 0;
    r.DiametroStaffeTravetto = 0;
    r.StaffeTrave.clear();
    if (a.NumStaffe >= 1) {
        const StaffeTab& s = a.Staffe;
        r.PassoStaffe = static_cast<int>(s.PasBloc(1));
        r.DiametroStaffeTravetto = s.FiBloc(1);
        r.StaffeTrave = std::string(rt::kDiameterSign) + std::to_string(s.FiBloc(1)) + "/" +
                        rt::number_text(s.PasBloc(1)) + " cm";
        v.AreaStaffa = s.BracBloc(1) * AreaFerro(s.FiBloc(1));
    }
    const double passo = a.NumStaffe >= 1 ? a.Staffe.PasBloc(1) : 0;
    const int bracci = a.NumStaffe >= 1 ? a.Staffe.BracBloc(1) : 0;
    const int fi_staffe = a.NumStaffe >= 1 ? a.Staffe.FiBloc(1) : 0;
    r.Messaggio.clear();
    VerificaTravettoSbalzoLat(d, v.AreaPiedeTravetto, v.AreaTravetto, r);
    VerificaContrappesoSbalzoLat(d, v.AreaInfTrave, v.AreaSupTrave, r.DiametroFerriTrave, bracci, fi_staffe,
                                 v.AreaStaffa > 0 ? passo : 0, r);
    if (!r.Messaggio.empty()) {
        r.Riuscito = false;
        r.Messaggio = "Il calcolo non può essere eseguito con i dati inseriti.";
    }
    return v;
}

}  // namespace dunor
