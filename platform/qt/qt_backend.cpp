#include "platform/qt/qt_backend.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDialog>
#include <QPointer>
#include <QPixmap>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTime>
#include <QTranslator>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "platform/qt/qt_views.h"
#include "platform/qt/views_common.h"
#include "platform/qt/views_kinds.h"
#include "platform/qt_bridge.h"
#include "platform/ui/timer.h"
#include "runtime/errors.h"
#include "runtime/trap.h"

namespace platform {

using namespace qt_detail;

namespace {

// Qt's translations also rename the font styles ("Bold" becomes "Grassetto"), and its font
// dialog then no longer finds the style it shows in the font it returns: bold comes back plain
// or oblique. The style names stay as the font files give them; everything else is Italian.
class ItalianTranslator final : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
        if (qstrcmp(context, "QFontDatabase") == 0) return {};
        return QTranslator::translate(context, source, disambiguation, n);
    }
};

// The application object outlives every back end made in the process (tests make many): Qt
// allows one per process, and the drawing surfaces keep using it.
QApplication* application(int& argc, char** argv) {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app && QCoreApplication::instance())
        throw UiError("the desktop back end needs a QApplication, but a plain application object was made "
                      "first (something was drawn before the back end was made)");
    if (!app) {
        static int static_argc = argc;
        app = new QApplication(static_argc, argv);
    }
    static bool configured = false;
    if (!configured) {
        configured = true;
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        QApplication::setQuitOnLastWindowClosed(false);
        // The classic face names, shown with the faces the drawing surfaces measure with.
        QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
        QFont::insertSubstitution("Arial", "Liberation Sans");
        QFont::insertSubstitution("Times New Roman", "Liberation Serif");
        QFont::insertSubstitution("Courier New", "Liberation Mono");
        QFont::insertSubstitution("Verdana", "DejaVu Sans");
        // The toolkit's own dialogs (open, save, print, folders) speak the program's Italian,
        // dates in the file lists included.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        auto* tr = new ItalianTranslator(app);
        if (tr->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(tr);
        else
            std::cerr << "dunor: the Italian translations of Qt are missing (qt6-translations-l10n)\n";
    }
    return app;
}

// Where a window of that size opens centred on `owner` (on the screen's free area when there
// is none), held wholly on the owner's screen.
QPoint centred_on(QSize size, const QWidget* owner) {
    QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QRect area = screen->availableGeometry();
    const QRect around = owner ? owner->frameGeometry() : area;
    int x = around.x() + (around.width() - size.width()) / 2;
    int y = around.y() + (around.height() - size.height()) / 2;
    x = std::max(area.left(), std::min(x, area.x() + area.width() - size.width()));
    y = std::max(area.top(), std::min(y, area.y() + area.height() - size.height()));
    return {x, y};
}

// A form shown modally opens in the middle of the window it was opened from: the model learns
// where it is.
void centre_on_owner(Form& form, QWidget* w) {
    Form* owner = form.owner();
    QWidget* ow = owner && owner->shown() ? qt_window(*owner) : nullptr;
    if (ow && !ow->isVisible()) ow = nullptr;
    const QPoint at = centred_on(w->frameGeometry().size(), ow);
    form.Move(twips(at.x()), twips(at.y()));
    w->move(at);
}

char* default_argv[] = {const_cast<char*>("dunor"), nullptr};
int default_argc = 1;

}  // namespace

