#pragma once
// The wall's section on the reinforcement page (PicArm3): the outline with its dimension chains,
// every distribution bar as a dot with the ties between facing dots (their counts go to the
// report's bar tables), and the main bars of the table shifted from the stem and foundation
// views into their place, the selected one last in light red.
//
// Frame: cm of the wall, x from the toe towards the heel, y upwards; the picture shows (x, −y).
// Geometry (scale, origin, dimensions, dots, ties, bar polylines) is worked out by plain
// functions; Vista_SezioneMuro only draws what they return.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "modules/retaining_wall/analysis/muro_dati.h"
#include "modules/retaining_wall/analysis/muro_risultati.h"
#include "modules/retaining_wall/analysis/profilo_muro.h"
#include "platform/draw/surface.h"

namespace dunor {

inline constexpr double kMargineSezioneMuro = 40;   // M, drawing units
inline constexpr double kRaggioFerroDis = 2;        // ρ, a dot's radius
inline constexpr double kRaggioLegatura = 2.25;     // R, the sector a tie wraps round a bar
inline constexpr double kScostamentoAttesaMuro = 50;  // starter bars: the stem bar stored that far right
inline constexpr const char* kTitoloSezioneMuro = "Sezione Muro";

// What the section and the distribution-bar view read of a run: the wall (the run's working
// copy), the derived angles [rad], the stem-foot points, the tie leg and the spacings in force.
struct SezioneMuroIngresso {
    DatiMuro Muro;
    double AngoloSbalzoValle = 0, AngoloSbalzoMonte = 0, AngoloSperone = 0;  // β, γ, α
    double AngoloMensolaAerea = 0, AngoloMensolaEs = 0, AngoloParamento = 0;  // δ, ε, κ
    double InclinazioneBase = 0;
    // Relative to the lower toe corner, the depth stored positive downwards.
    double XPiedeFerriSin = 0, PiedeFerriSin = 0, XPiedeFerriDes = 0, PiedeFerriDes = 0;
    double LunghezzaUncinoLegatura = 0;  // L
    double Passo1 = 0, Passo2 = 0, PassoFond = 0, PassoDente = 0, PassoMensolaAerea = 0, PassoMensolaEs = 0;
    int FerriAttesa = 0;  // the stem-face bars are split into starter and stem bar (1)

