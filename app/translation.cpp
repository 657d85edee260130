#include "app/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace app {

namespace {

const QString kTranslations = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("tavi_");
const QString kSuffix = QStringLiteral(".qm");

bool isWrittenTexts(const QString& name) { return name == u"C" || name == u"POSIX"; }

// Installs file into the application, which owns it from then on; false
// when it cannot be read.
bool install(QCoreApplication& application, const QString& file, const QString& folder = {}) {
  auto* translator = new QTranslator(&application);
  if (!translator->load(file, folder)) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

}  // namespace

QStringList shippedLanguages() {
  QStringList codes;
  // Chosen by prefix and suffix here: a wildcard filter would compile a
  // regular expression at every start, loading its engine for good.
  for (const QString& file : QDir(kTranslations).entryList(QDir::Files, QDir::Name)) {
    if (file.size() > kPrefix.size() + kSuffix.size() && file.startsWith(kPrefix) && file.endsWith(kSuffix))
      codes << file.mid(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size());
  }
  return codes;
}

QString chooseLanguage(const QString& localeName, const QStringList& uiLanguages, const QStringList& shipped) {
  if (isWrittenTexts(localeName)) return {};
  for (const QString& name : uiLanguages) {
    if (isWrittenTexts(name)) return {};
    // "zh-Hans-CN" is tried as zh_Hans_CN, zh_Hans and zh; "pt-BR" as pt_BR and pt.
    QString candidate = QString(name).replace(u'-', u'_');
    for (;;) {
      if (shipped.contains(candidate)) return candidate;
      const qsizetype cut = candidate.lastIndexOf(u'_');
      if (cut < 0) break;
      candidate.truncate(cut);
    }
    // A language named alone stands for its usual region, as QLocale has
    // it: "zh" for zh_CN, "pt" for pt_BR.
    if (const QString usual = QLocale(name).name(); shipped.contains(usual)) return usual;
  }
  return kEnglish;
}

QString translationFile(const QString& language) {
  if (language.isEmpty()) return {};
  return kTranslations + u'/' + kPrefix + language + kSuffix;
}

QString installTranslation(QCoreApplication& application, const QLocale& system) {
  const QString language = chooseLanguage(system.name(), system.uiLanguages());
  if (language.isEmpty()) return language;
  // Built into the program, so it cannot be missing; were it ever, the
  // written texts would show.
  install(application, translationFile(language));
  // Qt's own, for the same language, from the system's translations
  // (Debian's qt6-translations-l10n); without them Qt's texts stay English.
  // QTranslator tries qtbase_pt_BR.qm, then qtbase_pt.qm.
  install(application, QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  return language;
}

}  // namespace app
