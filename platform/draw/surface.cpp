#include "platform/draw/surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "platform/draw/qt_draw.h"
#include "platform/qt_bridge.h"

namespace platform {

using namespace draw_detail;

namespace {

constexpr double kTwipsPerCentimetre = 567;
constexpr double kTwipsPerPoint = 20;
constexpr double kTwoPi = 2 * std::numbers::pi;

std::string number(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// The checks below run on every item of a batch at every redraw: the test inline, the message
// out of the way.
[[noreturn, gnu::noinline]] void not_finite(const char* what, double v) {
    throw std::invalid_argument(std::string(what) + " is not a finite number: " + number(v));
}

inline void require_finite(const char* what, double v) {
    if (!std::isfinite(v)) [[unlikely]]
        not_finite(what, v);
}

[[noreturn, gnu::noinline]] void not_a_color(const char* what, Color c) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(c));
    throw std::invalid_argument(std::string(what) + " " + hex + " is not a colour value 0x00BBGGRR");
}

inline void require_color(const char* what, Color c) {
    if (c & 0xFF000000u) [[unlikely]]
        not_a_color(what, c);
}

void require_angle(const char* what, double a) {
    require_finite(what, a);
    if (std::fabs(a) > kTwoPi)
        throw std::invalid_argument(std::string(what) + " " + number(a) + " is outside -2π..2π");
}

void require_aspect(double aspect) {
    require_finite("ellipse aspect", aspect);
    if (aspect <= 0) throw std::invalid_argument("ellipse aspect " + number(aspect) + " is not above 0");
}

// The lines of a text: "\r\n", "\n" and "\r" each end one.
std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

double width_twips(const Font& font, std::string_view line) {
    return advance_em(font, line) * font.size * kTwipsPerPoint;
}

double line_height_twips(const Font& font) {
    return (ascent_em(font) + descent_em(font)) * font.size * kTwipsPerPoint;
}

}  // namespace

