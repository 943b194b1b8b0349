#include "common/griglia.h"

#include <algorithm>
#include <utility>

#include "common/comandi.h"

#include "runtime/numbers.h"
#include "runtime/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/services.h"

namespace dunor {

bool GrigliaAccettaMeno(const std::string& nome, int colonna, int indice) {
    if (nome == "GridCoordSez") return true;
    if (nome == "GridCoordArm") return colonna == 1 || colonna == 2;
    if (nome == "GridProfilo" || nome == "GridProfiloTer") return colonna == 2;
    // The wall's layer boundaries: a rise goes down as often as up.
    if (nome == "GridProfiloStrato") return colonna == 2;
    if (nome == "GridTraCon" || nome == "GridTelaio") return colonna == 1 && (indice == 4 || indice == 5);
    if (nome == "GridTraRov") return colonna == 6 && indice == 1;
    return false;
}

bool GrigliaAccettaCarattere(const std::string& nome, int colonna, int indice, int key) {
    // The support names: the slab's take letters (as capitals), the beams' any printable character.
    if (nome == "GridSolaioAp" && colonna == 1) return (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z');
    if ((nome == "GridTraCon" || nome == "GridTraRov") && indice == 1 && colonna == 1) return key > 32 && key != 127;
    return false;
}

namespace {

// The column's heading without its unit, for a message: " Qk1 var. [kg/m²]" is "Qk1 var.".
std::string campo_colonna(const platform::Grid& griglia) {
    if (griglia.FixedRows() < 1) return "";
    std::string t = griglia.TextMatrix(0, griglia.Col());
    const std::size_t unita = t.find('[');
    if (unita != std::string::npos) t = t.substr(0, unita);
    // A word broken over two lines ("Denomi-" "nazione") is one word again.
    for (const char* a_capo : {"-\r\n", "-\r"})
        for (std::size_t p = t.find(a_capo); p != std::string::npos; p = t.find(a_capo)) t.erase(p, std::string(a_capo).size());
    for (char& ch : t)
        if (ch == '\r' || ch == '\n') ch = ' ';
    std::string campo;
    for (char ch : t)
        if (ch != ' ' || (!campo.empty() && campo.back() != ' ')) campo += ch;
    while (!campo.empty() && campo.back() == ' ') campo.pop_back();
    return campo;
}

// The last refusal written on the status bar and the cell it was typed into. It stays while
// the keys go on in that cell: "-200" keeps 200, and the line says why the sign is not there.
struct Rifiuto {
    std::string testo;
    std::string griglia;
    const platform::Grid* di = nullptr;  // compared only, never followed
    int riga = -1, colonna = -1;
};
Rifiuto& rifiuto_mostrato() {
    static Rifiuto r;
    return r;
}

// A key refused on the grid or in its editor: a beep, and the column and the reason on the
// status bar.
void segnala_rifiuto(const platform::Grid& griglia, const std::string& perche) {
    platform::Beep();
    const std::string campo = campo_colonna(griglia);
    rifiuto_mostrato() = {campo.empty() ? perche : campo + ": " + perche, griglia.Name(), &griglia, griglia.Row(),
                          griglia.Col()};
    ScriviBarraStato(rifiuto_mostrato().testo);
}

// A key taken in another cell clears the refusal the status bar still shows.
void togli_rifiuto(const platform::Grid& griglia) {
    Rifiuto& r = rifiuto_mostrato();
    if (r.testo.empty()) return;
    if (r.di == &griglia && r.griglia == griglia.Name() && r.riga == griglia.Row() && r.colonna == griglia.Col()) return;
    if (TestoPannello(4) == TestoBarraStato(r.testo)) ScriviBarraStato("");
    r = {};
}

// The window's reason for the key its editor's KeyPress is refusing, until the grid tells it.
std::string& motivo_finestra() {
    static std::string m;
    return m;
}

// Why the open editor of a cell refused `key`: the editors take what the grid takes, and refuse
// besides a second separator, a second leading zero and a minus past the start.
std::string perche_editore(const platform::Grid& griglia, int key, int indice) {
    if (GrigliaAccettaCarattere(griglia.Name(), griglia.Col(), indice, 'A')) return "carattere non ammesso.";
    if (key == '-')
        return GrigliaAccettaMeno(griglia.Name(), griglia.Col(), indice) ? "il segno meno va solo all'inizio del valore."
                                                                         : "valore negativo non ammesso.";
    if (key == ',' || key == '.') return "il valore ha già il separatore decimale.";
    if (key >= '0' && key <= '9') return "zero iniziale non ammesso.";
    return "sono ammessi solo valori numerici.";
}

}  // namespace

void MotivoTastoRifiutato(std::string perche) { motivo_finestra() = std::move(perche); }

std::string TestoDopoTasto(std::string_view testo, int inizio, int lunghezza, int tasto) {
    const std::size_t a = std::min(testo.size(), static_cast<std::size_t>(std::max(0, inizio)));
    const std::size_t b = std::min(testo.size(), a + static_cast<std::size_t>(std::max(0, lunghezza)));
    return std::string(testo.substr(0, a)) + static_cast<char>(tasto) + std::string(testo.substr(b));
}

void TogliRifiutoGriglia() {
    Rifiuto& r = rifiuto_mostrato();
    if (r.testo.empty()) return;
    if (TestoPannello(4) == TestoBarraStato(r.testo)) ScriviBarraStato("");
    r = {};
}

void FiltraTastoGriglia(platform::Grid& griglia, platform::TextBox& editor, int& key, int indice) {
    // From its first opening on, the editor's own refusals are told as the grid's are.
    griglia.CellEditorKey = [&griglia, indice](int typed, int taken) {
        std::string motivo = std::move(motivo_finestra());
        motivo_finestra().clear();
        if (taken == 0)
            segnala_rifiuto(griglia, motivo.empty() ? perche_editore(griglia, typed, indice) : motivo);
        else
            togli_rifiuto(griglia);
    };
    const bool abilitato = editor.Enabled();
    const bool blank = key >= 0 && key <= 32;
    const bool separatore = key == ',' || key == '.';
    const bool cifra = key >= '0' && key <= '9';
    const bool meno = key == '-' && GrigliaAccettaMeno(griglia.Name(), griglia.Col(), indice);
    const bool testo = GrigliaAccettaCarattere(griglia.Name(), griglia.Col(), indice, key);
    if (!(blank || separatore || cifra || meno || testo)) {
        // A key the cell does not take changes nothing: the editor stays closed over the old value,
        // so the keys that follow start a new value instead of joining the old one.
        const bool colonna_testo = GrigliaAccettaCarattere(griglia.Name(), griglia.Col(), indice, 'A');
        const std::string perche = colonna_testo ? "carattere non ammesso."
                                   : key == '-'  ? "valore negativo non ammesso."
                                                 : "sono ammessi solo valori numerici.";
        key = 0;
        segnala_rifiuto(griglia, perche);
        return;
    }
    togli_rifiuto(griglia);
    auto inizia = [&](const std::string& t) {
        editor.SetText(t);
        editor.SetSelStart(static_cast<int>(rt::len(t)));
    };
    // A blank (F2, a double click) opens the cell's own text for editing, where the arrows move
    // the caret; any other key types over the cell, and the arrows go on to the next cells.
    griglia.set_editing_text(blank);
    if (blank) {
        inizia(griglia.Text());
    } else if (abilitato) {
        // The comma is the input convention; the conversion uses the user's separator. A text
        // column starts empty: the window puts the character typed, in its own form.
        inizia(separatore ? "0," : meno ? "-" : cifra ? std::string(1, static_cast<char>(key)) : "");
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
