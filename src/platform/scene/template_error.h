#pragma once
// What a template load reports when it fails: the file, the line (1-based;
// 0 when there is none, e.g. a missing file) and what is wrong.

#include <string>
#include <utility>
#include <variant>

namespace qv {

struct TemplateError {
    std::string file;
    int line = 0;
    std::string message;
    // The component name that the registry lacks, when that is what is wrong
    // (the game asked for a piece it never registered).
    std::string unknownComponent;

    // "ui/shop.xml:12: unknown component 'Imgae'"
    std::string text() const {
        return line > 0 ? file + ":" + std::to_string(line) + ": " + message
                        : (file.empty() ? message : file + ": " + message);
    }
};

// A value or the error that kept it from being made.
template <class T>
class TemplateResult {
  public:
    TemplateResult(T value) : v_(std::move(value)) {}              // NOLINT: implicit
    TemplateResult(TemplateError error) : v_(std::move(error)) {}  // NOLINT: implicit

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<0>(v_); }
    const T& value() const { return std::get<0>(v_); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    const TemplateError& error() const { return std::get<1>(v_); }

  private:
    std::variant<T, TemplateError> v_;
};

}  // namespace qv
