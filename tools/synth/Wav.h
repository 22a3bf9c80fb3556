#pragma once
// Writing a mono 16-bit PCM WAV file.

#include <filesystem>
#include <vector>

namespace synth {

// `samples` in -1..1 (clipped beyond); false when the file cannot be written.
bool WriteWav(const std::filesystem::path& file, const std::vector<double>& samples, int sampleRate);

}  // namespace synth
