#pragma once
// The report on the window and on paper: where the report box and its two rulers sit in a
// calculation window, the printable line width and page height, and the page-by-page print.
#include <cstdint>
#include <string>

#include "platform/draw/printer.h"
#include "platform/ui/rich_text_box.h"

namespace dunor {

struct ReportRect {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const ReportRect&) const = default;
};

// Positions of RTBox, PicTop (the top ruler) and PicLef (the left ruler), in the window's scale
// units at 40 units to 567 twips: the box 760 units wide, centred on the window's width (15
// twips a unit) and moved right by half the left ruler, the rulers along its top and left side.
struct ReportLayout {
    ReportRect RTBox, PicTop, PicLef;
    bool operator==(const ReportLayout&) const = default;
};

// width_twips: the window's width in twips; inner_height: its inner height in its scale units.
// A window lower than the top ruler gives the box no height, never a negative one.
ReportLayout report_layout(double width_twips, double inner_height);

// Places the report box and the rulers of a calculation window (any window whose controls
// RTBox, PicTop and PicLef have Move(left, top, width, height)).
template <class Finestra>
void DisponiRelazione(Finestra& w) {
    const ReportLayout d = report_layout(w.Width(), w.ScaleHeight());
    w.RTBox.Move(d.RTBox.Left, d.RTBox.Top, d.RTBox.Width, d.RTBox.Height);
    w.PicTop.Move(d.PicTop.Left, d.PicTop.Top, d.PicTop.Width, d.PicTop.Height);
    w.PicLef.Move(d.PicLef.Left, d.PicLef.Top, d.PicLef.Width, d.PicLef.Height);
}

// Sets the printer's scale to twips and gives, through the last two arguments, the printable
// line width (sheet width − right − left) and page height (sheet height − bottom − top), in
// twips, the device's own printable offsets not subtracted: the width StampaRTF lays the lines in.
void ImpostaStampanteRTF(platform::Printer& printer, std::int32_t left, std::int32_t right, std::int32_t top,
                         std::int32_t bottom, std::int32_t& line_width, std::int32_t& page_height);

// Prints the box's whole text page by page inside the margins (twips from the paper's edges)
// and ends the printer's document. Margins that leave no room on the page throw
// std::invalid_argument naming them; a printer that cannot write throws platform::PrintError.
void StampaRTF(const platform::RichTextBox& box, platform::Printer& printer, std::int32_t left, std::int32_t top,
               std::int32_t right, std::int32_t bottom);

// Prints the report box, or only its selection, on the printer inside its printable area and
// never nearer the paper's edge than the report's own margin (a PDF page can be printed to its
// very edge); the printer's failures pass through as they are.
void StampaCasellaRelazione(const platform::RichTextBox& box, platform::Printer& printer, bool solo_selezione);

// What is printed, for the name of its file: "<progetto> - Relazione", "<progetto> - Disegno"
// ("Senza Nome" for a project without a name).
inline constexpr const char* kStampaRelazione = "Relazione";
inline constexpr const char* kStampaDisegno = "Disegno";
std::string NomeStampa(const std::string& progetto, const char* cosa);
// The PDF the print dialog proposes for the printout `documento`: "<documento>.pdf" in the
// working folder's "Doc", as this system's path.
std::string FileStampaProposto(const std::string& documento);

}  // namespace dunor
