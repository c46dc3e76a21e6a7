#pragma once
#include "base/registry/BaseModule.h"
#include "host/loop/Routine.h"
#include "host/scene/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace NuroGame {

// The client event log: short numeric records of how far players get (sampled per device) and error
// texts (always kept), sent in batches to the log server's "user_log" path. Records are gone once sent,
// whether or not the server took them.
class ServerLogModule : public host::Component, public BaseModule {
public:
    static ServerLogModule *Instance();

    void Init() override {}
    void Start() override;
    void OnEnable() override;

    void PushRecord(const std::string &text);
    void PushRecord(const std::vector<int> &record);
    void PushRecord(const std::string &countKey, const std::vector<int> &record);
    // Counts every call, queues only while the count is at most max.
    void PushFirstRecord(int max, const std::string &countKey, const std::vector<int> &record);
    void PushError(const std::string &text);
    // Pause, focus loss and quit: send now, only on a reporting device.
    void UpdateData();
    void UpdateRecord();
    void SetRecord(const std::string &records);

    bool Report() const;
    int64_t DeviceID() const { return deviceID; }
    const std::vector<std::string> &Queue() const { return recordlist; }

    int UpdateRate = 1;

    // What the version record says (VersionModule.Logid and LogURL): until the start-up chain has made its
    // module every device reports and the built-in log server is used. Asking creates no module.
    static int64_t LogId();
    static std::string LogUrl();
    static std::string Join(const std::vector<int> &record);

private:
    void EnsureDeviceId();
    int Count(const std::string &countKey);
    host::Routine UploadLoop();

    int64_t deviceID = 0;
    bool haveDeviceId = false;
    std::vector<std::string> recordlist;
};

} // namespace NuroGame
