#pragma once
// One cross-section of the footing on the construction sheet (A-A along X, B-B along Y) with its
// bar schedule below it: every bar of the section drawn again on its own with the length of each
// straight leg, its total length and its text. The section is built as a list of drawing
// operations (plain numbers), which DisegnaOpTavolaPlinto sends through the shared primitives, so
// screen, display list, printer and DXF file get the same strokes and the tests measure them.
//
// Drawing units: cm, Y upwards.
#include <string>
#include <vector>

#include "common/plinto/analysis/plinto_piegati.h"
#include "common/plinto/reinforcement/plinto_ferri.h"

namespace dunor {

// One stroke of the sheet. Colours: QBColor index and the DXF colour text.
struct OpTavolaPlinto {
    enum class Tipo { Linea, Tratteggio, Testo, Punto, Arco, Quota };
    Tipo tipo = Tipo::Linea;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double raggio = 0;             // Punto, Arco (centre x1, y1)
    double inizio = 0, fine = 0;   // Arco [rad], counter-clockwise
    double offset = 0, tacca = 2;  // Quota
    std::string testo;             // Testo; Quota's anchor code
    double altezza = 0, angolo = 0;  // Testo [deg]
    int colore = 2;
    std::string dxf = "     2";
};

// What a section reads, for A-A (direction X) or B-B (direction Y): the geometry its bent bars
// depend on, and what the sheet draws besides.
struct SezioneTavolaPlinto : GeometriaSezionePlinto {
    std::string Titolo = "SEZ. A-A";
    double sL = 0, sR = 0;         // blinding projections
    int n = 0;                     // main bottom bars
    int m = 0;                     // bent-up bars
    std::vector<int> GruppiPiegati; // their groups as the bar records hold them (none: dealt from m)
    std::vector<int> DiametriPiegati;  // each group's diameter [mm] (none: the bent text's)
    int NumPiegatiDisegno = 0;     // mid-height bent bars
    std::string TestoPrincipali, TestoPiegati, TestoStaffe, TestoMedi;
    double Hm = 0;                 // blinding thickness
    double AltTitolo = 20, AltTesto = 8, AltQuote = 8;
};

// One shape of the schedule: its leg lengths as written (whole numbers), its total length and
// its label.
struct SagomaPlinto {
    std::vector<double> Gambe;
    double L = 0;
    std::string Etichetta;
};

struct EsitoSezionePlinto {
    std::vector<int> Gruppi;
    // The hoop in the section as a closed run of points (top left corner first, clockwise).
    std::vector<std::pair<double, double>> Staffa;
    // Bent bars drawn in the section (one 45° leg each).
    int PiegatiSezione = 0;
    int PuntiPrincipali = 0;   // main-bar dots
    int PuntiRipartitori = 0;  // distribution dots
    bool QuotaEccentricita = false;
    SagomaPlinto StaffaSchema, MediaSchema, PrincipaliSchema;
    std::vector<SagomaPlinto> PiegatiSchema;  // one a group
    double YFine = 0;                         // the reference at the schedule's end
};

// SezPlinto: the section with `Xrif` where the column's right face lies when the column is
// centred and `Yrif` the top of the column stub, then its schedule below; appends to `op`.
EsitoSezionePlinto SezPlinto(const SezioneTavolaPlinto& s, double Xrif, double Yrif,
                             std::vector<OpTavolaPlinto>& op);

// Sends the operations through Linea, LineaTratteggiata (dashes 5, gaps 3), Testo, Cerchio with
// CerchioPienoDXF, Arco with ArcoDXF and DisegnaQuota on the shared drawing state.
void DisegnaOpTavolaPlinto(const std::vector<OpTavolaPlinto>& op);

}  // namespace dunor
