#include "commands.h"

#include "element_state.h"

#include <QCoreApplication>

namespace kolvaro {

void ShowAbout(ElementState &elements)
{
    for (Element picture : aboutPanel)
        elements.setShown(picture, true);
}

void EndProgram()
{
    // The event loop returns before it takes another event, and the window
    // goes with the rest of the program as main unwinds.
    QCoreApplication::exit(0);
}

} // namespace kolvaro
