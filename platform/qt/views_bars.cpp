// The toolbar (push, check and drop-down buttons with their pictures and tool tips) and the
// status bar with its panels.
#include <QFile>
#include <QHash>
#include <QFrame>
#include <QIcon>
#include <QMenu>

#include "platform/qt/views_kinds.h"

namespace platform::qt_detail {

namespace {

// A button's picture: "<form>_<key>.png" of the program's icon set (keys such as "New" that
// several windows may use), else "<key>.png", else "<toolbar>_<nn>.png".
QIcon button_icon(const Toolbar& bar, const ToolbarButton& b) {
    const QString dir = QStringLiteral(DUNOR_ICONS_DIR "/");
    QStringList names;
    if (!b.Key().empty()) names << dir + qstr(bar.form().Name()) + "_" + qstr(b.Key()) + ".png";
    if (!b.Key().empty()) names << dir + qstr(b.Key()) + ".png";
    names << dir + QStringLiteral("%1_%2.png").arg(qstr(bar.Name())).arg(b.Index(), 2, 10, QChar('0'));
    // Read once: the bar is laid out again at every change of a button.
    static QHash<QString, QIcon> cache;
    for (const QString& n : names) {
        auto it = cache.find(n);
        if (it == cache.end()) it = cache.insert(n, QFile::exists(n) ? QIcon(n) : QIcon());
        if (!it->isNull()) return *it;
    }
    return {};
}

constexpr int kSeparatorPx = kToolbarSeparatorPx;
constexpr int kArrowPx = kToolbarArrowPx;

}  // namespace

// ---- ToolbarView ----

ToolbarView::ToolbarView(Impl& impl, Toolbar& bar) : ControlView(impl, bar, new QWidget) {
    widget()->setAutoFillBackground(true);
}

QToolButton* ToolbarView::button(int index) const {
    if (index < 1 || index > static_cast<int>(buttons_.size())) return nullptr;
    return buttons_[index - 1];
}

void ToolbarView::sync() {
    QWidget* w = widget();
    if (!w) return;
    Toolbar& t = bar();
    Updating u(updating_);
    int h = std::max(8, px(t.height_twips()));
    int x = kToolbarMarginPx, y = 0;
    // Buttons wider together than the bar wrap into rows sharing its height (a palette of
    // picture buttons two or one to a row).
    int righe = 1;
    {
        int fila = 0;
        for (int i = 1; i <= t.ButtonCount(); ++i) {
            const ToolbarButton& b = t.Buttons(i);
            if (!b.Visible()) continue;
            const int bw = b.Style() == tbrSeparator ? kSeparatorPx : px(b.Width());
            if (fila + bw > w->width() + 1 && fila > 0) {
                ++righe;
                fila = 0;
            }
            fila += bw;
        }
    }
    // Only a bar tall enough for its rows wraps; a lower one keeps its one row (what passes the
    // edge is cut, as before).
    if (h / righe < 24) righe = 1;
    const int rh = std::max(8, h / righe);
    if (righe > 1) x = 0;
    for (int i = 1; i <= t.ButtonCount(); ++i) {
        ToolbarButton& b = t.Buttons(i);
        if (static_cast<int>(buttons_.size()) < i) {
            auto* tb = new QToolButton(w);
            tb->setFocusPolicy(Qt::NoFocus);
            tb->setAutoRaise(true);
            tb->setObjectName(qstr(t.Name()) + "_" + QString::number(i));
            QObject::connect(tb, &QToolButton::clicked, [this, i] {
                if (updating_) return;
                Toolbar& bar = this->bar();
                impl_.dispatch([&] { bar.click_button(i); });
                if (!retired()) sync();
            });
            impl_.mouse_targets[tb] = this;
            buttons_.push_back(tb);
            auto* gap = new QFrame(w);
            gap->setFrameShape(QFrame::VLine);
            gap->setFrameShadow(QFrame::Sunken);
            gaps_.push_back(gap);
        }
        QToolButton* tb = buttons_[i - 1];
        QWidget* gap = gaps_[i - 1];
        bool separator = b.Style() == tbrSeparator, placeholder = b.Style() == tbrPlaceholder;
        if (!b.Visible()) {
            tb->hide();
            gap->hide();
            continue;
        }
        if (separator || placeholder) {
            tb->hide();
            int gw = separator ? kSeparatorPx : px(b.Width());
            gap->setGeometry(x, y + 2, std::max(0, gw), rh - 4);
            gap->setVisible(separator);
            x += gw;
            continue;
        }
        gap->hide();
        QIcon icon = button_icon(t, b);
        tb->setIcon(icon);
        tb->setIconSize(righe > 1 ? QSize(std::max(8, px(b.Width()) - 8), std::max(8, rh - 8))
                                  : QSize(std::min(20, h - 8), std::min(20, h - 8)));
        QString caption = qstr(b.Caption());
        if (caption.isEmpty() && icon.isNull()) caption = qstr(b.ToolTipText()).left(2);
        tb->setText(caption);
        tb->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly
                               : b.Caption().empty() ? Qt::ToolButtonIconOnly
                                                     : Qt::ToolButtonTextBesideIcon);
        tb->setToolTip(qstr(b.ToolTipText()));
        tb->setEnabled(b.Enabled());
        tb->setCheckable(true);
        tb->setChecked(b.Value() == tbrPressed);
        int bw = std::max(px(b.Width()), tb->toolButtonStyle() == Qt::ToolButtonIconOnly ? 0 : tb->sizeHint().width());
        if (b.Style() == tbrDropdown) {
            QMenu* m = tb->menu();
            if (!m) {
                m = new QMenu(tb);
                tb->setMenu(m);
                tb->setPopupMode(QToolButton::MenuButtonPopup);
            }
            m->clear();
            for (int k = 1; k <= b.ButtonMenuCount(); ++k) {
                ButtonMenu& bm = b.ButtonMenus(k);
                QAction* a = m->addAction(qstr(bm.Text()));
                a->setEnabled(bm.Enabled());
                a->setVisible(bm.Visible());
                QObject::connect(a, &QAction::triggered, [this, i, k] {
                    Toolbar& bar = this->bar();
                    impl_.dispatch([&] { bar.click_button_menu(i, k); });
                    if (!retired()) sync();
                });
            }
            bw += kArrowPx;
        } else if (tb->menu()) {
            tb->setPopupMode(QToolButton::DelayedPopup);
            tb->menu()->deleteLater();
            tb->setMenu(nullptr);
        }
        if (righe > 1 && x + bw > w->width() + 1 && x > 0) {
            x = 0;
            y += rh;
        }
        tb->setGeometry(x, y + 2, bw, rh - 4);
        tb->show();
        x += bw;
    }
}