bool desktop_available() {
    auto set = [](const char* v) {
        const char* s = std::getenv(v);
        return s && *s;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

// ---- Impl ----

QtBackend::Impl::Impl(QtBackend& o, std::string name) : owner(o), app_name(std::move(name)) {
    qApp->installEventFilter(this);
    // The model's timers run on the monotonic clock; the ticker wakes the process only when one
    // is due (or a clock panel's minute turns), fires the due ones and shows what they drew. A
    // ticker that ran all the time would keep an idle program awake.
    ticker.setSingleShot(true);
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, this, [this] {
        ticker_due = -1;
        // Inside a handler (a message box it opened) no timer fires; the handler's end arms
        // the ticker again.
        if (dispatch_depth > 0) return;
        dispatch([] { run_due_timers(); });
    });
}

void QtBackend::Impl::schedule() {
    if (dispatch_depth > 0) return;  // the input being served schedules when it ends
    std::int64_t due = next_timer_due_ms();
    const std::int64_t now = owner.monotonic_ms();
    bool clock = false;
    for (auto& [c, v] : views)
        if (!v->retired() && v->follows_clock()) {
            clock = true;
            break;
        }
    if (clock) {
        // The date and time panels show whole minutes: the next change is at the wall clock's
        // next minute (a little after, so that the text has turned).
        const std::int64_t in_minute = QTime::currentTime().msecsSinceStartOfDay() % 60000;
        const std::int64_t minute = now + (60000 - in_minute) + 20;
        due = due < 0 ? minute : std::min(due, minute);
    }
    if (due < 0) {
        ticker.stop();
        ticker_due = -1;
        return;
    }
    if (ticker.isActive() && ticker_due == due) return;
    ticker_due = due;
    ticker.start(static_cast<int>(std::clamp<std::int64_t>(due - now, 0, 24 * 3600 * 1000)));
}

QtBackend::Impl::~Impl() {
    qApp->removeEventFilter(this);
    retired.clear();
    views.clear();
}

void QtBackend::Impl::bury_retired() {
    if (input_depth > 0 || retired.empty()) return;
    std::vector<std::unique_ptr<qt_detail::View>> gone;
    gone.swap(retired);
    gone.clear();
}

View* QtBackend::Impl::view(const Component& c) const {
    auto it = views.find(&c);
    return it == views.end() ? nullptr : it->second.get();
}

QWidget* QtBackend::Impl::form_client(const Form& form) const {
    View* v = view(form);
    return v ? v->children_widget(form) : nullptr;
}

QWidget* QtBackend::Impl::container_widget(Container& container) const {
    if (auto* f = dynamic_cast<Form*>(&container)) return form_client(*f);
    if (auto* page = dynamic_cast<TabPage*>(&container)) {
        View* v = view(page->owner());
        return v ? v->children_widget(container) : nullptr;
    }
    if (auto* c = dynamic_cast<Component*>(&container)) {
        View* v = view(*c);
        return v ? v->children_widget(container) : nullptr;
    }
    return nullptr;
}

void QtBackend::Impl::dispatch(const std::function<void()>& input) {
    ++dispatch_depth;
    ++input_depth;
    struct Served {
        Impl& d;
        ~Served() {
            // The views unloaded meanwhile go after the event that brought this input.
            if (--d.input_depth == 0 && !d.retired.empty())
                QTimer::singleShot(0, &d, [p = &d] { p->bury_retired(); });
        }
    } served{*this};
    try {
        input();
    } catch (const UiError& e) {
        // The widget offered what the model refuses: the model is the truth, nothing happens.
        std::cerr << "dunor: user input refused: " << e.what() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "dunor: an event handler failed: " << e.what() << "\n";
        // What failed inside is for the log; the user is told only that the operation did not end.
        const auto* errore = dynamic_cast<const dunor::rt::Error*>(&e);
        const int numero = errore ? errore->number() : dunor::rt::kInvalidCall;
        dunor::rt::log_trapped_error("00-EV", 0, numero,
                                     std::string(dunor::rt::error_description(numero)) + " (" + e.what() + ")");
        --dispatch_depth;
        QMessageBox box(QMessageBox::Critical, qstr(app_name),
                        QStringLiteral("Errore imprevisto: l'operazione non è stata completata."));
        box.exec();
        ++dispatch_depth;
    }
    --dispatch_depth;
    if (dispatch_depth == 0) {
        serve();
        schedule();
    }
}

void QtBackend::Impl::serve() {
    for (auto& [c, v] : views) v->serve();
}

void QtBackend::Impl::quit_modal_loops() {
    for (auto& m : modal_loops)
        if (!m.form->shown()) m.loop->quit();
}

bool QtBackend::Impl::route_key(QWidget* receiver, QKeyEvent* e) {
    QWidget* window = receiver->window();
    auto it = windows.find(window);
    if (it == windows.end()) return false;
    // Menus, the menu bar and the MDI windows' own buttons keep their keys.
    for (QWidget* w = receiver; w && w != window; w = w->parentWidget())
        if (qobject_cast<QMenuBar*>(w) || qobject_cast<QMenu*>(w)) return false;
    Form* form = it->second;
    if (auto* mdi = dynamic_cast<MdiForm*>(form); mdi && mdi->ActiveForm()) form = mdi->ActiveForm();
    if (!form->shown() || !form->Enabled()) return true;
    int code = key_code(e->key(), e->modifiers());
    int shift = shift_state(e->modifiers());
    if (code == vbKeyShift || code == vbKeyControl || code == vbKeyMenu) return false;
    int ascii = 0;
    QString text = e->text();
    if (!text.isEmpty() && !(shift & (vbCtrlMask | vbAltMask))) {
        char32_t c = text.toUcs4().value(0);
        // Printable characters come as typed; control keys as the model derives them from the
        // key, so shortcuts and Enter reach it as a pressed key does.
        if (c >= 32 && c != 127) ascii = static_cast<int>(c);
    }
    if (code == 0 && ascii == 0) return true;
    dispatch([&] { detail::route_key(*form, form->ActiveControl(), code, shift, ascii); });
    return true;
}

bool QtBackend::Impl::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            if (auto* w = qobject_cast<QWidget*>(watched)) return route_key(w, static_cast<QKeyEvent*>(event));
            return false;
        case QEvent::InputMethod: {
            // Composed characters (dead keys, an input method) come as typed ones.
            auto* w = qobject_cast<QWidget*>(watched);
            auto it = w ? windows.find(w->window()) : windows.end();
            if (it == windows.end()) return false;
            Form* form = it->second;
            if (auto* mdi = dynamic_cast<MdiForm*>(form); mdi && mdi->ActiveForm()) form = mdi->ActiveForm();
            QString text = static_cast<QInputMethodEvent*>(event)->commitString();
            for (char32_t c : text.toUcs4())
                if (c >= 32 && form->shown())
                    dispatch([&] { detail::route_key(*form, form->ActiveControl(), 0, 0, static_cast<int>(c)); });
            return true;
        }
        case QEvent::KeyRelease: {
            // The model's KeyUp came with the press.
            auto* w = qobject_cast<QWidget*>(watched);
            if (!w || !windows.count(w->window())) return false;
            for (QWidget* x = w; x && x != w->window(); x = x->parentWidget())
                if (qobject_cast<QMenuBar*>(x) || qobject_cast<QMenu*>(x)) return false;
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            auto it = mouse_targets.find(watched);
            if (it == mouse_targets.end()) return false;
            return it->second->mouse(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
        }
        case QEvent::Shortcut: {
            // An access key ("&OK") is the user's click, as the model makes it.
            auto it = mouse_targets.find(watched);
            auto* cv = it == mouse_targets.end() ? nullptr : dynamic_cast<ControlView*>(it->second);
            return cv && cv->access_key();
        }
        case QEvent::Move: {
            // The user moved a window: the model learns where it is, so that placing it again
            // (a resize) does not take it back.
            auto it = windows.find(watched);
            if (it == windows.end()) return false;
            if (auto* fv = view_as<FormView>(*it->second)) fv->moved();
            return false;
        }
        case QEvent::Show: {
            // Qt places its own dialogs (messages, open and save, print, fonts, colours) by a
            // guess at the window frame, off the centre where the desktop draws none, and a
            // message box takes its size only as it shows: each is centred on the window it
            // came from once it has its size.
            auto* dlg = qobject_cast<QDialog*>(watched);
            if (!dlg || !dlg->isWindow() || windows.count(dlg)) return false;
            QWidget* from = dlg->parentWidget() ? dlg->parentWidget()->window() : QApplication::activeWindow();
            QPointer<QWidget> owner(from == dlg ? nullptr : from);
            QPointer<QDialog> d(dlg);
            QTimer::singleShot(0, this, [d, owner] {
                if (!d || !d->isVisible()) return;
                d->move(centred_on(d->frameGeometry().size(), owner && owner->isVisible() ? owner.data() : nullptr));
            });
            return false;
        }
        case QEvent::Close: {
            auto it = windows.find(watched);
            if (it == windows.end()) return false;
            Form* f = it->second;
            event->ignore();
            // The close box is the user's: the form's QueryUnload and Unload decide.
            if (f->loaded()) dispatch([f] { f->close(); });
            return true;
        }
        default:
            return false;
    }
}

