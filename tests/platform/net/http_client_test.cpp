/*
 * Runs HttpClient against a loopback server and checks what reaches the caller: responses, files,
 * progress and log lines. A request is sent with an owner and callbacks; the transfer proceeds on
 * a worker, and progress and completion are delivered only while the caller polls. Each test
 * therefore sends first and then polls, within a bound, until its completion has run. Stream
 * receivers are the exception, as they run on the worker. The server's blob is the reference that
 * bodies and files are compared with.
 */
#include "platform/net/http_client.h"

#include "loopback_server.h"
#include "platform/base/log.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

namespace qv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Bounds every wait for an answer: 400 polls of at most 50 ms.
constexpr int kMaxPolls = 400;

// A file that cannot be opened reads as an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. Binary mode keeps the bytes unchanged, which the comparisons
// with the server's blob depend on.
void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class HttpClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Together with the process id this gives every test its own directory, even when several
        // test processes run at once.
        static int counter = 0;
        dir_ = fs::temp_directory_path() /
               ("qv-net-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // The error_code overload keeps a failed removal from throwing out of the teardown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Sends and polls until the completion ran; counts completions to catch doubles.
    HttpResponse run(HttpClient& client, HttpRequest request,
                     HttpClient::ProgressFn onProgress = {}) {
        std::optional<HttpResponse> out;
        int completions = 0;
        client.send(
            std::move(request), owner_,
            [&](HttpResponse r) {
                ++completions;
                out = std::move(r);
            },
            std::move(onProgress));
        // Stops as soon as an answer is there; 400 polls of 50 ms bound the wait at about 20
        // seconds.
        for (int i = 0; i < kMaxPolls && !out; ++i) client.waitAndPoll(50ms);
        // Further polls give a wrongly repeated completion the chance to run before the count is
        // checked.
        for (int i = 0; i < 3; ++i) client.poll();
        EXPECT_EQ(completions, 1);
        // Without an answer the caller gets a default response, after the count above has already
        // failed the test.
        return out.value_or(HttpResponse{});
    }
    HttpResponse run(HttpRequest request) { return run(client_, std::move(request)); }

    test::LoopbackServer server_;
    // Declared after the server, so it is destroyed first and its transfers never outlive the
    // server they talk to.
    HttpClient client_;
    // A token for the callbacks' lifetime: they are delivered only while it exists. The value 0
    // means nothing.
    std::shared_ptr<int> owner_ = std::make_shared<int>(0);
    fs::path dir_;
};

TEST_F(HttpClientTest, GetsIntoMemoryWithHeadersRedirectsAndProgress) {
    std::vector<HttpProgress> seen;
    // The client follows the redirect by itself, so status, body and finalUrl all describe the
    // blob and not the first answer.
    HttpResponse r = run(client_, HttpRequest::get(server_.url("/redirect")),
                         [&](const HttpProgress& p) { seen.push_back(p); });
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, server_.blob());
    EXPECT_EQ(r.bytesReceived, static_cast<std::int64_t>(server_.blob().size()));
    EXPECT_EQ(r.contentLength, r.bytesReceived);
    EXPECT_EQ(r.resourceSize, r.bytesReceived);
    EXPECT_EQ(r.range, RangeOutcome::NotAsked);
    EXPECT_TRUE(r.finalUrl.ends_with("/blob")) << r.finalUrl;
    // Header names are found regardless of case.
    EXPECT_EQ(r.headers.value("content-TYPE"), "application/octet-stream");

    ASSERT_FALSE(seen.empty());
    // Strictly rising: a progress call without new bytes would fail here.
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i].received, seen[i - 1].received);
    EXPECT_EQ(seen.back().received, r.bytesReceived);
    EXPECT_FLOAT_EQ(seen.back().fraction(), 1.0f);
}