Color qb_color(int index) {
    static constexpr Color palette[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                          0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                          0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    if (index < 0 || index > 15)
        throw std::out_of_range("palette index " + std::to_string(index) + " is outside 0..15");
    return palette[index];
}

// Two rasters: the persistent image and the picture as shown. The persistent image holds the
// leading ops of the list while they are persistent (drawn with AutoRedraw on); removing the
// non-persistent drawing (refresh, Cls with AutoRedraw off) leaves those ops where they are, so
// the shown picture starts again from a copy of it and only what follows is painted. A drag that
// repaints a transient item over a large drawing then costs that item, not the whole drawing.
struct Surface::RasterCache {
    QImage base;
    std::size_t base_count = 0;  // ops [0, base_count) are on `base`, all persistent
    QImage image;
    std::size_t painted = 0;     // ops [0, painted) are on `image`
    bool shown_valid = false;
    mutable QRect changed;       // painted on `image` since the desktop last took it
    bool ready = false;          // `base` is made for the list as it is
    QRect restore;               // where `image` must take `base`'s pixels again before use
    // What outlives a change of the list: the last persistent image, whose memory the next one
    // takes when nobody else holds it (a redraw of the whole list then touches no new memory),
    // and the pixels of the wide lines painted on it.
    QImage spare;
    draw_detail::WideLineCache lines;
};

namespace {
// The resolution the raster paints at: 1440 twips an inch.
double raster_dpi(double twips_per_pixel) { return 1440.0 / twips_per_pixel; }

bool is_persistent(const DrawOp& op) {
    return std::visit([](const auto& o) { return o.state.persistent; }, op);
}
}  // namespace

Surface::Surface(int width_px, int height_px) : Surface(width_px, height_px, 15) {}

Surface::Surface(int width_px, int height_px, double twips_per_pixel) : twips_per_pixel_(twips_per_pixel) {
    if (!(twips_per_pixel > 0)) throw std::invalid_argument("twips per pixel " + number(twips_per_pixel) + " is not above 0");
    resize(width_px, height_px);
}

Surface::~Surface() = default;
Surface::Surface(Surface&&) noexcept = default;
Surface& Surface::operator=(Surface&&) noexcept = default;

// --- size and scale

void Surface::resize(int width_px, int height_px) {
    if (width_px < 0 || height_px < 0)
        throw std::invalid_argument("surface size " + std::to_string(width_px) + "x" + std::to_string(height_px) +
                                    " is negative");
    // The wide lines kept were painted on a raster of the old size.
    if (raster_ && (width_px != width_px_ || height_px != height_px_)) raster_->lines.clear();
    width_px_ = width_px;
    height_px_ = height_px;
    if (mode_ != ScaleMode::User) set_scale_mode(mode_);
    invalidate_raster();
}

double Surface::units_per_pixel(ScaleMode mode) const {
    switch (mode) {
    case ScaleMode::Twips: return twips_per_pixel_;
    case ScaleMode::Pixels: return 1;
    case ScaleMode::Centimetres: return twips_per_pixel_ / kTwipsPerCentimetre;
    case ScaleMode::User: break;
    }
    throw std::invalid_argument("scale mode " + std::to_string(static_cast<int>(mode)) + " is not a fixed unit");
}

void Surface::set_scale_mode(ScaleMode mode) {
    switch (mode) {
    case ScaleMode::User: mode_ = mode; return;
    case ScaleMode::Twips:
    case ScaleMode::Pixels:
    case ScaleMode::Centimetres: break;
    default: throw std::invalid_argument("scale mode " + std::to_string(static_cast<int>(mode)) + " is not supported");
    }
    mode_ = mode;
    left_ = 0;
    top_ = 0;
    width_ = width_px_ * units_per_pixel(mode);
    height_ = height_px_ * units_per_pixel(mode);
}

void Surface::scale(double x1, double y1, double x2, double y2) {
    require_finite("Scale x1", x1);
    require_finite("Scale y1", y1);
    require_finite("Scale x2", x2);
    require_finite("Scale y2", y2);
    if (x1 == x2) throw std::invalid_argument("Scale: x1 and x2 are both " + number(x1) + ", the width would be 0");
    if (y1 == y2) throw std::invalid_argument("Scale: y1 and y2 are both " + number(y1) + ", the height would be 0");
    mode_ = ScaleMode::User;
    left_ = x1;
    top_ = y1;
    width_ = x2 - x1;
    height_ = y2 - y1;
}

void Surface::reset_scale() { set_scale_mode(ScaleMode::Twips); }

void Surface::set_scale_left(double v) {
    require_finite("ScaleLeft", v);
    mode_ = ScaleMode::User;
    left_ = v;
}

void Surface::set_scale_top(double v) {
    require_finite("ScaleTop", v);
    mode_ = ScaleMode::User;
    top_ = v;
}

void Surface::set_scale_width(double v) {
    require_finite("ScaleWidth", v);
    if (v == 0) throw std::invalid_argument("ScaleWidth 0 is not a scale");
    mode_ = ScaleMode::User;
    width_ = v;
}

void Surface::set_scale_height(double v) {
    require_finite("ScaleHeight", v);
    if (v == 0) throw std::invalid_argument("ScaleHeight 0 is not a scale");
    mode_ = ScaleMode::User;
    height_ = v;
}

// Pixels per unit of a mode; User is the current scale, with the sign of its axis.
double Surface::factor_x(ScaleMode mode) const {
    if (mode != ScaleMode::User) return 1 / units_per_pixel(mode);
    if (mode_ != ScaleMode::User) return 1 / units_per_pixel(mode_);
    return width_px_ / width_;
}

double Surface::factor_y(ScaleMode mode) const {
    if (mode != ScaleMode::User) return 1 / units_per_pixel(mode);
    if (mode_ != ScaleMode::User) return 1 / units_per_pixel(mode_);
    return height_px_ / height_;
}

PixelMap Surface::map() const { return PixelMap{left_, top_, factor_x(ScaleMode::User), factor_y(ScaleMode::User)}; }

double Surface::scale_x(double width, ScaleMode from, ScaleMode to) const {
    require_finite("ScaleX width", width);
    const double to_factor = factor_x(to);
    if (to_factor == 0) throw std::domain_error("the surface is 0 pixels wide: its user scale has no unit");
    return width * factor_x(from) / to_factor;
}

double Surface::scale_y(double height, ScaleMode from, ScaleMode to) const {
    require_finite("ScaleY height", height);
    const double to_factor = factor_y(to);
    if (to_factor == 0) throw std::domain_error("the surface is 0 pixels high: its user scale has no unit");
    return height * factor_y(from) / to_factor;
}

PointD Surface::to_pixels(double x, double y) const {
    require_finite("x", x);
    require_finite("y", y);
    const PixelMap m = map();
    return {(x - m.left) * m.x_factor, (y - m.top) * m.y_factor};
}

PointD Surface::from_pixels(double px, double py) const {
    require_finite("pixel x", px);
    require_finite("pixel y", py);
    const PixelMap m = map();
    if (m.x_factor == 0 || m.y_factor == 0)
        throw std::domain_error("the surface has no size in pixels: its user scale has no unit");
    return {m.left + px / m.x_factor, m.top + py / m.y_factor};
}

double Surface::twips_to_user_x(double twips) const { return scale_x(twips, ScaleMode::Twips, ScaleMode::User); }
double Surface::twips_to_user_y(double twips) const { return scale_y(twips, ScaleMode::Twips, ScaleMode::User); }

// --- colours, pen, fill, font, current point

void Surface::set_fore_color(Color c) {
    require_color("ForeColor", c);
    fore_color_ = c;
}

void Surface::set_back_color(Color c) {
    require_color("BackColor", c);
    back_color_ = c;
    ops_.clear();
    invalidate_raster();
}

void Surface::set_fill_color(Color c) {
    require_color("FillColor", c);
    state_.fill_color = c;
}

void Surface::set_draw_width(int width) {
    if (width < 1 || width > 32767) throw std::invalid_argument("DrawWidth " + std::to_string(width) + " is outside 1..32767");
    state_.draw_width = width;
}

void Surface::set_draw_style(DrawStyle style) {
    const int v = static_cast<int>(style);
    if (v < 0 || v > 6) throw std::invalid_argument("DrawStyle " + std::to_string(v) + " is outside 0..6");
    state_.draw_style = style;
}

void Surface::set_fill_style(FillStyle style) {
    const int v = static_cast<int>(style);
    if (v < 0 || v > 7) throw std::invalid_argument("FillStyle " + std::to_string(v) + " is outside 0..7");
    state_.fill_style = style;
}

void Surface::set_font(const Font& font) {
    require_finite("font size", font.size);
    if (font.size <= 0) throw std::invalid_argument("font size " + number(font.size) + " is not above 0");
    state_.font = font;
}

void Surface::set_font_name(const std::string& name) { state_.font.name = name; }

void Surface::set_font_size(double points) {
    require_finite("font size", points);
    if (points <= 0) throw std::invalid_argument("font size " + number(points) + " is not above 0");
    state_.font.size = points;
}

void Surface::set_font_bold(bool on) { state_.font.bold = on; }
void Surface::set_font_italic(bool on) { state_.font.italic = on; }
void Surface::set_font_underline(bool on) { state_.font.underline = on; }

void Surface::set_current_x(double x) {
    require_finite("CurrentX", x);
    current_x_ = x;
}

void Surface::set_current_y(double y) {
    require_finite("CurrentY", y);
    current_y_ = y;
}

void Surface::reset_current_point(double x, double y) {
    current_x_ = x;
    current_y_ = y;
}

// --- primitives

DrawState Surface::current_state() const {
    DrawState s = state_;
    s.persistent = auto_redraw_;
    s.map = map();
    return s;
}

Color Surface::color_or_fore(std::optional<Color> color, const char* what) const {
    if (!color) return fore_color_;
    require_color(what, *color);
    return *color;
}

void Surface::record(DrawOp op) {
    ops_.push_back(std::move(op));
    ++revision_;
}

void Surface::line(double x1, double y1, double x2, double y2, std::optional<Color> color) {
    require_finite("Line x1", x1);
    require_finite("Line y1", y1);
    require_finite("Line x2", x2);
    require_finite("Line y2", y2);
    const Color c = color_or_fore(color, "Line colour");
    record(LineOp{x1, y1, x2, y2, c, current_state()});
    reset_current_point(x2, y2);
}

void Surface::line_to(double x2, double y2, std::optional<Color> color) { line(current_x_, current_y_, x2, y2, color); }

void Surface::box(double x1, double y1, double x2, double y2, std::optional<Color> color, bool filled) {
    require_finite("Line x1", x1);
    require_finite("Line y1", y1);
    require_finite("Line x2", x2);
    require_finite("Line y2", y2);
    const Color c = color_or_fore(color, "Line colour");
    record(BoxOp{x1, y1, x2, y2, c, filled, current_state()});
    reset_current_point(x2, y2);
}

void Surface::circle(double x, double y, double radius, std::optional<Color> color) {
    require_finite("Circle x", x);
    require_finite("Circle y", y);
    require_finite("Circle radius", radius);
    const Color c = color_or_fore(color, "Circle colour");
    record(CircleOp{x, y, radius, c, false, 0, 0, 1, current_state()});
    reset_current_point(x, y);
}

void Surface::arc(double x, double y, double radius, double start, double end, std::optional<Color> color,
                  double aspect) {
    require_finite("Circle x", x);
    require_finite("Circle y", y);
    require_finite("Circle radius", radius);
    require_angle("arc start angle", start);
    require_angle("arc end angle", end);
    require_aspect(aspect);
    const Color c = color_or_fore(color, "Circle colour");
    record(CircleOp{x, y, radius, c, true, start, end, aspect, current_state()});
    reset_current_point(x, y);
}

void Surface::ellipse(double x, double y, double radius, double aspect, std::optional<Color> color) {
    require_finite("Circle x", x);
    require_finite("Circle y", y);
    require_finite("Circle radius", radius);
    require_aspect(aspect);
    const Color c = color_or_fore(color, "Circle colour");
    record(CircleOp{x, y, radius, c, false, 0, 0, aspect, current_state()});
    reset_current_point(x, y);
}

void Surface::pset(double x, double y, std::optional<Color> color) {
    require_finite("PSet x", x);
    require_finite("PSet y", y);
    const Color c = color_or_fore(color, "PSet colour");
    record(PointOp{x, y, c, current_state()});
    reset_current_point(x, y);
}

void Surface::print(std::string_view text, bool end_line) {
    const Font& font = state_.font;
    // Measured before anything is recorded, so that a failure leaves the list as it was.
    const double line_step = twips_to_user_y(line_height_twips(font));
    const std::vector<std::string_view> lines = split_lines(text);
    std::vector<double> advances;
    advances.reserve(lines.size());
    for (std::string_view line : lines) advances.push_back(line.empty() ? 0 : twips_to_user_x(width_twips(font, line)));

    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].empty()) {
            record(TextOp{current_x_, current_y_, std::string(lines[i]), fore_color_, current_state()});
            current_x_ += advances[i];
        }
        if (i + 1 < lines.size() || end_line) {
            current_x_ = left_;
            current_y_ += line_step;
        }
    }
}

