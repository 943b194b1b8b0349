#pragma once
// The seismic exchange record: the one place where the seismic site dialog and its callers (the
// retaining wall, the inclined-slab stair) meet. 38 slots, 0 … 37, each empty, a number or a
// text (what the dialog's boxes held):
//
//   0      how the site was chosen (0 coordinates, 1 municipality, 2 ISTAT code, 3 islands)
//   1      slope-stability reduction coefficient        19     peak ground acceleration
//   2, 3   longitude, latitude (texts)                  21, 22 wall coefficients kh, kv
//   4 … 6  list positions: municipality, code, island   23, 24 slope-stability kh, kv
//   7      nominal life (text)                          25     damping ratio (text)
//   8 … 11 limit state, soil, topography, its number    26, 27 behaviour factors (texts)
//   12 … 20 values computed by the dialog (13 S_S,      28     regularity in height, 0 or 1
//          14 S_T, 15 C_C, 16 a_g on rock, 17 F0,       29     vibration period (text)
//          18 T_C*, 19 = 16 × 13 × 14)                  30     kind of spectrum (list position)
//   31 … 33 spectral ordinates at the period of 29      34     municipality of the site (text;
//                                                              empty for an island alone)
//   35     use class "I" … "IV"                         36     50
//   37     13 × 14
#include <array>
#include <string>
#include <utility>
#include <variant>

#include "common/stato.h"

namespace dunor {

class ValoreSismico {
public:
    // Implicit, so that a slot is assigned a number or a text as it stands.
    ValoreSismico() = default;
    ValoreSismico(double v) : v_(v) {}
    ValoreSismico(std::string t) : v_(std::move(t)) {}
    ValoreSismico(const char* t) : v_(std::string(t)) {}

    bool vuoto() const { return std::holds_alternative<std::monostate>(v_); }
    bool e_testo() const { return std::holds_alternative<std::string>(v_); }
    // The number: 0 when empty; a text is read in the user's locale (error 13 when it is not a
    // number, so a slot written as a name is never taken as 0).
    double numero() const;
    // The text: "" when empty; a number in the user's locale.
    std::string testo() const;

    bool operator==(const ValoreSismico&) const = default;

private:
    std::variant<std::monostate, double, std::string> v_;
};

struct ScambioSismico {
    static constexpr int kSlot = 38;
    std::array<ValoreSismico, kSlot> Valori;

    // Slot 0 … 37; error 9 naming the slot outside them.
    ValoreSismico& operator()(int slot);
    const ValoreSismico& operator()(int slot) const;
    bool operator==(const ScambioSismico&) const = default;
};

// The islands of the hazard database outside the grid, by list position (slot 6).
extern const std::array<const char*, 20> kNomiIsole;
// The island the site was taken from: its name when slot 0 says islands (3) and slot 6 is a
// position of the list, else empty.
std::string IsolaSito(const ScambioSismico& v);

inline ScambioSismico ValoriSismici;
inline const bool registrato_ValoriSismici = registra_azzeramento([] { ValoriSismici = {}; });

}  // namespace dunor