TEST_F(HttpClientTest, PostSendsBodyAndHeadersHeadSkipsBody) {
    HttpRequest post =
        HttpRequest::post(server_.url("/echo"), R"({"q":"cats"})", "application/json");
    post.headers.add("X-Test", "hello");
    HttpResponse echoed = run(std::move(post));
    ASSERT_TRUE(echoed.ok()) << echoed.message;
    EXPECT_EQ(echoed.body, R"({"q":"cats"})");
    EXPECT_EQ(echoed.headers.value("x-echo"), "hello");

    HttpRequest head = HttpRequest::get(server_.url("/blob"));
    // Only the method differs from a GET. The length is still known from the headers although no
    // body arrives.
    head.method = HttpMethod::Head;
    HttpResponse headed = run(std::move(head));
    ASSERT_TRUE(headed.ok()) << headed.message;
    EXPECT_TRUE(headed.body.empty());
    EXPECT_EQ(headed.contentLength, static_cast<std::int64_t>(server_.blob().size()));
}

TEST_F(HttpClientTest, ErrorStatusIsReportedAndNeverWrittenToTheFile) {
    fs::path file = dir_ / "kept.bin";
    writeFile(file, "old");
    // The error's body goes to memory instead of the target file, so a failed download cannot
    // destroy an earlier good copy.
    HttpResponse r = run(HttpRequest::download(server_.url("/status/404"), file));
    EXPECT_EQ(r.error, HttpErrorKind::HttpStatus);
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.body, "status body");
    EXPECT_EQ(readFile(file), "old");
}

TEST_F(HttpClientTest, StalledDownloadTimesOutThenResumesToIdenticalBytes) {
    fs::path full = dir_ / "full.bin";
    ASSERT_TRUE(run(HttpRequest::download(server_.url("/blob"), full)).ok());
    EXPECT_EQ(readFile(full), server_.blob());

    // The server sends half, then nothing: the idle watchdog ends it midway.
    fs::path part = dir_ / "sub" / "part.bin.temp";
    // The directory "sub" does not exist yet, so the download has to create it.
    HttpRequest stalled = HttpRequest::resumeDownload(server_.url("/stall"), part);
    stalled.idleTimeout = 1.0;
    HttpResponse cut = run(std::move(stalled));
    EXPECT_EQ(cut.error, HttpErrorKind::Timeout) << cut.message;
    std::size_t half = server_.blob().size() / 2;
    // The bytes received before the timeout stay on disk; the resume below starts from this size.
    ASSERT_EQ(fs::file_size(part), half);

    std::vector<HttpProgress> seen;
    HttpResponse rest = run(client_, HttpRequest::resumeDownload(server_.url("/blob"), part),
                            [&](const HttpProgress& p) { seen.push_back(p); });
    ASSERT_TRUE(rest.ok()) << rest.message;
    EXPECT_EQ(rest.status, 206);
    EXPECT_EQ(rest.range, RangeOutcome::Honoured);
    // The transfer delivers only the second half, while resourceSize counts the whole resource.
    EXPECT_EQ(rest.bodyOffset, static_cast<std::int64_t>(half));
    EXPECT_EQ(rest.resourceSize, static_cast<std::int64_t>(server_.blob().size()));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().offset, static_cast<std::int64_t>(half));
    // The fraction includes the resumed start, so it ends at 1 although only half was transferred
    // now.
    EXPECT_FLOAT_EQ(seen.back().fraction(), 1.0f);
    EXPECT_EQ(readFile(part), readFile(full));
}

