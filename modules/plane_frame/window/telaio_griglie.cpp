// The six grid pages of the plane frame and their editing: the cell editor over a number cell,
// the load-code list and the favourable box over their cells, the notes, the selection read-out
// and the four buttons. Every edit writes its array at once; the texts live in celle_ beside the
// grids, laid out and filled by analysis/telaio_griglie.h.
#include "common/comandi.h"
#include "common/griglia.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_appunti.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_unita.h"
#include "common/util/numeri_input.h"
#include "modules/plane_frame/analysis/telaio_modifica.h"
#include "modules/plane_frame/window/telaio.h"
#include "runtime/numbers.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

constexpr platform::Color kAzzurroCella = platform::RGB(192, 192, 255);
constexpr const char* kTitoli[kPagineTelaio] = {"Numerazione dei pilastri", "Geometria delle travi",
                                               "Geometria dei pilastri",   "Carichi verticali",
                                               "Momenti nei nodi",         "Carichi orizzontali"};
template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

std::size_t ix(int i) { return static_cast<std::size_t>(i); }

}  // namespace

void TelPia::crea_pagine() {
    for (int p = 0; p < kPagineTelaio; ++p) {
        platform::TabPage& pagina = SSTab1.page(p + 1);
        auto& titolo = LB_Campate3.add(p, pagina);
        titolo.SetCaption(kTitoli[p]);
        titolo.SetFontBold(true);
        titolo.set_geometry_twips(150, 480, 4000, 255);
        auto& g = GridTelaio.add(p, pagina);
        g.set_geometry_twips(150, 800, 7200, 3900);
        auto& editor = txtCella.add(p, pagina);
        editor.SetVisible(false);
        editor.SetAlignment(platform::vbCenter);
        g.add_cell_editor(editor);
        if (p >= 3) {
            g.add_cell_editor(cmb_Codice);
            g.add_cell_editor(chkFavorev);
        }
        const char* didascalie[4] = {"Copia", "Incolla", "Cancella", "A&ggiorna"};
        platform::ControlArray<platform::CommandButton>* tasti[4] = {&Tasto_Copia, &Tasto_Incolla, &Tasto_Cancella,
                                                                     &Tasto_Griglia_OK};
        for (int t = 0; t < 4; ++t) {
            auto& b = tasti[t]->add(p, pagina);
            b.SetCaption(didascalie[t]);
            b.set_geometry_twips(7500, 800 + 480.0 * t, 1500, 380);
        }
        Label0.add(p, pagina).SetCaption("Selezione celle:");
        Label0[p].set_geometry_twips(7500, 2900, 1500, 255);
        Label1.add(p, pagina).set_geometry_twips(7500, 3200, 1500, 255);
        auto& nota = txtNote.add(p, pagina);
        nota.SetMultiLine(true);
        nota.SetLocked(true);
        nota.set_geometry_twips(150, 4850, 7200, 900);
    }
    cmb_Codice.SetVisible(false);
    cmb_Codice.SetStyle(platform::vbComboDropdownList);
    cmb_Codice.set_geometry_twips(0, 0, 660, 315);
    for (const char* voce : kCodiciCaricoTelaio) cmb_Codice.AddItem(voce);
    chkFavorev.SetVisible(false);
    chkFavorev.set_geometry_twips(0, 0, 200, 200);
}

