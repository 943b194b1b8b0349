#pragma once
// The flexible grid: Rows x Cols cells of text, the first FixedRows rows and FixedCols columns
// fixed (headers), a current cell (Row, Col) and a selection up to (RowSel, ColSel), column
// widths and row heights in twips, colours, fonts and alignment per cell. The grid is not edited
// in place: the system lays its own text box over the current cell (CellLeft, CellTop,
// CellWidth, CellHeight give where, in twips from the grid's corner).
//
// Moving the current cell, from code or by the user, fires LeaveCell, EnterCell, RowColChange
// and SelChange. A row or column outside the grid is a std::out_of_range naming it
// ("grid Grid1: row 12 outside 0..9").
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/ui/component.h"

namespace platform {

inline constexpr int flexFillSingle = 0;  // cell formats set the current cell
inline constexpr int flexFillRepeat = 1;  // cell formats and Text set every selected cell
inline constexpr int flexAlignLeftCenter = 1;
inline constexpr int flexAlignCenterCenter = 4;
inline constexpr int flexAlignRightCenter = 7;
inline constexpr int flexAlignGeneral = 9;

class Grid : public Control {
public:
    Grid(Container& parent, std::string name, int index = -1);
    const char* kind() const override { return "MSFlexGrid"; }

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    void SetRows(int n);  // cells keep their place; rows go or come at the bottom
    void SetCols(int n);
    int FixedRows() const { return fixed_rows_; }
    int FixedCols() const { return fixed_cols_; }
    void SetFixedRows(int n);
    void SetFixedCols(int n);

    int Row() const { return row_; }
    int Col() const { return col_; }
    void SetRow(int r);
    void SetCol(int c);
    int RowSel() const { return row_sel_; }
    int ColSel() const { return col_sel_; }
    void SetRowSel(int r);
    void SetColSel(int c);

    const std::string& TextMatrix(int r, int c) const;
    void SetTextMatrix(int r, int c, std::string text);
    const std::string& Text() const { return TextMatrix(row_, col_); }
    void SetText(std::string text);  // the current cell, or the selection with flexFillRepeat
    void Clear();                    // every cell's text and format

    double ColWidth(int c) const;
    void SetColWidth(int c, double twips);
    double RowHeight(int r) const;
    void SetRowHeight(int r, double twips);
    int ColAlignment(int c) const;
    void SetColAlignment(int c, int alignment);
    int FillStyle() const { return fill_style_; }
    void SetFillStyle(int s);

    // The format of the current cell; setting it sets the current cell, or the selection with
    // flexFillRepeat.
    Color CellBackColor() const;
    Color CellForeColor() const;
    bool CellFontBold() const { return cell_font(row_, col_).bold; }
    bool CellFontItalic() const { return cell_font(row_, col_).italic; }
    bool CellFontUnderline() const { return cell_font(row_, col_).underline; }
    const std::string& CellFontName() const { return cell_font(row_, col_).name; }
    float CellFontSize() const { return static_cast<float>(cell_font(row_, col_).size); }
    int CellAlignment() const;
    void SetCellBackColor(Color c);
    void SetCellForeColor(Color c);
    void SetCellFontBold(bool v);
    void SetCellFontItalic(bool v);
    void SetCellFontUnderline(bool v);
    void SetCellFontName(std::string name);
    void SetCellFontSize(float size);
    void SetCellAlignment(int alignment);
    // The picture of the current cell (CellPicture), shown centred in it under its text; an
    // empty picture takes it away.
    const platform::Image& CellPicture() const { return cell_picture(row_, col_); }
    void SetCellPicture(platform::Image picture);

    // The current cell's place in twips from the grid's corner; reading it scrolls the cell
    // into view first, as the classic grid did.
    double CellLeft();
    double CellTop();
    double CellWidth();
    double CellHeight();
    int TopRow() const { return top_row_; }
    int LeftCol() const { return left_col_; }
    void SetTopRow(int r);  // Scroll when it moves
    void SetLeftCol(int c);
    // The cell under the mouse at the last mouse event.
    int MouseRow() const { return mouse_row_; }
    int MouseCol() const { return mouse_col_; }

