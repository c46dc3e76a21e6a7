#pragma once
#include "base/registry/BaseModule.h"
#include "core/settings/ViewStyle.h"
#include "host/scene/Component.h"

namespace NuroGame {

// The player's display settings, kept on the device: hp bars over creatures, name labels, and the control
// panel's layout. Each setter saves and announces, also when the value does not change, so every reader
// redraws from the module.
class SetModule : public host::Component, public BaseModule {
public:
    static SetModule *Instance();
    // Reads the three values, each with its default when absent (nothing is written).
    void Init() override;

    bool BloodBar() const { return _bloodbar; }
    void SetBloodBar(bool value); // ShowBloodBar, SET_BLOOD_SHOW_HIDE
    bool ShowName() const { return _showname; }
    void SetShowName(bool value); // ShowName, SET_NAME_SHOW_HIDE
    NuroGame::ViewStyle ViewStyle() const { return _viewstyle; }
    void SetViewStyle(NuroGame::ViewStyle value); // UIControlStyle, UPDATE_CONTROL_VIEWSTYLE

private:
    bool _bloodbar = true;
    bool _showname = true;
    NuroGame::ViewStyle _viewstyle = NuroGame::ViewStyle::DynamicRight;
};

} // namespace NuroGame
