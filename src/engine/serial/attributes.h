#pragma once

#include <initializer_list>
#include <optional>

#include "engine/base/math.h"
#include "engine/serial/markup.h"

namespace qm {

// For files that are read by hand and not through a field list. All of these throw AssetError.

/// Refuses any other attribute.
void AllowAttributes(const Element& element, std::initializer_list<std::string_view> names);
std::string RequiredAttribute(const Element& element, std::string_view name);

/// These give nothing for an absent attribute, and refuse one that is not so many numbers.
std::optional<float> NumberAttribute(const Element& element, std::string_view name);
std::optional<Vec2> PointAttribute(const Element& element, std::string_view name);
std::optional<Vec4> BoxAttribute(const Element& element, std::string_view name);

}  // namespace qm
