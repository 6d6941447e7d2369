#pragma once
// Fitting the 1080 x 1920 reference picture into a window of any shape: the
// largest centred rectangle of the reference aspect, bars around it.

#include <glm/ext/vector_int2.hpp>
#include <glm/ext/vector_int4.hpp>
#include <glm/vec2.hpp>

namespace qv {

inline constexpr glm::vec2 kReferenceSize{1080, 1920};

// x, y, width, height in pixels of the drawable, origin bottom-left.
glm::ivec4 letterbox(glm::ivec2 drawable, glm::vec2 reference = kReferenceSize);

// A point in drawable pixels (origin bottom-left) to reference pixels (origin
// bottom-left), and back. Points in the bars map outside 0..reference.
glm::vec2 toReference(glm::vec2 drawablePoint, const glm::ivec4& viewport,
                      glm::vec2 reference = kReferenceSize);
glm::vec2 fromReference(glm::vec2 referencePoint, const glm::ivec4& viewport,
                        glm::vec2 reference = kReferenceSize);

}  // namespace qv
