// The shipped colour, style and sound rows, read through the packed tables of the build.
#include "base/registry/RootModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "host/audio/AudioClip.h"
#include "host/scene/Object.h"
#include "host/widgets/Shadow.h"
#include "host/widgets/Text.h"
#include "support/HostFixture.h"
#include "tables/rows/texts/SoundData.h"
#include "tables/rows/windows/ColorData.h"
#include "tables/rows/windows/StyleData.h"

using namespace NuroGame;

namespace {

class ShippedLooksTest : public nurotest::HostTest {
protected:
    ~ShippedLooksTest() override { RootModule::DestroyInstance(); }
};

TEST_F(ShippedLooksTest, EveryNamedColourHasAnOpaqueRowAndAFormat) {
    const int ids[] = {Tools::CAN_COMBINE_COLOR,
                       Tools::YES_COLOR,
                       Tools::NOT_COLOR,
                       Tools::GOLD_COLOR,
                       Tools::DIAMOND_COLOR,
                       Tools::NORMAL_NAME_OUTLINE_COLOR,
                       Tools::ELITE_NAME_OUTLINE_COLOR,
                       Tools::BOSS_NAME_OUTLINE_COLOR,
                       Tools::HERO_NAME_OUTLINE_COLOR,
                       Tools::NORMAL_NAME_COLOR,
                       Tools::ELITE_NAME_COLOR,
                       Tools::BOSS_NAME_COLOR,
                       Tools::HERO_NAME_COLOR,
                       Tools::WEAPONEXP_COLOR,
                       Tools::SUIT_NOTACTIVE_COLOR,
                       Tools::SUIT_ACTIVE_COLOR,
                       Tools::ATTR_POSITIVE_COLOR,
                       Tools::ATTR_NAGATIVE_COLOR,
                       0,
                       1,
                       2,
                       3};
    for (int id : ids) {
        SCOPED_TRACE(id);
        auto row = ColorData::GetData(id);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->ColorSerialNumber.size(), 8u); // six digits would be transparent
        EXPECT_FLOAT_EQ(Tools::GetColor(id).a, 1.0f);
        EXPECT_NE(FrameTools::TextColorCode(id).find("{0}"), std::string::npos);
    }
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    // A missing row: the table's miss, a transparent colour and an uncoloured format.
    EXPECT_EQ(Tools::GetColor(999), host::Color::Clear());
    EXPECT_EQ(FrameTools::TextColorCode(999), "{0}");
    EXPECT_TRUE(log.HasError("ColorData"));
}

// The icon widgets style an item's name by its quality: the template keeps its size, the colour follows the
// quality's colour, the top qualities are bold and outlined.
TEST_F(ShippedLooksTest, QualityStylesKeepTheTemplatesSizeAndColourByQuality) {
    host::Object *o = host::Object::Create("Label");
    auto *text = o->AddComponent<host::Text>();
    text->fontSize = 26;
    for (int quality = 0; quality <= 5; ++quality) {
        SCOPED_TRACE(quality);
        ASSERT_TRUE(FrameTools::ApplyTextStyle(text, quality));
        EXPECT_EQ(text->fontSize, 26);
        if (quality <= 3) {
            EXPECT_EQ(text->color, Tools::GetColor(quality)) << "the name matches the quality's frame";
        }
        EXPECT_EQ(text->fontStyle, quality >= 3 ? host::FontStyle::Bold : host::FontStyle::Normal);
    }
    FrameTools::SetTextStyle(text, 4);
    auto *outline = o->GetComponent<host::Outline>();
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->Enabled());
    FrameTools::SetTextStyle(text, 1); // an empty outline colour switches it off
    EXPECT_FALSE(outline->Enabled());
    auto *shadow = o->GetComponent<host::SoftShadow>();
    ASSERT_NE(shadow, nullptr);
    EXPECT_TRUE(shadow->Enabled());

    // A missing style changes nothing.
    EXPECT_FALSE(FrameTools::ApplyTextStyle(text, 999));
    EXPECT_EQ(text->fontSize, 26);
}

TEST_F(ShippedLooksTest, EverySoundRowPointsAtAClipWeShip) {
    auto keys = SoundData::GetKeys();
    EXPECT_GE(keys.size(), 40u);
    for (const std::string key : {"TipsFrame/in", "TipsFrame/out", "button_down", "showstar", "11", "Boss/1", "hit"}) {
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
    }
    for (const std::string &key : keys) {
        SCOPED_TRACE(key);
        auto row = SoundData::GetData(key);
        ASSERT_TRUE(row);
        auto clip = host::AudioClip::Load(row->sound);
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->Length(), 0.0f);
        // Music loops on channel 1; everything else is a one-shot effect on channel 0.
        EXPECT_EQ(row->loop.Value(), row->channel.Value() == 1);
        EXPECT_GT(row->volume.Value(), 0.0f);
        EXPECT_LE(row->volume.Value(), 1.0f);
    }
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

} // namespace
