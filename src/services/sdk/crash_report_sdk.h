#pragma once
// The crash-report service: it hands every log line it sees (text, stack
// trace, kind) to one callback. LocalCrashReport is the local backend: it
// keeps the callback and hands it what report() is given.

#include <functional>
#include <string>

namespace qv::game {

enum class CrashLogType { Error, Assert, Warning, Log, Exception };

class CrashReportSdk {
  public:
    using LogCallback =
        std::function<void(const std::string& text, const std::string& stack, CrashLogType type)>;
    virtual ~CrashReportSdk() = default;
    // An empty callback removes the one registered.
    virtual void registerLogCallback(LogCallback callback) = 0;
};

class LocalCrashReport final : public CrashReportSdk {
  public:
    void registerLogCallback(LogCallback callback) override { callback_ = std::move(callback); }
    bool hasCallback() const { return static_cast<bool>(callback_); }
    // What the service does with a line it sees.
    void report(const std::string& text, CrashLogType type) const {
        if (callback_) callback_(text, {}, type);
    }

  private:
    LogCallback callback_;
};

}  // namespace qv::game
