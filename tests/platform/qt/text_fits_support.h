#pragma once
// Whether the captions of a form fit their controls, measured with the fonts and the style the
// desktop back end really draws them with.
#include <string>
#include <vector>

#include "platform/ui/ui.h"

namespace platform::testing {

// One line for each caption that does not fit: "form: control \"text\" needs W x H px, has w x h".
// Every control of the form counts, shown or not (a hidden one comes up with another module or
// page): labels (wrapped ones over their lines), check boxes, option buttons, command buttons,
// frame titles, tab captions and status-bar panels.
std::vector<std::string> captions_that_do_not_fit(const Form& form);

}  // namespace platform::testing
