// CPU side of drawing: building the batches for a field full of bullets (no submission).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/render/BatchBuilder.h"
#include "platform/system/Random.h"

using namespace pf;

static void BM_DrawBatches(benchmark::State& state) {
    const int n = int(state.range(0));
    auto atlas = Texture::fromBitmap(Bitmap(512, 512, 0xFFFFFFFF));
    std::vector<TexturePtr> frames;
    for (int i = 0; i < 8; ++i) frames.push_back(Texture::fromTexture(atlas, Rect{float(i * 32), 0, 32, 32}));
    // Bullets are entities (containers) holding their image, as in the game.
    struct Bullet {
        Sprite node;
        Image image;
        float vx, vy, spin;
    };
    std::vector<std::unique_ptr<Bullet>> bullets;
    Sprite layer;
    layer.reserveChildren(size_t(n));
    Random::seed(7);
    for (int i = 0; i < n; ++i) {
        auto b = std::make_unique<Bullet>();
        b->image.setTexture(frames[size_t(i % 8)]);
        b->image.setPivot(16, 16);
        if (!state.range(1)) b->node.addChild(b->image);
        b->node.setPosition(float(i % 800), float((i / 800) * 12 % 600));
        b->node.setRotation(float(i) * 0.01f);
        b->node.setScale(0.5f + float(i % 5) * 0.1f);
        b->node.setAlpha(0.5f + float(i % 2) * 0.5f);
        b->vx = float(i % 7) * 0.1f;
        b->vy = 1.0f + float(i % 3);
        b->spin = (i % 4 == 0) ? 0.05f : 0.0f;
        if (state.range(1)) layer.addChild(b->image); else layer.addChild(b->node);
        bullets.push_back(std::move(b));
    }
    BatchBuilder builder;
    const Matrix base = Matrix::translation(140, 0);
    for (auto _ : state) {
        // A frame's motion (game work, not timed): every bullet moves, a quarter of them spin, so every
        // transform is rebuilt while drawing.
        state.PauseTiming();
        for (auto& b : bullets) {
            b->node.setPosition(b->node.x() + b->vx, b->node.y() + b->vy);
            if (b->spin != 0) b->node.setRotation(b->node.rotation() + b->spin);
        }
        state.ResumeTiming();
        builder.begin(Rect{0, 0, 1080, 600}, 1);
        builder.add(layer, base);
        benchmark::DoNotOptimize(builder.vertices());
        benchmark::ClobberMemory();
    }
    state.counters["batches"] = double(builder.batchCount());
    state.counters["vertices"] = double(builder.vertexCount());
}
BENCHMARK(BM_DrawBatches)->Args({40000, 0})->Args({40000, 1})->Args({2000, 1})->Unit(benchmark::kMillisecond);
