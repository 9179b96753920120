// Everything the window asks of the desktop: message boxes, a folder choice and opening
// addresses. Tests put a recording implementation in its place.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A modal message with an OK button, under the window's caption or a caption of its own.
    virtual void Show_Message(QWidget* parent, const QString& text) = 0;
    virtual void Show_Message_Box(QWidget* parent, const QString& caption, const QString& text) = 0;
    // A modal question with Yes and No buttons, No the default: true for Yes.
    virtual bool Ask_Yes_No(QWidget* parent, const QString& caption, const QString& text) = 0;
    // The same with No as the default button: the destructive questions of our own.
    virtual bool Ask_Default_No(QWidget* parent, const QString& caption, const QString& text) {
        return Ask_Yes_No(parent, caption, text);
    }
    // A question that stands only while STILL_ASKED holds (the work it is about still runs):
    // taken back, as a No, as soon as it no longer does.
    virtual bool Ask_Yes_No_While(QWidget* parent, const QString& caption, const QString& text,
                                  const std::function<bool()>& still_asked) {
        return Ask_Yes_No(parent, caption, text) && still_asked();
    }
    // Empty when the operator cancels.
    virtual QString Select_Folder(QWidget* parent, const QString& caption) = 0;
    // A web or mail address, or a local file, in the desktop's program for it.
    virtual void Open_Url(const QUrl& url) = 0;
};

class Desktop_Dialogs : public Dialogs {
public:
    void Show_Message(QWidget* parent, const QString& text) override;
    void Show_Message_Box(QWidget* parent, const QString& caption, const QString& text) override;
    bool Ask_Yes_No(QWidget* parent, const QString& caption, const QString& text) override;
    bool Ask_Yes_No_While(QWidget* parent, const QString& caption, const QString& text,
                          const std::function<bool()>& still_asked) override;
    bool Ask_Default_No(QWidget* parent, const QString& caption, const QString& text) override;
    QString Select_Folder(QWidget* parent, const QString& caption) override;
    void Open_Url(const QUrl& url) override;
};
