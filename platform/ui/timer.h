#pragma once
// The timer control: fires Tick (the classic Timer event) every Interval milliseconds while it is
// enabled, its Interval is above 0 and its form is loaded. Time is the back end's monotonic
// clock, so a headless test moves it forward by hand. Changing Interval or Enabled starts the
// count again; a tick that comes late is not made up twice.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/component.h"

namespace platform {

class Timer : public Component {
public:
    Timer(Form& form, std::string name, int index = -1);
    ~Timer() override;
    const char* kind() const override { return "Timer"; }

    int Interval() const { return interval_; }
    void SetInterval(int ms);  // a negative interval gives a UiError
    void SetEnabled(bool enabled) override;

    std::function<void()> Tick;

    // Running: enabled, Interval above 0, form loaded. due_ms is the monotonic time of the next tick.
    bool running() const;
    std::int64_t due_ms() const { return due_; }

private:
    friend void run_due_timers();
    friend std::int64_t next_timer_due_ms();
    friend void Load(Form&);
    template <class T>
    friend class ControlArray;
    void copy_design(const Timer& from) { interval_ = from.interval_; }
    void restart();
    int interval_ = 0;
    std::int64_t due_ = 0;
    bool firing_ = false;
};

// For back ends: fire, in time order, every running timer that is due by the back end's clock
// (each once), and say when the next one is due (-1 when none runs).
void run_due_timers();
std::int64_t next_timer_due_ms();

}  // namespace platform