// ---- QtBackend ----

QtBackend::QtBackend(int& argc, char** argv, std::string application_name) {
    application(argc, argv);
    d_ = std::make_unique<Impl>(*this, std::move(application_name));
    previous_ = install_backend(this);
}

QtBackend::QtBackend() : QtBackend(default_argc, default_argv) {}

QtBackend::~QtBackend() {
    install_backend(previous_);
    d_.reset();
}

void QtBackend::create_view(Component& component) {
    std::unique_ptr<View> v = make_view(*d_, component);
    if (!v) return;
    View* raw = v.get();
    d_->views[&component] = std::move(v);
    // Everything the view shows is read once it is registered (children look up their parent).
    for (Prop p : {Prop::Geometry, Prop::Caption, Prop::Text, Prop::Items, Prop::Cells, Prop::Value, Prop::Checked,
                   Prop::Shortcut, Prop::Font, Prop::Color, Prop::ToolTip, Prop::Picture, Prop::Content,
                   Prop::Enabled, Prop::Visible, Prop::Other})
        raw->update(p);
}

void QtBackend::update_view(Component& component, Prop prop) {
    if (View* v = d_->view(component)) v->update(prop);
    if (prop == Prop::Visible && dynamic_cast<Form*>(&component)) d_->quit_modal_loops();
}

