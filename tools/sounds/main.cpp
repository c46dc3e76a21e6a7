// soundgen --assets <checkout>/assets --out <build>/resources: writes Sounds/<name>.wav for every clip the
// content names and for the few the game's code asks for by name.
#include "ContentRefs.h"
#include "Synth.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>

int main(int argc, char **argv) {
    std::filesystem::path assets, out;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--assets"))
            assets = argv[i + 1];
        else if (!std::strcmp(argv[i], "--out"))
            out = argv[i + 1];
    }
    if (assets.empty() || out.empty()) {
        std::fprintf(stderr, "usage: soundgen --assets DIR --out DIR\n");
        return 2;
    }
    auto started = std::chrono::steady_clock::now();
    art::Content content = art::ScanContent(assets);
    std::set<std::string> clips;
    for (const art::ContentRef *ref : content.Of(art::ContentRef::Kind::Clip))
        clips.insert(ref->path);
    // Clips ready for rows to come (the sound table names the rest).
    for (const char *extra :
         {"Sounds/click", "Sounds/hit_crit", "Sounds/hurt", "Sounds/shot_arrow", "Sounds/shot_magic",
          "Sounds/shot_slash", "Sounds/explosion", "Sounds/chest_open", "Sounds/door_open", "Sounds/portal"})
        clips.insert(extra);
    std::ofstream manifest(out / "sound_manifest.txt");
    double seconds = 0;
    for (const std::string &clip : clips) {
        std::filesystem::path file = out / (clip + ".wav");
        // A clip the checkout carries as a file is authored and stays.
        std::error_code ec;
        bool authored = false;
        for (const char *ext : {".ogg", ".wav", ".mp3"})
            authored = authored || std::filesystem::is_regular_file(assets / "resources" / (clip + ext), ec);
        if (authored)
            continue;
        sounds::Buffer b = sounds::ForClip(clip);
        seconds += double(b.size()) / sounds::Rate;
        std::filesystem::create_directories(file.parent_path(), ec);
        std::ofstream(file, std::ios::binary) << sounds::Wav(b);
        manifest << clip << "\n";
    }
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("soundgen: %zu clips, %.0f s of sound, in %.1f s\n", clips.size(), seconds, took);
    return 0;
}
