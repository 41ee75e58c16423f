/*
 * Turns sound names into clip paths and passes them to one replaceable output. Play requests go
 * through Audible, which yields the output only while the sound setting is on, so callers need no
 * check of their own. SetOutput also connects or disconnects the table's sounds, which then take
 * the same route through PlayOneShot.
 */
#include "services/SoundManager.h"

#include <utility>

#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/base/ProcessReset.h"
#include "game/TableSound.h"

namespace {

// Holds a reference and does not own the device, which must therefore outlive this object.
class AudioOutput final : public SoundOutput {
 public:
  explicit AudioOutput(engine::Audio& audio) : audio_(audio) {}
  void PlayOneShot(const std::string& clip, float volume) override { audio_.PlayOneShot(clip, volume); }
  void PlayEffect(const std::string& clip, bool loop) override { audio_.Effect().Play(clip, loop); }
  void StopEffect() override { audio_.Effect().Stop(); }
  void PlayUi(const std::string& clip) override { audio_.Ui().Play(clip); }

 private:
  engine::Audio& audio_;
};

std::unique_ptr<SoundOutput>& Output() {
  static std::unique_ptr<SoundOutput> output;
  static const bool registered = [] {
    // Destroys the output on a process reset; plays are then silent until another is set.
    engine::RegisterProcessReset("services.SoundManager", [] { Output().reset(); });
    return true;
  }();
  (void)registered;
  return output;
}

// The output when sound may play now, else null.
SoundOutput* Audible() {
  SoundOutput* output = Output().get();
  // The setting is read at each request, so a change applies from the next sound on.
  return output != nullptr && GameData::Sound() ? output : nullptr;
}

}  // namespace

void SoundManager::PlayOneShot(const std::string& name, float volume) {
  // A volume of zero or less is dropped here and never reaches the output.
  if (SoundOutput* output = Audible(); output != nullptr && volume > 0.0f)
    output->PlayOneShot(kClipFolder + name, volume);
}

void SoundManager::PlayAudioEffect(const std::string& name, bool loop) {
  if (SoundOutput* output = Audible()) output->PlayEffect(kClipFolder + name, loop);
}

void SoundManager::StopAudioEffect() {
  // Stopping is allowed with sound off: a loop started before must end.
  if (SoundOutput* output = Output().get()) output->StopEffect();
}

void SoundManager::PlayUISoundEffect(UIAFX type) { PlayUISound(UISoundName(type)); }

void SoundManager::PlayUISound(const std::string& name) {
  if (SoundOutput* output = Audible()) output->PlayUi(kClipFolder + name);
}

const char* SoundManager::UISoundName(UIAFX type) {
  switch (type) {
    case UIAFX::ui_click:
    case UIAFX::item_click:
    case UIAFX::close_click:
      return "click";
    case UIAFX::play_click:
      return "play";
    case UIAFX::subpage_click:
      return "subpage";
  }
  // Reached only by a value outside the enum, which gets the ordinary click.
  return "click";
}

void SoundManager::UseAudio(engine::Audio& audio) { SetOutput(std::make_unique<AudioOutput>(audio)); }

void SoundManager::SetOutput(std::unique_ptr<SoundOutput> output) {
  Output() = std::move(output);
  // The lambda goes through PlayOneShot, so table sounds also get the folder prefix and obey the
  // sound setting.
  if (Output()) TableSound::SetPlayer([](const std::string& name, float volume) { PlayOneShot(name, volume); });
  else TableSound::SetPlayer({});
}

// Destroys the output and, through the null branch, clears the table's player too.
void SoundManager::Uninstall() { SetOutput(nullptr); }
