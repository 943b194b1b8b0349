// Forms through the headless back end: life cycle, modal shows and their scripts, MDI children,
// scales, and the virtual clock with timers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/ui/ui.h"

using namespace platform;

namespace {

struct Dialog : Form {
    explicit Dialog(std::string name = "frmDialogo") : Form(std::move(name)) {
        Load = [this] { log.push_back("Load"); };
        Resize = [this] { log.push_back("Resize"); };
        Activate = [this] { log.push_back("Activate"); };
        Deactivate = [this] { log.push_back("Deactivate"); };
        QueryUnload = [this](int& Cancel, int UnloadMode) {
            log.push_back("QueryUnload " + std::to_string(UnloadMode));
            Cancel = refuse_close;
        };
        Unload = [this](int&) { log.push_back("Unload"); };
        txtValore.GotFocus = [this] { log.push_back("GotFocus txtValore"); };
        cmdOK.Click = [this] { Hide(); };
        cmdAnnulla.Click = [this] { platform::Unload(*this); };
    }
    Label lbl{*this, "lbl"};
    TextBox txtValore{*this, "txtValore"};
    CommandButton cmdOK{*this, "cmdOK"};
    CommandButton cmdAnnulla{*this, "cmdAnnulla"};
    int refuse_close = 0;
    std::vector<std::string> log;
};

}  // namespace

TEST(Forms, ShowLoadsOnceHideKeepsLoadedUnloadAsksFirst) {
    HeadlessBackend ui;
    Dialog d;
    d.Show();
    EXPECT_EQ(d.log, (std::vector<std::string>{"Load", "Resize", "Activate", "GotFocus txtValore"}));
    EXPECT_GT(ui.live_views(), 0u);
    d.txtValore.SetText("12");
    d.Hide();
    EXPECT_TRUE(d.loaded());
    d.log.clear();
    d.Show();  // no second Load; the values stay
    EXPECT_EQ(d.log, std::vector<std::string>{"Activate"});
    EXPECT_EQ(d.txtValore.Text(), "12");

    d.refuse_close = 1;
    d.log.clear();
    d.close();  // the user's close box
    EXPECT_EQ(d.log, std::vector<std::string>{"QueryUnload 0"});
    EXPECT_TRUE(d.shown());
    d.refuse_close = 0;
    EXPECT_TRUE(Unload(d));
    EXPECT_FALSE(d.loaded());
    EXPECT_EQ(d.log.back(), "Unload");
    EXPECT_EQ(ui.live_views(), 0u);
    EXPECT_THROW(d.cmdOK.click(), UiError);  // nothing of an unloaded form can be used
}

TEST(Forms, ModalShowRunsTheScriptAndReturnsWhenTheDialogHides) {
    HeadlessBackend ui;
    Dialog main("Dunor"), d;
    main.Show();
    bool saw_dialog = false;
    ui.on_modal("frmDialogo", [&](Form& f) {
        saw_dialog = &f == &d && Screen::ActiveForm() == &d;
        EXPECT_THROW(main.cmdOK.click(), UiError);  // the window behind a modal dialog is out of reach
        d.txtValore.type("25");
        d.cmdOK.click();
    });
    d.Show(vbModal);
    EXPECT_TRUE(saw_dialog);
    EXPECT_EQ(d.txtValore.Text(), "25");
    EXPECT_TRUE(d.loaded());
    EXPECT_EQ(Screen::ActiveForm(), &main);  // the caller's window is active again
    EXPECT_EQ(ui.modal_shows(), std::vector<std::string>{"frmDialogo"});
    main.cmdOK.SetFocus();  // and usable again
}

TEST(Forms, EscapeClicksTheCancelButtonWhereverTheFocusIs) {
    HeadlessBackend ui;
    Dialog d;
    int annullato = 0;
    std::vector<int> tasti;
    d.cmdAnnulla.Click = [&] { ++annullato; };
    d.txtValore.KeyPress = [&](int& k) {
        tasti.push_back(k);
        k = 0;  // a filter that refuses every key: Escape still cancels
    };
    d.Show();
    d.txtValore.SetFocus();
    d.txtValore.press_key(vbKeyEscape);
    EXPECT_EQ(annullato, 0) << "no cancel button yet: Escape is the box's key";
    EXPECT_EQ(tasti, std::vector<int>{27});
    d.cmdAnnulla.SetCancel(true);
    d.txtValore.press_key(vbKeyEscape);
    EXPECT_EQ(annullato, 1);
    EXPECT_EQ(tasti.size(), 1u) << "the box did not see the Escape that cancelled";
    // One cancel button a form; a disabled one is not clicked.
    d.cmdOK.SetCancel(true);
    EXPECT_FALSE(d.cmdAnnulla.Cancel());
    d.cmdOK.SetEnabled(false);
    d.txtValore.press_key(vbKeyEscape);
    EXPECT_EQ(annullato, 1);
    EXPECT_TRUE(d.shown());
    EXPECT_EQ(tasti.size(), 2u);
}

