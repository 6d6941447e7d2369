/*
 * Reads, writes, moves and deletes files and folders, and converts between project, package and
 * storage paths, keeping no state of its own. Calls with an isAbsolutePath flag go through
 * resolve, which puts relative paths under the running game's data folder; the Safe* calls use the
 * path as given. The Safe* writers share writeBytes, which overwrites in place, while SaveFile
 * goes through writeFileAtomic. DeleteDirectory is the throwing core that SafeDeleteDir and
 * SafeClearDir wrap. Folder listings start from filesBelow and are then filtered.
 */
#include "resources/file_utility.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

#include "core/game_context.h"
#include "platform/base/files.h"
#include "platform/base/log.h"

namespace qv::game {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kPackagePrefix = "Assets/AssetsPackage/";  // 21 characters

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char holds for non-ASCII bytes on many platforms.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Everything may be deleted: the owner's write permission is put back first.
void makeWritable(const fs::path& path) {
    // The error is dropped on purpose: if the permission could not be changed, the delete, rename
    // or open that follows fails and reports the reason.
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, ec);
}

// Reads the data folder from the running game on each call, so the same relative path can lead
// elsewhere once another game context is current.
std::string resolve(const std::string& filePath, bool isAbsolutePath) {
    return isAbsolutePath ? filePath : FileUtility::GetWritablePath(filePath);
}

// "*" and "?" against a file name.
bool matchesPattern(std::string_view name, std::string_view pattern) {
    // The pattern must cover the whole name, and case counts. An empty pattern therefore matches
    // no real file name.
    if (pattern.empty()) return name.empty();
    if (pattern.front() == '*') {
        // The star is tried against every length, from nothing up to the whole rest. For "a.txt"
        // and "*.txt", i = 0 leaves "a.txt" and fails at the dot, then i = 1 leaves ".txt" and
        // matches. The bound is <= so that a trailing star can also swallow the last character.
        for (std::size_t i = 0; i <= name.size(); ++i)
            if (matchesPattern(name.substr(i), pattern.substr(1))) return true;
        return false;
    }
    if (name.empty()) return false;
    if (pattern.front() != '?' && pattern.front() != name.front()) return false;
    return matchesPattern(name.substr(1), pattern.substr(1));
}

// Paths come back with forward slashes on every platform, so callers can compare them as text.
std::vector<std::string> filesBelow(const std::string& path) {
    std::vector<std::string> files;
    for (const auto& file : listFilesRecursive(path)) files.push_back(file.generic_string());
    return files;
}

// Common end of the SafeWrite* calls; what is only the caller's name for the log. An empty path
// returns false without a log line, other failures are logged with their reason.
bool writeBytes(const std::string& outFile, std::string_view bytes, std::string_view what) {
    if (outFile.empty()) return false;
    try {
        const fs::path file(outFile);
        // A bare file name has no parent, and create_directories would report an error for an
        // empty path.
        if (file.has_parent_path()) fs::create_directories(file.parent_path());
        // Must come before the open, since a read-only file left by an earlier write could not be
        // opened for writing.
        if (fs::exists(file)) makeWritable(file);
        // Binary mode keeps line ends as the caller wrote them. Opening with trunc empties the old
        // file before the first new byte is written.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot open for writing");
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("write failed");
        return true;
    } catch (const std::exception& e) {
        log::error("{} failed! path = {} with err = {}", what, outFile, e.what());
        return false;
    }
}

}  // namespace

// Empty when no game context exists; callers that build on it then get a path without the data
// folder.
fs::path FileUtility::persistentDataPath() {
    return GameContext::exists() ? GameContext::current().dataDir() : fs::path();
}

fs::path FileUtility::streamingAssetsPath() {
    return GameContext::exists() ? GameContext::current().contentRoot() / "StreamingAssets"
                                 : fs::path("StreamingAssets");
}

std::optional<std::vector<std::string>> FileUtility::GetAllFilesInFolder(const std::string& path) {
    if (path.empty()) return std::nullopt;
    return filesBelow(path);
}

std::optional<std::vector<std::string>> FileUtility::GetSpecifyFilesInFolder(
    const std::string& path, const std::vector<std::string>& extensions, bool exclude) {
    // An empty path gives none, whereas a folder in which nothing matches gives an empty list.
    if (path.empty()) return std::nullopt;
    auto files = filesBelow(path);
    if (extensions.empty()) return files;
    std::erase_if(files, [&](const std::string& file) {
        // The file's extension is lower-cased before the comparison but the listed ones are not. A
        // list entry ".png" finds "A.PNG"; an entry ".PNG" finds nothing.
        const bool listed = std::find(extensions.begin(), extensions.end(),
                                      GetFileExtension(file)) != extensions.end();
        return exclude ? listed : !listed;
    });
    return files;
}

