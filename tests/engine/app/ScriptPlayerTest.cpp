// Scripts that check what is on screen, played on a tiny scene: which
// texts count as seen, and how a check that is not met stops the run.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/app/Script.h"
#include "engine/base/ProcessReset.h"
#include "engine/node/ClipMask.h"
#include "engine/node/Image.h"
#include "engine/node/InputField.h"
#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "engine/node/Text.h"

namespace engine {
namespace {

// Plays short scripts in a headless App on a small scene and checks what Run returns, 0 for a
// script that passes and 2 for one that stops, along with the exact words of ScriptError. The
// fixture builds the app and scene anew for each test, but within a test they live on from one
// Play call to the next, so later steps build on earlier ones. Each label's node is named after
// its text, and the Find paths rely on that.
Text& Label(Node& parent, const std::string& text, Vector2 at = {}) {
  Node& node = parent.AddChild(text);
  node.SetLocalPosition(at);
  node.SetSize({400, 60});
  return node.AddComponent<Text>(text);
}

// One label for each way a text can be there and yet not be seen.
void BuildTiny(Node& root) {
  Node& canvas = root.AddChild("Canvas");
  Label(canvas, "Play", {0, 300});
  Label(canvas, "\xE0\xA4\x96\xE0\xA5\x87\xE0\xA4\xB2\xE0\xA5\x87\xE0\xA4\x82", {0, 200});  // "खेलें"
  Label(canvas, "Two\nlines", {0, 100});
  Text& cut = Label(canvas, "A sentence far too long for the little box it sits in", {0, 0});
  cut.GetNode().SetSize({120, 30});
  cut.SetFit(true);
  // The cases below are only worth something if this text really is cut, so the scene checks it
  // while it is being built.
  ASSERT_TRUE(cut.Fitted().shortened);

  Node& closed = canvas.AddChild("Closed");
  // The label below is active itself; it is hidden only through its parent.
  closed.SetActive(false);
  Label(closed, "Hidden");
  Node& faded = canvas.AddChild("Faded");
  // Here the transparency comes from the group above the label, while "Clear" further down has its
  // own alpha at zero.
  faded.SetGroupAlpha(0.0f);
  Label(faded, "Ghost");
  Label(canvas, "Clear", {0, -100}).SetAlpha(0.0f);
  Label(canvas, "Off", {0, -200}).SetEnabled(false);
  Label(canvas, "Away", {1500, 0});
  // An empty label counts as no visible text; the messages neither list nor count it.
  Label(canvas, "", {0, -300});

  Node& window = canvas.AddChild("Window");
  window.SetLocalPosition({0, -600});
  window.SetSize({400, 100});
  window.AddComponent<ClipMask>();
  // The label sits 200 up in a window only 100 high, so the mask hides it completely, though the
  // label itself is active and opaque.
  Label(window, "Scrolled out", {0, 200});
  Label(window, "In the window", {0, 0});
  // A layer of its own is not cut by the masks above it.
  Label(window, "Tooltip", {0, 200}).GetNode().SetSortingOrder(10);
}

class ScriptPlayer : public testing::Test {
 protected:
  void SetUp() override {
    ResetProcessState();
    AppConfig config;
    config.headless = true;
    app_ = std::make_unique<App>(config);
    std::string error;
    ASSERT_TRUE(app_->Init(error)) << error;
    app_->Tree().RegisterScene("Tiny", &BuildTiny);
    app_->Tree().LoadScene("Tiny");
    // Hangs under the persistent root and not in the loaded scene, to show that texts there are
    // seen as well.
    Label(app_->Tree().PersistentRoot(), "Overlay", {0, 800});
  }
  void TearDown() override {
    // The app is destroyed before the process state is reset, so it does not outlive what it was
    // built on.
    app_.reset();
    ResetProcessState();
  }

  // Uses EXPECT because an ASSERT cannot stand in a function that returns a value; after a parse
  // error the commands are therefore still run.
  int Play(const std::string& source) {
    auto parsed = ParseScript(source);
    EXPECT_TRUE(parsed.Ok()) << parsed.error;
    return app_->Run(&parsed.commands);
  }

