#pragma once
// The frame's moment diagram on the construction sheet: the frame at half size (1 unit = 2 cm)
// with its column names and fixed feet, the titles with the moment scale, and the moments of
// every beam (sagging below the beam's line) and column at Sc kg m per unit.
#include <string>
#include <utility>
#include <vector>

#include "modules/plane_frame/analysis/telaio_computo.h"

namespace dunor {

// The moment scale [kg m per unit] of the diagram from the frame's largest moment: |Mmax| \ 150
// raised to the next multiple of 10 (a multiple stays), 1 for a frame below 150 kg m.
int ScalaMomentiTelaio(double Mmax);

// The step [cm] of a beam's plot: the largest of 10 … 1 that divides the span exactly.
int PassoDiagrammaTelaio(double luce);

// The points of beam (i, b)'s moment: x [cm from the left end] from the step to the span's end
// in steps of PassoDiagrammaTelaio, M [kg m] from the design load and the end moments.
std::vector<std::pair<double, double>> PuntiMomentoTrave(const RisultatiTelaio& r, const GeometriaTelaioCm& g, int i,
                                                         int b);

// The moment diagram with its origin (top storey's beams, first column line) at (xs, yt); the
// unit's text is "kg" or "daN". `nomi` [line] the columns' names.
void DisegnaDiagrammaMomenti(const RisultatiTelaio& r, const GeometriaTelaioCm& g, const std::vector<std::string>& nomi,
                             double xs, double yt, int Sc, double AltTitolo, const std::string& unita);

// The scale's text under the titles: "S.M. 1 cm =10 kgm".
std::string TestoScalaMomenti(int Sc, const std::string& unita);

}  // namespace dunor
