#pragma once
// Packed fixture tables written into a temporary resource root, so the readers load real assets.
#include "base/values/Xint.h"
#include "host/scene/Resources.h"
#include "tables/framework/TableRow.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace nurotest {

// One packed table under the resource root's data folder, from its bytes or from its rows.
inline void WriteTable(const std::filesystem::path &root, const std::string &name, const std::string &bytes) {
    std::filesystem::create_directories(root / "data");
    std::ofstream(root / "data" / name, std::ios::binary) << bytes;
}
template <class Row> void WriteRows(const std::filesystem::path &root, const std::vector<Row> &rows) {
    WriteTable(root, std::string(Row::TableName()), Row::Encode(rows));
}

// A row's int array from plain values.
inline std::vector<NuroGame::Xint> Ints(std::initializer_list<int> values) {
    return std::vector<NuroGame::Xint>(values.begin(), values.end());
}
inline std::vector<NuroGame::Xint> Ints(const std::vector<int> &values) {
    return std::vector<NuroGame::Xint>(values.begin(), values.end());
}

class TableAssets {
public:
    explicit TableAssets(std::filesystem::path root) : root_(std::move(root)) {
        std::filesystem::create_directories(root_ / "data");
    }
    template <class Row> void Write(const std::vector<Row> &rows) {
        WriteBytes(std::string(Row::TableName()), Row::Encode(rows));
    }
    void WriteBytes(const std::string &table, const std::string &bytes) { WriteTable(root_, table, bytes); }
    // The fixture root only: a table without a fixture asset has no asset at all.
    void Use() { host::Resources::SetRoots({root_}); }

private:
    std::filesystem::path root_;
};

} // namespace nurotest
