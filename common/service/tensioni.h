#pragma once
// Stresses of a reinforced-concrete section with the concrete in tension neglected (cracked,
// homogenised section) and the serviceability checks of the limit-state method.
// Lengths in cm, bar areas in cm², bar diameters in mm, moments in kg·m, forces in kg, stresses
// in kg/cm². A positive moment compresses the top face and stretches the bottom bars.
#include <string>
#include <string_view>

#include "common/materials/stato_materiali.h"
#include "common/service/esito.h"
#include "common/service/stato_esercizio.h"

namespace dunor {

// A rectangle, or a T with its flange at the top, with one bar layer at each face.
struct SezioneFessurata {
    double B = 0;      // width of the rectangle, or flange width of the T
    double Bw = 0;     // web width of the T
    double d = 0;      // effective depth, compressed face to tensioned bars
    double Hf = 0;     // flange depth of the T
    double AsInf = 0;  // bottom bars
    double AsSup = 0;  // top bars
    double c1 = 0;     // depth of the compressed bars below the compressed face; d + c1 = H
    double n = 0;      // homogenisation coefficient of the steel
    bool FormaT = false;
};

struct TensioniSezione {
    double x = 0;       // neutral-axis depth from the compressed face
    double SigmaC = 0;  // concrete stress at the compressed face
    double SigmaS = 0;  // stress of the tensioned bars
    double Tau = 0;     // shear stress at the neutral axis
};

// The inner layer of CalcolaTensioni: the same computation on explicit data. With no bars or
// no width at all it returns Invariato and leaves t untouched; on unusable data NonValido with
// t set to 0.
EsitoVerifica TensioniSezioneFessurata(const SezioneFessurata& s, double M, double V,
                                       TensioniSezione& t);

// What CalcolaTensioni computes: the stresses, and Stato as TensioniSezioneFessurata gives it
// (Invariato: both bar areas or both widths are 0, the stresses are not this call's and are 0).
struct EsitoTensioni : TensioniSezione {
    Esito Stato = Esito::Calcolato;
    std::string Errore;  // English, names the offending value; empty unless not valid
    bool Valido() const { return Stato != Esito::NonValido; }
};

// Cracked-section stresses under M [kg·m] and V [kg]. Forma "R" is a rectangle of width B, any
// other text a T with its flange at the top. n is m.CoeffOmog, the compressed bars lie
// m.Copriferro below the compressed face, and a T is d + Copriferro deep. Touches no
// program-wide record.
[[nodiscard]] EsitoTensioni CalcolaTensioni(const MaterialiCalcolo& m, double M, double V, double B,
                                            double Bw, double d, double Hf, double AsInf, double AsSup,
                                            std::string_view Forma = "R");

// The same with the working materials (Materiali) into the caller's variables; x, SigmaC, SigmaS
// and Tau are left as they were when both bar areas or both widths are 0.
[[nodiscard]] EsitoVerifica CalcolaTensioni(double M, double V, double B, double Bw, double d,
                                            double Hf, double AsInf, double AsSup, double& x,
                                            double& SigmaC, double& SigmaS, double& Tau,
                                            std::string_view Forma = "R");

// What VerificaFessurazione computes: the stresses of the rare and quasi-permanent combinations
// (absolute values), the bars on the tensioned side, the cracking moment and the crack widths
// [mm] of the quasi-permanent and frequent combinations (McrQP and McrFr hold the same value).
struct EsitoFessurazione {
    double SigCRara = 0, SigSRara = 0, SigCQP = 0, SigSQP = 0;
    double AreaFerriTesi = 0;
    double McrQP = 0, WkQP = 0, McrFr = 0, WkFr = 0;
    Esito Stato = Esito::Calcolato;
    bool Valido = true;
    std::string Errore;  // English, names the offending value; empty while Valido
};

// Serviceability check for the design moment M (taken as 0 when its magnitude is below 0.0001),
// with the constants m (EAcciaio, Ecm, Fcfm, CoeffOmog, TipoAcciaio).
// B, Bw, Hf, H: flange width, web width, flange depth, overall depth; Fi the bar diameter of the
// crack spacing; c the distance of the bars from the faces (the cover). SforzoNormale is the
// section's axial force: the crack spacing takes k2 = 0.5 in pure bending, 1 otherwise.
// Without moment or without bars on the tensioned side the four stresses are 0 and AreaFerriTesi
// and the crack outputs are those of `precedente` (Stato Invariato): a caller that wants its
// earlier values kept passes them. Touches no program-wide record.
[[nodiscard]] EsitoFessurazione VerificaFessurazione(const MaterialiCalcolo& m, double M, double B, double Bw,
                                                     double Hf, double H, double Fi, double AsInf, double AsSup,
                                                     double c, double FattoreRara, double FattoreFrequente,
                                                     double FattoreQP, double SforzoNormale = 0,
                                                     const EsitoFessurazione& precedente = {});

// The same with the working materials (Materiali): M is set to 0 in the caller's variable when
// its magnitude is below 0.0001; the stresses go into RisultatiEsercizio, the cracking moment and
// widths into the last four arguments (left as they were in the Invariato case).
EsitoVerifica VerificaFessurazione(double& M, double B, double Bw, double Hf, double H, double Fi,
                                   double AsInf, double AsSup, double c, double FattoreRara,
                                   double FattoreFrequente, double FattoreQP, double& McrQP,
                                   double& WkQP, double& McrFr, double& WkFr,
                                   double SforzoNormale = 0);

}  // namespace dunor
