#pragma once
// The zoom of a module's drawing picture and its history: each zoom, pan and scroll first saves
// the view it leaves (up to 100 levels, the last one overwritten beyond), "Zoom Precedente"
// steps back through them.
#include <array>

namespace dunor {

// A view of the picture: its scale in the order the classic Scale properties are set back.
struct VistaZoom {
    double altezza = 0, larghezza = 0, top = 0, left = 0;
    bool operator==(const VistaZoom&) const = default;
};

struct StoriaZoom {
    int livello = 0;  // LivelloZoom: the last level saved, 0 none
    std::array<VistaZoom, 101> viste{};  // levels 1 … 100 (0 unused)
};

// Saves v at the next level (held at 100). Heights and widths are kept as single precision.
void SalvaVista(StoriaZoom& s, const VistaZoom& v);
// The view one level back, removing it; false (level 0) when nothing is saved.
bool VistaPrecedente(StoriaZoom& s, VistaZoom& v);
// The view about the same centre, `fattore` times narrower (1.5 zooms in, 1/1.5 out).
VistaZoom Ingrandisci(const VistaZoom& v, double fattore);

}  // namespace dunor
