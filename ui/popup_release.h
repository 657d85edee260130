// A button held on the board and let go while a menu is open (one opened
// from the keyboard during the press): the window system hands that release
// to the menu, so the surface never sees it. This watches the program's
// menus for such releases while the surface holds a pointer press.
#pragma once

#include <QObject>

#include <functional>

namespace ui {

class PopupReleaseWatch : public QObject {
 public:
  // released is told the button once the menu has had its release.
  PopupReleaseWatch(QObject& owner, std::function<void(Qt::MouseButton)> released);

  void watch(bool on);  // on while a pointer press is held

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(Qt::MouseButton)> released;
  bool watching = false;
};

}  // namespace ui
