#pragma once
#include "host/widgets/Selectable.h"

#include <functional>
#include <string>
#include <vector>

namespace host {

class Text;

// A one-line text entry: a click focuses it, typed text (SDL text events, or Input::InjectText) is appended up
// to characterLimit code points (0: no limit), Backspace removes the last one, Return ends the edit. The text
// shows in textComponent; the placeholder shows while it is empty.
class InputField : public Selectable, public PointerClickHandler {
public:
    Ref<Text> textComponent;
    Ref<Component> placeholder; // a Graphic
    int characterLimit = 0;

    const std::string& GetText() const { return text_; }
    void SetText(const std::string& text);
    bool IsFocused() const;
    void ActivateInputField();
    void DeactivateInputField();
    int AddValueChangedListener(std::function<void(const std::string&)> fn);
    int AddEndEditListener(std::function<void(const std::string&)> fn);

    void OnPointerClick(const PointerEvent& e) override;
    void Update() override;
    void Start() override { Refresh(); }
    void Load(const nlohmann::json& props) override;

    static size_t CodePoints(const std::string& s);

private:
    void Refresh();
    void Changed();
    std::string text_;
    std::vector<std::function<void(const std::string&)>> changed_, ended_;
};

} // namespace host