void ToolbarView::update(Prop prop) {
    if (prop == Prop::Items || prop == Prop::Geometry) sync();
    ControlView::update(prop);
}

bool ToolbarView::mouse(QWidget* receiver, QMouseEvent* e) {
    if (e->type() == QEvent::MouseButtonDblClick) return false;
    Toolbar& t = bar();
    if (e->type() == QEvent::MouseMove && !t.MouseMove) return false;
    if (e->type() == QEvent::MouseButtonPress && !t.MouseDown) return false;
    if (e->type() == QEvent::MouseButtonRelease && !t.MouseUp) return false;
    float x = 0, y = 0;
    event_point(receiver, e->position().toPoint(), x, y);
    const int shift = 0;
    switch (e->type()) {
        case QEvent::MouseButtonPress:
            impl_.dispatch([&] { t.mouse_down(mouse_button(e->button()), shift, x, y); });
            break;
        case QEvent::MouseMove:
            impl_.dispatch([&] {
                if (t.usable()) t.mouse_move(mouse_buttons(e->buttons()), shift, x, y);
            });
            break;
        case QEvent::MouseButtonRelease:
            impl_.dispatch([&] {
                if (t.usable()) t.mouse_up(mouse_button(e->button()), shift, x, y);
            });
            break;
        default: break;
    }
    return false;
}

