#pragma once
// The profiled steel decks: one rib module (one pitch wide) of the sheet in Profilato, its
// stiffener counters in the section group, and the names of its plates.
#include <string>
#include <string_view>
#include <vector>

namespace dunor {

struct RigaProfilo;

// The decks drawn the other way up (their middle flange on top): "1H53", "2H40R", "4H95",
// "AS65R", "A75/P570".
bool LamieraRovesciata(std::string_view nome);

// Plates of a rib: 5 + (sup + inf)·(piatti + 1) + 4·anima, one less for an odd count of
// end-flange stiffeners of two plates (one of them is split across the two ends).
int NumeroPiattiLamiera(int sup, int inf, int anima, int piatti);
// The names of the plates from one end of the module to the other, symmetric about its middle:
// "flangia_sup", "anima", "flangia_inf", "irrig_sup", "irrig_inf", "irrig_anima"; for a reversed
// deck "sup" and "inf" are exchanged.
std::vector<std::string> PiattiLamiera(int sup, int inf, int anima, int piatti, bool rovesciata);

// Fills names 1 … n of Profilato.NomiPiatti (already sized) from the section group's counters and
// Profilato's name.
void NomiPiattiLamiera(int n);

// Writes the section group's NumIrrigSup, NumIrrigInf, NumIrrigAnima and PiattiIrrig from a deck's
// row.
void ContatoriLamiera(const RigaProfilo& riga);

}  // namespace dunor
