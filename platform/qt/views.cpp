// The views of the plain controls, what every control's view shares, and the choice of the view
// for each kind of component.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontMetricsF>
#include <QIcon>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <cmath>
#include <map>

#include "platform/qt/views_common.h"
#include "platform/qt/views_kinds.h"
#include "platform/qt_bridge.h"
#include "platform/richtext/rich_document.h"

namespace platform::qt_detail {

// ---- helpers ----

int px(double t) { return static_cast<int>(std::lround(t / TwipsPerPixel)); }
double twips(int pixels) { return static_cast<double>(pixels) * TwipsPerPixel; }
QString qstr(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string ustr(const QString& s) { return s.toUtf8().toStdString(); }

QString without_access_keys(const std::string& caption) {
    QString in = qstr(caption), out;
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == '&') {
            if (i + 1 < in.size() && in[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += in[i];
    }
    return out;
}

bool symbol_font_name(const std::string& name) {
    QString n = qstr(name).toLower();
    return n == "symbol" || n == "greeks" || n == "supergreek" || n == "universalmath1 bt";
}

namespace {
bool symbol_font(const Font& f) { return symbol_font_name(f.name); }
}  // namespace

namespace {

// The forms' twips were laid out for the classic 8-point system face, whose letters average
// 6 pixels across (a to z and A to Z, at 96 pixels an inch). The face shown in its place is
// wider at the same size, so it is drawn at the largest pixel size whose letters are no wider
// on average: measured once for each size asked.
int system_face_pixels(double points) {
    static std::map<long, int> chosen;
    const long key = std::lround(points * 100);
    if (auto it = chosen.find(key); it != chosen.end()) return it->second;
    const int nominal = std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0)));
    const double target = 6.0 * points / 8.25;
    QString letters;
    for (char c = 'a'; c <= 'z'; ++c) letters += QChar(c);
    for (char c = 'A'; c <= 'Z'; ++c) letters += QChar(c);
    int px = nominal;
    for (; px > std::max(1, nominal - 4); --px) {
        QFont q(QStringLiteral("MS Sans Serif"));
        q.setPixelSize(px);
        if (QFontMetricsF(q).horizontalAdvance(letters) / letters.size() <= target + 1e-9) break;
    }
    chosen[key] = px;
    return px;
}

}  // namespace

QFont qfont(const Font& f) {
    QFont q(symbol_font(f) ? QStringLiteral("Liberation Serif") : qstr(f.name));
    // Points at 96 pixels an inch: the size the forms were laid out for; the system face at
    // the width it was laid out with.
    const bool system_face = qstr(f.name).compare(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive) == 0;
    q.setPixelSize(system_face ? system_face_pixels(f.size)
                               : std::max(1, static_cast<int>(std::lround(f.size * 96.0 / 72.0))));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    return q;
}

QString shown_text(const Font& f, const std::string& text) {
    if (!symbol_font(f)) return qstr(text);
    QString out;
    for (char32_t c : qstr(text).toUcs4()) {
        char32_t u = symbol_to_unicode(c);
        out += QString::fromUcs4(&u, 1);
    }
    return out;
}

QColor qcolor(Color c) {
    Color v = resolve_color(c);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

int mouse_button(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return vbLeftButton;
        case Qt::RightButton: return vbRightButton;
        case Qt::MiddleButton: return vbMiddleButton;
        default: return 0;
    }
}

int mouse_buttons(Qt::MouseButtons b) {
    int m = 0;
    if (b & Qt::LeftButton) m |= vbLeftButton;
    if (b & Qt::RightButton) m |= vbRightButton;
    if (b & Qt::MiddleButton) m |= vbMiddleButton;
    return m;
}

int shift_state(Qt::KeyboardModifiers m) {
    int s = 0;
    if (m & Qt::ShiftModifier) s |= vbShiftMask;
    if (m & Qt::ControlModifier) s |= vbCtrlMask;
    if (m & Qt::AltModifier) s |= vbAltMask;
    return s;
}

