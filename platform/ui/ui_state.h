#pragma once
// The model's own program-wide state (one thread): the forms, the active form, the modal
// dialogs open, the running timers. Included by the model's sources only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/backend.h"

namespace platform {

class Form;
class Control;
class Timer;

void detail_move_focus(Form& form, Control* to);
void detail_activate(Form& form);
bool unload_form(Form& form, int mode);

namespace detail {

struct UiState {
    Backend* backend = nullptr;
    std::vector<Form*> loaded;       // in load order
    Form* active_top = nullptr;      // the active top-level form (an MDI frame, not its child)
    std::vector<Form*> history;      // top-level forms, most recently active last
    std::vector<Form*> modal_stack;  // forms shown modally, innermost last
    std::vector<Timer*> timers;      // every timer, enabled or not
    int mouse_pointer = 0;
    std::string drag_picture;        // the picture the pointer carries in a drag ("" none)
};

UiState& ui();
Form& top_level(Form& f);  // the form itself, or its MDI frame
void remove_from(std::vector<Form*>& v, Form* f);
// The next code point of UTF-8 text at pos (advancing pos); and a code point as UTF-8.
char32_t next_code_point(std::string_view text, std::size_t& pos);
std::string utf8(char32_t c);
// Text length and offsets in characters (code points), as the classic controls count them.
std::size_t char_count(std::string_view text);
std::size_t byte_offset(std::string_view text, std::size_t chars);
// Routes one key (or a typed character, ascii != 0) to target on form, or to the form itself
// when target is null: shortcuts, KeyPreview, KeyDown, KeyPress, the default action, KeyUp.
// (Declared in component.h.)

}  // namespace detail
}  // namespace platform
