// tavi-desktop-texts: writes the menu entry or the AppStream data with the
// desktop's texts in every language the game ships, translated in the same
// translations/tavi_<code>.ts files as the game (context "Desktop").
// Run at build time; never installed.
//
// usage: tavi-desktop-texts desktop|metainfo [--developer-name] TEMPLATE OUTPUT TS...
//
// The template is the English file. In a menu entry each Name, GenericName,
// Comment and Keywords line gets a Key[code]= line after it; in AppStream
// data each line that is one <name>, <summary> or <p> element gets a copy
// with xml:lang="code" after it (the release notes excepted). Every such text must be one of kTexts, and
// every translation file must translate each one it meets: a missing or
// unfinished translation stops the build rather than show English.
// --developer-name writes the developer as AppStream before 1.0 knew it
// (<developer_name>), for the systems whose tools read only that.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

constexpr char kContext[] = "Desktop";

// The desktop's texts: lupdate reads them from here into the translation
// files, and only these are translated in the templates.
constexpr const char* kTexts[] = {
    QT_TRANSLATE_NOOP("Desktop", "TAVI"),
    QT_TRANSLATE_NOOP("Desktop", "Puzzle game"),
    QT_TRANSLATE_NOOP("Desktop", "Flip the cells of a 5 × 5 board back to blue"),
    //: Search words for the menu, each followed by a semicolon.
    QT_TRANSLATE_NOOP("Desktop", "puzzle;flip;board;cells;logic;"),
    QT_TRANSLATE_NOOP("Desktop", "Flip the cells of a small board back to blue"),
    QT_TRANSLATE_NOOP("Desktop",
                      "TAVI is a puzzle for one player. The board has 5 × 5 cells, each blue or red; pressing a "
                      "cell flips it and its four neighbours. Each game starts from a board the program has "
                      "scrambled with a few random presses, and you bring it back to all blue in as few moves "
                      "and seconds as you can."),
    QT_TRANSLATE_NOOP("Desktop",
                      "Four levels set the number of presses and the par. The best times of the three upper "
                      "levels are kept with your name, and an analysis mode shows every way to clear any "
                      "pattern you paint on the board."),
};

int fail(const QString& message) {
  std::fprintf(stderr, "tavi-desktop-texts: %s\n", qPrintable(message));
  return 1;
}

struct Language {
  QString code;                         // de, pt_BR: as in tavi_<code>.ts
  QString file;
  QHash<QString, QString> translation;  // finished translations of the context, by source text
};

// The finished translations of the desktop's context in one .ts file.
bool readTranslations(Language& language, QString& error) {
  QFile file(language.file);
  if (!file.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("cannot read %1").arg(language.file);
    return false;
  }
  QXmlStreamReader xml(&file);
  QString context, source, text;
  bool finished = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto name = xml.name();
      if (name == QLatin1String("context")) {
        context.clear();
      } else if (name == QLatin1String("name")) {
        context = xml.readElementText();
      } else if (name == QLatin1String("message")) {
        if (context != QLatin1String(kContext)) {  // other contexts hold plural forms, never read here
          xml.skipCurrentElement();
          continue;
        }
        source.clear();
        text.clear();
        finished = false;
      } else if (name == QLatin1String("source")) {
        source = xml.readElementText();
      } else if (name == QLatin1String("translation")) {
        finished = xml.attributes().value(QLatin1String("type")).isEmpty();
        text = xml.readElementText();
      }
    } else if (xml.isEndElement() && xml.name() == QLatin1String("message") && context == QLatin1String(kContext) &&
               finished && !text.isEmpty()) {
      language.translation.insert(source, text);
    }
  }
  if (xml.hasError()) {
    error = QStringLiteral("%1: %2 at line %3").arg(language.file, xml.errorString()).arg(xml.lineNumber());
    return false;
  }
  return true;
}

bool isMarked(const QString& text) {
  for (const char* marked : kTexts)
    if (text == QString::fromUtf8(marked)) return true;
  return false;
}

QString xmlEscaped(const QString& text) { return text.toHtmlEscaped(); }

