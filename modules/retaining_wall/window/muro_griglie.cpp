// The wall window's four grids: the soil layers and the ground profile on "Terreno", the static
// and seismic partial coefficients on their tabs. Their layout, their filling from the record
// (the values in force) and their cell editors, which write each typed value into the record.
#include <algorithm>
#include <string>

#include "common/comandi.h"
#include "common/drawing/simboli_griglie.h"
#include "common/griglia.h"
#include "common/util/numeri_input.h"
#include "common/stato_modulo.h"
#include "common/stato_unita.h"
#include "modules/retaining_wall/analysis/muro_griglie.h"
#include "modules/retaining_wall/analysis/muro_input.h"
#include "modules/retaining_wall/window/muro.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

constexpr int kStrati = 0, kProfilo = 1, kStat = 2, kSism = 3;
constexpr platform::Color kColoreCellaCorrente = 0xFFC0C0;
constexpr platform::Color kGrigioEditor = 0xE0E0E0;

constexpr const char* kParametri[kParametriCoeff] = {
    "Tangente \xc3\xb8", "Coesione efficace", "Coesione non drenata", "Peso Specifico",
    "Azioni Permanenti sfav.", "Azioni Permanenti fav.", "Perman. NON strutturali sfav.",
    "Perman. NON strutturali fav.", "Azioni Variabili sfav.", "Azioni Variabili fav.",
    "Coefficiente Parziale (R3)",
};
constexpr const char* kSimboliCoeff[kParametriCoeff] = {
    "\xce\xb3_\xcf\x86'", "\xce\xb3_c'", "\xce\xb3_cu", "\xce\xb3_\xce\xb3", "\xce\xb3_G1", "\xce\xb3_G1",
    "\xce\xb3_G2", "\xce\xb3_G2", "\xce\xb3_Q", "\xce\xb3_Q", "\xce\xb3_R",
};
constexpr const char* kVerifiche[5] = {"Ribaltamento", "Scorrimento", "Capacità Portante", "Stabilità Globale",
                                       "Verifica di Resistenza"};
constexpr const char* kSuggerimentiStrati[11] = {
    "Strato terreno", "Altezza strato", "Peso specifico", "Angolo attrito interno", "Coesione",
    "Angolo attrito terra-muro", "Adesione terra-muro", "Modulo elastico edometrico", "Gamma saturo",
    "Coesione non drenata", "Profilo inferiore strato",
};
constexpr const char* kSuggerimentiProfilo[4] = {"Lato profilo", "Lunghezza orizzontale", "Dislivello",
                                                 "Carico distribuito"};

// The header symbols of the layer grid's columns 1 … 10 and of the profile grid's 1 … 3 in the
// unit system (the force units change).
std::string simbolo_strati(int c, bool si) {
    const std::string peso = si ? " [daN/m³]" : " [kg/m³]";
    const std::string tensione = si ? " [daN/cm²]" : " [kg/cm²]";
    switch (c) {
        case 1: return "h [cm]";
        case 2: return "\xce\xb3" + peso;
        case 3: return "\xcf\x86 [\xc2\xb0]";
        case 4: return "c'" + tensione;
        case 5: return "\xce\xb4 [\xc2\xb0]";
        case 6: return "a" + tensione;
        case 7: return "E" + tensione;
        case 8: return "\xce\xb3_sat" + peso;
        case 9: return "c_u" + tensione;
        default: return "Profilo";
    }
}
std::string simbolo_profilo(int c, bool si) {
    switch (c) {
        case 1: return "L [cm]";
        case 2: return "\xce\x94h [cm]";
        default: return si ? "q [daN/m²]" : "q [kg/m²]";
    }
}

}  // namespace

platform::Grid& Muro::griglia(int g) {
    switch (g) {
        case kStrati: return GridStrati;
        case kProfilo: return GridProfiloTer;
        case kStat: return GridStat;
        default: return GridSism;
    }
}

platform::TextBox& Muro::editor(int g) {
    switch (g) {
        case kStrati: return txtCellaStrati;
        case kProfilo: return txtCellaProf;
        case kStat: return txtCellaStat;
        default: return txtCellaSism;
    }
}

