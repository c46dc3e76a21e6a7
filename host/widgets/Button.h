#pragma once
#include "host/widgets/Selectable.h"

#include <functional>
#include <vector>

namespace host {

// Calls its click listeners when a press and release land on it while it is interactable.
class Button : public Selectable, public PointerClickHandler {
public:
    int AddListener(std::function<void()> fn);
    void RemoveListener(int id);
    void RemoveAllListeners();
    // What a click does; tests and keyboard shortcuts call it too.
    void Click();
    void OnPointerClick(const PointerEvent &e) override;

private:
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int next_ = 1;
};

} // namespace host
