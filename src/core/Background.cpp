/*
 * Builds a level's backdrop from rows of data: one or two scrolling layers, each made of two
 * copies of a picture, then optional tinted particles, then a black veil that sets the brightness.
 * createBackground adds the layers and hands over to setBackground for the rest; children added
 * later lie on top, so this order matters. init must run first for the particles to find their
 * frames in the shared atlas. teardown takes down the layers and particles and disposes the layer
 * textures.
 */
#include "core/Background.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>
#include <utility>

#include "core/Effects.h"
#include "core/Game.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/Options.h"
#include "core/backgrounds/BGs.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextureAtlas.h"
#include "platform/particles/ParticleConfig.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/GpuScene.h"
#include "platform/system/Random.h"
#include "platform/tween/Juggler.h"

namespace {

// The frames of a particle row: first to last, named by a common prefix and a running number.
std::vector<pf::TexturePtr> animationFrames(const BgParticleRow& row) {
    std::vector<pf::TexturePtr> frames;
    if (!Background::textures) return frames;
    // Splits off the trailing digits: "dust12" becomes "dust" and 12, and a name without digits
    // counts as 0. The prefix is a view into the row's own name, so nothing is copied until a
    // frame name is built.
    auto split = [](std::string_view name) {
        size_t digits = name.size();
        while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1])))
            --digits;
        int number = digits < name.size() ? std::stoi(std::string(name.substr(digits))) : 0;
        return std::pair{name.substr(0, digits), number};
    };
    auto [prefix, first] = split(row.startFrame);
    auto [lastPrefix, last] = split(row.endFrame);
    // Two different prefixes or a reversed range fall back to the first frame alone. Otherwise
    // "dust3" to "dust6" looks up four names, and those the atlas lacks are skipped.
    if (prefix != lastPrefix || last < first) last = first;
    for (int n = first; n <= last; ++n)
        if (auto t = Background::textures->getTexture(std::string(prefix) + std::to_string(n)))
            frames.push_back(t);
    return frames;
}

} // namespace

Background::Background() = default;

Background::~Background() = default;

void Background::init() {
    // The particle frames of the rows live in atlas 1 beside the other particle textures.
    textures = Main::textures;
}

void Background::reset() {
    // Until init runs again, animationFrames returns an empty list.
    textures.reset();
    currentPlatform = "Leaf";
}

const pf::ParticleConfig& Background::PConfig() {
    // Read once, at the first call, and shared from then on; setBackground edits a copy.
    static const pf::ParticleConfig config = [] {
        // Without a usable configuration: slow drifting dots rather than no background.
        pf::ParticleConfig fallback;
        fallback.speed = 30;
        fallback.angle = 1.5708f;
        fallback.angleVariance = 0.3f;
        fallback.lifespan = 8;
        fallback.sourceX = 400;
        fallback.sourceVarianceX = 420;
        fallback.sourceY = -20;
        fallback.maxParticles = 40;
        return Effects::readConfig("PConfig.pex", fallback);
    }();
    return config;
}

// Makes a new texture on each call, so the two copies of a layer do not share one. textureList
// keeps it for teardown to dispose, the display tree takes the image, and BG0 points to the latest
// image only.
pf::Image& Background::createBitmap(int frame) {
    pf::TexturePtr texture = pf::Texture::fromBitmap(BGs::render(frame), false);
    textureList.push_back(texture);
    auto image = std::make_unique<pf::Image>(std::move(texture));
    image->setX(0);
    BG0 = &addChild(std::move(image));
    return *BG0;
}

// Both copies move down by one height per cycle, the upper ending where the lower began. With
// height 600 and gap 100 the upper goes from -700 to -100 and the lower from -100 to 500, so the
// jump back at a repeat does not show.
void Background::scroll(pf::Image& upper, pf::Image& lower, int height, int gap, double cycleSeconds) {
    const float h = float(height), g = float(gap);
    upper.setY(-h - g);
    lower.setY(-g);
    // Written as !(x > 0) so that NaN is caught too; isfinite catches the infinity that a row
    // speed of 0 produces. The copies already have their starting places, so a still layer is
    // fully set up.
    if (!(cycleSeconds > 0) || !std::isfinite(cycleSeconds) || !Game::gameJuggler2) return; // a still layer
    Game::gameJuggler2->tween(upper, cycleSeconds).to("y", -g).repeatCount(0);
    Game::gameJuggler2->tween(lower, cycleSeconds).to("y", h - g).repeatCount(0);
}

const BgStageRow& Background::campaignRow(int world, int slot) {
    world = std::clamp(world, 1, 10);
    slot = std::clamp(slot, 1, 7);
    if (world == 3 && slot == 1) return SAND_CACTI;
    if (world == 3 && slot == 3) return SAND_ROCKS;
    // Each world owns seven entries in a row: world 2, slot 3 is index 9. An empty entry falls
    // back to the world's first one, which must therefore be filled.
    const BgStageRow* row = ALL_BGS[size_t((world - 1) * 7 + (slot - 1))];
    return row ? *row : *ALL_BGS[size_t((world - 1) * 7)];
}

// The slot matters only for world 10, slot 7. Otherwise the row is drawn at random from the first
// entries of the world: world 4 draws from indices 21 to 26, leaving out its seventh. There is no
// fallback here, so those entries must all be filled.
const BgStageRow& Background::survivalRow(int world, int slot) {
    world = std::clamp(world, 1, 10);
    if (world == 10 && slot == 7) return *ALL_BGS_2[size_t(pf::Random::below(int(ALL_BGS_2.size())))];
    const int rows = world == 10 ? 4 : 6;
    // World 10's first four slots hold exactly its four space rows.
    return *ALL_BGS[size_t((world - 1) * 7 + pf::Random::below(rows))];
}

