/*
 * Loads Ogg Vorbis sounds and hands them out as 16-bit stereo samples. `loadClip` first measures
 * the file by walking its page headers, then checks the sample rate, and either decodes the whole
 * sound or returns it packed. `ClipReader` hides which of the two a clip is: it streams through a
 * decoder if there are packed bytes, and otherwise copies from `samples`.
 */
#include "hosts/native/Clip.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>

#include "hosts/native/PackageFiles.h"

namespace quarnith {
namespace {

// 441000 samples, or ten seconds; a longer sound stays packed.
constexpr std::size_t LONGEST_DECODED = 10 * SAMPLE_RATE;

stb_vorbis* openDecoder(const std::string& ogg) {
    // No bytes means a clip that is already decoded; the null tells ClipReader to use `samples`.
    if (ogg.empty())
        return nullptr;
    return stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(ogg.data()),
                                  int(ogg.size()), nullptr, nullptr);
}

// The last page of an Ogg file is flagged as such and holds the length, so a file that was cut
// short shows here, while a decoder would just stop early.
std::size_t countSamples(const std::string& ogg, const std::filesystem::path& file) {
    constexpr std::size_t FLAGS = 5, POSITION = 6, SEGMENTS = 26, HEADER = 27;
    constexpr int LAST_PAGE = 4;
    const auto byte = [&](std::size_t at) { return at < ogg.size() ? std::uint8_t(ogg[at]) : 0; };

    std::size_t page = 0;
    while (page + HEADER <= ogg.size() && ogg.compare(page, 4, "OggS") == 0) {
        // After the fixed header comes a table with one length byte for each segment, then the
        // segments. Two segments of 255 and 10 bytes make a page of 27 + 2 + 265 = 294 bytes.
        std::size_t end = page + HEADER + byte(page + SEGMENTS);
        for (int segment = 0; segment < byte(page + SEGMENTS); ++segment)
            end += byte(page + HEADER + segment);
        if (end == ogg.size() && (byte(page + FLAGS) & LAST_PAGE)) {
            std::size_t samples = 0;
            // The position is little-endian, so its low four bytes are read from the highest down:
            // 44 AC 00 00 in hex gives 0xAC44, or 44100 samples, one second.
            for (int i = 3; i >= 0; --i)
                samples = samples << 8 | byte(page + POSITION + i);
            return samples;
        }
        page = end;
    }
    throw PackageError("damaged sound", file);
}

}  // namespace

Clip loadClip(const std::filesystem::path& file) {
    Clip packed{.samples = {}, .ogg = readPackageFile(file)};
    const std::size_t length = countSamples(packed.ogg, file);

    const std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> header(openDecoder(packed.ogg),
                                                                    stb_vorbis_close);
    if (!header)
        throw PackageError("damaged sound", file);
    if (stb_vorbis_get_info(header.get()).sample_rate != SAMPLE_RATE)
        throw PackageError("sound is not at 44.1 kHz", file);
    if (length > LONGEST_DECODED)
        return packed;

    Clip decoded;
    decoded.samples.resize(length);
    // The inner call fills the buffer before the outer one cuts off whatever part the decoder left
    // unfilled.
    decoded.samples.resize(ClipReader(packed).read(decoded.samples));
    return decoded;
}

double clipLength(const std::filesystem::path& file) {
    return double(countSamples(readPackageFile(file), file)) / SAMPLE_RATE;
}

ClipReader::ClipReader(const Clip& clip)
    : _clip(&clip), _decoder(openDecoder(clip.ogg), stb_vorbis_close) {}

std::size_t ClipReader::read(std::span<StereoSample> out) {
    // The decoder wants its room counted in shorts but returns samples per channel, so 512 stereo
    // samples are asked for as 1024.
    if (_decoder)  // gives a mono sound on both sides
        return stb_vorbis_get_samples_short_interleaved(
            _decoder.get(), 2, reinterpret_cast<short*>(out.data()), int(out.size() * 2));

    // At the end this is 0, so further reads give nothing until a rewind.
    const std::size_t count = std::min(out.size(), _clip->samples.size() - _position);
    std::copy_n(_clip->samples.data() + _position, count, out.data());
    _position += count;
    return count;
}

void ClipReader::rewind() {
    _position = 0;
    if (_decoder)
        stb_vorbis_seek_start(_decoder.get());
}

}  // namespace quarnith
