#include "store/ini_text.h"

#include <QStringList>

#include <algorithm>

namespace store {

namespace {

// One line of the file, its end of line left off.
struct Line {
  enum Kind { Other, Section, Entry } kind = Other;
  QString name;          // the section's or the key's, unescaped
  QByteArrayView value;  // an entry's raw value
};

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  return (c | 0x20) - 'a' + 10;
}

// A key or section name: "%XX" and "%UXXXX" give their character, a
// backslash a slash.
QString unescapedKey(QByteArrayView text) {
  QString result;
  for (qsizetype i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\\') {
      result += u'/';
      ++i;
      continue;
    }
    if (c == '%' && i + 1 < text.size()) {
      const qsizetype first = text[i + 1] == 'U' ? i + 2 : i + 1;
      const qsizetype digits = text[i + 1] == 'U' ? 4 : 2;
      if (first + digits <= text.size() &&
          std::all_of(text.begin() + first, text.begin() + first + digits, isHexDigit)) {
        int code = 0;
        for (qsizetype k = first; k < first + digits; ++k) code = code * 16 + hexValue(text[k]);
        result += QChar(code);
        i = first + digits;
        continue;
      }
    }
    result += QLatin1Char(c);
    ++i;
  }
  return result;
}

QByteArray escapedKey(const QString& key) {
  static const char kHex[] = "0123456789ABCDEF";
  QByteArray result;
  for (const QChar qc : key) {
    const char16_t c = qc.unicode();
    if (c == u'/') {
      result += '\\';
    } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
               c == u'-' || c == u'.') {
      result += static_cast<char>(c);
    } else if (c <= 0xFF) {
      result += '%';
      result += kHex[c / 16];
      result += kHex[c % 16];
    } else {
      result += "%U";
      for (int shift = 12; shift >= 0; shift -= 4) result += kHex[(c >> shift) & 0xF];
    }
  }
  return result;
}

QByteArrayView trimmed(QByteArrayView text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  qsizetype begin = 0, end = text.size();
  while (begin < end && blank(text[begin])) ++begin;
  while (end > begin && blank(text[end - 1])) --end;
  return text.sliced(begin, end - begin);
}

// As QSettings reads a line: a ';' starts a comment outside quotes, the
// first '=' outside quotes ends the key, a backslash hides the next character.
Line parseLine(QByteArrayView text) {
  Line line;
  qsizetype start = 0;
  while (start < text.size() && (text[start] == ' ' || text[start] == '\t' || text[start] == '\r')) ++start;
  if (start == text.size() || text[start] == ';') return line;
  if (text[start] == '[') {
    QByteArrayView inside = text.sliced(start + 1);
    if (const qsizetype close = inside.indexOf(']'); close >= 0) inside = inside.first(close);
    inside = trimmed(inside);
    line.kind = Line::Section;
    if (inside.compare("general", Qt::CaseInsensitive) == 0) return line;
    if (inside.compare("%general", Qt::CaseInsensitive) == 0) {
      line.name = QString::fromLatin1(inside.sliced(1));
    } else {
      line.name = unescapedKey(inside);
    }
    return line;
  }
  qsizetype equals = -1, end = text.size();
  bool inQuotes = false;
  for (qsizetype i = start; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\') {
      ++i;
    } else if (c == '"') {
      inQuotes = !inQuotes;
    } else if (c == '=' && !inQuotes && equals < 0) {
      equals = i;
    } else if (c == ';' && !inQuotes) {
      end = i;
      break;
    }
  }
  if (equals < 0) return line;
  qsizetype keyEnd = equals;
  while (keyEnd > start && (text[keyEnd - 1] == ' ' || text[keyEnd - 1] == '\t')) --keyEnd;
  line.kind = Line::Entry;
  line.name = unescapedKey(text.sliced(start, keyEnd - start));
  line.value = text.sliced(equals + 1, end - equals - 1);
  return line;
}

// An editor's mark of UTF-8 before the first line, which QSettings skips.
constexpr char kByteOrderMark[] = "\xef\xbb\xbf";

bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

// Calls visit(line, raw, endOffset) for each line of the file, raw with its
// end of line. As for QSettings, a line ends at LF, CR LF or a CR alone.
// Every mark at the start is skipped, as an edit keeps every one of them in
// front: a file an editor gave two marks is still read as it is edited.
template <typename Visit>
void forEachLine(QByteArrayView file, Visit visit) {
  qsizetype pos = 0;
  while (file.sliced(pos).startsWith(kByteOrderMark)) pos += 3;
  while (pos < file.size()) {
    qsizetype end = pos;
    while (end < file.size() && !isLineEnd(file[end])) ++end;
    const QByteArrayView text = file.sliced(pos, end - pos);
    if (end < file.size()) end += file[end] == '\r' && end + 1 < file.size() && file[end + 1] == '\n' ? 2 : 1;
    visit(parseLine(text), file.sliced(pos, end - pos), end);
    pos = end;
  }
}

// The end of the raw line, or nothing for a last line without one.
QByteArrayView lineEndOf(QByteArrayView raw) {
  qsizetype text = raw.size();
  while (text > 0 && isLineEnd(raw[text - 1])) --text;
  return raw.sliced(text);
}

// The end the file's lines have, for the lines an edit adds: that of its
// first line, or LF as QSettings writes.
QByteArray lineEndIn(QByteArrayView file) {
  for (qsizetype i = 0; i < file.size(); ++i) {
    if (file[i] == '\n') return "\n";
    if (file[i] == '\r') return i + 1 < file.size() && file[i + 1] == '\n' ? "\r\n" : "\r";
  }
  return "\n";
}

void chopBlanks(QString& text, qsizetype limit) {
  while (text.size() > limit && (text.back() == u' ' || text.back() == u'\t')) text.chop(1);
}

// The raw value split as QSettings splits it: the strings of a list when
// an unquoted comma is found, or one string.
QStringList unescapedStrings(QByteArrayView raw, bool& isList) {
  static const char kEscapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'},  {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                                     {'v', '\v'}, {'"', '"'},  {'?', '?'},   {'\'', '\''}, {'\\', '\\'}};
  QStringList list;
  QString current;
  bool inQuotes = false, quoted = false;
  qsizetype i = 0, chopLimit = 0;
  const qsizetype n = raw.size();
  auto skipBlanks = [&] {
    while (i < n && (raw[i] == ' ' || raw[i] == '\t')) ++i;
    chopLimit = current.size();
  };
  skipBlanks();
  while (i < n) {
    const char c = raw[i];
    if (c == '\\') {
      if (++i >= n) break;
      const char e = raw[i++];
      const auto named = std::find_if(std::begin(kEscapes), std::end(kEscapes), [e](const char* p) { return p[0] == e; });
      if (named != std::end(kEscapes)) {
        current += QLatin1Char((*named)[1]);
      } else if (e == 'x' && i < n && isHexDigit(raw[i])) {
        // However many digits a hand gave, the code unit is what the last
        // ones make of it, as QSettings reads it: kept to 16 bits all along.
        char16_t code = 0;
        while (i < n && isHexDigit(raw[i])) code = static_cast<char16_t>(code << 4 | hexValue(raw[i++]));
        current += QChar(code);
      } else if (e >= '0' && e <= '7') {
        auto code = static_cast<char16_t>(e - '0');
        while (i < n && raw[i] >= '0' && raw[i] <= '7') code = static_cast<char16_t>(code << 3 | (raw[i++] - '0'));
        current += QChar(code);
      }  // anything else is skipped
      chopLimit = current.size();
    } else if (c == '"') {
      ++i;
      quoted = true;
      inQuotes = !inQuotes;
      if (!inQuotes) skipBlanks();
    } else if (c == ',' && !inQuotes) {
      if (!quoted) chopBlanks(current, chopLimit);
      isList = true;
      list.append(current);
      current.clear();
      quoted = false;
      ++i;
      skipBlanks();
    } else {
      qsizetype j = i + 1;
      while (j < n && raw[j] != '\\' && raw[j] != '"' && raw[j] != ',') ++j;
      current += QString::fromUtf8(raw.sliced(i, j - i));
      i = j;
    }
  }
  if (!quoted) chopBlanks(current, chopLimit);
  list.append(current);
  return list;
}

