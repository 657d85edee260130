#include "art/fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace art {

namespace {

const QString kFamily = QStringLiteral("ＭＳ 明朝");

// The Mincho faces a Linux desktop is likely to have, best first. Without a
// substitution the font matcher falls back to a Latin serif and the Japanese
// texts would be drawn from whatever face happens to carry the glyphs.
void substituteMincho() {
  static const bool done = [] {
    if (!QFontDatabase::families().contains(kFamily)) {
      QFont::insertSubstitutions(kFamily, {QStringLiteral("IPAMincho"), QStringLiteral("IPA明朝"),
                                           QStringLiteral("IPAexMincho"), QStringLiteral("IPAPMincho"),
                                           QStringLiteral("Noto Serif CJK JP"),
                                           QStringLiteral("Noto Serif JP")});
    }
    return true;
  }();
  (void)done;
}

}  // namespace

QFont programFont(double pointSize) {
  substituteMincho();
  QFont font(kFamily);
  font.setPointSizeF(pointSize);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  font.setStyleHint(QFont::Serif);
  return font;
}

}  // namespace art
