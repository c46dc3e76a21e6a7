#pragma once
#include "base/bus/Args.h"
#include "host/loop/Routine.h"
#include "host/scene/Component.h"
#include "host/scene/Math.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <functional>
#include <vector>

namespace host {
class Armature;
class Button;
class Text;
} // namespace host

namespace NuroGame {

class LevelUI;
class WorldMapItem;

// The world map of a roguelike task (FRAME_ID_WORLDMAP) [id, task, floor about to be played, isstart]: the
// floor points as a chain, and the hero's figure walking from the previous floor's point to the next one,
// after which the roguelike controller takes the hero into the floor. At a run's start it opens behind a cloud and a
// transition, zooms onto the hero, shows the difficulty panel and waits for "go", which costs 5 PP; between
// floors and on a resume the walk starts by itself and costs nothing. The map lies in the window's plane, so
// its points move in x and y.
class WorldMapFrame : public host::Component, public iFrameLogic {
public:
    static constexpr int GoCost = 5;
    static constexpr float Scale = 1.5f;
    static constexpr float WalkSeconds = 1.0f;
    static constexpr float Pause = 0.5f;
    static constexpr float ZoomSeconds = 2.0f;
    static constexpr float CloudHide = 6.0f;
    static constexpr int WarnStar = 8;
    static constexpr const char *CloudData = "Armatures/ui_cloud_Data";
    static constexpr const char *CloudName = "ui_cloud";

    host::Ref<host::Button> go;
    host::Ref<host::Text> gocosttext;
    host::Ref<host::Button> close;
    host::Ref<host::Object> frameObj;
    host::Ref<host::Object> scaleRoot;
    host::Ref<host::Object> locateRoot;
    host::Ref<host::Object> heroRoot;
    // By floor point id.
    std::vector<host::Ref<WorldMapItem>> items;
    host::Ref<host::Armature> heroicon;
    host::Ref<host::Armature> cloud;
    bool isstart = false;
    int taskID = 0;
    host::Vec3 dpos{};
    host::Ref<LevelUI> ui;
    bool isgoing = false;
    int frameID = 0;
    // The theme of the floor the hero walks to: its pictures are read while the walk plays.
    int floorTheme = 0;

    void Load(const nlohmann::json &props) override;
    void InitWithObjects(int frameID, Args *args) override;
    void OnGo();
    void goFunc();
    void GoDirction();
    void OnClose();

    WorldMapItem *ItemOf(int pointID) const;

private:
    void Open(Args *args);
    void MapZoom();
    host::Routine AfterReal(float seconds, std::function<void()> action);
    host::Routine AfterScaled(float seconds, std::function<void()> action);
};

} // namespace NuroGame
