// carrom-contact-sheet: every picture of the assets folder on one PNG, in a
// grid with its resource path under it, so the whole look of the game can
// be reviewed at a glance. Pictures go through engine::Assets exactly as the
// game loads them, so a picture that the game cannot draw shows here as the
// same magenta placeholder. Runs headless: plain SDL surfaces, no display.
//
// With --screens DIR it tiles screenshots instead: every PNG under DIR, in
// portrait cells, each with its path under DIR beneath it (the screens
// sheet of tools/screens.sh).

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/ParseNumber.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: carrom-contact-sheet [--assets DIR | --screens DIR] [--out FILE.png] [--cell N]";
constexpr int kMinCell = 32;
constexpr int kMaxCell = 1024;
constexpr int kPadding = 12;

struct Options {
  std::string assetsDir;   // empty: the folder the engine finds by itself
  std::string screensDir;  // set: tile the screenshots under it instead
  std::string out = "build/contact-sheet.png";
  std::optional<int> cell;  // the cell's width; 160 for pictures, 270 for screens
};

// Nothing on success; otherwise the one line to print.
std::optional<std::string> ParseArguments(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") return std::string(kUsage);
    if (arg != "--assets" && arg != "--screens" && arg != "--out" && arg != "--cell")
      return "unknown argument '" + arg + "'";
    if (i + 1 >= argc) return arg + " needs a value";
    std::string value = argv[++i];
    if (arg == "--assets") {
      options.assetsDir = value;
    } else if (arg == "--screens") {
      if (value.empty()) return std::string("--screens needs a folder");
      options.screensDir = value;
    } else if (arg == "--out") {
      if (value.empty()) return std::string("--out needs a file name");
      options.out = value;
    } else {
      long long cell = 0;
      if (!engine::ParseInt(value, cell) || cell < kMinCell || cell > kMaxCell) {
        return "--cell '" + value + "' is not a whole number from " + std::to_string(kMinCell) + " to " +
               std::to_string(kMaxCell);
      }
      options.cell = static_cast<int>(cell);
    }
  }
  return std::nullopt;
}

// Path order, except that runs of digits compare as numbers, so
// "Sprites/Avatar/2" comes before "Sprites/Avatar/10".
bool NaturalLess(const std::string& a, const std::string& b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
      std::size_t iEnd = i, jEnd = j;
      while (iEnd < a.size() && std::isdigit(static_cast<unsigned char>(a[iEnd]))) ++iEnd;
      while (jEnd < b.size() && std::isdigit(static_cast<unsigned char>(b[jEnd]))) ++jEnd;
      auto x = a.substr(i, iEnd - i), y = b.substr(j, jEnd - j);
      x.erase(0, std::min(x.find_first_not_of('0'), x.size() - 1));
      y.erase(0, std::min(y.find_first_not_of('0'), y.size() - 1));
      if (x.size() != y.size()) return x.size() < y.size();
      if (x != y) return x < y;
      i = iEnd;
      j = jEnd;
    } else {
      if (a[i] != b[j]) return a[i] < b[j];
      ++i;
      ++j;
    }
  }
  return a.size() - i < b.size() - j;
}

// Resource paths of every picture file, sorted, as the game names them:
// relative to the assets folder, '/' separated, without the extension.
std::vector<std::string> PicturePaths(const fs::path& root) {
  std::vector<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    auto extension = entry.path().extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension != ".svg" && extension != ".png") continue;
    auto relative = fs::relative(entry.path(), root);
    relative.replace_extension();
    paths.push_back(relative.generic_string());
  }
  std::sort(paths.begin(), paths.end(), NaturalLess);
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  return paths;
}

void FillRect(SDL_Surface* surface, int x, int y, int w, int h, SDL_Color c) {
  SDL_Rect rect{x, y, w, h};
  SDL_FillRect(surface, &rect, SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a));
}

// A dark checkerboard behind each picture, so transparent parts and pale
// edges both stay visible.
void DrawChecker(SDL_Surface* sheet, int x, int y, int width, int height) {
  const int square = std::max(8, std::min(width, height) / 10);
  for (int row = 0; row * square < height; ++row) {
    for (int col = 0; col * square < width; ++col) {
      SDL_Color c = (row + col) % 2 ? SDL_Color{58, 32, 20, 255} : SDL_Color{72, 42, 27, 255};
      FillRect(sheet, x + col * square, y + row * square, std::min(square, width - col * square),
               std::min(square, height - row * square), c);
    }
  }
}

