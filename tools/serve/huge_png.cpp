/*
 * Builds a PNG in memory from a header, one compressed data chunk and an end mark. The rows are
 * identical, so a single row buffer is fed to zlib again and again, and the decoded picture never
 * exists here; only the compressed bytes are held.
 */
#include "huge_png.h"

#include <zlib.h>

#include <cstdint>
#include <vector>

namespace qv::serve {
namespace {

// PNG numbers are big-endian, so the highest byte goes first.
void put32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// The length counts the data alone, while the CRC covers the four type letters as well.
void chunk(std::string& out, const char* type, const std::string& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    put32(out, static_cast<std::uint32_t>(
                   crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
}

// The zlib stream of every row: a filter byte 0, then width bits of 0.
std::string compressedRows(int width, int height) {
    // Bits round up to whole bytes: a width of 9 takes 2 bytes, 3 with the filter byte.
    const std::vector<Bytef> row(1 + (static_cast<std::size_t>(width) + 7) / 8, 0);
    z_stream z{};
    deflateInit(&z, Z_BEST_COMPRESSION);
    std::string out;
    std::vector<Bytef> buffer(64 * 1024);
    for (int y = 0; y < height; ++y) {
        z.next_in = const_cast<Bytef*>(row.data());
        z.avail_in = static_cast<uInt>(row.size());
        // Only the last row finishes the stream; finishing earlier would cut the picture short.
        const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
        // A full output buffer means zlib may hold more, so it is called again until some room is
        // left over.
        do {
            z.next_out = buffer.data();
            z.avail_out = static_cast<uInt>(buffer.size());
            deflate(&z, flush);
            out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return out;
}

}  // namespace

std::string hugePng(int width, int height) {
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    put32(header, static_cast<std::uint32_t>(width));
    put32(header, static_cast<std::uint32_t>(height));
    // The length is given because the text holds zero bytes, at which a plain string literal would
    // end.
    header += std::string("\x01\x00\x00\x00\x00", 5);  // 1-bit grey, deflate, no interlace
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", compressedRows(width, height));
    chunk(png, "IEND", {});
    return png;
}

}  // namespace qv::serve
