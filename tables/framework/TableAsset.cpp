#include "tables/framework/TableAsset.h"

#include "host/scene/Resources.h"

#include <cstdio>
#include <memory>

namespace NuroGame {

std::optional<std::string> TableAsset::Load(const std::string &path) {
    auto found = host::Resources::Find(path, {""});
    if (!found)
        return std::nullopt;
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::fopen(found->c_str(), "rb"), &std::fclose);
    if (!file)
        return std::nullopt;
    // Sized once from the file, then filled; a file that changes meanwhile reads as far as it goes.
    std::string bytes;
    if (std::fseek(file.get(), 0, SEEK_END) == 0) {
        long size = std::ftell(file.get());
        if (size > 0)
            bytes.resize(static_cast<size_t>(size));
        std::rewind(file.get());
    }
    size_t got = std::fread(bytes.data(), 1, bytes.size(), file.get());
    bytes.resize(got);
    // Anything past the size seen (or all of it, where the size could not be told) comes in pieces.
    char piece[65536];
    while (size_t n = std::fread(piece, 1, sizeof piece, file.get()))
        bytes.append(piece, n);
    if (std::ferror(file.get()))
        return std::nullopt;
    return bytes;
}

} // namespace NuroGame
