/*
 * Renders a mixer into memory and compares the samples, and the positions its voices report, with
 * clips whose content is known: constants show levels, ramps show which source frame was read, and
 * sines show pitch. A typical test creates a voice, gives it a clip, starts it and calls
 * renderFrames(), which is what moves the sound on, since no device or clock is involved.
 * One-shots go straight to the mixer and are seen only in its output. Parameterized fixtures
 * repeat this over pairs of clip and device rates, over mixes louder than full scale, and over
 * mono clips set against stereo twins.
 */
#include "platform/audio/mixer/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/audio/mixer/voice.h"
#include "tests/audio/signal_measures.h"
#include "tests/audio/test_clips.h"

namespace keyfall::audio {
namespace {

using testing::constantClip;
using testing::rampClip;

// Renders the mixer in device-sized blocks and keeps everything it produced.
std::vector<float> renderFrames(Mixer& mixer, std::size_t frames, std::size_t block = 1024) {
    // Output is interleaved stereo: frame f is out[2 * f] on the left and out[2 * f + 1] on the
    // right, the indexing used throughout the tests.
    std::vector<float> out(frames * 2);
    // The last block is cut to what is left: 44,100 frames are 43 blocks of 1024 and one of 68. A
    // sound must therefore carry on unbroken over block edges for the checks on longer output to
    // hold.
    for (std::size_t done = 0; done < frames; done += block)
        mixer.render(out.data() + done * 2, std::min(block, frames - done));
    return out;
}

TEST(SongVoice, PitchConsumesSourceFramesAtItsRateAndRaisesTheTone) {
    // 1.15 to the 14th is the fifteenth lap of a song.
    for (float pitch : {0.5f, 1.0f, 1.15f, 2.0f, 7.0757f}) {
        SCOPED_TRACE(pitch);
        Mixer mixer;
        std::unique_ptr<Voice> voice = mixer.createVoice();
        // Ten seconds are enough for the fastest pitch, which uses about 7.08 s of the clip in one
        // second of output. A shorter clip would end and put the position back to 0.
        voice->setClip(testing::sineClip(441, 10));
        voice->setPitch(pitch);
        voice->play();
        std::vector<float> out = renderFrames(mixer, 44100);
        EXPECT_NEAR(voice->positionSamples(), pitch * 44100, 1);
        EXPECT_NEAR(voice->position(), pitch, 1e-4);
        // The tone rises with the pitch: at 2.0 the 441 Hz sine is heard at 882 Hz, here within
        // 1%.
        EXPECT_NEAR(testing::toneFrequency(out, 0, 44100), 441 * pitch, 441 * pitch * 0.01);
    }
}

TEST(SongVoice, APitchBeyondItsBoundIsHeldThereAndOneThatIsNotANumberChangesNothing) {
    Mixer mixer;
    std::unique_ptr<Voice> voice = mixer.createVoice();
    voice->setPitch(1e9f);
    // Pitch is held between 0 and 64, so a huge value gives 64 and a negative one gives 0.
    EXPECT_EQ(voice->pitch(), 64.0f);
    voice->setPitch(1.15f);
    // NaN compares false with everything, so it has to leave the pitch at 1.15 rather than pass
    // through the bounds.
    voice->setPitch(std::nanf(""));
    EXPECT_EQ(voice->pitch(), 1.15f);
    voice->setPitch(-1);
    EXPECT_EQ(voice->pitch(), 0.0f);
}

TEST(SongVoice, ResamplesBetweenSourceFrames) {
    Mixer mixer;
    std::unique_ptr<Voice> voice = mixer.createVoice();
    voice->setClip(rampClip(1000));
    voice->setPitch(0.25f);
    voice->play();
    std::vector<float> out = renderFrames(mixer, 400);
    // Frame i is read at source position i / 4; on a ramp, interpolation gives the ramp's own value there.
    for (std::size_t i = 0; i < 400; i += 37) {
        // Output frame 37 is read at source position 9.25, between 0.009 and 0.010, which gives
        // 0.00925. Steps of 37 meet all four fractions, 0, 0.25, 0.5 and 0.75. The right side of
        // the ramp is the left negated, so swapped or mixed channels would show.
        EXPECT_NEAR(out[2 * i], static_cast<float>(i) / 4 / 1000, 1e-6) << i;
        EXPECT_NEAR(out[2 * i + 1], -static_cast<float>(i) / 4 / 1000, 1e-6) << i;
    }
}

TEST(SongVoice, VolumeScalesAndMuteSilences) {
    struct Case {
        float volume;
        bool muted;
        float expectedVolume;
        float expectedLevel;
    };
    // Volumes are held between 0 and 1: 2 becomes 1 and -1 becomes 0. Muting is kept apart from
    // the volume, so the muted case still reports 1 while its output is 0.
    const Case cases[] = {
        {1.0f, false, 1.0f, 0.5f}, {0.5f, false, 0.5f, 0.25f}, {0.0f, false, 0.0f, 0.0f},
        {2.0f, false, 1.0f, 0.5f}, {-1.0f, false, 0.0f, 0.0f}, {1.0f, true, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "volume " << c.volume << (c.muted ? " muted" : ""));
        Mixer mixer;
        std::unique_ptr<Voice> voice = mixer.createVoice();
        voice->setClip(constantClip(0.5f, 4096));
        voice->setVolume(c.volume);
        voice->setMuted(c.muted);
        voice->play();
        std::vector<float> out = renderFrames(mixer, 1024);
        EXPECT_FLOAT_EQ(voice->volume(), c.expectedVolume);
        EXPECT_FLOAT_EQ(out[0], c.expectedLevel);
        // The last float of the 1024 frames, on the right side, so the level is seen to hold over
        // the whole block and on both channels.
        EXPECT_FLOAT_EQ(out[2047], c.expectedLevel);
        // Silenced or not, the song goes on.
        EXPECT_EQ(voice->positionSamples(), 1024);
    }
}

TEST(SongVoice, VoicesAndOneShotsSum) {
    Mixer mixer;
    std::unique_ptr<Voice> song = mixer.createVoice();
    std::unique_ptr<Voice> preview = mixer.createVoice();
    song->setClip(constantClip(0.25f, 4096));
    preview->setClip(constantClip(0.125f, 4096));
    song->play();
    preview->play();
    mixer.playOneShot(constantClip(0.5f, 4096), 0.5f);
    std::vector<float> out = renderFrames(mixer, 256);
    // 0.25 from the song, 0.125 from the preview and 0.5 * 0.5 from the one-shot make 0.625.
    EXPECT_FLOAT_EQ(out[0], 0.625f);
    EXPECT_FLOAT_EQ(out[511], 0.625f);
}

TEST(SongVoice, ThePlayersVolumesScaleSongVoicesAndOneShotsApartAndAtOnce) {
    struct Case {
        float music, effects;
        float expectedLevel;  // song 0.25 at its own volume 0.5, one-shot 0.5
    };
    // The music volume multiplies the voice's own: in the fourth case the song gives 0.25 * 0.5 *
    // 0.5 = 0.0625 and the one-shot 0.5 * 0.2 = 0.1, together 0.1625. In the last, 3 is held at 1
    // and -1 at 0, which leaves the song's 0.125 alone.
    const Case cases[] = {
        {1, 1, 0.625f}, {0, 1, 0.5f}, {1, 0, 0.125f}, {0.5f, 0.2f, 0.1625f}, {3, -1, 0.125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "music " << c.music << " effects " << c.effects);
        Mixer mixer;
        std::unique_ptr<Voice> song = mixer.createVoice();
        song->setClip(constantClip(0.25f, 4096));
        song->setVolume(0.5f);
        song->play();
        mixer.playOneShot(constantClip(0.5f, 4096));
        renderFrames(mixer, 64);
        // Changed while both play: the next block is heard at the new volumes.
        mixer.setVolumes(c.music, c.effects);
        std::vector<float> out = renderFrames(mixer, 256);
        EXPECT_FLOAT_EQ(out[0], c.expectedLevel);
        EXPECT_FLOAT_EQ(out[511], c.expectedLevel);
        EXPECT_FLOAT_EQ(song->volume(), 0.5f) << "the voice keeps its own volume";
    }
}

TEST(SongVoice, AClipThatPlaysToItsEndLeavesTheVoiceStoppedAtZero) {
    Mixer mixer;
    std::unique_ptr<Voice> voice = mixer.createVoice();
    voice->setClip(constantClip(0.5f, 1000));
    voice->play();
    std::vector<float> out = renderFrames(mixer, 1024);
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_EQ(voice->position(), 0.0f);
    EXPECT_EQ(voice->positionSamples(), 0);
    // The clip's frames are 0 to 999, so frame 999 is the last to sound and the 24 frames after it
    // in the block are silent.
    EXPECT_FLOAT_EQ(out[2 * 999], 0.5f);
    EXPECT_FLOAT_EQ(out[2 * 1000], 0.0f);
    // Stopped means it stays silent rather than starting over.
    EXPECT_FLOAT_EQ(renderFrames(mixer, 16)[0], 0.0f);
}

TEST(SongVoice, ANegativePositionIsALeadInOfSilence) {
    Mixer mixer;
    std::unique_ptr<Voice> voice = mixer.createVoice();
    voice->setClip(rampClip(1000));
    voice->setPositionSamples(-100);
    voice->play();
    std::vector<float> out = renderFrames(mixer, 50);
    EXPECT_EQ(voice->positionSamples(), -50);
    // The voice stands at -50, so these 250 frames are 50 of silence followed by the clip's frames
    // 0 to 199. The position ends at 200, the next frame to be read.
    out = renderFrames(mixer, 250);
    for (std::size_t i = 0; i < 50; ++i) ASSERT_EQ(out[2 * i], 0.0f) << i;
    EXPECT_FLOAT_EQ(out[2 * 50], 0.0f);  // the clip's first frame, itself 0 on the ramp
    EXPECT_FLOAT_EQ(out[2 * 51], 0.001f);
    EXPECT_FLOAT_EQ(out[2 * 249], 0.199f);
    EXPECT_EQ(voice->positionSamples(), 200);

    voice->setPosition(-1.5f);
    // -1.5 s at the clip's 44,100 Hz is -66,150 frames.
    EXPECT_EQ(voice->positionSamples(), -66150);
    EXPECT_FLOAT_EQ(voice->position(), -1.5f);
}

TEST(SongVoice, PlayPauseAndStop) {
    Mixer mixer;
    std::unique_ptr<Voice> voice = mixer.createVoice();
    voice->play();
    EXPECT_FALSE(voice->isPlaying()) << "nothing to play without a clip";

    voice->setClip(rampClip(10000));
    EXPECT_FALSE(voice->isPlaying()) << "a clip alone does not start the voice";
    renderFrames(mixer, 100);
    EXPECT_EQ(voice->positionSamples(), 0);

    voice->play();
    renderFrames(mixer, 500);
    voice->pause();
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_EQ(voice->positionSamples(), 500);
    EXPECT_EQ(renderFrames(mixer, 100)[0], 0.0f);
    EXPECT_EQ(voice->positionSamples(), 500);

    voice->play();
    std::vector<float> out = renderFrames(mixer, 100);
    // Frame 500 of a 10,000-frame ramp has the value 500 / 10000 = 0.05.
    EXPECT_FLOAT_EQ(out[0], 0.05f) << "goes on from where it paused";
    EXPECT_EQ(voice->positionSamples(), 600);

    voice->stop();
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_EQ(voice->positionSamples(), 0);
    voice->play();
    // Index 2 is frame 1 on the left, 1 / 10000. Frame 0 of the ramp is 0 and could not be told
    // from silence.
    EXPECT_FLOAT_EQ(renderFrames(mixer, 10)[2], 0.0001f) << "plays again from the start";

    voice->setClip(rampClip(10));
    EXPECT_FALSE(voice->isPlaying()) << "a new clip stops the voice";
    EXPECT_EQ(voice->positionSamples(), 0);
}

TEST(SongVoice, UnloadingThePlayingClipEndsTheVoiceSafely) {
    Mixer mixer;
    std::unique_ptr<Voice> voice = mixer.createVoice();
    std::shared_ptr<Clip> clip = constantClip(0.5f, 100000);
    voice->setClip(clip);
    voice->play();
    renderFrames(mixer, 1024);
    // The voice still holds the clip, which now has no frames. The next render has to treat that
    // as the end of the clip: silence, and a voice stopped at 0.
    clip->unloadAudioData();
    EXPECT_EQ(clip->frames(), 0u);
    EXPECT_EQ(clip->length(), 0.0f);
    std::vector<float> out = renderFrames(mixer, 1024);
    EXPECT_EQ(out[0], 0.0f);
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_EQ(voice->positionSamples(), 0);
}

TEST(SongVoice, AReleasedVoiceLeavesTheMix) {
    Mixer mixer;
    std::unique_ptr<Voice> kept = mixer.createVoice();
    std::unique_ptr<Voice> released = mixer.createVoice();
    kept->setClip(constantClip(0.25f, 4096));
    released->setClip(constantClip(0.5f, 4096));
    kept->play();
    released->play();
    // Destroying the voice while it plays takes it out of the mixer. Were it still mixed, the
    // output would be 0.75 rather than 0.25.
    released.reset();
    EXPECT_FLOAT_EQ(renderFrames(mixer, 16)[0], 0.25f);
}

TEST(OneShots, OverlapAndEndThemselves) {
    Mixer mixer;
    mixer.playOneShot(constantClip(0.25f, 100));
    renderFrames(mixer, 50);
    // This one-shot starts when the first has 50 frames left. Its volume of 2 is held at 1, so the
    // sum is 0.25 + 0.125 = 0.375; doubled, it would be 0.5.
    mixer.playOneShot(constantClip(0.125f, 100), 2.0f);
    std::vector<float> out = renderFrames(mixer, 200);
    EXPECT_FLOAT_EQ(out[0], 0.375f);
    EXPECT_FLOAT_EQ(out[2 * 49], 0.375f);
    EXPECT_FLOAT_EQ(out[2 * 50], 0.125f) << "the first has ended";
    EXPECT_FLOAT_EQ(out[2 * 100], 0.0f) << "so has the second";
}

TEST(OneShots, BeyondTheCapTheOldestIsDropped) {
    Mixer mixer;
    // The oldest one-shot is far louder than the others, so the level tells which was dropped: one
    // more beyond the cap takes away 0.5 and adds 1/1024, leaving maxOneShots equal quiet ones.
    mixer.playOneShot(constantClip(0.5f, 10000));
    for (std::size_t i = 1; i < Mixer::maxOneShots; ++i) mixer.playOneShot(constantClip(1.0f / 1024, 10000));
    const float full = 0.5f + (Mixer::maxOneShots - 1) / 1024.0f;
    EXPECT_FLOAT_EQ(renderFrames(mixer, 16)[0], full);
    mixer.playOneShot(constantClip(1.0f / 1024, 10000));
    EXPECT_FLOAT_EQ(renderFrames(mixer, 16)[0], Mixer::maxOneShots / 1024.0f);
}

TEST(OneShots, AClipWithoutAudioPlaysNothing) {
    Mixer mixer;
    std::shared_ptr<Clip> clip = constantClip(0.5f, 100);
    clip->unloadAudioData();
    // Both a clip whose audio was unloaded and a null pointer are accepted and add nothing to the
    // mix.
    mixer.playOneShot(clip);
    mixer.playOneShot(nullptr);
    EXPECT_EQ(renderFrames(mixer, 16)[0], 0.0f);
}

// A clip and a device each at a rate of their own, as when a song decoded for one device plays on the
// next: the clip keeps its tone and its length, and positions keep counting the clip's frames.
struct RateCase {
    std::string name;
    int clipRate;
    int outputRate;
    float pitch;
};
// GoogleTest finds this overload by the argument's type and shows the case's name on a failure
// instead of the raw bytes of the struct.
void PrintTo(const RateCase& c, std::ostream* out) { *out << c.name; }

class Rates : public ::testing::TestWithParam<RateCase> {
protected:
    // The rate is set before any voice exists, so whatever a test plays is rendered for the case's
    // device from its first frame.
    void SetUp() override { mixer_.setOutputRate(GetParam().outputRate); }
    // A voice playing a 441 Hz tone of `seconds` at the clip's rate and the case's pitch, from `from` seconds.
    std::unique_ptr<Voice> playTone(double seconds, float from = 0) {
        std::unique_ptr<Voice> voice = mixer_.createVoice();
        voice->setClip(testing::sineClip(441, seconds, GetParam().clipRate));
        voice->setPitch(GetParam().pitch);
        voice->setPosition(from);
        voice->play();
        return voice;
    }
    std::vector<float> renderSeconds(double seconds) {
        return renderFrames(mixer_, static_cast<std::size_t>(seconds * GetParam().outputRate));
    }
    // How many output frames a sound may start or end off by: one, and one source frame's worth.
    double framesOff() const { return 1 + static_cast<double>(GetParam().outputRate) / GetParam().clipRate; }
    // The output frame after the last one that sounds.
    static std::size_t soundEnd(const std::vector<float>& out) {
        // Searches back from the end, so zero crossings inside the tone do not matter; only the
        // left side is looked at. Output that is silent throughout gives 0.
        std::size_t end = out.size() / 2;
        while (end > 0 && out[2 * (end - 1)] == 0.0f) --end;
        return end;
    }

