#include "text_fits_support.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>

#include "platform/qt/qt_views.h"

namespace platform::testing {

namespace {

std::string describe(const Form& form, const QWidget* w, const QString& text, QSize need, QSize have) {
    return form.Name() + ": " + w->objectName().toStdString() + " \"" + text.toStdString() + "\" needs " +
           std::to_string(need.width()) + " x " + std::to_string(need.height()) + " px, has " +
           std::to_string(have.width()) + " x " + std::to_string(have.height());
}

QString plain(QString text) {
    // The access-key mark is not drawn ("&&" is one ampersand).
    text.replace("&&", QString(QChar(0x1)));
    text.remove('&');
    text.replace(QChar(0x1), "&");
    return text;
}

// The text as one line, or wrapped at words inside the width.
QSize text_size(const QFontMetrics& fm, const QString& text, int width, bool wrap) {
    if (!wrap) return {fm.horizontalAdvance(text), fm.height()};
    QRect r = fm.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    int widest_word = 0;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
        widest_word = std::max(widest_word, fm.horizontalAdvance(word));
    return {std::max(r.width(), widest_word), r.height()};
}

void check(const Form& form, QWidget* w, const QString& text, QRect room, bool wrap, std::vector<std::string>& out) {
    if (text.trimmed().isEmpty()) return;
    // What its container cuts off is not seen either; a hidden control's container is laid out
    // for it when it shows.
    if (QWidget* p = w->parentWidget(); p && !w->isHidden()) room = room.intersected(p->rect().translated(-w->pos()));
    QSize need = text_size(w->fontMetrics(), text, room.width(), wrap);
    if (need.width() > room.width() || need.height() > room.height())
        out.push_back(describe(form, w, text, need, room.size()));
}

void check_widget(const Form& form, QWidget* w, std::vector<std::string>& out) {
    // A tab control's bar is inside its widget: it goes by the control's name.
    if (qobject_cast<QTabBar*>(w) && w->objectName().isEmpty() && w->parentWidget())
        w->setObjectName(w->parentWidget()->objectName());
    if (w->objectName().isEmpty()) return;
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (!l->pixmap().isNull() || l->text().isEmpty()) return;
        QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        check(form, w, l->text(), room, l->wordWrap(), out);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && (qobject_cast<QCheckBox*>(w) ||
                                                                  qobject_cast<QRadioButton*>(w) ||
                                                                  qobject_cast<QPushButton*>(w))) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        const QStyle::SubElement e = qobject_cast<QCheckBox*>(w)      ? QStyle::SE_CheckBoxContents
                                     : qobject_cast<QRadioButton*>(w) ? QStyle::SE_RadioButtonContents
                                                                      : QStyle::SE_PushButtonContents;
        QRect room = b->style()->subElementRect(e, &opt, b);
        // A check box or option with room for two lines wraps its caption.
        const bool wraps = !qobject_cast<QPushButton*>(w) && b->height() >= 2 * b->fontMetrics().height();
        check(form, w, plain(b->text()), room, wraps, out);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        // The title may run to the frame's right edge, less the margin it starts with.
        QRect room(label.left(), label.top(), g->width() - 2 * std::max(0, label.left()), label.height());
        check(form, w, plain(g->title()), room, false, out);
    } else if (auto* t = qobject_cast<QTabBar*>(w)) {
        for (int i = 0; i < t->count(); ++i) {
            // A hidden tab has no room of its own here; it is measured where it shows.
            if (!t->isTabVisible(i)) continue;
            QString text = plain(t->tabText(i));
            int need = t->fontMetrics().horizontalAdvance(text);
            int have = t->tabRect(i).width() - t->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, t);
            if (need > have) out.push_back(describe(form, w, text, {need, 0}, {have, 0}));
        }
    }
}

}  // namespace

std::vector<std::string> captions_that_do_not_fit(const Form& form) {
    std::vector<std::string> out;
    QWidget* win = qt_window(form);
    if (!win) return {form.Name() + ": the form has no window"};
    for (QWidget* w : win->findChildren<QWidget*>()) {
        // The windows inside an MDI frame are forms of their own.
        bool own = true;
        for (QWidget* p = w->parentWidget(); p && p != win; p = p->parentWidget())
            if (qobject_cast<QMdiSubWindow*>(p)) own = false;
        if (own) check_widget(form, w, out);
    }
    return out;
}

}  // namespace platform::testing
