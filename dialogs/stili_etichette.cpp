#include "dialogs/stili_etichette.h"

#include <cmath>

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

RigheStili::RigheStili(platform::Container& pagina)
    : lblFont_0{pagina, "lblFont", 0},
      Lbl_FontPos{pagina, "Lbl_FontPos"},
      cmd_FontPos{pagina, "cmd_FontPos"},
      lblColore_0{pagina, "lblColore", 0},
      cmd_ColorPos{pagina, "cmd_ColorPos"},
      lblFont_1{pagina, "lblFont", 1},
      Lbl_FontFi{pagina, "Lbl_FontFi"},
      cmd_FontFi{pagina, "cmd_FontFi"},
      lblColore_1{pagina, "lblColore", 1},
      cmd_ColorFi{pagina, "cmd_ColorFi"},
      lblFont_2{pagina, "lblFont", 2},
      Lbl_FontQuo{pagina, "Lbl_FontQuo"},
      cmd_FontQuote{pagina, "cmd_FontQuote"},
      lblColore_2{pagina, "lblColore", 2},
      cmd_ColorQu{pagina, "cmd_ColorQu"} {}

void RigheStili::Disponi(const Disposizione& d) {
    platform::Label* font[] = {&lblFont_0, &lblFont_1, &lblFont_2};
    platform::Label* flab[] = {&Lbl_FontPos, &Lbl_FontFi, &Lbl_FontQuo};
    platform::CommandButton* fbtn[] = {&cmd_FontPos, &cmd_FontFi, &cmd_FontQuote};
    platform::Label* clab[] = {&lblColore_0, &lblColore_1, &lblColore_2};
    platform::CommandButton* cbtn[] = {&cmd_ColorPos, &cmd_ColorFi, &cmd_ColorQu};
    const char* riga[] = {"Pos.", d.nome_fi, "Quote"};
    for (int i = 0; i < 3; ++i) {
        const double y = d.y + i * 480;
        font[i]->SetCaption(std::string(riga[i]) + " - Font:");
        font[i]->Move(360, y + 40, 1500, 255);
        flab[i]->SetCaption("8, Arial");
        flab[i]->Move(1920, y + 40, d.larghezza_font, 255);
        fbtn[i]->SetCaption("...");
        fbtn[i]->Move(d.x_scegli_font, y, 420, 315);
        clab[i]->SetCaption("Colore:");
        clab[i]->Move(d.x_colore, y + 40, 780, 255);
        cbtn[i]->SetCaption("...");
        cbtn[i]->Move(d.x_scegli_colore, y, 420, 315);
    }
}

void RigheStili::Collega(std::function<void(Famiglia)> font, std::function<void(Famiglia)> colore) {
    cmd_FontPos.Click = [font] { font(Famiglia::Pos); };
    cmd_FontFi.Click = [font] { font(Famiglia::Fi); };
    cmd_FontQuote.Click = [font] { font(Famiglia::Quo); };
    cmd_ColorPos.Click = [colore] { colore(Famiglia::Pos); };
    cmd_ColorFi.Click = [colore] { colore(Famiglia::Fi); };
    cmd_ColorQu.Click = [colore] { colore(Famiglia::Quo); };
}

void RigheStili::Mostra(const StileEtichetta& pos, const StileEtichetta& fi, const StileEtichetta& quo) {
    Lbl_FontPos.SetCaption(TestoFont(pos));
    Lbl_FontFi.SetCaption(TestoFont(fi));
    Lbl_FontQuo.SetCaption(TestoFont(quo));
    cmd_ColorPos.SetBackColor(ColoreControllo(pos.colore));
    cmd_ColorFi.SetBackColor(ColoreControllo(fi.colore));
    cmd_ColorQu.SetBackColor(ColoreControllo(quo.colore));
}

void RiempiDiametri(platform::ComboBox& lista) {
    lista.Clear();
    lista.AddItem("5");
    for (int d = 6; d <= 30; d += 2) lista.AddItem(std::to_string(d));
}

std::optional<int> VoceDiametro(double d) {
    if (d == 5) return 0;
    if (d >= 6 && d <= 30 && std::fmod(d, 2) == 0) return static_cast<int>((d - 6) / 2 + 1);
    return std::nullopt;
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
