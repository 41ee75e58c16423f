/*
 * Renders catalogue clips and encodes them as WAV, either one by name in memory or the whole
 * catalogue to disk. Both routes share the same render and encode calls, so a clip's bytes match
 * whichever is used.
 */
#include "Generate.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

#include "Catalogue.h"
#include "Wav.h"

namespace soundgen {
namespace {

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Pushes buffered bytes out now, so a late write error shows in the check below, before the
    // rename can replace the old clip.
    out.flush();
    if (!out) throw std::runtime_error("cannot write " + temporary.string());
  }
  std::error_code ec;
  std::filesystem::rename(temporary, file, ec);
  if (ec) throw std::runtime_error("cannot replace " + file.string() + ": " + ec.message());
}

}  // namespace

std::string WavBytes(const std::string& name) {
  const SoundRecipe* recipe = FindSound(name);
  if (recipe == nullptr) return {};
  return EncodeWav(Render(*recipe), kSampleRate);
}

std::vector<std::filesystem::path> WriteAll(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) throw std::runtime_error("cannot create " + folder.string() + ": " + ec.message());
  std::vector<std::filesystem::path> written;
  // The first failure throws and ends the loop; clips already renamed into place stay there.
  for (const SoundRecipe& recipe : Catalogue()) {
    const std::filesystem::path file = folder / (std::string(recipe.name) + ".wav");
    WriteFile(file, EncodeWav(Render(recipe), kSampleRate));
    written.push_back(file);
  }
  return written;
}

}  // namespace soundgen
