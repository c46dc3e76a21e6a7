#pragma once
#include "host/render/Drawable.h"
#include "host/scene/Math.h"
#include "host/widgets/Selectable.h"

#include <functional>
#include <string>
#include <vector>

namespace host {

class Text;

// A one-line text entry: a click focuses it and selects what it holds; typed text (SDL text events, or
// Input::InjectText) goes in at the caret, replacing the selection, up to characterLimit code points (0: no
// limit). Left and Right move the caret (SelectLeft/SelectRight grow the selection, SelectAll takes
// everything), Home and End jump, Backspace and Delete remove the selection or the character before or after
// the caret, Return ends the edit. The text shows in textComponent; the placeholder shows while it is empty.
// While focused, the selection is drawn behind the text and a blinking caret at its place.
class InputField : public Selectable, public PointerClickHandler, public Drawable {
public:
    Ref<Text> textComponent;
    Ref<Component> placeholder; // a Graphic
    int characterLimit = 0;
    Color caretColor{0.2f, 0.2f, 0.2f, 1};
    Color selectionColor{0.66f, 0.81f, 1, 0.75f};
    float caretBlinkRate = 0.85f; // blinks a second
    float caretWidth = 2;         // canvas units
    bool onFocusSelectAll = true;

    const std::string &GetText() const { return text_; }
    void SetText(const std::string &text);
    bool IsFocused() const;
    void ActivateInputField();
    void DeactivateInputField();
    int AddValueChangedListener(std::function<void(const std::string &)> fn);
    int AddEndEditListener(std::function<void(const std::string &)> fn);

    // In code points from the start. The selection runs between the anchor and the caret.
    size_t CaretPosition() const { return caret_; }
    size_t SelectionAnchor() const { return anchor_; }
    void SetCaretPosition(size_t position);
    void SetSelection(size_t anchor, size_t caret);
    void SelectAll();
    bool HasSelection() const { return anchor_ != caret_; }
    std::string SelectedText() const;
    // Whether the caret shows this frame (focused, in the visible half of its blink).
    bool CaretVisible() const;

    void OnPointerClick(const PointerEvent &e) override;
    void Update() override;
    void Start() override { Refresh(); }
    void Draw(DrawList &list) override;
    // Template properties: "characterLimit", "textComponent", "placeholder", "text", "caretColor",
    // "selectionColor", "caretBlinkRate", "caretWidth", "onFocusSelectAll".
    void Load(const nlohmann::json &props) override;

    static size_t CodePoints(const std::string &s);

private:
    void Refresh();
    void Changed();
    // Puts text in place of the selection (at the caret when there is none), within the limit.
    void Replace(const std::string &text);
    void ResetBlink();
    std::string text_;
    size_t caret_ = 0, anchor_ = 0;
    double blinkStart_ = 0;
    std::vector<std::function<void(const std::string &)>> changed_, ended_;
};

} // namespace host
