#include "modules/retaining_wall/window/frm_profili.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/drawing/simboli_griglie.h"
#include "common/griglia.h"
#include "common/stato_appunti.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "modules/retaining_wall/analysis/muro_dati.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

constexpr platform::Color kCellaCorrente = 0xFFC0C0;
constexpr platform::Color kGrigioSpento = 0xE0E0E0;

std::string testo_numero(double v) {
    std::string t = rt::number_text(v);
    std::replace(t.begin(), t.end(), '.', ',');
    return t;
}

}  // namespace

std::string TestoCopiaCelle(const platform::Grid& g, int r0, int r1, int c0, int c1) {
    std::string testo;
    for (int r = std::min(r0, r1); r <= std::max(r0, r1); ++r) {
        for (int c = std::min(c0, c1); c <= std::max(c0, c1); ++c) testo += g.TextMatrix(r, c) + "\t";
        testo += "\r";
    }
    return testo;
}

std::string TestoAppuntiSistema(const std::string& testo) {
    std::string s;
    for (char ch : testo) {
        s += ch;
        if (ch == '\r') s += '\n';
    }
    return s;
}

double ValoreCellaProfilo(const std::string& testo) {
    std::string t = testo;
    std::replace(t.begin(), t.end(), ',', '.');
    const char* p = t.c_str();
    char* fine = nullptr;
    const double v = std::strtod(p, &fine);
    return fine == p ? 0.0 : v;
}

LatiProfiloLetti LeggiLatiProfilo(const platform::Grid& g) {
    LatiProfiloLetti l;
    for (int r = 1; r < g.Rows(); ++r) {
        const std::string &a = g.TextMatrix(r, 1), &b = g.TextMatrix(r, 2);
        if (a.empty() || b.empty()) break;
        l.lx.push_back(ValoreCellaProfilo(a));
        l.dy.push_back(ValoreCellaProfilo(b));
    }
    // The layer's vertices hold 19 sides: more would be cut without a word.
    if (static_cast<int>(l.lx.size()) > kMaxLatiProfiloInf) {
        l.lx.clear();
        l.dy.clear();
        l.messaggio = kMessaggioTroppiLati;
    }
    return l;
}

FrmProfili::FrmProfili() : platform::Form("frmProfili") {
    SetCaption("Profilo strati");
    Move(0, 0, 4650, 3870);
    Label1.Move(240, 120, 3990, 255);
    GridProfiloStrato.Move(240, 420, 4170, 2220);
    cmdApplica.Move(240, 2820, 1215, 375);
    cmdOK.Move(1717, 2820, 1215, 375);
    cmdAnnulla.Move(3195, 2820, 1215, 375);
    cmdApplica.SetCaption("Applica");
    cmdOK.SetCaption("OK");
    cmdAnnulla.SetCaption("Annulla");
    CoordMenu.SetVisible(false);
    mnuCopia.SetCaption("Copia");
    mnuIncolla.SetCaption("Incolla");
    mnuElimina.SetCaption("Elimina");
    txtCella1.SetVisible(false);
    GridProfiloStrato.add_cell_editor(txtCella1);

    Load = [this] { SettaggioGriglia(); };
    cmdApplica.Click = [this] { ImpostaVertici(); };
    cmdOK.Click = [this] {
        ImpostaVertici();
        platform::Unload(*this);
    };
    cmdAnnulla.Click = [this] { platform::Unload(*this); };

    GridProfiloStrato.KeyPress = [this](int& k) {
        GridProfiloStrato.SetCellBackColor(BackColor());
        FiltraTastoGriglia(GridProfiloStrato, txtCella1, k, 0);
    };
    GridProfiloStrato.DblClick = [this] {
        int k = ' ';
        FiltraTastoGriglia(GridProfiloStrato, txtCella1, k, 0);
    };
    GridProfiloStrato.RowColChange = [this] { entra_cella(); };
    GridProfiloStrato.LeaveCell = [this] {
        if (Modulo.GrigliaPronta && GridProfiloStrato.Row() > 0 && GridProfiloStrato.Col() > 0)
            GridProfiloStrato.SetCellBackColor(BackColor());
        txtCella1.SetVisible(false);
    };
    GridProfiloStrato.MouseUp = [this](int button, int, float x, float y) {
        if (button != platform::vbRightButton) return;
        mnuIncolla.SetEnabled(!Appunti.TestoAppunti.empty());
        PopupMenu(CoordMenu, x, y);
    };
    mnuCopia.Click = [this] { Copia(); };
    mnuIncolla.Click = [this] { Incolla(); };
    mnuElimina.Click = [this] { Elimina(); };

    txtCella1.KeyPress = [this](int& k) { tasto_editor(k); };
    txtCella1.KeyDown = [this](int& k, int shift) {
        if (k == 13 || k == 38 || k == 40 || k == 27) {
            const int tasto = k;
            k = 0;
            NavigaGriglia(GridProfiloStrato, txtCella1, tasto, shift);
        }
    };
    txtCella1.Change = [this] { editor_cambiato(); };
    txtCella1.LostFocus = [this] { txtCella1.SetVisible(false); };
}

