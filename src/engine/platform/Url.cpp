/*
 * Checks addresses by scheme before they leave the game, and builds the mailto: ones. ComposeMail
 * goes through MailtoUrl and then OpenUrl, so a composed mail meets the same check as a page
 * address. OpenUrl gives what passes to the one process-wide opener if it is set, otherwise to
 * OpenWithSystem.
 */
#include "engine/platform/Url.h"

#include <cctype>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"
#include "engine/platform/SystemOpen.h"

namespace engine {
namespace {

UrlOpener& Opener() {
  // The initializer runs once and only registers the reset hook. The hook calls Opener() itself,
  // so it must not run before this initialization has finished.
  static UrlOpener opener = [] {
    RegisterProcessReset("engine.url-opener", [] { Opener() = nullptr; });
    return UrlOpener();
  }();
  return opener;
}

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

bool IsOpenableUrl(const std::string& url) {
  for (const char c : url) {
    // Without the cast, UTF-8 bytes above 0x7F could be negative and fall under the 0x20 limit.
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F) return false;
  }
  for (const char* scheme : {"http://", "https://"}) {
    const std::string prefix(scheme);
    if (StartsWithNoCase(url, prefix)) {
      const char first = url.size() > prefix.size() ? url[prefix.size()] : '/';
      return first != '/' && first != '?' && first != '#';  // a host must follow
    }
  }
  return StartsWithNoCase(url, "mailto:") && url.size() > 7;
}

bool OpenUrl(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    LogWarning("platform: refusing to open '" + url + "': only http(s) and mailto addresses are opened");
    return false;
  }
  return Opener() ? Opener()(url) : OpenWithSystem(url);
}

std::string PercentEncode(const std::string& text, const std::string& keep) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size() * 3);
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~' || keep.find(c) != std::string::npos) {
      encoded += c;
    } else {
      encoded += '%';
      // High half first: a space, 0x20, becomes "%20".
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0x0F];
    }
  }
  return encoded;
}

std::string MailtoUrl(const std::string& to, const std::string& subject, const std::string& body) {
  std::string crlfBody;
  crlfBody.reserve(body.size() + 16);
  for (std::size_t i = 0; i < body.size(); ++i) {
    // Only a bare LF gains a CR: "a\nb" becomes "a\r\nb", while "a\r\nb" stays as it is.
    if (body[i] == '\n' && (i == 0 || body[i - 1] != '\r')) crlfBody += '\r';
    crlfBody += body[i];
  }
  // '@' and ',' stay readable in the address list (RFC 6068 allows both).
  std::string url = "mailto:" + PercentEncode(to, "@,");
  // The first part present takes '?', so a body without a subject still starts the query
  // correctly.
  char separator = '?';
  if (!subject.empty()) {
    url += separator + std::string("subject=") + PercentEncode(subject);
    separator = '&';
  }
  if (!crlfBody.empty()) url += separator + std::string("body=") + PercentEncode(crlfBody);
  return url;
}

bool ComposeMail(const std::string& to, const std::string& subject, const std::string& body) {
  return OpenUrl(MailtoUrl(to, subject, body));
}

UrlOpener SetUrlOpener(UrlOpener opener) { return std::exchange(Opener(), std::move(opener)); }

}  // namespace engine
