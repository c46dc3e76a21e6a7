#pragma once
#include <functional>
#include <string>

namespace NuroGame {

// One button of the message box or the sync dialog: a label key and what pressing it does. Openers pass
// it in their argument arrays as std::shared_ptr<ButtonData>; a missing button is an empty element.
class ButtonData {
public:
    ButtonData() = default;
    ButtonData(std::string text, std::function<void()> action) : text(std::move(text)), action(std::move(action)) {}

    std::string text;
    std::function<void()> action;
};

} // namespace NuroGame
