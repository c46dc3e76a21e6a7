/*
 * Keeps one line of UTF-8 text, with the caret and the selection anchor counted in code points and
 * turned into byte offsets only where the string is cut. While the field has the focus, Update
 * takes typed text and keys from Input and passes edits to Replace. Replace and SetText both cut
 * to the limit, then push the new text to the text component and placeholder through Refresh
 * before Changed tells the listeners. Focus is not stored here: the field has it when
 * EventSystem's selected object is its own. Draw places the caret and the selection by measuring
 * the text in the text component's style.
 */
#include "host/widgets/InputField.h"

#include "host/input/Input.h"
#include "host/loop/Time.h"
#include "host/render/DrawList.h"
#include "host/render/Props.h"
#include "host/render/TextRenderer.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/scene/World.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Text.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {
// In UTF-8 each byte after the first of a character has the bits 10xxxxxx. Skipping those bytes
// counts characters: "é" is C3 A9, and only C3 is counted.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The byte offset of a code point index (the end for an index past it).
size_t ByteAt(const std::string &s, size_t codePoint) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(s[i]))
            continue;
        // The index is compared at lead bytes only, so a cut never splits a character. In "aéb"
        // (61 C3 A9 62) index 2 gives byte 3.
        if (n++ == codePoint)
            return i;
    }
    return s.size();
}

// The text cut to at most `limit` code points (0: no limit).
std::string Limit(const std::string &s, int limit) {
    if (limit <= 0)
        return s;
    return s.substr(0, ByteAt(s, static_cast<size_t>(limit)));
}
} // namespace

size_t InputField::CodePoints(const std::string &s) {
    size_t n = 0;
    for (char c : s)
        if (!IsContinuation(c))
            ++n;
    return n;
}

// The limit is applied before the comparison, so a longer text that cuts down to the present one
// changes nothing and calls no listener.
void InputField::SetText(const std::string &text) {
    std::string t = Limit(text, characterLimit);
    if (t == text_)
        return;
    text_ = std::move(t);
    size_t n = CodePoints(text_);
    // Set from outside while nobody edits, the caret waits at the end.
    if (!IsFocused())
        caret_ = anchor_ = n;
    // During an edit the caret and anchor stay where they are, unless the new text is too short to
    // hold them.
    caret_ = std::min(caret_, n);
    anchor_ = std::min(anchor_, n);
    Refresh();
    Changed();
}

void InputField::SetCaretPosition(size_t position) {
    SetSelection(position, position);
}

// Both ends are clamped to the text's length, so callers may pass one past the end, as the Right
// keys in Update do.
void InputField::SetSelection(size_t anchor, size_t caret) {
    size_t n = CodePoints(text_);
    anchor_ = std::min(anchor, n);
    caret_ = std::min(caret, n);
    ResetBlink();
}

void InputField::SelectAll() {
    SetSelection(0, CodePoints(text_));
}

std::string InputField::SelectedText() const {
    // The anchor lies after the caret when the selection was grown to the left, so the two are put
    // in order before cutting.
    size_t a = std::min(anchor_, caret_), b = std::max(anchor_, caret_);
    size_t from = ByteAt(text_, a);
    return text_.substr(from, ByteAt(text_, b) - from);
}

bool InputField::IsFocused() const {
    return EventSystem::Selected() == GetObject();
}

void InputField::ActivateInputField() {
    if (!IsInteractable())
        return;
    // The focus comes first, then the discarding of older text, so that the next Update inserts
    // only what is typed from here on.
    EventSystem::SetSelected(GetObject());
    Input::TakeText(); // what was typed before the focus is not ours
    if (onFocusSelectAll)
        SelectAll();
    else
        SetCaretPosition(CodePoints(text_));
}

// Without the focus this does nothing, so a repeated call does not report the end of the same edit
// twice. The focus and selection are already gone when the listeners run.
void InputField::DeactivateInputField() {
    if (!IsFocused())
        return;
    EventSystem::SetSelected(nullptr);
    anchor_ = caret_;
    // The listeners run from a copy, since one that adds another would grow the vector and
    // invalidate the loop's iterators.
    auto copy = ended_;
    for (auto &fn : copy)
        World::Guard("input end edit", [&] { fn(text_); });
}

// The result is the number of listeners after the addition, so the first one gets 1.
int InputField::AddValueChangedListener(std::function<void(const std::string &)> fn) {
    changed_.push_back(std::move(fn));
    return static_cast<int>(changed_.size());
}

