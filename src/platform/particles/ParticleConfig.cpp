/*
 * Reads a particle emitter's XML into a ParticleConfig, refusing bad input with an error that
 * names the source. load() reads the file and hands its text to parse(), which finds elements by
 * name through a Reader and falls back to a default where an element or attribute is absent. Only
 * maxParticles and particleLifeSpan must be present. Numbers are checked as they are read, and
 * angles are turned into radians.
 */
#include "platform/particles/ParticleConfig.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <numbers>
#include <sstream>
#include <strings.h>

#include <pugixml.hpp>

namespace pf {

namespace {

constexpr float degToRad = std::numbers::pi_v<float> / 180.0f;

[[noreturn]] void fail(const std::string& source, const std::string& what) {
    throw ParticleConfigError(source + ": " + what);
}

// Element names are matched without regard to case: exporters differ ("FinishParticleSizeVariance").
pugi::xml_node child(const pugi::xml_node& root, const char* name) {
    // The first match wins, and no match gives a null node, which tests false. Attribute names, by
    // contrast, must match exactly.
    for (pugi::xml_node n : root.children())
        if (n.type() == pugi::node_element && strcasecmp(n.name(), name) == 0) return n;
    return {};
}

float attr(const pugi::xml_node& node, const char* name, float fallback, const std::string& source) {
    pugi::xml_attribute a = node.attribute(name);
    if (!a) return fallback;
    const char* s = a.value();
    char* end = nullptr;
    double v = std::strtod(s, &end);
    // The whole text must be a number, so an empty value and "12px" fail. The range test is
    // written as a negation because NaN compares false with everything; 1e39 fails too, being
    // beyond a float.
    if (end == s || *end != '\0' || !(std::abs(v) <= std::numeric_limits<float>::max()))
        fail(source, std::string("<") + node.name() + "> " + name + "=\"" + s + "\" is not a number within range");
    return float(v);
}

// Looks up elements below one node. It keeps references only, so the node and the source name must
// outlive it.
struct Reader {
    const pugi::xml_node& root;
    const std::string& source;
    bool has(const char* name) const { return bool(child(root, name)); }
    float value(const char* name, float fallback) const {
        pugi::xml_node n = child(root, name);
        return n ? attr(n, "value", fallback, source) : fallback;
    }
    // Beyond this a float holds no more whole numbers, and beyond int a cast is undefined.
    int whole(const char* name, int fallback) const {
        float v = value(name, float(fallback));
        if (!(std::abs(v) <= float(1 << 24))) fail(source, std::string("<") + name + "> is out of range");
        // Drops any fraction: 2.7 becomes 2.
        return int(v);
    }
    void point(const char* name, float& x, float& y) const {
        // An absent element or attribute leaves that coordinate as it was, so the defaults in the
        // struct stand.
        if (pugi::xml_node n = child(root, name)) {
            x = attr(n, "x", x, source);
            y = attr(n, "y", y, source);
        }
    }
    void color(const char* name, ParticleColor& c) const {
        if (pugi::xml_node n = child(root, name)) {
            c.r = attr(n, "red", c.r, source);
            c.g = attr(n, "green", c.g, source);
            c.b = attr(n, "blue", c.b, source);
            c.a = attr(n, "alpha", c.a, source);
        }
    }
};

} // namespace

// Without a rate of its own the emitter aims to keep maxParticles alive: 100 particles living 2 s
// give 50 per second. A lifespan of 0 gives a rate of 0 instead of a division by 0, and
// ParticleSystem then emits nothing.
float ParticleConfig::effectiveEmissionRate() const {
    if (emissionRate > 0) return emissionRate;
    return lifespan > 0 ? float(maxParticles) / lifespan : 0.0f;
}

ParticleConfig ParticleConfig::parse(std::string_view xml, const std::string& source) {
    pugi::xml_document doc;
    pugi::xml_parse_result ok = doc.load_buffer(xml.data(), xml.size());
    if (!ok) fail(source, std::string("not valid XML (") + ok.description() + ")");
    pugi::xml_node root = doc.document_element();
    if (strcasecmp(root.name(), "particleEmitterConfig") != 0)
        fail(source, "the root element must be <particleEmitterConfig>");
    Reader r{root, source};
    // Both elements are demanded here because the reads below would quietly fall back to defaults.
    if (!r.has("maxParticles")) fail(source, "missing <maxParticles>");
    if (!r.has("particleLifeSpan")) fail(source, "missing <particleLifeSpan>");

    ParticleConfig c;
    if (pugi::xml_node t = child(root, "texture")) c.texture = t.attribute("name").value();
    // Read as a float so that 0.5 is refused instead of being cut to 0.
    float type = r.value("emitterType", 0);
    if (type != 0 && type != 1) fail(source, "<emitterType> must be 0 (gravity) or 1 (radial)");
    c.emitterType = type == 1 ? EmitterType::Radial : EmitterType::Gravity;
    r.point("sourcePosition", c.sourceX, c.sourceY);
    r.point("sourcePositionVariance", c.sourceVarianceX, c.sourceVarianceY);
    c.lifespan = r.value("particleLifeSpan", c.lifespan);
    c.lifespanVariance = r.value("particleLifespanVariance", 0);
    c.speed = r.value("speed", 0);
    c.speedVariance = r.value("speedVariance", 0);
    // 90 in the file becomes about 1.571; every angle below, variances and the turning speed
    // included, is scaled the same way.
    c.angle = r.value("angle", 0) * degToRad;
    c.angleVariance = r.value("angleVariance", 0) * degToRad;
    r.point("gravity", c.gravityX, c.gravityY);
    c.radialAcceleration = r.value("radialAcceleration", 0);
    c.radialAccelerationVariance = r.value("radialAccelVariance", 0);
    c.tangentialAcceleration = r.value("tangentialAcceleration", 0);
    c.tangentialAccelerationVariance = r.value("tangentialAccelVariance", 0);
    c.maxRadius = r.value("maxRadius", 0);
    c.maxRadiusVariance = r.value("maxRadiusVariance", 0);
    c.minRadius = r.value("minRadius", 0);
    c.minRadiusVariance = r.value("minRadiusVariance", 0);
    c.rotatePerSecond = r.value("rotatePerSecond", 0) * degToRad;
    c.rotatePerSecondVariance = r.value("rotatePerSecondVariance", 0) * degToRad;
    c.startSize = r.value("startParticleSize", c.startSize);
    c.startSizeVariance = r.value("startParticleSizeVariance", 0);
    c.endSize = r.value("finishParticleSize", c.endSize);
    c.endSizeVariance = r.value("finishParticleSizeVariance", 0);
    c.startRotation = r.value("rotationStart", 0) * degToRad;
    c.startRotationVariance = r.value("rotationStartVariance", 0) * degToRad;
    c.endRotation = r.value("rotationEnd", 0) * degToRad;
    c.endRotationVariance = r.value("rotationEndVariance", 0) * degToRad;
    // Missing colours stay opaque white and missing variances stay 0.
    r.color("startColor", c.startColor);
    r.color("startColorVariance", c.startColorVariance);
    r.color("finishColor", c.endColor);
    r.color("finishColorVariance", c.endColorVariance);
    float maxParticles = r.value("maxParticles", 0);
    // Checked before the cast to int; 99.5 fails because it differs from its floor.
    if (maxParticles < 0 || maxParticles > 100000 || maxParticles != std::floor(maxParticles))
        fail(source, "<maxParticles> must be a whole number from 0 to 100000");
    c.maxParticles = int(maxParticles);
    if (c.lifespan < 0 || c.lifespanVariance < 0) fail(source, "lifespans must not be negative");
    c.emissionRate = r.value("emissionRate", 0);
    if (c.emissionRate < 0) fail(source, "<emissionRate> must not be negative");
    c.duration = r.value("duration", -1);
    c.blendSource = r.whole("blendFuncSource", c.blendSource);
    c.blendDestination = r.whole("blendFuncDestination", c.blendDestination);
    if (pugi::xml_node a = child(root, "animation")) {
        // A second Reader, so these names are sought inside the animation element and not under
        // the root.
        Reader ar{a, source};
        if (pugi::xml_node n = child(a, "firstFrame")) c.animation.firstFrame = n.attribute("value").value();
        if (pugi::xml_node n = child(a, "lastFrame")) c.animation.lastFrame = n.attribute("value").value();
        c.animation.randomStartFrames = ar.whole("randomStartFrames", 0);
        c.animation.frameRate = ar.value("frameRate", 30);
        // Any number but 0 means looping.
        c.animation.loop = ar.value("loop", 1) != 0;
    }
    return c;
}

ParticleConfig ParticleConfig::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ParticleConfigError(path + ": cannot be read");
    std::stringstream ss;
    ss << in.rdbuf();
    // The path doubles as the source name in parse errors.
    return parse(ss.str(), path);
}

} // namespace pf
