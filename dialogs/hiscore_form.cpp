#include "dialogs/hiscore_form.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/dialog_support.h"

namespace dialogs {

namespace {

constexpr int kRowTop[5] = {0, 0, 240, 720, 1200};
constexpr int kNameLength = 10;

QString levelCaption(int k) {
  switch (k) {
    case 2: return QStringLiteral("初級：");
    case 3: return QStringLiteral("中級：");
    default: return QStringLiteral("上級：");
  }
}

QLabel* boxedLabel(QWidget& parent, const QRect& place) {
  auto* label = new QLabel(&parent);
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->setLineWidth(1);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setGeometry(place);
  return label;
}

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

HISCORE_FORM::HISCORE_FORM(game::AppState& state, store::Settings& settings, QWidget* owner)
    : QDialog(owner), state(state), settings(settings) {
  setUpDialogWindow(*this, QStringLiteral("Hi Score"), 4425, 2280);

  for (int k = 2; k <= 4; ++k) {
    const int top = kRowTop[k];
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
    row.nameBox->setAccessibleName(QStringLiteral("Name for ") + levelCaption(k).chopped(1));
    QPalette white = row.nameBox->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    row.nameBox->setPalette(white);
    row.nameBox->hide();
    row.nameBox->installEventFilter(this);
  }

  clearButton = new QPushButton(QStringLiteral("Clear"), this);
  clearButton->setObjectName(QStringLiteral("ScoreClear_Command"));
  clearButton->setGeometry(twipsRect(*this, 240, 1680, 1935, 375));
  okButton = new QPushButton(QStringLiteral("OK"), this);
  okButton->setObjectName(QStringLiteral("HiscoreOK_Command"));
  okButton->setGeometry(twipsRect(*this, 2280, 1680, 1935, 375));
  okButton->setDefault(true);
  connect(okButton, &QPushButton::clicked, this, &HISCORE_FORM::HiscoreOK_Click);
  connect(clearButton, &QPushButton::clicked, this, &HISCORE_FORM::ScoreClear_Click);

  setTabOrder(rows[2].nameBox, rows[3].nameBox);
  setTabOrder(rows[3].nameBox, rows[4].nameBox);
  setTabOrder(rows[4].nameBox, okButton);
  setTabOrder(okButton, clearButton);
}

void HISCORE_FORM::Show_Modal(std::int16_t gameTime) {
  if (isVisible()) return;
  if (!loaded) Form_Load();
  Form_Activate(gameTime);
  exec();
}

void HISCORE_FORM::Form_Load() {
  settings.Position_Read(*this, "Hiscore_Left", "Hiscore_Top");
  loaded = true;
}

// The controls are the dialog's working copy of the table, rebuilt at every
// showing; OK copies all of it back.
void HISCORE_FORM::Form_Activate(std::int16_t gameTime) {
  Name_Edited = false;
  for (int k = 2; k <= 4; ++k) {
    Row& row = rows[k];
    if (k == state.Entry_Level) {
      row.time->setText(QString::number(gameTime));
      row.nameBox->show();
      row.nameBox->clear();
      row.name->hide();
      row.nameBox->setFocus();
    } else {
      row.time->setText(QString::number(state.HiScore_Data[k]));
      row.nameBox->hide();
      row.name->show();
      row.name->setText(fromStd(state.HiScore_Name[k]));
      // A copy back by OK then leaves this row as it was.
      row.nameBox->setText(fromStd(state.HiScore_Name[k]));
    }
  }
  if (state.Entry_Level < 2 || state.Entry_Level > 4) okButton->setFocus();
}

void HISCORE_FORM::HiscoreOK_Click() {
  if (Name_Edited) {
    for (int k = 2; k <= 4; ++k) {
      // Only integer text is ever written into the time labels.
      state.HiScore_Data[k] = rows[k].time->text().toShort();
      state.HiScore_Name[k] = rows[k].nameBox->text().toStdString();
    }
    state.Setting_Changed = true;
  }
  accept();
}

void HISCORE_FORM::ScoreClear_Click() {
  const QString emptyName = fromStd(game::kEmptyName);
  for (int k = 2; k <= 4; ++k) {
    rows[k].time->setText(QString::number(game::kEmptyScore));
    state.HiScore_Data[k] = game::kEmptyScore;
    rows[k].nameBox->setText(emptyName);
    rows[k].name->setText(emptyName);
    state.HiScore_Name[k] = game::kEmptyName;
  }
  Name_Edited = true;
}

void HISCORE_FORM::Unload() {
  if (loaded) {
    settings.Position_Save(*this, "Hiscore_Left", "Hiscore_Top");
    loaded = false;
  }
  if (isVisible()) done(QDialog::Rejected);
}

void HISCORE_FORM::reject() { Unload(); }

void HISCORE_FORM::closeEvent(QCloseEvent* event) {
  Unload();
  event->accept();
}

bool HISCORE_FORM::isNameBox(const QObject* object) const {
  for (int k = 2; k <= 4; ++k)
    if (object == rows[k].nameBox) return true;
  return false;
}

// Every key that goes down in a name box counts as an edit, even one that
// changes nothing, except Enter: that belongs to the default button and never
// reaches the box.
bool HISCORE_FORM::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && isNameBox(watched)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      okButton->click();
      return true;
    }
    Name_Edited = true;
    // A carriage return typed some other way (Ctrl+M) is dropped as well.
    if (key->text().contains(QLatin1Char('\r'))) return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace dialogs