    Mixer mixer_;
};

TEST_P(Rates, ASongVoiceKeepsItsToneAndCountsTheClipsFrames) {
    const auto& [name, clipRate, outputRate, pitch] = GetParam();
    std::unique_ptr<Voice> voice = playTone(10);
    std::vector<float> out = renderSeconds(1);
    EXPECT_NEAR(voice->position(), pitch, 1e-4) << "one second of output plays `pitch` seconds of the song";
    // Positions stay in the clip's frames: at 44,100 Hz and pitch 1.15 one second of output moves
    // the voice on by 50,715, though the device took 48,000.
    EXPECT_NEAR(voice->positionSamples(), pitch * clipRate, 1);
    EXPECT_NEAR(testing::toneFrequency(out, 0, out.size() / 2, outputRate), 441 * pitch, 441 * pitch * 0.01);
}

TEST_P(Rates, ASongVoiceLastsTheClipsLengthAndItsLeadInTheSecondsItWasGiven) {
    const auto& [name, clipRate, outputRate, pitch] = GetParam();
    std::unique_ptr<Voice> voice = playTone(0.5, -0.25f);
    std::vector<float> out = renderSeconds(1);
    EXPECT_FALSE(voice->isPlaying());
    // Pitch shortens the lead-in along with the clip. For a 48,000 Hz device at 1.15, a song
    // second takes about 41,739 output frames, so sound starts near frame 10,435, a quarter second
    // in, and ends near 31,304, after the 0.25 s lead-in and the 0.5 s clip.
    const double framesPerSongSecond = outputRate / static_cast<double>(pitch);
    std::size_t firstSound = 0;
    while (out[2 * firstSound] == 0.0f) ++firstSound;
    EXPECT_NEAR(static_cast<double>(firstSound), 0.25 * framesPerSongSecond, framesOff());
    EXPECT_NEAR(static_cast<double>(soundEnd(out)), 0.75 * framesPerSongSecond, framesOff());
}

TEST_P(Rates, AOneShotKeepsItsToneAndItsLength) {
    const auto& [name, clipRate, outputRate, pitch] = GetParam();
    mixer_.playOneShot(testing::sineClip(441, 0.25, clipRate));
    std::vector<float> out = renderSeconds(0.5);
    // The case's pitch is never given to the one-shot, so length and tone are expected unscaled
    // even in the sped-up cases: 0.25 s is 12,000 frames at 48,000 Hz, and the tone stays at 441
    // Hz.
    EXPECT_NEAR(static_cast<double>(soundEnd(out)), 0.25 * outputRate, framesOff());
    EXPECT_NEAR(testing::toneFrequency(out, 0, soundEnd(out), outputRate), 441, 441 * 0.01);
}

// The source frames used for one output frame, clip rate * pitch / output rate, run from about
// 0.26 (22,050 * 1.15 / 96,000) to 1.15, so clips are both stretched and squeezed.
INSTANTIATE_TEST_SUITE_P(ClipAndDevice, Rates,
                         ::testing::Values(RateCase{"CdClipOnA48kDevice", 44100, 48000, 1},
                                           RateCase{"CdClipOnA48kDeviceSpedUp", 44100, 48000, 1.15f},
                                           RateCase{"48kClipOnACdDevice", 48000, 44100, 1},
                                           RateCase{"48kClipOnA48kDeviceSpedUp", 48000, 48000, 1.15f},
                                           RateCase{"LowClipOnAStudioDevice", 22050, 96000, 1.15f}),
                         [](const ::testing::TestParamInfo<RateCase>& info) { return info.param.name; });

TEST(OutputRate, AClipAtTheDevicesRateAndPitchOneIsCopiedUnchanged) {
    Mixer mixer;
    mixer.setOutputRate(48000);
    std::unique_ptr<Voice> voice = mixer.createVoice();
    std::shared_ptr<Clip> song = testing::sineClip(441, 0.1, 48000);
    voice->setClip(song);
    voice->play();
    mixer.playOneShot(testing::sineClip(441, 0.1, 48000));
    std::vector<float> out = renderFrames(mixer, song->frames());
    const std::vector<float>& samples = *song->storedSamples();
    // The voice and the one-shot play equal samples, so the sum is exactly twice one of them. The
    // comparison has no tolerance: any interpolation or gain other than 1 would show. The odd
    // stride of 97 takes samples from both sides in turn.
    for (std::size_t i = 0; i < samples.size(); i += 97) EXPECT_EQ(out[i], 2 * samples[i]) << i;
}

// Loud mixes at the device's rate and pitch 1, so that the plain sum of the clips is known sample for sample.
struct LoudCase {
    std::string name;
    std::vector<float> song;     // empty for none
    std::vector<float> oneShot;  // played `oneShots` times at once, from frame `burstAt` on
    int oneShots;
    std::size_t burstAt;
};
void PrintTo(const LoudCase& c, std::ostream* out) { *out << c.name; }

std::vector<float> constantSamples(float value, double seconds) {
    // Times two for both sides: 0.1 s is 4410 frames, or 8820 floats.
    return std::vector<float>(static_cast<std::size_t>(seconds * 44100) * 2, value);
}

class LoudMix : public ::testing::TestWithParam<LoudCase> {
protected:
    static constexpr std::size_t frames = 44100;

