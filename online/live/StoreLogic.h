#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <map>

namespace host {
class Button;
class Image;
class Object;
class Text;
} // namespace host

namespace NuroGame {

// A page of the store window: the container its rows are placed in.
class StorePage : public host::Component {
public:
    host::Ref<host::Object> content;
    void Load(const nlohmann::json &props) override;
};

// The store window (FRAME_ID_STORE, [id] or [id, page]): one tab and one page per page shown, a row per
// StoreData row of the page (ad rows are not listed), and a board with the selected row's details. The
// buy button asks the server's time first, so a purchase is only started while the server answers.
class StoreLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Button> closebtn;
    host::Ref<host::Object> tabs;
    host::Ref<host::Object> tabtemp;
    host::Ref<host::Object> pageroot;
    host::Ref<host::Object> pagetemp;
    host::Ref<host::Object> itemtemp;
    host::Ref<host::Object> board;
    host::Ref<host::Text> boardtitle;
    host::Ref<host::Text> boarddesc;
    host::Ref<host::Image> boardicon;
    host::Ref<host::Object> selector;

    int frameID = 0;
    // The selected row; 0 for none.
    int index = 0;
    std::map<int, host::Ref<host::Object>> pages;

    void Load(const nlohmann::json &props) override;
    void OnEnable() override;
    void OnDisable() override;
    void InitWithObjects(int frameID, Args *args) override;

    void ShowPage(int page);
    void Select(int row);
    void RefreshBoard();
    void Buy(int row);
    void OnFirstRecharge(NoticeID id, Args *args);
};

} // namespace NuroGame
