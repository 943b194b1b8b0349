// The grid: cells painted from the model, the current cell and the selection marked. Editing is
// the system's own text box laid over the current cell, a control of its own.
#include <QPainter>
#include <QWheelEvent>

#include "platform/qt/views_kinds.h"
#include "platform/qt_bridge.h"

namespace platform::qt_detail {

namespace {

class GridWidget : public QWidget {
public:
    explicit GridWidget(Grid* grid) : grid_(grid) { setAttribute(Qt::WA_OpaquePaintEvent); }
    std::function<void(int)> scroll_rows;

protected:
    void paintEvent(QPaintEvent*) override;
    void wheelEvent(QWheelEvent* e) override {
        int steps = e->angleDelta().y() / 120;
        if (steps != 0 && scroll_rows) scroll_rows(-3 * steps);
        e->accept();
    }

private:
    Grid* grid_;
};

// Where a column or row starts, in twips from the grid's corner, as the model places it.
double col_x(const Grid& g, int c) {
    double x = 0;
    for (int i = 0; i < std::min(c, g.FixedCols()); ++i) x += g.ColWidth(i);
    if (c < g.FixedCols()) return x;
    if (c >= g.LeftCol())
        for (int i = g.LeftCol(); i < c; ++i) x += g.ColWidth(i);
    else
        for (int i = c; i < g.LeftCol(); ++i) x -= g.ColWidth(i);
    return x;
}

double row_y(const Grid& g, int r) {
    double y = 0;
    for (int i = 0; i < std::min(r, g.FixedRows()); ++i) y += g.RowHeight(i);
    if (r < g.FixedRows()) return y;
    if (r >= g.TopRow())
        for (int i = g.TopRow(); i < r; ++i) y += g.RowHeight(i);
    else
        for (int i = r; i < g.TopRow(); ++i) y -= g.RowHeight(i);
    return y;
}

bool looks_numeric(const std::string& s) {
    if (s.empty()) return false;
    bool digit = false;
    for (char c : s) {
        if (c >= '0' && c <= '9') digit = true;
        else if (c != '.' && c != ',' && c != '-' && c != '+' && c != ' ' && c != 'E' && c != 'e') return false;
    }
    return digit;
}

Qt::Alignment cell_align(int a, const std::string& text) {
    if (a == flexAlignGeneral) a = looks_numeric(text) ? flexAlignRightCenter : flexAlignLeftCenter;
    Qt::Alignment h = a / 3 == 0 ? Qt::AlignLeft : a / 3 == 1 ? Qt::AlignHCenter : Qt::AlignRight;
    Qt::Alignment v = a % 3 == 0 ? Qt::AlignTop : a % 3 == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
    return h | v;
}

void GridWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const Grid& g = *grid_;
    p.fillRect(rect(), qcolor(vbButtonFace).darker(115));
    int r1 = std::min(g.Row(), g.RowSel()), r2 = std::max(g.Row(), g.RowSel());
    int c1 = std::min(g.Col(), g.ColSel()), c2 = std::max(g.Col(), g.ColSel());
    bool range = r1 != r2 || c1 != c2;
    QColor line = QColor(0xC0, 0xC0, 0xC0), fixed_line = QColor(0x80, 0x80, 0x80);
    for (int r = 0; r < g.Rows(); ++r) {
        if (r >= g.FixedRows() && r < g.TopRow()) continue;
        // Edges rounded where they lie, not widths: cells of widths that are no whole number of
        // pixels would overlap by one and the next cell's fill would cover the line between them.
        int y = px(row_y(g, r)), h = px(row_y(g, r) + g.RowHeight(r)) - y;
        if (y > height()) break;
        if (h <= 0) continue;
        for (int c = 0; c < g.Cols(); ++c) {
            if (c >= g.FixedCols() && c < g.LeftCol()) continue;
            int x = px(col_x(g, c)), w = px(col_x(g, c) + g.ColWidth(c)) - x;
            if (x > width()) break;
            if (w <= 0) continue;
            QRect cell(x, y, w, h);
            bool fixed = r < g.FixedRows() || c < g.FixedCols();
            bool selected = !fixed && range && r >= r1 && r <= r2 && c >= c1 && c <= c2 && !(r == g.Row() && c == g.Col());
            QColor back = selected ? qcolor(vbHighlight) : qcolor(g.cell_back_color(r, c));
            p.fillRect(cell, back);
            if (const Image& pic = g.cell_picture(r, c); !pic.empty()) {
                p.save();
                p.setClipRect(cell);
                p.drawImage(x + (w - pic.width()) / 2, y + (h - pic.height()) / 2, to_qimage(pic));
                p.restore();
            }
            const std::string& text = g.TextMatrix(r, c);
            if (!text.empty()) {
                const Font& f = g.cell_font(r, c);
                p.setFont(qfont(f));
                p.setPen(selected ? QColor(Qt::white) : qcolor(g.cell_fore_color(r, c)));
                // A carriage return in a cell breaks its line, and a header wraps at its blanks.
                QString shown = shown_text(f, text);
                const bool lines = shown.contains(QChar('\r')) || r < g.FixedRows();
                if (lines) shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
                p.drawText(cell.adjusted(2, 0, -2, 0),
                           cell_align(g.cell_alignment(r, c), text) | (lines ? Qt::TextWordWrap : Qt::TextSingleLine),
                           shown);
            }
            p.setPen(fixed ? fixed_line : line);
            p.drawLine(cell.topRight(), cell.bottomRight());
            p.drawLine(cell.bottomLeft(), cell.bottomRight());
        }
    }
    // The current cell.
    if (g.Row() >= g.FixedRows() && g.Col() >= g.FixedCols() && g.Row() >= g.TopRow() && g.Col() >= g.LeftCol()) {
        QRect cur(px(col_x(g, g.Col())), px(row_y(g, g.Row())), px(g.ColWidth(g.Col())), px(g.RowHeight(g.Row())));
        QPen pen(Qt::black);
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.drawRect(cur.adjusted(0, 0, -1, -1));
    }
    p.setPen(fixed_line);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace

GridView::GridView(Impl& impl, Grid& grid) : ControlView(impl, grid, new GridWidget(&grid)) {
    auto* w = static_cast<GridWidget*>(widget());
    take_mouse(w);
    w->scroll_rows = [this](int delta) {
        Grid& g = this->grid();
        int first = std::min(g.FixedRows(), g.Rows() - 1);
        int top = std::clamp(g.TopRow() + delta, first, std::max(first, g.Rows() - 1));
        impl_.dispatch([&] { g.SetTopRow(top); });
    };
    vbar_ = new QScrollBar(Qt::Vertical, w);
    hbar_ = new QScrollBar(Qt::Horizontal, w);
    for (QScrollBar* b : {vbar_.data(), hbar_.data()}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->hide();
    }
    QObject::connect(vbar_, &QScrollBar::valueChanged, [this](int v) {
        if (updating_) return;
        Grid& g = this->grid();
        impl_.dispatch([&] { g.SetTopRow(v); });
    });
    QObject::connect(hbar_, &QScrollBar::valueChanged, [this](int v) {
        if (updating_) return;
        Grid& g = this->grid();
        impl_.dispatch([&] { g.SetLeftCol(v); });
    });
}

void GridView::lay_out_bars() {
    QWidget* w = widget();
    if (!w) return;
    Grid& g = grid();
    Updating u(updating_);
    double rows_h = 0, cols_w = 0;
    for (int r = 0; r < g.Rows(); ++r) rows_h += g.RowHeight(r);
    for (int c = 0; c < g.Cols(); ++c) cols_w += g.ColWidth(c);
    bool need_v = px(rows_h) > w->height() && g.Rows() > g.FixedRows();
    bool need_h = px(cols_w) > w->width() && g.Cols() > g.FixedCols();
    int sb = 16;
    vbar_->setVisible(need_v);
    hbar_->setVisible(need_h);
    if (need_v) {
        vbar_->setGeometry(w->width() - sb, 0, sb, w->height() - (need_h ? sb : 0));
        vbar_->setRange(std::min(g.FixedRows(), g.Rows() - 1), g.Rows() - 1);
        vbar_->setValue(g.TopRow());
    }
    if (need_h) {
        hbar_->setGeometry(0, w->height() - sb, w->width() - (need_v ? sb : 0), sb);
        hbar_->setRange(std::min(g.FixedCols(), g.Cols() - 1), g.Cols() - 1);
        hbar_->setValue(g.LeftCol());
    }
}

void GridView::update(Prop prop) {
    QWidget* w = widget();
    if (!w) return;
    if (prop == Prop::Cells || prop == Prop::Geometry || prop == Prop::Font || prop == Prop::Color) {
        w->update();
        lay_out_bars();
    }
    ControlView::update(prop);
}

}  // namespace platform::qt_detail
