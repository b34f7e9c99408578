#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

/// The one kind of file that sounds are baked into: mono WAV of 16 bits. Both functions throw on failure.
namespace engine {

inline constexpr int kSampleRate = 32000;

std::vector<std::int16_t> ReadWav(const std::filesystem::path& file);
void WriteWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples);

}  // namespace engine