TEST_F(HttpClientTest, AnswersPastTheirLimitEndAsTooLargeAndKeepNothingBeyondIt) {
    const auto blobSize = static_cast<std::int64_t>(server_.blob().size());
    // One limit check per row. For a refused file, mostKept also covers bytes that were there
    // before: with 500 already on disk and a limit one byte short, the file may still hold 500 but
    // no more.
    struct Case {
        const char* route;
        BodyTarget target;
        std::int64_t limit;     // 0: the request's default
        std::int64_t resumeAt;  // bytes already in the file
        bool fits;
        std::int64_t mostKept;  // bytes in memory or the file afterwards, at most
    };
    for (const Case c : {
             Case{"/endless", BodyTarget::Memory, 100000, 0, false, 100000},
             // A 50 GB claim is refused before a byte is kept, under the default limit.
             Case{"/endless-long", BodyTarget::Memory, 0, 0, false, 0},
             Case{"/endless", BodyTarget::File, 100000, 0, false, 100000},
             Case{"/blob", BodyTarget::File, blobSize - 1, 0, false, 0},
             // The limit counts the resource, a resumed start included.
             Case{"/blob", BodyTarget::File, blobSize, 500, true, blobSize},
             Case{"/blob", BodyTarget::File, blobSize - 1, 500, false, 500},
             Case{"/blob", BodyTarget::Memory, blobSize, 0, true, blobSize},
         }) {
        const fs::path file = dir_ / "limited.bin";
        std::error_code ec;
        // Cases share one path, so a file left by the previous case would otherwise count as this
        // one's.
        fs::remove(file, ec);
        // The prefix is the blob's real start, so a resumed case that fits ends with exactly
        // blobSize bytes.
        if (c.resumeAt > 0) writeFile(file, server_.blob().substr(0, c.resumeAt));
        // Resuming is chosen by resumeAt alone, so the file written above has to exist before the
        // request is sent.
        HttpRequest request =
            c.target == BodyTarget::Memory ? HttpRequest::get(server_.url(c.route))
            : c.resumeAt > 0               ? HttpRequest::resumeDownload(server_.url(c.route), file)
                                           : HttpRequest::download(server_.url(c.route), file);
        request.maxBodyBytes = c.limit;
        const HttpResponse r = run(std::move(request));
        const std::string where = std::string(c.route) + " limit " + std::to_string(c.limit);
        EXPECT_EQ(r.ok(), c.fits) << where << ": " << r.message;
        if (!c.fits) {
            EXPECT_EQ(r.error, HttpErrorKind::TooLarge) << where << ": " << r.message;
            // The text must name the limit as the reason, not just report a failed transfer.
            EXPECT_NE(r.message.find("allowed"), std::string::npos) << r.message;
        }
        // A file that was never created counts as 0 bytes kept.
        const auto kept =
            c.target == BodyTarget::Memory
                ? static_cast<std::int64_t>(r.body.size())
                : static_cast<std::int64_t>(fs::exists(file) ? fs::file_size(file) : 0);
        EXPECT_LE(kept, c.mostKept) << where;
        if (c.fits) {
            EXPECT_EQ(kept, blobSize) << where;
        }
    }
}

TEST_F(HttpClientTest, IgnoredRangeRestartsOrFailsAsAsked) {
    const std::string stale(1000, 'x');  // not the blob's start: appending to it would corrupt
    fs::path file = dir_ / "restart.temp";

    writeFile(file, stale);
    HttpRequest strict = HttpRequest::resumeDownload(server_.url("/blob-no-range"), file);
    // With restarting turned off, an answer that ignores the range is an error and the stale file
    // stays as it was.
    strict.restartOnIgnoredRange = false;
    HttpResponse refused = run(std::move(strict));
    EXPECT_EQ(refused.error, HttpErrorKind::Range) << refused.message;
    EXPECT_EQ(readFile(file), stale);

    // By default the same answer replaces the file. Had it been appended, 1000 stale bytes would
    // stand before the blob.
    HttpResponse restarted = run(HttpRequest::resumeDownload(server_.url("/blob-no-range"), file));
    ASSERT_TRUE(restarted.ok()) << restarted.message;
    EXPECT_EQ(restarted.status, 200);
    EXPECT_EQ(restarted.range, RangeOutcome::Restarted);
    EXPECT_EQ(restarted.bodyOffset, 0);
    EXPECT_EQ(readFile(file), server_.blob());

    // A stream is told through the offset of its first piece.
    std::vector<std::int64_t> offsets;
    HttpRequest streamed = HttpRequest::stream(server_.url("/blob-no-range"),
                                               [&](std::int64_t offset, std::string_view) {
                                                   offsets.push_back(offset);
                                                   return true;
                                               });
    // An open-ended range from byte 500. The server ignores it, so the first piece arrives with
    // offset 0, and a receiver has to go by that offset rather than by the one it asked for.
    streamed.range = ByteRange{500, std::nullopt};
    HttpResponse s = run(std::move(streamed));
    ASSERT_TRUE(s.ok()) << s.message;
    ASSERT_FALSE(offsets.empty());
    EXPECT_EQ(offsets.front(), 0);
}