void TelPia::collega_griglie() {
    txtCella.on(&platform::TextBox::Change, [this](int p) { trappa("16-TC.C ", [&] { txtCella_Change(p); }); });
    txtCella.on(&platform::TextBox::KeyPress, [this](int p, int& k) { trappa("16-TC.KP ", [&] { txtCella_KeyPress(p, k); }); });
    txtCella.on(&platform::TextBox::KeyDown, [this](int p, int& k, int s) { trappa("16-EKC ", [&] { txtCella_KeyDown(p, k, s); }); });
    txtCella.on(&platform::TextBox::GotFocus, [this](int p) { txtCella[p].SetSelStart(static_cast<int>(txtCella[p].Text().size())); });
    txtCella.on(&platform::TextBox::LostFocus, [this](int p) { txtCella[p].SetVisible(false); });
    txtCella.on(&platform::TextBox::DblClick, [this](int p) {
        txtCella[p].SetSelStart(0);
        txtCella[p].SetSelLength(static_cast<int>(txtCella[p].Text().size()));
    });
    GridTelaio.on(&platform::Grid::RowColChange, [this](int p) { trappa("16-GT.RCC ", [&] { GridTelaio_RowColChange(p); }); });
    GridTelaio.on(&platform::Grid::LeaveCell, [this](int p) { trappa("16-GT.LC ", [&] { GridTelaio_LeaveCell(p); }); });
    GridTelaio.on(&platform::Grid::Click, [this](int p) { trappa("16-GT.C ", [&] { GridTelaio_Click(p); }); });
    GridTelaio.on(&platform::Grid::KeyPress, [this](int p, int& k) { trappa("16-GT.KP ", [&] { GridTelaio_KeyPress(p, k); }); });
    GridTelaio.on(&platform::Grid::DblClick, [this](int p) { trappa("16-GT.DC ", [&] { GridTelaio_DblClick(p); }); });
    GridTelaio.on(&platform::Grid::KeyDown, [this](int p, int& k, int s) { trappa("16-GT.KD ", [&] { GridTelaio_KeyDown(p, k, s); }); });
    GridTelaio.on(&platform::Grid::SelChange, [this](int p) { GridTelaio_SelChange(p); });
    Tasto_Copia.on(&platform::CommandButton::Click, [this](int p) { trappa("16-T.Co ", [&] { Tasto_Copia_Click(p); }); });
    Tasto_Incolla.on(&platform::CommandButton::Click, [this](int p) { trappa("16-T.I ", [&] { Tasto_Incolla_Click(p); }); });
    Tasto_Cancella.on(&platform::CommandButton::Click, [this](int p) { trappa("16-T.Ca ", [&] { Tasto_Cancella_Click(p); }); });
    Tasto_Griglia_OK.on(&platform::CommandButton::Click, [this](int p) { trappa("16-T.OK ", [&] { Tasto_Griglia_OK_Click(p); }); });
    const auto suggerimento = [](const char* testo) { return [testo](int, int, int, float, float) { ScriviBarraStato(testo); }; };
    Tasto_Copia.on(&platform::CommandButton::MouseMove, suggerimento("Copia nella memoria il contenuto delle celle selezionate."));
    Tasto_Incolla.on(&platform::CommandButton::MouseMove, suggerimento("Copia nelle celle selezionate il contenuto della memoria."));
    Tasto_Cancella.on(&platform::CommandButton::MouseMove, suggerimento("Cancella il contenuto delle celle selezionate."));
    cmb_Codice.DropDown = [this] { cmb_Codice.SetWidth(4200); };
    cmb_Codice.Click = [this] { cmb_Codice.SetWidth(720); };
    cmb_Codice.KeyDown = [this](int& k, int s) { cmb_Codice_KeyDown(k, s); };
    cmb_Codice.LostFocus = [this] {
        cmb_Codice.SetWidth(660);
        cmb_Codice.SetVisible(false);
    };
    chkFavorev.LostFocus = [this] { chkFavorev.SetVisible(false); };
}

void TelPia::mostra_pagina(int p) {
    GrigliaFerma ferma;
    const LayoutPagina l = LayoutPaginaTelaio(p, dati_.NumPilastri, dati_.NumImpalcati, Unita.SistemaUniMis == "SI");
    if (l.colonne.empty()) return;
    platform::Grid& g = GridTelaio[p];
    const CellePagina& c = celle_[ix(p)];
    g.SetRows(l.righe_dati() + 1);
    g.SetCols(static_cast<int>(l.colonne.size()));
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    for (int k = 0; k < static_cast<int>(l.colonne.size()); ++k) {
        g.SetColAlignment(k, platform::flexAlignCenterCenter);
        g.SetColWidth(k, l.colonne[ix(k)].larghezza);
    }
    g.SetRowHeight(0, l.altezza_intestazione);
    for (int r = 1; r <= l.righe_dati(); ++r) g.SetRowHeight(r, 300);
    for (int r = 0; r < static_cast<int>(c.size()) && r < g.Rows(); ++r)
        for (int k = 0; k < static_cast<int>(c[ix(r)].size()) && k < g.Cols(); ++k) g.SetTextMatrix(r, k, c[ix(r)][ix(k)]);
    if (g.Row() < 1) g.SetRow(1);
    if (g.Col() < 1) g.SetCol(1);
}

void TelPia::mostra_pagine() {
    for (int p = 0; p < kPagineTelaio; ++p) mostra_pagina(p);
}

void TelPia::leggi_pagina(int p) {
    const platform::Grid& g = GridTelaio[p];
    CellePagina& c = celle_[ix(p)];
    if (c.empty()) return;  // never laid out
    for (int r = 0; r < static_cast<int>(c.size()) && r < g.Rows(); ++r)
        for (int k = 0; k < static_cast<int>(c[ix(r)].size()) && k < g.Cols(); ++k) c[ix(r)][ix(k)] = g.TextMatrix(r, k);
}

