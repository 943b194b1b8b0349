#pragma once
// The quick edit words of the wall's reinforcement editor that are the wall's own: the
// distribution-bar labels ("Rip_…", on the label selected) and "Long_CentraAppog" (the selected
// bar moved onto its support line). Plain records in, what happened out; the other "Long_…"
// words are the beams' shared ones (EseguiModifica).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/bars/tabelle_ferri.h"

namespace dunor {

// The four distribution-bar texts ("1+1ø8/20 cm": count, "+", the same count, "ø", diameter
// [mm], "/", spacing [cm], " cm") with their spacings, and the fields the second one feeds.
struct RipartitoriMuro {
    std::string TestoRipartitori1, TestoRipartitori2, TestoRipartitoriFond, TestoRipartitoriDente;
    double PassoRipartitori1 = 0, PassoRipartitori2 = 0, PassoRipartitoriFond = 0, PassoRipartitoriDente = 0;
    std::string ArmaturaRipartizione;          // the second text, for the report
    double PassoRipartitoriMensolaAerea = 0;  // the second spacing, for the shelf
};

struct TestoRipartitore {
    int numero = 0, diametro = 0;
    double passo = 0;
    bool operator==(const TestoRipartitore&) const = default;
};
// The parts of a distribution-bar text; none when it is not of that form.
std::optional<TestoRipartitore> LeggiTestoRipartitore(std::string_view testo);
std::string ScriviTestoRipartitore(const TestoRipartitore& t);

enum class EsitoRipartitori {
    Ignota,    // not a "Rip_…" word
    Ridisegna, // no label of the wall selected, or its text is not of the form: only redraw
    Testo,     // the text changed (or stayed at its bound): redraw the bars
    Passo,     // the spacing word: redraw the bars and the wall's section
};

// Runs the word on the label `tipo_selezione` ("LabRip1", "LabRip2", "LabRipFond", "LabRipDent"):
// the diameter by 2 within fi_min … fi_max, the count by 1 within 1 … 10, the spacing by 1 cm
// within 5 … 30. "LabRip2" also writes ArmaturaRipartizione, and its spacing
// PassoRipartitoriMensolaAerea.
EsitoRipartitori EseguiRipartitori(RipartitoriMuro& r, std::string_view tipo_selezione, std::string_view parola,
                                   int fi_min, int fi_max);

// What "Long_CentraAppog" reads of the wall and of the editor's pictures [cm, rad].
struct GeometriaCentraMuro {
    double LarghezzaFondazione = 0, MargineArmFondazione = 0, PosizioneSperone = 0, AngoloSperone = 0;
    double MargineArmMensola = 0, AltezzaFondCentro = 0, AltezzaMuro = 0;
    double PosizioneMensolaAerea = 0, PosizioneMensolaEs = 0;
    double Copriferro = 0;
};
// Moves bar i of `f` (its vertices, and its labels along the same axis) by target − reference by
// its kind; false for a kind it leaves where it is.
bool CentraFerroMuro(FerriLongTab& f, int i, const GeometriaCentraMuro& g);

// What the window does after a bar word of the editor.
enum class EsitoParolaFerro {
    Ignota,            // not a bar word
    Nessuna,           // nothing to do (no bar selected, or a word the wall does not use)
    Ridisegna,         // RidisegnaFerri
    RidisegnaSezione,  // RidisegnaFerri and Vista_SezioneMuro (a distribution spacing changed)
    Elimina,           // EliminaSel, then buttons 21 and 26 of the reinforcement toolbar off
    Duplica,           // DuplicaSel, then the same
    Dialogo,           // the bar dialog for FerroSel, captioned by DidascaliaPosizione
};

struct LimitiFerriMuro {
    int FiMinPrinc = 6;        // the bars' smallest diameter [mm]
    int FiMinRipart = 6;       // the distribution bars' smallest [mm]
    int DiametroMassimo = 30;  // the largest of both [mm]
};

// The "Long_…" and "Rip_…" words on the selection of `a` (FerroSel, TipoSelezione). The shared
// diameter and count words keep the wall's bounds (no largest count); "Long_CentraAppog" is the
// wall's own (CentraFerroMuro), "Long_AllineaAssiPil" and the stirrup words do nothing.
// `aggiorna` (AggiornaValori: kind, row) runs after a change of a bar's count or place.
EsitoParolaFerro EseguiParolaFerroMuro(StatoArmature& a, RipartitoriMuro& r, const GeometriaCentraMuro& g,
                                       std::string_view parola, const LimitiFerriMuro& limiti,
                                       const std::function<void(const std::string&, int)>& aggiorna);

}  // namespace dunor
