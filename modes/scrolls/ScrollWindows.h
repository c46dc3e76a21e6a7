#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "gear/items/ScrollIcon.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <vector>

namespace host {
class Armature;
class Button;
class Image;
class Text;
} // namespace host

namespace NuroGame {

struct ItemObj;
class MaterialIcon;

// One scroll of the scroll window: its picture, its charge and the pushed mark; a tap selects it.
class ScrollItem : public host::Component {
public:
    host::Ref<host::Button> btn;
    host::Ref<host::Image> bgimage;
    host::Ref<host::Image> icon;
    host::Ref<host::Text> numtext;
    host::Ref<host::Text> title;
    host::Ref<host::Text> info;
    host::Ref<host::Object> finishtag;
    int scrollID = 0;

    void Init(int scrollId);
    void UpdateUI(NoticeID id = NoticeID::UPDATE_SCROLL, Args *args = nullptr);
    void AddGuideTag();

    void Load(const nlohmann::json &props) override;
    void OnEnable() override;
    void OnDisable() override;
};

// The selected scroll's board in the scroll window, with the push button.
class SelectedInfoBoard_Scroll : public host::Component {
public:
    host::Ref<host::Object> root;
    host::Ref<host::Image> scrollicon;
    host::Ref<MaterialIcon> energymaterialicon;
    host::Ref<host::Text> title;
    host::Ref<host::Text> info;
    host::Ref<host::Text> numtext;
    host::Ref<host::Text> btntext;
    host::Ref<host::Button> btn;
    int scrollID = 0;

    void OnHandleSelect(NoticeID id, Args *args);
    void UpdateUI();
    // The push of a full scroll, once the server's clock has answered.
    void Push();

    void Load(const nlohmann::json &props) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

// The scroll window (FRAME_ID_SCROLLFRAME): every scroll, the pushable ones first.
class ScrollLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Object> heronode;
    host::Ref<host::Button> close;
    host::Ref<host::Object> itemroot;
    host::Ref<ScrollItem> itemtemp;
    host::Ref<host::Object> empty;
    int firstGuideID = -1;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;

    // Pushable, charging, pushed, not yet shown; equal states by ascending id.
    static std::vector<int> SortedScrolls();
    const std::vector<host::Ref<ScrollItem>> &Items() const { return items_; }

private:
    std::vector<host::Ref<ScrollItem>> items_;
};

// The push result (FRAME_ID_SCROLL_PUSHFINISH) [id, scroll, success, attempt]: the unlocked material on
// success; after a failure a paid retry with the next attempt's better chance.
class ScrollPushfinishLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Object> successnodes;
    host::Ref<host::Object> failnodes;
    host::Ref<host::Text> title;
    host::Ref<host::Text> infosuccess;
    host::Ref<host::Text> droptips;
    host::Ref<host::Text> costdiamondtext;
    host::Ref<host::Text> tryagaininfo;
    host::Ref<host::Button> repushbtn_ad;
    host::Ref<host::Button> repushbtn_diamond;
    host::Ref<host::Button> okbtn;
    host::Ref<host::Button> closeeffect;
    host::Ref<host::Image> iconimage;
    host::Ref<host::Image> effecticonimage;
    host::Ref<host::Armature> effect;
    bool success = false;
    int scrollID = 0;
    int attempt = 1;
    int frameID = 0;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;

    void StopEffect();
    void OnRepushDiamond();
    void OnRepushAd();

private:
    // True when the press only skipped the effect.
    bool SkipEffect();
    void EffectDone();
    // The refill with a full charge and the next try, after the retry was paid.
    void Repush();
    bool effectDone_ = false;
};

} // namespace NuroGame
