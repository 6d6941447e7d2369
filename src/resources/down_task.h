#pragma once
// One queued request of the resource kit.

#include <string>

#include "resources/listed_copy.h"
#include "resources/res_callbacks.h"

namespace qv::game::Resvane {

struct DownTask {
    // Where the answer comes from: the package's streaming assets, the
    // download cache, or the remote storage.
    enum class Source { Package, Cache, Remote };

    // Logs the task at debug level.
    DownTask(std::string path, std::string tag, std::string url, OnRequest onload,
             OnProgress onProgress, bool download);

    std::string path;  // the object path as asked for; a download's cache-relative path
    std::string tag;   // handed back to the callback
    std::string url;   // the full request URL: the key of the kit's task list
    OnRequest onload;
    OnProgress onProgress;  // may be empty
    bool download;          // stream into the cache folder
    // Which version of the file a download fetches. A partial download kept
    // from another version is thrown away rather than resumed. Empty: any.
    std::string version;
    // What the list says a download's bytes are: the transfer is held to the
    // size and the file is checked before it is moved into place.
    ListedCopy listed;
    // A package or cache read that only finds the file, without reading it.
    bool readBody = true;
    Source source = Source::Remote;
};

}  // namespace qv::game::Resvane
