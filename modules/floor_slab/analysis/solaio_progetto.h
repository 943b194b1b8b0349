#pragma once
// What the design of the joists leaves: the two diameters, the bar texts of every span,
// support and cantilever, the distribution bars, the deflection, the checks of the most
// stressed sections, the top-bar lengths and the bottom-bar anchorages.
//
// Every joist of the slab is the same, so the record describes one joist. Indices as in
// solaio_dati.h: span i = 0 … N + 1 (0 and N + 1 the cantilevers), input support j = 1 … N + 1
// (the left end of span j); N = NumCampate. Arrays are sized 0 … N + 1 whatever part of them
// is used, and hold 0 or "" where nothing belongs.
//
// Units: moments kg·m per joist, areas cm² per joist, depths and anchorages cm, bar positions
// and top-bar lengths m (lengths from the axis of the support named), deflections mm, stresses
// kg/cm², shear resistance kg per joist.
//
// Bar texts: count, the diameter sign and the diameter in mm ("1ø12"); two groups joined by "+",
// the smaller diameter first ("1ø10+1ø12"); "" for no bar.
#include <string>
#include <vector>

namespace dunor {

struct ProgettoSolaio {
    // ---- depths ----
    double AltezzaUtile = 0;            // d = 100 H − cover, cm
    double AltezzaUtileSbalzoSin = 0;   // the same at the left cantilever's depth, cm
    double AltezzaUtileSbalzoDes = 0;   // and at the right one's, cm
    double AltezzaNettaFerri = 0;       // h = H − 2 cover, m: the rise of a bent-up bar
    double SigmaAcciaio = 0;            // σs of the design formulas (Fyd in S.L.), kg/cm²

    // ---- diameters: entry 0 holds 5 mm, entry j ≥ 1 holds 4 + 2j mm ----
    int NumDiametri = 0;
    std::vector<int> Diametri;                 // 0 … NumDiametri, mm
    std::vector<double> AreeDiametri;          // 0 … NumDiametri, cm² of one bar
    std::vector<std::string> TestoUnFerro;     // "1ø12"
    std::vector<std::string> TestoDueFerri;    // "2ø12"
    int IndiceDiametro = 0;          // D, the larger of the slab's two diameters
    int IndiceDiametroRidotto = 0;   // d, the smaller

    // ---- spans ----
    std::vector<double> AreaInfRichiesta;   // 0 … N: bottom steel for MomentoCampata(i)
    std::vector<double> AreaSupRichiesta;   // 0 … N: top steel for |MomentoNegCampata(i)|
    std::vector<std::string> ArmInferiore;  // straight bottom bar: one bar of d
    std::vector<std::string> ArmPiegata;    // bent-up bar: one of D, or one of d when 2 of d suffice
    std::vector<std::string> ArmSuperiore;  // top bar running along the span, or ""
    std::vector<double> XInizioPiegato, XFinePiegato;  // bottom run of the bent-up bar, m from
                                                       // the span's left support
    std::vector<double> XFineMomNegSin;     // 0 … N: end of the left hogging zone + 0.1 m
    std::vector<double> XInizioMomNegDes;   // 0 … N: start of the right hogging zone − 0.1 m

    // ---- supports and cantilevers ----
    std::vector<std::string> Cavallotti;    // support bar of input support j, or ""
    std::string ArmSbalzoSin, ArmSbalzoDes; // top bars of the cantilevers, or ""

    // ---- maxima ----
    double MomentoMaxCampate = 0;   // largest span moment (or |most negative| when none positive)
    int CampataMomentoMax = 0;
    double AreaInfMax = 0;          // steel for MomentoMaxCampate
    double MomentoMaxAppoggi = 0;   // largest support moment, absolute
    int AppoggioMomentoMax = 0;
    double AreaSupMax = 0;          // steel for MomentoMaxAppoggi
    double TaglioMax = 0;           // largest span shear, per metre of width, kg
    int CampataTaglioMax = 0;
    int AppoggioTaglioMax = 0;      // the support at the end of that span where it acts

    // ---- distribution bars of the topping: "ø6/30 cm" ----
    std::string ArmRipartizione;

    // ---- deflection: the largest mid-span value ----
    double FrecciaRara = 0, FrecciaQuasiPermanente = 0;  // S.L.
    double FrecciaTA = 0;                                 // T.A.
    int CampataFreccia = 0;

    // ---- checks of the most stressed support and span ----
    // The steel the checks take: top and bottom bars crossing support AppoggioMomentoMax, bottom
    // bars of span CampataMomentoMax (cm²).
    double AreaSupAppoggio = 0, AreaInfAppoggio = 0, AreaInfCampata = 0;
    // Top and bottom bars crossing support AppoggioTaglioMax, for its shear check (cm²).
    double AreaSupAppoggioTaglio = 0, AreaInfAppoggioTaglio = 0;
    // Width of the compressed zone and of the web at the support check: the rib without a solid
    // band at the supports, the joist spacing with one (cm).
    double LarghezzaVerificaAppoggio = 0;
    // S.L.
    double XAsseNeutroAppoggio = 0, MomentoUltimoAppoggio = 0;
    double VRdAppoggio = 0;            // shear resistance at support AppoggioTaglioMax
    double DeltaRidistribuzione = 0;   // k1 + k2 x/d at the support, within 0.7 … 1
    double XAsseNeutroCampata = 0, MomentoUltimoCampata = 0;
    // T.A.
    double SigmaCAppoggio = 0, SigmaFAppoggio = 0, SigmaCCampata = 0, SigmaFCampata = 0;

    // ---- top-bar lengths, m from the support axis ----
    std::vector<double> LCavallottoSin;  // support j: into span j − 1 (the left cantilever for j = 1)
    std::vector<double> LCavallottoDes;  // support j: into span j (the right cantilever for j = N + 1)
    std::vector<double> LArmSupSin;      // span i's top bar past its left support (0 for span 1)
    std::vector<double> LArmSupDes;      // past its right support (0 for span N)
    std::vector<double> LPiegataSin;     // top part of span i's bent-up bar beyond its left support
    std::vector<double> LPiegataDes;     // beyond its right support
    double LArmSbalzoSin = 0;            // the left cantilever's bar into span 1
    double LArmSbalzoDes = 0;            // the right cantilever's bar into span N

    // ---- anchorages of the bottom bars past the support axes, cm (spans 1 … N) ----
    std::vector<double> AncorInfSin, AncorInfDes;

    bool operator==(const ProgettoSolaio&) const = default;
};

}  // namespace dunor
