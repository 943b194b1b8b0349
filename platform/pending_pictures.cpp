#include "platform/pending_pictures.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

namespace {

struct Pending {
    std::function<bool(std::string*)> write;
    std::function<void(const std::string&)> failed;
};

// One spelling for the ways the views and the readers join a path.
std::string key_of(const std::string& path) { return std::filesystem::path(path).lexically_normal().string(); }

std::mutex pending_mutex;
std::map<std::string, Pending>& pending() {
    static std::map<std::string, Pending> files;
    return files;
}
// How many wait: the readers and the savers of every other file look no further while none does.
std::atomic<std::size_t> waiting{0};

// The entry of `key` taken out of the table (empty `write` for none), so that its writer, which
// saves the file through this layer, finds nothing waiting.
Pending take(const std::string& key) {
    const std::lock_guard<std::mutex> lock(pending_mutex);
    const auto it = pending().find(key);
    if (it == pending().end()) return {};
    Pending p = std::move(it->second);
    pending().erase(it);
    waiting = pending().size();
    return p;
}

bool write(Pending& p, std::string* error) {
    if (!p.write) return true;
    std::string message;
    if (p.write(&message)) return true;
    if (p.failed) p.failed(message);
    if (error) *error = message;
    return false;
}

}  // namespace

void defer_picture_file(const std::string& path, std::function<bool(std::string* error)> write,
                        std::function<void(const std::string& error)> failed) {
    Pending p{std::move(write), std::move(failed)};
    const std::string key = key_of(path);
    const std::lock_guard<std::mutex> lock(pending_mutex);
    std::swap(pending()[key], p);
    waiting = pending().size();
}

bool write_pending_picture(const std::string& path, std::string* error) {
    if (waiting == 0) return true;
    Pending p = take(key_of(path));
    return write(p, error);
}

void write_pending_pictures() {
    std::vector<Pending> all;
    {
        const std::lock_guard<std::mutex> lock(pending_mutex);
        for (auto& [key, p] : pending()) all.push_back(std::move(p));
        pending().clear();
        waiting = 0;
    }
    for (Pending& p : all) write(p, nullptr);
}

void drop_pending_picture(const std::string& path) {
    if (waiting == 0) return;
    Pending p = take(key_of(path));
}

bool picture_pending(const std::string& path) {
    if (waiting == 0) return false;
    const std::lock_guard<std::mutex> lock(pending_mutex);
    return pending().count(key_of(path)) != 0;
}

}  // namespace platform
