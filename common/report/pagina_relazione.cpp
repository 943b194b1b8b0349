#include "common/report/pagina_relazione.h"

#include <algorithm>
#include <cmath>

#include "common/report/stato_relazione.h"
#include "common/stato_percorsi.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"

namespace dunor {

ReportLayout report_layout(double width_twips, double inner_height) {
    constexpr double c = 40.0 / 567.0;  // window units per twip
    ReportLayout d;
    d.RTBox.Top = Relazione.AltRighello * c;
    d.RTBox.Width = 760;
    d.RTBox.Left = Relazione.LarghRighello * c / 2 + (width_twips - 15 * 760) / 2 / 15;
    // A window made lower than the ruler would give a negative height, which a control refuses.
    d.RTBox.Height = std::max(0.0, inner_height - d.RTBox.Top);
    d.PicTop = {d.RTBox.Left, 0, d.RTBox.Width, Relazione.AltRighello * c};
    d.PicLef.Width = Relazione.LarghRighello * c;
    d.PicLef.Height = d.PicTop.Height + d.RTBox.Height;
    d.PicLef.Top = 0;
    d.PicLef.Left = d.RTBox.Left - d.PicLef.Width;
    return d;
}

void ImpostaStampanteRTF(platform::Printer& printer, std::int32_t left, std::int32_t right, std::int32_t top,
                         std::int32_t bottom, std::int32_t& line_width, std::int32_t& page_height) {
    printer.set_scale_mode(platform::ScaleMode::Twips);
    // The sheet, not its printable area: the margins count from the paper's edges, as StampaRTF
    // lays the lines out, so the box wraps as the page does.
    line_width = rt::clng(printer.sheet_width_twips() - right - left);
    page_height = rt::clng(printer.sheet_height_twips() - bottom - top);
}

void StampaRTF(const platform::RichTextBox& box, platform::Printer& printer, std::int32_t left, std::int32_t top,
               std::int32_t right, std::int32_t bottom) {
    box.print(printer, false, left, top, right, bottom);
}

void StampaCasellaRelazione(const platform::RichTextBox& box, platform::Printer& stampante, bool solo_selezione) {
    auto margine = [](double stampabile) { return static_cast<int>(std::max<double>(stampabile, Relazione.MargineRelazione)); };
    const int sinistro = margine(stampante.offset_x_twips());
    const int alto = margine(stampante.offset_y_twips());
    const int destro =
        margine(stampante.sheet_width_twips() - stampante.offset_x_twips() - stampante.printable_width_twips());
    const int basso =
        margine(stampante.sheet_height_twips() - stampante.offset_y_twips() - stampante.printable_height_twips());
    box.print(stampante, solo_selezione, sinistro, alto, destro, basso);
}

std::string NomeStampa(const std::string& progetto, const char* cosa) {
    return (progetto.empty() ? std::string(kSenzaNome) : progetto) + " - " + cosa;
}

std::string FileStampaProposto(const std::string& documento) {
    return (rt::map_path(Percorsi.PercorsoLavori + "\\Doc") / (documento + ".pdf")).string();
}

}  // namespace dunor
