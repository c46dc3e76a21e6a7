#pragma once

namespace NuroGame {

// The phase of a control gesture: HANDLE_CONTROL from the sticks, HANDLE_BTN from the skill buttons. It travels
// in the argument array as a plain int.
enum class ControlAction { Begin = 0, Drag = 1, End = 2 };

} // namespace NuroGame
