/*
 * Checks the file once when a bundle is opened and then reads it afresh on each request, so the
 * recorded size may differ from what a later read brings.
 */
#include "resources/asset_bundle.h"

#include <system_error>

#include "platform/base/files.h"

namespace qv::game::Resvane {

AssetBundle::AssetBundle(std::string name, std::filesystem::path file, std::int64_t size)
    : name_(std::move(name)), file_(std::move(file)), size_(size) {}

std::shared_ptr<AssetBundle> AssetBundle::open(std::string name, std::filesystem::path file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    const auto size = std::filesystem::file_size(file, ec);
    // A failed file_size returns a huge value rather than 0, so ec has to be tested as well.
    if (ec || size == 0) return nullptr;
    return std::make_shared<AssetBundle>(std::move(name), std::move(file),
                                         static_cast<std::int64_t>(size));
}

std::optional<Bytes> AssetBundle::bytes() const {
    return readFileBytes(file_);
}

std::optional<std::string> AssetBundle::text() const {
    return readFileText(file_);
}

}  // namespace qv::game::Resvane
