#include "store/settings.h"

#include "store/frame_place.h"
#include "store/reachable_place.h"
#include "store/twips.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>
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

// The entries' texts in the program's section, or the fallback for an entry
// that is absent or not text.
std::vector<QString> textsIn(QByteArrayView file, const std::vector<std::pair<QString, QString>>& keysAndFallbacks) {
  std::vector<QString> keys;
  for (const auto& [key, fallback] : keysAndFallbacks) keys.push_back(key);
  const auto found = iniEntries(file, kGroup, keys);
  std::vector<QString> texts;
  for (const auto& [key, fallback] : keysAndFallbacks) {
    // key is captured by name: Clang before 16 cannot capture a structured binding.
    const auto entry = std::find_if(found.begin(), found.end(), [&name = key](const auto& e) { return e.first == name; });
    texts.push_back(entry == found.end() ? fallback : iniText(entry->second).value_or(fallback));
  }
  return texts;
}

// Whether both edges of a place are stored as numbers that can be used.
bool placeStored(QByteArrayView file, const QString& leftKey, const QString& topKey, double dpi) {
  for (const QString& text : textsIn(file, {{leftKey, QString()}, {topKey, QString()}})) {
    const auto twips = parseFloat(text);
    if (!twips || std::abs(*twips) > pixelsToTwips(kFarthestPixel, dpi)) return false;
  }
  return true;
}

}  // namespace

Settings::Settings(game::AppState& state) : state(state), document("TAVI.ini") {}

QString Settings::fileName() const { return document.path(); }

bool Settings::writeFailed() const { return document.failed(); }

QString Settings::failureReason() const { return document.failureReason(); }

// Sets the entries that entriesFor gives for the stored file, in the
// program's section.
void Settings::update(const std::function<Entries(QByteArrayView file)>& entriesFor) {
  document.update([&](QByteArrayView file) { return withIniEntries(file, kGroup, entriesFor(file)); });
}

void Settings::write(const Entries& entries) {
  update([&entries](QByteArrayView) { return entries; });
}

// A negative time can only come from a hand edit, and no clear could ever
// beat it: such a row is the empty record.
Settings::Table Settings::tableIn(QByteArrayView file) {
  const QString emptyName = QString::fromStdString(game::kEmptyName);
  const QString emptyScore = QString::number(game::kEmptyScore);
  std::vector<std::pair<QString, QString>> keys;
  for (const int k : game::recordLevels()) {
    keys.emplace_back(recordKey("Name_", k), emptyName);
    keys.emplace_back(recordKey("Score_", k), emptyScore);
  }
  keys.emplace_back(QStringLiteral("Level"), QStringLiteral("1"));
  const std::vector<QString> texts = textsIn(file, keys);
  Table table;
  std::size_t next = 0;
  for (const int k : game::recordLevels()) {
    table.names[k] = texts[next++].toStdString();
    table.scores[k] = parseInt16(texts[next++]).value_or(game::kEmptyScore);
    if (table.scores[k] < 0) {
      table.names[k] = game::kEmptyName;
      table.scores[k] = game::kEmptyScore;
    }
  }
  const auto level = parseInt16(texts.back());
  table.level = level && game::isLevel(*level) ? *level : 1;
  return table;
}

void Settings::Setting_Read() {
  known = tableIn(document.read());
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

// What this run changed goes over the table as the store holds it at the
// moment of the save.
void Settings::Setting_Save() {
  std::optional<Table> saved;
  update([&](QByteArrayView file) {
    saved = tableToSave(tableIn(file));
    Entries entries;
    for (const int k : game::recordLevels()) {
      entries.emplace_back(recordKey("Name_", k), QString::fromStdString(saved->names[k]));
      entries.emplace_back(recordKey("Score_", k), QString::number(saved->scores[k]));
    }
    entries.emplace_back(QStringLiteral("Level"), QString::number(saved->level));
    return entries;
  });
  if (saved) known = saved;
  state.recordsCleared = false;
}

// Where the window system keeps the places itself, the program neither
// moves its windows nor stores where they are. A stored place from which
// the window could not be reached on today's screens gives way to the
// default place; the entries stay until the player moves the window.
void Settings::Position_Read(QWidget& window, const char* leftKey, const char* topKey) {
  if (!platformHasWindowPlaces()) return;
  const QScreen* screen = screenOf(window);
  const double dpi = dpiOf(screen);
  const QString leftDefault = floatText(thirdOfScreen(screen, true));
  const QString topDefault = floatText(thirdOfScreen(screen, false));
  const std::vector<QString> texts =
      textsIn(document.read(), {{QLatin1String(leftKey), leftDefault}, {QLatin1String(topKey), topDefault}});
  const int left = edgeInPixels(texts[0], leftDefault, dpi);
  const int top = edgeInPixels(texts[1], topDefault, dpi);
  QPoint place(left, top);
  // Not yet shown, a window has the size its layout gives it only once the
  // layout has run; until then Qt reports a default size.
  window.ensurePolished();
  if (QLayout* layout = window.layout()) layout->activate();
  if (!topEdgeReachable(place, window.frameGeometry().width()))
    place = QPoint(edgeInPixels(leftDefault, leftDefault, dpi), edgeInPixels(topDefault, topDefault, dpi));
  placeFrameAt(window, place);
}

void Settings::Position_Save(const QWidget& window, const char* leftKey, const char* topKey) {
  if (!platformHasWindowPlaces()) return;
  const WindowPlace place = placeToStore(window);
  const double dpi = dpiOf(screenOf(window));
  const QString left = QLatin1String(leftKey);
  const QString top = QLatin1String(topKey);
  update([&](QByteArrayView file) -> Entries {
    // A window nobody moved leaves a stored place as it is; only where none
    // is stored, or a damaged one, does its place go in.
    if (!place.moved && placeStored(file, left, top, dpi)) return {};
    return {{left, floatText(static_cast<float>(pixelsToTwips(place.place.x(), dpi)))},
            {top, floatText(static_cast<float>(pixelsToTwips(place.place.y(), dpi)))}};
  });
}

void Settings::Setting_Delete() {
  // From here on nothing of this run may write the store again, not even a
  // window that saves its place as it goes.
  document.removeStore();
}

}  // namespace store
