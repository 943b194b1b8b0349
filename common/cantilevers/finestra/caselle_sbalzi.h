#pragma once
// How both cantilever windows lay their boxes out: a box with its label and its unit label, the
// "Carichi" rows with their "Favorevole" boxes and "...", and the material frames of the method.
// Each window gives its own box numbers, label indices and places.
#include <array>
#include <span>

#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"

namespace dunor {

inline constexpr double kAltCasellaSbalzi = 300;
inline constexpr double kAltEtichettaSbalzi = 255;

// A window's boxes and labels: `voce` and `unita` give box i's label and unit label.
struct CaselleSbalzi {
    platform::ControlArray<platform::TextBox>* TXT_Dati = nullptr;
    platform::ControlArray<platform::Label>* LB_Voce = nullptr;
    platform::ControlArray<platform::Label>* LB_UniMis = nullptr;
    int (*voce)(int) = nullptr;
    int (*unita)(int) = nullptr;
};

// Box i at (xb, y), lb wide; its label at x, larghezza_voce wide, and its unit label past the
// box, lu wide, both 60 lower.
void MettiCasellaSbalzi(const CaselleSbalzi& c, int i, double x, double y, double larghezza_voce, double xb,
                        double lb = 1000, double lu = 950);

// The "Carichi" frame: "Favorevole" over the column of boxes, the rows G1, G2, Q each with its
// box (no caption) and the "..." to the options beside the first.
struct CarichiSbalzi {
    platform::Label* Favorevole = nullptr;
    std::array<platform::CheckBox*, 3> favorevoli{};
    platform::CommandButton* cmdCaricoPerm = nullptr;
    std::array<int, 3> righe{};  // the boxes of G1, G2 and Q
};
void DisponiCarichiSbalzi(const CaselleSbalzi& c, const CarichiSbalzi& k);

// The material frames of the method: the lists at `alto` with their labels 70 lower, row k of
// a column with its box at alto + 490 k. By limit states the boxes 0, sl[0 … 2] and sl[3], sl[4],
// 6 in two columns; by allowable stresses 0, 1, 3, 4, 5 and 2, 6 (the limit states' boxes keep
// their places, hidden); the steel frame's top by allowable stresses `alto_acciaio_ta`.
struct MaterialiSbalzi {
    platform::Frame* frm_Cls = nullptr;
    platform::Frame* frm_Fe = nullptr;
    platform::ComboBox* Combo1 = nullptr;
    platform::ComboBox* Combo2 = nullptr;
    int voce_cls = 0, voce_acciaio = 0;  // the lists' labels
    double alto = 0;
    double alto_acciaio_ta = 0;
    std::array<int, 5> sl{};
};
void DisponiMaterialiSbalzi(const CaselleSbalzi& c, const MaterialiSbalzi& m, bool stati_limite);

// The record of a cantilever window `w` (its frm_Cls, frm_Fe, Combo1 and Combo2) with its own
// labels, places and limit states' boxes.
template <class F>
MaterialiSbalzi MaterialiSbalziDi(F& w, int voce_cls, int voce_acciaio, double alto, double alto_acciaio_ta,
                                  std::array<int, 5> sl) {
    MaterialiSbalzi m;
    m.frm_Cls = &w.frm_Cls, m.frm_Fe = &w.frm_Fe, m.Combo1 = &w.Combo1, m.Combo2 = &w.Combo2;
    m.voce_cls = voce_cls, m.voce_acciaio = voce_acciaio;
    m.alto = alto, m.alto_acciaio_ta = alto_acciaio_ta;
    m.sl = sl;
    return m;
}

// One box of a window's table: the frame it sits in (an index into the window's frames), its
// label's index, the label's text and the unit shown before the unit system relabels it.
struct CasellaSbalzi {
    int riquadro;
    int voce;
    const char* testo;
    const char* unita;
};

// The boxes of `tabella` made in their frames in the table's order, right-aligned, each with its
// label and unit label; then the two lists' labels, the material frames' captions and the lists
// as drop-down lists.
void CreaCaselleSbalzi(const CaselleSbalzi& c, std::span<const CasellaSbalzi> tabella,
                       std::span<platform::Container* const> riquadri, const MaterialiSbalzi& m);

}  // namespace dunor
