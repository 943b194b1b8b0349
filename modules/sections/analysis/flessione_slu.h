#pragma once
// Ultimate limit state of a reinforced-concrete section in bending about the horizontal axis
// with an axial force: the shared polygonal solver's limit strain plane put into the result
// frame "SLU - verifica a presso-flessione" (edge and layer strains, neutral axis, safety
// factor and their captions by the case), and the stress of each vertex for the hover read-out.
//
// N [kg] compression positive, M [kg·m] positive compressing the upper edge, both about the
// centroid of the concrete outline. Strains compression positive.
#include <string>
#include <vector>

#include "common/materials/stato_materiali.h"
#include "common/records/strato_ferri.h"
#include "common/sections/sezione_poligonale.h"
#include "common/outlines/poligono.h"

namespace dunor::sez {

inline constexpr const char* kMsgNonSimmetrica = "Attenzione. Sezione non simmetrica.";
// The frame's word in place of the neutral-axis depth when the whole section is compressed.
inline constexpr const char* kSezioneTuttaCompressa = "Sezione tutta compressa";
inline constexpr const char* kSezioneTuttaTesa = "Sezione tutta tesa";

struct DatiFlessioneSLU {
    Contorno contorno;            // either winding
    StratoFerri FerriInf, FerriSup;
    int EscludiFerri = 0, ArmaturaPerimetrale = 0;
    std::string TipoSezione;
    bool SezioneSimmetrica = true;
    double N = 0, M = 0;
};

struct EsitoFlessioneSLU {
    bool valido = false;                 // false: nothing to show (the frame is cleared)
    std::vector<std::string> messaggi;   // one box each (warnings, the solver's message)
    double YAsseNeutro = 0;              // x below the compressed edge [cm]
    double Altezza = 0;                  // h [cm]
    double XBaricentroSez = 0, YBaricentroSez = 0;
    double EpsClsSup = 0, EpsClsInf = 0, EpsAccSup = 0, EpsAccInf = 0;
    std::string LatoCompresso;           // "sup", "inf", "+", "-"
    // The frame: caption of LB_Ris(16), whether y is shown, the two strain captions and values,
    // the safety-factor caption and value.
    std::string Didascalia16, Didascalia18, Didascalia19, Didascalia20;
    bool MostraY = false;
    double Valore18 = 0, Valore19 = 0;
    bool SoloGradoSicurezza = false;     // the "errore" case: only the safety factor is shown
    double GradoSicurezza = 0, MomentoUltimo = 0, SforzoNormaleUltimo = 0;
    double SigmaCls = 0;                 // stress of the compressed concrete edge [kg/cm²]
    double SigmaAcciaioTeso = 0;         // of the layer far from the compressed edge [kg/cm²]
    std::vector<double> TensioneVertice; // per vertex of `contorno`
};

// The section as the polygonal checks take it: the outline's clockwise copy, the layers, the
// centroid of the outline as the reference point, and its extremes. Not valid, with its message,
// for an outline that cannot be measured.
struct SezioneSLU {
    bool valida = false;
    std::string messaggio;
    double Altezza = 0, XBaricentroSez = 0, YBaricentroSez = 0, YMax = 0, YMin = 0;
    SezionePoligonale sezione;
};
SezioneSLU SezionePerSLU(const DatiFlessioneSLU& d);

// With the design constants of the run.
EsitoFlessioneSLU FlessioneSLU(const DatiFlessioneSLU& d, const StatoMateriali& m);

}  // namespace dunor::sez
