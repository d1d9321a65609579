// The message boxes of the running program: the toolkit's Qt boxes, which show a
// line break written as a carriage return alone ("\r", as in the start-up
// message about grundw.cfg) as a new line, like "\n".
#pragma once

#include "forms/message_boxes.h"

namespace app {

class ProgramMessageBoxes : public forms::QtMessageBoxes {
public:
    using forms::QtMessageBoxes::QtMessageBoxes;

    bool show(const forms::Message& message) override;

    // The message as the box shows it: "\r\n" and a lone "\r" become "\n".
    static forms::Message displayed(forms::Message message);
};

}  // namespace app
