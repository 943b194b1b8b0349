#pragma once
// The result bitmaps used to be synced to the disk at every save, file and folder: the same
// syncs after a save that no longer makes them time that old save beside the new one.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace bench {

inline void sincronizza_come_prima(const std::filesystem::path& file) {
    if (const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    if (const int dfd = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

}  // namespace bench
