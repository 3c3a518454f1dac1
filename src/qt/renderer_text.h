#pragma once
// Text as the forms hold it and as the widgets show it: line ends, caret places and selections, typed
// keys, tool tips, faces and alignments.
#include "platform/control.h"

#include <QFont>
#include <QString>

#include <string>

class QKeyEvent;
class QPlainTextEdit;
class QWidget;

namespace korvane {

// The forms end lines with CR LF; the widgets with LF.
QString shown(const std::string& text);
// A multi-line box shows its line ends as lines; a single-line box holds its text as it is.
QString boxText(const std::string& text, bool multiLine);
std::string modelText(const QString& text, bool multiLine);

// Caret places: the forms count bytes of their text, the widgets characters of theirs.
int shownIndex(const std::string& text, int offset, bool multiLine);
int modelOffset(const QString& text, int index, bool multiLine);

bool isMultiLine(const QWidget* w);
// The text of an edit widget (empty for any other widget).
QString textOf(const QWidget* w);

struct Selection {
    int start = 0;
    int length = 0;
};

// The widget's selection in its own terms, and in the form's.
Selection selectionOf(const QWidget* w);
Selection modelSelection(const QWidget* w);
// Gives the widget the selection of the box.
void applySelection(QWidget* w, const TextBox& box);
// Replaces only the part that differs, so a long text keeps its scroll place while the rep types.
void replaceText(QPlainTextEdit* e, const QString& text);

// The character a key gives as the forms see it: 8 Backspace, 13 Enter, 27 Escape or a printable ASCII
// character; -2 for a character beyond ASCII; -1 for keys the widget handles itself (moves, shortcuts).
int keyAsciiOf(const QKeyEvent* e);
// True when the key types a character the edit boxes do not take (TypableCharacter): the key is refused
// as one beyond the typing limit is.
bool typesRefusedCharacter(const QKeyEvent* e);

// A tooltip is shown as plain text too: one that looks like markup is escaped.
QString plainTip(const std::string& tip);
// The face a form's font names, or the one that stands in for it.
QFont qfont(const Font& f);
Qt::Alignment horizontal(int alignment);

} // namespace korvane
