#pragma once
// The data of one spread footing under one column: what the window's boxes, switches and
// "Favorevole" boxes hold, what the project file stores and what the analysis reads. Plain data,
// no controls.
//
// Sides and signs: "Sinistra" and "Destra" are the X sides, "Alto" and "Basso" the Y sides; X
// grows towards "Destra", Y towards "Alto". The typed eccentricities are not negative: the side
// switches give their sign (GeometriaPlinto, plinto_geometria.h).
//
// Units: lengths in cm, forces in kg (daN with the "SI" unit system, same numbers), moments in
// kgm, soil unit weights in kg/m³, stresses, cohesion and soil pressures in kg/cm², angles of
// friction in degrees. Every load at its characteristic value.
#include <array>
#include <string>

#include "common/util/campi_caselle.h"

namespace dunor {

// Number of input boxes TXT_Dati.
inline constexpr int kNumCampiPlinto = 50;
// Number of "Favorevole" check boxes.
inline constexpr int kNumFavorevoliPlinto = 17;

// Indices of the input boxes (and of TestoDati), with the value each feeds.
enum CampoPlinto : int {
    kPlRck = 0,
    kPlSigmaCAmm = 1,
    kPlTauC0 = 2,
    kPlTauC1 = 3,
    kPlSigmaFeAmm = 4,
    kPlFcd = 5,
    kPlTauRd = 6,
    kPlAltezzaPlinto = 7,
    kPlAltezzaRisega = 8,
    kPlProfonditaPlinto = 9,
    kPlLarghezzaPlinto = 10,
    kPlCopriferro = 11,
    kPlAltezzaMagrone = 12,
    kPlSporgenzaMagrone = 13,
    kPlProfonditaPilastro = 14,
    kPlLarghezzaPilastro = 15,
    kPlCordoloReggiCassero = 16,
    kPlEccentricitaX = 17,
    kPlEccentricitaY = 18,
    kPlProfonditaFalda = 19,
    kPlPesoTerreno = 20,
    kPlPesoTerrenoSaturo = 21,
    kPlFiTerreno = 22,
    kPlCoesioneTerreno = 23,
    kPlModuloEo = 24,
    kPlProfonditaPosa = 25,
    kPlCaricoLimite = 26,
    kPlCoeffSicurezza = 27,
    kPlForzaVertG1 = 28,
    kPlForzaVertQ = 29,
    kPlForzaOrizXG1 = 30,
    kPlFctd = 31,
    kPlFyk = 32,
    kPlFyd = 33,
    kPlCoeffOmog = 34,
    kPlRiduzioneTensioni = 35,
    kPlForzaOrizXQ = 36,
    kPlMomentoXG1 = 37,
    kPlMomentoXQ = 38,
    kPlForzaOrizYG1 = 39,
    kPlForzaOrizYQ = 40,
    kPlMomentoYG1 = 41,
    kPlMomentoYQ = 42,
    kPlForzaVertG2 = 43,
    kPlForzaOrizXG2 = 44,
    kPlForzaOrizYG2 = 45,
    kPlMomentoXG2 = 46,
    kPlMomentoYG2 = 47,
    kPlPesoPlinto = 48,
    kPlPesoTerrenoSovrastante = 49,
};

// Indices of the "Favorevole" check boxes, in the order the project file stores them.
enum FavorevolePlinto : int {
    kFavFv_g = 0,
    kFavFv_q = 1,
    kFavFx_g = 2,
    kFavFx_q = 3,
    kFavMx_g = 4,
    kFavMx_q = 5,
    kFavFy_g = 6,
    kFavFy_q = 7,
    kFavMy_g = 8,
    kFavMy_q = 9,
    kFavPP_g = 10,   // weight of the footing
    kFavPT_g2 = 11,  // weight of the soil above
    kFavFv_g2 = 12,
    kFavFx_g2 = 13,
    kFavFy_g2 = 14,
    kFavMx_g2 = 15,
    kFavMy_g2 = 16,
};

struct DatiPlinto {
    // The fifteen switches of the project body, in file order.
    int MetodoCalcolo = 0;          // 1 limit states "S.L.", 0 allowable stresses "T.A."
    int ModoTensioni = 0;           // 1 stresses computed from Rck ("Automatico"), 0 typed
    int CondizioniDrenate = 0;      // 1 "Drenate", 0 "Non drenate"
    int OpDrenAbilitato = 0;        // 1 when "Drenate" is enabled
    int OpNonDrenAbilitato = 0;     // 1 when "Non drenate" is enabled
    int CheckFaldaAbilitato = 0;    // 1 when "Falda presente" is enabled
    int ComboTerrenoAbilitato = 0;  // 1 when the soil-type list is enabled
    std::string TipoTerreno;        // "Argilla" or "Sabbia"
    int FaldaPresente = 0;          // "Falda presente" ticked
    int CaricoLimiteEsercizio = 0;  // "Carico limite di esercizio" ticked: box 26 gives it
    int EccSinistra = 0;            // 1 column offset towards "Sinistra", 0 towards "Destra"
    int EccAlto = 0;                // 1 column offset towards "Alto", 0 towards "Basso"
    int EscludiSporgenzaX = 0;      // no blinding projection on the X side of the offset
    int EscludiSporgenzaY = 0;      // no blinding projection on the Y side of the offset
    int EscludiCordolo = 0;         // "Escludi cordolo per plinto zoppo"

