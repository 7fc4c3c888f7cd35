/*
 * Writes and reads waves as a fixed header followed by the raw samples. Both directions build the
 * header with the same function: Encode writes it out, and Decode compares it with the one it was
 * given. A wave with any other layout of header is therefore refused rather than interpreted.
 */
#include "Engine/Audio/Wave.h"

#include <bit>
#include <cstring>

namespace varnel {
namespace {

// Header and samples are copied to and from memory as they stand, and the format stores its
// numbers little-endian.
static_assert(std::endian::native == std::endian::little);
constexpr std::uint16_t kSampleBytes = sizeof(std::int16_t);

// The fields follow the file's byte order and leave no padding, 44 bytes in all.
struct Header {
    std::array<char, 4> riff{'R', 'I', 'F', 'F'};
    std::uint32_t remainingBytes = 0;
    std::array<char, 8> format{'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatBytes = 16;
    std::uint16_t isPcm = 1;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = Wave::kSampleRate;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t bytesPerFrame = 0;
    std::uint16_t bitsPerSample = 8 * kSampleBytes;
    std::array<char, 4> data{'d', 'a', 't', 'a'};
    std::uint32_t dataBytes = 0;

    bool operator==(const Header&) const = default;
};

Header HeaderFor(int channels, std::size_t sampleCount) {
    Header header;
    header.channels = static_cast<std::uint16_t>(channels);
    header.bytesPerFrame = header.channels * kSampleBytes;
    header.bytesPerSecond = header.bytesPerFrame * header.sampleRate;
    header.dataBytes = static_cast<std::uint32_t>(sampleCount * kSampleBytes);
    // Counts what follows this field: 100 samples give 200 data bytes and 200 + 44 - 8 = 236 here.
    header.remainingBytes = header.dataBytes + sizeof(Header) - offsetof(Header, format);
    return header;
}

} // namespace

std::string Wave::Encode() const {
    const Header header = HeaderFor(channels, samples.size());
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    return bytes.append(reinterpret_cast<const char*>(samples.data()), header.dataBytes);
}

std::optional<Wave> Wave::Decode(std::string_view bytes) {
    Header header;
    if (bytes.size() <= sizeof header + kSampleBytes)
        return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof header);
    bytes.remove_prefix(sizeof header);

    Wave wave{header.channels, std::vector<std::int16_t>(bytes.size() / kSampleBytes)};
    // The expected header takes its channel count from the one just read, so the comparison cannot
    // catch a bad count and the range is checked separately. A match also proves that dataBytes
    // fits the samples allocated above, so it has to come before the copy.
    if (header != HeaderFor(wave.channels, wave.samples.size()) || wave.channels < 1 || wave.channels > 2)
        return std::nullopt;
    std::memcpy(wave.samples.data(), bytes.data(), header.dataBytes);
    return wave;
}

} // namespace varnel
