#pragma once
// The stair's automatic load analysis (AnalisiCarichi): G1 and G2 per m² of plan of the flight
// ("Ramp") or of the landings ("Pian"), from the slab, the steps, the blocks and the finishes of
// the module options, with the per-layer values the report prints. The block unit weight is
// PesoSpecPignatte from the window's load on, so that box 27 shows before a run what the run
// uses.
#include <string>

#include "common/stairs/carichi_scala.h"
#include "common/stato_opzioni.h"
#include "modules/stair_slab/analysis/scala_dati.h"

namespace dunor {

inline constexpr double kPesoSpecPignatte = kPesoSpecLateriziScala;

struct AnalisiCarichiScala {
    // False when nothing is computed: a stretch other than "Ramp" and "Pian", or a tread of 0.
    bool eseguita = false;
    CarichiStrato carichi;        // per m²; carichi.B is LarghezzaStriscia
    int casella_g1 = -1, casella_g2 = -1;  // 27 and 43 (flight) or 28 and 44 (landings)
    std::string testo_g1, testo_g2;         // "0.0" in the user's separator
};

// The finishes of the working module options: FinitureDaOpzioni (common/stairs/carichi_scala.h).
// The slab section of the record (H, s, b_w, spacing, width) with concrete 2500 and blocks
// `peso_pignatte`.
SezioneScala SezioneDaDati(const DatiScala& d, double peso_pignatte = kPesoSpecPignatte);

// The loads of the stretch "Ramp" or "Pian" for the record's current data; α from the height
// difference and the flight span (AngoloRampa).
AnalisiCarichiScala AnalisiCarichi(const DatiScala& d, const std::string& tratto, const StatoOpzioniModulo& o,
                                   int tipo_carico_finiture, char sep, double peso_pignatte = kPesoSpecPignatte);

}  // namespace dunor
