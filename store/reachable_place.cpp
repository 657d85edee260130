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
  const QRect topEdge(place, QSize(std::max(width, kReachableWidth), kReachableHeight));
  for (const QRect& area : availableAreas) {
    const QRect piece = area.intersected(topEdge);
    if (piece.width() >= kReachableWidth && piece.height() >= kReachableHeight) return true;
  }
  return false;
}

bool topEdgeReachable(QPoint place, int width) {
  QList<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens()) areas << screen->availableGeometry();
  return areas.isEmpty() || topEdgeReachable(place, width, areas);
}

}  // namespace store
