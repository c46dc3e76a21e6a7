#pragma once
#include "host/render/TextRenderer.h"
#include "host/widgets/Graphic.h"

#include <string>

namespace host {

// A text over its rect: font, size (canvas units), style, alignment, line spacing, wrapping at the rect's
// width, the colour markup (off for foreign text such as player names), and the Shadow / Outline / SoftShadow
// effects on the same object. Pointers pass through unless raycastTarget is set.
class Text : public Graphic {
public:
    enum class HorizontalOverflow { Wrap, Overflow };

    Text() { raycastTarget = false; }

    // The game's localised text widget overrides these two.
    virtual void SetText(const std::string& text) { text_ = text; }
    virtual const std::string& GetText() const { return text_; }

    std::string font;
    int fontSize = 24;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool supportRichText = true;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;

    // Size the text wants in canvas units (width unwrapped; height wrapped at the current rect width).
    float PreferredWidth();
    float PreferredHeight();

    void Draw(DrawList& list) override;
    void Load(const nlohmann::json& props) override;

    static TextAnchor ParseAnchor(const std::string& name, TextAnchor fallback);

private:
    TextStyle StyleAt(float pixelScale, bool wrap) const;
    std::string text_;
};

} // namespace host
