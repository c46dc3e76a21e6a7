#pragma once
#include "combat/attributes/BaseInfo.h"
#include "combat/attributes/FFrom.h"
#include "combat/attributes/FType.h"
#include "combat/attributes/FightValueInterface.h"
#include "core/registry/BaseModule.h"
#include "host/scene/Component.h"

#include <array>
#include <functional>
#include <vector>

namespace NuroGame {

// The dispatcher over the six attribute sources: one question goes to a single source, or with
// FFrom::All is summed (values) or concatenated (attribute ids) over all six in the order Hero, Weapon,
// Equip, Suit, Practice, Talent. Nothing is cached here; caching is the creature store's.
//
// Sources are gear modules this folder cannot name, so each registers an accessor for its slot from a
// static initialiser:  NURO_FIGHT_VALUE_SOURCE(Hero, HerosModule);  in HerosModule.cpp. Init calls the
// accessors in source order, which creates the modules in that order. A slot nobody registered answers
// 0 and an empty list.
class FightValueModule : public host::Component, public BaseModule {
public:
    using SourceAccessor = std::function<FightValueInterface *()>;

    static FightValueModule *Instance();
    void Init() override;

    float Calculate(const BaseInfo &info, FType kind, FFrom from, int species);
    std::vector<int> GetAttrList(const BaseInfo &info, FType kind, FFrom from, int species);

    // Installs the accessor of one source slot (not All) and hands back the one it replaces; a module
    // made after this call uses it. Returns true so it can seed a static.
    static bool RegisterSource(FFrom from, SourceAccessor accessor);
    static SourceAccessor ReplaceSource(FFrom from, SourceAccessor accessor);

private:
    static std::array<SourceAccessor, FFromSourceCount> &Accessors();
    FightValueInterface *Source(FFrom from) const;

    // FFrom -> source, filled once at creation.
    std::array<FightValueInterface *, FFromSourceCount> interfaces{};
};

} // namespace NuroGame

// Registers Module (a FightValueInterface module with a static Instance()) as the source for FFrom::From.
#define NURO_FIGHT_VALUE_SOURCE(From, Module)                                                                          \
    static const bool nuroFightValueSource_##Module = ::NuroGame::FightValueModule::RegisterSource(                    \
        ::NuroGame::FFrom::From, [] { return static_cast<::NuroGame::FightValueInterface *>(Module::Instance()); })
