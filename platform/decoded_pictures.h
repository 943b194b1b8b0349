#pragma once
// What keeping the pictures decoded from their files saves, counted: Image::load_file and
// decoded_picture_png (image.h).

namespace platform {

// How many pictures load_file has decoded from their files in this program, and how many PNGs of
// them decoded_picture_png has begun: a picture read again from a file that has not changed is
// neither decoded nor encoded again.
struct DecodedPictureCounts {
    int decoded = 0;
    int encoded = 0;
};
DecodedPictureCounts decoded_picture_counts();

}  // namespace platform