void Muro::collega_griglie() {
    for (int g = 0; g < 4; ++g) {
        platform::Grid& gr = griglia(g);
        platform::TextBox& e = editor(g);
        e.SetVisible(false);
        e.SetAlignment(platform::vbCenter);
        gr.add_cell_editor(e);
        gr.KeyPress = [this, g](int& k) { Grid_KeyPress(g, k); };
        gr.DblClick = [this, g] {
            int k = 32;
            Grid_KeyPress(g, k);
        };
        gr.KeyDown = [this, g](int& k, int s) { Grid_KeyDown(g, k, s); };
        gr.RowColChange = [this, g] { Grid_RowColChange(g); };
        gr.LeaveCell = [this, g] { Grid_LeaveCell(g); };
        gr.MouseMove = [this, g](int, int, float x, float y) { Grid_MouseMove(g, x, y); };
        e.Change = [this, g] { editor_Change(g); };
        e.KeyPress = [this, g](int& k) { editor_KeyPress(g, k); };
        e.KeyDown = [this, g](int& k, int s) { editor_KeyDown(g, k, s); };
        e.LostFocus = [this, g] {
            editor(g).SetVisible(false);
            if (g == kStat) riempi_coeff(false);
        };
    }
    GridStrati.Click = [this] { GridStrati_Click(); };
    cmdProfilo.SetCaption("...");
    cmdProfilo.SetVisible(false);
    cmdProfilo.Click = [this] { cmdProfilo_Click(); };
    GridStrati.set_geometry_twips(210, 800, 8645, 1485);
    GridProfiloTer.set_geometry_twips(210, 2740, 3030, 1545);
    GridStat.set_geometry_twips(210, 500, 9530, 4720);
    GridSism.set_geometry_twips(210, 500, 9500, 4480);
    cmd_default_stat.SetCaption("Ripristina valori di default");
    cmd_default_stat.set_geometry_twips(210, 5350, 3000, 400);
    cmd_default_sism.SetCaption("Ripristina valori di default");
    cmd_default_sism.set_geometry_twips(210, 5100, 3000, 400);
}

void Muro::intestazioni_strati() {
    const bool si = Unita.SistemaUniMis == "SI";
    GridStrati.SetTextMatrix(0, 0, "Strato");
    for (int c = 1; c <= 10; ++c) {
        GridStrati.SetRow(0);
        GridStrati.SetCol(c);
        GridStrati.SetCellPicture(ImmagineSimbolo(simbolo_strati(c, si), GridStrati.ColWidth(c), GridStrati.RowHeight(0)));
    }
    GridProfiloTer.SetTextMatrix(0, 0, "Lato");
    for (int c = 1; c <= 3; ++c) {
        GridProfiloTer.SetRow(0);
        GridProfiloTer.SetCol(c);
        GridProfiloTer.SetCellPicture(
            ImmagineSimbolo(simbolo_profilo(c, si), GridProfiloTer.ColWidth(c), GridProfiloTer.RowHeight(0)));
    }
}

