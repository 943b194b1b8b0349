// The rich-text box: the document shown formatted (fonts, sizes, bold, italic, underline,
// colours, raised and lowered runs, Symbol-font runs as Greek letters, paragraph alignment and
// indents, tab stops, table rows with their cell widths and borders, pictures), with the model's
// selection, and the user's selection made with the mouse fed back.
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

#include "platform/qt/views_kinds.h"
#include "platform/qt_bridge.h"

namespace platform::qt_detail {

namespace {

bool is_symbol(const CharFormat& f) { return f.charset == 2 || symbol_font_name(f.font_name); }

QTextCharFormat char_format(const CharFormat& f) {
    QTextCharFormat cf;
    Font font;
    font.name = is_symbol(f) ? "Liberation Serif" : f.font_name;
    font.size = f.size_twips / 20.0;
    font.bold = f.bold;
    font.italic = f.italic;
    font.underline = f.underline;
    cf.setFont(qfont(font));
    cf.setForeground(qcolor(f.color));
    if (f.offset_twips != 0 && f.size_twips > 0) cf.setBaselineOffset(100.0 * f.offset_twips / f.size_twips);
    return cf;
}

QString run_text(const CharFormat& f, const std::string& text) {
    Font shown;
    if (is_symbol(f)) shown.name = "Symbol";
    return shown_text(shown, text);
}

QTextBlockFormat block_format(const ParaFormat& p) {
    QTextBlockFormat bf;
    switch (p.alignment) {
        case Alignment::Right: bf.setAlignment(Qt::AlignRight); break;
        case Alignment::Center: bf.setAlignment(Qt::AlignHCenter); break;
        case Alignment::Justify: bf.setAlignment(Qt::AlignJustify); break;
        default: bf.setAlignment(Qt::AlignLeft); break;
    }
    bf.setLeftMargin(px(p.left_indent));
    bf.setRightMargin(px(p.right_indent));
    bf.setTextIndent(px(p.first_line_indent));
    QList<QTextOption::Tab> tabs;
    for (int t : p.tabs) tabs << QTextOption::Tab(px(t), QTextOption::LeftTab);
    bf.setTabPositions(tabs);
    return bf;
}

}  // namespace

RichTextView::RichTextView(Impl& impl, RichTextBox& box) : ControlView(impl, box, new QTextEdit) {
    auto* e = static_cast<QTextEdit*>(widget());
    e->setReadOnly(true);
    e->setUndoRedoEnabled(false);
    e->setTextInteractionFlags(Qt::TextSelectableByMouse);
    e->setContextMenuPolicy(Qt::NoContextMenu);
    e->viewport()->setFocusPolicy(Qt::NoFocus);
    e->setCursorWidth(2);
    take_mouse(e->viewport(), false);
    QObject::connect(e, &QTextEdit::selectionChanged, [this] { selection_from_widget(); });
    QObject::connect(e, &QTextEdit::cursorPositionChanged, [this] { selection_from_widget(); });
}

int RichTextView::to_widget(long pos) const {
    if (positions_.empty()) return 0;
    pos = std::clamp<long>(pos, 0, static_cast<long>(positions_.size()) - 1);
    return positions_[static_cast<std::size_t>(pos)];
}

long RichTextView::to_model(int pos) const {
    auto it = std::upper_bound(positions_.begin(), positions_.end(), pos);
    if (it == positions_.begin()) return 0;
    return static_cast<long>(it - positions_.begin()) - 1;
}

namespace {

// Lays runs into the widget's document at a cursor, noting the widget's position of every model
// position it passes.
struct Layer {
    QTextDocument* doc;
    QTextCursor cur;
    std::vector<int>& positions;
    int& pictures;