std::optional<std::vector<std::string>> FileUtility::GetSpecifyFilesInFolder(
    const std::string& path, const std::string& pattern) {
    if (path.empty()) return std::nullopt;
    auto files = filesBelow(path);
    std::erase_if(files, [&](const std::string& file) {
        // Only the last path component is tested, so folder names never take part in the match.
        return !matchesPattern(fs::path(file).filename().string(), pattern);
    });
    return files;
}

std::optional<FileBytes> FileUtility::LoadFile(const std::string& filePath, bool isAbsolutePath) {
    if (filePath.empty()) return std::nullopt;
    return readFileBytes(resolve(filePath, isAbsolutePath));
}

bool FileUtility::SafeRenameFile(const std::string& sourceFileName,
                                 const std::string& destFileName) {
    if (sourceFileName.empty()) return false;
    try {
        // A missing source is success and leaves the target alone. Otherwise the target is deleted
        // first, because a rename does not replace an existing file in every case on every
        // platform.
        if (fs::exists(sourceFileName)) {
            if (!SafeDeleteFile(destFileName))
                throw std::runtime_error("the target cannot be replaced");
            makeWritable(sourceFileName);
            fs::rename(sourceFileName, destFileName);
        }
        return true;
    } catch (const std::exception& e) {
        log::error("SafeRenameFile failed! path = {} with err: {}", sourceFileName, e.what());
        return false;
    }
}

bool FileUtility::SafeDeleteDir(const std::string& folderPath) {
    try {
        // An empty path, a missing folder or a path that is not a folder counts as success with
        // nothing deleted.
        if (!folderPath.empty() && fs::is_directory(folderPath)) DeleteDirectory(folderPath);
        return true;
    } catch (const std::exception& e) {
        log::error("SafeDeleteDir failed! path = {} with err: {}", folderPath, e.what());
        return false;
    }
}

// True means that nothing was left to delete or the delete went through. SafeRenameFile and
// SafeCopyFile rely on this to clear their target, so a missing target must stay a success.
bool FileUtility::SafeDeleteFile(const std::string& filePath) {
    try {
        if (!filePath.empty() && fs::exists(filePath)) {
            makeWritable(filePath);
            fs::remove(filePath);
        }
        return true;
    } catch (const std::exception& e) {
        log::error("SafeDeleteFile failed! path = {} with err: {}", filePath, e.what());
        return false;
    }
}

// Files go first, then the subfolders by recursion, then the folder itself, because fs::remove
// only takes an empty folder. The first failure throws and leaves the rest in place.
void FileUtility::DeleteDirectory(const std::string& dirPath) {
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(dirPath)) {
        // is_directory follows links, so a link to a folder needs the second test. It is then
        // removed as a plain entry and the folder it points to keeps its content.
        if (entry.is_directory() && !entry.is_symlink()) {
            folders.push_back(entry.path());
            continue;
        }
        makeWritable(entry.path());
        fs::remove(entry.path());
    }
    for (const auto& folder : folders) DeleteDirectory(folder.string());
    makeWritable(dirPath);
    fs::remove(dirPath);
}

std::string FileUtility::GetWritablePath(const std::string& relativeFilePath) {
    // Joined as text rather than with the path operator, which would drop the data folder if
    // relativeFilePath began with a slash.
    return persistentDataPath().generic_string() + "/" + relativeFilePath;
}

std::string FileUtility::GetFileExtension(const std::string& path) {
    return lower(fs::path(path).extension().string());
}

void FileUtility::CheckFileAndCreateDirWhenNeeded(const std::string& filePath) {
    if (filePath.empty()) return;
    // For "a/b/c.txt" the folder "a/b" is created. A bare file name has no folder part and needs
    // nothing.
    const fs::path folder = fs::path(filePath).parent_path();
    if (!folder.empty()) makeDirs(folder);
}

std::optional<std::string> FileUtility::GetPlatformName(std::string_view platform) {
    // The comparison is exact, so "ios" or "IOS" ends in the error branch and gives none.
    if (platform == "iOS") return "ios";
    if (platform == "Android") return "android";
    log::error("Error platform!!!");
    return std::nullopt;
}

