#include "catalog/profili.h"

#include <cstdio>
#include <numbers>

#include "common/records/stato_sezione.h"

namespace dunor {

std::string ScegliProfiloI(const VoceProfilo& voce, const TagliaProfiloI& t) {
    auto& sv = SezioneVerifica;
    ProfiloAcciaio p;
    ImpostaNomeProfilo(p, voce.Famiglia);
    p.CodiceFamiglia = voce.Codice;
    p.Altezza = t.Altezza;
    p.Base = t.Base;
    p.SpessoreAla = t.SpessoreAla;
    p.SpessoreAnima = t.SpessoreAnima;
    p.RaggioRaccordo = t.RaggioRaccordo;
    p.RaggioEstremita = 0;
    p.RaggioEstremita2 = 0;
    if (NomeProfilo(p) == "IPN") {
        p.PendenzaAla = 0.14f;
        p.SpessoreAlaBordo = t.SpessoreAla - t.Base / 4 * 0.14f;
    }
    const double h = t.Altezza, b = t.Base, tf = t.SpessoreAla, tw = t.SpessoreAnima,
                 r = t.RaggioRaccordo;
    p.AreaProfilo = 2 * b * tf + (h - 2 * tf) * tw + (4 - std::numbers::pi) * r * r;
    p.CostanteIngobbamento = tf * b * b * b * (h - tf) * (h - tf) / 24;
    p.ModuloPlasticoY = t.ModuloPlasticoY;
    p.ModuloPlasticoZ = t.ModuloPlasticoZ;
    p.CostanteTorsione = t.CostanteTorsione;
    p.NomiPiatti.redim(1, 3);
    p.NomiPiatti(1) = "flangia_sup";
    p.NomiPiatti(2) = "anima";
    p.NomiPiatti(3) = "flangia_inf";
    sv.Profilato = std::move(p);
    sv.TipoSezione = "Profilato " + t.Testo;
    char numero[16];
    std::snprintf(numero, sizeof numero, "%02d", voce.Numero);
    sv.ChiaveProfilo = std::string(numero) + "-MNU_Profili_" + voce.Menu;
    return sv.TipoSezione;
}

double AreaProfiloHSD(double h, double b1, double t1, double b2, double t2, double tw, double r) {
    return (h - t1 - t2) * tw + b1 * t1 + b2 * t2 + 2 * r * r;
}

}  // namespace dunor
