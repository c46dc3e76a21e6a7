/*
 * The setters only store a value and flag what it affects; Update does the drawing, so several
 * changes within a frame cost one redraw. In SHADOW_MOVE, Update also moves the back value towards
 * the front, and does so before the flags are tested, so the move is drawn in the same frame.
 */
#include "kit/widgets/NuroMultiprogressbar.h"

#include "host/codec/Format.h"
#include "host/render/Props.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/Slider.h"
#include "host/widgets/Text.h"
#include "kit/layout/TemplateRefs.h"

namespace NuroGame {

void NuroMultiprogressbar::SetFrontValue(float v) {
    if (v == frontvalue)
        return;
    frontvalue = v;
    newfront = newtext = true;
}

void NuroMultiprogressbar::SetBackValue(float v) {
    if (v == backvalue)
        return;
    backvalue = v;
    newback = newtext = true;
}

void NuroMultiprogressbar::SetMaxValue(float v) {
    if (v == maxvalue)
        return;
    maxvalue = v;
    // The maximum is the range of both sliders and part of the text, so all three are flagged.
    newfront = newback = newtext = true;
}

void NuroMultiprogressbar::Awake() {
    if (bartype == BARType::SINGLE && backbar)
        backbar->GetObject()->SetActive(false);
    // Awake overwrites values set earlier, so owners must set theirs after it. The flags start out
    // true, so the first Update draws even where a setter returns early on an equal value.
    SetFrontValue(0);
    SetBackValue(0);
    SetMaxValue(100);
}

std::string NuroMultiprogressbar::ValueText() const {
    switch (indextype) {
    case TextType::MULTI:
        return host::FormatNumber(frontvalue) + "/" + host::FormatNumber(maxvalue);
    case TextType::SINGLE:
        return host::FormatNumber(frontvalue);
    // A front value of 30 with a maximum of 120 reads as 25 percent.
    case TextType::PERCENT:
        // An empty bar (max 0) has no share to show; read it as none rather than a division by zero.
        return host::FormatNumber(maxvalue != 0 ? frontvalue / maxvalue * 100 : 0.0f, "N0") + "%";
    }
    return {};
}

void NuroMultiprogressbar::Update() {
    if (bartype == BARType::SHADOW_MOVE) {
        if (backvalue < frontvalue) {
            SetBackValue(frontvalue);
        } else if (backvalue > frontvalue) {
            // The back closes 6% of the gap per frame, so its pace follows the frame rate: a gap
            // of 50 moves by 3. Once the step falls under 0.1, at a gap of about 1.67, it lands on
            // the front value; otherwise it would creep on with ever smaller steps.
            float step = (backvalue - frontvalue) * 0.06f;
            SetBackValue(step < 0.1f ? frontvalue : backvalue - step);
        }
    }
    auto draw = [this](host::Slider *s, float value) {
        s->SetMinValue(0);
        s->SetMaxValue(maxvalue);
        s->SetValue(value);
    };
    if (newfront) {
        newfront = false;
        if (frontbar)
            draw(frontbar.Get(), frontvalue);
    }
    if (newback) {
        newback = false;
        if (backbar)
            draw(backbar.Get(), backvalue);
    }
    if (newtext) {
        newtext = false;
        if (text)
            text->SetText(ValueText());
    }
}

void NuroMultiprogressbar::Load(const nlohmann::json &props) {
    TemplateRefs::Read(GetObject(), props, "frontbar", frontbar);
    TemplateRefs::Read(GetObject(), props, "backbar", backbar);
    TemplateRefs::Read(GetObject(), props, "text", text);
    int b = static_cast<int>(bartype), t = static_cast<int>(indextype);
    host::Props::Read(props, "bartype", b);
    host::Props::Read(props, "indextype", t);
    // A number outside the enum is ignored and the present kind stays, so ValueText's switch meets
    // only known kinds from here.
    if (b >= 0 && b <= 2)
        bartype = static_cast<BARType>(b);
    if (t >= 0 && t <= 2)
        indextype = static_cast<TextType>(t);
}

NURO_COMPONENT(NuroMultiprogressbar);

} // namespace NuroGame
