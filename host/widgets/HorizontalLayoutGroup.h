/*
 * Selects the shared base's horizontal layout by passing it axis 0.
 */
#pragma once
#include "host/widgets/LayoutGroup.h"

namespace host {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

} // namespace host
