#pragma once
#include "base/values/Xfloat.h"
#include "base/values/XvalueTraits.h"
#include "core/storage/StorageError.h"
#include "host/codec/Base64.h"
#include "host/codec/TimeSpan.h"
#include "host/codec/nrbf/Nrbf.h"
#include "host/loop/Routine.h"
#include "host/scene/Math.h"
#include "host/store/KeyValueStore.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace host {
class Image;
class Object;
class Text;
class Transform;
} // namespace host

namespace NuroGame {

// Static helpers for objects, randomness, angles, time texts and the local save's low-level steps.
class FrameTools {
public:
    // ---- random numbers
    // The process-wide call counter every seeded and clock-seeded draw reads into its seed and then raises.
    static int32_t randomindex;

    // min + (max - min) x fraction, in [min, max), from a fresh generator seeded with seed + counter.
    static float GetRandom(float min, float max, int seed);
    // [min, max) from a fresh generator seeded with seed + counter.
    static int GetRandom(int min, int max, int seed);
    // [min, max], both ends possible, from the host's generator.
    static float GetRandomFloat(float min, float max);
    // [min, max) from a fresh generator seeded from the clock and the counter.
    static int GetRandomInt(int min, int max);
    // A weighted index: the boundary belongs to the lower index, a weight of 0 is never picked (bar index 0
    // on a draw of exactly 0). A draw that rounds past the last weight answers the last index, never one past
    // the end. The list form is silent about it; the array forms log "RandomERROR".
    static int RandPick(const std::vector<float> &weights);
    static int RandPick(std::span<const float> weights);
    static int RandPick(const std::vector<Xfloat> &weights);

    // ---- angles, in degrees counter-clockwise from the right unless said otherwise
    static constexpr float PI = 3.1415927f;
    static float AngleToRadian(float angle) { return angle / 180.0f * PI; }
    static float RadianToAngle(float radian) { return radian * 180.0f / PI; }
    // The rotation about the axis out of the screen, as the host's transforms take it (z degrees).
    static float AngleToRotation(float angle) { return angle; }
    // The direction's angle in [0, 360).
    static float GetAngle(float x, float y);
    // Turns current toward target the shorter way by at most step, stopping exactly on target.
    static float CalculateNewAngle(float current, float target, float step);

    // ---- time
    // The countdown text: "0:45", "1:05", "3:05:07", "1 02:00:00".
    static std::string ShortTime(host::TimeSpan span);
    // Waits seconds of real time (running through a pause) and then calls the action once. Start it on a
    // component: stopping its routines or destroying it first cancels the action.
    static host::Routine DelayCallback(float seconds, std::function<void()> action);

    // ---- objects
    // An instance of the template (through the resource cache) under the parent at local position zero; null
    // and a logged error when the template is missing.
    static host::Object *CreateTemplate(host::Transform *parent, const std::string &path);
    static host::Object *CreateTemplate(host::Object *parent, const std::string &path);
    // A copy of the template under the parent with the template's local pose, keeping the template's layer
    // (Tools::AddObject takes the parent's). Without a parent the copy stays at the root.
    static host::Object *CopyObject(host::Object *parent, host::Object *templateObject);

    // ---- looks
    // The grey look on every active image of the object and its descendants.
    static void SetGray(host::Object *object, bool gray);
    static void SetImageGray(host::Image *image, bool gray);
    // An AARRGGBB hexadecimal text (alpha first, no "#" or "0x"); fewer digits leave the top bytes zero, so a
    // six-digit RRGGBB text is fully transparent. Anything else is a data fault: logged, transparent black.
    static host::Color ToColor(const std::string &text);
    // The ColorTextCode of the colour's ColorData row: a rich-text format with one "{0}"; "{0}" (the value
    // uncoloured) when the row is missing.
    static std::string TextColorCode(int colorId);
    // Activates the StyleData row on the text's style component (NuroTextStyle, added when missing). Until
    // the UI's component is registered the row is applied directly.
    static void SetTextStyle(host::Text *text, int styleId);
    // What a text style does to a text: font, size when above 0, font style, colour, outline (off when its
    // colour is empty), soft shadow (on only with a colour and a spread above 0). False when the row is missing.
    static bool ApplyTextStyle(host::Text *text, int styleId);