void QtBackend::destroy_view(Component& component) {
    auto it = d_->views.find(&component);
    if (it == d_->views.end()) return;
    std::unique_ptr<View> v = std::move(it->second);
    d_->views.erase(it);
    if (d_->input_depth > 0) {
        // Served input may still be inside this view's own widget (the menu item "&Esci" that
        // unloads the main window): the view leaves the maps now and is deleted later.
        for (auto m = d_->mouse_targets.begin(); m != d_->mouse_targets.end();)
            m = m->second == v.get() ? d_->mouse_targets.erase(m) : std::next(m);
        for (auto w = d_->windows.begin(); w != d_->windows.end();)
            w = w->second == &component ? d_->windows.erase(w) : std::next(w);
        if (QWidget* w = v->widget()) w->hide();
        v->retire();
        d_->retired.push_back(std::move(v));
    }
    v.reset();
    d_->quit_modal_loops();
    // The program ends when its last form is unloaded; a form unloaded just before the next one
    // loads (the splash giving way to the main window) does not end it: the count is taken
    // once the handler that unloaded it is over.
    if (Forms().empty() && d_->in_main_loop)
        QTimer::singleShot(0, d_.get(), [d = d_.get()] {
            if (Forms().empty() && d->in_main_loop) QCoreApplication::exit(0);
        });
}

