#include "platform/draw/printer.h"

#include <cmath>
#include <stdexcept>

namespace platform {

namespace {

double twips_per_dot(const PrintTarget* target) {
    if (!target) throw std::invalid_argument("Printer: no output target");
    const double dpi = target->geometry(PageSetup{}).dots_per_inch;
    if (!(dpi > 0)) throw std::invalid_argument("Printer: the output target's resolution is not above 0");
    return 1440.0 / dpi;
}

}  // namespace

Printer::Printer(std::string output_folder) : Printer(std::make_unique<PdfTarget>(), std::move(output_folder)) {}

Printer::Printer(std::unique_ptr<PrintTarget> target, std::string output_folder)
    : Surface(0, 0, twips_per_dot(target.get())), target_(std::move(target)), folder_(std::move(output_folder)) {
    set_auto_redraw(true);  // what is drawn on a page stays on it
    apply_setup();
}

Printer::~Printer() = default;

void Printer::apply_setup() {
    geometry_ = target_->geometry(setup_);
    const double tpp = twips_per_pixel();
    resize(static_cast<int>(std::lround(geometry_.printable_width / tpp)),
           static_cast<int>(std::lround(geometry_.printable_height / tpp)));
}

void Printer::set_orientation(Orientation orientation) {
    if (orientation != Orientation::Portrait && orientation != Orientation::Landscape)
        throw std::invalid_argument("printer orientation " + std::to_string(static_cast<int>(orientation)) +
                                    " is neither portrait (1) nor landscape (2)");
    next_setup_.orientation = orientation;
    if (ops().empty()) {
        setup_ = next_setup_;
        apply_setup();
    }
}

void Printer::set_paper_size(PaperSize paper) {
    if (paper != PaperSize::A3 && paper != PaperSize::A4)
        throw std::invalid_argument("paper size " + std::to_string(static_cast<int>(paper)) +
                                    " is neither A3 (8) nor A4 (9)");
    next_setup_.paper = paper;
    if (ops().empty()) {
        setup_ = next_setup_;
        apply_setup();
    }
}

void Printer::set_document_name(const std::string& name) {
    bool plain = name != "." && name != "..";
    for (unsigned char c : name)
        if (c < 0x20 || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' ||
            c == '>' || c == '|')
            plain = false;
    if (!plain) throw std::invalid_argument("document name \"" + name + "\" is not a plain file name");
    document_name_ = name;
}

void Printer::set_line_width_mm(double mm) {
    if (!(mm >= 0) || !std::isfinite(mm) || mm > 10)
        throw std::invalid_argument("printed line width " + std::to_string(mm) + " mm is not between 0 and 10");
    line_width_mm_ = mm;
}

void Printer::new_page() {
    pages_.push_back(PrintedPage{setup_, take_ops()});
    ++page_;
    setup_ = next_setup_;
    apply_setup();
    reset_current_point(scale_left(), scale_top());
}

void Printer::end_document_state() {
    pages_.clear();
    take_ops();
    page_ = 1;
    setup_ = next_setup_;
    apply_setup();
    reset_current_point(0, 0);
}

std::string Printer::end_doc() {
    if (!document_started()) return {};
    const bool with_current = !ops().empty();
    if (with_current) pages_.push_back(PrintedPage{setup_, take_ops()});
    std::string where;
    try {
        where = target_->print(pages_, PrintJob{document_name_, folder_, line_width_mm_});
    } catch (...) {
        if (with_current) {  // back as it was: the current page still open
            put_back_ops(std::move(pages_.back().ops));
            pages_.pop_back();
        }
        throw;
    }
    end_document_state();
    return where;
}

void Printer::kill_doc() { end_document_state(); }

bool Printer::flood_fill(double, double, Color) { return false; }

}  // namespace platform
