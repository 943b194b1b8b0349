#include "runtime/trap.h"

#include <string>

namespace dunor::rt {
namespace {

LogSink& sink() {
    static LogSink s;
    return s;
}

}  // namespace

void set_log_sink(LogSink s) { sink() = std::move(s); }

MutedLog::MutedLog() : saved_(std::move(sink())) { sink() = nullptr; }
MutedLog::~MutedLog() { sink() = std::move(saved_); }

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
