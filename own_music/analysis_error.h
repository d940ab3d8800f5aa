#pragma once

#include <stdexcept>
#include <string>

namespace keyfall::own_music {

// Why a player's file cannot become a song.
enum class RefusalReason { Empty, NotAudio, TooLong, Silent, TooFewOnsets };

// A file refused by the analysis; the message names the file and the reason.
class AnalysisError : public std::runtime_error {
public:
    AnalysisError(RefusalReason reason, const std::string& message) : std::runtime_error(message), reason_(reason) {}
    RefusalReason reason() const { return reason_; }

private:
    RefusalReason reason_;
};

}  // namespace keyfall::own_music
