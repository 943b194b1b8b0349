#pragma once
// The hook Testo asks before anything of a text is written (primitive.h): it may move the
// insertion point (XTesto, YTesto) of the text about to go out, and with false it keeps the
// text from every output (a survey of a drawing that only measures its texts). Empty, the
// resting value: every text goes out where its caller set it. A drawing that sets it puts back
// the one it found on every exit.
#include <functional>

namespace dunor {

std::function<bool()>& PosaTesto();

}  // namespace dunor
