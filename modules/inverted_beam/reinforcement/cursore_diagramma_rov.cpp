#include "modules/inverted_beam/reinforcement/cursore_diagramma_rov.h"

#include <cstddef>

namespace dunor {

double TaglioCalcestruzzoRov(const TraveRovArmature& t, int j, double tau) {
    const auto i = static_cast<std::size_t>(j);
    if (j < 0 || i >= t.AltezzaUtile.size() || i >= t.BaseAnima.size()) return 0;
    return TaglioCalcestruzzo(t.AltezzaUtile[i], t.BaseAnima[i], tau);
}

CursoreDiagramma CursoreDiagrammaRov(const TraveRovArmature& t, const StatoPicArm5& s, double XCursore, int campata,
                                     int MetodoCalcolo, double TauC0, double TauC1, const std::string& font) {
    CursoreDiagramma c;
    c.XCursore = XCursore;
    c.ScalaPicArm5 = s.ScalaPicArm5;
    c.LineeTaglio = s.VistaPicArm5 % 3 == 1 && MetodoCalcolo == 0;
    c.T0 = TaglioCalcestruzzoRov(t, campata, TauC0);
    c.T1 = TaglioCalcestruzzoRov(t, campata, TauC1);
    c.ScalaTaglio = s.ScalaTaglioPicArm5;
    // The dialog's picture ordinate of the axis is −YAssePicArm5 (heights are plotted negated).
    c.YAsse = -s.YAssePicArm5;
    c.XInizio = t.XA.empty() ? 0 : t.XA.front();
    c.XFine = (t.XA.empty() ? 0 : t.XA.back()) + t.LuceSbalzoDes();
    if (!font.empty()) c.FontMatematico = font;
    return c;
}

}  // namespace dunor