    // What the mixer renders for the case, and the plain sum of its clips in the same order.
    void render() {
        const LoudCase& c = GetParam();
        std::unique_ptr<Voice> song = mixer_.createVoice();
        if (!c.song.empty()) {
            song->setClip(std::make_shared<Clip>("song", c.song));
            song->play();
        }
        // A burst at frame 0 makes this an empty render, and the one-shots start with the song. At
        // 1037 it renders 1024 frames and then 13, so the burst begins with the next block.
        std::vector<float> before = renderFrames(mixer_, c.burstAt);
        auto oneShot = std::make_shared<Clip>("one-shot", c.oneShot);
        for (int i = 0; i < c.oneShots; ++i) mixer_.playOneShot(oneShot);
        out_ = renderFrames(mixer_, frames - c.burstAt);
        out_.insert(out_.begin(), before.begin(), before.end());

        sum_.assign(frames * 2, 0.0f);
        for (std::size_t i = 0; i < sum_.size(); ++i) {
            if (i < c.song.size()) sum_[i] += c.song[i];
            // Before the burst this subtraction wraps round to a huge unsigned value. The loop's
            // test of i against the burst keeps such a value from being used as an index.
            const std::size_t at = i - c.burstAt * 2;
            for (int k = 0; k < c.oneShots && i >= c.burstAt * 2 && at < c.oneShot.size(); ++k)
                sum_[i] += c.oneShot[at];
        }
    }
    // The largest change from one frame to the next on either channel, from the silence before.
    static float largestStep(const std::vector<float>& stereo) {
        // The first frame is measured against silence, so a mix that starts at a high level counts
        // as a step of that size. After it, i - 2 is the same side one frame earlier.
        float step = std::max(std::abs(stereo[0]), std::abs(stereo[1]));
        for (std::size_t i = 2; i < stereo.size(); ++i) step = std::max(step, std::abs(stereo[i] - stereo[i - 2]));
        return step;
    }

