// The span and support grids: layout, fill, reading back, the current cell and its help, the
// floating cell editor, the Delete key, the selection read-out, and the buttons "Applica",
// "Copia", "Incolla", "Cancella" and "Annulla".
#include <algorithm>

#include "common/griglia.h"
#include "common/stato_appunti.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "modules/floor_slab/analysis/solaio_input.h"
#include "modules/floor_slab/window/solaio.h"
#include "platform/ui/services.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

constexpr platform::Color kColoreCellaCorrente = platform::RGB(0xC0, 0xC0, 0xFF);
constexpr platform::Color kGrigio = platform::RGB(0xE0, 0xE0, 0xE0);


int codice_anteprima(int k) { return k == kGrigliaCampate ? 99 : 88; }

}  // namespace

bool Solaio::colonna_bloccata(int k, int c) const {
    return k == kGrigliaCampate && (c == 2 || c == 3) && Metodo.ModoCarichi == 1;
}

void Solaio::SettaggioGriglia() {
    GrigliaFerma ferma;
    const int n = dati_.NumCampate;
    const auto& u = UMGrigliaSolaio;
    {
        auto& g = GridSolaio;
        if (g.Row() > n) g.SetRow(1);
        g.SetRows(n + 1);
        g.SetCols(5);
        g.SetFixedRows(1);
        g.SetFixedCols(1);
        for (int c = 0; c < 5; ++c) {
            g.SetColWidth(c, 1250);
            g.SetColAlignment(c, platform::flexAlignCenterCenter);
        }
        g.SetColWidth(0, 1550);
        const std::string intestazioni[5] = {"Campata numero", "       Luce       " + u[1], " G1 fisso " + u[2],
                                             " G2 fisso " + u[3], " Qk1 var. " + u[4]};
        for (int c = 0; c < 5; ++c) g.SetTextMatrix(0, c, intestazioni[c]);
        g.SetRowHeight(0, 580);
        for (int r = 1; r <= n; ++r) {
            g.SetRowHeight(r, 330);
            g.SetTextMatrix(r, 0, std::to_string(r));
        }
    }
    {
        auto& g = GridSolaioAp;
        if (g.Row() > n + 1) g.SetRow(1);
        g.SetRows(n + 2);
        g.SetCols(4);
        g.SetFixedRows(1);
        g.SetFixedCols(1);
        for (int c = 0; c < 4; ++c) {
            g.SetColWidth(c, 1640);
            g.SetColAlignment(c, platform::flexAlignCenterCenter);
        }
        g.SetColWidth(0, 1520);
        g.SetColWidth(1, 1780);
        const std::string intestazioni[4] = {"Appoggio numero", " Denominazione ", " Base " + u[1], " Altezza " + u[1]};
        for (int c = 0; c < 4; ++c) g.SetTextMatrix(0, c, intestazioni[c]);
        g.SetRowHeight(0, 580);
        for (int r = 1; r <= n + 1; ++r) {
            g.SetRowHeight(r, 330);
            g.SetTextMatrix(r, 0, std::to_string(r));
        }
    }
}

void Solaio::AggiornaGriglia() {
    GrigliaFerma ferma;
    const DatiSolaio& d = dati_;
    for (int i = 1; i <= d.NumCampate && i < GridSolaio.Rows(); ++i) {
        GridSolaio.SetTextMatrix(i, 1, TestoCellaSolaio(d.LuceCampata[i]));
        GridSolaio.SetTextMatrix(i, 2, TestoCellaSolaio(d.CaricoG1[i]));
        GridSolaio.SetTextMatrix(i, 3, TestoCellaSolaio(d.CaricoG2[i]));
        GridSolaio.SetTextMatrix(i, 4, TestoCellaSolaio(d.CaricoQ[i]));
    }
    for (int j = 1; j <= d.NumCampate + 1 && j < GridSolaioAp.Rows(); ++j) {
        GridSolaioAp.SetTextMatrix(j, 1, d.NomeAppoggio[j]);
        GridSolaioAp.SetTextMatrix(j, 2, TestoCellaSolaio(d.BaseAppoggio[j]));
        GridSolaioAp.SetTextMatrix(j, 3, TestoCellaSolaio(d.AltezzaAppoggio[j]));
    }
    // The cell editors follow the cells they stand over.
    TxtCella.SetText(GridSolaio.Text());
    TxtCellaAp.SetText(GridSolaioAp.Text());
}