// `surface` scaled to exactly width × height.
engine::SurfacePtr Scaled(engine::SurfacePtr surface, int width, int height) {
  if (!surface || (surface->w == width && surface->h == height)) return surface;
  engine::SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!scaled) return surface;
  SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
  SDL_BlitScaled(surface.get(), nullptr, scaled.get(), nullptr);
  return scaled;
}

// The size that fits w × h into the box, keeping its aspect.
void FitInto(float w, float h, int boxWidth, int boxHeight, int& width, int& height) {
  const float scale = (w > 0 && h > 0) ? std::min(boxWidth / w, boxHeight / h) : 1.0f;
  width = std::max(1, static_cast<int>(std::lround((w > 0 ? w : static_cast<float>(boxWidth)) * scale)));
  height = std::max(1, static_cast<int>(std::lround((h > 0 ? h : static_cast<float>(boxHeight)) * scale)));
}

// The picture fitted into side × side, keeping its aspect.
engine::SurfacePtr FittedPicture(engine::Assets& assets, const std::string& path, int side) {
  auto natural = assets.NaturalSize(path);
  int width = side, height = side;
  if (natural) FitInto(natural->x, natural->y, side, side, width, height);
  return Scaled(assets.LoadSurface(path, width, height), width, height);  // PNGs come at their own size
}

// One cell of the sheet: what it shows and the line under it.
struct Cell {
  std::string label;
  engine::SurfacePtr picture;  // null: nothing could be drawn
  bool broken = false;         // counted in the summary
};

// Every cell in a grid of pictureWidth × pictureHeight pictures with their labels,
// written to options.out; prints the summary line.
int WriteSheet(engine::Assets& assets, const std::vector<Cell>& cells, int pictureWidth, int pictureHeight,
               int labelSize, const Options& options, const char* what) {
  engine::TextStyle label;
  label.pixelSize = labelSize;
  label.wrapWidth = pictureWidth + kPadding;
  label.align = engine::HorizontalAlign::Center;
  label.color = SDL_Color{255, 241, 207, 255};
  const int labelHeight = label.pixelSize * 3 + kPadding / 2;  // room for a path wrapped onto three lines

  const int count = static_cast<int>(cells.size());
  // Wider than tall for square cells; for portrait cells about as many columns as a landscape page holds.
  const double aspect = 1.4 * (pictureHeight + labelHeight) / static_cast<double>(pictureWidth + labelHeight);
  const int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(count * aspect))), 1, 24);
  const int rows = (count + columns - 1) / columns;
  const int cellWidth = pictureWidth + 2 * kPadding;
  const int cellHeight = pictureHeight + labelHeight + 2 * kPadding;
  engine::SurfacePtr sheet(
      SDL_CreateRGBSurfaceWithFormat(0, columns * cellWidth, rows * cellHeight, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!sheet) {
    std::fprintf(stderr, "carrom-contact-sheet: cannot make a %d x %d sheet: %s\n", columns * cellWidth,
                 rows * cellHeight, SDL_GetError());
    return 1;
  }
  FillRect(sheet.get(), 0, 0, sheet->w, sheet->h, SDL_Color{32, 16, 9, 255});

  int broken = 0;
  for (int i = 0; i < count; ++i) {
    const Cell& cell = cells[static_cast<std::size_t>(i)];
    const int x = (i % columns) * cellWidth + kPadding;
    const int y = (i / columns) * cellHeight + kPadding;
    DrawChecker(sheet.get(), x, y, pictureWidth, pictureHeight);
    if (cell.broken) ++broken;
    if (cell.picture) {
      SDL_SetSurfaceBlendMode(cell.picture.get(), SDL_BLENDMODE_BLEND);
      SDL_Rect at{x + (pictureWidth - cell.picture->w) / 2, y + (pictureHeight - cell.picture->h) / 2,
                  cell.picture->w, cell.picture->h};
      SDL_BlitSurface(cell.picture.get(), nullptr, sheet.get(), &at);
    }
    if (auto text = assets.FontLibrary().Render(cell.label, label)) {
      SDL_SetSurfaceBlendMode(text.get(), SDL_BLENDMODE_BLEND);
      SDL_Rect src{0, 0, std::min(text->w, cellWidth), std::min(text->h, labelHeight)};
      SDL_Rect at{x - kPadding + (cellWidth - src.w) / 2, y + pictureHeight + kPadding / 2, src.w, src.h};
      SDL_BlitSurface(text.get(), &src, sheet.get(), &at);
    }
  }

  std::error_code error;
  fs::path out(options.out);
  if (out.has_parent_path()) fs::create_directories(out.parent_path(), error);
  if (IMG_SavePNG(sheet.get(), options.out.c_str()) != 0) {
    std::fprintf(stderr, "carrom-contact-sheet: cannot write '%s': %s\n", options.out.c_str(), IMG_GetError());
    return 1;
  }
  std::printf("%s: %d %s in %d x %d cells%s\n", options.out.c_str(), count, what, columns, rows,
              broken ? (", " + std::to_string(broken) + " did not load (magenta)").c_str() : "");
  return 0;
}

