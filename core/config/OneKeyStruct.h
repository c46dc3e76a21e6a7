#pragma once
#include <string>

namespace NuroGame {

// The community chat group's join record that the configuration hands out.
struct OneKeyStruct {
    std::string QQGroupUin;
    std::string QQGroupiOSKey;
    std::string QQGroupAndroidKey;
    bool Show = false;
};

} // namespace NuroGame