double Surface::text_width(std::string_view text) const {
    double widest = 0;
    for (std::string_view line : split_lines(text)) widest = std::max(widest, width_twips(state_.font, line));
    return widest == 0 ? 0 : std::fabs(twips_to_user_x(widest));
}

double Surface::text_height(std::string_view text) const {
    const double lines = static_cast<double>(split_lines(text).size());
    return std::fabs(twips_to_user_y(lines * line_height_twips(state_.font)));
}

double Surface::text_ascent() const {
    return std::fabs(twips_to_user_y(ascent_em(state_.font) * state_.font.size * kTwipsPerPoint));
}

void Surface::draw_batch(std::shared_ptr<const OpBatch> batch, std::vector<DrawState> states) {
    if (!batch) throw std::invalid_argument("draw_batch: no batch");
    std::size_t arcs = 0;
    const BatchItem* last = nullptr;
    for (const BatchItem& it : batch->items) {
        if (it.state >= states.size())
            throw std::invalid_argument("draw_batch: state " + std::to_string(it.state) + " of " +
                                        std::to_string(states.size()));
        require_finite("batch x1", it.x1);
        require_finite("batch y1", it.y1);
        require_finite("batch x2", it.x2);
        require_finite("batch y2", it.y2);
        require_color("batch colour", it.color);
        if (it.kind == BatchKind::Arc) {
            if (arcs >= batch->arc_angles.size()) throw std::invalid_argument("draw_batch: an arc without its angles");
            require_angle("arc start angle", batch->arc_angles[arcs].first);
            require_angle("arc end angle", batch->arc_angles[arcs].second);
            ++arcs;
        }
        last = &it;
    }
    DrawState s = current_state();
    record(BatchOp{std::move(batch), std::move(states), std::move(s)});
    if (last) {
        if (last->kind == BatchKind::Line) reset_current_point(last->x2, last->y2);
        else reset_current_point(last->x1, last->y1);
    }
}

