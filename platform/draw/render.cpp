// Replay of the ops through QPainter: onto the raster of a surface, and onto a printer page.
#include <QGlyphRun>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/draw/qt_draw.h"
#include "platform/qt_bridge.h"

namespace platform::draw_detail {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

QPointF device_point(const PixelMap& m, double x, double y, bool snap) {
    double px = (x - m.left) * m.x_factor;
    double py = (y - m.top) * m.y_factor;
    if (snap) {
        px = std::floor(px + 0.5);
        py = std::floor(py + 0.5);
    }
    return {px, py};
}

// Dash patterns of the classic styles, in screen pixels; on a finer device they keep their length.
// `unit` is the width in device dots of a line of DrawWidth 1: 1 on the screen and on the
// classic printer, a visible weight on a printed sheet (then every line has its round ends).
QPen pen_for(Color c, const DrawState& s, double dots_per_inch, double unit) {
    if (s.draw_style == DrawStyle::Transparent) return QPen(Qt::NoPen);
    QPen pen(to_qcolor(c));
    const double width = (s.draw_width < 1 ? 1 : s.draw_width) * unit;
    pen.setWidthF(width);
    if (s.draw_width > 1 || unit > 1) {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    if (s.draw_width > 1) return pen;  // wide lines are always solid
    QList<qreal> pattern;
    switch (s.draw_style) {
    case DrawStyle::Dash: pattern = {18, 6}; break;
    case DrawStyle::Dot: pattern = {3, 3}; break;
    case DrawStyle::DashDot: pattern = {9, 6, 3, 6}; break;
    case DrawStyle::DashDotDot: pattern = {9, 3, 3, 3, 3, 3}; break;
    default: return pen;
    }
    // A pen's dashes are counted in its widths.
    const double k = dots_per_inch / 96.0 / width;
    for (qreal& v : pattern) v *= k;
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern(pattern);
    return pen;
}

QBrush brush_for(FillStyle style, Color c) {
    Qt::BrushStyle b = Qt::NoBrush;
    switch (style) {
    case FillStyle::Solid: b = Qt::SolidPattern; break;
    case FillStyle::Transparent: b = Qt::NoBrush; break;
    case FillStyle::HorizontalLine: b = Qt::HorPattern; break;
    case FillStyle::VerticalLine: b = Qt::VerPattern; break;
    case FillStyle::UpwardDiagonal: b = Qt::BDiagPattern; break;
    case FillStyle::DownwardDiagonal: b = Qt::FDiagPattern; break;
    case FillStyle::Cross: b = Qt::CrossPattern; break;
    case FillStyle::DiagonalCross: b = Qt::DiagCrossPattern; break;
    }
    return QBrush(to_qcolor(c), b);
}

// The inside of a shape in a fill style. On the screen's raster the hatches are Qt's 8-pixel
// patterns; on a finer device (the printer) they are drawn as lines with the same spacing and
// weight as seen on the screen, since pattern brushes there would shrink to a grey tint.
void fill_shape(QPainter& p, const QPainterPath& shape, FillStyle style, Color c, double dpi) {
    if (style == FillStyle::Transparent) return;
    if (style == FillStyle::Solid || dpi == 96.0) {
        p.fillPath(shape, brush_for(style, c));
        return;
    }
    const double k = dpi / 96.0, step = 8 * k;
    const QRectF box = shape.boundingRect();
    p.save();
    p.setClipPath(shape, Qt::IntersectClip);
    QPen pen(to_qcolor(c));
    pen.setWidthF(k);
    p.setPen(pen);
    const bool horizontal = style == FillStyle::HorizontalLine || style == FillStyle::Cross;
    const bool vertical = style == FillStyle::VerticalLine || style == FillStyle::Cross;
    const bool upward = style == FillStyle::UpwardDiagonal || style == FillStyle::DiagonalCross;
    const bool downward = style == FillStyle::DownwardDiagonal || style == FillStyle::DiagonalCross;
    if (horizontal)
        for (double y = std::floor(box.top() / step) * step; y <= box.bottom(); y += step)
            p.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    if (vertical)
        for (double x = std::floor(box.left() / step) * step; x <= box.right(); x += step)
            p.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
    const double h = box.height();
    if (upward)  // "/": x + y constant
        for (double c0 = std::floor((box.left() + box.top()) / step) * step; c0 <= box.right() + box.bottom(); c0 += step)
            p.drawLine(QPointF(c0 - box.top(), box.top()), QPointF(c0 - box.top() - h, box.bottom()));
    if (downward)  // "\": x - y constant
        for (double c0 = std::floor((box.left() - box.bottom()) / step) * step; c0 <= box.right() - box.top(); c0 += step)
            p.drawLine(QPointF(c0 + box.top(), box.top()), QPointF(c0 + box.top() + h, box.bottom()));
    p.restore();
}

void paint(QPainter& p, const LineOp& op, double dpi, bool snap, double unit) {
    p.setPen(pen_for(op.color, op.state, dpi, unit));
    p.drawLine(device_point(op.state.map, op.x1, op.y1, snap), device_point(op.state.map, op.x2, op.y2, snap));
}

void paint(QPainter& p, const BoxOp& op, double dpi, bool snap, double unit) {
    QRectF r = QRectF(device_point(op.state.map, op.x1, op.y1, snap), device_point(op.state.map, op.x2, op.y2, snap))
                   .normalized();
    if (op.filled) {
        DrawState solid = op.state;
        solid.draw_style = DrawStyle::Solid;
        p.setPen(pen_for(op.color, solid, dpi, unit));
        p.setBrush(QBrush(to_qcolor(op.color)));
    } else {
        QPainterPath inside;
        inside.addRect(r);
        fill_shape(p, inside, op.state.fill_style, op.state.fill_color, dpi);
        p.setPen(pen_for(op.color, op.state, dpi, unit));
    }
    p.drawRect(r);
    p.setBrush(Qt::NoBrush);
}

// The point of an ellipse seen from its centre at the angle `a` (screen, counter-clockwise),
// as the angle Qt's arcs take (the parameter of the ellipse), in degrees.
double qt_arc_degrees(double a, double rx, double ry) {
    double t = std::atan2(rx * std::sin(a), ry * std::cos(a));
    if (t < 0) t += kTwoPi;
    return t * 180.0 / std::numbers::pi;
}

void paint(QPainter& p, const CircleOp& op, double dpi, bool snap, double unit) {
    const QPointF c = device_point(op.state.map, op.x, op.y, snap);
    const double r = std::fabs(op.radius * op.state.map.x_factor);
    double rx = r, ry = r;
    if (op.aspect < 1)
        ry = r * op.aspect;
    else
        rx = r / op.aspect;
    const QRectF rect(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
    if (!op.arc) {
        QPainterPath inside;
        inside.addEllipse(rect);
        fill_shape(p, inside, op.state.fill_style, op.state.fill_color, dpi);
        p.setPen(pen_for(op.color, op.state, dpi, unit));
        p.drawEllipse(rect);
        return;
    }
    const bool radius_start = op.start < 0, radius_end = op.end < 0;
    const double s = std::fabs(op.start), e = std::fabs(op.end);
    double span = e - s;
    if (span <= 0) span += kTwoPi;  // equal angles draw the whole ellipse
    const double qs = qt_arc_degrees(s, rx, ry);
    double qspan;
    if (span >= kTwoPi) {
        qspan = 360;
    } else {
        qspan = qt_arc_degrees(e, rx, ry) - qs;
        if (qspan <= 0) qspan += 360;
    }
    QPainterPath path;
    if (radius_start) {
        QPainterPath start_point;
        start_point.arcMoveTo(rect, qs);
        path.moveTo(c);
        path.lineTo(start_point.currentPosition());  // the radius to the start of the arc
    } else {
        path.arcMoveTo(rect, qs);
    }
    path.arcTo(rect, qs, qspan);
    if (radius_end) path.lineTo(c);
    if (radius_start && radius_end) path.closeSubpath();
    if (radius_start && radius_end) fill_shape(p, path, op.state.fill_style, op.state.fill_color, dpi);
    p.setPen(pen_for(op.color, op.state, dpi, unit));
    p.drawPath(path);
}

void paint(QPainter& p, const PointOp& op, double dpi, bool snap, double unit) {
    const QPointF c = device_point(op.state.map, op.x, op.y, snap);
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(to_qcolor(op.color)));
    const double w = (op.state.draw_width < 1 ? 1 : op.state.draw_width) * unit;
    if (w <= 1) {
        p.fillRect(QRectF(c.x(), c.y(), 1, 1), to_qcolor(op.color));
    } else {
        p.drawEllipse(QRectF(c.x() - w / 2, c.y() - w / 2, w, w));
    }
    p.setBrush(Qt::NoBrush);
    (void)dpi;
}

void paint(QPainter& p, const TextOp& op, double dpi, bool snap, double unit) {
    if (op.text.empty()) return;
    const Font& font = op.state.font;
    const double px_size = font.size * dpi / 72.0;
    const QRawFont& design = design_font(font);
    const GlyphLine line = glyph_line(font, op.text);
    const QList<quint32>& glyphs = line.glyphs;
    const QList<QPointF>& advances = line.advances;
    // Positions from the design advances, so that the drawn width is exactly text_width.
    const double k = design.unitsPerEm() > 0 ? px_size / design.unitsPerEm() : 0;
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    double x = 0;
    for (const QPointF& a : advances) {
        positions.append(QPointF(x, 0));
        x += a.x() * k;
    }
    QGlyphRun run;
    run.setRawFont(sized_font(font, px_size));
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    run.setUnderline(font.underline);
    const QPointF top_left = device_point(op.state.map, op.x, op.y, snap);
    p.setPen(to_qcolor(op.color));
    p.drawGlyphRun(QPointF(top_left.x(), top_left.y() + ascent_em(font) * px_size), run);
}

void paint(QPainter& p, const PictureOp& op, double, bool snap, double) {
    if (op.picture.empty()) return;
    QPointF a = device_point(op.state.map, op.x, op.y, snap);
    QPointF b = device_point(op.state.map, op.x + op.width, op.y + op.height, snap);
    QImage img = to_qimage(op.picture);
    const bool flip_x = b.x() < a.x(), flip_y = b.y() < a.y();
    if (flip_x || flip_y) img = img.mirrored(flip_x, flip_y);
    p.drawImage(QRectF(a, b).normalized(), img);
}

// The raster a painter draws on, when thin solid lines may be set on its pixels directly: an
// opaque 32-bit image, the half-pixel shift of paint_ops and nothing else, no clip, no blending.
bool direct_painting = true;

QImage* direct_raster(QPainter& p, bool snap) {
    QPaintDevice* device = p.device();
    if (!direct_painting || !snap || !device || device->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(device);
    if (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied) return nullptr;
    if (p.transform() != QTransform::fromTranslate(0.5, 0.5) || p.hasClipping() || p.opacity() != 1.0 ||
        p.compositionMode() != QPainter::CompositionMode_SourceOver || p.testRenderHint(QPainter::Antialiasing))
        return nullptr;
    return image;
}

// A thin solid line between two pixel centres, set pixel by pixel as the raster painter sets an
// aliased line with square caps: both end pixels and, along the major axis from the upper
// (vertical) or left (horizontal) end, the minor coordinate stepped in 16.16 fixed point by the
// truncated slope, from the centre of the first pixel (a half step further for a falling
// slope). The raster's own pixels are the reference: tests/platform/draw/batch_test.cpp checks
// every slope, lines of no length everywhere and mixed drawings against the painter. Only lines
// the painter would not clip (ends within one pixel around the raster) come here; pixels
// outside the raster are skipped as the painter skips them.
// The raster's pixels as a run of lines sets them, taken once: QImage::bits() asks each time
// whether the image must be detached.
struct RasterBits {
    explicit RasterBits(QImage& image)
        : bits(image.bits()), stride(image.bytesPerLine()), w(image.width()), h(image.height()) {}
    uchar* bits;
    qsizetype stride;
    int w, h;
};

bool direct_line(const RasterBits& r, QPointF a, QPointF b, QRgb pixel) {
    const int w = r.w, h = r.h;
    const auto within = [](double v, int hi) { return v >= -1 && v <= hi; };
    if (!within(a.x(), w) || !within(b.x(), w) || !within(a.y(), h) || !within(b.y(), h)) return false;
    int x1 = static_cast<int>(a.x()), y1 = static_cast<int>(a.y()), x2 = static_cast<int>(b.x()), y2 = static_cast<int>(b.y());
    uchar* const bits = r.bits;
    const qsizetype stride = r.stride;
    if (x1 == x2 && y1 == y2) {
        // A line of no length: the painter sets the one pixel below and right of its centre, and
        // nothing when that pixel is on the raster's first row or column or past its last.
        if (x1 >= 0 && y1 >= 0 && x1 + 1 < w && y1 + 1 < h) reinterpret_cast<QRgb*>(bits + stride * (y1 + 1))[x1 + 1] = pixel;
        return true;
    }
    const auto put = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        reinterpret_cast<QRgb*>(bits + stride * y)[x] = pixel;
    };
    const int dx = x2 - x1, dy = y2 - y1;
    if (std::abs(dx) < std::abs(dy)) {
        if (y1 > y2) std::swap(x1, x2), std::swap(y1, y2);
        const std::int64_t inc = (static_cast<std::int64_t>(x2 - x1) * 65536) / (y2 - y1);
        std::int64_t x = static_cast<std::int64_t>(x1) * 65536 + 32768 - (inc < 0 ? inc >> 1 : 0);
        for (int y = y1; y <= y2; ++y, x += inc) put(static_cast<int>(x >> 16), y);
    } else {
        if (x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
        const std::int64_t inc = (static_cast<std::int64_t>(y2 - y1) * 65536) / (x2 - x1);
        std::int64_t y = static_cast<std::int64_t>(y1) * 65536 + 32768 - (inc < 0 ? inc >> 1 : 0);
        for (int x = x1; x <= x2; ++x, y += inc) put(x, static_cast<int>(y >> 16));
    }
    return true;
}

// What a small figure of the batch (a circle, an arc) sets on the raster, relative
// to its first pixel: for each pixel of its box, nothing (0), the fill (1) or the outline (2).
// Painted once by the painter at a whole-pixel place and then set wherever the same figure
// recurs: the painter's pixels of these do not change with a shift by whole pixels. (Those of
// its wide strokes do: their straight edges fall exactly on pixel edges and their caps' points a
// rounding away, on either side; wide lines stay with the painter.)
struct Stamp {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> mask;
};
constexpr Color kStampPen = 0x010101, kStampFill = 0x020202, kStampBack = 0x030303;

// `op` drawn in pixels (PixelMap{}) with its reference point at (half, half) of a square of
// 2 * half + 1 pixels, in the stamp's colours.
Stamp make_stamp(const DrawOp& op, int half, double dpi) {
    const int size = 2 * half + 1;
    QImage scratch(size, size, QImage::Format_RGB32);
    scratch.fill(to_qcolor(kStampBack));
    {
        QPainter p(&scratch);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.translate(0.5, 0.5);
        paint_op(p, op, dpi, true);
    }
    // The mask over the box of the pixels set.
    const QRgb pen = to_qcolor(kStampPen).rgba(), fill = to_qcolor(kStampFill).rgba();
    const auto at = [&](int x, int y) {
        const QRgb v = reinterpret_cast<const QRgb*>(scratch.constScanLine(y))[x];
        return std::uint8_t(v == pen ? 2 : v == fill ? 1 : 0);
    };
    int x0 = size, y0 = size, x1 = -1, y1 = -1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (at(x, y)) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    Stamp st;
    if (x1 < 0) return st;  // nothing set
    st.left = x0 - half, st.top = y0 - half;
    st.width = x1 - x0 + 1, st.height = y1 - y0 + 1;
    st.mask.resize(static_cast<std::size_t>(st.width) * st.height);
    for (int y = 0; y < st.height; ++y)
        for (int x = 0; x < st.width; ++x) st.mask[static_cast<std::size_t>(y) * st.width + x] = at(x0 + x, y0 + y);
    return st;
}

void put_stamp(const RasterBits& raster, const Stamp& st, int x0, int y0, QRgb pen, QRgb fill) {
    uchar* const bits = raster.bits;
    const qsizetype stride = raster.stride;
    for (int y = 0; y < st.height; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(bits + stride * (y0 + st.top + y)) + x0 + st.left;
        const std::uint8_t* m = st.mask.data() + static_cast<std::size_t>(y) * st.width;
        for (int x = 0; x < st.width; ++x)
            if (m[x]) row[x] = m[x] == 2 ? pen : fill;
    }
}

// The stamps of one batch's painting, by what fixes the figure's pixels.
class Stamps {
public:
    using Key = std::array<std::uint64_t, 4>;
    template <class Make>
    const Stamp& get(const Key& key, Make make) {
        for (const auto& [k, st] : stamps_)
            if (k == key) return st;
        stamps_.emplace_back(key, make());
        return stamps_.back().second;
    }

private:
    std::vector<std::pair<Key, Stamp>> stamps_;
};

// 0x00BBGGRR as an opaque raster pixel.
QRgb raster_pixel(Color c) { return 0xFF000000u | (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF); }

// A small round figure (circle or arc, `c` its snapped centre on the raster and `r` its radius in
// pixels) wholly inside the raster, of a solid outline and a plain fill: set from its stamp, and
// true. A radius a hair off a 64th of a pixel is left to the painter: its edges would fall on the
// painter's fixed-point grid by a rounding that depends on where the figure is.
bool stamp_figure(const RasterBits& pixels, Stamps& stamps, const CircleOp& circle, QPointF c, double r, double dpi) {
    const DrawState& s = circle.state;
    const double w = pixels.w, h = pixels.h;
    const double r64 = r * 64, off = std::fabs(r64 - std::nearbyint(r64));
    if (!(circle.aspect == 1 && r <= 64 && (off == 0 || off > 1e-6) && s.draw_width <= 1 &&
          s.draw_style == DrawStyle::Solid && (s.fill_style == FillStyle::Solid || s.fill_style == FillStyle::Transparent) &&
          c.x() - r - 6 >= 0 && c.y() - r - 6 >= 0 && c.x() + r + 6 < w && c.y() + r + 6 < h))
        return false;
    const double start = circle.arc ? circle.start : 0, end = circle.arc ? circle.end : 0;
    const Stamps::Key key{std::bit_cast<std::uint64_t>(r), std::bit_cast<std::uint64_t>(start),
                          std::bit_cast<std::uint64_t>(end),
                          static_cast<std::uint64_t>(circle.arc ? BatchKind::Arc : BatchKind::Circle) |
                              static_cast<std::uint64_t>(s.fill_style) << 8};
    const Stamp& st = stamps.get(key, [&] {
        CircleOp model = circle;
        const int half = static_cast<int>(std::ceil(r)) + 4;
        model.x = model.y = half;
        model.radius = r;
        model.color = kStampPen;
        model.state.fill_color = kStampFill;
        model.state.map = PixelMap{};
        return make_stamp(model, half, dpi);
    });
    put_stamp(pixels, st, static_cast<int>(c.x()), static_cast<int>(c.y()), raster_pixel(circle.color),
              raster_pixel(s.fill_color));
    return true;
}

// Only what can touch the device is painted. On the raster the thin solid lines are set on the
// pixels directly, the same pixels the painter sets; elsewhere runs of them of one pen go to the
// painter at once: a zoom of a large drawing costs what it shows.
void paint(QPainter& p, const BatchOp& op, double dpi, bool snap, double unit) {
    const PixelMap& m = op.state.map;
    const QPaintDevice* device = p.device();
    const double w = device ? device->width() : 0, h = device ? device->height() : 0;
    const auto outside = [&](double x0, double y0, double x1, double y1, double margin) {
        return std::max(x0, x1) < -margin || std::min(x0, x1) > w + margin || std::max(y0, y1) < -margin ||
               std::min(y0, y1) > h + margin;
    };
    QImage* const raster = direct_raster(p, snap);
    const std::optional<RasterBits> pixels = raster ? std::optional<RasterBits>(std::in_place, *raster) : std::nullopt;
    // The states as drawn: the op's map and persistence.
    std::vector<DrawState> states = op.states;
    std::vector<char> thin(states.size());
    for (std::size_t i = 0; i < states.size(); ++i) {
        states[i].map = m;
        states[i].persistent = op.state.persistent;
        thin[i] = states[i].draw_width <= 1 && states[i].draw_style == DrawStyle::Solid;
    }
    std::vector<QLineF> run;
    int pen_state = -1;
    Color pen_color = 0;
    // The pens made once each: a drawing in many colours changes pen at nearly every item.
    std::vector<std::pair<std::uint64_t, QPen>> pens;
    const auto pen_of = [&](int state, Color color) -> const QPen& {
        const std::uint64_t key = (static_cast<std::uint64_t>(state) << 32) | color;
        for (const auto& [k, pen] : pens)
            if (k == key) return pen;
        pens.emplace_back(key, pen_for(color, states[static_cast<std::size_t>(state)], dpi, unit));
        return pens.back().second;
    };
    const auto flush = [&] {
        if (!run.empty()) p.drawLines(run.data(), static_cast<int>(run.size()));
        run.clear();
    };
    Stamps stamps;
    std::size_t arc = 0;
    for (const BatchItem& it : op.batch->items) {
        const DrawState& s = states[it.state];
        const double margin = (s.draw_width < 1 ? 1 : s.draw_width) * unit + 2;
        if (it.kind == BatchKind::Line) {
            const QPointF a = device_point(m, it.x1, it.y1, snap), b = device_point(m, it.x2, it.y2, snap);
            if (outside(a.x(), a.y(), b.x(), b.y(), margin)) continue;
            if (raster && thin[it.state] &&
                direct_line(*pixels, a, b, raster_pixel(it.color)))
                continue;
            if (pen_state != it.state || pen_color != it.color) {
                flush();
                p.setBrush(Qt::NoBrush);
                p.setPen(pen_of(it.state, it.color));
                pen_state = it.state;
                pen_color = it.color;
            }
            if (thin[it.state] && !raster) run.emplace_back(a, b);
            else p.drawLine(a, b);
            continue;
        }
        const bool is_arc = it.kind == BatchKind::Arc;
        const std::pair<double, double> angles = is_arc ? op.batch->arc_angles[arc++] : std::pair<double, double>{0, 0};
        const QPointF c = device_point(m, it.x1, it.y1, snap);
        const double r = std::fabs(it.x2 * m.x_factor);
        if (outside(c.x() - r, c.y() - r, c.x() + r, c.y() + r, margin)) continue;
        const CircleOp circle{it.x1, it.y1, it.x2, it.color, is_arc, angles.first, angles.second, 1, s};
        if (raster && stamp_figure(*pixels, stamps, circle, c, r, dpi)) continue;
        flush();
        pen_state = -1;
        p.setBrush(Qt::NoBrush);
        paint(p, circle, dpi, snap, unit);
    }
    flush();
}

void paint(QPainter&, const FloodFillOp&, double, bool, double) {}  // raster only: see paint_ops

struct Seed {
    int x = 0, y = 0;
    bool inside = false;
};

Seed seed_of(const QImage& image, const FloodFillOp& op) {
    const QPointF c = device_point(op.state.map, op.x, op.y, true);
    Seed s;
    if (!std::isfinite(c.x()) || !std::isfinite(c.y())) return s;
    if (c.x() < 0 || c.y() < 0 || c.x() >= image.width() || c.y() >= image.height()) return s;
    s.x = static_cast<int>(c.x());
    s.y = static_cast<int>(c.y());
    s.inside = true;
    return s;
}

// 0x00BBGGRR to the 0xRRGGBB of a raster pixel.
QRgb rgb_of(Color c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF) & 0xFFFFFF; }

}  // namespace

QColor to_qcolor(Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

void paint_op(QPainter& painter, const DrawOp& op, double dots_per_inch, bool snap, double line_unit) {
    painter.setBrush(Qt::NoBrush);  // outlines unfilled unless an op says otherwise
    const double unit = line_unit > 1 ? line_unit : 1;
    std::visit([&](const auto& o) { paint(painter, o, dots_per_inch, snap, unit); }, op);
}

bool flood_seed_fillable(const QImage& image, const FloodFillOp& op) {
    const Seed s = seed_of(image, op);
    if (!s.inside) return false;
    return (image.pixel(s.x, s.y) & 0xFFFFFF) != rgb_of(op.border);
}

bool flood_fill(QImage& image, const FloodFillOp& op) {
    if (!flood_seed_fillable(image, op)) return false;
    if (op.state.fill_style == FillStyle::Transparent) return true;  // a hollow brush paints nothing
    const Seed s = seed_of(image, op);
    const int w = image.width(), h = image.height();
    const QRgb border = rgb_of(op.border);
    const uchar* const bits = image.constBits();
    const auto bpl = static_cast<std::size_t>(image.bytesPerLine());

    // The area: every pixel reached from the seed through its four neighbours without crossing
    // a pixel of the border colour, found a run of a row at a time; for each run the rows above
    // and below are searched for the runs that touch it.
    std::vector<std::uint8_t> area(static_cast<std::size_t>(w) * h, 0);
    const auto open = [&](int x, int y) {
        return !area[static_cast<std::size_t>(y) * w + x] &&
               (reinterpret_cast<const QRgb*>(bits + static_cast<std::size_t>(y) * bpl)[x] & 0xFFFFFF) != border;
    };
    int left = s.x, right = s.x, top = s.y, bottom = s.y;  // the area's bounds
    std::vector<std::pair<int, int>> seeds{{s.x, s.y}};
    while (!seeds.empty()) {
        const auto [x, y] = seeds.back();
        seeds.pop_back();
        if (!open(x, y)) continue;
        int l = x, r = x;
        while (l > 0 && open(l - 1, y)) --l;
        while (r + 1 < w && open(r + 1, y)) ++r;
        std::fill_n(area.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * w + l), r - l + 1, 1);
        left = std::min(left, l), right = std::max(right, r), top = std::min(top, y), bottom = std::max(bottom, y);
        for (const int ny : {y - 1, y + 1}) {
            if (ny < 0 || ny >= h) continue;
            for (int k = l; k <= r; ++k)
                if (open(k, ny) && (k == l || !open(k - 1, ny))) seeds.emplace_back(k, ny);
        }
    }

    // The brush painted over the whole picture gives each pixel of the area its colour: a solid
    // brush one colour, which one pixel painted shows; a hatch its pattern, painted whole.
    const bool solid = op.state.fill_style == FillStyle::Solid;
    QImage layer(solid ? 1 : w, solid ? 1 : h, QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.fillRect(layer.rect(), brush_for(op.state.fill_style, op.state.fill_color));
    }
    const QRgb colour = reinterpret_cast<const QRgb*>(layer.constScanLine(0))[0];
    for (int y = top; y <= bottom; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const QRgb* lrow = solid ? nullptr : reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        const std::uint8_t* arow = area.data() + static_cast<std::size_t>(y) * w;
        for (int x = left; x <= right; ++x) {
            if (!arow[x]) continue;
            const QRgb c = solid ? colour : lrow[x];
            if (qAlpha(c) > 0) row[x] = c | 0xFF000000u;
        }
    }
    return true;
}

QRect op_bounds(const DrawOp& op, const QRect& all, double dots_per_inch) {
    const auto around = [&all](double x0, double y0, double x1, double y1, int width) {
        // Far outside is as good as just outside (a deep zoom gives coordinates no int holds).
        const double m = std::min(width, 1000) + 3;  // the pen, the half-pixel shift and the rounding
        const auto cut = [](double v, int lo, int hi) { return static_cast<int>(std::clamp(v, lo - 2000.0, hi + 2000.0)); };
        return QRect(QPoint(cut(std::floor(std::min(x0, x1) - m), all.left(), all.right()),
                            cut(std::floor(std::min(y0, y1) - m), all.top(), all.bottom())),
                     QPoint(cut(std::ceil(std::max(x0, x1) + m), all.left(), all.right()),
                            cut(std::ceil(std::max(y0, y1) + m), all.top(), all.bottom())));
    };
    const auto point = [](const PixelMap& m, double x, double y) {
        return QPointF((x - m.left) * m.x_factor, (y - m.top) * m.y_factor);
    };
    if (const auto* l = std::get_if<LineOp>(&op)) {
        const QPointF a = point(l->state.map, l->x1, l->y1), b = point(l->state.map, l->x2, l->y2);
        return around(a.x(), a.y(), b.x(), b.y(), l->state.draw_width);
    }
    if (const auto* b = std::get_if<BoxOp>(&op)) {
        const QPointF p = point(b->state.map, b->x1, b->y1), q = point(b->state.map, b->x2, b->y2);
        return around(p.x(), p.y(), q.x(), q.y(), b->state.draw_width);
    }
    if (const auto* c = std::get_if<CircleOp>(&op)) {
        const QPointF p = point(c->state.map, c->x, c->y);
        double r = std::fabs(c->radius * c->state.map.x_factor);
        if (c->aspect > 1) r *= c->aspect;
        return around(p.x() - r, p.y() - r, p.x() + r, p.y() + r, c->state.draw_width);
    }
    if (const auto* p = std::get_if<PointOp>(&op)) {
        const QPointF q = point(p->state.map, p->x, p->y);
        return around(q.x(), q.y(), q.x(), q.y(), p->state.draw_width);
    }
    if (const auto* t = std::get_if<TextOp>(&op); t && dots_per_inch > 0 &&
        t->text.find_first_of("\r\n") == std::string::npos) {
        // One line from its top left corner, its advance wide and its ascent and descent high,
        // with an em all round for what glyphs draw beyond their boxes (slants, overhangs).
        const double em = t->state.font.size * dots_per_inch / 72.0;
        const QPointF q = point(t->state.map, t->x, t->y);
        const double w = advance_em(t->state.font, t->text) * em;
        const double h = (ascent_em(t->state.font) + descent_em(t->state.font)) * em;
        if (!(std::isfinite(w) && std::isfinite(h) && std::isfinite(em))) return all;
        const int m = static_cast<int>(std::ceil(std::min(em, 1000.0)));
        return around(q.x() - m, q.y() - m, q.x() + w + m, q.y() + h + m, 1);
    }
    return all;
}

// --- the wide lines' pixels, by place

struct WideLineCache::Impl {
    // The line's ends on the raster (snapped, so whole pixels) and its width.
    struct Key {
        int x1, y1, x2, y2;
        std::uint64_t width;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        std::size_t operator()(const Key& k) const {
            std::uint64_t h = 1469598103934665603ull;
            for (const std::uint64_t v : {static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.x1)),
                                          static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.y1)),
                                          static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.x2)),
                                          static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.y2)), k.width})
                h = (h ^ v) * 1099511628211ull;
            return static_cast<std::size_t>(h);
        }
    };
    // What the painter set: runs of pixels along the rows.
    struct Run {
        int y, x0, x1;  // [x0, x1]
    };
    struct Entry {
        std::vector<Run> runs;
        std::uint64_t used = 0;  // the painting that last used it
    };
    std::unordered_map<Key, Entry, Hash> lines;
    std::uint64_t painting = 0;
    std::size_t runs = 0;
    // A drawing with a great many wide lines keeps at most this many runs (about 12 MB).
    static constexpr std::size_t kMaxRuns = 1'000'000;
};

