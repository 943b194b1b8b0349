#pragma once
// The table of kmod for solid timber, glued laminated timber and LVL by load-duration class and
// service class, as data, with its lookup and the reading of the kmod box.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace dunor::sez {

struct RigaKmod {
    std::string_view Classe, Durata;
    std::array<std::string_view, 3> Valori;  // service classes 1, 2, 3, with the decimal comma
};

inline constexpr std::array<RigaKmod, 5> kTabellaKmod{{
    {"Permanente", "Più di 10 anni", {"0,60", "0,60", "0,50"}},
    {"Lunga durata", "6 mesi - 10 anni", {"0,70", "0,70", "0,55"}},
    {"Media durata", "1 settimana - 6 mesi", {"0,80", "0,80", "0,65"}},
    {"Breve durata", "meno di 1 settimana", {"0,90", "0,90", "0,70"}},
    {"Istantaneo", "       -       ", {"1,10", "1,10", "0,90"}},
}};

inline constexpr std::array<std::string_view, 3> kClimiServizio{"20°- Ur<65%", "20°- Ur<85%", "20°- Ur>85%"};

// The factor of a duration row 0 … 4 and a service class 1 … 3; empty outside the table.
std::optional<double> KmodTabella(int riga, int classe_servizio);

// The pick of the dialog: kmod (the typed text when it is a number, else the previous value),
// the service class and the duration class of the selected cell.
struct SceltaKmod {
    double Kmod = 0;
    int ClasseServizio = 0;
    std::string ClasseDurataCarico;
};
SceltaKmod ConfermaKmod(int riga, int classe_servizio, const std::string& testo_cella, double kmod_prima);

// The kmod box: an empty text is 0, a number (either decimal separator) its value, anything else
// leaves the previous value.
double LeggiKmod(const std::string& testo, double kmod_prima);

}  // namespace dunor::sez
