#pragma once
// The game's sounds by clip name: "AudioClip/" + name, loaded on first use
// and kept by the assets. Three players: one-shots that overlap, one effect
// that may loop, and the UI player whose click replaces the previous one.
// Nothing plays while the player's sound setting (GameData::Sound) is off;
// a missing clip is skipped.
//
// Static: every screen calls SoundManager::PlayOneShot("matched") and
// SoundManager::PlayUISoundEffect(UIAFX::play_click) directly. Where the
// sound goes is the installed output: the game installs its audio device
// (UseAudio), which also carries the table's sounds (TableSound); until
// then, and in tests that install none, playing does nothing.

#include <memory>
#include <string>

namespace engine {
class Audio;
}

// The UI click kinds of the buttons.
enum class UIAFX { ui_click = 0, item_click = 1, close_click = 2, play_click = 3, subpage_click = 4 };

// Where the sound manager's plays go.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  virtual void PlayOneShot(const std::string& clip, float volume) = 0;
  virtual void PlayEffect(const std::string& clip, bool loop) = 0;
  virtual void StopEffect() = 0;
  virtual void PlayUi(const std::string& clip) = 0;
};

class SoundManager {
 public:
  SoundManager() = delete;

  static constexpr const char* kClipFolder = "AudioClip/";

  // Plays once on the one-shot player, overlapping earlier ones.
  static void PlayOneShot(const std::string& name, float volume = 1.0f);
  // Replaces the effect player's clip and plays it, looping or not.
  static void PlayAudioEffect(const std::string& name, bool loop);
  static void StopAudioEffect();
  // "click" for ui_click, item_click and close_click; "play"; "subpage".
  static void PlayUISoundEffect(UIAFX type);
  // Plays a clip by name on the UI player (the popups' "popup").
  static void PlayUISound(const std::string& name);
  static const char* UISoundName(UIAFX type);

  // Sends every play to the audio device, the table's too. The audio must
  // outlive the installation: call Uninstall before it goes.
  static void UseAudio(engine::Audio& audio);
  static void SetOutput(std::unique_ptr<SoundOutput> output);
  static void Uninstall();
};
