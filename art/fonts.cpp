#include "art/fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace art {

namespace {

const QString kFamily = QStringLiteral("ＭＳ 明朝");

// The family the program's font asks for, chosen once by its installed
// name: the Windows face where it is installed, else the first of the Mincho
// faces a Linux desktop is likely to have. Asking for a family that is not
// installed would send every text through the font matcher's fallbacks
// first, and without a Mincho face the Japanese texts would be drawn from
// whatever face happens to carry the glyphs.
const QString& minchoFamily() {
  static const QString family = [] {
    const QStringList installed = QFontDatabase::families();
    for (const QString& name : {kFamily, QStringLiteral("IPAMincho"), QStringLiteral("IPA明朝"),
                                QStringLiteral("IPAexMincho"), QStringLiteral("IPAPMincho"),
                                QStringLiteral("Noto Serif CJK JP"), QStringLiteral("Noto Serif JP")}) {
      if (installed.contains(name)) return name;
    }
    return kFamily;  // none of them: the matcher picks a serif face
  }();
  return family;
}

}  // namespace

QFont programFont(double pointSize) {
  QFont font(minchoFamily());
  font.setPointSizeF(pointSize);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  font.setStyleHint(QFont::Serif);
  return font;
}

}  // namespace art
