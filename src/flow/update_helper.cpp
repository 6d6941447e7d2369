#include "flow/update_helper.h"

#include <memory>

#include "core/game_log.h"
#include "flow/main_script.h"
#include "resources/const.h"
#include "resources/res_info.h"
#include "resources/resmgr_native.h"

namespace qv::game {
namespace {

// What the update routine and the kit's callbacks share: the callbacks may
// come after the routine has ended (a late remote answer), so they hold it
// by a shared pointer of their own.
struct UpdateWait {
    bool waiting = true;
    int requested = 0;  // downloads asked for, counted down per finished one
};

}  // namespace

void UpdateHelper::BeginUpdate(std::string remoteUrl, std::vector<std::string> resGroup,
                               int maxTaskCount, bool checkUpdate) {
    startRoutine(
        *this, _BeginUpdate(std::move(remoteUrl), std::move(resGroup), maxTaskCount, checkUpdate));
}

Routine UpdateHelper::_BeginUpdate(std::string remoteUrl, std::vector<std::string> resGroup,
                                   int maxTaskCount, bool checkUpdate) {
    auto wait = std::make_shared<UpdateWait>();
    auto& kit = Resvane::ResmgrNative::Instance();
    // Every answer of the kit repeats the three steps; one after the routine
    // ended only queues downloads that finish in the background.
    auto onInit = [wait](const Resvane::ResError& /*error*/) {
        auto& resources = Resvane::ResmgrNative::Instance();
        for (const auto& file : resources.GetNeedDownloadRes({std::string(Const::RES_GROUP)})) {
            ++wait->requested;
            file->Download(
                [wait](Resvane::ResInfo&, const Resvane::ResError& e) {
                    --wait->requested;
                    if (e) GameLog::Info("{}", *e);
                },
                {}, true);
        }
        resources.WaitForTaskFinish([wait] {
            wait->waiting = false;
            GameLog::Debug("(ResmgrNative)Finish Update ");
        });
    };
    kit.BeginInit(std::move(remoteUrl), onInit, std::move(resGroup), maxTaskCount, checkUpdate);
    float timer = MainScript::kUpdateWaitSeconds;
    while (wait->waiting && timer > 0) {
        timer -= time().deltaTime;
        co_await nextFrame();
    }
    DownLoadFinish();
}

void UpdateHelper::DownLoadFinish() {
    if (MainScript* main = MainScript::existing()) main->UpdateFinish();
}

void UpdateHelper::onStep() {
    Resvane::ResmgrNative::Instance().Update();
}

std::unique_ptr<Component> UpdateHelper::clone() const {
    return std::make_unique<UpdateHelper>();
}

}  // namespace qv::game
