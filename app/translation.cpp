#include "app/translation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace app {

Language chooseLanguage(const QString& localeName, const QStringList& uiLanguages) {
  if (localeName == u"C" || localeName == u"POSIX") return Language::Source;
  for (const QString& name : uiLanguages) {
    if (name == u"C" || name == u"POSIX") return Language::Source;
    switch (QLocale(name).language()) {
      case QLocale::Japanese: return Language::Japanese;
      case QLocale::English: return Language::English;
      default: break;
    }
  }
  return Language::English;
}

QString translationFile(Language language) {
  switch (language) {
    case Language::English: return QStringLiteral(":/i18n/tavi_en.qm");
    case Language::Japanese: return QStringLiteral(":/i18n/tavi_ja.qm");
    case Language::Source: break;
  }
  return {};
}

Language installTranslation(QCoreApplication& application, const QLocale& system) {
  const Language language = chooseLanguage(system.name(), system.uiLanguages());
  const QString file = translationFile(language);
  if (file.isEmpty()) return language;
  auto* translator = new QTranslator(&application);
  // Built into the program, so it cannot be missing; were it ever, the
  // written texts would show.
  if (translator->load(file)) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
  return language;
}

}  // namespace app
