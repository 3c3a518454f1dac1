/*
 * Turns message box requests into modal Qt dialogs and hands documents or addresses to the
 * desktop. A request's numeric answers become standard buttons on the way in, and the clicked
 * button is traced back to its number on the way out. Around the dialog the two callbacks run as a
 * pair, one before it is built and one after it ends.
 */
#include "qt/services_qt.h"

#include "qt/renderer_text.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include <utility>

namespace korvane {

namespace {
QMessageBox::StandardButton buttonFor(int answer) {
    switch (answer) {
    case vbOK:
        return QMessageBox::Ok;
    case vbCancel:
        return QMessageBox::Cancel;
    case vbAbort:
        return QMessageBox::Abort;
    case vbRetry:
        return QMessageBox::Retry;
    case vbIgnore:
        return QMessageBox::Ignore;
    case vbYes:
        return QMessageBox::Yes;
    case vbNo:
        return QMessageBox::No;
    default:
        return QMessageBox::NoButton;
    }
}

QMessageBox::Icon iconFor(int icon) {
    switch (icon) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}
} // namespace

QtMessageBoxService::QtMessageBoxService(std::function<QWidget*()> opening, std::function<void()> closed)
    : opening_(std::move(opening)), closed_(std::move(closed)) {}

int QtMessageBoxService::show(const MessageBoxRequest& request) {
    QWidget* over = opening_ ? opening_() : nullptr;
    QString text = QString::fromStdString(request.text);
    // Pairs go first: "a\r\nb" becomes one line break here, whereas replacing lone returns first
    // would leave two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QString title = QString::fromStdString(request.title.empty() ? ProgramTitle : request.title);

    QMessageBox box(iconFor(request.icon()), title, text, QMessageBox::NoButton, over);
    // Left to itself, Qt guesses the format and could render text that looks like markup as rich
    // text.
    box.setTextFormat(Qt::PlainText);
    box.setFont(qfont(Font{})); // the forms' own face
    box.setWindowModality(Qt::ApplicationModal);
    const std::vector<int> answers = request.answers();
    // The click comes back as a button pointer, so each one is kept beside its number.
    std::vector<std::pair<QAbstractButton*, int>> buttons;
    for (int answer : answers)
        buttons.emplace_back(box.addButton(buttonFor(answer)), answer);
    // The first button stands in when no answer equals the requested default; front() needs at
    // least one answer.
    box.setDefaultButton(static_cast<QPushButton*>(buttons.front().first));
    for (const auto& [button, answer] : buttons)
        if (answer == request.defaultAnswer()) box.setDefaultButton(static_cast<QPushButton*>(button));
    // Escape answers Cancel where the box has it, and OK on a box with OK alone.
    for (const auto& [button, answer] : buttons)
        if (answer == vbCancel || (answers.size() == 1 && answer == vbOK)) box.setEscapeButton(button);

    box.exec();
    // Runs before the answer is looked up, so both returns below are covered.
    if (closed_) closed_();
    for (const auto& [button, answer] : buttons)
        if (box.clickedButton() == button) return answer;
    return request.defaultAnswer();
}

bool QtShellService::open(const std::string& target) {
    const QString text = QString::fromStdString(target);
    if (text.isEmpty()) return false;
    const QFileInfo file(text);
    // An existing file wins over reading the text as an address; a relative path is resolved
    // against the working directory.
    const QUrl url = file.exists() ? QUrl::fromLocalFile(file.absoluteFilePath()) : QUrl::fromUserInput(text);
    return url.isValid() && QDesktopServices::openUrl(url);
}

} // namespace korvane