// One string as QSettings turns it into a value: "@@" stands for "@", and
// the other "@Kind(...)" forms are values that are not text.
std::optional<QString> stringValue(const QString& s) {
  if (!s.startsWith(u'@')) return s;
  if (s.endsWith(u')')) {
    if (s.startsWith(QLatin1String("@ByteArray("))) return QString::fromUtf8(s.sliced(11, s.size() - 12).toLatin1());
    for (const char* kind : {"@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point("}) {
      if (s.startsWith(QLatin1String(kind))) return std::nullopt;
    }
    if (s == QLatin1String("@Invalid()")) return std::nullopt;
  }
  if (s.startsWith(QLatin1String("@@"))) return s.sliced(1);
  return s;
}

}  // namespace

QByteArray iniValue(const QString& text) {
  const QString s = text.startsWith(u'@') ? u'@' + text : text;
  QByteArray result;
  bool needsQuotes = false, escapeNextIfHex = false;
  qsizetype plainStart = -1;  // a run of characters written as UTF-8 as a whole, surrogate pairs included
  auto endPlainRun = [&](qsizetype at) {
    if (plainStart >= 0) result += QStringView(s).sliced(plainStart, at - plainStart).toUtf8();
    plainStart = -1;
  };
  for (qsizetype i = 0; i < s.size(); ++i) {
    const char16_t c = s[i].unicode();
    if (c == u';' || c == u',' || c == u'=') needsQuotes = true;
    const bool hexAfterEscape = escapeNextIfHex && c < 0x80 && isHexDigit(static_cast<char>(c));
    const bool plain = c > 0x1F && c != u'"' && c != u'\\' && !hexAfterEscape;
    if (plain) {
      if (plainStart < 0) plainStart = i;
      escapeNextIfHex = false;
      continue;
    }
    endPlainRun(i);
    if (hexAfterEscape) {
      result += "\\x" + QByteArray::number(c, 16);
      continue;
    }
    escapeNextIfHex = false;
    switch (c) {
      case u'\0': result += "\\0", escapeNextIfHex = true; break;
      case u'\a': result += "\\a"; break;
      case u'\b': result += "\\b"; break;
      case u'\f': result += "\\f"; break;
      case u'\n': result += "\\n"; break;
      case u'\r': result += "\\r"; break;
      case u'\t': result += "\\t"; break;
      case u'\v': result += "\\v"; break;
      case u'"':
      case u'\\': result += '\\', result += static_cast<char>(c); break;
      default:
        result += "\\x" + QByteArray::number(c, 16);
        escapeNextIfHex = true;
    }
  }
  endPlainRun(s.size());
  if (needsQuotes || (!result.isEmpty() && (result.front() == ' ' || result.back() == ' ')))
    result = '"' + result + '"';
  return result;
}

std::optional<QString> iniText(QByteArrayView raw) {
  bool isList = false;
  const QStringList strings = unescapedStrings(raw, isList);
  if (!isList) return stringValue(strings.front());
  // A list holding any "@Kind(...)" string is a list of values, not of texts.
  QStringList texts;
  for (const QString& s : strings) {
    if (s.startsWith(u'@') && !s.startsWith(QLatin1String("@@"))) return std::nullopt;
    texts << (s.startsWith(u'@') ? s.sliced(1) : s);
  }
  return texts.join(u',');
}

