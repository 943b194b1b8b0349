#pragma once
// The error trap of the calculation routines. A routine runs inside run_trapped with its tag
// ("02-REC") and keeps its step number up to date; when anything in it fails, the trap writes the
// two lines of the program log and ends the routine:
//
//     02-REC cl: 12
//     Errore 11: Divisione per zero
//
//     const bool ok = rt::run_trapped("02-REC", [&](int& cl) {
//         cl = 10; …
//         cl = 12; q = rt::checked_div(m, d); …
//     });
//
// The lines go to the log sink, which the program points at "Dunor.log"; by default they go
// nowhere. Writing to the sink never fails the caller.
#include <exception>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/errors.h"

namespace dunor::rt {

// Receives the two lines as one text joined by CR LF (the log writer adds the line end).
using LogSink = std::function<void(std::string_view)>;
void set_log_sink(LogSink sink);  // an empty sink: nothing is written

// For its life nothing reaches the sink: a pass that only surveys what a second pass will do in
// earnest leaves the logging of its errors to that pass.
class MutedLog {
public:
    MutedLog();
    ~MutedLog();
    MutedLog(const MutedLog&) = delete;
    MutedLog& operator=(const MutedLog&) = delete;

private:
    LogSink saved_;
};

// Writes the two lines for an error at `step` of the routine `tag` to the sink.
void log_trapped_error(std::string_view tag, int step, int number, std::string_view description);

// A step of a chain that failed: the routine's tag and step number, the error, and the Italian
// reason the error carried (empty when it had none).
struct TrappedFailure {
    std::string tag;
    int step = 0;
    int number = 0;
    std::string reason;
};

// What the user is told a failed step failed on: the error's own reason, or else the routine
// and step that failed with the error's description and what to look at.
std::string failure_text(const TrappedFailure& f);

// Tells the watches alive of a failure at `step` of `tag`.
void note_trapped_failure(std::string_view tag, int step, int number, std::string_view reason = {});

// For its life, the first failure trapped inside it (by run_trapped, or told with
// note_trapped_failure by a routine that traps on its own): a chain of steps (a report, a sheet's
// pass) asks whether any step failed, the steps that trap and go on included, and why. Watches
// nest; a failure reaches every watch alive. A MutedLog's survey pass fails unwatched: the pass
// in earnest fails again.
class FailureWatch {
public:
    FailureWatch();
    ~FailureWatch();
    FailureWatch(const FailureWatch&) = delete;
    FailureWatch& operator=(const FailureWatch&) = delete;

    bool failed() const { return failed_; }
    const TrappedFailure& failure() const { return first_; }
    // Forgets what was seen: the watch starts again.
    void reset() { failed_ = false, first_ = {}; }

private:
    friend void note_trapped_failure(std::string_view, int, int, std::string_view);
    FailureWatch* outer_;
    bool failed_ = false;
    TrappedFailure first_;
};


// Runs body(cl) with cl starting at 0. True when it ran to its end; false when it failed, after
// logging the failure. An Error keeps its number; a subscript out of a standard container's range
// is error 9, memory exhaustion 7, and any other exception error 5.
template <class Body>
bool run_trapped(std::string_view tag, Body&& body) {
    int cl = 0;
    try {
        std::forward<Body>(body)(cl);
        return true;
    } catch (const Error& e) {
        log_trapped_error(tag, cl, e.number(), e.description());
        note_trapped_failure(tag, cl, e.number(), e.reason());
    } catch (const std::out_of_range&) {
        log_trapped_error(tag, cl, kSubscript, error_description(kSubscript));
        note_trapped_failure(tag, cl, kSubscript);
    } catch (const std::bad_alloc&) {
        log_trapped_error(tag, cl, kOutOfMemory, error_description(kOutOfMemory));
        note_trapped_failure(tag, cl, kOutOfMemory);
    } catch (const std::exception&) {
        log_trapped_error(tag, cl, kInvalidCall, error_description(kInvalidCall));
        note_trapped_failure(tag, cl, kInvalidCall);
    }
    return false;
}

}  // namespace dunor::rt
