#pragma once

#include <QFrame>

namespace stukniecia {

// A plain panel with a one-pixel raised bevel and no text.
class Panel : public QFrame {
    Q_OBJECT

public:
    explicit Panel(QWidget* parent = nullptr);
};

} // namespace stukniecia