std::vector<std::pair<QString, QByteArray>> iniEntries(QByteArrayView file, const QString& section,
                                                       const std::vector<QString>& keys) {
  std::vector<std::optional<QByteArray>> found(keys.size());
  bool inSection = false;
  forEachLine(file, [&](const Line& line, QByteArrayView, qsizetype) {
    if (line.kind == Line::Section) inSection = line.name == section;
    if (line.kind != Line::Entry || !inSection) return;
    const auto key = std::find(keys.begin(), keys.end(), line.name);
    if (key != keys.end()) found[key - keys.begin()] = line.value.toByteArray();
  });
  std::vector<std::pair<QString, QByteArray>> entries;
  for (std::size_t k = 0; k < keys.size(); ++k) {
    if (found[k]) entries.emplace_back(keys[k], *found[k]);
  }
  return entries;
}

QByteArray withIniEntries(QByteArrayView file, const QString& section, const Entries& entries) {
  // The mark stays where it is, before everything, a new section included.
  if (file.startsWith(kByteOrderMark))
    return kByteOrderMark + withIniEntries(file.sliced(3), section, entries);
  const QByteArray eol = lineEndIn(file);
  // QSettings writes the sections and the keys of each in the order of their
  // names; a key or section that is added goes where that order puts it, so
  // a file it wrote stays as it would write it.
  Entries sorted = entries;
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  auto entryOf = [&](const QString& key) {
    return std::find_if(sorted.begin(), sorted.end(), [&](const auto& entry) { return entry.first == key; });
  };
  auto lineOf = [](const auto& entry, QByteArrayView end) {
    return escapedKey(entry.first) + '=' + iniValue(entry.second) + end.toByteArray();
  };

  // The first pass finds which keys the section has, the end of its last
  // line that counts, and the section header it would come before.
  std::vector<bool> present(sorted.size());
  qsizetype sectionEnd = -1, nextSectionStart = -1;
  bool inSection = false;
  forEachLine(file, [&](const Line& line, QByteArrayView raw, qsizetype end) {
    if (line.kind == Line::Section) {
      inSection = line.name == section;
      if (!inSection && nextSectionStart < 0 && sectionEnd < 0 && section < line.name)
        nextSectionStart = end - raw.size();
    }
    if (!inSection || line.kind == Line::Other) return;
    sectionEnd = end;
    if (line.kind == Line::Entry) {
      if (const auto entry = entryOf(line.name); entry != sorted.end()) present[entry - sorted.begin()] = true;
    }
  });
  std::size_t next = 0;  // the first of the missing keys not yet written
  auto missingBefore = [&](const QString* key) {
    QByteArray lines;
    for (; next < sorted.size(); ++next) {
      if (present[next]) continue;
      if (key && !(sorted[next].first < *key)) break;
      lines += lineOf(sorted[next], eol);
    }
    return lines;
  };

  QByteArray result;
  result.reserve(file.size() + 64 * static_cast<qsizetype>(sorted.size()) + 32);
  if (sectionEnd < 0) {
    // A new section, before the first one whose name comes after it or at the end.
    const QByteArray header = '[' + escapedKey(section) + ']' + eol;
    const QByteArrayView before = nextSectionStart < 0 ? file : file.first(nextSectionStart);
    result += before;
    if (nextSectionStart < 0 && !result.isEmpty()) result += isLineEnd(result.back()) ? eol : eol + eol;
    result += header + missingBefore(nullptr);
    if (nextSectionStart >= 0) result += eol + file.sliced(nextSectionStart).toByteArray();
    return result;
  }
  inSection = false;
  forEachLine(file, [&](const Line& line, QByteArrayView raw, qsizetype end) {
    if (line.kind == Line::Section) inSection = line.name == section;
    const bool ours = inSection && line.kind == Line::Entry;
    if (ours) result += missingBefore(&line.name);
    const auto entry = ours ? entryOf(line.name) : sorted.end();
    if (entry != sorted.end()) {
      const QByteArrayView ending = lineEndOf(raw);
      result += lineOf(*entry, ending.isEmpty() ? QByteArrayView(eol) : ending);
    } else {
      result += raw;
      if (end == sectionEnd && lineEndOf(raw).isEmpty()) result += eol;
    }
    if (end == sectionEnd) result += missingBefore(nullptr);
  });
  return result;
}

}  // namespace store
