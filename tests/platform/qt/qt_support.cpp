#include "qt_support.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QKeyEvent>
#include <QListView>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStyleOptionTitleBar>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/headless/headless_backend.h"
#include "common/tabella_moduli.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "tests/support/temp_root.h"

namespace platform::testing {

namespace {

// The application object comes first, before any test draws: the drawing surfaces would make a
// plain one otherwise, and widgets need a QApplication.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "platform_qt_test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) new QApplication(argc, argv);
    }
};

[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

QPoint centre(QWidget* w) { return w->rect().center(); }

void send_mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton b, Qt::MouseButtons held,
                Qt::KeyboardModifiers m) {
    ASSERT_NE(w, nullptr) << "no widget to send the mouse to";
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), b, held, m);
    QApplication::sendEvent(w, &e);
}

// The test's own code runs outside any handler of the program: what it changed without telling
// (a drawing, the report box) is shown as the end of a handler shows it.
void serve_model() {
    if (auto* b = dynamic_cast<QtBackend*>(&backend()); b && b->impl().dispatch_depth == 0) b->impl().serve();
}

}  // namespace

void pump(int ms) {
    QElapsedTimer t;
    t.start();
    do {
        serve_model();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    } while (t.elapsed() < ms);
}

bool wait_until(const std::function<bool()>& pred, int ms) {
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > ms) return false;
        serve_model();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

void press(QWidget* w, QPoint at, Qt::MouseButton b, Qt::KeyboardModifiers m) {
    send_mouse(w, QEvent::MouseButtonPress, at, b, b, m);
}
void release(QWidget* w, QPoint at, Qt::MouseButton b, Qt::KeyboardModifiers m) {
    send_mouse(w, QEvent::MouseButtonRelease, at, b, Qt::NoButton, m);
}
void move(QWidget* w, QPoint at, Qt::MouseButtons held, Qt::KeyboardModifiers m) {
    send_mouse(w, QEvent::MouseMove, at, Qt::NoButton, held, m);
}
void click(QWidget* w, QPoint at, Qt::MouseButton b, Qt::KeyboardModifiers m) {
    press(w, at, b, m);
    release(w, at, b, m);
}
void click(QWidget* w) { click(w, centre(w)); }

void double_click(QWidget* w, QPoint at) {
    // What a widget receives of a double click: press, release, double click, release.
    press(w, at);
    release(w, at);
    send_mouse(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton, {});
    release(w, at);
}

void key(QWidget* w, int qt_key, Qt::KeyboardModifiers m, const QString& text) {
    QKeyEvent down(QEvent::KeyPress, qt_key, m, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, qt_key, m, text);
    QApplication::sendEvent(w, &up);
}

void select_text(QWidget* w) {
    key(w, Qt::Key_Home);
    key(w, Qt::Key_End, Qt::ShiftModifier);
}

void type_text(QWidget* w, const QString& text) {
    for (QChar c : text) {
        int k = 0;
        Qt::KeyboardModifiers m;
        if (c.isLetter() && c.unicode() < 128) {
            k = Qt::Key_A + (c.toUpper().unicode() - 'A');
            if (c.isUpper()) m = Qt::ShiftModifier;
        } else if (c.isDigit()) {
            k = Qt::Key_0 + (c.unicode() - '0');
        } else if (c == ',') {
            k = Qt::Key_Comma;
        } else if (c == '.') {
            k = Qt::Key_Period;
        } else if (c == '-') {
            k = Qt::Key_Minus;
        } else if (c == ' ') {
            k = Qt::Key_Space;
        } else if (c == '\r') {
            k = Qt::Key_Return;
        } else if (c == '\b') {
            k = Qt::Key_Backspace;
        }
        key(w, k, m, QString(c));
    }
}

void when_modal(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            act(m);
        }
    });
    timer->start();
}

void pick_item(ComboBox& c, int index) {
    auto* combo = qobject_cast<QComboBox*>(qt_widget(c));
    ASSERT_NE(combo, nullptr) << "no widget for " << c.display_name();
    combo->showPopup();
    ASSERT_TRUE(wait_until([&] { return combo->view()->isVisible(); })) << "the list did not open";
    QWidget* vp = combo->view()->viewport();
    // On the item's row inside the list as shown (an item may be wider than a narrow list).
    const QRect r = combo->view()->visualRect(combo->model()->index(index, 0));
    const QPoint at(std::min(r.center().x(), vp->width() / 2), r.center().y());
    testing::press(vp, at);
    testing::release(vp, at);
}

