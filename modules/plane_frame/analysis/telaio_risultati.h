#pragma once
// What a run of the frame leaves: its outcome and message, the solver's work arrays in the
// working units (t, t m, m, m⁴), the member records in the input units (kg, kg m, cm) and the
// ratios of the service combinations to the design one. Nothing in it is to be read when
// Riuscito is false.
#include <string>
#include <vector>

#include "modules/plane_frame/analysis/telaio_calcolo.h"

namespace dunor {

// A beam's record. Moments are positive when they stretch the lower fibre, shears are the slope
// of the moment from the left node.
struct RisultatoTrave {
    double Luce = 0, Base = 0, Altezza = 0;  // cm
    double MomentoSin = 0, MomentoDes = 0;   // kg m
    double TaglioSin = 0, TaglioDes = 0;     // kg
};

// A column's record, read like a beam from its foot to its top: a moment is positive when it
// stretches the face towards the higher column lines, the shear is its slope upward.
struct RisultatoRitto {
    double MomentoTesta = 0, MomentoPiede = 0;  // kg m
    double Taglio = 0;                          // kg
    double SforzoNormale = 0;                   // kg, compression positive
};

struct RisultatiTelaio {
    bool Riuscito = false;
    std::string Messaggio;

    // The frame as analysed: metres, tonnes, the factored loads.
    TelaioCalcolo Telaio;

    // Work arrays [storey][bay or line] (per storey [storey]).
    TabellaCalcolo InerziaTrave, RigidezzaTrave, InerziaRitto, RigidezzaRitto, RigidezzaNodo;
    std::vector<double> RigidezzaPiano;
    TabellaCalcolo MomentoIncastroNodo;  // load term of the node's equation, t m
    std::vector<double> TaglioPiano;     // t
    TabellaCalcolo RotazioneNodo;        // rad, clockwise positive
    // The drift of every storey, to the right positive, then (after the records) the
    // displacement of its level [m].
    std::vector<double> SpostamentoPiano;
    // End moments in the records' signs (t m): a beam's right one and a column's top one with
    // their clockwise sign changed.
    TabellaCalcolo MomentoSinTrave, MomentoDesTrave, MomentoTestaRitto, MomentoPiedeRitto;
    TabellaCalcolo TaglioSinTrave, TaglioDesTrave, TaglioRitto;  // t
    TabellaCalcolo SforzoNormaleRitto;  // t, compression negative

    // [storey][bay], [storey][line].
    std::vector<std::vector<RisultatoTrave>> RisultatiTrave;
    std::vector<std::vector<RisultatoRitto>> RisultatiRitto;

    // The column weights at their characteristic value [storey][line] kg.
    TabellaCalcolo PesoPilastroCaratteristico;

    // Rare, quasi-permanent and frequent combination over the design one.
    double CoeffRara = 0, CoeffQP = 0, CoeffFrequente = 0;
};

}  // namespace dunor
