/*
 * Shows one drive as a clickable button that keeps its tag and the caption exactly as given, with
 * its picture taken from the shared image list by index.
 */
#include "drive_button.h"

#include "picture_resources.h"

#include <QRegularExpression>

Drive_Button::Drive_Button(int tag, const QString& caption, const Image_List& pictures, QWidget* parent)
    : QPushButton(parent), tag_(tag), caption_(caption), pictures_(pictures) {
    // The object name is unique per tag.
    setObjectName(QStringLiteral("Drive_Button_%1").arg(tag));
    Set_Caption(caption);
    setIconSize(pictures.Size());
    setCursor(Qt::PointingHandCursor);
}

void Drive_Button::SetImageIndex(int index) {
    image_index_ = index;
    setIcon(pictures_.Icon(index));
}

void Drive_Button::Set_Caption(const QString& caption) {
    caption_ = caption;
    // CR LF is matched before lone CR, so each CR LF becomes one line break, not two.
    setText(QString(caption).replace(QRegularExpression("\r\n|\r"), "\n"));
}
