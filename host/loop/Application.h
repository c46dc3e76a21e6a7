#pragma once
#include <string>

namespace host {

// Process-wide settings a game host exposes: frame pacing, screen sleep, device language, headless mode.
class Application {
public:
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps); // -1: as fast as vsync or the platform allows
    static int VSyncCount();
    static void SetVSyncCount(int count);
    // Seconds one frame should take on a display refreshing refreshHz times a second: a vertical-sync count
    // above 0 waits that many refreshes and overrides the target frame rate; without sync the target frame
    // rate paces the loop, and a rate of 0 or below falls back to the platform's 60.
    static double FramePeriod(double refreshHz);
    // Seconds before the screen may sleep; -1 never sleeps, -2 the system setting.
    static int SleepTimeout();
    static void SetSleepTimeout(int seconds);
    // The device language as a name ("Chinese", "ChineseSimplified", "ChineseTraditional", "English", ...).
    static std::string SystemLanguage();
    static void SetSystemLanguage(std::string language);
    // Derives the language name from a POSIX locale text ("zh_CN.UTF-8" gives "ChineseSimplified").
    static std::string LanguageFromLocale(const std::string &locale);
    static bool IsHeadless();
    static void SetHeadless(bool headless);
    static const std::string &DataPath();
    static void SetDataPath(std::string path);
    // Asks the frame loop to stop after the current frame.
    static void Quit();
    static bool QuitRequested();
    static void ResetQuit();
};

} // namespace host
