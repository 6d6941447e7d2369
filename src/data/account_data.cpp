/*
 * Turns the JSON text of the account defaults into an AccountData, or into nullopt and a reason.
 * fromJson checks the document as a whole, then readMember checks and copies one member at a time,
 * leaving the built-in value where a member is absent or null.
 */
#include "data/account_data.h"

#include <nlohmann/json.hpp>

namespace qv::game {
namespace {

template <class V>
bool readMember(const nlohmann::json& object, const char* name, V& out, std::string* error) {
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) return true;  // keeps the built-in value
    // A number with a fraction part, even 5.0, is not an integer to the JSON library and is
    // refused.
    const bool fits = std::is_same_v<V, std::string> ? it->is_string() : it->is_number_integer();
    if (!fits) {
        if (error)
            *error = std::string("member \"") + name + "\" must be " +
                     (std::is_same_v<V, std::string> ? "text" : "a whole number");
        return false;
    }
    if constexpr (std::is_same_v<V, std::string>) {
        out = it->template get<std::string>();
    } else {
        // Read in 64 bits so that 2147483648 is reported as out of range instead of being changed
        // by the cast to int.
        const auto value = it->template get<std::int64_t>();
        if (value < INT32_MIN || value > INT32_MAX) {
            if (error) *error = std::string("member \"") + name + "\" is out of range";
            return false;
        }
        out = static_cast<int>(value);
    }
    return true;
}

}  // namespace

std::optional<AccountData> AccountData::fromJson(std::string_view text, std::string* error) {
    // With exceptions turned off, bad text yields a discarded value, tested below.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        if (error) *error = json.is_discarded() ? "not valid JSON" : "not a JSON object";
        return std::nullopt;
    }
    AccountData data;
    // The chain stops at the first member that fails, so error describes that one, and the partly
    // filled data is dropped.
    const bool ok = readMember(json, "Name", data.Name, error) &&
                    readMember(json, "AvatarUrl", data.AvatarUrl, error) &&
                    readMember(json, "Gem", data.Gem, error) &&
                    readMember(json, "CostGem", data.CostGem, error) &&
                    readMember(json, "TotalGem", data.TotalGem, error) &&
                    readMember(json, "TotalStar", data.TotalStar, error) &&
                    readMember(json, "ResCoin", data.ResCoin, error) &&
                    readMember(json, "CostResCoin", data.CostResCoin, error) &&
                    readMember(json, "TotalResCoin", data.TotalResCoin, error);
    if (!ok) return std::nullopt;
    return data;
}

}  // namespace qv::game