    // The seventeen "Favorevole" boxes (0 or 1), indexed by FavorevolePlinto.
    std::array<int, kNumFavorevoliPlinto> Favorevole{};

    // The texts of boxes 0 … 49 as they stand (the project file stores these, as typed).
    std::array<std::string, kNumCampiPlinto> TestoDati{};

    // The values of the fifty boxes, in box order.
    double Rck = 0;                   // characteristic cube strength [kg/cm²]
    double SigmaCAmm = 0;             // allowable concrete stress (T.A.)
    double TauC0 = 0;                 // lower allowable shear stress (T.A.)
    double TauC1 = 0;                 // upper allowable shear stress (T.A.)
    double SigmaFeAmm = 0;            // allowable steel stress (T.A.)
    double Fcd = 0;                   // design concrete strength (S.L.)
    double TauRd = 0;                 // design shear strength (S.L.)
    double AltezzaPlinto = 0;         // H: footing height
    double AltezzaRisega = 0;         // hr: height of the vertical step at the base
    double ProfonditaPlinto = 0;      // L: footing size in Y
    double LarghezzaPlinto = 0;       // B: footing size in X
    double Copriferro = 0;            // cover of the bars
    double AltezzaMagrone = 0;        // hm: blinding thickness
    double SporgenzaMagrone = 0;      // sm: blinding projection beyond the footing
    double ProfonditaPilastro = 0;    // by: column size in Y
    double LarghezzaPilastro = 0;     // bx: column size in X
    double CordoloReggiCassero = 0;   // k: formwork kerb round the column on the footing's top
    double EccentricitaX = 0;         // ex: column offset in X, as typed (not negative)
    double EccentricitaY = 0;         // ey: column offset in Y, as typed (not negative)
    double ProfonditaFalda = 0;       // depth of the water table
    double PesoTerreno = 0;           // γ: soil unit weight [kg/m³]
    double PesoTerrenoSaturo = 0;     // saturated soil unit weight [kg/m³]
    double FiTerreno = 0;             // angle of friction [°]
    double CoesioneTerreno = 0;       // cohesion [kg/cm²]
    double ModuloEo = 0;              // undrained modulus [kg/cm²]
    double ProfonditaPosa = 0;        // D: from the ground to the underside of the blinding
    double CaricoLimite = 0;          // service limit pressure [kg/cm²]
    double CoeffSicurezza = 0;        // safety factor on the bearing capacity (T.A.)
    double ForzaVertG1 = 0;           // vertical force, structural permanent [kg]
    double ForzaVertQ = 0;            // vertical force, variable [kg]
    double ForzaOrizXG1 = 0;          // horizontal force in X, structural permanent [kg]
    double Fctd = 0;                  // design tensile strength (S.L.)
    double Fyk = 0;                   // characteristic yield strength of the bars
    double Fyd = 0;                   // design strength of the bars
    double CoeffOmog = 0;             // homogenisation coefficient n
    double RiduzioneTensioni = 0;     // stress reduction [%]
    double ForzaOrizXQ = 0;           // horizontal force in X, variable [kg]
    double MomentoXG1 = 0;            // moment in X, structural permanent [kgm]
    double MomentoXQ = 0;             // moment in X, variable [kgm]
    double ForzaOrizYG1 = 0;          // horizontal force in Y, structural permanent [kg]
    double ForzaOrizYQ = 0;           // horizontal force in Y, variable [kg]
    double MomentoYG1 = 0;            // moment in Y, structural permanent [kgm]
    double MomentoYQ = 0;             // moment in Y, variable [kgm]
    double ForzaVertG2 = 0;           // vertical force, non-structural permanent [kg]
    double ForzaOrizXG2 = 0;          // horizontal force in X, non-structural permanent [kg]
    double ForzaOrizYG2 = 0;          // horizontal force in Y, non-structural permanent [kg]
    double MomentoXG2 = 0;            // moment in X, non-structural permanent [kgm]
    double MomentoYG2 = 0;            // moment in Y, non-structural permanent [kgm]
    double PesoPlinto = 0;            // weight of footing and blinding [kg] (computed)
    double PesoTerrenoSovrastante = 0;  // weight of the soil above [kg] (computed)

