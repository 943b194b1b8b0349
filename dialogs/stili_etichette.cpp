#include "dialogs/stili_etichette.h"


#include "platform/ui/common_dialog.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

constexpr std::size_t kLunghezzaNomeFont = 30;

// The six members of a family, by pointer (const or not as the record is).
template <class S>
auto membri(S& s, Famiglia f) {
    struct Rif {
        decltype(&s.FeDlg_FontNamePos) nome;
        decltype(&s.FeDlg_FontSizePos) dim;
        decltype(&s.FeDlg_BoldPos) g, c, u;
        decltype(&s.FeDlg_ColorPos) col;
    };
    switch (f) {
        case Famiglia::Fi:
            return Rif{&s.FeDlg_FontNameFi, &s.FeDlg_FontSizeFi, &s.FeDlg_BoldFi, &s.FeDlg_ItalicFi,
                       &s.FeDlg_UnderlineFi, &s.FeDlg_ColorFi};
        case Famiglia::Quo:
            return Rif{&s.FeDlg_FontNameQuo, &s.FeDlg_FontSizeQuo, &s.FeDlg_BoldQuo, &s.FeDlg_ItalicQuo,
                       &s.FeDlg_UnderlineQuo, &s.FeDlg_ColorQuo};
        case Famiglia::Staf:
            return Rif{&s.FeDlg_FontNameStaf, &s.FeDlg_FontSizeStaf, &s.FeDlg_BoldStaf, &s.FeDlg_ItalicStaf,
                       &s.FeDlg_UnderlineStaf, &s.FeDlg_ColorStaf};
        case Famiglia::Pos:
            break;
    }
    return Rif{&s.FeDlg_FontNamePos, &s.FeDlg_FontSizePos, &s.FeDlg_BoldPos, &s.FeDlg_ItalicPos,
               &s.FeDlg_UnderlinePos, &s.FeDlg_ColorPos};
}

}  // namespace

StileEtichetta LeggiStile(const StatoDialogoFerri& s, Famiglia f) {
    const auto m = membri(s, f);
    return {*m.nome, *m.dim, *m.g, *m.c, *m.u, *m.col};
}

void ScriviStile(StatoDialogoFerri& s, Famiglia f, const StileEtichetta& v) {
    const auto m = membri(s, f);
    *m.nome = v.nome.substr(0, kLunghezzaNomeFont);
    *m.dim = v.dimensione;
    *m.g = v.grassetto;
    *m.c = v.corsivo;
    *m.u = v.sottolineato;
    *m.col = v.colore;
}

std::string TestoFont(const StileEtichetta& v) { return rt::number_text(v.dimensione) + ", " + v.nome; }

platform::Color ColoreControllo(double colore) {
    if (!(colore >= 0 && colore <= 0xFFFFFF)) return 0;
    return static_cast<platform::Color>(colore);
}

bool ScegliFont(platform::CommonDialog& cd, const StileEtichetta& preset, StileEtichetta& stile) {
    cd.SetCancelError(true);
    cd.SetFlags(platform::cdlCFBoth);
    std::string nome = preset.nome;
    while (!nome.empty() && nome.back() == ' ') nome.pop_back();
    cd.SetFontName(nome);
    cd.SetFontSize(preset.dimensione);
    cd.SetFontBold(preset.grassetto);
    cd.SetFontItalic(preset.corsivo);
    cd.SetFontUnderline(preset.sottolineato);
    try {
        cd.ShowFont();
    } catch (const platform::DialogCancelled&) {
        return false;
    }
    stile.nome = cd.FontName().substr(0, kLunghezzaNomeFont);
    stile.dimensione = cd.FontSize();
    stile.grassetto = cd.FontBold();
    stile.corsivo = cd.FontItalic();
    stile.sottolineato = cd.FontUnderline();
    return true;
}

std::optional<platform::Color> ScegliColore(platform::CommonDialog& cd, std::optional<platform::Color> preset) {
    cd.SetCancelError(true);
    cd.SetFlags(platform::cdlCCRGBInit);
    if (preset) cd.SetColorValue(*preset);
    try {
        cd.ShowColor();
    } catch (const platform::DialogCancelled&) {
        return std::nullopt;
    }
    return cd.ColorValue();
}

std::optional<double> NumeroDigitato(std::string_view testo) {
    if (auto v = rt::try_number(testo, ',')) return v;
    return rt::try_number(testo, rt::decimal_separator());
}

int FiltroCifre(const std::string& testo, int carattere) {
    if (carattere == 8) return carattere;
    if (carattere >= '0' && carattere <= '9') return (carattere == '0' && testo == "0") ? 0 : carattere;
    if (carattere == ',' || carattere == '.') return testo.find(',') == std::string::npos ? ',' : 0;
    return 0;
}

}  // namespace dunor
