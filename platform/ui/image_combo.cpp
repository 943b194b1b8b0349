#include "platform/ui/image_combo.h"

#include <stdexcept>

#include "platform/ui/form.h"
#include "platform/ui/ui_state.h"

namespace platform {

int ComboItem::Index() const {
    for (int i = 1; i <= combo_->ComboItemCount(); ++i)
        if (&combo_->ComboItems(i) == this) return i;
    return 0;
}

void ComboItem::SetText(std::string t) {
    text_ = std::move(t);
    combo_->changed(Prop::Items);
}

void ComboItem::SetImage(int image) {
    combo_->check_image(image);
    image_ = image;
    combo_->changed(Prop::Items);
}

ImageCombo::ImageCombo(Container& parent, std::string name, int index) : Control(parent, std::move(name), index) {
    SetBackColor(vbWindowBackground);
}

void ImageCombo::set_images(std::vector<platform::Image> images) {
    images_ = std::move(images);
    changed(Prop::Picture);
}

void ImageCombo::check_image(int image) const {
    if (image < 0 || image > static_cast<int>(images_.size()))
        throw std::out_of_range(display_name() + ": picture " + std::to_string(image) + " outside 0.." +
                                std::to_string(images_.size()));
}

ComboItem& ImageCombo::ComboItems(int index) const {
    if (index < 1 || index > ComboItemCount())
        throw std::out_of_range(display_name() + ": item " + std::to_string(index) + " outside 1.." +
                                std::to_string(ComboItemCount()));
    return const_cast<ComboItem&>(items_[index - 1]);
}

ComboItem& ImageCombo::ComboItems(std::string_view key) const {
    for (auto& it : items_)
        if (it.Key() == key) return const_cast<ComboItem&>(it);
    throw std::out_of_range(display_name() + ": no item with the key \"" + std::string(key) + "\"");
}

ComboItem& ImageCombo::add_item(std::string key, std::string text, int image) {
    check_image(image);
    items_.emplace_back(*this, std::move(key), std::move(text), image);
    changed(Prop::Items);
    return items_.back();
}

void ImageCombo::Clear() {
    items_.clear();
    selected_ = 0;
    changed(Prop::Items);
}

void ImageCombo::SetSelectedItem(int index) {
    if (index != 0) ComboItems(index);
    if (index == selected_) return;
    selected_ = index;
    changed(Prop::Value);
    if (Click) Click();
}

std::string ImageCombo::Text() const { return selected_ ? items_[selected_ - 1].Text() : std::string(); }

void ImageCombo::choose(int index) {
    detail::require_user_access(*this, "choose an item of");
    ComboItems(index);
    if (locked_) throw UiError("cannot choose an item of " + display_name() + ": it is locked");
    focus();
    selected_ = index;
    changed(Prop::Value);
    if (Click) Click();
}

void ImageCombo::key_default(int key_code, int /*shift*/) {
    if (locked_ || items_.empty()) return;
    if (key_code == vbKeyDown && selected_ < ComboItemCount()) SetSelectedItem(selected_ + 1);
    if (key_code == vbKeyUp && selected_ > 1) SetSelectedItem(selected_ - 1);
}

}  // namespace platform
