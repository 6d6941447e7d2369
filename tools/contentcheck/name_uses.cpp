/*
 * Joins one set of collected content names onto another, list by list: the other's entries are
 * copied after the existing ones, so order is kept and duplicates stay, with their places of use.
 */
#include "contentcheck/name_uses.h"

namespace qv::contentcheck {

void NameUses::append(const NameUses& other) {
    textKeys.insert(textKeys.end(), other.textKeys.begin(), other.textKeys.end());
    sprites.insert(sprites.end(), other.sprites.begin(), other.sprites.end());
    templates.insert(templates.end(), other.templates.begin(), other.templates.end());
    sounds.insert(sounds.end(), other.sounds.begin(), other.sounds.end());
    codeTemplates.insert(codeTemplates.end(), other.codeTemplates.begin(),
                         other.codeTemplates.end());
    children.insert(children.end(), other.children.begin(), other.children.end());
}

}  // namespace qv::contentcheck
