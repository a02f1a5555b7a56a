#pragma once

// What must hold after every key, whatever keys came before.

#include <string>
#include <vector>

namespace zarukusu {
class Program;
}  // namespace zarukusu

namespace zarukusu::testing {

// Each rule the program breaks now, as one line; empty when all hold.
std::vector<std::string> broken_invariants(Program& program);

}  // namespace zarukusu::testing
