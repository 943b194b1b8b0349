#pragma once
// The numbered tables both reports of the frame share, as cells for the table writer: each cell
// a group and its lead (the blanks the writer puts before it). Headings and units in Verdana
// 8.5 point, values in the report's Verdana; a value's lead makes every text of its column end
// at the same place: P − ((L + a) mod m) for a text of L characters.
#include <string>
#include <string_view>
#include <vector>

#include "common/report/tabella_rtf.h"
#include "modules/plane_frame/analysis/telaio_computo.h"

namespace dunor {

// The lead of a value of `lunghezza` characters in a column of counts (a, m, P).
int SpaziValoreTelaio(int lunghezza, int a, int m, int P);
// A heading or unit cell, and a value cell with its column's counts.
std::string IntestazioneCellaTelaio(std::string_view testo, int spazi);
std::string ValoreCellaTelaio(const std::string& testo, int a, int m, int P);

// A column line's name as the tables write it ("0": a number without decimals), and a beam's:
// its left line's name, "-", its right line's.
std::string NomeRittoTabella(const std::vector<std::string>& nomi, int n);
std::string NomeTraveTabella(const std::vector<std::string>& nomi, int b);

// " - Altezza dei piani": storey and height, a row per storey.
inline constexpr std::string_view kLarghezzeAltezzaPiani = "4920;5000";
TableCells TabellaAltezzaPiani(const GeometriaTelaioCm& g);

// " - Luci e sezioni delle travi": beam, storey, span, width, depth, inertia [m⁴], bay by bay and
// storey by storey within, a blank band between two bays.
inline constexpr std::string_view kLarghezzeLuciSezioni = "1670;1650;1650;1650;1650;1650";
TableCells TabellaLuciSezioniTravi(const GeometriaTelaioCm& g, const std::vector<std::string>& nomi,
                                   const TabellaCalcolo& InerziaTrave);

}  // namespace dunor