bool TelPia::colonna_codice(int p, int c) const { return c == ColonnaCodiceTelaio(p) && c > 0; }
bool TelPia::colonna_favorevole(int p, int c) const { return c == ColonnaFavorevoleTelaio(p) && c > 0; }

void TelPia::SSTab1_Click(int) {
    const int t = SSTab1.Tab();
    if (t >= 1 && t <= kPagineTelaio) GridTelaio_RowColChange(t - 1);
}

void TelPia::GridTelaio_RowColChange(int p) {
    platform::Grid& g = GridTelaio[p];
    const int r = g.Row(), c = g.Col();
    if (r < 1 || c < 1 || r >= g.Rows()) return;
    riserva_conteggi_.reset();
    riga_corrente_[p] = r;
    colonna_corrente_[p] = c;
    if (Modulo.GrigliaPronta) g.SetCellBackColor(kAzzurroCella);
    {
        GrigliaFerma ferma;  // the editor takes the cell's text without writing it back
        txtCella[p].SetText(g.TextMatrix(r, c));
    }
    // With automatic loads the permanent loads are the analysis's: their cells are read-only.
    txtCella[p].SetEnabled(!(p == 3 && c == 1 && Metodo.ModoCarichi == 1));
    const int m = ElementiPerPiano(p, dati_);
    if (p == 0) ElementoCorrente = r;
    else if (p == 5) PianoCorrente = r;
    else {
        PianoCorrente = PianoDellaRiga(r, std::max(m, 1));
        ElementoCorrente = ElementoDellaRiga(r, std::max(m, 1));
    }
    if (colonna_codice(p, c)) cmb_Codice.SetListIndex(PosizioneCodice(g.TextMatrix(r, c)));
    if (colonna_favorevole(p, c))
        chkFavorev.SetValue(g.TextMatrix(r, c).empty() ? platform::vbUnchecked : platform::vbChecked);
    txtNote[p].SetText(NotaCellaTelaio(p, r, c, dati_, g.TextMatrix(r, c)));
    Anteprima(p);
}

void TelPia::lascia_codice_favorevole(int p, int r, int c) {
    platform::Grid& g = GridTelaio[p];
    if (colonna_codice(p, c)) {
        const std::string t = TestoCodice(std::max(cmb_Codice.ListIndex(), 0));
        if (g.TextMatrix(r, c) != t) Modulo.DatiModificati = true;
        g.SetTextMatrix(r, c, t);
        celle_[ix(p)][ix(r)][ix(c)] = t;
        if (ValoreTelaio* v = ElementoCella(p, r, c, dati_)) *v = NumeroTelaio(t);
    } else if (colonna_favorevole(p, c)) {
        const std::string t = chkFavorev.Value() == platform::vbChecked ? kSegnoFavorevoleTelaio : "";
        if (g.TextMatrix(r, c) != t) Modulo.DatiModificati = true;
        g.SetTextMatrix(r, c, t);
        celle_[ix(p)][ix(r)][ix(c)] = t;
        if (std::string* f = FavorevoleCella(p, r, c, dati_)) *f = t;
    }
}

void TelPia::GridTelaio_LeaveCell(int p) {
    platform::Grid& g = GridTelaio[p];
    const int r = g.Row(), c = g.Col();
    if (r < 1 || c < 1 || r >= g.Rows()) return;
    if (Modulo.GrigliaPronta) g.SetCellBackColor(platform::vbWindowBackground);
    txtCella[p].SetVisible(false);
    cmb_Codice.SetVisible(false);
    chkFavorev.SetVisible(false);
    if (Modulo.GrigliaPronta) lascia_codice_favorevole(p, r, c);
}

void TelPia::GridTelaio_Click(int p) {
    platform::Grid& g = GridTelaio[p];
    const int c = g.Col();
    if (colonna_codice(p, c)) {
        cmb_Codice.set_geometry_twips(g.Left() + g.CellLeft(), g.Top() + g.CellTop(), g.CellWidth() - 15, 315);
        cmb_Codice.SetVisible(true);
        if (cmb_Codice.usable()) cmb_Codice.SetFocus();
    } else if (colonna_favorevole(p, c)) {
        chkFavorev.set_geometry_twips(g.Left() + g.CellLeft() + g.CellWidth() / 2 - 100,
                                      g.Top() + g.CellTop() + g.CellHeight() / 2 - 100, 200, 200);
        chkFavorev.SetVisible(true);
        if (chkFavorev.usable()) chkFavorev.SetFocus();
    }
}

void TelPia::GridTelaio_KeyPress(int p, int& k) {
    platform::Grid& g = GridTelaio[p];
    g.SetCellBackColor(platform::vbWindowBackground);
    if (colonna_codice(p, g.Col()) || colonna_favorevole(p, g.Col())) return;
    FiltraTastoGriglia(g, txtCella[p], k, p);
}

