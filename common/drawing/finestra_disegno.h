#pragma once
// What the zoom, the printing and the DXF export need of the open calculation window: the
// proportions of its inner area (its scale width over its scale height) and its member that draws
// the drawing again with the primitives. The calculation-window contract provides both.
namespace dunor {

class FinestraDisegno {
public:
    virtual ~FinestraDisegno() = default;
    virtual double LarghezzaInterna() const = 0;  // ScaleWidth of the window
    virtual double AltezzaInterna() const = 0;    // ScaleHeight of the window
    virtual void Esegui_Dis_e_Dxf() = 0;
};

}  // namespace dunor