WideLineCache::WideLineCache() : impl_(std::make_unique<Impl>()) {}
WideLineCache::~WideLineCache() = default;

void WideLineCache::next_painting() {
    Impl& c = *impl_;
    ++c.painting;
    // Lines neither the painting before nor this one used go.
    std::erase_if(c.lines, [&](const auto& e) {
        if (e.second.used + 1 >= c.painting) return false;
        c.runs -= e.second.runs.size();
        return true;
    });
}

void WideLineCache::clear() {
    impl_->lines.clear();
    impl_->runs = 0;
}

namespace {

// A wide solid line on the raster: set from what the painter set for it at the same place, or
// painted by the painter in a colour the pixels around it do not have, so that its pixels can be
// read back, kept, and given the line's colour. True when the line is on the raster; false when
// it is left to the painter as it is (near the raster's edge, or a long slanted line whose box
// would cost more to read than painting it).
bool cached_wide_line(QPainter& painter, const RasterBits& r, WideLineCache::Impl& cache, const LineOp& line,
                      double dpi) {
    const QPointF a = device_point(line.state.map, line.x1, line.y1, true);
    const QPointF b = device_point(line.state.map, line.x2, line.y2, true);
    const double width = line.state.draw_width;
    const double margin = std::ceil(width / 2) + 3;
    const double left = std::min(a.x(), b.x()) - margin, right = std::max(a.x(), b.x()) + margin;
    const double top = std::min(a.y(), b.y()) - margin, bottom = std::max(a.y(), b.y()) + margin;
    if (!(left >= 0 && top >= 0 && right < r.w && bottom < r.h)) return false;
    const WideLineCache::Impl::Key key{static_cast<int>(a.x()), static_cast<int>(a.y()), static_cast<int>(b.x()),
                                       static_cast<int>(b.y()), std::bit_cast<std::uint64_t>(width)};
    const QRgb pixel = raster_pixel(line.color);
    const auto row = [&](int y) { return reinterpret_cast<QRgb*>(r.bits + r.stride * y); };
    if (const auto it = cache.lines.find(key); it != cache.lines.end()) {
        it->second.used = cache.painting;
        for (const auto& run : it->second.runs) std::fill(row(run.y) + run.x0, row(run.y) + run.x1 + 1, pixel);
        return true;
    }
    const int x0 = static_cast<int>(left), x1 = static_cast<int>(right);
    const int y0 = static_cast<int>(top), y1 = static_cast<int>(bottom);
    const double box = double(x1 - x0 + 1) * (y1 - y0 + 1);
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    if (box > 64 * (length + 1) * (width + 1) || cache.runs > WideLineCache::Impl::kMaxRuns) return false;
    // A colour that no pixel of the box has.
    constexpr std::array<QRgb, 4> kProbes{0xFF01FE03u, 0xFFFD02FCu, 0xFF7F0181u, 0xFF03807Eu};
    std::array<bool, kProbes.size()> seen{};
    for (int y = y0; y <= y1; ++y)
        for (const QRgb* p = row(y) + x0; p <= row(y) + x1; ++p)
            for (std::size_t k = 0; k < kProbes.size(); ++k) seen[k] = seen[k] || *p == kProbes[k];
    std::size_t k = 0;
    while (k < kProbes.size() && seen[k]) ++k;
    if (k == kProbes.size()) return false;
    const QRgb probe = kProbes[k];
    LineOp drawn = line;
    drawn.color = (probe >> 16 & 0xFF) | (probe & 0xFF00) | (probe & 0xFF) << 16;  // as 0x00BBGGRR
    paint_op(painter, drawn, dpi, true);
    WideLineCache::Impl::Entry entry;
    entry.used = cache.painting;
    for (int y = y0; y <= y1; ++y) {
        QRgb* const p = row(y);
        for (int x = x0; x <= x1; ++x) {
            if (p[x] != probe) continue;
            const int start = x;
            while (x <= x1 && p[x] == probe) p[x++] = pixel;
            entry.runs.push_back({y, start, x - 1});
        }
    }
    cache.runs += entry.runs.size();
    cache.lines.emplace(key, std::move(entry));
    return true;
}

}  // namespace

