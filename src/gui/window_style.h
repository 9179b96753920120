// The look of the window: the "Cobalt XEMedia" style sheet and the window font.
#pragma once

class QApplication;

// False when the style is not among the program's resources (the look stays the platform's).
bool Try_Set_Style(QApplication& application);

// Tahoma 11 px where installed, otherwise a font that has Hangul.
void Apply_Window_Font(QApplication& application);
