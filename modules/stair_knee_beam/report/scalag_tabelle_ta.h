#pragma once
// The tables of the knee-beam stair's allowable-stress report: chapter 1's geometry and loads of
// the stair, the knee beam (its point forces and couples when there are any), the head beams
// with the end torques, the landing and one step; chapter 2's table of the eight sections'
// maximum stresses, equal sections grouped, each stress above its allowable value marked in its
// own cell and counted there. Plain records in, the tables' cells out (each cell a group and
// the blanks the table writer puts before it).
#include <string>
#include <string_view>
#include <vector>

#include "common/report/tabella_rtf.h"
#include "modules/stair_knee_beam/analysis/scalag_progetto.h"
#include "modules/stair_knee_beam/report/scalag_tabelle_carichi.h"
#include "modules/stair_knee_beam/report/scalag_tabelle_geometria.h"

namespace dunor {

// What chapter 1's tables read. The loads are the run's (allowable stresses take them
// unfactored); a permanent load prints G1 + G2, the whole of what the run carried.
struct DatiTabelleTASG {
    GeometriaRelazioneSG G;
    CarichiRelazioneSG Q;  // with the end torques MomEstremo* already set
    double CaricoTestataSx = 0, CaricoTestataDx = 0;  // [force/m]
    double LarghezzaTravetto = 0, SpessoreSoletta = 0;
    double BaseMinimaGradino = 0, BaseMassimaGradino = 0, AltezzaUtileGradino = 0;
    double CaricoGradino = 0;  // square to the step [force/m]
};

TabellaCarichiSG TabellaScalaTASG(const DatiTabelleTASG& x, const std::string& testo = "Scala");
// The line loads of the three stretches, then the forces and the couples when any is not 0.
std::vector<TabellaCarichiSG> TabelleGinocchioTASG(const DatiTabelleTASG& x);
TabellaCarichiSG TabellaTestateTASG(const DatiTabelleTASG& x);
// Lightened: per joist (the end torques × spacing / 100); solid: per metre.
TabellaCarichiSG TabellaPianerottoloTASG(const DatiTabelleTASG& x);
TabellaCarichiSG TabellaGradinoTASG(const DatiTabelleTASG& x);

// The allowable stresses the sections' rows are judged by [force/cm²].
struct LimitiTASG {
    double SigmaCAmm = 0, SigmaFeAmm = 0, TauLim = 0;
};
// One cell judged: its rank's row, what it shows and its limit.
struct TensioneFallitaTASG {
    int Riga = 0;      // the table's row (3 the first data row)
    int Colonna = 0;   // 7 σc, 8 σf, 9 τ
    double Valore = 0, Limite = 0;
};
struct SollecitazioniMaxTASG {
    std::array<std::string, 8> RifSezioni{};
    TableCells Celle{10, 2};
    std::vector<TensioneFallitaTASG> Fallite;  // every marked cell, once
};
// Sections are grouped as the limit-state table groups them, and here only when their steel is
// the same too: equal actions and equal bars give equal stresses, so a row never hides a section
// that stresses more than it shows.
SollecitazioniMaxTASG TabellaSollecitazioniMaxTASG(const SezioniGinocchioScalaG& sz, const LimitiTASG& l, bool SI,
                                                   const std::string& UMForza);
inline constexpr std::string_view kLarghezzeSollecitazioniMaxTASG =
    "1053;1053;1053;1053;1053;1053;1053;1053;1053;1053";

}  // namespace dunor
