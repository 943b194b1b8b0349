#include "modules/stair_knee_beam/analysis/scalag_geometria.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/stairs/carichi_scala.h"

namespace dunor {

namespace {

double finito(double v) { return std::isfinite(v) ? v : 0; }

}  // namespace

GeometriaScalaG CalcolaGeometriaScalaG(const DatiScalaG& d) {
    GeometriaScalaG g;
    const double luce = d.LuceRampa + d.LucePianerottoloSx + d.LucePianerottoloDx;
    g.SporgenzaSx = d.LuceSbalzoSx > d.LarghezzaPilastroSx / 2 ? d.LuceSbalzoSx : d.LarghezzaPilastroSx / 2;
    g.SporgenzaDx = d.LuceSbalzoDx > d.LarghezzaPilastroDx / 2 ? d.LuceSbalzoDx : d.LarghezzaPilastroDx / 2;
    g.FiloEsternoSx = g.FiloInternoSx = d.LarghezzaPilastroSx / 2;
    g.FiloEsternoDx = g.FiloInternoDx = d.LarghezzaPilastroDx / 2;
    g.LuceTratti = {d.LuceSbalzoSx, luce, d.LuceSbalzoDx};

    const double a = AngoloRampa(d.DislivelloPianerottoli, d.LuceRampa);
    g.AngoloRampa = a;
    g.AngoloBisettrice = (std::numbers::pi - a) / 2;
    g.AscissaIntradossoSx = finito(d.LucePianerottoloSx +
                                   (d.SpessoreSolettaRampa + d.PedataGradino * std::abs(std::sin(a)) -
                                    d.AltezzaPianerottolo) / std::sin(a) +
                                   d.AltezzaPianerottolo * std::tan(a / 2));

    const double delta = d.DislivelloPianerottoli;
    const double qL = g.ScalaCarichi * (d.CaricoVariabile + d.CaricoG1Rampa + d.CaricoG2Rampa);
    g.LunghezzaVista = g.SporgenzaSx + luce + g.SporgenzaDx;
    g.AltezzaVista = qL + 2 * kPrimoStaccoScalaG + kMargineDisScalaG + std::abs(delta) + d.AltezzaTraveGinocchio +
                     3 * d.AltezzaPianerottolo + 2 * d.BaseTraveGinocchio + 2 * d.LarghezzaRampa + d.LarghezzaTrombino;
    g.LatoVista = (g.LunghezzaVista > g.AltezzaVista ? g.LunghezzaVista : g.AltezzaVista) + kBordoAnteprimaScalaG;
    g.XOrigine = g.LatoVista / 2;
    g.YOrigine = -g.LatoVista / 2;
    g.XAppoggioSx = g.XOrigine - g.LunghezzaVista / 2 + g.SporgenzaSx;
    g.YSommita = g.YOrigine + g.AltezzaVista / 2;
    g.YCarichi = g.YSommita - qL;
    g.YAzioni = g.YCarichi - kPrimoStaccoScalaG - kMargineDisScalaG;
    g.YRifGinocchio = g.YAzioni - d.AltezzaTraveGinocchio - (delta > 0 ? delta : 0);
    g.YSezionePian = std::min(g.YRifGinocchio, g.YRifGinocchio + delta) - 3 * d.AltezzaPianerottolo;
    g.XSezionePian = delta > 0 ? g.XOrigine : g.XOrigine - 6 * d.InterasseTravetti;
    g.YPianta = g.YCarichi - 2 * kPrimoStaccoScalaG - 2 * kMargineDisScalaG - std::abs(delta) -
                d.AltezzaTraveGinocchio - kStaccoPiantaScalaG;
    return g;
}

}  // namespace dunor