TEST_F(HttpClientTest, RangePastTheEndIs416AndLeavesTheFile) {
    fs::path file = dir_ / "complete.temp";
    writeFile(file, server_.blob());
    // The file is already complete, so the resume asks for bytes starting just past the end.
    HttpResponse r = run(HttpRequest::resumeDownload(server_.url("/blob"), file));
    EXPECT_EQ(r.error, HttpErrorKind::HttpStatus);
    EXPECT_EQ(r.status, 416);
    // The size is reported even with the error, so a caller can compare it with the file and see
    // that nothing is left to fetch.
    EXPECT_EQ(r.resourceSize, static_cast<std::int64_t>(server_.blob().size()));
    EXPECT_EQ(readFile(file), server_.blob());
}

TEST_F(HttpClientTest, BoundedRangeIntoMemory) {
    HttpRequest req = HttpRequest::get(server_.url("/blob"));
    // Both ends are inclusive: 1000 to 1999 is 1000 bytes.
    req.range = ByteRange{1000, 1999};
    HttpResponse r = run(std::move(req));
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(r.range, RangeOutcome::Honoured);
    EXPECT_EQ(r.body, server_.blob().substr(1000, 1000));
}

TEST_F(HttpClientTest, AbortReportsAbortedOnceAndKeepsPartialFile) {
    fs::path file = dir_ / "slow.temp";
    int completions = 0;
    HttpResponse last;
    HttpTransfer transfer;
    // The progress callback uses the handle this call returns. That works because callbacks wait
    // for a poll, by which time the assignment is done.
    transfer = client_.send(
        HttpRequest::download(server_.url("/slow"), file), owner_,
        [&](HttpResponse r) {
            ++completions;
            last = std::move(r);
        },
        [&](const HttpProgress&) { transfer.abort(); });  // from inside a callback
    for (int i = 0; i < kMaxPolls && completions == 0; ++i) client_.waitAndPoll(50ms);
    transfer.abort();  // after the fact: no second report
    // Keeps polling after the second abort, so that a repeated completion would be counted.
    for (int i = 0; i < 5; ++i) client_.waitAndPoll(10ms);

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(last.error, HttpErrorKind::Aborted);
    EXPECT_TRUE(transfer.finished());
    EXPECT_EQ(client_.pending(), 0u);
    std::uintmax_t kept = fs::file_size(file);
    // More than nothing and less than everything: the abort struck midway and kept what had
    // arrived.
    EXPECT_GT(kept, 0u);
    EXPECT_LT(kept, server_.blob().size());

    // Aborted before the worker even saw it.
    int early = 0;
    HttpErrorKind earlyKind = HttpErrorKind::None;
    HttpTransfer t2 =
        client_.send(HttpRequest::get(server_.url("/blob")), owner_, [&](HttpResponse r) {
            ++early;
            earlyKind = r.error;
        });
    // No poll has run since the send. The request must still complete exactly once, with Aborted,
    // and not just vanish.
    t2.abort();
    for (int i = 0; i < kMaxPolls && early == 0; ++i) client_.waitAndPoll(50ms);
    client_.poll();
    EXPECT_EQ(early, 1);
    EXPECT_EQ(earlyKind, HttpErrorKind::Aborted);
}

