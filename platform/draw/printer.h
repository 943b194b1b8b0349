#pragma once
// The printer: a drawing surface with pages. Everything drawn on the current page is kept as the
// surface's list; NewPage sets the page aside, EndDoc sends the document to the output target
// (by default one PDF file in a folder), KillDoc drops it. ScaleWidth and ScaleHeight in twips
// are the printable area of the page.
#include <memory>
#include <string>
#include <vector>

#include "platform/draw/print_target.h"
#include "platform/draw/surface.h"

namespace platform {

class Printer : public Surface {
public:
    // Prints to PDF files in the given folder (for instance the working folder's "Doc").
    explicit Printer(std::string output_folder);
    // Prints to another target (the desktop back end's real printer).
    explicit Printer(std::unique_ptr<PrintTarget> target, std::string output_folder = {});
    ~Printer() override;

    // A change of paper or orientation applies to the current page while nothing is drawn on it,
    // else from the next page on.
    Orientation orientation() const { return next_setup_.orientation; }
    void set_orientation(Orientation orientation);
    PaperSize paper_size() const { return next_setup_.paper; }
    void set_paper_size(PaperSize paper);

    // The current page's sheet and the offsets of its printable area, in twips.
    double sheet_width_twips() const { return geometry_.sheet_width; }
    double sheet_height_twips() const { return geometry_.sheet_height; }
    double offset_x_twips() const { return geometry_.offset_x; }
    double offset_y_twips() const { return geometry_.offset_y; }
    double printable_width_twips() const { return geometry_.printable_width; }
    double printable_height_twips() const { return geometry_.printable_height; }
    double dots_per_inch() const { return geometry_.dots_per_inch; }

    // Page: the number of the page being drawn, 1 for the first.
    int page() const { return page_; }
    // Ends the current page (a blank one if nothing was drawn on it) and goes to the next, with
    // the current point at its top left corner.
    void new_page();
    // Sends the document: every page set aside, and the current one when something is drawn on
    // it. Returns where it went (the PDF's path), empty when there was nothing to print. On a
    // failure it throws PrintError and the document stays as it was, ready for another try.
    std::string end_doc();
    // Cancels the document: nothing is printed, no file is written.
    void kill_doc();
    bool document_started() const { return !pages_.empty() || !ops().empty(); }

    // Where and under which name the document is written. The name is a plain file name, without
    // folders; an empty one lets the target choose.
    const std::string& output_folder() const { return folder_; }
    void set_output_folder(std::string folder) { folder_ = std::move(folder); }
    const std::string& document_name() const { return document_name_; }
    void set_document_name(const std::string& name);

    // The printed weight of the lines: a line of DrawWidth w prints w × mm wide (a sheet's 0.25
    // mm, its outlines drawn 2 wide at 0.5); 0, as it starts, prints DrawWidth device dots.
    // Taken for the whole document when it is sent.
    double line_width_mm() const { return line_width_mm_; }
    void set_line_width_mm(double mm);

    // Printers offer no flood fill: nothing is drawn and the answer is false.
    bool flood_fill(double x, double y, Color border) override;

private:
    void apply_setup();
    void end_document_state();

    std::unique_ptr<PrintTarget> target_;
    PageSetup setup_;       // of the page being drawn
    PageSetup next_setup_;  // as last set; the next page gets it
    PageGeometry geometry_;
    std::vector<PrintedPage> pages_;
    int page_ = 1;
    std::string folder_;
    std::string document_name_;
    double line_width_mm_ = 0;
};

}  // namespace platform
