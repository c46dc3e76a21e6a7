#pragma once
#include "base/registry/BaseModule.h"
#include "core/storage/StorageError.h"
#include "core/storage/StorageKey.h"
#include "core/tools/FrameTools.h"
#include "host/scene/Component.h"

#include <string>
#include <unordered_map>

namespace NuroGame {

// The local save: typed values under StorageKey names (with an optional decimal index) in the host's
// key-value store, each written at once. A damaged value fails its load with a StorageError naming the key
// and stays stored as it was.
class StorageModule : public host::Component, public BaseModule {
public:
    static StorageModule *Instance();
    void Init() override {}

    // "ExpressNextTime" and, with index 2, "ExpressNextTime2".
    static std::string KeyName(StorageKey key);
    static std::string KeyName(StorageKey key, int index);

    template <class T> static bool SaveStruct(StorageKey key, const T &value) {
        return FrameTools::SaveStruct(KeyName(key), value);
    }
    template <class T> static bool SaveStruct(StorageKey key, int index, const T &value) {
        return FrameTools::SaveStruct(KeyName(key, index), value);
    }
    // The key must exist (test HasStruct first, or use LoadStructDef).
    template <class T> static T LoadStruct(StorageKey key) { return FrameTools::LoadStruct<T>(KeyName(key)); }
    template <class T> static T LoadStruct(StorageKey key, int index) {
        return FrameTools::LoadStruct<T>(KeyName(key, index));
    }
    // The default when the key is absent, and when its value is damaged: that is logged, the stored text
    // stays as it was, and play goes on as if nothing were stored.
    template <class T> static T LoadStructDef(StorageKey key, T fallback) {
        try {
            return HasStruct(key) ? LoadStruct<T>(key) : fallback;
        } catch (const StorageError &e) {
            LogDamaged(e);
            return fallback;
        }
    }
    template <class T> static T LoadStructDef(StorageKey key, int index, T fallback) {
        try {
            return HasStruct(key, index) ? LoadStruct<T>(key, index) : fallback;
        } catch (const StorageError &e) {
            LogDamaged(e);
            return fallback;
        }
    }
    // "read as absent": the error line a damaged value leaves.
    static void LogDamaged(const StorageError &error);
    static bool HasStruct(StorageKey key) { return FrameTools::HasStruct(KeyName(key)); }
    static bool HasStruct(StorageKey key, int index) { return FrameTools::HasStruct(KeyName(key, index)); }
    static void RemoveStorage(StorageKey key);
    static void RemoveStorage(StorageKey key, int index);

    // The cached whole-number helpers, through the module.
    static int LoadInt(StorageKey key, int fallback);
    static void SaveInt(StorageKey key, int value);
    static void RemoveInt(StorageKey key);

    // The first-run wipe: unless "Publish" is stored, delete every key and store it.
    static void DeleteOldVersionData();
    // The account-change wipe: delete every key (plain keys and markers too) and store "Publish".
    static void ClearOldUserData();

    // The cached value; else the stored one (then cached); else the default, not cached. A damaged stored
    // number reads as absent (logged).
    int Get(StorageKey key, int fallback);
    void Set(StorageKey key, int value);
    void Remove(StorageKey key);
    bool IsCached(StorageKey key) const { return datas.count(key) != 0; }

private:
    static void StorePublish();
    static void ForgetCache();
    std::unordered_map<StorageKey, int> datas;
};

} // namespace NuroGame