    bool SperonePresente() const {
        return Muro.Sperone == 1 && Muro.LunghezzaSperone > 0 && Muro.SpessoreSperoneIncastro > 0;
    }
};

// The record from a run, with the run's spacings.
SezioneMuroIngresso SezioneMuroDa(const RisultatiMuro& r);
// The same with each spacing of the zone's text in force (lower stem, upper stem, foundation,
// spur: "1+1ø8/25 cm") where it reads; the inner shelf follows the upper stem's text, as the
// editor's spacing words do.
SezioneMuroIngresso ConTestiRipartitori(SezioneMuroIngresso s, const std::array<std::string, 4>& testi);

// Scale of PicArm3 (and PicArm6): 2M + B across, unless 4M + Hw is the taller, in units.
struct ScalaSezione {
    double ScaleWidth = 0, ScaleHeight = 0;
};
ScalaSezione ScalaSezioneMuro(const DatiMuro& d, int larghezza_px, int altezza_px);
// Hw: hv + H + Ls with the spur flag, hm + H without.
double AltezzaIngombroMuro(const DatiMuro& d);

// One DisegnaQuota call (wall coordinates; offsets and sizes already in drawing units).
struct QuotaSezione {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, offset = 0, size = 0;
    std::string codice;
    std::optional<double> spostamento;
};

// Distribution-bar zones: 1 lower stem, 2 upper stem and both shelves, 3 foundation, 4 spur.
struct PuntoRipartitore {
    double x = 0, y = 0;
    int zona = 0;
};
// A tie between a first bar `a` and a second `b` (the lower one first for the vertical kind);
// `indice` counts from 1 along its run (odd solid, even dashed).
struct LegaturaSezione {
    PuntoProfilo a, b;
    bool orizzontale = true;
    int indice = 1;
    int zona = 0;  // its sectors take the zone's fill
};

// The counts the report's bar tables read. Without a spur the spur's count stays as it was.
struct ConteggiRipartitoriMuro {
    int Dente = 0, Fond = 0, Sup = 0, Inf = 0, Mensola = 0;
    bool operator==(const ConteggiRipartitoriMuro&) const = default;
};

struct RipartitoriSezione {
    std::vector<PuntoRipartitore> punti;
    std::vector<LegaturaSezione> legature;
    ConteggiRipartitoriMuro conteggi;
};

struct MisuraSezione {
    ScalaSezione scala;
    double r = 1;          // units per pixel
    double x0 = 0, y0 = 0;  // lower toe corner
    ProfiloMuroPunti profilo;
    std::vector<QuotaSezione> quote;  // bottom, top, left, inner-shelf, outer-shelf chains
};
// `scala`, when given, is the page's own for the pane (the stem and foundation views share it);
// else the pane's pixels give it.
MisuraSezione MisuraSezioneMuro(const DatiMuro& d, int larghezza_px, int altezza_px,
                                std::optional<ScalaSezione> scala = std::nullopt);

// The dots and ties of every zone from the lower toe corner (x0, y0), counted; `prima` gives
// the spur count kept when there is no spur. A run whose spacing rounds to 0 has no dots.
RipartitoriSezione RipartitoriSezioneMuro(const SezioneMuroIngresso& s, double x0, double y0,
                                         const ConteggiRipartitoriMuro& prima = {});

// The strokes of a tie: the two sectors (centre, the two angles as passed to Arco) and the leg,
// body and leg as segments, in wall coordinates.
struct SettoreLegatura {
    PuntoProfilo centro;
    double inizio = 0, fine = 0;
};
struct GeometriaLegatura {
    SettoreLegatura settore_a, settore_b;
    std::array<SegmentoProfilo, 3> tratti;  // leg at a, body, leg at b
};
GeometriaLegatura LegaturaMuro(const LegaturaSezione& t, double L);

// A main bar as the section draws it: its segments (the legs last) and whether it is the
// selected one; a bar of a kind the section does not place is drawn where it lies.
struct FerroSezione {
    int indice = 0;
    bool selezionato = false;
    int spessore = 1;
    std::vector<SegmentoProfilo> tratti;
};
// Every bar of Armature in drawing order (both groups, the selected bar last).
std::vector<FerroSezione> FerriSezioneMuro(const SezioneMuroIngresso& s, double x0, double y0, int NumFerriFondazione);

// The whole view on PicArm3: frame and title, outline (colour 6), dimensions, dots and ties,
// the bars. `zona` is the distribution zone picked (0 none). PicDisegno is left on the picture
// and recording off; AltQuote, the drawing colours and the picture's font and pens come back as
// they were. Returns the counts (`prima` keeps the spur's without a spur).
ConteggiRipartitoriMuro Vista_SezioneMuro(platform::Surface& PicArm3, const SezioneMuroIngresso& s, int zona,
                                          int NumFerriFondazione, const ConteggiRipartitoriMuro& prima = {},
                                          std::optional<ScalaSezione> scala = std::nullopt);

// The outline drawn through Linea (the drawing state's target, colour `colore`, DXF colour 7)
// and its points set on the picture; the caller sets PicDisegno and the recording flags.
void DisegnaProfiloMuro(const ProfiloMuroPunti& p, int colore);

// The distribution zone a selection names ("LabRip1" 1, "LabRip2" 2, "LabRipFond" 3,
// "LabRipDent" 4), 0 for any other.
int ZonaRipartitoriDa(const std::string& tipo_selezione);

}  // namespace dunor
