#pragma once
// What a truss solution leaves: the members' lengths, axial forces and number positions, the
// reactions and the top chord's slope, with the kind and values it was solved for.
#include <string>
#include <vector>

namespace dunor {

// The few numbers of a truss tab, by kind [cm, kg]:
// shed: panels, panel length, heights over the left and the right support, node load;
// Neville, Mohniè: panels, panel length, node load (heights unused);
// simple truss: span in Lunghezza, ridge height in Altezza1, node load;
// English: panels, panel length, height over the supports, ridge height, node load.
struct ValoriTraliccio {
    double Tratti = 0, Lunghezza = 0, Altezza1 = 0, Altezza2 = 0, Azione = 0;
    bool operator==(const ValoriTraliccio&) const = default;
};

struct RisultatiTraliccio {
    int Tipo = -1;  // TipoTrave
    ValoriTraliccio Valori;
    int NumAste = 0;
    // Index 1 … NumAste (index 0 unused): length [cm], axial force [kg] (tension positive) and
    // where the member's number is printed (x from the left support, y above the bottom chord).
    std::vector<double> LuceAsta, SforzoAsta, XNumAsta, YNumAsta;
    double ReazioneSin = 0, ReazioneDes = 0;  // upwards [kg]
    double InclCorrente = 0;                  // top chord's slope [rad], negative when it falls to the right
    double AltezzaNev = 0;                    // depth of the Neville truss [cm]
    bool Riuscito = false;
    // Why a run of values the check passed has no solution (a force beyond a double), else "".
    std::string Messaggio;
};

}  // namespace dunor