TEST_F(HttpClientTest, GoneOwnerDropsCallbacksAndClosingClientJoins) {
    bool called = false;
    auto shortLived = std::make_shared<int>(0);
    HttpTransfer t = client_.send(
        HttpRequest::get(server_.url("/slow")), shortLived, [&](HttpResponse) { called = true; },
        [&](const HttpProgress&) { called = true; });
    // Nobody is left to receive the answer: the transfer ends early, and neither progress nor
    // completion may run.
    shortLived.reset();
    for (int i = 0; i < 20; ++i) client_.waitAndPoll(10ms);
    EXPECT_FALSE(called);
    EXPECT_TRUE(t.finished());
    EXPECT_EQ(client_.pending(), 0u);

    // Closing a client with transfers running stops them and runs no callback.
    HttpTransfer running;
    {
        HttpClient closing;
        running = closing.send(HttpRequest::get(server_.url("/slow")), owner_,
                               [&](HttpResponse) { called = true; });
        // Gives the transfer a moment to start before the closing brace destroys the client.
        closing.waitAndPoll(50ms);
    }
    EXPECT_FALSE(called);
    // The handle outlives its client and can still be asked for its state.
    EXPECT_TRUE(running.finished());
    running.abort();  // the client is gone: harmless
}

TEST_F(HttpClientTest, NonHttpUrlsFailAtTheNextPoll) {
    for (const char* url : {"ftp://127.0.0.1/x", "file:///etc/passwd", "", "just words"}) {
        std::optional<HttpResponse> out;
        // An unusable URL is not reported by send itself, so a caller never has its completion run
        // before send has returned.
        client_.send(HttpRequest::get(url), owner_, [&](HttpResponse r) { out = std::move(r); });
        EXPECT_FALSE(out) << "never inside send";
        // poll does not wait, so the error has to be ready as soon as send returns.
        client_.poll();
        ASSERT_TRUE(out) << url;
        EXPECT_EQ(out->error, HttpErrorKind::BadUrl) << url;
        EXPECT_FALSE(out->message.empty());
    }
}

TEST_F(HttpClientTest, ManyParallelRequestsRespectTheLimit) {
    for (int limit : {4, 0}) {  // limited first: the server keeps its highest count
        // A limit of 0 means no limit.
        HttpClient client(HttpClientOptions{.maxConcurrent = limit});
        constexpr int kCount = 40;
        // Sized up front, so each completion writes its own element and the order in which answers
        // arrive does not matter.
        std::vector<std::string> bodies(kCount);
        int done = 0;
        for (int i = 0; i < kCount; ++i) {
            client.send(HttpRequest::get(server_.url("/parallel?n=" + std::to_string(i))), owner_,
                        [&, i](HttpResponse r) {
                            ++done;
                            // A failed request stores its message, so the comparison below prints
                            // the reason.
                            bodies[i] = r.ok() ? r.body : r.message;
                        });
        }
        for (int i = 0; i < kMaxPolls && done < kCount; ++i) client.waitAndPoll(50ms);
        ASSERT_EQ(done, kCount);
        for (int i = 0; i < kCount; ++i) EXPECT_EQ(bodies[i], "n=" + std::to_string(i));
        if (limit > 0) {
            EXPECT_LE(server_.mostAtOnce(), limit);
        }
    }
    EXPECT_GT(server_.mostAtOnce(), 1) << "the unlimited client ran requests side by side";
}

