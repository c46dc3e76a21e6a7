/*
 * Shared helpers for random picks, angles, time text, object templates, text styles and file
 * writes. The seeded random helpers build a fresh generator for each call, and the RandPick
 * overloads all end in WeightedPick. Text styling goes through a style component when one exists
 * or can be created, and otherwise straight to ApplyTextStyle, which turns the row's colour texts
 * into colours with ToColor. Exceptions from the colour and style tables are caught and logged
 * here, so a bad row gives a fallback look instead of stopping the caller.
 */
#include "core/tools/FrameTools.h"

#include "base/registry/DebugTool.h"
#include "core/resources/CacheModule.h"
#include "core/tools/ITextStyle.h"
#include "host/codec/DateTime.h"
#include "host/codec/Random.h"
#include "host/codec/SeededRandom.h"
#include "host/render/Screen.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/scene/Templates.h"
#include "host/widgets/Image.h"
#include "host/widgets/Shadow.h"
#include "host/widgets/Text.h"
#include "tables/rows/windows/ColorData.h"
#include "tables/rows/windows/StyleData.h"

#include "host/log/Log.h"
#include "host/scene/Resources.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace NuroGame {

int32_t FrameTools::randomindex = 0;

// 32-bit wrap-around sums, as the seeds were computed in 32-bit arithmetic.
static int32_t Add32(int32_t a, int32_t b) {
    // Signed overflow is undefined in C++, so the sum is made unsigned and cast back: 2147483647 +
    // 1 gives -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// The result also depends on NextIndex, so the same seed argument alone does not fix it. The
// fraction is scaled linearly: min 2, max 6 and a fraction of 0.25 give 3.
float FrameTools::GetRandom(float min, float max, int seed) {
    host::SeededRandom rng(Add32(seed, NextIndex()));
    return min + (max - min) * static_cast<float>(rng.NextDouble());
}

// Chosen by argument type: two int bounds land here and draw a whole number, two float bounds use
// the overload above.
int FrameTools::GetRandom(int min, int max, int seed) {
    host::SeededRandom rng(Add32(seed, NextIndex()));
    return rng.Next(min, max);
}

float FrameTools::GetRandomFloat(float min, float max) {
    return host::Random::Range(min, max);
}

// Folds the 64-bit clock value into 32 bits by or-ing its upper and lower halves.
int32_t FrameTools::ClockSeed() {
    int64_t t = host::Random::ClockTicks();
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(t) >> 32)) |
           static_cast<int32_t>(static_cast<uint32_t>(t));
}

int FrameTools::GetRandomInt(int min, int max) {
    int64_t t = host::Random::ClockTicks();
    int32_t high = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(t) >> 32));
    // The order matters for the seed: with counter, high and low all 1, this method gets (1 + 1) |
    // 1 = 3, while WeightedPick gets 1 + (1 | 1) = 2.
    int32_t low = static_cast<int32_t>(static_cast<uint32_t>(t));
    // The counter goes inside the or here and outside it in RandPick; both kept as they were.
    host::SeededRandom rng(Add32(NextIndex(), high) | low);
    return rng.Next(min, max);
}

// Returns an index with a chance proportional to its weight. A point r is drawn on the summed
// length and each weight is taken off until r falls within one. With weights 1 and 3 and a
// fraction of 0.5, r starts at 2, passes the first and becomes 1, which is within 3, so the answer
// is 1. If all weights are zero, r is 0 and the first index wins. An empty list also gives 0, so
// callers that index with the answer need at least one weight.
int FrameTools::WeightedPick(const float *weights, size_t count, bool logFallThrough) {
    float sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum += weights[i];
    host::SeededRandom rng(Add32(NextIndex(), ClockSeed()));
    float r = sum * static_cast<float>(rng.NextDouble());
    for (size_t i = 0; i < count; ++i) {
        if (r > weights[i])
            r -= weights[i];
        else
            return static_cast<int>(i);
    }
    if (logFallThrough)
        DebugTool::LogError("RandomERROR");
    // Only rounding gets here; callers index with the answer, so it must stay inside the array.
    return count == 0 ? 0 : static_cast<int>(count - 1);
}

int FrameTools::RandPick(const std::vector<float> &weights) {
    return WeightedPick(weights.data(), weights.size(), false);
}

int FrameTools::RandPick(std::span<const float> weights) {
    return WeightedPick(weights.data(), weights.size(), true);
}

// Unwraps the values once into plain floats, since WeightedPick reads a contiguous float array.
int FrameTools::RandPick(const std::vector<Xfloat> &weights) {
    std::vector<float> values;
    values.reserve(weights.size());
    for (auto &w : weights)
        values.push_back(w.Value());
    return WeightedPick(values.data(), values.size(), true);
}

