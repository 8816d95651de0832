#include "controls/PictureFit.h"

#include <cstdint>

namespace stukniecia {

QRect fitPicture(QSize picture, QSize area)
{
    if (picture.isEmpty() || area.isEmpty())
        return {};

    // Compare the two scales w'/w and h'/h without rounding: whichever side
    // limits first takes the whole area, the other is cut down.
    const std::int64_t pw = picture.width(), ph = picture.height();
    const std::int64_t aw = area.width(), ah = area.height();
    QSize fitted;
    if (aw * ph <= ah * pw)
        fitted = QSize(int(aw), int(aw * ph / pw));
    else
        fitted = QSize(int(ah * pw / ph), int(ah));

    const QPoint topLeft((area.width() - fitted.width()) / 2, (area.height() - fitted.height()) / 2);
    return QRect(topLeft, fitted);
}

} // namespace stukniecia
