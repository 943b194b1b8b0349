#pragma once
// The two bar tables of the columns' reports: the list of every bar group, stirrup block and
// storey's ties with its length, quantity and mass, and the totals by diameter. The rows and the
// groups are plain records over the bar tables, the frame (which storey holds each group and
// block) and the storeys' ties; the writer puts them into the report box.
//
// Units: lengths in cm (the printed totals in m), masses in kg, diameters in mm.
#include <stdexcept>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/report/testo_relazione.h"
#include "modules/columns/drawings/pilastri_sezioni.h"
#include "modules/columns/drawings/pilastri_telaio.h"
#include "platform/ui/rich_text_box.h"

namespace dunor {

// A report that cannot be written from what it was given (a bar label without its length): the
// text says why, in the user's words.
struct ErroreRelazionePilastri : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class TipoRigaFerriPilastri { Ferro, Staffe, Legature, StaffeInterne };

struct RigaFerriPilastri {
    TipoRigaFerriPilastri Tipo = TipoRigaFerriPilastri::Ferro;
    std::string Riferimento;      // "Pos. 3 (livello 2)", "Pos. 7 (staffe liv. 1)", "Ganci (livello 1)"
    int Diametro = 0;             // [mm]
    double Lunghezza = 0;         // of one piece [cm]
    int Numero = 0;               // pieces
    // For the totals: Lunghezza × Numero [cm] (to the whole cm for stirrups and ties, as the
    // list prints them) and the mass to the hundredth as printed [kg].
    double LunghezzaTotale = 0;
    double Massa = 0;
};

struct GruppoDiametroPilastri {
    int Diametro = 0;
    double Lunghezza = 0;  // [cm]
    double Massa = 0;      // [kg]
};

// The ties a storey's section holds per stirrup, and the block its label is read from.
struct LegatureLivelloPilastri {
    int NumLegature = 0;           // straight cross ties per stirrup
    double LungLegatura = 0;       // of one [cm]
    int NumStaffeInterne = 0;      // chevron ties per stirrup (2 or 0)
    double LungStaffaInterna = 0;  // of one [cm]
    int BloccoCentrale = 0;        // the block across mid-height; 0 none
};
// From the record of the sections drawing, storeys 1 … t (index 0 unused).
std::vector<LegatureLivelloPilastri> LegatureDaSezioni(const SezioniPilastri& s, int piani);

// The stirrups a storey holds: those of every block of the storey (the frame's membership), each
// block's count by its label.
int StaffeDelLivello(const StatoArmature& a, const TelaioPilastri& t, int livello);

// The rows of the list: each bar group (its storey by the frame), each stirrup block, then per
// storey its straight ties and its chevron ties, each counted as the ties of one stirrup times
// the stirrups of the storey's blocks, of the diameter of the storey's central block (of its
// first block when none crosses mid-height). A storey without stirrups has no tie rows.
// A bar label without "=" raises ErroreRelazionePilastri.
std::vector<RigaFerriPilastri> RigheFerriPilastri(const StatoArmature& a, const TelaioPilastri& t,
                                                  const std::vector<LegatureLivelloPilastri>& legature,
                                                  double PesoSpecAcciaio);

// The totals by diameter: the bar rows open the groups in their order, stirrup and tie rows join
// a group of their diameter or open one after them; sorted by diameter, at most 100 groups.
std::vector<GruppoDiametroPilastri> GruppiDiametroPilastri(const std::vector<RigaFerriPilastri>& righe);
// The groups' masses as printed, added up [kg], and that to the whole kilogram.
double MassaGruppiPilastri(const std::vector<GruppoDiametroPilastri>& g);
double PesoTotaleFerriPilastri(const std::vector<GruppoDiametroPilastri>& g);

// The cells of the two tables, (column, row) from 1, row 1 the heading.
struct TabellaCelle {
    int Colonne = 0, Righe = 0;
    std::vector<std::string> Celle;  // row by row
    const std::string& operator()(int c, int r) const {
        return Celle[static_cast<std::size_t>((r - 1) * Colonne + (c - 1))];
    }
};
TabellaCelle CelleListaFerriPilastri(const std::vector<RigaFerriPilastri>& righe);
TabellaCelle CelleTotaliPilastri(const std::vector<GruppoDiametroPilastri>& g);

// Writes both tables at the box's caret, their captions numbered on from `NumTabella`.
void ScriviTabelleFerriPilastri(platform::RichTextBox& box, FontRelazione& font, int& NumTabella,
                                const std::vector<RigaFerriPilastri>& righe,
                                const std::vector<GruppoDiametroPilastri>& gruppi);

}  // namespace dunor
