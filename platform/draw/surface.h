#pragma once
// The drawing surface of a picture box, and of the printer (platform/draw/printer.h): the classic
// scale, colours, pen, fill, font and current point, the drawing primitives, and the ordered list
// of what was drawn. The list is the truth: tests assert it, and the surface renders it to a
// picture when it is shown or saved. See platform/draw/README.md.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/image.h"

class QImage;
class QRect;

namespace platform {

// A colour value as the classic ones: 0x00BBGGRR (red is 0x0000FF). A value with any bit of the
// top byte set is not a colour here and is refused.
using Color = std::uint32_t;

// The 16-colour palette: 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 yellow, 7 white,
// 8 grey, 9 light blue, 10 light green, 11 light cyan, 12 light red, 13 light magenta,
// 14 light yellow, 15 bright white. Throws std::out_of_range for an index outside 0..15.
Color qb_color(int index);

// The values are the classic ones, so that stored numbers convert with a cast.
enum class ScaleMode { User = 0, Twips = 1, Pixels = 3, Centimetres = 7 };
enum class DrawStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Transparent = 5, InsideSolid = 6 };
enum class FillStyle {
    Solid = 0, Transparent = 1, HorizontalLine = 2, VerticalLine = 3,
    UpwardDiagonal = 4, DownwardDiagonal = 5, Cross = 6, DiagonalCross = 7
};

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

// From the surface's scale coordinates to its pixels: px = (x - left) * x_factor,
// py = (y - top) * y_factor. A negative factor is an axis pointing left or up.
struct PixelMap {
    double left = 0;
    double top = 0;
    double x_factor = 1;
    double y_factor = 1;
    bool operator==(const PixelMap&) const = default;
};

// The state an op was drawn with. `persistent` is AutoRedraw at the time of drawing; `map` is the
// scale in force, so a later change of scale does not move what is already drawn.
struct DrawState {
    int draw_width = 1;
    DrawStyle draw_style = DrawStyle::Solid;
    FillStyle fill_style = FillStyle::Transparent;
    Color fill_color = 0;
    Font font;
    bool persistent = false;
    PixelMap map;
    bool operator==(const DrawState&) const = default;
};

// The ops, in the surface's scale coordinates, with the colour actually used.
struct LineOp {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Color color = 0;
    DrawState state;
    bool operator==(const LineOp&) const = default;
};
struct BoxOp {  // Line ... B; `filled` is BF: the inside painted with the line colour
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Color color = 0;
    bool filled = false;
    DrawState state;
    bool operator==(const BoxOp&) const = default;
};
struct CircleOp {  // circle, ellipse (aspect) or, with `arc`, an arc from start to end
    double x = 0, y = 0, radius = 0;
    Color color = 0;
    bool arc = false;
    double start = 0, end = 0;  // radians as given: a negative one also draws that radius
    double aspect = 1;
    DrawState state;
    bool operator==(const CircleOp&) const = default;
};
struct PointOp {  // PSet
    double x = 0, y = 0;
    Color color = 0;
    DrawState state;
    bool operator==(const PointOp&) const = default;
};
struct TextOp {  // one line of Print: its top left corner at (x, y)
    double x = 0, y = 0;
    std::string text;  // UTF-8
    Color color = 0;
    DrawState state;
    bool operator==(const TextOp&) const = default;
};
struct FloodFillOp {  // fills, from (x, y), the area bounded by `border`, with the state's fill
    double x = 0, y = 0;
    Color border = 0;
    DrawState state;
    bool operator==(const FloodFillOp&) const = default;
};
struct PictureOp {  // a picture stretched onto the rectangle (x, y)-(x + width, y + height)
    double x = 0, y = 0, width = 0, height = 0;
    Image picture;
    DrawState state;
    bool operator==(const PictureOp&) const = default;
};
// A large drawing kept compact, to be drawn again at any scale as one op (a zoom or a pan of a
// recorded drawing): its items in scale coordinates, each with the index of its state in the
// op's table of states instead of a state of its own. Lines, circles and arcs only; an arc's
// start and end angles are the next pair of `arc_angles` (items are read in order).
enum class BatchKind : std::uint8_t { Line, Circle, Arc };
struct BatchItem {
    double x1 = 0, y1 = 0;  // a line's start; a circle's or an arc's centre
    double x2 = 0, y2 = 0;  // a line's end; x2 the radius of a circle or an arc
    Color color = 0;
    std::uint8_t state = 0;  // index into BatchOp::states
    BatchKind kind = BatchKind::Line;
    std::uint8_t tag = 0;    // the owner's own mark, not drawn
    bool operator==(const BatchItem&) const = default;
};
struct OpBatch {
    std::vector<BatchItem> items;
    std::vector<std::pair<double, double>> arc_angles;  // radians, as CircleOp::start and end
    // Bytes held (capacity included).
    std::size_t memory_bytes() const {
        return sizeof(*this) + items.capacity() * sizeof(BatchItem) + arc_angles.capacity() * sizeof(arc_angles[0]);
    }
};
// The batch drawn with `states` (each with the width, style and fill of its items; their map and
// persistence are those of `state`, the op's own). ops() shows it as the line and circle ops it
// stands for; the raster paints only what falls on the surface, runs of one pen at once.
struct BatchOp {
    std::shared_ptr<const OpBatch> batch;
    std::vector<DrawState> states;
    DrawState state;
    bool operator==(const BatchOp& o) const {
        return batch == o.batch && states == o.states && state == o.state;
    }
};
using DrawOp = std::variant<LineOp, BoxOp, CircleOp, PointOp, TextOp, FloodFillOp, PictureOp, BatchOp>;

