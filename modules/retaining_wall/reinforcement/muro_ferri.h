#pragma once
// What the shared bar routines need of the retaining wall's reinforcement: its tables with room
// for the four distribution-bar labels after the bars, those labels, the stem's bars drawn into
// the construction drawing (outer bars, then the inner ones shifted by the lap offset, their
// texts kept off the sheet), and the pick of the distribution-bar labels.
#include <array>
#include <functional>
#include <string>

namespace platform {
class PictureBox;
}

namespace dunor {

// The lap offset of the inner reinforcement on the section view of the construction drawing [cm].
inline constexpr double kSfalsamentoArmaturaInterna = 50;
// Rows after NumFerri that hold the labels of the distribution bars: first, second, foundation,
// spur.
inline constexpr int kRigheRipartitori = 4;

// Bars 0 … ferri + 4 of 8 vertices each, blocks 0 … staffe.
void DimensionaTabelleMuro(int ferri, int staffe);

struct EtichettaRipartitori {
    std::string testo;  // "ø8/25"
    double x = 0, y = 0;  // top left corner [cm]
};
// TestoFerro, XEtichettaFi and YEtichettaFi of rows NumFerri + 1 … + 4. Error 9 when the table
// was not dimensioned with room for them.
void ImpostaEtichetteRipartitori(const std::array<EtichettaRipartitori, kRigheRipartitori>& etichette);

// The stem's bars into the construction drawing, from the open wall window: DisegnoEsecutivo
// and NascondiTestiFerri on, bars 1 … ultimo_esterno, then the window's Tag "armatura interna"
// and bars ultimo_esterno + 1 … NumFerri with the lap offset; then the Tag empty and
// NascondiTestiFerri off again (also when a bar fails to draw; DisegnoEsecutivo stays on for
// the rest of the drawing). y_rif gives YRifDis for each bar.
void DisegnaFerriSezioneMuro(int ultimo_esterno, double scala, const std::function<double(int)>& y_rif,
                             double sfalsamento = kSfalsamentoArmaturaInterna);

// The pick of the four distribution-bar labels (mode 999 of SelezionaFerro).
void SelezionaRipartitori(platform::PictureBox& pic, double tol);

}  // namespace dunor
