#pragma once
// The rules of the slab's input as plain functions: how a box or a grid cell text becomes a
// number, the number of spans a box gives, the automatic allowable stresses, the steel grades and
// concrete classes of the two lists, the keys a box and a cell editor take, and the box the Enter
// key moves to.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/util/numeri_input.h"

#include "modules/floor_slab/analysis/solaio_dati.h"

namespace dunor {

// A box text as a value: "", "," and "-" are 0; a number in the user's notation; otherwise its
// leading number, its decimals written with either separator.
double ValoreCasellaSolaio(std::string_view testo);
// The values of every box but 15 (the number of spans sizes the arrays: the window's rule, see
// CampateDaTestoSolaio) from the texts the record holds.
void AcquisisciParametri(DatiSolaio& d);

// A grid cell, typed or pasted: its number with either decimal separator ("32,5" and "32.5" are
// 32.5 wherever they are read), else its leading number, 0 for an empty or other text.
double ValoreCellaSolaio(std::string_view testo);
// The text a cell shows for a value: the plain number in the user's notation.
std::string TestoCellaSolaio(double v);

// The number of spans a box 15 text gives: its value rounded, halves to even ("2,5" is 2, "3,5"
// is 4); none when that is outside 1 … kMaxCampateSolaio, which the box refuses.
std::optional<int> CampateDaTestoSolaio(std::string_view testo);
// The message of that refusal.
std::string MessaggioCampateSolaio();

// The allowable stresses from Rck, truncated to two decimals: SigmaCAmm, TauC0, TauC1,
// TauTorsione (boxes 2, 4, 5, 6).
std::array<double, 4> TensioniAutomaticheSolaio(double Rck);

// The steel grades of Combo1 and the concrete classes of Combo2, in list order.
struct AcciaioSolaio {
    const char* voce;         // the list's item: "Fe B44k"
    const char* TipoAcciaio;  // the grade the calculations take: "FeB44k"
    double SigmaFeAmm;        // allowable steel stress written to box 3 [kg/cm²]
    double Fyk;               // [kg/cm²]
};
struct ClasseSolaio {
    const char* voce;  // "C25/30"
    double Rck;        // written to box 1 [kg/cm²]
};
extern const std::array<AcciaioSolaio, 5> kAcciaiSolaio;
extern const std::array<ClasseSolaio, 16> kClassiSolaio;
// The list entry of a grade by Fyk and of a class by Rck, -1 for none.
int VoceAcciaioSolaio(double Fyk);
int VoceClasseSolaio(double Rck);
// From this class on (C50/60) the main window warns that the materials must be tested first.
inline constexpr int kPrimaClasseSperimentale = 10;

// The box Enter moves to from box i: the next box of the same tab that the method shows, in
// index order, from the last back to the first. -1 for a box of no tab.
int ProssimaCasellaSolaio(int i, bool stati_limite);
// The tab of box i: 0 "Dati Elastici", 1 "Dati Geometrici".
int SchedaCasellaSolaio(int i);

// The key a grid's cell editor takes (0: refused): Backspace; "." and "," as ",", unless the text
// holds a comma outside the selection; digits, but no second leading zero; in the support-name
// column the letters too, lower case as capitals. The minus never passes (no cell of the slab
// takes a negative value).
int FiltraTastoCellaSolaio(int tasto, std::string_view testo, std::string_view selezione, int caret, bool colonna_nome);
// A pasted or typed text whose characters that key filter would all take (the name column takes
// any text): the rest is refused whole.
bool TestoCellaAmmesso(std::string_view testo, bool colonna_nome);

}  // namespace dunor
