#pragma once
#include <array>
#include <memory>

namespace NuroGame {

class CreatureSoftdata;

// The phase of a control gesture: HANDLE_CONTROL from the joysticks, HANDLE_BTN from the skill buttons.
enum class ControlAction { Begin = 0, Drag = 1, End = 2 };

// One sample of the player's controls. The buttons are shared, not copied: the control panel refreshes the
// same three flags at every GetCMD, so whoever keeps a sample sees the later presses (button i fires skill
// slot i + 2).
struct CMD {
    float x = 0; // -1..1
    float y = 0; // -1..1
    std::shared_ptr<std::array<bool, 3>> buttons;

    bool Button(int index) const {
        return buttons && index >= 0 && index < 3 && (*buttons)[static_cast<size_t>(index)];
    }
    bool StickAtRest() const { return x == 0 && y == 0; }
};

// What the hero polls: the control panel implements it.
class Control_Interface {
public:
    virtual ~Control_Interface() = default;
    virtual CMD GetCMD() = 0;
    // The panel keeps this empty and nothing calls it; it stays for controllers that sample by events.
    virtual void ClearCmd() = 0;
    // The hero's attribute store handed over when the panel binds to the hero (UIControl.Softdata); the panel
    // keeps it for its skill buttons and HP display.
    virtual void SetSoftdata(std::shared_ptr<CreatureSoftdata> /*softdata*/) {}
};

} // namespace NuroGame
