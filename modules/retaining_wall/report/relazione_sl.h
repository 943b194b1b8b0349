#pragma once
// The wall's limit-state calculation report: its writer (the common report lines plus the wall's
// chapter headings, table captions and counters, which every later writer of the chain goes on
// with), the header, the title and the general chapter, and the one failure path of the chain.
#include <functional>
#include <initializer_list>
#include <string>

#include "common/materials/stato_materiali.h"
#include "common/report/cornice_relazione.h"
#include "common/report/tabella_rtf.h"
#include "modules/retaining_wall/analysis/muro_dati.h"
#include "modules/retaining_wall/analysis/muro_risultati.h"
#include "modules/retaining_wall/analysis/pendio_risultati.h"
#include "platform/ui/rich_text_box.h"

namespace dunor {

struct FerriTabelleMuro;

// What the wall's report reads: the program's frame, the wall's data, the run's results and the
// materials they were computed with.
struct RisultatiPendio;
struct VerdettiRipartitori;
struct FessureMuro;

struct ContestoRelazioneMuro : CorniceRelazione {
    const DatiMuro* Dati = nullptr;
    const RisultatiMuro* Risultati = nullptr;
    // The slope check's results (the stability chapter) and the re-check's distribution-bar
    // verdicts (the section tables of a wall with bars). In the limit-state report a chapter that
    // needs one that is not given stops the report; the allowable-stress report leaves out the
    // stability block of a check not given or of a condition it did not compute.
    const RisultatiPendio* Pendio = nullptr;
    const VerdettiRipartitori* Ripartitori = nullptr;
    // The re-check's crack table (a wall with bars: its limit-state report stops without it).
    const FessureMuro* Fessure = nullptr;
    MaterialiCalcolo MaterialiProgetto;
    // The program folder ending in "\", where the constitutive-law pictures stand.
    std::string PercorsoProgramma;
    // What the bar schedule of the bill of materials lists (none: no bars).
    const FerriTabelleMuro* Ferri = nullptr;
};

// The resolution the shipped pictures of the program folder are drawn at (the tables and laws of
// scripts/make_law_diagrams.py and make_crack_tables.py: laid out in screen pixels, drawn twice as
// fine): printed at their layout's size, with all of their dots.
inline constexpr int kPuntiPolliceImmaginiProgramma = 192;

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
    std::string Luogo;  // "nel comune di …" as chapter 1 names the site
    std::string ClasseUso;

    // The next chapter's heading: one tab stop at 0.5 cm, Verdana bold 14, "⇥n.  title".
    void capitolo(const std::string& titolo);
    // The next numbered table's caption "Tab. n<testo>", centred in italics, and the thin
    // spacer line under it.
    void didascalia(const std::string& testo);
    // Tab stops at these positions [cm].
    void tabs_cm(std::initializer_list<double> cm);
    // A Greek letter of the symbol font at `pt` points (the running size after it).
    using ScrittoreRelazione::simbolo;
    void simbolo(const std::string& s, double pt);
    // A table of cell texts at the caret, on the report's fonts.
    void tabella(const TableCells& t, const std::string& larghezze, const char* allineamento = "L");
    // The picture "<NomeFileBase><suffisso>" of "\Img"; when it is missing a line names it in
    // its place (and the closing message lists it).
    void immagine_o_segnaposto(const std::string& suffisso);
    // The same for the picture `nome` shipped in the program folder, printed at
    // kPuntiPolliceImmaginiProgramma (a GIF states no resolution of its own).
    void immagine_programma(const std::string& nome);

protected:
    FontRelazione& font() override { return font_; }

private:
    FontRelazione font_;
};

// The rest of the chain after the chapters written here; it ends the report and returns its
// outcome (the last writer saves).
using SeguitoRelazioneMuro = std::function<EsitoRelazione(ScrittoreRelazioneMuro&)>;

