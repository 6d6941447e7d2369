/*
 * Turns requests for a folder and a file name into file operations whose failures go to the log.
 * Both writers pass through TryCreateFile first, so the folder is there before any bytes are
 * written; they then replace the file through writeFileAtomic or append through a stream. Objects
 * arrive from the header's templates already as JSON text, are wrapped with their type name here,
 * and are unwrapped to the value's text again on reading. No state is kept between calls.
 */
#include "data/file_util.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/base/files.h"
#include "platform/base/log.h"

namespace qv::game {
namespace {

constexpr int kFormatVersion = 1;

// Each UTF-8 character outside ASCII becomes one "?".
std::string toAscii(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // "é" is the bytes C3 A9: C3 is a lead byte and gives "?", A9 is a continuation byte and
        // gives nothing.
        if (byte < 0x80)
            out.push_back(c);
        else if ((byte & 0xC0) != 0x80)  // a lead byte; continuation bytes are dropped
            out.push_back('?');
    }
    return out;
}

}  // namespace

std::string FileUtil::joinPath(std::string path, std::string_view name) {
    // An empty path gets no slash, so the result stays relative ("a.txt") instead of pointing at
    // the root.
    if (!path.empty() && path.back() != '/') path.push_back('/');
    path.append(name);
    return path;
}

std::string FileUtil::TryCreateFile(std::string path, std::string_view name) {
    const std::string file = joinPath(path, name);
    try {
        if (!path.empty()) std::filesystem::create_directories(path);
        // Opening the stream truncates, so this test is what keeps the content of an existing
        // file.
        if (!std::filesystem::exists(file)) {
            std::ofstream created(file, std::ios::binary);
            if (!created) qv::log::error("FileUtil: cannot create {}", file);
        }
    } catch (const std::exception& e) {
        qv::log::error("FileUtil: cannot create {}: {}", file, e.what());
    }
    // The path is returned even after a failure; the caller's own write then fails and logs.
    return file;
}

void FileUtil::WriteToFile(std::string path, std::string_view name, std::string_view content,
                           bool isOverride) {
    const std::string file = TryCreateFile(std::move(path), name);
    const std::string ascii = toAscii(content);
    if (isOverride) {
        writeFileAtomic(file, ascii);  // logs its own failure
        return;
    }
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out << ascii;
    if (!out) qv::log::error("FileUtil: cannot append to {}", file);
}

void FileUtil::DeleteFile(std::string path, std::string_view name) {
    const std::string file = joinPath(std::move(path), name);
    std::error_code error;
    // The error_code overload does not throw, and a file that is already missing is not an error.
    std::filesystem::remove(file, error);
    if (error) qv::log::error("FileUtil: cannot delete {}: {}", file, error.message());
}

void FileUtil::writeObject(std::string path, std::string_view name, std::string_view typeName,
                           const std::string& valueJson) {
    const std::string file = TryCreateFile(std::move(path), name);
    // The text is parsed so that it nests as a JSON value instead of a quoted string; the last
    // argument turns a parse error into a discarded value rather than an exception.
    const nlohmann::json value = nlohmann::json::parse(valueJson, nullptr, false);
    if (value.is_discarded()) {
        qv::log::error("FileUtil: {} not written: the {} gave no JSON", file, typeName);
        return;
    }
    const nlohmann::json document = {
        {"type", typeName}, {"version", kFormatVersion}, {"value", value}};
    writeFileAtomic(file, document.dump());
}

std::optional<std::string> FileUtil::readObject(std::string path, std::string_view name,
                                                std::string_view typeName) {
    const std::string file = joinPath(std::move(path), name);
    if (!pathExists(file)) return std::nullopt;
    const std::optional<std::string> text = readFileText(file);
    if (!text) {
        qv::log::error("FileUtil: cannot read {}", file);
        return std::nullopt;
    }
    const nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    // The order matters: a const JSON object may only be indexed with a key it contains.
    if (document.is_discarded() || !document.is_object() || !document.contains("type") ||
        !document["type"].is_string() || !document.contains("value")) {
        reportDamaged(file);
        return std::nullopt;
    }
    if (document["type"].get<std::string>() != typeName) return std::nullopt;
    return document["value"].dump();
}

void FileUtil::reportDamaged(const std::string& file) {
    qv::log::error("FileUtil: {} is damaged (not an object file of this game)", file);
}

}  // namespace qv::game
