#pragma once

#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace stukniecia {

class ImageView;
class Panel;
class SpinEdit;
class TrackBar;

// The window's visual components, in the layout's order, each carrying its
// name from the layout as its object name. Qt's parent-child ownership
// deletes them with the window.
struct FormLayout {
    ImageView* Image1 = nullptr;
    Panel* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Button1 = nullptr;
    SpinEdit* SpinEdit1 = nullptr;
    TrackBar* TrackBar1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
};

// Gives `form` the layout's caption, icon, font and size, makes every visual
// component in its place with its texts and defaults, in the layout's tab
// order, the labels naming the controls beside them.
FormLayout layOutForm(QWidget& form);

} // namespace stukniecia
