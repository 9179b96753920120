#include "dialogs.h"

#include "gui_settings.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>

void Desktop_Dialogs::Show_Message(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, QString::fromUtf8(gui_settings::WINDOW_CAPTION), text);
}

QString Desktop_Dialogs::Select_Folder(QWidget* parent, const QString& caption) {
    return QFileDialog::getExistingDirectory(parent, caption);
}

void Desktop_Dialogs::Open_Url(const QUrl& url) {
    QDesktopServices::openUrl(url);
}
