#pragma once
// The floor slab's reinforcement file ".arm": after the main window's two header lines ("DUNOR "
// and the version, then "Solaio"), "*Fe*", NumFerri and the bars, 46 lines each and their
// vertices; a joist has no stirrups, so nothing follows the last bar. The place of each group
// member in the section and the position codes are not kept.
#include <filesystem>
#include <string_view>

#include "common/bars/file_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/floor_slab/reinforcement/solaio_armature.h"
#include "runtime/text_file.h"

namespace dunor {

inline constexpr std::string_view kNomeFinestraSolaio = "Solaio";

// The slab's rows: a bar of 2, 4 or 6 vertices and a group of 1 … 20 bars; a row outside them is
// refused with the reason.
FormatoArmature FormatoArmaturaSolaio();

// The body of the bars of `a` to a file the caller opened and keeps open.
void SalvaConfigFerri(rt::TextFileWriter& f, const StatoArmature& a);

// Loads the file into Armature (shared reader: a count beyond the table the last run sized is
// refused with the table's room, a bad row or a short file with its reason, another window's
// file or none with kArmaturaNonTrovata; on failure nothing changes). What the file does not
// keep starts afresh: the bars' position codes of e are empty and no group member has a place in
// the section (YSezioneFerro 999).
EsitoCaricaArmatura CaricaArmaturaSolaio(const std::filesystem::path& file, EditorSolaio& e);

}  // namespace dunor
