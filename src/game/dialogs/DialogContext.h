#pragma once
// The parameters a dialog is opened with; each dialog has its own subclass. `From` names the place
// that opened it (an analytics label for some dialogs); empty when nobody said.

#include <string>
#include <utility>

namespace tamblin {

class DialogContext {
public:
    explicit DialogContext(std::string from = {}) : From(std::move(from)) {}
    virtual ~DialogContext() = default;

    std::string From;
};

}  // namespace tamblin