  std::unique_ptr<App> app_;
};

// A text must match in full, so "Pla" does not find "Play". A line break on screen counts as a
// space, so "Two lines" finds the label written on two lines.
TEST_F(ScriptPlayer, ExpectTextSeesOnlyWhatThePlayerSees) {
  struct Case {
    const char* text;
    bool seen;
  } cases[] = {
      {"Play", true},
      {"\xE0\xA4\x96\xE0\xA5\x87\xE0\xA4\xB2\xE0\xA5\x87\xE0\xA4\x82", true},
      {"Two lines", true},
      {"A sentence far too long for the little box it sits in", true},  // read in full, not as cut
      {"Overlay", true},
      {"In the window", true},
      {"Tooltip", true},
      {"Pla", false},
      {"Hidden", false},
      {"Ghost", false},
      {"Clear", false},
      {"Off", false},
      {"Away", false},
      {"Scrolled out", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Play(std::string("expect text ") + c.text), c.seen ? 0 : 2) << app_->ScriptError();
    if (!c.seen) {
      // rfind from position 0 tests for a prefix, which leaves the list of visible texts after it
      // open.
      EXPECT_EQ(app_->ScriptError().rfind(std::string("line 1: no visible text shows \"") + c.text + "\" (visible: ", 0),
                0u)
          << app_->ScriptError();
    }
  }
  // The message lists a few of the texts on screen to show where the run was,
  // a long one only in part.
  Play("expect text Prize:400");
  // Seven texts are visible and six are listed, so "Overlay" becomes the "1 more". The long
  // sentence is cut after 40 characters.
  EXPECT_EQ(app_->ScriptError(),
            "line 1: no visible text shows \"Prize:400\" (visible: \"Play\", "
            "\"\xE0\xA4\x96\xE0\xA5\x87\xE0\xA4\xB2\xE0\xA5\x87\xE0\xA4\x82\", \"Two lines\", "
            "\"A sentence far too long for the little b...\", \"In the window\", \"Tooltip\" and 1 more)");
}

TEST_F(ScriptPlayer, ExpectTextsFitNamesTheTextsThatLeaveTheirBoxes) {
  EXPECT_EQ(Play("expect texts fit"), 2);
  EXPECT_EQ(app_->ScriptError(),
            "line 1: a visible text does not fit its box: \"A sentence far too long for the little b...\" cut to fit "
            "its 120 x 30 box");

  Node* cut = app_->Tree().Find("Canvas/A sentence far too long for the little box it sits in");
  ASSERT_NE(cut, nullptr);
  // With the larger box nothing has to be cut, and the pass also shows that every other visible
  // label fits.
  cut->SetSize({1000, 200});
  EXPECT_EQ(Play("expect texts fit"), 0) << app_->ScriptError();

  // A label that does not fit itself may not run wider than its box, nor,
  // when it wraps, below it.
  Node& canvas = *app_->Tree().Find("Canvas");
  Text& wide = Label(canvas, "Wider than its box", {0, -400});
  wide.GetNode().SetSize({100, 60});
  Text& tall = Label(canvas, "Many words in far too many lines", {0, -500});
  tall.GetNode().SetSize({200, 40});
  // Wrapping keeps the lines within the 200 width, so the text outgrows the box in height, while
  // the label before it is too wide.
  tall.SetWrap(true);
  EXPECT_EQ(Play("expect texts fit"), 2);
  const std::string& error = app_->ScriptError();
  // The sizes needed depend on the font, so only the words around them are compared.
  EXPECT_EQ(error.rfind("line 1: 2 visible texts do not fit their boxes: \"Wider than its box\" needs ", 0), 0u) << error;
  EXPECT_NE(error.find(", its box is 100 x 60; \"Many words in far too many lines\" needs "), std::string::npos)
      << error;
  EXPECT_NE(error.find(", its box is 200 x 40"), std::string::npos) << error;
}

TEST_F(ScriptPlayer, AnUnmetExpectationStopsTheRunAtItsLine) {
  const auto shot = std::filesystem::temp_directory_path() / "carrom_script_player_after.png";
  // A picture left by an earlier run would make the check for its absence fail.
  std::filesystem::remove(shot);
  EXPECT_EQ(Play("expect scene Tiny\nwait 0.1\nexpect scene Home\nscreenshot " + shot.string()), 2);
  EXPECT_EQ(app_->ScriptError(), "line 3: expected scene \"Home\", but the scene is \"Tiny\"");
  EXPECT_FALSE(std::filesystem::exists(shot)) << "nothing after the failed line runs";

  EXPECT_EQ(Play("expect scene Tiny\nexpect text Play"), 0);
  EXPECT_EQ(app_->ScriptError(), "") << "a run that passes leaves no error behind";
}

TEST_F(ScriptPlayer, ChecksTheGameInstalls) {
  std::string front = "none";
  // The check holds front by reference, so a new value is seen by the next script without
  // installing the check again.
  app_->SetScriptCheck("popup", [&front] { return front; });
  EXPECT_EQ(Play("expect popup none"), 0) << app_->ScriptError();
  front = "Exit";
  EXPECT_EQ(Play("wait 0\nexpect popup none"), 2);
  EXPECT_EQ(app_->ScriptError(), "line 2: expected popup \"none\", but the popup is \"Exit\"");

  // A check nobody installed is refused before the first command runs.
  const auto shot = std::filesystem::temp_directory_path() / "carrom_script_player_before.png";
  std::filesystem::remove(shot);
  // The screenshot comes first and still is not taken: check names are looked up before anything
  // runs, whereas an expectation that is not met lets the commands before it run.
  EXPECT_EQ(Play("screenshot " + shot.string() + "\nexpect colour red"), 2);
  EXPECT_EQ(app_->ScriptError(), "line 2: no check named \"colour\" (expect knows scene, text, texts fit, popup)");
  EXPECT_FALSE(std::filesystem::exists(shot));
}

TEST_F(ScriptPlayer, TypesIntoTheFocusedFieldOnly) {
  app_->Tree().RegisterScene("Form", [](Node& root) {
    Node& box = root.AddChild("Canvas").AddChild("Box");
    box.SetSize({400, 80});
    box.AddComponent<Image>();
    box.AddComponent<InputField>().SetTextComponent(&Label(box, ""));
  });
  app_->Tree().LoadScene("Form");

  // Without a focused field, typing stops the script and changes nothing.
  EXPECT_EQ(Play("type Rohan"), 2) << "no field has the focus yet";
  EXPECT_EQ(app_->ScriptError(), "line 1: no text field has the focus to type \"Rohan\" into");
  const InputField& field = *app_->Tree().Find("Canvas/Box")->GetComponent<InputField>();
  EXPECT_EQ(field.String(), "");

  // Spaces inside the text and other scripts come through as typed.
  EXPECT_EQ(Play("click Canvas/Box\ntype Rohan\ntype  Das\xE0\xA4\xB0"), 0)
      << app_->ScriptError();
  // The click gives the focus, which lasts over both type commands. The second has two spaces
  // after the word: one ends the command name, the other is typed, so the texts join as "Rohan
  // Das" and the last letter.
  EXPECT_EQ(field.String(), "Rohan Das\xE0\xA4\xB0");
}

}  // namespace
}  // namespace engine
