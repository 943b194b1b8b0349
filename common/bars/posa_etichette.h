#pragma once
// The bar labels kept clear of one another, of the dimensions and of the support lines: one
// placement for the reinforcement views and for the construction drawings of every module.
//
// The texts of the construction drawing kept apart. The sheet is surveyed first (every text with
// the box its strokes cover, every bar dot and every line), then each text that overlaps one
// placed before it is moved to the next free row (or step along its baseline); the drawing pass
// then writes every text at its place, so the screen, the printer and the DXF file show the
// same sheet. A text that overlaps nothing stays exactly where its part of the sheet put it.
//
// Order of placement: first the fixed texts (dimension numbers such as "802", "247/28", "30x40",
// which belong to the line they measure), in the order they are drawn, then the labels (bar
// and stirrup texts such as "2ø10   L=491", "Pos.3", "St. ø8  L=156"), in the same order; so a
// label never pushes a dimension away from its line.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/bars/scarti_etichette.h"
#include "common/drawing/testo_vettoriale.h"
#include "platform/draw/surface.h"

namespace dunor {

// A box of the sheet in drawing units, Y upwards (x1 ≤ x2, y1 ≤ y2).
struct Riquadro {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const Riquadro&) const = default;
};
// True when the two boxes share an area (boxes that only touch along an edge do not).
bool Sovrapposti(const Riquadro& a, const Riquadro& b);
// The box that covers a text measured `m`, written from (x, y) with its baseline `angolo`
// degrees counter-clockwise from +X (the measured rectangle turned about (x, y)).
Riquadro RiquadroTesto(double x, double y, const MisuraTesto& m, double angolo);

// A label, free to move: any text but a plain dimension (digits, blanks and the signs . , / x + -).
bool EtichettaMobile(std::string_view testo);

// A line of the drawing. A fixed one (a support line) is never crossed by a label that moves or
// that can move clear of it.
struct SegmentoFoglio {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool fisso = false;
    bool operator==(const SegmentoFoglio&) const = default;
};
struct TestoFoglio {
    std::string testo;
    double x = 0, y = 0, altezza = 0, angolo = 0;
    Riquadro r;
    bool fisso = false;  // stays where it is whatever it says (a text already on a view)
    // The bar the label belongs to, when known: a moved label keeps near it.
    std::vector<SegmentoFoglio> ferro;
    // The bar a sheet's label belongs to, when known: the label moves clear of the other labels'
    // bars too (a schedule, whose bent bars run across the rows of the bars beside them), with no
    // bound on its distance from its own.
    std::vector<SegmentoFoglio> ferro_foglio;
};
// True when the segment passes through the inside of the box.
bool Attraversa(const SegmentoFoglio& s, const Riquadro& r);
// The distance between the box and the nearest of the segments (0 when one touches or crosses
// it; a large number when there are none).
double DistanzaRiquadro(const Riquadro& r, const std::vector<SegmentoFoglio>& segmenti);
struct SpostamentoTesto {
    double dx = 0, dy = 0;
    bool operator==(const SpostamentoTesto&) const = default;
};

// The shift of each text of `testi` (drawing order). A text overlapping a text placed before it
// (fixed texts before labels) or a bar dot of `punti`, a label crossing a fixed line, or a label
// written against another text along its baseline (half a height apart at least), tries the
// places 1.3 heights apart: one row up along its normal, one down, one step forward along its
// baseline, one back, then two of each … up to six (never up and along at once: a label moved
// beside another bar's text would read as that bar's). It takes the first place whose box, widened by a tenth of the height (half a
// height along a label's baseline), is clear of every placed text and dot and of the fixed lines
// and crosses no line of `linee` that the text did not already cross; failing that, of the
// places clear of texts, dots and fixed lines the first crossing the fewest such lines; failing
// that, the same without the fixed lines; failing that, the text stays. Texts that overlap
// nothing get no shift. On a sheet (no `campo`) a text that a line of `linee` strikes through (its
// box less a fifth of its height each side) moves as one overlapping a text would, a dimension's
// number too, and the lines through it count against every place; such a number takes no place
// across a fixed line either.
// With `campo` (a picture's extent) a label moves to no place that lies further outside it
// than where it was: a moved label stays in sight. A label whose bar is known (`ferro`) moves to
// no place further from that bar than where it was laid, plus a height and a half, nor to one
// nearer another label's bar than its own: a label that finds no free room near its bar stays
// at its bar. After the whole steps, a label written along X tries the places along its row just
// clear of each text, dot and fixed line there, nearest first (no further than six steps): a gap
// between two texts that the steps pass over.
// A label keeps half a height along either's baseline from another label too ("Pos.3Pos.4" reads
// as one). An editor's label (`ferro` known, no `ferro_foglio`) left across a fixed line, clear of
// every text, takes the place farther out described below for a sheet's label, nearest its own
// bar, when there is one.
// A label with `ferro_foglio` that another label's `ferro_foglio` crosses moves as one overlapping
// a text would, and a line of another label's bar counts against every place it crosses, even
// one it crossed where it was laid. Such a label that every place above leaves across another
// label's bar tries the rows out to twelve each way and, along X, the places in each row a height
// clear along its baseline of each text there (and just clear of each dot and fixed line): it
// takes the one nearest its own bar (then the smallest shift) that is clear of the texts, the dots
// and the fixed lines, crosses no line it did not cross where laid and lies no further outside
// `campo`; failing that, it keeps the place above.
std::vector<SpostamentoTesto> PosaTestiFoglio(const std::vector<TestoFoglio>& testi, const std::vector<Riquadro>& punti,
                                         const std::vector<SegmentoFoglio>& linee, const Riquadro* campo = nullptr);