    void text(const RichRun& run) {
        QString t = run_text(run.format, run.text);
        int start = cur.position(), offset = 0;
        for (char32_t c : t.toUcs4()) {
            positions.push_back(start + offset);
            offset += c > 0xFFFF ? 2 : 1;
        }
        cur.insertText(t, char_format(run.format));
    }
    void picture(const RichRun& run) {
        positions.push_back(cur.position());
        const Picture& pic = *run.picture;
        int w = std::max(1, px(pic.width_twips)), h = std::max(1, px(pic.height_twips));
        QImage img = pic.image.empty() ? QImage(w, h, QImage::Format_RGB32) : to_qimage(pic.image);
        if (pic.image.empty()) img.fill(QColor(0xD0, 0xD0, 0xD0));
        QString name = QStringLiteral("dunor-picture:%1").arg(++pictures);
        doc->addResource(QTextDocument::ImageResource, QUrl(name), img);
        QTextImageFormat f;
        f.setName(name);
        f.setWidth(w);
        f.setHeight(h);
        cur.insertImage(f);
    }
    // One position a run's character (a cell end: where the next cell begins).
    void run(const RichRun& r, const std::function<void()>& cell_end) {
        switch (r.kind) {
            case RichRun::Kind::Text: text(r); break;
            case RichRun::Kind::Picture: picture(r); break;
            case RichRun::Kind::LineBreak:
                positions.push_back(cur.position());
                cur.insertText(QString(QChar::LineSeparator));
                break;
            case RichRun::Kind::CellEnd:
                positions.push_back(cur.position());
                cell_end();
                break;
        }
    }
    // A plain paragraph's runs; a cell end outside a table row shows as a tab.
    void plain(const RichParagraph& para) {
        for (const RichRun& r : para.runs) run(r, [&] { cur.insertText(QStringLiteral("\t")); });
    }
};

long model_length(const RichParagraph& p) {
    long n = 0;
    for (const RichRun& r : p.runs) n += r.kind == RichRun::Kind::Text ? static_cast<long>(qstr(r.text).toUcs4().size()) : 1;
    return n;
}

}  // namespace

bool RichTextView::update_one_paragraph(const std::vector<RichParagraph>& paras) {
    // Typing changes one plain paragraph: only its block is laid out again.
    if (positions_.empty() || paras.size() != shown_.size()) return false;
    std::size_t changed = paras.size();
    for (std::size_t i = 0; i < paras.size(); ++i)
        if (!(paras[i] == shown_[i])) {
            if (changed != paras.size()) return false;
            changed = i;
        }
    if (changed == paras.size()) return true;
    const RichParagraph& now = paras[changed];
    if (now.format.row || shown_[changed].format.row) return false;
    auto* e = static_cast<QTextEdit*>(widget());
    QTextDocument* doc = e->document();
    std::size_t first = static_cast<std::size_t>(para_first_[changed]);
    long old_len = model_length(shown_[changed]), new_len = model_length(now);
    QTextBlock block = doc->findBlock(positions_[first]);
    if (!block.isValid()) return false;
    int old_block = block.length();
    QTextCursor cur(doc);
    cur.setPosition(block.position());
    cur.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    cur.removeSelectedText();
    cur.setBlockFormat(block_format(now.format));
    std::vector<int> fresh;
    Layer layer{doc, cur, fresh, pictures_};
    layer.plain(now);
    int delta = layer.cur.block().length() - old_block;
    std::vector<int> out(positions_.begin(), positions_.begin() + static_cast<std::ptrdiff_t>(first));
    out.insert(out.end(), fresh.begin(), fresh.end());
    for (std::size_t i = first + static_cast<std::size_t>(old_len); i < positions_.size(); ++i)
        out.push_back(positions_[i] + delta);
    positions_ = std::move(out);
    for (std::size_t j = changed + 1; j < para_first_.size(); ++j) para_first_[j] += new_len - old_len;
    shown_ = paras;
    return true;
}

void RichTextView::rebuild() {
    auto* e = static_cast<QTextEdit*>(widget());
    if (!e) return;
    Updating u(updating_);
    int scroll = e->verticalScrollBar()->value();
    std::vector<RichParagraph> paras = box().document().paragraphs();
    if (update_one_paragraph(paras)) {
        dirty_ = false;
        selection_dirty_ = true;
        return;
    }
    QTextDocument* doc = e->document();
    doc->clear();
    doc->setDocumentMargin(4);
    positions_.clear();
    para_first_.clear();
    Layer layer{doc, QTextCursor(doc), positions_, pictures_};
    QTextCursor& cur = layer.cur;
    bool reuse_block = true;  // the document's first block, or the one Qt leaves after a table
    for (std::size_t pi = 0; pi < paras.size(); ++pi) {
        const RichParagraph& para = paras[pi];
        para_first_.push_back(static_cast<long>(positions_.size()));
        QTextBlockFormat bf = block_format(para.format);
        if (reuse_block) cur.setBlockFormat(bf);
        else cur.insertBlock(bf);
        reuse_block = false;
        if (para.format.row) {
            const RowFormat& row = *para.format.row;
            int cells = static_cast<int>(row.cells.size());
            int ends = 0;
            for (const RichRun& r : para.runs) ends += r.kind == RichRun::Kind::CellEnd;
            cells = std::max({1, cells, ends});
            QTextTableFormat tf;
            QList<QTextLength> widths;
            int left = 0;
            bool borders = row.top.on || row.bottom.on || row.left.on || row.right.on;
            for (int i = 0; i < cells; ++i) {
                int edge = i < static_cast<int>(row.cells.size()) ? row.cells[i].right_edge : left + 1440;
                widths << QTextLength(QTextLength::FixedLength, std::max(4, px(edge - left)));
                left = edge;
                if (i < static_cast<int>(row.cells.size())) {
                    const CellFormat& c = row.cells[i];
                    borders = borders || c.top.on || c.bottom.on || c.left.on || c.right.on;
                }
            }
            tf.setColumnWidthConstraints(widths);
            tf.setCellSpacing(0);
            tf.setCellPadding(std::max(1, px(row.gap_twips)));
            tf.setBorder(borders ? 1 : 0);
            tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            tf.setBorderCollapse(true);
            tf.setLeftMargin(px(row.left_twips));
            tf.setAlignment(row.alignment == Alignment::Center ? Qt::AlignHCenter
                            : row.alignment == Alignment::Right ? Qt::AlignRight
                                                                : Qt::AlignLeft);
            QTextTable* table = cur.insertTable(1, cells, tf);
            int cell = 0;
            cur = table->cellAt(0, 0).firstCursorPosition();
            for (const RichRun& r : para.runs)
                layer.run(r, [&] {
                    if (++cell < cells) cur = table->cellAt(0, cell).firstCursorPosition();
                });
            cur = table->lastCursorPosition();
            cur.movePosition(QTextCursor::NextBlock);
            reuse_block = true;
        } else {
            layer.plain(para);
        }
        if (pi + 1 < paras.size()) {
            // CR LF: both stand where the paragraph ends.
            positions_.push_back(cur.position());
            positions_.push_back(cur.position());
        }
    }
    positions_.push_back(cur.position());
    shown_ = std::move(paras);
    dirty_ = false;
    selection_dirty_ = true;
    e->verticalScrollBar()->setValue(scroll);
}

void RichTextView::apply_selection() {
    auto* e = static_cast<QTextEdit*>(widget());
    if (!e) return;
    Updating u(updating_);
    RichTextBox& b = box();
    QTextCursor c(e->document());
    int end = static_cast<int>(e->document()->characterCount()) - 1;
    c.setPosition(std::clamp(to_widget(b.SelStart()), 0, end));
    c.setPosition(std::clamp(to_widget(b.SelStart() + b.SelLength()), 0, end), QTextCursor::KeepAnchor);
    e->setTextCursor(c);
    e->ensureCursorVisible();
    selection_dirty_ = false;
}

void RichTextView::selection_from_widget() {
    if (updating_ || dirty_) return;
    auto* e = static_cast<QTextEdit*>(widget());
    RichTextBox& b = box();
    QTextCursor c = e->textCursor();
    long s = to_model(c.selectionStart()), t = to_model(c.selectionEnd());
    if (s == b.SelStart() && t - s == b.SelLength()) return;
    Updating u(updating_);
    impl_.dispatch([&] {
        b.SetSelStart(s);
        b.SetSelLength(t - s);
    });
}

void RichTextView::update(Prop prop) {
    auto* e = static_cast<QTextEdit*>(widget());
    if (!e) return;
    switch (prop) {
        case Prop::Content: dirty_ = true; break;
        case Prop::Text:
            if (!updating_) selection_dirty_ = true;
            break;
        case Prop::Color: {
            QPalette pal = e->palette();
            pal.setColor(QPalette::Base, qcolor(control().BackColor()));
            e->setPalette(pal);
            return;
        }
        case Prop::Other: {
            const double margine = box().RightMargin();
            if (margine > 0) {
                e->setLineWrapMode(QTextEdit::FixedPixelWidth);
                e->setLineWrapColumnOrWidth(static_cast<int>(margine / 15));  // 15 twips a pixel
            } else {
                e->setLineWrapMode(QTextEdit::WidgetWidth);
            }
            return;
        }
        default: break;
    }
    ControlView::update(prop);
}

void RichTextView::serve() {
    if (dirty_) rebuild();
    if (selection_dirty_) apply_selection();
}

}  // namespace platform::qt_detail
