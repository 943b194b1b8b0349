#pragma once
// The design of the stair's strip: the knees, the diameters, the bar strings, the distribution
// bars, the deflections, the bar ends and the section checks. Plain functions over the run's
// results; they write only the ProgettoScala they are given.
#include <string>

#include "common/materials/stato_materiali.h"
#include "modules/stair_slab/analysis/scala_analisi.h"
#include "modules/stair_slab/analysis/scala_progetto.h"

namespace dunor {

inline constexpr const char* kDiametriInsufficientiScala = "Diametri del ferro insufficienti.";
// A bar count or spacing the design cannot make a whole number of (past rt::kMaxCount).
inline constexpr const char* kNumeroFerriFuoriMisuraScala = "Numero dei ferri fuori misura: calcolo non eseguito.";

// The whole design on the diagrams of `r` into r.Progetto. False, with the message, when the
// diameters on offer cannot reinforce the strip: the caller then keeps no result.
bool ProgettaArmature(RisultatiScala& r, const MaterialiCalcolo& m, std::string& messaggio);

// The knees and crossings of the two bar layers, the effective depth and the angles.
void GeometriaArmature(const DatiScala& d, ProgettoScala& p);

// The diameters 6, 8, 10 … mm of entries 1 … n, their areas and two-bar strings.
void TabellaDiametri(int n, ProgettoScala& p);

// J and K of the main bars for p.AreaRichiesta from the index k0 up: the solid slab takes k0; a
// joist of the lightened slab holds two pairs, so three bars of a diameter must cover the
// requirement, two of the largest at the table's end. False when none can.
bool DiametriPrincipali(const DatiScala& d, int k0, ProgettoScala& p);

// The distribution bars, a fifth of p.AreaRichiesta across the strip, from the diameter fi_min
// [mm] up: spacing at least 15, at most 30 and the slab's depth. The shear does not size them:
// they lie across the flight and cross no shear crack. False past the table's end.
bool BarreRipartizione(const DatiScala& d, double fi_min, ProgettoScala& p);

// The bottom and shaped bars for p.AreaRichiesta: a pair of J and a pair of K per joist; the
// solid slab the count of J that covers it (two at least), made even and split between the two.
void BarreInferioriScala(const DatiScala& d, ProgettoScala& p);
// The flight's top bars for the area Asup: a pair of J up to one bar of J, else the cheaper of J
// and K, at least a pair; the solid slab at least a third of its bottom and shaped bars.
void BarreSuperioriScala(const DatiScala& d, double Asup, ProgettoScala& p);

// The construction drawing's moment per drawing unit for the largest moment M: M \ 110, at
// least 1, raised to a multiple of 5.
double ScalaMomentiDisegno(double M);

// The area [cm²] of the designed bar strings that cross the top ('S') or bottom ('I') layer at
// the abscissa x [cm from the left support axis]; any other layer gives 0.
double AreaFe(const ProgettoScala& p, const DatiScala& d, double x, char strato);

// The bar ends, the bottom bars at the supports and the drawing's moment scale, from the moment
// diagrams and the strings already designed; σ the steel stress of the sizing.
void CompletaArmature(const RisultatiScala& r, double sigma, ProgettoScala& p);

// The mid-span deflections of the design, rare and quasi-permanent loads.
void FrecceScala(const RisultatiScala& r, const MaterialiCalcolo& m, ProgettoScala& p);

// The check sequence of the method in force on the bar areas that cross the two sections; the
// re-check after editing passes the areas of the placed bars. `diametro` [mm] of the crack
// spacing, `diametro_taglio` of the shear's longitudinal bars (negative: `diametro`).
VerificheScala VerificheSezioniScala(const RisultatiScala& r, const MaterialiCalcolo& m, double AreaInfPos,
                                     double AreaSupPos, double AreaInfNeg, double AreaSupNeg, double diametro,
                                     double diametro_taglio = -1);
// The main bars' diameter of the design [mm] (0 when none was chosen).
double DiametroPrincipaleScala(const ProgettoScala& p);
// The same with the areas AreaFe gives at the two sections of the design in `p`.
VerificheScala VerificheSezioniScala(const RisultatiScala& r, const MaterialiCalcolo& m, const ProgettoScala& p);

}  // namespace dunor
