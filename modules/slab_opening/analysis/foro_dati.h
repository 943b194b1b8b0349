#pragma once
// The data of one slab opening: a ribbed slab whose joists run along X, framed by four edge
// beams, with an opening (or lowered zone) in one of five shapes, the loads, the materials and
// the four rim beams round the opening. What the window's boxes hold, what the project file
// stores and what the analysis reads. Plain data, no controls.
//
// Plan: X along the joists, Y across them, origin at the inner faces of the left and lower edge
// beams. Lengths in cm, stresses in kg/cm² (daN/cm² with the "SI" units, same numbers), loads
// in kg/m².
#include <array>
#include <string>

namespace dunor {

// Number of data boxes TXT_Dati.
inline constexpr int kNumCampiForo = 47;

// Indices of the data boxes (of TestoDati and Valori).
enum CampoForo : int {
    kForoRck = 0,
    kForoSigmaCAmm = 1,
    kForoSigmaFeAmm = 2,
    kForoTauC0 = 3,
    kForoTauC1 = 4,
    kForoTauTorsione = 5,
    kForoCoeffOmog = 6,
    kForoCopriferro = 7,
    kForoLuceForoX = 8,
    kForoLuceForoY = 9,
    kForoDistanzaForoX = 10,
    kForoDistanzaForoY = 11,
    kForoLuceSolaioX = 12,
    kForoLuceSolaioY = 13,
    kForoAltezzaSolaio = 14,
    kForoSpessoreSoletta = 15,
    kForoSpessoreNervatura = 16,
    kForoInterasseTravetti = 17,
    kForoFasciaPiena = 18,
    kForoBaseTraveBordoSin = 19,
    kForoAltezzaTraveBordoSin = 20,
    kForoBaseTraveBordoDes = 21,
    kForoAltezzaTraveBordoDes = 22,
    kForoBaseTraveBordoSup = 23,
    kForoAltezzaTraveBordoSup = 24,
    kForoBaseTraveBordoInf = 25,
    kForoAltezzaTraveBordoInf = 26,
    kForoCaricoPermStrutturale = 27,
    kForoCaricoAccidentale = 28,
    kForoFcd = 29,
    kForoTauRd = 30,
    kForoFctd = 31,
    kForoFyk = 32,
    kForoFyd = 33,
    kForoDistanzaPrimaFasciaLaterizi = 34,
    kForoCaricoPermNonStrutturale = 35,
    kForoBaseTraveSup = 36,  // fixed widths of the rim beams
    kForoBaseTraveInf = 37,
    kForoBaseTraveSin = 38,
    kForoBaseTraveDes = 39,
    kForoMargineVariazione = 40,  // allowed change of slab stiffness [%]
    kForoDistXVertice = 41,       // offsets of a shape's reference vertex from the lower-left corner
    kForoDistYVertice = 42,
    kForoCopriProfilatiX = 43,  // encasing of the steel profiles
    kForoCopriProfilatiY = 44,
    kForoAltezzaTraveSin = 45,  // depths of the left and right rim beams (fixed widths)
    kForoAltezzaTraveDes = 46,
};

// The tabs of SSTab1.
inline constexpr int kSchedaForoElastici = 0;  // "Dati Elastici"
inline constexpr int kSchedaForoForo = 1;      // "Foro"
inline constexpr int kSchedaForoSolaio = 2;    // "Solaio"

struct DatiForo {
    // Switches of the main window's panel.
    int ModoCarichi = 0;    // 1: permanent loads from the section (boxes 27 and 35)
    int ModoTensioni = 0;   // 1: allowable stresses and design strengths from Rck
    int MetodoCalcolo = 0;  // 1 limit states "S.L.", otherwise allowable stresses "T.A."

    int MetodoRigidezza = 0;      // opt_CalcApprox (0) / opt_CalcEffettivo (1)
    int TipoForo = 0;             // opt_TipoForo 0 … 4
    int RigFle = 0;               // chkRigFle "Rigidezza Flessionale"
    int RigTag = 0;               // chkRigTag "Rigidezza Tagliante"
    int RigAss = 0;               // chkRigAss "Rigidezza Assiale"
    int MostraRigid = 0;          // chkMostraRigid "Mostra andamento della rigidezza"
    int Scarto = 0;               // chkScarto "Margine di variazione" (enables box 40)
    int VincoloLaterizi = 0;      // chkVincoloLaterizi
    double LarghezzaLaterizio = 40;  // block width the rim beams are sized by [cm]
    int Personalizza = 0;         // chkPersonalizza "Larghezza fissa travi cerchiatura"
    int DoppiaNervatura = 0;      // chkDoppiaNervatura
    int MaterialeCA = 1;          // OpzMateriale1 "c.a. in opera"
    int MaterialeAcciaio = 0;     // OpzMateriale2 "Acciaio classe"
    int Profilo = 0;              // chkProfilo: one profile for all four rim beams
    int ClasseFe = -1;            // cmbClasseFe index (-1: none)
    int ProfiloScelto = -1;       // cmbProfilo index (-1: none)
    double TensioneSnervamento = 0;  // yield strength of the profile steel [N/mm²]
    int ApproxDecimali = 0;       // cmbApproxDecim
    // chkFavorev_g, chkFavorev_g2, chkFavorev_q; cleared at every load.
    int FavorevoleG = 0;
    int FavorevoleG2 = 0;
    int FavorevoleQ = 0;

    // The texts of boxes 0 … 46 as they stand (an empty box is an empty text).
    std::array<std::string, kNumCampiForo> TestoDati{};
    // Their values, from AcquisisciParametriForo.
    std::array<double, kNumCampiForo> Valori{};

    double v(int i) const { return Valori[i]; }
    bool operator==(const DatiForo&) const = default;
};

// A box text as a value: "", "," and "-" are 0; a number with either separator; otherwise its
// leading number; 0 when there is none ("12a" is 12).
double ValoreCasellaForo(std::string_view testo);
// Valori from TestoDati.
void AcquisisciParametriForo(DatiForo& d);

// The lengths of the opening outline's upper, lower, left and right edges for a shape.
struct LatiForo {
    double sup = 0, inf = 0, sin = 0, des = 0;
};
LatiForo LatiDelForo(int tipo, double lx, double ly, double dx, double dy);

// The outline's vertices from the opening's lower-left corner, counter-clockwise: four for the
// rectangle (shape 0), six for the shapes that cut one corner away at (dx, dy).
struct PuntoForo {
    double x = 0, y = 0;
    bool operator==(const PuntoForo&) const = default;
};
std::array<PuntoForo, 6> VerticiDelForo(int tipo, double lx, double ly, double dx, double dy, int& n);

}  // namespace dunor