void expand_batch(const BatchOp& op, std::vector<DrawOp>& out) {
    std::size_t arc = 0;
    out.reserve(out.size() + op.batch->items.size());
    for (const BatchItem& it : op.batch->items) {
        DrawState s = op.states[it.state];
        s.persistent = op.state.persistent;
        s.map = op.state.map;
        switch (it.kind) {
        case BatchKind::Line: out.emplace_back(LineOp{it.x1, it.y1, it.x2, it.y2, it.color, std::move(s)}); break;
        case BatchKind::Circle:
            out.emplace_back(CircleOp{it.x1, it.y1, it.x2, it.color, false, 0, 0, 1, std::move(s)});
            break;
        case BatchKind::Arc: {
            const auto [start, end] = op.batch->arc_angles[arc++];
            out.emplace_back(CircleOp{it.x1, it.y1, it.x2, it.color, true, start, end, 1, std::move(s)});
            break;
        }
        }
    }
}

const std::vector<DrawOp>& Surface::ops() const {
    if (expanded_revision_ != revision_) {
        expanded_revision_ = revision_;
        expanded_.clear();
        expanded_in_use_ = false;
        if (std::any_of(ops_.begin(), ops_.end(), [](const DrawOp& op) { return std::holds_alternative<BatchOp>(op); })) {
            expanded_in_use_ = true;
            for (const DrawOp& op : ops_) {
                if (const auto* b = std::get_if<BatchOp>(&op)) expand_batch(*b, expanded_);
                else expanded_.push_back(op);
            }
        } else {
            expanded_.shrink_to_fit();
        }
    }
    return expanded_in_use_ ? expanded_ : ops_;
}

