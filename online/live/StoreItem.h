#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

#include <functional>
#include <memory>

namespace host {
class Button;
class Image;
class Text;
class Object;
} // namespace host

namespace NuroGame {

class ButtonFastLock;
struct StoreData;

// One row of the store window: icon, name, price (coins or money), the corner tag, the day's uses left, and
// the buy button behind a double-tap lock. It refreshes itself from the notices that change what it shows.
class StoreItem : public host::Component {
public:
    host::Ref<host::Image> icon;
    host::Ref<host::Text> namelabel;
    host::Ref<host::Button> bgbtn;
    host::Ref<host::Button> buybtn;
    host::Ref<ButtonFastLock> buylock;
    host::Ref<host::Object> admark;
    host::Ref<host::Text> coinprice;
    host::Ref<host::Text> moneyprice;
    host::Ref<host::Image> tag;
    host::Ref<host::Text> tagtext;
    host::Ref<host::Text> dailycount;

    int index = 0;

    void Load(const nlohmann::json &props) override;
    void OnEnable() override;
    void OnDisable() override;

    void Init(int row, std::function<void(int)> select, std::function<void(int)> buy);
    // Everything the row shows, from its data now.
    void Refresh();
    void OnChanged(NoticeID id, Args *args);

    // The row whose offer is shown and sold for this one: the PP cap's first row sells the second row's
    // offer from the second cap level on.
    static std::shared_ptr<const StoreData> OfferOf(int row);
    // The money price as the channel names it once its prices are known, else the table's.
    static std::string MoneyPrice(const StoreData &data);

private:
    void OnBuy();
    std::function<void(int)> select, buy;
};

} // namespace NuroGame
