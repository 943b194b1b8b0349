#pragma once
// The image combo: a drop-down list whose items (ComboItems, counted from 1) show a picture of
// the control's image list beside their text. Choosing an item, from code or by the user, fires
// Click when the choice changes (a user's pick fires it always).
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/image.h"
#include "platform/ui/component.h"

namespace platform {

class ImageCombo;

class ComboItem {
public:
    ComboItem(ImageCombo& combo, std::string key, std::string text, int image)
        : combo_(&combo), key_(std::move(key)), text_(std::move(text)), image_(image) {}
    int Index() const;  // 1-based
    const std::string& Key() const { return key_; }
    const std::string& Text() const { return text_; }
    void SetText(std::string t);
    int Image() const { return image_; }  // 1-based in the image list, 0 for none
    void SetImage(int image);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }

private:
    ImageCombo* combo_;
    std::string key_, text_, tag_;
    int image_;
};

class ImageCombo : public Control {
public:
    ImageCombo(Container& parent, std::string name, int index = -1);
    const char* kind() const override { return "ImageCombo"; }

    // The pictures the items show (the classic image list).
    const std::vector<platform::Image>& images() const { return images_; }
    void set_images(std::vector<platform::Image> images);

    ComboItem& ComboItems(int index) const;  // 1-based
    ComboItem& ComboItems(std::string_view key) const;
    int ComboItemCount() const { return static_cast<int>(items_.size()); }
    ComboItem& add_item(std::string key, std::string text, int image = 0);
    void Clear();

    // The chosen item's index (1-based), 0 when none.
    int SelectedItem() const { return selected_; }
    void SetSelectedItem(int index);  // 0 chooses none; Click when it changes
    std::string Text() const;
    bool Locked() const { return locked_; }
    void SetLocked(bool v) { locked_ = v; }

    std::function<void()> Change;
    std::function<void()> DropDown;

    bool takes_focus() const override { return true; }
    void choose(int index);

private:
    friend class ComboItem;
    void check_image(int image) const;
    void key_default(int key_code, int shift) override;
    std::vector<platform::Image> images_;
    std::deque<ComboItem> items_;
    int selected_ = 0;
    bool locked_ = false;
};

}  // namespace platform
