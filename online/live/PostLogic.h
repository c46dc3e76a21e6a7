#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "core/items/ItemObj.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace host {
class Button;
class Object;
class Text;
} // namespace host

namespace NuroGame {

struct MailStruct;
class Itemicon;

// One mailbox row: title and text, a red dot and the unread look while the mail is not read; a tap opens it.
class PostItem : public host::Component {
public:
    host::Ref<host::Text> title;
    host::Ref<host::Text> desc;
    host::Ref<host::Object> reddot;
    host::Ref<host::Object> unreadlook;
    host::Ref<host::Object> readlook;
    host::Ref<host::Button> button;

    void Set(bool isPublic, int index, const MailStruct &mail, int state);
    void Load(const nlohmann::json &props) override;
};

// The mailbox (FRAME_ID_POST_FRAME, [id]): the shared mail above the player's own, collect-all and
// remove-read, redrawn while shown whenever the mail changes.
class PostLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Object> content;
    host::Ref<PostItem> itemtemp;
    host::Ref<host::Button> getall;
    host::Ref<host::Button> removeread;
    host::Ref<host::Button> close;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMailUpdate(NoticeID id, Args *args);
    void Draw();
    int RowCount() const { return static_cast<int>(rows_.size()); }

private:
    std::vector<host::Ref<host::Object>> rows_;
};

// The mail detail (FRAME_ID_POST_DETAIL_FRAME, [id, public, index]): the mail of the kept list, its reward
// rolled once at opening; the rewards shown are the ones granted from here.
class PostDetailFrame : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Text> title;
    host::Ref<host::Text> desc;
    host::Ref<host::Object> rewardarea;
    host::Ref<Itemicon> icontemp;
    host::Ref<host::Object> gotmark;
    host::Ref<host::Button> okbtn;
    host::Ref<host::Text> okbtntext;
    host::Ref<host::Button> close;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;
    const ItemObjList &Rewards() const { return rewards_; }

private:
    void OnOk();
    int frameID_ = 0;
    bool isPublic_ = false;
    int index_ = -1;
    ItemObjList rewards_;
};

} // namespace NuroGame
