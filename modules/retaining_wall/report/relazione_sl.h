#pragma once
// The wall's limit-state calculation report: its writer (the common report lines plus the wall's
// chapter headings, table captions and counters, which every later writer of the chain goes on
// with), the header, the title and the general chapter, and the one failure path of the chain.
#include <functional>
#include <initializer_list>
#include <string>

#include "common/report/cornice_relazione.h"
#include "common/report/tabella_rtf.h"
#include "modules/retaining_wall/analysis/muro_dati.h"
#include "modules/retaining_wall/analysis/muro_risultati.h"
#include "platform/ui/rich_text_box.h"

namespace dunor {

// What the wall's report reads: the program's frame, the wall's data and the run's results.
struct ContestoRelazioneMuro : CorniceRelazione {
    const DatiMuro* Dati = nullptr;
    const RisultatiMuro* Risultati = nullptr;
};

class ScrittoreRelazioneMuro : public relazione::ScrittoreRelazione {
public:
    ScrittoreRelazioneMuro(platform::RichTextBox& box, const ContestoRelazioneMuro& c);

    const ContestoRelazioneMuro& c;
    const DatiMuro& d;
    const RisultatiMuro& r;
    // The counters of the report, reset at its start and carried through the chain.
    int NumCapitolo = 0;
    int NumTabella = 0;
    int NumVerificheNonSoddisfatte() const { return fallimenti; }
    // The site's municipality ("________________" when none was given) and class of use.
    std::string NomeComune;
    std::string ClasseUso;

    // The next chapter's heading: one tab stop at 0.5 cm, Verdana bold 14, "⇥n.  title".
    void capitolo(const std::string& titolo);
    // The next numbered table's caption "Tab. n<testo>", centred in italics, and the thin
    // spacer line under it.
    void didascalia(const std::string& testo);
    // Tab stops at these positions [cm].
    void tabs_cm(std::initializer_list<double> cm);
    // A table of cell texts at the caret, on the report's fonts.
    void tabella(const TableCells& t, const std::string& larghezze);
    // The picture "<NomeFileBase><suffisso>" of "\Img"; when it is missing a line names it in
    // its place (and the closing message lists it).
    void immagine_o_segnaposto(const std::string& suffisso);

protected:
    FontRelazione& font() override { return font_; }

private:
    FontRelazione font_;
};

// The rest of the chain after the chapters written here; it ends the report and returns its
// outcome (the last writer saves).
using SeguitoRelazioneMuro = std::function<EsitoRelazione(ScrittoreRelazioneMuro&)>;

// Writes the wall's limit-state report into the box: header, title, the general chapter, then
// the rest of the chain. Without a rest the report is closed and saved here. A failure anywhere
// leaves the report unsaved, removes the earlier report file (it no longer stands for the wall)
// and says "Relazione non completata: " and the cause.
EsitoRelazione CreaFileRTF_SL(platform::RichTextBox& box, const ContestoRelazioneMuro& c,
                              const SeguitoRelazioneMuro& seguito = {});

// Chapter 2, the project data: the wall's picture, its geometry and loads, the ground profile,
// the soil layers and their lower profiles.
void CapitoloDatiProgetto(ScrittoreRelazioneMuro& w);

// The method chapter's first half: the thrust, the design approaches, the building code's tables
// 6.2.II, 6.5.I, 7.11.III and 6.2.I under their own numbers, the ultimate and seismic
// combinations and the table of combination coefficients under the report's next number.
void CapitoloMetodoCoefficienti(ScrittoreRelazioneMuro& w);
TableCells Tabella_6_2_II();
TableCells TabellaGammaR(bool sismica);  // 6.5.I (R3) or 7.11.III (SLV)
TableCells Tabella_6_2_I();
TableCells TabellaCoefficientiPsi();

// The general chapter's two sentences (kind and place, height), as written.
std::string FraseGeneralita(const std::string& TipoMuro, const std::string& NomeComune);
std::string FraseAltezza(double AltezzaMuro);

}  // namespace dunor
