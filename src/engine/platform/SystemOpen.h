#pragma once
// Hands a checked address (http, https or mailto; Url.cpp checks) to the
// system: the desktop's browser or mail program, or, in the browser, a new
// tab for a page and the mail app for a mailto: address. False, with one
// log line, when that fails.

#include <string>

namespace engine {

bool OpenWithSystem(const std::string& url);

}  // namespace engine
