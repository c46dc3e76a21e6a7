#pragma once
// Packed fixture tables written into a temporary resource root, so the readers load real assets.
#include "host/scene/Resources.h"
#include "tables/framework/TableRow.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace nurotest {

class TableAssets {
public:
    explicit TableAssets(std::filesystem::path root) : root_(std::move(root)) {
        std::filesystem::create_directories(root_ / "data");
    }
    template <class Row> void Write(const std::vector<Row>& rows) {
        WriteBytes(std::string(Row::TableName()), Row::Encode(rows));
    }
    void WriteBytes(const std::string& table, const std::string& bytes) {
        std::ofstream(root_ / "data" / table, std::ios::binary) << bytes;
    }
    // The fixture root only: a table without a fixture asset has no asset at all.
    void Use() { host::Resources::SetRoots({root_}); }

private:
    std::filesystem::path root_;
};

} // namespace nurotest