int key_code(int k, Qt::KeyboardModifiers m) {
    bool keypad = m & Qt::KeypadModifier;
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return vbKeyA + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return (keypad ? vbKeyNumpad0 : vbKey0) + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return vbKeyF1 + (k - Qt::Key_F1);
    switch (k) {
        case Qt::Key_Backspace: return vbKeyBack;
        case Qt::Key_Tab: case Qt::Key_Backtab: return vbKeyTab;
        case Qt::Key_Return: case Qt::Key_Enter: return vbKeyReturn;
        case Qt::Key_Shift: return vbKeyShift;
        case Qt::Key_Control: return vbKeyControl;
        case Qt::Key_Alt: return vbKeyMenu;
        case Qt::Key_Escape: return vbKeyEscape;
        case Qt::Key_Space: return vbKeySpace;
        case Qt::Key_PageUp: return vbKeyPageUp;
        case Qt::Key_PageDown: return vbKeyPageDown;
        case Qt::Key_End: return vbKeyEnd;
        case Qt::Key_Home: return vbKeyHome;
        case Qt::Key_Left: return vbKeyLeft;
        case Qt::Key_Up: return vbKeyUp;
        case Qt::Key_Right: return vbKeyRight;
        case Qt::Key_Down: return vbKeyDown;
        case Qt::Key_Insert: return vbKeyInsert;
        case Qt::Key_Delete: return vbKeyDelete;
        case Qt::Key_Comma: return keypad ? vbKeyDecimal : vbKeyComma;
        case Qt::Key_Period: return keypad ? vbKeyDecimal : vbKeyPeriod;
        case Qt::Key_Minus: return keypad ? vbKeySubtract : vbKeyMinus;
        case Qt::Key_Plus: return keypad ? vbKeyAdd : 0;
        case Qt::Key_Asterisk: return keypad ? vbKeyMultiply : 0;
        case Qt::Key_Slash: return keypad ? vbKeyDivide : 0;
        default: return 0;
    }
}

void disconnect_all(QObject* o) {
    if (!o) return;
    // The view goes now, its widgets at the next turn of the loop: none may call it meanwhile.
    QObject::disconnect(o, nullptr, nullptr, nullptr);
    for (QObject* c : o->findChildren<QObject*>()) QObject::disconnect(c, nullptr, nullptr, nullptr);
}

// ---- ControlView ----

ControlView::ControlView(Impl& impl, Control& control, QWidget* widget) : View(impl, control), widget_(widget) {
    if (QWidget* parent = impl.container_widget(control.parent())) widget->setParent(parent);
    // The model owns the focus: Qt moves it only when the model says so.
    widget->setFocusPolicy(Qt::NoFocus);
    for (QWidget* child : widget->findChildren<QWidget*>()) child->setFocusPolicy(Qt::NoFocus);
    widget->setObjectName(qstr(control.display_name()));
}

ControlView::~ControlView() {
    if (!widget_) return;
    for (auto it = impl_.mouse_targets.begin(); it != impl_.mouse_targets.end();)
        it = it->second == this ? impl_.mouse_targets.erase(it) : std::next(it);
    disconnect_all(widget_);
    widget_->hide();
    widget_->deleteLater();
}

void ControlView::take_mouse(QWidget* w, bool exclusive) {
    impl_.mouse_targets[w] = this;
    exclusive_mouse_ = exclusive;
    w->setMouseTracking(true);
}

void ControlView::apply_geometry() {
    Control& c = control();
    widget_->setGeometry(px(c.left_twips()), px(c.top_twips()), std::max(0, px(c.width_twips())),
                         std::max(0, px(c.height_twips())));
}

void ControlView::apply_font() { widget_->setFont(qfont(control().font())); }

void ControlView::apply_colors() {
    Control& c = control();
    QPalette pal = widget_->palette();
    // A system colour set after an own one gives the widget's default back.
    const QPalette predefinita = QApplication::palette(widget_);
    const auto ripristina = [&pal, &predefinita](QPalette::ColorRole role) {
        for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            pal.setColor(g, role, predefinita.color(g, role));
    };
    if (!is_system_color(c.ForeColor())) {
        QColor f = qcolor(c.ForeColor());
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) pal.setColor(role, f);
    } else {
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) ripristina(role);
    }
    if (!is_system_color(c.BackColor())) {
        QColor b = qcolor(c.BackColor());
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) pal.setColor(role, b);
        widget_->setAutoFillBackground(true);
    } else {
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) ripristina(role);
    }
    widget_->setPalette(pal);
}

