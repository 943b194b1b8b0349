#pragma once
// The view of each kind of component. Internal to platform/qt.
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>

#include <type_traits>

#include "platform/qt/views_common.h"

namespace platform::qt_detail {

// ---- forms ----

// The inner area of a form, where its controls sit; it tells the view when it is resized.
class ClientWidget : public QWidget {
public:
    std::function<void()> resized;

protected:
    void resizeEvent(QResizeEvent* e) override;
};

class FormView : public View {
public:
    FormView(Impl& impl, Form& form);
    ~FormView() override;
    Form& form() const { return static_cast<Form&>(component()); }
    QWidget* widget() const override { return window_; }
    QWidget* children_widget(const Container&) const override { return client_; }
    QMenuBar* menu_bar() const;
    QMdiArea* mdi_area() const { return area_; }
    void update(Prop prop) override;
    bool mouse(QWidget* receiver, QMouseEvent* event) override;
    void serve() override;
    // The window was moved (by the user, or the desktop): its new place goes to the model.
    void moved();

private:
    void apply_geometry();
    void apply_minimum_size();
    void fill_screen();
    // An MDI child the model holds maximised, shown maximised again over the area.
    void keep_maximised(QMdiSubWindow& sub);
    void client_resized();
    void lay_out_mdi_area();
    void show_window(bool visible);

    QPointer<QWidget> window_;       // QMainWindow, or the QMdiSubWindow of an MDI child
    QPointer<ClientWidget> client_;
    QPointer<QMdiArea> area_;        // the windows' area of an MDI frame
    bool applying_ = false;
    bool taking_move_ = false;  // the model learns where the user put the window
    bool after_double_ = false;
    bool shown_once_ = false;
    bool holding_area_ = false;  // the frame takes its new size: its windows' area follows after
};

class MenuView : public View {
public:
    MenuView(Impl& impl, Menu& menu);
    ~MenuView() override;
    Menu& menu() const { return static_cast<Menu&>(component()); }
    QAction* action() const { return action_; }
    QMenu* submenu();  // made on first need
    void update(Prop prop) override;

private:
    QPointer<QAction> action_;
    QPointer<QMenu> menu_;
    bool top_ = false;
};

// ---- plain controls ----

// A check box or an option button whose height holds two lines of its font wraps its caption
// at words, as the classic controls do; a lower one shows it on one line.
template <class Button>
class WrappingButton : public Button {
public:
    static bool wraps(const QWidget& w) { return w.height() >= 2 * w.fontMetrics().height(); }

protected:
    void paintEvent(QPaintEvent* e) override {
        if (!wraps(*this)) {
            Button::paintEvent(e);
            return;
        }
        constexpr bool check = std::is_same_v<Button, QCheckBox>;
        QStylePainter p(this);
        QStyleOptionButton opt;
        this->initStyleOption(&opt);
        const QString text = opt.text;
        opt.text.clear();
        QRect contents = this->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                                       &opt, this);
        opt.rect = this->style()->subElementRect(check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator,
                                                 &opt, this);
        p.drawPrimitive(check ? QStyle::PE_IndicatorCheckBox : QStyle::PE_IndicatorRadioButton, opt);
        opt.rect = contents;
        opt.text = text;
        this->style()->drawItemText(&p, contents, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                                    opt.palette, this->isEnabled(), text, QPalette::WindowText);
    }
};


class LabelView : public ControlView {
public:
    LabelView(Impl& impl, Label& label);
    void update(Prop prop) override;
    bool access_key() override { return false; }
};

class TextBoxView : public ControlView {
public:
    TextBoxView(Impl& impl, TextBox& box);
    void update(Prop prop) override;

private:
    void selection_from_widget();
    bool updating_ = false;
    bool from_widget_ = false;
};

class ButtonView : public ControlView {
public:
    ButtonView(Impl& impl, Control& control, QAbstractButton* button);
    void update(Prop prop) override;

protected:
    void clicked() override;
};

class FrameView : public ControlView {
public:
    FrameView(Impl& impl, Frame& frame);
    void update(Prop prop) override;
    bool access_key() override;
};

class ComboView : public ControlView {
public:
    ComboView(Impl& impl, ComboBox& combo);
    void update(Prop prop) override;

private:
    bool updating_ = false;
};

