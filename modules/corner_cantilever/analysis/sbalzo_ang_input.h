#pragma once
// The rules of the corner cantilever's input as plain functions, on the shared rules of both
// cantilever windows (common/cantilevers/input_sbalzo.h) with this window's boxes and tabs: the
// values of the box texts, the texts the window writes, where Enter goes, the check before a
// run, and the automatic permanent loads.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "common/stairs/carichi_scala.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_dati.h"

namespace dunor {

// AcquisisciParametri: the 27 values from the box texts (either separator; "", ",", "-" and a
// text without a leading number are 0).
void AcquisisciParametriSbalzoAng(DatiSbalzoAng& d);

// The text box i shows for a value the window computes, in the user's separator `sep`: the
// permanent loads 19 and 26 with one decimal, Fcd, τRd, fctd and fyd (21, 22, 23, 25) with two,
// Fyk (24) whole, any other in plain form.
std::string TestoCasellaSbalzoAng(int i, double v, char sep);

// The tabs: 0 "Dati Elastici" (boxes 0 … 6 and the design strengths 21 … 25), 1 "Sbalzo"
// (7 … 12), 2 "Solaio" (13 … 20 and 26).
inline constexpr int kSchedeSbalzoAng = 3;
int SchedaCasellaSbalzoAng(int i);
// The box Enter moves to from box i on tab `scheda`: the runs 0 … 6, 7 … 12 and 13 … 26 (the
// last passes through 21 … 25, which lie on tab 0 and so cannot take the focus from tab 2);
// from 21 … 25 on tab 0 the search goes up to 26 and stops there.
int ProssimaCasellaSbalzoAng(int scheda, int i, const std::function<bool(int)>& usabile);

// VerificaBaseValori: the first of boxes 0 … 25 whose text is empty (box 26, G2, may be empty;
// the boxes the method hides count like the others) stops the run: the message, the box that
// takes the focus and its tab.
struct CasellaVuotaSbalzoAng {
    std::string messaggio;
    int casella = 0;
    int scheda = 0;
};
std::optional<CasellaVuotaSbalzoAng> VerificaBaseValoriSbalzoAng(const DatiSbalzoAng& d);

// The boxes whose change starts the automatic load analysis: the cantilever's depth and the
// topping, rib and spacing of its build-up.
bool CasellaCarichiSbalzoAng(int i);
// The boxes of the automatic allowable stresses: concrete, lower and upper shear, torsion.
inline constexpr std::array<int, 4> kCaselleTensioniSbalzoAng = {kSaSigmaCAmm, kSaTauC0, kSaTauC1, kSaTauTorsione};

// AnalisiCarichi of the record: G1 and G2 of the cantilever's slab (H = AltezzaSbalzo, s, bw, i,
// blocks of 600 kg/m³) with the finishes, and the texts of boxes 19 and 26 ("0.0").
struct CarichiSbalzoAng {
    CarichiStrato carichi;
    std::string testo_g1, testo_g2;
};
CarichiSbalzoAng AnalisiCarichiSbalzoAng(const DatiSbalzoAng& d, const FinitureScala& finiture, char sep);

}  // namespace dunor
