#pragma once
// The wall's allowable-stress calculation report: its writer (the wall's writer with the force
// divisor and format of the unit system, the report's value lines, headings and captions), the
// header, title, introduction and picture, and the chapters of project data, actions and
// stability checks, and section checks. The bill of materials ends it and saves it.
#include <string>

#include "modules/retaining_wall/report/relazione_sl.h"

namespace dunor {

// One line of values: the label (its pieces: "_{ck}" a subscript, "~s" the Greek letter of the
// symbol font's "s"), a tab, the unit text ("[cm] "), the value; then, for a check, the relation
// and the limit. A failed check is counted and its line is bold light red; the next line is
// black in its own weight again.
struct RigaValoreMuro {
    std::string Etichetta;
    // The tab stop of the value [cm] in the "ST" and the "SI" unit system; 0 keeps the one set.
    double TabST = 0, TabSI = 0;
    std::string UnitaMisura;
    std::string Valore;
    bool Verifica = false;
    bool Fallisce = false;
    // The relation written after the value when the check passes and when it fails (empty: none),
    // then the limit (a label too).
    std::string SegnoOk, SegnoKo, Limite;
    int ACapo = 1;
};

class ScrittoreRelazioneMuroTA : public ScrittoreRelazioneMuro {
public:
    ScrittoreRelazioneMuroTA(platform::RichTextBox& box, const ContestoRelazioneMuro& c);

    // The slope check's results (c.Stabilita).
    const RisultatiPendio* Stabilita;
    bool SI;
    // The force divisor F (1, or 100 with "SI": daN to kN) and the force format.
    double DivisoreForze;
    const char* FormatoForza;
    // The unit openings, trimmed: "[kg" or "[daN" of the stresses, "[kg" or "[kN" of the forces.
    std::string UMForza, UMForzaMuro;

    // A force or moment of the analysis divided by F in the force format.
    std::string forza(double v) const;
    std::string u_forza() const { return UMForzaMuro + "] "; }
    std::string u_momento() const { return UMForzaMuro + "\xC2\xB7m] "; }
    std::string u_tensione() const { return UMForza + "/cm\xC2\xB2] "; }
    std::string u_peso() const { return UMForza + "/m\xC2\xB3] "; }

    // One tab stop at `st` cm ("ST") or `si` cm ("SI").
    void tab_cm(double st, double si);
    void etichetta(const std::string& pezzi);
    // A Greek letter at `pt` points (0: the current size).
    void simbolo_dim(const std::string& lettera, double pt);
    void riga(const RigaValoreMuro& r);
    // A chapter heading: Arial 11 underlined and bold, two line breaks.
    void titolo_capitolo(const std::string& titolo);
    // The next table's caption "Tab. n - …" (the pieces as a label), Verdana italic, centred.
    void titolo_tabella(const std::string& pezzi);
};

// The chain's rest after chapter 3, which ends and saves the report; without one it is the bill
// of materials (ComputoMateriali, on c.Ferri).
using SeguitoRelazioneMuroTA = std::function<EsitoRelazione(ScrittoreRelazioneMuro&)>;

// Writes the whole allowable-stress report into the box and saves it. A failure anywhere leaves
// it unsaved, removes the earlier report file and says "Relazione non completata: " and the
// cause; a missing picture is named in the closing messages and the report goes on without it.
EsitoRelazione CreaFileRTF_TA(platform::RichTextBox& box, const ContestoRelazioneMuro& c,
                              const SeguitoRelazioneMuroTA& seguito = {});

// The introduction up to the wall's picture (header, title, kind, code, scheme, signs, symbols).
void IntroduzioneTA(ScrittoreRelazioneMuroTA& w);
// "1.  DATI DI PROGETTO".
void CapitoloDatiTA(ScrittoreRelazioneMuroTA& w);
// "2.  SOLLECITAZIONI", with the global-stability block.
void CapitoloSollecitazioniTA(ScrittoreRelazioneMuroTA& w);
// Chapter 3, the section checks.
void CapitoloVerificheTA(ScrittoreRelazioneMuroTA& w);

// The table cell rule: a − ((b + n) mod c) blanks before a value of n characters.
int SpaziCella(int a, int b, int c, const std::string& valore);
// "0" for a whole number, else the format given.
std::string InteroOppure(double v, const char* formato);
// A number as plain text: no trailing zeros, the user's separator.
std::string NumeroSemplice(double v);
// The stem's computation section of the block at 2/3·H (terzi 2) or 1/3·H (terzi 1) of N.
int SezioneParamentoTA(int N, int terzi);
// The gravity section's safety factor against crushing, 0.7·σc,amm / σmax; "---" where the
// section carries no compression (nothing to crush).
std::string CoeffSchiacciamentoTA(double SigmaCAmm, double TensioneMax);

}  // namespace dunor
