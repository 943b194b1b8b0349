#pragma once
// The input boxes of a calculation window: box TXT_Dati(i) with its caption LB_Voce and its unit
// label LB_UniMis, made in their frame and laid out in rows. A window gives the elements of the
// caption and of the unit label that go with each box (by default the box's own index; -1 where
// the box has none).
#include <functional>

#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"

namespace dunor {

// The heights [twips] of a box and of its labels.
inline constexpr double kAltCasella = 300;
inline constexpr double kAltEtichetta = 255;

class CaselleFinestra {
public:
    CaselleFinestra(platform::ControlArray<platform::Label>& voci, platform::ControlArray<platform::TextBox>& caselle,
                    platform::ControlArray<platform::Label>& unita, std::function<int(int)> voce_di = nullptr,
                    std::function<int(int)> unita_di = nullptr);

    // Box i's controls in `riquadro`, made in this order: its caption with `testo`, the box
    // itself (right-aligned), its unit label with `um` (nullptr: no caption written).
    void aggiungi(int i, platform::Container& riquadro, const char* testo, const char* um) const;
    // Box i in a row at `y`: the caption from x, 60 lower and `larghezza_voce` wide; the box at xb,
    // `lb` wide; the unit label 60 after the box and 60 lower, `lu` wide.
    void metti(int i, double x, double y, double larghezza_voce, double xb, double lb = 1000, double lu = 950) const;

    int voce(int i) const { return voce_di_ ? voce_di_(i) : i; }
    int unita(int i) const { return unita_di_ ? unita_di_(i) : i; }

private:
    platform::ControlArray<platform::Label>& voci_;
    platform::ControlArray<platform::TextBox>& caselle_;
    platform::ControlArray<platform::Label>& unita_;
    std::function<int(int)> voce_di_, unita_di_;
};

}  // namespace dunor
