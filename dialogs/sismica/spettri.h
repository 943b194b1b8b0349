#pragma once
// The site's amplification, the response spectra at one period and the seismic coefficients of
// retaining works, site stability and excavation fronts, from the hazard values at the limit
// state. ag stays in tenths of g, as the hazard table gives it (ag/g = ag / 10); amax too;
// spectral values are in g.
#include <string_view>

namespace dunor {

// Amplification and corner periods of the horizontal spectra.
struct AmplificazioneSito {
    double Ss = 0;    // stratigraphic amplification
    double Cc = 0;    // coefficient of TC
    double St = 0;    // topographic amplification
    double TB = 0, TC = 0, TD = 0;  // [s]
    double Amax = 0;  // Ss · St · ag [g/10]
    bool SuoloNoto = true;       // false: the soil text is none of "A" … "E"; Ss, Cc kept
    bool TopografiaNota = true;  // false: the topography is none of "T1" … "T4"; St kept
};

// Soil "A" … "E" (Ss within its soil's limits, the lower one first), topography "T1" … "T4"
// with h/H. An unknown soil leaves `precedente`'s Ss and Cc, an unknown topography its St, and
// the periods and amax follow from the values kept.
AmplificazioneSito Amplificazione(std::string_view suolo, std::string_view topografia,
                                  double quota_relativa, double ag, double F0, double TcStar,
                                  const AmplificazioneSito& precedente = {});

// The lowest damping correction the elastic spectrum takes.
inline constexpr double EtaMinimo = 0.55;
// η = √(10 / (5 + ξ)), ξ in per cent, as computed (the spectrum bounds it); ξ ≤ −5 has none.
double FattoreEta(double csi);

// The four branches of a spectrum with plateau a · η · F: rising from a at T = 0 to TB, flat
// to TC, then falling as 1/T to TD and as 1/T² beyond. A corner period belongs to the branch
// that follows it.
double FormaSpettrale(double a, double eta, double F, double TB, double TC, double TD, double T);

// Elastic horizontal spectrum Se(T) [g], η taken as at least EtaMinimo.
double SpettroElasticoOrizz(const AmplificazioneSito& amp, double ag, double F0, double eta,
                            double T);
// Design (inelastic) horizontal spectrum Sd(T) [g] for the behaviour factor q (at least 1),
// never below 0.2 · ag/g, ag the value on rock.
double SpettroInelasticoOrizz(const AmplificazioneSito& amp, double ag, double F0, double q,
                              double T);

// Vertical spectrum: Ss = 1 and its own corner periods.
struct SpettroVerticaleSito {
    double Ss = 1, St = 0;
    double Fv = 0;                          // 1.35 · F0 · √(ag/g)
    double TBv = 0.05, TCv = 0.15, TDv = 1.0;  // [s]
    double Amax = 0;                        // St · ag [g/10]
    double Sve = 0;                         // at T [g]
};
// St from the topography (`St_precedente` when it is unknown), q of the vertical component.
SpettroVerticaleSito SpettroVerticale(std::string_view topografia, double quota_relativa,
                                      double ag, double F0, double q, double T,
                                      double St_precedente = 0);

// β, kh = β · amax/g and kv = kh / 2.
struct CoeffSismici {
    double Beta = 0, Kh = 0, Kv = 0;
};
// Retaining works: βm 0.38 at "SLV", 0.47 at "SLD", 0 at the others; 1 for "Muro di cantina"
// whatever the limit state. The limit state is read by its first three letters.
CoeffSismici CoeffOpereSostegno(std::string_view stato_limite, std::string_view tipo_muro,
                                double Amax);
// Site stability: βs by ag/g and the soil (rock "A" or the others); above 0.4 the last row.
double BetaStabilitaSito(double ag, std::string_view suolo);
CoeffSismici CoeffStabilitaSito(double ag, std::string_view suolo, double Amax);
// Excavation fronts and embankments: β as retaining works, without the basement rule.
CoeffSismici CoeffFrontiScavo(std::string_view stato_limite, double Amax);

}  // namespace dunor
