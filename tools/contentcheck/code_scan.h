#pragma once
// The text keys and sound names that the game's code names as literals, found
// in the forms the code writes them: UILocalization::Name("key"), a
// LanguagesManager lookup, button-label and hint constants (...Lable = "key",
// k...Hint = "key"); PlaySound...("name") and the Sound_... constants; the
// templates loaded by a literal path and the child objects that windows and
// items look up with Control("name").

#include <filesystem>

#include "contentcheck/name_uses.h"

namespace qv::contentcheck {

// Every .cpp and .h file under `sourceDir`; files are named relative to its
// parent ("src/flow/main_script.cpp").
NameUses scanCode(const std::filesystem::path& sourceDir);

}  // namespace qv::contentcheck