void FrmProfili::SettaggioGriglia() {
    GrigliaFerma ferma;
    platform::Grid& g = GridProfiloStrato;
    Label1.SetCaption("Profilo inferiore strato n. " + std::to_string(Strato));
    const int n = static_cast<int>(std::min(XPoligono.size(), YPoligono.size()));
    g.SetFontName("MS Sans Serif");
    g.SetRows(n > 1 ? n + 1 : 2);
    g.SetCols(3);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetColWidth(0, 690);
    for (int c = 1; c <= 2; ++c) g.SetColWidth(c, 1620);
    for (int c = 0; c <= 2; ++c) g.SetColAlignment(c, platform::flexAlignCenterCenter);
    g.SetRowHeight(0, 330);
    for (int r = 1; r < g.Rows(); ++r) {
        g.SetRowHeight(r, 300);
        g.SetTextMatrix(r, 0, std::to_string(r));
    }
    g.SetFontBold(true);
    g.SetRow(0);
    g.SetCol(0);
    g.SetCellFontSize(8);
    g.SetTextMatrix(0, 0, "Lato");
    // The pictures of the ground profile's headers: horizontal length and rise.
    const char* simboli[] = {"L [cm]", "\xce\x94h [cm]"};
    for (int c = 1; c <= 2; ++c) {
        g.SetCol(c);
        g.SetCellPicture(ImmagineSimbolo(simboli[c - 1], g.ColWidth(c), g.RowHeight(0)));
    }
    for (int i = 1; i <= n; ++i) {
        g.SetTextMatrix(i, 1, testo_numero(XPoligono[static_cast<std::size_t>(i - 1)]));
        g.SetTextMatrix(i, 2, testo_numero(YPoligono[static_cast<std::size_t>(i - 1)]));
    }
    g.SetRow(1);
    g.SetCol(1);
}

void FrmProfili::aggiungi_riga() {
    platform::Grid& g = GridProfiloStrato;
    const int r = g.Rows();
    g.SetRows(r + 1);
    g.SetRowHeight(r, 300);
    g.SetTextMatrix(r, 0, std::to_string(r));
    const int cifre = static_cast<int>(std::to_string(r).size());
    if (cifre >= 4) g.SetColWidth(0, 125.0 * cifre);
}

void FrmProfili::entra_cella() {
    platform::Grid& g = GridProfiloStrato;
    if (!Modulo.GrigliaPronta) return;
    if (g.Row() > 0 && g.Col() > 0) g.SetCellBackColor(kCellaCorrente);
    {
        GrigliaFerma ferma;
        txtCella1.SetText(g.Text());
    }
    txtCella1.SetEnabled(true);
    // A free row is always offered below the last one.
    if (g.Row() == g.Rows() - 1) aggiungi_riga();
}

void FrmProfili::tasto_editor(int& k) {
    const std::string& t = txtCella1.Text();
    const int pos = txtCella1.SelStart();
    if (k == 8 || k == '-') return;
    if (k == '.' || k == ',') {
        k = t.find(',') != std::string::npos ? 0 : ',';
        return;
    }
    if (k < '0' || k > '9') {
        k = 0;
        return;
    }
    if (k == '0' && ((t.rfind("0", 0) == 0 && pos < 2) || (t.rfind("-0", 0) == 0 && pos < 3))) k = 0;
}

void FrmProfili::editor_cambiato() {
    if (!Modulo.GrigliaPronta) return;
    platform::Grid& g = GridProfiloStrato;
    Modulo.DatiModificati = true;
    txtCella1.SetEnabled(true);
    txtCella1.SetBackColor(BackColor());
    if (g.Row() > 0 && g.Col() > 0) g.SetTextMatrix(g.Row(), g.Col(), txtCella1.Text());
    if (g.Col() == 2 && Metodo.ModoCarichi == 1) {
        txtCella1.SetEnabled(false);
        txtCella1.SetBackColor(kGrigioSpento);
    }
}

bool FrmProfili::ImpostaVertici() {
    const LatiProfiloLetti l = LeggiLatiProfilo(GridProfiloStrato);
    if (!l.messaggio.empty()) {
        platform::MsgBox(l.messaggio, platform::vbExclamation, Caption());
        return false;
    }
    if (l.lx.empty()) return false;
    XPoligono = l.lx;
    YPoligono = l.dy;
    if (Applica) Applica(l.lx, l.dy);
    return true;
}

void FrmProfili::Copia() {
    platform::Grid& g = GridProfiloStrato;
    platform::Clipboard::Clear();
    Appunti.TestoAppunti = TestoCopiaCelle(g, g.Row(), g.RowSel(), g.Col(), g.ColSel());
    platform::Clipboard::SetText(TestoAppuntiSistema(Appunti.TestoAppunti));
}

void FrmProfili::Incolla() {
    platform::Grid& g = GridProfiloStrato;
    const int r0 = std::min(g.Row(), g.RowSel()), c0 = std::min(g.Col(), g.ColSel());
    const auto righe = RigheAppunti(Appunti.TestoAppunti);
    // As the grid's clip: the buffer from the selection's top left cell, what falls outside the
    // selection (or the grid) dropped.
    const int r1 = std::max(g.Row(), g.RowSel()), c1 = std::max(g.Col(), g.ColSel());
    for (std::size_t a = 0; a < righe.size() && r0 + static_cast<int>(a) <= r1; ++a)
        for (std::size_t b = 0; b < righe[a].size() && c0 + static_cast<int>(b) <= c1; ++b) {
            const int r = r0 + static_cast<int>(a), c = c0 + static_cast<int>(b);
            if (r < g.Rows() && c < g.Cols()) g.SetTextMatrix(r, c, righe[a][b]);
        }
    GrigliaFerma ferma;
    txtCella1.SetText(g.Text());
}

void FrmProfili::Elimina() {
    platform::Grid& g = GridProfiloStrato;
    for (int r = std::min(g.Row(), g.RowSel()); r <= std::max(g.Row(), g.RowSel()); ++r)
        for (int c = std::min(g.Col(), g.ColSel()); c <= std::max(g.Col(), g.ColSel()); ++c) g.SetTextMatrix(r, c, "");
    Appunti.TestoAppunti.clear();
    GrigliaFerma ferma;
    txtCella1.SetText(g.Text());
}

}  // namespace dunor
