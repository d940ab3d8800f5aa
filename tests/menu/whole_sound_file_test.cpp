/*
 * Encodes one tone as MP3, Ogg and WAV, cuts or extends the bytes in memory, and checks that
 * checkSoundFileIsWhole throws SoundFileCutOff for the damaged ones and nothing for the rest. A
 * Body carries a function instead of bytes, so the encoding waits until its own test runs, and its
 * flag picks which of the two expectations applies.
 */
#include "menu/downloads/whole_sound_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/audio/fixtures/encoders.h"

namespace keyfall::menu::testing {
namespace {

using audio::testing::sine;

const std::vector<float> tone = sine(440, 1, 44100, 2, 0.1f);

Bytes mp3() { return audio::testing::encodeMp3(tone, 44100, 2); }
Bytes ogg() { return audio::testing::encodeOgg(tone, 44100, 2); }
Bytes wav() { return audio::testing::encodeWav(tone, 44100, 2); }

Bytes firstPart(Bytes bytes, std::size_t length) {
    bytes.resize(length);
    return bytes;
}
// The size is read while a copy is handed on, so the length is right in whatever order the
// arguments are evaluated.
Bytes half(Bytes bytes) { return firstPart(bytes, bytes.size() / 2); }
Bytes withTail(Bytes bytes, std::string_view tail) {
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}
// Up to the start of the stream's last page: every page left is whole, but the stream does not end.
Bytes oggWithoutItsLastPage(Bytes bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The position of the last page's mark is also the number of bytes before it, so the cut falls
    // exactly on a page boundary.
    return firstPart(bytes, text.rfind("OggS"));
}

struct Body {
    const char* name;
    std::function<Bytes()> bytes;
    bool whole;
};
// GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const Body& b, std::ostream* out) { *out << b.name; }

class WholeSoundFile : public ::testing::TestWithParam<Body> {};

TEST_P(WholeSoundFile, PassesOnlyWholeFiles) {
    const Bytes bytes = GetParam().bytes();
    if (GetParam().whole) {
        EXPECT_NO_THROW(checkSoundFileIsWhole(bytes));
    } else {
        EXPECT_THROW(checkSoundFileIsWhole(bytes), SoundFileCutOff);
    }
}

// The ID3v1 tag is 3 + 125 = 128 bytes, the fixed size of that tag. A WAV's RIFF header and its
// smallest format chunk take 36 bytes, so a cut at 30 falls inside them.
INSTANTIATE_TEST_SUITE_P(
    Bodies, WholeSoundFile,
    ::testing::Values(Body{"Mp3", mp3, true}, Body{"Ogg", ogg, true}, Body{"Wav", wav, true},
                      Body{"Mp3WithAnId3v1TagAtItsEnd", [] { return withTail(mp3(), "TAG" + std::string(125, ' ')); },
                           true},
                      // Not a sound file of ours: the decoder judges it.
                      Body{"AnErrorPage", [] { return toBytes("<html>Service unavailable</html>"); }, true},
                      Body{"HalfAnMp3", [] { return half(mp3()); }, false},
                      Body{"Mp3EndingInsideAFrameHeader", [] { return withTail(mp3(), "\xFF\xFB"); }, false},
                      Body{"HalfAnOgg", [] { return half(ogg()); }, false},
                      Body{"OggWithoutItsLastPage", [] { return oggWithoutItsLastPage(ogg()); }, false},
                      Body{"HalfAWav", [] { return half(wav()); }, false},
                      Body{"WavEndingInsideItsHeader", [] { return firstPart(wav(), 30); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace keyfall::menu::testing
