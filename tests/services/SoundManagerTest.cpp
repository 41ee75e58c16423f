/*
 * Replaces the sound output with one that writes each call down as text, then checks which clip
 * each kind of sound asks for and what the sound setting holds back. SoundManager and TableSound
 * both end up at this one output, so a single list shows their calls in order. The prefix of an
 * entry tells which output method was called.
 */
#include "services/SoundManager.h"

#include "ServicesFixture.h"
#include "data/GameData.h"
#include "game/TableSound.h"

namespace {

class RecordingOutput final : public SoundOutput {
 public:
  explicit RecordingOutput(std::vector<std::string>& plays) : plays_(plays) {}
  // The volume is left out of the record, so these tests say nothing about it.
  void PlayOneShot(const std::string& clip, float) override { plays_.push_back("shot " + clip); }
  void PlayEffect(const std::string& clip, bool loop) override {
    plays_.push_back("effect " + clip + (loop ? " loop" : ""));
  }
  void StopEffect() override { plays_.push_back("stop"); }
  void PlayUi(const std::string& clip) override { plays_.push_back("ui " + clip); }

 private:
  std::vector<std::string>& plays_;
};

class SoundManagerTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // Installed after the base SetUp, whose reset would otherwise come later than the output.
    SoundManager::SetOutput(std::make_unique<RecordingOutput>(plays_));
  }
  std::vector<std::string> plays_;
};

TEST_F(SoundManagerTest, EachPlayerGetsItsClipFromTheClipFolder) {
  SoundManager::PlayOneShot("matched");
  SoundManager::PlayAudioEffect("matchTick", true);
  SoundManager::StopAudioEffect();
  // Table sounds take the same route as one-shots, hence the "shot" entry for it below.
  TableSound::Play("goal", 0.5f);
  EXPECT_EQ(plays_, (std::vector<std::string>{"shot AudioClip/matched", "effect AudioClip/matchTick loop", "stop",
                                              "shot AudioClip/goal"}));
}

TEST_F(SoundManagerTest, UiClicksByKind) {
  // Three of the kinds share one clip; only play and subpage have their own.
  struct Case {
    UIAFX type;
    const char* clip;
  } cases[] = {{UIAFX::ui_click, "ui AudioClip/click"},
               {UIAFX::item_click, "ui AudioClip/click"},
               {UIAFX::close_click, "ui AudioClip/click"},
               {UIAFX::play_click, "ui AudioClip/play"},
               {UIAFX::subpage_click, "ui AudioClip/subpage"}};
  for (const auto& c : cases) {
    // Without this the entries of earlier rows would still be in the list and the comparison would
    // fail.
    plays_.clear();
    SoundManager::PlayUISoundEffect(c.type);
    EXPECT_EQ(plays_, std::vector<std::string>{c.clip}) << static_cast<int>(c.type);
  }
}

TEST_F(SoundManagerTest, NothingPlaysWithSoundOffButALoopCanStillBeStopped) {
  GameData::SetSound(false);
  SoundManager::PlayOneShot("matched");
  SoundManager::PlayAudioEffect("matchTick", true);
  SoundManager::PlayUISoundEffect(UIAFX::play_click);
  SoundManager::PlayUISound("popup");
  TableSound::Play("goal", 1.0f);
  SoundManager::StopAudioEffect();
  // None of the five play calls gets through, but the stop does: a loop started before the sound
  // was switched off must still be able to end.
  EXPECT_EQ(plays_, std::vector<std::string>{"stop"});

  GameData::SetSound(true);
  // Sound is on again here, so it is the missing output alone that keeps the next two calls
  // silent; the "stop" in the list is the earlier one.
  SoundManager::Uninstall();
  SoundManager::PlayOneShot("matched");  // no output: nothing, and no fault
  TableSound::Play("goal", 1.0f);
  EXPECT_EQ(plays_, std::vector<std::string>{"stop"});
}

}  // namespace
