#pragma once
// The quick edit words of the corner cantilever's reinforcement page on the selected bar
// ("Long_…") or stirrup block ("Staf_…"): step a diameter (main bars FiMinPrinc … 30, stirrups
// FiMinStaf … 30, by 2), a count (at least 1) or a spacing (at least PassoMinStaf), align a
// block to the cover or to the beam's ends (its stirrup length again by its legs), align a bar to
// the beam or centre it on it, delete or duplicate it; "Long_Modifica" gives the bar dialog's
// position caption and opens nothing, "Staf_Modifica" does nothing. Plain tables in, what
// happened out; the window redraws.
#include <functional>
#include <string>
#include <string_view>

#include "common/bars/tabelle_ferri.h"

namespace dunor {

// The beam and the views as the words see them [cm, the bar views' units].
struct GeometriaComandiSbalzoAng {
    double XInizioTrave = 0;               // the beam's left end on PicArm6
    double YSommitaTrave = 0;              // its top line
    double LunghezzaTraveContrappeso = 0;
    double BaseTraveContrappeso = 0;
    double AltezzaSolaio = 0;
    double Copriferro = 0;
    double ProlungamentoFerriTrave = 0;    // the blocks' ends from the beam's ends
    double XOrigineFeSbalzo = 0;           // start of the U-bars' view on PicArm5
    double AltezzaInterna() const { return AltezzaSolaio - 2 * Copriferro; }
};

struct LimitiComandiSbalzoAng {
    int FiMinPrinc = 12, FiMinStaf = 8, DiametroMassimo = 30;  // [mm]
    double PassoMinStaf = 5;                                  // [cm]
};

// What the words call of the page: the deletion and duplication of the selection, the refresh of
// an item's shown values after a change (its kind without blanks, its row).
struct AzioniComandiSbalzoAng {
    std::function<bool()> EliminaSel, DuplicaSel;
    std::function<void(const std::string& tipo, int riga)> AggiornaValori;
};

enum class EsitoComandoSbalzoAng {
    Ignota,      // not a word of the page (the toolbar's other words among them)
    Nessuna,     // no item of its kind selected: nothing changed
    Modificata,  // the item changed: values refreshed, redraw
    Eliminata,   // deleted: rebuild the bars in place and redraw
    Duplicata,   // duplicated: the same
    Didascalia,  // "Long_Modifica": the caption below, nothing changed
};

struct RispostaComandoSbalzoAng {
    EsitoComandoSbalzoAng Esito = EsitoComandoSbalzoAng::Ignota;
    std::string Didascalia{};
    // The views to redraw besides the bars': the stirrup's, and the plan (a spacing changed).
    bool VistaStaffa = false, VistaPianta = false;
};

RispostaComandoSbalzoAng EseguiComandoSbalzoAng(StatoArmature& a, const GeometriaComandiSbalzoAng& g,
                                                std::string_view parola, const LimitiComandiSbalzoAng& lim,
                                                const AzioniComandiSbalzoAng& azioni);

}  // namespace dunor
