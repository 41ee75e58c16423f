/*
 * Drives widgets through a scene tree with simulated pointer, text and key input, then checks
 * their values, events and layout. The fixture places nodes by canvas rectangles, where y grows
 * downward, and sends gestures to the tree instead of to a component, so hit testing and routing
 * between nested nodes are exercised too. Listeners append to local counters and vectors that the
 * expectations read. The last test uses no tree and checks text measuring alone.
 */
#include <gtest/gtest.h>

#include "engine/node/Button.h"
#include "engine/node/ClipMask.h"
#include "engine/node/Image.h"
#include "engine/node/InputField.h"
#include "engine/node/SceneTree.h"
#include "engine/node/ScrollView.h"
#include "engine/node/Slider.h"
#include "engine/node/Text.h"
#include "engine/node/TextMeasure.h"
#include "engine/node/Toggle.h"

namespace engine {
namespace {

class WidgetTest : public ::testing::Test {
 protected:
  // A node whose rectangle covers `canvas`, catching the pointer.
  Node& Box(Node& parent, const std::string& name, Rect canvas) {
    Node& node = parent.AddChild(name);
    node.SetSize({canvas.w, canvas.h});
    // The position is the node's centre, so the rectangle's corner is shifted by half its size:
    // {100, 100, 200, 100} is centred on (200, 150).
    node.SetWorldPosition(WorldFromCanvas({canvas.x + canvas.w / 2, canvas.y + canvas.h / 2}));
    node.AddComponent<Image>();
    return node;
  }
  // Needs at least one point, as the first is read unconditionally. A single point gives a press
  // and a release with no move; the release repeats the last point, so it adds no travel.
  void Drag(std::initializer_list<Vector2> points) {
    auto it = points.begin();
    tree.PointerDown(*it);
    for (++it; it != points.end(); ++it) tree.PointerMove(*it);
    tree.PointerUp(*(points.end() - 1));
  }
  void Tap(Vector2 p) { Drag({p}); }
  Node& Root() { return tree.PersistentRoot(); }
  SceneTree tree;
};

TEST_F(WidgetTest, ButtonClicksOnlyForPressAndReleaseInside) {
  Node& node = Box(Root(), "Button", {100, 100, 200, 100});
  auto& button = node.AddComponent<Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });

  Tap({150, 150});
  EXPECT_EQ(clicks, 1);
  Drag({{150, 150}, {500, 500}});  // pressed inside, released outside
  EXPECT_EQ(clicks, 1);
  Drag({{500, 500}, {150, 150}});  // pressed outside, released inside
  EXPECT_EQ(clicks, 1);
  Drag({{110, 150}, {290, 150}});  // wanders inside: still a click
  EXPECT_EQ(clicks, 2);
  button.SetInteractable(false);
  Tap({150, 150});
  EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, ButtonShowsPressedFeedbackAndRestoresIt) {
  Node& node = Box(Root(), "Button", {100, 100, 200, 100});
  // A starting scale of 2 proves that the feedback multiplies the node's own scale and later
  // restores that scale, not 1.
  node.SetLocalScale(2.0f);
  auto& button = node.AddComponent<Button>();
  auto& image = *node.GetComponent<Image>();
  tree.PointerDown(node.CanvasPosition());
  EXPECT_TRUE(button.IsPressed());
  EXPECT_FLOAT_EQ(node.LocalScale().x, 2.0f * button.pressedScale);
  EXPECT_EQ(image.StateTint(), button.pressedTint);
  tree.PointerUp({1000, 1900});
  EXPECT_FALSE(button.IsPressed());
  EXPECT_EQ(node.LocalScale(), (Vector2{2, 2}));
  EXPECT_EQ(image.StateTint(), Color::White());
}

TEST_F(WidgetTest, ButtonInsideScrollViewLosesClickWhenTheViewDrags) {
  Node& view = Box(Root(), "View", {0, 0, 400, 400});
  auto& scroll = view.AddComponent<ScrollView>();
  Node& content = view.AddChild("Content");
  content.SetSize({400, 1000});
  scroll.SetContent(&content);
  Node& buttonNode = Box(content, "Button", {0, 0, 400, 100});
  int clicks = 0;
  buttonNode.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
  // The 20-unit move hands the gesture to the scroll view. Coming back to within one unit of the
  // press must not revive the click.
  Drag({{200, 50}, {200, 30}, {200, 49}});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(buttonNode.GetComponent<Button>()->IsPressed());
}

