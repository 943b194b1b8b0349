#include "platform/ui/grid.h"

#include <algorithm>
#include <stdexcept>

#include "platform/ui/form.h"
#include "platform/ui/ui_state.h"

namespace platform {

namespace {
constexpr double kDefaultColWidth = 975;
constexpr double kDefaultRowHeight = 240;
}  // namespace

Grid::Grid(Container& parent, std::string name, int index) : Control(parent, std::move(name), index) {
    SetBackColor(vbWindowBackground);
    set_geometry_twips(0, 0, 2400, 1200);
    cells_.assign(rows_, std::vector<Cell>(cols_));
    col_width_.assign(cols_, kDefaultColWidth);
    row_height_.assign(rows_, kDefaultRowHeight);
    col_alignment_.assign(cols_, flexAlignGeneral);
}

void Grid::check_row(int r, const char* what) const {
    if (r < 0 || r >= rows_)
        throw std::out_of_range("grid " + display_name() + ": " + what + " " + std::to_string(r) + " outside 0.." +
                                std::to_string(rows_ - 1));
}

void Grid::check_col(int c, const char* what) const {
    if (c < 0 || c >= cols_)
        throw std::out_of_range("grid " + display_name() + ": " + what + " " + std::to_string(c) + " outside 0.." +
                                std::to_string(cols_ - 1));
}

void Grid::SetRows(int n) {
    if (n < fixed_rows_)
        throw UiError("grid " + display_name() + ": Rows " + std::to_string(n) + " below FixedRows " +
                      std::to_string(fixed_rows_));
    rows_ = n;
    cells_.resize(n, std::vector<Cell>(cols_));
    row_height_.resize(n, kDefaultRowHeight);
    int last = std::max(0, n - 1);
    row_ = std::min(row_, last);
    row_sel_ = std::min(row_sel_, last);
    top_row_ = std::clamp(top_row_, std::min(fixed_rows_, last), std::max(last, fixed_rows_));
    changed(Prop::Cells);
}

void Grid::SetCols(int n) {
    if (n < fixed_cols_)
        throw UiError("grid " + display_name() + ": Cols " + std::to_string(n) + " below FixedCols " +
                      std::to_string(fixed_cols_));
    cols_ = n;
    for (auto& row : cells_) row.resize(n);
    col_width_.resize(n, kDefaultColWidth);
    col_alignment_.resize(n, flexAlignGeneral);
    int last = std::max(0, n - 1);
    col_ = std::min(col_, last);
    col_sel_ = std::min(col_sel_, last);
    left_col_ = std::clamp(left_col_, std::min(fixed_cols_, last), std::max(last, fixed_cols_));
    changed(Prop::Cells);
}

void Grid::SetFixedRows(int n) {
    if (n < 0 || n > rows_)
        throw UiError("grid " + display_name() + ": FixedRows " + std::to_string(n) + " outside 0.." +
                      std::to_string(rows_));
    fixed_rows_ = n;
    if (row_ < n && n < rows_) row_ = row_sel_ = n;
    top_row_ = std::max(top_row_, n);
    changed(Prop::Cells);
}

void Grid::SetFixedCols(int n) {
    if (n < 0 || n > cols_)
        throw UiError("grid " + display_name() + ": FixedCols " + std::to_string(n) + " outside 0.." +
                      std::to_string(cols_));
    fixed_cols_ = n;
    if (col_ < n && n < cols_) col_ = col_sel_ = n;
    left_col_ = std::max(left_col_, n);
    changed(Prop::Cells);
}

void Grid::move_to(int r, int c) {
    if (r == row_ && c == col_) {
        set_selection(r, c);
        return;
    }
    if (LeaveCell) LeaveCell();
    editing_text_ = false;
    row_ = r;
    col_ = c;
    row_sel_ = r;
    col_sel_ = c;
    changed(Prop::Cells);
    if (EnterCell) EnterCell();
    if (RowColChange) RowColChange();
    if (SelChange) SelChange();
}

void Grid::set_selection(int r, int c) {
    if (r == row_sel_ && c == col_sel_) return;
    row_sel_ = r;
    col_sel_ = c;
    changed(Prop::Cells);
    if (SelChange) SelChange();
}

void Grid::SetRow(int r) {
    check_row(r);
    move_to(r, col_);
}

void Grid::SetCol(int c) {
    check_col(c);
    move_to(row_, c);
}

void Grid::SetRowSel(int r) {
    check_row(r, "RowSel");
    set_selection(r, col_sel_);
}

void Grid::SetColSel(int c) {
    check_col(c, "ColSel");
    set_selection(row_sel_, c);
}

const std::string& Grid::TextMatrix(int r, int c) const {
    check_row(r);
    check_col(c);
    return cells_[r][c].text;
}

void Grid::SetTextMatrix(int r, int c, std::string text) {
    check_row(r);
    check_col(c);
    cells_[r][c].text = std::move(text);
    changed(Prop::Cells);
}

template <class F>
void Grid::each_target(F f) {
    check_row(row_);
    check_col(col_);
    if (fill_style_ == flexFillRepeat) {
        for (int r = std::min(row_, row_sel_); r <= std::max(row_, row_sel_); ++r)
            for (int c = std::min(col_, col_sel_); c <= std::max(col_, col_sel_); ++c) f(cells_[r][c]);
    } else {
        f(cells_[row_][col_]);
    }
    changed(Prop::Cells);
}

void Grid::SetText(std::string text) {
    each_target([&](Cell& cell) { cell.text = text; });
}

void Grid::Clear() {
    for (auto& row : cells_)
        for (auto& cell : row) cell = Cell{};
    changed(Prop::Cells);
}

double Grid::ColWidth(int c) const {
    check_col(c);
    return col_width_[c];
}

void Grid::SetColWidth(int c, double twips) {
    check_col(c);
    if (twips < 0) throw UiError("grid " + display_name() + ": width " + std::to_string(twips) + " of column " +
                                 std::to_string(c) + " is negative");
    col_width_[c] = twips;
    changed(Prop::Cells);
}

double Grid::RowHeight(int r) const {
    check_row(r);
    return row_height_[r];
}

void Grid::SetRowHeight(int r, double twips) {
    check_row(r);
    if (twips < 0) throw UiError("grid " + display_name() + ": height " + std::to_string(twips) + " of row " +
                                 std::to_string(r) + " is negative");
    row_height_[r] = twips;
    changed(Prop::Cells);
}

int Grid::ColAlignment(int c) const {
    check_col(c);
    return col_alignment_[c];
}

void Grid::SetColAlignment(int c, int alignment) {
    check_col(c);
    if (alignment < 0 || alignment > flexAlignGeneral)
        throw UiError("grid " + display_name() + ": alignment " + std::to_string(alignment) + " outside 0..9");
    col_alignment_[c] = alignment;
    changed(Prop::Cells);
}

void Grid::SetFillStyle(int s) {
    if (s != flexFillSingle && s != flexFillRepeat)
        throw UiError("grid " + display_name() + ": fill style " + std::to_string(s) + " is neither 0 nor 1");
    fill_style_ = s;
}

Color Grid::cell_back_color(int r, int c) const {
    check_row(r);
    check_col(c);
    if (cells_[r][c].back) return *cells_[r][c].back;
    return r < fixed_rows_ || c < fixed_cols_ ? vbButtonFace : BackColor();
}

Color Grid::cell_fore_color(int r, int c) const {
    check_row(r);
    check_col(c);
    return cells_[r][c].fore ? *cells_[r][c].fore : ForeColor();
}

const platform::Font& Grid::cell_font(int r, int c) const {
    check_row(r);
    check_col(c);
    return cells_[r][c].font ? *cells_[r][c].font : font();
}

int Grid::cell_alignment(int r, int c) const {
    check_row(r);
    check_col(c);
    return cells_[r][c].alignment ? *cells_[r][c].alignment : col_alignment_[c];
}

const platform::Image& Grid::cell_picture(int r, int c) const {
    check_row(r);
    check_col(c);
    return cells_[r][c].picture;
}

void Grid::SetCellPicture(platform::Image picture) {
    each_target([&](Cell& cell) { cell.picture = picture; });
}

Color Grid::CellBackColor() const { return cell_back_color(row_, col_); }
Color Grid::CellForeColor() const { return cell_fore_color(row_, col_); }
int Grid::CellAlignment() const { return cell_alignment(row_, col_); }

void Grid::SetCellBackColor(Color c) {
    each_target([&](Cell& cell) { cell.back = c; });
}
void Grid::SetCellForeColor(Color c) {
    each_target([&](Cell& cell) { cell.fore = c; });
}
void Grid::SetCellFontBold(bool v) {
    each_target([&](Cell& cell) {
        cell.font = cell.font.value_or(font());
        cell.font->bold = v;
    });
}
void Grid::SetCellFontItalic(bool v) {
    each_target([&](Cell& cell) {
        cell.font = cell.font.value_or(font());
        cell.font->italic = v;
    });
}
void Grid::SetCellFontUnderline(bool v) {
    each_target([&](Cell& cell) {
        cell.font = cell.font.value_or(font());
        cell.font->underline = v;
    });
}
void Grid::SetCellFontName(std::string name) {
    each_target([&](Cell& cell) {
        cell.font = cell.font.value_or(font());
        cell.font->name = name;
    });
}
void Grid::SetCellFontSize(float size) {
    if (!(size > 0)) throw UiError("grid " + display_name() + ": font size " + std::to_string(size) + " is not positive");
    each_target([&](Cell& cell) {
        cell.font = cell.font.value_or(font());
        cell.font->size = size;
    });
}
void Grid::SetCellAlignment(int alignment) {
    if (alignment < 0 || alignment > flexAlignGeneral)
        throw UiError("grid " + display_name() + ": alignment " + std::to_string(alignment) + " outside 0..9");
    each_target([&](Cell& cell) { cell.alignment = alignment; });
}

// ---- where cells are ----

double Grid::col_x(int c) const {
    double x = 0;
    for (int i = 0; i < std::min(c, fixed_cols_); ++i) x += col_width_[i];
    if (c < fixed_cols_) return x;
    if (c >= left_col_) {
        for (int i = left_col_; i < c; ++i) x += col_width_[i];
    } else {
        for (int i = c; i < left_col_; ++i) x -= col_width_[i];
    }
    return x;
}

double Grid::row_y(int r) const {
    double y = 0;
    for (int i = 0; i < std::min(r, fixed_rows_); ++i) y += row_height_[i];
    if (r < fixed_rows_) return y;
    if (r >= top_row_) {
        for (int i = top_row_; i < r; ++i) y += row_height_[i];
    } else {
        for (int i = r; i < top_row_; ++i) y -= row_height_[i];
    }
    return y;
}

void Grid::ensure_visible() {
    int top = top_row_, left = left_col_;
    if (row_ >= fixed_rows_) {
        if (row_ < top_row_) top_row_ = row_;
        while (top_row_ < row_ && row_y(row_) + row_height_[row_] > height_twips()) ++top_row_;
    }
    if (col_ >= fixed_cols_) {
        if (col_ < left_col_) left_col_ = col_;
        while (left_col_ < col_ && col_x(col_) + col_width_[col_] > width_twips()) ++left_col_;
    }
    if (top != top_row_ || left != left_col_) {
        changed(Prop::Cells);
        if (Scroll) Scroll();
    }
}

double Grid::CellLeft() {
    check_row(row_);
    check_col(col_);
    ensure_visible();
    return col_x(col_);
}
double Grid::CellTop() {
    check_row(row_);
    check_col(col_);
    ensure_visible();
    return row_y(row_);
}
double Grid::CellWidth() {
    check_col(col_);
    ensure_visible();
    return col_width_[col_];
}
double Grid::CellHeight() {
    check_row(row_);
    ensure_visible();
    return row_height_[row_];
}

void Grid::SetTopRow(int r) {
    check_row(r, "TopRow");
    r = std::max(r, std::min(fixed_rows_, rows_ - 1));
    if (r == top_row_) return;
    top_row_ = r;
    changed(Prop::Cells);
    if (Scroll) Scroll();
}

void Grid::SetLeftCol(int c) {
    check_col(c, "LeftCol");
    c = std::max(c, std::min(fixed_cols_, cols_ - 1));
    if (c == left_col_) return;
    left_col_ = c;
    changed(Prop::Cells);
    if (Scroll) Scroll();
}

void Grid::locate(float x, float y) {
    double tx = x * event_unit_twips_x(), ty = y * event_unit_twips_y();
    auto find = [](double t, int fixed, int first, int n, auto pos, auto size) {
        int last = -1;
        for (int i = 0; i < n; ++i) {
            if (i >= fixed && i < first) continue;
            double p = pos(i);
            if (t >= p && t < p + size(i)) return i;
            last = i;
        }
        return last < 0 ? 0 : last;
    };
    mouse_col_ = find(tx, fixed_cols_, left_col_, cols_, [this](int i) { return col_x(i); },
                      [this](int i) { return col_width_[i]; });
    mouse_row_ = find(ty, fixed_rows_, top_row_, rows_, [this](int i) { return row_y(i); },
                      [this](int i) { return row_height_[i]; });
}

void Grid::mouse_hook(int which, int button, float x, float y) {
    locate(x, y);
    if (which == 0 && button == vbLeftButton && mouse_row_ >= fixed_rows_ && mouse_col_ >= fixed_cols_ &&
        mouse_row_ < rows_ && mouse_col_ < cols_)
        move_to(mouse_row_, mouse_col_);
}

void Grid::cell_center(int r, int c, float& x, float& y) const {
    x = static_cast<float>((col_x(c) + col_width_[c] / 2) / event_unit_twips_x());
    y = static_cast<float>((row_y(r) + row_height_[r] / 2) / event_unit_twips_y());
}

void Grid::click_cell(int r, int c) {
    check_row(r);
    check_col(c);
    detail::require_user_access(*this, "click a cell of");
    // A user scrolls a cell into view before clicking it.
    if (r >= fixed_rows_ && r < top_row_) SetTopRow(r);
    if (c >= fixed_cols_ && c < left_col_) SetLeftCol(c);
    float x, y;
    cell_center(r, c, x, y);
    click_at(x, y);
}

void Grid::double_click_cell(int r, int c) {
    click_cell(r, c);
    if (DblClick) DblClick();
}

void Grid::select_cells(int r1, int c1, int r2, int c2) {
    check_row(r1);
    check_col(c1);
    check_row(r2, "RowSel");
    check_col(c2, "ColSel");
    detail::require_user_access(*this, "select cells of");
    focus();
    move_to(r1, c1);
    set_selection(r2, c2);
}

void Grid::add_cell_editor(Control& editor) {
    if (!has_cell_editor(editor)) editors_.push_back(&editor);
}

bool Grid::has_cell_editor(const Control& c) const {
    return std::find(editors_.begin(), editors_.end(), &c) != editors_.end();
}

bool Grid::tab_cell(int shift) {
    if (!focused()) focus();
    if (rows_ <= fixed_rows_ || cols_ <= fixed_cols_) return false;
    const int step = (shift & vbShiftMask) ? -1 : 1;
    int r = row_, c = col_;
    for (;;) {
        c += step;
        if (c >= cols_) {
            c = fixed_cols_;
            ++r;
        } else if (c < fixed_cols_) {
            c = cols_ - 1;
            --r;
        }
        if (r < fixed_rows_ || r >= rows_) return false;
        if (col_width_[c] > 0 && row_height_[r] > 0) break;
    }
    move_to(r, c);
    ensure_visible();
    return true;
}

void Grid::step_cell(int key_code) {
    if (!focused()) focus();
    key_default(key_code, 0);
}

void Grid::key_default(int key_code, int /*shift*/) {
    if (rows_ <= fixed_rows_ || cols_ <= fixed_cols_) return;
    if (key_code == vbKeyF1 + 1) {  // F2
        if (!editors_.empty() && DblClick) DblClick();
        return;
    }
    int r = row_, c = col_;
    // The arrows pass over the rows and columns of no size, which the user does not see.
    auto next = [](int from, int step, int first, int last, const std::vector<double>& size) {
        for (int i = from + step; i >= first && i <= last; i += step)
            if (size[i] > 0) return i;
        return from;
    };
    switch (key_code) {
        case vbKeyDown: r = next(r, 1, fixed_rows_, rows_ - 1, row_height_); break;
        case vbKeyUp: r = next(r, -1, fixed_rows_, rows_ - 1, row_height_); break;
        case vbKeyRight: c = next(c, 1, fixed_cols_, cols_ - 1, col_width_); break;
        case vbKeyLeft: c = next(c, -1, fixed_cols_, cols_ - 1, col_width_); break;
        case vbKeyHome: c = fixed_cols_; break;
        case vbKeyEnd: c = cols_ - 1; break;
        default: return;
    }
    move_to(r, c);
    ensure_visible();
}

void Grid::copy_design(const Control& from) {
    Control::copy_design(from);
    auto& g = static_cast<const Grid&>(from);
    rows_ = g.rows_;
    cols_ = g.cols_;
    fixed_rows_ = g.fixed_rows_;
    fixed_cols_ = g.fixed_cols_;
    row_ = row_sel_ = top_row_ = std::min(fixed_rows_, std::max(0, rows_ - 1));
    col_ = col_sel_ = left_col_ = std::min(fixed_cols_, std::max(0, cols_ - 1));
    cells_.assign(rows_, std::vector<Cell>(cols_));
    col_width_ = g.col_width_;
    row_height_ = g.row_height_;
    col_alignment_ = g.col_alignment_;
    fill_style_ = g.fill_style_;
}

}  // namespace platform
