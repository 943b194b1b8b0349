#pragma once
// The pick tolerance of the section view [cm]: how near a vertex or a bar the pointer must be
// to take it. It follows the view: 1 cm for every 128 cm of scale width, recomputed at every
// change of scale (activation, zoom, pan, previous zoom), so a zoom and its undoing give back
// the same tolerance.
namespace dunor::sez {

inline double TolleranzaSelezione(double larghezza_scala) {
    const double l = larghezza_scala < 0 ? -larghezza_scala : larghezza_scala;
    return l / 128;
}

}  // namespace dunor::sez
