#pragma once
// Sprites by name for windows and items: icons, covers, group titles. The
// manager (template "SpriteManager", made on first use and kept for the game)
// answers a name from the sprite atlases in their order, then from its named
// sprite groups, and with its default sprite when the name is empty or
// unknown, so that a missing picture never leaves an image empty. Names are
// compared ignoring case. It also holds the grey material that items use for a
// locked look. Sprites come only from the app package. Main thread only.
//
// Atlases: the package's own sprites (every PNG under "sprites", as the UI
// sprites of the world hold them) unless the template turns worldSprites off,
// then those in spriteAtlas. Groups: the SpriteGroup components on the
// manager's children, in child order, then those in spriteValues.

#include <memory>
#include <mutex>
#include <source_location>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/component.h"

namespace qv {
class Image;
class Material;
class SpriteAtlas;
class Texture;
struct Sprite;
}  // namespace qv

namespace qv::game {

using SpritePtr = std::shared_ptr<const Sprite>;

// A named list of sprites, each entered under its own name. In a template its
// sprites are PNG files of the package, `sprites="covers/a.png covers/b.png"`.
class SpriteGroup : public Component {
  public:
    explicit SpriteGroup(std::string groupName = {}) : GroupName(std::move(groupName)) {}

    std::string GroupName;
    std::vector<SpritePtr> Sprites;  // a missing entry is none
    std::vector<std::string> files;  // loaded into Sprites on first use

    // Loads `files` (package paths) once; a file that cannot be read stays none.
    void LoadFiles();

    std::unique_ptr<Component> clone() const override;

  private:
    bool loaded_ = false;
};

class SpriteManager : public Component {
  public:
    // The instance, made from the package template "SpriteManager" when there
    // is none (logs an error when the template carries no manager).
    static SpriteManager* Instance();
    // The default sprite, with a warning naming the caller once, for a name
    // that no sprite has.
    static SpritePtr GetSprite(std::string_view name,
                               std::source_location where = std::source_location::current());
    // The sprite of that name, or none, for a caller that tries more than one name.
    static SpritePtr TryGetSprite(std::string_view name);
    static SpritePtr GetDefaultSprite();

    SpritePtr DefaultSprite() const { return mDefaultSprite; }
    // The grey material (a prototype: its copies draw one texture each).
    const std::shared_ptr<Material>& DeSaturatMat() const { return DeSaturatMat_; }
    // The grey material for images of this texture (an atlas page).
    std::shared_ptr<Material> GreyMaterialFor(const std::shared_ptr<Texture>& texture);

    // Rebuilds the lookups from the atlases and groups.
    void ResetSpriteKey();
    // Puts the grey material on the image (colour alpha 1).
    void SetGray(Image& in_Image);

    // Settings of the template.
    std::string defaultSpriteName = "ui/icon_missing";
    bool worldSprites = true;
    std::vector<std::shared_ptr<const SpriteAtlas>> spriteAtlas;
    std::vector<std::shared_ptr<SpriteGroup>> spriteValues;
    SpritePtr mDefaultSprite;

    void onCreate() override;
    void onDestroy() override;

  private:
    struct Lookup;
    SpritePtr find(std::string_view name) const;

    std::shared_ptr<Material> DeSaturatMat_;
    std::shared_ptr<Lookup> lookup_;
    std::unordered_map<const Texture*, std::shared_ptr<Material>> greyByTexture_;
};

}  // namespace qv::game