// Degrees counter-clockwise from the positive x axis, with y pointing up. Acos covers only 0 to
// 180, so a negative y mirrors the angle: (0, -1) gives 90 from acos and 270 as the result. A zero
// vector gives 0.
float FrameTools::GetAngle(float x, float y) {
    float len = std::sqrt(x * x + y * y);
    float angle = 0;
    if (len > 1e-15f) {
        // Rounding can push the quotient just past 1, where acos would return NaN.
        float c = std::clamp(x / len, -1.0f, 1.0f);
        angle = std::acos(c) * 180.0f / PI;
    }
    return y < 0 ? 360.0f - angle : angle;
}

// Turns current toward target by at most step degrees, the short way round, without overshooting.
// From 350 to 10 with step 15, the target becomes 370, the sum 365 and the result 5. The single
// 360 shift assumes both angles lie within one turn, 0 to 360.
float FrameTools::CalculateNewAngle(float current, float target, float step) {
    float a = current, t = target;
    if (t - a > 180)
        a += 360;
    else if (t - a < -180)
        t += 360;
    float result;
    if (t < a)
        result = std::max(a - step, t);
    else if (t > a)
        result = std::min(a + step, t);
    else
        result = t;
    return std::fmod(result, 360.0f);
}

// Leading units that are zero are dropped and the first one shown is not padded, except that hours
// after a day count are. So 90 seconds give "1:30", 3605 seconds "1:00:05", and one day, two
// hours, three minutes and four seconds "1 02:03:04".
std::string FrameTools::ShortTime(host::TimeSpan span) {
    auto two = [](int v) {
        std::string s = std::to_string(v);
        return s.size() < 2 ? "0" + s : s;
    };
    std::string out;
    if (span.Days() > 0)
        out += std::to_string(span.Days()) + " ";
    if (!out.empty())
        out += two(span.Hours()) + ":";
    else if (span.Hours() > 0)
        out += std::to_string(span.Hours()) + ":";
    out += (out.empty() ? std::to_string(span.Minutes()) : two(span.Minutes())) + ":";
    out += two(span.Seconds());
    return out;
}

// Both parameters are taken by value so that they live in the coroutine frame; a reference could
// dangle once the caller has returned.
host::Routine FrameTools::DelayCallback(float seconds, std::function<void()> action) {
    co_await host::WaitRealSeconds{seconds};
    if (action)
        action();
}

host::Object *FrameTools::CreateTemplate(host::Object *parent, const std::string &path) {
    std::any loaded = CacheModule::Instance()->Load(path);
    // The pointer form of any_cast gives null on an empty or differently typed value instead of
    // throwing, so both cases end in the error below.
    auto *found = std::any_cast<std::shared_ptr<const nlohmann::json>>(&loaded);
    std::shared_ptr<const nlohmann::json> node = found ? *found : nullptr;
    if (!node) {
        DebugTool::LogError("没有找到模板: " + path);
        return nullptr;
    }
    host::Object *o = host::Templates::InstantiateJson(node, nullptr);
    if (!o) {
        DebugTool::LogError("没有找到模板: " + path);
        return nullptr;
    }
    if (parent)
        o->SetParent(parent, true); // keeps its world rotation and scale
    // Set after parenting, so that the zero position is relative to the new parent.
    o->GetTransform().SetLocalPosition({0, 0, 0});
    return o;
}

host::Object *FrameTools::CreateTemplate(host::Transform *parent, const std::string &path) {
    return CreateTemplate(parent ? parent->GetObject() : nullptr, path);
}

host::Object *FrameTools::CopyObject(host::Object *parent, host::Object *templateObject) {
    host::Object *copy = host::Templates::Clone(templateObject, parent);
    if (copy)
        copy->SetLayer(templateObject->Layer()); // the template's layer now, not the one its file gave
    return copy;
}

void FrameTools::SetGray(host::Object *object, bool gray) {
    if (!object)
        return;
    // Images disabled at this moment keep the flag they had, even if they are enabled later.
    for (host::Image *image : object->GetComponentsInChildren<host::Image>())
        if (image->Enabled())
            SetImageGray(image, gray);
}

void FrameTools::SetImageGray(host::Image *image, bool gray) {
    // The host's grey flag stands for the "GrayMaterial" / "Default UI Material" swap.
    if (image)
        image->grey = gray;
}

// Reads up to eight hex digits as alpha, red, green, blue, without a leading #. "80FF0000" gives
// red 1, green and blue 0, and alpha 128/255, about 0.5. Digits fill from the low end, so a
// six-digit text has alpha 0.
host::Color FrameTools::ToColor(const std::string &text) {
    uint32_t value = 0;
    bool ok = !text.empty() && text.size() <= 8;
    for (char c : text) {
        if (!ok)
            break;
        int digit = (c >= '0' && c <= '9')   ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                             : -1;
        if (digit < 0)
            ok = false;
        else
            value = value << 4 | static_cast<uint32_t>(digit);
    }
    if (!ok) {
        DebugTool::LogError("颜色格式错误: \"" + text + "\"");
        return host::Color::Clear();
    }
    auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xFFu) / 255.0f; };
    return host::Color{channel(16), channel(8), channel(0), channel(24)};
}

