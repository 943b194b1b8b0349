// The span grid and the column grid: layout, fill, reading back, the floating cell editor, the
// load-category list, the page buttons (copy, paste, apply, clear, undo), the tab switch and
// the note of the current cell.
#include <algorithm>

#include "common/griglia.h"
#include "common/stato_appunti.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/util/numeri_input.h"
#include "modules/inverted_beam/analysis/trave_rov_input.h"
#include "modules/inverted_beam/window/trave_rov.h"
#include "platform/ui/services.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

constexpr platform::Color kColoreCellaCorrente = platform::RGB(192, 192, 255);

// The columns whose negative values the editor turns into 0: lengths, widths, section sizes.
bool solo_positivi(int p, int c) { return p == 0 ? (c == 1 || (c >= 3 && c <= 6)) : c == 2; }

bool negativo(const std::string& testo) { return ValoreCellaRov(testo) < 0; }


std::string lettera(int c) { return std::string(1, static_cast<char>('A' + c - 1)); }

}  // namespace

bool TraveRov::colonna_codice(int p, int c) const { return p == 1 && c == 7 && GridTraRov[1].Cols() > 7; }

void TraveRov::SettaggioGriglia(int p) {
    if (p != 0 && p != 1) return;
    GrigliaFerma ferma;
    auto& g = GridTraRov[p];
    const int n = dati_.NumCampate;
    const bool sl = Metodo.MetodoCalcolo == 1;
    const auto u = [this, p](int c) { return UnitaColonna[p][c]; };
    std::vector<std::string> intestazioni;
    std::vector<double> larghezze;
    int righe = 0;
    if (p == 0) {
        righe = n + 3;
        intestazioni = {"Campata n.",           "Luce\r\n" + u(1),          "Peso Proprio\r\n" + u(2),
                        "Base Anima\r\n" + u(3), "Base Maggiore\r\n" + u(4), "Altezza Ala\r\n" + u(5),
                        "Altezza Totale\r\n" + u(6)};
        larghezze.assign(7, n < 9 ? 990 : 960);
        larghezze[0] = 1030;
    } else {
        righe = n + 2;
        intestazioni = {"Appoggio n.",           "Denomi-\r\nnazione",          "Largh. Pilastro\r\n" + u(2),
                        "Forza perm. G1\r\n" + u(3), "Forza perm. G2\r\n" + u(4), "Forza var. Qk1\r\n" + u(5),
                        "Momento var. Qk1\r\n" + u(6)};
        larghezze.assign(7, sl ? (n < 9 ? 900 : 840) : (n < 9 ? 970 : 1025));
        larghezze[1] = 1080;
        if (sl) {
            intestazioni.push_back("Codice\r\nCarico Qk1");
            larghezze.push_back(690);
            larghezze[1] = 900;
        }
    }
    const int colonne = static_cast<int>(intestazioni.size());
    if (g.Row() >= righe) g.SetRow(1);
    if (g.Col() >= colonne) g.SetCol(1);
    g.SetRows(righe);
    g.SetCols(colonne);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    for (int c = 0; c < colonne; ++c) {
        g.SetColWidth(c, larghezze[c]);
        g.SetColAlignment(c, platform::flexAlignCenterCenter);
        g.SetTextMatrix(0, c, intestazioni[c]);
    }
    g.SetRowHeight(0, 720);
    for (int r = 1; r < righe; ++r) {
        g.SetRowHeight(r, 290);
        std::string etichetta = std::to_string(p == 0 ? r - 1 : r);
        if (p == 0 && r == 1) etichetta = "sb. sin";
        if (p == 0 && r == n + 2) etichetta = "sb. des";
        g.SetTextMatrix(r, 0, etichetta);
    }
}

