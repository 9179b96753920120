/*
 * Carries out the window's dialogs with Qt message boxes, the folder picker and the desktop's URL
 * handler. Every text shown has its CR LF breaks turned into LF first.
 */
#include "dialogs.h"

#include "gui_settings.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

namespace {
// The window's texts break lines with CR LF; a message box wants LF alone.
QString Displayed(const QString& text) { return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
// How soon a question that no longer stands goes away.
constexpr int WITHDRAWAL_CHECK_MS = 100;
} // namespace

void Desktop_Dialogs::Show_Message(QWidget* parent, const QString& text) {
    // Every plain message uses the window's own caption.
    QMessageBox::information(parent, QString::fromUtf8(gui_settings::WINDOW_CAPTION), Displayed(text));
}

void Desktop_Dialogs::Show_Message_Box(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox::information(parent, caption, Displayed(text));
}

bool Desktop_Dialogs::Ask_Yes_No(QWidget* parent, const QString& caption, const QString& text) {
    // Every question here leads to data being destroyed: the default answer is no.
    return QMessageBox::question(parent, caption, Displayed(text), QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

// A timer checks STILL_ASKED every 100 ms while the box is open and closes it as No once the
// question is withdrawn. STILL_ASKED is checked once more after the box closes, so a Yes clicked
// just as the work ends counts as No.
bool Desktop_Dialogs::Ask_Yes_No_While(QWidget* parent, const QString& caption, const QString& text,
                                       const std::function<bool()>& still_asked) {
    QMessageBox box(QMessageBox::Question, caption, Displayed(text), QMessageBox::Yes | QMessageBox::No, parent);
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &box, [&] {
        if (!still_asked())
            box.done(QMessageBox::No);
    });
    watch.start(WITHDRAWAL_CHECK_MS);
    return box.exec() == QMessageBox::Yes && still_asked();
}

bool Desktop_Dialogs::Ask_Default_No(QWidget* parent, const QString& caption, const QString& text) {
    // Makes the same call as Ask_Yes_No, with No as the default button.
    return QMessageBox::question(parent, caption, Displayed(text), QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

QString Desktop_Dialogs::Select_Folder(QWidget* parent, const QString& caption) {
    // Returns an empty string when the picker is cancelled.
    return QFileDialog::getExistingDirectory(parent, caption);
}

void Desktop_Dialogs::Open_Url(const QUrl& url) {
    QDesktopServices::openUrl(url);
}
