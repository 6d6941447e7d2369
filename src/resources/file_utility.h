#pragma once
// File and folder operations on the device's storage. The Safe* ones catch
// every failure of the file system, log it with its reason to the engine log
// and report it as false or none, leaving files as far as the failed step
// took them. Relative paths are taken under the data folder (the persistent
// folder) of the running game; the streaming assets are the package folder
// "StreamingAssets". Main thread only, except SaveFileOtherThread.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::game {

using FileBytes = std::vector<std::uint8_t>;

class FileUtility {
  public:
    static constexpr std::string_view AssetsFolderName = "Assets";

    // ---- used by the game

    // Every file below path, at any depth; none for an empty path.
    static std::optional<std::vector<std::string>> GetAllFilesInFolder(const std::string& path);
    // As above, only (or, with exclude, all but) the files whose lower-cased
    // extension with its dot is listed; no extensions: every file.
    static std::optional<std::vector<std::string>> GetSpecifyFilesInFolder(
        const std::string& path, const std::vector<std::string>& extensions, bool exclude);
    // Files below path whose name matches a "*"/"?" pattern.
    static std::optional<std::vector<std::string>> GetSpecifyFilesInFolder(
        const std::string& path, const std::string& pattern);
    // The whole file, none when missing or for an empty path.
    static std::optional<FileBytes> LoadFile(const std::string& filePath, bool isAbsolutePath);
    // Moves source over dest (replacing it); true also when source is missing.
    static bool SafeRenameFile(const std::string& sourceFileName, const std::string& destFileName);
    static bool SafeDeleteDir(const std::string& folderPath);
    static bool SafeDeleteFile(const std::string& filePath);
    // Deletes the folder with everything in it; failures throw std::filesystem::filesystem_error.
    static void DeleteDirectory(const std::string& dirPath);
    static std::string GetWritablePath(const std::string& relativeFilePath);
    // ".txt" for "a/B.TXT"; empty without an extension.
    static std::string GetFileExtension(const std::string& path);
    static void CheckFileAndCreateDirWhenNeeded(const std::string& filePath);

    // ---- offered for the same purposes

    // "ios" for "iOS", "android" for "Android"; any other logs "Error platform!!!".
    static std::optional<std::string> GetPlatformName(std::string_view platform);
    static std::string GetStreamingAssetsFilePath(const std::string& assetPath = {});
    static std::string GetStreamingAssetsDataPath(const std::string& assetPath = {});
    static std::string GetPersistentDataPath(const std::string& assetPath = {});
    static std::string GetPersistentFilePath(const std::string& assetPath = {});
    static bool CheckPersistentFileExsits(const std::string& filePath);
    static std::string GetAssetBundleFileUrl(const std::string& filePath);
    static std::optional<std::string> AssetBundlePathToAssetBundleName(std::string assetPath);
    static std::string AssetsPathToPackagePath(const std::string& assetPath);
    static std::string PackagePathToAssetsPath(const std::string& assetPath);
    static bool IsPackagePath(std::string_view assetPath);
    static bool IsFileExist(const std::string& filePath, bool isAbsolutePath);
    static std::optional<std::string> SaveFile(const FileBytes& bytes, const std::string& filePath,
                                               bool isAbsolutePath, bool isSaveResource = false);
    static std::optional<std::string> SaveFileOtherThread(const FileBytes& bytes,
                                                          const std::string& filePath);
    static void DeleteFile(const std::string& filePath, bool isAbsolutePath);
    static std::string FormatToEnginePath(std::string path);
    static std::string FormatToSysFilePath(std::string path);
    // "Assets" + the rest when the path lies in the project's data folder.
    static std::optional<std::string> FullPathToAssetPath(const std::string& fullPath);
    static std::vector<std::string> GetAllDirsInFolder(const std::string& path);
    static void CheckDirAndCreateWhenNeeded(const std::string& folderPath);
    static bool SafeWriteAllBytes(const std::string& outFile, const FileBytes& outBytes);
    static bool SafeWriteAllLines(const std::string& outFile,
                                  const std::vector<std::string>& lines);
    static bool SafeWriteAllText(const std::string& outFile, std::string_view text);
    static std::optional<FileBytes> SafeReadAllBytes(const std::string& inFile);
    static std::optional<std::vector<std::string>> SafeReadAllLines(const std::string& inFile);
    static std::optional<std::string> SafeReadAllText(const std::string& inFile);
    static bool SafeClearDir(const std::string& folderPath);
    static bool SafeCopyFile(const std::string& fromFile, const std::string& toFile);

    // The folders these work under; the running game's by default.
    static std::filesystem::path persistentDataPath();
    static std::filesystem::path streamingAssetsPath();
};

}  // namespace qv::game
