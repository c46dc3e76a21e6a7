#pragma once

namespace host {

// Mix-in for components that lay out UI: SetLayoutSelf sizes the own rect (content size fitters) before it is
// placed; SetLayoutChildren places the children (layout groups) before they are laid out in turn.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void SetLayoutSelf() {}
    virtual void SetLayoutChildren() {}
};

} // namespace host
