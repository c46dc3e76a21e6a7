#include "core/storage/StorageModule.h"

#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "host/store/KeyValueStore.h"

namespace NuroGame {

StorageModule *StorageModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<StorageModule>() : nullptr;
}

std::string StorageModule::KeyName(StorageKey key) {
    return std::string(StorageKeyName(key));
}

std::string StorageModule::KeyName(StorageKey key, int index) {
    return KeyName(key) + std::to_string(index);
}

void StorageModule::RemoveStorage(StorageKey key) {
    // A number cached from the key must go with it, or the removed value is still read back.
    RootModule *root = RootModule::Instance();
    if (root && root->HasModule<StorageModule>())
        root->GetModule<StorageModule>()->datas.erase(key);
    if (HasStruct(key))
        FrameTools::RemoveStruct(KeyName(key));
}

void StorageModule::RemoveStorage(StorageKey key, int index) {
    if (HasStruct(key, index))
        FrameTools::RemoveStruct(KeyName(key, index));
}

// Without a registry (no world, or during the teardown) there is no cache: read and write the store directly.
int StorageModule::LoadInt(StorageKey key, int fallback) {
    if (StorageModule *storage = Instance())
        return storage->Get(key, fallback);
    return LoadStructDef(key, fallback);
}

void StorageModule::LogDamaged(const StorageError &error) {
    DebugTool::LogError(std::string(error.what()) + "；按没有存档处理");
}

void StorageModule::SaveInt(StorageKey key, int value) {
    if (StorageModule *storage = Instance())
        storage->Set(key, value);
    else
        SaveStruct(key, value);
}

void StorageModule::RemoveInt(StorageKey key) {
    if (StorageModule *storage = Instance())
        storage->Remove(key);
    else
        RemoveStorage(key);
}

int StorageModule::Get(StorageKey key, int fallback) {
    if (auto it = datas.find(key); it != datas.end())
        return it->second;
    if (!HasStruct(key))
        return fallback; // a default is never cached: a later save must still be seen
    try {
        int value = LoadStruct<int>(key);
        datas[key] = value;
        return value;
    } catch (const StorageError &e) {
        LogDamaged(e);
        return fallback;
    }
}

void StorageModule::Set(StorageKey key, int value) {
    datas[key] = value;
    SaveStruct(key, value);
}

void StorageModule::Remove(StorageKey key) {
    datas.erase(key);
    RemoveStorage(key);
}

void StorageModule::StorePublish() {
    FrameTools::SaveStruct("Publish", true);
}

// A wipe writes behind the cache's back; a cached number from before it must not outlive it.
void StorageModule::ForgetCache() {
    RootModule *root = RootModule::Instance();
    if (root && root->HasModule<StorageModule>())
        root->GetModule<StorageModule>()->datas.clear();
}

void StorageModule::DeleteOldVersionData() {
    if (FrameTools::HasStruct("Publish"))
        return;
    host::KeyValueStore::Default().DeleteAll();
    ForgetCache();
    StorePublish();
}

void StorageModule::ClearOldUserData() {
    host::KeyValueStore::Default().DeleteAll();
    ForgetCache();
    StorePublish();
}

} // namespace NuroGame
