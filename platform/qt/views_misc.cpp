// The tab control, the drive and folder lists and the image combo.
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "platform/qt/views_kinds.h"
#include "platform/qt_bridge.h"

namespace platform::qt_detail {

// ---- TabControl ----
// The pages cover the whole control, as the model places the controls of a page from the
// control's corner; the tab strip lies over their top.

TabView::TabView(Impl& impl, TabControl& tabs) : ControlView(impl, tabs, new QWidget) {
    QWidget* w = widget();
    auto* panel = new QFrame(w);
    panel->setObjectName("panel");
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    bar_ = new QTabBar(w);
    bar_->setFocusPolicy(Qt::NoFocus);
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    for (int i = 0; i < tabs.Tabs(); ++i) {
        auto* page = new QWidget(w);
        page->setObjectName(QStringLiteral("page%1").arg(i));
        pages_.push_back(page);
    }
    QObject::connect(bar_, &QTabBar::currentChanged, [this](int index) {
        if (updating_ || index < 0) return;
        auto& t = static_cast<TabControl&>(control());
        impl_.dispatch([&] {
            if (index != t.Tab()) t.select_tab(index);
        });
        if (!retired()) update(Prop::Value);
    });
}

QWidget* TabView::children_widget(const Container& which) const {
    if (auto* page = dynamic_cast<const TabPage*>(&which)) {
        std::size_t i = static_cast<std::size_t>(page->index());
        return i < pages_.size() ? pages_[i].data() : nullptr;
    }
    return widget();
}

void TabView::lay_out() {
    QWidget* w = widget();
    if (!w) return;
    int bh = bar_->sizeHint().height();
    bar_->setGeometry(0, 0, w->width(), bh);
    if (auto* panel = w->findChild<QFrame*>("panel", Qt::FindDirectChildrenOnly))
        panel->setGeometry(0, bh - 1, w->width(), std::max(0, w->height() - bh + 1));
    for (auto& p : pages_)
        if (p) p->setGeometry(0, 0, w->width(), w->height());
    bar_->raise();
}

void TabView::update(Prop prop) {
    QWidget* w = widget();
    if (!w) return;
    auto& t = static_cast<TabControl&>(control());
    Updating u(updating_);
    switch (prop) {
        case Prop::Items:
            while (static_cast<int>(pages_.size()) < t.Tabs()) {
                auto* page = new QWidget(w);
                page->setObjectName(QStringLiteral("page%1").arg(pages_.size()));
                pages_.push_back(page);
            }
            while (bar_->count() > t.Tabs()) bar_->removeTab(bar_->count() - 1);
            while (bar_->count() < t.Tabs()) bar_->addTab(QString());
            for (int i = 0; i < t.Tabs(); ++i) {
                // The access key stays marked: Alt and the letter choose the tab.
                bar_->setTabText(i, qstr(t.TabCaption(i)));
                bar_->setTabEnabled(i, t.TabEnabled(i));
                bar_->setTabVisible(i, t.TabVisible(i));
            }
            [[fallthrough]];
        case Prop::Value:
            bar_->setCurrentIndex(t.Tab());
            for (std::size_t i = 0; i < pages_.size(); ++i)
                if (pages_[i]) pages_[i]->setVisible(static_cast<int>(i) == t.Tab() && static_cast<int>(i) < t.Tabs());
            lay_out();
            break;
        case Prop::Geometry:
        case Prop::Font:
            ControlView::update(prop);
            if (prop == Prop::Font) bar_->setFont(qfont(t.font()));
            lay_out();
            return;
        default: break;
    }
    ControlView::update(prop);
}

// ---- DriveList ----

DriveView::DriveView(Impl& impl, DriveList& drives) : ControlView(impl, drives, new QComboBox) {
    auto* w = static_cast<QComboBox*>(widget());
    QObject::connect(w, QOverload<int>::of(&QComboBox::activated), [this](int index) {
        if (updating_) return;
        auto& d = static_cast<DriveList&>(control());
        impl_.dispatch([&] {
            if (index >= 0 && index < d.ListCount()) d.choose(index);
        });
        if (!retired()) update(Prop::Value);
    });
}

void DriveView::update(Prop prop) {
    auto* w = static_cast<QComboBox*>(widget());
    if (!w) return;
    auto& d = static_cast<DriveList&>(control());
    if (prop == Prop::Items || prop == Prop::Value) {
        Updating u(updating_);
        w->clear();
        for (int i = 0; i < d.ListCount(); ++i) w->addItem(qstr(d.List(i)));
        w->setCurrentIndex(d.ListIndex());
    }
    ControlView::update(prop);
}

// ---- DirList ----
// The folder above (when there is one) first, then the subfolders of Path.

DirView::DirView(Impl& impl, DirList& dirs) : ControlView(impl, dirs, new QListWidget) {
    auto* w = static_cast<QListWidget*>(widget());
    w->viewport()->setFocusPolicy(Qt::NoFocus);
    take_mouse(w->viewport());
}

void DirView::update(Prop prop) {
    auto* w = static_cast<QListWidget*>(widget());
    if (!w) return;
    auto& d = static_cast<DirList&>(control());
    if (prop == Prop::Items || prop == Prop::Value) {
        w->clear();
        QFileInfo here(qstr(d.Path()));
        if (!here.isRoot()) w->addItem(QStringLiteral(".."));
        for (int i = 0; i < d.ListCount(); ++i) w->addItem(QFileInfo(qstr(d.List(i))).fileName());
        w->setToolTip(qstr(d.Path()));
    }
    ControlView::update(prop);
}

bool DirView::mouse(QWidget*, QMouseEvent* e) {
    if (e->type() != QEvent::MouseButtonDblClick || e->button() != Qt::LeftButton) return false;
    auto* w = static_cast<QListWidget*>(widget());
    auto& d = static_cast<DirList&>(control());
    int row = w->indexAt(e->position().toPoint()).row();
    if (row < 0) return true;
    bool has_parent = w->count() > 0 && w->item(0)->text() == "..";
    impl_.dispatch([&] {
        if (has_parent && row == 0) d.open_parent();
        else d.open_folder(row - (has_parent ? 1 : 0));
    });
    return true;
}

// ---- ImageCombo ----

ImageComboView::ImageComboView(Impl& impl, ImageCombo& combo) : ControlView(impl, combo, new QComboBox) {
    auto* w = static_cast<QComboBox*>(widget());
    QObject::connect(w, QOverload<int>::of(&QComboBox::activated), [this](int index) {
        if (updating_) return;
        auto& c = static_cast<ImageCombo&>(control());
        impl_.dispatch([&] {
            if (index >= 0 && index < c.ComboItemCount()) c.choose(index + 1);
        });
        if (!retired()) update(Prop::Value);
    });
}

void ImageComboView::update(Prop prop) {
    auto* w = static_cast<QComboBox*>(widget());
    if (!w) return;
    auto& c = static_cast<ImageCombo&>(control());
    if (prop == Prop::Items || prop == Prop::Picture || prop == Prop::Value) {
        Updating u(updating_);
        if (prop != Prop::Value) {
            w->clear();
            const auto& images = c.images();
            for (int i = 1; i <= c.ComboItemCount(); ++i) {
                ComboItem& item = c.ComboItems(i);
                int im = item.Image();
                QIcon icon;
                if (im >= 1 && im <= static_cast<int>(images.size()))
                    icon = QIcon(QPixmap::fromImage(to_qimage(images[static_cast<std::size_t>(im - 1)])));
                w->addItem(icon, qstr(item.Text()));
            }
        }
        w->setCurrentIndex(c.SelectedItem() - 1);
    }
    ControlView::update(prop);
    if (prop == Prop::Items || prop == Prop::Picture || prop == Prop::Geometry) fit_icons();
}

// The pictures at the size they were drawn, in the closed combo and in its list; a picture
// larger than the closed combo's field is scaled down to fit it, its proportions kept.
void ImageComboView::fit_icons() {
    auto* w = static_cast<QComboBox*>(widget());
    QSize size;
    for (const Image& im : static_cast<ImageCombo&>(control()).images())
        size = size.expandedTo(QSize(im.width(), im.height()));
    if (size.isEmpty()) return;
    QStyleOptionComboBox opt;
    opt.initFrom(w);
    opt.editable = w->isEditable();
    opt.frame = w->hasFrame();
    const QRect field = w->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, w);
    if (field.height() > 0 && field.width() > 0 && (size.width() > field.width() || size.height() > field.height()))
        size = size.scaled(field.size(), Qt::KeepAspectRatio);
    if (size != w->iconSize()) w->setIconSize(size);
}

}  // namespace platform::qt_detail