TEST_F(HttpClientTest, CallbacksRunOnThePollingThreadStreamOnTheWorker) {
    const auto self = std::this_thread::get_id();
    // Atomic because the receiver sets it on the worker while this thread is polling.
    std::atomic<bool> chunkOnPoller{false};
    std::string streamed;
    std::int64_t nextOffset = 0;
    bool contiguous = true;
    HttpRequest req =
        HttpRequest::stream(server_.url("/blob"), [&](std::int64_t offset, std::string_view bytes) {
            if (std::this_thread::get_id() == self) chunkOnPoller = true;
            // A piece must start where the last one ended: 300 bytes at offset 0 are followed by
            // offset 300.
            contiguous = contiguous && offset == nextOffset;
            nextOffset = offset + static_cast<std::int64_t>(bytes.size());
            streamed.append(bytes);
            return true;
        });
    bool progressOffThread = false;
    HttpResponse r = run(client_, std::move(req), [&](const HttpProgress&) {
        progressOffThread = progressOffThread || std::this_thread::get_id() != self;
    });
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_FALSE(chunkOnPoller);
    EXPECT_FALSE(progressOffThread);
    EXPECT_TRUE(contiguous);
    // Appended to on the worker and read here only after the completion has been delivered.
    EXPECT_EQ(streamed, server_.blob());

    // The completion itself, checked with a poll from another thread than the sender's.
    std::thread::id completedOn;
    // Sends and polls on a second thread, which shows that the completion follows the polling
    // thread and not the test's main one.
    std::thread other([&] {
        HttpClient client;
        bool done = false;
        client.send(HttpRequest::get(server_.url("/blob")), owner_, [&](HttpResponse) {
            completedOn = std::this_thread::get_id();
            done = true;
        });
        for (int i = 0; i < kMaxPolls && !done; ++i) client.waitAndPoll(50ms);
    });
    // Taken before the join, after which the thread object no longer has an id.
    const auto otherId = other.get_id();
    other.join();
    EXPECT_EQ(completedOn, otherId);
}

TEST_F(HttpClientTest, StreamReceiverCanStopTheTransfer) {
    // Returning false from the receiver ends the transfer, and the result is the same as after an
    // explicit abort.
    HttpResponse r = run(HttpRequest::stream(server_.url("/blob"),
                                             [](std::int64_t, std::string_view) { return false; }));
    EXPECT_EQ(r.error, HttpErrorKind::Aborted) << r.message;
}

TEST_F(HttpClientTest, QuerySecretsNeverReachMessagesOrLog) {
    const std::string secret = "SECRETKEY1234567890";
    const std::string query = "?part=x&key=" + secret;
    // Log lines may come from the worker as well as from this thread, so the list needs a lock.
    std::mutex logMutex;
    std::vector<std::string> lines;
    // Lowered so that debug lines are captured and searched too.
    log::setThreshold(log::Level::Debug);
    log::setSink([&](log::Level, std::string_view line) {
        std::lock_guard lock(logMutex);
        lines.emplace_back(line);
    });

    // A short idle timeout makes the stalled request fail after 0.3 seconds.
    auto idle = [&](std::string url) {
        HttpRequest r = HttpRequest::get(std::move(url));
        r.idleTimeout = 0.3;
        return r;
    };
    // Each request fails at a different stage: connecting, the status, a redirect to another
    // scheme, the URL check and the idle timeout. Each stage writes its own message.
    const std::vector<HttpRequest> failing = {
        HttpRequest::get("http://127.0.0.1:" + std::to_string(test::closedLoopbackPort()) + "/v" +
                         query),
        HttpRequest::get(server_.url("/status/403" + query)),
        HttpRequest::get(server_.url("/redirect-ftp" + query)),
        HttpRequest::get("ftp://127.0.0.1/v" + query),
        idle(server_.url("/stall" + query)),
    };
    for (const HttpRequest& request : failing) {
        // run() consumes its request, so it gets a copy of the const list element.
        HttpResponse r = run(HttpRequest(request));
        EXPECT_FALSE(r.ok()) << request.url;
        EXPECT_FALSE(r.message.empty());
        EXPECT_EQ(r.message.find(secret), std::string::npos) << r.message;
        // Messages must not show the parameter's name either, which suggests no part of the query
        // was copied.
        EXPECT_EQ(r.message.find("key="), std::string::npos) << r.message;
    }
    // The sink refers to local variables, so it is removed before an assertion can return from the
    // test.
    log::setSink({});
    log::setThreshold(log::Level::Info);
    // With no captured lines the loop below would pass without checking anything.
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

}  // namespace
}  // namespace qv