void Solaio::AcquisisciGriglia() {
    DatiSolaio& d = dati_;
    for (int i = 1; i <= d.NumCampate && i < GridSolaio.Rows(); ++i) {
        d.LuceCampata[i] = ValoreCellaSolaio(GridSolaio.TextMatrix(i, 1));
        d.CaricoG1[i] = ValoreCellaSolaio(GridSolaio.TextMatrix(i, 2));
        d.CaricoG2[i] = ValoreCellaSolaio(GridSolaio.TextMatrix(i, 3));
        d.CaricoQ[i] = ValoreCellaSolaio(GridSolaio.TextMatrix(i, 4));
    }
    for (int j = 1; j <= d.NumCampate + 1 && j < GridSolaioAp.Rows(); ++j) {
        d.NomeAppoggio[j] = GridSolaioAp.TextMatrix(j, 1);
        d.BaseAppoggio[j] = ValoreCellaSolaio(GridSolaioAp.TextMatrix(j, 2));
        d.AltezzaAppoggio[j] = ValoreCellaSolaio(GridSolaioAp.TextMatrix(j, 3));
    }
}

void Solaio::Applica(int k) {
    AcquisisciGriglia();
    Istantanea(k);
    Anteprima(-1);
}

void Solaio::Istantanea(int k) {
    const auto& g = Griglia(k);
    auto& v = valori_vecchi_[k];
    v.assign(g.Rows(), {});
    for (int r = 1; r < g.Rows(); ++r)
        for (int c = 1; c < g.Cols(); ++c) v[r].push_back(g.TextMatrix(r, c));
}

void Solaio::Annulla(int k) {
    auto& g = Griglia(k);
    const auto& v = valori_vecchi_[k];
    bool cambiato = false;
    for (int r = 1; r < g.Rows() && r < static_cast<int>(v.size()); ++r)
        for (std::size_t c = 0; c < v[r].size(); ++c) {
            const int colonna = static_cast<int>(c) + 1;
            if (colonna < g.Cols() && g.TextMatrix(r, colonna) != v[r][c]) {
                scrivi_cella(k, r, colonna, v[r][c]);
                cambiato = true;
            }
        }
    if (cambiato) Modulo.DatiModificati = true;
    {
        GrigliaFerma ferma;
        Editor(k).SetText(g.Text());
    }
    Anteprima(codice_anteprima(k));
}

void Solaio::scrivi_cella(int k, int r, int c, const std::string& testo) {
    auto& g = Griglia(k);
    DatiSolaio& d = dati_;
    if (r < 1 || r >= g.Rows() || c < 1 || c >= g.Cols()) return;
    {
        GrigliaFerma ferma;
        g.SetTextMatrix(r, c, testo);
    }
    const double v = ValoreCellaSolaio(testo);
    if (k == kGrigliaCampate) {
        if (r > d.NumCampate) return;
        double* colonne[5] = {nullptr, &d.LuceCampata[r], &d.CaricoG1[r], &d.CaricoG2[r], &d.CaricoQ[r]};
        *colonne[c] = v;
        return;
    }
    if (r > d.NumCampate + 1) return;
    if (c == 1) d.NomeAppoggio[r] = testo;
    if (c == 2) d.BaseAppoggio[r] = v;
    if (c == 3) d.AltezzaAppoggio[r] = v;
}