std::string FileUtility::GetStreamingAssetsFilePath(const std::string& assetPath) {
    fs::path path = streamingAssetsPath() / "AssetBundles";
    // Appending an empty path would add a trailing slash, so the bare folder is returned unchanged
    // instead. GetPersistentDataPath does the same.
    if (!assetPath.empty()) path /= assetPath;
    return path.generic_string();
}

std::string FileUtility::GetStreamingAssetsDataPath(const std::string& assetPath) {
    return GetStreamingAssetsFilePath(assetPath);
}

std::string FileUtility::GetPersistentDataPath(const std::string& assetPath) {
    fs::path path = persistentDataPath() / "AssetBundles";
    if (!assetPath.empty()) path /= assetPath;
    return path.generic_string();
}

std::string FileUtility::GetPersistentFilePath(const std::string& assetPath) {
    return "file://" + GetPersistentDataPath(assetPath);
}

bool FileUtility::CheckPersistentFileExsits(const std::string& filePath) {
    return pathExists(GetPersistentDataPath(filePath));
}

std::string FileUtility::GetAssetBundleFileUrl(const std::string& filePath) {
    return CheckPersistentFileExsits(filePath) ? GetPersistentFilePath(filePath)
                                               : GetStreamingAssetsFilePath(filePath);
}

std::optional<std::string> FileUtility::AssetBundlePathToAssetBundleName(std::string assetPath) {
    if (assetPath.empty()) return std::nullopt;
    // A path under "Assets/" but outside the package folder is logged by AssetsPathToPackagePath
    // and goes on unshortened.
    if (assetPath.starts_with("Assets/")) assetPath = AssetsPathToPackagePath(assetPath);
    std::erase(assetPath, ' ');
    // Only the last extension is cut, and dots still left become underscores.
    // "Assets/AssetsPackage/UI/Main Panel.v2.prefab" turns into "UI/MainPanel.v2.prefab", then
    // "UI/MainPanel.v2", and ends as "ui/mainpanel_v2". A dot at position 0 is not taken for an
    // extension.
    if (const std::size_t dot = assetPath.rfind('.'); dot != std::string::npos && dot > 0)
        assetPath.erase(dot);
    std::replace(assetPath.begin(), assetPath.end(), '.', '_');
    return lower(std::move(assetPath));
}

std::string FileUtility::AssetsPathToPackagePath(const std::string& assetPath) {
    if (!IsPackagePath(assetPath)) {
        log::error("Asset path is not a package path!");
        return assetPath;
    }
    // "Assets/AssetsPackage/ui/a.prefab" loses its first 21 characters and becomes "ui/a.prefab";
    // PackagePathToAssetsPath puts them back without checking whether they are already there.
    return assetPath.substr(kPackagePrefix.size());
}

std::string FileUtility::PackagePathToAssetsPath(const std::string& assetPath) {
    return std::string(kPackagePrefix) + assetPath;
}

bool FileUtility::IsPackagePath(std::string_view assetPath) {
    return assetPath.starts_with(kPackagePrefix);
}

bool FileUtility::IsFileExist(const std::string& filePath, bool isAbsolutePath) {
    if (filePath.empty()) return false;
    std::error_code ec;
    // Folders count as not existing here, and an error while asking gives false instead of an
    // exception.
    return fs::is_regular_file(resolve(filePath, isAbsolutePath), ec);
}

std::optional<std::string> FileUtility::SaveFile(const FileBytes& bytes,
                                                 const std::string& filePath, bool isAbsolutePath,
                                                 bool /*isSaveResource*/) {
    if (filePath.empty()) return std::nullopt;
    // The path is resolved here, on the caller's side, because resolving needs the game context.
    // SaveFileOtherThread takes its path as it stands and does not ask for the context.
    return SaveFileOtherThread(bytes, resolve(filePath, isAbsolutePath));
}

std::optional<std::string> FileUtility::SaveFileOtherThread(const FileBytes& bytes,
                                                            const std::string& filePath) {
    if (filePath.empty()) return std::nullopt;
    // The folder must exist before the write. On success the path written is returned, so a caller
    // of SaveFile learns the resolved one.
    CheckFileAndCreateDirWhenNeeded(filePath);
    if (!writeFileAtomic(filePath, std::span<const std::uint8_t>(bytes))) return std::nullopt;
    return filePath;
}

void FileUtility::DeleteFile(const std::string& filePath, bool isAbsolutePath) {
    if (filePath.empty()) return;
    removeFile(resolve(filePath, isAbsolutePath));
}

