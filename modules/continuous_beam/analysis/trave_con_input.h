#pragma once
// The rules of the input as plain functions: how a box or a cell text becomes a number, the
// automatic allowable stresses, the self weight of a section and the limits of a typed distance
// or extent.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "modules/continuous_beam/analysis/trave_con_dati.h"

namespace dunor {

// A box text as a value: "", "," and "-" are 0; a number in the user's notation; otherwise its
// leading number.
double ValoreCasella(std::string_view testo);
// The values of boxes 1 … 13 from their texts (box 0, which sizes the arrays, is the window's).
void AcquisisciParametri(DatiTrave& d);

// A grid cell: numbers are written with the comma as decimal mark (either mark is read).
std::string TestoCella(double v);
// The whole text of a cell as a number, none when it is not one.
std::optional<double> NumeroCella(std::string_view testo);
// The leading number of a cell, 0 when it begins with none.
double ValoreCella(std::string_view testo);

// The allowable stresses from Rck, truncated to two decimals: SigmaCAmm, TauC0, TauC1,
// TauTorsione.
std::array<double, 4> TensioniAmmissibili(double Rck);

// The self weight of a T section (web b, flange B by a, total depth h, in cm) with the unit
// weight in kg/m³, truncated to one decimal [kg/m].
double PesoProprioSezione(double b, double B, double a, double h, double peso_specifico);

// The number of spans a box 0 text gives: its value rounded (halves to even); none when that is
// outside 1 … kMaxCampate (an empty box, 0), which the box refuses.
std::optional<int> CampateDaTesto(std::string_view testo);

// What a value cell of the grids takes: the field's name in the refusal, whether a negative value
// is one, and the largest value where the program has a bound (the lengths pass through integer
// fields of the checks and the drawings).
struct LimiteCella {
    std::string campo;
    bool negativi = false;
    std::optional<double> massimo;
    std::string unita = "cm";  // of the bounds in the message
};
inline constexpr double kMaxLunghezzaCella = 32767;  // cm
// The limits of column c of grid page p; none for the support names, the counts (which have
// their own rule), the codes and the flags.
std::optional<LimiteCella> LimiteDiCella(int p, int c);
// The message that refuses v in such a cell ("Luce: valore non ammesso (da 0 a 32767 cm)."),
// none when v is taken.
std::optional<std::string> CellaNonAmmessa(const LimiteCella& l, double v);
// Its reason alone, without the field ("valore non ammesso (da 0 a 32767 cm).").
std::optional<std::string> MotivoCellaNonAmmessa(const LimiteCella& l, double v);

// The distance of a load typed on a span of length `luce`: none (the cell is emptied) when it is
// negative, else at most the length.
std::optional<double> LimitaDistanza(double v, double luce);
// The extent of a distributed load after its distance: at most what is left of the span.
std::optional<double> LimitaAmpiezza(double v, double luce, double distanza);

// The steel list entry for Fyk (-1 for none) and the concrete class entry for Rck.
int VoceAcciaio(double Fyk);
int VoceCalcestruzzo(double Rck);

// Whether a typed count of loads (or spans) is out of bounds.
bool ConteggioFuoriLimite(double v);

}  // namespace dunor