void paint_ops(QImage& image, const std::vector<DrawOp>& ops, std::size_t from, std::size_t to, double dots_per_inch,
               WideLineCache* lines) {
    QPainter painter;
    QImage* raster = nullptr;
    std::optional<RasterBits> pixels;
    Stamps stamps;
    for (std::size_t i = from; i < to && i < ops.size(); ++i) {
        if (const auto* fill = std::get_if<FloodFillOp>(&ops[i])) {
            if (painter.isActive()) painter.end();
            raster = nullptr;
            pixels.reset();
            flood_fill(image, *fill);
            continue;
        }
        if (!painter.isActive()) {
            painter.begin(&image);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            // Aliased painting covers the pixel a coordinate falls in; half a pixel on makes it
            // the nearest pixel, as the classic raster rounds, for computed points (arcs) too.
            painter.translate(0.5, 0.5);
            raster = direct_raster(painter, true);
            if (raster) pixels.emplace(*raster);
        }
        // A thin solid line on the raster: its pixels set directly, as a batch sets them.
        if (const auto* l = std::get_if<LineOp>(&ops[i]);
            raster && l && l->state.draw_width <= 1 && l->state.draw_style == DrawStyle::Solid &&
            direct_line(*pixels, device_point(l->state.map, l->x1, l->y1, true),
                        device_point(l->state.map, l->x2, l->y2, true), raster_pixel(l->color)))
            continue;
        // A wide line on the raster: from what the painter set for it at this place before.
        if (const auto* l = std::get_if<LineOp>(&ops[i]);
            raster && lines && l && l->state.draw_width > 1 && l->state.draw_style != DrawStyle::Transparent &&
            cached_wide_line(painter, *pixels, lines->impl(), *l, dots_per_inch))
            continue;
        // A small circle or arc on the raster: from its stamp, as a batch sets it.
        if (const auto* c = std::get_if<CircleOp>(&ops[i]);
            raster && c && stamp_figure(*pixels, stamps, *c, device_point(c->state.map, c->x, c->y, true),
                                        std::fabs(c->radius * c->state.map.x_factor), dots_per_inch))
            continue;
        paint_op(painter, ops[i], dots_per_inch, true);
    }
}

