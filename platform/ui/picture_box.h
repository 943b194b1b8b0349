#pragma once
// The picture box: a control that is a drawing surface (platform/draw/surface.h) and a container.
// Its drawing is the surface's list of ops, in its own scale; the controls it holds and the mouse
// events it gets use that scale too. The surface is as large as the box (15 twips a pixel) and
// follows it when it is resized. The control's font and colours are the surface's: setting them
// either way sets both (a system colour becomes the desktop's plain colour on the surface).
#include <functional>
#include <string>

#include "platform/draw/surface.h"
#include "platform/image.h"
#include "platform/ui/component.h"

namespace platform {

class PictureBox : public Control, public Container, public Surface {
public:
    PictureBox(Container& parent, std::string name, int index = -1);
    const char* kind() const override { return "PictureBox"; }

    const platform::Font& font() const override { return Surface::font(); }
    void set_font(const platform::Font& f) { Control::set_font(f); }
    Color ForeColor() const override { return Surface::fore_color(); }
    Color BackColor() const override { return Surface::back_color(); }

    // The background picture (the classic Picture property): shown under the drawing, kept by
    // Cls. An empty picture takes it away.
    const platform::Image& Picture() const { return picture_; }
    void SetPicture(platform::Image picture);
    // The picture and the drawing together (the classic Image property), as saved or copied.
    platform::Image image();

    int Align() const { return align_; }
    void SetAlign(int align);
    int docking() const override { return align_; }

    // Refresh: the drawing made while AutoRedraw was off goes, then Paint lets the code draw it
    // again (as the classic box repainted). A view shows the picture again where it changed.
    void refresh();
    void cls();

    std::function<void()> Paint;
    std::function<void()> Resize;

    bool takes_focus() const override { return true; }

    // Back ends: the view needs painting again (it was covered, or first shown).
    void paint();

    // Container.
    Form& container_form() override { return form(); }
    Container* outer() const override { return &parent(); }
    bool shows_children() const override { return shown(); }
    bool enables_children() const override { return Enabled(); }
    double unit_twips_x() const override;
    double unit_twips_y() const override;
    double scale_origin_x() const override { return scale_left(); }
    double scale_origin_y() const override { return scale_top(); }
    double origin_twips_x() const override { return parent().origin_twips_x() + left_twips(); }
    double origin_twips_y() const override { return parent().origin_twips_y() + top_twips(); }

    double event_unit_twips_x() const override { return unit_twips_x(); }
    double event_unit_twips_y() const override { return unit_twips_y(); }
    double event_origin_x() const override { return scale_left(); }
    double event_origin_y() const override { return scale_top(); }

private:
    void geometry_changed() override;
    void font_changed() override;
    void colors_changed() override;
    platform::Image picture_;
    int align_ = vbAlignNone;
};

}  // namespace platform
