#pragma once
// Whole files on disk: read one, or replace one atomically (a temporary file beside it, flushed
// and, unless the caller says otherwise, synced, then renamed over it), so that a failed save leaves the old file as it was. Every
// failure raises an Error with the classic number: 52 bad name, 53 no such file, 76 no such
// folder, 75 access refused, 61 disk full, 57 any other input/output failure.
#include <filesystem>
#include <string>
#include <string_view>

namespace dunor::rt {

std::string read_file(const std::filesystem::path& path);
// How a replaced file reaches the disk. Durable: the data and the folder are synced before the
// call returns. Cached: they are left to the system's own writing, for a file that is made again
// from the project at every redraw (a result picture); a reader sees the new file whole all the
// same, since it still replaces the old one in one rename.
enum class Sync { Durable, Cached };
// Every file the system saves goes through here. A read-only file is refused (75) and stays as it
// was; a symbolic link is saved through to its target, and stays a link.
void replace_file(const std::filesystem::path& path, std::string_view bytes, Sync sync = Sync::Durable);

// Removes the temporary files that saves of `path` left behind when they were killed half-way
// (".<name>.XXXXXX" beside it): only files of that pattern that no running save holds; nothing
// else in the folder is touched, and a file that cannot be removed is left in silence.
// replace_file calls it before every save; a project's reader calls it when it opens one.
void remove_stale_temporaries(const std::filesystem::path& path);

// Error 52 for a name that cannot name a file: empty, a folder's form ("x/"), or holding a
// control character.
void check_file_name(const std::filesystem::path& path);
// The Error for a failed system call on `path` (errno value), with the operation in the detail.
[[noreturn]] void raise_io_error(int errno_value, std::string_view operation, const std::filesystem::path& path);

}  // namespace dunor::rt
