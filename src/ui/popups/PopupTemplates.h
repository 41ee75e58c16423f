#pragma once
// Registers the templates of the popups built here (settings, leave
// confirmation, practice chooser, practice result). Safe to call again.

void RegisterPopupTemplates();
