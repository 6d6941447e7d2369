/*
 * Holds one event name with its parameters in a string map, which starts empty, with a single
 * pair, or as a whole map handed in by the caller.
 */
#pragma once
// An event name with text parameters.

#include <map>
#include <string>
#include <utility>

namespace qv::game {

struct CustomEvent {
    explicit CustomEvent(std::string name) : eventName(std::move(name)) {}
    CustomEvent(std::string name, std::string key, std::string value)
        : eventName(std::move(name)), eventParams{{std::move(key), std::move(value)}} {}
    CustomEvent(std::string name, std::map<std::string, std::string> params)
        : eventName(std::move(name)), eventParams(std::move(params)) {}

    std::string eventName;
    // Keys are unique and iterate in sorted order.
    std::map<std::string, std::string> eventParams;
};

}  // namespace qv::game
