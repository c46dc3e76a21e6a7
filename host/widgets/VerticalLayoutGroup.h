/*
 * Leaves all layout work to its base class, constructed with 1.
 */
#pragma once
#include "host/widgets/LayoutGroup.h"

namespace host {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

} // namespace host