void Solaio::Grid_RowColChange(int k) {
    auto& g = Griglia(k);
    auto& e = Editor(k);
    if (Modulo.GrigliaPronta) g.SetCellBackColor(kColoreCellaCorrente);
    e.SetText(g.Text());
    e.SetEnabled(true);
    e.SetBackColor(platform::vbWindowBackground);
    const std::string r = std::to_string(g.Row());
    const std::string acapo = "\r\n";
    const std::string manuale = "Per inserire un carico fisso aggiuntivo attivare la modalità carichi manuale.";
    const int c = g.Col();
    std::string nota;
    if (k == kGrigliaCampate) {
        if (c == 1) nota = "Luce della campata " + r + ".";
        if (c == 2) nota = "Peso proprio (carico strutturale) della campata " + r + "." + acapo + manuale;
        if (c == 3) nota = "Carico non strutturale (massetto, tompagno, ecc.) della campata " + r + "." + acapo + manuale;
        if (c == 4) nota = "Carico accidentale della campata " + r + "." + acapo + "Il carico è rivolto verso il basso: non sono ammessi valori negativi.";
    } else {
        if (c == 1) nota = "Denominazione dell'appoggio n. " + r + ".";
        if (c == 2) nota = "Base dell'appoggio n. " + r + ".";
        if (c == 3) nota = "Altezza dell'appoggio n. " + r + ".";
    }
    if (!nota.empty()) Note(k).SetText(nota);
    if (colonna_bloccata(k, c)) {
        e.SetEnabled(false);
        e.SetBackColor(kGrigio);
    }
    Anteprima(codice_anteprima(k));
}

void Solaio::Grid_LeaveCell(int k) {
    if (!Modulo.GrigliaPronta) return;
    Griglia(k).SetCellBackColor(platform::vbWindowBackground);
    Editor(k).SetVisible(false);
}

void Solaio::Grid_KeyPress(int k, int& t) {
    auto& g = Griglia(k);
    auto& e = Editor(k);
    g.SetCellBackColor(platform::vbWindowBackground);
    int tasto = t;
    t = 0;
    const bool nome = k == kGrigliaAppoggi && g.Col() == 1;
    const int lettera = nome ? FiltraTastoCellaSolaio(tasto, "", "", 0, true) : 0;
    FiltraTastoGriglia(g, e, tasto, 0);
    // A name begins with the letter typed, as a capital.
    if (lettera >= 'A' && lettera <= 'Z' && e.Enabled()) {
        e.SetText(std::string(1, static_cast<char>(lettera)));
        e.SetSelStart(1);
    }
}

void Solaio::Grid_DblClick(int k) {
    auto& g = Griglia(k);
    g.SetCellBackColor(platform::vbWindowBackground);
    int tasto = 32;
    FiltraTastoGriglia(g, Editor(k), tasto, 0);
}

void Solaio::Grid_KeyDown(int k, int& t, int) {
    if (t != 46) return;
    auto& g = Griglia(k);
    // A load the window computes is not the user's to delete.
    if (colonna_bloccata(k, g.Col())) return;
    const bool pieno = !g.Text().empty();
    {
        GrigliaFerma ferma;
        g.SetTextMatrix(g.Row(), g.Col(), "");
    }
    Editor(k).SetText("");
    scrivi_cella(k, g.Row(), g.Col(), "");
    // The project no longer holds what was saved.
    if (pieno) Modulo.DatiModificati = true;
    Anteprima(codice_anteprima(k));
}

void Solaio::Grid_SelChange(int k) {
    auto& g = Griglia(k);
    const auto lettera = [](int c) { return std::string(1, static_cast<char>(64 + c)); };
    Selezione(k).SetCaption(" " + lettera(g.Col()) + std::to_string(g.Row()) + ":" + lettera(g.ColSel()) +
                            std::to_string(g.RowSel()));
}

void Solaio::TxtCella_Change(int k) {
    auto& e = Editor(k);
    auto& g = Griglia(k);
    if (!Modulo.GrigliaPronta) {
        Anteprima(codice_anteprima(k));
        return;
    }
    e.SetEnabled(true);
    e.SetBackColor(platform::vbWindowBackground);
    if (e.Text() != g.Text()) Modulo.DatiModificati = true;
    if (e.Text() == "-") {
        e.SetText("");
        return;
    }
    scrivi_cella(k, g.Row(), g.Col(), e.Text());
    if (colonna_bloccata(k, g.Col())) {
        e.SetEnabled(false);
        e.SetBackColor(kGrigio);
    }
    Anteprima(codice_anteprima(k));
}

