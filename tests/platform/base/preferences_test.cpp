/*
 * Checks a key-value store that keeps preferences in an SQLite file: typed values and their
 * conversion, commits in the background and on flush, and recovery from damaged files. Changes are
 * visible in memory at once and reach the file later, so the tests look at the file through a
 * second connection of their own. One test puts a counting layer under SQLite to see when data is
 * synced to the medium. The last one forks a writer, kills it at random moments and compares the
 * store with what the writer had reported as flushed.
 */
#include "platform/base/preferences.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/number_format.h"
#include "platform/base/random.h"
#include "temp_dir.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Reads one value straight from the file with its own connection, as another
// process would: "type:value", or "" when the key is not stored.
std::string readStored(const fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    std::string result;
    // Opening read-only never creates the file, so a test can poll for a value without disturbing
    // the store.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT typeof(value), value FROM prefs WHERE key = ?1", -1,
                               &stmt, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            // The type is the one SQLite stored, and the value is its text form, so an int 42
            // reads as "integer:42".
            if (sqlite3_step(stmt) == SQLITE_ROW)
                result = std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) +
                         ":" + reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        }
        // Must come before the close, which refuses while a statement is open. If the prepare
        // failed, stmt is null and this does nothing.
        sqlite3_finalize(stmt);
    }
    // Needed after a failed open too, since SQLite normally hands out a handle even then.
    sqlite3_close(db);
    return result;
}

// Captures the log while alive.
class LogCapture {
  public:
    // Takes lines of every level. The sink is shared by the whole process, so create this before
    // the store whose messages are wanted, and keep one at a time.
    LogCapture() {
        log::setSink(
            [this](log::Level, std::string_view line) { lines_ += std::string(line) + "\n"; });
    }
    ~LogCapture() { log::setSink({}); }
    const std::string& text() const { return lines_; }

  private:
    std::string lines_;
};

TEST(Preferences, ValuesKeepTheirTypesAcrossReopenAndConvertOnRequest) {
    test::TempDir dir;
    {
        Preferences prefs(dir.path());
        ASSERT_TRUE(prefs.persistent());
        prefs.setInt("coins", 42);
        prefs.setInt("debt", -7);
        prefs.setFloat("delay", 0.1f);
        prefs.setFloat("ratio", 2.75f);
        prefs.setString("name", "Runner \u00e9");
        prefs.setString("number", "3.5");
        prefs.setString("empty", "");
        prefs.setInt("doomed", 1);
        // Set and deleted before the commit, so the key must not turn up in the file.
        prefs.deleteKey("doomed");
        EXPECT_FALSE(prefs.hasKey("doomed"));
        EXPECT_TRUE(prefs.hasKey("empty"));
    }  // the destructor commits
    const fs::path file = dir / Preferences::kFileName;
    EXPECT_EQ(readStored(file, "coins"), "integer:42");
    // Only the type is compared: 0.1f widened to a double is not exactly 0.1, so its stored digits
    // differ from "0.1".
    EXPECT_EQ(readStored(file, "delay").substr(0, 5), "real:");
    EXPECT_EQ(readStored(file, "name"), "text:Runner \u00e9");
    EXPECT_EQ(readStored(file, "doomed"), "");

    Preferences prefs(dir.path());
    EXPECT_EQ(prefs.getInt("coins"), 42);
    EXPECT_EQ(prefs.getFloat("delay"), 0.1f);  // exactly the float that was set
    EXPECT_EQ(prefs.getString("delay"), "0.1");
    EXPECT_EQ(prefs.getString("name"), "Runner \u00e9");
    // A stored empty string is a value, so the fallback is not used.
    EXPECT_EQ(prefs.getString("empty", "fallback"), "");
    // Another kind than stored converts, or falls back.
    EXPECT_EQ(prefs.getString("coins"), "42");
    EXPECT_EQ(prefs.getFloat("debt"), -7.0f);
    // 2.75 is cut to 2, not rounded to 3.
    EXPECT_EQ(prefs.getInt("ratio"), 2);
    EXPECT_EQ(prefs.getFloat("number"), 3.5f);
    // The text is read as the number 3.5 and then cut to 3. The "name" text below is no number at
    // all, so the caller's fallback comes back.
    EXPECT_EQ(prefs.getInt("number"), 3);
    EXPECT_EQ(prefs.getInt("name", 9), 9);
    EXPECT_EQ(prefs.getFloat("name", 1.5f), 1.5f);
    EXPECT_EQ(prefs.getInt("missing", -1), -1);
    EXPECT_EQ(prefs.getString("missing", "none"), "none");

    prefs.deleteAll();
    prefs.setInt("after", 1);  // a change after the wipe survives it
    // Asked before the flush, so the answer comes from memory and not from the file.
    EXPECT_FALSE(prefs.hasKey("coins"));
    ASSERT_TRUE(prefs.flush());
    EXPECT_EQ(readStored(file, "coins"), "");
    EXPECT_EQ(readStored(file, "after"), "integer:1");
}

