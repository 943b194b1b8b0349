#pragma once
// The design of the stair's strip: the knees, the diameters, the bar strings, the distribution
// bars, the deflections, the bar ends and the section checks. Plain functions over the run's
// results; they write only the ProgettoScala they are given.
#include <string>
#include <vector>

#include "common/materials/stato_materiali.h"
#include "modules/stair_slab/analysis/scala_analisi.h"
#include "modules/stair_slab/analysis/scala_progetto.h"

namespace dunor {

inline constexpr const char* kDiametriInsufficientiScala = "Diametri del ferro insufficienti.";
// A bar count or spacing the design cannot make a whole number of (past rt::kMaxCount).
inline constexpr const char* kNumeroFerriFuoriMisuraScala = "Numero dei ferri fuori misura: calcolo non eseguito.";
// A group of bars holds 1 … 20 of them: the bar table's and the bar dialog's bound, and the most
// the design lays in one string.
inline constexpr int kMaxFerriGruppoScala = 20;

// The whole design on the diagrams of `r` into r.Progetto: the bars sized by the lever arm 0.9·d,
// then as many more, or of the next diameter, as the section checks of the run ask for, so that
// the bars laid pass the checks "Aggiorna Calcoli" applies to them. False, with the message, when
// the diameters on offer cannot reinforce the strip, or no bars within them pass a check (the
// message names it, its section and what to change): the caller then keeps no result.
bool ProgettaArmature(RisultatiScala& r, const MaterialiCalcolo& m, std::string& messaggio);

// The knees and crossings of the two bar layers, the effective depth and the angles.
void GeometriaArmature(const DatiScala& d, ProgettoScala& p);

// The table's index of the least diameter [mm] the options allow: one between two of the table's
// is the next one up, one beyond the table its last.
int IndiceDiametroMinimo(const ProgettoScala& p, double diametro);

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

// The nine bar strings of the design.
enum class StringaScala { Inf, Sag, Sup, MolS, MolD, AppS, AppD, InfAppS, InfAppD };
std::string& StringaDi(ProgettoScala& p, StringaScala k);
const std::string& StringaDi(const ProgettoScala& p, StringaScala k);
// The strings whose bars cross the top ('S') or bottom ('I') layer at the abscissa x [cm from the
// left support axis], empty ones included, in the order AreaFe sums them.
std::vector<StringaScala> StringheSezione(const ProgettoScala& p, const DatiScala& d, double x, char strato);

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
// The first of the checks `v` that its bars fail, in the order and by the rule of the report's red
// rows: under limit states the neutral axis and MRd of both sections, then the service stresses
// and the crack widths of each; under allowable stresses the larger stress of the two sections
// against its allowable one. The shear, which the concrete alone takes, is not a check of the
// bars and is left to its own row; so is the neutral axis without `asse_neutro`.
struct VerificaFerriScala {
    bool Fallita = false;
    bool Positiva = true;   // the section of the largest positive moment, else the negative one
    std::string Nome;       // the check as the report names it
    bool AsseNeutro = false;  // x/d beyond its limit: more tensioned bars make it worse
    bool Fessure = false;     // a crack width, which the bars' diameter sets too
};
VerificaFerriScala VerificaFerriNonSoddisfatta(const RisultatiScala& r, const MaterialiCalcolo& m,
                                               const VerificheScala& v, bool asse_neutro = true);

// The main bars' diameter of the design [mm] (0 when none was chosen).
double DiametroPrincipaleScala(const ProgettoScala& p);
// The same with the areas AreaFe gives at the two sections of the design in `p`.
VerificheScala VerificheSezioniScala(const RisultatiScala& r, const MaterialiCalcolo& m, const ProgettoScala& p);

}  // namespace dunor