// Writes the wall's limit-state report into the box: header, title, the chapters of
// CapitoliRelazioneSL, then `seguito` (the tests' own end) or ChiusuraRelazioneSL. A failure
// anywhere leaves the report unsaved, removes the earlier report file (it no longer stands for
// the wall) and says "Relazione non completata: " and the cause.
EsitoRelazione CreaFileRTF_SL(platform::RichTextBox& box, const ContestoRelazioneMuro& c,
                              const SeguitoRelazioneMuro& seguito = {});

// Every chapter of the limit-state report after the title, in the report's order: the one place
// that lists them. `passo` is set to the step being written (the log's step number).
void CapitoliRelazioneSL(ScrittoreRelazioneMuro& w, int& passo);
// The limit-state report's end: the warning on failed checks, the signature and the save.
EsitoRelazione ChiusuraRelazioneSL(ScrittoreRelazioneMuro& w);
// Any wall report's end: signed and saved (beside, then renamed over the old file); one that
// cannot be saved leaves no earlier file as current and ends on "Relazione non completata: ".
EsitoRelazione ChiusuraRelazioneMuro(ScrittoreRelazioneMuro& w);

// Chapter 2, the project data: the wall's picture, its geometry and loads, the ground profile,
// the soil layers and their lower profiles.
void CapitoloDatiProgetto(ScrittoreRelazioneMuro& w);

// Chapters 3 and 4: the regulations, then the materials with their laws and pictures (no steel
// for a gravity wall, which has the plain concrete's strengths instead).
void CapitoloNormative(ScrittoreRelazioneMuro& w);
void CapitoloMateriali(ScrittoreRelazioneMuro& w);
// The steel law's figure: "(a)" bilinear with hardening, "(b)" elastic-perfectly plastic, else "".
std::string FiguraLegameAcciaio(const std::string& LegameAcciaio);

// Chapter 5, the seismic hazard: the site, the reduction and seismic coefficients, the soil
// category, the seismic action and the coefficients of each check.
void CapitoloSismica(ScrittoreRelazioneMuro& w);
// Its two tables: the seismic action of SLD and SLV, the coefficients of each check.
TableCells TabellaAzioneSismica(const DatiMuro& d);
// The reference period VR [years] of the site's slots as the report prints it ("---" without a
// use class or a nominal life).
std::string PeriodoRiferimentoSito(const ScambioSismico& v);
TableCells TabellaCoefficientiSismici(const DatiMuro& d);

// The method chapter's first half: the thrust, the design approaches, the building code's tables
// 6.2.II, 6.5.I, 7.11.III and 6.2.I under their own numbers, the ultimate and seismic
// combinations and the table of combination coefficients under the report's next number.
void CapitoloMetodoCoefficienti(ScrittoreRelazioneMuro& w);
TableCells Tabella_6_2_II();
TableCells TabellaGammaR(bool sismica);  // 6.5.I (R3) or 7.11.III (SLV)
TableCells Tabella_6_2_I();
TableCells TabellaCoefficientiPsi();
// Its second half: the service combinations and how each check is made (a basement wall has the
// restraint text for global stability and no overturning).
void CapitoloMetodoVerifiche(ScrittoreRelazioneMuro& w);

// The general chapter's two sentences (kind and place, height), as written.
std::string FraseGeneralita(const std::string& TipoMuro, const std::string& Luogo);
// An input as typed: in the line's format while that keeps every decimal the value has, else
// with all of them ("0" prints 56 as "56" and 55.5 as "55,5"; "0.0000" prints 31.5 as "31,5000").
std::string ValoreDigitato(double v, const char* formato);
// Where the wall stands as the reports say it after "ubicato ": "nel comune di Potenza", the
// island beside its municipality ("nel comune di Lipari (Isole: Lipari)"), an island taken
// alone ("nel territorio di Lipari (Isole)"), a blank line for the name when none was chosen.
std::string LuogoSitoMuro(const std::string& Comune, const std::string& Isola, const std::string& parola_comune);
std::string FraseAltezza(double AltezzaMuro);

}  // namespace dunor
