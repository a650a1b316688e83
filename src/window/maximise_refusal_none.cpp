#include "maximise_refusal.h"

namespace kolvaro {

// Here the toolkit sees every maximised state itself.
void refuseNativeMaximise(QWidget &)
{
}

} // namespace kolvaro
