#pragma once
// The daily reset's date as it is kept in the preferences:
// "MM/dd/yyyy HH:mm:ss".

#include <string>

#include "engine/time/DeviceClock.h"

std::string FormatPrefsDate(const engine::DateTime& t);
// False on anything but one such date and time, including impossible dates
// (02/30) and out-of-range times; `out` is then left as it was.
bool ParsePrefsDate(const std::string& text, engine::DateTime& out);
