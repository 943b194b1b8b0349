// Handlers that act on the very thing whose event is running: a timer that waits inside its own
// tick, an element of a control array unloaded from its own event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/ui/ui.h"

using namespace platform;

TEST(Reentrancy, ATimerWaitingInsideItsOwnTickNeitherHangsNorFiresAgain) {
    HeadlessBackend ui;
    ui.set_do_events_limit(10000);
    Form f("frm");
    Timer t{f, "t"};
    // Intervals below, equal to and above one DoEvents step: the wait inside the tick must end.
    for (int interval : {5, 10, 25}) {
        SCOPED_TRACE("interval " + std::to_string(interval));
        t.SetInterval(interval);
        int ticks = 0, depth = 0, deepest = 0;
        t.Tick = [&] {
            ++ticks;
            deepest = std::max(deepest, ++depth);
            std::int64_t until = ui.monotonic_ms() + 200;
            while (ui.monotonic_ms() < until) DoEvents();
            --depth;
        };
        f.Show();
        ui.advance(interval);
        EXPECT_GE(ticks, 1);
        EXPECT_EQ(deepest, 1);  // the tick never ran inside itself
        t.Tick = nullptr;
        platform::Unload(f);
    }
}

namespace {

struct Schede : Form {
    Schede() : Form("frmSchede") {
        Scheda.Load(1);
        Scheda[1].SetVisible(true);
    }
    ControlArray<CommandButton> Scheda{*this, "Scheda", 0, 0};
};

}  // namespace

// The classic platform refuses to unload a control while its own event runs; unloading it from
// any other handler works.
TEST(Reentrancy, AnElementUnloadedFromItsOwnEventIsRefusedAndStaysWhole) {
    HeadlessBackend ui;
    Schede f;
    f.Show();
    std::vector<std::string> refused;
    auto try_unload = [&](int Index) {
        try {
            f.Scheda.Unload(Index);
        } catch (const UiError& e) {
            refused.push_back(e.what());
        }
    };
    f.Scheda.on(&CommandButton::MouseDown, [&](int Index, int, int, float, float) { try_unload(Index); });
    f.Scheda.on(&CommandButton::Click, [&](int Index) { try_unload(Index); });
    f.Scheda[1].click();
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_NE(refused[0].find("Scheda(1)"), std::string::npos) << refused[0];
    EXPECT_TRUE(f.Scheda.exists(1));

    // From another element's handler it goes.
    f.Scheda.on(&CommandButton::Click, [&](int) { f.Scheda.Unload(1); });
    f.Scheda[0].MouseDown = nullptr;
    f.Scheda[0].click();
    EXPECT_FALSE(f.Scheda.exists(1));
}
