#pragma once
#include <string>

namespace host {

// Tells the player why the game cannot start, before any of its windows exist: on stderr always, and in the
// system's own message box when a window may be shown.
void ShowStartError(const std::string &title, const std::string &text, bool window);

} // namespace host
