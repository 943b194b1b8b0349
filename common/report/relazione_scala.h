#pragma once
// What the reports of both stairs share: the cell texts of their tables ("{\f1\fs17 Rampa}2": a
// group of font 1 at a size and the blanks before it) and the geometry table of the stretches with
// the section depth and the inertia.
#include <string>
#include <string_view>
#include <vector>

#include "common/report/tabella_rtf.h"

namespace dunor {

// A typed input as the reports print it: with `decimali` decimals, or with all of its own where it
// has more, up to three (55,5 in a whole-number column prints 55,5, never 56); a value of more
// decimals is none that was typed (a derived load) and takes `decimali`. The user's separator.
std::string DatoScala(double v, int decimali);
// The same with a blank before a value that is not negative, as the format " 0;-0" puts it.
std::string DatoScalaSegnato(double v, int decimali);

// "{\f1\fs<size> <text>}<spazi>".
std::string CellaScala(std::string_view testo, int spazi, int dimensione = 17);

// The blanks before a number of `lunghezza` characters in the geometry table:
// 18 − ((L + 6) mod 7): 18 for one character, 12 for seven, 18 again for eight.
int SpaziGeometriaScala(int lunghezza);

// One stretch of the stair as the geometry table lists it.
struct TrattoGeometriaScala {
    std::string Nome;  // "Sbalzo sx", "Pianerottolo sx", "Rampa", "Pianerottolo dx", "Sbalzo dx"
    double Luce = 0;   // [cm]
};

// The stretches that exist, in order: the cantilevers and landings only with a span above 0, the
// flight always.
std::vector<TrattoGeometriaScala> TrattiGeometriaScala(double LuceSbalzoSx, double LucePianerottoloSx, double LuceRampa,
                                                       double LucePianerottoloDx, double LuceSbalzoDx);

// The geometry table: 4 columns, the headings, the units, a blank band, one row a stretch with its
// span ("0"), the depth ("0.0") and the inertia in cm⁴ ("0", from m⁴). Widths "3320;2200;2200;2200".
TableCells TabellaGeometriaScala(const std::vector<TrattoGeometriaScala>& tratti, double AltezzaSolaio,
                                 double MomentoInerzia);
inline constexpr std::string_view kLarghezzeGeometriaScala = "3320;2200;2200;2200";

}  // namespace dunor
