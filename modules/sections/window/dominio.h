#pragma once
// The M-N domain window "Dominio M-N": the boundary of the ultimate interaction domain of a
// reinforced-concrete section in the plane N (across) – M (up), with its grid, axes, tick labels
// and units, the design point, the section's captions and a read-out of the point under the
// mouse. It draws what CalcolaDominio gave; every activation redraws from the last data.
#include <string>

#include "modules/sections/checks/dominio_mn.h"
#include "platform/ui/ui.h"

namespace dunor::sez {

struct DatiFinestraDominio {
    DominioMN dominio;             // valid, of the current section
    double SforzoNormale = 0;      // the design point N [kg], M [kg·m]
    double Momento = 0;
    std::string SistemaUniMis = "ST";
    std::string Didascalia1, Didascalia2, Didascalia3;  // Lb1 … Lb3
    // The picture of the report, written after each drawing of the domain (the file of an
    // earlier section is removed first, so a picture that cannot be written leaves none).
    std::string FileImmagine;
};

// The captions of the section: "Sezione rett. omogenea" with b × h for a rectangle, else the
// type and H; the bar areas of a concrete section ("'Varia'" for a layer at several depths, and
// for the lower layer of a perimeter ring).
struct DidascalieDominio {
    std::string Lb1, Lb2, Lb3;
};
DidascalieDominio DidascalieSezioneDominio(const std::string& TipoSezione, double Base, double Altezza,
                                           const std::string& Materiale, int EscludiFerri, int ArmaturaPerimetrale,
                                           const StratoFerri& FerriSup, const StratoFerri& FerriInf);

// Where the plot's grid and axes lie, in the picture's user units (x right, y down).
struct GrigliaDominio {
    ScalaDominio scala;
    double PassoN = 1, PassoM = 1;
    int PassiNNeg = 0, PassiNPos = 0, PassiMPos = 0, PassiMNeg = 0;
    double EstensioneN = 0, EstensioneM = 0;
    double MargineSx = 0, MargineDx = 0, MargineSup = 0, MargineInf = 0;
    double X0 = 0, Y0 = 0;         // the crossing of the axes
    double Larghezza = 0, Altezza = 0;
};
GrigliaDominio PreparaGrigliaDominio(const DominioMN& d, const std::string& SistemaUniMis);

class Dominio final : public platform::Form {
public:
    Dominio();

    void Imposta(const DatiFinestraDominio& d);
    // Clears the picture and draws the grid, the captions, the boundary and the design point.
    void SetDominio();
    const GrigliaDominio& griglia() const { return g_; }
    // Whether the last drawing wrote its picture, and why not.
    bool ImmagineSalvata() const { return immagine_salvata_; }
    const std::string& ErroreImmagine() const { return errore_immagine_; }
    // The plot point of the design values (user units).
    double XPunto() const;
    double YPunto() const;

    platform::PictureBox Picture1{*this, "Picture1"};
    platform::Label Lb1{*this, "Lb1"};
    platform::Label Lb2{*this, "Lb2"};
    platform::Label Lb3{*this, "Lb3"};
    platform::CommandButton cmdChiudi{*this, "cmdChiudi"};

private:
    void Preparazione();
    void DisDominio();
    DatiFinestraDominio d_;
    GrigliaDominio g_;
    bool immagine_salvata_ = false;
    std::string errore_immagine_;
    void SalvaImmagine();
};

}  // namespace dunor::sez
