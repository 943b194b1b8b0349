#pragma once
// The editing words of the rim beams' bars ("Long_…") and stirrup blocks ("Staf_…") as plain
// functions over the shared tables and the beams' geometry: align, thicken, thin, respace, count
// up or down, centre, and what the window is to redraw or do afterwards.
#include <array>
#include <string>
#include <string_view>

#include "common/bars/tabelle_ferri.h"
#include "modules/slab_opening/analysis/foro_dati.h"
#include "modules/slab_opening/analysis/foro_risultati.h"
#include "modules/slab_opening/reinforcement/foro_file_armatura.h"
#include "modules/slab_opening/reinforcement/foro_predisposizione.h"

namespace dunor {

// One rim beam as its view and its block see it (1 upper, 2 left, 3 lower, 4 right).
struct TraveComandiForo {
    double H = 0, B = 0;                       // depth and width [cm]
    double OrigineX = 0, OrigineY = 0;         // its view's origins
    double BaseIncrocio = 0, NettaIncrocio = 0;  // the crossing beam (left for 1 and 3, lower for 2 and 4)
    double Luce = 0;                           // the opening's side along the beam
    double L = 0;                              // the bars' length: net crossing + span + net opposite
    double s = 0;                              // the bars' start offset: c + the edge beam taken in
    double Mezzeria = 0;                       // the middle between the crossing beams' axes
    int PrimoFerro = 0, UltimoFerro = 0;       // its rows of Ferri (0, 0: none)
};

struct GeometriaComandiForo {
    std::array<TraveComandiForo, 4> Travi{};
    double Copriferro = 0, AltezzaSolaio = 0;
    int FiMinPrinc = 12, FiMinStaf = 8;
    double PassoMinStaf = 5;
    int DiametroMassimo = kFiMaxStaffeForo;
};

// The geometry of the run r laid out in the frames t, with the layers' counts.
GeometriaComandiForo GeometriaComandiDi(const DatiForo& d, const RisultatiForo& r, const TelaioFerriForo& t,
                                        const ConteggiFerriForo& conteggi, double copriferro, int fi_min_princ,
                                        int fi_min_staf, double passo_min_staf);

// The developed length of one stirrup of a block with `bracci` legs in a beam B wide, stirrups
// h' high, hook `lanc`: 2 legs 2(B − 2c) + 2h' + 2 lanc; 4 legs 2(B − 2c) + 4/3 h' + 2 lanc when
// the slab is at least B deep, else 4/3 (B − 2c) + 2h' + 2 lanc; false for other legs.
bool LunghezzaStaffaForo(int bracci, double B, double c, double h, double lanc, double altezza_solaio, double& out);

// What a word did and what the window is to do after it.
struct EsitoComandoForo {
    bool eseguito = false;       // a word of this file, with its row selected
    bool ridisegna = false;      // the four bar views
    int vista_staffa = 0;        // the stirrup view of this beam (1 … 4) with its bars
    bool pianta = false;         // the plan
    bool elimina = false, duplica = false;  // the selection is to be deleted or duplicated
    bool disabilita_elimina_duplica = false;  // reinforcement toolbar buttons 21 and 26 off
    std::string didascalia;      // "Long_Modifica": the position label's caption
};

// The word on the selection (FerroSel for "Long_…", StaffaSel for "Staf_…"); the bar words'
// beam is the view last clicked (pic_corrente 5 … 8). A word with nothing selected, or another
// word, changes nothing (eseguito false).
EsitoComandoForo ComandoModificaForo(StatoArmature& a, std::string_view parola, const GeometriaComandiForo& g,
                                     int pic_corrente);

}  // namespace dunor
