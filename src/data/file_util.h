#pragma once
// Whole-file helpers for the game's own files in a folder. A folder path and a
// file name are joined with one "/" between them. Every operation logs its
// failure at error level and returns normally; nothing throws.
//
// Object files: WriteToFileSerializable stores one object as a JSON document
//
//     {"type": "<type name>", "version": 1, "value": <the object>}
//
// written to a temporary name and renamed over the old file, so a crash
// leaves the old file or the new one. The type decides its name and its value
// through a SerialFormat<T> specialisation (see task_base.h). Only this
// game writes and reads these files; a file of another type reads as none,
// like a missing one, and a damaged file is logged and reads as none.

#include <optional>
#include <string>
#include <string_view>

namespace qv::game {

// Specialise with: static constexpr const char* kTypeName;
//   static std::string write(const T&);                     // JSON text
//   static std::optional<T> read(const std::string& json);  // nullopt: damaged
template <class T>
struct SerialFormat;

class FileUtil {
  public:
    FileUtil() = delete;

    // Makes sure the folder and the file exist (an existing file is left as
    // it is) and returns the joined path.
    static std::string TryCreateFile(std::string path, std::string_view name);
    // Writes text, replacing the file (isOverride) or appending to it. The
    // text is stored as ASCII: each character outside ASCII becomes "?".
    static void WriteToFile(std::string path, std::string_view name, std::string_view content,
                            bool isOverride);
    static void DeleteFile(std::string path, std::string_view name);

    template <class T>
    static void WriteToFileSerializable(std::string path, std::string_view name, const T& obj) {
        writeObject(std::move(path), name, SerialFormat<T>::kTypeName, SerialFormat<T>::write(obj));
    }
    template <class T>
    static std::optional<T> ReadFileSerializable(std::string path, std::string_view name) {
        std::optional<std::string> value = readObject(path, name, SerialFormat<T>::kTypeName);
        if (!value) return std::nullopt;
        std::optional<T> obj = SerialFormat<T>::read(*value);
        if (!obj) reportDamaged(joinPath(path, name));
        return obj;
    }

    static std::string joinPath(std::string path, std::string_view name);

  private:
    static void writeObject(std::string path, std::string_view name, std::string_view typeName,
                            const std::string& valueJson);
    // The JSON text of the value when the file holds an object of typeName.
    static std::optional<std::string> readObject(std::string path, std::string_view name,
                                                 std::string_view typeName);
    static void reportDamaged(const std::string& file);
};

}  // namespace qv::game
