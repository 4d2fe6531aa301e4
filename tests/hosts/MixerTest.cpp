/*
 * Mixes short made-up clips and compares the samples that come out, mostly on the left side.
 * `mixLeft` moves the mixer on by as many samples as it is asked for, so successive calls hear
 * successive stretches of sound. The last tests load tones that sox writes, to check the way from
 * a file to the mixer.
 */
#include "hosts/native/Mixer.h"

#include <gmock/gmock.h>

#include "Sandbox.h"
#include "hosts/native/PackageFiles.h"

namespace quarnith {
namespace {

using testing::Each;
using testing::ElementsAre;

Clip steady(std::int16_t level, std::size_t length) {
    return {std::vector<StereoSample>(length, {level, level}), ""};
}

std::vector<int> mixLeft(Mixer& mixer, std::size_t count) {
    std::vector<StereoSample> samples(count);
    mixer.mix(samples);
    std::vector<int> left;
    for (const StereoSample& sample : samples)
        left.push_back(sample.left);
    return left;
}

// The step from `before` to the first sample counts as well, so a jump between two calls of
// `mixLeft` is seen.
int largestStep(int before, const std::vector<int>& samples) {
    int largest = 0;
    for (const int sample : samples)
        largest = std::max(largest, std::abs(sample - std::exchange(before, sample)));
    return largest;
}

Clip sine(const Sandbox& sandbox, int seconds, int channels) {
    sandbox.run("sox -n -r 44100 -c " + std::to_string(channels) + " tone.ogg synth " +
                std::to_string(seconds) + " sine 100 vol 0.5");
    return loadClip(sandbox.folder() / "tone.ogg");
}

TEST(Mixer, SumsVoicesAtTheirGainsUntilTheyEnd) {
    Mixer mixer;
    const VoiceId once = mixer.play(mixer.add(steady(1000, 2)), 2.5, false);
    const VoiceId looped = mixer.play(mixer.add({{{2, 2}, {4, 4}, {6, 6}}, ""}), 0.5, true);
    const VoiceId empty = mixer.play(mixer.add({}), 1, true);
    // The first voice adds 2500 to two samples, and the looped one gives 1, 2, 3 over and over. An
    // empty clip ends at once, though it was to loop.
    EXPECT_THAT(mixLeft(mixer, 7), ElementsAre(2501, 2502, 3, 1, 2, 3, 1));
    EXPECT_FALSE(mixer.isPlaying(once));
    EXPECT_FALSE(mixer.isPlaying(empty));
    EXPECT_TRUE(mixer.isPlaying(looped));

    // Stopping a voice that has ended does nothing to the other, which goes on from where it was.
    mixer.stop(once);
    EXPECT_THAT(mixLeft(mixer, 2), ElementsAre(2, 3));
}

TEST(Mixer, TooMuchIsBentDownNeverWrappedOrCutFlat) {
    int previous = 0;
    // From gain 1.7 on, 20000 becomes more than the 32767 a sample can hold. A wrapped level would
    // fall and a cut one would stay equal, so each must be strictly greater than the last.
    for (const double gain : {1.0, 1.5, 1.7, 2.0, 100.0}) {
        Mixer mixer;
        mixer.play(mixer.add(steady(20000, 1)), gain, false);
        const int level = mixLeft(mixer, 1)[0];
        EXPECT_GT(level, std::exchange(previous, level)) << "gain " << gain;
    }
}

TEST(Mixer, ChangesOfGainAndStopsDoNotClick) {
    Mixer mixer;
    const VoiceId voice = mixer.play(mixer.add(steady(10000, 100)), 1, true);
    mixer.setGain(voice, 2);
    const std::vector<int> louder = mixLeft(mixer, 1000);
    // A rise of 10000 in steps below 100 must be spread over more than 100 samples.
    EXPECT_LT(largestStep(10000, louder), 100);
    EXPECT_NEAR(louder.back(), 20000, 1);

    mixer.stop(voice);
    // A stopped voice counts as not playing while it still fades out, and a new gain must not
    // bring it back.
    mixer.setGain(voice, 1);
    EXPECT_FALSE(mixer.isPlaying(voice));
    EXPECT_LT(largestStep(20000, mixLeft(mixer, 1000)), 100);
    EXPECT_THAT(mixLeft(mixer, 100), Each(0));
}

TEST(Mixer, AMonoEffectIsHeardWholeOnBothSides) {
    const Clip clip = sine(Sandbox(), 1, 1);
    ASSERT_EQ(clip.samples.size(), std::size_t(SAMPLE_RATE));
    // A 100 Hz sine first peaks after a quarter of its period, 1/400 of a second. At half volume
    // that is 32768 / 2 = 16384, which must not be halved again between the sides.
    const StereoSample crest = clip.samples[SAMPLE_RATE / 400];
    EXPECT_NEAR(crest.left, 16384, 1000);
    EXPECT_EQ(crest.right, crest.left);
}

TEST(Mixer, MusicStaysPackedAndLoopsWithoutAGap) {
    constexpr int LENGTH = 11 * SAMPLE_RATE;
    // The sandbox is gone after this line, so the clip has to play without its file.
    Clip music = sine(Sandbox(), 11, 2);
    EXPECT_TRUE(music.samples.empty());

    Mixer mixer;
    mixer.play(mixer.add(std::move(music)), 1, true);
    const std::vector<int> first = mixLeft(mixer, LENGTH);
    // Two silent passes would be equal too, so this makes sure there is a tone.
    EXPECT_GT(std::ranges::max(first), 15000);
    EXPECT_TRUE(mixLeft(mixer, LENGTH) == first);
}

}  // namespace
}  // namespace quarnith
