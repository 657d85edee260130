#include "dialogs/hiscore_form.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <algorithm>

#include "dialogs/dialog_support.h"
#include "game/levels.h"
#include "game/texts.h"

namespace dialogs {

namespace {

constexpr int kNameLength = 10;
// The rows, one per level with a record, 480 twips apart from the top; the
// buttons below the last of them.
constexpr int kFirstRowTop = 240;
constexpr int kRowPitch = 480;
const int kButtonsTop = kFirstRowTop + kRowPitch * static_cast<int>(game::recordLevels().size());

QString levelCaption(int k) { return QCoreApplication::translate(game::kTextContext, game::levelInfo(k).recordCaption); }

QLabel* boxedLabel(QWidget& parent, const QRect& place) {
  auto* label = new QLabel(&parent);
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->setLineWidth(1);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setGeometry(place);
  return label;
}

// The level as a screen reader says it, in English words for the source texts.
QString spokenLevel(int k) { return QCoreApplication::translate(game::kTextContext, game::levelInfo(k).spokenName); }

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

// The empty record keeps its stored name in every language; only what the
// player reads of it is translated.
QString emptyNameShown() { return QCoreApplication::translate(game::kTextContext, game::kEmptyName.c_str()); }

QString shownName(const std::string& name) { return name == game::kEmptyName ? emptyNameShown() : fromStd(name); }

// The entry row's box, holding the empty record's name as shown, stores it
// as stored.
std::string storedName(const QString& text) {
  return text == emptyNameShown() ? game::kEmptyName : text.toStdString();
}

// A shown name as a screen reader says it: the empty record's and an empty
// name in words, as the game says them once stored.
QString spokenName(const QString& shown) {
  const char* words = game::spokenNameText(storedName(shown));
  return words ? QCoreApplication::translate(game::kTextContext, words) : shown;
}

// The ten-character limit is on what the player types, pastes or commits
// from an input method. A line edit cuts the program's own text to its limit
// as well, so a name the program puts in a box lifts the limit as far as
// that name needs: a stored name of any length comes back whole. Only the
// entry row's box is ever shown for typing, and it holds ten at most.
void putName(QLineEdit& box, const QString& name) {
  box.setMaxLength(std::max(kNameLength, static_cast<int>(name.size())));
  box.setText(name);
}

}  // namespace

HISCORE_FORM::HISCORE_FORM(game::AppState& state, store::Settings& settings, QWidget* owner)
    : PlacedDialog(settings, "Hiscore_Left", "Hiscore_Top", owner), state(state), readerListens(&QAccessible::isActive) {
  // The buttons' row and the margin below it are 600 twips high.
  setUpDialogWindow(*this, tr("Hi Score"), 4425, kButtonsTop + 600);
  readingLabel = addReading(*this, 4425, kFirstRowTop);

  int top = kFirstRowTop;
  for (const int k : game::recordLevels()) {
    Row& row = rows[k];
    row.level = new QLabel(levelCaption(k), this);
    row.level->move(twipsRect(*this, 240, top, 0, 0).topLeft());
    row.level->adjustSize();
    row.level->setObjectName(QStringLiteral("HiScoreLabel(%1)").arg(k));

    row.time = boxedLabel(*this, twipsRect(*this, 1080, top, 975, 375));
    row.time->setObjectName(QStringLiteral("ScoreData(%1)").arg(k));
    row.name = boxedLabel(*this, twipsRect(*this, 2280, top, 1935, 375));
    row.name->setObjectName(QStringLiteral("Name_Label(%1)").arg(k));

    row.nameBox = new QLineEdit(this);
    row.nameBox->setObjectName(QStringLiteral("ScoreName(%1)").arg(k));
    row.nameBox->setGeometry(twipsRect(*this, 2280, top, 1935, 360));
    row.nameBox->setMaxLength(kNameLength);
    // A screen reader names the box after its row's level, the caption left of it.
    //: The name box of a row of the record table, after the row's level (without its colon).
    row.nameBox->setAccessibleName(tr("Name for %1").arg(spokenLevel(k)));
    QPalette white = row.nameBox->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    row.nameBox->setPalette(white);
    row.nameBox->hide();
    row.nameBox->installEventFilter(this);
    // A paste or a drop by the mouse changes the name without a key.
    connect(row.nameBox, &QLineEdit::textEdited, this, [this] { Name_Edited = true; });
    top += kRowPitch;
  }

  clearButton = new QPushButton(tr("Clear"), this);
  clearButton->setObjectName(QStringLiteral("ScoreClear_Command"));
  clearButton->setGeometry(twipsRect(*this, 240, kButtonsTop, 1935, 375));
  okButton = new QPushButton(tr("OK"), this);
  okButton->setObjectName(QStringLiteral("HiscoreOK_Command"));
  okButton->setGeometry(twipsRect(*this, 2280, kButtonsTop, 1935, 375));
  okButton->setDefault(true);
  connect(okButton, &QPushButton::clicked, this, &HISCORE_FORM::HiscoreOK_Click);
  connect(clearButton, &QPushButton::clicked, this, &HISCORE_FORM::ScoreClear_Click);

  // Each row's time stands before its name box; it takes the focus only
  // while a screen reader listens.
  QWidget* previous = nullptr;
  for (const int k : game::recordLevels()) {
    if (previous) setTabOrder(previous, rows[k].time);
    setTabOrder(rows[k].time, rows[k].nameBox);
    previous = rows[k].nameBox;
  }
  setTabOrder(previous, okButton);
  setTabOrder(okButton, clearButton);
}

void HISCORE_FORM::Show_Modal(std::int16_t gameTime, const QString& ledToIt) {
  if (isVisible()) return;
  if (!isLoaded()) Form_Load();
  Form_Activate(gameTime, ledToIt);
  exec();
}

void HISCORE_FORM::Form_Load() { loadPlace(); }

// The controls are the dialog's working copy of the table, rebuilt at every
// showing; OK copies all of it back.
void HISCORE_FORM::Form_Activate(std::int16_t gameTime, const QString& ledToIt) {
  Name_Edited = false;
  entryRow = game::hasRecord(state.Entry_Level) ? state.Entry_Level : 0;
  for (const int k : game::recordLevels()) {
    Row& row = rows[k];
    if (k == entryRow) {
      row.time->setText(QString::number(gameTime));
      row.nameBox->show();
      putName(*row.nameBox, QString());
      row.name->hide();
      row.nameBox->setFocus();
    } else {
      row.time->setText(QString::number(state.HiScore_Data[k]));
      row.nameBox->hide();
      row.name->show();
      row.name->setText(shownName(state.HiScore_Name[k]));
      // A copy back by OK then leaves this row as it was, to the byte: the
      // box is hidden and holds the name as stored.
      putName(*row.nameBox, fromStd(state.HiScore_Name[k]));
    }
  }
  describeRows(ledToIt);
  // A screen-reader player starts on the first row, a sighted one on OK;
  // Enter chooses OK from a row as well.
  if (entryRow == 0)
    (readerListens() ? static_cast<QWidget*>(rows[game::recordLevels().front()].time) : okButton)->setFocus();
}

// The row's time with its noun, in the plural form its language gives that
// number; untranslated, the noun comes first ("seconds 1"), which reads right
// for every number.
QString HISCORE_FORM::secondCount(const Row& row) {
  //: A count of seconds within a sentence.
  return tr("seconds %n", nullptr, row.time->text().toInt());
}

// A screen reader reads the dialog's reading as it opens: a new record
// first, with the clear that led to it, then the other rows. The rows' times
// name their own (hidden) name boxes, so that a reader takes none of them for
// the dialog's text besides the reading, whatever words a row has.
void HISCORE_FORM::describeRows(const QString& ledToIt) {
  const bool listening = readerListens();
  QStringList parts;
  for (const int k : game::recordLevels()) {
    Row& row = rows[k];
    const QString level = spokenLevel(k);
    if (k == entryRow) {
      row.time->setFocusPolicy(Qt::NoFocus);
      row.time->setAccessibleName(QString());
      row.time->setBuddy(nullptr);
      //: %1 is the level, %2 the count of seconds with its noun.
      const QString record = tr("New record for %1, %2: type your name, then Enter.").arg(level, secondCount(row));
      parts.prepend(ledToIt.isEmpty() ? record : tr("%1 %2", "the record, then the clear").arg(record, ledToIt));
    } else {
      row.time->setFocusPolicy(listening ? Qt::TabFocus : Qt::NoFocus);
      row.time->setBuddy(listening ? row.nameBox : nullptr);
      //: A row of the record table read aloud: the level, the count of seconds with its noun, the name.
      row.time->setAccessibleName(tr("%1: %2, %3").arg(level, secondCount(row), spokenName(row.name->text())));
      parts << tr("%1.", "a row of the record table within the dialog's reading").arg(row.time->accessibleName());
    }
    row.nameBox->setAccessibleDescription(QString());
  }
  setReading(*readingLabel, parts.join(tr(" ", "between the parts of the record dialog's reading")));
}

QString HISCORE_FORM::reading() const { return readingLabel->accessibleName(); }

void HISCORE_FORM::HiscoreOK_Click() {
  if (Name_Edited) copyRowsBack();
  accept();
}

void HISCORE_FORM::copyRowsBack() {
  for (const int k : game::recordLevels()) {
    // Only integer text is ever written into the time labels.
    state.HiScore_Data[k] = rows[k].time->text().toShort();
    // The other rows' boxes are hidden and hold their names as stored.
    const QString name = rows[k].nameBox->text();
    state.HiScore_Name[k] = k == entryRow ? storedName(name) : name.toStdString();
  }
  state.Setting_Changed = true;
}

void HISCORE_FORM::ScoreClear_Click() {
  const QString emptyName = shownName(game::kEmptyName);
  for (const int k : game::recordLevels()) {
    rows[k].time->setText(QString::number(game::kEmptyScore));
    state.HiScore_Data[k] = game::kEmptyScore;
    putName(*rows[k].nameBox, k == entryRow ? emptyName : fromStd(game::kEmptyName));
    rows[k].name->setText(emptyName);
    state.HiScore_Name[k] = game::kEmptyName;
  }
  state.recordsCleared = true;
  Name_Edited = true;
  describeRows();
  emit recordsCleared();
}

void HISCORE_FORM::endWithProgram() {
  if (isVisible() && entryRow != 0) {
    QLineEdit& box = *rows[entryRow].nameBox;
    if (box.text().isEmpty()) putName(box, shownName(game::kEmptyName));
    copyRowsBack();
  }
  Unload();
}

void HISCORE_FORM::reject() { Unload(); }

// A dialog's Escape means cancel, and this one has none: the key goes down
// (in a name box it counts as an edit, as any key does) and nothing else
// happens.
void HISCORE_FORM::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool HISCORE_FORM::isNameBox(const QObject* object) const {
  for (const int k : game::recordLevels())
    if (object == rows[k].nameBox) return true;
  return false;
}

// Every key that goes down in a name box counts as an edit, even one that
// changes nothing, and so does what an input method makes of keys it took;
// except Enter: that belongs to the default button and never reaches the box.
bool HISCORE_FORM::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::InputMethod && isNameBox(watched)) {
    // Keys an input method takes never reach the box as keys, only their
    // result: a composition being edited, or text committed. An erased
    // composition was a composition before; an empty event with neither is a
    // reset, with no key behind it.
    const auto* input = static_cast<QInputMethodEvent*>(event);
    if (!input->preeditString().isEmpty() || !input->commitString().isEmpty() || input->replacementLength() != 0)
      Name_Edited = true;
  }
  // Qt offers every key to the focused box as a shortcut override before
  // anything else: a key the application takes for itself (F1, the help)
  // never comes as a key press, but it went down in the box all the same.
  const bool keyDown = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
  if (keyDown && isNameBox(watched)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      if (event->type() == QEvent::ShortcutOverride) return false;
      okButton->click();
      return true;
    }
    Name_Edited = true;
    if (event->type() == QEvent::ShortcutOverride) return false;
    // A carriage return typed some other way (Ctrl+M) is dropped as well.
    if (key->text().contains(QLatin1Char('\r'))) return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace dialogs
