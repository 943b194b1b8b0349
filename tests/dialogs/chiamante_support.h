#pragma once
// What the bar dialog tests share: a fresh program with the headless back end and a main
// window, the calculation windows that call the dialogs (with the controls the end rules read),
// and a caller that follows the calling protocol of the two dialogs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/stato_dialogo_ferri.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/ui.h"
#include "tests/support/finestra_vuota.h"

namespace dunor::testing {

// A slab ("Solaio", module 1) with its TXT_Dati boxes, a beam ("TraveCon", 2) or an inverted beam
// ("TraveRov", 6) with TXT_Dati(0) and page 0 of its grid, or any other window by name.
class FinestraChiamante final : public FinestraVuota {
public:
    FinestraChiamante(platform::MdiForm& principale, std::string nome, int modulo);
    platform::ControlArray<platform::TextBox> TXT_Dati{*this, "TXT_Dati", 0, 16};
    std::unique_ptr<platform::Grid> Griglia;  // GridTraCon(0) or GridTraRov(0)
    // Page 0 of the grid: one row per span (row 1 left cantilever, N + 2 right cantilever).
    void Campate(const std::vector<double>& luci, const std::vector<double>& altezze);
};

// A bar as its caller keeps it: what goes into the exchange area and what comes back.
struct BarraProva {
    std::string tipo = "dir_inf";
    int posizione = 1;
    std::string descrizione = "Diritto inferiore";
    int num_ferri = 2;
    double diametro = 16;
    std::vector<double> X{100, 400}, Y{-30, -30};
    double lanc_sin = 40, lanc_des = 50;
    int estrem_sin = 1, estrem_des = 1;
    double dxs = 0, dys = 0, dxd = 0, dyd = 0;
    int lprinc = -1, rif_lprinc = -1;
};

class DialogoProva : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Opens the calculation window that calls the dialog (the active window of the program).
    FinestraChiamante& apri_finestra(const std::string& nome, int modulo);
    // The calling protocol of the bar dialog: label, Tag, exchange area, modal show with `utente`
    // as what the user does, Tag cleared. Returns the exchange area as the caller reads it back.
    StatoDialogoFerri invoca_ferro(const BarraProva& b, std::function<void(platform::Form&)> utente);
    // The stirrup dialog's protocol: caption, one of the two frames, the exchange area as given.
    StatoDialogoFerri invoca_staffe(const StatoDialogoFerri& area, bool tre_blocchi,
                                    std::function<void(platform::Form&)> utente);

    platform::HeadlessBackend ui;
    std::unique_ptr<platform::MdiForm> principale;
    std::unique_ptr<FinestraChiamante> finestra;
};

// Every exchange value as one text, to compare two areas whole.
std::string Istantanea(const StatoDialogoFerri& s);
// Label styles of every family set to distinct values.
void StiliDiProva(StatoDialogoFerri& s);

}  // namespace dunor::testing
