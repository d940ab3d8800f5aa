#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace keyfall::testing {

// An X server of the test's own (Xvfb) on a display number it picks itself (-displayfd), so that tests
// running at once never race for one; stopped and waited for when destroyed.
class VirtualDisplay {
public:
    // Starts Xvfb with one screen of the given size, its output going to `log`; throws with the log's
    // text when it does not come up within a generous wait.
    VirtualDisplay(int width, int height, const std::filesystem::path& log);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // The display's name for DISPLAY, as ":99".
    const std::string& name() const { return name_; }

    // Whether Xvfb is installed.
    static bool available();

private:
    pid_t pid_ = -1;
    std::string name_;
};

}  // namespace keyfall::testing