void QtBackend::run_modal(Form& form) {
    QWidget* w = qt_window(form);
    if (!form.shown()) return;
    if (w) {
        // Modality takes effect only when the window is shown anew.
        if (w->isVisible()) w->hide();
        // A modal form is a dialog box: a title and a close box, no minimise or maximise.
        if (w->isWindow() && !(w->windowFlags() & Qt::FramelessWindowHint))
            w->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        w->setWindowModality(Qt::ApplicationModal);
        if (w->isWindow()) centre_on_owner(form, w);
        w->show();
        w->raise();
        w->activateWindow();
    }
    QEventLoop loop;
    d_->modal_loops.push_back({&form, &loop});
    struct Pop {
        Impl& d;
        ~Pop() { d.modal_loops.pop_back(); }
    } pop{*d_};
    int depth = d_->dispatch_depth;
    d_->dispatch_depth = 0;  // the dialog's own input is served as the main loop's is
    d_->serve();
    d_->schedule();
    if (form.shown()) loop.exec();
    d_->dispatch_depth = depth;
    if (QWidget* after = qt_window(form)) after->setWindowModality(Qt::NonModal);
}

void QtBackend::do_events() {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    run_due_timers();
    d_->serve();
    d_->schedule();
}

void QtBackend::timers_changed() { d_->schedule(); }

void QtBackend::run_event_loop() {
    if (Forms().empty()) return;
    d_->in_main_loop = true;
    // What start-up drew and the timers it started, before the loop sleeps.
    d_->serve();
    d_->schedule();
    QApplication::exec();
    d_->in_main_loop = false;
    d_->bury_retired();
}

void QtBackend::beep() { QApplication::beep(); }

void QtBackend::set_mouse_pointer(int pointer) {
    Qt::CursorShape shape;
    switch (pointer) {
        case vbDefault:
            while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
            return;
        case 1: shape = Qt::ArrowCursor; break;
        case 2: shape = Qt::CrossCursor; break;
        case 3: shape = Qt::IBeamCursor; break;
        case 5: case 15: shape = Qt::SizeAllCursor; break;
        case 6: shape = Qt::SizeBDiagCursor; break;
        case 7: shape = Qt::SizeVerCursor; break;
        case 8: shape = Qt::SizeFDiagCursor; break;
        case 9: shape = Qt::SizeHorCursor; break;
        case 10: shape = Qt::UpArrowCursor; break;
        case 12: shape = Qt::ForbiddenCursor; break;
        case 13: shape = Qt::BusyCursor; break;
        case 14: shape = Qt::WhatsThisCursor; break;
        case vbHourglass: shape = Qt::WaitCursor; break;
        default: shape = Qt::ArrowCursor; break;
    }
    if (QApplication::overrideCursor()) QApplication::changeOverrideCursor(QCursor(shape));
    else QApplication::setOverrideCursor(QCursor(shape));
}

void QtBackend::set_drag_picture(const std::string& icon) {
    static bool mostrata = false;
    if (mostrata) {
        QApplication::restoreOverrideCursor();
        mostrata = false;
    }
    if (icon.empty()) return;
    QPixmap p(QStringLiteral(DUNOR_ICONS_DIR "/") + qstr(icon) + QStringLiteral(".png"));
    if (p.isNull()) return;
    QApplication::setOverrideCursor(QCursor(p, 0, 0));
    mostrata = true;
}

// ---- message boxes ----

