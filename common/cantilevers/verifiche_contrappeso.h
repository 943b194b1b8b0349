#pragma once
// The section checks of a cantilever's counterweight member: a rectangle with one bar layer at
// each face under the hogging moment that holds the cantilever down (the top bars in tension)
// and its shear. By allowable stresses the cracked-section stresses; by limit states the
// resisting moment, the shear resistances with the designed stirrups and the cracking check.
// Lengths in cm, areas in cm², diameters in mm, moments in kg·m, forces in kg, stresses kg/cm².
#include <string>

#include "common/cantilevers/fattori_carico.h"
#include "common/materials/stato_materiali.h"

namespace dunor {

struct MembroContrappeso {
    double Base = 0;       // b
    double Altezza = 0;    // H; the bars lie c from each face
    double Copriferro = 0;
    double AreaSup = 0;    // top bars, in tension
    double AreaInf = 0;    // bottom bars
    int FiPrincipale = 0;  // Φc, of the crack spacing and the longitudinal steel of the shear
    // The stirrups: legs, diameter, spacing. Their term of the shear check is the area of one
    // stirrup with all its legs at that spacing.
    int Bracci = 2;
    int FiStaffe = 0;
    double PassoStaffe = 0;
};

struct VerificheContrappeso {
    bool Valido = true;
    std::string Errore;  // English, the check that could not use its inputs
    // Allowable stresses.
    double SigmaC = 0, SigmaFe = 0, Tau = 0;
    // Limit states: the neutral axis depth [cm], the resisting moment, the shear resistances.
    double AsseNeutro = 0, MomentoUltimo = 0, VRd = 0, VRsd = 0, VRcd = 0;
    // Cracking: the moment and the crack width [mm] of the quasi-permanent, then of the frequent
    // combination; the service stresses of the rare and quasi-permanent combinations.
    double MomFessQP = 0, AmpFessQP = 0, MomFessFreq = 0, AmpFessFreq = 0;
    double SigCRara = 0, SigSRara = 0, SigCQP = 0, SigSQP = 0;
};

// The area of one stirrup with all its legs [cm²].
double AreaStaffaBracci(int bracci, int diametro);

// Allowable stresses under the moment M (its size: the member is hogging) and the shear V.
VerificheContrappeso VerificaContrappesoTA(const MaterialiCalcolo& m, const MembroContrappeso& s, double M, double V);

// Limit states under the design moment M and shear V; the combination ratios scale M to the
// service combinations of the cracking check.
VerificheContrappeso VerificaContrappesoSL(const MaterialiCalcolo& m, const MembroContrappeso& s, double M, double V,
                                           const RapportiCombinazioneSbalzo& k);

// The limit-state shear resistances and the cracking check's figures into a window's results
// record `r` (its fields named …Trave), as both windows keep them.
template <class Risultati>
void RegistraTaglioFessurazioneContrappeso(const VerificheContrappeso& v, Risultati& r) {
    r.VRdTrave = v.VRd;
    r.VRsdTrave = v.VRsd;
    r.VRcdTrave = v.VRcd;
    r.MomFessQPTrave = v.MomFessQP;
    r.AmpFessQPTrave = v.AmpFessQP;
    r.MomFessFreqTrave = v.MomFessFreq;
    r.AmpFessFreqTrave = v.AmpFessFreq;
    r.SigCRaraTrave = v.SigCRara;
    r.SigSRaraTrave = v.SigSRara;
    r.SigCQPTrave = v.SigCQP;
    r.SigSQPTrave = v.SigSQP;
}

}  // namespace dunor
