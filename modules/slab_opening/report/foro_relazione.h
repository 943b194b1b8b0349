#pragma once
// The calculation report of the slab opening: the limit-state and the allowable-stress writers
// on the common report frame (common/report/cornice_relazione.h), with the rim-beam chapter
// (foro_travi.h), the stiffness chapter (foro_rigidezze.h) and the bar tables (foro_tabelle.h).
//
// The writers run after the re-check of the rim beams with the bars or profiles as placed and
// after the construction sheet's pass: the run's results (RisultatiForo, with the stiffness record
// Rigidezze), the input the run took, the bar and stirrup tables as the editor left them, the
// pictures of the views in "\Img" (plan "_Pianta.bmp", strip "_CdC.bmp" and "_MT.bmp", the four
// rim beams "_AB.bmp", "_DC.bmp", "_DA.bmp", "_CB.bmp"; a missing one is named after the save)
// and the sheet's steel weight. Units, headings and paths come in the context: the writers read
// no program-wide record.
#include <functional>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/materials/stato_materiali.h"
#include "common/report/cornice_relazione.h"
#include "modules/slab_opening/analysis/foro_dati.h"
#include "modules/slab_opening/analysis/foro_risultati.h"
#include "platform/ui/rich_text_box.h"

namespace dunor {

struct ContestoRelazioneForo : CorniceRelazione {
    const DatiForo* Dati = nullptr;            // the input of the run (its method, switches, boxes)
    const RisultatiForo* Risultati = nullptr;  // the re-checked run, with its stiffness record
    const StatoArmature* Armature = nullptr;   // Ferri and Staffe of the concrete rim beams
    MaterialiCalcolo MaterialiProgetto;        // the run's materials: classes, design values, limits
    // The construction sheet's steel weight [kg]: what a report of steel rim beams prints (the
    // concrete report prints the total of its own bar tables).
    double PesoTotaleFerri = 0;
    std::string TestoAcciaio;                  // the reinforcing steel grade as its list shows it
    std::string TestoClasseFe;                 // the profile steel class as its list shows it
};

// The writer of one report: the common frame's lines with the base of the data columns
// (TabRelazione: 500 by limit states, 550 by allowable stresses), the table counter and the
// fonts of the report's tables. The chapter writers append at the box's end through it.
class ScrittoreForo : public relazione::ScrittoreRelazione {
public:
    ScrittoreForo(platform::RichTextBox& box, const ContestoRelazioneForo& c, const char* tag);
    const ContestoRelazioneForo& c;
    const DatiForo& d;
    const RisultatiForo& r;
    const MaterialiCalcolo& m;
    int TabRelazione = 500;
    int NumTabella = 0;
    FontRelazione Font;

    bool si() const { return cornice.SistemaUniMis == "SI"; }
    // The first tab stop at TabRelazione + offset.
    void tab_rel(int offset) { tab(TabRelazione + offset); }
    // A data line: the stop, the label, a tab, the unit and the value, and `acapi` breaks.
    void riga(int offset, const std::string& etichetta, const std::string& unita, const std::string& valore,
              int acapi = 1);
    // Text, a subscript, text.
    void con_pedice(const std::string& prima, const std::string& pedice_, const std::string& dopo = "");
    // One checked line: counted and marked when it fails, the text after it in the running format.
    void controllo(bool fallisce, const std::function<void()>& corpo);

protected:
    FontRelazione& font() override { return Font; }
};

// Writes the whole report into the box and saves it as "\Doc\<FileRelazione>" of the working
// folder, by the run's method: limit states (MetodoCalcolo 1) or allowable stresses. A missing
// picture leaves its place empty and is named in a message; a report that cannot be written or
// saved is left unsaved (FileRelazione empty) and says so; a failed check is counted and said
// once. The window shows the outcome with MostraEsitoRelazione. The caller places the box and
// its rulers first (report_layout): the lines wrap at the box's width; Righello is its PicLef.
EsitoRelazione CreaRelazioneForo(platform::RichTextBox& box, const ContestoRelazioneForo& c);
EsitoRelazione CreaFileRTF_SL(platform::RichTextBox& box, const ContestoRelazioneForo& c);
EsitoRelazione CreaFileRTF_TA(platform::RichTextBox& box, const ContestoRelazioneForo& c);

}  // namespace dunor