TEST_F(WidgetTest, SliderFollowsThePointerAndLaysOutFillAndHandle) {
  Node& node = Box(Root(), "Slider", {100, 100, 400, 40});
  Node& fill = node.AddChild("Fill");
  fill.SetSize({0, 40});
  Node& handle = node.AddChild("Handle");
  auto& slider = node.AddComponent<Slider>();
  slider.SetRange(0, 10);
  slider.SetFillNode(&fill);
  slider.SetHandleNode(&handle);
  std::vector<float> seen;
  slider.onValueChanged.AddListener([&](float v) { seen.push_back(v); });

  // The track runs from x = 100 to 500. Pressing at 100 gives 0, the value it already has; 200
  // gives 100 / 400 * 10 = 2.5; 700 is clamped to 10.
  Drag({{100, 120}, {200, 120}, {700, 120}});
  EXPECT_FLOAT_EQ(slider.Value(), 10);
  EXPECT_EQ(seen, (std::vector<float>{2.5f, 10.0f}));  // the press at the start changed nothing

  slider.SetWholeNumbers(true);
  slider.SetValueWithoutNotify(2.4f);
  EXPECT_FLOAT_EQ(slider.Value(), 2);
  EXPECT_EQ(seen.size(), 2u);
  // 20 % of a 400-wide slider: the fill covers the first 80 units from the left edge (-200).
  EXPECT_FLOAT_EQ(fill.Size().x, 80);
  EXPECT_FLOAT_EQ(fill.CanvasBounds().x, 100);
  EXPECT_FLOAT_EQ(handle.CanvasPosition().x, 180);

  slider.SetDirection(SliderDirection::BottomToTop);
  node.SetSize({40, 400});
  // Local y grows upward from the centre, so 100 in a height of 400 is (100 + 200) / 400 = 0.75,
  // or 7.5, which rounds to 8.
  Tap(node.LocalToCanvas({0, 100}));  // three quarters of the way up
  EXPECT_FLOAT_EQ(slider.Value(), 8);
}

TEST_F(WidgetTest, ToggleGroupKeepsExactlyOneOn) {
  auto& group = Root().AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<Node*> checks;
  for (int i = 0; i < 3; ++i) {
    Node& node = Box(Root(), "T" + std::to_string(i), {0, static_cast<float>(i) * 100, 100, 100});
    auto& toggle = node.AddComponent<Toggle>();
    checks.push_back(&node.AddChild("Check"));
    toggle.SetCheckmark(checks.back());
    // Set before listeners are attached, so this setup leaves nothing in changes.
    toggle.SetIsOnWithoutNotify(i == 0);
    toggle.SetGroup(&group);
    toggles.push_back(&toggle);
  }
  std::vector<std::pair<int, bool>> changes;
  for (int i = 0; i < 3; ++i) toggles[i]->onValueChanged.AddListener([&, i](bool on) { changes.push_back({i, on}); });

  // y = 150 falls in the second box. The old toggle must report off before the new one reports on;
  // the expected list fixes that order.
  Tap({50, 150});
  EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}, {1, true}}));
  EXPECT_FALSE(checks[0]->ActiveSelf());
  EXPECT_TRUE(checks[1]->ActiveSelf());
  Tap({50, 150});  // the one that is on stays on
  EXPECT_TRUE(toggles[1]->IsOn());
  group.SetAllowSwitchOff(true);
  Tap({50, 150});
  EXPECT_FALSE(group.AnyTogglesOn());

  toggles[2]->GetNode().Destroy();
  tree.ApplyStructuralChanges();
  EXPECT_EQ(group.Toggles().size(), 2u);
}

