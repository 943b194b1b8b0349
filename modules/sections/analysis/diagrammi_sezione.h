#pragma once
// The drawings a check leaves beside the section, as plain records: the allowable-stress bending
// stress diagram (neutral axis, base line, end ordinates, the line of their tips, hatching of the
// compressed part, the two end labels) and the ultimate-limit-state strain diagram (neutral
// axis, base line, edge strains, hatching, per-mille labels). drawing/disegni_verifica draws
// them with the shared primitives, so they reach the view, the display list and the DXF export
// alike.
//
// Coordinates are section centimetres, y upwards.
#include <string>
#include <vector>

#include "modules/sections/analysis/flessione_ta.h"
#include "modules/sections/analysis/flessione_slu.h"

namespace dunor::sez {

enum class StileTratto { Continuo, TrattoPuntoPunto };

struct TrattoDiagramma {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int Colore = 5;                  // palette colour on the view
    std::string ColoreDXF = "     6";
    std::string TipoLineaDXF;        // empty: continuous
    StileTratto stile = StileTratto::Continuo;
};

struct ScrittaDiagramma {
    double x = 0, y = 0;             // insertion point (lower left)
    double Angolo = 0;               // [degrees]
    std::string Testo;
    // A small text written right after the main one (the "2" of cm², the "o" of the per-mille
    // sign): its height as a fraction of the text height, its rise along the text's normal as a
    // fraction of the text height.
    std::string Apice;
    double AltezzaApice = 0.5, SalitaApice = 0.5;
    int Colore = 5;
};

struct DiagrammaSezione {
    // Drawn whatever the "Diagramma delle tensioni" switch says (the neutral axis).
    std::vector<TrattoDiagramma> asse;
    // Drawn only with the switch on.
    std::vector<TrattoDiagramma> tratti;
    std::vector<ScrittaDiagramma> scritte;
    double AltezzaTesto = 1.5;       // [cm]
    double Scala = 0;                // stress per cm (stresses) or strain per cm (strains)
    double XBase = 0;                // abscissa of the base line (strain diagram) [cm]
    bool vuoto() const { return asse.empty() && tratti.empty() && scritte.empty(); }
};

// The stress scale of the allowable-stress diagram: R the largest end stress magnitude, L the
// depth of the diagram [cm]. R / (L/2) rounded to one decimal, raised above 5 to a multiple of
// 5, 0 taken as 1; then 1 below R = 20, 0.5 below 10, 0.2 below 2.
double ScalaDiagrammaTensioni(double R, double L);

struct DatiDiagrammaTensioni {
    Contorno contorno;
    std::vector<FerroSezione> ferri;
    bool EscludiFerri = false;
    double XBaricentro = 0, YBaricentro = 0;  // of the reacting section of the last pass
    // The diagram goes to the other side of the section (a limit-state code with a positive
    // shear force, whose diagram takes the usual side).
    bool LatoOpposto = false;
    double AltezzaTesto = 1.5;
    std::string SistemaUniMis = "ST";
};

// The diagram of the linear stress field `t` (tension positive) of the last pass. Empty for a
// result that is not valid.
DiagrammaSezione DiagrammaTensioniTA(const DatiDiagrammaTensioni& d, const TensioniFlessione& t);

struct DatiDiagrammaDeformazioni {
    Contorno contorno;
    bool FerriInclusi = true;        // bars counted and "Sezione parzializzata" ticked: the
    bool Parziale = false;           // hatching stops at the neutral axis on the compressed side
    std::string TipoAcciaio;         // "B450…": 0.001 per cm, else 0.0006
    double AltezzaTesto = 1.5;
};

// The strain diagram of the ultimate strain plane `e`; the neutral axis alone when the strains
// are all of one sign is left out (no axis crosses the section). Empty for a result not valid.
DiagrammaSezione DiagrammaDeformazioniSLU(const DatiDiagrammaDeformazioni& d, const EsitoFlessioneSLU& e);

}  // namespace dunor::sez