void click_tab(TabControl& tabs, int index) {
    QWidget* w = qt_widget(tabs);
    ASSERT_NE(w, nullptr) << "no widget for " << tabs.display_name();
    auto* bar = w->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    testing::click(bar, bar->tabRect(index).center());
}

// ---- the two desks ----

namespace {

QPointF units(const Control& c, QPoint twips) {
    return {twips.x() / c.event_unit_twips_x() + c.event_origin_x(), twips.y() / c.event_unit_twips_y() + c.event_origin_y()};
}

class HeadlessDesk final : public Desk {
public:
    std::string name() const override { return "headless"; }
    void click(Control& c) override { c.click(); }
    void double_click(Control& c) override { c.double_click(); }
    void type(Control& c, const std::string& text) override { c.type(text); }
    void press_key(Control& c, int k, int shift) override { c.press_key(k, shift); }
    void pick(ComboBox& c, int index) override {
        c.drop_down();
        c.choose(index);
    }
    void choose_item(ListBox& list, int index) override { list.choose(index); }
    void double_click_item(ListBox& list, int index) override { list.double_click_item(index); }
    void scroll_line(ScrollBar& bar, int lines) override {
        for (int i = 0; i < std::abs(lines); ++i) bar.scroll_lines(lines > 0 ? 1 : -1);
    }
    void click_menu(Menu& item) override { item.click(); }
    void click_button(Toolbar& bar, int index) override { bar.click_button(index); }
    void click_button_menu(Toolbar& bar, int index, int item) override { bar.click_button_menu(index, item); }
    void double_click_panel(StatusBar& bar, int index) override { bar.double_click_panel(index); }
    void select_tab(TabControl& tabs, int index) override { tabs.select_tab(index); }
    void click_cell(Grid& grid, int row, int col) override { grid.click_cell(row, col); }
    void drag(Control& c, const std::vector<QPoint>& points) override {
        QPointF p = units(c, points.front());
        c.mouse_down(vbLeftButton, 0, static_cast<float>(p.x()), static_cast<float>(p.y()));
        for (std::size_t i = 1; i < points.size(); ++i) {
            p = units(c, points[i]);
            c.mouse_move(vbLeftButton, 0, static_cast<float>(p.x()), static_cast<float>(p.y()));
        }
        c.mouse_up(vbLeftButton, 0, static_cast<float>(p.x()), static_cast<float>(p.y()));
        // Released over the control: a click, as a real release gives.
        if (c.Click) c.Click();
    }
    void close(Form& f) override { f.close(); }

private:
    HeadlessBackend ui_;
};

int qt_key_of(int vb) {
    if (vb >= vbKeyA && vb < vbKeyA + 26) return Qt::Key_A + (vb - vbKeyA);
    if (vb >= vbKey0 && vb <= vbKey0 + 9) return Qt::Key_0 + (vb - vbKey0);
    if (vb >= vbKeyF1 && vb < vbKeyF1 + 12) return Qt::Key_F1 + (vb - vbKeyF1);
    switch (vb) {
        case vbKeyReturn: return Qt::Key_Return;
        case vbKeyTab: return Qt::Key_Tab;
        case vbKeyEscape: return Qt::Key_Escape;
        case vbKeyDelete: return Qt::Key_Delete;
        case vbKeyBack: return Qt::Key_Backspace;
        case vbKeyLeft: return Qt::Key_Left;
        case vbKeyRight: return Qt::Key_Right;
        case vbKeyUp: return Qt::Key_Up;
        case vbKeyDown: return Qt::Key_Down;
        case vbKeyHome: return Qt::Key_Home;
        case vbKeyEnd: return Qt::Key_End;
        default: return 0;
    }
}

class QtDesk final : public Desk {
public:
    std::string name() const override { return "qt"; }
    // The middle of a control, as a user aims: its size halved.
    static QPoint middle(QWidget* w) { return QPoint(w->width() / 2, w->height() / 2); }
    void click(Control& c) override {
        QWidget* w = widget(c);
        testing::click(w, middle(w));
        settle();
    }
    void double_click(Control& c) override {
        QWidget* w = widget(c);
        testing::double_click(w, middle(w));
        settle();
    }
    void type(Control& c, const std::string& text) override {
        type_text(widget(c), QString::fromStdString(text));
        settle();
    }
    void press_key(Control& c, int k, int shift) override {
        Qt::KeyboardModifiers m;
        if (shift & vbShiftMask) m |= Qt::ShiftModifier;
        if (shift & vbCtrlMask) m |= Qt::ControlModifier;
        if (shift & vbAltMask) m |= Qt::AltModifier;
        QString text;
        if ((shift & vbCtrlMask) && k >= vbKeyA && k < vbKeyA + 26) text = QChar(k - vbKeyA + 1);
        key(widget(c), qt_key_of(k), m, text);
        settle();
    }
    void pick(ComboBox& c, int index) override {
        pick_item(c, index);
        settle();
    }
    QPoint item_point(ListBox& list, int index) {
        auto* lw = qobject_cast<QListWidget*>(qt_widget(list));
        EXPECT_NE(lw, nullptr);
        return lw->visualItemRect(lw->item(index)).center();
    }
    void choose_item(ListBox& list, int index) override {
        testing::click(widget(list), item_point(list, index));
        settle();
    }
    void double_click_item(ListBox& list, int index) override {
        testing::double_click(widget(list), item_point(list, index));
        settle();
    }
    void scroll_line(ScrollBar& bar, int lines) override {
        auto* sb = qobject_cast<QScrollBar*>(qt_widget(bar));
        ASSERT_NE(sb, nullptr);
        QStyleOptionSlider opt;
        opt.initFrom(sb);
        opt.orientation = sb->orientation();
        opt.minimum = sb->minimum();
        opt.maximum = sb->maximum();
        opt.sliderPosition = sb->sliderPosition();
        opt.sliderValue = sb->value();
        opt.singleStep = sb->singleStep();
        opt.pageStep = sb->pageStep();
        opt.upsideDown = sb->invertedAppearance();
        auto part = lines > 0 ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine;
        QPoint at = sb->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, sb).center();
        for (int i = 0; i < std::abs(lines); ++i) testing::click(sb, at);
        settle();
    }
    void click_menu(Menu& item) override {
        QAction* a = qt_action(item);
        ASSERT_NE(a, nullptr) << "no action for " << item.display_name();
        Menu* top = item.parent_menu();
        auto* bar = qt_window(item.form()) ? qt_window(item.form())->findChild<QMenuBar*>() : nullptr;
        if (top && !top->parent_menu() && bar) {
            // The user opens the menu on the bar, then clicks the item.
            QMenu* menu = qt_menu(*top);
            testing::click(bar, bar->actionGeometry(menu->menuAction()).center());
            ASSERT_TRUE(wait_until([&] { return menu->isVisible(); })) << "the menu did not open";
            testing::click(menu, menu->actionGeometry(a).center());
        } else {
            a->trigger();
        }
        settle();
    }
    void click_button(Toolbar& bar, int index) override {
        testing::click(qt_toolbar_button(bar, index));
        settle();
    }
    void click_button_menu(Toolbar& bar, int index, int item) override {
        auto* b = qobject_cast<QToolButton*>(qt_toolbar_button(bar, index));
        ASSERT_TRUE(b && b->menu());
        b->menu()->actions().at(item - 1)->trigger();
        settle();
    }
    void double_click_panel(StatusBar& bar, int index) override {
        QWidget* p = qt_status_panel(bar, index);
        testing::double_click(p, p->rect().center());
        settle();
    }
    void select_tab(TabControl& tabs, int index) override {
        click_tab(tabs, index);
        settle();
    }
    void click_cell(Grid& g, int row, int col) override {
        double x = 0, y = 0;
        for (int c = 0; c < col; ++c) x += g.ColWidth(c);
        for (int r = 0; r < row; ++r) y += g.RowHeight(r);
        x += g.ColWidth(col) / 2;
        y += g.RowHeight(row) / 2;
        testing::click(widget(g), QPoint(qt_detail::px(x), qt_detail::px(y)));
        settle();
    }
    void drag(Control& c, const std::vector<QPoint>& points) override {
        QWidget* w = widget(c);
        auto at = [](QPoint t) { return QPoint(qt_detail::px(t.x()), qt_detail::px(t.y())); };
        testing::press(w, at(points.front()));
        for (std::size_t i = 1; i < points.size(); ++i) testing::move(w, at(points[i]), Qt::LeftButton);
        testing::release(w, at(points.back()));
        settle();
    }
    void close(Form& f) override {
        qt_window(f)->close();
        settle();
    }
    void settle() override { pump(10); }

private:
    // The widget that takes the control's mouse (a list's or a text area's inner part).
    QWidget* widget(const Control& c) {
        QWidget* w = qt_widget(c);
        EXPECT_NE(w, nullptr) << "no widget for " << c.display_name();
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) return area->viewport();
        return w;
    }
    QtBackend ui_;
};

}  // namespace

