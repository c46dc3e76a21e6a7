/*
 * Packs JSON row arrays through TablePacker and reads the bytes back with host::nrbf::Deserialize,
 * so each packed asset is checked by a full round trip and not by comparing raw bytes. Rows reach
 * the packer in three ways: straight through Pack with reflected record info, through PackFile
 * with files in a temporary directory, and through Main with command-line arguments. Failures
 * surface as PackError in the first two and as a nonzero exit code in the last. The row structs
 * must be registered with NURO_REFLECT before any test can use them.
 */
#include "../../host/reflect/TestHolder.h"

#include "TablePacker.h"
#include "host/codec/Base64.h"
#include "host/codec/nrbf/Nrbf.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace packrows {

struct PackDropData {
    int dropGroupID = 0;
    std::string Name;
    testrows::TestInt Min;
    std::vector<testrows::TestInt> Weights;
    std::vector<std::string> Tags;
    bool operator==(const PackDropData &) const = default;
};
// The JSON field names must match this list. PackFile finds the class by the short name
// PackDropData, while the registered name with its prefix is what ends up in the stream's class
// record.
NURO_REFLECT(PackDropData, "TestRows.PackDropData", testrows::kLibrary, dropGroupID, Name, Min, Weights, Tags)

struct PackTextData {
    std::string key;
    std::string value;
};
NURO_REFLECT(PackTextData, "TestRows.PackTextData", testrows::kLibrary, key, value)

struct PackSubtitleData {
    // A float key. The test uses 1.5, which binary floating point holds exactly, so looking it up
    // with at(1.5f) is reliable.
    float timestart = 0;
    std::string text;
};
NURO_REFLECT(PackSubtitleData, "TestRows.PackSubtitleData", testrows::kLibrary, timestart, text)

} // namespace packrows

using host::reflect::Json;
using packrows::PackDropData;
using tablepack::PackError;
using tablepack::TablePacker;
using testrows::TestInt;

namespace {

const host::reflect::RecordInfo &Drops() {
    return host::reflect::RecordOf<PackDropData>();
}

// Returns the PackError message, or an empty string when packing succeeds, which then fails the
// caller's substring check. An exception of another type escapes and fails the test.
std::string PackError_(const host::reflect::RecordInfo &row, const char *json) {
    try {
        TablePacker::Pack(row, Json::parse(json), "PackDropData.json");
    } catch (const PackError &e) {
        return e.what();
    }
    return "";
}

// Construct it only inside a running test, because current_test_info() is null elsewhere. The
// directory name comes from the seed and the test name, so two instances in one test would share,
// and wipe, the same directory.
class TempDir {
public:
    TempDir() {
        path = std::filesystem::temp_directory_path() /
               ("tablepack_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier run with the same seed may have left files here, and the tests rely on
        // starting empty.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::filesystem::path Write(const std::string &name, const std::string &text) const {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned. Writing an existing name replaces its content, and binary mode
        // keeps stream bytes unchanged.
        std::ofstream(path / name, std::ios::binary) << text;
        return path / name;
    }
    std::filesystem::path path;
};

std::string ReadFile(const std::filesystem::path &p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int RunMain(std::vector<std::string> args) {
    // Main expects the program name at index 0. This insert has to come before the pointers are
    // collected, since it can move the strings they point into.
    args.insert(args.begin(), "tablepack");
    std::vector<const char *> argv;
    for (auto &a : args)
        argv.push_back(a.c_str());
    return TablePacker::Main(static_cast<int>(argv.size()), argv.data());
}

} // namespace

TEST(TablePack, PacksRowsInFileOrderWithHoldersInStoredForm) {
    std::string bytes = TablePacker::Pack(Drops(), Json::parse(R"([
        {"dropGroupID": 30, "Name": "c", "Min": 2, "Weights": [0, 6], "Tags": ["x"]},
        {"dropGroupID": 10, "Name": "a"},
        {"dropGroupID": 20, "Min": -1, "Weights": [], "Tags": null}
    ])"),
                                          "PackDropData.json");
    // An insertion-ordered map is needed to see file order; std::map would sort the keys to 10,
    // 20, 30 and hide a reordering.
    auto table = host::nrbf::Deserialize<tsl::ordered_map<int, PackDropData>>(bytes);
    std::vector<int> keys;
    for (const auto &[k, v] : table)
        keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<int>{30, 10, 20}));
    // The holder stores its number as Base64 of the decimal text: 2 is the character "2", byte
    // 0x32, which encodes to "Mg==". In the same way 6 becomes "Ng==".
    EXPECT_EQ(table.at(30).Min.InternalData, "Mg==");
    EXPECT_EQ(table.at(30).Weights, (std::vector<TestInt>{TestInt(0), TestInt(6)}));
    EXPECT_EQ(table.at(30).Weights[1].InternalData, "Ng==");
    EXPECT_EQ(table.at(30).Tags, std::vector<std::string>{"x"});
    EXPECT_EQ(table.at(10).Name, "a");
    EXPECT_EQ(table.at(20).Min.Value(), -1);

    // The asset is the dictionary record with a class record per row and per holder.
    Json dump = Json::parse(TablePacker::Dump(bytes));
    // rfind with position 0 can match only at the start, so this is a prefix test and the rest of
    // the generic type name is left open.
    EXPECT_EQ(dump["$class"].get<std::string>().rfind("System.Collections.Generic.Dictionary`2[[System.Int32", 0), 0u);
    const Json &first = dump["KeyValuePairs"]["items"][0];
    EXPECT_EQ(first["key"], 30);
    EXPECT_EQ(first["value"]["$class"], "TestRows.PackDropData");
    EXPECT_EQ(first["value"]["$library"], testrows::kLibrary);
    EXPECT_EQ(first["value"]["Min"]["$class"], "TestRows.TestInt");
    EXPECT_EQ(first["value"]["Min"]["InternalData"], "Mg==");
}