    // Set by the material lists, not stored: the grade and class texts of the chosen entries.
    std::string TipoAcciaio;
    std::string ClasseCls;

    bool operator==(const DatiPlinto&) const = default;
};

// Box i → the value it feeds, in box order (common/util/campi_caselle.h).
inline constexpr auto kCampiCasellePlinto = TabellaCampi<DatiPlinto, kNumCampiPlinto>(
    &DatiPlinto::Rck, &DatiPlinto::SigmaCAmm, &DatiPlinto::TauC0, &DatiPlinto::TauC1, &DatiPlinto::SigmaFeAmm,
    &DatiPlinto::Fcd, &DatiPlinto::TauRd, &DatiPlinto::AltezzaPlinto, &DatiPlinto::AltezzaRisega,
    &DatiPlinto::ProfonditaPlinto, &DatiPlinto::LarghezzaPlinto, &DatiPlinto::Copriferro,
    &DatiPlinto::AltezzaMagrone, &DatiPlinto::SporgenzaMagrone, &DatiPlinto::ProfonditaPilastro,
    &DatiPlinto::LarghezzaPilastro, &DatiPlinto::CordoloReggiCassero, &DatiPlinto::EccentricitaX,
    &DatiPlinto::EccentricitaY, &DatiPlinto::ProfonditaFalda, &DatiPlinto::PesoTerreno,
    &DatiPlinto::PesoTerrenoSaturo, &DatiPlinto::FiTerreno, &DatiPlinto::CoesioneTerreno, &DatiPlinto::ModuloEo,
    &DatiPlinto::ProfonditaPosa, &DatiPlinto::CaricoLimite, &DatiPlinto::CoeffSicurezza, &DatiPlinto::ForzaVertG1,
    &DatiPlinto::ForzaVertQ, &DatiPlinto::ForzaOrizXG1, &DatiPlinto::Fctd, &DatiPlinto::Fyk, &DatiPlinto::Fyd,
    &DatiPlinto::CoeffOmog, &DatiPlinto::RiduzioneTensioni, &DatiPlinto::ForzaOrizXQ, &DatiPlinto::MomentoXG1,
    &DatiPlinto::MomentoXQ, &DatiPlinto::ForzaOrizYG1, &DatiPlinto::ForzaOrizYQ, &DatiPlinto::MomentoYG1,
    &DatiPlinto::MomentoYQ, &DatiPlinto::ForzaVertG2, &DatiPlinto::ForzaOrizXG2, &DatiPlinto::ForzaOrizYG2,
    &DatiPlinto::MomentoXG2, &DatiPlinto::MomentoYG2, &DatiPlinto::PesoPlinto, &DatiPlinto::PesoTerrenoSovrastante);

// The value box i feeds (i = 0 … 49); error 9 for any other i.
double& ValoreCampoPlinto(DatiPlinto& d, int i);
double ValoreCampoPlinto(const DatiPlinto& d, int i);

}  // namespace dunor
