/*
 * Maps class names to functions that make the component; registering a name again replaces its
 * creator, and an unknown name creates null.
 */
#include "host/scene/ComponentFactory.h"

#include <map>

namespace host {
namespace {
std::map<std::string, ComponentFactory::Creator> &Table() {
    // Built on first use, because NURO_COMPONENT registers from static initialisers, whose order
    // across source files is not fixed.
    static std::map<std::string, ComponentFactory::Creator> table;
    return table;
}
} // namespace

bool ComponentFactory::Register(const std::string &name, Creator creator) {
    Table()[name] = std::move(creator);
    // A value to return lets the macro register while initialising a constant.
    return true;
}

std::unique_ptr<Component> ComponentFactory::Create(const std::string &name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second();
}

bool ComponentFactory::Has(const std::string &name) {
    return Table().count(name) > 0;
}

std::vector<std::string> ComponentFactory::Names() {
    std::vector<std::string> out;
    for (auto &[name, creator] : Table())
        out.push_back(name);
    return out;
}

} // namespace host
