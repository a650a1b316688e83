#include "commands.h"

#include "element_state.h"
#include "program_end.h"

namespace kolvaro {

void ShowAbout(ElementState &elements)
{
    for (Element picture : aboutPanel)
        elements.setShown(picture, true);
}

void EndProgram()
{
    endAtOnce();
}

} // namespace kolvaro
