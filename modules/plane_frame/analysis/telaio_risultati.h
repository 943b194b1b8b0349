#pragma once
// What a run of the frame leaves: its outcome and message, the solver's work arrays in the
// working units (t, t m, m, m⁴), the member records in the input units (kg, kg m, cm) and the
// ratios of the service combinations to the design one. Nothing in it is to be read when
// Riuscito is false.
#include <array>
#include <string>
#include <vector>

#include "modules/plane_frame/analysis/telaio_calcolo.h"

namespace dunor {

// [storey][bay or line] of bar strings, "" for none.
using TabellaTesti = std::vector<std::vector<std::string>>;

// The members' design: the diameters of the frame, the frame-wide extremes the reports quote
// (positions as texts "bay,storey" or, at a beam end, "line,storey-bay"), the work arrays of the
// bars and their cut-off points. Lengths cm, areas cm², forces kg, moments kg m.
struct ProgettoTelaio {
    int NumDiametri = 0;
    std::vector<int> DiametriTelaio;         // [1 … NumDiametri] mm: 6, 8, 10 …
    std::vector<double> AreeDiametri;        // cm² of one bar
    std::vector<std::string> TestiDiametri;  // "ø16"
    int DiametroL = 0, DiametroM = 0;        // mm: the frame's two longitudinal diameters
    int DiametroStaffe = 0;                  // mm

    double MomentoNodoMax = 0, AreaNodoMax = 0, TaglioMax = 0;
    std::string PosMomentoNodoMax, PosTaglioMax;
    double MomentoCampataMax = 0, AreaCampataMax = 0;
    std::string PosMomentoCampataMax;
    double FrecciaMax = 0;
    std::string PosFrecciaMax;
    double PassoStaffeTaglioMax = 0;
    double AreaPiegatiMax = 0;
    std::string PosAreaPiegatiMax, PosSforzoNormaleMax;

    TabellaCalcolo AltezzaUtileTrave, AltezzaUtileRitto, CaricoCalcoloTrave, MomentoCampata;
    TabellaCalcolo AreaInfCampata, AreaSupCampata, PassoStaffeSin, PassoStaffeDes;
    TabellaCalcolo LunghPiegatiSin, InizioPiegatiDes;
    TabellaTesti FerriPiegatiSin, FerriPiegatiDes, FerriInfCampata, FerriSupCampata;
    TabellaTesti FerriSupNodo, FerriInfNodo;  // [storey][line]

    // Allowable-stress maxima of the beam checks.
    double SigmaCNodoMax = 0, SigmaFNodoMax = 0, SigmaCCampataMax = 0, SigmaFCampataMax = 0;
    std::string PosSigmaCNodoMax, PosSigmaFNodoMax, PosSigmaCCampataMax, PosSigmaFCampataMax;

    // The top bars: starts from the left end of the bay to the left, ends from the node into
    // the bay to the right (cm).
    TabellaCalcolo FineFerriSupNodo, InizioFerriSupNodo;        // [storey][line]
    TabellaCalcolo FineFerriSupCampata, InizioFerriSupCampata;  // [storey][bay]
    double AncoraggioNodoIniziale = 0, AncoraggioNodoFinale = 0;
    std::vector<std::vector<int>> NumGruppiNodo;                // [storey][line]
    // [group 1 … 10][storey][line].
    std::vector<TabellaCalcolo> InizioGruppoNodo, FineGruppoNodo;

    // Columns [storey][line].
    TabellaCalcolo AreaSezioneRitto, PassoStaffeRitto;
    std::vector<std::vector<int>> NumFerriRitto;
    TabellaTesti FerriRitto, StaffeRitto;
    // The warnings of the column design, one per segment whose bars cannot pass, in the order
    // met; each is also a failed check.
    std::vector<std::string> Avvisi;
    int VerificheNonSoddisfatte = 0;
};

// A beam's record. Moments are positive when they stretch the lower fibre, shears are the slope
// of the moment from the left node.
struct RisultatoTrave {
    double Luce = 0, Base = 0, Altezza = 0;  // cm
    double MomentoSin = 0, MomentoDes = 0;   // kg m
    double TaglioSin = 0, TaglioDes = 0;     // kg

