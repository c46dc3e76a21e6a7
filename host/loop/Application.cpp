/*
 * Keeps the process-wide application settings in one AppState and derives two values from them:
 * the frame period and the system language. Most methods just read or store a field; storing a
 * frame rate, a sleep timeout or a quit request acts on nothing here, so other code has to ask for
 * it. There is no lock.
 */
#include "host/loop/Application.h"

#include <algorithm>
#include <cctype>

namespace host {
namespace {
struct AppState {
    int targetFrameRate = -1;
    int vsync = 1;
    int sleepTimeout = -2;
    std::string language;
    bool headless = false;
    bool quit = false;
    std::string dataPath;
};
AppState &S() {
    static AppState s;
    return s;
}
} // namespace

int Application::TargetFrameRate() {
    return S().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    S().targetFrameRate = fps;
}
int Application::VSyncCount() {
    return S().vsync;
}
void Application::SetVSyncCount(int count) {
    S().vsync = count;
}
// Seconds per frame. A positive vsync count wins over the target rate: a count of 2 at 60 Hz gives
// 1/30. With vsync 0 a target of 30 also gives 1/30, and the default target of -1 falls back to 60
// frames a second.
double Application::FramePeriod(double refreshHz) {
    if (refreshHz <= 0)
        refreshHz = 60;
    if (S().vsync > 0)
        return S().vsync / refreshHz;
    return 1.0 / (S().targetFrameRate > 0 ? S().targetFrameRate : 60);
}
int Application::SleepTimeout() {
    return S().sleepTimeout;
}
void Application::SetSleepTimeout(int seconds) {
    S().sleepTimeout = seconds;
}
bool Application::IsHeadless() {
    return S().headless;
}
void Application::SetHeadless(bool headless) {
    S().headless = headless;
}
const std::string &Application::DataPath() {
    return S().dataPath;
}
void Application::SetDataPath(std::string path) {
    S().dataPath = std::move(path);
}
void Application::Quit() {
    S().quit = true;
}
bool Application::QuitRequested() {
    return S().quit;
}
void Application::ResetQuit() {
    S().quit = false;
}

std::string Application::SystemLanguage() {
    // An empty string means not looked up yet: the result is kept for later calls, and setting an
    // empty language makes the next call look again.
    if (S().language.empty()) {
        const char *vars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
        for (const char *v : vars) {
            const char *value = std::getenv(v);
            // The first variable that is not empty decides, even if its locale maps to "Unknown".
            if (value && *value) {
                S().language = LanguageFromLocale(value);
                break;
            }
        }
        if (S().language.empty())
            S().language = "English";
    }
    return S().language;
}

void Application::SetSystemLanguage(std::string language) {
    S().language = std::move(language);
}

// Drops the encoding, lowers the case and uses '_' throughout, so "zh-Hant-TW" becomes
// "zh_hant_tw" and gives ChineseTraditional, while "zh_CN.UTF-8" becomes "zh_cn" and gives
// ChineseSimplified.
std::string Application::LanguageFromLocale(const std::string &locale) {
    std::string l;
    for (char c : locale) {
        if (c == '.' || c == '@')
            break;
        l.push_back(char(std::tolower(static_cast<unsigned char>(c))));
    }
    std::replace(l.begin(), l.end(), '-', '_');
    if (l.rfind("zh", 0) == 0) {
        if (l.find("tw") != std::string::npos || l.find("hk") != std::string::npos ||
            l.find("mo") != std::string::npos || l.find("hant") != std::string::npos)
            return "ChineseTraditional";
        if (l == "zh")
            return "Chinese";
        return "ChineseSimplified";
    }
    static const std::pair<const char *, const char *> table[] = {
        {"en", "English"}, {"ja", "Japanese"}, {"ko", "Korean"},    {"fr", "French"},
        {"de", "German"},  {"es", "Spanish"},  {"ru", "Russian"},   {"pt", "Portuguese"},
        {"it", "Italian"}, {"c", "English"},   {"posix", "English"}};
    // Only the part before the first '_' is compared, so "pt_BR" matches "pt"; without a '_' the
    // whole string is used.
    std::string prefix = l.substr(0, l.find('_'));
    for (auto &[code, name] : table)
        if (prefix == code)
            return name;
    return "Unknown";
}

} // namespace host
