#pragma once
// Module options of the program-wide state. Each option exists twice: the stored value (prefix
// Opz), read from and written to the module's block of "Dunor.cfg" and edited by the options
// dialog, and the working value of the same name without the prefix, which the calculation reads.
// The options dialog copies the stored values into the working ones for the open module.
#include "common/stato.h"

namespace dunor {

struct StatoOpzioniModulo {
    // Stored values.
    double OpzFiMinPrinc = 0;  // minimum diameter of the main bars [mm]
    double OpzFiMinStaf = 0;  // minimum stirrup diameter [mm]
    double OpzPassoMinStaf = 0;  // minimum stirrup spacing [cm]
    int OpzNumSez = 0;  // divisions per span of the analysis
    double OpzPercentFe = 0;  // steel percentage [%]
    double OpzAncorUncino = 0;  // hook bend length [cm]
    double OpzAncorDiritto = 0;  // straight anchorage length [cm]
    double OpzAncorL = 0;  // end bend length [cm]
    double OpzAncStaf = 0;  // stirrup anchorage length [cm]
    double OpzFiMinPar = 0;  // minimum diameter of the side bars [mm]
    double OpzFiMinRipart = 0;  // minimum diameter of the distribution bars [mm]
    double OpzFiLegatura = 0;  // diameter of the tie bars [mm]
    double OpzCordolo = 0;  // edge beam at the ends of cantilevers [cm]
    double OpzLateriz = 0;  // depth of the lightening blocks [cm]
    double OpzLuceRipart = 0;  // span beyond which a distribution rib is placed
    double OpzAltQuote = 0;  // text height of the dimensions [mm]
    double OpzAltTesto = 0;  // text height of the notes [mm]
    double OpzAltTitolo = 0;  // text height of the titles [mm]
    int OpzTipoEstremi = 0;  // bar-end shape 1 … 4
    double OpzSpessIntonaco = 0;  // plaster thickness [cm]
    double OpzSpessMassetto = 0;  // screed thickness [cm]
    double OpzSpessPavimento = 0;  // floor finish thickness [cm]
    double OpzPSIntonaco = 0;  // plaster unit weight [kg/m³]
    double OpzPSMassetto = 0;  // screed unit weight [kg/m³]
    double OpzPSPavimento = 0;  // floor finish unit weight [kg/m³]
    bool OpzIntonaco = false;  // plaster included
    bool OpzMassetto = false;  // screed included
    bool OpzPavimento = false;  // floor finish included
    bool OpzTramezzi = false;  // partition load included
    double OpzIncTramezzi = 0;  // partition load per area [kg/m²]
    bool OpzMuratura = false;  // masonry load included
    bool OpzMuraturaGeom = false;  // masonry load evaluated from its geometry
    bool OpzMuraturaPeso = false;  // masonry load entered directly
    double OpzAltMuratura = 0;  // masonry height [cm]
    double OpzSpessMuratura = 0;  // masonry thickness [cm]
    double OpzPSMuratura = 0;  // masonry unit weight
    double OpzIncMuratura = 0;  // masonry load value
    bool OpzTompagno = false;  // infill-wall load included
    double OpzIncTompagno = 0;  // infill-wall load value
    bool OpzStafZonaTrave = false;  // stirrups in the beam zone
    bool OpzVincoliMf = false;  // strip criterion for the bending moments
    bool OpzVincoliMt = false;  // strip criterion for the torsional moments
    double OpzTaglioParete = 0;  // share of the shear given to the side bars
    double OpzTaglioSagomati = 0;  // share of the shear given to the bent-up bars
    // Whether the stored values came from a block (a project's, the settings') that holds a
    // number: until one is read they are the 0 of options never set, which a project's reading
    // replaces by the settings' block (else the runs by their own values).
    bool OpzioniLette = false;

    // Working values.
    double FiMinPrinc = 0;
    double FiMinStaf = 0;
    double PassoMinStaf = 0;
    int NumSezCampata = 0;
    double PercentFe = 0;
    double AncorUncino = 0;
    double AncorDiritto = 0;
    double AncorL = 0;
    double AncStaf = 0;
    double FiMinPar = 0;
    double FiMinRipart = 0;
    double FiLegatura = 0;
    double Cordolo = 0;
    double Lateriz = 0;
    double LuceRipart = 0;
    double AltQuote = 0;
    double AltTesto = 0;
    double AltTitolo = 0;
    int TipoEstremi = 0;
    double SpessIntonaco = 0;
    double SpessMassetto = 0;
    double SpessPavimento = 0;
    double PSIntonaco = 0;
    double PSMassetto = 0;
    double PSPavimento = 0;
    bool Intonaco = false;
    bool Massetto = false;
    bool Pavimento = false;
    bool Tramezzi = false;
    double IncTramezzi = 0;
    bool Muratura = false;
    bool MuraturaGeom = false;
    bool MuraturaPeso = false;
    double AltMuratura = 0;
    double SpessMuratura = 0;
    double PSMuratura = 0;
    double IncMuratura = 0;
    bool Tompagno = false;
    double IncTompagno = 0;
    bool StafZonaTrave = false;
    bool VincoliMf = false;
    bool VincoliMt = false;
    double TaglioParete = 0;
    double TaglioSagomati = 0;

    bool operator==(const StatoOpzioniModulo&) const = default;
};

// A module option by name: the working values (what a module's copy of its stored values is made
// of, app/options/valori_opzioni.h) and the lines their bounds hold (common/util/limiti_opzioni.h),
// which also bound the finishes' load kind, the program's, not the options'.
enum class OpzioneModulo {
    FiMinPrinc, FiMinPar, FiMinRipart, FiMinStaf, FiLegatura, PassoMinStaf, NumSezCampata,
    AncorDiritto, AncorL, AncorUncino, AncStaf, TipoEstremi, TaglioParete, TaglioSagomati,
    PercentFe, Cordolo, Lateriz, LuceRipart,
    AltQuote, AltTesto, AltTitolo,
    Intonaco, Massetto, Pavimento, SpessIntonaco, SpessMassetto, SpessPavimento,
    PSIntonaco, PSMassetto, PSPavimento,
    Tramezzi, IncTramezzi,
    Muratura, MuraturaGeom, MuraturaPeso, AltMuratura, SpessMuratura, PSMuratura, IncMuratura,
    Tompagno, IncTompagno,
    VincoliMf, VincoliMt, StafZonaTrave,
    TipoCaricoFiniture,
};

inline StatoOpzioniModulo OpzioniModulo;
inline const bool registrato_OpzioniModulo = registra_azzeramento([] { OpzioniModulo = {}; });

}  // namespace dunor
