#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct stb_vorbis;

namespace quarnith {

constexpr int SAMPLE_RATE = 44100;

struct StereoSample {
    std::int16_t left = 0;
    std::int16_t right = 0;
};

// A sound ready to play. Effects are decoded once; music stays packed, and is decoded as it plays.
struct Clip {
    std::vector<StereoSample> samples;
    std::string ogg;  // in place of `samples`
};

// Both throw PackageError. The length in seconds is had without decoding.
Clip loadClip(const std::filesystem::path& file);
double clipLength(const std::filesystem::path& file);

// A position in a clip, which must outlive it.
class ClipReader {
public:
    explicit ClipReader(const Clip& clip);

    // How many samples it gave: fewer than asked for at the end.
    std::size_t read(std::span<StereoSample> out);
    void rewind();

private:
    const Clip* _clip;
    std::size_t _position = 0;
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> _decoder;
};

}  // namespace quarnith
