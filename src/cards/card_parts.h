#pragma once

#include <span>

#include "engine/scene/component.h"

namespace qm {

class Image;
class Picture;
class Skeleton;
struct PlantData;
struct SkinnedSkeleton;

/// The menus draw a plant as dead when either its health or its status says so.
bool LooksDead(const PlantData& plant);

/// Shows the first `count` of a card's star marks and hides the others.
void ShowStars(std::span<const Ref<Node>> stars, int count);

/// Shows the image with that picture; without one, hides it.
void ShowIcon(Image& image, Picture picture);

/// Dresses the skeleton and plays the animation, by default in a loop. One that the game has no art for is hidden, and
/// gives false.
bool ShowSkeleton(Skeleton& skeleton, const SkinnedSkeleton& look, std::string_view animation, bool loop = true);

}  // namespace qm
