#pragma once
// The choice of the stirrup dialog ("Area Staffe"): a diameter and a number of legs giving the
// stirrup area of box 19. The dialog stays loaded with the window and the crack check and the
// reports read its choice, so the choice is the last one confirmed with OK: showing the dialog
// again shows it, Annulla goes back to what was shown at opening, and a typed area touches
// neither.
#include <array>
#include <string>
#include <string_view>

namespace dunor::sez {

inline constexpr std::array<std::string_view, 2> kBracciStaffe{"2", "4"};
inline constexpr std::array<std::string_view, 12> kDiametriStaffe{"5", "6", "8", "10", "12", "14",
                                                                   "16", "18", "20", "22", "24", "26"};

// legs × π (d/10)² / 4 [cm²].
double AreaStaffa(int diametro_mm, int bracci);

class SceltaStaffe {
public:
    // At load: "8" and "2".
    SceltaStaffe() = default;
    void Mostra();                    // the dialog opens on the confirmed choice
    void Scegli(int indice_diametro, int indice_bracci);  // the combos change (shown only)
    // OK: confirms the shown choice and gives box 19's text, "0.00" in the locale.
    std::string Conferma();
    void Annulla();                   // back to what was shown at opening
    std::string TestoArea() const;    // lbFeSup: "0.00 cm²"
    int Diametro() const;             // what the checks and reports read (confirmed) [mm]
    int Bracci() const;
    int IndiceDiametroMostrato() const { return mostrato_d_; }
    int IndiceBracciMostrato() const { return mostrato_b_; }

private:
    int confermato_d_ = 2, confermato_b_ = 0;  // "8", "2"
    int mostrato_d_ = 2, mostrato_b_ = 0;
    int apertura_d_ = 2, apertura_b_ = 0;
};

}  // namespace dunor::sez
