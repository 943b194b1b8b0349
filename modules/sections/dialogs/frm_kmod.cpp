#include "modules/sections/dialogs/frm_kmod.h"

#include <string>

#include "runtime/numbers.h"

namespace dunor::sez {

namespace {
constexpr platform::Color kColoreCella = 0xFFC0C0;
constexpr int kRigheIntestazione = 3;
}  // namespace

FrmKmod::FrmKmod() : Form("frmKmod") {
    SetCaption("Valori di Kmod per legno massiccio, lamellare ed LVL");
    Move(0, 0, 7020, 4580);
    set_client_size_twips(6960, 4100);
    Grid1.set_geometry_twips(0, 0, 6930, 3135);
    Label1.SetCaption("K");
    Label1.set_geometry_twips(120, 3300, 150, 300);
    Label2.SetCaption("mod");
    Label2.set_geometry_twips(270, 3420, 400, 255);
    txtCella1.set_geometry_twips(700, 3300, 900, 300);
    Label3.SetCaption(" Ur = umidità relativa dell'aria");
    Label3.set_geometry_twips(120, 3720, 3200, 255);
    cmdOK.SetCaption("OK");
    cmdOK.set_geometry_twips(4200, 3280, 1200, 400);
    cmdAnnulla.SetCaption("Annulla");
    cmdAnnulla.SetCancel(true);
    cmdAnnulla.set_geometry_twips(5600, 3280, 1200, 400);
    SettaggioGriglia();

    Grid1.LeaveCell = [this] {
        riga_lasciata_ = Grid1.Row();
        colonna_lasciata_ = Grid1.Col();
        Grid1.SetCellBackColor(platform::qb_color(15));
    };
    Grid1.RowColChange = [this] {
        Grid1.SetCellBackColor(kColoreCella);
        txtCella1.SetText(Grid1.Text());
    };
    cmdOK.Click = [this] {
        const int riga = Grid1.Row() - kRigheIntestazione;
        const int classe = static_cast<int>(rt::val(Grid1.TextMatrix(1, Grid1.Col())));
        const SceltaKmod s = ConfermaKmod(riga, classe, txtCella1.Text(), kmod_);
        kmod_ = s.Kmod;
        Hide();
        if (Conferma) Conferma(s);
    };
    cmdAnnulla.Click = [this] { Hide(); };
    // The close box cancels and keeps the dialog loaded; an unload by code (the program or
    // the window ending) goes through.
    QueryUnload = [this](int& cancel, int mode) {
        if (mode != platform::vbFormControlMenu) return;
        cancel = 1;
        Hide();
    };
}

void FrmKmod::Prepara(double kmod) {
    kmod_ = kmod;
    txtCella1.SetText(kmod == 0 ? std::string() : rt::number_text(kmod));
}

void FrmKmod::SettaggioGriglia() {
    Grid1.SetRows(kRigheIntestazione + static_cast<int>(kTabellaKmod.size()));
    Grid1.SetCols(5);
    Grid1.SetFixedRows(kRigheIntestazione);
    Grid1.SetFixedCols(2);
    const double larghezze[5] = {1400, 1900, 1200, 1200, 1200};
    for (int c = 0; c < 5; ++c) {
        Grid1.SetColWidth(c, larghezze[c]);
        Grid1.SetColAlignment(c, platform::flexAlignCenterCenter);
    }
    for (int r = 0; r < Grid1.Rows(); ++r) Grid1.SetRowHeight(r, r < kRigheIntestazione ? 330 : 420);
    for (int c = 0; c < 2; ++c) Grid1.SetTextMatrix(0, c, "Classi di durata del carico");
    for (int c = 2; c < 5; ++c) Grid1.SetTextMatrix(0, c, "Classi di servizio");
    for (int r = 1; r < 3; ++r) {
        Grid1.SetTextMatrix(r, 0, "Classe");
        Grid1.SetTextMatrix(r, 1, "Durata");
    }
    for (int k = 0; k < 3; ++k) {
        Grid1.SetTextMatrix(1, 2 + k, std::to_string(k + 1));
        Grid1.SetTextMatrix(2, 2 + k, std::string(kClimiServizio[static_cast<std::size_t>(k)]));
    }
    for (std::size_t i = 0; i < kTabellaKmod.size(); ++i) {
        const int r = kRigheIntestazione + static_cast<int>(i);
        Grid1.SetTextMatrix(r, 0, std::string(kTabellaKmod[i].Classe));
        Grid1.SetTextMatrix(r, 1, std::string(kTabellaKmod[i].Durata));
        for (int k = 0; k < 3; ++k) Grid1.SetTextMatrix(r, 2 + k, std::string(kTabellaKmod[i].Valori[static_cast<std::size_t>(k)]));
    }
}

}  // namespace dunor::sez
