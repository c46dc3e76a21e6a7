/*
 * Shows the picture that belongs to the current language. Load takes the key and the target image
 * from the template, and Awake turns the key into a path, loads the sprite and puts it on the
 * image.
 */
#include "core/locale/LocalImage.h"

#include "core/locale/LocalModule.h"
#include "core/locale/SpriteLoader.h"
#include "core/resources/CacheModule.h"
#include "host/render/Props.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"

namespace NuroGame {

void LocalImage::Load(const nlohmann::json &props) {
    host::Props::Read(props, "filepathkey", filepathkey);
    std::string path;
    host::Props::Read(props, "image", path);
    if (!path.empty())
        if (host::Object *o = GetObject()->Find(path))
            image = o->GetComponent<host::Image>();
}

void LocalImage::Awake() {
    // Also covers an "image" path that named no object or one without an image.
    if (!image)
        image = GetObject()->GetComponent<host::Image>();
    if (!image)
        return;
    // The key doubles as its own fallback, so an image path written straight into a template works too.
    std::string path = LocalModule::Local(filepathkey, filepathkey);
    CacheModule *cache = CacheModule::Instance();
    std::shared_ptr<host::Sprite> sprite = cache ? cache->Load<host::Sprite>(path) : nullptr;
    // Clears the picture, so the template's own one does not stay visible when loading fails.
    if (!sprite) {
        image->SetSprite("");
        return;
    }
    image->SetSprite(sprite->Path());
    // Comes after SetSprite, because the size is taken from the sprite just set.
    image->SetNativeSize();
}

NURO_COMPONENT(LocalImage);

} // namespace NuroGame