void TelPia::GridTelaio_DblClick(int p) {
    platform::Grid& g = GridTelaio[p];
    if (colonna_favorevole(p, g.Col())) return;
    g.SetCellBackColor(platform::vbWindowBackground);
    int blank = ' ';
    FiltraTastoGriglia(g, txtCella[p], blank, p);
}

void TelPia::GridTelaio_KeyDown(int p, int& k, int) {
    if (k != 46) return;
    platform::Grid& g = GridTelaio[p];
    if (colonna_codice(p, g.Col()) || colonna_favorevole(p, g.Col())) return;
    g.SetTextMatrix(g.Row(), g.Col(), "");
    txtCella[p].SetText("");
    txtCella_Change(p);
}

void TelPia::GridTelaio_SelChange(int p) {
    const platform::Grid& g = GridTelaio[p];
    Label1[p].SetCaption(LetturaSelezione(g.Row(), g.Col(), g.RowSel(), g.ColSel()));
}

void TelPia::txtCella_Change(int p) {
    if (!Modulo.GrigliaPronta) return;
    platform::Grid& g = GridTelaio[p];
    const int r = g.Row(), c = g.Col();
    if (r < 1 || c < 1 || r >= g.Rows() || colonna_codice(p, c) || colonna_favorevole(p, c)) return;
    if (p == 3 && c == 1 && Metodo.ModoCarichi == 1) {
        txtCella[p].SetEnabled(false);
        return;
    }
    const std::string t = txtCella[p].Text();
    if (t == g.TextMatrix(r, c)) return;
    Modulo.DatiModificati = true;
    g.SetTextMatrix(r, c, t);
    celle_[ix(p)][ix(r)][ix(c)] = t;
    if (ValoreTelaio* v = ElementoNumeroCella(p, r, c, dati_)) *v = NumeroTelaio(t);
    if (p == 3) FormaCaricoTotale(dati_);
    if ((p == 1 || p == 2) && c == 1) {
        // Every storey's row of a bay shows the bay's span, every row of a storey its height: the
        // others would otherwise keep the old figure, which the next reading of the page takes.
        leggi_pagina(p);
        RiempiGriglia(p, dati_, celle_[ix(p)]);
        mostra_pagina(p);
    }
    // A beam's new section is its new self weight.
    if (p == 1 && Metodo.ModoCarichi == 1) carichi_automatici(Materiali.PesoSpecCls);
    Anteprima(p);
}

void TelPia::txtCella_KeyPress(int p, int& k) {
    platform::TextBox& e = txtCella[p];
    const int c = GridTelaio[p].Col();
    if (k == '-') {
        const bool ammesso = GrigliaAccettaMeno("GridTelaio", c, p) && e.SelStart() == 0 &&
                             (e.Text().find('-') == std::string::npos || e.SelText().find('-') != std::string::npos);
        if (!ammesso) k = 0;
        return;
    }
    k = FiltraTastoCellaNumero(k, e.Text(), e.SelText(), e.SelStart());
}

void TelPia::txtCella_KeyDown(int p, int& k, int shift) { NavigaGriglia(GridTelaio[p], txtCella[p], k, shift); }

namespace {

SelezioneCelle selezione(const platform::Grid& g) { return {g.Row(), g.Col(), g.RowSel(), g.ColSel()}; }

}  // namespace

void TelPia::Tasto_Copia_Click(int p) {
    leggi_pagina(p);
    Appunti.TestoAppunti = CopiaCelle(celle_[ix(p)], selezione(GridTelaio[p]));
}

void TelPia::Tasto_Incolla_Click(int p) {
    leggi_pagina(p);
    IncollaCelle(p, celle_[ix(p)], selezione(GridTelaio[p]), Appunti.TestoAppunti, dati_);
    mostra_pagina(p);
}

void TelPia::Tasto_Cancella_Click(int p) {
    leggi_pagina(p);
    CancellaCelle(celle_[ix(p)], selezione(GridTelaio[p]));
    mostra_pagina(p);
}

void TelPia::Tasto_Griglia_OK_Click(int p) {
    leggi_pagina(p);
    AcquisisciGriglia(p, celle_[ix(p)], dati_);
    Anteprima(p);
}

void TelPia::cmb_Codice_KeyDown(int&, int) {
    const int v = std::max(cmb_Codice.ListIndex(), 0);
    txtNote[3].SetText("Codice carico distribuito n. " + std::to_string(v + 1) + ": " + DescrizioneCodiceTelaio(v));
}

}  // namespace dunor