void TraveRov::RiempiGriglia(int p) {
    if (p != 0 && p != 1) return;
    GrigliaFerma ferma;
    auto& g = GridTraRov[p];
    const DatiTraveRov& d = dati_;
    const int n = d.NumCampate;
    if (p == 0) {
        for (int i = 0; i <= n + 1 && i + 1 < g.Rows(); ++i) {
            const double v[6] = {d.LuceCampata[i], d.PesoProprio[i], d.BaseAnima[i],
                                 d.BaseMaggiore[i], d.AltezzaAla[i], d.AltezzaTotale[i]};
            for (int c = 1; c <= 6; ++c) g.SetTextMatrix(i + 1, c, TestoCellaRov(v[c - 1]));
        }
        return;
    }
    for (int i = 1; i <= n + 1 && i < g.Rows(); ++i) {
        g.SetTextMatrix(i, 1, d.NomeAppoggio[i]);
        const double v[5] = {d.LarghezzaAppoggio[i], d.CaricoG1Pilastro[i], d.CaricoG2Pilastro[i],
                             d.CaricoQPilastro[i], d.MomentoPilastro[i]};
        for (int c = 2; c <= 6; ++c) g.SetTextMatrix(i, c, TestoCellaRov(v[c - 2]));
        if (g.Cols() > 7) g.SetTextMatrix(i, 7, std::to_string(d.CodiceCarico[i]));
    }
}

void TraveRov::AcquisisciGriglia(int p) {
    if (p != 0 && p != 1) return;
    auto& g = GridTraRov[p];
    DatiTraveRov& d = dati_;
    const int n = d.NumCampate;
    const auto v = [&](int r, int c) { return ValoreCellaRov(g.TextMatrix(r, c)); };
    if (p == 0) {
        for (int r = 1; r <= n + 2 && r < g.Rows(); ++r) {
            const int i = r - 1;
            d.LuceCampata[i] = v(r, 1);
            d.PesoProprio[i] = v(r, 2);
            d.BaseAnima[i] = v(r, 3);
            d.BaseMaggiore[i] = v(r, 4);
            d.AltezzaAla[i] = v(r, 5);
            d.AltezzaTotale[i] = v(r, 6);
        }
        return;
    }
    for (int r = 1; r <= n + 1 && r < g.Rows(); ++r) {
        d.NomeAppoggio[r] = g.TextMatrix(r, 1);
        d.LarghezzaAppoggio[r] = v(r, 2);
        d.CaricoG1Pilastro[r] = v(r, 3);
        d.CaricoG2Pilastro[r] = v(r, 4);
        d.CaricoQPilastro[r] = v(r, 5);
        d.MomentoPilastro[r] = v(r, 6);
    }
}

// A cell's value into the array of its column (the code column is the list's).
std::string TraveRov::scrivi_cella(int p, int r, int c, const std::string& testo) {
    auto& g = GridTraRov[p];
    DatiTraveRov& d = dati_;
    const int n = d.NumCampate;
    if (r < 1 || r >= g.Rows() || c < 1 || c >= g.Cols()) return testo;
    if (solo_positivi(p, c) && !MisuraAmmessaRov(ValoreCellaRov(testo))) {
        // Refused as the file reader refuses it: the cell keeps what it had.
        platform::MsgBox(kMessaggioMisuraRov, platform::vbExclamation, Caption());
        return g.TextMatrix(r, c);
    }
    const std::string t = solo_positivi(p, c) && negativo(testo) ? "0" : testo;
    {
        GrigliaFerma ferma;
        g.SetTextMatrix(r, c, t);
    }
    const double v = ValoreCellaRov(t);
    if (p == 0) {
        const int i = r - 1;
        if (i > n + 1) return t;
        double* a[7] = {nullptr, &d.LuceCampata[i], &d.PesoProprio[i], &d.BaseAnima[i],
                        &d.BaseMaggiore[i], &d.AltezzaAla[i], &d.AltezzaTotale[i]};
        *a[c] = v;
        return t;
    }
    if (r > n + 1) return t;
    switch (c) {
        case 1: d.NomeAppoggio[r] = t; break;
        case 2: d.LarghezzaAppoggio[r] = v; break;
        case 3: d.CaricoG1Pilastro[r] = v; break;
        case 4: d.CaricoG2Pilastro[r] = v; break;
        case 5: d.CaricoQPilastro[r] = v; break;
        case 6: d.MomentoPilastro[r] = v; break;
        default: break;
    }
    return t;
}