void Surface::paint_picture(const Image& picture, double x, double y, double width, double height) {
    require_finite("PaintPicture x", x);
    require_finite("PaintPicture y", y);
    require_finite("PaintPicture width", width);
    require_finite("PaintPicture height", height);
    record(PictureOp{x, y, width, height, picture, current_state()});
}

bool Surface::flood_fill(double x, double y, Color border) {
    require_finite("FloodFill x", x);
    require_finite("FloodFill y", y);
    require_color("FloodFill border colour", border);
    FloodFillOp op{x, y, border, current_state()};
    const bool fillable = width_px_ > 0 && height_px_ > 0 && flood_seed_fillable(raster().image, op);
    record(std::move(op));
    return fillable;
}

void Surface::remove_non_persistent() {
    const std::size_t before = ops_.size();
    // What the shown picture has over the persistent image lies within the boxes of the ops
    // painted on it beyond that image: there the persistent image is put back and the rest of the
    // picture is kept, so that a transient item moved over a large drawing costs its own pixels.
    QRect stale;
    bool keep = false;
    if (raster_ && raster_->ready && raster_->shown_valid && !raster_->image.isNull() &&
        raster_->painted > raster_->base_count && raster_->painted <= ops_.size()) {
        const RasterCache& c = *raster_;
        const QRect all = c.image.rect();
        const double dpi = raster_dpi(twips_per_pixel_);
        for (std::size_t i = c.base_count; i < c.painted && stale != all; ++i) stale |= op_bounds(ops_[i], all, dpi);
        stale &= all;
        keep = true;
    }
    std::erase_if(ops_, [](const DrawOp& op) { return !is_persistent(op); });
    // The persistent image stays: its ops are the leading ones and none of them went.
    if (ops_.size() == before) return;
    if (!keep) {
        invalidate_shown();
        return;
    }
    ++revision_;
    raster_->restore |= stale;
    raster_->painted = raster_->base_count;
}

void Surface::cls() {
    if (auto_redraw_) {
        ops_.clear();
        invalidate_raster();
    } else {
        remove_non_persistent();
    }
    reset_current_point(0, 0);
}

void Surface::refresh() { remove_non_persistent(); }

std::vector<DrawOp> Surface::take_ops() {
    std::vector<DrawOp> out = std::move(ops_);
    ops_.clear();
    invalidate_raster();
    return out;
}

void Surface::put_back_ops(std::vector<DrawOp> ops) {
    ops_ = std::move(ops);
    invalidate_raster();
}

// --- rendering

void Surface::invalidate_raster() {
    ++revision_;
    if (!raster_) return;
    RasterCache& c = *raster_;
    if (!c.base.isNull()) c.spare = std::move(c.base);
    c.base = QImage();
    c.image = QImage();
    c.base_count = 0;
    c.painted = 0;
    c.shown_valid = false;
    c.changed = QRect();
    c.restore = QRect();
    c.ready = false;
}

