#pragma once
// Starts a program with its arguments as they are (no shell, so nothing in
// them is ever read as a command) and collects it, so no zombie stays behind.

#include <string>
#include <vector>

namespace qv::sdk {

// The program is looked up on PATH. False when it cannot be started; true
// once it ran, whatever its exit status.
bool runProgram(const std::string& program, const std::vector<std::string>& args);
// Whether `program` is an executable file somewhere on PATH.
bool onPath(const std::string& program);

}  // namespace qv::sdk
