#pragma once
// Finds installed font files through the system's font configuration.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

struct FontFace {
    std::string family;
    std::string path;
    int index = 0;  // face within a collection file
    bool bold = false;
};

class FontDiscovery {
  public:
    FontDiscovery();  // loads the configuration (from its cache: a few milliseconds)
    ~FontDiscovery();
    FontDiscovery(const FontDiscovery&) = delete;
    FontDiscovery& operator=(const FontDiscovery&) = delete;

    // The scalable upright face of exactly this family, closest to the
    // weight; nothing when the family is not installed (the configuration
    // itself would substitute another).
    std::optional<FontFace> find(std::string_view family, bool bold) const;
    // Some scalable face that has character c.
    std::optional<FontFace> findCovering(char32_t c, bool bold) const;

  private:
    struct Config;
    std::unique_ptr<Config> config_;
};

}  // namespace qv
