#pragma once
// Which face of a member a longitudinal bar group feeds at an abscissa, by its kind: the rule the
// resisting-moment envelopes of the beams and slabs share. Header only, on the bar tables'
// header, so that the numerical libraries take it without the bar painter's platform.
//
// A bar part from vertex a to vertex b covers x when X(a) < x <= X(b): it counts from just after
// its start to its end.
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "runtime/text.h"

namespace dunor {

enum class TipoFerroMomento { Altro, DirSup, DirInf, PieInf, PieSup, SupInf, InfSup, MolSin, MolDes };

// The kind of bar f with its blanks trimmed; wall bars and any other kind count as Altro.
inline TipoFerroMomento TipoPerMomento(const StatoArmature& a, int f) {
    const std::string t(rt::trim(a.Ferri.TipoFerro(f).str()));
    if (t == "dir_sup") return TipoFerroMomento::DirSup;
    if (t == "dir_inf") return TipoFerroMomento::DirInf;
    if (t == "pie_inf") return TipoFerroMomento::PieInf;
    if (t == "pie_sup") return TipoFerroMomento::PieSup;
    if (t == "sup_inf") return TipoFerroMomento::SupInf;
    if (t == "inf_sup") return TipoFerroMomento::InfSup;
    if (t == "mol_sin") return TipoFerroMomento::MolSin;
    if (t == "mol_des") return TipoFerroMomento::MolDes;
    return TipoFerroMomento::Altro;
}

// The top (sopra) and bottom (sotto) parts of bar f of kind t that count at x. The bent bars
// feed one face at most (their end parts tested first); a cantilever bar may feed both.
inline void PartiMomento(const StatoArmature& a, int f, TipoFerroMomento t, double x, bool& sopra, bool& sotto) {
    const auto copre = [&](int va, int vb) { return a.Ferri.XVertice(f, va) < x && x <= a.Ferri.XVertice(f, vb); };
    sopra = sotto = false;
    switch (t) {
    case TipoFerroMomento::DirSup: sopra = copre(1, 2); break;
    case TipoFerroMomento::DirInf: sotto = copre(1, 2); break;
    case TipoFerroMomento::PieInf:
        sopra = copre(1, 2) || copre(5, 6);
        sotto = !sopra && copre(3, 4);
        break;
    case TipoFerroMomento::PieSup:
        sotto = copre(1, 2) || copre(5, 6);
        sopra = !sotto && copre(3, 4);
        break;
    case TipoFerroMomento::SupInf:
        sopra = copre(1, 2);
        sotto = !sopra && copre(3, 4);
        break;
    case TipoFerroMomento::InfSup:
        sotto = copre(1, 2);
        sopra = !sotto && copre(3, 4);
        break;
    case TipoFerroMomento::MolSin:
        sopra = copre(2, 1);
        sotto = copre(3, 4);
        break;
    case TipoFerroMomento::MolDes:
        sopra = copre(1, 2);
        sotto = copre(4, 3);
        break;
    case TipoFerroMomento::Altro: break;
    }
}

}  // namespace dunor