TEST(TablePack, TextAndFloatKeysAndEmptyTables) {
    auto texts = host::nrbf::Deserialize<tsl::ordered_map<std::string, packrows::PackTextData>>(
        TablePacker::Pack(host::reflect::RecordOf<packrows::PackTextData>(),
                          Json::parse(R"([{"key": "b", "value": "B"}, {"key": "a"}])"), "PackTextData.json"));
    // "b" comes first although "a" sorts before it, so text keys keep file order too. The "a" row
    // also shows that a field other than the key may be left out.
    EXPECT_EQ(texts.begin()->first, "b");
    EXPECT_EQ(texts.at("b").value, "B");
    auto subs = host::nrbf::Deserialize<std::map<float, packrows::PackSubtitleData>>(
        TablePacker::Pack(host::reflect::RecordOf<packrows::PackSubtitleData>(),
                          Json::parse(R"([{"timestart": 1.5, "text": "hi"}])"), "PackSubtitleData.json"));
    EXPECT_EQ(subs.at(1.5f).text, "hi");
    auto empty = host::nrbf::Deserialize<std::map<int, PackDropData>>(
        TablePacker::Pack(Drops(), Json::array(), "PackDropData.json"));
    EXPECT_TRUE(empty.empty());
}

TEST(TablePack, BadRowsNameTheFileTheRowAndTheField) {
    struct Case {
        const char *json;
        const char *message;
    };
    // Rows are counted from 1 but list elements from 0, so the 2.5 in [1, 2.5] is reported as
    // element 1. The key appears in parentheses once it has been read, which is why a bad or
    // missing key gives the row number alone.
    const std::vector<Case> cases = {
        {R"({"dropGroupID": 1})", "PackDropData.json: expected an array of PackDropData rows"},
        {R"([{"dropGroupID": 1}, 5])", "PackDropData.json: row 2: expected an object of fields, found a number 5"},
        {R"([{"Name": "x"}])", "PackDropData.json: row 1: the key field dropGroupID is missing"},
        {R"([{"dropGroupID": "1"}])", "PackDropData.json: row 1: field dropGroupID: expected a whole number (int), "
                                      "found a text \"1\""},
        {R"([{"dropGroupID": 1}, {"dropGroupID": 2, "Min": "two"}])",
         "PackDropData.json: row 2 (key 2): field Min: expected a whole number (int), found a text \"two\""},
        {R"([{"dropGroupID": 4, "Weights": [1, 2.5]}])",
         "PackDropData.json: row 1 (key 4): field Weights: element 1: expected a whole number"},
        {R"([{"dropGroupID": 4, "Tags": "x"}])", "row 1 (key 4): field Tags: expected an array of string"},
        {R"([{"dropGroupID": 4, "Maximum": 3}])",
         "PackDropData.json: row 1 (key 4): PackDropData has no field Maximum"},
        {R"([{"dropGroupID": 7}, {"dropGroupID": 8}, {"dropGroupID": 7}])",
         "PackDropData.json: row 3: key 7 is already used by row 1"},
    };
    for (const Case &c : cases) {
        std::string error = PackError_(Drops(), c.json);
        // A substring match, so a case may list just the part of the message it cares about.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.json << "\n  gave: " << error;
    }
}