void Muro::ImpostaGriglie() {
    const bool pronta = Modulo.GrigliaPronta;
    Modulo.GrigliaPronta = false;
    ImpostaSetCaratteristico(dati_.CoeffStatici);
    ImpostaSetCaratteristico(dati_.CoeffSismici);

    // Layers.
    platform::Grid& s = GridStrati;
    const int righe = dati_.NumStrati + 1;
    s.SetRows(righe);
    s.SetCols(kColonneStrati);
    s.SetFixedRows(1);
    s.SetFixedCols(1);
    s.SetWidth(righe < 5 ? 8645 : 8900);
    const double larghezze[kColonneStrati] = {690, 690, 840, 690, 840, 690, 840, 840, 840, 840, 720};
    for (int c = 0; c < kColonneStrati; ++c) {
        s.SetColWidth(c, larghezze[c]);
        s.SetColAlignment(c, platform::flexAlignCenterCenter);
    }
    s.SetRowHeight(0, 480);
    for (int r = 1; r < righe; ++r) {
        s.SetRowHeight(r, 300);
        s.SetTextMatrix(r, 0, std::to_string(r));
    }
    // Layers above the last one open their lower boundary from column 10.
    for (int r = 1; r < righe; ++r) {
        s.SetRow(r);
        s.SetCol(10);
        s.SetCellPicture(r < dati_.NumStrati ? ImmagineSimbolo("...", s.ColWidth(10), s.RowHeight(r)) : platform::Image{});
    }
    if (dati_.NumStrati == 1) cmdProfilo.SetVisible(false);

    // Ground profile.
    platform::Grid& p = GridProfiloTer;
    const int lati = dati_.NumLatiProfilo + 1;
    p.SetRows(lati);
    p.SetCols(kColonneProfilo);
    p.SetFixedRows(1);
    p.SetFixedCols(1);
    p.SetWidth(lati < 6 ? 3030 : 3285);
    const double lp[kColonneProfilo] = {540, 690, 780, 920};
    for (int c = 0; c < kColonneProfilo; ++c) {
        p.SetColWidth(c, lp[c]);
        p.SetColAlignment(c, platform::flexAlignCenterCenter);
    }
    for (int r = 0; r < lati; ++r) {
        p.SetRowHeight(r, 300);
        if (r > 0) p.SetTextMatrix(r, 0, std::to_string(r));
    }
    intestazioni_strati();
    s.SetRow(0);
    s.SetCol(0);

    // Coefficients.
    for (bool sismica : {false, true}) {
        platform::Grid& g = sismica ? GridSism : GridStat;
        const int prima = sismica ? kPrimaRigaSism : kPrimaRigaStat;
        g.SetRows(prima + kParametriCoeff);
        g.SetCols(7);
        g.SetFixedRows(prima);
        g.SetFixedCols(2);
        const double lc[7] = {2620, 600, 1350, 1290, 1200, 1200, 1200};
        for (int c = 0; c < 7; ++c) {
            g.SetColWidth(c, lc[c]);
            g.SetColAlignment(c, platform::flexAlignCenterCenter);
        }
        g.SetRowHeight(0, sismica ? 510 : 450);
        if (!sismica) g.SetRowHeight(1, 300);
        for (int r = prima; r < g.Rows(); ++r) g.SetRowHeight(r, 360);
        const auto cella = [&g](int r, int c, const std::string& t, bool grassetto, float dimensione) {
            g.SetTextMatrix(r, c, t);
            g.SetRow(r);
            g.SetCol(c);
            g.SetCellFontName("Verdana");
            g.SetCellFontBold(grassetto);
            g.SetCellFontSize(dimensione);
        };
        cella(0, 0, "Parametro", true, 8.5f);
        cella(0, 1, "Coeff parz.", true, 8.5f);
        for (int c = 2; c <= 6; ++c) cella(0, c, kVerifiche[c - 2], true, c <= 4 ? 8.0f : 8.5f);
        if (!sismica) {
            // Rows 0 and 1 of the first two columns stand as one cell: the text in row 0.
            cella(1, 0, "", true, 8.5f);
            cella(1, 1, "", true, 8.5f);
            const char* set[5] = {"(A1+M1+R3)", "(A1+M1+R3)", "(A1+M1+R3)", "(A2+M2+R2)", "(A1+M1)"};
            for (int c = 2; c <= 6; ++c) cella(1, c, set[c - 2], false, 8.5f);
        }
        for (int p = 0; p < kParametriCoeff; ++p) {
            cella(prima + p, 0, kParametri[p], false, 8.5f);
            g.SetRow(prima + p);
            g.SetCol(1);
            g.SetCellPicture(ImmagineSimbolo(kSimboliCoeff[p], g.ColWidth(1), g.RowHeight(prima + p)));
        }
        g.SetRow(2);
        g.SetCol(2);
    }
    Modulo.GrigliaPronta = pronta;
}

void Muro::riempi_coeff(bool sismica) {
    platform::Grid& g = sismica ? GridSism : GridStat;
    const int prima = sismica ? kPrimaRigaSism : kPrimaRigaStat;
    const CoeffParziali& c = sismica ? dati_.CoeffSismici : dati_.CoeffStatici;
    for (int p = 0; p < kParametriCoeff; ++p)
        for (int col = kPrimaColonnaCoeff; col <= kUltimaColonnaCoeff; ++col) {
            const std::string t = rt::number_text(ValoreCellaCoeff(c, sismica, p, col));
            g.SetTextMatrix(prima + p, col, t);
            g.SetRow(prima + p);
            g.SetCol(col);
            if (col <= 4) g.SetCellFontSize(10);
        }
}

