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

// A window is taken with the pointer by its top strip (its title bar, or the
// top of its client area without a frame). It can be reached when some piece
// of that strip big enough to grab lies on one screen's available area: the
// strip's part on that area is at least kGrabWidth wide (all of a narrower
// window's width) and kGrabHeight high.
inline constexpr int kTopStripHeight = 20;
inline constexpr int kGrabWidth = 20;
inline constexpr int kGrabHeight = 10;

// Whether a window of that width with its outer top-left corner there can
// be reached on the given available areas.
bool topEdgeReachable(QPoint place, int width, const QList<QRect>& availableAreas);

// The same on the screens attached now; true when there are none to ask.
bool topEdgeReachable(QPoint place, int width);

}  // namespace store
