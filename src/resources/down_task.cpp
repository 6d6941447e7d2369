/*
 * Takes over the strings and callbacks of a request; the fields without a parameter keep their
 * defaults until the creator sets them.
 */
#include "resources/down_task.h"

#include "core/game_log.h"
#include "platform/net/http_url.h"

namespace qv::game::Resvane {

DownTask::DownTask(std::string path_, std::string tag_, std::string url_, OnRequest onload_,
                   OnProgress onProgress_, bool download_)
    : path(std::move(path_)),
      tag(std::move(tag_)),
      url(std::move(url_)),
      onload(std::move(onload_)),
      onProgress(std::move(onProgress_)),
      download(download_) {
    // Logs the members, since the parameters have been moved from.
    GameLog::Debug("task {} path {} tag {}", redactUrl(url), path, tag);
}

}  // namespace qv::game::Resvane