void Solaio::TxtCella_KeyPress(int k, int& t) {
    auto& e = Editor(k);
    const bool nome = k == kGrigliaAppoggi && Griglia(k).Col() == 1;
    t = FiltraTastoCellaSolaio(t, e.Text(), e.SelText(), e.SelStart(), nome);
}

void Solaio::EditKeyCode(platform::Grid& griglia, platform::TextBox& editor, int& KeyCode, int Shift) {
    if (KeyCode == 13 || KeyCode == 38 || KeyCode == 40 || KeyCode == 27) {
        const int tasto = KeyCode;
        KeyCode = 0;
        NavigaGriglia(griglia, editor, tasto, Shift);
    }
}

void Solaio::Copia(int k) {
    auto& g = Griglia(k);
    // The selection is walked from its upper-left corner, whichever corner is the current cell.
    const int r1 = std::min(g.Row(), g.RowSel()), r2 = std::max(g.Row(), g.RowSel());
    const int c1 = std::min(g.Col(), g.ColSel()), c2 = std::max(g.Col(), g.ColSel());
    std::string testo;
    for (int r = r1; r <= r2; ++r) {
        for (int c = c1; c <= c2; ++c) testo += g.TextMatrix(r, c) + "\t";
        testo += "\r";
    }
    Appunti.TestoAppunti = testo;
}

void Solaio::Incolla(int k) {
    auto& g = Griglia(k);
    const int r1 = std::min(g.Row(), g.RowSel()), r2 = std::max(g.Row(), g.RowSel());
    const int c1 = std::min(g.Col(), g.ColSel()), c2 = std::max(g.Col(), g.ColSel());
    const auto righe = RigheAppunti(Appunti.TestoAppunti);
    bool cambiato = false, rifiutato = false;
    for (std::size_t a = 0; a < righe.size(); ++a) {
        const int r = r1 + static_cast<int>(a);
        if (r > r2 || r >= g.Rows()) break;
        for (std::size_t b = 0; b < righe[a].size(); ++b) {
            const int c = c1 + static_cast<int>(b);
            if (c > c2 || c >= g.Cols()) break;
            if (colonna_bloccata(k, c)) continue;
            const bool nome = k == kGrigliaAppoggi && c == 1;
            // A pasted cell follows the rules of a typed one: a number cell takes no other text.
            const std::string& t = righe[a][b];
            if (!TestoCellaAmmesso(t, nome)) {
                rifiutato = true;
                continue;
            }
            const std::string testo = nome ? t : rt::correct_separator(rt::trim(t));
            if (testo != g.TextMatrix(r, c)) cambiato = true;
            scrivi_cella(k, r, c, testo);
        }
    }
    if (cambiato) Modulo.DatiModificati = true;
    {
        GrigliaFerma ferma;
        Editor(k).SetText(g.Text());
    }
    if (rifiutato)
        platform::MsgBox("Alcune celle non sono state incollate: accettano solo numeri non negativi.",
                         platform::vbExclamation, Caption());
    Anteprima(codice_anteprima(k));
}

void Solaio::Cancella(int k) {
    auto& g = Griglia(k);
    const int r1 = std::min(g.Row(), g.RowSel()), r2 = std::max(g.Row(), g.RowSel());
    const int c1 = std::min(g.Col(), g.ColSel()), c2 = std::max(g.Col(), g.ColSel());
    bool cambiato = false;
    // The data follow the emptied cells at once: what the grid shows is what a save writes.
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) {
            if (colonna_bloccata(k, c)) continue;
            if (!g.TextMatrix(r, c).empty()) cambiato = true;
            scrivi_cella(k, r, c, "");
        }
    if (cambiato) Modulo.DatiModificati = true;
    {
        GrigliaFerma ferma;
        Editor(k).SetText(g.Text());
    }
    Anteprima(codice_anteprima(k));
}

void Solaio::SSTab1_Click(int) {
    const int t = SSTab1.Tab();
    if (t == 2 || t == 3) {
        const int k = t - 2;
        Istantanea(k);
        Grid_RowColChange(k);
    }
}

}  // namespace dunor
