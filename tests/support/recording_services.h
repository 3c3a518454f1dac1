#pragma once
#include "platform/runtime.h"
#include "platform/services.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace korvane::testing {

// Records every message box and answers from a queue (default button when the queue is empty).
class RecordingMessageBoxes : public MessageBoxService {
public:
    std::vector<MessageBoxRequest> shown;
    std::deque<int> answers;
    int show(const MessageBoxRequest& request) override {
        shown.push_back(request);
        if (answers.empty()) return request.defaultAnswer();
        int a = answers.front();
        answers.pop_front();
        return a;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const auto& r : shown)
            t.push_back(r.text);
        return t;
    }
};

// Records every request to open a document or address.
class RecordingShell : public ShellService {
public:
    std::vector<std::string> opened;
    bool open(const std::string& target) override {
        opened.push_back(target);
        return true;
    }
};

// Installs the recording services on the runtime for one test and puts a fresh runtime back afterwards,
// with the forms registered as they were before the test, so no test sees the forms of another.
class ServicesFixture {
public:
    RecordingMessageBoxes messages;
    RecordingShell shell;
    ServicesFixture() : registered_(Runtime::instance().registeredForms()) {
        auto& rt = Runtime::instance();
        rt.reset();
        rt.setMessageBoxService(&messages);
        rt.setShellService(&shell);
    }
    ~ServicesFixture() {
        auto& rt = Runtime::instance();
        rt.reset();
        rt.setMessageBoxService(nullptr);
        rt.setShellService(nullptr);
        for (const std::string& name : rt.registeredForms())
            if (std::find(registered_.begin(), registered_.end(), name) == registered_.end())
                rt.unregisterForm(name);
    }

private:
    std::vector<std::string> registered_;
};

} // namespace korvane::testing