    // ---- screen
    static host::Vec2 DesignSize() { return {750.0f, 1334.0f}; }
    // Screen pixels per design point, by width.
    static float UIScale();
    static bool HasNotch() { return false; }

    // ---- the local save's low-level steps: any mappable value as Base64 of its MS-NRBF stream
    // False (and a logged error) only when the value could not be written.
    template <class T> static bool SaveStruct(const std::string &name, const T &value) {
        std::string text;
        try {
            text = host::Base64::Encode(host::nrbf::Serialize(value));
        } catch (const std::exception &e) {
            LogSaveError(name, e.what());
            return false;
        }
        return host::KeyValueStore::Default().SetString(name, text);
    }
    // Throws StorageError naming the key when the key is absent, the text is not Base64, the stream is not
    // valid or its root is not a T; the stored text is never touched.
    template <class T> static T LoadStruct(const std::string &name) {
        auto &store = host::KeyValueStore::Default();
        if (!store.HasKey(name))
            throw StorageError(name, "没有这个键");
        std::optional<std::string> bytes = host::Base64::Decode(store.GetString(name));
        if (!bytes)
            throw StorageError(name, "不是Base64");
        try {
            return host::nrbf::Deserialize<T>(*bytes);
        } catch (const std::exception &e) {
            throw StorageError(name, e.what());
        }
    }
    static bool HasStruct(const std::string &name) { return host::KeyValueStore::Default().HasKey(name); }
    static void RemoveStruct(const std::string &name) { host::KeyValueStore::Default().DeleteKey(name); }

    // A packed table asset ("data/" + table name) read as a raw MS-NRBF stream; throws StorageError naming
    // the asset when it is missing or does not read as a T.
    template <class T> static T LoadFromFile(const std::string &tableName) {
        const std::string path = "data/" + tableName;
        std::optional<std::string> bytes = LoadAsset(path);
        if (!bytes)
            throw StorageError(path, "没有找到资源");
        try {
            return host::nrbf::Deserialize<T>(*bytes);
        } catch (const std::exception &e) {
            throw StorageError(path, e.what());
        }
    }
    // Writes the value's stream into the file from its start; names the file in the ordinary log when the
    // file's contents changed. False (and a logged error) when it could not be written.
    template <class T> static bool SaveToFile(const T &value, const std::string &path) {
        std::string bytes;
        try {
            bytes = host::nrbf::Serialize(value);
        } catch (const std::exception &e) {
            LogSaveError(path, e.what());
            return false;
        }
        return WriteFileNoting(path, bytes);
    }

    // ---- data
    // A JSON array text mapped element by element to records (through their JSON mapping); empty and a
    // logged error when the text is no such array.
    template <class T> static std::vector<T> GetStaticDataList(const std::string &json) {
        std::vector<T> out;
        try {
            auto parsed = nlohmann::json::parse(json);
            if (!parsed.is_array())
                throw std::runtime_error("not an array");
            for (auto &e : parsed)
                out.push_back(e.template get<T>());
        } catch (const std::exception &e) {
            LogDataListError(e.what());
            out.clear();
        }
        return out;
    }

private:
    static int32_t NextIndex() { return randomindex++; }
    static int32_t ClockSeed();
    static int WeightedPick(const float *weights, size_t count, bool logFallThrough);
    static void LogDataListError(const char *what);
    static void LogSaveError(const std::string &name, const char *what);
    static std::optional<std::string> LoadAsset(const std::string &path);
    static bool WriteFileNoting(const std::string &path, const std::string &bytes);
};

} // namespace NuroGame
