/*
 * Draws shapes, glows, gradients and text with cairo and writes the result as PNG. A Canvas owns
 * the surface and its context, while a Painter borrows a context and a Style. Shapes are passed as
 * functions that append a path to the context, so one shape can be replayed for shading, fill and
 * outline. The builders in the second half make such functions and keep their values by copy, so
 * they can be stored and combined.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {
constexpr double Pi = 3.14159265358979323846;
}

Canvas::Canvas(int width, int height, double scale) : width_(width), height_(height), scale_(scale) {
    // The stored size is rounded to whole pixels: 101 at scale 1.5 gives 152. The scale set on the
    // context below lets all drawing stay in design pixels.
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(std::lround(width * scale)),
                                          int(std::lround(height * scale)));
    cr_ = cairo_create(surface_);
    cairo_scale(cr_, scale, scale);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

bool Canvas::WritePng(const std::filesystem::path &file) const {
    cairo_surface_flush(surface_);
    // A failure to make the folder is not reported here; it shows as a failed write, and a bare
    // file name without a folder still works.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    return cairo_surface_write_to_png(surface_, file.string().c_str()) == CAIRO_STATUS_SUCCESS;
}

// Paints in layers: dark base, shifted fill, highlight, outline. The path function runs up to
// three times and must add the same path on each call.
void Painter::Shape(const PathFn &path, Rgb fill, Look look) {
    cairo_save(cr_);
    cairo_new_path(cr_);
    path(cr_);
    double x0, y0, x1, y1;
    cairo_fill_extents(cr_, &x0, &y0, &x1, &y1);
    double w = x1 - x0, h = y1 - y0, m = std::min(w, h);
    // An empty or flat path has no extent to shade and falls through to the plain fill.
    if (look.shade && m > 0) {
        Set(cr_, fill.Darker(style_.shadeDark));
        cairo_fill_preserve(cr_);
        // Clipping to the shape keeps the shifted fill and the highlight inside its edge.
        cairo_clip(cr_);
        cairo_save(cr_);
        // The fill moves towards the light, leaving the dark base visible on the far side. With
        // the default style a 100 by 60 shape has d = 10.2 and moves about 5.6 left and 8.7 up.
        double d = style_.shadeDepth * m;
        cairo_translate(cr_, style_.lightX * d, style_.lightY * d);
        cairo_new_path(cr_);
        path(cr_);
        Set(cr_, fill);
        cairo_fill(cr_);
        cairo_restore(cr_);
        if (look.highlight) {
            double cx = x0 + w * (0.5 + style_.lightX * 0.24), cy = y0 + h * (0.5 + style_.lightY * 0.24);
            cairo_save(cr_);
            cairo_translate(cr_, cx, cy);
            // The lower limit keeps the scale above zero, which cairo would treat as an error that
            // stops all further drawing on the context.
            cairo_scale(cr_, std::max(w * 0.2, 0.5), std::max(h * 0.14, 0.5));
            cairo_new_path(cr_);
            cairo_arc(cr_, 0, 0, 1, 0, 2 * Pi);
            cairo_restore(cr_);
            Set(cr_, fill.Lighter(style_.highlight).Alpha(fill.a * 0.75));
            cairo_fill(cr_);
        }
        // The outline is centred on the edge, so the clip must go first or its outer half would be
        // cut off.
        cairo_reset_clip(cr_);
    } else {
        Set(cr_, fill);
        cairo_fill(cr_);
    }
    if (look.outline) {
        cairo_new_path(cr_);
        path(cr_);
        // The outline fades with a translucent fill but more slowly: a fill alpha of 0.5 gives
        // 0.75 of the ink's alpha, and from two thirds upwards the ink is at full strength.
        Set(cr_, style_.ink.Alpha(style_.ink.a * std::min(1.0, fill.a * 1.5)));
        cairo_set_line_width(cr_, style_.outlineWidth * look.outlineScale * Px());
        cairo_stroke(cr_);
    }
    // The current path is not part of the state that cairo saves, so it is cleared explicitly.
    cairo_new_path(cr_);
    cairo_restore(cr_);
}

void Painter::Flat(const PathFn &path, Rgb fill) {
    cairo_new_path(cr_);
    path(cr_);
    Set(cr_, fill);
    cairo_fill(cr_);
}

void Painter::Stroke(const PathFn &path, Rgb color, double width, bool round) {
    cairo_save(cr_);
    cairo_new_path(cr_);
    path(cr_);
    Set(cr_, color);
    // The width is in current user units, so it grows under ScaleBy, unlike the outlines in Shape.
    cairo_set_line_width(cr_, width);
    cairo_set_line_cap(cr_, round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cr_);
    cairo_restore(cr_);
}

void Painter::Glow(double cx, double cy, double radius, Rgb c) {
    cairo_pattern_t *p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
    // A straight fade would still have 55% at this point; 45% makes the glow fall off faster near
    // the middle.
    cairo_pattern_add_color_stop_rgba(p, 0.45, c.r, c.g, c.b, c.a * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_save(cr_);
    cairo_set_source(cr_, p);
    cairo_new_path(cr_);
    cairo_arc(cr_, cx, cy, radius, 0, 2 * Pi);
    cairo_fill(cr_);
    cairo_restore(cr_);
    // The context held its own reference while the pattern was its source; this drops ours.
    cairo_pattern_destroy(p);
}

void Painter::Gradient(double x, double y, double w, double h, Rgb top, Rgb bottom) {
    cairo_pattern_t *p = cairo_pattern_create_linear(x, y, x, y + h);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_save(cr_);
    cairo_set_source(cr_, p);
    cairo_rectangle(cr_, x, y, w, h);
    cairo_fill(cr_);
    cairo_restore(cr_);
    cairo_pattern_destroy(p);
}

void Painter::Text(const std::string &text, double cx, double cy, double size, Rgb fill, bool bold, bool outline) {
    cairo_save(cr_);
    cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr_, text.c_str(), &e);
    cairo_new_path(cr_);
    // Centres the visible ink and not the advance box. For cx 100, width 40 and bearing 2 the pen
    // starts at 78 and the ink covers 80 to 120.
    cairo_move_to(cr_, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr_, text.c_str());
    if (outline) {
        Set(cr_, style_.ink);
        cairo_set_line_width(cr_, style_.outlineWidth * 1.6 * Px());
        // Stroked before the fill, which then covers the inner half of the line and keeps the
        // letters at full weight. The path is preserved for that fill.
        cairo_stroke_preserve(cr_);
    }
    Set(cr_, fill);
    cairo_fill(cr_);
    cairo_restore(cr_);
}

PathFn Ellipse(double cx, double cy, double rx, double ry) {
    return [=](cairo_t *cr) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
        cairo_close_path(cr);
        // The scale is undone before anyone strokes the path, otherwise the line would be thicker
        // along the longer axis.
        cairo_restore(cr);
    };
}

PathFn Circle(double cx, double cy, double r) {
    return Ellipse(cx, cy, r, r);
}

PathFn RoundRect(double x, double y, double w, double h, double r) {
    return [=](cairo_t *cr) {
        // The radius is limited to half the shorter side, so the corners never overlap: a 10 by 40
        // box with r 8 uses 5.
        double rr = std::min({r, w / 2, h / 2});
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + w - rr, y + rr, rr, -Pi / 2, 0);
        cairo_arc(cr, x + w - rr, y + h - rr, rr, 0, Pi / 2);
        cairo_arc(cr, x + rr, y + h - rr, rr, Pi / 2, Pi);
        cairo_arc(cr, x + rr, y + rr, rr, Pi, 3 * Pi / 2);
        cairo_close_path(cr);
    };
}

PathFn Poly(std::vector<Pt> pts) {
    return [pts = std::move(pts)](cairo_t *cr) {
        if (pts.empty())
            return;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, pts[0].x, pts[0].y);
        for (size_t i = 1; i < pts.size(); ++i)
            cairo_line_to(cr, pts[i].x, pts[i].y);
        cairo_close_path(cr);
    };
}

PathFn Smooth(std::vector<Pt> pts) {
    return [pts = std::move(pts)](cairo_t *cr) {
        size_t n = pts.size();
        // Fewer than three points enclose no area, so nothing is added.
        if (n < 3)
            return;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, pts[0].x, pts[0].y);
        for (size_t i = 0; i < n; ++i) {
            const Pt &p0 = pts[(i + n - 1) % n], &p1 = pts[i], &p2 = pts[(i + 1) % n], &p3 = pts[(i + 2) % n];
            // Each handle is a sixth of the line between a point's two neighbours, with indices
            // wrapping round to close the shape. For the square (0,0), (10,0), (10,10), (0,10) the
            // first edge gets handles at about (1.67,-1.67) and (8.33,-1.67), so it bulges
            // outwards.
            cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                           p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
        }
        cairo_close_path(cr);
    };
}

PathFn Star(double cx, double cy, int points, double outer, double inner, double rot) {
    std::vector<Pt> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between outer and inner radius: five points step by 36 degrees, and
        // the default -90 puts the first tip straight up.
        double a = (rot + i * 180.0 / points) * Pi / 180.0;
        double r = i % 2 == 0 ? outer : inner;
        pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    return Poly(std::move(pts));
}

PathFn Capsule(double x1, double y1, double x2, double y2, double r) {
    return [=](cairo_t *cr) {
        double a = std::atan2(y2 - y1, x2 - x1);
        cairo_new_sub_path(cr);
        // Two half circles face away from each other, and cairo joins them with the straight
        // sides. With equal end points the angle is 0 and the result is a circle.
        cairo_arc(cr, x2, y2, r, a - Pi / 2, a + Pi / 2);
        cairo_arc(cr, x1, y1, r, a + Pi / 2, a + 3 * Pi / 2);
        cairo_close_path(cr);
    };
}

PathFn Ring(double cx, double cy, double outer, double inner) {
    return [=](cairo_t *cr) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, outer, 0, 2 * Pi);
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        // The inner circle runs the other way round, so the default winding rule leaves a hole
        // there.
        cairo_arc_negative(cr, cx, cy, inner, 2 * Pi, 0);
        cairo_close_path(cr);
    };
}

PathFn Union(std::vector<PathFn> parts) {
    return [parts = std::move(parts)](cairo_t *cr) {
        // The parts go into one path, so overlaps are filled once, but an outline still follows
        // each part's own edge, also inside the others.
        for (auto &p : parts)
            p(cr);
    };
}

} // namespace art
