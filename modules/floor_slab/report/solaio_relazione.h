#pragma once
// The calculation report of the floor slab: the limit-state and the allowable-stress writers,
// their numbered tables and the bill of materials of a strip one metre wide, on the common
// report frame (common/report/cornice_relazione.h).
//
// The writers run after the re-check of the bars as placed (RiverificaSolaio) and the drawing's
// recording pass (its totals: steel weight, blocks, distribution ribs and bars), with the run's
// results, the bar table as the editor left it and the pictures of the views in "\Img".
// Materials, units, headings and paths come in the context: the writers read no program-wide
// record.
#include <functional>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/materials/stato_materiali.h"
#include "common/report/cornice_relazione.h"
#include "common/report/tabella_rtf.h"
#include "modules/floor_slab/analysis/solaio_risultati.h"
#include "modules/floor_slab/analysis/solaio_totali.h"
#include "modules/floor_slab/reinforcement/riesegui_calcoli.h"
#include "platform/ui/rich_text_box.h"

namespace dunor {

struct ContestoRelazioneSolaio : CorniceRelazione {
    const RisultatiSolaio* Risultati = nullptr;
    const RiverificaSolaio* Riverifica = nullptr;
    const StatoArmature* Armature = nullptr;
    TotaliDisegnoSolaio Totali;    // the drawing pass's
    int NumSezCampata = 5;         // sections per span of the internal-force tables (ends included)
    int Tramezzi = 0;              // 1: the slab carries partitions (deflection limit span/500)
    double Lateriz = 25;           // length of a block along the joists [cm]
    std::string TestoAcciaio;      // the steel grade as its list shows it
    // The design's materials: classes, grades, design values and limits as the report prints them.
    MaterialiCalcolo MaterialiProgetto;
};

// Moment and shear of span i (1 … N) in load condition k at its sections, for a strip one metre
// wide, with the end supports carrying the cantilevers' moments.
struct SollecitazioniCampata {
    double M0 = 0, M1 = 0, V0 = 0, V1 = 0, q = 0, L = 0;  // kg·m, kg, kg/m, m
    double MomentoMax = 0;  // at the point of zero shear, or the larger end moment without one
    std::vector<double> X, M, V;  // the sections, 0 … L
};
SollecitazioniCampata SollecitazioniCampataSolaio(const RisultatiSolaio& r, int k, int i, int sezioni);

// The bill's concrete volume of a strip one metre wide [m³] and the block counts as the bill
// prints them (equal heights counted together).
struct ComputoSolaio {
    double Volume = 0;
    double LateriziCampate = 0, LateriziSbalzoSin = 0, LateriziSbalzoDes = 0;
};
ComputoSolaio ComputoMaterialiSolaio(const RisultatiSolaio& r, const TotaliDisegnoSolaio& t, double Lateriz);

// The diameter of the topping's distribution bars from their text ("ø6/30 cm" gives 6); 0 when
// it names none.
int DiametroRipartitori(const std::string& ArmRipartizione);

// The tables, for the writers and the tests. Each appends at the box's caret and raises the
// table counter before its caption.
class TabelleSolaio {
public:
    TabelleSolaio(platform::RichTextBox& box, const ContestoRelazioneSolaio& c);
    int NumTabella = 0;
    FontRelazione Font;

    // The report's own tables 1 (geometry and loads) and 2 (supports); ta: allowable stresses.
    void TabellaCarichi(bool ta);
    void TabellaAppoggi(bool ta);
    void CreaRTF_UnicaCondizione();
    void CreaRTF_DiverseCondizioni();
    void CreaRTF_TabArmature();
    void CreaRTF_TabComputo();

    // Every table written, in order, for the tests.
    struct Scritta {
        std::string Didascalia;
        TableCells Celle{1, 1};
        int Colonne = 0, Righe = 0;
    };
    std::vector<Scritta> Scritte;

private:
    void Sotto(const std::string& tag, const std::function<void(int&)>& corpo);
    void Didascalia(const std::string& testo);
    void Scrivi(const TableCells& T, int R, int C, const std::string& larghezze, bool sinistra_prima = false);
    void Sollecitazioni(bool tutte);
    platform::RichTextBox& box_;
    const ContestoRelazioneSolaio& c_;
    std::string didascalia_;
};

// Writes the whole report into the box and saves it as "\Doc\<FileRelazione>" of the working
// folder. The run's method chooses: 1 limit states, else allowable stresses.
EsitoRelazione CreaFileRTF_SL(platform::RichTextBox& box, const ContestoRelazioneSolaio& c);
EsitoRelazione CreaFileRTF_TA(platform::RichTextBox& box, const ContestoRelazioneSolaio& c);
EsitoRelazione CreaFileRTF(platform::RichTextBox& box, const ContestoRelazioneSolaio& c);

}  // namespace dunor
