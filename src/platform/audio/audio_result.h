#pragma once
// A value or the text of why there is none. Loading and decoding report
// failures this way instead of throwing: the message names the file and says
// what went wrong, ready for the log.

#include <optional>
#include <string>
#include <utility>

namespace qv {

template <class T>
class AudioResult {
  public:
    AudioResult(T value) : value_(std::move(value)) {}  // NOLINT: implicit, like optional
    static AudioResult failure(std::string error) {
        AudioResult r;
        r.error_ = std::move(error);
        return r;
    }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    T& value() { return *value_; }
    const T& value() const { return *value_; }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    // Empty when ok().
    const std::string& error() const { return error_; }

  private:
    AudioResult() = default;
    std::optional<T> value_;
    std::string error_;
};

}  // namespace qv