    Mixer mixer_;
    std::vector<float> out_;
    std::vector<float> sum_;
};

TEST_P(LoudMix, NoSampleGoesBeyondFullScale) {
    render();
    // Guards the case itself: if the plain sum stayed within full scale, the check below would
    // pass without the ceiling having done anything.
    ASSERT_GT(*std::max_element(sum_.begin(), sum_.end()), 1.0f) << "the case is loud";
    for (std::size_t i = 0; i < out_.size(); ++i) ASSERT_LE(std::abs(out_[i]), 1.0f) << "sample " << i;
}

TEST_P(LoudMix, TheCeilingAddsNoClick) {
    render();
    // Turning the gain down may sharpen a step the sound already makes, never make a larger one.
    EXPECT_LE(largestStep(out_), largestStep(sum_) + 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Mixes, LoudMix,
    ::testing::Values(LoudCase{"ThirtyTwoFullScaleOneShots", {}, testing::sine(441, 0.5, 44100, 2, 1), 32, 0},
                      LoudCase{"AFullScaleSongAndOneShots", testing::sine(441, 1, 44100, 2, 1),
                               testing::sine(441, 0.5, 44100, 2, 1), 8, 1000},
                      LoudCase{"ASingleVoiceAboveFullScale", testing::sine(441, 1, 44100, 2, 1.5f), {}, 0, 0},
                      LoudCase{"DirectCurrent", constantSamples(2, 1), {}, 0, 0},
                      LoudCase{"ASuddenBurstOverASong", testing::sine(441, 1, 44100, 2, 0.5f), constantSamples(1, 0.1),
                               32, 1037}),
    [](const ::testing::TestParamInfo<LoudCase>& info) { return info.param.name; });

TEST(MixCeiling, AVoiceAboveFullScaleIsTurnedDownWholeRatherThanClipped) {
    Mixer mixer;
    std::unique_ptr<Voice> voice = mixer.createVoice();
    voice->setClip(std::make_shared<Clip>("loud", testing::sine(441, 1, 44100, 2, 1.5f)));
    voice->play();
    std::vector<float> out = renderFrames(mixer, 44100);
    // The clip keeps its samples as made, with crests of 1.5, so dividing by 1.5 gives the shape
    // expected at full scale. One period of 441 Hz is 100 frames and its first crest comes at
    // frame 25, so checking from frame 100 leaves the gain time to settle.
    const std::vector<float>& samples = *voice->clip()->storedSamples();
    // Past the first crest the tone keeps its shape at full scale: clipping would flatten its crests.
    for (std::size_t i = 2 * 100; i < out.size(); ++i) ASSERT_NEAR(out[i], samples[i] / 1.5f, 0.01f) << i;
}

TEST(MixCeiling, AMixWithinFullScaleIsUntouchedAndSoIsOneAfterALoudBurst) {
    Mixer mixer;
    std::unique_ptr<Voice> voice = mixer.createVoice();
    std::shared_ptr<Clip> song = testing::sineClip(441, 10);
    voice->setClip(song);
    voice->play();
    auto note = std::make_shared<Clip>("note", testing::sine(441, 0.5, 44100, 2, 0.45f));
    mixer.playOneShot(note);
    const std::vector<float>& samples = *song->storedSamples();
    const std::vector<float>& noteSamples = *note->storedSamples();
    std::vector<float> out = renderFrames(mixer, 44100);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The note lasts half a second and the song goes on alone after it. The samples must match
        // exactly, so the ceiling has to leave the gain at precisely 1 while the sum stays within
        // full scale.
        const float sum = samples[i] + (i < noteSamples.size() ? noteSamples[i] : 0.0f);
        ASSERT_EQ(out[i], sum) << i;
    }
    // Sixteen constant clips of 1 lasting 10 ms push the sum far over full scale and force the
    // gain down.
    for (int i = 0; i < 16; ++i) mixer.playOneShot(constantClip(1, 441));
    renderFrames(mixer, 44100);
    // Some seconds on, the gain is back at unity.
    renderFrames(mixer, 3 * 44100);
    // One second, one with the burst and three of recovery have been rendered, so this output
    // starts 5 s into the 10 s song, hence the offset below. Exact equality means the gain must
    // return to 1 itself and not just come close.
    out = renderFrames(mixer, 44100);
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], samples[i + 5 * 44100 * 2]) << i;
}

