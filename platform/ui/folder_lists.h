#pragma once
// The folder chooser of the options dialog: a drive list and a folder list. The folder list
// shows the subfolders of Path (sorted); opening one, from code (SetPath) or by the user, makes
// it the Path and fires Change. A path that is no folder is refused with a UiError naming it.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/component.h"

namespace platform {

class DriveList : public Control {
public:
    DriveList(Container& parent, std::string name, int index = -1);
    const char* kind() const override { return "DriveListBox"; }
    const std::string& Drive() const { return drive_; }
    void SetDrive(std::string drive);  // one of List; Change when it differs
    int ListCount() const { return static_cast<int>(drives_.size()); }
    const std::string& List(int index) const;
    int ListIndex() const;
    void Refresh();  // reads the drives again

    std::function<void()> Change;

    bool takes_focus() const override { return true; }
    void choose(int index);

private:
    std::vector<std::string> drives_;
    std::string drive_;
};

class DirList : public Control {
public:
    DirList(Container& parent, std::string name, int index = -1);  // starts at the current folder
    const char* kind() const override { return "DirListBox"; }
    const std::string& Path() const { return path_; }
    void SetPath(const std::string& path);  // Change when it differs
    // The subfolders of Path, with their whole path.
    int ListCount() const { return static_cast<int>(subfolders_.size()); }
    const std::string& List(int index) const;
    void Refresh();  // reads the subfolders again

    std::function<void()> Change;

    bool takes_focus() const override { return true; }
    // User input: open subfolder index (a double click on it), or the folder above.
    void open_folder(int index);
    void open_parent();

private:
    std::string path_;
    std::vector<std::string> subfolders_;
};

}  // namespace platform
