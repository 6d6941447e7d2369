/*
 * Reads, writes, lists and moves files, and works out where the game's folders are. Failures come
 * back as false, none or an empty list, many of them logged. Atomic writes go through a temporary
 * beside the target, whose name carries the writer's process id; removeStaleTemporaries later
 * parses that name to tell leftovers from writes in progress, so the two must agree on the format.
 * Folder lookups take their environment as a function, and the overloads without one use the
 * process's own.
 */
#include "platform/base/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/base/log.h"
#include "platform/base/text.h"

namespace qv {

namespace fs = std::filesystem;
namespace {

// Closes a file descriptor when it goes out of scope.
class Fd {
  public:
    // Takes ownership of fd. A negative value from a failed open is allowed and is never closed by
    // the destructor.
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now and reports whether the close succeeded.
    bool close() {
        // fd_ is cleared first, so the destructor cannot close the number again, even after a
        // failed close; by then it could belong to a file opened elsewhere.
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

// write may take fewer bytes than asked, so the loop goes on from where it stopped. On failure
// errno is left for the caller to log.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            // A signal came before anything was written; the same bytes are tried again.
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes a rename inside folder durable.
void syncFolder(const fs::path& folder) {
    // An empty folder means the target was a bare file name, so the current directory is synced.
    // Failure is not reported, as the rename has already taken place.
    Fd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

// Tells apart temporaries of the same target within this process, also across threads; the process
// id does so between processes.
std::atomic<unsigned> gTempCounter{0};
constexpr std::string_view kTempMark = ".tmp-";

// The writer's process id when name is one of writeFileAtomic's temporaries
// ("<target>.tmp-<pid>-<counter>", both numbers decimal).
std::optional<pid_t> temporaryWriter(std::string_view name) {
    // The last mark counts, as the target's own name may contain one. "save.json.tmp-812-3" yields
    // 812; a mark at the very start has no target before it and is refused.
    const std::size_t mark = name.rfind(kTempMark);
    if (mark == std::string_view::npos || mark == 0) return std::nullopt;
    const std::string_view numbers = name.substr(mark + kTempMark.size());
    const std::size_t dash = numbers.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::string_view pid = numbers.substr(0, dash), counter = numbers.substr(dash + 1);
    const auto digits = [](std::string_view s) {
        // The length limit keeps the number well within what strtoll can hold.
        return !s.empty() && s.size() <= 10 &&
               std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(pid) || !digits(counter)) return std::nullopt;
    return static_cast<pid_t>(std::strtoll(std::string(pid).c_str(), nullptr, 10));
}

// Whether another running process may still be writing its temporary.
bool writerAlive(pid_t pid) {
    // Zero and negative ids must not reach kill, which would take them as process groups.
    if (pid <= 0 || pid == ::getpid()) return false;  // ours are never left at start-up
    // Signal 0 delivers nothing and only tests for the process. EPERM means it exists but belongs
    // to another user.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

fs::path homeDir(const EnvLookup& env) {
    if (auto home = env("HOME"); home && !home->empty()) return *home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

// XDG variables must hold absolute paths; anything else is ignored.
std::optional<fs::path> absoluteEnv(const EnvLookup& env, std::string_view name) {
    auto value = env(name);
    if (!value || value->empty() || value->front() != '/') return std::nullopt;
    return fs::path(*value);
}

}  // namespace

namespace {

// A path whose text holds a NUL byte names something else to the system (the
// text is cut there), so it is refused rather than opened.
bool holdsNul(const fs::path& file) {
    return file.native().find('\0') != std::string::npos;
}

// The whole file into a string or byte vector. A folder, a NUL in the path, a
// read error or an exception of the stream library (which a read of a folder
// throws) all end as none, logged with the path: callers never see a throw.
template <typename Buffer>
std::optional<Buffer> readWhole(const fs::path& file) {
    if (holdsNul(file)) {
        log::warn("Cannot read {}: the path holds a NUL byte", file.string());
        return std::nullopt;
    }
    std::error_code ec;
    if (fs::is_directory(file, ec)) {
        log::warn("Cannot read {}: it is a folder", file.string());
        return std::nullopt;
    }
    try {
        std::ifstream in(file, std::ios::binary);
        // A file that cannot be opened gives none without a log line; callers such as userMusicDir
        // treat a missing file as normal.
        if (!in) return std::nullopt;
        Buffer buffer{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.bad()) {
            log::warn("Cannot read {}: {}", file.string(), std::strerror(errno));
            return std::nullopt;
        }
        return buffer;
    } catch (const std::exception& e) {
        log::warn("Cannot read {}: {}", file.string(), e.what());
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::vector<std::uint8_t>> readFileBytes(const fs::path& file) {
    return readWhole<std::vector<std::uint8_t>>(file);
}

std::optional<std::string> readFileText(const fs::path& file) {
    return readWhole<std::string>(file);
}

bool writeFileAtomic(const fs::path& file, std::string_view contents) {
    if (holdsNul(file)) {
        log::warn("Cannot write {}: the path holds a NUL byte", file.string());
        return false;
    }
    const fs::path folder = file.parent_path();
    // The temporary sits in the target's own folder, because rename is atomic only within one file
    // system.
    const fs::path temp =
        file.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(gTempCounter++);
    // O_EXCL fails on an existing file instead of writing into it, and O_CLOEXEC keeps the
    // descriptor from programs started meanwhile.
    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        log::warn("Cannot write {}: {}", temp.string(), std::strerror(errno));
        return false;
    }
    // The order matters: the data must be on disk before the rename, or a crash could leave the
    // new name on an empty or partial file. Each step runs only if the one before succeeded.
    const bool written = writeAll(fd.get(), contents.data(), contents.size()) &&
                         ::fsync(fd.get()) == 0 && fd.close();
    if (!written || ::rename(temp.c_str(), file.c_str()) != 0) {
        log::warn("Cannot write {}: {}", file.string(), std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    // The rename changes the folder, not the file, so the folder needs its own sync to survive a
    // power loss.
    syncFolder(folder);
    return true;
}

bool writeFileAtomic(const fs::path& file, std::span<const std::uint8_t> contents) {
    return writeFileAtomic(
        file, std::string_view(reinterpret_cast<const char*>(contents.data()), contents.size()));
}

// Meant to run before this process writes anything: a temporary with our own process id counts as
// stale and would be removed even in mid-write.
int removeStaleTemporaries(const fs::path& folder) {
    int removed = 0;
    for (const fs::path& file : listFilesRecursive(folder)) {
        const auto writer = temporaryWriter(file.filename().string());
        if (!writer || writerAlive(*writer)) continue;
        if (::unlink(file.c_str()) == 0) {
            ++removed;
        } else {
            log::warn("Cannot remove the stale temporary {}: {}", file.string(),
                      std::strerror(errno));
        }
    }
    return removed;
}

bool pathExists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool makeDirs(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // create_directories returns false for a folder that already exists, so the outcome is tested
    // instead.
    return fs::is_directory(folder, ec);
}

std::vector<fs::path> listFilesRecursive(const fs::path& root) {
    std::vector<fs::path> files;
    std::error_code ec;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
    // An error while walking ends the loop, and the files found up to then are still returned.
    // Links to folders are not entered, but a link to a regular file is listed.
    for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, so that one entry whose type cannot be read is skipped without
        // ending the walk.
        std::error_code typeError;
        if (it->is_regular_file(typeError)) files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool removeFile(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
    // Looks at the link itself: a dangling link that could not be removed still counts as present,
    // where following it would report it gone.
    return !fs::exists(fs::symlink_status(file, ec));
}

bool moveFile(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    // EXDEV means the two paths are on different file systems, the one failure that copying can
    // get round.
    if (errno != EXDEV) {
        log::warn("Cannot move {} to {}: {}", from.string(), to.string(), std::strerror(errno));
        return false;
    }
    const auto bytes = readFileBytes(from);
    // The source is removed only once the copy is complete, so a failure here leaves it in place.
    // If just the removal fails, the result is false and both files exist.
    if (!bytes || !writeFileAtomic(to, *bytes)) return false;
    return removeFile(from);
}

EnvLookup systemEnvironment() {
    return [](std::string_view name) -> std::optional<std::string> {
        // The copy into a string supplies the terminating NUL that getenv needs and a view may
        // lack.
        const char* value = std::getenv(std::string(name).c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    };
}

fs::path dataDir(const fs::path& explicitDir) {
    return dataDir(explicitDir, systemEnvironment());
}

fs::path dataDir(const fs::path& explicitDir, const EnvLookup& env) {
    if (!explicitDir.empty()) return explicitDir;
    if (auto xdg = absoluteEnv(env, "XDG_DATA_HOME")) return *xdg / "quorvel";
    return homeDir(env) / ".local" / "share" / "quorvel";
}

fs::path userMusicDir() {
    return userMusicDir(systemEnvironment());
}

fs::path userMusicDir(const EnvLookup& env) {
    const fs::path home = homeDir(env);
    const fs::path config = absoluteEnv(env, "XDG_CONFIG_HOME").value_or(home / ".config");
    // Lines look like: XDG_MUSIC_DIR="$HOME/Music"
    if (const auto text = readFileText(config / "user-dirs.dirs")) {
        for (const std::string& rawLine : split(*text, '\n')) {
            const std::string_view line = trim(rawLine);
            if (!startsWith(line, "XDG_MUSIC_DIR=")) continue;
            std::string_view value = trim(line.substr(std::strlen("XDG_MUSIC_DIR=")));
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            // Joined as text: the rest begins with a slash, and the path operator would take it as
            // absolute and drop home. With home "/home/u", "$HOME/Music" becomes "/home/u/Music".
            if (startsWith(value, "$HOME")) return home.string() + std::string(value.substr(5));
            // Any other value, such as a relative one, is skipped and the search goes on to later
            // lines.
            if (startsWith(value, "/")) return fs::path(value);
        }
    }
    return home / "Music";
}

bool isSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    // Whole parts are compared, so "a/../b" is refused while a name like "a..b" passes.
    for (const std::string& part : split(path, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

std::optional<fs::path> joinSafe(const fs::path& root, std::string_view relative) {
    if (!isSafeRelativePath(relative)) return std::nullopt;
    // The check has to come first, because joining an absolute path would discard root altogether.
    return root / fs::path(relative);
}

}  // namespace qv
