#pragma once
// Shortcuts on transforms used all over the UI and the level. Angles are
// degrees; Space::Self means local, Space::World world.

#include <glm/vec3.hpp>

#include "platform/anim/tween_handle.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace qv::game {

enum class Space { World, Self };

namespace TransformExtensions {

constexpr float kMoveSeconds = 0.2f;  // MoveToX and MoveToY

glm::vec3 GetPosition(const Transform& tf);
float GetPosX(const Transform& tf);
float GetPosY(const Transform& tf);
float GetLocalPosX(const Transform& tf);
float GetLocalPosY(const Transform& tf);
void SetPosition(Transform& tf, glm::vec3 pos, Space space);
void SetPosition(Transform& tf, float x, float y, float z);
void SetX(Transform& tf, float x);
void SetY(Transform& tf, float y);
void SetLocalPosition(Transform& tf, float x, float y, float z);
void SetLocalX(Transform& tf, float x);
void SetLocalY(Transform& tf, float y);
void SetLocalZ(Transform& tf, float z);
glm::vec3 GetScale(const Transform& tf);
float GetScaleX(const Transform& tf);
float GetScaleY(const Transform& tf);
void SetScale(Transform& tf, float scale);
void SetScale(Transform& tf, float x, float y, float z);
void SetScale(Transform& tf, float x, float y);
void SetScaleX(Transform& tf, float x);
void SetScaleY(Transform& tf, float y);
glm::vec3 GetRotation(const Transform& tf);
void SetRotation(Transform& tf, glm::vec3 rot, Space space);
// The z angle in (-180, 180].
float GetRotation2D(const Transform& tf, Space space);
void SetRotation2D(Transform& tf, float rot, Space space);
void TranslateX(Transform& tf, float deltaX);
// Tweens the local x or y to the destination over kMoveSeconds.
TweenHandle MoveToX(Object& object, float destX);
TweenHandle MoveToY(Object& object, float destY);

}  // namespace TransformExtensions
}  // namespace qv::game
