/*
 * Runs the content program through the shell and returns its exit code and text. The output passes
 * through one fixed file name in the scratch folder, so runs sharing that folder must not overlap.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/storage/files.h"

namespace keyfall::tools::testing {

struct ProgramResult {
    int exitCode = -1;
    std::string output;  // standard output and error together
};

inline std::string quoted(const std::string& text) {
    std::string out = "'";
    // Single quotes keep all else literal, so only a quote is escaped: it's becomes 'it'\''s'.
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Runs keyfall-content with the arguments; its output goes through a file in `scratch`.
inline ProgramResult runContentProgram(const std::vector<std::string>& arguments,
                                       const std::filesystem::path& scratch) {
    std::string command = quoted(KEYFALL_CONTENT_PROGRAM);
    for (const std::string& argument : arguments) command.append(" ").append(quoted(argument));
    const std::filesystem::path log = scratch / "program-output.txt";
    const int status = std::system((command + " > " + quoted(log.string()) + " 2>&1").c_str());
    ProgramResult result;
    // The status is the shell's; -1 means it did not exit normally.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.output = toString(storage::readWhole(log));
    std::filesystem::remove(log);
    return result;
}

}  // namespace keyfall::tools::testing
