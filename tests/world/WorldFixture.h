#pragma once
// Shared set-up of the room, map-object and transition tests: fixture tables and art in a temporary root in
// front of the shipped resources, the game's collision layers, and a recorder of notices.
#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "host/armature/ArmatureData.h"
#include "host/scene/Resources.h"
#include "host/scene/Templates.h"
#include "host/tmx/TmxImporter.h"
#include "modes/rooms/RoomPhysics.h"
#include "support/HostFixture.h"
#include "support/TableAssets.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace nurotest {

// Every notice of the watched ids, in order, with a copy of its arguments.
class NoticeLog {
public:
    struct Entry {
        NuroGame::NoticeID id;
        NuroGame::Args args;
    };
    std::vector<Entry> entries;

    void Watch(NuroGame::NoticeID id) {
        ids_.push_back(id);
        NuroGame::NoticeUI::RegisterNotice(id, Call());
    }
    ~NoticeLog() {
        for (auto id : ids_)
            NuroGame::NoticeUI::UnRegisterNotice(id, Call());
    }
    size_t Count(NuroGame::NoticeID id) const {
        size_t n = 0;
        for (auto &e : entries)
            n += e.id == id;
        return n;
    }
    const Entry *Last(NuroGame::NoticeID id) const {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (it->id == id)
                return &*it;
        return nullptr;
    }
    // The int arguments of each notice of that id.
    std::vector<std::vector<int>> Ints(NuroGame::NoticeID id) const {
        std::vector<std::vector<int>> out;
        for (auto &e : entries) {
            if (e.id != id)
                continue;
            std::vector<int> v;
            for (size_t i = 0; i < e.args.size(); ++i)
                v.push_back(NuroGame::ArgsTool::Get<int>(&e.args, i, -999));
            out.push_back(v);
        }
        return out;
    }

private:
    NuroGame::NoticeCall Call() {
        static const char key = 0;
        return NuroGame::NoticeCall::Bind(this, &key, [this](NuroGame::NoticeID id, NuroGame::Args *args) {
            entries.push_back({id, args ? *args : NuroGame::Args{}});
        });
    }
    std::vector<NuroGame::NoticeID> ids_;
};

inline void WriteText(const std::filesystem::path &file, const std::string &text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A test program's tables load once per process, so each program writes one root in SetUpTestSuite.
class WorldTest : public HostTest {
protected:
    static inline TempDir *root = nullptr;

    static void MakeRoot() { root = new TempDir(); }
    static void DropRoot() {
        host::Resources::ResetRoots();
        delete root;
        root = nullptr;
    }
    WorldTest() {
        host::Resources::SetRoots({root->Path(), std::filesystem::path(NURO_SOURCE_DIR) / "assets/resources"});
        host::Templates::ClearCache();
        host::TmxImporter::ClearCache();
        NuroGame::RoomPhysics::EnsureDeclared();
    }
    ~WorldTest() override { NuroGame::RootModule::DestroyInstance(); }
};

} // namespace nurotest
