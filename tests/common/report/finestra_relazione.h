#pragma once
// A calculation window of the tests: the report box and its two rulers, over the headless back
// end.
#include "platform/headless/headless_backend.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/form.h"

namespace dunor::testing {

struct FinestraRelazione : platform::Form {
    FinestraRelazione() : platform::Form("TraveCon") {}
    platform::PictureBox PicTop{*this, "PicTop"};
    platform::PictureBox PicLef{*this, "PicLef"};
    platform::RichTextBox RTBox{*this, "RTBox"};
};

// The back end first: the window's controls are made over it.
struct ConFinestra {
    platform::HeadlessBackend ui;
    FinestraRelazione w;
};

}  // namespace dunor::testing
