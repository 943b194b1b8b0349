#pragma once
// The limit-state report's chapter of the beams: the ultimate checks (bending at the section of
// the largest span moment and at the end of the largest end moment, shear at the end of the
// largest shear), the serviceability checks at those sections (stresses of the rare and the
// quasi-permanent combination, cracking), the deflection, and the beam reinforcement tables.
// Every failed check is marked on its line (" > ", bold, light red) and counted.
#include <string>
#include <vector>

#include "modules/plane_frame/report/telaio_tabelle.h"

namespace dunor {

// A check the chapter printed: its line, the value, the limit, the verdict.
struct VerificaRelazioneTelaio {
    std::string Etichetta;
    double Valore = 0, Limite = 0;
    bool Fallita = false;
};

// A beam section of the design's position texts: storey, bay, element (1 left end, 2 right end,
// 3 midspan) and its place in words; Valida false when the text names no beam of the frame.
struct SezioneTraveTelaio {
    int Piano = 0, Campata = 0, Elemento = 3;
    std::string Luogo;
    bool Valida = false;
};
// "b,s": the midspan of bay b of storey s. "n,s-b": the end of bay b at node n.
SezioneTraveTelaio SezioneCampata(const RisultatiTelaio& r, const std::string& posizione);
SezioneTraveTelaio SezioneEstremo(const RisultatiTelaio& r, const std::string& posizione);

// The bent bars of a beam end as the shear check shows them: "4ø12" as "(2+2ø12)".
std::string FerriPiegatiInDue(const std::string& ferri);

// Writes the chapter; returns the checks it printed, in order.
std::vector<VerificaRelazioneTelaio> CapitoloTraviSL(ScrittoreTelaio& w);

}  // namespace dunor