TEST(TablePack, PackFileWritesTheAssetAndRefusesUnknownTables) {
    TempDir dir;
    auto src = dir.Write("PackDropData.json", R"([{"dropGroupID": 1, "Min": 5}])");
    // The test never creates "data"; PackFile has to make it. The asset takes the source file's
    // name without its extension.
    auto out = TablePacker::PackFile(src, dir.path / "data");
    EXPECT_EQ(out, dir.path / "data" / "PackDropData");
    auto table = host::nrbf::Deserialize<std::map<int, PackDropData>>(ReadFile(out));
    EXPECT_EQ(table.at(1).Min.Value(), 5);

    // A failed pack leaves the previous asset alone.
    dir.Write("PackDropData.json", R"([{"dropGroupID": 1, "Min": true}])");
    // src still points at the file just overwritten, so this packs the new text, where true is not
    // accepted as a whole number.
    EXPECT_THROW(TablePacker::PackFile(src, dir.path / "data"), PackError);
    auto kept = host::nrbf::Deserialize<std::map<int, PackDropData>>(ReadFile(out));
    EXPECT_EQ(kept.at(1).Min.Value(), 5);

    auto unknown = dir.Write("NoSuchData.json", "[]");
    try {
        TablePacker::PackFile(unknown, dir.path / "data");
        ADD_FAILURE() << "an unregistered table was packed";
    } catch (const PackError &e) {
        EXPECT_NE(std::string(e.what()).find("no row class named NoSuchData"), std::string::npos) << e.what();
    }
    // A serialiser name is not a table name.
    auto serial = dir.Write("TestRows.PackDropData.json", "[]");
    EXPECT_THROW(TablePacker::PackFile(serial, dir.path / "data"), PackError);
    auto broken = dir.Write("PackTextData.json", "[{\"key\": ");
    // Malformed JSON must also arrive as a PackError, and no asset may be left behind for it.
    EXPECT_THROW(TablePacker::PackFile(broken, dir.path / "data"), PackError);
    EXPECT_FALSE(std::filesystem::exists(dir.path / "data" / "PackTextData"));
}

TEST(TablePack, CommandLinePacksAndDumpsAndFailsOnBadStreams) {
    TempDir dir;
    auto src = dir.Write("PackTextData.json", R"([{"key": "k", "value": "v"}])");
    EXPECT_EQ(RunMain({"--out", (dir.path / "data").string(), src.string()}), 0);
    EXPECT_EQ(RunMain({"--dump", (dir.path / "data" / "PackTextData").string()}), 0);

    // The trailing newline imitates a saved text file, so decoding has to tolerate it.
    auto saved = dir.Write("saved.txt", host::Base64::Encode(host::nrbf::Serialize(host::nrbf::List<int>{1})) + "\n");
    EXPECT_EQ(RunMain({"--dump", saved.string(), "--base64"}), 0);
    EXPECT_EQ(RunMain({"--dump", saved.string()}), 1); // Base64 text is not a stream
    auto garbled = dir.Write("garbled.b64", "not*base64");
    EXPECT_EQ(RunMain({"--dump", garbled.string(), "--base64"}), 1);
    std::string truncated = ReadFile(dir.path / "data" / "PackTextData");
    // Half of a valid stream starts correctly and then breaks off, so the reader must notice the
    // missing end.
    truncated.resize(truncated.size() / 2);
    auto half = dir.Write("half", truncated);
    EXPECT_EQ(RunMain({"--dump", half.string()}), 1);
    EXPECT_EQ(RunMain({"--dump", (dir.path / "missing").string()}), 1);
    auto bad = dir.Write("PackDropData.json", R"([{"dropGroupID": 1, "Nope": 1}])");
    EXPECT_EQ(RunMain({"--out", (dir.path / "data").string(), bad.string()}), 1);
    // Exit code 2 is for a call without arguments, kept apart from the 1 that failed packs and
    // dumps return.
    EXPECT_EQ(RunMain({}), 2);
}
