#pragma once
// One layer of bars of a section (the upper and lower layers FerriSup and FerriInf of section
// verification). The section input sizes the per-bar arrays 1 … NumFerri1 + NumFerri2 and fills
// counts, diameters and positions; the polygonal checks write DistanzaBordo, Deformazione and
// TensioneFerro. Lengths in cm, diameters in mm, stresses in kg/cm², compression positive.
#include <cstdint>
#include <string>

#include "runtime/checked.h"

namespace dunor {

struct StratoFerri {
    rt::Array<std::int16_t> DiametroFerro;  // [mm]
    rt::Array<double> AscissaFerro;         // [cm]
    rt::Array<double> OrdinataFerro;        // [cm], the axes of the outline
    rt::Array<double> TensioneFerro;        // [kg/cm²] in the configuration last evaluated
    rt::Array<double> Deformazione;         // strain in the configuration last evaluated
    rt::Array<double> DistanzaRetta;        // from an inclined line, for other checks [cm]
    rt::Array<double> DistanzaBordo;        // OrdinataFerro − YBaricentroSez [cm]
    std::int16_t Assegnato = 0;             // 1 once the section input has filled the layer
    std::string TestoFerri;                 // the layer as a bar string, 30 characters
    std::int16_t NumFerri1 = 0;             // bars of the first diameter
    std::int16_t NumFerri2 = 0;             // bars of the second diameter
    std::int16_t Diametro1 = 0, Diametro2 = 0;  // [mm]
    std::string Riserva;                    // spare text, 30 characters

    int NumeroFerri() const { return NumFerri1 + NumFerri2; }
    // Sizes every per-bar array to 1 … n, all values 0.
    void Dimensiona(int n);
};

}  // namespace dunor
