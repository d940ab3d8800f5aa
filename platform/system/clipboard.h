#pragma once

#include <string>

namespace keyfall::system {

// The system's clipboard, as far as the game writes to it.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Replaces the clipboard's content with a UTF-8 text; a clipboard the system refuses throws.
    virtual void setText(const std::string& text) = 0;
};

}  // namespace keyfall::system
