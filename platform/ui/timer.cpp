#include "platform/ui/timer.h"

#include <algorithm>

#include "platform/ui/form.h"
#include "platform/ui/ui_state.h"

namespace platform {

Timer::Timer(Form& form, std::string name, int index) : Component(&form, std::move(name), index) {
    detail::ui().timers.push_back(this);
}

Timer::~Timer() {
    auto& t = detail::ui().timers;
    t.erase(std::remove(t.begin(), t.end(), this), t.end());
}

void Timer::SetInterval(int ms) {
    if (ms < 0) throw UiError(display_name() + ": interval " + std::to_string(ms) + " ms is negative");
    interval_ = ms;
    restart();
    changed(Prop::Value);
}

void Timer::SetEnabled(bool enabled) {
    Component::SetEnabled(enabled);
    restart();
}

bool Timer::running() const { return Enabled() && interval_ > 0 && form().loaded(); }

void Timer::restart() {
    due_ = backend().monotonic_ms() + interval_;
    backend().timers_changed();
}

void run_due_timers() {
    std::int64_t now = backend().monotonic_ms();
    std::vector<Timer*> due;
    for (Timer* t : detail::ui().timers)
        if (t->running() && t->due_ <= now) due.push_back(t);
    std::stable_sort(due.begin(), due.end(), [](Timer* a, Timer* b) { return a->due_ < b->due_; });
    for (Timer* t : due) {
        auto& all = detail::ui().timers;
        // A tick before may have stopped or destroyed it.
        if (std::find(all.begin(), all.end(), t) == all.end() || !t->running() || t->due_ > now || t->firing_)
            continue;
        t->due_ = now + t->interval_;
        t->firing_ = true;
        struct Done {
            Timer* t;
            ~Done() {
                auto& all = detail::ui().timers;
                if (std::find(all.begin(), all.end(), t) != all.end()) t->firing_ = false;
            }
        } done{t};
        if (t->Tick) t->Tick();
    }
}

std::int64_t next_timer_due_ms() {
    std::int64_t best = -1;
    // A timer inside its own tick cannot fire: counting it would keep a clock that waits for it
    // (a DoEvents loop in the tick) from ever moving on.
    for (Timer* t : detail::ui().timers)
        if (t->running() && !t->firing_ && (best < 0 || t->due_ms() < best)) best = t->due_ms();
    return best;
}

}  // namespace platform