std::unique_ptr<Desk> make_desk(const std::string& name) {
    if (name == "qt") return std::make_unique<QtDesk>();
    return std::make_unique<HeadlessDesk>();
}

std::string screenshots_dir() {
    const char* d = std::getenv("DUNOR_SCREENSHOTS_DIR");
    const std::filesystem::path p = d && *d ? std::filesystem::path(d) : dunor::testing::temp_root() / "screenshots";
    std::filesystem::create_directories(p);
    return p.string();
}

QPoint maximise_button(QMdiSubWindow* sub) {
    QStyleOptionTitleBar o;
    o.initFrom(sub);
    o.titleBarFlags = sub->windowFlags();
    o.titleBarState = sub->windowState();
    o.subControls = QStyle::SC_All;
    o.rect = QRect(0, 0, sub->width(), sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &o, sub));
    return sub->style()->subControlRect(QStyle::CC_TitleBar, &o, QStyle::SC_TitleBarMaxButton, sub).center();
}

bool save_screenshot(QWidget* w, const std::string& name) {
    pump(200);
    const QRect r = w->frameGeometry();
    const QPixmap pm = QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
    const std::filesystem::path file = std::filesystem::path(screenshots_dir()) / name;
    return !pm.isNull() && pm.save(QString::fromStdString(file.string()), "PNG") && std::filesystem::file_size(file) > 0;
}