    // The format of any cell (for back ends and tests): the cell's own, or the grid's default.
    Color cell_back_color(int r, int c) const;
    Color cell_fore_color(int r, int c) const;
    const platform::Font& cell_font(int r, int c) const;
    int cell_alignment(int r, int c) const;
    const platform::Image& cell_picture(int r, int c) const;

    std::function<void()> RowColChange;
    std::function<void()> EnterCell;
    std::function<void()> LeaveCell;
    std::function<void()> SelChange;
    std::function<void()> Scroll;

    bool takes_focus() const override { return true; }

    // Editing as in a spreadsheet. The program names the controls it lays over the current cell
    // to edit it (a text box, a list of codes, a check box); a grid with editors keeps the keys
    // that move between cells:
    // - Tab and Shift+Tab, on the grid or on one of its editors, move to the next and the previous
    //   cell, row after row (columns and rows of no width are passed over); past the last or the
    //   first cell the focus leaves the grid as Tab does elsewhere;
    // - Left and Right on an editor move to the cell beside, unless the cell's text is being
    //   edited (editing_text: the program opened the editor on the cell's own text, by F2 or a
    //   double click), where they move the caret;
    // - F2 on the grid asks for the editing of the current cell as a double click does (DblClick).
    // A move from an editor gives the focus back to the grid first (the editor's LostFocus),
    // then moves as a click does (LeaveCell, EnterCell, RowColChange, SelChange).
    void add_cell_editor(Control& editor);
    bool has_cell_editors() const { return !editors_.empty(); }
    bool has_cell_editor(const Control& c) const;
    // After an editor's KeyPress, the character typed and the one the editor took (0: refused),
    // so that a key refused in an open editor is told as one refused on the grid is.
    std::function<void(int typed, int taken)> CellEditorKey;
    bool editing_text() const { return editing_text_; }
    void set_editing_text(bool v) { editing_text_ = v; }
    // Tab (vbShiftMask in shift: Shift+Tab) as above; false when there is no next cell (the focus
    // is on the grid, for the caller to move it on).
    bool tab_cell(int shift);
    // Left or Right (vbKeyLeft, vbKeyRight) from an editor.
    void step_cell(int key_code);

    // User input: a click or double click on a cell (a fixed cell does not become current), a
    // selection dragged from (r1, c1) to (r2, c2).
    void click_cell(int r, int c);
    void double_click_cell(int r, int c);
    void select_cells(int r1, int c1, int r2, int c2);

private:
    struct Cell {
        std::string text;
        std::optional<Color> back, fore;
        std::optional<platform::Font> font;
        std::optional<int> alignment;
        platform::Image picture;
    };
    void check_row(int r, const char* what = "row") const;
    void check_col(int c, const char* what = "column") const;
    void move_to(int r, int c);
    void set_selection(int r, int c);
    template <class F>
    void each_target(F f);
    void ensure_visible();
    double col_x(int c) const;
    double row_y(int r) const;
    void locate(float x, float y);
    void cell_center(int r, int c, float& x, float& y) const;
    void key_default(int key_code, int shift) override;
    void mouse_hook(int which, int button, float x, float y) override;
    void copy_design(const Control& from) override;

    int rows_ = 2, cols_ = 2, fixed_rows_ = 1, fixed_cols_ = 1;
    int row_ = 1, col_ = 1, row_sel_ = 1, col_sel_ = 1;
    int top_row_ = 1, left_col_ = 1;
    int mouse_row_ = 0, mouse_col_ = 0;
    int fill_style_ = flexFillSingle;
    std::vector<std::vector<Cell>> cells_;
    std::vector<double> col_width_;
    std::vector<double> row_height_;
    std::vector<int> col_alignment_;
    std::vector<const Control*> editors_;
    bool editing_text_ = false;
};

}  // namespace platform
