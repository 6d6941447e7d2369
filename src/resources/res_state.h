#pragma once
// Where the current copy of a listed resource file lives. An entry's state is
// only ever UseLocal, UseDownloaded or UseRemote; NeedUpdate is the weight of
// the update flag in the cached list form (flags = state + 16), and Error and
// InUpdate are never stored.

#include <cstdint>

namespace qv::game::Resvane {

enum ResState : std::int32_t {
    ResState_Error = 0,
    ResState_UseLocal = 1,       // the package copy (streaming assets)
    ResState_UseDownloaded = 2,  // the copy in the download cache
    ResState_UseRemote = 3,      // only the remote storage has it: no usable copy yet
    ResState_NeedUpdate = 16,
    ResState_InUpdate = 32,
};

}  // namespace qv::game::Resvane
