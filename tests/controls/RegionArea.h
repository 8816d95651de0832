#pragma once

#include <QRegion>

// The pixels a region covers; its rectangles never overlap.
inline qint64 areaOf(const QRegion& region)
{
    qint64 area = 0;
    for (const QRect& r : region)
        area += qint64(r.width()) * r.height();
    return area;
}
