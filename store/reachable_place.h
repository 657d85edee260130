// Where a window may be put: some window systems (Wayland) neither tell a
// program where its windows are nor let it choose, and a place stored while
// a larger or second monitor was attached may lie where nobody can reach
// the window now.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

#include <optional>

namespace store {

// Whether the window system reports and sets the places of top-level
// windows; false on Wayland.
bool platformHasWindowPlaces();

// Tests stand in for a platform with or without places; nullopt asks the
// real one again.
void pretendPlatformHasWindowPlaces(std::optional<bool> hasPlaces);

// The least piece of a window's top edge (its title bar, or the top of its
// client area without a frame) that must lie on one screen's available area
// for the player to reach the window and drag it.
inline constexpr int kReachableWidth = 40;
inline constexpr int kReachableHeight = 20;

// Whether a window of that width with its outer top-left corner there can
// be reached on the given available areas.
bool topEdgeReachable(QPoint place, int width, const QList<QRect>& availableAreas);

// The same on the screens attached now; true when there are none to ask.
bool topEdgeReachable(QPoint place, int width);

}  // namespace store
