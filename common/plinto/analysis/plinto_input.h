#pragma once
// The rules of the footing's input as plain functions: box texts as numbers, the texts the boxes
// show, the keys a box takes and where Enter goes, the limits of the offsets and of the step,
// the material lists and the automatic stresses.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/materials/tabella_materiali.h"
#include "common/plinto/analysis/plinto_dati.h"

namespace dunor {

// A box text as a value, with either decimal separator ("27,5" and "27.5" are 27.5); "", ",",
// "-" and a text without a leading number are 0.
double ValoreCasellaPlinto(std::string_view testo);
// The fifty values from the box texts TestoDati.
void AcquisisciParametriPlinto(DatiPlinto& d);
// The text box i shows for a value the window computes (boxes 5, 6, 31 and 33 with two
// decimals, box 32 whole), in the user's separator `sep`.
std::string TestoCasellaPlinto(int i, double v, char sep);
// A box text read from a file: a number written with either separator is shown with the user's
// `sep` and nothing else of it changes ("0.25" is "0,25" under a comma); any other text stays.
std::string TestoLettoPlinto(std::string_view testo, char sep);

// Boxes that take a minus: the horizontal forces and the moments.
bool AmmetteSegnoPlinto(int i);
// The key box i takes (0: refused): Backspace and digits pass; "." and "," become the user's
// separator and are refused when the text already holds one outside the selection; a minus
// passes only in the boxes that take one; Enter (13) and every other key are refused here
// (Enter is the window's: ProssimaCasellaPlinto).
int FiltraTastoPlinto(int i, int tasto, std::string_view testo, std::string_view selezione, char sep);
// The box Enter moves to from box i on tab `scheda` (0 … 3): the next box that `usabile` says
// can take the focus, with the jumps of the tab (limit states `sl` or allowable stresses on the
// first). Box i itself when none can.
int ProssimaCasellaPlinto(int scheda, bool sl, int i, const std::function<bool(int)>& usabile);

// The largest offset the column may have in X or Y: half the room between column and footing
// edge, 0 when the column is not narrower than the footing.
double MassimaEccentricitaPlinto(double lato_plinto, double lato_pilastro);
// What box 17 (X) or 18 (Y) must show for the record's sizes: none when its value lies within
// the room, else the largest offset. Box 8 likewise: the step never higher than the footing.
std::optional<double> EccentricitaLimitata(const DatiPlinto& d, int casella);
std::optional<double> RisegaLimitata(const DatiPlinto& d);

// The steel grades of Combo1 and the concrete classes of Combo2: the program's lists (the steel's
// allowable stress goes to box 4).
using AcciaioPlinto = VoceAcciaioDiametri;
inline constexpr const auto& kAcciaiPlinto = kTabellaAcciaiDiametri;
using ClassePlinto = VoceClasse;
inline constexpr const auto& kClassiPlinto = kTabellaClassi;
// The list entry for Fyk and for Rck; -1 when none matches.
int VoceAcciaioPlinto(double Fyk);
int VoceClassePlinto(double Rck);
// From this class on the main window warns that the concrete calls for tests.
inline constexpr int kPrimaClasseSperimentalePlinto = kPrimaClasseDaSperimentare;

// The automatic allowable stresses from Rck: concrete, lower and upper shear, each truncated to
// two decimals; a value not above 0 is not written (none).
std::array<std::optional<double>, 3> TensioniAutomatichePlinto(double Rck);

// The soil types of ComboBox1.
inline constexpr std::array<const char*, 2> kTipiTerrenoPlinto = {"Argilla", "Sabbia"};

}  // namespace dunor
