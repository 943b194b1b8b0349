#pragma once
// What the slab window's command words do, as plain functions the dispatcher calls: the quick
// bar commands on the selected bar ("Long_…": align it to its part, centre it on a support,
// change its diameter or its count, delete it, open its dialog) and the zoom, pan and scroll of
// the construction drawing (Picture1) with its history.
#include <string>
#include <string_view>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/finestra_disegno.h"
#include "common/drawing/storia_zoom.h"
#include "modules/floor_slab/reinforcement/solaio_armature.h"
#include "platform/draw/surface.h"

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

// ---- the construction drawing -----------------------------------------------------------

// Picture1's view as the history keeps it, and back.
VistaZoom VistaPicture(const platform::Surface& pic);
void ImpostaVistaPicture(platform::Surface& pic, const VistaZoom& v);

// "Zoom Piu" (piu true: the middle two thirds fill the picture) and "Zoom Meno" (one and a half
// times the view about its centre): the view is saved, the display list replayed.
void ZoomPiuMeno(platform::Surface& pic, StoriaZoom& z, bool piu);
// "Zoom Precedente": the view saved last comes back, and is removed from the history. With
// nothing saved the view is replayed as it is and the answer is false: the dispatcher then leaves
// the word in the Tag.
bool ZoomPrecedente(platform::Surface& pic, StoriaZoom& z);
// "Hscroll Cambiato" / "Vscroll Cambiato" with the scroll bar's value 0 … 100: the view's left
// edge becomes XMinDis + XMaxDis × valore / 100 (top edge: YMinDis + YMaxDis × valore / 100);
// its size stays.
void ScorriDisegno(platform::Surface& pic, StoriaZoom& z, bool orizzontale, int valore);
// "Zoom Estensione": the view saved, the drawing fitted to the window; DisegnoSuSchermo stays
// True.
void ZoomEstensione(platform::Surface& pic, StoriaZoom& z, FinestraDisegno& finestra);
// "Zoom Finestra" and "Pan": the view saved, the mode raised and its pointer shown; the mouse
// of Picture1 (common/drawing/mouse_disegno.h) does the rest.
void IniziaZoomFinestra(const platform::Surface& pic, StoriaZoom& z);
void IniziaPan(const platform::Surface& pic, StoriaZoom& z);

}  // namespace dunor
