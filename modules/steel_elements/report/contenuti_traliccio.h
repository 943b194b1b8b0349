#pragma once
// What the report of each truss kind prints inside the shared frame, as data: its title, its own
// data lines (label, unit, value as printed) and its member tables (caption, members listed), so
// that the lists can be read without writing a report.
#include <string>
#include <vector>

#include "modules/steel_elements/analysis/traliccio_risultati.h"

namespace dunor {

struct RigaDatiTraliccio {
    std::string Etichetta;
    std::string Udm;  // "[cm] ", "[°] " or empty (counts)
    std::string Valore;
};

struct TabellaAsteTraliccio {
    std::string Didascalia;  // " - Aste del corrente inferiore", after "Tab. n"
    std::vector<int> Aste;   // in the order printed; may be empty (caption and headings only)
};

struct ContenutiTraliccio {
    std::string Titolo;  // " TRAVE RETICOLARE A SHED ", with its blanks
    std::vector<RigaDatiTraliccio> Righe;
    std::vector<TabellaAsteTraliccio> Tabelle;
    // The node load line: P on the interior nodes; a truss without interior nodes prints what its
    // end nodes carry (P/2 each), the one-panel Neville truss its single top node (P/2).
    std::string EtichettaCarico = "Carico concentrato sui nodi interni";
    double CaricoNodo = 0;
};

// The contents of the report of solution `r` (its kind and the values it was solved for). Whole
// values print without decimals, any other with one; the top chord's inclination in degrees with
// four; the Neville truss's panel length in the format of its height. The simple truss has one
// table of its nine members under the lower chord's caption; the Neville truss no verticals.
ContenutiTraliccio ContenutiRelazioneTraliccio(const RisultatiTraliccio& r);

}  // namespace dunor