void Surface::invalidate_shown() {
    ++revision_;
    if (!raster_) return;
    raster_->image = QImage();
    raster_->painted = 0;
    raster_->shown_valid = false;
    raster_->restore = QRect();
}

const Surface::RasterCache& Surface::raster() const {
    ensure_gui_application();
    if (!raster_) raster_ = std::make_unique<RasterCache>();
    RasterCache& c = *raster_;
    if (!c.ready) {
        c.ready = true;
        if (width_px_ > 0 && height_px_ > 0) {
            if (c.spare.width() == width_px_ && c.spare.height() == height_px_) {
                c.base = std::move(c.spare);
            } else {
                c.base = QImage(width_px_, height_px_, QImage::Format_RGB32);
            }
            c.spare = QImage();
            c.base.fill(to_qcolor(back_color_));
            c.lines.next_painting();
        }
    }
    const std::size_t n = ops_.size();
    if (c.base.isNull()) {  // a surface of 0 pixels: nothing to paint on
        c.painted = n;
        return c;
    }
    if (!c.restore.isNull()) {
        // The transient drawing taken away: the persistent image put back where it lay.
        if (c.shown_valid && !c.image.isNull()) {
            const QRect r = c.restore & c.image.rect();
            const auto bytes = static_cast<std::size_t>(r.width()) * 4;
            for (int y = r.top(); y <= r.bottom(); ++y)
                std::memcpy(c.image.scanLine(y) + static_cast<std::ptrdiff_t>(r.left()) * 4,
                            c.base.constScanLine(y) + static_cast<std::ptrdiff_t>(r.left()) * 4, bytes);
            c.changed = c.changed.isNull() ? r : c.changed.united(r);
        }
        c.restore = QRect();
    }
    const double dpi = raster_dpi(twips_per_pixel_);
    std::size_t k = c.base_count;
    while (k < n && is_persistent(ops_[k])) ++k;
    if (k > c.base_count) {
        if (c.shown_valid && c.painted == k) {
            c.base = c.image;  // the picture shown is exactly the persistent drawing
        } else {
            // A shown picture that is the persistent image as it was adds nothing: let it go, so
            // that painting the new ops does not copy the raster.
            if (c.shown_valid && c.painted == c.base_count) {
                c.image = QImage();
                c.shown_valid = false;
            }
            paint_ops(c.base, ops_, c.base_count, k, dpi, &c.lines);
        }
        c.base_count = k;
    }
    if (!c.shown_valid || c.painted < c.base_count) {
        c.image = c.base;  // shared until something is painted over it
        c.painted = c.base_count;
        c.shown_valid = true;
        c.changed = c.image.rect();
    }
    if (c.painted < n) {
        const QRect all = c.image.rect();
        for (std::size_t i = c.painted; i < n && c.changed != all; ++i) {
            const QRect b = op_bounds(ops_[i], all, dpi);
            c.changed = c.changed.isNull() ? b : c.changed.united(b);
        }
        c.changed &= all;
        paint_ops(c.image, ops_, c.painted, n, dpi);
        c.painted = n;
    }
    return c;
}

const QImage& surface_frame(const Surface& surface, QRect* changed) {
    static const QImage none;
    if (surface.width_px_ == 0 || surface.height_px_ == 0) {
        if (changed) *changed = QRect();
        return none;
    }
    const Surface::RasterCache& c = surface.raster();
    if (changed) {
        *changed = c.changed;
        c.changed = QRect();
    }
    return c.image;
}

Image Surface::render() const {
    if (width_px_ == 0 || height_px_ == 0) return Image();
    Image out;
    from_qimage_into(raster().image, out);
    return out;
}

bool Surface::save_png(const std::string& path, std::string* error) const {
    if (width_px_ == 0 || height_px_ == 0) {
        if (error) *error = "cannot save a surface of 0 pixels: " + path;
        return false;
    }
    return render().save_png(path, error);
}

bool Surface::save_bmp(const std::string& path, std::string* error) const {
    if (width_px_ == 0 || height_px_ == 0) {
        if (error) *error = "cannot save a surface of 0 pixels: " + path;
        return false;
    }
    // The raster itself: opaque, so the same bytes as its copy into an Image would give.
    return save_bmp_qimage(raster().image, path, error);
}

}  // namespace platform
