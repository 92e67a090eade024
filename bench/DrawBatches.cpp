// CPU side of drawing: building the batches for a field full of bullets (no submission).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/render/BatchBuilder.h"

using namespace pf;

namespace {
struct Bullet {
    Sprite node; // used when bullets are entity containers holding their image
    Image image;
    float vx = 0, vy = 0, spin = 0;
    DisplayObject& moved(bool entity) { return entity ? static_cast<DisplayObject&>(node) : image; }
};

// n bullets of one atlas with varied transforms; every frame all of them move and a quarter spin, so
// every transform is rebuilt while the batches are built. The motion itself is game work and not timed.
void run(benchmark::State& state, bool entity) {
    const int n = int(state.range(0));
    auto atlas = Texture::fromBitmap(Bitmap(512, 512, 0xFFFFFFFF));
    std::vector<TexturePtr> frames;
    for (int i = 0; i < 8; ++i)
        frames.push_back(Texture::fromTexture(atlas, Rect{float(i * 32), 0, 32, 32}));
    std::vector<Bullet> bullets(static_cast<size_t>(n)); // a preallocated pool, as in the game
    Sprite layer;
    layer.reserveChildren(size_t(n));
    for (int i = 0; i < n; ++i) {
        Bullet& b = bullets[size_t(i)];
        b.image.setTexture(frames[size_t(i % 8)]);
        b.image.setPivot(16, 16);
        if (entity) b.node.addChild(b.image);
        DisplayObject& o = b.moved(entity);
        o.setPosition(float(i % 800), float((i / 800) * 12 % 600));
        o.setRotation(float(i) * 0.01f);
        o.setScale(0.5f + float(i % 5) * 0.1f);
        o.setAlpha(0.5f + float(i % 2) * 0.5f);
        b.vx = float(i % 7) * 0.1f;
        b.vy = 1.0f + float(i % 3);
        b.spin = (i % 4 == 0) ? 0.05f : 0.0f;
        layer.addChild(o);
    }
    BatchBuilder builder;
    const Matrix base = Matrix::translation(140, 0);
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& b : bullets) {
            DisplayObject& o = b.moved(entity);
            o.setPosition(o.x() + b.vx, o.y() + b.vy);
            if (b.spin != 0) o.setRotation(o.rotation() + b.spin);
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
} // namespace

// 40,000 images of one atlas.
static void BM_DrawBatches(benchmark::State& state) {
    run(state, false);
}
BENCHMARK(BM_DrawBatches)->Arg(40000)->Unit(benchmark::kMillisecond);

// The same bullets as entity containers, each holding its image (one more node per bullet).
static void BM_DrawBatchesEntities(benchmark::State& state) {
    run(state, true);
}
BENCHMARK(BM_DrawBatchesEntities)->Arg(40000)->Unit(benchmark::kMillisecond);
