// A window's input boxes made and laid out in rows by the shared piece.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/caselle_finestra.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace dunor {
namespace {

struct FinestraCaselle : platform::Form {
    FinestraCaselle() : platform::Form("Prova") {}
    platform::Frame riquadro{*this, "Riquadro"};
    platform::ControlArray<platform::TextBox> TXT_Dati{*this, "TXT_Dati"};
    platform::ControlArray<platform::Label> LB_Voce{*this, "LB_Voce"};
    platform::ControlArray<platform::Label> LB_UniMis{*this, "LB_UniMis"};
};

std::vector<std::string> ordine(const platform::Form& w) {
    std::vector<std::string> v;
    for (const platform::Control* c : w.tab_order()) v.push_back(c->display_name());
    return v;
}

// Each box's caption, box and unit label, in that order (the window's tab and z-order), with the
// elements the window gives and none where it gives -1.
TEST(CaselleFinestra, EachBoxIsMadeWithItsLabelsInTheWindowsOrder) {
    platform::HeadlessBackend ui;
    FinestraCaselle w;
    const CaselleFinestra caselle(w.LB_Voce, w.TXT_Dati, w.LB_UniMis, [](int i) { return i == 1 ? -1 : 10 + i; },
                                  [](int i) { return i == 0 ? 5 : i; });
    caselle.aggiungi(0, w.riquadro, "Luce:", "[cm]");
    caselle.aggiungi(1, w.riquadro, "", nullptr);
    EXPECT_EQ(ordine(w), (std::vector<std::string>{"Riquadro", "LB_Voce(10)", "TXT_Dati(0)", "LB_UniMis(5)",
                                                   "TXT_Dati(1)", "LB_UniMis(1)"}));
    EXPECT_EQ(w.LB_Voce[10].Caption(), "Luce:");
    EXPECT_EQ(w.LB_UniMis[5].Caption(), "[cm]");
    EXPECT_EQ(&w.TXT_Dati[0].parent(), static_cast<platform::Container*>(&w.riquadro));
    EXPECT_EQ(w.TXT_Dati[0].Alignment(), platform::vbRightJustify);
    EXPECT_FALSE(w.LB_Voce.exists(11));
}

// A row: the caption from x, 60 lower; the box at xb; the unit label 60 after it and 60 lower.
TEST(CaselleFinestra, ARowPlacesTheCaptionTheBoxAndTheUnit) {
    platform::HeadlessBackend ui;
    FinestraCaselle w;
    const CaselleFinestra caselle(w.LB_Voce, w.TXT_Dati, w.LB_UniMis);
    caselle.aggiungi(3, w.riquadro, "Altezza:", "[cm]");
    caselle.metti(3, 150, 300, 2900, 3100, 1000, 800);
    const auto rettangolo = [](const platform::Control& c) {
        return std::vector<double>{c.Left(), c.Top(), c.Width(), c.Height()};
    };
    EXPECT_EQ(rettangolo(w.LB_Voce[3]), (std::vector<double>{150, 360, 2900, kAltEtichetta}));
    EXPECT_EQ(rettangolo(w.TXT_Dati[3]), (std::vector<double>{3100, 300, 1000, kAltCasella}));
    EXPECT_EQ(rettangolo(w.LB_UniMis[3]), (std::vector<double>{4160, 360, 800, kAltEtichetta}));
}

}  // namespace
}  // namespace dunor
