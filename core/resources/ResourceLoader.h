#pragma once
#include "core/resources/TextAsset.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace NuroGame {

// How the cache loads a resource of one kind from the package: null when there is none. Other kinds
// (sprites, sounds, clips) add a specialisation beside their host type.
template <class T> struct ResourceLoader;

template <> struct ResourceLoader<TextAsset> { static std::shared_ptr<TextAsset> Load(const std::string &path); };

// An object template, as the template loader parsed it.
template <> struct ResourceLoader<const nlohmann::json> {
    static std::shared_ptr<const nlohmann::json> Load(const std::string &path);
};

} // namespace NuroGame
