#pragma once
#include "host/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host {

// Components that templates may name register here by class name.
class ComponentFactory {
public:
    using Creator = std::function<std::unique_ptr<Component>()>;
    static bool Register(const std::string &name, Creator creator);
    static std::unique_ptr<Component> Create(const std::string &name);
    static bool Has(const std::string &name);
    static std::vector<std::string> Names();
};

} // namespace host

// Registers a component class under its class name: NURO_COMPONENT(Image) after the class.
#define NURO_COMPONENT(Class)                                                                                          \
    static const bool nuroComponentRegistered_##Class =                                                                \
        ::host::ComponentFactory::Register(#Class, [] { return std::make_unique<Class>(); })