void ControlView::update(Prop prop) {
    if (!widget_) return;
    Control& c = control();
    switch (prop) {
        case Prop::Geometry: {
            apply_geometry();
            // Docked bars change what is left of an MDI frame for its windows.
            if (c.docking() != vbAlignNone)
                if (View* f = impl_.view(c.form())) f->update(Prop::Other);
            break;
        }
        case Prop::Visible:
            // A widget without its container would come up as a window of its own.
            if (!widget_->parentWidget()) break;
            widget_->setVisible(c.Visible());
            if (c.Visible()) widget_->raise();
            if (c.docking() != vbAlignNone)
                if (View* f = impl_.view(c.form())) f->update(Prop::Other);
            break;
        case Prop::Enabled: widget_->setEnabled(c.Enabled()); break;
        case Prop::Font: apply_font(); break;
        case Prop::Color: apply_colors(); break;
        case Prop::ToolTip: widget_->setToolTip(qstr(c.ToolTipText())); break;
        case Prop::Focus:
            if (c.focused()) widget_->setFocus(Qt::OtherFocusReason);
            break;
        default: break;
    }
}

void ControlView::event_point(QWidget* receiver, const QPoint& p, float& x, float& y) const {
    QPoint q = receiver == widget_ ? p : receiver->mapTo(widget_, p);
    Control& c = control();
    x = static_cast<float>(twips(q.x()) / c.event_unit_twips_x() + c.event_origin_x());
    y = static_cast<float>(twips(q.y()) / c.event_unit_twips_y() + c.event_origin_y());
}

void ControlView::clicked() {
    Control& c = control();
    if (c.Click) c.Click();
}

bool ControlView::mouse(QWidget* receiver, QMouseEvent* e) {
    Control& c = control();
    float x = 0, y = 0;
    event_point(receiver, e->position().toPoint(), x, y);
    int shift = shift_state(e->modifiers());
    auto* button = qobject_cast<QAbstractButton*>(widget_.data());
    switch (e->type()) {
        case QEvent::MouseButtonPress: {
            int b = mouse_button(e->button());
            if (b == 0) return exclusive_mouse_;
            after_double_ = false;
            if (button && b == vbLeftButton) button->setDown(true);
            impl_.dispatch([&] { c.mouse_down(b, shift, x, y); });
            return exclusive_mouse_;
        }
        case QEvent::MouseMove: {
            int b = mouse_buttons(e->buttons());
            if (button) button->setDown((e->buttons() & Qt::LeftButton) && widget_->rect().contains(e->position().toPoint()));
            impl_.dispatch([&] {
                if (c.usable()) c.mouse_move(b, shift, x, y);
            });
            return exclusive_mouse_;
        }
        case QEvent::MouseButtonRelease: {
            int b = mouse_button(e->button());
            if (b == 0) return exclusive_mouse_;
            if (button) button->setDown(false);
            bool inside = receiver->rect().contains(e->position().toPoint());
            bool click = b == vbLeftButton && inside && !after_double_;
            after_double_ = false;
            QPointer<QWidget> alive = widget_;
            impl_.dispatch([&] {
                if (!c.usable()) return;
                c.mouse_up(b, shift, x, y);
                if (click && alive && c.usable()) clicked();
            });
            return exclusive_mouse_;
        }
        case QEvent::MouseButtonDblClick: {
            if (e->button() != Qt::LeftButton) return exclusive_mouse_;
            after_double_ = true;
            impl_.dispatch([&] {
                if (c.DblClick) c.DblClick();
            });
            return exclusive_mouse_;
        }
        default: return false;
    }
}

bool ControlView::access_key() {
    Control& c = control();
    impl_.dispatch([&] { c.click(); });
    return true;
}

// ---- Label ----

LabelView::LabelView(Impl& impl, Label& label) : ControlView(impl, label, new QLabel) {
    auto* l = static_cast<QLabel*>(widget());
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    take_mouse(l);
}

void LabelView::update(Prop prop) {
    auto& l = static_cast<Label&>(control());
    auto* w = static_cast<QLabel*>(widget());
    if (!w) return;
    if (prop == Prop::Caption || prop == Prop::Font) {
        w->setText(shown_text(l.font(), ustr(without_access_keys(l.Caption()))));
        Qt::Alignment h = l.Alignment() == vbRightJustify ? Qt::AlignRight
                          : l.Alignment() == vbCenter     ? Qt::AlignHCenter
                                                          : Qt::AlignLeft;
        w->setAlignment(h | Qt::AlignTop);
    }
    ControlView::update(prop);
}

// ---- TextBox ----

