#pragma once
// The "Favorevole" check boxes of the two stairs' load tabs: the same nine boxes, in the order
// both project files store them.

namespace dunor {

inline constexpr int kNumFavorevoliScala = 9;

enum FavorevoleScala : int {
    kFavG1Rampa = 0,         // chkFav_g_Ramp, box 34
    kFavG1Pianerottolo = 1,  // chkFav_g_Pian, box 35
    kFavQ = 2,               // chkFav_q, box 36
    kFavF1 = 3,              // chkFav_F1
    kFavF2 = 4,              // chkFav_F2
    kFavM1 = 5,              // chkFav_M1
    kFavM2 = 6,              // chkFav_M2
    kFavG2Rampa = 7,         // chkFav_g2_Ramp, box 60
    kFavG2Pianerottolo = 8,  // chkFav_g2_Pian, box 61
};

}  // namespace dunor