// A mono clip is held as one channel and heard on both sides, as its stereo twin of two equal sides
// was before: the mixer's output must not change by a single bit, in every way a clip is stepped.
struct MonoCase {
    std::string name;
    int clipRate;
    int outputRate;
    float pitch;
    float from;  // seconds; negative is a lead-in
    float volume;
    float amplitude;  // over 1 for the ceiling to turn the mix down
    // When set, the clip is played through playOneShot() with the volume alone; pitch and from are
    // not used.
    bool oneShot;
};
void PrintTo(const MonoCase& c, std::ostream* out) { *out << c.name; }

class MonoClip : public ::testing::TestWithParam<MonoCase> {
protected:
    static constexpr double seconds = 0.5;

    // What a mixer renders for the case with `clip`, past the clip's end, and whether the voice still plays.
    static std::pair<std::vector<float>, bool> heard(const std::shared_ptr<Clip>& clip) {
        const MonoCase& c = GetParam();
        Mixer mixer;
        mixer.setOutputRate(c.outputRate);
        // Created for one-shot cases too, where it gets no clip and is never started, so the
        // returned flag is false for both twins.
        std::unique_ptr<Voice> voice = mixer.createVoice();
        if (c.oneShot) {
            mixer.playOneShot(clip, c.volume);
        } else {
            voice->setClip(clip);
            voice->setPitch(c.pitch);
            voice->setVolume(c.volume);
            voice->setPosition(c.from);
            voice->play();
        }
        // 0.75 s of output for a 0.5 s clip, so its end falls inside even after the 0.1 s lead-in.
        // At 48,000 Hz that is 36,000 frames, in blocks of 1000.
        std::vector<float> out = renderFrames(mixer, static_cast<std::size_t>(seconds * 1.5 * c.outputRate), 1000);
        return {std::move(out), voice->isPlaying()};
    }
};

