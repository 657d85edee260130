// The store's INI text, read and edited without QSettings: QSettings keeps a
// per-process copy of the file that another copy's save in the same
// millisecond does not invalidate, and its save renames a file it failed to
// write. The text written is the one QSettings writes, so a file the game
// saved reads and rewrites exactly as before.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace store {

using Entries = std::vector<std::pair<QString, QString>>;

// A value as QSettings writes it after "key=": escapes, quotes where a
// comma, semicolon, equals sign or outer blank needs them, a leading @ doubled.
QByteArray iniValue(const QString& text);

// The text of a raw value as QSettings reads it back, or nothing for a
// value that is not text (@Invalid(), a rectangle, a stream-encoded
// variant). A list, from an unquoted comma, is joined back with commas.
std::optional<QString> iniText(QByteArrayView raw);

// The raw value of key in section, from the last line that gives it; absent
// keys are left out. Lines that are no entries are skipped. As for QSettings,
// a line ends at LF, CR LF or CR, and a UTF-8 byte-order mark is no text
// (nor are a second and third one, which an edit keeps as it keeps the first).
std::vector<std::pair<QString, QByteArray>> iniEntries(QByteArrayView file, const QString& section,
                                                       const std::vector<QString>& keys);

// The file with each of the entries set in section: a line that gives the key
// is rewritten, a key the section lacks is added after its last entry, a
// missing section is added at the end. Every other line is kept as it stands,
// a byte-order mark before them too, and a line that is added ends as the
// file's first line does.
QByteArray withIniEntries(QByteArrayView file, const QString& section, const Entries& entries);

}  // namespace store
