#pragma once
// The working state of the section report writer, shared by its chapters.
#include <optional>
#include <string>
#include <vector>

#include "modules/sections/report/relazione_sezione.h"
#include "runtime/format.h"

namespace dunor::relazione_sezione {

inline std::string F(double v, const char* pattern) { return rt::format_number(v, pattern); }
// The text without the blanks around it.
inline std::string trim(std::string s) {
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Which writer runs: the frame and the chapters before the checks differ a little between them.
enum class Variante { SL, TA, Legno };

class Scrittore {
public:
    Scrittore(platform::RichTextBox& box, const DatiRelazioneSezione& d) : box(box), d(d) {}

    void testo(const std::string& s);
    void acapo(int k = 1);
    void tab(double pixel);  // tab stop 0 of the paragraph, in pixels of 15 twips
    void tab_n(int i, double pixel);
    void grassetto(bool v);
    void sottolineato(bool v);
    void corsivo(bool v);
    void dimensione(double pt);
    void centrato();
    void sinistra();
    void pedice(const std::string& s);
    void apice(const std::string& s);
    void pedice_simbolo(const std::string& s);  // a subscript in the mathematical font
    void simbolo(const std::string& s);
    // A failed value: counted, bold light red to the end of the line.
    void fallita();
    // An action against its limit: the ratio kept (the largest of the report is the governing
    // one), failed as above when the action exceeds the limit. A limit that is not a positive
    // number gives an unbounded ratio. True when failed.
    bool confronto(double azione, double limite);
    // A check without a limit to divide by: failed, its ratio unbounded.
    void senza_limite();
    // The line break that ends a line: the next line starts in the base format.
    void fine_riga();
    // label, symbol, subscript, ")", TAB, unit, value, line break.
    void riga(const std::string& etichetta, const std::string& simb, const std::string& ped,
              const std::string& unita, const std::string& valore);
    // A text value right-aligned at the value column.
    void riga_testo(const std::string& etichetta, const std::string& valore);
    // The timber check line: the formula, its value "0.00", "≤ 1" and "Verificato!", or, when the
    // value exceeds 1, counted, bold light red with " > 1" and "Non verificato!"; then two line
    // breaks. Without a value (a ratio over a zero resistance) "n.d." as a failed line.
    void verifica_legno(const std::string& formula_testo, std::optional<double> valore);
    // "[cm" superscript e "] "
    void unita_potenza(const char* e);
    void immagine(const std::string& nome);

    std::string Ucm2() const { return d.UMForza + "/cm\xC2\xB2] "; }
    std::string Um() const { return d.UMForza + "\xC2\xB7m] "; }
    std::string U() const { return d.UMForza + "] "; }

    platform::RichTextBox& box;
    const DatiRelazioneSezione& d;
    // The Greek letters of these writers are written in the symbol font of the report tables.
    FontRelazione font{"Symbol", d.Font.Simboli, d.Font.Simboli2};
    Variante variante = Variante::SL;
    double TabBase = 480;
    int NumNonVerificate = 0;
    double RapportoMassimo = 0;  // of the checks written through confronto
    std::vector<std::string> mancanti;
    std::vector<std::string> messaggi;  // warnings for the window, in the order met
};

// A whole failed line (counted, bold light red): a check that could not be made is reported as
// not satisfied, never left out.
void ScriviRigaNonVerificata(Scrittore& w, const std::string& testo);
// The stability line of a member whose buckling lengths were not given (under its heading).
inline constexpr const char* kMsgLunghezzeMancanti =
    "Non eseguite: lunghezze libere d'inflessione non assegnate.";
// The value printed where a check would divide by a zero or missing resistance, limit or
// strength: the line is failed and the report goes on.
inline constexpr const char* kNonDisponibile = "n.d.";
// True when v can divide: finite and not 0.
bool Divisore(double v);

// A formula written from a small markup: "[..]" a subscript, "{..}" a superscript, "~c" the
// letter c in the mathematical font (γ from "g", χ from "c", Χ from "C", λ from "l", Δ from "D").
void ScriviFormula(Scrittore& w, const std::string& formula);
// Bold light red without counting: the second line of a failed condition counted once.
void MarcaNonVerificata(Scrittore& w);

// "Sezione parzializzata", "Sezione tutta compressa", "Sezione tutta tesa" or empty.
std::string StatoSezione(const DatiRelazioneSezione& d);

// The writer's frame around its chapters: set-up, chapters, saving through a temporary file,
// and what happened. Shared by the writers of both methods.
EsitoRelazioneSezione ScriviRelazione(platform::RichTextBox& box, const DatiRelazioneSezione& d, Variante v,
                                      void (*capitoli)(Scrittore&));

void Cornice_Inizio(Scrittore& w);
void Capitolo_Geometria(Scrittore& w);
void Paragrafo_Materiali(Scrittore& w);
void Capitolo_Sollecitazioni(Scrittore& w);
// "VERIFICHE", bold and underlined, with the value column at 480.
void Intestazione_Verifiche(Scrittore& w);
void Capitolo_Verifiche(Scrittore& w);
void Capitolo_VerificheTA(Scrittore& w);
// The steel paragraphs of the limit-state checks chapter: classes and resistance, stability.
void Paragrafi_ResistenzaAcciaio(Scrittore& w);
void Paragrafi_StabilitaAcciaio(Scrittore& w);
// Colour black, bold off, one blank: the first step of the closing, after the checks.
void Cornice_FineVerifiche(Scrittore& w);
void Cornice_Firma(Scrittore& w);
// The timber chapters: strength, stability, then deflection, fire and the closing.
void Capitolo_ResistenzaLegno(Scrittore& w);
void Capitolo_StabilitaLegno(Scrittore& w);
void CreaRTF_DeformabilitaIncendio(Scrittore& w);
// The six timber strengths (bending, tension and compression along and across the grain,
// shear), each with its subscript and formatted value.
void RigheResistenzeLegno(Scrittore& w, const char* const pedici[6], const std::string valori[6]);
void Capitolo_IncendioLegno(Scrittore& w);
// a / b, or nothing when b is not positive (a ratio over a zero resistance or limit).
std::optional<double> Rapporto(double a, double b);

}  // namespace dunor::relazione_sezione
