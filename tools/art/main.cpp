// artgen: draws the game's pictures and writes the creature rigs from the style file, the creatures' look lines and
// the content (tables, templates, armatures, maps) into the build's resources folder.
//     artgen --assets <checkout>/assets --style <checkout>/tools/art --out <build>/resources
#include "Gen.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>

using namespace art;

// artgen sheet OUT.png CELL FILE...: the pictures side by side on a grid, each scaled into a CELL-pixel square
// with its name under it, to look at many at once.
static int Sheet(int argc, char **argv) {
    if (argc < 5)
        return 2;
    int cell = std::atoi(argv[3]);
    int n = argc - 4, cols = std::min(n, std::max(1, 1400 / (cell + 8)));
    int rows = (n + cols - 1) / cols;
    Style style;
    Canvas sheet(cols * (cell + 8), rows * (cell + 22), 1);
    cairo_t *cr = sheet.cr();
    cairo_set_source_rgb(cr, 0.36, 0.38, 0.44);
    cairo_paint(cr);
    for (int i = 0; i < n; ++i) {
        double x = (i % cols) * (cell + 8) + 4, y = (i / cols) * (cell + 22) + 4;
        cairo_set_source_rgb(cr, 0.42, 0.44, 0.5);
        cairo_rectangle(cr, x, y, cell, cell);
        cairo_fill(cr);
        cairo_surface_t *img = cairo_image_surface_create_from_png(argv[4 + i]);
        if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
            double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
            double k = std::min(1.0 * cell / w, 1.0 * cell / h);
            if (k > 1 && k < 2)
                k = 1;
            cairo_save(cr);
            cairo_translate(cr, x + (cell - w * k) / 2, y + (cell - h * k) / 2);
            cairo_scale(cr, k, k);
            cairo_set_source_surface(cr, img, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_surface_destroy(img);
        std::string name = std::filesystem::path(argv[4 + i]).stem().string();
        std::string parent = std::filesystem::path(argv[4 + i]).parent_path().filename().string();
        std::string label = parent + "/" + name;
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 10);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_move_to(cr, x, y + cell + 13);
        cairo_show_text(cr, label.substr(0, size_t(cell / 6)).c_str());
    }
    return sheet.WritePng(argv[2]) ? 0 : 1;
}

int main(int argc, char **argv) {
    if (argc > 1 && !std::strcmp(argv[1], "sheet"))
        return Sheet(argc, argv);
    std::filesystem::path assets, styleDir, out;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--assets"))
            assets = argv[i + 1];
        else if (!std::strcmp(argv[i], "--style"))
            styleDir = argv[i + 1];
        else if (!std::strcmp(argv[i], "--out"))
            out = argv[i + 1];
    }
    if (assets.empty() || styleDir.empty() || out.empty()) {
        std::fprintf(stderr, "usage: artgen --assets DIR --style DIR --out DIR\n");
        return 2;
    }
    auto started = std::chrono::steady_clock::now();
    Style style = Style::Load(styleDir / "style.json");
    Content content = ScanContent(assets);
    Gen gen(style, content, assets, out);
    gen.looksFile = styleDir / "creatures.json";

    DrawCreatures(gen);
    DrawGear(gen);
    DrawWorld(gen);
    DrawInterface(gen);
    DrawEffects(gen);
    int defaults = DrawDefaults(gen);

    // The list of what was made, for people and for the content check's messages.
    std::ofstream manifest(out / "art_manifest.txt");
    for (const std::string &path : gen.Written())
        manifest << path << "\n";

    for (const std::string &e : content.errors)
        std::fprintf(stderr, "artgen: %s\n", e.c_str());
    for (const std::string &e : std::set<std::string>(style.errors.begin(), style.errors.end()))
        std::fprintf(stderr, "artgen: style: %s\n", e.c_str());
    for (const std::string &n : gen.notes)
        std::printf("artgen: %s\n", n.c_str());
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("artgen: %zu files (%d with the default look) in %.1f s\n", gen.Written().size(), defaults, seconds);
    for (const std::string &f : gen.failures)
        std::fprintf(stderr, "artgen: %s\n", f.c_str());
    return gen.failures.empty() && style.errors.empty() ? 0 : 1;
}
