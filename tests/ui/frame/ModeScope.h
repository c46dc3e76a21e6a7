#pragma once
// Puts the real mode switch into a mode without loading that mode's scene and rooms: the windows under test
// only read which mode is on, and a scene change would take the test's canvas with it. The controllers the
// game registers come back when the scope ends.
#include "modes/logic/LogicModule.h"
#include "modes/logic/ProcessNormal.h"
#include "modes/logic/ProcessOld.h"
#include "modes/stages/ProcessLevel.h"

#include <memory>

namespace uitest {

// A controller that opens and closes nothing.
class ModeOnly : public NuroGame::ProcessBase {
public:
    void OpenStage(int) override {}
    void CloseStage() override {}
};

class ModeScope {
public:
    using ProcessType = NuroGame::ProcessType;

    ModeScope() = default;
    ModeScope(const ModeScope &) = delete;
    ModeScope &operator=(const ModeScope &) = delete;
    ~ModeScope() {
        using NuroGame::LogicModule;
        for (int t = static_cast<int>(ProcessType::Old); t <= static_cast<int>(ProcessType::Roguelike); ++t)
            LogicModule::RegisterProcess(static_cast<ProcessType>(t), nullptr);
        LogicModule::RegisterProcess(ProcessType::Normal, [] { return std::make_shared<NuroGame::ProcessNormal>(); });
        LogicModule::RegisterProcess(ProcessType::Old, [] { return std::make_shared<NuroGame::ProcessOld>(); });
        LogicModule::RegisterProcess(ProcessType::Level, [] { return std::make_shared<NuroGame::ProcessLevel>(); });
    }

    static void Enter(ProcessType type) {
        NuroGame::LogicModule::RegisterProcess(type, [] { return std::make_shared<ModeOnly>(); });
        NuroGame::LogicModule::Instance()->EnterNext(type, 0);
    }
};

} // namespace uitest
