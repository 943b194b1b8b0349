#pragma once
// A small hazard database written by the tests: a lattice of 6 × 6 nodes, rows R 100 … 105 (north
// to south) and columns C 50 … 55, ID = 222 R + C, with rows tilted as the national grid's are
// (latitude rising 0.004° a column); three municipalities; two islands.
#include <filesystem>
#include <string>

#include "dialogs/sismica/archivio_sismico.h"

namespace dunor::testing {

inline constexpr int kR0 = 100, kC0 = 50, kLato = 6;

// The node's position and its values, known in closed form.
double lon_nodo(int r, int c);
double lat_nodo(int r, int c);
double valore_nodo(int r, int c, int campo);  // campo 0 … 26: ag, F0, Tc* of periods 1 … 9
double valore_isola(int n, int campo);        // island 1 or 2

enum class Guasto { Nessuno, TabellaRinominata, ColonnaMancante, ColonneScambiate };

// Writes the database into `cartella`/DatiSismici.db and returns its path.
std::filesystem::path crea_archivio_sintetico(const std::filesystem::path& cartella, Guasto g = Guasto::Nessuno);
// Runs `sql` (one or more statements) on the database file: the damage a test needs.
void modifica_archivio(const std::filesystem::path& file, const std::string& sql);

}  // namespace dunor::testing
