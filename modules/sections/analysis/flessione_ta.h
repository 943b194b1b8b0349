#pragma once
// Allowable-stress normal stresses of the homogenised reacting section under an axial force and
// a moment about any direction: the linear stress field, the neutral axis, the extreme concrete
// stresses, the bar stresses, and the tensioned part of the concrete beyond the neutral axis.
//
// Signs: N compression positive; a positive Mx compresses the fibres above the centroid, a
// positive My those to its left. Inside, stresses are tension positive (TensioneVertice,
// TensioneFerro, SigmaFerroMax); SigmaMax and SigmaMin are shown compression positive.
#include <string>
#include <vector>

#include "modules/sections/analysis/parte_non_reagente.h"
#include "modules/sections/analysis/proprieta_omogenee.h"

namespace dunor::sez {

inline constexpr const char* kMsgSezioneDegenere =
    "Sezione degenere: le tensioni non si possono calcolare (area o momenti d'inerzia nulli).";

struct TensioniFlessione {
    bool valida = false;
    std::string messaggio;
    double SigmaMax = 0, SigmaMin = 0;  // concrete (section) stresses, compression positive
    double SigmaFerroMax = 0;           // the bar stress of largest magnitude, tension positive
    double ProfAsseNeutro = 0;          // neutral axis from the most compressed fibre [cm]
    bool AsseNeutro = false;            // false for a uniform stress (no moment)
    std::string ParteTesa;              // "Dpos": top more compressed (chords from the top)
    Retta tensione;                     // tension-positive stress s(x, y) = a·x + b·y + c
    std::vector<double> TensioneVertice, TensioneFerro;  // tension positive, ferri in input order
};

// Moments [kg·m] about the centroid of `p` (the caller moves them there). `ferri` are counted
// CoeffOmog times their stress unless EscludiFerri.
TensioniFlessione VerificaFlessione(const Contorno& contorno, const std::vector<FerroSezione>& ferri,
                                    bool EscludiFerri, double CoeffOmog, const ProprietaOmogenee& p,
                                    double N, double Mx, double My);

}  // namespace dunor::sez
