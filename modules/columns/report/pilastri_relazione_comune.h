#pragma once
// What the columns' two reports share: their context (the run's tables, the data, the
// materials, the bars as they stand, the frame and the storeys' ties), the writer with the units
// of the report, the title, the static scheme with the sentence of the variable-load rule, the
// geometry lines of chapter 1, the picture of the construction drawing, chapter 3 with the bar
// tables and the take-off lines, and the trap that turns a step that fails into a report not
// written.
#include <cstddef>
#include <functional>
#include <string_view>
#include <string>
#include <vector>

#include "common/materials/stato_materiali.h"
#include "common/report/cornice_relazione.h"
#include "modules/columns/analysis/pilastri_dati.h"
#include "modules/columns/report/pilastri_tabelle_ferri.h"

namespace dunor {

struct ContestoRelazionePilastri : CorniceRelazione {
    const DatiPilastri* Dati = nullptr;          // the run's data (method, loads, materials typed)
    const StatoPilastrata* Stato = nullptr;      // the storeys' results as the report prints them
    const MaterialiCalcolo* Materiali = nullptr; // the design constants of the run
    const StatoArmature* Armature = nullptr;     // the bars and blocks as they stand
    const TelaioPilastri* Telaio = nullptr;      // which storey holds each group and block
    std::vector<LegatureLivelloPilastri> Legature;  // per storey 1 … t
    // The detailing rules the storeys break, as the re-check words them, listed in chapter 2.
    std::vector<std::string> Rilievi;
    // The picture of the construction drawing in "\Img" after the project's base name.
    std::string SuffissoTavola = ".bmp";
};

// The sentence of the variable-load rule 1 … 4 after "Asta compressa con carico centrato. ";
// empty for any other value.
std::string FraseCarichiVariabiliPilastri(int regola);

// The concrete of the stack [m³]: every storey B × A over its own height (QuotaPrimoPiano for
// storey 1).
double VolumeClsPilastri(const DatiPilastri& d, const StatoPilastrata& s);

// Where each storey's moments come from, two rows a storey from the bottom (the axis that bends
// the larger side "h", then the other "b"): N e_min, the offset moment (none about "b"), the
// first-order moment and which of the two gives it, λ / λlim, e2, N e2 and the design moment,
// as the run or the re-check computed them. `pedice_progetto` names the design moment ("Sd").
TabellaCelle CelleMomentiPilastri(const StatoPilastrata& s, const CorniceRelazione& c, const char* pedice_progetto);
// The least steel of each storey from the bottom: the force's rule (0.15 N / fyd by limit
// states, 0.008 of the area needed by allowable stresses), 0.003 Ac, the larger, the rule that
// gives it, and the steel the storey has.
TabellaCelle CelleArmaturaMinimaPilastri(const DatiPilastri& d, const StatoPilastrata& s, const MaterialiCalcolo& m);
// The name of the rule that gives storey i's least steel, "0,15·N/fyd" (the user's separator).
std::string RegolaArmaturaMinimaPilastri(bool stati_limite, bool dalla_forza);

// The cells of the reports' tables.
namespace celle_pilastri {
// Characters of a UTF-8 text.
int Caratteri(std::string_view s);
std::string SenzaSpazi(std::string s);
// A value cell "{\f1\fs18 v}k", red ("\cf6") when it fails.
std::string Valore(const std::string& testo, int spazi, bool rosso = false);
// An empty cell that is still written.
inline const std::string kVuota = "\r";
// Storey i's entry of one of the stack's tables, an empty one outside it.
template <class T>
T Voce(const std::vector<T>& v, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : T{};
}
}  // namespace celle_pilastri

// The failure message of a report that could not be written.
inline constexpr const char* kRelazioneNonCreataPilastri = "La relazione non \xC3\xA8 stata creata: ";

namespace relazione {

class ScrittorePilastri : public ScrittoreRelazione {
public:
    ScrittorePilastri(platform::RichTextBox& box, const ContestoRelazionePilastri& c);

    const ContestoRelazionePilastri& c;
    const DatiPilastri& d;
    const StatoPilastrata& s;
    const MaterialiCalcolo& m;
    int NumTabella = 0;
    // The tables written, by caption, for the readers of the report.
    struct Scritta {
        std::string Didascalia;
        TabellaCelle Celle;
    };
    std::vector<Scritta> Scritte;

    bool si() const { return cornice.SistemaUniMis == "SI"; }
    // " [t]" or "[kN]", " [t·m]" or "[kN·m]", and what turns kg (kg·m) into them.
    std::string UForza() const { return si() ? "[kN]" : " [t]"; }
    std::string UMomento() const { return si() ? "[kN\xC2\xB7m]" : " [t\xC2\xB7m]"; }
    double Divisore() const { return si() ? 100 : 1000; }
    std::string UTensione() const { return cornice.UMForza + "/cm\xC2\xB2] "; }
    int Piani() const { return s.NumPiani; }

    // A line: the tab stop (none when 0), the label, a tab, the unit and the value, a break.
    void riga(int tab_stop, const std::string& etichetta, const std::string& unita, const std::string& valore);
    // A label in pieces: before, the Greek letter (none when null), the subscript, after.
    void simbolica(const std::string& prima, const char* lettera, const char* pedice_, const std::string& dopo);
    // A numbered table: the caption centred and italic, the table, left-aligned after it.
    void tabella(const std::string& titolo, const TabellaCelle& t, const char* larghezze);

    void titolo();
    void schema();
    void geometria(bool dopo_omogeneizzazione);
    // Chapter 2's account of the storeys' moments and least steel: a heading, the rule in words
    // and the table of each.
    void momenti_e_minimi();
    // The detailing rules broken, a line each, under their heading; nothing without any.
    void rilievi();
    // The construction drawing's picture centred with its caption.
    void tavola();
    // Chapter 3: the bar tables and the take-off lines, the concrete line with its label.
    void computo(const std::function<void()>& etichetta_cls);

protected:
    FontRelazione& font() override { return font_; }

private:
    FontRelazione font_;
};

// The whole report: the context checked, the box cleared, `corpo` between the heading and the
// signature, the save. A step that fails leaves no report (the earlier file removed) and says
// "La relazione non è stata creata: <motivo>.".
EsitoRelazione ScriviRelazionePilastri(platform::RichTextBox& box, const ContestoRelazionePilastri& c,
                                       const std::function<void(ScrittorePilastri&)>& corpo);

}  // namespace relazione
}  // namespace dunor