// A sheet drawn with its texts kept apart: `disegna` runs first as a survey on a scratch picture
// (nothing reaches the display list, the printer or the DXF file, the texts are only measured), then on `pic` with every text at its place. The support lines of the sheets (the
// vertical dashes in palette colour 8) are the fixed lines. A survey that fails leaves the texts
// where they are; the drawing pass then fails as it would have.
template <class F>
auto DisegnaTavolaPosata(platform::Surface& pic, F&& disegna) -> decltype(disegna(pic));

// While a survey of DisegnaTavolaPosata runs, the texts written and the lines drawn on its picture
// for the life of one FerroDelFoglio are one bar's: its labels are placed knowing their bar
// (TestoFoglio::ferro_foglio), clear of the other marked bars. Outside a survey it does nothing.
class FerroDelFoglio {
public:
    FerroDelFoglio();
    ~FerroDelFoglio();
    FerroDelFoglio(const FerroDelFoglio&) = delete;
    FerroDelFoglio& operator=(const FerroDelFoglio&) = delete;

private:
    void* rilievo_;
    std::size_t t1_ = 0, l1_ = 0;
};

// The survey and the drawing pass of DisegnaTavolaPosata, for a caller that keeps the survey.
std::vector<TestoFoglio> RilievoFoglio(const std::function<void(platform::Surface&)>& disegna,
                                       std::vector<Riquadro>* punti, std::vector<SegmentoFoglio>* linee);
// For its life every text that Testo writes in the surveyed order takes its shift.
class FoglioPosato {
public:
    FoglioPosato(std::vector<TestoFoglio> testi, std::vector<SpostamentoTesto> spostamenti);
    ~FoglioPosato();
    FoglioPosato(const FoglioPosato&) = delete;
    FoglioPosato& operator=(const FoglioPosato&) = delete;

private:
    std::vector<TestoFoglio> testi_;
    std::vector<SpostamentoTesto> spostamenti_;
    std::size_t n_ = 0;
};

template <class F>
auto DisegnaTavolaPosata(platform::Surface& pic, F&& disegna) -> decltype(disegna(pic)) {
    std::vector<Riquadro> punti;
    std::vector<SegmentoFoglio> linee;
    std::vector<TestoFoglio> testi;
    try {
        testi = RilievoFoglio([&](platform::Surface& p) { disegna(p); }, &punti, &linee);
    } catch (...) {
        testi.clear();
    }
    std::vector<SpostamentoTesto> spostamenti = PosaTestiFoglio(testi, punti, linee);
    const FoglioPosato posato(std::move(testi), std::move(spostamenti));
    return disegna(pic);
}

// While one is open on a picture, the bar painter keeps the bar labels ("Pos.3", "2ø12   L=477")
// it would print there; Posa (or the end of its life) places them, after everything else of the
// view is drawn, clear of the texts the picture shows, of its painted strips no taller than 24
// pixels (the title bands), of the other labels and of the support lines the view gave
// (LineaFissa), and prints them. Placed in drawing order, so the view is
// reproducible. The picker finds a moved label where it shows (scarti_etichette.h), and a moved
// label yields a press to a bar under it (seleziona_ferro.h).
class EtichetteVista {
public:
    explicit EtichetteVista(platform::Surface& pic);
    ~EtichetteVista();
    EtichetteVista(const EtichetteVista&) = delete;
    EtichetteVista& operator=(const EtichetteVista&) = delete;

    // The open one on `pic`, or null.
    static EtichetteVista* Aperta(const platform::Surface& pic);
    // A support line of the view from (x1, yv1) to (x2, yv2), view coordinates: no label is
    // placed across it where it can be placed clear of it.
    void LineaFissa(double x1, double yv1, double x2, double yv2);
    // A label kept, top left corner at (x, yv), in the picture's current font and colour; the
    // vertices of its bar (drawing units, Y upwards) keep it near that bar.
    void Tieni(ChiaveEtichetta chiave, double x, double yv, std::string_view testo,
               std::vector<std::pair<double, double>> vertici = {});
    void Posa();

private:
    struct Tenuta {
        ChiaveEtichetta chiave;
        double x = 0, yv = 0;
        std::string testo;
        platform::Font font;
        platform::Color colore = 0;
        std::vector<SegmentoFoglio> ferro;
    };
    platform::Surface& pic_;
    EtichetteVista* prima_;
    std::vector<Tenuta> tenute_;
    std::vector<SegmentoFoglio> fisse_;
};

}  // namespace dunor