void Background::createBackground(int allBgsIndex) {
    if (allBgsIndex < 0 || size_t(allBgsIndex) >= ALL_BGS.size() || !ALL_BGS[size_t(allBgsIndex)]) return;
    createBackground(*ALL_BGS[size_t(allBgsIndex)]);
}

void Background::createBackground(const BgStageRow& row) {
    // Only empties the list. Run teardown before building a second background, since it is what
    // disposes the old textures and the image pointers are overwritten below.
    textureList.clear();
    // The upper copy first, so it lies beneath the lower one (the other order when `under` is off).
    auto build = [this](int frame, bool under, pf::Image*& upper, pf::Image*& lower) {
        if (under) {
            upper = &createBitmap(frame);
            lower = &createBitmap(frame);
        } else {
            lower = &createBitmap(frame);
            upper = &createBitmap(frame);
        }
    };
    build(row.frame, row.under, BG1, BG2);
    // A higher speed means a shorter cycle: speed 2 gives 1.65 seconds.
    scroll(*BG1, *BG2, row.height, row.gap, 3.3 / row.speed);
    if (const BgLayerRow* layer = row.layer) {
        build(layer->frame, layer->under, BG3, BG4);
        // A speed of 0 is passed on as a cycle of 0, which scroll treats as a still layer.
        scroll(*BG3, *BG4, layer->height, layer->gap, layer->speed == 0 ? 0 : 3 / layer->speed);
    }
    // The layer may be null, but each stage row must have a particle row, as it is dereferenced
    // unchecked.
    setBackground(*row.particle, ColorPair{row.particle->color, row.particle->color2},
                  std::string(row.platform) + "Platform");
}

void Background::setBackground(const BgParticleRow& row, ColorPair colors, const std::string& platform) {
    currentPlatform = platform;
    if (Main::renderer) Main::renderer->stage().setColor(0x000000);

    if (Options::backgroundParticles) {
        pConfig = std::make_unique<pf::ParticleConfig>(PConfig());
        pConfig->animation.firstFrame = std::string(row.startFrame);
        pConfig->animation.lastFrame = std::string(row.endFrame);
        pConfig->animation.randomStartFrames = row.range;
        // The row's colour tints the particles; their fade stays the configuration's.
        for (pf::ParticleColor* to : {&pConfig->startColor, &pConfig->endColor}) {
            to->r = colors.color->red;
            to->g = colors.color->green;
            to->b = colors.color->blue;
        }
        const pf::ParticleColor variance{colors.colorV->red, colors.colorV->green, colors.colorV->blue,
                                         colors.colorV->alpha};
        pConfig->startColorVariance = pConfig->endColorVariance = variance;
        // A size of 0 keeps the configured sizes. Any other value scales the variances along with
        // the sizes, so the relative spread stays the same.
        if (row.size != 0) {
            const float s = float(row.size);
            pConfig->startSize *= s;
            pConfig->endSize *= s;
            pConfig->startSizeVariance *= s;
            pConfig->endSizeVariance *= s;
        }
        particles = std::make_unique<pf::ParticleSystem>(*pConfig, Effects::nextParticleSeed());
        particles->setFrames(animationFrames(row));
        particles->setEmitterPosition(pConfig->sourceX, pConfig->sourceY);
        // Passed by reference: the particles member stays the owner, unlike the images and the
        // veil, which are moved into the tree.
        addChild(*particles);
        Effects::particleClock.add(*particles);
        particles->start(9999);
    }

    // The veil covers x from -5 to 805 and y from -15 to 615. It is added last to darken both
    // layers and particles: a brightness of 0.75 gives it alpha 0.25.
    auto quad = std::make_unique<pf::Quad>(810, 630, 0x000000);
    quad->setPosition(-5, -15);
    quad->setAlpha(float(1 - Options::backgroundBrightness));
    dark = &addChild(std::move(quad));
}

// Speed rises and lifespan falls by the same factor, so the distance travelled stays the same: 30
// for 8 seconds becomes 60 for 4 at factor 2. Calls build on each other, and survival mode
// replaces the given factor. The factor must not be 0.
void Background::speedUp(double factor) {
    if (!particles) return;
    if (Options::survivalMode) factor = 1.06;
    pf::ParticleConfig& config = particles->config();
    config.speed = float(config.speed * factor);
    config.lifespan = float(config.lifespan / factor);
}

void Background::teardown() {
    // BG0 is one of the four copies, so each image goes once.
    pf::Image* images[] = {BG1, BG2, BG3, BG4};
    // Cleared before the removal, so a second teardown finds no images. BG3 and BG4 are null for a
    // row without a second layer.
    BG0 = BG1 = BG2 = BG3 = BG4 = nullptr;
    for (pf::Image* image : images)
        if (image) image->removeFromParent(true);
    // Textures go after the images, so no image still in the tree is left with a disposed texture.
    for (const pf::TexturePtr& texture : textureList)
        texture->dispose();
    textureList.clear();
    // Null when background particles were switched off as the scene was built.
    if (particles) {
        particles->dispose();
        particles.reset();
    }
    Main::callGC();
}