QString xmlUnescaped(QString text) {
  text.replace(QLatin1String("&lt;"), QLatin1String("<"));
  text.replace(QLatin1String("&gt;"), QLatin1String(">"));
  text.replace(QLatin1String("&quot;"), QLatin1String("\""));
  text.replace(QLatin1String("&apos;"), QLatin1String("'"));
  text.replace(QLatin1String("&amp;"), QLatin1String("&"));
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  const bool developerName = args.size() > 1 && args[1] == QLatin1String("--developer-name");
  if (developerName) args.removeAt(1);
  if (args.size() < 3 || (args[0] != QLatin1String("desktop") && args[0] != QLatin1String("metainfo"))) {
    std::fputs("usage: tavi-desktop-texts desktop|metainfo [--developer-name] TEMPLATE OUTPUT TS...\n", stderr);
    return 2;
  }
  const bool desktop = args[0] == QLatin1String("desktop");

  QList<Language> languages;
  for (const QString& ts : args.mid(3)) {
    Language language{QFileInfo(ts).completeBaseName().remove(QRegularExpression(QStringLiteral("^tavi_"))), ts, {}};
    QString error;
    if (!readTranslations(language, error)) return fail(error);
    languages.append(language);
  }

  QFile in(args[1]);
  if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) return fail(QStringLiteral("cannot read %1").arg(args[1]));
  const QStringList lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));

  // Name=…, or <summary>…</summary> on a line of its own.
  static const QRegularExpression entry(QStringLiteral("^(Name|GenericName|Comment|Keywords)=(.*)$"));
  static const QRegularExpression element(QStringLiteral("^(\\s*)<(name|summary|p)>(.*)</\\2>\\s*$"));
  static const QRegularExpression developer(QStringLiteral("^(\\s*)<developer [^>]*><name>(.*)</name></developer>\\s*$"));
  QString out;
  int lineNumber = 0;
  bool releaseNotes = false;  // which stay English, as a changelog does
  for (QString line : lines) {
    ++lineNumber;
    if (!desktop && developerName)
      line.replace(developer, QStringLiteral("\\1<developer_name>\\2</developer_name>"));
    out += line;
    if (lineNumber < lines.size()) out += QLatin1Char('\n');
    if (!desktop && line.contains(QLatin1String("<releases>"))) releaseNotes = true;
    if (!desktop && line.contains(QLatin1String("</releases>"))) releaseNotes = false;
    const auto match = (desktop ? entry : element).match(line);
    if (!match.hasMatch() || releaseNotes) continue;
    const QString source = desktop ? match.captured(2) : xmlUnescaped(match.captured(3));
    if (!isMarked(source))
      return fail(QStringLiteral("%1:%2: \"%3\" is not among the desktop's texts to translate (packaging/%4)")
                      .arg(args[1])
                      .arg(lineNumber)
                      .arg(source, QStringLiteral("desktop_texts.cpp")));
    for (const Language& language : languages) {
      const auto found = language.translation.constFind(source);
      if (found == language.translation.constEnd())
        return fail(QStringLiteral("%1 does not translate \"%2\" (context %3): run the update_translations "
                                   "target and translate it")
                        .arg(language.file, source, QLatin1String(kContext)));
      const QString& text = *found;
      if (desktop) {
        if (text.contains(QLatin1Char('\n')) ||
            (match.captured(1) == QLatin1String("Keywords") && !text.endsWith(QLatin1Char(';'))))
          return fail(QStringLiteral("%1: the translation of \"%2\" does not fit a menu entry: \"%3\"")
                          .arg(language.file, source, text));
        out += QStringLiteral("%1[%2]=%3\n").arg(match.captured(1), language.code, text);
      } else {
        out += QStringLiteral("%1<%2 xml:lang=\"%3\">%4</%2>\n")
                   .arg(match.captured(1), match.captured(2), language.code, xmlEscaped(text));
      }
    }
  }

  QFile output(args[2]);
  if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) || output.write(out.toUtf8()) < 0 || !output.flush())
    return fail(QStringLiteral("cannot write %1").arg(args[2]));
  return 0;
}
