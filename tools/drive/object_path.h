#pragma once
// Script paths: "Window/Panel/Button", where levels may be left out, so
// "ShopWnd/Buy" finds a Buy anywhere below a ShopWnd. The last part names the
// object itself; the others must be its ancestors, in that order.

#include <string_view>
#include <vector>

namespace qv {
class Object;
class World;
}  // namespace qv

namespace qv::drive {

// Every match, depth first in child order.
std::vector<Object*> findAll(const World& world, std::string_view path);
// The first match that is active in the hierarchy, else the first match, else none.
Object* findObject(const World& world, std::string_view path);
// "Root/Child/Leaf" of an object, for messages and `print tree`.
std::string fullPath(const Object& object);

}  // namespace qv::drive
