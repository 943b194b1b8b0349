#include "runtime/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "runtime/errors.h"

namespace dunor::rt {
namespace {

// Closes a descriptor on every path out.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

std::filesystem::path folder_of(const std::filesystem::path& path) {
    const auto parent = path.parent_path();
    return parent.empty() ? std::filesystem::path(".") : parent;
}

// The file that a name stands for: a symbolic link is followed to its target (through any
// number of links), so that saving through a link replaces the target and the link stays a link.
std::filesystem::path link_target(const std::filesystem::path& path) {
    std::filesystem::path p = path;
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        if (hops == 40) raise_io_error(ELOOP, "follow the links of", path);
        std::error_code ec;
        const std::filesystem::path target = std::filesystem::read_symlink(p, ec);
        if (ec) raise_io_error(ec.value(), "read the link", path);
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
}

}  // namespace

void raise_io_error(int errno_value, std::string_view operation, const std::filesystem::path& path) {
    std::string detail = std::string(operation) + " \"" + path.string() + "\": " + std::strerror(errno_value);
    switch (errno_value) {
        case ENOENT: {
            std::error_code ec;
            const bool folder = std::filesystem::is_directory(folder_of(path), ec);
            raise(folder ? kFileNotFound : kPathNotFound, std::move(detail));
        }
        case ENOTDIR: raise(kPathNotFound, std::move(detail));
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
        case EBUSY: raise(kAccessError, std::move(detail));
        case ENOSPC:
        case EDQUOT:
        case EFBIG: raise(kDiskFull, std::move(detail));
        case ENAMETOOLONG:
        case EINVAL: raise(kBadFileName, std::move(detail));
        default: raise(kDeviceIo, std::move(detail));
    }
}

void check_file_name(const std::filesystem::path& path) {
    const std::string s = path.string();
    if (s.empty()) raise(kBadFileName, "empty file name");
    if (s.back() == '/') raise(kBadFileName, "\"" + s + "\" names a folder, not a file");
    for (char c : s)
        if (static_cast<unsigned char>(c) < 32) raise(kBadFileName, "\"" + s + "\" holds a control character");
}

std::string read_file(const std::filesystem::path& path) {
    check_file_name(path);
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) raise_io_error(errno, "open", path);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) raise_io_error(errno, "stat", path);
    if (S_ISDIR(st.st_mode)) raise_io_error(EISDIR, "open", path);
    std::string bytes;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            raise_io_error(errno, "read", path);
        }
        if (n == 0) break;
        bytes.append(buf, static_cast<std::size_t>(n));
    }
    return bytes;
}

void replace_file(const std::filesystem::path& path, std::string_view bytes) {
    check_file_name(path);
    const std::filesystem::path target = link_target(path);
    // A file the user made read-only is not replaced: the rename below would not ask. The write
    // bits count as well as access(), which grants everything to the administrator.
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && S_ISREG(st.st_mode)) {
        if ((st.st_mode & 0222) == 0) raise_io_error(EACCES, "replace the read-only file", path);
        if (::access(target.c_str(), W_OK) != 0) raise_io_error(errno, "replace", path);
    }
    const std::filesystem::path folder = folder_of(target);
    std::string tmpl = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    Fd fd(::mkstemp(tmpl.data()));
    if (fd.get() < 0) raise_io_error(errno, "create a temporary file for", path);
    const std::filesystem::path tmp = tmpl;
    auto fail = [&](int err, std::string_view what) {
        ::close(fd.release());
        ::unlink(tmp.c_str());
        raise_io_error(err, what, path);
    };
    // The new file keeps the mode of the one it replaces (mkstemp makes it private).
    mode_t mode;
    if (exists) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd.get(), mode) != 0) fail(errno, "set the mode of");
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno, "write");
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd.get()) != 0) fail(errno, "sync");
    if (::close(fd.release()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        raise_io_error(err, "close", path);
    }
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        raise_io_error(err, "rename over", path);
    }
    // The rename itself is durable once the folder is synced; a failure here loses nothing.
    if (const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

}  // namespace dunor::rt
