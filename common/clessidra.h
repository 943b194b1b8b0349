#pragma once
// The hourglass pointer for the length of a scope: shown when made, the default pointer again
// however the scope ends (a return, a failure, an error).
#include "platform/ui/constants.h"
#include "platform/ui/form.h"

namespace dunor {

struct Clessidra {
    Clessidra() { platform::Screen::SetMousePointer(platform::vbHourglass); }
    ~Clessidra() { platform::Screen::SetMousePointer(platform::vbDefault); }
    Clessidra(const Clessidra&) = delete;
    Clessidra& operator=(const Clessidra&) = delete;
};

}  // namespace dunor
