#pragma once
// The report and print settings of the program-wide state, with the symbol fonts the reports
// write their Greek letters and signs in.
#include <string>

#include "common/stato.h"

namespace dunor {

struct StatoRelazione {
    // Symbol fonts: "Symbol" on current systems ("GreekS" and "SuperGreek" on the old ones),
    // chosen by the main window's load.
    std::string FontSimboli = "Symbol";       // font f3 of the report tables
    std::string FontSimboli2 = "Symbol";
    // Font of the mathematical signs and of ScriviSimbolo; every report table turns it to
    // "Symbol", and it stays so.
    std::string FontMatematico = "UniversalMath1 BT";

    // Heading lines of the reports and the print switches (0/1), from "Dunor.cfg".
    std::string Intestazione;  // the designer's heading
    std::string Committente;   // the client
    int StampaIntest = 0;      // print the heading
    int StampaCoordVer = 0;    // print the vertex coordinates in the section report
    int InserisciDominio = 0;  // insert the resistance domain
    int ModificaValori = 0;    // allow editing the computed values

    bool RelazioneDaRigenerare = false;  // the report text was edited and must be written again

    // Layout of the report view [twips].
    int LarghRighello = 680;     // width of the left ruler PicLef
    int AltRighello = 567;       // height of the top ruler PicTop
    int MargineRelazione = 680;  // report margin
};

inline StatoRelazione Relazione;
inline const bool registrato_Relazione = registra_azzeramento([] { Relazione = {}; });

}  // namespace dunor
