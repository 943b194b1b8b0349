#include "modules/slab_opening/reinforcement/foro_riesegui.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/bar_areas/stringhe_ferri.h"
#include "modules/slab_opening/analysis/foro_armature.h"
#include "modules/slab_opening/analysis/foro_profilati.h"
#include "modules/slab_opening/analysis/foro_profili.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

RisultatiForo Fallito(std::string messaggio) {
    RisultatiForo r;
    r.Riuscito = false;
    r.Messaggio = std::move(messaggio);
    return r;
}

}  // namespace

ParametriArmatureForo ParametriRiesecuzioneForo(const DatiForo& d, const MaterialiCalcolo& m, const OpzioniForo& o,
                                                const RisultatiForo& r) {
    // The steel stress of the area formulas is not read by the checks.
    ParametriArmatureForo p = ParametriArmatureForoDi(d, m, o, r, 0);
    p.N0Inf = r.PassateDimensionamento > 0 ? 0.2 : 0.3;
    return p;
}

RisultatiForo RiEseguiCalcoli(const RisultatiForo& r, const StatoArmature& a, const ConteggiFerriForo& conteggi,
                              const ParametriArmatureForo& p, const MaterialiCalcolo& m) {
    if (!r.Riuscito) return Fallito("Nessun calcolo da verificare.");
    int totale = 0;
    for (int n : conteggi) {
        if (n < 0) return Fallito("Il numero dei ferri delle travi non è valido.");
        totale += n;
    }
    if (totale > a.NumFerri || totale > a.Ferri.Capacita())
        return Fallito("I ferri delle travi non corrispondono a quelli della tabella: ripetere il calcolo.");
    if (a.NumStaffe < 4 || a.Staffe.Capacita() < 4) return Fallito("Manca un blocco di staffe di una trave.");

    RisultatiForo out = r;
    TraveForo* travi[4] = {&out.Sup, &out.Sin, &out.Inf, &out.Des};
    const TipoTraveForo tipi[4] = {TipoTraveForo::Sup, TipoTraveForo::Sin, TipoTraveForo::Inf, TipoTraveForo::Des};
    struct Facce {
        int fi_sup = 0, fi_inf = 0;
    } facce[4];
    const std::string segno(rt::kDiameterSign);
    int riga = 1;
    for (int k = 0; k < 8; ++k) {
        const int trave = k / 2;
        const bool sup = k % 2 == 0;
        std::string testo;
        int fi_max = 0;
        for (int j = 0; j < conteggi[static_cast<std::size_t>(k)]; ++j, ++riga) {
            const std::string tipo = rt::trim(a.Ferri.TipoFerro(riga));
            if (tipo != (sup ? "dir_sup" : "dir_inf"))
                return Fallito("I ferri delle travi non corrispondono a quelli della tabella: ripetere il calcolo.");
            const int n = a.Ferri.NumFerriGruppo(riga), fi = a.Ferri.Diametro(riga);
            if (n < 1 || fi < 1) return Fallito("Un ferro della trave " + std::string(NomeTraveForo(tipi[trave])) +
                                                " non ha numero o diametro.");
            testo = SommaFerri(testo, std::to_string(n) + segno + std::to_string(fi));
            fi_max = std::max(fi_max, fi);
        }
        (sup ? travi[trave]->DescrFerriSup : travi[trave]->DescrFerriInf) = testo;
        (sup ? facce[trave].fi_sup : facce[trave].fi_inf) = fi_max;
    }
    for (int j = 1; j <= 4; ++j) {
        const auto& s = a.Staffe;
        TraveForo& t = *travi[j - 1];
        if (!(s.PasBloc(j) > 0) || s.FiBloc(j) < 1 || s.BracBloc(j) < 1)
            return Fallito("Le staffe della trave " + std::string(NomeTraveForo(tipi[j - 1])) +
                           " non hanno passo, diametro o bracci.");
        // The stirrups as they lie: the texts, and the diameter and legs the report reads with them.
        t.PassoStaffe = s.PasBloc(j);
        t.DiamStaffe = s.FiBloc(j);
        t.BracciStaffe = s.BracBloc(j);
        t.DescrStaffe = segno + std::to_string(s.FiBloc(j)) + "/" + rt::number_text(s.PasBloc(j)) + " cm";
    }
    // The checks in the run's order: upper, lower, left, right.
    for (int k : {0, 2, 1, 3}) {
        TraveForo& t = *travi[k];
        VerificheTraveForo(t, tipi[k], p, m, AreaFerri(t.DescrFerriInf), AreaFerri(t.DescrFerriSup), facce[k].fi_inf,
                           facce[k].fi_sup, t.BracciStaffe, t.DiamStaffe, t.PassoStaffe);
    }
    return out;
}

RisultatiForo RiEseguiCalcoliProfil(const RisultatiForo& r, const ProfiliForo& profili, double fy) {
    if (!r.Riuscito) return Fallito("Nessun calcolo da verificare.");
    RisultatiForo out = r;
    TraveForo* travi[4] = {&out.Sup, &out.Sin, &out.Inf, &out.Des};
    for (int k = 0; k < 4; ++k) {
        TraveForo& t = *travi[k];
        const int i = profili[static_cast<std::size_t>(k)] >= 0 ? profili[static_cast<std::size_t>(k)] : t.IndiceProf;
        if (i < 0) continue;  // a beam without a profile keeps what it has
        const std::optional<ProfiloForo> pr = TabellaAcciaio(i + 1);
        if (!pr) return Fallito("Profilo non valido per la trave " + std::string(NomeTraveForo(
                                    k == 0 ? TipoTraveForo::Sup : k == 1 ? TipoTraveForo::Sin
                                                                : k == 2 ? TipoTraveForo::Inf : TipoTraveForo::Des)) + ".");
        ResistenzeProfiloForo(t, *pr, fy, out.GammaM0);
        t.IndiceProf = i;
    }
    return out;
}

}  // namespace dunor
