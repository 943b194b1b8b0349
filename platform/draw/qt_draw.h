#pragma once
// Qt side of the drawing surface and the printer: the application object, the fonts and the
// replay of ops through QPainter. Included only by platform/draw sources, never by a header that
// the system's code includes.
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QString>

#include <memory>
#include <string_view>
#include <vector>

#include "platform/draw/surface.h"

namespace platform::draw_detail {

// Makes the QGuiApplication that fonts and painting need, once, with the offscreen platform when
// none is set. An application made by a back end beforehand is used as it is.
void ensure_gui_application();

QColor to_qcolor(Color c);

// --- fonts (see README.md: the classic names map onto Liberation and DejaVu faces)

// The face at its design size (pixel size = units per em): its metrics are design units.
const QRawFont& design_font(const Font& font);
// The same face at a pixel size, for drawing.
QRawFont sized_font(const Font& font, double pixel_size);
// The design-metric advances of the glyphs (as QRawFont::advancesForGlyphIndexes), kept once asked.
QList<QPointF> design_advances(const Font& font, const QList<quint32>& glyphs);
// The text as the face must show it: the symbol-encoded fonts ("Symbol" and the like) show
// Latin letters as Greek ones.
QString face_text(const Font& font, std::string_view utf8);
// One line of text as the face shows it: its glyphs, their design advances and their sum in ems.
struct GlyphLine {
    QList<quint32> glyphs;
    QList<QPointF> advances;
    double advance_em = 0;
};
GlyphLine glyph_line(const Font& font, std::string_view utf8_line);
// Advance of one line of text, ascent and descent, in ems.
double advance_em(const Font& font, std::string_view utf8_line);
double ascent_em(const Font& font);
double descent_em(const Font& font);
// The family and the file a font name resolves to (empty file: not installed, Qt's fallback).
QString resolved_family(const Font& font);
QString resolved_file(const Font& font);

// --- painting

// Paints one op (a flood fill excepted) on a device of the given resolution. `snap` rounds the
// points to whole pixels, as the classic raster does, so that a coordinate a hair below a pixel
// boundary does not fall onto the pixel before. `line_unit` is the width in device dots of a line
// of DrawWidth 1 (a printed sheet's weight); at 1 or below a line is DrawWidth dots wide.
void paint_op(QPainter& painter, const DrawOp& op, double dots_per_inch, bool snap, double line_unit = 1);
// The flood fill on a raster image; false when the seed is outside or on the border colour.
bool flood_fill(QImage& image, const FloodFillOp& op);
bool flood_seed_fillable(const QImage& image, const FloodFillOp& op);
// The pixels an op can touch on a raster whose rectangle is `all` and resolution `dots_per_inch`
// (all of it for a picture, a flood fill, a batch, and a text of several lines or, with a
// resolution of 0, any text).
QRect op_bounds(const DrawOp& op, const QRect& all, double dots_per_inch = 0);
// The pixels the painter set for the wide lines (round caps and joins) of a raster's drawing,
// kept by the line's place for the raster's next painting: a redraw of the same drawing, or of
// one with a bar moved, sets again what the painter set for each line it already painted there,
// and paints only the lines that are new. The painter's pixels of a wide line change with its
// place by roundings of its caps, so a line is kept where it was painted, never shifted. What
// one painting of the whole list did not use goes at the next.
class WideLineCache {
public:
    WideLineCache();
    ~WideLineCache();
    WideLineCache(const WideLineCache&) = delete;
    WideLineCache& operator=(const WideLineCache&) = delete;
    // A painting of the whole list begins.
    void next_painting();
    void clear();

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

// Paints ops[from..to) onto the image in order, flood fills included. `lines`, when given, keeps
// and reuses the pixels of the wide lines painted on this raster.
void paint_ops(QImage& image, const std::vector<DrawOp>& ops, std::size_t from, std::size_t to, double dots_per_inch,
               WideLineCache* lines = nullptr);

// Paints the ops of a view's raster `scale` times finer onto `image` (scale × the view's pixels, an
// opaque 32-bit image over the view's background): every point where the view puts it, every pen
// and glyph `scale` times as many pixels, flood fills on the finer raster. The thin solid lines,
// most of a drawing, are set on the pixels directly (the painter's pixels of a pen `scale` wide).
void paint_ops_finer(QImage& image, const std::vector<DrawOp>& ops, int scale);

}  // namespace platform::draw_detail
