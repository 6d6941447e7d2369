#include "platform/base/preferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>
#include <thread>
#include <variant>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/number_format.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using SteadyTime = std::chrono::steady_clock::time_point;

using Value = std::variant<std::int64_t, double, std::string>;
// nullopt marks a key deleted.
using PendingMap = std::map<std::string, std::optional<Value>, std::less<>>;

// After a failed commit the committer waits this long before trying again.
constexpr std::chrono::seconds kRetryDelay{1};

// One batch of changes: an optional wipe, then the per-key changes.
struct Batch {
    bool clearAll = false;
    PendingMap changes;
    bool empty() const { return !clearAll && changes.empty(); }
};

class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        result_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return stmt_; }
    int prepareResult() const { return result_; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    int result_ = SQLITE_OK;
};

// Runs statements that return no rows we need.
int execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Result codes that mean the file itself is unusable, as opposed to busy,
// locked, read-only or out of space, which are no reason to set a file aside.
bool meansDamaged(int result) {
    switch (result & 0xFF) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_IOERR:
        case SQLITE_ERROR:  // e.g. a prefs table without the expected columns
            return true;
        default:
            return false;
    }
}

int clampToInt(double value, int fallback) {
    if (std::isnan(value)) return fallback;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);  // truncates toward zero
}

int toInt(const Value& value, int fallback) {
    if (const auto* i = std::get_if<std::int64_t>(&value))
        return clampToInt(static_cast<double>(*i), fallback);
    if (const auto* d = std::get_if<double>(&value)) return clampToInt(*d, fallback);
    const auto& text = std::get<std::string>(value);
    if (const auto i = parseInt(text)) return *i;
    if (const auto d = parseDouble(text)) return clampToInt(*d, fallback);
    return fallback;
}

float toFloat(const Value& value, float fallback) {
    if (const auto* i = std::get_if<std::int64_t>(&value)) return static_cast<float>(*i);
    if (const auto* d = std::get_if<double>(&value)) return static_cast<float>(*d);
    return parseFloat(std::get<std::string>(value)).value_or(fallback);
}

std::string toText(const Value& value) {
    if (const auto* i = std::get_if<std::int64_t>(&value)) return formatInt64(*i);
    if (const auto* d = std::get_if<double>(&value)) {
        // Floats are stored widened; print them in their own shortest form.
        const auto f = static_cast<float>(*d);
        return static_cast<double>(f) == *d ? formatFloat(f) : formatDouble(*d);
    }
    return std::get<std::string>(value);
}

std::string damagedSuffix(const Clock* clock) {
    const WallTime now = clock ? clock->now() : std::chrono::system_clock::now();
    const CivilTime c = toLocalCivil(now);
    return fmt::format(".damaged-{:04}{:02}{:02}-{:02}{:02}{:02}", c.year, c.month, c.day, c.hour,
                       c.minute, c.second);
}

// Renames without ever replacing an existing file.
bool renameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // The file system cannot rename exclusively: hard-link then unlink instead.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    return ::unlink(from.c_str()) == 0;
}

}  // namespace

struct Preferences::Impl {
    fs::path file;
    Options options;
    std::optional<fs::path> setAside;
    sqlite3* db = nullptr;  // used under dbMutex only

    mutable std::mutex dataMutex;  // guards everything below up to the thread
    std::map<std::string, Value, std::less<>> cache;
    Batch pending;
    std::optional<std::string> saveFault;  // the latest commit's failure
    SteadyTime commitDue{};
    bool stopping = false;
    std::condition_variable wake;

    std::mutex dbMutex;  // serialises commits, so batches reach the file in order
    std::thread committer;

    Impl(const fs::path& folder, Options opts) : file(folder / kFileName), options(opts) {
        options.commitDelay = std::clamp(options.commitDelay, std::chrono::milliseconds(0),
                                         std::chrono::milliseconds(250));
    }

