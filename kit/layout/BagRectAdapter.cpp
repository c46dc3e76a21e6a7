/*
 * Reads four part references from the template through TemplateRefs, each under a key equal to its
 * field's name; the code here does nothing further with them.
 */
#include "kit/layout/BagRectAdapter.h"

#include "host/scene/ComponentFactory.h"
#include "host/widgets/RectTransform.h"
#include "kit/layout/TemplateRefs.h"

namespace NuroGame {

void BagRectAdapter::Load(const nlohmann::json &props) {
    TemplateRefs::Read(GetObject(), props, "bgframe", bgframe);
    TemplateRefs::Read(GetObject(), props, "title", title);
    TemplateRefs::Read(GetObject(), props, "back", back);
    TemplateRefs::Read(GetObject(), props, "tableview", tableview);
}

NURO_COMPONENT(BagRectAdapter);

} // namespace NuroGame