TEST_P(MonoClip, SoundsAsItsStereoTwinSampleForSample) {
    const MonoCase& c = GetParam();
    // The mono clip names its one channel, while the stereo one relies on the constructor's
    // default of two. Rate, tone and amplitude are the same, so the twins have equal frame counts
    // and differ only in how they are stored.
    auto mono = std::make_shared<Clip>("mono", testing::sine(441, seconds, c.clipRate, 1, c.amplitude), c.clipRate, 1);
    auto stereo = std::make_shared<Clip>("stereo", testing::sine(441, seconds, c.clipRate, 2, c.amplitude), c.clipRate);
    ASSERT_EQ(mono->frames(), stereo->frames());
    const auto [fromMono, monoPlays] = heard(mono);
    const auto [fromStereo, stereoPlays] = heard(stereo);
    // Two silent outputs would match as well, so the case must first be shown to make a sound.
    ASSERT_GT(*std::max_element(fromStereo.begin(), fromStereo.end()), 0.1f) << "the case is heard";
    const auto differs = std::mismatch(fromMono.begin(), fromMono.end(), fromStereo.begin());
    EXPECT_EQ(differs.first, fromMono.end()) << "from sample " << (differs.first - fromMono.begin());
    EXPECT_EQ(monoPlays, stereoPlays);
}