int InputField::AddEndEditListener(std::function<void(const std::string &)> fn) {
    ended_.push_back(std::move(fn));
    return static_cast<int>(ended_.size());
}

void InputField::OnPointerClick(const PointerEvent &) {
    if (!IsFocused())
        ActivateInputField();
}

void InputField::Replace(const std::string &text) {
    size_t a = std::min(anchor_, caret_), b = std::max(anchor_, caret_);
    size_t from = ByteAt(text_, a), to = ByteAt(text_, b);
    // Nothing before the selection changes, so the byte offset from is valid in kept too and marks
    // where the insert goes.
    std::string kept = text_.substr(0, from) + text_.substr(to);
    std::string insert = text;
    if (characterLimit > 0) {
        // The room is what the limit leaves beside the kept text: a limit of 5 with 4 code points
        // kept lets 1 in. The min stops the unsigned subtraction from wrapping when the kept text
        // is already longer than the limit.
        size_t room = static_cast<size_t>(characterLimit) - std::min<size_t>(CodePoints(kept), characterLimit);
        insert = insert.substr(0, ByteAt(insert, room));
    }
    std::string next = kept.substr(0, from) + insert + kept.substr(from);
    // The caret lands behind what was really inserted, after the cut, and the selection collapses
    // there. This happens even when the text turns out equal and no listener is called.
    caret_ = anchor_ = a + CodePoints(insert);
    ResetBlink();
    if (next == text_)
        return;
    text_ = std::move(next);
    Refresh();
    Changed();
}

void InputField::Update() {
    if (!IsFocused())
        return;
    std::string typed = Input::TakeText();
    size_t n = CodePoints(text_);
    for (Key k : Input::TakeKeys()) {
        switch (k) {
        case Key::Backspace:
            // With nothing selected, the anchor steps back one code point to select the character
            // before the caret, and the empty Replace removes it. At the start of the text the
            // selection stays empty and Replace changes nothing.
            if (!HasSelection() && caret_ > 0)
                anchor_ = caret_ - 1;
            Replace("");
            break;
        case Key::Delete:
            if (!HasSelection() && caret_ < n)
                anchor_ = caret_ + 1;
            Replace("");
            break;
        case Key::Left:
            // With a selection, Left only collapses it to its left end; the caret moves a step
            // only when nothing is selected. Right mirrors this at the right end.
            SetCaretPosition(HasSelection() ? std::min(anchor_, caret_) : (caret_ > 0 ? caret_ - 1 : 0));
            break;
        case Key::Right:
            SetCaretPosition(HasSelection() ? std::max(anchor_, caret_) : caret_ + 1);
            break;
        case Key::SelectLeft:
            // The anchor stays put while the caret moves, so repeated presses grow the selection
            // or shrink it back through the anchor.
            SetSelection(anchor_, caret_ > 0 ? caret_ - 1 : 0);
            break;
        case Key::SelectRight:
            SetSelection(anchor_, caret_ + 1);
            break;
        case Key::Home:
            SetCaretPosition(0);
            break;
        case Key::End:
            SetCaretPosition(n);
            break;
        case Key::SelectAll:
            SelectAll();
            break;
        case Key::Return:
        case Key::Escape:
            DeactivateInputField();
            return;
        default:
            break;
        }
        // Replace may have shortened the text, and its listeners may have set another one, so the
        // count that Delete and End rely on is taken again after each key.
        n = CodePoints(text_);
    }
    // Line breaks end a one-line field's edit rather than entering the text.
    if (!typed.empty()) {
        size_t nl = typed.find_first_of("\r\n");
        // With "ab\ncd" only "ab" goes in and the edit ends. Without a line break nl is npos, and
        // substr takes the whole string.
        Replace(typed.substr(0, nl));
        if (nl != std::string::npos)
            DeactivateInputField();
    }
}

void InputField::ResetBlink() {
    // Restarting the blink at each caret move begins a visible half, so the caret can be seen
    // while it moves.
    blinkStart_ = World::Current() ? Time::UnscaledTime() : 0;
}

bool InputField::CaretVisible() const {
    if (!IsFocused() || HasSelection())
        return false;
    if (caretBlinkRate <= 0)
        return true;
    // At the default rate of 0.85 a period lasts about 1.18 seconds, and the caret shows for the
    // first 0.59 of it. A rate of zero or less has returned above, which also keeps this division
    // valid.
    double period = 1.0 / caretBlinkRate;
    double t = (World::Current() ? Time::UnscaledTime() : 0) - blinkStart_;
    return std::fmod(std::max(0.0, t), period) < period / 2;
}

