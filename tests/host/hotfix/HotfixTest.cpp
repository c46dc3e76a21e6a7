/*
 * Loads signed Lua patches and calls the methods they replace, checking what gets in and what is
 * kept out. Load verifies the signature against the public key set earlier, runs the script, and
 * the script registers functions through hotfix.replace. CallNumber and CallText then look a
 * method up by name and give an empty optional when there is no answer. The patch state is static,
 * so the fixture resets it around each test.
 */
#include "host/hotfix/Hotfix.h"

#include "host/hotfix/TestPatchKey.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

namespace {

using host::Hotfix;

class HotfixTest : public nurotest::HostTest {
protected:
    // The key member is built before this body runs, so its public half is ready here. Reset comes
    // first so that nothing from an earlier test remains.
    HotfixTest() {
        Hotfix::Reset();
        Hotfix::SetPublicKey(key.PublicPem());
    }
    ~HotfixTest() override { Hotfix::Reset(); }
    // The patch is signed with the accepted key, so a false result comes from the script itself
    // and not from its signature.
    bool Run(const std::string &patch, const std::string &name = "test.patch.bytes") {
        return Hotfix::Load(patch, key.Sign(patch), name);
    }
    hotfixtest::TestPatchKey key;
};

TEST_F(HotfixTest, SignedPatchReplacesMethods) {
    ASSERT_TRUE(Run(R"(
        hotfix.replace("Weapon.Damage", function(base, level) return base * 2 + level end)
        hotfix.replace("Local.Text", function(key) return "patched:" .. key end)
    )"));
    EXPECT_TRUE(Hotfix::Has("Weapon.Damage"));
    EXPECT_FALSE(Hotfix::Has("Weapon.Range"));
    // The patched function computes 10 * 2 + 3 = 23.
    EXPECT_EQ(Hotfix::CallNumber("Weapon.Damage", {10, 3}), 23.0);
    EXPECT_EQ(Hotfix::CallText("Local.Text", {"retry"}), "patched:retry");
    EXPECT_EQ(Hotfix::CallNumber("Weapon.Range"), std::nullopt);
    // A later patch replaces an earlier one's method.
    ASSERT_TRUE(Run(R"(hotfix.replace("Weapon.Damage", function() return 1 end))", "second"));
    EXPECT_EQ(Hotfix::CallNumber("Weapon.Damage"), 1.0);
    // Names are listed in load order, and the first patch stays listed even though one of its
    // methods has been replaced.
    EXPECT_EQ(Hotfix::Applied(), (std::vector<std::string>{"test.patch.bytes", "second"}));
    EXPECT_FALSE(log.HasError("hotfix"));
}

TEST_F(HotfixTest, TamperedOrForeignPatchIsRefusedAndNeverRuns) {
    const std::string patch = R"(hotfix.replace("Shop.Price", function() return 0 end))";
    const std::string signature = key.Sign(patch);
    std::string tampered = patch;
    // One changed byte is enough, since the signature was made over the original text.
    tampered[tampered.size() - 5] = '1';
    EXPECT_FALSE(Hotfix::Load(tampered, signature, "tampered"));
    EXPECT_TRUE(log.HasError("signature does not verify"));

    std::string badSignature = signature;
    // Flipping a single bit of the signature must fail in the same way as changing the patch.
    badSignature[0] ^= 1;
    EXPECT_FALSE(Hotfix::Load(patch, badSignature, "bad signature"));
    EXPECT_FALSE(Hotfix::Load(patch, "", "no signature"));

    // This signature is well formed and fits the patch, but it belongs to another key pair.
    hotfixtest::TestPatchKey other;
    EXPECT_FALSE(Hotfix::Load(patch, other.Sign(patch), "other key"));

    // From here the key itself is the fault: first none at all, then PEM armour around text that
    // is no key. Both must refuse a signature that was good under the real key.
    Hotfix::SetPublicKey("");
    EXPECT_FALSE(Hotfix::Load(patch, signature, "no key"));
    EXPECT_TRUE(log.HasError("no patch key"));
    Hotfix::SetPublicKey("-----BEGIN PUBLIC KEY-----\ngarbage\n-----END PUBLIC KEY-----\n");
    EXPECT_FALSE(Hotfix::Load(patch, signature, "garbled key"));

    // No refused load may leave a trace, neither a method nor a name in the list.
    EXPECT_FALSE(Hotfix::Has("Shop.Price"));
    EXPECT_TRUE(Hotfix::Applied().empty());
}

TEST_F(HotfixTest, PatchStateHasNoWayOut) {
    // Every door to files, processes, modules, the debugger or further code is closed.
    ASSERT_TRUE(Run(R"(
        local closed = io == nil and os == nil and package == nil and debug == nil and require == nil
            and load == nil and loadfile == nil and dofile == nil and string.dump == nil
        hotfix.replace("Probe.Closed", function() return closed and 1 or 0 end)
    )"));
    // The script turns its boolean into 1 or 0 because the result is read as a number.
    EXPECT_EQ(Hotfix::CallNumber("Probe.Closed"), 1.0);

    // A runaway patch is stopped, and so is one that eats memory; the game goes on.
    EXPECT_FALSE(Run("while true do end", "loop"));
    EXPECT_TRUE(log.HasError("ran too long"));
    // The appended index makes every string different, so none can be shared and the table would
    // need about 10^12 bytes to finish.
    EXPECT_FALSE(Run("local t = {} for i = 1, 1e9 do t[i] = string.rep('x', 1000) .. i end", "memory"));
    EXPECT_FALSE(Run("this is not lua", "syntax"));
    // A method that fails while it runs answers nothing.
    ASSERT_TRUE(Run(R"(hotfix.replace("Probe.Fail", function() error("boom") end))", "fails"));
    // A runtime error looks the same to the caller as a missing method; the log tells them apart.
    EXPECT_EQ(Hotfix::CallNumber("Probe.Fail"), std::nullopt);
    EXPECT_TRUE(log.HasError("boom"));
    // Bytecode is not accepted even when signed.
    EXPECT_FALSE(Run(std::string("\x1bLua\x54\x00", 6), "bytecode"));
    // The method from the first patch still answers after all the failed loads above.
    EXPECT_EQ(Hotfix::CallNumber("Probe.Closed"), 1.0);
}

TEST(HotfixPaths, PatchFilesStayInsideTheDataFolder) {
    struct Case {
        const char *name;
        bool ok;
    } cases[] = {{"994-1.9.5.patch.bytes", true},
                 {"000-1.9.5-firstpass.patch.bytes", true},
                 {"../settings.json", false},
                 {"..", false},
                 {"patch/../../x", false},
                 {"/etc/passwd", false},
                 {"a\\b", false},
                 {"", false}};
    for (const auto &c : cases) {
        auto path = Hotfix::DataPathFor("/data", c.name);
        EXPECT_EQ(path.has_value(), c.ok) << c.name;
        if (path) {
            // An accepted name is placed under the patch folder unchanged.
            EXPECT_EQ(*path, std::string("/data/patch/") + c.name);
        }
    }
    // Without a data folder there is no path, even for a good name.
    EXPECT_FALSE(Hotfix::DataPathFor("", "a.bytes"));
}

} // namespace
