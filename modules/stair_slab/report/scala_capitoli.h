#pragma once
// The chapters both calculation reports of the inclined-slab stair share or that the limit-state
// report inserts: the geometry of the stretches, the load analysis layer by layer, the load
// combinations with their factors and the characteristic and design actions, the tables of moment
// and shear at evenly spaced sections of the simply supported and the fixed-end schemes.
//
// They write at the report box's caret on the common frame (common/report/cornice_relazione.h)
// from the run's records and the context alone: units, the user's number format (the runtime's
// decimal separator), the table counter; nothing is read from a window.
#include <optional>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/materials/stato_materiali.h"
#include "common/report/cornice_relazione.h"
#include "common/report/tabella_rtf.h"
#include "modules/stair_slab/analysis/scala_analisi.h"
#include "modules/stair_slab/analysis/scala_carichi.h"
#include "platform/ui/rich_text_box.h"

namespace dunor {

struct ContestoRelazioneScala : CorniceRelazione {
    // The run: its Calcolo.dati is the input as the run took it (a cantilever within half its beam
    // dropped), with the derived span, inertia and strip width.
    const RisultatiScala* Risultati = nullptr;
    // The automatic load analysis of the flight ("Ramp") and of the landings ("Pian") with the
    // finishes it was given.
    AnalisiCarichiScala CarichiRampa, CarichiPianerottolo;
    FinitureScala Finiture;
    // Sections per series of the stress tables (the module option NumSezCampata), ends included.
    int NumSezCampata = 11;
    // The base tab position of the report's lines [box units].
    int PosTabRelazione = 500;
    // The bar table as the editor left it (the bill's longitudinal bars), the steel's unit weight
    // [kg/cm³] and the width of the lightened slab's distribution rib (0: no rib), which the
    // formwork plan sets.
    const StatoArmature* Armature = nullptr;
    double PesoSpecAcciaio = 0.007845;
    double LarghezzaTravettoRipartizione = 0;

    // ---- the calculation reports ----
    // The design's materials (factors, strains, limits, the concrete's unit weight) and the steel
    // grade as the window's list shows it.
    MaterialiCalcolo MaterialiRun;
    std::string TestoAcciaio;
    // The checks the report prints: the re-check of the bars as placed; none, the design's own.
    const VerificheScala* Verifiche = nullptr;
    // The hollow blocks the formwork plan counts (it may have a fraction) and a block's length
    // along the joists [cm].
    double NumLaterizi = 0;
    double Lateriz = 25;
    // The steel the construction sheet totals [kg], which the bill's "Armatura" line and the two
    // ratios print; none: the sum of the bill's tables.
    std::optional<double> PesoTotaleFerri;
};

class CapitoliScala : public relazione::ScrittoreRelazione {
public:
    CapitoliScala(platform::RichTextBox& box, const ContestoRelazioneScala& c, const char* tag = "09-CFR ");

    // The report's table counter: raised before each caption.
    int NumTabella = 0;

    // "Geometria scala": one row a stretch that exists, its span, depth and inertia.
    void CreaRTF_Geometria();
    // "Analisi dei carichi (solaio …)": the layers of the flight and of the landings, G1 and G2.
    void Relaz_AnalisiCarichi();
    // "Combinazioni dei carichi", the partial and combination factors, the tables of the
    // distributed loads, the forces and the couples (limit states).
    void CreaRTF_Azioni();
    // The moment and shear tables: the design (or allowable-stress) one, and under limit states
    // the seismic one.
    void CreaRTF_Sollecitazioni();
    // The reinforcement schedule: the bar strings of the design by stretch and by support.
    void ProspettoArmature();
    // The bill of bars: the longitudinal bars of the table and their totals by diameter, the
    // distribution bars, edge bars and rib and their totals. Gives the steel the totals add up to
    // [kg].
    double CreaRTF_tabelle();

    // Every table written, in order, for the tests.
    struct Scritta {
        std::string Didascalia;
        TableCells Celle{1, 1};
        int Colonne = 0, Righe = 0;
    };
    std::vector<Scritta> Scritte;

protected:
    FontRelazione& font() override { return font_; }

    const ContestoRelazioneScala& c;
    const RisultatiScala& r;
    const DatiScala& d;

    // A table's caption, its number raised first, and the table itself.
    void didascalia(const std::string& titolo);
    void tabella(const TableCells& T, int R, int C, const std::string& larghezze);

    // The stretches the distributed-load tables list, left to right (a cantilever or a landing of
    // no length has no line); the cantilevers and the landings carry the landings' loads.
    struct TrattoCarichi {
        const char* nome;
        bool pianerottolo;
    };
    std::vector<TrattoCarichi> tratti_carichi() const;
    // The stretch of an action at abscissa x from the left support.
    std::string tratto_di(double x) const;

private:
    void riga_strato(const std::string& etichetta, const std::string& pedice, const std::string& geometria,
                     double peso_specifico, double valore);
    void strati(bool rampa);
    void sollecitazioni(bool sismica);
    FontRelazione font_;
    std::string didascalia_;
};

}  // namespace dunor
