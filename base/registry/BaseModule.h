#pragma once

namespace NuroGame {

// The contract of every service module: Init runs once, right after the registry creates the module.
class BaseModule {
public:
    virtual ~BaseModule() = default;
    virtual void Init() = 0;
};

} // namespace NuroGame
