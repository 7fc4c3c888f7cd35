#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnel {

/// 16-bit samples, the channels interleaved, and their form as a WAV file.
struct Wave {
    static constexpr int kSampleRate = 44100;

    int channels = 1;
    std::vector<std::int16_t> samples;

    [[nodiscard]] std::string Encode() const;
    /// Empty for anything that Encode did not write.
    [[nodiscard]] static std::optional<Wave> Decode(std::string_view bytes);
};

} // namespace varnel
