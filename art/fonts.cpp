#include "art/fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QHash>
#include <QString>
#include <QStringList>

namespace art {

namespace {

const QString kFamily = QStringLiteral("ＭＳ 明朝");

// The family the program's font asks for, chosen by its installed name: the
// Windows face where it is installed, else the first of the Mincho faces a
// Linux desktop is likely to have. Asking for a family that is not
// installed would send every text through the font matcher's fallbacks
// first, and without a Mincho face the Japanese texts would be drawn from
// whatever face happens to carry the glyphs.
//
// A language whose script a Japanese face draws badly names faces of its
// own, first in the list, in its translation: a Mincho face draws Cyrillic
// letters a full em wide, and Chinese in its Japanese forms. Chosen once for
// each list, as the translation that names it is installed once.
QString chosenFamily() {
  //: The program's typeface: the faces for this language's script, by preference, separated by commas, as fontconfig names them. "ＭＳ 明朝" keeps the Japanese Mincho faces, which draw Latin letters half an em wide and Cyrillic ones a whole em.
  const QString wanted = QCoreApplication::translate("art::Fonts", "ＭＳ 明朝", "typeface");
  static QHash<QString, QString> chosen;
  if (const auto known = chosen.constFind(wanted); known != chosen.cend()) return *known;
  QStringList faces;
  if (wanted != kFamily) {
    for (const QString& face : wanted.split(u',', Qt::SkipEmptyParts)) faces << face.trimmed();
  }
  faces << kFamily << QStringLiteral("IPAMincho") << QStringLiteral("IPA明朝") << QStringLiteral("IPAexMincho")
        << QStringLiteral("IPAPMincho") << QStringLiteral("Noto Serif CJK JP") << QStringLiteral("Noto Serif JP");
  const QStringList installed = QFontDatabase::families();
  QString family = kFamily;  // none of them: the matcher picks a serif face
  for (const QString& name : faces) {
    if (installed.contains(name)) {
      family = name;
      break;
    }
  }
  chosen.insert(wanted, family);
  return family;
}

}  // namespace

QFont programFont(double pointSize) {
  QFont font(chosenFamily());
  font.setPointSizeF(pointSize);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  font.setStyleHint(QFont::Serif);
  return font;
}

}  // namespace art
