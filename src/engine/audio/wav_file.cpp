/*
 * Stores sounds as a fixed header of 44 bytes followed by the bare samples. WriteWav dumps a
 * Header as it lies in memory, and ReadWav accepts a file only if its header equals, byte for
 * byte, the one it would have written for that many samples.
 */
#include "engine/audio/wav_file.h"

#include <bit>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little);

// The members follow the file's order and leave no padding. `fileBytes` omits the first 8 bytes:
// 100 samples give 236 and a `dataBytes` of 200, in a file of 244.
struct Header {
  explicit Header(std::size_t samples) : fileBytes(36 + 2 * samples), dataBytes(2 * samples) {}

  char riff[4] = {'R', 'I', 'F', 'F'};
  std::uint32_t fileBytes;
  char format[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  std::uint32_t formatBytes = 16;
  std::uint16_t encoding = 1;
  std::uint16_t channels = 1;
  std::uint32_t sampleRate = kSampleRate;
  std::uint32_t bytesPerSecond = 2 * kSampleRate;
  std::uint16_t bytesPerSample = 2;
  std::uint16_t bitsPerSample = 16;
  char data[4] = {'d', 'a', 't', 'a'};
  std::uint32_t dataBytes;
};

}  // namespace

std::vector<std::int16_t> ReadWav(const std::filesystem::path& file) {
  // The maximum keeps the unsigned subtraction from wrapping when a file is shorter than a header;
  // the read below then fails.
  std::vector<std::int16_t> samples((std::max(file_size(file), sizeof(Header)) - sizeof(Header)) / 2);
  const Header expected(samples.size());
  Header found(0);
  std::ifstream stream(file, std::ios::binary);
  stream.read(reinterpret_cast<char*>(&found), sizeof found);
  stream.read(reinterpret_cast<char*>(samples.data()), expected.dataBytes);
  if (!stream || std::memcmp(&found, &expected, sizeof found) != 0)
    throw std::runtime_error(file.string() + " is no baked sound");
  return samples;
}

void WriteWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples) {
  const Header header(samples.size());
  std::ofstream stream(file, std::ios::binary);
  stream.write(reinterpret_cast<const char*>(&header), sizeof header);
  stream.write(reinterpret_cast<const char*>(samples.data()), header.dataBytes);
  // Flushing brings out a late write error while it can still be thrown.
  if (!stream.flush()) throw std::runtime_error(file.string() + " could not be written");
}

}  // namespace engine
