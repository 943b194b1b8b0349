// The editing commands of the results window over its report box.
#include "modules/sections/report/risultati_formato.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "runtime/paths.h"

namespace dunor::relazione_sezione {

namespace {

struct Riduzione {
    double da, a;
    int d, k;
};
// Sizes from `da` to `a` (both included, every size between them): raised d twips, k points
// smaller.
constexpr Riduzione kRiduzioni[] = {
    {5, 5.5, 24, 2},   {6, 6.5, 36, 2},   {7, 8.5, 48, 3},   {9, 10.5, 60, 3},  {11, 11.5, 60, 4},
    {12, 12.5, 72, 4}, {13, 14.5, 84, 4}, {15, 16.5, 84, 5}, {17, 17.5, 84, 6}, {18, 19.5, 102, 6},
    {20, 20.5, 114, 6}, {21, 22.5, 114, 7}, {23, 23.5, 114, 8}, {24, 24.5, 132, 8}, {25, 25.5, 144, 8},
    {26, 27.5, 144, 9}, {28, 28.5, 162, 9}, {29, 29.5, 162, 10}, {30, 30.5, 174, 10}};

}  // namespace

void RiduciFont(platform::RichTextBox& box) {
    const long start = box.SelStart(), length = box.SelLength();
    // The size of the character before the selection (the selection's own at the start).
    double S = 0;
    if (start > 0) {
        box.SetSelStart(start - 1);
        box.SetSelLength(1);
        S = box.SelFontSize().value_or(0);
        box.SetSelStart(start);
        box.SetSelLength(length);
    }
    if (S <= 0) S = box.SelFontSize().value_or(box.document().caret_format().size_twips / 20.0);
    if (box.SelCharOffset().value_or(0) != 0) {
        box.SetSelCharOffset(0);
        box.SetSelFontSize(S);
        return;
    }
    for (const Riduzione& r : kRiduzioni) {
        if (S >= r.da && S <= r.a) {
            box.SetSelFontSize(S - r.k);
            box.SetSelCharOffset(r.d);
            return;
        }
    }
    box.SetSelFontSize(S - std::round(S / 3));
    box.SetSelCharOffset(static_cast<int>(std::lround(6 * S)));
}

void Apice(platform::RichTextBox& box) { RiduciFont(box); }

void Pedice(platform::RichTextBox& box) {
    RiduciFont(box);
    const int o = box.SelCharOffset().value_or(0);
    box.SetSelCharOffset(-o / 2);
}

std::optional<bool> InvertiGrassetto(platform::RichTextBox& box) {
    const std::optional<bool> b = box.SelBold();
    if (!b) return std::nullopt;
    box.SetSelBold(!*b);
    return !*b;
}

std::string ApriFileRelazione(platform::RichTextBox& box, const std::string& file) {
    const std::string nome = rt::map_path(file).string();
    std::string errore;
    if (!box.LoadFile(nome, &errore)) return "Impossibile aprire il file " + file;
    return "";
}

std::string SalvaFileRelazione(const platform::RichTextBox& box, const std::string& file) {
    const std::filesystem::path p = rt::map_path(file);
    std::filesystem::path tmp = p;
    tmp += ".tmp";
    std::string errore;
    if (!box.SaveFile(tmp.string(), &errore)) return "Impossibile salvare il file " + file;
    std::error_code ec;
    std::filesystem::rename(tmp, p, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        return "Impossibile salvare il file " + file;
    }
    return "";
}

}  // namespace dunor::relazione_sezione
