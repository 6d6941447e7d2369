#pragma once
// The hash of a resource file as the version lists give it: the SHA-1 digest
// of its raw bytes in Base64 (standard alphabet, "=" padding), 28 characters.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qv::game::Resvane {

std::string resHash(std::span<const std::uint8_t> bytes);
std::string resHash(std::string_view bytes);
// Hashes a file without holding it in memory; none when it cannot be read.
std::optional<std::string> resHashOfFile(const std::filesystem::path& file);

}  // namespace qv::game::Resvane
