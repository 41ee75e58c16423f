/*
 * Checks how asset names are looked up in two folders, the packaged one first and the generated
 * one second, and where the second comes from when it isn't given. The fixture makes separate
 * temporary roots, and the tests fill them with small files whose returned paths are then compared
 * with what the lookup finds.
 */
#include "engine/resources/AssetPaths.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Two throw-away roots: what ships with the game and what the build makes.
class AssetPathsTest : public ::testing::Test {
 protected:
  AssetPathsTest() {
    static int counter = 0;
    // The process id keeps parallel runs apart and the counter keeps fixtures within one process
    // apart.
    base_ = fs::temp_directory_path() / ("carrom_paths_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    packaged = (base_ / "assets").string();
    generated = (base_ / "generated").string();
  }
  ~AssetPathsTest() override {
    std::error_code ec;
    // The error code overload reports failures without throwing, which matters in a destructor.
    fs::remove_all(base_, ec);
  }
  static std::string Touch(const std::string& root, const std::string& relative) {
    fs::path file = fs::path(root) / relative;
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(file) << "x";
    return file.string();
  }

  std::string packaged;
  std::string generated;

 private:
  fs::path base_;
};

TEST_F(AssetPathsTest, GeneratedRootIsSearchedAfterThePackagedOne) {
  const std::string shippedClick = Touch(packaged, "AudioClip/click.wav");
  Touch(generated, "AudioClip/click.wav");
  const std::string madeGoal = Touch(generated, "AudioClip/goal.wav");
  const std::string shippedTickOgg = Touch(packaged, "AudioClip/tick.ogg");
  Touch(generated, "AudioClip/tick.wav");
  // The slashes at the end must be dropped, or the exact path comparisons below would fail.
  AssetPaths paths(packaged + "/", generated + "/");

  EXPECT_EQ(paths.GeneratedRoot(), generated);
  EXPECT_EQ(paths.Find("AudioClip/click", {".wav", ".ogg"}), shippedClick) << "a packaged file overrides a generated one";
  EXPECT_EQ(paths.Find("AudioClip/goal", {".wav", ".ogg"}), madeGoal);
  EXPECT_EQ(paths.Find("AudioClip/tick", {".wav", ".ogg"}), shippedTickOgg)
      << "any kind under the packaged root comes before the generated root";
  EXPECT_EQ(paths.Find("AudioClip/goal.wav", {".ogg"}), madeGoal) << "a full file name works in the second root too";
  EXPECT_EQ(paths.Find("AudioClip/nothing", {".wav"}), std::nullopt);
  EXPECT_EQ(paths.FullPath("AudioClip/goal"), packaged + "/AudioClip/goal") << "messages keep naming the packaged root";
}

TEST_F(AssetPathsTest, GeneratedRootComesFromTheEnvironmentElseTheBuild) {
  const char* saved = std::getenv("CARROM_GENERATED_ASSETS_DIR");
  // Copied into a string because changing the variable may invalidate the pointer getenv returned.
  const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;

  ::unsetenv("CARROM_GENERATED_ASSETS_DIR");
  const std::string builtIn = AssetPaths::DefaultGeneratedRoot();
  EXPECT_TRUE(builtIn.ends_with("/generated-assets")) << builtIn;
  EXPECT_TRUE(fs::path(builtIn).is_absolute()) << "the build's folder, wherever the game is started from";

  ::setenv("CARROM_GENERATED_ASSETS_DIR", generated.c_str(), 1);
  const std::string made = Touch(generated, "AudioClip/popup.wav");
  // Built after the variable is set, as the constructor with one root takes the other from the
  // environment.
  AssetPaths paths(packaged);
  EXPECT_EQ(paths.GeneratedRoot(), generated);
  EXPECT_EQ(paths.Find("AudioClip/popup", {".wav"}), made);

  // The environment belongs to the whole process, so later tests would see a leftover value. The
  // checks above are all non-fatal, so this is reached even when one fails.
  if (previous) {
    ::setenv("CARROM_GENERATED_ASSETS_DIR", previous->c_str(), 1);
  } else {
    ::unsetenv("CARROM_GENERATED_ASSETS_DIR");
  }
}

}  // namespace
}  // namespace engine
