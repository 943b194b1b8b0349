#pragma once
// The colours of an opaque picture of few of them (a line drawing: its lines, fills and the grey
// edges of its texts), at most 256, each given the next index as it is met: what the report
// pictures' PNG and BMP files write one byte a pixel.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class Palette {
public:
    static constexpr int kMost = 256;
    // The index of the opaque pixel p (0xFFRRGGBB); -1 once a 257th colour is met.
    int index(std::uint32_t p) {
        if (p == last_) return last_index_;
        std::size_t k = (p * 2654435761u) >> (32 - kBits);
        while (slots_[k].pixel != 0 && slots_[k].pixel != p) k = (k + 1) & (kSlots - 1);
        if (slots_[k].pixel == 0) {
            if (colours_.size() == kMost) return -1;
            slots_[k] = {p, static_cast<int>(colours_.size())};
            colours_.push_back(p);
        }
        last_ = p;
        last_index_ = slots_[k].index;
        return last_index_;
    }
    // The colours met, by their index.
    const std::vector<std::uint32_t>& colours() const { return colours_; }

private:
    // Four slots a colour: a short probe. An opaque pixel is never 0, the empty slot's mark.
    static constexpr int kBits = 10;
    static constexpr std::size_t kSlots = std::size_t{1} << kBits;
    struct Slot {
        std::uint32_t pixel = 0;
        int index = 0;
    };
    std::vector<Slot> slots_ = std::vector<Slot>(kSlots);
    std::vector<std::uint32_t> colours_;
    std::uint32_t last_ = 0;
    int last_index_ = 0;
};

}  // namespace platform
