/*
 * Supplies the non-template part of MonoSingleton: a readable class name taken from the type
 * information, and the log lines for an instance found, created or refused as a duplicate.
 */
#include "core/mono_singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/base/log.h"

namespace qv::game::mono_singleton_detail {

std::string typeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the free deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // Drop the namespaces of the class itself, keep template arguments whole.
    std::size_t end = full.find('<');
    // Searching back from the first '<' turns a::Pool<b::Item> into Pool<b::Item>; a search from
    // the end would cut inside the argument.
    std::size_t cut = full.rfind("::", end == std::string::npos ? std::string::npos : end);
    return cut == std::string::npos ? full : full.substr(cut + 2);
}

void logFound(const Object& object) {
    log::info("[Singleton] Using instance already created: {}", object.name());
}

void logCreated(const std::string& typeName, const Object& object) {
    log::info(
        "[Singleton] An instance of {} is needed in the scene, so '{}'was created with "
        "DontDestroyOnLoad.",
        typeName, object.name());
}

void logDuplicate(const std::string& typeName) {
    log::error("Another instance of {} is already exist! Destroying self...", typeName);
}

}  // namespace qv::game::mono_singleton_detail
