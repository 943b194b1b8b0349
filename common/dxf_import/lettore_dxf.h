#pragma once
// Reading a section outline from an ASCII DXF file: the end points of the LINE entities of its
// ENTITIES section, then chained into one closed outline of vertices.
//
// A file is a sequence of groups, each a code line (an integer, blanks allowed) and a value line;
// numbers are written with a point. Coordinates are compared and kept rounded to four decimals.
// Any file that is not a closed outline of LINE entities is refused with "File DXF non valido."
// and leaves the section polygon as it was.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/dxf_import/stato_dxf_import.h"

namespace dunor {

inline constexpr std::string_view kDXFNonValido = "File DXF non valido.";

// The lines of a DXF file (line ends CR LF or LF), read one after the other.
struct RigheDXF {
    std::vector<std::string> righe;
    std::size_t prossima = 0;
    static RigheDXF da_testo(std::string_view contenuto);
    bool finite() const { return prossima >= righe.size(); }
};

enum class EsitoGruppoDXF {
    Letto,      // a group other than a point
    Punto,      // a point group: x and y hold its coordinates
    FineFile,   // the file ended where a group should begin; nothing was read
    NonValido,  // a broken point group, a code the reader does not know, a value that is no number
};

// Reads one group. `sospeso` holds a code whose line the previous group already read (a point
// written without its Z); `testo` becomes the value of a group whose code is below 10 or 999.
// Groups under a current text beginning with "*" or "$" (header variables, named blocks and table
// entries) give no points.
EsitoGruppoDXF LeggiGruppoDXF(RigheDXF& f, int& codice, std::optional<int>& sospeso,
                              std::string& testo, double& x, double& y);

// The LINE entities of a file, two points each (start, end) in file order, 0-based.
struct PuntiDXF {
    bool valido = false;  // false: no ENTITIES section, cut short, or a group not understood
    std::vector<double> x, y;
};
PuntiDXF LeggiPuntiDXF(std::string_view contenuto);

// Chains segments k = (2k, 2k + 1) of the points into an outline: starting from the first
// segment, each step appends the far end of the first unused segment that touches the last
// vertex. Closed: at least three segments, every one used, the last closing back to the first
// vertex, no vertex twice. The vertices are rounded to four decimals. The segments are found
// through an index of their end points, so that the time grows with their number, not its square.
struct ContornoDXF {
    bool chiuso = false;
    std::vector<double> x, y;
};
ContornoDXF ConcatenaSegmenti(const std::vector<double>& x, const std::vector<double>& y);

// The shared-state steps of the section module's import, on ImportazioneDXF and the section
// polygon. LeggiFileDXF reads the file named by PercorsoDXFImport into the polygon as raw points,
// two per line, once it has seen that they chain into a closed outline; OrdinaVerticiSezione
// chains them in place. Either step, when it refuses, sets ErroreDXF and MessaggioDXF and leaves
// the polygon as it was. A missing or unreadable file raises the runtime's error (53, 75 …) for
// the calling command's handler.
void LeggiFileDXF();
void OrdinaVerticiSezione();

}  // namespace dunor
