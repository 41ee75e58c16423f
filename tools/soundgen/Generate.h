#pragma once
// Writes the clips of the catalogue as <folder>/<name>.wav.

#include <filesystem>
#include <string>
#include <vector>

namespace soundgen {

// Creates the folder if needed and writes every clip (each through a
// temporary file and a rename, so an interrupted build never leaves a
// truncated clip behind). Returns the files written; throws
// std::runtime_error naming the file that could not be written.
std::vector<std::filesystem::path> WriteAll(const std::filesystem::path& folder);

// The bytes of one clip's WAV file; empty when the name is not in the catalogue.
std::string WavBytes(const std::string& name);

}  // namespace soundgen
