#pragma once
// The view of a control: the part every control's view shares (place, visibility, font,
// colours, tool tip, focus, the mouse as the model takes it). Internal to platform/qt.
#include <QAbstractButton>
#include <QMouseEvent>

#include "platform/qt/qt_views.h"

namespace platform::qt_detail {

class ControlView : public View {
public:
    ControlView(Impl& impl, Control& control, QWidget* widget);
    ~ControlView() override;

    Control& control() const { return static_cast<Control&>(component()); }
    QWidget* widget() const override { return widget_; }
    void update(Prop prop) override;
    bool mouse(QWidget* receiver, QMouseEvent* event) override;
    // An access key ("&OK") pressed: the user's click. True when the view took it.
    virtual bool access_key();

protected:
    // The widget's mouse goes to the model (and, unless `exclusive`, to the widget as well, as
    // a text box that places its caret).
    void take_mouse(QWidget* w, bool exclusive = true);
    // What a left click inside does after MouseUp: Click, or a check box's toggle.
    virtual void clicked();
    // The mouse position in the control's event units.
    void event_point(QWidget* receiver, const QPoint& p, float& x, float& y) const;
    virtual void apply_geometry();
    virtual void apply_font();
    virtual void apply_colors();

    QPointer<QWidget> widget_;
    bool exclusive_mouse_ = true;
    bool after_double_ = false;
};

// Guards a widget against the signals its own updates from the model emit.
struct Updating {
    bool& flag;
    bool was;
    explicit Updating(bool& f) : flag(f), was(f) { flag = true; }
    ~Updating() { flag = was; }
};

}  // namespace platform::qt_detail