void InputField::Draw(DrawList &list) {
    Text *text = textComponent.Get();
    RectTransform *rt = text ? text->GetRectTransform() : nullptr;
    if (!IsFocused() || !rt || !text->GetObject()->ActiveInHierarchy())
        return;
    bool caret = CaretVisible();
    if (!caret && !HasSelection())
        return;
    // Laid out as the text draws itself: at the pixels it shows in, in its own rect.
    auto m = text->GetTransform().WorldMatrix();
    const auto &sp = list.Space();
    // This carries the text's own x axis through its world matrix and the list's space. The length
    // of the result is the scale at which the text is shown.
    float ax = sp.a * m.a + sp.c * m.b, ay = sp.b * m.a + sp.d * m.b;
    float scale = std::sqrt(ax * ax + ay * ay);
    // The measurements below are divided by the scale, so a text shrunk to almost nothing is
    // skipped.
    if (scale < 1e-4f)
        return;
    TextStyle style = text->StyleAt(scale, false);
    auto width = [&](size_t codePoints) {
        // Measured at the shown scale and divided back into the text's own units: 60 measured at
        // scale 2 is 30 wide. The quads take those units because they carry the text's matrix.
        return TextRenderer::Measure(text_.substr(0, ByteAt(text_, codePoints)), style).x / scale;
    };
    Rect r = rt->GetRect();
    float full = width(CodePoints(text_));
    float lineH = TextRenderer::Measure(text_.empty() ? std::string("|") : text_, style).y / scale;
    int a = static_cast<int>(text->alignment);
    // The alignment counts row by row in threes: 4 gives column 1 and row 1, the centre. Row 0 is
    // the top, and y grows upwards, so it starts one line height below the upper edge.
    int col = a % 3, row = a / 3;
    float x0 = col == 0 ? r.x : col == 1 ? r.x + (r.width - full) / 2 : r.x + r.width - full;
    float y0 = row == 0 ? r.y + r.height - lineH : row == 1 ? r.y + (r.height - lineH) / 2 : r.y;
    SpriteQuad q;
    q.matrix = m;
    if (HasSelection()) {
        float from = width(std::min(anchor_, caret_)), to = width(std::max(anchor_, caret_));
        q.rect = Rect{x0 + from, y0, to - from, lineH};
        q.tint = Color{selectionColor.r, selectionColor.g, selectionColor.b, selectionColor.a * list.Alpha()};
        list.Add(q);
    }
    if (caret) {
        // Half the caret's width is taken off so that it sits centred on the boundary between two
        // characters.
        q.rect = Rect{x0 + width(caret_) - caretWidth / 2, y0, caretWidth, lineH};
        q.tint = caretColor;
        list.Add(q);
    }
}

void InputField::Refresh() {
    if (Text *t = textComponent.Get())
        t->SetText(text_);
    // The placeholder is enabled exactly while the text is empty.
    if (Component *p = placeholder.Get())
        p->SetEnabled(text_.empty());
}

void InputField::Changed() {
    auto copy = changed_;
    for (auto &fn : copy)
        World::Guard("input value changed", [&] { fn(text_); });
}

void InputField::Load(const nlohmann::json &props) {
    Selectable::Load(props);
    // The limit and both references are read before "text", because SetText at the end cuts to the
    // limit and writes into those components.
    Props::Read(props, "characterLimit", characterLimit);
    Props::Read(props, "caretColor", caretColor);
    Props::Read(props, "selectionColor", selectionColor);
    Props::Read(props, "caretBlinkRate", caretBlinkRate);
    Props::Read(props, "caretWidth", caretWidth);
    Props::Read(props, "onFocusSelectAll", onFocusSelectAll);
    std::string s;
    Props::Read(props, "textComponent", s);
    if (!s.empty())
        if (Object *o = GetObject()->Find(s))
            textComponent = o->GetComponent<Text>();
    // Clearing s keeps the name read for one property from standing in for the next when that one
    // is absent.
    s.clear();
    Props::Read(props, "placeholder", s);
    if (!s.empty())
        if (Object *o = GetObject()->Find(s))
            placeholder = o->GetComponent<Graphic>();
    s.clear();
    Props::Read(props, "text", s);
    if (!s.empty())
        SetText(s);
}

NURO_COMPONENT(InputField);

} // namespace host
