#pragma once
// The events of the wall window's report box: a change marks the report as edited, the right
// button opens the main window's text menu where there is something to cut, copy or paste.
#include "platform/ui/form.h"
#include "platform/ui/rich_text_box.h"

namespace dunor {

void CollegaEventiRelazioneMuro(platform::Form& finestra, platform::RichTextBox& box);

}  // namespace dunor
