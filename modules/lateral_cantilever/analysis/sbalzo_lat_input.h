#pragma once
// The rules of the lateral cantilever's input as plain functions, on the shared rules of both
// cantilever windows (common/cantilevers/input_sbalzo.h) with this window's boxes and tabs: the
// values of the box texts, the texts the window writes, where Enter goes, the check for empty
// boxes, and the automatic permanent loads of a solid or a lightened cantilever.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "common/stairs/carichi_scala.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_dati.h"

namespace dunor {

// AcquisisciParametri: the 26 values from the box texts (either separator; "", ",", "-" and a
// text without a leading number are 0).
void AcquisisciParametriSbalzoLat(DatiSbalzoLat& d);

// The text box i shows for a value the window computes, in the user's separator `sep`: the
// permanent loads 17 and 25 and Fcd, τRd, fctd, fyd (19, 20, 21, 23) with two decimals, Fyk (22)
// whole, any other in plain form.
std::string TestoCasellaSbalzoLat(int i, double v, char sep);

// The tabs: 0 "Dati elastici" (boxes 0 … 6 and the design strengths 19 … 23), 1 "Sbalzo" (7, 8,
// the loads 17, 18, 25 and the step 24), 2 "Solaio adiacente" (9 … 16).
inline constexpr int kSchedeSbalzoLat = 3;
int SchedaCasellaSbalzoLat(int i);
// The box Enter moves to from box i on tab `scheda`: the runs 0 … 6, 7 … 8 and 9 … 25 (the last
// passes through 17 … 25, which lie on tabs 1 and 0 and cannot take the focus from tab 2); from
// a box of tab 1 outside its run the search goes up (17 → 18, 24 → 25) and from 25 nowhere.
int ProssimaCasellaSbalzoLat(int scheda, int i, const std::function<bool(int)>& usabile);

// VerificaBaseValori: the first of boxes 0 … 25 whose text is empty (the last box too) stops the
// run with "Campo dati vuoto non ammesso!": the message, the box that takes the focus and its tab.
struct CasellaVuotaSbalzoLat {
    std::string messaggio;
    int casella = 0;
    int scheda = 0;
};
std::optional<CasellaVuotaSbalzoLat> VerificaBaseValoriSbalzoLat(const DatiSbalzoLat& d);

// The boxes whose change starts the automatic load analysis: the cantilever's depth and the
// topping, rib and spacing of its build-up.
bool CasellaCarichiSbalzoLat(int i);
// The boxes of the automatic allowable stresses: concrete, lower and upper shear, torsion.
inline constexpr std::array<int, 4> kCaselleTensioniSbalzoLat = {kSlSigmaCAmm, kSlTauC0, kSlTauC1, kSlTauTorsione};

// AnalisiCarichi of the record: G1 and G2 of one joist's strip of the cantilever (H =
// AltezzaSbalzo, s, bw, i) with the room between the ribs filled by blocks of 600 kg/m³ for a
// lightened cantilever or by concrete of 2500 for a solid one, the finishes of the options, and
// the texts of boxes 17 and 25 ("0.00").
struct CarichiSbalzoLat {
    CarichiStrato carichi;
    std::string testo_g1, testo_g2;
};
CarichiSbalzoLat AnalisiCarichiSbalzoLat(const DatiSbalzoLat& d, const FinitureScala& finiture, char sep);

}  // namespace dunor