void TraveRov::txtCella_Change(int p) {
    if (!Modulo.GrigliaPronta) return;
    auto& e = txtCella[p];
    auto& g = GridTraRov[p];
    const int r = g.Row(), c = g.Col();
    e.SetEnabled(true);
    const std::string testo = e.Text();
    if (testo != g.Text()) Modulo.DatiModificati = true;
    if (colonna_codice(p, c)) {
        Anteprima(kAnteprimaCampate + p);
        return;
    }
    const std::string tenuto = scrivi_cella(p, r, c, testo);
    if (tenuto != testo) {
        e.SetText(tenuto);  // its own change stores the value
        return;
    }
    if (p == 0 && Metodo.ModoCarichi == 1) {
        if (c == 2) e.SetEnabled(false);
        if (c >= 3 && c <= 6) calcola_peso_riga(r);
    }
    Anteprima(kAnteprimaCampate + p);
}

void TraveRov::txtCella_KeyPress(int p, int& k) {
    auto& e = txtCella[p];
    const int c = GridTraRov[p].Col();
    const std::string& t = e.Text();
    const int pos = e.SelStart();
    if (k == 8) return;
    // The column name is text: it takes every printable character.
    if (p == 1 && c == 1) {
        if (k < 32) k = 0;
        return;
    }
    if (k == '-') {
        if (!(p == 1 && c == 6)) k = 0;
        return;
    }
    k = FiltraTastoCellaNumero(k, t, e.SelText(), pos);
    // A digit that would take a length past its bound is refused as it is typed, told on the
    // status bar as any key the cell refuses: the cell keeps the value typed so far.
    if (k >= '0' && k <= '9' && solo_positivi(p, c) &&
        !MisuraAmmessaRov(ValoreCellaRov(TestoDopoTasto(t, pos, e.SelLength(), k)))) {
        MotivoTastoRifiutato("valore non ammesso (da 0 a " + rt::number_text(kMaxMisuraRov) + " cm).");
        k = 0;
    }
}

void TraveRov::txtCella_KeyDown(int p, int& k, int shift) {
    if (k == 13 || k == 38 || k == 40 || k == 27) {
        const int tasto = k;
        k = 0;
        NavigaGriglia(GridTraRov[p], txtCella[p], tasto, shift);
    }
}

void TraveRov::Copia(int p) {
    auto& g = GridTraRov[p];
    std::string testo;
    for (int r = g.Row(); r <= g.RowSel(); ++r) {
        for (int c = g.Col(); c <= g.ColSel(); ++c) testo += g.TextMatrix(r, c) + "\t";
        testo += "\r";
    }
    Appunti.TestoAppunti = testo;
}

void TraveRov::Incolla(int p) {
    auto& g = GridTraRov[p];
    const int r0 = std::min(g.Row(), g.RowSel()), r1 = std::max(g.Row(), g.RowSel());
    const int c0 = std::min(g.Col(), g.ColSel()), c1 = std::max(g.Col(), g.ColSel());
    const auto righe = RigheAppunti(Appunti.TestoAppunti);
    bool cambiato = false, rifiutato = false;
    // The buffer into the selected block, from its top left cell; what lies outside is dropped.
    {
        GrigliaFerma ferma;
        for (std::size_t a = 0; a < righe.size() && r0 + static_cast<int>(a) <= r1; ++a)
            for (std::size_t b = 0; b < righe[a].size() && c0 + static_cast<int>(b) <= c1; ++b) {
                const int r = r0 + static_cast<int>(a), c = c0 + static_cast<int>(b);
                if (colonna_codice(p, c)) continue;
                const std::string& t = righe[a][b];
                if (solo_positivi(p, c) && !MisuraAmmessaRov(ValoreCellaRov(t))) {
                    rifiutato = true;  // the cell keeps what it had
                    continue;
                }
                if (t != g.TextMatrix(r, c)) cambiato = true;
                g.SetTextMatrix(r, c, solo_positivi(p, c) && negativo(t) ? "0" : t);
            }
    }
    // The block read back into the arrays, as the copy walks it.
    for (int r = g.Row(); r <= g.RowSel(); ++r)
        for (int c = g.Col(); c <= g.ColSel(); ++c)
            if (!colonna_codice(p, c)) scrivi_cella(p, r, c, g.TextMatrix(r, c));
    if (p == 0 && Metodo.ModoCarichi == 1)
        for (int r = g.Row(); r <= g.RowSel(); ++r) calcola_peso_riga(r);
    if (cambiato) Modulo.DatiModificati = true;
    {
        GrigliaFerma ferma;
        txtCella[p].SetText(g.Text());
    }
    Anteprima(kAnteprimaCampate + p);
    if (rifiutato) platform::MsgBox(kMessaggioMisuraRov, platform::vbExclamation, Caption());
}

