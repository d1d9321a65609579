#include "app/program_message_boxes.h"

namespace app {

forms::Message ProgramMessageBoxes::displayed(forms::Message message)
{
    message.text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    message.text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return message;
}

bool ProgramMessageBoxes::show(const forms::Message& message)
{
    return forms::QtMessageBoxes::show(displayed(message));
}

}  // namespace app