TEST(Forms, EndUnloadsEveryFormEvenOneThatRefusesAndRecordsNoEvent) {
    HeadlessBackend ui;
    Dialog main("Dunor"), d;
    main.Show();
    d.refuse_close = 1;
    d.Show();
    d.Hide();
    EXPECT_FALSE(Unload(d));
    d.log.clear();
    End();
    EXPECT_TRUE(Forms().empty());
    EXPECT_FALSE(d.loaded());
    EXPECT_FALSE(main.loaded());
    EXPECT_TRUE(d.log.empty()) << "End asks nothing";
    EXPECT_EQ(ui.live_views(), 0u);
}

TEST(Forms, ADialogKnowsTheWindowItWasShownFrom) {
    HeadlessBackend ui;
    Dialog main("Dunor"), d, altro("frmAltro");
    EXPECT_EQ(d.owner(), nullptr);
    main.Show();
    ui.on_modal("frmDialogo", [&](Form&) { d.cmdOK.click(); });
    d.Show(vbModal);
    EXPECT_EQ(d.owner(), &main);
    altro.Show();  // from the main window, then the dialog from it
    ui.on_modal("frmDialogo", [&](Form&) { d.cmdOK.click(); });
    d.Show(vbModal);
    EXPECT_EQ(d.owner(), &altro);
    Unload(altro);
    EXPECT_EQ(d.owner(), nullptr) << "an owner unloaded since is none";
}

TEST(Forms, UnscriptedOrUnfinishedModalShowsFailLoudly) {
    HeadlessBackend ui;
    Dialog d;
    try {
        d.Show(vbModal);
        FAIL() << "an unscripted modal show must throw";
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("frmDialogo was shown modally with no scripted actions"), std::string::npos);
    }
    EXPECT_EQ(ui.failures().size(), 1u);
    EXPECT_FALSE(d.shown_modally());
    d.Hide();

    ui.on_modal("frmDialogo", [](Form&) {});  // does nothing: the dialog would never close
    EXPECT_THROW(d.Show(vbModal), ScriptError);
    d.Hide();

    // A dialog whose script cancels it: Unload ends the modal show as well.
    ui.on_modal("frmDialogo", [&](Form&) { d.cmdAnnulla.click(); });
    d.Show(vbModal);
    EXPECT_FALSE(d.loaded());
    EXPECT_THROW(ui.verify_script_used(), ScriptError);  // the two failures above are remembered
}

TEST(Forms, ScriptedAnswersLeftOverAreReported) {
    HeadlessBackend ui;
    ui.answer_message(vbYes);
    ui.on_modal("frmMai", [](Form&) {});
    try {
        ui.verify_script_used();
        FAIL();
    } catch (const ScriptError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("1 modal show(s) of frmMai"), std::string::npos) << m;
        EXPECT_NE(m.find("1 message answer(s)"), std::string::npos) << m;
    }
}

TEST(Forms, MdiChildrenActivationAndClosingOrder) {
    HeadlessBackend ui;
    MdiForm frame("Dunor");
    std::vector<std::string> log;
    Form a(frame, "TraveCon"), b(frame, "Solaio");
    for (Form* f : {static_cast<Form*>(&frame), &a, &b}) {
        f->Activate = [&log, f] { log.push_back("Activate " + f->Name()); };
        f->QueryUnload = [&log, f](int&, int mode) { log.push_back("QueryUnload " + f->Name() + " " + std::to_string(mode)); };
        f->Unload = [&log, f](int&) { log.push_back("Unload " + f->Name()); };
    }
    a.Show();  // shows the frame first
    EXPECT_TRUE(frame.shown());
    b.Show();
    EXPECT_EQ(frame.ActiveForm(), &b);
    EXPECT_EQ(Screen::ActiveForm(), &b);
    EXPECT_THROW(a.Show(vbModal), UiError);
    Unload(b);
    EXPECT_EQ(frame.ActiveForm(), &a);
    EXPECT_EQ(log, (std::vector<std::string>{"Activate Dunor", "Activate TraveCon", "Activate Solaio",
                                             "QueryUnload Solaio 1", "Unload Solaio", "Activate TraveCon"}));
    b.Show();
    log.clear();
    // A child that refuses stops the frame from closing; then everything closes, children first.
    a.QueryUnload = [&log](int& Cancel, int mode) {
        log.push_back("QueryUnload TraveCon " + std::to_string(mode));
        Cancel = 1;
    };
    EXPECT_FALSE(Unload(frame));
    EXPECT_TRUE(a.loaded() && b.loaded() && frame.loaded());
    a.QueryUnload = nullptr;
    log.clear();
    EXPECT_TRUE(Unload(frame));
    EXPECT_EQ(log, (std::vector<std::string>{"QueryUnload Dunor 1", "QueryUnload Solaio 4", "Unload TraveCon",
                                             "Unload Solaio", "Unload Dunor"}));
    EXPECT_TRUE(Forms().empty());
}