namespace {

// Multi-line boxes hold CR LF in the model and LF in the widget: positions move by one for
// every break before them.
int to_widget_pos(const std::string& text, int chars) {
    QString q = qstr(text);
    int out = 0;
    for (int i = 0; i < chars && i < q.size(); ++i)
        if (!(q[i] == '\r' && i + 1 < q.size() && q[i + 1] == '\n')) ++out;
    return out;
}

int to_model_pos(const std::string& text, int widget_pos) {
    QString q = qstr(text);
    int seen = 0, i = 0;
    for (; i < q.size() && seen < widget_pos; ++i)
        if (!(q[i] == '\r' && i + 1 < q.size() && q[i + 1] == '\n')) ++seen;
    return i;
}

}  // namespace

TextBoxView::TextBoxView(Impl& impl, TextBox& box)
    : ControlView(impl, box, box.MultiLine() ? static_cast<QWidget*>(new QPlainTextEdit) : new QLineEdit) {
    if (auto* e = qobject_cast<QLineEdit*>(widget())) {
        take_mouse(e, false);
        e->setContextMenuPolicy(Qt::NoContextMenu);
        QObject::connect(e, &QLineEdit::selectionChanged, [this] { selection_from_widget(); });
        QObject::connect(e, &QLineEdit::cursorPositionChanged, [this] { selection_from_widget(); });
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(widget())) {
        take_mouse(p->viewport(), false);
        p->setContextMenuPolicy(Qt::NoContextMenu);
        p->viewport()->setFocusPolicy(Qt::NoFocus);
        QObject::connect(p, &QPlainTextEdit::selectionChanged, [this] { selection_from_widget(); });
        QObject::connect(p, &QPlainTextEdit::cursorPositionChanged, [this] { selection_from_widget(); });
    }
}

void TextBoxView::selection_from_widget() {
    if (updating_) return;
    auto& b = static_cast<TextBox&>(control());
    int start = 0, length = 0;
    if (auto* e = qobject_cast<QLineEdit*>(widget())) {
        if (e->hasSelectedText()) {
            start = e->selectionStart();
            length = static_cast<int>(e->selectedText().size());
        } else {
            start = e->cursorPosition();
        }
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(widget())) {
        QTextCursor cur = p->textCursor();
        start = to_model_pos(b.Text(), cur.selectionStart());
        length = to_model_pos(b.Text(), cur.selectionEnd()) - start;
    } else {
        return;
    }
    if (start == b.SelStart() && length == b.SelLength()) return;
    Updating u(from_widget_);
    impl_.dispatch([&] {
        b.SetSelStart(start);
        b.SetSelLength(length);
    });
}

void TextBoxView::update(Prop prop) {
    auto& b = static_cast<TextBox&>(control());
    if (!widget()) return;
    if (prop == Prop::Text) {
        Updating u(updating_);
        if (auto* e = qobject_cast<QLineEdit*>(widget())) {
            QString t = qstr(b.Text());
            if (e->text() != t) e->setText(t);
            if (!from_widget_) {
                if (b.SelLength() > 0) e->setSelection(b.SelStart(), b.SelLength());
                else e->setCursorPosition(b.SelStart());
            }
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(widget())) {
            QString t = qstr(b.Text());
            t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            if (p->toPlainText() != t) p->setPlainText(t);
            if (!from_widget_) {
                QTextCursor cur = p->textCursor();
                cur.setPosition(to_widget_pos(b.Text(), b.SelStart()));
                cur.setPosition(to_widget_pos(b.Text(), b.SelStart() + b.SelLength()), QTextCursor::KeepAnchor);
                p->setTextCursor(cur);
            }
        }
    } else if (prop == Prop::Other) {
        if (auto* e = qobject_cast<QLineEdit*>(widget())) {
            e->setReadOnly(b.Locked());
            e->setMaxLength(b.MaxLength() > 0 ? b.MaxLength() : 32767);
            e->setAlignment(b.Alignment() == vbRightJustify ? Qt::AlignRight
                            : b.Alignment() == vbCenter     ? Qt::AlignHCenter
                                                            : Qt::AlignLeft);
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(widget())) {
            p->setReadOnly(b.Locked());
        }
    }
    ControlView::update(prop);
}

// ---- buttons ----

ButtonView::ButtonView(Impl& impl, Control& control, QAbstractButton* button) : ControlView(impl, control, button) {
    take_mouse(button);
}

