// Downloaded preview bytes (MP3, Ogg, WAV or anything else) through the check that they are whole.
#include <cstddef>
#include <cstdint>

#include "menu/downloads/whole_sound_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const keyfall::Bytes bytes(data, data + size);
    try {
        keyfall::menu::checkSoundFileIsWhole(bytes);
    } catch (const keyfall::menu::SoundFileCutOff&) {
    }
    return 0;
}
