#pragma once
#include <stdexcept>
#include <string>

namespace NuroGame {

// A stored value that cannot be read as asked: absent, not Base64, not a valid stream, or another type. The
// message names the key; the stored text is left exactly as it was.
class StorageError : public std::runtime_error {
public:
    StorageError(const std::string &key, const std::string &why)
        : std::runtime_error("读取存档失败 " + key + ": " + why), key_(key) {}
    const std::string &Key() const { return key_; }

private:
    std::string key_;
};

} // namespace NuroGame
