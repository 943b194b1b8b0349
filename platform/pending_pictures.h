#pragma once
// Picture files written when they are read. A view drawn again at every edit (a bar editor, at
// every key and every release of a drag) hands over the picture its file must hold, and the file
// is written, byte for byte as it would have been then, only when something reads it: the
// picture readers of this layer (Image::load_file, saved_report_picture), a reader that names the
// file (write_pending_picture), or all of them at once when the module or the program closes
// (write_pending_pictures). A later picture handed over for the same file, or the file saved
// directly, replaces the one waiting: a reader never gets an older picture than the last drawn.
#include <functional>
#include <string>

namespace platform {

// `write` writes the file at `path` (giving a message in English on failure); `failed`, when
// set, is told that message if the write, done later, fails.
void defer_picture_file(const std::string& path, std::function<bool(std::string* error)> write,
                        std::function<void(const std::string& error)> failed = nullptr);
// The picture waiting for `path` written now; true when none waits or it was written.
bool write_pending_picture(const std::string& path, std::string* error = nullptr);
// Every picture waiting written now.
void write_pending_pictures();
// The picture waiting for `path` dropped unwritten (the file is about to be written otherwise).
void drop_pending_picture(const std::string& path);
// Whether a picture waits for `path`.
bool picture_pending(const std::string& path);

}  // namespace platform