// The grids show the record; nothing here writes into it but the derived founding layer and βm.
void Muro::RiempiGriglie() {
    const bool pronta = Modulo.GrigliaPronta;
    Modulo.GrigliaPronta = false;
    for (int r = 1; r <= dati_.NumLatiProfilo && r < GridProfiloTer.Rows(); ++r)
        for (int c = 1; c <= 3; ++c) GridProfiloTer.SetTextMatrix(r, c, rt::number_text(ValoreCellaProfilo(dati_, r, c)));
    for (int r = 1; r <= dati_.NumStrati && r < GridStrati.Rows(); ++r) {
        GridStrati.SetTextMatrix(r, 1, r == dati_.NumStrati ? "" : rt::number_text(ValoreCellaStrati(dati_, r, 1)));
        for (int c = 2; c <= 9; ++c) GridStrati.SetTextMatrix(r, c, rt::number_text(ValoreCellaStrati(dati_, r, c)));
    }
    riempi_coeff(false);
    riempi_coeff(true);
    AggiornaStratoFondazione(dati_);
    ImpostaBetaM(dati_);
    Modulo.GrigliaPronta = pronta;
}

// A count box changed: the arrays to the new counts (keeping what survives), the grids laid out
// again keeping the rows that remain.
void Muro::ridimensiona(int) {
    RidimensionaStrati(dati_, NumLatiProfiloPrec, NumStratiPrec);
    NumStratiPrec = dati_.NumStrati;
    NumLatiProfiloPrec = dati_.NumLatiProfilo;
    ImpostaGriglie();
    // Added rows start empty; the last layer's height cell is always empty.
    for (int r = 1; r < GridStrati.Rows(); ++r)
        if (r == dati_.NumStrati) GridStrati.SetTextMatrix(r, 1, "");
    RiempiGriglie();
    AggiornaStratoFondazione(dati_);
}

void Muro::editor_KeyPress(int g, int& k) {
    platform::TextBox& e = editor(g);
    if (k == '-') {
        const bool rialzo = g == kProfilo && GridProfiloTer.Row() == 1 && GridProfiloTer.Col() == 2;
        if (!rialzo) k = 0;
        return;
    }
    k = FiltraTastoCellaNumero(k, e.Text(), e.SelText(), e.SelStart());
}

void Muro::editor_KeyDown(int g, int& k, int shift) {
    if (k == 13 || k == 38 || k == 40 || k == 27) {
        const int tasto = k;
        k = 0;
        NavigaGriglia(griglia(g), editor(g), tasto, shift);
    }
}

void Muro::Grid_KeyPress(int g, int& k) {
    platform::Grid& gr = griglia(g);
    if (g <= kProfilo) gr.SetCellBackColor(platform::vbWindowBackground);
    // Only the first side's rise may be negative.
    if (k == '-' && !(g == kProfilo && gr.Row() == 1 && gr.Col() == 2)) {
        k = 0;
        return;
    }
    int tasto = k;
    k = 0;
    FiltraTastoGriglia(gr, editor(g), tasto, 0);
}

void Muro::Grid_KeyDown(int g, int& k, int) {
    if (k != 46) return;
    platform::Grid& gr = griglia(g);
    gr.SetText("");
    editor(g).SetText("");
    // An editor that held nothing already stores nothing by its change: the empty cell is 0.
    editor_Change(g);
}

