#pragma once
// Opening pages (store listing, privacy policy) and the support mail. Only
// web and mail addresses are ever handed to the system: a "file:" or
// program-launching scheme coming from remote configuration is refused.

#include <functional>
#include <string>

namespace engine {

// http://, https:// (with a host) or mailto:, case-insensitive scheme, and
// no spaces or control characters anywhere.
bool IsOpenableUrl(const std::string& url);

// Hands the address to the system browser or mail program. Refused
// addresses are logged and answered with false.
bool OpenUrl(const std::string& url);

// RFC 3986 percent-encoding of everything but the unreserved characters
// (letters, digits, - . _ ~) and those listed in keep; works on UTF-8 bytes.
std::string PercentEncode(const std::string& text, const std::string& keep = "");

// "mailto:<to>?subject=...&body=..." with each part percent-encoded and
// line breaks in the body sent as CR LF, as mail programs expect.
std::string MailtoUrl(const std::string& to, const std::string& subject, const std::string& body);

// Opens the mail program with a pre-filled message.
bool ComposeMail(const std::string& to, const std::string& subject, const std::string& body);

// Replaces what OpenUrl hands addresses to (tests and headless runs record
// them instead of starting a browser); an empty opener restores SDL_OpenURL.
using UrlOpener = std::function<bool(const std::string& url)>;
UrlOpener SetUrlOpener(UrlOpener opener);

}  // namespace engine
