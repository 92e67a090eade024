#include "core/Graphics.h"

#include <cstdio>

#include "core/GameAssets.h"
#include "core/Main.h"
#include "core/Options.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

pf::TexturePtr Graphics::lookUp(std::string_view name, const std::shared_ptr<pf::TextureAtlas>& atlas) {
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
    constexpr float FIELD_WIDTH = 800;
    if (!loadBorderTextures()) return;
    for (pf::TargetLink* link : {&borderLeft_, &borderRight_}) {
        pf::Image* old = border(*link);
        link->unlink();
        if (old && old->parent()) old->removeFromParent(true);
    }
    auto left = std::make_unique<pf::Image>(getBorder("left"));
    left->setScale(0.57f);
    left->setY(-3);
    left->setX(3 - left->width());
    borderLeft_.link(&parent.addChild(std::move(left)));
    auto right = std::make_unique<pf::Image>(getBorder("right"));
    right->setScale(0.57f);
    right->setY(-3);
    right->setX(FIELD_WIDTH - 1);
    borderRight_.link(&parent.addChild(std::move(right)));
}

pf::Image* Graphics::border(const pf::TargetLink& link) { return static_cast<pf::Image*>(link.target()); }

void Graphics::centerPivot(pf::DisplayObject& o) { o.setPivot(o.width() / 2, o.height() / 2); }

void Graphics::scale(pf::DisplayObject& o, double f) { o.setScale(float(f)); }

void Graphics::reset() {
    borderLeft_.unlink();
    borderRight_.unlink();
    textures.clear();
    scaleConstant = 1.5;
    bordersTextures.reset();
    xml.clear();
    textureList.clear();
}
