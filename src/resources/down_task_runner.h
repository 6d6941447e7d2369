#pragma once
// One running request of the resource kit, with its stall watchdog: while
// the request shows no progress, every 5 s of game time without any restarts
// it (a download resumes from its temporary file), and the third stall ends
// it for good. A transfer that stalls after its first bytes is ended by the
// HTTP client's idle time-out instead, as a network error.

#include <cstdint>
#include <memory>

#include "resources/down_task.h"
#include "resources/download_task_handler.h"
#include "resources/res_request.h"

namespace qv::game::Resvane {

class ResmgrNative;

class DownTaskRunner {
  public:
    // Starts the request at once.
    DownTaskRunner(ResmgrNative& kit, std::shared_ptr<DownTask> task);
    ~DownTaskRunner();
    DownTaskRunner(const DownTaskRunner&) = delete;
    DownTaskRunner& operator=(const DownTaskRunner&) = delete;

    // (Re)starts the request; a download sends request_song or request_points.
    void WebRequest();
    // The watchdog tick; true when the request has failed for good.
    bool Update(float deltaTime);
    // Stops the request; a download's temporary file stays for a resume.
    void Abort();
    void CleanTemp();

    std::shared_ptr<ResRequest> www;
    std::shared_ptr<DownTask> task;
    std::shared_ptr<DownloadTaskHandler> handler;
    float mTimerNum = 5;           // seconds without progress per attempt
    std::int32_t mCounterNum = 3;  // attempts
    float mTimer;                  // seconds left of this attempt's budget
    std::int32_t mCounter;         // attempts left

  private:
    ResmgrNative* kit_;
    std::shared_ptr<char> alive_;  // owner of the HTTP callbacks of the current attempt
};

}  // namespace qv::game::Resvane