int QtBackend::message_box(const MessageBoxRequest& request) {
    QMessageBox box;
    QString text = qstr(request.text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setWindowTitle(request.title.empty() ? qstr(d_->app_name) : qstr(request.title));
    switch (request.icon()) {
        case vbCritical: box.setIcon(QMessageBox::Critical); break;
        case vbQuestion: box.setIcon(QMessageBox::Question); break;
        case vbExclamation: box.setIcon(QMessageBox::Warning); break;
        case vbInformation: box.setIcon(QMessageBox::Information); break;
        default: break;
    }
    std::vector<int> answers = request.answers();
    std::vector<QAbstractButton*> buttons;
    for (int a : answers) {
        QString label;
        QMessageBox::ButtonRole role = QMessageBox::AcceptRole;
        switch (a) {
            case vbOK: label = QStringLiteral("OK"); break;
            case vbCancel: label = QStringLiteral("Annulla"); role = QMessageBox::RejectRole; break;
            case vbAbort: label = QStringLiteral("Interrompi"); role = QMessageBox::RejectRole; break;
            case vbRetry: label = QStringLiteral("Riprova"); break;
            case vbIgnore: label = QStringLiteral("Ignora"); break;
            case vbYes: label = QStringLiteral("Sì"); role = QMessageBox::YesRole; break;
            case vbNo: label = QStringLiteral("No"); role = QMessageBox::NoRole; break;
            default: label = QString::number(a); break;
        }
        buttons.push_back(box.addButton(label, role));
    }
    std::size_t def = static_cast<std::size_t>(request.default_button());
    if (def < buttons.size()) box.setDefaultButton(static_cast<QPushButton*>(buttons[def]));
    // Escape and the close box give the answer that goes no further.
    int escape = answers.front();
    for (int want : {vbCancel, vbNo, vbAbort})
        if (std::find(answers.begin(), answers.end(), want) != answers.end()) {
            escape = want;
            break;
        }
    for (std::size_t i = 0; i < answers.size(); ++i)
        if (answers[i] == escape) box.setEscapeButton(buttons[i]);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] == clicked) return answers[i];
    return escape;
}

// ---- clipboard ----

namespace {

const char* const kRtfTypes[] = {"text/rtf", "application/rtf", "text/richtext"};

}  // namespace

std::vector<ClipFormat> QtBackend::clipboard_formats() {
    std::vector<ClipFormat> f;
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    if (!m) return f;
    if (m->hasText()) f.push_back(ClipFormat::Text);
    for (const char* t : kRtfTypes)
        if (m->hasFormat(t)) {
            f.push_back(ClipFormat::RichText);
            break;
        }
    if (m->hasImage()) f.push_back(ClipFormat::Bitmap);
    return f;
}

bool QtBackend::clipboard_clear() {
    QGuiApplication::clipboard()->clear();
    return true;
}

bool QtBackend::clipboard_put(const ClipboardContent& content) {
    auto* data = new QMimeData;
    // The formats not given stay as they were.
    if (const QMimeData* old = QGuiApplication::clipboard()->mimeData())
        for (const QString& f : old->formats()) data->setData(f, old->data(f));
    if (content.text) data->setText(qstr(*content.text));
    if (content.rich_text)
        for (const char* t : kRtfTypes) data->setData(t, QByteArray::fromStdString(*content.rich_text));
    if (content.image) data->setImageData(to_qimage(*content.image));
    QGuiApplication::clipboard()->setMimeData(data);
    return true;
}

bool QtBackend::clipboard_take(ClipboardContent& out) {
    out = {};
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    if (!m) return true;
    if (m->hasText()) out.text = ustr(m->text());
    for (const char* t : kRtfTypes)
        if (m->hasFormat(t)) {
            out.rich_text = m->data(t).toStdString();
            break;
        }
    if (m->hasImage()) {
        QImage img = qvariant_cast<QImage>(m->imageData());
        Image pic;
        if (!img.isNull() && from_qimage_into(img, pic)) out.image = std::move(pic);
    }
    return true;
}

int QtBackend::screen_width_twips() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? static_cast<int>(twips(s->geometry().width())) : Backend::screen_width_twips();
}

int QtBackend::screen_height_twips() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? static_cast<int>(twips(s->geometry().height())) : Backend::screen_height_twips();
}

// ---- lookups for tests ----

QWidget* qt_widget(const Component& c) {
    auto* b = dynamic_cast<QtBackend*>(&backend());
    if (!b) return nullptr;
    View* v = b->impl().view(c);
    return v ? v->widget() : nullptr;
}

}  // namespace platform