namespace {

// A thin solid line of a view (its ends `a` and `b` the view's snapped pixels) on a raster `scale`
// times finer, as the painter strokes it under that scale: a pen `scale` pixels wide with square
// ends, centred on the line between the centres of the ends' blocks of scale × scale pixels,
// setting every pixel whose centre is inside. A row of the view is `scale` rows of whole blocks.
// False, with nothing set, for a line of no length or far off the raster: left to the painter.
bool finer_line(const RasterBits& r, QPointF a, QPointF b, int scale, QRgb pixel) {
    const double k = scale, half = k / 2;
    const double ax = (a.x() + 0.5) * k, ay = (a.y() + 0.5) * k, bx = (b.x() + 0.5) * k, by = (b.y() + 0.5) * k;
    const double lx = bx - ax, ly = by - ay, length = std::hypot(lx, ly);
    if (!(length > 0) || !std::isfinite(length)) return false;
    const double limit = 4.0 * (r.w + r.h) + 64;
    if (std::fabs(ax) > limit || std::fabs(ay) > limit || std::fabs(bx) > limit || std::fabs(by) > limit) return false;
    const double dx = lx / length, dy = ly / length;
    // Along the line: -half <= (p - a)·d <= length + half; across it: |(p - a)·n| <= half, n = (-dy, dx).
    const double reach = half * (std::fabs(dx) + std::fabs(dy));
    const int top = std::max(0, static_cast<int>(std::floor(std::min(ay, by) - reach)));
    const int bottom = std::min(r.h - 1, static_cast<int>(std::ceil(std::max(ay, by) + reach)));
    // The x of a pixel centre's row where (p - a)·(ux, uy) lies in [lo, hi]: an interval of x.
    const auto band = [](double yc_term, double ux, double lo, double hi, double& x0, double& x1) {
        if (ux == 0) {
            if (yc_term < lo || yc_term > hi) x0 = 1, x1 = 0;  // the row is outside, all of it
            return;
        }
        double p = (lo - yc_term) / ux, q = (hi - yc_term) / ux;
        if (p > q) std::swap(p, q);
        x0 = std::max(x0, p), x1 = std::min(x1, q);
    };
    for (int y = top; y <= bottom; ++y) {
        const double yc = y + 0.5 - ay;
        double x0 = -1e18, x1 = 1e18;  // offsets from ax
        band(yc * dy, dx, -half, length + half, x0, x1);
        band(yc * dx, -dy, -half, half, x0, x1);
        if (x0 > x1) continue;
        // Pixels whose centre x + 0.5 lies in [ax + x0, ax + x1).
        const int first = std::max(0, static_cast<int>(std::ceil(ax + x0 - 0.5)));
        const int last = std::min(r.w - 1, static_cast<int>(std::ceil(ax + x1 - 0.5)) - 1);
        if (first > last) continue;
        QRgb* row = reinterpret_cast<QRgb*>(r.bits + r.stride * y);
        std::fill(row + first, row + last + 1, pixel);
    }
    return true;
}

bool thin_solid(const DrawState& s) { return s.draw_width <= 1 && s.draw_style == DrawStyle::Solid; }

}  // namespace