void TraveRov::Cancella(int p) {
    auto& g = GridTraRov[p];
    std::string testo;
    for (int r = g.Row(); r <= g.RowSel(); ++r) {
        for (int c = g.Col(); c <= g.ColSel(); ++c) {
            if (!g.TextMatrix(r, c).empty()) Modulo.DatiModificati = true;
            if (colonna_codice(p, c)) {
                GrigliaFerma ferma;
                g.SetTextMatrix(r, c, "");
            } else {
                scrivi_cella(p, r, c, "");
            }
        }
        testo += "\r";
    }
    Appunti.TestoAppunti = testo;
    {
        GrigliaFerma ferma;
        txtCella[p].SetText(g.Text());
    }
    Anteprima(kAnteprimaCampate + p);
}

void TraveRov::SalvaGriglia(int p) {
    if (p != 0 && p != 1) return;
    auto& g = GridTraRov[p];
    const int n = dati_.NumCampate;
    const int ultima = p == 0 ? n + 2 : n + 1;
    CopiaGriglia.pagina = p;
    CopiaGriglia.celle.assign(ultima + 1, {});
    for (int r = 1; r <= ultima && r < g.Rows(); ++r)
        for (int c = 1; c <= 6; ++c) {
            const std::string& t = g.TextMatrix(r, c);
            CopiaGriglia.celle[r].push_back(p == 1 && c == 1 ? t : TestoCellaRov(ValoreCellaRov(t)));
        }
}

void TraveRov::RipristinaGriglia(int p) {
    if (p != 0 && p != 1) return;
    if (CopiaGriglia.pagina != p) return;
    auto& g = GridTraRov[p];
    for (int r = 1; r < g.Rows() && r < static_cast<int>(CopiaGriglia.celle.size()); ++r)
        for (std::size_t c = 0; c < CopiaGriglia.celle[r].size(); ++c)
            scrivi_cella(p, r, static_cast<int>(c) + 1, CopiaGriglia.celle[r][c]);
    {
        GrigliaFerma ferma;
        txtCella[p].SetText(g.Text());
    }
    // The project still differs from the one saved (a box may have changed too): the flag stays.
    Anteprima(kAnteprimaCampate + p);
}

void TraveRov::SSTab1_Click(int) {
    cmb_Codice.SetVisible(false);
    const int t = SSTab1.Tab();
    if (t == 1 || t == 2) {
        SalvaGriglia(t - 1);
        Grid_RowColChange(t - 1);
    }
}

std::string TraveRov::nota_cella(int p, int r, int c) {
    const int n = dati_.NumCampate;
    auto& e = txtCella[p];
    if (p == 0) {
        const std::string luogo =
            r == 1 ? "sbalzo sinistro" : (r == n + 2 ? "sbalzo destro" : "campata " + std::to_string(r - 1));
        constexpr const char* parole[7] = {"",           "Luce ",          "Peso proprio ", "Base minore ",
                                           "Base maggiore ", "Altezza ala ", "Altezza totale "};
        if (c == 2 && Metodo.ModoCarichi == 1) e.SetEnabled(false);
        return (c >= 1 && c <= 6 ? parole[c] : "") + luogo;
    }
    const std::string pilastro = "pilastro " + std::to_string(r);
    switch (c) {
        case 1: return "Denominazione " + pilastro;
        case 2: return "Larghezza " + pilastro;
        case 3:
        case 4:
        case 5: {
            constexpr const char* carichi[3] = {"Carico fisso di tipo strutturale agente sul ",
                                                "Carico fisso di tipo non strutturale agente sul ",
                                                "Carico variabile agente sul "};
            return carichi[c - 3] + pilastro + ".\r\nLo Sforzo è positivo se verso il basso.";
        }
        case 6: return "Momento agente al piede del " + pilastro + ".\r\nIl Momento è positivo se orario.";
        case 7: {
            if (!colonna_codice(p, c)) return pilastro;
            const double codice = ValoreCellaRov(GridTraRov[1].TextMatrix(r, 7));
            const int voce = codice >= 1 && codice <= 6 ? rt::cint(codice) - 1 : 0;
            mostra_codice_ = true;
            cmb_Codice.SetListIndex(voce);
            mostra_codice_ = false;
            return NotaCodiceRov(r, voce);
        }
        default: return pilastro;
    }
}

