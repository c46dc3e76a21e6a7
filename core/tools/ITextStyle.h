#pragma once

namespace NuroGame {

// What FrameTools::SetTextStyle asks of the text-style component (NuroTextStyle): activate a StyleData row
// on its text. The component registers as "NuroTextStyle" so the helper can add one; until it exists the
// helper applies the row itself (FrameTools::ApplyTextStyle, which the component may call too).
class ITextStyle {
public:
    virtual ~ITextStyle() = default;
    virtual void Active(int styleID) = 0;
};

} // namespace NuroGame
