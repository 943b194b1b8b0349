#pragma once
// The joint's configuration rules: which controls of the joint tab are enabled (and so white or
// grey), which options the rules select, the mirror boxes of a continuous beam, and the coupling
// of the passing options when both beams are continuous. All of it is a function of the record
// (the check boxes and the selected options) and of the "Disposizione" each extension was last
// given: the window applies the result to its controls.
//
// "Disposizione" codes, the same for the four extensions:
//   0 "Passante contatto pilastro"   1 "Passante contatto trave ort" / "… trave long" (no file line)
//   2 "A ridosso del pilastro"       3 "A ridosso trave ortogonale" / "… trave longitudinale"
//   4 "Prosecuzione esten. …"
#include <array>
#include <string>

#include "modules/steel_elements/analysis/elem_acc_dati.h"

namespace dunor {

enum EstensioneNodo : int { kEstSin, kEstDes, kEstAnt, kEstPost, kNumEstensioni };
enum CodiceDisposizione : int { kPasPil = 0, kPasAltra = 1, kRidosPil = 2, kRidosAltra = 3, kProsec = 4, kNumDisposizioni = 5 };

// DisposizioneSin, DisposizioneDes, DisposizioneAnt, DisposizionePost: the code each extension
// was last given by the user (or by a project line); the rules never change them.
using DisposizioniNodo = std::array<int, kNumEstensioni>;

// The code of the option selected for extension e (1 when none of its four lines is set).
int DisposizioneScelta(const DatiElemAcc& d, int e);
// Selects code c for extension e.
void SelezionaDisposizione(DatiElemAcc& d, int e, int c);
// The codes a project's lines leave: each extension's selected option.
DisposizioniNodo DisposizioniDaDati(const DatiElemAcc& d);

// The controls the rules enable or disable. Boxes and lists are grey while disabled.
enum ControlloNodo : int {
    cPilastro, cPilEstSup, cPilEstInf, cPilOrienH, cPilOrienI, cPilTratto,
    cLongSpez, cLongContSup, cLongContInf, cTraveSn, cTraveDs,
    cOrtoSpez, cOrtoContSup, cOrtoContInf, cTraveAnt, cTravePost,
    // Per extension (kEstSin … kEstPost), in this order: the profile list, the angle box, the
    // distance box and the five "Disposizione" options by code.
    cPrimoEstensione,
    cFraDes = cPrimoEstensione + 8 * kNumEstensioni, cFraPost,
    kNumControlliNodo
};
enum ParteEstensione : int { pProfilo = 0, pAngolo = 1, pDistanza = 2, pDisposizione = 3 };
constexpr int ControlloEstensione(int e, int parte, int codice = 0) {
    return cPrimoEstensione + 8 * e + parte + (parte == pDisposizione ? codice : 0);
}
// Whether the control is a box or a list (shown grey while disabled).
bool CasellaGrigia(int controllo);

struct StatoControlliNodo {
    std::array<bool, kNumControlliNodo> Abilitato{};
    bool Bullonatura = false;  // the tab "Bullonatura"
    // The mirror boxes of a continuous beam: shown, with the left (front) extension's profile,
    // angle and distance.
    bool SpecchioDes = false, SpecchioPost = false;
    std::string TxtcmbDes, TxtoldAngDes, TxtoldDistDes, TxtcmbPost, TxtoldAngPost, TxtoldDistPost;
    bool operator==(const StatoControlliNodo&) const = default;
};
// A control that can take the user's input: enabled, and its frame too.
bool ControlloUsabile(const StatoControlliNodo& s, int controllo);

// AbilitaFrame: the enabling rules applied to the record until they change it no more (the
// options and check boxes they set run the rules again, as their clicks do). The record keeps
// what the rules select.
StatoControlliNodo AbilitaFrame(DatiElemAcc& d, const DisposizioniNodo& disp);

// A user's click on a check box of the tab (it toggles), then the rules.
void CliccaCasellaNodo(DatiElemAcc& d, const DisposizioniNodo& disp, int casella);
// A user's click on an option of the tab (kOpz…, or for a fifth option kOpzQuinta + extension):
// a "Disposizione" option first takes its code into `disp`; the option is selected, then the
// rules and, for the passing and the "Continua" options with both beams checked, the coupling.
inline constexpr int kOpzQuinta = 100;
void CliccaOpzioneNodo(DatiElemAcc& d, DisposizioniNodo& disp, int opzione);
// The option of extension e with code c (kOpzQuinta + e for code 1).
int OpzioneDisposizione(int e, int c);

// The key an angle box takes: "." and "," become ","; every other key passes.
int TastoAngoloNodo(int tasto);
// Enter in an angle box on tab 0: from slot `campo` (CampoCorrente, 0 … 10) the next slot, from
// 10 back to 1, holding a usable angle box (slot 4 the left, 6 the right, 8 the front, 10 the rear
// one); `campo` itself when none is usable. The angle box of a slot (-1 for an empty slot).
int ProssimoCampoNodo(const StatoControlliNodo& s, int campo);
int EstensioneDelCampo(int campo);

}  // namespace dunor