TEST(Preferences, AnUnusableFolderKeepsValuesInMemory) {
    test::TempDir dir;
    writeFileAtomic(dir / "file", std::string_view("a file where the folder should be"));
    LogCapture log;
    // The path names a regular file, so no folder can be made there. Setting, wiping and reading
    // still work afterwards; only the flush reports that nothing was stored.
    Preferences prefs(dir / "file");
    EXPECT_FALSE(prefs.persistent());
    prefs.setInt("coins", 3);
    prefs.deleteAll();
    prefs.setString("name", "x");
    EXPECT_EQ(prefs.getString("name"), "x");
    EXPECT_FALSE(prefs.hasKey("coins"));
    EXPECT_FALSE(prefs.flush());
    EXPECT_NE(log.text().find("memory only"), std::string::npos);
    EXPECT_EQ(readFileText(dir / "file"), "a file where the folder should be");
}

TEST(Preferences, AChangeReachesTheDiskWithoutFlush) {
    test::TempDir dir;
    Preferences prefs(dir.path());
    prefs.setInt("level", 12);
    const fs::path file = dir / Preferences::kFileName;
    // The commit is due within 0.25 s; the bound here only guards against a hang.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Until the first commit the key is missing and the reader returns an empty string, which
    // simply counts as not there yet.
    while (readStored(file, "level") != "integer:12" && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(readStored(file, "level"), "integer:12");
}

// Counts the syncs to the medium of every store opened while it is the default
// file system of the database library.
class SyncCounter {
  public:
    // Starts from a copy of the default file system, so whatever is not replaced here behaves as
    // before. Each file method passes its call on to the base file, and only the sync does
    // something extra.
    SyncCounter() {
        base_ = sqlite3_vfs_find(nullptr);
        vfs_ = *base_;
        vfs_.zName = "sync-counter";
        // SQLite allocates this many bytes for each open file, so the size has to cover our header
        // and the base system's own file behind it.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + base_->szOsFile;
        // The way back from the static open function to this object.
        vfs_.pAppData = this;
        vfs_.xOpen = &SyncCounter::open;
        // Version 2 includes the shared-memory methods that a write-ahead log needs. The
        // memory-mapping methods of version 3 are not provided, so SQLite does not call them.
        methods_.iVersion = 2;
        methods_.xClose = [](sqlite3_file* f) { return inner(f)->pMethods->xClose(inner(f)); };
        methods_.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 at) {
            return inner(f)->pMethods->xRead(inner(f), b, n, at);
        };
        methods_.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 at) {
            return inner(f)->pMethods->xWrite(inner(f), b, n, at);
        };
        methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            return inner(f)->pMethods->xTruncate(inner(f), size);
        };
        methods_.xSync = [](sqlite3_file* f, int flags) {
            // These callbacks are plain function pointers and cannot capture anything, so the
            // counter is reached through the file's header.
            ++reinterpret_cast<File*>(f)->counter->syncs;
            return inner(f)->pMethods->xSync(inner(f), flags);
        };
        methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return inner(f)->pMethods->xFileSize(inner(f), size);
        };
        methods_.xLock = [](sqlite3_file* f, int l) {
            return inner(f)->pMethods->xLock(inner(f), l);
        };
        methods_.xUnlock = [](sqlite3_file* f, int l) {
            return inner(f)->pMethods->xUnlock(inner(f), l);
        };
        methods_.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return inner(f)->pMethods->xCheckReservedLock(inner(f), out);
        };
        methods_.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return inner(f)->pMethods->xFileControl(inner(f), op, arg);
        };
        methods_.xSectorSize = [](sqlite3_file* f) {
            return inner(f)->pMethods->xSectorSize(inner(f));
        };
        methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
            return inner(f)->pMethods->xDeviceCharacteristics(inner(f));
        };
        methods_.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** p) {
            return inner(f)->pMethods->xShmMap(inner(f), page, size, extend, p);
        };
        methods_.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
            return inner(f)->pMethods->xShmLock(inner(f), offset, n, flags);
        };
        methods_.xShmBarrier = [](sqlite3_file* f) { inner(f)->pMethods->xShmBarrier(inner(f)); };
        methods_.xShmUnmap = [](sqlite3_file* f, int deleteFlag) {
            return inner(f)->pMethods->xShmUnmap(inner(f), deleteFlag);
        };
        // The 1 makes this the default, so connections opened from now on without naming a file
        // system go through it, those of readStored included.
        sqlite3_vfs_register(&vfs_, 1);
    }
    // The base system was never unregistered. Connections opened through this one must be closed
    // first, because they still use its tables.
    ~SyncCounter() { sqlite3_vfs_unregister(&vfs_); }
    // SQLite keeps the address of vfs_, and open files point at methods_, so the object must stay
    // where it is.
    SyncCounter(const SyncCounter&) = delete;
    SyncCounter& operator=(const SyncCounter&) = delete;

    // Atomic because a background commit can raise it while the test thread reads it.
    std::atomic<int> syncs{0};

  private:
    // The base system's file follows this header in the same allocation.
    struct File {
        // Must stay the first member: SQLite sees only a pointer to this part, and the callbacks
        // cast it back to the whole header.
        sqlite3_file base;
        SyncCounter* counter;
    };
    // Steps over one header to the base system's file, which matches the size computed in the
    // constructor.
    static sqlite3_file* inner(sqlite3_file* f) {
        return reinterpret_cast<sqlite3_file*>(reinterpret_cast<File*>(f) + 1);
    }
    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* out) {
        auto* self = static_cast<SyncCounter*>(vfs->pAppData);
        auto* file = reinterpret_cast<File*>(f);
        // Set before the base open, so the header is complete by the time a file method can be
        // called.
        file->counter = self;
        const int r = self->base_->xOpen(self->base_, name, inner(f), flags, out);
        // Null after a failure tells SQLite that there is nothing to close.
        file->base.pMethods = r == SQLITE_OK ? &self->methods_ : nullptr;
        return r;
    }

    sqlite3_vfs* base_ = nullptr;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
};

