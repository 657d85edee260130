#include "dialogs/about_form.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "art/pictures.h"
#include "dialogs/dialog_support.h"

namespace dialogs {

using art::picture;
using art::Picture;

namespace {

// A picture stretched over the whole control, pixel for pixel blocks rather
// than blurred. It takes no pointer input but keeps its enabled look.
class StretchedPicture : public QWidget {
 public:
  StretchedPicture(const QImage& image, QWidget* parent) : QWidget(parent), image(image) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), image);
  }

 private:
  const QImage& image;
};

QLabel* colouredLabel(QWidget& parent, const QString& text, QColor colour, int top, const char* name) {
  auto* label = new QLabel(text, &parent);
  label->setObjectName(QLatin1String(name));
  label->setAlignment(Qt::AlignCenter);
  label->setGeometry(twipsRect(parent, 120, top, 1815, 255));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  return label;
}

}  // namespace

ABOUT_FORM::ABOUT_FORM(store::Settings& settings, QWidget* owner)
    : PlacedDialog(settings, "About_Left", "About_Top", owner) {
  setUpDialogWindow(*this, tr("About"), 2055, 1560);
  // Along the top margin, above the title.
  readingLabel = addReading(*this, 2055, 120);

  title = colouredLabel(*this, tr("TAVI Win32"), QColor(192, 64, 0), 120, "Label1");
  version = colouredLabel(*this, tr("Ver.%1").arg(QLatin1String(TAVI_VERSION)), QColor(255, 255, 0), 360, "Label3");
  QFont italic = version->font();
  italic.setItalic(true);
  version->setFont(italic);
  credit = colouredLabel(*this, tr("by K.Ramo"), QColor(0, 255, 255), 600, "Label2");

  icon = new StretchedPicture(art::picture(art::Picture::Icon), this);
  icon->setObjectName(QStringLiteral("IMG"));
  icon->setGeometry(twipsRect(*this, 120, 960, 510, 510));

  okButton = new QPushButton(tr("OK"), this);
  okButton->setObjectName(QStringLiteral("Command1"));
  okButton->setGeometry(twipsRect(*this, 720, 960, 1215, 495));
  okButton->setDefault(true);
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void ABOUT_FORM::Show_Modal() {
  if (isVisible()) return;
  if (!isLoaded()) Form_Load();
  okButton->setFocus();
  exec();
}

void ABOUT_FORM::Form_Load() {
  loadPlace();
  title->setText(tr("TAVI Win32"));
  // A screen reader reads this when the box opens; its labels are too short
  // for a reader to take them for the box's text.
  setReading(*readingLabel, tr("%1, %2, %3.", "the About box read aloud: title, version, credit")
                                .arg(title->text(), version->text(), credit->text()));
}

QString ABOUT_FORM::reading() const { return readingLabel->accessibleName(); }

void ABOUT_FORM::reject() { okButton->click(); }

}  // namespace dialogs
