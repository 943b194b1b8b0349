#include "common/griglia.h"

#include "runtime/numbers.h"
#include "runtime/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/services.h"

namespace dunor {

bool GrigliaAccettaMeno(const std::string& nome, int colonna, int indice) {
    if (nome == "GridCoordSez") return true;
    if (nome == "GridCoordArm") return colonna == 1 || colonna == 2;
    if (nome == "GridProfilo") return colonna == 2;
    if (nome == "GridTraCon" || nome == "GridTelaio") return colonna == 1 && (indice == 4 || indice == 5);
    if (nome == "GridTraRov") return colonna == 6 && indice == 1;
    return false;
}

void FiltraTastoGriglia(platform::Grid& griglia, platform::TextBox& editor, int& key, int indice) {
    const bool abilitato = editor.Enabled();
    auto inizia = [&](const std::string& testo) {
        editor.SetText(testo);
        editor.SetSelStart(static_cast<int>(rt::len(testo)));
    };
    // A blank (F2, a double click) opens the cell's own text for editing, where the arrows move
    // the caret; any other key types over the cell, and the arrows go on to the next cells.
    griglia.set_editing_text(key >= 0 && key <= 32);
    if (key >= 0 && key <= 32) {
        inizia(griglia.Text());
    } else if (key == ',' || key == '.') {
        // The comma is the input convention; the conversion uses the user's separator.
        if (abilitato) inizia("0,");
    } else if (key == '-') {
        if (abilitato && GrigliaAccettaMeno(griglia.Name(), griglia.Col(), indice)) inizia("-");
    } else if (key >= '0' && key <= '9') {
        if (abilitato) inizia(std::string(1, static_cast<char>(key)));
    } else {
        if (abilitato) inizia("");
    }
    editor.set_geometry_twips(griglia.left_twips() + griglia.CellLeft() + 15, griglia.top_twips() + griglia.CellTop() + 30,
                              griglia.CellWidth() - 30, griglia.CellHeight() - 60);
    editor.SetVisible(true);
    if (editor.Enabled() && editor.usable()) editor.SetFocus();
}

void NavigaGriglia(platform::Grid& griglia, platform::TextBox& editor, int key_code, int /*shift*/) {
    switch (key_code) {
        case 13:
        case 40:
            griglia.SetFocus();
            platform::DoEvents();
            if (griglia.Row() < griglia.Rows() - 1) griglia.SetRow(griglia.Row() + 1);
            break;
        case 27:
            editor.SetVisible(false);
            griglia.SetFocus();
            break;
        case 38:
            griglia.SetFocus();
            platform::DoEvents();
            if (griglia.Row() > griglia.FixedRows()) griglia.SetRow(griglia.Row() - 1);
            break;
        default:
            break;
    }
}

void CorreggiSeparatore(std::string& testo) {
    const char sep = rt::decimal_separator();
    const char da = sep == ',' ? '.' : (sep == '.' ? ',' : 0);
    if (!da) return;
    const std::size_t p = testo.find(da);
    if (p != std::string::npos) testo[p] = sep;
}

std::vector<std::vector<std::string>> RigheAppunti(const std::string& testo) {
    std::vector<std::vector<std::string>> righe;
    std::string t;
    for (char ch : testo)
        if (ch != '\n') t += ch;
    std::size_t inizio = 0;
    while (inizio < t.size()) {
        std::size_t fine = t.find('\r', inizio);
        if (fine == std::string::npos) fine = t.size();
        const std::string riga = t.substr(inizio, fine - inizio);
        std::vector<std::string> celle;
        std::size_t a = 0;
        while (a <= riga.size()) {
            std::size_t b = riga.find('\t', a);
            if (b == std::string::npos) {
                if (a < riga.size()) celle.push_back(riga.substr(a));
                break;
            }
            celle.push_back(riga.substr(a, b - a));
            a = b + 1;
        }
        righe.push_back(std::move(celle));
        inizio = fine + 1;
    }
    return righe;
}

}  // namespace dunor