// The cases cover whole-frame copying, starting at frame 8820 (0.2 s), fractional steps from pitch
// or from unlike rates, a lead-in, a mix the ceiling turns down, and one-shots both copied and
// stepped.
INSTANTIATE_TEST_SUITE_P(Steps, MonoClip,
                         ::testing::Values(MonoCase{"CopiedAtTheDevicesRate", 44100, 44100, 1, 0, 1, 0.8f, false},
                                           MonoCase{"FromTheMiddle", 44100, 44100, 1, 0.2f, 0.7f, 0.8f, false},
                                           MonoCase{"SpedUpAfterALap", 44100, 44100, 1.15f, 0, 1, 0.8f, false},
                                           MonoCase{"OnA48kDeviceAfterALeadIn", 44100, 48000, 1, -0.1f, 1, 0.8f, false},
                                           MonoCase{"AboveFullScaleUnderTheCeiling", 48000, 48000, 1, 0, 1, 1.5f,
                                                    false},
                                           MonoCase{"AOneShotAtTheDevicesRate", 48000, 48000, 1, 0, 0.5f, 0.8f, true},
                                           MonoCase{"AOneShotStepped", 22050, 48000, 1, 0, 1, 0.8f, true}),
                         [](const ::testing::TestParamInfo<MonoCase>& info) { return info.param.name; });

TEST(MonoClip, ChannelsOtherThanOneOrTwoAreRefused) {
    for (int channels : {0, 3, -1}) EXPECT_THROW(Clip("song", {}, 44100, channels), std::invalid_argument) << channels;
    // A trailing part of a frame is dropped, as for stereo.
    EXPECT_EQ(Clip("song", std::vector<float>(5, 0.5f), 44100, 1).frames(), 5u);
    // Five floats make two stereo frames and the fifth is dropped; as mono they are five whole
    // frames.
    EXPECT_EQ(Clip("song", std::vector<float>(5, 0.5f), 44100, 2).frames(), 2u);
}

TEST(OutputRate, RatesThatAreNotPositiveAreRefused) {
    Mixer mixer;
    EXPECT_THROW(mixer.setOutputRate(0), std::invalid_argument);
    // The refused call leaves the rate as it was, here the 44,100 Hz a new mixer starts with.
    EXPECT_EQ(mixer.outputRate(), 44100);
    // The rate is checked even when the clip holds no samples.
    EXPECT_THROW(Clip("song", {}, -48000), std::invalid_argument);
}

}  // namespace
}  // namespace keyfall::audio