std::string FileUtility::FormatToEnginePath(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string FileUtility::FormatToSysFilePath(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

std::optional<std::string> FileUtility::FullPathToAssetPath(const std::string& fullPath) {
    // The project's data folder is the package folder.
    const std::string root = GameContext::exists()
                                 ? GameContext::current().contentRoot().generic_string()
                                 : std::string();
    // Slashes are unified first because root is in generic form. With root "/data/pkg", the path
    // "/data/pkg/ui/a.png" gives "Assets/ui/a.png"; the slash after "Assets" comes from the rest
    // of the path.
    const std::string path = FormatToEnginePath(fullPath);
    if (root.empty() || !path.starts_with(root)) return std::nullopt;
    return std::string(AssetsFolderName) + path.substr(root.size());
}

std::vector<std::string> FileUtility::GetAllDirsInFolder(const std::string& path) {
    std::vector<std::string> folders;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list, and an error on the way ends the walk
    // with what was found so far.
    for (fs::recursive_directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec)) folders.push_back(it->path().generic_string());
    // The order in which a directory is walked is unspecified; sorting makes the result
    // repeatable.
    std::sort(folders.begin(), folders.end());
    return folders;
}

void FileUtility::CheckDirAndCreateWhenNeeded(const std::string& folderPath) {
    if (!folderPath.empty()) makeDirs(folderPath);
}

bool FileUtility::SafeWriteAllBytes(const std::string& outFile, const FileBytes& outBytes) {
    return writeBytes(
        outFile, std::string_view(reinterpret_cast<const char*>(outBytes.data()), outBytes.size()),
        "SafeWriteAllBytes");
}

bool FileUtility::SafeWriteAllLines(const std::string& outFile,
                                    const std::vector<std::string>& lines) {
    std::string text;
    // The last line gets its line end too, and an empty list writes an empty file.
    for (const auto& line : lines) text += line + "\n";
    return writeBytes(outFile, text, "SafeWriteAllLines");
}

bool FileUtility::SafeWriteAllText(const std::string& outFile, std::string_view text) {
    return writeBytes(outFile, text, "SafeWriteAllText");
}

std::optional<FileBytes> FileUtility::SafeReadAllBytes(const std::string& inFile) {
    // A missing file gives none without a log line; only a file that exists but cannot be read is
    // logged.
    if (inFile.empty() || !pathExists(inFile)) return std::nullopt;
    auto bytes = readFileBytes(inFile);
    if (!bytes) log::error("SafeReadAllBytes failed! path = {} with err = cannot read", inFile);
    return bytes;
}

std::optional<std::vector<std::string>> FileUtility::SafeReadAllLines(const std::string& inFile) {
    auto text = SafeReadAllText(inFile);
    if (!text) return std::nullopt;
    std::vector<std::string> lines;
    std::size_t start = 0;
    // "a\r\n\nb\n" gives "a", "" and "b": blank lines are kept, but a final line end adds no empty
    // line, because start has then reached the size of the text.
    while (start < text->size()) {
        std::size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        std::string line = text->substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

std::optional<std::string> FileUtility::SafeReadAllText(const std::string& inFile) {
    if (inFile.empty() || !pathExists(inFile)) return std::nullopt;
    auto text = readFileText(inFile);
    if (!text) log::error("SafeReadAllText failed! path = {} with err = cannot read", inFile);
    return text;
}

bool FileUtility::SafeClearDir(const std::string& folderPath) {
    if (folderPath.empty()) return true;
    try {
        if (fs::is_directory(folderPath)) DeleteDirectory(folderPath);
        // Runs even if there was no folder before, so success leaves an empty folder at that path.
        fs::create_directories(folderPath);
        return true;
    } catch (const std::exception& e) {
        log::error("SafeClearDir failed! path = {} with err = {}", folderPath, e.what());
        return false;
    }
}

bool FileUtility::SafeCopyFile(const std::string& fromFile, const std::string& toFile) {
    if (fromFile.empty() || !pathExists(fromFile)) return false;
    try {
        const fs::path target(toFile);
        // The target's folder is made first, then an old target is deleted with its write
        // permission restored, so a read-only copy does not block the new one.
        if (target.has_parent_path()) fs::create_directories(target.parent_path());
        if (!SafeDeleteFile(toFile)) throw std::runtime_error("the target cannot be replaced");
        fs::copy_file(fromFile, toFile, fs::copy_options::overwrite_existing);
        return true;
    } catch (const std::exception& e) {
        log::error("SafeCopyFile failed! formFile = {}, toFile = {}, with err = {}", fromFile,
                   toFile, e.what());
        return false;
    }
}

}  // namespace qv::game
