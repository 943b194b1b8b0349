#pragma once
// The checks of the footing's input before a run, as plain functions over its record: each says
// what to show (the messages, in order, and the box to focus) and the window shows it.
#include <functional>
#include <string>
#include <vector>

#include "common/plinto/analysis/plinto_dati.h"

namespace dunor {

struct EsitoVerificaPlinto {
    bool ok = true;
    std::vector<std::string> messaggi;  // every message to show, in order
    int casella = -1;                   // the box TXT_Dati to give the focus to, -1 for none
};

// Box i of the window: enabled (may not be empty), or visible and enabled (may take the focus).
using StatoCasellaPlinto = std::function<bool(int casella)>;

// The largest values the run takes, generous for real work (a footing of tens of metres, loads of
// thousands of tonnes): sizes and depths [cm], soil unit weights [kg/m³], cohesion and service
// pressure [kg/cm²], modulus [kg/cm²], forces [kg] and moments [kgm] of either sign.
inline constexpr double kMisuraMassimaPlinto = 10000;
inline constexpr double kPesoTerrenoMassimoPlinto = 10000;
inline constexpr double kPressioneMassimaPlinto = 1000;
inline constexpr double kModuloMassimoPlinto = 1e6;
inline constexpr double kCoeffSicurezzaMassimoPlinto = 100;
inline constexpr double kForzaMassimaPlinto = 1e7;
inline constexpr double kMomentoMassimoPlinto = 1e8;

// A box bounded above by `massimo`, with the name its message gives; a load of either sign in
// its absolute value.
struct LimitePlinto {
    int casella;
    const char* nome;
    double massimo;
    bool con_segno = true;
};
inline constexpr int kNumLimitiPlinto = 21;
extern const LimitePlinto kLimitiPlinto[kNumLimitiPlinto];

// The first enabled box without text: "Campo dati vuoto non ammesso!" and the focus to it.
EsitoVerificaPlinto ControllaCampiVuotiPlinto(const DatiPlinto& d, const StatoCasellaPlinto& abilitata);

// The value checks, all of them, in this order: the sizes (the column's sides at least 1, the
// footing's at least its column's, the height at least twice the cover plus 1, step, blinding,
// kerb, offsets and depths not negative; each at most kMisuraMassimaPlinto), the soil's values
// and the loads of kLimitiPlinto ("…: Valore non ammesso." and "Valore massimo: …"), cover (box 11), homogenisation coefficient
// (34), the reduced allowable concrete (1) and steel (4) stresses, the friction angle (22).
// The focus rests on the box of the last failure; the stress boxes take it only when
// `attivabile` says they can.
EsitoVerificaPlinto ControllaDatiPlinto(const DatiPlinto& d, const StatoCasellaPlinto& attivabile,
                                        const std::string& acapo = "\r\n");

}  // namespace dunor
