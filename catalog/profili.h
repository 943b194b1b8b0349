#pragma once
// What a click on a profile item of the "S&ezioni" menu does with the chosen size: fills the
// steel-profile record Profilato, names the section and keeps the key of the choice, for the
// section window's GeneraProfilato to build the outline from. The profile tables, and the
// formulas of the plastic moduli and of the torsion constant, are the catalogue's own: a size
// comes with them.
#include <cstdint>
#include <string>

namespace dunor {

struct VoceProfilo {
    int Numero = 0;           // the item's number in its menu
    std::string Menu;         // the menu's family: "IPE" for MNU_Profili_IPE
    std::string Famiglia;     // Nome of the record: "IPE", "HEA", "IPN" …
    std::int16_t Codice = 0;  // CodiceFamiglia (10 for "IPE")
};

// One size of an I or H family [cm, cm³, cm⁴].
struct TagliaProfiloI {
    std::string Testo;  // "IPE 80"
    float Altezza = 0, Base = 0, SpessoreAla = 0, SpessoreAnima = 0, RaggioRaccordo = 0;
    double ModuloPlasticoY = 0, ModuloPlasticoZ = 0, CostanteTorsione = 0;
};

// Fills Profilato for the size (the radii of the toes 0; for "IPN" the flange slope 0.14 and
// the thickness at the flange edge), with the area 2·b·tf + (h − 2·tf)·tw + (4 − π)·r² and the
// warping constant tf·b³·(h − tf)²/24; the plates "flangia_sup", "anima", "flangia_inf".
// TipoSezione becomes "Profilato " and the size's text, ChiaveProfilo the item's number in two
// digits, "-MNU_Profili_" and the menu's family. Returns the text for the status bar; the
// caller then has the section window build the profile (GeneraProfilato).
std::string ScegliProfiloI(const VoceProfilo& voce, const TagliaProfiloI& taglia);

// Area of the asymmetric welded "HSD": (h − t1 − t2)·tw + b1·t1 + b2·t2 + 2·r², b1, t1 and b2, t2
// the upper and lower flanges and r the weld size.
double AreaProfiloHSD(double h, double b1, double t1, double b2, double t2, double tw, double r);

}  // namespace dunor
