#pragma once
#include "ArtStyle.h"

#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace art {

// A picture being drawn: w × h design pixels, stored at scale × that (armature parts are drawn at twice their
// size on screen so they stay sharp on large phones).
class Canvas {
public:
    Canvas(int width, int height, double scale = 1);
    ~Canvas();
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;

    cairo_t *cr() const { return cr_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    double Scale() const { return scale_; }
    cairo_surface_t *Surface() const { return surface_; }
    bool WritePng(const std::filesystem::path &file) const;

private:
    int width_, height_;
    double scale_;
    cairo_surface_t *surface_;
    cairo_t *cr_;
};

struct Pt {
    double x, y;
};
using PathFn = std::function<void(cairo_t *)>;

// Outlines: one weight, ink colour; shading: a darker rim on the side away from the light and a soft highlight
// towards it, the same for every shape, so all pictures read as lit from one place.
struct Look {
    bool outline = true;
    bool shade = true;
    bool highlight = true;
    double outlineScale = 1; // thinner lines for tiny details
};

class Painter {
public:
    Painter(const Style &style, cairo_t *cr) : style_(style), cr_(cr) {}
    const Style &S() const { return style_; }
    cairo_t *cr() const { return cr_; }

    void Shape(const PathFn &path, Rgb fill, Look look = {});
    void Flat(const PathFn &path, Rgb fill);
    void Stroke(const PathFn &path, Rgb color, double width, bool round = true);
    // A soft round glow (radial gradient to transparent).
    void Glow(double cx, double cy, double radius, Rgb color);
    // A vertical gradient over a rect.
    void Gradient(double x, double y, double w, double h, Rgb top, Rgb bottom);
    void Text(const std::string &text, double cx, double cy, double size, Rgb fill, bool bold = true,
              bool outline = true);

    // Save/Restore also keep the drawing unit, so outlines keep one weight in design pixels under ScaleBy.
    void Save() {
        cairo_save(cr_);
        units_.push_back(unit_);
    }
    void Restore() {
        cairo_restore(cr_);
        if (!units_.empty()) {
            unit_ = units_.back();
            units_.pop_back();
        }
    }
    void Translate(double x, double y) { cairo_translate(cr_, x, y); }
    void Rotate(double degrees) { cairo_rotate(cr_, degrees * 3.14159265358979323846 / 180.0); }
    void ScaleBy(double sx, double sy) {
        cairo_scale(cr_, sx, sy);
        unit_ *= std::sqrt(std::abs(sx * sy));
    }
    // One design pixel in the current user units.
    double Px() const { return 1.0 / unit_; }
    static void Set(cairo_t *cr, Rgb c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

private:
    const Style &style_;
    cairo_t *cr_;
    double unit_ = 1;
    std::vector<double> units_;
};

// Path builders.
PathFn Ellipse(double cx, double cy, double rx, double ry);
PathFn Circle(double cx, double cy, double r);
PathFn RoundRect(double x, double y, double w, double h, double r);
PathFn Poly(std::vector<Pt> points);
// A smooth closed shape through the points (Catmull-Rom turned into curves).
PathFn Smooth(std::vector<Pt> points);
PathFn Star(double cx, double cy, int points, double outer, double inner, double rotationDeg = -90);
PathFn Capsule(double x1, double y1, double x2, double y2, double r);
PathFn Ring(double cx, double cy, double outer, double inner);
PathFn Union(std::vector<PathFn> parts);

} // namespace art