void ButtonView::update(Prop prop) {
    auto* b = static_cast<QAbstractButton*>(widget());
    if (!b) return;
    Control& c = control();
    if (prop == Prop::Caption || prop == Prop::Font) {
        std::string caption;
        if (auto* cb = dynamic_cast<CommandButton*>(&c)) caption = cb->Caption();
        else if (auto* ck = dynamic_cast<CheckBox*>(&c)) caption = ck->Caption();
        else if (auto* op = dynamic_cast<OptionButton*>(&c)) caption = op->Caption();
        // The access key stays marked: Alt and the letter click the control.
        b->setText(shown_text(c.font(), caption));
        // A picture button shows the program's picture of its name.
        if (caption.empty() && dynamic_cast<CommandButton*>(&c)) {
            QString file = QStringLiteral(DUNOR_ICONS_DIR "/") + qstr(c.Name()) + ".png";
            if (QFile::exists(file)) {
                b->setIcon(QIcon(file));
                b->setIconSize(QSize(20, 20));
            }
        }
    }
    if (prop == Prop::Value) {
        if (auto* ck = dynamic_cast<CheckBox*>(&c)) {
            auto* q = static_cast<QCheckBox*>(b);
            q->setTristate(ck->Value() == vbGrayed);
            q->setCheckState(ck->Value() == vbChecked   ? Qt::Checked
                             : ck->Value() == vbGrayed ? Qt::PartiallyChecked
                                                       : Qt::Unchecked);
        } else if (auto* op = dynamic_cast<OptionButton*>(&c)) {
            b->setChecked(op->Value());
        }
    }
    ControlView::update(prop);
}

void ButtonView::clicked() {
    Control& c = control();
    // What the model's own click does after MouseUp: a check box turns, an option is chosen;
    // each then fires Click, exactly once.
    if (auto* ck = dynamic_cast<CheckBox*>(&c)) ck->SetValue(ck->Value() == vbChecked ? vbUnchecked : vbChecked);
    else if (auto* op = dynamic_cast<OptionButton*>(&c)) op->SetValue(true);
    else ControlView::clicked();
}

// ---- Frame ----

FrameView::FrameView(Impl& impl, Frame& frame) : ControlView(impl, frame, new QGroupBox) { take_mouse(widget()); }

void FrameView::update(Prop prop) {
    auto* g = static_cast<QGroupBox*>(widget());
    if (!g) return;
    if (prop == Prop::Caption || prop == Prop::Font) {
        auto& f = static_cast<Frame&>(control());
        g->setTitle(shown_text(f.font(), ustr(without_access_keys(f.Caption()))));
    }
    ControlView::update(prop);
}

bool FrameView::access_key() { return false; }

// ---- ComboBox ----

namespace {

class ComboWidget : public QComboBox {
public:
    std::function<void()> before_popup;
    void showPopup() override {
        if (before_popup) before_popup();
        QComboBox::showPopup();
    }
};

}  // namespace

ComboView::ComboView(Impl& impl, ComboBox& combo) : ControlView(impl, combo, new ComboWidget) {
    auto* w = static_cast<ComboWidget*>(widget());
    w->before_popup = [this] {
        auto& c = static_cast<ComboBox&>(control());
        impl_.dispatch([&] { c.drop_down(); });
    };
    QObject::connect(w, QOverload<int>::of(&QComboBox::activated), [this](int index) {
        if (updating_) return;
        auto& c = static_cast<ComboBox&>(control());
        impl_.dispatch([&] {
            if (index >= 0 && index < c.ListCount()) c.choose(index);
        });
        if (!retired()) update(Prop::Value);
    });
}

void ComboView::update(Prop prop) {
    auto* w = static_cast<QComboBox*>(widget());
    if (!w) return;
    auto& c = static_cast<ComboBox&>(control());
    Updating u(updating_);
    switch (prop) {
        case Prop::Other:
            w->setEditable(c.Style() != vbComboDropdownList);
            if (QLineEdit* e = w->lineEdit()) {
                e->setFocusPolicy(Qt::NoFocus);
                e->setContextMenuPolicy(Qt::NoContextMenu);
            }
            [[fallthrough]];
        case Prop::Items: {
            QStringList items;
            for (int i = 0; i < c.ListCount(); ++i) items << qstr(c.List(i));
            QStringList now;
            for (int i = 0; i < w->count(); ++i) now << w->itemText(i);
            if (items != now) {
                w->clear();
                w->addItems(items);
            }
            [[fallthrough]];
        }
        case Prop::Value:
        case Prop::Text:
            w->setCurrentIndex(c.ListIndex());
            if (w->isEditable() && w->lineEdit()) {
                QString t = qstr(c.Text());
                if (w->lineEdit()->text() != t) w->lineEdit()->setText(t);
                if (c.SelLength() > 0) w->lineEdit()->setSelection(c.SelStart(), c.SelLength());
                else w->lineEdit()->setCursorPosition(c.SelStart());
            }
            break;
        default: break;
    }
    ControlView::update(prop);
}

