#include "font_families.h"

namespace kolvaro {

// Windows has the design's own families.
QStringList fontFamilies(const FontDesign &design)
{
    return {QString::fromUtf8(design.family.data(), static_cast<qsizetype>(design.family.size())),
            QString::fromUtf8(design.metricTwin.data(), static_cast<qsizetype>(design.metricTwin.size()))};
}

} // namespace kolvaro