TEST(Forms, PositionsReadInTheFormsScale) {
    HeadlessBackend ui;
    Form f("Muro");
    TextBox t{f, "t"};
    Frame fr{f, "fr"};
    Label l{fr, "l"};
    f.Move(0, 0, 15700, 11400);
    f.SetScaleMode(vbPixels);
    t.Move(10, 20, 100, 30);
    EXPECT_EQ(t.left_twips(), 150);
    EXPECT_EQ(t.width_twips(), 1500);
    f.SetScaleMode(vbCentimeters);  // the same place, read in centimetres
    EXPECT_NEAR(t.Left(), 150 * 2.54 / 1440, 1e-12);
    EXPECT_NEAR(t.Width(), 1500 * 2.54 / 1440, 1e-12);
    f.Scale(0, 100, 200, 0);  // user scale, y upwards
    double w = f.client_width_twips(), h = f.client_height_twips();
    EXPECT_NEAR(t.Left(), 150 / (w / 200), 1e-9);
    EXPECT_NEAR(t.Top(), 100 - 300 / (h / 100), 1e-9);
    EXPECT_DOUBLE_EQ(f.ScaleWidth(), 200);
    EXPECT_THROW(f.Scale(0, 0, 0, 10), UiError);
    f.Scale();
    fr.Move(1000, 1000, 3000, 2000);
    l.Move(100, 100);  // inside the frame: from the frame's corner
    EXPECT_EQ(l.Left(), 100);
    f.Show();
    float seen_x = -1;
    l.MouseDown = [&](int, int, float X, float) { seen_x = X; };
    l.mouse_down(vbLeftButton, 0, 40, 10);
    EXPECT_EQ(seen_x, 40);
    EXPECT_FLOAT_EQ(f.mouse_x(), 1000 + 100 + 40);  // where a popup would open, in the form's scale
}

// Pins: a user scale taken from a window with no inside (ScaleTop set while it was collapsed)
// had a size of 0, so its unit was infinite and every control moved in it failed, even after
// the window grew again.
TEST(Forms, AUserScaleTakenFromACollapsedWindowKeepsItsModesUnit) {
    HeadlessBackend ui;
    Form f("Trave");
    TextBox t{f, "t"};
    f.set_client_size_twips(1500, 0);
    f.SetScaleMode(vbPixels);
    f.SetScaleTop(0);
    EXPECT_DOUBLE_EQ(f.unit_twips_y(), 15);
    EXPECT_DOUBLE_EQ(f.ScaleWidth(), 100);
    t.Move(0, 0, 50, 20);
    EXPECT_EQ(t.height_twips(), 300);
    f.set_client_size_twips(1500, 3000);
    EXPECT_DOUBLE_EQ(f.ScaleHeight(), 200);
    t.Move(0, 10, 50, 20);
    EXPECT_EQ(t.top_twips(), 150);
}

TEST(Forms, ResizeAndWindowState) {
    HeadlessBackend ui;
    Form f("Dunor");
    int resizes = 0;
    f.Resize = [&] { ++resizes; };
    f.Show();
    resizes = 0;
    f.SetWidth(15700);
    f.SetHeight(11400);
    f.SetHeight(11400);
    EXPECT_EQ(resizes, 2);
    f.SetWindowState(vbMaximized);
    EXPECT_EQ(f.Width(), Screen::Width());
    f.SetWindowState(vbNormal);
    EXPECT_EQ(f.Width(), 15700);
    EXPECT_EQ(f.Height(), 11400);
    EXPECT_EQ(resizes, 4);
    f.resize(9000, 8000);
    EXPECT_EQ(resizes, 5);
}

// The outer size the back end gives a window the user sized: its inner area is the one asked,
// with and without a menu bar (a hidden one takes no room), and it holds when the inner area
// the model knew was the desktop's (a maximised window's).
TEST(Forms, TheOuterSizeForAnInnerArea) {
    HeadlessBackend ui;
    Form bare("frmScheda");
    Form main("Dunor");
    Menu file{main, "MNU_File"};
    Form hidden_menu("frmOpzioni");
    Menu tools{hidden_menu, "MNU_Strumenti"};
    tools.SetVisible(false);
    for (Form* f : {&bare, &main, &hidden_menu}) {
        f->Show();
        f->set_client_size_twips(24000, 17715);  // the desktop's, while maximised
        for (auto [w, h] : {std::pair{15360.0, 8715.0}, std::pair{0.0, 0.0}, std::pair{21600.0, 14400.0}}) {
            f->resize(f->outer_width_for_client(w), f->outer_height_for_client(h));
            EXPECT_EQ(f->client_width_twips(), w) << f->Name() << " " << w;
            EXPECT_EQ(f->client_height_twips(), h) << f->Name() << " " << h;
        }
    }
    EXPECT_EQ(main.outer_height_for_client(0) - bare.outer_height_for_client(0), 300) << "the menu bar's height";
    EXPECT_EQ(hidden_menu.outer_height_for_client(0), bare.outer_height_for_client(0));
}

