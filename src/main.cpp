#include "platform/docx_word_kit.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "qt/font_configuration.h"
#include "qt/renderer.h"
#include "shell/startup.h"

#include <QApplication>

using namespace korvane;

int main(int argc, char** argv) {
    // Read beside the application's own setting up, so the first window's text need not wait for it.
    StartReadingFontConfiguration();
    // Windows must stand where the forms put them, which a Wayland session does not allow: use its X server.
    const bool wayland =
        qgetenv("XDG_SESSION_TYPE") == "wayland" || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    if (wayland && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvane"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The program ends by its own rules or when its last form is unloaded, not when a window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    auto& runtime = Runtime::instance();
    runtime.setProgramFolder(QCoreApplication::applicationDirPath().toStdString());
    // The quotation letters are written beside the program, each under a new name, and opened in the
    // desktop's word processor.
    DocxWordKit letters(ProgramFolder(), [](const std::string& path) { return ShellOpen(path); });
    setWordKit(&letters);
    QtFrontEnd frontEnd;
    RegisterKorvaneForms();
    runtime.dispatch(StartKorvane);
    frontEnd.sync();
    if (runtime.ended() || runtime.loadedForms().empty()) return 0;
    return QApplication::exec();
}
