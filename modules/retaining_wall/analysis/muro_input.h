#pragma once
// The rules of the wall's input as plain functions: box texts as numbers, the keys a box takes,
// the Enter cycles of the tabs, the corrections one box makes to another, the founding layer,
// the automatic allowable stresses, the material lists, the derived values and the seismic
// coefficients from the site values.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/materials/tabella_materiali.h"
#include "common/records/scambio_sismico.h"
#include "modules/retaining_wall/analysis/muro_dati.h"

namespace dunor {

// A box text as a value: "", "," and "-" are 0; a number in the user's notation; otherwise its
// leading number.
double ValoreCasellaMuro(std::string_view testo);
// Every box variable from the texts TestoDati (the counts as their whole part).
void AcquisisciCaselleMuro(DatiMuro& d);
// The text box i shows for its variable (the number in the user's notation).
std::string TestoCasellaMuro(const DatiMuro& d, int i);

// Whether box i takes a minus sign (boxes 10, 23, 26 and 36).
bool CasellaConMenoMuro(int i);
// The key box i takes (0: refused): digits and Backspace, one decimal separator (a point or a
// comma becomes `sep`), the minus only where CasellaConMenoMuro; Enter is the window's own.
int FiltraTastoMuro(int i, int tasto, std::string_view testo, std::string_view selezione, char sep);

// The tabs of the window.
enum SchedaMuro : int {
    kSchedaMateriali = 0,
    kSchedaGeometria = 1,
    kSchedaTerreno = 2,
    kSchedaCoeffStatici = 3,
    kSchedaCoeffSismici = 4,
};
// The Enter cycle of a tab (the boxes in order, wrapping); empty for a tab without one.
std::vector<int> CicloInvioMuro(int scheda, bool stati_limite);
// The box Enter moves to from box `da` on tab `scheda`: the next one of the cycle that
// `puo_fuoco` accepts; `da` itself when none does (or the tab has no cycle).
template <class F>
int ProssimaCasellaMuro(int scheda, bool stati_limite, int da, F puo_fuoco) {
    const std::vector<int> c = CicloInvioMuro(scheda, stati_limite);
    const int n = static_cast<int>(c.size());
    int pos = -1;
    for (int k = 0; k < n; ++k)
        if (c[k] == da) pos = k;
    for (int passo = 1; passo <= n; ++passo) {
        const int i = c[((pos < 0 ? -1 : pos) + passo + n) % n];
        if (i != da && puo_fuoco(i)) return i;
    }
    return da;
}

// A box another box's change rewrites: its index and new text.
struct CorrezioneMuro {
    int casella;
    std::string testo;
    bool operator==(const CorrezioneMuro&) const = default;
};
// The corrections a change of box i makes (the table of the window), with the box texts as they
// stand and the variables read from them. The window writes each into its box (which raises
// that box's own change). Box 0 (automatic stresses) and the counts' re-dimensioning are the
// window's.
std::vector<CorrezioneMuro> CorrezioniMuro(const DatiMuro& d, int i, const std::array<std::string, kNumCampiMuro>& testi);

// The founding layer: the first layer from the top whose cumulative depth (the last layer
// counting as 1000 cm) is strictly greater than `riferimento`; the last layer, which reaches any
// depth, when no upper layer does.
int StratoFondazioneMuro(const DatiMuro& d, double riferimento);
// With the reference depth of the file, the grids and the count: AltezzaMuro + AltezzaFondValle.
void AggiornaStratoFondazione(DatiMuro& d);

// Automatic allowable stresses from Rck: σc, τc0, τc1, each cut to two decimals.
std::array<double, 3> CalcolaTensioniAmm(double Rck);
// The count of bar diameters of a steel grade entry: 11 for the first two, 13 for the others.
int NumDiametriMuro(int voce_acciaio);

// The texts of the lists that AttivaCombo fills.
inline constexpr std::array<const char*, 2> kVociNormativa = {"D.M. 1996", "NTC 2018"};
inline constexpr std::array<const char*, 4> kVociGradoSism = {"No Sisma", "6", "9", "12"};
inline constexpr std::array<const char*, 2> kVociCondizDrenate = {"SI", "NO"};
inline constexpr std::array<const char*, 3> kVociCondAmbientali = {
    "Ordinarie                 X0, XC1, XC2, XC3, XF1",
    "Aggressive              XC4, XD1, XS1, XA1, XA2, XF2, XF3",
    "Molto aggressive     XD2, XD3, XS2, XS3, XA3, XF4",
};
inline constexpr std::array<const char*, 3> kCondizioniAmbientali = {"Ordinarie", "Aggressive", "Molto aggressive"};

// The values that follow the options and boxes: the batters, the seismic degree, the passive
// share, drainage, exposure, the vertical coefficients (half the horizontal ones), the steel
// grade and concrete class texts.
void AggiornaDerivatiMuro(DatiMuro& d);
// The βm factors by kind: 1 for a basement wall; else 0.38, 0.57, 0.47, 0.705.
void ImpostaBetaM(DatiMuro& d);
// After the seismic dialog's OK: municipality, use class and βs from the site values, the wall's
// and site's coefficients (a basement wall takes item 19 / 10), the SLD/SLV coefficients from the
// accelerations of items 37 and 19 with βm, each vertical one half its horizontal one.
void CoefficientiDaSito(DatiMuro& d, const ScambioSismico& s);

}  // namespace dunor
