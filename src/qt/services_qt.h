#pragma once
#include "platform/services.h"

#include <functional>

class QWidget;

namespace korvane {

// Message boxes as modal dialogs of the desktop, text always plain.
class QtMessageBoxService : public MessageBoxService {
public:
    // `opening` runs just before the box appears and names the window it stands over (nullptr for none);
    // `closed` runs when the rep has answered.
    QtMessageBoxService(std::function<QWidget*()> opening, std::function<void()> closed);
    int show(const MessageBoxRequest& request) override;

private:
    std::function<QWidget*()> opening_;
    std::function<void()> closed_;
};

// Documents and web addresses go to the desktop's own programs; never through a command line.
class QtShellService : public ShellService {
public:
    bool open(const std::string& target) override;
};

} // namespace korvane
