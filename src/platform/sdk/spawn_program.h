#pragma once
// Starts a program with its arguments as they are (no shell, so nothing in
// them is ever read as a command) and collects it in the background, so the
// caller never waits for it and no zombie stays behind.

#include <string>
#include <vector>

namespace qv::sdk {

// The program is looked up on PATH. False when it cannot be started; true
// once it has started, whatever it does then. Returns without waiting for
// the program to end.
bool runProgram(const std::string& program, const std::vector<std::string>& args);
// Whether `program` is an executable file somewhere on PATH.
bool onPath(const std::string& program);

}  // namespace qv::sdk