// ---- StatusView ----

StatusView::StatusView(Impl& impl, StatusBar& bar) : ControlView(impl, bar, new QWidget) {
    widget()->setAutoFillBackground(true);
}

QLabel* StatusView::panel(int index) const {
    if (index < 1 || index > static_cast<int>(panels_.size())) return nullptr;
    return panels_[index - 1];
}

void StatusView::sync() {
    QWidget* w = widget();
    if (!w) return;
    StatusBar& s = bar();
    int h = px(s.height_twips());
    int x = 0;
    for (int i = 1; i <= s.PanelCount(); ++i) {
        Panel& p = s.Panels(i);
        if (static_cast<int>(panels_.size()) < i) {
            auto* l = new QLabel(w);
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            l->setTextFormat(Qt::PlainText);
            l->setObjectName(qstr(s.Name()) + "_" + QString::number(i));
            l->setFocusPolicy(Qt::NoFocus);
            impl_.mouse_targets[l] = this;
            panels_.push_back(l);
        }
        QLabel* l = panels_[i - 1];
        if (!p.Visible()) {
            l->hide();
            continue;
        }
        QString t = qstr(p.display_text());
        if (l->text() != t) l->setText(t);
        l->setToolTip(qstr(p.ToolTipText()));
        l->setAlignment((p.Alignment() == vbRightJustify ? Qt::AlignRight
                         : p.Alignment() == vbCenter     ? Qt::AlignHCenter
                                                         : Qt::AlignLeft) |
                        Qt::AlignVCenter);
        int pw = px(p.Width());
        l->setGeometry(x, 1, pw, std::max(0, h - 2));
        l->show();
        x += pw + 2;
    }
}

void StatusView::update(Prop prop) {
    if (prop == Prop::Items || prop == Prop::Geometry || prop == Prop::Font) sync();
    if (prop == Prop::Font)
        for (auto& l : panels_)
            if (l) l->setFont(qfont(bar().font()));
    ControlView::update(prop);
}

void StatusView::serve() {
    // The date and time panels follow the clock.
    StatusBar& s = bar();
    for (int i = 1; i <= s.PanelCount() && i <= static_cast<int>(panels_.size()); ++i) {
        Panel& p = s.Panels(i);
        if (p.Style() != sbrDate && p.Style() != sbrTime) continue;
        QString t = qstr(p.display_text());
        if (panels_[i - 1] && panels_[i - 1]->text() != t) panels_[i - 1]->setText(t);
    }
}

bool StatusView::follows_clock() const {
    const StatusBar& s = bar();
    for (int i = 1; i <= s.PanelCount(); ++i)
        if (s.Panels(i).Style() == sbrDate || s.Panels(i).Style() == sbrTime) return true;
    return false;
}

bool StatusView::mouse(QWidget* receiver, QMouseEvent* e) {
    int index = 0;
    for (std::size_t i = 0; i < panels_.size(); ++i)
        if (panels_[i] == receiver) index = static_cast<int>(i) + 1;
    if (index == 0) return false;
    StatusBar& s = bar();
    if (e->type() == QEvent::MouseButtonPress) {
        after_double_ = false;
    } else if (e->type() == QEvent::MouseButtonRelease && e->button() == Qt::LeftButton &&
               receiver->rect().contains(e->position().toPoint())) {
        if (!after_double_) impl_.dispatch([&] { s.click_panel(index); });
        after_double_ = false;
    } else if (e->type() == QEvent::MouseButtonDblClick && e->button() == Qt::LeftButton) {
        after_double_ = true;
        // The first click of the two already came as a click.
        impl_.dispatch([&] {
            if (s.PanelDblClick) s.PanelDblClick(s.Panels(index));
        });
    }
    return e->type() != QEvent::MouseMove;
}

}  // namespace platform::qt_detail
