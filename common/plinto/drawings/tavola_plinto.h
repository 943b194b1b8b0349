#pragma once
// The footing's construction sheet, drawn in one pass through the shared primitives (so the
// screen with its display list, the printer and the DXF file get the same sheet): sections A-A
// and B-B with their bar schedules (sezione_plinto.h) and the plan with footing, column, kerb,
// blinding, the main bars of both directions with the bent ones among them and the
// distribution bars with their leaders and notes.
//
// Kerbs, blinding projections and face angles are those of GeometriaPlinto, the values the run
// and the views used; the bar counts and texts are those of the bar records.
// Drawing units: cm, Y upwards.
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/plinto/analysis/plinto_dati.h"
#include "common/plinto/analysis/plinto_geometria.h"
#include "common/plinto/analysis/plinto_risultati.h"
#include "common/plinto/drawings/sezione_plinto.h"
#include "common/plinto/drawings/viste_plinto.h"
#include "platform/draw/surface.h"

namespace dunor {

// The bars of one direction as the records hold them.
struct FerriDirezioneTavola {
    int n = 0, m = 0, Medi = 0, Staffe = 0;
    std::string TestoPrincipali, TestoPiegati, TestoStaffe, TestoMedi;
    // Each "pie_inf" record of some bars, in record order: one group of bent bars, its count
    // and diameter.
    std::vector<int> GruppiPiegati, DiametriPiegati;
};

struct DatiTavolaPlinto {
    DatiPlinto Dati;
    GeometriaDelPlinto Geometria;
    double AltezzaRisega = 0;   // the step as designed (H when the design filled the height)
    double LunghezzaUncino = 0; // hook tail Lu
    double AngoloRigidezza = 45;
    FerriDirezioneTavola X, Y;
    int FiMinRipart = 8;
    double AltTitolo = 20, AltTesto = 8, AltQuote = 8;
};

// The bar counts and texts of records 1 … NumFerriDirX (X) and the rest (Y): straight bottom
// bars ("dir_inf"), bent bars ("pie_inf"), mid-height bent bars ("pie_med") and hoops ("sta_pli").
void FerriTavolaDaRecord(const StatoArmature& a, int NumFerriDirX, FerriDirezioneTavola& x,
                         FerriDirezioneTavola& y);

// The sheet's input from the record, its geometry, a completed design and the bar records.
DatiTavolaPlinto DatiTavolaPlintoDa(const DatiPlinto& d, const RisultatiPlinto& r, const StatoArmature& a,
                                    int NumFerriDirX);

// Every bar record's cut length from its shape as the sheet's schedule draws it (the hoop and the
// straight bar, which take that shape again at their level, RisagomaPlinto; the mid-height bar,
// which takes it at its run's level, SagomaMedioPlinto; the k-th "pie_inf" record of some bars of a direction its k-th bent group, which also takes
// that group's shape, SagomaPiegatoPlinto), kept in the record and written into its text
// "3ø12   L=216": the editor, the bill and the sheet then give each bar one length. Records
// 1 … p.NumFerriDirX are the X bars. A record of a kind the sheet does not draw keeps its own.
void LunghezzeDalleSagomePlinto(StatoArmature& a, const FerriPlinto& p, const DatiTavolaPlinto& t);

// The section of one direction as the sheet draws it.
SezioneTavolaPlinto SezioneTavola(const DatiTavolaPlinto& t, DirezionePlinto dir);

// Which of the n + 2 bar positions of a direction (0 … n + 1) are bent, m of them: spread evenly
// over the inner positions, the first and last always straight (they are the hoop's corners).
std::vector<bool> PosizioniPiegatePlinto(int n, int m);

// A strip of distribution bars of length `lunghezza`: the count (length / 20 to the nearest whole
// number, halves to even, at least 1) and the spacing; none for a strip not above zero.
struct StrisciaRipartitori {
    int k = 0;
    double passo = 0;
};
StrisciaRipartitori RipartitoriPlinto(double lunghezza);

// The horizontal reach of each group's bent leg at one end of a direction's bars in the plan:
// θ the face angle, k the kerb, e the offset towards that end, `sbalzo` the overhang; J groups
// (J = 1: every bar takes the first bar's reach).
std::vector<double> SporgenzePiegatiPlinto(double Hr, double c, double theta, double k, double e, double sbalzo,
                                           int J);

struct EsitoTavolaPlinto {
    EsitoSezionePlinto SezioneA, SezioneB;
    ContornoPiantaPlinto Pianta;
    bool Spigoli = false;  // hip lines drawn on the plan
    // The plan's main bars (one segment a position) and distribution bars of each direction.
    std::vector<SegmentoPlinto> PrincipaliX, PrincipaliY, RipartitoriX, RipartitoriY;
    std::vector<bool> PiegatiX, PiegatiY;
    std::vector<OpTavolaPlinto> Op;
};

// The operations of the whole sheet about the origin (XOrigine, YOrigine).
EsitoTavolaPlinto TavolaPlinto(const DatiTavolaPlinto& t, double XOrigine, double YOrigine);

// Esegui_Dis_e_Dxf: the sheet on Picture1 (cleared, scale (−23, 100)–(918, 660)) about the origin
// the view set-up saved (XOrigineSalv, YOrigineSalv), with whatever switches are set.
EsitoTavolaPlinto Esegui_Dis_e_Dxf(const DatiTavolaPlinto& t, platform::Surface& Picture1);

}  // namespace dunor