    // The design; the three-element members are indexed 1 left end, 2 right end, 3 midspan
    // (element 0 unused).
    using Tre = std::array<double, 4>;
    using TreTesti = std::array<std::string, 4>;
    double MomentoCampata = 0;                 // kg m
    Tre AreaInfNecessaria{}, AreaSupNecessaria{}, AreaInf{}, AreaSup{};  // cm²
    Tre AreaPiegati{}, AreaStaffe{};           // cm², cm²/m (ends)
    Tre PassoStaffe{};                         // cm: ends and middle zone
    TreTesti FerriInf, FerriSup, FerriPiegati;
    double Freccia = 0;                        // mm
    // The checks: limit states.
    Tre AsseNeutroSLU{}, MomentoUltimo{}, VRd{}, VRsd{}, VRcd{};
    Tre SigCRara{}, SigSRara{}, SigCQP{}, SigSQP{};
    Tre MomentoFessurazione{}, AperturaQP{}, MomentoFessurazioneFreq{}, AperturaFreq{};
    // Allowable stresses.
    Tre AsseNeutroTA{}, SigmaC{}, SigmaF{}, Tau{};
};

// A column's record, read like a beam from its foot to its top: a moment is positive when it
// stretches the face towards the higher column lines, the shear is its slope upward.
struct RisultatoRitto {
    double MomentoTesta = 0, MomentoPiede = 0;  // kg m
    double Taglio = 0;                          // kg
    double SforzoNormale = 0;                   // kg, compression positive

    // The design. A segment without section has none: Progettato false, the texts empty.
    bool Progettato = false;
    double AreaSezione = 0, AreaMinima = 0, AreaFerri = 0;  // cm²: Ac, minimum, bars of the first choice
    int NumFerri = 0;
    std::string Ferri;
    int DiametroIniziale = 0, Diametro = 0;  // mm
    double PassoStaffe = 0;                  // cm
    std::string Staffe;
    double SigmaCRara = 0, SigmaCQP = 0;     // kg/cm², limit states
    // The check of both ends, 1 top and 2 foot: limit states the resistance along the load's
    // eccentricity, allowable stresses the concrete and steel stresses.
    std::array<double, 3> AsseNeutro{}, MomentoUltimo{}, SforzoNormaleUltimo{};
    std::array<double, 3> SigmaC{}, SigmaF{};
    bool Verificato = false;  // both ends pass with the bars chosen
};

struct RisultatiTelaio {
    bool Riuscito = false;
    std::string Messaggio;

    // The frame as analysed: metres, tonnes, the factored loads.
    TelaioCalcolo Telaio;

    // Work arrays [storey][bay or line] (per storey [storey]).
    TabellaCalcolo InerziaTrave, RigidezzaTrave, InerziaRitto, RigidezzaRitto, RigidezzaNodo;
    std::vector<double> RigidezzaPiano;
    TabellaCalcolo MomentoIncastroNodo;  // load term of the node's equation, t m
    std::vector<double> TaglioPiano;     // t
    TabellaCalcolo RotazioneNodo;        // rad, clockwise positive
    // The drift of every storey, to the right positive, then (after the records) the
    // displacement of its level [m].
    std::vector<double> SpostamentoPiano;
    // End moments in the records' signs (t m): a beam's right one and a column's top one with
    // their clockwise sign changed.
    TabellaCalcolo MomentoSinTrave, MomentoDesTrave, MomentoTestaRitto, MomentoPiedeRitto;
    TabellaCalcolo TaglioSinTrave, TaglioDesTrave, TaglioRitto;  // t
    TabellaCalcolo SforzoNormaleRitto;  // t, compression negative

    // [storey][bay], [storey][line].
    std::vector<std::vector<RisultatoTrave>> RisultatiTrave;
    std::vector<std::vector<RisultatoRitto>> RisultatiRitto;

    // The column weights at their characteristic value [storey][line] kg.
    TabellaCalcolo PesoPilastroCaratteristico;

    // Rare, quasi-permanent and frequent combination over the design one.
    double CoeffRara = 0, CoeffQP = 0, CoeffFrequente = 0;

    ProgettoTelaio Progetto;
};

}  // namespace dunor