class ListView : public ControlView {
public:
    ListView(Impl& impl, ListBox& list);
    void update(Prop prop) override;
    bool mouse(QWidget* receiver, QMouseEvent* event) override;
};

class ScrollView : public ControlView {
public:
    ScrollView(Impl& impl, ScrollBar& bar);
    void update(Prop prop) override;

private:
    bool updating_ = false;
};

class ImageView : public ControlView {
public:
    ImageView(Impl& impl, ImageBox& image);
    void update(Prop prop) override;
};

// ---- containers and drawings ----

class TabView : public ControlView {
public:
    TabView(Impl& impl, TabControl& tabs);
    QWidget* children_widget(const Container& which) const override;
    void update(Prop prop) override;

private:
    void lay_out();
    QPointer<QTabBar> bar_;
    std::vector<QPointer<QWidget>> pages_;
    bool updating_ = false;
};

class PictureView : public ControlView {
public:
    PictureView(Impl& impl, PictureBox& picture);
    ~PictureView() override;
    PictureBox& picture() const { return static_cast<PictureBox&>(control()); }
    void update(Prop prop) override;
    void serve() override;
    // What the box shows now (rendered again only when the drawing changed).
    const QImage& frame();

private:
    QImage frame_;
    bool dirty_ = true;
    std::uint64_t drawn_revision_ = 0;
    bool painted_once_ = false;
};

class GridView : public ControlView {
public:
    GridView(Impl& impl, Grid& grid);
    Grid& grid() const { return static_cast<Grid&>(control()); }
    void update(Prop prop) override;

private:
    QPointer<QScrollBar> vbar_, hbar_;
    bool updating_ = false;
    void lay_out_bars();
};

class RichTextView : public ControlView {
public:
    RichTextView(Impl& impl, RichTextBox& box);
    RichTextBox& box() const { return static_cast<RichTextBox&>(control()); }
    void update(Prop prop) override;
    void serve() override;

private:
    void rebuild();
    bool update_one_paragraph(const std::vector<RichParagraph>& paras);
    void apply_selection();
    void selection_from_widget();
    int to_widget(long pos) const;
    long to_model(int pos) const;
    std::vector<int> positions_;  // the widget's position of each model position
    std::vector<long> para_first_;  // the model position where each paragraph begins
    std::vector<RichParagraph> shown_;
    int pictures_ = 0;
    bool dirty_ = true;
    bool selection_dirty_ = true;
    bool updating_ = false;
};

// ---- bars ----

class ToolbarView : public ControlView {
public:
    ToolbarView(Impl& impl, Toolbar& bar);
    Toolbar& bar() const { return static_cast<Toolbar&>(control()); }
    void update(Prop prop) override;
    QToolButton* button(int index) const;
    bool access_key() override { return false; }
    // Presses, moves and releases on the buttons reach the model's mouse events too (a palette
    // starts a drag at the press); the button still takes its click.
    bool mouse(QWidget* receiver, QMouseEvent* event) override;

private:
    void sync();
    std::vector<QPointer<QToolButton>> buttons_;
    std::vector<QPointer<QWidget>> gaps_;
    bool updating_ = false;
};

class StatusView : public ControlView {
public:
    StatusView(Impl& impl, StatusBar& bar);
    StatusBar& bar() const { return static_cast<StatusBar&>(control()); }
    void update(Prop prop) override;
    void serve() override;
    bool follows_clock() const override;
    bool mouse(QWidget* receiver, QMouseEvent* event) override;
    QLabel* panel(int index) const;
    bool access_key() override { return false; }

private:
    void sync();
    std::vector<QPointer<QLabel>> panels_;
};

// ---- folder choosers and the image combo ----

class DriveView : public ControlView {
public:
    DriveView(Impl& impl, DriveList& drives);
    void update(Prop prop) override;

private:
    bool updating_ = false;
};

class DirView : public ControlView {
public:
    DirView(Impl& impl, DirList& dirs);
    void update(Prop prop) override;
    bool mouse(QWidget* receiver, QMouseEvent* event) override;
};

class ImageComboView : public ControlView {
public:
    ImageComboView(Impl& impl, ImageCombo& combo);
    void update(Prop prop) override;

private:
    void fit_icons();
    bool updating_ = false;
};

}  // namespace platform::qt_detail
