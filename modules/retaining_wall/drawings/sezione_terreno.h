#pragma once
// The wall in its ground, as its input describes it: the section filled grey, the ground in
// front, the layer boundaries, the actions at the top, the ground profile with its surcharge
// bands and the soil block over the heel filled dark grey, the water line. The measures are a
// plain function of the data, the picture's scale and origin; the drawing goes straight to the
// picture (nothing recorded, no DXF).
#include <string>
#include <vector>

#include "modules/retaining_wall/analysis/muro_dati.h"
#include "modules/retaining_wall/analysis/muro_risultati.h"
#include "modules/retaining_wall/drawings/diagramma_momenti.h"
#include "platform/draw/surface.h"

namespace dunor {

struct SezioneTerrenoMuro {
    double ScaleWidth = 0, ScaleHeight = 0, k = 1;
    double x0 = 0, y0 = 0;  // toe edge at the base (Y upward)
    std::vector<PuntoMuro> Contorno;
    bool Riempito = false;  // every main dimension above 5 cm
    PuntoMuro SemeMuro;
    double YTerrenoValle = 0, XFineTerrenoValle = 0;  // the ground in front, from x = 0
    std::vector<std::vector<PuntoMuro>> ConfiniStrati;  // every layer but the last
    std::vector<TrattoDiagrammaMuro> FrecciaVerticale, FrecciaOrizzontale;
    std::vector<PuntoMuro> Profilo;  // from the back face's top corner to the right edge
    bool VerticaleTallone = false;   // the heel's vertical up to the ground, with its fill
    double XTallone = 0, YCimaTallone = 0, YTerrenoTallone = 0;
    PuntoMuro SemeTerreno;
    bool Falda = false;
    double XInizioFalda = 0, YFalda = 0;
    std::vector<std::vector<PuntoMuro>> Sovraccarichi;  // closed bands over the loaded sides
    // The ground hatching, strokes of 10 pixels' pattern: along the ground in front, down the toe
    // edge when the ground lies at or below its top, under each profile side over its own length.
    std::vector<TrattoDiagrammaMuro> Tratteggio;
};

// The measures on a picture of that scale, with the drawing origin (XOrigine, YOrigine).
SezioneTerrenoMuro MisuraSezioneTerrenoMuro(const DatiMuro& d, const RisultatiMuro& r, double scale_width,
                                           double scale_height, double k, double XOrigine, double YOrigine);

// The data of a soil layer as its label shows them: the typed values, as the soil table of the
// reports prints them (a basement wall too), numbers with the decimal comma.
struct EtichettaStratoMuro {
    int Numero = 0;
    std::string Peso, Attrito, Coesione;  // kg/m³ (or daN), degrees, kg/cm² (or daN)
};
std::vector<EtichettaStratoMuro> EtichetteStratiMuro(const DatiMuro& d);

// The main dimensions (base chain, top thickness, left chain with layers and water depth) and
// the layers' labels of the report picture.
void QuoteEStratiMuro(platform::Surface& pic, const DatiMuro& d, const SezioneTerrenoMuro& m,
                      const std::string& um);

// Draws them on the picture, whose scale is already (0, 0)-(ScaleWidth, ScaleHeight).
void SezMuro(platform::Surface& pic, const SezioneTerrenoMuro& m);

// The wall-and-soil view: the report bitmap "_Muro.bmp" on Pic0 (400 × 250 pixels) with the wall
// kind's caption, and the small copy under the title "Vista terreno-muro" on PicArm1.
SezioneTerrenoMuro Vista_Muro(platform::Surface& Pic0, platform::Surface* PicArm1, const DatiMuro& d,
                              const RisultatiMuro& r, const ContestoViste& c);

}  // namespace dunor