// ---- the clock and the timers ----

namespace {

// A start window that waits two seconds, yielding meanwhile, then closes itself; its timer
// blinks a sign once a second; a click closes it at once.
struct Splash : Form {
    explicit Splash(Form& main) : Form("frmSplash"), main(main) {
        Timer1.SetInterval(1000);
        Timer1.Tick = [this] {
            std::string t = time_text(now());
            if (t != last_time) {
                last_time = t;
                LabelTime.SetCaption(LabelTime.Caption() == "0" ? "," : "0");
                ++blinks;
            }
        };
        LabelTime.SetCaption("0");
        Activate = [this] {
            float start = seconds_since_midnight();
            for (;;) {
                DoEvents();
                if (closed) return;
                float elapsed = seconds_since_midnight() - start;
                if (elapsed < 0) elapsed += 86400;  // past midnight
                if (elapsed >= 2) break;
            }
            close_splash();
        };
        Click = [this] { close_splash(); };
    }
    void close_splash() {
        if (closed) return;
        closed = true;
        ++closings;
        Timer1.SetEnabled(false);
        platform::Unload(*this);
        main.Show();
    }
    Form& main;
    Timer Timer1{*this, "Timer1"};
    Label LabelTime{*this, "LabelTime"};
    std::string last_time;
    int blinks = 0, closings = 0;
    bool closed = false;
};

}  // namespace

TEST(Clock, TheSplashStartedJustBeforeMidnightClosesTwoSecondsLater) {
    HeadlessBackend ui;
    ui.set_now({2024, 12, 31, 23, 59, 59, 0});
    Form main("Dunor");
    Splash s(main);
    s.Show(vbModal);  // closes itself during its Activate: no script needed
    DateTime t = now();
    EXPECT_EQ(t, (DateTime{2025, 1, 1, 0, 0, 1, 0}));
    EXPECT_EQ(s.blinks, 2);
    EXPECT_EQ(s.closings, 1);
    EXPECT_TRUE(main.shown());
    EXPECT_FALSE(s.loaded());
    EXPECT_EQ(date_text(t), "01/01/2025");
    EXPECT_EQ(time_text(t), "00:00:01");
}

TEST(Clock, AClickWithinTheTwoSecondsClosesTheSplashOnce) {
    HeadlessBackend ui;
    Form main("Dunor");
    Splash s(main);
    ui.at(500, [&] { s.click(); });
    s.Show(vbModal);
    EXPECT_EQ(s.closings, 1);
    EXPECT_FLOAT_EQ(seconds_since_midnight(), 10 * 3600 + 0.5f);
    ui.advance(5000);  // the timer is off: nothing more happens
    EXPECT_EQ(s.blinks, 0);
}

TEST(Clock, TimersFireAsVirtualTimePassesOnlyWhileRunning) {
    HeadlessBackend ui;
    Form f("frm");
    Timer t{f, "t"};
    std::vector<std::int64_t> ticks;
    t.Tick = [&] { ticks.push_back(ui.monotonic_ms()); };
    t.SetInterval(1000);
    ui.advance(3000);
    EXPECT_TRUE(ticks.empty());  // its form is not loaded
    f.Show();
    std::int64_t start = ui.monotonic_ms();
    ui.advance(3500);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{start + 1000, start + 2000, start + 3000}));
    t.SetEnabled(false);
    ui.advance(5000);
    EXPECT_EQ(ticks.size(), 3u);
    t.SetEnabled(true);  // starts counting again from now
    ui.sleep_ms(2500);   // a sleeping thread serves nothing...
    EXPECT_EQ(ticks.size(), 3u);
    DoEvents();          // ...the late tick comes at the next chance, once
    EXPECT_EQ(ticks.size(), 4u);
    EXPECT_THROW(t.SetInterval(-1), UiError);
}

TEST(Clock, AWaitThatNeverEndsFailsInsteadOfHanging) {
    HeadlessBackend ui;
    ui.set_do_events_limit(1000);
    bool never = false;
    EXPECT_THROW(
        {
            while (!never) DoEvents();
        },
        ScriptError);
}
