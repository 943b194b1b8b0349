#include "runtime/files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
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

// The temporary files of a save of `target`: "." + its name + "." + the six letters or digits
// that mkstemp chose.
constexpr std::size_t kTemporarySuffixLength = 6;

std::string temporary_prefix(const std::filesystem::path& target) { return "." + target.filename().string() + "."; }

bool is_temporary_of(const std::string& name, const std::string& prefix) {
    if (name.size() != prefix.size() + kTemporarySuffixLength || name.compare(0, prefix.size(), prefix) != 0) return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

// A temporary file of our own, created and locked: the lock tells a later save or start that
// this one is still running (the system drops it when the process dies, however it dies).
int create_locked_temporary(const std::filesystem::path& folder, const std::filesystem::path& target,
                            const std::filesystem::path& path, std::filesystem::path& tmp) {
    for (int attempt = 0;; ++attempt) {
        std::string tmpl = (folder / (temporary_prefix(target) + std::string(kTemporarySuffixLength, 'X'))).string();
        Fd fd(::mkstemp(tmpl.data()));
        if (fd.get() < 0) raise_io_error(errno, "create a temporary file for", path);
        tmp = tmpl;
        while (::flock(fd.get(), LOCK_EX) != 0)
            if (errno != EINTR) {
                const int err = errno;
                ::unlink(tmp.c_str());
                raise_io_error(err, "lock the temporary file of", path);
            }
        // Another start may have taken the file for a leftover between its creation and the
        // lock and removed it: then a new one is made.
        struct stat held {}, named {};
        if (::fstat(fd.get(), &held) == 0 && ::lstat(tmp.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
            held.st_dev == named.st_dev)
            return fd.release();
        if (attempt == 10) raise_io_error(EBUSY, "create a temporary file for", path);
    }
}

// A file left to the system's own writing replaces the old one by swapping the two names in one
// step: the name always holds one whole file, the old or the new. A plain rename over an existing
// file would make the file system write the new data out there and then (ext4 does, to guard
// programs that never sync), which took longer than the rest of a picture's save. False where
// the system cannot swap (then the caller renames).
bool exchange_files(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef RENAME_EXCHANGE
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0;
#else
    (void)from, (void)to;
    return false;
#endif
}

}  // namespace

void remove_stale_temporaries(const std::filesystem::path& path) {
    std::filesystem::path target;
    try {
        target = link_target(path);
    } catch (const Error&) {
        return;
    }
    if (target.filename().empty()) return;
    const std::string prefix = temporary_prefix(target);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder_of(target), ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path candidate = it->path();
        if (!is_temporary_of(candidate.filename().string(), prefix)) continue;
        Fd fd(::open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (fd.get() < 0) continue;
        struct stat st {};
        if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        // A save that is still writing holds its lock.
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
        struct stat named {};
        if (::lstat(candidate.c_str(), &named) == 0 && named.st_ino == st.st_ino && named.st_dev == st.st_dev)
            ::unlink(candidate.c_str());
    }
}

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

void replace_file(const std::filesystem::path& path, std::string_view bytes, Sync sync) {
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
    // What a save killed half-way left of this file goes first.
    remove_stale_temporaries(target);
    std::filesystem::path tmp;
    Fd fd(create_locked_temporary(folder, target, path, tmp));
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
    const bool durable = sync == Sync::Durable;
    if (durable && ::fsync(fd.get()) != 0) fail(errno, "sync");
    // Renamed while it is still held, so that no other start takes it for a leftover; once the
    // data are synced, closing it can lose nothing.
    if (!durable && exists && S_ISREG(st.st_mode) && exchange_files(tmp, target)) {
        // The new file is in place, the old one under the temporary name: it goes.
        ::unlink(tmp.c_str());
        ::close(fd.release());
        return;
    }
    if (::rename(tmp.c_str(), target.c_str()) != 0) fail(errno, "rename over");
    ::close(fd.release());
    // The rename itself is durable once the folder is synced; a failure here loses nothing.
    if (!durable) return;
    if (const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

}  // namespace dunor::rt
