/*
 * Times filling a ground outline, stroking its wavy top and filling a circle. Each canvas and
 * point list is made before the timed loop, so only the drawing is measured, over and over on the
 * same canvas. The argument, 40 or 400, sets how finely the wave is cut, which shows how cost
 * grows with vertex count.
 */
#include "engine/render/Painter.hpp"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

// Start-up art: a ground chunk outline (a long wavy polygon over a tall texture) and its grass stroke.
std::vector<engine::Vec2> wavyGround(int points, float width, float height) {
    std::vector<engine::Vec2> pts;
    // The end is included, so 40 gives 41 points, 8 apart across 320; points must not be 0, as it
    // divides.
    for (int i = 0; i <= points; ++i) {
        float x = width * static_cast<float>(i) / static_cast<float>(points);
        pts.push_back({x, height * 0.3f + 20.0f * std::sin(x * 0.03f)});
    }
    return pts;
}

void BM_FillGroundPolygon(benchmark::State& state) {
    auto tex = engine::Painter::canvas(320, 420);
    engine::Painter p(*tex);
    auto pts = wavyGround(static_cast<int>(state.range(0)), 320.0f, 420.0f);
    // The two bottom corners turn the wave into a solid body of ground.
    pts.push_back({320, 420});
    pts.push_back({0, 420});
    for (auto _ : state) p.fillPolygon(pts, engine::Color::rgb(150, 104, 64));
}
BENCHMARK(BM_FillGroundPolygon)->Arg(40)->Arg(400);

void BM_StrokeGrass(benchmark::State& state) {
    auto tex = engine::Painter::canvas(320, 420);
    engine::Painter p(*tex);
    auto pts = wavyGround(static_cast<int>(state.range(0)), 320.0f, 420.0f);
    for (auto _ : state) p.strokePolygon(pts, 16.0f, engine::Color::rgb(84, 160, 60), false);
}
BENCHMARK(BM_StrokeGrass)->Arg(40)->Arg(400);

void BM_FillCircle(benchmark::State& state) {
    auto tex = engine::Painter::canvas(256, 256);
    engine::Painter p(*tex);
    for (auto _ : state) p.fillCircle({128, 128}, 100, engine::Color::white());
}
BENCHMARK(BM_FillCircle);

} // namespace
