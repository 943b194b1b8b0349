#include "runtime/trap.h"

#include <string>

namespace dunor::rt {
namespace {

LogSink& sink() {
    static LogSink s;
    return s;
}

thread_local FailureWatch* watches = nullptr;  // the innermost alive
thread_local int muted = 0;

std::string trimmed(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

}  // namespace

void set_log_sink(LogSink s) { sink() = std::move(s); }

MutedLog::MutedLog() : saved_(std::move(sink())) {
    sink() = nullptr;
    ++muted;
}
MutedLog::~MutedLog() {
    sink() = std::move(saved_);
    --muted;
}

FailureWatch::FailureWatch() : outer_(watches) { watches = this; }
FailureWatch::~FailureWatch() { watches = outer_; }

void note_trapped_failure(std::string_view tag, int step, int number, std::string_view reason) {
    if (muted > 0) return;
    for (FailureWatch* w = watches; w; w = w->outer_) {
        if (w->failed_) continue;
        w->failed_ = true;
        w->first_ = {trimmed(tag), step, number, std::string(reason)};
    }
}

std::string failure_text(const TrappedFailure& f) {
    if (!f.reason.empty()) return f.reason;
    return "errore di calcolo nella procedura " + f.tag + " al passo " + std::to_string(f.step) + " (Errore " +
           std::to_string(f.number) + ": " + std::string(error_description(f.number)) +
           "). Controllare i dati e le opzioni del modulo.";
}

void log_trapped_error(std::string_view tag, int step, int number, std::string_view description) {
    if (!sink()) return;
    try {
        std::string text(tag);
        text += " cl: " + std::to_string(step) + "\r\nErrore " + std::to_string(number) + ": ";
        text += description;
        sink()(text);
    } catch (...) {
        // A log that cannot be written loses the line, never the caller.
    }
}

}  // namespace dunor::rt
