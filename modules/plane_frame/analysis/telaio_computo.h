#pragma once
// The steel of the frame as the construction sheet lays it out: every bar family of the beams
// (bottom, node, top span, web and bent bars), the stirrups of every beam at each position, the
// bars and stirrups of every column segment, each with its string, its length as the sheet labels
// it and its weight. The sheet writes these lengths and the reports read the total, so both come
// from the run's own design, never from what a drawing pass left behind.
#include <string>
#include <vector>

#include "modules/plane_frame/analysis/telaio_risultati.h"

namespace dunor {

// The frame of a run in centimetres, read from the run's own copy (m), so that the sheet and the
// weights never mix a run with an input edited after it. [storey][bay or line], element 0 unused.
struct GeometriaTelaioCm {
    int NumPilastri = 0, NumImpalcati = 0, NumCampate = 0;
    std::vector<double> LuceTrave, LuceRitto;
    TabellaCalcolo BaseTrave, AltezzaTrave, BaseRitto, AltezzaRitto;
};
GeometriaTelaioCm GeometriaInCm(const TelaioCalcolo& t);

// What the steel is laid out with: cover [cm], the columns' lap (AncorDiritto) and the beams'
// end bends (AncorL) [cm], the steel's specific weight [kg/cm³].
struct ParametriComputoTelaio {
    double Copriferro = 3;
    double AncorDiritto = 50;
    double AncorL = 35;
    double PesoSpecAcciaio = 0.00785;
};

enum class FamigliaFerri { Inferiori, Nodo, SuperioriCampata, Parete, Piegati, StaffeTrave, Pilastro, StaffePilastro };

// One item: its family, storey, bay (beams) or column line (nodes, bent bars, columns), group of
// a node's bars (else 0), the bar string, the segments as labelled (each already rounded as
// written), the length of one piece [cm], the number of pieces and the weight [kg].
struct VoceComputoTelaio {
    FamigliaFerri Famiglia = FamigliaFerri::Inferiori;
    int Piano = 0, Posizione = 0, Gruppo = 0;
    std::string Ferri;
    std::vector<double> Tratti;
    double Lunghezza = 0;
    double Numero = 1;
    double Peso = 0;
};

struct ComputoTelaio {
    double PesoTotaleFerri = 0;  // kg
    std::vector<VoceComputoTelaio> Voci;
};

// The count of a bar string as the sheet reads it: the number formed by its first character.
int ContoFerri(const std::string& s);
// The diameter part of a bar string: from its last diameter sign on ("ø16"), "" without one.
std::string DiametroDiFerri(const std::string& s);
// A length as the sheet writes it: a whole number, halves away from zero.
double Intero(double x);

// The stirrup positions of bay b of storey i [cm from column line b]: from each column face,
// the end spacing to a quarter of the span (rounded down to a whole spacing), then the middle
// spacing to midspan; a position exactly at midspan is listed once from each side. A spacing
// below 1 cm lays no stirrups.
std::vector<double> PosizioniStaffeTrave(const GeometriaTelaioCm& g, const RisultatiTelaio& r, int i, int b);

// The cut length of a stirrup of a B × H section with cover c: 2 (B − 2c) + 2 (H − 2c) + 20,
// whole [cm].
double LunghezzaStaffa(double B, double H, double c);

// Every item of the frame and the total. Segments and beams without a design weigh nothing.
ComputoTelaio ComputoFerriTelaio(const RisultatiTelaio& r, const ParametriComputoTelaio& k);

}  // namespace dunor
