#include "platform/ui/picture_box.h"

#include <cmath>

#include "platform/ui/form.h"

namespace platform {

namespace {
int pixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }
}  // namespace

PictureBox::PictureBox(Container& parent, std::string name, int index)
    : Control(parent, std::move(name), index),
      Surface(pixels(width_twips()), pixels(height_twips())) {
    Surface::set_back_color(resolve_color(Control::BackColor()));
    Surface::set_fore_color(resolve_color(Control::ForeColor()));
}

double PictureBox::unit_twips_x() const {
    double u = scale_x(1, ScaleMode::User, ScaleMode::Twips);
    return u != 0 && std::isfinite(u) ? u : 1.0;
}

double PictureBox::unit_twips_y() const {
    double u = scale_y(1, ScaleMode::User, ScaleMode::Twips);
    return u != 0 && std::isfinite(u) ? u : 1.0;
}

void PictureBox::geometry_changed() {
    int w = pixels(width_twips()), h = pixels(height_twips());
    if (w != width_pixels() || h != height_pixels()) {
        Surface::resize(w, h);
        changed(Prop::Content);
    }
    if (form().loaded() && Resize) Resize();
}

void PictureBox::font_changed() { Surface::set_font(stored_font()); }

void PictureBox::colors_changed() {
    Color fore = resolve_color(stored_fore_color()), back = resolve_color(stored_back_color());
    Surface::set_fore_color(fore);
    // A new background colour erases the drawing, as on the classic box: only when it differs.
    if (back != Surface::back_color()) {
        Surface::set_back_color(back);
        changed(Prop::Content);
    }
}

void PictureBox::SetPicture(platform::Image picture) {
    picture_ = std::move(picture);
    changed(Prop::Picture);
}

platform::Image PictureBox::image() {
    if (picture_.empty()) return render();
    // The picture goes under the drawing at its own size, from the top left corner.
    std::vector<DrawOp> drawing = take_ops();
    paint_picture(picture_, scale_left(), scale_top(), scale_x(picture_.width(), ScaleMode::Pixels, ScaleMode::User),
                  scale_y(picture_.height(), ScaleMode::Pixels, ScaleMode::User));
    std::vector<DrawOp> with_picture = take_ops();
    with_picture.insert(with_picture.end(), drawing.begin(), drawing.end());
    put_back_ops(std::move(with_picture));
    platform::Image out = render();
    put_back_ops(std::move(drawing));
    return out;
}

void PictureBox::SetAlign(int align) {
    if (align < vbAlignNone || align > vbAlignRight)
        throw UiError(display_name() + ": align " + std::to_string(align) + " outside 0..4");
    align_ = align;
    changed(Prop::Geometry);
    if (auto* f = dynamic_cast<Form*>(&parent())) f->arrange_docked();
}

void PictureBox::refresh() {
    // No whole-picture change is told: the surface's revision says that the drawing changed and
    // its raster where (a dragged item's old and new places), so a view repaints only that.
    Surface::refresh();
    if (!auto_redraw() && Paint) Paint();
}

void PictureBox::cls() {
    Surface::cls();
    changed(Prop::Content);
}

void PictureBox::paint() {
    if (!auto_redraw() && Paint) Paint();
}

}  // namespace platform