QImage main_window_above_status_bar(Form& main) {
    QWidget* finestra = qt_window(main);
    const QImage tutta = finestra->grab().toImage();
    const QWidget* barra = qt_widget(main.control<StatusBar>("StatusBar1"));
    if (barra == nullptr || !barra->isVisible()) return tutta;
    const int sopra = static_cast<int>(barra->mapTo(finestra, QPoint(0, 0)).y() * tutta.devicePixelRatio());
    return tutta.copy(0, 0, tutta.width(), sopra);
}

std::string out_of_mdi_view(QWidget* w) {
    if (!w || !w->isVisible()) return "not shown";
    QMdiSubWindow* sotto = nullptr;
    for (QWidget* p = w; p && !sotto; p = p->parentWidget()) sotto = qobject_cast<QMdiSubWindow*>(p);
    if (!sotto || !sotto->mdiArea()) return "not inside an MDI child";
    QWidget* vista = sotto->mdiArea()->viewport();
    const QRect area(vista->mapToGlobal(QPoint(0, 0)), vista->size());
    const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    if (area.contains(r)) return {};
    const auto testo = [](const QRect& q) {
        return std::to_string(q.left()) + ".." + std::to_string(q.right()) + " x " + std::to_string(q.top()) + ".." +
               std::to_string(q.bottom());
    };
    return testo(r) + " out of " + testo(area);
}

Menu* menu_item(Form& main, const std::string& top, const std::string& caption) {
    for (Menu* m : main.menus())
        if (m->Caption() == top)
            for (Menu* i : m->items())
                if (i->Caption() == caption || i->Name() == caption) return i;
    return nullptr;
}

Form* open_module(Form& main, int i) {
    const dunor::RigaModulo& r = dunor::RigaTabellaModuli(i);
    Menu* voce = menu_item(main, "&Struttura", r.voce_menu);
    if (voce && i == dunor::kModuloMuro) {
        Menu* mensola = nullptr;
        for (Menu* m : voce->items())
            if (m->Caption() == "Muro a &Mensola") mensola = m;
        voce = mensola;
    }
    if (!voce) return nullptr;
    qt_action(*voce)->trigger();
    const std::string nome = r.finestra;
    if (!wait_until([&] { return shown_form(nome) != nullptr; })) return nullptr;
    pump(300);
    return shown_form(nome);
}

}  // namespace platform::testing