std::string FrameTools::TextColorCode(int colorId) {
    try {
        if (auto row = ColorData::GetData(colorId))
            return row->ColorTextCode;
    } catch (const std::exception &e) {
        DebugTool::LogError(std::string("颜色表读取失败: ") + e.what());
    }
    // A missing row and a failed read both give the bare placeholder, which adds no colour code.
    return "{0}";
}

void FrameTools::SetTextStyle(host::Text *text, int styleId) {
    if (!text || !text->GetObject())
        return;
    host::Object *o = text->GetObject();
    ITextStyle *style = nullptr;
    for (auto &c : o->Components())
        if ((style = dynamic_cast<ITextStyle *>(c.get())))
            break;
    // A component is created only if its factory is registered; if the cast fails, style stays
    // null and the row is applied directly.
    if (!style && host::ComponentFactory::Has("NuroTextStyle"))
        style = dynamic_cast<ITextStyle *>(o->AddComponent(host::ComponentFactory::Create("NuroTextStyle")));
    if (style)
        style->Active(styleId);
    else
        ApplyTextStyle(text, styleId);
}

bool FrameTools::ApplyTextStyle(host::Text *text, int styleId) {
    if (!text)
        return false;
    std::shared_ptr<const StyleData> row;
    try {
        row = StyleData::GetData(styleId);
    } catch (const std::exception &e) {
        DebugTool::LogError(std::string("样式表读取失败: ") + e.what());
    }
    if (!row)
        return false;
    text->font = row->FontName;
    // A size of zero or less keeps the size the text already has.
    if (row->FontSize.Value() > 0)
        text->fontSize = row->FontSize.Value();
    int fontStyle = row->FontStyle.Value();
    // Checked before the cast, so an out-of-range table value becomes Normal rather than an
    // invalid enum value.
    text->fontStyle =
        fontStyle >= 0 && fontStyle <= 3 ? static_cast<host::FontStyle>(fontStyle) : host::FontStyle::Normal;
    text->color = ToColor(row->Color);
    host::Object *o = text->GetObject();
    // An Outline is a Shadow too, so each effect is found by its exact class.
    auto find = [o](auto *tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        for (auto &c : o->Components())
            if (typeid(*c) == typeid(T))
                return static_cast<T *>(c.get());
        return static_cast<T *>(nullptr);
    };
    // The null pointer only carries the type to the lambda and is not dereferenced.
    auto *outline = find(static_cast<host::Outline *>(nullptr));
    if (!row->OutlineColor.empty()) {
        if (!outline)
            outline = o->AddComponent<host::Outline>();
        outline->effectColor = ToColor(row->OutlineColor);
        outline->SetEnabled(true);
    } else if (outline) {
        // Disabled rather than removed, so a later style with an outline reuses the same
        // component.
        outline->SetEnabled(false);
    }
    auto *shadow = find(static_cast<host::SoftShadow *>(nullptr));
    // The soft shadow needs both a colour and a positive spread; lacking either, an existing one
    // is switched off.
    if (!row->SoftShadowColor.empty() && row->SoftShadowSpread.Value() > 0) {
        if (!shadow)
            shadow = o->AddComponent<host::SoftShadow>();
        shadow->effectColor = ToColor(row->SoftShadowColor);
        shadow->blurSpread = row->SoftShadowSpread.Value();
        shadow->SetEnabled(true);
    } else if (shadow) {
        shadow->SetEnabled(false);
    }
    return true;
}

float FrameTools::UIScale() {
    return static_cast<float>(host::Screen::Width()) / 750.0f;
}

void FrameTools::LogSaveError(const std::string &name, const char *what) {
    DebugTool::LogError("保存失败 " + name + ": " + what);
}

std::optional<std::string> FrameTools::LoadAsset(const std::string &path) {
    return host::Resources::LoadBytes(path);
}

// Writes the bytes every time but logs the file name only when the file is new or its content
// changed.
bool FrameTools::WriteFileNoting(const std::string &path, const std::string &bytes) {
    std::optional<std::string> before;
    // Read before the output stream opens, because trunc empties the file. If it cannot be opened,
    // before stays unset and the write counts as a change.
    if (std::ifstream in(path, std::ios::binary); in) {
        std::ostringstream s;
        s << in.rdbuf();
        before = s.str();
    }
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
            DebugTool::LogError("保存失败 " + path);
            return false;
        }
    }
    if (!before || *before != bytes)
        host::Log::Info(std::filesystem::path(path).filename().string());
    return true;
}

void FrameTools::LogDataListError(const char *what) {
    DebugTool::LogError(std::string("GetStaticDataList: ") + what);
}

} // namespace NuroGame
