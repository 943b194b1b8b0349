#pragma once
// The stair's reinforcement file ".arm": after the main window's two header lines ("DUNOR " and
// the version, then "ScalaR"), "*Fe*", NumFerri and the bars, 47 lines each and their vertices;
// the stair has no stirrups, so nothing follows the last bar.
#include <filesystem>
#include <string_view>
#include <utility>

#include "common/bars/file_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "runtime/text_file.h"

namespace dunor {

inline constexpr std::string_view kNomeFinestraScala = "ScalaR";

// The 47 members of bar i in the order of the stair's file, each given to v: the shared order
// with MostraIndicatore after MostraPos; the window's three bar parameters are kept in
// ColoreFerro (line 1), RiservaFerro6 (line 39) and StatoFerro (line 41).
template <class V>
void RigaFerroScala(V&& v, FerriLongTab& t, int i) {
    RigaFerro(std::forward<V>(v), t, i, kRiga38Trave, true);
}

// The stair's rows: a bar of one of the ten kinds, of 2 … 6 vertices (the table's room), a group
// of 1 … 20 bars; a row outside them is refused with the reason.
FormatoArmature FormatoArmaturaScala();

// The body of the bars of `a` to a file the caller opened and headed, and keeps open.
void SalvaConfigFerriScala(rt::TextFileWriter& f, const StatoArmature& a = Armature);

// Loads the file into Armature (the shared reader: counts checked against the table the last run
// sized, every row read into a copy with either decimal separator, another window's file or none
// refused with kArmaturaNonTrovata, a bad row or a short file with its reason; on failure the bars
// are unchanged). No loaded bar has a place in the cross-section until the pointer finds one.
EsitoCaricaArmatura CaricaArmaturaScala(const std::filesystem::path& file);

}  // namespace dunor
