// Every picture the game asks for by name must be packaged and must draw.
// The names come from the equipment catalogue and from the fixed pictures
// of the screens, so a catalogue entry added without its art, or an SVG the
// game's rasteriser cannot read, fails here instead of showing as a magenta
// hole on a player's screen.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"

namespace {

// Catalogue lists, with the pictures each entry implies beside its icon.
struct ItemKind {
  const char* list;        // key in EquipConfig.json
  const char* iconFolder;  // card and list pictures, by the entry's "icon"
  std::vector<const char*> byName;  // patterns with {} for the entry's "name"
};

const std::vector<ItemKind>& ItemKinds() {
  static const std::vector<ItemKind> kinds = {
      {"strikers", "Sprites/Striker/", {"Game/Striker/{}"}},
      {"pucks", "Sprites/Puck/", {"Game/Puck/{}"}},
      {"boards", "Sprites/Board/",
       {"Game/Board/{} Board", "Game/Board/{} BG", "Game/Board/{} Slider", "Sprites/BoardProfile/{}"}},
      {"halos", "Sprites/Halo/", {"Game/Halo/{}"}},
  };
  return kinds;
}

std::string Fill(const std::string& pattern, const std::string& name) {
  auto at = pattern.find("{}");
  return pattern.substr(0, at) + name + pattern.substr(at + 2);
}

// The pictures of the screens that do not come from the catalogue.
std::vector<std::string> FixedPictures() {
  std::vector<std::string> paths = {"Game/Puck/Red", "Sprites/Coin", "Sprites/Gem", "Sprites/ChestSlot/Locked",
                                    "Sprites/ChestSlot/Open", "Sprites/ChestSlot/Empty", "Sprites/ChestSlot/Lock"};
  for (int i = 0; i <= 20; ++i) paths.push_back("Sprites/Avatar/" + std::to_string(i));
  for (int i = 0; i <= 13; ++i) paths.push_back("Sprites/Frame/" + std::to_string(i));
  for (const char* chest : {"Free0", "Free1", "Free2", "Tree", "Silver", "Gold"}) {
    paths.push_back(std::string("Sprites/Chest/") + chest);
    paths.push_back(std::string("Sprites/Chest/") + chest + " Open");
  }
  return paths;
}

// Empty when the picture draws; otherwise what is wrong with it.
std::string Problem(engine::Assets& assets, const std::string& path) {
  if (!assets.Exists(path)) return "missing";
  auto surface = assets.LoadSurface(path, 64, 64);
  if (!surface || surface->w <= 0 || surface->h <= 0) return "no surface";
  if (SDL_MUSTLOCK(surface.get())) SDL_LockSurface(surface.get());
  bool allPlaceholder = true;
  bool anyVisible = false;
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                       y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      allPlaceholder = allPlaceholder && row[x] == engine::Pictures::kPlaceholderColor;
      anyVisible = anyVisible || (row[x] >> 24) != 0;
    }
  }
  if (SDL_MUSTLOCK(surface.get())) SDL_UnlockSurface(surface.get());
  if (allPlaceholder) return "does not rasterise (placeholder)";
  if (!anyVisible) return "rasterises to nothing (fully transparent)";
  return "";
}

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto catalogue = assets_.LoadJson("EquipConfig");
    ASSERT_TRUE(catalogue && catalogue->is_object()) << "EquipConfig.json missing or unreadable under "
                                                     << assets_.Root();
    catalogue_ = *catalogue;
  }

  std::vector<std::string> CataloguePictures() const {
    std::vector<std::string> paths;
    for (const auto& kind : ItemKinds()) {
      for (const auto& item : catalogue_.value(kind.list, nlohmann::json::array())) {
        paths.push_back(kind.iconFolder + item.value("icon", std::string()));
        for (const char* pattern : kind.byName) paths.push_back(Fill(pattern, item.value("name", std::string())));
      }
    }
    return paths;
  }

  engine::Assets assets_;
  nlohmann::json catalogue_;
};

TEST_F(ResourcesTest, CatalogueNamesEveryItemWithAnIcon) {
  int items = 0;
  for (const auto& kind : ItemKinds()) {
    const auto& list = catalogue_.value(kind.list, nlohmann::json::array());
    EXPECT_FALSE(list.empty()) << "catalogue list \"" << kind.list << "\" is missing or empty";
    for (const auto& item : list) {
      ++items;
      EXPECT_FALSE(item.value("name", std::string()).empty()) << kind.list << " entry without a name: " << item;
      EXPECT_FALSE(item.value("icon", std::string()).empty()) << kind.list << " entry without an icon: " << item;
    }
  }
  // Strikers 36, puck sets 23, boards 6, halos 15: fewer would leave pictures untested here.
  EXPECT_EQ(items, 80);
}

TEST_F(ResourcesTest, EveryPictureTheGameLoadsExistsAndDraws) {
  auto paths = CataloguePictures();
  auto fixed = FixedPictures();
  paths.insert(paths.end(), fixed.begin(), fixed.end());

  std::string failures;
  int failed = 0;
  for (const auto& path : paths) {
    if (auto problem = Problem(assets_, path); !problem.empty()) {
      failures += "\n  \"" + path + "\": " + problem;
      ++failed;
    }
  }
  EXPECT_EQ(failed, 0) << failed << " of " << paths.size() << " pictures cannot be shown:" << failures;
}

// The home pages' and the stake list's backdrops are lacquered wood: a
// glow that darkens from the upper middle, and grain lines. Down the
// middle, between two grain lines, nothing may brighten the wood again (a
// stray shape left in the art once drew a faint tilted square and a ring there).
TEST_F(ResourcesTest, TheHomeBackdropsAreOnlyWoodGlowAndGrain) {
  for (const char* path : {"Sprites/Home/Background", "Sprites/Home/BackgroundEquip", "Sprites/Home/BackgroundStore",
                           "Sprites/Home/PledgeBackdrop"}) {
    SCOPED_TRACE(path);
    auto surface = assets_.LoadSurface(path, 1080, 1920);
    ASSERT_TRUE(surface && surface->w == 1080 && surface->h == 1920);
    if (SDL_MUSTLOCK(surface.get())) SDL_LockSurface(surface.get());
    int previous = 1 << 30;
    for (int y = 1310; y <= 1420; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                               y * surface->pitch);
      Uint8 r = 0, g = 0, b = 0, a = 0;
      SDL_GetRGBA(row[540], surface->format, &r, &g, &b, &a);
      const int brightness = r + g + b;
      EXPECT_LE(brightness, previous + 3) << "the wood brightens again at y " << y;
      previous = brightness;
    }
    if (SDL_MUSTLOCK(surface.get())) SDL_UnlockSurface(surface.get());
  }
}

}  // namespace
