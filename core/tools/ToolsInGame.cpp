#include "core/tools/ToolsInGame.h"

#include "core/tools/FrameTools.h"

namespace NuroGame {

int ToolsInGame::GetRandomFromDataArray(const std::vector<Xint> &array) {
    int n = 0;
    while (n < static_cast<int>(array.size()) && array[n].Value() >= 1)
        ++n;
    return FrameTools::GetRandomInt(0, n);
}

int ToolsInGame::GetRandomFromDataArray(const std::vector<int> &array) {
    int n = 0;
    while (n < static_cast<int>(array.size()) && array[n] > 0)
        ++n;
    return FrameTools::GetRandomInt(0, n);
}

std::string ToolsInGame::getKVString(const std::string &text, const std::string &key) {
    if (text.empty() || key.empty())
        return "";
    size_t at = text.find(key);
    if (at == std::string::npos)
        return "";
    size_t start = at + key.size();
    size_t comma = text.find(',', start);
    return text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
}

} // namespace NuroGame
