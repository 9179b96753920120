/*
 * Sets the application's look: the resource style sheet over the Fusion style, and the first
 * installed family from a fixed list at 11 pixels.
 */
#include "window_style.h"

#include "gui_settings.h"
#include "picture_resources.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QStyleFactory>

bool Try_Set_Style(QApplication& application) {
    // The resources are loaded first, because the sheet is read from them.
    Load_Gui_Resources();
    QFile sheet(QString::fromUtf8(gui_settings::STYLE_RESOURCE));
    // On failure, neither the style nor the sheet is changed.
    if (!sheet.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // Fusion draws every control from the palette and the sheet alike on every desktop.
    application.setStyle(QStyleFactory::create("Fusion"));
    application.setStyleSheet(QString::fromUtf8(sheet.readAll()));
    return true;
}

void Apply_Window_Font(QApplication& application) {
    const QStringList installed = QFontDatabase::families();
    QFont font = application.font();
    // The order of the list is the preference. When none of these families is installed, the
    // default family stays, though its size still becomes 11 px.
    for (const char* family : {"Tahoma", "NanumGothic", "NanumBarunGothic", "Noto Sans CJK KR", "UnDotum"}) {
        if (installed.contains(QString::fromUtf8(family))) {
            font.setFamily(QString::fromUtf8(family));
            break;
        }
    }
    font.setPixelSize(11);
    application.setFont(font);
}
