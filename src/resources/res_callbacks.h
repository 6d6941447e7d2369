#pragma once
// Callback shapes of the resource kit. Every callback runs on the main thread,
// from ResmgrNative::Update, unless a load says it answers at once.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv::game::Resvane {

class AssetBundle;
class ResInfo;
class ResRequest;

using Bytes = std::vector<std::uint8_t>;
// An error text, or none for success.
using ResError = std::optional<std::string>;

using OnInit = std::function<void(const ResError& error)>;
using OnRequest = std::function<void(ResRequest& request, const std::string& tag)>;
using OnProgress = std::function<void(float progress)>;  // 0..1 of the whole file
// A text that is always there (empty when the file could not be had).
using OnText = std::function<void(const std::string& text, const std::string& tag)>;
// A text, or none when the file could not be had.
using OnTextAsync = std::function<void(std::optional<std::string> text, const std::string& tag)>;
using OnBundle = std::function<void(std::shared_ptr<AssetBundle> bundle, const std::string& tag)>;
using OnBytes = std::function<void(std::optional<Bytes> bytes, const std::string& tag)>;
// A finished ResInfo::Download: the entry, and the error or none.
using OnDown = std::function<void(ResInfo& res, const ResError& error)>;

}  // namespace qv::game::Resvane
