#include "platform/image.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_root.h"

namespace {

TEST(Image, PngAndBmpRoundTripKeepEveryPixel) {
    platform::Image img(3, 2, 0xFFFFFFFFu);
    img.set_pixel(0, 0, 0xFFFF0000u);
    img.set_pixel(2, 1, 0xFF0000FFu);
    const auto dir = dunor::testing::temp_root();
    for (const char* ext : {"png", "bmp"}) {
        const std::string path = (dir / (std::string("p.") + ext)).string();
        std::string err;
        ASSERT_TRUE(ext[0] == 'p' ? img.save_png(path, &err) : img.save_bmp(path, &err)) << err;
        platform::Image back;
        ASSERT_TRUE(back.load_file(path, &err)) << err;
        EXPECT_EQ(back, img) << ext;
    }
    platform::Image from_bytes;
    ASSERT_TRUE(from_bytes.load_bytes(img.encode_png()));
    EXPECT_EQ(from_bytes, img);
}

TEST(Image, NotAPictureIsRefusedAndLeavesTheImageAsItWas) {
    const auto path = (dunor::testing::temp_root() / "not.png").string();
    std::ofstream(path) << "this is text, not a picture";
    platform::Image img(2, 2, 0xFF00FF00u);
    const platform::Image before = img;
    std::string err;
    EXPECT_FALSE(img.load_file(path, &err));
    EXPECT_NE(err.find("not a picture"), std::string::npos) << err;
    EXPECT_FALSE(img.load_file(path + ".missing", &err));
    EXPECT_NE(err.find("not found"), std::string::npos) << err;
    EXPECT_FALSE(img.load_bytes({1, 2, 3}, &err));
    EXPECT_EQ(img, before);
    EXPECT_THROW(img.pixel(2, 0), std::out_of_range);
}

}  // namespace