// The ops a batch op stands for, in order, appended to `out`.
void expand_batch(const BatchOp& op, std::vector<DrawOp>& out);

struct PointD {
    double x = 0;
    double y = 0;
    bool operator==(const PointD&) const = default;
};

// Errors: a value that the classic platform refuses (a colour outside the palette, a zero scale
// width, an arc angle beyond 2π, a line width below 1) or that is not a finite number throws
// std::invalid_argument (or std::out_of_range for a palette index) naming the value; the state
// and the list are left as they were. One thread only.
class Surface {
public:
    // A surface of the given size in pixels (a picture box's inner size), 15 twips a pixel.
    explicit Surface(int width_px = 0, int height_px = 0);
    virtual ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    Surface(Surface&&) noexcept;
    Surface& operator=(Surface&&) noexcept;

    // --- size and scale
    int width_pixels() const { return width_px_; }
    int height_pixels() const { return height_px_; }
    double twips_per_pixel() const { return twips_per_pixel_; }
    // A new size keeps a user scale (the drawing stretches) and updates the others.
    void resize(int width_px, int height_px);

    ScaleMode scale_mode() const { return mode_; }
    // Twips, pixels, centimetres: origin 0, 0 and the size in those units. User keeps the values.
    void set_scale_mode(ScaleMode mode);
    // Scale (x1, y1)-(x2, y2): (x1, y1) is the top left corner, (x2, y2) the bottom right one;
    // y2 < y1 makes y point upwards, x2 < x1 makes x point left.
    void scale(double x1, double y1, double x2, double y2);
    void reset_scale();  // Scale without arguments: back to twips
    double scale_left() const { return left_; }
    double scale_top() const { return top_; }
    double scale_width() const { return width_; }
    double scale_height() const { return height_; }
    // Each setter turns the scale mode to User.
    void set_scale_left(double v);
    void set_scale_top(double v);
    void set_scale_width(double v);
    void set_scale_height(double v);

    // Lengths from one unit to another (ScaleX, ScaleY); User is the current scale, with its sign.
    double scale_x(double width, ScaleMode from, ScaleMode to) const;
    double scale_y(double height, ScaleMode from, ScaleMode to) const;
    // Positions: scale coordinates to the pixel raster (0, 0 the top left corner) and back.
    PointD to_pixels(double x, double y) const;
    PointD from_pixels(double px, double py) const;

    // --- colours, pen, fill
    Color fore_color() const { return fore_color_; }
    void set_fore_color(Color c);
    Color back_color() const { return back_color_; }
    // As on the classic platform, a new background colour erases all the drawing.
    void set_back_color(Color c);
    Color fill_color() const { return state_.fill_color; }
    void set_fill_color(Color c);
    int draw_width() const { return state_.draw_width; }  // pixels
    void set_draw_width(int width);
    // Dashes and dots show only on lines 1 pixel wide; wider lines are solid (classic rule).
    DrawStyle draw_style() const { return state_.draw_style; }
    void set_draw_style(DrawStyle style);
    // The inside of boxes (B), circles, ellipses and closed pies, and flood fills.
    FillStyle fill_style() const { return state_.fill_style; }
    void set_fill_style(FillStyle style);

    // --- font
    const Font& font() const { return state_.font; }
    void set_font(const Font& font);
    void set_font_name(const std::string& name);
    void set_font_size(double points);
    void set_font_bold(bool on);
    void set_font_italic(bool on);
    void set_font_underline(bool on);

    // --- current point
    double current_x() const { return current_x_; }
    double current_y() const { return current_y_; }
    void set_current_x(double x);
    void set_current_y(double y);

    // --- persistence: drawing made while AutoRedraw is off is removed by refresh() and, while
    // AutoRedraw is still off, by cls(). The classic picture box starts with AutoRedraw off.
    bool auto_redraw() const { return auto_redraw_; }
    void set_auto_redraw(bool on) { auto_redraw_ = on; }

