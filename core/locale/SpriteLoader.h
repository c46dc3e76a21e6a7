#pragma once
#include "core/resources/ResourceLoader.h"
#include "host/render/Sprite.h"

#include <memory>
#include <string>

namespace NuroGame {

// Sprites through the resource cache: only a path that has an image file gives one, so a missing picture
// stays missing instead of turning into the host's placeholder. The host keeps sprites for the process, so the
// cache holds them without owning them.
template <> struct ResourceLoader<host::Sprite> { static std::shared_ptr<host::Sprite> Load(const std::string &path); };

} // namespace NuroGame
