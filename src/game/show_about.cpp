#include "show_about.h"

#include "element_state.h"

namespace kolvaro {

void ShowAbout(ElementState &elements)
{
    for (Element picture : aboutPanel)
        elements.setShown(picture, true);
}

} // namespace kolvaro
