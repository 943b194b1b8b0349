#pragma once
// Allowable-stress stresses of a rectangle with one bar layer near each face under an axial
// force and a moment: the concrete in tension neglected (cracked section) or, when the whole
// section is compressed, the homogenised section.
// Lengths in cm, areas in cm², N in kg (compression positive), M in kg·m (positive compresses
// the top face and stretches the bottom bars), stresses in kg/cm².

namespace dunor {

struct SezionePressoFlessa {
    double B = 0, H = 0;       // width, depth
    double AsInf = 0, AsSup = 0;  // bars near the bottom and the top face
    double c = 0;              // distance of both layers from their faces
    double n = 0;              // homogenisation coefficient
};

struct TensioniPressoFlessione {
    double x = 0;            // neutral-axis depth from the most compressed face; above H when all is compressed
    double SigmaC = 0;       // concrete stress at the most compressed face, ≥ 0
    // Stress of the bars in tension (positive), 0 when none is; of the compressed bars, ≥ 0 (the
    // larger of both layers when the whole section is compressed). A layer without bars has none.
    double SigmaSTesa = 0;
    double SigmaSCompressa = 0;
    bool TuttaCompressa = false;
    bool Valido = false;     // false on unusable data (no width, depth or n; no bars under tension)
};

// The stresses under N and M. With N = M = 0 every stress is 0 (Valido). A tensile force the
// bars cannot take alone (no bars) or a section without width, depth or n is not valid.
TensioniPressoFlessione TensioniPressoFlessioneRett(const SezionePressoFlessa& s, double N, double M);

}  // namespace dunor