    // --- primitives; a missing colour is ForeColor. Each leaves the current point as the classic
    // ones do: at the end of a line or box, at the centre of a circle, at a point.
    void line(double x1, double y1, double x2, double y2, std::optional<Color> color = std::nullopt);
    void line_to(double x2, double y2, std::optional<Color> color = std::nullopt);  // Line -(x2, y2)
    void box(double x1, double y1, double x2, double y2, std::optional<Color> color = std::nullopt,
             bool filled = false);
    // The radius is in horizontal units; circles stay round in pixels whatever the scale.
    void circle(double x, double y, double radius, std::optional<Color> color = std::nullopt);
    // Counter-clockwise as seen on the surface, angles in radians from 3 o'clock, each within
    // -2π..2π; a negative angle also draws the radius to that end; two make a closed, filled pie.
    void arc(double x, double y, double radius, double start, double end,
             std::optional<Color> color = std::nullopt, double aspect = 1);
    // aspect = vertical / horizontal radius; below 1 the radius is the horizontal one, above 1
    // the vertical one.
    void ellipse(double x, double y, double radius, double aspect, std::optional<Color> color = std::nullopt);
    void pset(double x, double y, std::optional<Color> color = std::nullopt);
    // Print: the text's top left corner at the current point, in ForeColor and the font. After it
    // CurrentX has moved right by the text's width; each line break in the text, and the end when
    // end_line is true (Print without ";"), moves to the next line: CurrentX to ScaleLeft,
    // CurrentY down by one line height.
    void print(std::string_view text, bool end_line = true);
    // Magnitudes in scale units: the widest line, and the line height times the number of lines.
    double text_width(std::string_view text) const;
    double text_height(std::string_view text) const;
    // From the top of a line to its baseline, in scale units (for setting runs of different sizes
    // on one baseline).
    double text_ascent() const;
    // PaintPicture: the picture stretched onto the rectangle from (x, y), width and height in
    // scale units (negative ones mirror it).
    void paint_picture(const Image& picture, double x, double y, double width, double height);
    // The batch in the current scale and AutoRedraw, one op whatever its size; `states` holds
    // a state for each state index its items use (std::invalid_argument when one is missing,
    // a value is not finite or an arc angle is beyond ±2π). The current point goes where the
    // last item leaves it, as line and circle leave it.
    void draw_batch(std::shared_ptr<const OpBatch> batch, std::vector<DrawState> states);
    // FloodFill: from (x, y) (scale coordinates) fills every pixel reached
    // without crossing the colour `border`, with FillColor in FillStyle. It is recorded as an op
    // and done on the rendered raster. False when (x, y) lies outside the surface or on a pixel
    // of the border colour (nothing is filled then).
    virtual bool flood_fill(double x, double y, Color border);
    // Cls: empties the list (only the non-persistent drawing while AutoRedraw is off) and puts
    // the current point back at 0, 0.
    void cls();
    // Refresh: the drawing made while AutoRedraw was off disappears.
    void refresh();

    // --- what was drawn, and the picture of it
    // (A batch op appears as the ops it stands for.)
    const std::vector<DrawOp>& ops() const;
    // Grows at every change of the list or of the picture (an op drawn or removed, a clear, a new
    // size or background): a view compares it to know whether to show the picture again, since
    // a refresh followed by as many new ops leaves the list as long as it was.
    std::uint64_t revision() const { return revision_; }
    // The list rendered onto a picture of the surface's size, over BackColor. Lines are not
    // antialiased (as on the classic platform); text is.
    Image render() const;
    bool save_png(const std::string& path, std::string* error = nullptr) const;
    bool save_bmp(const std::string& path, std::string* error = nullptr) const;

protected:
    friend const QImage& surface_frame(const Surface& surface, QRect* changed);
    Surface(int width_px, int height_px, double twips_per_pixel);
    std::vector<DrawOp> take_ops();
    void put_back_ops(std::vector<DrawOp> ops);
    void reset_current_point(double x, double y);
    void record(DrawOp op);

private:
    struct RasterCache;

    PixelMap map() const;
    double units_per_pixel(ScaleMode mode) const;
    double factor_x(ScaleMode mode) const;
    double factor_y(ScaleMode mode) const;
    double twips_to_user_x(double twips) const;
    double twips_to_user_y(double twips) const;
    DrawState current_state() const;
    Color color_or_fore(std::optional<Color> color, const char* what) const;
    void remove_non_persistent();
    void invalidate_raster();  // both rasters: the list changed other than by new ops or a refresh
    void invalidate_shown();   // the shown picture only: non-persistent ops were removed
    const RasterCache& raster() const;

    int width_px_ = 0;
    int height_px_ = 0;
    double twips_per_pixel_ = 15;
    ScaleMode mode_ = ScaleMode::Twips;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    Color fore_color_ = 0x000000;
    Color back_color_ = 0xFFFFFF;
    DrawState state_;  // pen, fill and font; its persistent flag and map are filled per op
    double current_x_ = 0, current_y_ = 0;
    bool auto_redraw_ = false;
    std::vector<DrawOp> ops_;
    std::uint64_t revision_ = 0;
    mutable std::vector<DrawOp> expanded_;
    mutable std::uint64_t expanded_revision_ = ~std::uint64_t{0};
    mutable bool expanded_in_use_ = false;
    mutable std::unique_ptr<RasterCache> raster_;
};

}  // namespace platform
