#include "qt/renderer_text.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <utility>

namespace korvane {

// The line ends are changed in one pass over the text: a replacement of one length by another inside a
// QString moves the rest of the text for each batch of line ends, which a text of many megabytes and
// lines pays many times over.
QString shown(const std::string& text) {
    if (text.find('\r') == std::string::npos) return QString::fromStdString(text);
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            lines += text[i];
        } else {
            lines += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        }
    }
    return QString::fromStdString(lines);
}

QString boxText(const std::string& text, bool multiLine) {
    return multiLine ? shown(text) : QString::fromStdString(text);
}

std::string modelText(const QString& text, bool multiLine) {
    std::string plain = text.toStdString();
    if (!multiLine) return plain;
    const auto feeds = static_cast<std::size_t>(std::count(plain.begin(), plain.end(), '\n'));
    if (feeds == 0) return plain;
    std::string lines;
    lines.reserve(plain.size() + feeds);
    for (char c : plain) {
        if (c == '\n') lines += '\r';
        lines += c;
    }
    return lines;
}

int shownIndex(const std::string& text, int offset, bool multiLine) {
    offset = std::clamp(offset, 0, static_cast<int>(text.size()));
    return static_cast<int>(boxText(text.substr(0, offset), multiLine).size());
}
int modelOffset(const QString& text, int index, bool multiLine) {
    return static_cast<int>(modelText(text.left(index), multiLine).size());
}

bool isMultiLine(const QWidget* w) { return qobject_cast<const QPlainTextEdit*>(w) != nullptr; }

QString textOf(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w)) {
        // The plain-text form would turn a no-break space (a code-page text's 0xA0) into a blank.
        QString text = e->document()->toRawText();
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        text.replace(QChar::LineSeparator, QLatin1Char('\n'));
        return text;
    }
    return {};
}

Selection selectionOf(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        if (e->hasSelectedText()) return {e->selectionStart(), e->selectionLength()};
        return {e->cursorPosition(), 0};
    }
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w)) {
        const QTextCursor c = e->textCursor();
        return {c.selectionStart(), c.selectionEnd() - c.selectionStart()};
    }
    return {};
}

Selection modelSelection(const QWidget* w) {
    const QString text = textOf(w);
    const Selection s = selectionOf(w);
    const bool multi = isMultiLine(w);
    const int start = modelOffset(text, s.start, multi);
    return {start, modelOffset(text, s.start + s.length, multi) - start};
}

void applySelection(QWidget* w, const TextBox& box) {
    const bool multi = isMultiLine(w);
    const int start = shownIndex(box.Text(), box.SelStart(), multi);
    const int end = shownIndex(box.Text(), box.SelStart() + box.SelLength(), multi);
    const Selection now = selectionOf(w);
    if (now.start == start && now.length == end - start) return;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (end > start)
            e->setSelection(start, end - start);
        else
            e->setCursorPosition(start);
    } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        QTextCursor c = e->textCursor();
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        e->setTextCursor(c);
    }
}

void replaceText(QPlainTextEdit* e, const QString& text) {
    const QString old = textOf(e);
    const int common = static_cast<int>(std::min(old.size(), text.size()));
    int head = 0;
    while (head < common && old[head] == text[head])
        ++head;
    int tail = 0;
    while (tail < common - head && old[old.size() - 1 - tail] == text[text.size() - 1 - tail])
        ++tail;
    QTextDocument* document = e->document();
    // A change of that size is no keystroke but a text put in by the program (a job file opened): the box
    // forgets what it could undo, as the old edit box did, rather than keep megabytes to undo.
    const qsizetype changed = (old.size() - head - tail) + (text.size() - head - tail);
    const bool typed = changed < (qsizetype{1} << 16);
    if (!typed) document->setUndoRedoEnabled(false);
    QTextCursor c(document);
    // One edit: the document lays itself out once for it, not once for each of its lines.
    c.beginEditBlock();
    c.setPosition(head);
    c.setPosition(static_cast<int>(old.size()) - tail, QTextCursor::KeepAnchor);
    c.insertText(text.mid(head, text.size() - head - tail));
    c.endEditBlock();
    if (!typed) document->setUndoRedoEnabled(true);
}

int keyAsciiOf(const QKeyEvent* e) {
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return -1;
    switch (e->key()) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    const QString text = e->text();
    if (text.size() != 1) return -1;
    const char16_t ch = text.at(0).unicode();
    if (ch < 32 || ch == 127) return -1;
    return ch < 127 ? static_cast<int>(ch) : -2;
}

bool typesRefusedCharacter(const QKeyEvent* e) {
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QList<uint> characters = e->text().toUcs4();
    return std::any_of(characters.begin(), characters.end(),
                       [](uint c) { return !TypableCharacter(static_cast<char32_t>(c)); });
}

QString plainTip(const std::string& tip) {
    const QString t = QString::fromStdString(tip);
    if (!Qt::mightBeRichText(t)) return t;
    return QLatin1String("<p style='white-space:pre'>") + t.toHtmlEscaped() + QLatin1String("</p>");
}

QFont qfont(const Font& f) {
    // The designs name the desktop faces of their day; these stand in for them with the same metrics.
    static const std::pair<const char*, const char*> faces[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"Microsoft Sans Serif", "Liberation Sans"},
        {"MS Shell Dlg", "Liberation Sans"},
        {"Tahoma", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Helvetica", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Courier", "Liberation Mono"},
    };
    QString family = QString::fromStdString(f.name).trimmed();
    for (const auto& [from, to] : faces)
        if (family.compare(QLatin1String(from), Qt::CaseInsensitive) == 0) family = QLatin1String(to);
    QFont q(family);
    q.setFamilies({family, QStringLiteral("DejaVu Sans")});
    q.setPointSizeF(f.size > 0 ? f.size : 8.25);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    return q;
}

Qt::Alignment horizontal(int alignment) {
    switch (alignment) {
    case vbRightJustify:
        return Qt::AlignRight;
    case vbCenter:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

} // namespace korvane
