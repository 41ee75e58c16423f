#pragma once
// The device clipboard (the table's test tools copy a layout text to it).
// The desktop one uses SDL's clipboard while the video subsystem is up and
// an in-process buffer otherwise, so headless runs and tests behave the same.

#include <memory>
#include <string>

namespace engine {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual std::string GetText() = 0;
  // False when the system refused the text (it is then not on the clipboard).
  virtual bool SetText(const std::string& text) = 0;
};

class DesktopClipboard final : public Clipboard {
 public:
  std::string GetText() override;
  bool SetText(const std::string& text) override;

 private:
  std::string buffer_;  // used while SDL has no video subsystem
};

// The process-wide clipboard: a DesktopClipboard unless one was installed.
Clipboard& DeviceClipboard();
// Installs a clipboard (nullptr restores the desktop one).
Clipboard& SetDeviceClipboard(std::unique_ptr<Clipboard> clipboard);

}  // namespace engine
