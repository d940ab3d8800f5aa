// Where sound sits in time, measured in what the real decoder and mixer give out for a device at each
// rate, not by the game's own clock: a click track's clicks, and the notes of a built-in song as an
// onset detector that is not ours (libaubio) finds them against the song's timeline.
#include <aubio/aubio.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/built_in_resources.h"
#include "platform/audio/clips/clip_decoder.h"
#include "platform/audio/mixer/mixer.h"
#include "platform/audio/mixer/voice.h"
#include "platform/audio/music/timeline_loader.h"
#include "platform/sdl/sound/sdl_audio_device.h"
#include "tests/audio/fixtures/encoders.h"

namespace keyfall::sdl {
namespace {

constexpr int fileRate = 44100;

// Decodes as the game does for a device at `rate`: the device holds SDL's output while it is open.
// 44100 Hz is what decoding opens by itself.
std::shared_ptr<audio::Clip> decodeFor(int rate, const std::function<std::shared_ptr<audio::Clip>()>& decode) {
    audio::Mixer pulled;
    std::optional<AudioDevice> device;
    if (rate != fileRate) device.emplace(pulled, rate);
    return decode();
}

// A click every half second for a minute: 2 ms bursts of 3 kHz under a Hann window.
constexpr double clickEvery = 0.5;
constexpr double clickTrackSeconds = 60;

std::vector<float> clickTrack() {
    std::vector<float> mono(static_cast<std::size_t>(clickTrackSeconds * fileRate));
    const int burst = fileRate / 500;
    for (double at = clickEvery; at < clickTrackSeconds - clickEvery; at += clickEvery) {
        const auto first = static_cast<std::size_t>(std::lround(at * fileRate));
        for (int i = 0; i < burst; ++i) {
            const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / burst);
            mono[first + static_cast<std::size_t>(i)] =
                static_cast<float>(0.8 * window * std::sin(2 * std::numbers::pi * 3000.0 * i / fileRate));
        }
    }
    return mono;
}

// The centre of each click's energy, in seconds, within 10 ms either side of where it was written.
std::vector<double> clickTimes(const audio::Clip& clip) {
    const std::vector<float> stereo = clip.stereoSamples();
    const int rate = clip.sampleRate();
    const double burstCentre = 0.001;
    std::vector<double> times;
    for (double at = clickEvery; at < clickTrackSeconds - clickEvery; at += clickEvery) {
        const auto from = static_cast<std::size_t>((at - 0.01) * rate);
        const auto to = std::min(static_cast<std::size_t>((at + 0.01) * rate), clip.frames());
        double weighted = 0;
        double energy = 0;
        for (std::size_t f = from; f < to; ++f) {
            const double e = double{stereo[2 * f]} * stereo[2 * f];
            weighted += e * static_cast<double>(f);
            energy += e;
        }
        times.push_back(weighted / energy / rate - burstCentre);
    }
    return times;
}

struct ClickCase {
    const char* format;
    Bytes (*encode)(std::span<const float>, int rate, int channels);
    int deviceRate;
};
void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.format << " at " << c.deviceRate; }

class ClickTrack : public ::testing::TestWithParam<ClickCase> {};