void Muro::Grid_RowColChange(int g) {
    platform::Grid& gr = griglia(g);
    platform::TextBox& e = editor(g);
    if (g <= kProfilo && Modulo.GrigliaPronta && gr.Row() > 0 && gr.Col() > 0) gr.SetCellBackColor(kColoreCellaCorrente);
    e.SetText(gr.Text());
    e.SetEnabled(true);
    e.SetBackColor(platform::vbWindowBackground);
    if (g == kStrati) {
        const int r = gr.Row(), c = gr.Col();
        if (r == dati_.NumStrati && (c == 1 || c == 10)) {
            gr.SetTextMatrix(r, 1, "");
            e.SetEnabled(false);
            e.SetBackColor(kGrigioEditor);
        }
        if ((c == 8 || c == 9) && dati_.Falda == 0) {
            e.SetEnabled(false);
            e.SetBackColor(kGrigioEditor);
        }
        if (c == 10) {
            e.SetEnabled(false);
        }
        if (dati_.AltezzaMuro > 0) Anteprima(99);
    } else if (g == kProfilo && dati_.AltezzaMuro > 0) {
        Anteprima(88);
    }
}

void Muro::Grid_LeaveCell(int g) {
    platform::Grid& gr = griglia(g);
    if (g <= kProfilo && Modulo.GrigliaPronta && gr.Row() > 0 && gr.Col() > 0)
        gr.SetCellBackColor(platform::vbWindowBackground);
    editor(g).SetVisible(false);
    if (g == kStrati) cmdProfilo.SetVisible(false);
}

void Muro::Grid_MouseMove(int g, float, float) {
    platform::Grid& gr = griglia(g);
    if (g > kProfilo) return;
    const int c = gr.MouseCol();
    std::string t;
    if (gr.MouseRow() == 0) {
        if (g == kStrati && c >= 0 && c < 11) t = kSuggerimentiStrati[c];
        if (g == kProfilo && c >= 0 && c < 4) t = kSuggerimentiProfilo[c];
    }
    gr.SetToolTipText(t);
}

void Muro::GridStrati_Click() {
    platform::Grid& g = GridStrati;
    if (g.Col() != 10 || g.Row() < 1 || g.Row() >= dati_.NumStrati) return;
    cmdProfilo.set_geometry_twips(g.left_twips() + g.CellLeft() + 15, g.top_twips() + g.CellTop(), g.CellWidth() - 30,
                                  g.CellHeight());
    cmdProfilo.SetVisible(true);
    if (cmdProfilo.usable()) cmdProfilo.SetFocus();
}

void Muro::cmdProfilo_Click() {
    if (ApriProfiloStrato) ApriProfiloStrato(GridStrati.Row());
}

void Muro::editor_Change(int g) {
    if (!Modulo.GrigliaPronta) return;
    platform::Grid& gr = griglia(g);
    platform::TextBox& e = editor(g);
    const int r = gr.Row(), c = gr.Col();
    const std::string testo = e.Text();
    if (testo != gr.Text()) {
        if (rt::try_number(testo) || testo.empty()) DatiModificati = true;
        Modulo.DatiModificati = true;
    }
    e.SetEnabled(true);
    e.SetBackColor(platform::vbWindowBackground);
    const double v = ValoreCellaMuro(testo);
    switch (g) {
        case kStrati:
            if (c == 10) return;
            if (c == 1 && r == dati_.NumStrati) {
                // The last layer reaches any depth: its height cell stays empty.
                e.SetEnabled(false);
                e.SetBackColor(kGrigioEditor);
                gr.SetTextMatrix(r, c, "");
            } else {
                gr.SetTextMatrix(r, c, testo);
            }
            MemorizzaCellaStrati(dati_, r, c, v);
            break;
        case kProfilo:
            gr.SetTextMatrix(r, c, testo);
            MemorizzaCellaProfilo(dati_, r, c, v);
            break;
        case kStat:
            gr.SetTextMatrix(r, c, testo);
            MemorizzaCellaCoeff(dati_.CoeffStatici, false, r - kPrimaRigaStat, c, v);
            break;
        default:
            gr.SetTextMatrix(r, c, testo);
            MemorizzaCellaCoeff(dati_.CoeffSismici, true, r - kPrimaRigaSism, c, v);
            break;
    }
    if (DatiModificati) Disabilita_Tasti();
    if (g == kStrati) {
        dati_.StratoFondazione = StratoFondazioneMuro(dati_, dati_.AltezzaMuro + dati_.AltezzaFondCentro);
        Anteprima(99);
    } else if (g == kProfilo) {
        Anteprima(88);
    }
}

}  // namespace dunor
