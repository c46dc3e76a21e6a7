/*
 * Gives null unless a .png or .jpg exists, and its do-nothing deleter leaves the host's sprite
 * alive.
 */
#include "core/locale/SpriteLoader.h"

#include "host/scene/Resources.h"

namespace NuroGame {

std::shared_ptr<host::Sprite> ResourceLoader<host::Sprite>::Load(const std::string &path) {
    if (path.empty() || !host::Resources::Find(path, {".png", ".jpg"}))
        return nullptr;
    return std::shared_ptr<host::Sprite>(host::Sprite::Get(path), [](host::Sprite *) {});
}

} // namespace NuroGame
