#pragma once
// Named sorting layers. A layer's id is its place in the list, so draws sort
// by id directly: later layers draw over earlier ones. "Default" is layer 0.

#include <string>
#include <string_view>
#include <vector>

namespace qv {

namespace sorting_layers {

// Replaces the list (the first name becomes id 0). Names are set once at
// start-up, before any canvas reads them.
void define(std::vector<std::string> names);
// -1 for a name that is not defined.
int idOf(std::string_view name);
// "" for an id that is not defined.
std::string nameOf(int id);
const std::vector<std::string>& names();

}  // namespace sorting_layers

}  // namespace qv
