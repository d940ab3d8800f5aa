#pragma once

#include <cstdio>
#include <cstdlib>

namespace keyfall::fuzz {

// A rule a reader's result must keep, whatever the input: a broken one stops the run as a crash
// would, so libFuzzer keeps the input.
inline void requireRule(bool holds, const char* rule) {
    if (holds) return;
    std::fprintf(stderr, "broken rule: %s\n", rule);
    std::abort();
}

}  // namespace keyfall::fuzz
