#pragma once
// What the slab window's command words do, as plain functions the dispatcher calls: the quick
// bar commands on the selected bar ("Long_…": align it to its part, centre it on a support,
// change its diameter or its count, delete it, open its dialog). The zoom words of the
// construction drawing are the shared ones (common/drawing/comandi_zoom.h).
#include <string>
#include <string_view>

#include "common/bars/tabelle_ferri.h"
#include "modules/floor_slab/reinforcement/solaio_armature.h"

namespace dunor {

// The group arrays hold members 0 … 20 and the bar dialog lists counts 1 … 20.
inline constexpr int kMaxFerriGruppoSolaio = 20;

enum class EsitoComandoFerro {
    Ignota,      // not a bar word of the slab: the dispatcher only clears its Tag
    Nessuna,     // a bar word with no bar to act on: nothing changed
    Modificata,  // the bar changed (or stayed at a bound) and was brought up to date: redraw it
    Elimina,     // "Long_Elimina": the window deletes the selection (EliminaSel)
    Dialogo,     // "Long_Modifica": the window opens the bar dialog with DidascaliaPosizioneSolaio
};

// Runs a bar word on bar FerroSel (1 … NumFerri) over part e.CampataCorrente, the mouse released
// at e.XRilascioPicArm6. "Long_AumentaFi" / "Long_DiminuisceFi" step the diameter by 2 mm
// within the design's table s.Diametri (1 … last); "Long_AumentaNum" / "Long_DiminuisceNum" the
// count within 1 … 20. After a change (or a step refused at a bound) the bar is brought up to
// date by AggiornaValori.
EsitoComandoFerro EseguiComandoFerro(StatoArmature& a, EditorSolaio& e, const SolaioArmature& s, std::string_view parola);

// The caption of the bar dialog's LabelPos for bar i: "Posizione ", the number, "  -  " and the
// description as stored (30 characters, trailing blanks included).
std::string DidascaliaPosizioneSolaio(const StatoArmature& a, int i);

}  // namespace dunor
