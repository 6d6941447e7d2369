/*
 * Runs one task, by default in up to three attempts. WebRequest picks a local read, an immediate
 * failure or an HTTP transfer, and puts the request object in www whichever it is. Update feeds
 * the download handler and, when an attempt shows no progress, calls Abort and then WebRequest
 * again. alive_ is made anew for each attempt, so the callbacks of an aborted one are dropped.
 */
#include "resources/down_task_runner.h"

#include "platform/net/answer_limits.h"
#include "platform/net/http_client.h"
#include "platform/net/http_response.h"
#include "platform/net/http_url.h"
#include "platform/scene/world.h"
#include "resources/resmgr_native.h"

namespace qv::game::Resvane {

// mTimer and mCounter can start from mTimerNum and mCounterNum because those are declared earlier
// in the class and so are initialized first.
DownTaskRunner::DownTaskRunner(ResmgrNative& kit, std::shared_ptr<DownTask> task_)
    : task(std::move(task_)), mTimer(mTimerNum), mCounter(mCounterNum), kit_(&kit) {
    WebRequest();
}

DownTaskRunner::~DownTaskRunner() {
    Abort();
}

void DownTaskRunner::WebRequest() {
    alive_ = std::make_shared<char>();
    const DownTask::Source source = task->source;
    if (source != DownTask::Source::Remote) {
        std::optional<std::filesystem::path> file;
        if (source == DownTask::Source::Package)
            file = kit_->findPackageFile(task->path);
        else
            file = kit_->cacheurl / task->path;
        www = ResRequest::readLocal(task->url, std::move(file), task->readBody);
        return;
    }
    if (!isHttpUrl(task->url)) {
        www = ResRequest::failedAtOnce(task->url, "no remote storage: the resource URL is not set");
        return;
    }
    if (task->download)
        handler = std::make_shared<DownloadTaskHandler>(kit_->cacheurl / task->path, task->version,
                                                        task->listed);
    www = ResRequest::remote(task->url, handler);
    if (task->download) kit_->reportRequest(*task);
    HttpRequest request =
        handler ? handler->makeRequest(task->url, kit_->idleTimeout) : HttpRequest::get(task->url);
    request.idleTimeout = kit_->idleTimeout;
    if (!handler) {
        // A plain request is a version list, kept in memory: bounded in
        // bytes and in time.
        request.maxBodyBytes = answer_limit::kVersionList;
        request.totalTimeout = kit_->listTimeout;
    }
    // The callback holds the request weakly, so a pending transfer does not keep it alive.
    std::weak_ptr<ResRequest> target = www;
    www->attach(kit_->http().send(std::move(request), alive_, [target](HttpResponse response) {
        if (auto answered = target.lock()) answered->complete(std::move(response));
    }));
}

bool DownTaskRunner::Update(float deltaTime) {
    if (handler) handler->update(www->transferProgress(), kit_->world().time().time);
    // Only a request that shows no progress at all runs its budget down; one
    // that stalls after its first bytes is ended by the idle time-out.
    if (www->progress() > 0) return false;
    if (mTimer <= 0) return false;
    mTimer -= deltaTime;
    if (mTimer > 0) return false;
    mTimer = mTimerNum;
    // With 5 s and 3 attempts, the count drops to 2 and 1 with a restart each time, at about 5 s
    // and 10 s, and reaches 0 at about 15 s, which returns true.
    --mCounter;
    Abort();
    if (mCounter >= 1) {
        WebRequest();
        return false;
    }
    return true;
}

void DownTaskRunner::Abort() {
    if (www) www->abort();
    alive_.reset();  // drops the HTTP callbacks of this attempt
    if (handler) {
        handler->Clean();
        handler.reset();
    }
}

// Has an effect only while the handler exists, so before Abort releases it.
void DownTaskRunner::CleanTemp() {
    if (handler) handler->CleanTemp();
}

}  // namespace qv::game::Resvane