void TraveRov::Grid_RowColChange(int p) {
    auto& g = GridTraRov[p];
    if (Modulo.GrigliaPronta) g.SetCellBackColor(kColoreCellaCorrente);
    txtCella[p].SetText(g.Text());
    txtCella[p].SetEnabled(true);
    txtNote[p].SetText(nota_cella(p, g.Row(), g.Col()));
    Anteprima(kAnteprimaCampate + p);
}

void TraveRov::Grid_Click(int p) {
    auto& g = GridTraRov[p];
    if (!colonna_codice(p, g.Col())) return;
    cmb_Codice.set_geometry_twips(g.left_twips() + g.CellLeft(), g.top_twips() + g.CellTop(), g.CellWidth() - 15,
                                  cmb_Codice.height_twips());
    cmb_Codice.SetVisible(true);
    if (cmb_Codice.Enabled() && cmb_Codice.usable()) cmb_Codice.SetFocus();
}

// The list's code into the current code cell and its column.
void TraveRov::scrivi_codice() {
    if (!Modulo.GrigliaPronta || mostra_codice_) return;
    auto& g = GridTraRov[1];
    const int r = g.Row();
    if (!colonna_codice(1, g.Col()) || r < 1 || r > dati_.NumCampate + 1) return;
    const int codice = rt::cint(std::clamp(rt::val(cmb_Codice.Text()), 0.0, 6.0));
    const std::string testo = std::to_string(codice);
    if (testo != g.TextMatrix(r, 7)) Modulo.DatiModificati = true;
    dati_.CodiceCarico[r] = codice;
    GrigliaFerma ferma;
    g.SetTextMatrix(r, 7, testo);
    txtNote[1].SetText(NotaCodiceRov(r, std::max(0, codice - 1)));
}

void TraveRov::Grid_LeaveCell(int p) {
    if (!Modulo.GrigliaPronta) return;
    auto& g = GridTraRov[p];
    g.SetCellBackColor(platform::vbWindowBackground);
    txtCella[p].SetVisible(false);
    cmb_Codice.SetVisible(false);
    if (colonna_codice(p, g.Col())) scrivi_codice();
}

void TraveRov::Grid_KeyPress(int p, int& k) {
    auto& g = GridTraRov[p];
    g.SetCellBackColor(platform::vbWindowBackground);
    if (colonna_codice(p, g.Col())) {
        k = 0;
        return;
    }
    int tasto = k;
    k = 0;
    FiltraTastoGriglia(g, txtCella[p], tasto, p);
    // A name begins with the character typed.
    if (p == 1 && g.Col() == 1 && tasto > 32 && txtCella[p].Enabled()) {
        std::string t;
        rt::append_utf8(t, static_cast<char32_t>(tasto));
        txtCella[p].SetText(t);
        txtCella[p].SetSelStart(static_cast<int>(rt::len(t)));
    }
}

void TraveRov::Grid_DblClick(int p) {
    auto& g = GridTraRov[p];
    if (colonna_codice(p, g.Col())) return;
    g.SetCellBackColor(platform::vbWindowBackground);
    int tasto = 32;
    FiltraTastoGriglia(g, txtCella[p], tasto, p);
}

void TraveRov::Grid_KeyDown(int p, int& k, int) {
    if (k != 46) return;
    auto& g = GridTraRov[p];
    if (colonna_codice(p, g.Col())) return;
    if (!g.Text().empty()) Modulo.DatiModificati = true;
    scrivi_cella(p, g.Row(), g.Col(), "");
    GrigliaFerma ferma;
    txtCella[p].SetText("");
}

void TraveRov::Grid_SelChange(int p) {
    auto& g = GridTraRov[p];
    Label1[p].SetCaption(" " + lettera(g.Col()) + std::to_string(g.Row()) + ":" + lettera(g.ColSel()) +
                         std::to_string(g.RowSel()));
}

}  // namespace dunor
