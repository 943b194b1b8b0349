#pragma once
// The coordinates dialog "Coordinate" of the section window: the vertices of the polygon, the
// kern (read only) and the bars of a concrete section as grids of text. OK and "Applica" read the
// grids back through ImpostaVertici; a table that does not make a section (fewer than three
// complete rows, a cell that is not a number) is refused with its message and the section is
// kept. Made with the window and only hidden and shown.
#include <functional>
#include <string>

#include "modules/sections/outlines/griglia_vertici.h"
#include "platform/ui/ui.h"

namespace dunor::sez {

class FrmCoord final : public platform::Form {
public:
    FrmCoord();

    // What the window tells the dialog at each showing.
    bool calcestruzzo = false;  // the bar page is read back only for a concrete section
    int n1 = 0, n2 = 0;         // bars of the upper and of the lower layer
    // Takes a table that makes a section (polygon, and bars for concrete) into the window.
    std::function<void(const EsitoGriglia&)> Applica;
    // Set by every edit of a cell.
    std::function<void()> Modificato;

    // The grids from the section: pages 0 and 1, page 2.
    void TabellaVertici(const Contorno& poligono, const Contorno& nocciolo);
    void TabellaFerri(const std::vector<FerroGriglia>& sup, const std::vector<FerroGriglia>& inf);
    // 1 the vertex grid, 2 the bar grid, 3 the kern grid; any other value does nothing.
    void SettaggioGriglia(int griglia, int righe);
    // OK and "Applica": false when the table was refused (its message shown).
    bool ImpostaVertici();
    // The data rows of a grid as texts (columns 1 …), for the writing back and for tests.
    static Griglia Righe(const platform::Grid& g);
    const std::string& TestoAppunti() const { return appunti_; }

    platform::TabControl tabCoord{*this, "tabCoord", 3};
    platform::Grid GridCoordSez{tabCoord.page(0), "GridCoordSez"};
    platform::TextBox txtCella1{tabCoord.page(0), "txtCella1"};
    platform::Grid Grid3{tabCoord.page(1), "Grid3"};
    platform::Grid GridCoordArm{tabCoord.page(2), "GridCoordArm"};
    platform::TextBox txtCella2{tabCoord.page(2), "txtCella2"};
    platform::CommandButton cmdOK{*this, "cmdOK"};
    platform::CommandButton cmdApplica{*this, "cmdApplica"};
    platform::CommandButton cmdAnnulla{*this, "cmdAnnulla"};
    platform::Menu CoordMenu{*this, "CoordMenu"};
    platform::Menu mnuCopia{CoordMenu, "mnuCopia"};
    platform::Menu mnuIncolla{CoordMenu, "mnuIncolla"};
    platform::Menu mnuElimina{CoordMenu, "mnuElimina"};

private:
    void collega(platform::Grid& g, platform::TextBox* editor);
    platform::Grid& griglia_mostrata();
    void copia();
    void incolla();
    void elimina();
    std::string appunti_;
    bool scrive_ = false;  // the editor is being filled from the cell: not an edit
};

}  // namespace dunor::sez
