#pragma once
// The numbered tables of the inverted foundation beam's report and what the report reads: the
// report context, the quantities of concrete and lean concrete.
//
// The writers run after the re-check of the bars as placed, with the run's results (the working
// copy RisultatiTraveRov::Trave in metres or in centimetres, its loads characteristic, as the run
// leaves it), the section checks of the bars as placed, the bar tables and the stirrup texts
// TestoStaffeX the re-check filled, the pictures of the views in "\Img" and the drawing's steel
// weight. Units, headings and paths come in the context: the writers read no program-wide record.
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/report/cornice_relazione.h"
#include "common/report/tabella_rtf.h"
#include "modules/inverted_beam/analysis/trave_rov_risultati.h"
#include "modules/inverted_beam/analysis/trave_rov_verifiche.h"
#include "platform/ui/rich_text_box.h"

namespace dunor {

struct ContestoRelazioneRov : CorniceRelazione {
    const RisultatiTraveRov* Risultati = nullptr;
    const VerificheTraveRov* Verifiche = nullptr;
    // The bar tables as the editor left them, TestoStaffeX and DeltaAscisse of the re-check.
    const StatoArmature* Armature = nullptr;
    double PesoTotaleFerri = 0;    // [kg], the drawing pass's
    std::string TestoAcciaio;      // the steel grade as its list shows it
    // The force unit in tonnes with its bracket: "[t" or "[kN"; from SistemaUniMis when empty.
    std::string UMForzaTon;
};

// "[t" or "[kN": the context's, else by the unit system.
std::string UnitaTonRov(const ContestoRelazioneRov& c);

// The lean-concrete bed under the beam [m³]: as long as the beam and its two projections, as wide
// as the widest flange and its two projections, as thick as one projection.
double VolumeMagroneRov(const RisultatiTraveRov& r);
// The concrete of the spans and cantilevers [m³].
double VolumeCalcestruzzoRov(const RisultatiTraveRov& r);

// The six tables, for the writers and the tests. Each appends at the box's caret and raises the
// table counter before each caption. Errors (a bar table out of its bounds …) pass to the caller.
class TabelleTraveRov {
public:
    TabelleTraveRov(platform::RichTextBox& box, const ContestoRelazioneRov& c);
    int NumTabella = 0;
    double FattoreUniMis = 1;  // 10 in "SI": the printed forces are daN (kN) of the stored kg (t)
    FontRelazione Font;

    void TabellaGeometria_TA();
    void TabellaGeometria_SL();
    // tipo 1 characteristic, 2 design values.
    void TabellaScaricoPilastri(int tipo);
    void TabellaSollecitazioni();
    void ProspettoArmature();
    void ComputoMateriali();

    // Every table written, in order, for the tests.
    struct Scritta {
        std::string Didascalia;
        TableCells Celle{1, 1};
        int Colonne = 0, Righe = 0;
    };
    std::vector<Scritta> Scritte;

private:
    void Geometria(bool sl);
    void Didascalia(const std::string& testo);
    void Scrivi(const TableCells& T, int R, int C, const std::string& larghezze);
    platform::RichTextBox& box_;
    const ContestoRelazioneRov& c_;
    std::string didascalia_;
};

}  // namespace dunor
