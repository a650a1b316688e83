#include "maximise_refusal_native.h"

namespace kolvaro {

// Here the toolkit sees every maximised state itself.
void refuseNativeMaximise(QWidget &)
{
}

} // namespace kolvaro
