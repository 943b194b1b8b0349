#include "modules/sections/dialogs/frm_coord.h"

#include <algorithm>

#include "common/griglia.h"
#include "runtime/format.h"

namespace dunor::sez {

namespace {

constexpr platform::Color kCellaCorrente = 16761024;  // light blue, RGB 192, 192, 255

void Intestazioni(platform::Grid& g, bool ferri) {
    g.SetTextMatrix(0, 0, "Vert.");
    g.SetTextMatrix(0, 1, "X [cm]");
    g.SetTextMatrix(0, 2, "Y [cm]");
    if (ferri) g.SetTextMatrix(0, 3, "diam. [mm]");
}

void Numera(platform::Grid& g) {
    for (int r = 1; r < g.Rows(); ++r) {
        g.SetTextMatrix(r, 0, std::to_string(r));
        g.SetRowHeight(r, 260);
    }
    if (g.Rows() >= 1000) g.SetColWidth(0, 125.0 * static_cast<double>(std::to_string(g.Rows()).size()));
}

}  // namespace

FrmCoord::FrmCoord() : Form("frmCoord") {
    SetCaption("Coordinate");
    Move(0, 0, 5400, 5800);
    set_client_size_twips(5280, 5320);
    tabCoord.set_geometry_twips(120, 120, 5040, 4500);
    tabCoord.SetTabCaption(0, "Sezione");
    tabCoord.SetTabCaption(1, "Nocciolo");
    tabCoord.SetTabCaption(2, "Armatura");
    for (platform::Grid* g : {&GridCoordSez, &Grid3, &GridCoordArm}) g->set_geometry_twips(120, 480, 4800, 3900);
    for (platform::TextBox* t : {&txtCella1, &txtCella2}) {
        t->SetVisible(false);
    }
    cmdOK.SetCaption("OK");
    cmdOK.set_geometry_twips(240, 4780, 1400, 400);
    cmdApplica.SetCaption("Applica");
    cmdApplica.set_geometry_twips(1940, 4780, 1400, 400);
    cmdAnnulla.SetCaption("Annulla");
    cmdAnnulla.SetCancel(true);
    cmdAnnulla.set_geometry_twips(3640, 4780, 1400, 400);
    CoordMenu.SetCaption("CoordMenu");
    CoordMenu.SetVisible(false);
    mnuCopia.SetCaption("Copia");
    mnuIncolla.SetCaption("Incolla");
    mnuElimina.SetCaption("Elimina");
    SettaggioGriglia(1, 0);
    SettaggioGriglia(2, 0);
    SettaggioGriglia(3, 0);

    collega(GridCoordSez, &txtCella1);
    collega(GridCoordArm, &txtCella2);
    collega(Grid3, nullptr);
    mnuCopia.Click = [this] { copia(); };
    mnuIncolla.Click = [this] { incolla(); };
    mnuElimina.Click = [this] { elimina(); };
    CoordMenu.Click = [this] { mnuIncolla.SetEnabled(!appunti_.empty()); };
    cmdOK.Click = [this] {
        if (ImpostaVertici()) Hide();
    };
    cmdApplica.Click = [this] { ImpostaVertici(); };
    cmdAnnulla.Click = [this] { Hide(); };
    // The close box cancels and keeps the dialog loaded; an unload by code (the program or
    // the window ending) goes through.
    QueryUnload = [this](int& cancel, int mode) {
        if (mode != platform::vbFormControlMenu) return;
        cancel = 1;
        Hide();
    };
}

void FrmCoord::SettaggioGriglia(int griglia, int righe) {
    platform::Grid* g = griglia == 1 ? &GridCoordSez : griglia == 2 ? &GridCoordArm : griglia == 3 ? &Grid3 : nullptr;
    if (!g) return;
    const bool ferri = griglia == 2;
    // Always one empty row below the data for the next vertex; a grid never shrinks.
    if (g->Rows() - 1 < righe + 1) g->SetRows(righe + 2);
    g->SetCols(ferri ? 4 : 3);
    g->SetFixedRows(1);
    g->SetFixedCols(1);
    for (int c = 0; c < g->Cols(); ++c) {
        g->SetColAlignment(c, platform::flexAlignCenterCenter);
        g->SetColWidth(c, c == 0 ? 420 : ferri ? 1200 : 1500);
    }
    g->SetRowHeight(0, 330);
    Numera(*g);
    Intestazioni(*g, ferri);
}

void FrmCoord::TabellaVertici(const Contorno& poligono, const Contorno& nocciolo) {
    SettaggioGriglia(1, static_cast<int>(poligono.size()));
    const Griglia v = RigheVertici(poligono);
    for (int r = 1; r < GridCoordSez.Rows(); ++r)
        for (int c = 1; c <= 2; ++c)
            GridCoordSez.SetTextMatrix(r, c, r <= static_cast<int>(v.size()) ? v[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] : "");
    SettaggioGriglia(3, static_cast<int>(nocciolo.size()));
    for (int r = 1; r < Grid3.Rows(); ++r) {
        const bool c = r <= static_cast<int>(nocciolo.size());
        const Punto p = c ? nocciolo[static_cast<std::size_t>(r - 1)] : Punto{};
        Grid3.SetTextMatrix(r, 1, c ? rt::format_number(p.x, "0.0#####") : "");
        Grid3.SetTextMatrix(r, 2, c ? rt::format_number(p.y, "0.0#####") : "");
    }
}

void FrmCoord::TabellaFerri(const std::vector<FerroGriglia>& sup, const std::vector<FerroGriglia>& inf) {
    const Griglia f = RigheFerri(sup, inf);
    SettaggioGriglia(2, static_cast<int>(f.size()));
    for (int r = 1; r < GridCoordArm.Rows(); ++r)
        for (int c = 1; c <= 3; ++c)
            GridCoordArm.SetTextMatrix(r, c, r <= static_cast<int>(f.size()) ? f[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] : "");
}

Griglia FrmCoord::Righe(const platform::Grid& g) {
    Griglia righe;
    for (int r = 1; r < g.Rows(); ++r) {
        RigaGriglia riga;
        for (int c = 1; c < g.Cols(); ++c) riga.push_back(g.TextMatrix(r, c));
        righe.push_back(std::move(riga));
    }
    return righe;
}

bool FrmCoord::ImpostaVertici() {
    const EsitoGriglia e = sez::ImpostaVertici(Righe(GridCoordSez), Righe(GridCoordArm), calcestruzzo, n1, n2);
    if (!e.valido) {
        // The section keeps its polygon and bars; what was typed stays in the grids.
        platform::MsgBox(e.Messaggio, platform::vbOKOnly + platform::vbExclamation, Caption());
        return false;
    }
    if (Applica) Applica(e);
    return true;
}

void FrmCoord::collega(platform::Grid& g, platform::TextBox* editor) {
    g.RowColChange = [this, &g, editor] {
        g.SetCellBackColor(kCellaCorrente);
        if (editor) {
            scrive_ = true;
            editor->SetText(g.Text());
            scrive_ = false;
            editor->SetEnabled(true);
        }
    };
    g.EnterCell = [&g] {
        if (g.Row() == g.Rows() - 1) {
            g.SetRows(g.Rows() + 1);
            Numera(g);
        }
    };
    g.LeaveCell = [&g, editor] {
        g.SetCellBackColor(platform::vbWindowBackground);
        if (editor) editor->SetVisible(false);
    };
    g.MouseUp = [this](int button, int, float, float) {
        if (button != platform::vbRightButton) return;
        mnuIncolla.SetEnabled(!appunti_.empty());
        PopupMenu(CoordMenu);
    };
    if (!editor) return;
    g.add_cell_editor(*editor);
    const int indice = 0;
    g.KeyPress = [&g, editor](int& k) {
        g.SetCellBackColor(platform::vbWindowBackground);
        int tasto = k;
        k = 0;
        FiltraTastoGriglia(g, *editor, tasto, indice);
    };
    g.DblClick = [&g, editor] {
        g.SetCellBackColor(platform::vbWindowBackground);
        int tasto = ' ';
        FiltraTastoGriglia(g, *editor, tasto, indice);
    };
    g.KeyDown = [this, &g, editor](int& k, int) {
        if (k != 46) return;  // Delete empties the cell
        g.SetText("");
        scrive_ = true;
        editor->SetText("");
        scrive_ = false;
        if (Modificato) Modificato();
    };
    editor->KeyPress = [editor](int& k) {
        if (k == 8) return;
        const auto t = TastoEditor(editor->Text(), static_cast<std::size_t>(editor->SelStart()), static_cast<char>(k));
        if (!t)
            k = 0;
        else if (k == '.')
            k = ',';
    };
    editor->Change = [this, &g, editor] {
        if (scrive_) return;
        g.SetText(editor->Text());
        if (Modificato) Modificato();
    };
    editor->KeyDown = [&g, editor](int& k, int shift) {
        if (k == 13 || k == 38 || k == 40 || k == 27) {
            const int tasto = k;
            k = 0;
            NavigaGriglia(g, *editor, tasto, shift);
        }
    };
    editor->LostFocus = [editor] { editor->SetVisible(false); };
}

platform::Grid& FrmCoord::griglia_mostrata() {
    return tabCoord.Tab() == 0 ? GridCoordSez : tabCoord.Tab() == 1 ? Grid3 : GridCoordArm;
}

namespace {
struct Blocco {
    int r1, c1, r2, c2;
};
Blocco Selezione(const platform::Grid& g) {
    return {std::min(g.Row(), g.RowSel()), std::min(g.Col(), g.ColSel()), std::max(g.Row(), g.RowSel()),
            std::max(g.Col(), g.ColSel())};
}
}  // namespace

void FrmCoord::copia() {
    const platform::Grid& g = griglia_mostrata();
    const Blocco b = Selezione(g);
    const Copia c = CopiaBlocco(Righe(g), static_cast<std::size_t>(b.r1 - 1), static_cast<std::size_t>(b.c1 - 1),
                                static_cast<std::size_t>(b.r2 - 1), static_cast<std::size_t>(b.c2 - 1));
    appunti_ = c.appunti;
    platform::Clipboard::Clear();
    platform::Clipboard::SetText(c.sistema);
}

void FrmCoord::incolla() {
    if (appunti_.empty()) return;
    platform::Grid& g = griglia_mostrata();
    Griglia righe = Righe(g);
    const std::size_t colonne = static_cast<std::size_t>(g.Cols() - 1);
    IncollaBlocco(righe, static_cast<std::size_t>(g.Row() - 1), static_cast<std::size_t>(g.Col() - 1), appunti_, colonne);
    // Keep an empty row below what was pasted.
    if (g.Rows() < static_cast<int>(righe.size()) + 2) {
        g.SetRows(static_cast<int>(righe.size()) + 2);
        Numera(g);
    }
    for (std::size_t r = 0; r < righe.size(); ++r)
        for (std::size_t c = 0; c < colonne && c < righe[r].size(); ++c)
            g.SetTextMatrix(static_cast<int>(r + 1), static_cast<int>(c + 1), righe[r][c]);
    if (Modificato) Modificato();
}

void FrmCoord::elimina() {
    platform::Grid& g = griglia_mostrata();
    const Blocco b = Selezione(g);
    for (int r = b.r1; r <= b.r2; ++r)
        for (int c = b.c1; c <= b.c2; ++c) g.SetTextMatrix(r, c, "");
    appunti_.clear();
    if (Modificato) Modificato();
}

}  // namespace dunor::sez