int RunPictures(engine::Assets& assets, const Options& options) {
  fs::path root = assets.Root();
  std::error_code error;
  if (!fs::is_directory(root, error)) {
    std::fprintf(stderr, "carrom-contact-sheet: no assets folder at '%s'\n", root.string().c_str());
    return 1;
  }
  const auto paths = PicturePaths(root);
  if (paths.empty()) {
    std::fprintf(stderr, "carrom-contact-sheet: no .svg or .png pictures under '%s'\n", root.string().c_str());
    return 1;
  }
  const int side = options.cell.value_or(160);
  std::vector<Cell> cells;
  for (const std::string& path : paths) {
    Cell cell{path, FittedPicture(assets, path, side)};
    const SDL_Surface* picture = cell.picture.get();
    cell.broken = !assets.Exists(path) || picture == nullptr ||
                  // an SVG that did not rasterise; PNGs may legitimately start with magenta
                  (picture->w > 0 && picture->h > 0 &&
                   *static_cast<const std::uint32_t*>(picture->pixels) == engine::Pictures::kPlaceholderColor &&
                   assets.PictureCache().IsScalable(path));
    cells.push_back(std::move(cell));
  }
  return WriteSheet(assets, cells, side, side, std::clamp(side / 11, 10, 28), options, "pictures");
}

// Screenshots are portrait, as the game's canvas is.
int RunScreens(engine::Assets& assets, const Options& options) {
  const fs::path root(options.screensDir);
  std::error_code error;
  if (!fs::is_directory(root, error)) {
    std::fprintf(stderr, "carrom-contact-sheet: no folder of screenshots at '%s'\n", root.string().c_str());
    return 1;
  }
  std::vector<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    auto extension = entry.path().extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (entry.is_regular_file() && extension == ".png")
      paths.push_back(fs::relative(entry.path(), root).generic_string());
  }
  if (paths.empty()) {
    std::fprintf(stderr, "carrom-contact-sheet: no .png screenshots under '%s'\n", root.string().c_str());
    return 1;
  }
  std::sort(paths.begin(), paths.end(), NaturalLess);
  const int width = options.cell.value_or(270);
  const int height = width * 16 / 9;
  std::vector<Cell> cells;
  for (const std::string& path : paths) {
    Cell cell{path, engine::SurfacePtr(IMG_Load((root / path).string().c_str()))};
    if (cell.picture) {
      int w = width, h = height;
      FitInto(static_cast<float>(cell.picture->w), static_cast<float>(cell.picture->h), width, height, w, h);
      cell.picture = Scaled(std::move(cell.picture), w, h);
    } else {
      cell.broken = true;
      cell.picture.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
      if (cell.picture) FillRect(cell.picture.get(), 0, 0, width, height, SDL_Color{255, 0, 255, 255});
    }
    cells.push_back(std::move(cell));
  }
  return WriteSheet(assets, cells, width, height, std::clamp(width / 16, 10, 22), options, "screenshots");
}

int Run(const Options& options) {
  engine::Assets assets(options.assetsDir);
  return options.screensDir.empty() ? RunPictures(assets, options) : RunScreens(assets, options);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (auto problem = ParseArguments(argc, argv, options)) {
    bool help = *problem == kUsage;
    std::fprintf(help ? stdout : stderr, help ? "%s\n" : "carrom-contact-sheet: %s\n", problem->c_str());
    return help ? 0 : 2;
  }
  return Run(options);
}