// Content of 1000 in a view of 400 leaves 600 units of travel, so the content's top lies between 0
// and -600. Normalized y is 1 at the top and 0 at the bottom, which puts 0.5 at -300.
TEST_F(WidgetTest, ScrollViewClampsToContentAndCoastsToRest) {
  Node& view = Box(Root(), "View", {0, 0, 400, 400});
  view.AddComponent<ClipMask>();
  auto& scroll = view.AddComponent<ScrollView>();
  Node& content = view.AddChild("Content");
  content.SetSize({400, 1000});
  scroll.SetContent(&content);
  EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1);  // starts at the top
  EXPECT_FLOAT_EQ(content.CanvasBounds().y, 0);

  Drag({{200, 200}, {200, 300}});  // pulling down at the top: clamped
  EXPECT_FLOAT_EQ(content.CanvasBounds().y, 0);
  Drag({{200, 390}, {200, 0}, {200, -2000}});  // far past the bottom
  EXPECT_FLOAT_EQ(content.CanvasBounds().y, -600);
  EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 0);

  scroll.SetNormalizedPosition({0, 0.5f});
  EXPECT_FLOAT_EQ(content.CanvasBounds().y, -300);

  // A flick keeps moving after release and slows down to rest.
  tree.PointerDown({200, 300});
  // Moves alternate with updates so that the drag has a speed: 20 units per 0.016 s is 1250 units
  // per second.
  for (int i = 1; i <= 5; ++i) {
    tree.PointerMove({200, 300.0f - 20.0f * static_cast<float>(i)});
    tree.Update(0.016f);
  }
  tree.PointerUp({200, 200});
  float released = content.CanvasBounds().y;
  tree.Update(0.016f);
  EXPECT_LT(content.CanvasBounds().y, released);
  // 600 frames are 9.6 s. Velocity is compared exactly with zero, so it must really stop, not just
  // decay toward it.
  for (int i = 0; i < 600; ++i) tree.Update(0.016f);
  EXPECT_EQ(scroll.Velocity(), Vector2{});
  EXPECT_GE(content.CanvasBounds().y, -600);
}

TEST_F(WidgetTest, ScrollViewWithSmallContentRestsAtTheTop) {
  Node& view = Box(Root(), "View", {0, 0, 400, 400});
  auto& scroll = view.AddComponent<ScrollView>();
  Node& content = view.AddChild("Content");
  content.SetSize({400, 100});
  scroll.SetContent(&content);
  Drag({{200, 200}, {200, 0}});
  EXPECT_FLOAT_EQ(content.CanvasBounds().y, 0);
}

TEST_F(WidgetTest, InputFieldTakesTypingWhileFocusedAndEndsEditOnce) {
  Node& node = Box(Root(), "Field", {0, 0, 400, 80});
  auto& field = node.AddComponent<InputField>();
  auto& label = node.AddChild("Text").AddComponent<Text>();
  Node& placeholder = node.AddChild("Placeholder");
  field.SetTextComponent(&label);
  field.SetPlaceholder(&placeholder);
  // The limit counts code points: हि uses two of the five although it is six bytes in UTF-8, so
  // the later abcd is cut to abc.
  field.SetCharacterLimit(5);
  std::vector<std::string> changes, ends;
  field.onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
  field.onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });

  tree.TextInput("ignored");  // not focused yet
  EXPECT_TRUE(placeholder.ActiveSelf());
  Tap({10, 10});
  EXPECT_TRUE(field.IsFocused());
  EXPECT_FALSE(placeholder.ActiveSelf());
  tree.TextInput("हि");  // two code points
  tree.TextInput("abcd\n");
  EXPECT_EQ(field.String(), "हिabc");
  tree.KeyBackspace();
  EXPECT_EQ(field.String(), "हिab");
  // While the field is focused only the start of the label is compared; the whole string is
  // checked after the edit ends.
  EXPECT_EQ(label.String().rfind("हिab", 0), 0u);
  Tap({10, 1000});  // a press elsewhere ends the edit
  EXPECT_FALSE(field.IsFocused());
  EXPECT_EQ(label.String(), "हिab");
  EXPECT_EQ(changes, (std::vector<std::string>{"हि", "हिabc", "हिab"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"हिab"}));

  Tap({10, 10});
  tree.KeyEnter();
  EXPECT_FALSE(field.IsFocused());
  EXPECT_EQ(ends.size(), 2u);
}

TEST(FixedWidthTextMeasurer, MeasuresLinesAndWraps) {
  FixedWidthTextMeasurer m;
  EXPECT_EQ(m.Measure("abcd", "", 10, 0), (Vector2{20, 12}));
  EXPECT_EQ(m.Measure("ab\nabcdef", "", 10, 0), (Vector2{30, 24}));
  EXPECT_EQ(m.Measure("aa bb cc", "", 10, 25), (Vector2{25, 24}));  // "aa bb" / "cc"
  EXPECT_EQ(m.Measure("abcdefgh", "", 10, 20), (Vector2{20, 24}));  // a long word breaks
  EXPECT_EQ(m.Measure("हिंदी", "", 10, 0).x, 25);               // code points, not bytes
}

}  // namespace
}  // namespace engine
