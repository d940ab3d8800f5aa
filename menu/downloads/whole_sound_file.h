#pragma once

#include <stdexcept>

#include "platform/bytes.h"

namespace keyfall::menu {

// A sound file whose bytes end before the file's own structure says it does.
class SoundFileCutOff : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws SoundFileCutOff when MP3, Ogg or WAV bytes end inside a frame, page or chunk, or an Ogg stream
// ends without its last page. A decoder plays such a body without complaint, so a transfer cut short
// without a length told would otherwise pass. Bytes it cannot read as any of these pass: the decoder
// judges them.
void checkSoundFileIsWhole(const Bytes& bytes);

}  // namespace keyfall::menu
