/*
 * Finds textures by name through a cache shared by two atlases, and builds the border images that
 * flank the field. createBorders drives the border work: loadBorderTextures disposes the previous
 * set and loads the chosen design, then getBorder fetches the two sides and records them for the
 * next disposal. The images belong to their parent sprite, and the class keeps weak references to
 * them. A few helpers scale, centre and fade display objects.
 */
#include "core/Graphics.h"

#include <cstdio>

#include "core/Game.h"
#include "core/GameAssets.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/Options.h"

pf::TexturePtr Graphics::lookUp(std::string_view name, const std::shared_ptr<pf::TextureAtlas>& atlas) {
    // A hit is returned without looking at the atlas argument, so a cached name is served even
    // when that atlas is null.
    if (auto it = textures.find(name); it != textures.end()) return it->second;
    if (!atlas) return nullptr;
    pf::TexturePtr t = atlas->getTexture(name);
    if (t) textures.emplace(std::string(name), t);
    return t;
}

pf::TexturePtr Graphics::getTextureFromAtlas(std::string_view name) { return lookUp(name, Main::textures4); }

pf::TexturePtr Graphics::getTextureFromAtlas3(std::string_view name) { return lookUp(name, Main::textures3); }

void Graphics::initBorders() { textureList.clear(); }

bool Graphics::loadBorderTextures() {
    if (!Options::brixelVersion || !Options::widescreenMode) return false;
    for (const pf::TexturePtr& t : textureList)
        if (t) t->dispose();
    textureList.clear();
    try {
        GameAssets::Atlas border = GameAssets::buildBorderAtlas(Options::selectedBorder);
        xml = std::move(border.xml);
        bordersTextures = std::move(border.atlas);
        // The whole atlas texture goes on the list beside the sides added by getBorder, so the
        // next load disposes all of them.
        textureList.push_back(bordersTextures->texture());
    } catch (const std::exception& e) {
        // A broken border leaves the field without one rather than stopping the game.
        std::fprintf(stderr, "torvasse2: border %d: %s\n", Options::selectedBorder, e.what());
        bordersTextures.reset();
        xml.clear();
        return false;
    }
    return true;
}

pf::TexturePtr Graphics::getBorder(std::string_view side) {
    if (!bordersTextures) return nullptr;
    pf::TexturePtr t = bordersTextures->getTexture(std::string(side) + "0000");
    if (t) textureList.push_back(t);
    return t;
}

void Graphics::createBorders(pf::Sprite& parent) {
    if (!loadBorderTextures()) return;
    // The old images go with their textures; a border image is always owned by the parent it sits in.
    for (pf::WeakRef<pf::Image>* border : {&borderLeft, &borderRight}) {
        if (*border && (*border)->parent()) (*border)->removeFromParent(true);
        border->reset();
    }
    auto left = std::make_unique<pf::Image>(getBorder("left"));
    left->setScale(0.57f);
    left->setY(-3);
    // The width is read after scaling, so the right edge lands at 3: an image 200 wide shows as
    // 114 and sits at x -111.
    left->setX(3 - left->width());
    borderLeft = left.get();
    parent.addChild(std::move(left));
    auto right = std::make_unique<pf::Image>(getBorder("right"));
    right->setScale(0.57f);
    right->setY(-3);
    right->setX(Level::width - 1);
    borderRight = right.get();
    parent.addChild(std::move(right));
}

void Graphics::centerPivot(pf::DisplayObject& object) { object.setPivot(object.width() / 2, object.height() / 2); }

void Graphics::scale(pf::DisplayObject& object, double factor) { object.setScale(float(factor)); }

void Graphics::fadeOut(pf::DisplayObject& object, double time) {
    object.setAlpha(0.99f);
    object.setVisible(true);
    pf::DisplayObject* target = &object;
    // The targets come from the scale at the call: an object at 0.5 grows to 1.
    Game::gameJuggler->tween(object, time)
        .to("alpha", 0)
        .to("scaleX", object.scaleX() * 2)
        .to("scaleY", object.scaleY() * 2)
        .onComplete([target] {
            // Tweens are removed before the object is disposed, so the juggler keeps none that
            // point at it.
            Game::gameJuggler->removeTweens(*target);
            target->removeFromParent(true);
        });
}

void Graphics::reset() {
    textures.clear();
    scaleConstant = 1.5;
    bordersTextures.reset();
    xml.clear();
    textureList.clear();
    borderLeft.reset();
    borderRight.reset();
}
