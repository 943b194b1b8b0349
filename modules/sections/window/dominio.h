#pragma once
// The M-N domain window "Dominio M-N": the boundary of the ultimate interaction domain of a
// reinforced-concrete section in the plane N (across) – M (up), with its grid, axes, tick labels
// and units, the design point, the section's captions and a read-out of the point under the
// mouse. It draws what CalcolaDominio gave; every activation redraws from the last data.
//
// The grid, the axes and the boundary go through the shared primitives with the domain's picture
// as their target, so a drawing pass records them and a DXF export gets them; the design point is
// drawn on the picture alone. The domain is drawn in N–M units: its drawing pass records into a
// list of its own (PercorsoListaDominio), and the drawing state of the section (its list
// "Data.dis", its extents, its target, flags, segment and colours) is the same before and after,
// so the section's zoom, pan, "Zoom Estensione" and print never show the domain.
#include <filesystem>
#include <string>

#include "modules/sections/analysis/dominio_mn.h"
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

// The display list of the domain's last drawing, "Dominio.dis" beside the section's "Data.dis".
std::filesystem::path PercorsoListaDominio();

class Dominio final : public platform::Form {
public:
    Dominio();

    void Imposta(const DatiFinestraDominio& d);
    // Clears the picture and draws the grid, the captions, the boundary and the design point;
    // the grid, axes and boundary recorded in the domain's own list; then the picture file.
    void SetDominio();
    // While a DXF export runs: the grid, axes, tick labels, titles and boundary into the file,
    // the top left corner of the plot at (X, Y) of the drawing; the picture is drawn again as
    // the window shows it. Nothing when the domain is not computed.
    void EsportaDXF(double X, double Y);
    // Whether the last drawing's list was written in full ("" when it was).
    const std::string& ErroreLista() const { return errore_lista_; }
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
    // The right margin wide enough for the moment's caption and its unit.
    void AllargaMargine();
    void DisDominio();
    void DisegnaPunto();
    // The drawing of the picture, the list recorded or not.
    void Disegna(bool registra);
    // A segment of the plot (picture units) through Linea; a text on the picture, and as a DXF
    // text `dxf` while an export runs.
    void linea(double xa, double ya, double xb, double yb);
    void scrivi(const std::string& t, double x, double y, const std::string& dxf);
    double ox_ = 0, oy_ = 0;  // where the plot's corner lies in the drawing
    std::string errore_lista_;
    DatiFinestraDominio d_;
    GrigliaDominio g_;
    bool immagine_salvata_ = false;
    std::string errore_immagine_;
    void SalvaImmagine();
};

}  // namespace dunor::sez
