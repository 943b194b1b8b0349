#pragma once
// The PNG a report's picture of a view goes into the report with: encoded once, with the settings
// for line drawings (png_encoder.h, Settings::Drawing), for every report that puts those pixels in.
#include <cstdint>
#include <future>
#include <memory>
#include <vector>

#include "platform/image.h"

namespace platform {

// The drawing PNG of `image`, kept with it: started in the background the first time it is asked
// for this image, then the same bytes. RichDocument::insert_picture writes a picture of the same
// pixels with them (decoded_picture_png gives them). Only the latest few are kept.
std::shared_future<std::vector<std::uint8_t>> drawing_png(const std::shared_ptr<const Image>& image);

// Every PNG kept so forgotten, with the pixels it was of (a closed module's pictures); one under
// way is finished first.
void forget_drawing_pngs();

}  // namespace platform
