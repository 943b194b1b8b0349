#pragma once
// The rolled profiles the steel rim beams are chosen from: HE A, HE B and HE M from 100 to 600,
// then IPE from 80 to 600, 75 in all, in the order of the list cmbProfilo (position = list
// index + 1). The table holds the nominal dimensions and the strong-axis second moment; the
// other constants come from the dimensions.
//
// Units: lengths cm, areas cm², moduli cm³, second moments and It cm⁴, Iw cm⁶.
#include <optional>
#include <string>
#include <string_view>

namespace dunor {

inline constexpr int kNumProfiliForo = 75;

struct ProfiloForo {
    std::string Nome;            // "HEA 100" … "IPE 600", without padding
    double Altezza = 0;          // h
    double Base = 0;             // flange width b
    double SpessoreAla = 0;      // tf
    double SpessoreAnima = 0;    // tw
    double RaggioRaccordo = 0;   // root radius r
    double MomentoInerziaY = 0;  // Iy, strong axis, from the table
    double AreaProfilo = 0;      // A
    double AreaTaglio = 0;       // Avz, shear area of the web
    double ModuloPlasticoY = 0;  // Wpl,y
    double ModuloPlasticoZ = 0;  // Wpl,z
    double CostanteTorsione = 0;      // It
    double CostanteIngobbamento = 0;  // Iw
    double MomentoInerziaZ = 0;  // Iz, weak axis: a profile lying in the slab's plane bends about it
    int CodiceFamiglia = 10;
    bool operator==(const ProfiloForo&) const = default;
};

// The profile at a catalogue position 1 … 75; nothing outside that range.
std::optional<ProfiloForo> TabellaAcciaio(int posizione);

// The name at a position 1 … 75 ("" outside), as the list shows it.
std::string_view NomeProfiloForo(int posizione);

// The position of a name, compared without leading and trailing blanks on both sides; 0 when
// the catalogue has no such profile.
int PosizioneProfiloForo(std::string_view nome);

}  // namespace dunor
