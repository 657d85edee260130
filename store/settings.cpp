#include "store/settings.h"

#include "store/dead_lock.h"
#include "store/frame_place.h"
#include "store/reachable_place.h"
#include "store/twips.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QScreen>
#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace store {

namespace {

const QString kGroup = QStringLiteral("TAVI Win32");
// Window systems keep window coordinates in 16 bits, so no place the program
// itself saved lies further out than this; anything beyond is a damaged entry.
constexpr double kFarthestPixel = 32768.0;

// The user's config folder: XDG_CONFIG_HOME when it is an absolute path, as
// the XDG rules say, or else ~/.config. A relative one would depend on the
// folder the game happens to be started from, so it is ignored.
QString configHome() {
  const QString fromEnvironment = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (fromEnvironment.startsWith(u'/')) return fromEnvironment;
  return QDir::homePath() + QStringLiteral("/.config");
}

// The file a QSettings user-scope INI store of organization and application
// "TAVI" uses. Resolved here rather than through QSettings' own user scope,
// which fixes the config folder once per process.
QString storeFileName() { return configHome() + QStringLiteral("/TAVI/TAVI.ini"); }

// Held around a save's read and write of the records and the level, so that
// two copies of the game saving at once take turns. QSettings' own lock
// (the file's name + ".lock") covers only its write, not the read before it.
QString tableLockName(const QString& storeFile) { return storeFile + QStringLiteral(".table.lock"); }

// A record row's entries: Name_<level> and Score_<level>.
QString recordKey(const char* prefix, int level) {
  return QLatin1String(prefix) + QString::number(level);
}

// Plain decimal digits with an optional minus sign, fitting 16 bits; blanks,
// a plus sign, fractions and anything after the digits are refused.
std::optional<std::int16_t> parseInt16(const QString& text) {
  const std::string bytes = text.toStdString();
  std::int16_t value = 0;
  const char* end = bytes.data() + bytes.size();
  auto [rest, error] = std::from_chars(bytes.data(), end, value);
  if (bytes.empty() || error != std::errc() || rest != end) return std::nullopt;
  return value;
}

std::optional<float> parseFloat(const QString& text) {
  const std::string bytes = text.toStdString();
  float value = 0;
  const char* end = bytes.data() + bytes.size();
  auto [rest, error] = std::from_chars(bytes.data(), end, value);
  if (bytes.empty() || error != std::errc() || rest != end || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// The shortest text that reads back as the same float, never in exponent
// form, so whole twips are plain digits.
QString floatText(float value) {
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (error != std::errc()) return QStringLiteral("0");
  return QString::fromLatin1(buffer, end - buffer);
}

const QScreen* screenOf(const QWidget& window) {
  const QScreen* screen = window.screen();
  return screen ? screen : QGuiApplication::primaryScreen();
}

double dpiOf(const QScreen* screen) { return screen ? screen->logicalDotsPerInch() : 96.0; }

// A third of the screen's width or height in twips, the place of a window
// that has none stored.
float thirdOfScreen(const QScreen* screen, bool width) {
  if (!screen) return 0.0f;
  const QSize size = screen->geometry().size();
  const auto twips = static_cast<float>(pixelsToTwips(width ? size.width() : size.height(), dpiOf(screen)));
  return twips / 3.0f;
}

// A stored edge in pixels, or the default when the text is not a sane number.
int edgeInPixels(const QString& text, const QString& fallback, double dpi) {
  for (const QString& candidate : {text, fallback}) {
    if (const auto twips = parseFloat(candidate)) {
      if (std::abs(*twips) <= pixelsToTwips(kFarthestPixel, dpi)) return twipsToPixels(*twips, dpi);
    }
  }
  return 0;
}

// One entry as text, from a store opened on the program's group.
QString readFrom(const QSettings& store, const QString& key, const QString& fallback) {
  const QVariant value = store.value(key);
  if (!value.isValid()) return fallback;
  // An unquoted comma makes the INI reader split the text into a list.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u',');
  return value.canConvert<QString>() ? value.toString() : fallback;
}

}  // namespace

Settings::Settings(game::AppState& state) : state(state), path(storeFileName()) {}

QString Settings::fileName() const { return path; }

bool Settings::writeFailed() const { return failed; }

QString Settings::read(const QString& key, const QString& fallback) const {
  QSettings store(path, QSettings::IniFormat);
  store.beginGroup(kGroup);
  return readFrom(store, key, fallback);
}

void Settings::write(const Entries& entries) {
  if (deleted) return;
  // QSettings would wait half a minute for a lock left by a copy killed mid-save.
  removeDeadLock(path + QStringLiteral(".lock"));
  QSettings store(path, QSettings::IniFormat);
  store.beginGroup(kGroup);
  for (const auto& [key, text] : entries) store.setValue(key, text);
  store.endGroup();
  // QSettings saves through a temporary file renamed over the old one, so a
  // crash here leaves the previous file whole. A file it could read but not
  // parse is still written, so only a refused write counts as a failure.
  store.sync();
  if (store.status() == QSettings::AccessError) failed = true;
}

Settings::Table Settings::readTable() const {
  const QString emptyName = QString::fromStdString(game::kEmptyName);
  const QString emptyScore = QString::number(game::kEmptyScore);
  // One reading of the file for all the record and level entries.
  QSettings store(path, QSettings::IniFormat);
  store.beginGroup(kGroup);
  Table table;
  for (const int k : game::recordLevels()) {
    table.names[k] = readFrom(store, recordKey("Name_", k), emptyName).toStdString();
    table.scores[k] =
        parseInt16(readFrom(store, recordKey("Score_", k), emptyScore)).value_or(game::kEmptyScore);
  }
  const auto level = parseInt16(readFrom(store, QStringLiteral("Level"), QStringLiteral("1")));
  table.level = level && game::isLevel(*level) ? *level : 1;
  return table;
}

void Settings::Setting_Read() {
  known = readTable();
  for (const int k : game::recordLevels()) {
    state.HiScore_Name[k] = known->names[k];
    state.HiScore_Data[k] = known->scores[k];
  }
  state.Level = known->level;
}

// What this run changed goes over what is stored now: the level if it is no
// longer the one read, a record row if it is new and still beats the stored
// one, and every row after a Clear. A run that never read the store has only
// its memory to go by and writes all of it.
Settings::Table Settings::tableToSave(const Table& stored) const {
  Table table = stored;
  for (const int k : game::recordLevels()) {
    const bool changed = !known || state.HiScore_Name[k] != known->names[k] ||
                         state.HiScore_Data[k] != known->scores[k];
    if (!known || state.recordsCleared || (changed && state.HiScore_Data[k] < stored.scores[k])) {
      table.names[k] = state.HiScore_Name[k];
      table.scores[k] = state.HiScore_Data[k];
    }
  }
  if (!known || state.Level != known->level) table.level = state.Level;
  return table;
}

void Settings::Setting_Save() {
  if (deleted) return;
  const QString lockName = tableLockName(path);
  QDir().mkpath(QFileInfo(path).path());
  removeDeadLock(lockName);
  // Without the lock (the folder cannot be written) the write below fails
  // and reports it.
  QLockFile lock(lockName);
  lock.lock();
  const Table table = tableToSave(readTable());
  Entries entries;
  for (const int k : game::recordLevels()) {
    entries.emplace_back(recordKey("Name_", k), QString::fromStdString(table.names[k]));
    entries.emplace_back(recordKey("Score_", k), QString::number(table.scores[k]));
  }
  entries.emplace_back(QStringLiteral("Level"), QString::number(table.level));
  write(entries);
  known = table;
  state.recordsCleared = false;
}

// Where the window system keeps the places itself, the program neither
// moves its windows nor stores where they are. A stored place from which
// the window could not be reached on today's screens gives way to the
// default place; the entries stay until the window's place is next saved.
void Settings::Position_Read(QWidget& window, const char* leftKey, const char* topKey) {
  if (!platformHasWindowPlaces()) return;
  const QScreen* screen = screenOf(window);
  const double dpi = dpiOf(screen);
  const QString leftDefault = floatText(thirdOfScreen(screen, true));
  const QString topDefault = floatText(thirdOfScreen(screen, false));
  const int left = edgeInPixels(read(QLatin1String(leftKey), leftDefault), leftDefault, dpi);
  const int top = edgeInPixels(read(QLatin1String(topKey), topDefault), topDefault, dpi);
  QPoint place(left, top);
  if (!topEdgeReachable(place, window.frameGeometry().width()))
    place = QPoint(edgeInPixels(leftDefault, leftDefault, dpi), edgeInPixels(topDefault, topDefault, dpi));
  placeFrameAt(window, place);
}

void Settings::Position_Save(const QWidget& window, const char* leftKey, const char* topKey) {
  if (!platformHasWindowPlaces()) return;
  const double dpi = dpiOf(screenOf(window));
  const QPoint place = window.pos();
  write({{QLatin1String(leftKey), floatText(static_cast<float>(pixelsToTwips(place.x(), dpi)))},
         {QLatin1String(topKey), floatText(static_cast<float>(pixelsToTwips(place.y(), dpi)))}});
}

void Settings::Setting_Delete() {
  // From here on nothing of this run may write the store again, not even a
  // window that saves its place as it goes. No QSettings object outlives an
  // operation here, so none holds changes it could write back later either.
  // The file is removed directly: emptying it through QSettings would first
  // wait on the lock a crashed save may have left.
  deleted = true;
  QFile::remove(path);
  QFile::remove(path + QStringLiteral(".lock"));
  QFile::remove(tableLockName(path));
  QDir().rmdir(QFileInfo(path).path());
}

}  // namespace store
