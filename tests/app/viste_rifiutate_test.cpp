// A view that the open module refuses (its construction sheet not prepared since the run) says why
// and leaves the user in the view they came from, in every module that has such a sheet: the same
// controls shown, the same view button pressed and item checked, the refused one neither.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/dunor.h"
#include "common/drawing/finestra_tavola.h"
#include "common/bars/tabelle_ferri.h"
#include "common/finestra_calcolo.h"
#include "common/stato_modulo.h"
#include "platform/ui/ui.h"
#include "tests/support/sessione_modulo.h"

namespace dunor::testing {
namespace {

// What the main window and the module's window show: every control's visibility, the view
// buttons' state and tooltips, the "&Vista" items' checks and the caption.
struct Schermata {
    std::map<std::pair<std::string, int>, bool> visibili;
    std::vector<std::string> viste;
    std::string titolo;
    bool operator==(const Schermata&) const = default;
};

Schermata schermata(Dunor& d, const platform::Form& w) {
    Schermata s;
    for (const platform::Component* c : w.Controls()) s.visibili[{c->Name(), c->Index()}] = c->Visible();
    s.visibili[{"Picture2", -1}] = d.Picture2.Visible();
    for (int t = 28; t <= 32; ++t) {
        const platform::ToolbarButton& b = d.BarraStrum.Buttons(t);
        s.viste.push_back(std::to_string(t) + (b.Value() == platform::tbrPressed ? " premuto " : " ") + b.ToolTipText());
    }
    for (const platform::Menu* m : {&d.MNU_Vista_Diagram, &d.MNU_Vista_Arm, &d.MNU_Vista_Relazione, &d.MNU_Vista_Disegni})
        s.viste.push_back(m->Name() + (m->Checked() ? " spuntato" : ""));
    s.titolo = d.Caption();
    return s;
}

std::ostream& operator<<(std::ostream& os, const Schermata& s) {
    for (const auto& [k, v] : s.visibili)
        if (v) os << k.first << "(" << k.second << ") ";
    for (const std::string& v : s.viste) os << "| " << v << " ";
    return os << "| " << s.titolo;
}

// A module run with its bars laid out, and the view the run left the user in changed to `da` (a
// toolbar button; 0: the one the run left). The sheet waits for the re-check, or (with
// `ricontrollo`, the button of the bars' toolbar that re-checks) the bars are edited after it.
struct Caso {
    const char* nome;
    int modulo;
    int da = 0;
    int ricontrollo = 0;
};
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

const Caso kCasi[] = {
    {"continuous_beam", 2},
    {"continuous_beam_from_diagrams", 2, 28},
    {"continuous_beam_bars_edited", 2, 0, 27},
    {"floor_slab_bars_edited", 1, 0, 27},
    {"corner_cantilever_bars_edited", 3, 29, 28},
    {"lateral_cantilever_bars_edited", 4, 29, 28},
    {"inverted_beam_bars_edited", 6, 29, 27},
    {"spread_footing_bars_edited", 7, 29, 28},
    {"columns_bars_edited", 11, 29, 28},
    {"stair_slab_bars_edited", 9, 29, 27},
};

class VisteRifiutate : public SessioneProgramma, public ::testing::WithParamInterface<Caso> {
protected:
    void prepara(const Caso& c) {
        dunor().MNU_Struttura[c.modulo].click();
        ASSERT_NE(Modulo.FormModulo, nullptr);
        dunor().Check_InsArmature.SetValue(platform::vbChecked);
        ui.answer_message([](const platform::MessageBoxRequest&) { return platform::vbOK; });
        dunor().BarraStrum.click_button(27);
        if (c.ricontrollo != 0) {
            if (dunor().BarraStrum.Buttons(29).Value() != platform::tbrPressed) dunor().BarraStrum.click_button(29);
            ASSERT_GT(Armature.NumFerri, 0);
            Modulo.FormModulo->control<platform::Toolbar>("BarraArmature").click_button(c.ricontrollo);
            ASSERT_TRUE(dunor().BarraStrum.Buttons(31).Enabled()) << "no sheet after the re-check";
            // A bar edited after the re-check, as the editor's diameter buttons do.
            Armature.Ferri.Diametro(1) += 2;
        }
        ASSERT_TRUE(dunor().BarraStrum.Buttons(31).Enabled()) << "no sheet's view";
        if (c.da != 0 && dunor().BarraStrum.Buttons(c.da).Value() != platform::tbrPressed)
            dunor().BarraStrum.click_button(c.da);
    }
};

TEST_P(VisteRifiutate, TheSheetRefusedLeavesTheViewTheUserCameFrom) {
    const Caso& c = GetParam();
    prepara(c);
    if (HasFatalFailure()) return;
    const Schermata prima = schermata(dunor(), *Modulo.FormModulo);
    int mostrati = 0;
    for (const auto& [k, v] : prima.visibili) mostrati += v;
    ASSERT_GT(mostrati, 1) << "nothing of the module shown before the sheet's button";

    // From the toolbar, then from "&Vista".
    for (const bool menu : {false, true}) {
        SCOPED_TRACE(menu ? "menu" : "toolbar");
        const std::size_t messaggi = ui.messages().size();
        if (menu)
            dunor().MNU_Vista_Disegni.click();
        else
            dunor().BarraStrum.click_button(31);
        ASSERT_EQ(ui.messages().size(), messaggi + 1);
        EXPECT_EQ(ui.messages().back().text, c.ricontrollo ? kTavolaSuperata : kTavolaNonDisponibile);
        EXPECT_EQ(schermata(dunor(), *Modulo.FormModulo), prima);
        EXPECT_NE(dunor().BarraStrum.Buttons(31).Value(), platform::tbrPressed);
        EXPECT_FALSE(dunor().MNU_Vista_Disegni.Checked());
    }
}

INSTANTIATE_TEST_SUITE_P(Moduli, VisteRifiutate, ::testing::ValuesIn(kCasi),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace dunor::testing
