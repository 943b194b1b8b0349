#include "modules/corner_cantilever/reinforcement/sbalzo_ang_comandi_modifica.h"

#include "common/bars/comandi_modifica.h"
#include "common/cantilevers/armature/allinea_blocco_sbalzi.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_predisposizione.h"
#include "runtime/text.h"

namespace dunor {

namespace {

using Esito = EsitoComandoSbalzoAng;

bool bar_ok(const StatoArmature& a) { return a.TipoSelezione == "Long" && a.FerroSel >= 1 && a.FerroSel <= a.NumFerri; }
bool block_ok(const StatoArmature& a) { return a.TipoSelezione == "Staf" && a.StaffaSel >= 1 && a.StaffaSel <= a.NumStaffe; }

void aggiorna(const AzioniComandiSbalzoAng& z, const std::string& tipo, int riga) {
    if (z.AggiornaValori) z.AggiornaValori(tipo, riga);
}

// The developed length of block s's stirrup again by its legs; another count of legs keeps it.
void lunghezza_staffa(StatoArmature& a, int s, const GeometriaComandiSbalzoAng& g) {
    const double L = LunghezzaStaffaSbalzoAng(a.Staffe.BracBloc(s), g.BaseTraveContrappeso, g.AltezzaInterna(),
                                              g.Copriferro, a.Staffe.LancStaf(s), g.AltezzaSolaio);
    if (L > 0) a.Staffe.LunghezzaStaffa(s) = L;
}

RispostaComandoSbalzoAng allinea_blocco(StatoArmature& a, const GeometriaComandiSbalzoAng& g, bool copriferro,
                                        const AzioniComandiSbalzoAng& z) {
    if (!block_ok(a)) return {Esito::Nessuna};
    StaffeTab& s = a.Staffe;
    const int j = a.StaffaSel;
    if (copriferro) {
        AllineaBloccoCopriferro(s, j, g.YSommitaTrave - g.Copriferro, g.AltezzaInterna());
    } else {
        const double D = g.ProlungamentoFerriTrave;
        AllineaBloccoFilo(s, j, g.XInizioTrave + D, g.XInizioTrave + g.LunghezzaTraveContrappeso - D);
    }
    aggiorna(z, rt::trim(s.TipoBlocco(j).str()), j);
    lunghezza_staffa(a, j, g);
    return {Esito::Modificata, {}, true, false};
}

void sposta_etichette(FerriLongTab& f, int i, double dx) {
    f.XEtichettaFi(i) = f.XEtichettaFi(i) + dx;
    f.XEtichettaPos(i) = f.XEtichettaPos(i) + dx;
}

RispostaComandoSbalzoAng allinea_ferro(StatoArmature& a, const GeometriaComandiSbalzoAng& g, bool centra,
                                       const AzioniComandiSbalzoAng& z) {
    if (!bar_ok(a)) return {Esito::Nessuna};
    FerriLongTab& f = a.Ferri;
    const int i = a.FerroSel;
    const std::string tipo = rt::trim(f.TipoFerro(i).str());
    const double c = g.Copriferro, X0 = g.XInizioTrave, L = g.LunghezzaTraveContrappeso;
    if (tipo == "dir_sup" || tipo == "dir_inf") {
        double x1 = X0 + c, x2 = X0 + L;
        if (centra) {
            const double C = X0 + L / 2, t = f.LunghezzaFerro(i);
            x1 = C - t / 2, x2 = C + t / 2;
        }
        const double dx = x1 - f.XVertice(i, 1);
        f.XVertice(i, 1) = x1;
        f.XVertice(i, 2) = x2;
        sposta_etichette(f, i, dx);
    } else if (tipo == "mol_sin" && !centra && f.VerticiMax() >= 4) {
        const double x2 = g.XOrigineFeSbalzo + c, dx = x2 - f.XVertice(i, 2);
        f.XVertice(i, 1) = f.XVertice(i, 1) + dx;
        f.XVertice(i, 2) = f.XVertice(i, 3) = x2;
        f.XVertice(i, 4) = g.XOrigineFeSbalzo + L;
        sposta_etichette(f, i, dx);
    }
    // Any other kind keeps its vertices; its values and views are refreshed all the same.
    aggiorna(z, tipo, i);
    return {Esito::Modificata};
}

}  // namespace

RispostaComandoSbalzoAng EseguiComandoSbalzoAng(StatoArmature& a, const GeometriaComandiSbalzoAng& g,
                                                std::string_view w, const LimitiComandiSbalzoAng& lim,
                                                const AzioniComandiSbalzoAng& z) {
    if (w == "Staf_AllineaCopriFe") return allinea_blocco(a, g, true, z);
    if (w == "Staf_AllineaFiloPil") return allinea_blocco(a, g, false, z);
    if (w == "Long_AllineaAssiPil") return allinea_ferro(a, g, false, z);
    if (w == "Long_CentraAppog") return allinea_ferro(a, g, true, z);
    if (w == "Staf_Modifica") return {Esito::Nessuna};
    if (w == "Long_Modifica") {
        if (!bar_ok(a)) return {Esito::Nessuna};
        return {Esito::Didascalia, DidascaliaPosizione(a, a.FerroSel)};
    }
    if (w == "Long_Duplica") {
        if (!bar_ok(a) || !z.DuplicaSel || !z.DuplicaSel()) return {Esito::Nessuna};
        return {Esito::Duplicata};
    }
    if (w == "Staf_Duplica" || !ParolaModifica(w)) return {Esito::Ignota};
    // The steps and the deletion as every beam's editor makes them, each kind with its bounds.
    const bool staffe = w.rfind("Staf_", 0) == 0;
    LimitiModifica l;
    l.fi_min = staffe ? lim.FiMinStaf : lim.FiMinPrinc;
    l.fi_max = lim.DiametroMassimo;
    l.passo_min = lim.PassoMinStaf;
    AzioniModifica m;
    m.EliminaSel = z.EliminaSel;
    m.AggiornaValori = z.AggiornaValori;
    GeometriaModifica vuota;
    vuota.Copriferro = g.Copriferro;
    switch (EseguiModifica(a, 0, vuota, w, 0, l, m)) {
        case EsitoModifica::Modificata: {
            RispostaComandoSbalzoAng r{Esito::Modificata};
            r.VistaStaffa = staffe;
            r.VistaPianta = w == "Staf_AumentaPasso" || w == "Staf_DiminuiscePasso";
            return r;
        }
        case EsitoModifica::Eliminata: return {Esito::Eliminata};
        case EsitoModifica::Ignota: return {Esito::Ignota};
        default: return {Esito::Nessuna};
    }
}

}  // namespace dunor