    void open(const fs::path& folder);
    enum class OpenResult { Ok, Damaged, Unavailable };
    OpenResult tryOpen(std::string& reason);
    int loadRows();  // SQLITE_DONE when every row was read
    void closeDb();
    bool moveAside();
    bool write(const Batch& batch);
    // Commits the pending changes; `toMedium` also syncs every commit so far to
    // the medium, so that they outlive the machine too.
    bool flush(bool toMedium);
    void restore(Batch failed);
    void change(std::string_view key, std::optional<Value> value);
    void runCommitter();
};

void Preferences::Impl::open(const fs::path& folder) {
    if (!makeDirs(folder)) {
        log::error("Preferences: cannot create folder {}; keeping preferences in memory only",
                   folder.string());
        return;
    }
    std::string reason;
    OpenResult result = tryOpen(reason);
    if (result == OpenResult::Damaged) {
        // Closing may fold the write-ahead log into the file; not this one.
        if (db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        closeDb();
        if (!moveAside()) {
            log::error(
                "Preferences: {} is damaged ({}) and could not be moved aside; keeping "
                "preferences in memory only",
                file.string(), reason);
            return;
        }
        log::error("Preferences: {} was damaged ({}); moved it to {} and started a fresh store",
                   file.string(), reason, setAside->string());
        cache.clear();
        result = tryOpen(reason);
    }
    if (result != OpenResult::Ok) {
        closeDb();
        log::error("Preferences: cannot open {} ({}); keeping preferences in memory only",
                   file.string(), reason);
        return;
    }
    committer = std::thread([this] { runCommitter(); });
}

Preferences::Impl::OpenResult Preferences::Impl::tryOpen(std::string& reason) {
    const int opened =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) {
        reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(opened);
        return meansDamaged(opened) && pathExists(file) ? OpenResult::Damaged
                                                        : OpenResult::Unavailable;
    }
    sqlite3_busy_timeout(db, 2000);
    auto fail = [&](int result) {
        reason = sqlite3_errmsg(db);
        return meansDamaged(result) ? OpenResult::Damaged : OpenResult::Unavailable;
    };
    // Only reads until the file has proved sound: a damaged file is kept as found.
    {
        Statement check(db, "PRAGMA integrity_check");
        if (check.prepareResult() != SQLITE_OK) return fail(check.prepareResult());
        const int r = sqlite3_step(check.get());
        if (r != SQLITE_ROW) return fail(r);
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (!verdict || std::strcmp(verdict, "ok") != 0) {
            reason = fmt::format("integrity check: {}", verdict ? verdict : "no answer");
            return OpenResult::Damaged;
        }
    }
    bool hasTable = false;
    {
        Statement table(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
        if (table.prepareResult() != SQLITE_OK) return fail(table.prepareResult());
        const int r = sqlite3_step(table.get());
        if (r != SQLITE_ROW && r != SQLITE_DONE) return fail(r);
        hasTable = r == SQLITE_ROW;
    }
    if (hasTable) {
        if (const int r = loadRows(); r != SQLITE_DONE) return fail(r);
    }
    // Write-ahead log whose commits do not wait for the medium: a commit is in the
    // system's file cache once written, so a killed process keeps it, and a busy
    // disk cannot hold a commit back (a sync there took over half a second on a
    // loaded machine). flush() syncs to the medium; the file stays readable.
    if (int r = execute(db, "PRAGMA journal_mode=WAL"); r != SQLITE_OK) return fail(r);
    if (int r = execute(db, "PRAGMA synchronous=NORMAL"); r != SQLITE_OK) return fail(r);
    if (int r = execute(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
        r != SQLITE_OK)
        return fail(r);
    return OpenResult::Ok;
}

int Preferences::Impl::loadRows() {
    Statement select(db, "SELECT key, value FROM prefs");
    if (select.prepareResult() != SQLITE_OK) return select.prepareResult();
    std::lock_guard lock(dataMutex);
    sqlite3_stmt* s = select.get();
    int r;
    while ((r = sqlite3_step(s)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        std::string key(keyText ? keyText : "",
                        static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
        switch (sqlite3_column_type(s, 1)) {
            case SQLITE_INTEGER:
                cache[key] = std::int64_t{sqlite3_column_int64(s, 1)};
                break;
            case SQLITE_FLOAT:
                cache[key] = sqlite3_column_double(s, 1);
                break;
            case SQLITE_NULL:
                break;  // treated as absent
            default: {  // text, or a blob read as bytes
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(s, 1));
                cache[key] = std::string(bytes ? bytes : "",
                                         static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
            }
        }
    }
    if (r != SQLITE_DONE) cache.clear();
    return r;
}

void Preferences::Impl::closeDb() {
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

bool Preferences::Impl::moveAside() {
    const std::string base = file.string() + damagedSuffix(options.clock);
    fs::path target = base;
    for (int n = 2; !renameNoReplace(file, target); ++n) {
        if (errno != EEXIST || n > 100) return false;
        target = base + "-" + std::to_string(n);
    }
    // The log and index beside the file belong to it; a stale log must never be
    // replayed into the fresh store.
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        const fs::path from = file.string() + companion;
        if (pathExists(from) && !renameNoReplace(from, target.string() + companion))
            removeFile(from);
    }
    setAside = target;
    return true;
}

bool Preferences::Impl::write(const Batch& batch) {
    const bool begun = execute(db, "BEGIN IMMEDIATE") == SQLITE_OK;
    bool ok = begun && (!batch.clearAll || execute(db, "DELETE FROM prefs") == SQLITE_OK);
    Statement upsert(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
    Statement remove(db, "DELETE FROM prefs WHERE key = ?1");
    ok = ok && upsert.prepareResult() == SQLITE_OK && remove.prepareResult() == SQLITE_OK;
    for (auto it = batch.changes.begin(); ok && it != batch.changes.end(); ++it) {
        const auto& [key, value] = *it;
        sqlite3_stmt* s = value ? upsert.get() : remove.get();
        sqlite3_reset(s);
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (value) {
            if (const auto* i = std::get_if<std::int64_t>(&*value)) {
                sqlite3_bind_int64(s, 2, *i);
            } else if (const auto* d = std::get_if<double>(&*value)) {
                sqlite3_bind_double(s, 2, *d);
            } else {
                const auto& text = std::get<std::string>(*value);
                sqlite3_bind_text(s, 2, text.data(), static_cast<int>(text.size()),
                                  SQLITE_TRANSIENT);
            }
        }
        ok = sqlite3_step(s) == SQLITE_DONE;
    }
    if (ok && execute(db, "COMMIT") == SQLITE_OK) {
        std::lock_guard lock(dataMutex);
        saveFault.reset();
        return true;
    }
    std::string reason = sqlite3_errmsg(db);
    log::error("Preferences: cannot save to {}: {}", file.string(), reason);
    if (begun) execute(db, "ROLLBACK");
    std::lock_guard lock(dataMutex);
    saveFault = std::move(reason);
    return false;
}

void Preferences::Impl::restore(Batch failed) {
    // Changes made since the batch was taken are newer and win.
    std::lock_guard lock(dataMutex);
    if (pending.clearAll) return;  // a later wipe supersedes the whole failed batch
    for (auto& [key, value] : pending.changes)
        failed.changes.insert_or_assign(key, std::move(value));
    pending = std::move(failed);
}

bool Preferences::Impl::flush(bool toMedium) {
    if (!db) return false;
    std::lock_guard dbLock(dbMutex);
    Batch batch;
    {
        std::lock_guard lock(dataMutex);
        batch = std::move(pending);
        pending = {};
    }
    if (!batch.empty() && !write(batch)) {
        restore(std::move(batch));
        return false;
    }
    // A checkpoint syncs the log before it copies it into the file, and the file
    // after: every commit so far is then on the medium.
    if (toMedium && execute(db, "PRAGMA wal_checkpoint(PASSIVE)") != SQLITE_OK) {
        log::error("Preferences: cannot sync {}: {}", file.string(), sqlite3_errmsg(db));
        return false;
    }
    return true;
}

void Preferences::Impl::change(std::string_view key, std::optional<Value> value) {
    std::lock_guard lock(dataMutex);
    if (value) {
        cache.insert_or_assign(std::string(key), *value);
    } else if (auto it = cache.find(key); it != cache.end()) {
        cache.erase(it);
    }
    if (!db) return;  // memory only: nothing to commit
    if (pending.empty()) commitDue = std::chrono::steady_clock::now() + options.commitDelay;
    pending.changes.insert_or_assign(std::string(key), std::move(value));
    wake.notify_one();
}

void Preferences::Impl::runCommitter() {
    std::unique_lock lock(dataMutex);
    while (!stopping) {
        wake.wait(lock, [&] { return stopping || !pending.empty(); });
        if (wake.wait_until(lock, commitDue, [&] { return stopping; })) break;
        lock.unlock();
        const bool ok = flush(false);
        lock.lock();
        if (!ok) commitDue = std::chrono::steady_clock::now() + kRetryDelay;
    }
}

Preferences::Preferences(const fs::path& folder) : Preferences(folder, Options{}) {}

Preferences::Preferences(const fs::path& folder, Options options)
    : impl_(std::make_unique<Impl>(folder, options)) {
    impl_->open(folder);
}

Preferences::~Preferences() {
    {
        std::lock_guard lock(impl_->dataMutex);
        impl_->stopping = true;
    }
    impl_->wake.notify_one();
    if (impl_->committer.joinable()) impl_->committer.join();
    impl_->flush(true);
    impl_->closeDb();
}

int Preferences::getInt(std::string_view key, int fallback) const {
    std::lock_guard lock(impl_->dataMutex);
    const auto it = impl_->cache.find(key);
    return it == impl_->cache.end() ? fallback : toInt(it->second, fallback);
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    std::lock_guard lock(impl_->dataMutex);
    const auto it = impl_->cache.find(key);
    return it == impl_->cache.end() ? fallback : toFloat(it->second, fallback);
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    std::lock_guard lock(impl_->dataMutex);
    const auto it = impl_->cache.find(key);
    return it == impl_->cache.end() ? std::string(fallback) : toText(it->second);
}

bool Preferences::hasKey(std::string_view key) const {
    std::lock_guard lock(impl_->dataMutex);
    return impl_->cache.contains(key);
}

void Preferences::setInt(std::string_view key, int value) {
    impl_->change(key, Value{std::int64_t{value}});
}

void Preferences::setFloat(std::string_view key, float value) {
    impl_->change(key, Value{static_cast<double>(value)});
}

void Preferences::setString(std::string_view key, std::string_view value) {
    impl_->change(key, Value{std::string(value)});
}

void Preferences::deleteKey(std::string_view key) {
    impl_->change(key, std::nullopt);
}

void Preferences::deleteAll() {
    std::lock_guard lock(impl_->dataMutex);
    impl_->cache.clear();
    if (!impl_->db) return;
    if (impl_->pending.empty())
        impl_->commitDue = std::chrono::steady_clock::now() + impl_->options.commitDelay;
    impl_->pending.changes.clear();
    impl_->pending.clearAll = true;
    impl_->wake.notify_one();
}

bool Preferences::flush() {
    return impl_->flush(true);
}

const fs::path& Preferences::file() const {
    return impl_->file;
}

bool Preferences::persistent() const {
    return impl_->db != nullptr;
}

std::optional<std::string> Preferences::saveFault() const {
    std::lock_guard lock(impl_->dataMutex);
    return impl_->saveFault;
}

const std::optional<fs::path>& Preferences::setAsideFile() const {
    return impl_->setAside;
}

}  // namespace qv
