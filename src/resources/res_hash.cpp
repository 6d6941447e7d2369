/*
 * Computes SHA-1 digests with OpenSSL and encodes them in Base64, either from bytes in memory in
 * one call or from a file in pieces. Both ways end in base64(), so equal content gives equal text
 * whichever way it was read.
 */
#include "resources/res_hash.h"

#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <memory>
#include <vector>

namespace qv::game::Resvane {
namespace {

struct DigestContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using DigestContext = std::unique_ptr<EVP_MD_CTX, DigestContextFree>;

std::string base64(const unsigned char* digest, unsigned int length) {
    // 4 output characters per 3 input bytes, plus the terminating zero.
    std::vector<unsigned char> out(4 * ((length + 2) / 3) + 1);
    // For a 20-byte digest out has 4 * (22 / 3) + 1 = 29 bytes. EVP_EncodeBlock returns 28,
    // without the terminating zero, which is thus left out of the string.
    const int written = EVP_EncodeBlock(out.data(), digest, static_cast<int>(length));
    return std::string(reinterpret_cast<const char*>(out.data()),
                       static_cast<std::size_t>(written));
}

}  // namespace

std::string resHash(std::span<const std::uint8_t> bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha1(), nullptr);
    return base64(digest.data(), length);
}

std::string resHash(std::string_view bytes) {
    return resHash(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::string> resHashOfFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    DigestContext context(EVP_MD_CTX_new());
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha1(), nullptr) != 1) return std::nullopt;
    std::vector<char> buffer(64 * 1024);
    // The last read usually comes up short and sets the fail state, yet its bytes still count: a
    // file of 100000 bytes is hashed as 65536 and then 34464. An empty file gives the digest of no
    // bytes.
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        if (in.gcount() > 0)
            EVP_DigestUpdate(context.get(), buffer.data(), static_cast<std::size_t>(in.gcount()));
    }
    // Reaching the end also leaves the stream failed, so bad() is what marks a real read error.
    if (in.bad()) return std::nullopt;
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1) return std::nullopt;
    return base64(digest.data(), length);
}

}  // namespace qv::game::Resvane
