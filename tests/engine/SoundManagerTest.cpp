/*
 * Drives a SoundManager tick by tick against a fake audio device. The fixture is that device: it
 * records the gain of each voice, and a voice is playing as long as it has an entry.
 */
#include "engine/audio/SoundManager.h"

#include <gtest/gtest.h>

namespace quarnith {
namespace {

class Sounds : public testing::Test, public AudioDevice {
protected:
    VoiceId play(ClipId, double gain, bool) override {
        gains[++lastVoice] = gain;
        return lastVoice;
    }
    // Throws for a voice that was stopped, so a late change of gain fails the test.
    void setGain(VoiceId voice, double gain) override { gains.at(voice) = gain; }
    void stop(VoiceId voice) override { gains.erase(voice); }
    bool isPlaying(VoiceId voice) override { return gains.contains(voice); }

    void run(int ticks) {
        for (int i = 0; i < ticks; ++i)
            sounds.advance();
    }

    std::map<VoiceId, double> gains;
    VoiceId lastVoice = 0;
    SoundManager sounds{*this};
};

TEST_F(Sounds, PlayOnWhileMutedAndComeBackAtTheirOwnVolume) {
    sounds.add("door", 0, {.volume = 2.2});
    sounds.setMasterVolume(0.75);
    sounds.setMasterMute(true);
    sounds.play("door");
    sounds.play("unknown");
    EXPECT_EQ(gains, (std::map<VoiceId, double>{{1, 0}}));
    sounds.setMasterMute(false);
    // The sound's own volume times the master volume: 2.2 * 0.75.
    EXPECT_DOUBLE_EQ(gains.at(1), 1.65);
}

TEST_F(Sounds, FadeOutAfterTheirLongestTime) {
    sounds.add("door", 0, {});
    sounds.play("door", 250ms);
    // At 60 ticks a second, 250 ms are 15 ticks. The fade only begins after them and is over
    // within ten more.
    run(15);
    EXPECT_EQ(gains.at(1), 1);
    run(4);
    EXPECT_LT(gains.at(1), 0.7);
    run(6);
    EXPECT_TRUE(gains.empty());
}

TEST_F(Sounds, ASetVolumeEndsAFadeUnderWay) {
    sounds.add("buzz", 0, {});
    sounds.play("buzz");
    sounds.setVolume("buzz", 0, 0.3);
    run(9);
    // The fade lasts 18 ticks, so after 9 it is halfway.
    EXPECT_NEAR(gains.at(1), 0.5, 1e-9);
    sounds.stop("buzz");
    sounds.setVolume("buzz", 1);
    sounds.play("buzz");
    run(30);
    // The old fade must not pull down the second voice.
    EXPECT_EQ(gains, (std::map<VoiceId, double>{{2, 1}}));
}

}  // namespace
}  // namespace quarnith