TEST(Preferences, BackgroundCommitsDoNotWaitForTheMediumAndAFlushSyncs) {
    test::TempDir dir;
    // Declared before the store so that the store opens through it and is destroyed, and its files
    // closed, before the counter is unregistered.
    SyncCounter counter;
    Preferences prefs(dir.path());
    ASSERT_TRUE(prefs.persistent());
    const fs::path file = dir / Preferences::kFileName;
    // Sets a value and waits until another connection can read it, without calling flush, so the
    // store's own delayed commit has to do the work.
    auto commitInBackground = [&](int value) {
        prefs.setInt("level", value);
        const std::string stored = "integer:" + formatInt(value);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (readStored(file, "level") != stored && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(readStored(file, "level"), stored);
    };
    // The first commit into a fresh log syncs its header once.
    commitInBackground(1);
    // A commit that waited for a busy disk was seen to take over 0.25 s, so a
    // value the player had seen could be lost to a kill: later commits are
    // written without waiting for the medium.
    const int before = counter.syncs;
    // Each value is waited for before the next is set, which makes three separate commits; set in
    // one go, they could be merged into a single one.
    for (int value = 2; value < 5; ++value) commitInBackground(value);
    EXPECT_EQ(counter.syncs, before);
    // The flush at a pause puts them on the medium.
    EXPECT_TRUE(prefs.flush());
    EXPECT_GT(counter.syncs, before);
}

TEST(Preferences, DamagedFilesAreSetAsideAndNeverOverwritten) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
    };
    const Case cases[] = {
        {"not a database",
         [](const fs::path& file) {
             std::string junk;
             for (int i = 0; i < 200; ++i) junk += "this is not a database ";
             writeFileAtomic(file, junk);
         }},
        {"corrupted pages",
         [](const fs::path& file) {
             {
                 // Closed at the end of this inner block, so the 2000 values are committed before
                 // the bytes are read below.
                 Preferences prefs(file.parent_path());
                 for (int i = 0; i < 2000; ++i)
                     prefs.setString("key" + formatInt(i), std::string(40, 'x'));
             }
             std::string bytes = *readFileText(file);
             // Makes sure that the range overwritten next lies inside the file. A failure here
             // leaves only this function, not the whole test.
             ASSERT_GT(bytes.size(), 20000u);
             // Bytes 4096 to 12287 are overwritten. The start of the file stays intact, so it
             // still looks like a database and the damage lies further in.
             for (std::size_t i = 4096; i < 12288; ++i) bytes[i] = static_cast<char>(i * 7);
             writeFileAtomic(file, bytes);
         }},
        {"unexpected table",
         [](const fs::path& file) {
             sqlite3* db = nullptr;
             sqlite3_open(file.c_str(), &db);
             // A healthy database whose prefs table lacks the key and value columns, so the check
             // has to look at the layout and not only at the file.
             sqlite3_exec(db, "CREATE TABLE prefs(a, b)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    // The time never moves, so both set-aside copies are named for the same moment.
    const ManualClock clock(0, *parseIsoDateTime("2024-05-06T07:08:09Z"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const fs::path file = dir / Preferences::kFileName;
        std::vector<fs::path> asides;
        // Twice: the second set-aside copy must get a name of its own.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            // Clears away the fresh store left by the first attempt, so that the damage function
            // starts without a file both times.
            removeFile(file);
            c.damage(file);
            // Taken before the store opens the file, as the reference for the byte comparison
            // below.
            const auto damaged = readFileBytes(file);
            ASSERT_TRUE(damaged);

            LogCapture log;
            Preferences prefs(dir.path(), {.clock = &clock});
            ASSERT_TRUE(prefs.persistent());
            ASSERT_TRUE(prefs.setAsideFile());
            const fs::path aside = *prefs.setAsideFile();
            EXPECT_EQ(aside.parent_path(), dir.path());
            // The expected start ends before the last digit of the day, so 5, 6 and 7 May 2024 all
            // pass.
            EXPECT_TRUE(aside.filename().string().starts_with("prefs.sqlite.damaged-2024050"))
                << aside;
            EXPECT_EQ(readFileBytes(aside), damaged) << "the damaged file is kept as it was";
            EXPECT_NE(log.text().find(aside.string()), std::string::npos) << log.text();
            // The new store starts empty: key1 was written in the corrupted-pages case and is not
            // carried over.
            EXPECT_FALSE(prefs.hasKey("key1"));
            prefs.setInt("fresh", attempt);
            ASSERT_TRUE(prefs.flush());
            EXPECT_EQ(readStored(file, "fresh"), "integer:" + formatInt(attempt));
            asides.push_back(aside);
        }
        ASSERT_EQ(asides.size(), 2u);
        // With the clock standing still, the time cannot tell the copies apart, so the store has
        // to notice that the first name is taken.
        EXPECT_NE(asides[0], asides[1]);
        EXPECT_TRUE(pathExists(asides[0]));
    }
}

TEST(Preferences, ReadsAndWritesFromTwoThreads) {
    test::TempDir dir;
    // A delay of 1 ms makes background commits run in between the reads and writes of both
    // threads.
    Preferences prefs(dir.path(), {.commitDelay = std::chrono::milliseconds(1)});
    std::thread other([&] {
        for (int i = 0; i < 2000; ++i) {
            prefs.setInt("other", i);
            if (i % 500 == 0) prefs.flush();
        }
    });
    for (int i = 0; i < 2000; ++i) {
        prefs.setString("main", formatInt(i));
        // This thread has just set the key, so the text must convert to a number. The read of
        // "other" below goes unchecked because that thread may not have set it yet.
        EXPECT_GE(prefs.getInt("main"), 0);
        prefs.getInt("other");
    }
    // Joined before the last flush, so that the final 1999 of the other thread is part of it.
    other.join();
    ASSERT_TRUE(prefs.flush());
    EXPECT_EQ(readStored(dir / Preferences::kFileName, "other"), "integer:1999");
    EXPECT_EQ(readStored(dir / Preferences::kFileName, "main"), "text:1999");
}

// Few enough that every iteration number is exact as a float.
constexpr int kIterationsPerRound = 500'000;

// The writer of the kill test: keeps changing keys of all three kinds, flushes
// now and then and reports each iteration whose flush returned true. Iteration
// numbers only grow, across rounds too, so a value read back tells how recent it is.
[[noreturn]] void runWriter(const fs::path& folder, int firstIteration, int reportFd) {
    alarm(30);  // never outlive a broken test
    Preferences prefs(folder, {.commitDelay = std::chrono::milliseconds(2)});
    for (int i = firstIteration; i < firstIteration + kIterationsPerRound; ++i) {
        // The three kinds cycle at different lengths: iteration 7 writes int/7, float/2 and
        // text/1, and flushes because 7 divides it.
        prefs.setInt("int/" + formatInt(i % 40), i);
        prefs.setFloat("float/" + formatInt(i % 5), static_cast<float>(i));
        prefs.setString("text/" + formatInt(i % 3), "v" + formatInt(i));
        // Reporting comes after the flush, so a reported number is known to be stored. A kill
        // between the two loses only the report and makes the check milder, not wrong.
        if (i % 7 == 0 && prefs.flush()) {
            // A write this small goes into the pipe whole, so the reader never gets half a number.
            // _exit skips the destructors, which would otherwise commit on the way out.
            if (write(reportFd, &i, sizeof i) != sizeof i) _exit(2);
        }
    }
    for (;;) pause();  // out of iterations: wait for the kill
}

TEST(Preferences, KillingTheProcessNeverLosesFlushedValuesNorDamagesTheStore) {
    test::TempDir dir;
    Random random(20240506);
    // 30 rounds of 500,000 stay below 15,000,000, under the 16,777,216 up to which a float holds
    // every whole number.
    constexpr int kRounds = 30;
    std::map<std::string, int> expectedAtLeast;  // key -> oldest iteration it may hold
    int roundsWithFlushes = 0;

    // Must match the keys that runWriter uses, since both the expectations and the last check of
    // each round are built from it.
    auto keysOf = [](int i) {
        return std::array<std::string, 3>{"int/" + formatInt(i % 40), "float/" + formatInt(i % 5),
                                          "text/" + formatInt(i % 3)};
    };

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + formatInt(round));
        const int first = round * kIterationsPerRound;
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        // The store opened for checking in the previous round is already closed, so the child
        // inherits no open database connection.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            runWriter(dir.path(), first, fds[1]);
        }
        // While the parent kept its copy of the write end open, the read loop below would wait
        // forever after the child's death.
        close(fds[1]);
        // Every other round lets the writer get past its first flush before the
        // random wait, so that a slow machine still tests many flushed rounds.
        if (round % 2 == 1) {
            pollfd ready{fds[0], POLLIN, 0};
            // Polling takes nothing out of the pipe, so the first report is still there to be read
            // later.
            ASSERT_EQ(poll(&ready, 1, 20'000), 1) << "the writer never flushed";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(random.range(2, 150)));
        // SIGKILL cannot be caught, so the writer gets no chance to run a destructor or a last
        // commit.
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        // Waits until the writer is really gone, so the store opened below has the folder to
        // itself.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own: " << status;

        // -1 stands for no report, because iteration 0 is flushed and reported as well.
        int lastFlushed = -1;
        // What the dead writer sent stays readable. The numbers only grow, so the last one read is
        // the newest.
        for (int i; read(fds[0], &i, sizeof i) == sizeof i;) lastFlushed = i;
        close(fds[0]);
        if (lastFlushed >= 0) {
            ++roundsWithFlushes;
            // Later iterations overwrite earlier ones: with 14 as the last flush of round 0,
            // float/4 must hold at least 14 and float/0 at least 10. Entries from earlier rounds
            // stay, so old keys are checked again after each kill.
            for (int i = first; i <= lastFlushed; ++i)
                for (const std::string& key : keysOf(i)) expectedAtLeast[key] = i;
        }

        Preferences prefs(dir.path());
        ASSERT_TRUE(prefs.persistent());
        ASSERT_FALSE(prefs.setAsideFile()) << "the store was damaged by the kill";
        for (const auto& [key, oldest] : expectedAtLeast) {
            int value = -1;
            if (key.starts_with("int/")) {
                value = prefs.getInt(key, -1);
            } else if (key.starts_with("float/")) {
                value = static_cast<int>(prefs.getFloat(key, -1));
            } else {
                const std::string text = prefs.getString(key);
                // A text that does not parse becomes -1, which is below every expected iteration
                // and fails the next check.
                value = text.starts_with("v") ? parseInt(text.substr(1)).value_or(-1) : -1;
            }
            // A newer value is fine: commits made after the last report may also have reached the
            // file.
            EXPECT_GE(value, oldest) << key;
            EXPECT_LT(value, first + kIterationsPerRound) << key;
            // Guards against a value landing under the wrong key: 45 belongs in int/5, float/0 and
            // text/0. The key's first letter picks which of the three to compare.
            EXPECT_EQ(keysOf(value)[key[0] == 'i' ? 0 : key[0] == 'f' ? 1 : 2], key);
        }
    }
    // The odd rounds wait for a first report before the kill, which accounts for 15 of the 30; the
    // even ones may be killed too early to count.
    EXPECT_GE(roundsWithFlushes, kRounds / 2);
}

}  // namespace
}  // namespace qv
