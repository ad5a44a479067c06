/*
 * Reads the atlas list into a map from name to sprite on the first lookup, and answers later
 * lookups from that map. The canvas gives one texture per atlas, and the atlas's child elements
 * become sprites that share it. Find looks up quietly, while Get adds log lines on a miss. Nothing
 * changes the map once it is built, so the pointers that both return stay valid until the
 * singletons are destroyed.
 */
#include "engine/render/Sprite.h"

#include <map>

#include "engine/runtime/Application.h"
#include "engine/runtime/Singleton.h"
#include "engine/scene/Attributes.h"
#include "platform/Canvas.h"
#include "platform/Xml.h"

namespace ostrel {

namespace {

constexpr std::string_view LIST = "Sprites";

Sprite ReadSprite(const XmlNode& element, TextureId texture, Vec2 pageSize) {
    Attributes attributes(element.Attributes, "Sprites.xml");
    Sprite sprite;
    // The border may be left out because it starts with two pairs; rect starts empty, so leaving
    // it out fails the size check below.
    std::vector<Vec2> rect, border(2);
    float scale = 1;
    attributes.Read("name", sprite.Name);
    attributes.Read("rect", rect);
    attributes.Read("border", border);
    attributes.Read("pivot", sprite.Pivot);
    attributes.Read("scale", scale);
    attributes.Read("opaque", sprite.Opaque);
    attributes.Read("reach", sprite.Reach);
    if (rect.size() != 2 || border.size() != 2)
        attributes.Fail(sprite.Name + ": rect and border are four numbers each");
    if (sprite.Reach.size() == 1 || sprite.Reach.size() == 2)
        attributes.Fail(sprite.Name + ": a reach has three corners or more");

    // On a page of 1000 by 500, a rect of "100 50 200 100" gives a Uv from (0.1, 0.1) to (0.3,
    // 0.3).
    const Vec2 perPixel{1 / pageSize.x, 1 / pageSize.y};
    sprite.Texture = texture;
    sprite.Uv = {rect[0] * perPixel, (rect[0] + rect[1]) * perPixel};
    sprite.Size = rect[1] * scale;
    sprite.BorderMin = border[0] * scale;
    sprite.BorderMax = border[1] * scale;
    return sprite;
}

struct SpriteLibrary : Singleton<SpriteLibrary> {
    // An exception in here leaves no instance behind, so the next lookup reads the list again.
    SpriteLibrary() {
        const XmlNode list = Application::LoadXml(LIST);
        for (const XmlNode& atlas : list.Children) {
            Attributes attributes(atlas.Attributes, "Sprites.xml");
            std::string file;
            Vec2 size;
            if (!attributes.Read("file", file) || !attributes.Read("size", size))
                attributes.Fail("an atlas needs a file and a size");
            const TextureId texture = Application::GetPlatform().canvas->Page(file);
            for (const XmlNode& element : atlas.Children) {
                const Sprite sprite = ReadSprite(element, texture, size);
                // When a name occurs twice, emplace keeps the first sprite.
                sprites.emplace(sprite.Name, sprite);
            }
        }
    }

    std::map<std::string, Sprite, std::less<>> sprites;
};

}  // namespace

const Sprite* Sprites::Find(std::string_view name) {
    const auto& sprites = SpriteLibrary::instance().sprites;
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : &found->second;
}

const Sprite* Sprites::Get(std::string_view name) {
    const Sprite* sprite = Find(name);
    if (sprite) return sprite;
    // Marked so that it stands out among the developer's lines.
    Log::Developer("NULLLLLLLLLLL : " + std::string(name));
    Log::ContentFault("There is no sprite " + std::string(name));
    return nullptr;
}

}  // namespace ostrel
