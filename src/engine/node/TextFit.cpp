#include "engine/node/TextFit.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/node/TextWrap.h"

namespace engine {
namespace {

std::vector<std::string_view> Paragraphs(std::string_view text) {
  std::vector<std::string_view> paragraphs;
  while (true) {
    std::size_t end = text.find('\n');
    std::string_view paragraph = text.substr(0, end);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    paragraphs.push_back(paragraph);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return paragraphs;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) joined += '\n';
    joined += lines[i];
  }
  return joined;
}

class Fitter {
 public:
  Fitter(const TextFitRequest& request, TextMeasurer& measurer, std::string_view shown)
      : request_(request), measurer_(measurer), paragraphs_(Paragraphs(shown)) {}

  Vector2 Measure(const std::string& text, float size) const {
    return measurer_.Measure(text, request_.font, size, 0.0f);
  }
  LineWidth WidthAt(float size) const {
    return [this, size](std::string_view piece) { return Measure(std::string(piece), size).x; };
  }
  bool Fits(Vector2 extent) const { return FittedText::Within(extent, request_.box); }

  // The text at `size` with its own line breaks only.
  std::optional<FittedText> OneLine(float size) const {
    std::vector<std::string> lines(paragraphs_.begin(), paragraphs_.end());
    return Accept(Join(lines), size);
  }

  // The text at `size` in balanced lines of the box's width.
  std::optional<FittedText> Balanced(float size) const {
    std::string whole = Join(std::vector<std::string>(paragraphs_.begin(), paragraphs_.end()));
    Vector2 unbroken = Measure(whole, size);
    if (Fits(unbroken)) return FittedText{whole, size, unbroken, false};
    // Cheap refusals first: the widest paragraph needs at least this many
    // lines of the height its own lines have.
    float lineHeight = unbroken.y / static_cast<float>(paragraphs_.size());
    float leastLines = std::max(static_cast<float>(paragraphs_.size()), std::ceil(unbroken.x / request_.box.x));
    if (leastLines * lineHeight > request_.box.y + FittedText::kTolerance) return std::nullopt;
    LineWidth width = WidthAt(size);
    std::vector<std::string> lines;
    for (std::string_view paragraph : paragraphs_) {
      for (auto& line : WrapBalanced(paragraph, request_.box.x, width)) lines.push_back(std::move(line));
    }
    return Accept(Join(lines), size);
  }

  // As much of the text as the box holds at `size`, filling each line, the
  // last one ending in an ellipsis.
  FittedText Shortened(float size) const {
    LineWidth width = WidthAt(size);
    std::vector<std::string> lines;
    for (std::string_view paragraph : paragraphs_) {
      for (auto& line : WrapGreedy(paragraph, request_.box.x, width)) lines.push_back(std::move(line));
    }
    float lineHeight = Measure(lines.front().empty() ? " " : lines.front(), size).y;
    std::size_t kept = lineHeight > 0.0f ? static_cast<std::size_t>(request_.box.y / lineHeight) + 1 : 1;
    kept = std::clamp<std::size_t>(kept, 1, lines.size());
    while (true) {
      std::vector<std::string> shown(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(kept));
      shown.back() = EndWithEllipsis(shown.back(), request_.box.x, width);
      std::string text = Join(shown);
      Vector2 extent = Measure(text, size);
      // One line is kept even when the box is lower than it.
      if (Fits(extent) || kept == 1) return FittedText{text, size, extent, true};
      --kept;
    }
  }

 private:
  std::optional<FittedText> Accept(std::string text, float size) const {
    Vector2 extent = Measure(text, size);
    if (!Fits(extent)) return std::nullopt;
    return FittedText{std::move(text), size, extent, false};
  }

  const TextFitRequest& request_;
  TextMeasurer& measurer_;
  std::vector<std::string_view> paragraphs_;
};

// The fitted text at the largest of `sizes` (largest first) that `attempt`
// accepts. Whether a text fits goes with its size, so the sizes between the
// label's own and the minimum are halved rather than walked: a handful of
// layouts instead of one per unit.
template <typename Attempt>
std::optional<FittedText> Largest(const std::vector<float>& sizes, const Attempt& attempt) {
  if (auto fitted = attempt(sizes.front())) return fitted;
  if (sizes.size() == 1) return std::nullopt;
  std::optional<FittedText> best = attempt(sizes.back());
  if (!best) return std::nullopt;
  std::size_t fails = 0, fits = sizes.size() - 1;
  while (fits - fails > 1) {
    std::size_t middle = (fails + fits) / 2;
    if (auto fitted = attempt(sizes[middle])) {
      best = std::move(fitted);
      fits = middle;
    } else {
      fails = middle;
    }
  }
  return best;
}

}  // namespace

FittedText FitText(const TextFitRequest& request, TextMeasurer& measurer) {
  if (request.text.empty()) return FittedText{"", request.size, {}, false};
  if (request.box.x <= 0.0f || request.box.y <= 0.0f || request.size <= 0.0f) {
    // No box: as far as the canvas could show.
    std::string text(ShowablePrefix(request.text, request.size, kCanvasWidth, kCanvasHeight));
    Vector2 extent = measurer.Measure(text, request.font, request.size, 0.0f);
    return FittedText{std::move(text), request.size, extent, false};
  }
  const float minSize = std::min(std::max(request.minSize, 1.0f), request.size);
  std::vector<float> sizes;
  // Whole units, or as many steps as that would be for a label of size 256.
  const float step = std::max(1.0f, (request.size - minSize) / 256.0f);
  for (float size = request.size; size > minSize; size -= step) sizes.push_back(size);
  sizes.push_back(minSize);

  // What lies beyond this can never show, even at the smallest size.
  std::string_view shown = ShowablePrefix(request.text, minSize, request.box.x, request.box.y);
  Fitter fitter(request, measurer, shown);
  auto oneLine = [&](float size) { return fitter.OneLine(size); };
  auto balanced = [&](float size) { return fitter.Balanced(size); };
  if (shown.size() == request.text.size()) {
    if (!request.multiLine) {
      if (auto fitted = Largest(sizes, oneLine)) return *fitted;
    }
    if (auto fitted = Largest(sizes, balanced)) return *fitted;
  }
  return fitter.Shortened(minSize);
}

}  // namespace engine
