/*
 * Judges window places by an override or the platform's name, and by intersecting the window's top
 * strip with each screen area separately.
 */
#include "store/reachable_place.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace store {

namespace {

std::optional<bool> pretended;

}  // namespace

bool platformHasWindowPlaces() {
  if (pretended) return *pretended;
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void pretendPlatformHasWindowPlaces(std::optional<bool> hasPlaces) { pretended = hasPlaces; }

bool topEdgeReachable(QPoint place, int width, const QList<QRect>& availableAreas) {
  const QRect topStrip(place, QSize(width, kTopStripHeight));
  const int grabWidth = std::min(width, kGrabWidth);
  for (const QRect& area : availableAreas) {
    const QRect piece = area.intersected(topStrip);
    // At x = -285 a 300-pixel-wide window shows 15 columns on an area starting at 0, too few for
    // 20. With width 0, grabWidth is 0 too, so isEmpty() must refuse the piece.
    if (piece.width() >= grabWidth && piece.height() >= kGrabHeight && !piece.isEmpty()) return true;
  }
  return false;
}

bool topEdgeReachable(QPoint place, int width) {
  QList<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens()) areas << screen->availableGeometry();
  // The three-argument overload returns false for an empty list, so having no screens is settled
  // first.
  return areas.isEmpty() || topEdgeReachable(place, width, areas);
}

}  // namespace store