// ---- ListBox ----

ListView::ListView(Impl& impl, ListBox& list) : ControlView(impl, list, new QListWidget) {
    auto* w = static_cast<QListWidget*>(widget());
    w->viewport()->setFocusPolicy(Qt::NoFocus);
    take_mouse(w->viewport());
}

void ListView::update(Prop prop) {
    auto* w = static_cast<QListWidget*>(widget());
    if (!w) return;
    auto& l = static_cast<ListBox&>(control());
    if (prop == Prop::Items || prop == Prop::Value) {
        QStringList items;
        for (int i = 0; i < l.ListCount(); ++i) items << qstr(l.List(i));
        bool same = w->count() == items.size();
        for (int i = 0; same && i < w->count(); ++i) same = w->item(i)->text() == items[i];
        if (!same) {
            w->clear();
            w->addItems(items);
        }
        w->setCurrentRow(l.ListIndex());
    }
    ControlView::update(prop);
}

bool ListView::mouse(QWidget* receiver, QMouseEvent* e) {
    auto* w = static_cast<QListWidget*>(widget());
    auto& l = static_cast<ListBox&>(control());
    int row = w->indexAt(e->position().toPoint()).row();
    if (e->type() == QEvent::MouseButtonPress && e->button() == Qt::LeftButton) {
        if (row >= 0) impl_.dispatch([&] { l.choose(row); });
        return true;
    }
    if (e->type() == QEvent::MouseButtonDblClick && e->button() == Qt::LeftButton) {
        if (row >= 0)
            impl_.dispatch([&] {
                if (l.DblClick) l.DblClick();
            });
        return true;
    }
    if (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::MouseButtonPress) return true;
    (void)receiver;
    return e->type() != QEvent::MouseMove;
}

// ---- ScrollBar ----

ScrollView::ScrollView(Impl& impl, ScrollBar& bar)
    : ControlView(impl, bar, new QScrollBar(bar.vertical() ? Qt::Vertical : Qt::Horizontal)) {
    auto* w = static_cast<QScrollBar*>(widget());
    QObject::connect(w, &QAbstractSlider::actionTriggered, [this, w](int action) {
        if (updating_) return;
        auto& b = static_cast<ScrollBar&>(control());
        bool inverted = b.Max() < b.Min();
        int sign = inverted ? -1 : 1;
        impl_.dispatch([&] {
            switch (action) {
                case QAbstractSlider::SliderSingleStepAdd: b.scroll_lines(sign); break;
                case QAbstractSlider::SliderSingleStepSub: b.scroll_lines(-sign); break;
                case QAbstractSlider::SliderPageStepAdd: b.scroll_pages(sign); break;
                case QAbstractSlider::SliderPageStepSub: b.scroll_pages(-sign); break;
                case QAbstractSlider::SliderMove: b.drag_to(w->sliderPosition()); break;
                default: break;
            }
        });
        // The slider ends where the model says.
        w->setSliderPosition(b.Value());
    });
}

void ScrollView::update(Prop prop) {
    auto* w = static_cast<QScrollBar*>(widget());
    if (!w) return;
    auto& b = static_cast<ScrollBar&>(control());
    if (prop == Prop::Value) {
        Updating u(updating_);
        w->setRange(std::min(b.Min(), b.Max()), std::max(b.Min(), b.Max()));
        w->setInvertedAppearance(b.Max() < b.Min());
        w->setSingleStep(b.SmallChange());
        w->setPageStep(b.LargeChange());
        w->setValue(b.Value());
    }
    ControlView::update(prop);
}

// ---- Image ----

ImageView::ImageView(Impl& impl, ImageBox& image) : ControlView(impl, image, new QLabel) { take_mouse(widget()); }

void ImageView::update(Prop prop) {
    auto* w = static_cast<QLabel*>(widget());
    if (!w) return;
    if (prop == Prop::Picture) {
        auto& i = static_cast<ImageBox&>(control());
        w->setScaledContents(i.Stretch());
        w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        w->setPixmap(i.Picture().empty() ? QPixmap() : QPixmap::fromImage(to_qimage(i.Picture())));
    }
    ControlView::update(prop);
}

}  // namespace platform::qt_detail
