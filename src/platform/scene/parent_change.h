#pragma once
// Tells a layer above the scene that an object changed its parent, so that
// it need not look at every object each frame to find out. There is one
// listener for the whole program; a world without that layer ignores it.

namespace qv {

class Object;

// Called after the object has its new parent and its transform is marked.
using ParentChangeHook = void (*)(Object& object);

void setParentChangeHook(ParentChangeHook hook);

}  // namespace qv
