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
    } catch (const std::out_of_range&) {
        log_trapped_error(tag, cl, kSubscript, error_description(kSubscript));
    } catch (const std::bad_alloc&) {
        log_trapped_error(tag, cl, kOutOfMemory, error_description(kOutOfMemory));
    } catch (const std::exception&) {
        log_trapped_error(tag, cl, kInvalidCall, error_description(kInvalidCall));
    }
    return false;
}

}  // namespace dunor::rt