void paint_ops_finer(QImage& image, const std::vector<DrawOp>& ops, int scale) {
    RasterBits pixels(image);  // taken before the painter begins: the image is not detached after
    QPainter painter;
    const auto painting = [&]() -> QPainter& {
        if (!painter.isActive()) {
            painter.begin(&image);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            painter.scale(scale, scale);
            painter.translate(0.5, 0.5);  // the nearest pixel, as the view's raster rounds
        }
        return painter;
    };
    const bool direct = direct_painting && image.format() == QImage::Format_RGB32;
    const auto line = [&](const PixelMap& m, double x1, double y1, double x2, double y2, Color c) {
        return direct && finer_line(pixels, device_point(m, x1, y1, true), device_point(m, x2, y2, true), scale,
                                    raster_pixel(c));
    };
    std::vector<DrawOp> items;
    for (const DrawOp& op : ops) {
        if (const auto* fill = std::get_if<FloodFillOp>(&op)) {
            // A flood fill works on the pixels: its seed and the borders around it on the finer raster.
            if (painter.isActive()) painter.end();
            FloodFillOp finer = *fill;
            finer.state.map.x_factor *= scale;
            finer.state.map.y_factor *= scale;
            flood_fill(image, finer);
            continue;
        }
        if (const auto* l = std::get_if<LineOp>(&op);
            l && thin_solid(l->state) && line(l->state.map, l->x1, l->y1, l->x2, l->y2, l->color))
            continue;
        if (const auto* b = std::get_if<BatchOp>(&op)) {
            // Its thin lines set here, the rest painted as the ops the batch stands for.
            items.clear();
            expand_batch(*b, items);
            for (const DrawOp& item : items)
                if (const auto* l = std::get_if<LineOp>(&item);
                    !(l && thin_solid(l->state) && line(l->state.map, l->x1, l->y1, l->x2, l->y2, l->color)))
                    paint_op(painting(), item, 96, true);
            continue;
        }
        paint_op(painting(), op, 96, true);
    }
    if (painter.isActive()) painter.end();
}

}  // namespace platform::draw_detail

namespace platform {
void set_direct_raster_painting(bool on) { draw_detail::direct_painting = on; }
}  // namespace platform
