#pragma once
// What the lateral cantilever's two calculation reports share: the context they read (the
// input, the re-check's results, the bill), the writer with the frame's steps (box, header,
// title, static scheme, plan picture, chapter 3, verdict, signature, save), the per-metre rule
// of a solid cantilever and the driver that turns a failed step into a report not created.
#include <functional>
#include <optional>
#include <string>

#include "common/report/cornice_relazione.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_dati.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_risultati.h"
#include "modules/lateral_cantilever/report/sbalzo_lat_computo.h"
#include "platform/ui/rich_text_box.h"

namespace dunor {

struct ContestoRelazioneSbalzoLat : CorniceRelazione {
    const DatiSbalzoLat* Dati = nullptr;            // the input of the run
    const RisultatiSbalzoLat* Risultati = nullptr;  // the re-check's results on the present bars
    const ComputoSbalzoLat* Computo = nullptr;      // the bill of those bars
};

// A solid cantilever is printed per metre of width, a lightened one per joist: the joist value
// `v` times k = 100 / i. Nothing (the report prints "—") when i is not positive, rather than a
// division by it.
std::optional<double> PerMetroSbalzoLat(double v, double interasse);
// The factor of the printed values: 1 for a lightened cantilever, 100 / i for a solid one;
// nothing when a solid one has no positive spacing.
std::optional<double> FattoreStampaSbalzoLat(bool alleggerito, double interasse);
// The pitch of the main bars of a solid strip, i / n; nothing without bars or spacing.
std::optional<double> PassoFerriSbalzoLat(double interasse, int n);

// The dash a value prints as when it cannot be computed.
inline constexpr const char* kNonCalcolabileSbalzoLat = "\xE2\x80\x94";

namespace relazione {

class ScrittoreSbalzoLat : public ScrittoreRelazione {
public:
    ScrittoreSbalzoLat(platform::RichTextBox& box, const ContestoRelazioneSbalzoLat& c);

    const ContestoRelazioneSbalzoLat& c;
    const DatiSbalzoLat& d;
    const RisultatiSbalzoLat& r;
    const MaterialiCalcolo& m;
    int NumTabella = 0;
    double PesoFerri = 0;
    // The base size of the text: 9.75 points by limit states, 10 by allowable stresses.
    double base = 9.75;

    bool si() const { return cornice.SistemaUniMis == "SI"; }
    // A tab stop of two values: `st` for "ST", ten units further left for "SI".
    int ts(int st) const { return si() ? st - 10 : st; }
    std::string Um2() const { return cornice.UMForza + "/m\xC2\xB2] "; }
    std::string Uml() const { return cornice.UMForza + "/m] "; }
    // The texts of the grade and the class: the lists' when the window gave them, else the run's.
    std::string TipoAcciaio() const;
    std::string ClasseCls() const;

    // A data line: the tab stop, the text, one break (or `dopo`).
    void riga(int tab_stop, const std::string& s, int dopo = 1);
    // The bold heading of a block on its own line.
    void titoletto(const std::string& s, int dopo = 1);
    void corsivo_riga(const std::string& s);
    void capitolo(const std::string& s);
    // A line with a subscript: prima, the subscript, ")", a tab and the rest, one break.
    void riga_pedice(int tab_stop, const std::string& prima, const char* ped, const std::string& resto, int dopo = 1);
    // A checked line: marked and counted when it fails, only that line.
    void controllo(bool fallisce, const std::function<void()>& corpo);
    // A value of the solid cantilever per metre (or a lightened one's per joist) in `formato`.
    std::string stampa(std::optional<double> v, const char* formato) const;

    // The box, the header, the rule and "RELAZIONE DI CALCOLO"; the module's title.
    void apertura();
    void schema_statico(int dopo_titolo);
    void pianta();
    // Chapter 1's geometry lines.
    void geometria(bool con_coeff_omog);
    // Chapter 3, the bill and the steel per metre.
    void computo();
    // The counterweight joists' sizes, forces (the joist's own moment Mw and its shear 3 Fn next
    // to the edge beam), bars and stirrups.
    void contrappeso_forze();
    // The cantilever's lines per joist or per metre, then the distribution bars.
    void sbalzo_forze(int tab_diametri, bool ta);

protected:
    FontRelazione& font() override { return font_; }

private:
    FontRelazione font_;
};

// Runs `corpo` on a fresh writer and closes the report: signature, save and messages. A report
// without a good re-check, a step that fails or a save that fails leaves no report file (an
// older one removed) and says "La relazione non è stata creata: <motivo>."; a missing picture is
// named after the save.
EsitoRelazione ScriviRelazioneSbalzoLat(platform::RichTextBox& box, const ContestoRelazioneSbalzoLat& c,
                                        const std::function<void(ScrittoreSbalzoLat&)>& corpo);

}  // namespace relazione

// The report of the run's method: limit states for MetodoCalcolo 1, else allowable stresses.
EsitoRelazione CreaFileRTFSbalzoLat(platform::RichTextBox& box, const ContestoRelazioneSbalzoLat& c);

}  // namespace dunor
