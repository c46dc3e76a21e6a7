#include "host/widgets/InputField.h"

#include "host/input/Input.h"
#include "host/render/Props.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/scene/World.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Text.h"

namespace host {
namespace {
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
} // namespace

size_t InputField::CodePoints(const std::string& s) {
    size_t n = 0;
    for (char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}

void InputField::SetText(const std::string& text) {
    std::string t = text;
    if (characterLimit > 0) {
        size_t n = 0, i = 0;
        for (; i < t.size(); ++i) {
            if (!IsContinuation(t[i]) && n++ == static_cast<size_t>(characterLimit)) break;
        }
        t.resize(i);
    }
    if (t == text_) return;
    text_ = std::move(t);
    Refresh();
    Changed();
}

bool InputField::IsFocused() const { return EventSystem::Selected() == GetObject(); }

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    EventSystem::SetSelected(GetObject());
    Input::TakeText(); // what was typed before the focus is not ours
}

void InputField::DeactivateInputField() {
    if (!IsFocused()) return;
    EventSystem::SetSelected(nullptr);
    auto copy = ended_;
    for (auto& fn : copy) World::Guard("input end edit", [&] { fn(text_); });
}

int InputField::AddValueChangedListener(std::function<void(const std::string&)> fn) {
    changed_.push_back(std::move(fn));
    return static_cast<int>(changed_.size());
}

int InputField::AddEndEditListener(std::function<void(const std::string&)> fn) {
    ended_.push_back(std::move(fn));
    return static_cast<int>(ended_.size());
}

void InputField::OnPointerClick(const PointerEvent&) { ActivateInputField(); }

void InputField::Update() {
    if (!IsFocused()) return;
    std::string typed = Input::TakeText();
    for (Key k : Input::TakeKeys()) {
        if (k == Key::Backspace && !text_.empty()) {
            size_t i = text_.size() - 1;
            while (i > 0 && IsContinuation(text_[i])) --i;
            SetText(text_.substr(0, i));
        } else if (k == Key::Return || k == Key::Escape) {
            DeactivateInputField();
            return;
        }
    }
    // Line breaks end a one-line field's edit rather than entering the text.
    if (!typed.empty()) {
        size_t nl = typed.find_first_of("\r\n");
        SetText(text_ + typed.substr(0, nl));
        if (nl != std::string::npos) DeactivateInputField();
    }
}

void InputField::Refresh() {
    if (Text* t = textComponent.Get()) t->SetText(text_);
    if (Component* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::Changed() {
    auto copy = changed_;
    for (auto& fn : copy) World::Guard("input value changed", [&] { fn(text_); });
}

void InputField::Load(const nlohmann::json& props) {
    Selectable::Load(props);
    Props::Read(props, "characterLimit", characterLimit);
    std::string s;
    Props::Read(props, "textComponent", s);
    if (!s.empty())
        if (Object* o = GetObject()->Find(s)) textComponent = o->GetComponent<Text>();
    s.clear();
    Props::Read(props, "placeholder", s);
    if (!s.empty())
        if (Object* o = GetObject()->Find(s)) placeholder = o->GetComponent<Graphic>();
    s.clear();
    Props::Read(props, "text", s);
    if (!s.empty()) SetText(s);
}

NURO_COMPONENT(InputField);

} // namespace host
