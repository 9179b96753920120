// One drive of the drive list: a button with the drive's four-line caption and its kind's picture.
#pragma once

#include <QPushButton>

class Image_List;

class Drive_Button : public QPushButton {
    Q_OBJECT

public:
    Drive_Button(int tag, const QString& caption, const Image_List& pictures, QWidget* parent);

    int Tag() const { return tag_; }
    // The caption exactly as built; the button shows each CR LF, lone CR or LF as a line break.
    const QString& Caption() const { return caption_; }
    void Set_Caption(const QString& caption);
    int ImageIndex() const { return image_index_; }
    void SetImageIndex(int index);

private:
    int tag_;
    QString caption_;
    int image_index_ = -1;
    const Image_List& pictures_;
};
