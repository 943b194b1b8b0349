#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_comandi_ferri.h"

#include <string>

#include "common/bars/barra_armature.h"
#include "common/cantilevers/armature/allinea_blocco_sbalzi.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_aggiorna_valori.h"
#include "runtime/text.h"

namespace dunor {
namespace {

// Shifts the whole bar i and its two labels by d.
void Sposta(FerriLongTab& f, int i, double d) {
    for (int v = 1; v <= f.NumVertici(i); ++v) f.XVertice(i, v) = f.XVertice(i, v) + d;
    f.XEtichettaFi(i) = f.XEtichettaFi(i) + d;
    f.XEtichettaPos(i) = f.XEtichettaPos(i) + d;
}

// Centre of the joist's support: past the floor's half block and the solid strip, the middle of
// the edge beam and the joist together.
double CentroAppoggio(const GeometriaComandiSbalzoLat& g) {
    return g.OrigineXFeContrappeso + g.Lateriz / 2 + g.FasciaPiena + (g.BaseTraveBordo + g.LungContrappeso) / 2;
}

// Bar i to the free end (vertex 4, the foot of the end leg, on the cover) or, for the stepping
// bar, vertex 2 on the edge-beam face; a joist bar centred on its support.
bool AllineaBarra(FerriLongTab& f, int i, const std::string& k, bool solo_pie_inf,
                  const GeometriaComandiSbalzoLat& g) {
    if (k == "pie_inf" && f.NumVertici(i) >= 4) {
        Sposta(f, i, g.OrigineXFeSbalzo + g.Copriferro - f.XVertice(i, 4));
        return true;
    }
    if (solo_pie_inf) return false;
    if (k == "inf_sup" && f.NumVertici(i) >= 2) {
        Sposta(f, i, g.OrigineXFeSbalzo + g.LuceSbalzo - g.BaseTraveBordo / 2 - f.XVertice(i, 2));
        return true;
    }
    if ((k == "dir_sup" || k == "dir_inf") && f.NumVertici(i) >= 2) {
        const double C = CentroAppoggio(g), m = (f.XVertice(i, 1) + f.XVertice(i, 2)) / 2;
        const double Lp = f.LunghezzaFerro(i);
        f.XVertice(i, 1) = C - Lp / 2;
        f.XVertice(i, 2) = C + Lp / 2;
        f.XEtichettaFi(i) = f.XEtichettaFi(i) + (C - m);
        f.XEtichettaPos(i) = f.XEtichettaPos(i) + (C - m);
        return true;
    }
    return false;
}

void LunghezzaStaffaBlocco(StaffeTab& s, int j, const GeometriaComandiSbalzoLat& g) {
    s.LunghezzaStaffa(j) = 2 * s.LancStaf(j) + 2 * (g.BaseContrappeso - 2 * g.Copriferro) + 2 * g.DistFerriContrappeso;
}

EsitoComandoFerri ComandoBlocco(StatoArmature& a, std::string_view w, const GeometriaComandiSbalzoLat& g) {
    auto& s = a.Staffe;
    const int j = a.StaffaSel;
    const std::string tipo = rt::trim(s.TipoBlocco(j).str());
    bool pianta = false;
    if (w == "Staf_AumentaFi") {
        s.FiBloc(j) = s.FiBloc(j) + 2;
        if (s.FiBloc(j) > g.FiMax) s.FiBloc(j) = s.FiBloc(j) - 2;
    } else if (w == "Staf_DiminuisceFi") {
        s.FiBloc(j) = s.FiBloc(j) - 2;
        if (s.FiBloc(j) < g.FiMinStaf) s.FiBloc(j) = s.FiBloc(j) + 2;
    } else if (w == "Staf_AumentaPasso") {
        s.PasBloc(j) = s.PasBloc(j) + 1;
        pianta = true;
    } else if (w == "Staf_DiminuiscePasso") {
        s.PasBloc(j) = s.PasBloc(j) - 1;
        if (s.PasBloc(j) < g.PassoMinStaf) s.PasBloc(j) = g.PassoMinStaf;
        pianta = true;
    } else if (w == "Staf_AllineaCopriFe") {
        AllineaBloccoCopriferro(s, j, g.OrigineYFeContrappeso - g.Copriferro, g.DistFerriContrappeso);
    } else if (w == "Staf_AllineaFiloPil") {
        const double x1 = g.OrigineXFeContrappeso + g.Lateriz / 2 + g.FasciaPiena + g.BaseTraveBordo;
        AllineaBloccoFilo(s, j, x1, x1 + s.Lbloc(j));
    }
    AggiornaValoriSbalzoLat(a, tipo, j);
    if (w == "Staf_AllineaCopriFe" || w == "Staf_AllineaFiloPil") LunghezzaStaffaBlocco(s, j, g);
    return pianta ? EsitoComandoFerri::BloccoPianta : EsitoComandoFerri::Blocco;
}

constexpr std::string_view kParoleBarra[] = {"Long_AllineaAssiPil", "Long_AumentaFi", "Long_DiminuisceFi",
                                             "Long_CentraAppog"};
constexpr std::string_view kParoleBlocco[] = {"Staf_AllineaCopriFe", "Staf_AllineaFiloPil", "Staf_AumentaFi",
                                              "Staf_DiminuisceFi", "Staf_AumentaPasso", "Staf_DiminuiscePasso"};

template <std::size_t N>
bool In(const std::string_view (&v)[N], std::string_view w) {
    for (auto p : v)
        if (p == w) return true;
    return false;
}

}  // namespace

EsitoComandoFerri EseguiComandoFerriSbalzoLat(StatoArmature& a, std::string_view w,
                                              const GeometriaComandiSbalzoLat& g) {
    const bool barra = In(kParoleBarra, w), blocco = In(kParoleBlocco, w);
    if (!barra && !blocco) return EsitoComandoFerri::Ignota;
    const std::string_view uso = SelezioneInUso(a);
    if (blocco) return uso == "Staf" ? ComandoBlocco(a, w, g) : EsitoComandoFerri::Nessuna;
    if (uso != "Long") return EsitoComandoFerri::Nessuna;
    auto& f = a.Ferri;
    const int i = a.FerroSel;
    const std::string tipo = rt::trim(f.TipoFerro(i).str());
    if (w == "Long_AumentaFi") {
        f.Diametro(i) = f.Diametro(i) + 2;
        if (f.Diametro(i) > g.FiMax) f.Diametro(i) = f.Diametro(i) - 2;
    } else if (w == "Long_DiminuisceFi") {
        f.Diametro(i) = f.Diametro(i) - 2;
        if (f.Diametro(i) < g.FiMinPrinc) f.Diametro(i) = f.Diametro(i) + 2;
    } else {
        AllineaBarra(f, i, tipo, w == "Long_AllineaAssiPil", g);
    }
    AggiornaValoriSbalzoLat(a, tipo, i);
    return EsitoComandoFerri::Barra;
}

}  // namespace dunor
