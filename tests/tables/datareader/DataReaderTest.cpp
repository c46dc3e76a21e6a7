/*
 * Checks the reader of gzipped record files by building files byte by byte and comparing what
 * comes back. Bytes lays out the records, Gzip packs them, and WriteFile puts them in the folder
 * that the fixture has made the data path. The tests then cover full decoding, the record limit,
 * damaged files and a field type the reader cannot decode.
 */
#include "tables/framework/DataReader.h"
#include "support/HostFixture.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <zlib.h>

namespace datarows {

struct Monster {
    int id = 0;
    std::string name;
    float speed = 0;
    double weight = 0;
    bool boss = false;
    uint8_t tier = 0;
    int16_t shift = 0;
    uint16_t mask = 0;
    uint32_t flags = 0;
    std::vector<int> skills;
    std::vector<std::string> tags;
};
// Bytes::Monster writes the values in this order with nothing to name them, so the two must change
// together.
NURO_REFLECT(Monster, "NuroGame.Monster", "Assembly-CSharp", id, name, speed, weight, boss, tier, shift, mask, flags,
             skills, tags)

struct Named {
    std::string key;
    int64_t big = 0;
};
NURO_REFLECT(Named, "NuroGame.Named", "Assembly-CSharp", key, big)

} // namespace datarows

namespace {

using NuroGame::DataReader;
using NuroGame::DataReadError;

// The record file's own encoding, written the long way round.
class Bytes {
public:
    template <class T> Bytes &Put(T v) {
        char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        data.append(b, sizeof(T));
        return *this;
    }
    // The length prefix counts bytes, not characters: u"bat" is written as 6, then three two-byte
    // units.
    Bytes &Text(const std::u16string &units) {
        Put<uint16_t>(static_cast<uint16_t>(units.size() * 2));
        for (char16_t u : units)
            Put<uint16_t>(u);
        return *this;
    }
    // An odd id makes a boss, so 7 reads back true and 4 false. Both lists start with a one-byte
    // count, and the single tag is the name with a t in front.
    Bytes &Monster(int id, const std::u16string &name, std::vector<int> skills = {}) {
        Put<int32_t>(id).Text(name).Put<float>(1.5f).Put<double>(80.25).Put<uint8_t>(id % 2).Put<uint8_t>(3);
        Put<int16_t>(-2).Put<uint16_t>(0xBEEF).Put<uint32_t>(0x80000001u);
        Put<uint8_t>(static_cast<uint8_t>(skills.size()));
        for (int s : skills)
            Put<int32_t>(s);
        Put<uint8_t>(1).Text(u"t" + name);
        return *this;
    }
    std::string data;
};

std::string Gzip(const std::string &raw) {
    z_stream z{};
    // Adding 16 to the window bits asks zlib for a gzip header and trailer instead of its own.
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&z, raw.size()) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(raw.data()));
    z.avail_in = static_cast<uInt>(raw.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// The fixture points the data path at its temporary folder, where the files go.
class DataReaderTest : public nurotest::HostTest {
protected:
    void WriteFile(const std::string &name, const std::string &bytes) {
        std::ofstream(dataDir.Path() / (name + ".data"), std::ios::binary) << bytes;
    }
};

TEST_F(DataReaderTest, ReadsEveryFieldOfEveryRecordByItsFirstFieldInFileOrder) {
    // Id 7 is written before 4, so finding 7 first shows file order and not key order.
    WriteFile("monsters", Gzip(Bytes().Monster(7, u"史莱姆", {1, 2, 3}).Monster(4, u"bat").data));
    auto monsters = DataReader::ReadFileGetData<int, datarows::Monster>("monsters");
    ASSERT_EQ(monsters.size(), 2u);
    EXPECT_EQ(monsters.begin()->first, 7);
    const datarows::Monster &m = monsters.at(7);
    EXPECT_EQ(m.name, "史莱姆");
    EXPECT_FLOAT_EQ(m.speed, 1.5f);
    EXPECT_DOUBLE_EQ(m.weight, 80.25);
    EXPECT_TRUE(m.boss);
    EXPECT_EQ(m.tier, 3);
    EXPECT_EQ(m.shift, -2);
    EXPECT_EQ(m.mask, 0xBEEF);
    EXPECT_EQ(m.flags, 0x80000001u);
    EXPECT_EQ(m.skills, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(m.tags, (std::vector<std::string>{"t史莱姆"}));
    EXPECT_FALSE(monsters.at(4).boss);
    EXPECT_TRUE(monsters.at(4).skills.empty());
}

TEST_F(DataReaderTest, StopsAfterTenThousandRecords) {
    Bytes b;
    // Five records past the limit: the read must stop there without failing.
    for (int i = 0; i < DataReader::kMaxRecords + 5; ++i)
        b.Monster(i, u"m");
    WriteFile("many", Gzip(b.data));
    EXPECT_EQ((DataReader::ReadFileGetData<int, datarows::Monster>("many").size()), size_t(DataReader::kMaxRecords));
}

TEST_F(DataReaderTest, BadFilesFailWithTheirReason) {
    struct Case {
        std::string file;
        std::string bytes;
        std::string says;
    };
    // In "short", 9 raw bytes hold the id (4), the text length (2), one letter (2) and 1 of the
    // speed's 4 bytes, inside an intact gzip stream. In "cut", the stream itself breaks off, 2
    // bytes after the 10-byte gzip header. A file with no records at all also counts as ending
    // inside one.
    const std::vector<Case> cases = {
        {"twice", Gzip(Bytes().Monster(4, u"a").Monster(4, u"b").data), "the key 4 is met twice"},
        {"short", Gzip(Bytes().Monster(4, u"a").data.substr(0, 9)), "ends inside a record"},
        {"empty", Gzip(""), "ends inside a record"},
        {"plain", Bytes().Monster(4, u"a").data, "not a complete gzip stream"},
        {"cut", Gzip(Bytes().Monster(4, u"a").data).substr(0, 12), "not a complete gzip stream"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        WriteFile(c.file, c.bytes);
        EXPECT_THROW((DataReader::ReadFileGetData<int, datarows::Monster>(c.file)), DataReadError);
        EXPECT_TRUE(log.HasError(c.says));
    }
    EXPECT_THROW((DataReader::ReadFileGetData<int, datarows::Monster>("absent")), DataReadError);
    EXPECT_TRUE(log.HasError("absent.data"));
}

TEST_F(DataReaderTest, AFieldTypeWithoutAnEncodingFailsTheRead) {
    // The text key has an encoding; the read fails at the int64_t field after it.
    WriteFile("named", Gzip(Bytes().Text(u"k").Put<int64_t>(5).data));
    EXPECT_THROW((DataReader::ReadFileGetData<std::string, datarows::Named>("named")), DataReadError);
    EXPECT_TRUE(log.HasError("method null Toint64"));
}

} // namespace