// A clip's length and the time of every sample in it are the same at every output rate (within 20 ppm),
// and the clicks lie where they were written, the MP3's encoder delay taken off.
TEST_P(ClickTrack, LiesAtTheSameTimesAtEveryRate) {
    const ClickCase& c = GetParam();
    const Bytes encoded = c.encode(clickTrack(), fileRate, 1);
    const auto decode = [&] { return audio::decodeClip("clicks", encoded); };
    const std::shared_ptr<audio::Clip> own = decodeFor(fileRate, decode);
    const std::shared_ptr<audio::Clip> resampled = decodeFor(c.deviceRate, decode);
    ASSERT_EQ(resampled->sampleRate(), c.deviceRate);

    constexpr double ppm = 1e-6;
    constexpr double allowed = 20 * ppm;
    EXPECT_NEAR(resampled->length(), clickTrackSeconds, clickTrackSeconds * allowed);
    EXPECT_NEAR(own->length(), clickTrackSeconds, clickTrackSeconds * allowed);
    const std::vector<double> written = clickTimes(*own);
    const std::vector<double> heard = clickTimes(*resampled);
    ASSERT_EQ(written.size(), heard.size());
    const double measuring = 0.05e-3;
    for (std::size_t i = 0; i < written.size(); ++i) {
        const double at = clickEvery * static_cast<double>(i + 1);
        ASSERT_NEAR(written[i], at, 0.1e-3) << "click " << i << " as decoded at the file's own rate";
        ASSERT_NEAR(heard[i], written[i], written[i] * allowed + measuring) << "click " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, ClickTrack,
                         ::testing::Values(ClickCase{"wav", audio::testing::encodeWav, 48000},
                                           ClickCase{"wav", audio::testing::encodeWav, 96000},
                                           ClickCase{"ogg", audio::testing::encodeOgg, 48000},
                                           ClickCase{"mp3", audio::testing::encodeMp3, 48000},
                                           ClickCase{"mp3", audio::testing::encodeMp3, 96000}),
                         [](const auto& info) {
                             return std::string(info.param.format) + "_" + std::to_string(info.param.deviceRate);
                         });

// The onsets libaubio finds in mono sound at `rate`, in seconds, with the settings of its aubioonset
// tool: high-frequency content, 512-sample windows every 256.
std::vector<double> onsets(const std::vector<float>& mono, int rate) {
    constexpr uint_t window = 512;
    constexpr uint_t hop = 256;
    aubio_onset_t* detector = new_aubio_onset("hfc", window, hop, static_cast<uint_t>(rate));
    aubio_onset_set_threshold(detector, 0.3f);
    aubio_onset_set_minioi_s(detector, 0.05f);
    fvec_t* in = new_fvec(hop);
    fvec_t* found = new_fvec(1);
    std::vector<double> times;
    for (std::size_t at = 0; at + hop <= mono.size(); at += hop) {
        std::copy(mono.begin() + static_cast<std::ptrdiff_t>(at), mono.begin() + static_cast<std::ptrdiff_t>(at + hop),
                  in->data);
        aubio_onset_do(detector, in, found);
        if (found->data[0] != 0) times.push_back(aubio_onset_get_last_s(detector));
    }
    del_fvec(found);
    del_fvec(in);
    del_aubio_onset(detector);
    aubio_cleanup();
    return times;
}

// A straight line through (note time, onset time): its slope less one is the drift.
struct Fit {
    double drift;
    double shift;
    double slope;
};

Fit fitLine(const std::vector<std::pair<double, double>>& pairs) {
    double mx = 0;
    double my = 0;
    for (const auto& [x, y] : pairs) {
        mx += x;
        my += y;
    }
    mx /= static_cast<double>(pairs.size());
    my /= static_cast<double>(pairs.size());
    double sxx = 0;
    double sxy = 0;
    for (const auto& [x, y] : pairs) {
        sxx += (x - mx) * (x - mx);
        sxy += (x - mx) * (y - my);
    }
    const double slope = sxy / sxx;
    return {slope - 1, my - slope * mx, slope};
}

class RenderedSong : public ::testing::TestWithParam<int> {};

// First Snow, decoded for a device at the rate and rendered by the mixer from its start: the notes
// that libaubio hears follow the timeline's grid without drifting, each within 5 ms of it once one
// shift for the whole song (the detector's own delay, the attack of a note) is taken off.
TEST_P(RenderedSong, NotesSitWhereTheTimelineSays) {
    const int rate = GetParam();
    const char* assets = std::getenv("KEYFALL_ASSET_DIR");
    ASSERT_NE(assets, nullptr) << "KEYFALL_ASSET_DIR names the built assets";
    std::shared_ptr<audio::Timeline> timeline;
    decodeFor(rate, [&] {
        timeline = audio::loadTimeline(assets::BuiltInResources(assets), "AudioClips/FirstSnow");
        return timeline->sourceClip();
    });
    ASSERT_EQ(timeline->sourceClip()->sampleRate(), rate);

    audio::Mixer mixer;
    mixer.setOutputRate(rate);
    std::unique_ptr<audio::Voice> voice = mixer.createVoice();
    voice->setClip(timeline->sourceClip());
    voice->play();
    const std::size_t frames = timeline->sourceClip()->frames();
    std::vector<float> stereo(frames * 2);
    mixer.render(stereo.data(), frames);
    std::vector<float> mono(frames);
    for (std::size_t f = 0; f < frames; ++f) mono[f] = 0.5f * (stereo[2 * f] + stereo[2 * f + 1]);
    const std::vector<double> heard = onsets(mono, rate);

    const audio::TimelineTrack* track = timeline->track("FirstSnowTrack");
    ASSERT_NE(track, nullptr);
    std::vector<std::pair<double, double>> pairs;
    for (const audio::TimelineEvent& event : track->events) {
        const double at = static_cast<double>(event.startSample) / timeline->sampleRate();
        const auto nearest = std::min_element(heard.begin(), heard.end(),
                                              [&](double a, double b) { return std::abs(a - at) < std::abs(b - at); });
        if (nearest != heard.end() && std::abs(*nearest - at) < 0.03) pairs.emplace_back(at, *nearest);
    }
    ASSERT_GE(pairs.size(), track->events.size() * 9 / 10) << "libaubio hears nine notes in ten";
    const Fit fit = fitLine(pairs);
    RecordProperty("drift_ppm", std::to_string(fit.drift * 1e6));
    RecordProperty("shift_ms", std::to_string(fit.shift * 1e3));
    std::printf("at %d Hz: %zu of %zu notes heard, drift %+.1f ppm, shift %+.2f ms\n", rate, pairs.size(),
                track->events.size(), fit.drift * 1e6, fit.shift * 1e3);
    EXPECT_LE(std::abs(fit.drift), 50e-6) << "over the song's " << pairs.back().first << " s";
    // A few notes' attacks reach the detector up to 7 ms late at every rate, 44100 Hz included, where
    // nothing is resampled: that is the song's sound, not its timing.
    std::size_t within5ms = 0;
    for (const auto& [at, onset] : pairs) {
        const double off = onset - (fit.shift + fit.slope * at);
        EXPECT_LT(std::abs(off), 0.008) << "the note at " << at << " s";
        if (std::abs(off) <= 0.005) ++within5ms;
    }
    EXPECT_GE(within5ms, pairs.size() * 95 / 100) << "notes within 5 ms of the grid";
}

INSTANTIATE_TEST_SUITE_P(Rates, RenderedSong, ::testing::Values(44100, 48000, 96000),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
}  // namespace keyfall::sdl
