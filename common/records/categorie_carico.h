#pragma once
// The load categories as the load-code lists show them, code k at index k − 1: the permanent
// load, the variable loads of the use categories, wind, snow below and above 1000 m, and the
// temperature changes, code 13, which only the plane frame's list offers (the continuous beam's
// list stops at code 12).
#include <array>

namespace dunor {

inline constexpr std::array<const char*, 13> kVociCategorieCarico{
    "1  carico permanente",
    "2  var. cat. A ambienti residenziali",
    "3  var. cat. B uffici",
    "4  var. cat. C ambienti affollati",
    "5  var. cat. D ambienti uso commerciale",
    "6  var. cat. E biblioteche, archivi, magazzini",
    "7  var. cat. F rimesse e parcheggi Q <= 30 kN",
    "8  var. cat. G rimesse e parcheggi Q > 30 kN",
    "9  var. cat. H coperture",
    "10 var. vento",
    "11 var. neve quota <= 1000 m",
    "12 var. neve quota > 1000 m",
    "13 var. variazioni termiche",
};

}  // namespace dunor
