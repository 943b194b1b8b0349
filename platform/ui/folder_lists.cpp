#include "platform/ui/folder_lists.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/ui/form.h"
#include "platform/ui/ui_state.h"

namespace fs = std::filesystem;

namespace platform {

// ---- DriveList ----

DriveList::DriveList(Container& parent, std::string name, int index) : Control(parent, std::move(name), index) {
    SetBackColor(vbWindowBackground);
    Refresh();
    if (!drives_.empty()) drive_ = drives_.front();
}

void DriveList::Refresh() {
    drives_ = backend().drives();
    changed(Prop::Items);
}

const std::string& DriveList::List(int index) const {
    if (index < 0 || index >= ListCount())
        throw std::out_of_range(display_name() + ": drive " + std::to_string(index) + " outside 0.." +
                                std::to_string(ListCount() - 1));
    return drives_[index];
}

int DriveList::ListIndex() const {
    auto it = std::find(drives_.begin(), drives_.end(), drive_);
    return it == drives_.end() ? -1 : static_cast<int>(it - drives_.begin());
}

void DriveList::SetDrive(std::string drive) {
    if (std::find(drives_.begin(), drives_.end(), drive) == drives_.end())
        throw UiError(display_name() + ": \"" + drive + "\" is not a drive of this system");
    if (drive == drive_) return;
    drive_ = std::move(drive);
    changed(Prop::Value);
    if (Change) Change();
}

void DriveList::choose(int index) {
    detail::require_user_access(*this, "choose a drive in");
    focus();
    SetDrive(List(index));
}

// ---- DirList ----

DirList::DirList(Container& parent, std::string name, int index) : Control(parent, std::move(name), index) {
    SetBackColor(vbWindowBackground);
    std::error_code ec;
    path_ = fs::current_path(ec).string();
    Refresh();
}

void DirList::Refresh() {
    subfolders_.clear();
    std::error_code ec;
    for (fs::directory_iterator it(path_, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code e2;
        if (it->is_directory(e2)) subfolders_.push_back(it->path().string());
    }
    std::sort(subfolders_.begin(), subfolders_.end());
    changed(Prop::Items);
}

const std::string& DirList::List(int index) const {
    if (index < 0 || index >= ListCount())
        throw std::out_of_range(display_name() + ": folder " + std::to_string(index) + " outside 0.." +
                                std::to_string(ListCount() - 1));
    return subfolders_[index];
}

void DirList::SetPath(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !fs::is_directory(path, ec))
        throw UiError(display_name() + ": \"" + path + "\" is not a folder");
    std::string p = fs::path(path).lexically_normal().string();
    if (p.size() > 1 && p.back() == '/') p.pop_back();
    if (p == path_) return;
    path_ = p;
    Refresh();
    changed(Prop::Value);
    if (Change) Change();
}

void DirList::open_folder(int index) {
    detail::require_user_access(*this, "open a folder in");
    focus();
    SetPath(List(index));
}

void DirList::open_parent() {
    detail::require_user_access(*this, "open a folder in");
    focus();
    SetPath(fs::path(path_).parent_path().string());
}

}  // namespace platform
