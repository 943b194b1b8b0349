// The picture box: what its surface drew (its op list, rendered by the surface itself) shown as
// a picture, repainted when the list grows or is cleared.
#include <QPainter>

#include "platform/qt/views_kinds.h"
#include "platform/qt_bridge.h"

namespace platform::qt_detail {

namespace {

class PictureWidget : public QWidget {
public:
    explicit PictureWidget(PictureView* view) : view_(view) { setAttribute(Qt::WA_OpaquePaintEvent); }
    void forget() { view_ = nullptr; }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        if (!view_) return;
        const QImage& img = view_->frame();
        p.drawImage(e->rect().topLeft(), img, e->rect());
        // Past the surface (a size not yet followed) the box shows its background.
        QColor back = qcolor(view_->picture().BackColor());
        if (width() > img.width()) p.fillRect(img.width(), 0, width() - img.width(), height(), back);
        if (height() > img.height()) p.fillRect(0, img.height(), std::min(width(), img.width()), height() - img.height(), back);
    }

private:
    PictureView* view_;
};

}  // namespace

PictureView::PictureView(Impl& impl, PictureBox& picture) : ControlView(impl, picture, new PictureWidget(this)) {
    take_mouse(widget());
}

PictureView::~PictureView() {
    if (auto* w = dynamic_cast<PictureWidget*>(widget())) w->forget();
}

const QImage& PictureView::frame() {
    PictureBox& pb = picture();
    if (pb.Picture().empty()) {
        // The surface's own raster, shared: only what was added since is painted onto it.
        frame_ = QImage();
        const QImage& img = surface_frame(pb);
        drawn_revision_ = pb.revision();
        dirty_ = false;
        return img;
    }
    if (dirty_ || drawn_revision_ != pb.revision() || frame_.isNull()) {
        frame_ = to_qimage(pb.image());  // the background picture under the drawing
        drawn_revision_ = pb.revision();  // after image(), which may take the ops and put them back
        dirty_ = false;
    }
    return frame_;
}

void PictureView::update(Prop prop) {
    QWidget* w = widget();
    if (!w) return;
    if (prop == Prop::Content || prop == Prop::Picture || prop == Prop::Geometry || prop == Prop::Color ||
        prop == Prop::Scale) {
        dirty_ = true;
        w->update();
    }
    if (prop == Prop::Visible && picture().Visible() && !painted_once_) {
        // First shown: a box that does not keep its drawing is asked for it.
        painted_once_ = true;
        PictureBox& pb = picture();
        impl_.dispatch([&] {
            if (pb.form().loaded()) pb.paint();
        });
    }
    ControlView::update(prop);
}

void PictureView::serve() {
    // Drawing on the surface tells nobody: its revision says whether something changed. What
    // was only added is repainted where it lies.
    QWidget* w = widget();
    if (!w || (!dirty_ && drawn_revision_ == picture().revision())) return;
    QRect changed;
    if (!dirty_ && picture().Picture().empty()) surface_frame(picture(), &changed);
    if (!dirty_ && picture().Picture().empty() && changed.isNull()) return;  // nothing new on the raster
    if (dirty_ || !picture().Picture().empty()) w->update();
    else w->update(changed);
}

}  // namespace platform::qt_detail
