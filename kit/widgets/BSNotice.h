#pragma once

namespace NuroGame {

// What a snap scroller tells its owner: the item at the mark changed, and a press or glide began or ended
// (the owners walk the hero figure in between).
class BSNotice {
public:
    virtual ~BSNotice() = default;
    virtual void NoticeIndex(int index) = 0;
    virtual void NoticeBeginDrag() = 0;
    virtual void NoticeEndDrag() = 0;
};

} // namespace NuroGame
